#include "core/AimsWithTheFinger.h"
#include "levels/episode5/153/Level153.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <functional>
#include <string>

// The temple of the lasers, on the fifth evening. A boardwalk runs from the beach over the shallows past two slabs of
// lights, whose keys open the temple's door; in its hall two plaques show how the laser panels must be lit. Beyond
// it a court with the portal in the middle: on the right two boards of pushing slabs, one behind the other, lead to the
// first laser ball and the right-hand panel of buttons; on the left a slab of buttons opens the doors of a second,
// which raises the second ball out of the sand before the left-hand panel. Each lit panel raises a rotator on its
// pedestal, and the two rotators steer three tiles on the final frame beside the portal into their marked cells.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level153;

/// The fifth day at the blue hour: the sun gone, a deep indigo sky paling to violet and a thin band of rose at the
/// sea's edge, the first stars out, the water dark teal. The fill stays high, so that the panels read clearly, and
/// lamps hang by each of them; the beams of the lasers glow red across the dusk.
constexpr Theme blueHour = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x18204e),
                             .horizon = Color::hex(0xc98a96),
                             .sun = {1.02f, 0.66f, 0.5f},
                             .skyLight = {0.56f, 0.58f, 0.9f},
                             .groundLight = {0.62f, 0.52f, 0.6f},
                             .sunDirection = {0.35f, 0.05f, 0.94f},
                             .fogDensity = 0.0024f,
                             .clouds = 0.15f});
    colors.water = Color::hex(0x135f68);
    colors.stars = 0.8f;
    return colors;
}();
constexpr Color LampLight = Color::hex(0xffc46e);
constexpr Color LightOn = Color::hex(0xfff0b0);
constexpr Color BeamRed = Color::hex(0xff3a2e);

constexpr float StartZ = 70, Water = -3;
constexpr float I1Z = 52, I2Z = 30;
/// The temple's hall: its front wall with the door, its side walls, its back wall with the way out to the court.
constexpr float TempleFront = 0, TempleBack = -30, TempleHalf = 15, TempleHeight = 20;
constexpr float CrossZ = -46, PortalZ = -92;

/// How far a move that runs from `from` to `to` of an element's value has gone at `t`, eased at both ends.
float share(float t, float from, float to) {
    const float u = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

/// A lamp on a post, whose warm halo lights the panel beside it. It throws no shadow over the panel that it lights.
Shape lampPost(float height);
void lamp(Scene& scene, std::string_view name, float height, const Spot& at) {
    scene.attach(name, lampPost(height), at).castsNoShadow();
}
Shape lampPost(float height) {
    const Shape lantern = prism(6, 0.7f, 0.3f, Brass) + prism(6, 0.5f, 1.3f, shining(LampLight)).at(0, 0.3f) +
                          cone(6, 0.8f, 0.1f, 0.7f, SeaGreen).at(0, 1.6f);
    const Shape halo = ball(1.6f, glow(LampLight, 0.06f)) + ball(2.6f, glow(LampLight, 0.03f));
    return prism(6, 0.3f, height, SeaGreen) + (lantern + halo.at(0, 0.9f)).at(0, height);
}

/// A light of the panels: a dark lens in a brass collar, with its glow before it that shows while it is lit.
Shape lens(float radius) {
    return disc(radius, 0.2f, theme().panel, 16) + ring(radius, radius * 1.3f, 0.25f, Brass, 16);
}
/// Member `index` of one of the level's lists is lit: the lists are made anew at each start, so they are read then.
std::function<bool()> litAt(const ElementList& list, int index) {
    return [&list, index] { return std::size_t(index) < list.size() && list[std::size_t(index)]->current > 0.5f; };
}
void glowsWhen(Prop& on, std::string_view name, float radius, const Spot& at, std::function<bool()> lit,
               Color color = LightOn) {
    showWhile(on.attach(name, disc(radius, 0.1f, glow(color, 2), 16), at), std::move(lit));
}
/// Cells that a table marks, as a figure of full and hollow dots.
std::vector<int> marked(std::size_t size, std::span<const int> named) {
    std::vector<int> on(size, 0);
    for (const int i : named) on[std::size_t(i)] = 1;
    return on;
}

/// A pale sandstone block that stands on the sand with a plaque on its face, the diagram facing the viewer.
Shape hintStone(Vec2 size) {
    return taperedBlock({size.x + 1.2f, size.y + 1.6f, 1.6f}, 0.92f, Sandstone, 0.2f);
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -30}, 200, 53);
    land.pad(ahead(0, 0, StartZ + 4), 40, 16).pad(ahead(0, 0, -70), 150, 90);
    // The shallows that the boardwalk crosses, between the beach and the temple's isle.
    land.chasm({ahead(-200, Water - 8, 38), ahead(0, Water - 8, 38), ahead(200, Water - 8, 36)}, 32);
    scene.decorate(episode5::dress(land, 20));
    scene.place("water", landforms::water(1800, 1600), onWay(0, Water, -60)).untouchable();
    episode5::sky(scene, south, Water, 53);
    scene.emit(spray(60), onWay(0, Water + 1, 40));
    scene.place("Plane", plate(12, 30, 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 4))
        .untouchable();
    // The boardwalk over the shallows, from the beach to the temple.
    scene.decorate(jetty(8, 44, 4), onWay(0, 0.2f, 40).yawed(180));
    scene.place("StoneCliff_2", cliff(90, 34, 26, 7), onWay(-120, Water, -60).yawed(80)).untouchable();
    scene.place("BGCliff1", cliff(120, 50, 30, 8), onWay(-60, Water, -230).yawed(10)).untouchable();
    scene.place("BGCliff3", cliff(110, 44, 30, 9), onWay(110, Water, -210).yawed(-20)).untouchable();
    scene.place("rockLime2", seaRock(12, 2.4f), onWay(40, Water, 30).yawed(40)).untouchable();
    for (int i = 1; i <= 3; ++i) {
        const Spot at = i == 1 ? onWay(-18, 0, StartZ - 6) : i == 2 ? onWay(20, 0, TempleFront + 6) : onWay(-22, 0, -8);
        Prop& trunk = scene.place(numbered("palm1_", i), palm(i + 5), at.yawed(60 * float(i)));
        trunk.untouchable();
        trunk.place(numbered("palmleaves1_", i), {}, {0, 27, 0}).untouchable();
    }
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(12, 0, StartZ - 2)}, std::pair{"barrel12", onWay(14.5f, 0, StartZ - 5)},
          std::pair{"barrel13", onWay(-11, 0, StartZ - 14)}, std::pair{"barrel14", onWay(-13.5f, 0, StartZ - 11)}})
        props::barrel(scene, name, at).untouchable();
    ambience::birds(scene, onWay(0, 60, -40), 30, Shell);
}

/// The beach and the boardwalk: the first page on a stone, and the two slabs of lights with the locks of the keys.
View& buildBoardwalk(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 7, I2Z));
    scene.decorate(block({4, 1.4f, 3}, Sandstone), onWay(-4, 0, StartZ - 12));
    scene.place("note1", props::note(), onWay(-4, 1.5f, StartZ - 12).tilted(90)).from(start).touch(0.3f);

    // The first slab of lights: four columns of five on the left of the boardwalk.
    View& cross1 = scene.view("camI1cross", ahead(0, 0.2f, I1Z + 6), ahead(0, 5, I1Z - 16));
    start.zoom("zoomI1cross", ahead(0, 0.3f, I1Z + 4));
    const Spot slabAt = Spot(ahead(-10, 0, I1Z - 16)).seenFrom(ahead(0, 0, I1Z + 6));
    // Each slab and stone stands on a footing of red rock out of the shallows.
    const auto footing = [&scene](const Spot& at, Vec2 size) {
        scene.decorate(taperedBlock({size.x, 5, size.y}, 0.9f, Coral, 0.3f).at(0, -5) +
                           block({size.x - 1, 0.4f, size.y - 1}, Sandstone).at(0, -0.4f),
                       at);
    };
    footing(slabAt.moved(0, 0, -0.5f), {15, 6});
    Prop& slab = scene.place("PuzzleSlabI1", block({12, 13, 1.4f}, Sandstone), slabAt);
    slab.untouchable();
    lamp(scene, "lampI1", 9, slabAt.moved(7.6f, 0, -1));
    View& closeI1 = slab.closeUp("camI1", {10, 13}, Spot(0, 7, 0));
    cross1.zoom("zoomI1");
    // The lights stand in four columns of five, filled from the foot. The column handle's notches are numbered as the
    // columns are, and the height handle's tell how many lights its column shows.
    constexpr float LightPitch = 1.15f;
    const float travel = slab.fingerTravel(0.7f, Spot(0, 8, -0.7f), Vec3::right);
    const float travelY = slab.fingerTravel(0.7f, Spot(0, 8, -0.7f), Vec3::down);
    Prop& panel = slab.place("I1panel", props::panel({8.6f, 9}), Spot(0, 8.2f, -0.7f));
    panel.untouchable();
    const float gridX = -1, gridY = 1;
    for (int c = 0; c < L::I1Columns; ++c) {
        for (int r = 0; r < L::I1Rows; ++r) {
            const int light = L::I1Rows * c + r;
            const Spot at(gridX + LightPitch * (float(c) - 1.5f), gridY + LightPitch * (float(r) - 2), -0.1f);
            panel.place(numbered("I1highlight", light, 2), lens(0.4f), at).untouchable();
            glowsWhen(panel, numbered("I1glow", light, 2), 0.38f, at.moved(0, 0, -0.25f),
                      litAt(L::I1highlightList, light));
        }
        panel.decorate(glyphs::pips(c + 1, Shell).scaled(0.45f),
                       {gridX + LightPitch * (float(c) - 1.5f), gridY - 2.9f * LightPitch, -0.05f});
    }
    const float handleX = gridX - travel / 2, handleRow = -3.3f;
    panel.decorate(props::groove({travel, 0}, 4), {handleX, handleRow, -0.05f});
    for (int c = 0; c < L::I1Columns; ++c)
        panel.decorate(glyphs::pips(c + 1, Shell).scaled(0.3f),
                       {handleX + travel * float(c) / 3, handleRow - 0.8f, -0.05f});
    panel.place("I1HandleX", props::handle({travel, 0}, {0.7f, 0.9f}), Spot(handleX, handleRow, -0.2f))
        .slides({travel, 0, 0})
        .from(closeI1);
    const float columnX = gridX + 2.8f * LightPitch, top = gridY + travelY / 2;
    panel.decorate(props::groove({0, -travelY}, 5), {columnX, top, -0.05f});
    for (int k = 0; k < 5; ++k)
        panel.decorate(glyphs::pips(L::I1Rows - k, Shell).scaled(0.28f),
                       {columnX + 0.9f, top - travelY * float(k) / 4, -0.05f});
    panel.place("I1HandleY", props::handle({0, -travelY}, {0.9f, 0.6f}), Spot(columnX, top, -0.2f))
        .slides({0, -travelY, 0})
        .from(closeI1);
    // The key behind its little brass door, under the panel: the door sinks into the footing, clear of the panel's
    // handles above it.
    scene.place("key0Pickup", props::key(polygon(4, 0.6f)), slabAt.moved(0.6f, 2.4f, -0.5f))
        .from(closeI1)
        .item(L::itemKinds[L::Items::Key1]);
    slab.place("key0Lock", block({3, 2.4f, 0.4f}, Brass), Spot(0.6f, 1.2f, -0.9f)).glides({0, -2.6f, 0}).untouchable();
    // The figure of the lights to be lit, on a stone across the boardwalk.
    const Spot hintAt = Spot(ahead(5.5f, 0, I1Z - 14)).seenFrom(ahead(0, 0, I1Z + 6));
    footing(hintAt, {8, 5});
    Prop& hintRock = scene.place("I1HintRock", hintStone({4, 5}), hintAt);
    hintRock.untouchable();
    // The figure shows the panel as it stands, its rows counted from the foot.
    std::vector<int> figure(20, 0);
    for (const int light : L::I1PuzzleCorrect)
        figure[std::size_t((L::I1Rows - 1 - light % L::I1Rows) * L::I1Columns + light / L::I1Rows)] = 1;
    hintRock.place("I1Hint", clues::plaque(clues::pattern(4, 5, figure)), Spot(0, 3.6f, -0.85f)).untouchable();
    // The second page under a rock by the water. Its foot sticks out from under the rock towards the boardwalk, so
    // that the rock reads as hiding something; the rock takes every touch there until it has been pushed aside.
    const Spot rockAt = onWay(-4.8f, 0, I1Z - 10);
    footing(rockAt, {5, 5});
    scene.place("note2RockBase", block({4, 0.6f, 4}, Sandstone), rockAt).untouchable();
    scene.place("note2", props::note(), rockAt.moved(0, 0.8f, -1.3f).tilted(90)).from(cross1).touch(0.3f);
    scene.place("note2Rock", seaRock(4, 0.45f), rockAt.moved(0, 0.5f, 0))
        .slides({3.8f, 0, 0})
        .from(cross1)
        .touch({4.4f, 3, 4.6f}, {0, 1.2f, -0.3f});

    // The second slab: four rows of four on the right, with its button and its reset.
    View& cross2 = scene.view("camI2cross", ahead(0, 0.2f, I2Z + 6), ahead(0, 5, I2Z - 16));
    cross1.zoom("zoomI2cross", ahead(0, 0.3f, I2Z + 4));
    const Spot slab2At = Spot(ahead(9, 0, I2Z - 16)).seenFrom(ahead(0, 0, I2Z + 6));
    footing(slab2At.moved(0, 0, -0.5f), {15, 6});
    Prop& slab2 = scene.place("PuzzleSlabI2", block({12, 13, 1.4f}, Sandstone), slab2At);
    slab2.untouchable();
    lamp(scene, "lampI2", 9, slab2At.moved(-7.6f, 0, -1));
    View& closeI2 = slab2.closeUp("camI2", {10, 13}, Spot(0, 7, 0));
    cross2.zoom("zoomI2");
    const float travel2 = slab2.fingerTravel(0.7f, Spot(0, 8, -0.7f), Vec3::right);
    const float travel2Y = slab2.fingerTravel(0.7f, Spot(0, 8, -0.7f), Vec3::down);
    Prop& panel2 = slab2.place("I2panel", props::panel({8.6f, 8.6f}), Spot(0, 8.2f, -0.7f));
    panel2.untouchable();
    const float grid2X = -0.8f, grid2Y = 0.9f;
    for (int r = 0; r < L::I2Size; ++r)
        for (int c = 0; c < L::I2Size; ++c) {
            const int light = c + L::I2Size * r;
            const Spot at(grid2X + LightPitch * (float(c) - 1.5f), grid2Y + LightPitch * (1.5f - float(r)), -0.1f);
            panel2.place(numbered("I2highlight", light, 2), lens(0.4f), at).untouchable();
            glowsWhen(panel2, numbered("I2glow", light, 2), 0.38f, at.moved(0, 0, -0.25f),
                      litAt(L::I2highlightList, light));
        }
    for (int k = 0; k < L::I2Size; ++k) {
        panel2.decorate(glyphs::pips(k + 1, Shell).scaled(0.45f),
                        {grid2X + LightPitch * (float(k) - 1.5f), grid2Y - 2.4f * LightPitch, -0.05f});
        panel2.decorate(glyphs::pips(k + 1, Shell).scaled(0.45f),
                        {grid2X - 2.4f * LightPitch, grid2Y + LightPitch * (1.5f - float(k)), -0.05f});
    }
    const float handle2X = grid2X - travel2 / 2, handle2Row = -3.1f;
    panel2.decorate(props::groove({travel2, 0}, 4), {handle2X, handle2Row, -0.05f});
    for (int c = 0; c < L::I2Size; ++c)
        panel2.decorate(glyphs::pips(c + 1, Shell).scaled(0.3f),
                        {handle2X + travel2 * float(c) / 3, handle2Row - 0.8f, -0.05f});
    panel2.place("I2HandleX", props::handle({travel2, 0}, {0.7f, 0.9f}), Spot(handle2X, handle2Row, -0.2f))
        .slides({travel2, 0, 0})
        .from(closeI2);
    const float column2X = grid2X + 2.6f * LightPitch, top2 = grid2Y + travel2Y / 2;
    panel2.decorate(props::groove({0, -travel2Y}, 4), {column2X, top2, -0.05f});
    for (int r = 0; r < L::I2Size; ++r)
        panel2.decorate(glyphs::pips(r + 1, Shell).scaled(0.3f),
                        {column2X + 0.9f, top2 - travel2Y * float(r) / 3, -0.05f});
    panel2.place("I2HandleY", props::handle({0, -travel2Y}, {0.9f, 0.6f}), Spot(column2X, top2, -0.2f))
        .slides({0, -travel2Y, 0})
        .from(closeI2);
    // The button switches the light where the two handles' numbers cross; the reset puts all out.
    panel2.decorate(props::buttonFrame(0.55f), {column2X, -2.4f, -0.05f});
    panel2.place("I2Button", props::button(0.55f, glyphs::dot(Shell).scaled(0.4f)), Spot(column2X, -2.4f, -0.1f))
        .from(closeI2);
    panel2.decorate(props::buttonFrame(0.55f), {column2X + 1.6f, -3.4f, -0.05f});
    panel2
        .place("I2Reset", props::button(0.55f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
               Spot(column2X + 1.6f, -3.4f, -0.1f))
        .from(closeI2);
    scene.place("key1Pickup", props::key(polygon(4, 0.6f)), slab2At.moved(0.6f, 2.4f, -0.5f))
        .from(closeI2)
        .item(L::itemKinds[L::Items::Key2]);
    slab2.place("key1Lock", block({3, 2.4f, 0.4f}, Brass), Spot(0.6f, 1.2f, -0.9f)).glides({0, -2.6f, 0}).untouchable();
    const Spot hint2At = Spot(ahead(-8, 0, I2Z - 14)).seenFrom(ahead(0, 0, I2Z + 6));
    footing(hint2At, {8, 5});
    Prop& hintRock2 = scene.place("I2HintRock", hintStone({4, 4}), hint2At);
    hintRock2.untouchable();
    hintRock2
        .place("I2Hint", clues::plaque(clues::pattern(4, 4, marked(16, L::I2PuzzleCorrect))), Spot(0, 3.2f, -0.85f))
        .untouchable();
    return cross2;
}

/// The temple: its door locked by the two keys, its hall with the plaques of the laser panels and the third page's
/// hatch, and the way out to the court.
View& buildTemple(Scene& scene, View& cross2) {
    View& doorView = scene.view("camTempleDoor", ahead(0, 0.2f, TempleFront + 14), ahead(0, 8, TempleFront));
    cross2.zoom("zoomTempleDoor", ahead(0, 0.3f, TempleFront + 12));
    scene.place("stairsStep", block({14, 0.6f, 3}, Sandstone), onWay(0, 0, TempleFront + 2.4f)).untouchable();
    const Spot front = onWay(0, 0, TempleFront);
    Prop& footing = scene.place("DoorFooter", gateway(12, 18), front);
    footing.untouchable();
    Prop& door = footing.place("doorTemple", block({11.6f, 17.6f, 1}, theme().wood));
    door.glides({0, 17.6f, 0}).untouchable();
    door.decorate(rim(rectangle(10, 16), 0.3f, 0.2f, SeaGreen), {0, 8.8f, -0.55f});
    for (const auto& [base, target, placed, x] : {std::tuple{"key0Base", "key0Target", "key0Placed", -2.4f},
                                                  std::tuple{"key1Base", "key1Target", "key1Placed", 2.4f}}) {
        Prop& socket = door.place(base, props::socket(polygon(4, 0.7f)), Spot(x, 8, -0.6f));
        socket.untouchable();
        socket.place(target, {}, Spot(0, 0, -0.1f)).from(doorView).touch({1.8f, 1.8f, 0.6f});
        socket.place(placed, props::key(polygon(4, 0.6f)).shape, Spot(0, 0, -0.3f)).untouchable();
    }
    // The hall's walls: the front either side of the door, the sides, the back with the way out, and a stepped top.
    scene.decorate(episode5::wall(9.5f, TempleHeight, 3).at(TempleHalf - 4.75f, 0).withMirror(), front);
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(episode5::wall(-TempleBack + 3, TempleHeight, 3).yawed(90),
                       onWay(side * (TempleHalf + 1.5f), 0, TempleBack / 2));
    const Spot back = onWay(0, 0, TempleBack);
    scene
        .place("wall3",
               episode5::wall(9.5f, TempleHeight, 3).at(TempleHalf - 4.75f, 0).withMirror() +
                   episode5::wall(12, 4, 3).at(0, TempleHeight - 4),
               back)
        .untouchable();
    scene
        .place("Temple1",
               taperedBlock({2 * TempleHalf + 6, 3, -TempleBack + 6}, 0.8f, Sandstone, 0.3f) +
                   taperedBlock({2 * TempleHalf - 4, 3, -TempleBack - 4}, 0.8f, Coral, 0.3f).at(0, 3),
               onWay(0, TempleHeight, TempleBack / 2))
        .untouchable();
    View& hall = scene.view("camTemple", ahead(0, 0.2f, TempleFront - 6), ahead(0, 8, TempleBack));
    doorView.zoom("zoomTemple", ahead(0, 0.3f, TempleFront - 4));
    for (const float side : {-1.0f, 1.0f})
        lamp(scene, side < 0 ? "lampHallL" : "lampHallR", 10, onWay(side * (TempleHalf - 2), 0, TempleBack + 3));
    // On each side wall the figure of the panel on that side of the court: the buttons that its beam must light.
    const auto laserFigure = [](std::span<const int> lit) {
        Shape row;
        for (int b = 0; b < 10; ++b)
            row += lit[std::size_t(b)] == 1 ? disc(0.42f, 0.06f, Shell, 16).at(1.1f * (float(b) - 4.5f), 0)
                                            : ring(0.3f, 0.42f, 0.06f, Shell, 16).at(1.1f * (float(b) - 4.5f), 0);
        // The panel's dark target at the end of its row, and the beam's red.
        row += plate(rectangle(0.8f, 0.8f), 0.06f, theme().ink, 0).at(1.1f * 5.6f, 0) +
               ring(0.5f, 0.62f, 0.06f, BeamRed, 4).at(1.1f * 5.6f, 0);
        return clues::plaque(row);
    };
    // The two figures stand on a stele in the middle of the hall, each with an arrow to the side of the court where
    // its panel stands: the left-hand panel's above, the right-hand one's below. Each figure stands off towards the
    // other side so that its arrow has the stone to itself, clear of the figure's board.
    const Spot stele = Spot(ahead(0, 0, TempleFront - 19)).seenFrom(ahead(0, 0, TempleFront - 6));
    scene.decorate(taperedBlock({10.6f, 6.4f, 1.6f}, 0.94f, Sandstone, 0.2f) +
                       block({11.6f, 0.6f, 2.4f}, Coral).at(0, 6.4f),
                   stele);
    for (const auto& [name, side, y, lit] :
         {std::tuple{"templeHintL", -1.0f, 4.7f, std::span<const int>(L::LaserLPuzzleCorrect)},
          std::tuple{"templeHintR", 1.0f, 2.1f, std::span<const int>(L::LaserRPuzzleCorrect)}}) {
        scene.place(name, laserFigure(lit).scaled(0.55f), stele.moved(-0.5f * side, y, -0.85f)).untouchable();
        scene.decorate(glyphs::arrow(Brass).rolled(side * 90).scaled(1.2f), stele.moved(side * 4.3f, y, -0.9f));
    }
    scene.decorate(plate(2 * TempleHalf, -TempleBack, 0.2f, Sandstone.shaded(0.8f), 0.05f).laidFlat(),
                   onWay(0, 0.05f, TempleBack / 2));
    // The third page lies in a drawer in the back wall, left of the way out, which slides out to the hall. The page
    // lies flat on the drawer, deep enough that the wall hides it until the drawer comes out. The drawer's face bears
    // the page's sign between two dark squares ringed in red, the like of the laser panels' targets, in a brass frame
    // let into the wall: each square glows while its panel's beam rests on its target, so that the face tells what
    // it waits for and how much of it is there.
    const Spot drawerAt = back.moved(-8, 6, -0.2f);
    scene.decorate(rim(rectangle(5, 3.2f), 0.4f, 0.3f, Brass), drawerAt.moved(0, 1.2f, -1.4f));
    const Shape square =
        plate(rectangle(0.7f, 0.7f), 0.1f, theme().ink, 0) + ring(0.45f, 0.56f, 0.1f, BeamRed, 4).at(0, 0, -0.05f);
    Prop& drawer =
        scene.place("note3Door",
                    box({4.4f, 2.4f, 3}, theme().wood, 0.08f) + props::noteSign().scaled(1.2f).at(0, 1.2f, -1.55f) +
                        square.at(-1.5f, 1.2f, -1.55f) + square.at(1.5f, 1.2f, -1.55f),
                    drawerAt);
    drawer.slides({0, 0, -3.2f}).untouchable();
    for (const auto& [name, x, reset] :
         {std::tuple{"note3DoorGlowL", -1.5f, &L::LpuzzleReset}, std::tuple{"note3DoorGlowR", 1.5f, &L::RpuzzleReset}})
        showWhile(drawer.attach(name, plate(rectangle(0.5f, 0.5f), 0.05f, glow(BeamRed, 2), 0), Spot(x, 1.2f, -1.7f)),
                  [target = reset] { return *target && (*target)->current > 0.5f; });
    drawer.place("note3", props::note(), Spot(0, 2.45f, 0.4f).tilted(90)).from(hall).touch(0.3f);
    scene.via("zoomCross", 0, ahead(0, View::EyeHeight, TempleBack - 1), ahead(0, 6, CrossZ - 20));
    return hall;
}

/// The court beyond the temple: the portal ahead, the final frame beside it.
View& buildCourt(Scene& scene, View& hall, View*& portalOut) {
    View& cross = scene.view("camCross", ahead(0, 0.2f, CrossZ + 6), ahead(0, 3, PortalZ));
    hall.zoom("zoomCross", ahead(0, 0.3f, CrossZ));
    View& portalView = scene.view("camPortal", ahead(0, 0.2f, PortalZ + 34), ahead(0, 8, PortalZ));
    cross.zoom("zoomPortal", ahead(0, 0.3f, PortalZ + 32));
    episode5::portal(portalView, onWay(0, 0, PortalZ));
    portalOut = &portalView;
    scene.place("Cube", block({40, 0.4f, 24}, Sandstone.shaded(0.9f)), onWay(0, 0, PortalZ + 2)).untouchable();

    // The final frame: a grid of nine cells, the three tiles that move on it, and the places of the two rotators.
    const Spot frameAt = Spot(ahead(9, 0, PortalZ + 14)).seenFrom(ahead(0, 0, PortalZ + 36));
    Prop& slab = scene.place("slabFinal", block({12, 13, 1.4f}, Sandstone), frameAt);
    slab.untouchable();
    scene.place("PedastalTall", props::pedestal(4, 1.4f), frameAt.moved(8, 0, 0)).untouchable();
    lamp(scene, "lampFinal", 10, frameAt.moved(-8, 0, 0));
    View& close = slab.closeUp("camPortalCross", {13.6f, 12}, Spot(0, 7, 0));
    portalView.closeZoom("zoomPortalCross", frameAt.moved(-3.5f, 0.3f, -3).position);
    scene.via("viaPortalCross0", ahead(6, View::EyeHeight, PortalZ + 26), frameAt.moved(0, 7, 0).position);
    Prop& frame = slab.place("finalFrame", props::panel({11, 8.4f}), Spot(0, 8.4f, -0.7f));
    frame.untouchable();
    constexpr float Pitch = 2.2f;
    const auto cellAt = [](int cell) { return Spot(Pitch * float(cell % 3 - 1), Pitch * float(1 - cell / 3), -0.1f); };
    for (int cell = 0; cell < 9; ++cell) {
        const bool moving = cell >= 3 && cell <= 5;
        const bool wanted = std::ranges::find(L::FinalPuzzleCorrect, cell) != std::end(L::FinalPuzzleCorrect);
        frame.decorate(plate(rectangle(2, 2), 0.05f, theme().ink.shaded(0.7f), 0), cellAt(cell).moved(0, 0, 0.02f));
        // The cells where the tiles must stand are ringed in brass.
        if (wanted) frame.decorate(rim(rectangle(2.1f, 2.1f), 0.22f, 0.1f, Brass), cellAt(cell).moved(0, 0, -0.02f));
        if (moving) {
            Prop& tile =
                frame.place(numbered("finalTile", cell),
                            box({1.7f, 1.7f, 0.4f}, Shell, 0.08f) + glyphs::square(Brass).scaled(0.8f).at(0, 0, -0.22f),
                            cellAt(cell).moved(0, 0, -0.25f));
            tile.untouchable();
            // The chosen tile is ringed in light on its own face, inside its edge, so that the brass ring of the
            // cell under it still shows.
            showWhile(tile.attach(numbered("finalChosen", cell),
                                  rim(rectangle(1.45f, 1.45f), 0.14f, 0.06f, glow(LampLight, 2)), Spot(0, 0, -0.22f)),
                      litAt(L::finalTileList, cell));
        } else {
            frame.place(numbered("finalTile", cell), {}, cellAt(cell).moved(0, 0, -0.25f)).untouchable();
        }
    }
    // The button that passes the choice on, under the right rotator.
    frame.decorate(props::buttonFrame(0.6f), {4.6f, -3.2f, -0.05f});
    frame
        .place("finalButton", props::button(0.6f, glyphs::chevron(Shell).rolled(90).scaled(0.5f)),
               Spot(4.6f, -3.2f, -0.1f))
        .from(close);
    // The rotators' places: the left one carries the chosen tile up and down, the right one along its row. Each
    // empty place bears the dim print of a rotator, the disc with its turning arrow that the pedestals raise, and its
    // arrows stay dark until a rotator sits in it: only then do they light, and the place moves the tiles.
    const Paint unlit = theme().metal.shaded(0.45f);
    for (const auto& [target, placed, x, roll, element] :
         {std::tuple{"rotatorLtarget", "finalRotatorLPlaced", -4.6f, 0.0f, &L::finalRotatorLPlaced},
          std::tuple{"rotatorRtarget", "finalRotatorRPlaced", 4.6f, 90.0f, &L::finalRotatorRPlaced}}) {
        const auto seated = [rotator = element] { return *rotator && (*rotator)->visible; };
        for (const float y : {2.2f, -2.2f}) {
            const float turn = y > 0 ? roll : roll + 180;
            frame.decorate(glyphs::arrow(unlit).rolled(turn).scaled(0.6f), {x, y, -0.05f});
            showWhile(frame.attach(std::string(placed) + (y > 0 ? "ArrowA" : "ArrowB"),
                                   glyphs::arrow(glow(LampLight, 1.6f)).rolled(turn).scaled(0.6f), Spot(x, y, -0.08f)),
                      seated);
        }
        frame.place(target, props::socket(polygon(12, 1.1f)), Spot(x, 0, -0.05f)).from(close).touch({2.6f, 2.6f, 0.6f});
        frame.decorate(ring(0.8f, 0.95f, 0.04f, unlit, 12) + glyphs::turnArrow(true, unlit).scaled(0.7f),
                       {x, 0, -0.12f});
        frame
            .place(placed, props::dial(1.1f, towardsViewer, glyphs::turnArrow(true, Brass).scaled(0.9f)),
                   Spot(x, 0, -0.3f))
            // A turn of the finger against the clock raises the rotator's value, and the rotator turns with it.
            .orient(Vec3::up, -towardsViewer)
            .from(close)
            .touchUpright({2.4f, 2.4f, 0.8f});
    }
    // Under the grid a shutter sinks and the key's tray comes out once the three tiles stand in their cells.
    Prop& shutter = slab.place("finalFrameHint0", block({4, 2.2f, 0.5f}, theme().wood), Spot(0, 2.2f, -0.9f));
    // The shutter is down in the first half of the move, and only then does the tray come out over it.
    shutter.moves([](float t) { return Spot(0, -2.8f * share(t, 0, 0.5f), 0); }).untouchable();
    Prop& tray = slab.place("finalFrameHint1", box({3.4f, 0.4f, 2}, Brass, 0.05f), Spot(0, 3, 0.4f));
    tray.moves([](float t) { return Spot(0, 0, -2 * share(t, 0.5f, 1)); }).untouchable();
    tray.place("PortalKeyPickup", props::portalKey(), Spot(0, 0.6f, 0).tilted(-60))
        .from(close)
        .item(L::itemKinds[L::Items::PortalKey]);
    return cross;
}

/// A slab board: its tiles on their cells, each marked with its kind, and the reset under them.
void buildSlabBoard(Prop& frame, const View& close, const ElementList& tiles, std::span<const int> kinds, int width,
                    std::string_view prefix, std::string_view reset) {
    const int count = int(kinds.size()), height = count / width;
    constexpr float Pitch = 2, Size = 1.8f;
    for (int m = 0; m < count; ++m) {
        const Spot at(Pitch * (float(m % width) - float(width - 1) / 2),
                      Pitch * (float(height - 1) / 2 - float(m / width)), -0.2f);
        Shape face;
        switch (kinds[std::size_t(m)]) {
        case L::Block: face = box({1.1f, 1.1f, 0.5f}, Brass, 0.1f).at(0, 0, -0.2f); break;
        case L::Pusher:
            for (int k = 0; k < 4; ++k) face += glyphs::chevron(Coral).scaled(0.45f).at(0, 0.5f).rolled(90 * float(k));
            break;
        case L::Stone: face = seaRock(3, 0.12f).tilted(-90).at(0, 0, -0.2f); break;
        default: break;
        }
        frame.place(numbered(prefix, m, 2), props::tile(Size, face), at).from(close);
    }
    (void)tiles;
    const float below = -Pitch * float(height) / 2 - 1.2f;
    frame.decorate(props::buttonFrame(0.5f), {0, below, -0.05f});
    frame.place(reset, props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)), Spot(0, below, -0.1f))
        .from(close);
}

/// A laser panel: ten buttons in a row that the beam lights, and the dark target at the end of the row. A beam lights
/// whatever it crosses, so the buttons stand far enough apart that a hand steadying the ball on one does not stray
/// onto the next.
constexpr float ButtonPitch = 2.4f;
void buildLaserPanel(Scene& scene, std::string_view frameName, std::string_view prefix, std::string_view reset,
                     const Spot& at, float side, const ElementList& buttons, Element* const& resetElement) {
    // Only the beams touch the panel: its face stops them between the buttons.
    Prop& panel = scene.place(frameName, props::panel({28.6f, 3}), at);
    panel.from({}).touch({28.6f, 3, 0.6f}, {0, 0, 0.3f});
    // A sandstone crest over the row bears the same brass arrow as this panel's figure on the hall's stele, pointing
    // the same way and on the same side of the row, so that each ball finds its row there by its sign.
    const float crestX = side * 8;
    panel.decorate(block({7, 5, 0.6f}, Sandstone) + block({7.6f, 0.5f, 1}, Coral).at(0, 5), {crestX, 1.5f, 0.1f});
    panel.decorate(glyphs::arrow(Brass).rolled(side * 90).scaled(3.6f), {crestX, 4, -0.25f});
    for (int b = 0; b < 10; ++b) {
        const Spot place(ButtonPitch * (float(b) - 5), 0, -0.1f);
        panel.place(numbered(prefix, b), lens(0.55f), place).from({}).touch({1.1f, 1.1f, 0.5f});
        // A lit button burns red across its whole lens and throws a ring of light round its collar, so that it reads
        // as lit from the far end of the beam.
        glowsWhen(panel, std::string(prefix) + "Glow" + std::to_string(b), 0.6f, place.moved(0, 0, -0.25f),
                  litAt(buttons, b), BeamRed);
        showWhile(panel.attach(std::string(prefix) + "Halo" + std::to_string(b),
                               ring(0.75f, 1.05f, 0.05f, glow(BeamRed, 1.5f), 16), place.moved(0, 0, -0.3f)),
                  litAt(buttons, b));
    }
    const Spot end = at.moved(ButtonPitch * 5.2f, 0, -0.1f);
    Prop& target = scene.place(
        reset,
        plate(rectangle(1.3f, 1.3f), 0.3f, theme().ink, 0.05f) + ring(0.8f, 1, 0.3f, BeamRed, 4).at(0, 0, -0.05f), end);
    target.from({}).touch({1.6f, 1.6f, 0.6f});
    showWhile(target.attach(std::string(reset) + "Glow", plate(rectangle(0.9f, 0.9f), 0.1f, glow(BeamRed, 2), 0),
                            Spot(0, 0, -0.2f)),
              [&resetElement] { return resetElement && resetElement->current > 0.5f; });
}

/// A ball that the crane of its view turns, its beam along its z, as the level's start lays it. Its view looks along
/// the beam, and a drag to the right swings the beam to the right as that view sees it.
Prop& laserBall(Place& on, std::string_view name, std::string_view beam, const Spot& at) {
    Prop& sphere = on.place(name, ball(1.1f, Accent, 2) + props::emitter(0.5f).at(0, 0, 1.1f), at);
    sphere.untouchable();
    sphere.object().add<AimsWithTheFinger>();
    sphere.place(beam, props::laser(BeamRed, 0.14f), Spot(0, 0, 1.8f)).castsNoShadow();
    return sphere;
}

/// The right of the court: the plaques of the slab boards, the two boards one behind the other, the first ball and
/// the right-hand panel.
void buildRight(Scene& scene, View& cross) {
    const Vec3 eye = ahead(8, 0.2f, CrossZ - 2);
    View& hints = scene.view("camA1hint", eye, ahead(28, 5, CrossZ - 6));
    cross.zoom("zoomA1hint", ahead(6.5f, 0.3f, CrossZ - 14));
    scene.via("zoomA1hint", 0, ahead(4, View::EyeHeight, CrossZ - 1), ahead(27, 5, CrossZ - 9));
    for (const auto& [rock, hint, x, z, width, wanted] :
         {std::tuple{"rockA1Hint", "A1Hint", 26.6f, CrossZ - 5.7f, L::A1Width,
                     std::span<const int>(L::A1PuzzleCorrect)},
          std::tuple{"rockA2Hint", "A2Hint", 27.8f, CrossZ + 0.2f, L::A2Width,
                     std::span<const int>(L::A2PuzzleCorrect)}}) {
        Prop& stone = scene.place(rock, hintStone({4, 5}), Spot(ahead(x, 0, z)).seenFrom(eye));
        stone.untouchable();
        stone
            .place(hint, clues::plaque(clues::pattern(width, int(wanted.size()) / width, clues::Values(wanted))),
                   Spot(0, 3.4f, -0.85f))
            .untouchable();
    }
    const Spot a1At = Spot(ahead(25.3f, 0, CrossZ - 12.8f)).seenFrom(eye);
    Prop& a1 = scene.place("A1slab", block({9, 12, 1.2f}, Sandstone), a1At);
    a1.slides({-10, 0, 0}).untouchable();
    lamp(scene, "lampA1", 9, a1At.moved(5.6f, 0, -1));
    View& closeA1 = a1.closeUp("camA1", {10, 12}, Spot(0, 6.6f, 0));
    hints.zoom("zoomA1");
    scene.via("zoomA1", 0, ahead(13, View::EyeHeight, CrossZ - 5), a1At.moved(0, 6, 0).position);
    scene.via("zoomA1", 1, a1At.moved(0, View::EyeHeight, -9).position, a1At.moved(0, 6, 0).position);
    Prop& frameA1 = a1.place("A1Frame", props::panel({6.8f, 8.8f}), Spot(0, 7.4f, -0.7f));
    frameA1.untouchable();
    buildSlabBoard(frameA1, closeA1, L::A1TileList, L::A1PuzzleValues, L::A1Width, "A1Tile", "A1Reset");
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 12, 2), {"A1Reset"}}, L::A1slab);

    // Behind the first board, once it has slid aside, the second.
    const Spot a2At = a1At.moved(0, 0, 14);
    Prop& a2 = scene.place("A2slab", block({11, 14, 1.2f}, Sandstone), a2At);
    a2.slides({12, 0, 0}).untouchable();
    View& closeA2 = a2.closeUp("camA2", {11, 13}, Spot(0, 7.4f, 0));
    closeA1.zoom("zoomA2");
    scene.via("zoomA2", 0, a1At.moved(-6, View::EyeHeight, 4).position, a2At.moved(0, 7, 0).position);
    Prop& frameA2 = a2.place("A2Frame", props::panel({8.8f, 10.4f}), Spot(0, 8, -0.7f));
    frameA2.untouchable();
    buildSlabBoard(frameA2, closeA2, L::A2TileList, L::A2PuzzleValues, L::A2Width, "A2Tile", "A2Reset");
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 16, 2), {"A2Reset"}}, L::A2slab);

    // The first ball, whose beam looks back north over the right-hand panel, and the pedestal of the right rotator.
    const Vec3 ballAt = ahead(44, 7, -112);
    const Vec3 s1Eye = ahead(32, 0.2f, -124);
    View& s1 = scene.view("camS1", s1Eye, ballAt + Vec3{0, -1, 0});
    // The way on lies behind the second board, up a step that it bares as it slides aside.
    scene.decorate(block({8, 3, 6}, Sandstone.shaded(0.85f)), a2At.moved(0, 0, 4));
    closeA2.zoom("zoomS1", a2At.moved(0, 3.1f, 3).position);
    scene.via("zoomS1", 0, ahead(24, View::EyeHeight, -84), ballAt);
    scene
        .place("LaserBallStand1",
               rod({0, 0, 0}, {0, 5.6f, 0}, 0.5f, SeaGreen, 8) + ring(1, 1.4f, 0.4f, Brass, 16).laidFlat().at(0, 5.8f),
               Spot(ballAt - Vec3{0, 7, 0}))
        .untouchable();
    laserBall(scene, "LaserBall1", "laserBeam1", Spot(ballAt));
    s1.zoomArea("zoomS1laser", Spot(ballAt - Vec3{0, 3, 0}), {3.4f, 8, 3.4f});
    const Spot panelAt = Spot(ahead(44, 4, -76)).seenFrom(ballAt);
    buildLaserPanel(scene, "RpuzzleFrame", "RpuzzleButton", "RpuzzleReset", panelAt, 1, L::RpuzzleButtonList,
                    L::RpuzzleReset);
    scene.view("camS1laser", ballAt + Vec3{0, 3.5f, 12}, panelAt.moved(0, 1, 0).position);
    const Spot pedestalAt = Spot(ahead(51, -6.4f, -113)).seenFrom(s1Eye);
    Prop& pedestal = scene.place("pedestalS1", props::pedestal(4, 1.3f), pedestalAt);
    pedestal.glides({0, 6.4f, 0}).untouchable();
    pedestal
        .place("finalRotatorRPickup",
               disc(1.1f, 0.4f, Brass, 12) + glyphs::turnArrow(true, SeaGreen).scaled(0.8f).at(0, 0, -0.22f),
               Spot(0, 4.8f, 0).tilted(-30))
        .from(s1)
        .item(L::itemKinds[L::Items::Rotator2])
        .touch(0.3f);
    lamp(scene, "lampS1", 9, Spot(ahead(54, 0, -122)));
    // Palms round the first ball's court.
    for (const auto& [x, z, seed] : {std::tuple{58.0f, -118.0f, 3}, {18.0f, -114.0f, 5}, {60.0f, -90.0f, 7}})
        scene.decorate(palm(seed).yawed(x * 5), onWay(x, 0, z));
    scene.via("camS1Cinema", ahead(36, 10, -126), pedestalAt.moved(0, 4, 0).position);
}

/// The left of the court: the two boards of buttons, the hatch out of which the second ball rises, the niche of the
/// left rotator and the left-hand panel.
void buildLeft(Scene& scene, View& portalView) {
    const Vec3 middleEye = ahead(-8, 0.2f, PortalZ + 14);
    View& middle = scene.view("camMiddle", middleEye, ahead(-40, 5, PortalZ + 12));
    portalView.zoom("zoomMiddle", ahead(-5.5f, 0.3f, PortalZ + 15));
    const Vec3 leftEye = ahead(-30, 0.2f, PortalZ + 12);
    View& left = scene.view("camLeft", leftEye, ahead(-56, 5, PortalZ + 14));
    middle.zoom("zoomLeft", ahead(-28, 0.3f, PortalZ + 12));
    for (int i = 0; i < 3; ++i)
        scene.via("zoomLeft", i, ahead(-14 - 6 * float(i), View::EyeHeight, PortalZ + 13), ahead(-60, 5, PortalZ + 12));
    for (const auto& [name, x, z] : {std::tuple{"barrel21", -44.0f, PortalZ + 26},
                                     {"barrel22", -46.5f, PortalZ + 24},
                                     {"barrel23", -28.0f, PortalZ + 24},
                                     {"barrel24", -30.5f, PortalZ + 26}})
        props::barrel(scene, name, onWay(x, 0, z)).untouchable();

    // The first board: four buttons, and its figure on a stone beside it.
    const Spot b1At = Spot(ahead(-54, 0, PortalZ + 22)).seenFrom(leftEye);
    Prop& b1 = scene.place("PuzzleSlabB1", block({10, 10, 1.2f}, Sandstone), b1At);
    b1.untouchable();
    View& closeB1 = b1.closeUp("camB1", {10, 8}, Spot(0, 6, 0));
    left.zoom("zoomB1");
    Prop& frameB1 = b1.place("B1Frame", props::panel({8, 2.4f}), Spot(0, 6, -0.7f));
    frameB1.untouchable();
    for (int b = 0; b < 4; ++b) {
        const Vec3 at{1.8f * (float(b) - 1.5f), 0, -0.1f};
        frameB1.decorate(props::buttonFrame(0.7f), at);
        frameB1.place(numbered("B1Button", b), props::button(0.7f), Spot(at)).from(closeB1);
    }
    // A board of buttons counts as set when it shows its figure or the figure turned over, which is how it often
    // stands once set, since it turns over whole after every second press. So the stone shows both, the figure and
    // below it the same turned over, with a turning arrow at their side; once the board is set its buttons are spent.
    const auto figure = [](int columns, int rows, std::span<const int> wanted, float gap) {
        std::vector<int> turned(wanted.begin(), wanted.end());
        for (int& on : turned) on = 1 - on;
        const Shape upper = clues::plaque(clues::pattern(columns, rows, clues::Values(wanted)));
        const Shape lower = clues::plaque(clues::pattern(columns, rows, clues::Values(turned)));
        const float side = upper.bounds().size().x / 2 + 0.6f;
        return upper.at(0, gap / 2) + lower.at(0, -gap / 2) +
               glyphs::turnArrow(true, Brass).scaled(0.9f).at(-side, 0, -0.2f);
    };
    // Its figures on a stone let into the slab under the buttons.
    scene.place("rockB1hint", figure(4, 1, L::B1PuzzleCorrect, 2.6f).scaled(0.85f), b1At.moved(-0.4f, 2.5f, -0.65f))
        .untouchable();
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 4)}, L::PuzzleSlabDoorL);

    // The second board, behind two doors that part once the first is solved.
    const Spot b2At = Spot(ahead(-58, 0, PortalZ + 6)).seenFrom(leftEye);
    Prop& b2 = scene.place("PuzzleSlabB2", block({14, 11, 1.2f}, Sandstone), b2At);
    b2.untouchable();
    View& closeB2 = b2.closeUp("camB2", {14, 10}, Spot(0, 6.4f, 0));
    left.zoom("zoomB2");
    Prop& frameB2 = b2.place("B2Frame", props::panel({6.6f, 6.6f}), Spot(-2.4f, 6.6f, -0.7f));
    frameB2.untouchable();
    for (int b = 0; b < 9; ++b) {
        const Vec3 at{2 * float(b % 3 - 1), 2 * float(1 - b / 3), -0.1f};
        frameB2.decorate(props::buttonFrame(0.7f), at);
        frameB2.place(numbered("B2Button", b), props::button(0.7f), Spot(at)).from(closeB2);
    }
    for (const auto& [name, side] : {std::pair{"PuzzleSlabDoorL", -1.0f}, std::pair{"PuzzleSlabDoorR", 1.0f}}) {
        Prop& half = scene.place(name, block({7.4f, 12, 0.8f}, Coral), b2At.moved(side * 3.7f, 0, -1.6f));
        half.slides({side * 5.6f, 0, 0}).untouchable();
    }
    // Its figures on a stone let into the slab beside the buttons, behind the doors too.
    scene.place("rockB2Hint", figure(3, 3, L::B2PuzzleCorrect, 4.6f).scaled(0.75f), b2At.moved(3.6f, 6.6f, -0.65f))
        .untouchable();
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 9)}, L::S2hiddenDoor);
    scene.via("camB1Cinema", leftEye + Vec3{0, 8, 0}, b2At.moved(0, 6, 0).position);

    // The hatch out of which the second ball rises, and the niche of the left rotator.
    const Vec3 s2Eye = ahead(-44, 0.2f, PortalZ - 8);
    const Spot standAt = onWay(-56, 0, PortalZ - 16);
    View& s2 = scene.view("camS2", s2Eye, standAt.moved(0, 4, 0).position);
    left.zoom("zoomS2", ahead(-54, 0.3f, PortalZ + 6));
    Prop& hatch = scene.place("S2hiddenDoor", block({5, 0.4f, 5}, theme().wood), standAt.moved(0, 0.05f, 0));
    // The hatch is open before the ball comes up through it.
    hatch.moves([](float t) { return Spot(5.4f * share(t, 0, 0.25f), 0, 0); }).untouchable();
    scene.decorate(rim(rectangle(5.4f, 5.4f), 0.4f, 0.3f, Brass).laidFlat(), standAt.moved(0, 0.1f, 0));
    constexpr float Rise = 12;
    Prop& stand = scene.place("LaserBallStand2",
                              rod({0, 0, 0}, {0, 9.4f, 0}, 0.5f, SeaGreen, 8) +
                                  ring(1, 1.4f, 0.4f, Brass, 16).laidFlat().at(0, 9.6f),
                              standAt.moved(0, -Rise, 0));
    stand.moves([](float t) { return Spot(0, Rise * share(t, 0.3f, 1), 0); }).untouchable();
    laserBall(stand, "LaserBall2", "laserBeam2", Spot(0, 10.8f, 0));
    s2.zoomArea("zoomS2laser", standAt.moved(0, 7, 0), {3.4f, 8, 3.4f});
    const Vec3 ball2At = standAt.moved(0, 10.8f, 0).position;
    // The ball comes up aiming straight ahead, so its beam climbs the panel as it rises: the row stands half a
    // button aside, and the rising beam passes up between two buttons and lights none.
    const Spot panelAt = Spot(ahead(-56 + ButtonPitch / 2, 5, PortalZ - 52)).seenFrom(ball2At);
    buildLaserPanel(scene, "LpuzzleFrame", "LpuzzleButton", "LpuzzleReset", panelAt, -1, L::LpuzzleButtonList,
                    L::LpuzzleReset);
    scene.view("camS2laser", ball2At + Vec3{0, 3.5f, -12}, panelAt.moved(0, 1, 0).position);
    const Spot nicheAt = Spot(ahead(-66, 0, PortalZ - 14)).seenFrom(s2Eye);
    // The niche: a shrine of sandstone open at its front, shut by a door that rises.
    const Paint shrine = Sandstone.shaded(0.9f);
    scene.decorate(block({7, 1.2f, 3.4f}, shrine).at(0, 5.2f, 0.3f) +
                       block({1.4f, 5.2f, 3.4f}, shrine).at(2.8f, 0, 0.3f).withMirror() +
                       block({4.4f, 5.2f, 0.8f}, shrine).at(0, 0, 1.6f),
                   nicheAt);
    Prop& niche = scene.place("S2hiddenDoorItem", block({4.4f, 5.2f, 0.4f}, theme().wood), nicheAt.moved(0, 0, -1.6f));
    niche.glides({0, 5.4f, 0}).untouchable();
    Prop& pedestal = scene.place("pedestalS2", props::pedestal(2.4f, 1.1f), nicheAt.moved(0, -2.4f, 0));
    pedestal.glides({0, 2.4f, 0}).untouchable();
    pedestal
        .place("finalRotatorLPickup",
               disc(1.1f, 0.4f, Brass, 12) + glyphs::turnArrow(false, SeaGreen).scaled(0.8f).at(0, 0, -0.22f),
               Spot(0, 3.2f, 0).tilted(-30))
        .from(s2)
        .item(L::itemKinds[L::Items::Rotator1])
        .touch(0.3f);
    lamp(scene, "lampS2", 9, Spot(ahead(-66, 0, PortalZ - 24)));
    // Palms and a low wall of the builders behind the left-hand panel, where its beam ends.
    scene.decorate(episode5::wall(40, 6, 2), panelAt.moved(0, -5, 8));
    for (const auto& [x, z, seed] :
         {std::tuple{-72.0f, PortalZ - 30, 4}, {-40.0f, PortalZ - 44, 6}, {-74.0f, PortalZ - 4, 2}})
        scene.decorate(palm(seed).yawed(x * 5), onWay(x, 0, z));
    scene.via("camB2cinema", s2Eye + Vec3{0, 8, 6}, standAt.moved(0, 4, 0).position);
    scene.via("camS2Cinema", s2Eye + Vec3{-4, 6, 0}, nicheAt.moved(0, 3, 0).position);
}

} // namespace

template <>
void buildLevelScene<153>() {
    Scene scene(153, Level153::bindings, Level153::zooms, blueHour);
    buildLand(scene);
    View& cross2 = buildBoardwalk(scene);
    View& hall = buildTemple(scene, cross2);
    View* portalView = nullptr;
    View& cross = buildCourt(scene, hall, portalView);
    buildRight(scene, cross);
    buildLeft(scene, *portalView);
    scene.finish();
}

} // namespace tolvane
