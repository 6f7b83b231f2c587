#include "levels/episode5/146/Level146.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <map>
#include <string>

// The stepped hill, on the lagoon's fifth isle, as a squall goes over. Three terraces of the builders' pale stone
// climb the hill, and the flight of steps before each is raised or lowered by a machine beside it. At the foot a slab
// of four sliders raises the first flight to the second terrace, or lowers it into a pit, where four drums in a vault
// under the terrace open the chest with the portal's key; the drums' figure is cut in the riser of the flight's top
// step. On the second terrace a board with a turning disc lets a ball into its hole, which fills the pool; a second
// board, with three balls, stands in the door of a shrine, and in the shrine a gear box, its knob rested at its lamps
// in their order, opens the cabinet with the handle. The handle, laid in the second flight and pulled, raises it. On
// the third terrace a gear box raises the last flight, by the order that the slab beside it draws, and a second
// figure on that slab opens the drawer of the third page; the last gear box, in the door at the top, opens the way
// to the portal, by the figure over its door.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level146;

/// A squall going over at midday: a ceiling of slate cloud, a cool washed light from high up, the sea grey-green and
/// the far isles dim in the rain.
constexpr Theme squall = lagoonAt({.zenith = Color::hex(0x4c5c78),
                                   .horizon = Color::hex(0xbfcbcf),
                                   .sun = {0.9f, 0.88f, 0.86f},
                                   .skyLight = {0.56f, 0.62f, 0.7f},
                                   .groundLight = {0.62f, 0.58f, 0.52f},
                                   .sunDirection = {-0.28f, 0.82f, -0.5f},
                                   .fogDensity = 0.0034f,
                                   .clouds = 0.95f});

/// The isle stands high out of the lagoon, so that the vault under its hill lies above the sea; a pool that the tide
/// left lies in the sand at the start.
constexpr float StartZ = 44, Sea = -18, TidePool = -1.2f;
/// The slots of the gear boxes and the channels of the ball boards, pale in their dark panels.
constexpr Color Groove = Color::hex(0x8f7a66);
/// The light of a gear box's lamp once its cap has gone.
constexpr Color LampLight = Color::hex(0xffe58a);
/// The first flight: four steps from the sand to the second terrace, or down into the pit before the vault.
constexpr float FootZ = 0, Tread = 4, FlightWidth = 14, Riser1 = 2.4f, Terrace2 = 12, Terrace2Z = FootZ - 4 * Tread;
constexpr float PitFloor = -12, VaultBack = Terrace2Z - 18, VaultTop = 2;
/// The second flight, three steps sunk in the second terrace that rise to the third.
constexpr float Flight2Z = -66, Riser2 = 3, Terrace3 = 24, Terrace3Z = Flight2Z - 3 * Tread;
/// The third flight, four steps sunk in the third terrace that rise to the top.
constexpr float Flight3Z = -110, Flight3Width = 10, Riser3 = 2.4f, Top = 36, TopZ = Flight3Z - 4 * Tread;
constexpr float GateZ = TopZ - 14, PortalZ = GateZ - 36;
constexpr float DoorWidth = 10, DoorHeight = 14;
/// The shrine on the right of the second terrace, its door towards the top of the first flight.
const Spot ShrineAt = onWay(17, Terrace2, -58).yawed(30);

Spot flight(float x, float y, float z) {
    return onWay(x, y, z);
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -40}, 240, 9);
    land.pad(ahead(0, 0, StartZ - 10), 80, 70).pad(ahead(0, 0, -60), 140, 160);
    // The pit of the first flight, and under the second terrace, hidden by its blocks, a wider one for the vault.
    land.pit(ahead(0, PitFloor, (FootZ + Terrace2Z) / 2 + 0.5f), FlightWidth + 8, FootZ - Terrace2Z + 5, 2);
    land.pit(ahead(0, PitFloor, VaultBack - 2), 40, 2 * (Terrace2Z - VaultBack) + 8, 4);
    land.path({ahead(0, 0, StartZ + 20), ahead(0, 0, FootZ + 6)});
    land.basin(ahead(40, TidePool, StartZ + 14), 24, 4);
    land.keepClear({0, FootZ + 6}, {0, VaultBack - 6}, 16);
    scene.decorate(episode5::dress(land, 26));
    // A tongue of the lagoon comes in on the right of the start; the rest of the sea lies beyond the isle's shore.
    scene.place("water", landforms::water(60, 44), onWay(40, TidePool, StartZ + 14)).untouchable();
    for (const Vec3 patch : {ahead(-12, 0, StartZ - 4), ahead(14, 0, StartZ - 16)})
        scene.decorate(shells(10, 24, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Sea, 9);
    scene.emit(spray(40), onWay(40, TidePool + 1, StartZ + 14));
    ambience::birds(scene, onWay(0, 80, -80), 16, Shell);
}

/// The three terraces, of blocks of pale stone banded in red, with the vault under the second one's front, and the
/// cliffs of the hill round them.
void buildTerraces(Scene& scene) {
    // A block of the hill from the ground, or from the vault's floor, up to a terrace, between two depths of the way.
    const auto terrace = [&scene](float x, float width, float low, float high, float near, float far) {
        scene.decorate(block({width, high - low, near - far}, Sandstone), onWay(x, low, (near + far) / 2));
    };
    const auto band = [&scene](float width, float y, float near, float far) {
        scene.decorate(box({width + 0.4f, 1, near - far + 0.4f}, Coral, 0.1f), onWay(0, y - 1.6f, (near + far) / 2));
    };
    // The second terrace, hollowed at its front for the vault that the lowered flight leads down to.
    constexpr float Side = 44, VaultHalf = FlightWidth / 2 + 1, Back = VaultBack - 60;
    const float sideWidth = Side - VaultHalf;
    terrace(0, 2 * Side, PitFloor, Terrace2, VaultBack, Back);
    for (const float side : {-1.0f, 1.0f})
        terrace(side * (VaultHalf + sideWidth / 2), sideWidth, PitFloor, Terrace2, Terrace2Z, VaultBack);
    terrace(0, 2 * VaultHalf, VaultTop, Terrace2, Terrace2Z, VaultBack);
    band(2 * Side, Terrace2, Terrace2Z, Back);
    // The pit's walls, either side of the first flight and before it.
    // They are thick enough to hide the ground's slopes down into the pit, which would otherwise show through.
    constexpr float PitWall = 4;
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(block({PitWall, -PitFloor, FootZ - Terrace2Z + 2}, Sandstone.shaded(0.85f)),
                       onWay(side * (FlightWidth + PitWall) / 2, PitFloor, (FootZ + Terrace2Z) / 2 - 1));
    scene.decorate(block({FlightWidth + 2 * PitWall, -PitFloor, 3}, Sandstone.shaded(0.85f)) +
                       box({FlightWidth + 2 * PitWall + 0.6f, 0.5f, 1.4f}, Coral, 0.05f).at(0, -PitFloor + 0.2f, -1),
                   onWay(0, PitFloor, FootZ + 1.5f));
    // The vault's walls and floor, of the same stone.
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(block({1, VaultTop - PitFloor, Terrace2Z - VaultBack}, Sandstone.shaded(0.8f)),
                       onWay(side * (VaultHalf + 0.5f), PitFloor, (Terrace2Z + VaultBack) / 2));
    scene.decorate(block({2 * VaultHalf + 2, 0.4f, FootZ - VaultBack}, Sandstone.shaded(0.75f)),
                   onWay(0, PitFloor - 0.35f, (FootZ + VaultBack) / 2));
    // The third terrace, and the top on the third.
    terrace(0, 70, -2, Terrace3, Terrace3Z, Terrace3Z - 48);
    band(70, Terrace3, Terrace3Z, Terrace3Z - 48);
    terrace(0, 60, -2, Top, TopZ, TopZ - 90);
    band(60, Top, TopZ, TopZ - 90);
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        scene.decorate(cliff(60, 20 + 12 * float(i), 40, 20 + i).yawed(side * 90),
                       onWay(side * (58 + 6 * float(i)), -2, -40 - 50 * float(i / 2)));
    }
    // Palms lean out from the terraces' corners, potted shrubs stand at the head of each flight, and the wind has
    // left shells on the stone.
    for (const auto& [x, y, z, seed] :
         {std::tuple{-36.0f, Terrace2, -24.0f, 1}, std::tuple{38.0f, Terrace2, -88.0f, 2},
          std::tuple{-30.0f, Terrace3, -96.0f, 3}, std::tuple{31.0f, Terrace3, -122.0f, 4},
          std::tuple{-25.0f, Top, -150.0f, 5}, std::tuple{26.0f, Top, -176.0f, 6}})
        scene.decorate(palm(seed, 0.9f), onWay(x, y, z).yawed(x * 3));
    const Shape pot = lathe(10, {{1.1f, 0}, {1.7f, 1.6f}, {1.5f, 2.4f}}, Coral);
    for (const auto& [y, z, half] :
         {std::tuple{Terrace2, Terrace2Z - 3, FlightWidth / 2 + 3}, std::tuple{Terrace3, Terrace3Z - 3, 9.0f},
          std::tuple{Top, TopZ - 3, Flight3Width / 2 + 3}})
        for (const float side : {-1.0f, 1.0f})
            scene.decorate(pot + shrub(int(z) & 7).at(0, 2.2f), onWay(side * half, y, z));
    for (const auto& [x, y, z] :
         {std::tuple{-24.0f, Terrace2, -44.0f}, std::tuple{28.0f, Terrace3, -100.0f}, std::tuple{-16.0f, Top, -164.0f}})
        scene.decorate(shells(6, 14, int(z)), onWay(x, y + 0.05f, z));
    scene.place("Temple1", temple(60, 40, 40), onWay(0, Top, PortalZ - 52)).untouchable();
    scene.place("Temple2", temple(40, 30, 26), onWay(-120, -2, -240).yawed(20)).untouchable();
}

/// A sign of a flight of steps, rising to the right, or falling.
Shape stairsSign(bool rising, Paint paint) {
    Shape sign;
    for (int k = 0; k < 4; ++k) {
        const float h = 0.3f * float(rising ? k + 1 : 4 - k);
        sign += plate(0.3f, h, 0.05f, paint, 0).at(-0.45f + 0.3f * float(k), h / 2 - 0.6f);
    }
    return sign;
}

/// The four sliders' knobs as a figure, from the left as they stand, a stop higher on the slab for a lower value.
Shape slidersFigure(std::span<const int> code, Paint paint) {
    Shape figure;
    for (int column = 0; column < 4; ++column) {
        const int stop = code[std::size_t(3 - column)];
        figure += plate(0.08f, 1.5f, 0.04f, paint, 0).at(-0.75f + 0.5f * float(column), 0);
        figure += disc(0.16f, 0.06f, paint, 12).at(-0.75f + 0.5f * float(column), 0.75f - 0.5f * float(stop), -0.04f);
    }
    return figure;
}

/// The start on the sand before the hill, and the slab of four sliders by the first flight.
View& buildFoot(Scene& scene) {
    scene.view("camIntro", ahead(-14, 4, StartZ + 52), ahead(0, 10, FootZ));
    scene.via("viaMain0", ahead(-6, View::EyeHeight + 2, StartZ + 22), ahead(0, 10, FootZ));
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, FootZ - 10));
    scene.place("Cube", buildings::crate(4), onWay(5, 0, StartZ - 14).yawed(-20)).untouchable();
    scene.place("note1Target", plate(3, 2.2f, 0.1f, Shell, 0).laidFlat(), onWay(5, 4.05f, StartZ - 14).yawed(-20))
        .untouchable();
    scene.place("note1", props::note(), onWay(5, 4.1f, StartZ - 14).yawed(-30).tilted(80)).from(start);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(12, 0, StartZ - 12)}, std::pair{"barrel12", onWay(15, 0, StartZ - 9)},
          std::pair{"barrel14", onWay(13.5f, 0, StartZ - 16)}})
        props::barrel(scene, name, at).from(start);
    scene.place("leaves2", shrub(5), onWay(-16, 0, StartZ - 6)).untouchable();
    for (int i = 0; i < 3; ++i)
        scene.decorate(palm(i + 2),
                       onWay(i == 1 ? 24 : -24 - 4 * float(i), 0, StartZ - 4 * float(i)).yawed(70 * float(i)));

    // The slab of sliders stands on the sand left of the flight's foot.
    const Spot slabAt = onWay(-14, 0, FootZ + 8).yawed(28);
    scene.place("slabI1", episode5::stele(9, 11) + thatchRoof(11, 5, 2.2f).at(0, 11), slabAt).untouchable();
    Prop& frame = scene.place("I1frame", props::panel({7, 5.6f}), slabAt.moved(0, 7.2f, -0.7f));
    frame.untouchable();
    View& close = frame.closeUp("camI1", {11, 9}, Spot(0, 0.6f, 0));
    start.zoom("zoomI1", ahead(-8, 0, FootZ + 20));
    const float travel = std::min(frame.fingerTravel(L::SliderGain, {}, Vec3::down), 4.2f);
    // The first slider of the list stands on the right, so that the figure that raises the flight climbs to the
    // right as the flight does.
    for (int i = 0; i < 4; ++i) {
        const float x = 2.4f - 1.6f * float(i), top = travel / 2;
        frame.decorate(props::groove({0, -travel}, 4), {x, top, 0});
        Prop& slider =
            frame.place(numbered("I1Slider1", i), props::handle({0, -travel}, {0.9f, 0.7f}), {x, top, -0.1f});
        slider.slides({0, -travel, 0}).from(close).touch({1.3f, 1.2f, 1});
    }
    // Over the sliders, the two figures: climbing to the right for the flight up, falling for the flight down into
    // the vault, whose door it opens.
    scene.decorate(clues::plaque(slidersFigure(L::stairsUpCorrect, Shell) + stairsSign(true, Brass).at(1.3f, 0) +
                                 glyphs::arrow(Brass).scaled(0.35f).at(1.3f, 0.95f))
                           .scaled(1.1f)
                           .at(-2.1f, 0) +
                       clues::plaque(slidersFigure(L::stairsDownCorrect, Shell) + stairsSign(false, Brass).at(1.3f, 0) +
                                     glyphs::arrow(Brass).rolled(180).scaled(0.35f).at(1.3f, 0.95f))
                           .scaled(1.1f)
                           .at(2.1f, 0),
                   slabAt.moved(0, 2.5f, -0.75f));
    return start;
}

/// The first flight, its four steps, the door under it to the vault, and the drums' figure on the top step's riser.
View& buildFirstFlight(Scene& scene, View& start) {
    View& foot = scene.view("camStairs1", ahead(1, 0, FootZ + 9), ahead(0, 7, FootZ - 12));
    start.zoom("zoomStairs1", ahead(0, 0, FootZ + 18));
    scene.view("camI1cinema", ahead(26, 6, FootZ + 10), ahead(0, 2, FootZ - 8));
    for (int k = 0; k < 4; ++k) {
        const float raised = Riser1 * float(k + 1), height = raised - PitFloor + 0.4f;
        const float z = FootZ - Tread / 2 - Tread * float(k);
        Prop& step = scene.place(numbered("stair1Step", k),
                                 block({FlightWidth, height, Tread}, Sandstone) +
                                     box({FlightWidth, 0.3f, 0.4f}, Coral, 0.05f).at(0, height - 0.15f, -Tread / 2),
                                 flight(0, raised - height, z));
        step.glides({0, -2 * raised, 0}).untouchable();
    }
    // The door of the vault moves with the first step, so that it stands in the vault's mouth once the flight is
    // down, and then slides aside into the wall.
    Prop& step0 = scene["stair1Step0"];
    const Spot mouth = step0.local(flight(0, PitFloor + 2 * Riser1, Terrace2Z - 0.6f));
    constexpr float MouthWidth = FlightWidth + 2, MouthHeight = VaultTop - PitFloor;
    step0
        .place("stair1StepDoor", block({MouthWidth, MouthHeight, 1}, SeaGreen) + shellMark(3).at(0, 7, -0.55f), mouth)
        // Aside, it goes back into the terrace's stone as well, so that it stays hidden when the flight rises with it.
        .slides({-MouthWidth - 0.2f, 0, 3})
        .untouchable();
    // The drums' figure: four cells cut in the riser of the top step, and a brass marker that slides along them.
    Prop& top = scene["stair1Step3"];
    const float riserTop = top.local(flight(0, 4 * Riser1, 0)).position.y;
    const Spot riser = Spot(0, riserTop - Riser1 / 2 + 0.1f, -Tread / 2);
    std::vector<Shape> cells;
    for (const int face : L::stairsUnderCorrect)
        cells.push_back(plate(1.9f, 1.8f, 0.05f, theme().panel, 0) +
                        (face == 0 ? Shape{} : glyphs::pips(face, Shell).scaled(0.85f).at(0, 0, -0.05f)));
    // The step itself is touched nowhere; what is placed on it is touched from the flight's foot.
    top.from({&foot});
    const float marker = top.fingerTravel(-L::HintSliderGain, riser, Vec3::right);
    const float pitch = marker / 3;
    // The marker rides on the edge of the step's tread, over the cell at which it points.
    Prop& slider = top.place("I2hintSlider",
                             glyphs::triangle(Accent).rolled(180).scaled(0.5f).at(0, 0.1f, -0.3f) +
                                 box({0.8f, 0.35f, 0.6f}, Accent),
                             riser.moved(-1.5f * pitch, Riser1 / 2 + 0.15f, 0.4f));
    Shape figure = plate(pitch * 4 + 2.6f, 2.2f, 0.08f, SeaGreen, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) figure += cells[i].at(-1.5f * pitch + pitch * float(i), 0, -0.08f);
    // A drum, at the left, says what the cells are of.
    figure += rod({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.45f, Brass, 8).at(-2 * pitch - 0.7f, 0, -0.5f);
    top.decorate(figure, riser.moved(0, 0, -0.01f));
    slider.slides({marker, 0, 0}).touch({1.4f, 1, 1});
    foot.zoom("zoomPlateau2", ahead(0, Terrace2, Terrace2Z - 6));
    scene.via("zoomPlateau2", 0, ahead(0, Riser1 * 2 + View::EyeHeight, FootZ - Tread * 2),
              ahead(0, Terrace2 + 8, -40));
    foot.zoom("zoomI2", ahead(0, PitFloor + Riser1 * 0.5f, Terrace2Z + 3));
    return foot;
}

/// A drum of the vault, round about the axis across the vault, with the pips of its six faces, one face a sixth of a
/// turn from the next, the blank face in front at the start.
Shape drum(float radius, float length) {
    Shape shape = rod({-length / 2, 0, 0}, {length / 2, 0, 0}, radius, Accent, 18) +
                  rod({-length / 2 - 0.15f, 0, 0}, {-length / 2, 0, 0}, radius + 0.1f, Brass, 18).withMirror();
    for (int face = 1; face < 6; ++face)
        shape +=
            glyphs::pips(face, theme().panel).scaled(radius * 0.9f).at(0, 0, -radius - 0.02f).tilted(60 * float(face));
    // Brass ribs run along the drum where one face meets the next, so that each face reads as a face of its own.
    for (int edge = 0; edge < 6; ++edge)
        shape += rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.06f, Brass, 6)
                     .at(0, 0, -radius)
                     .tilted(30 + 60 * float(edge));
    return shape;
}

/// The vault under the second terrace: the drums on its back wall and the chest under them.
void buildVault(Scene& scene) {
    View& close = scene.view("camI2", ahead(0, PitFloor - 2, VaultBack + 15), ahead(0, PitFloor + 5, VaultBack));
    const Spot wall = onWay(0, PitFloor + 7.6f, VaultBack + 0.1f);
    Prop& panel = scene.place("I2puzzle", props::panel({11, 3.4f}), wall);
    panel.from({&close}).untouchable();
    const float radius = panel.fingerTravel(L::RotatorGain, {}, Vec3::down) / (2 * Pi);
    for (int i = 0; i < 4; ++i) {
        const float x = -3.9f + 2.6f * float(i);
        Prop& rotator = panel.place(numbered("I2rotator", i), drum(radius, 2), {x, 0, -radius - 0.3f});
        rotator.orient(Vec3::right, Vec3::left).from(close).touchShape();
        // The face that counts is the one that looks out, framed by a brass window in front of the drum.
        panel.decorate(rim(rectangle(2.4f, radius * 1.05f), 0.14f, 0.12f, Brass), {x, 0, -2 * radius - 0.45f});
    }
    // The chest at the foot of the wall, its lid hinged at the back.
    const Spot chest = onWay(0, PitFloor, VaultBack + 3.4f);
    constexpr float ChestWidth = 6, ChestDepth = 3.4f, ChestHeight = 2.2f;
    scene.decorate(
        block({ChestWidth, 0.4f, ChestDepth}, theme().wood) +
            block({ChestWidth, ChestHeight, 0.3f}, theme().wood).at(0, 0, ChestDepth / 2 - 0.15f).withMirror() +
            block({0.3f, ChestHeight, ChestDepth}, theme().wood).at(ChestWidth / 2 - 0.15f, 0).withMirror() +
            box({ChestWidth + 0.2f, 0.3f, 0.4f}, Brass, 0.05f).at(0, 0.5f, -ChestDepth / 2),
        chest);
    Prop& lid = panel.place("I2puzzleDoor",
                            box({ChestWidth + 0.2f, 0.4f, ChestDepth + 0.2f}, theme().wood.shaded(0.85f), 0.08f)
                                    .at(0, 0.2f, -ChestDepth / 2 - 0.1f) +
                                box({1.2f, 0.2f, 0.5f}, Brass, 0.04f).at(0, 0.3f, -ChestDepth - 0.1f),
                            panel.local(chest.moved(0, ChestHeight, ChestDepth / 2)));
    lid.swings(75, Vec3::right).untouchable();
    scene.place("PortalKeyPickup", props::portalKey(), chest.moved(0, 1, 0).tilted(-60))
        .from(close)
        .item(L::itemKinds[L::Items::PortalKey]);
}

/// A ball's channel on a board, from its place to the rim of the disc, pale in the dark panel.
void channel(Prop& frame, Vec3 from, Vec3 hole, float rimRadius, float ballRadius) {
    const Vec3 way = hole - from, dir = normalized(way);
    const float reach = length(way) - rimRadius + ballRadius;
    const Vec3 middle = from + dir * (reach / 2 - ballRadius);
    const float angle = degrees(maths::atan2(dir.x, dir.y));
    frame.decorate(plate(2 * ballRadius + 0.16f, reach, 0.05f, Groove, 0).rolled(-angle), {middle.x, middle.y, -0.02f});
}

/// A ball of a board, with a chevron on its face that points along its channel to the hole: the way that the finger
/// pushes it.
Shape boardBall(float radius, Vec3 from, Vec3 hole) {
    const Vec3 dir = normalized(hole - from);
    const float angle = degrees(maths::atan2(dir.x, dir.y));
    return ball(radius, Accent, 2) +
           glyphs::chevron(theme().panel).scaled(1.1f * radius).rolled(-angle).at(0, 0, -radius - 0.01f);
}

/// A tapped ball answers with bright chevrons up its channel, the way that it wants to be pushed.
void ballWay(Prop& frame, std::string_view name, Element* const& ball, Vec3 from, Vec3 hole, float radius) {
    const Vec3 dir = normalized(hole - from);
    const float angle = degrees(maths::atan2(dir.x, dir.y));
    Shape marks;
    for (int k = 1; k <= 2; ++k)
        marks += glyphs::chevron(shining(Shell))
                     .scaled(1.4f * radius)
                     .rolled(-angle)
                     .at(dir.x * 2.2f * radius * float(k), dir.y * 2.2f * radius * float(k));
    showOnTap(frame.attach(std::string(name), marks, {from.x, from.y, from.z - radius - 0.05f}), ball);
}

/// The disc of a ball board: brass, with its channel from the rim to the hole in its middle, pointing `towards` at
/// the start.
Shape turningDisc(float radius, float ballRadius, Vec2 towards) {
    const float angle = degrees(maths::atan2(towards.x, towards.y));
    // The hole goes right through, so that the ball drops through it into the board.
    const float hole = ballRadius + 0.1f;
    // A chevron in the disc's channel points at the hole, so that once it meets the board's channel the two read as
    // one way in.
    return ring(hole, radius, 0.3f, Accent, 28) +
           (plate(2 * ballRadius + 0.16f, radius - hole, 0.05f, Groove, 0).at(0, (radius + hole) / 2, -0.3f) +
            glyphs::chevron(theme().panel).scaled(1.3f * ballRadius).rolled(180).at(0, (radius + hole) / 2, -0.34f))
               .rolled(-angle);
}

/// How deep behind its board a ball goes once it has dropped through the hole.
constexpr float Dropped = 2.5f;

/// The one-ball board on the left of the second terrace, with a picture under it of what it does.
void buildOneBallBoard(Scene& scene, View& terrace) {
    const Spot at = onWay(-17, Terrace2, -40).yawed(34);
    scene.place("slabI3", episode5::stele(8, 10) + thatchRoof(10, 4.4f, 2).at(0, 10), at).untouchable();
    Prop& frame = scene.place("I3frame", props::panel({4.4f, 5.2f}), at.moved(0, 5.8f, -0.7f));
    frame.untouchable();
    View& close = frame.closeUp("camI3", {5.8f, 5.8f});
    terrace.zoom("zoomI3");
    const float length = frame.fingerTravel(0.7f, {}, Vec3::up), ballR = 0.15f * length;
    const float disc = 0.8f * length - ballR;
    constexpr float Face = -0.35f;
    const Vec3 hole{0, 0.6f, Face - ballR}, start = hole - Vec3{0, length, 0};
    channel(frame, start, hole, disc, ballR);
    frame.decorate(ring(disc + 0.05f, disc + 0.25f, 0.25f, Brass, 28), {hole.x, hole.y, 0});
    Prop& rotator = frame.place("I3Rotator", turningDisc(disc, ballR, {0, -1}), {hole.x, hole.y, -0.05f});
    rotator.orient(Vec3::up, Vec3::forward).from(close).touchShape();
    frame.place("I3Start", {}, Spot(start)).untouchable();
    frame.place("I3Hole", {}, Spot(hole)).untouchable();
    frame.place("I3End", {}, Spot(hole + Vec3{0, 0, Dropped})).untouchable();
    frame.place("I3Ball0", boardBall(ballR, start, hole), Spot(start)).from(close).touch(0.05f);
    ballWay(frame, "I3BallWay", L::I3Ball0, start, hole, ballR);
    // Beside the board, what it wants and what it does: the ball pushed up its channel into the hole, and the pool
    // filling from it.
    frame.decorate(clues::plaque(plate(0.5f, 1.3f, 0.04f, Groove, 0).at(0, -0.2f) +
                                 glyphs::dot(Accent).scaled(0.42f).at(0, -0.6f, -0.05f) +
                                 glyphs::arrow(theme().panel).scaled(0.45f).at(0, 0.05f, -0.05f) +
                                 glyphs::hollowDot(Shell).scaled(0.5f).at(0, 0.8f) +
                                 glyphs::arrow(Shell).rolled(90).scaled(0.35f).at(0.6f, 0.8f) +
                                 plate(0.7f, 0.3f, 0.04f, Shallows, 0).at(1.25f, 0.8f))
                       .scaled(0.55f),
                   {1.5f, -1.9f, -0.1f});
}

/// The pool in the middle of the second terrace, which the one ball fills.
void buildPool(Scene& scene) {
    const Spot at = onWay(-3, Terrace2, -38);
    // A basin with a low wall of stone round it, empty at first, its floor dark; the water rises from under it.
    constexpr float Radius = 5.5f;
    scene.decorate(ring(Radius - 0.1f, Radius + 1.2f, 1.4f, Sandstone.shaded(0.9f), 12).laidFlat() +
                       plate(polygon(12, Radius), 0.1f, theme().panel, 0).laidFlat().at(0, 0.05f),
                   at);
    Prop& water =
        scene.place("pool", plate(polygon(12, Radius - 0.05f), 0.2f, Shallows, 0).laidFlat(), at.moved(0, -0.35f, 0));
    water.glides({0, 1.3f, 0}).untouchable();
}

/// The shrine on the right of the second terrace: the three-ball board in its door, and in it the first gear box and
/// the cabinet of the handle.
View& buildShrine(Scene& scene, View& terrace) {
    const Spot at = ShrineAt;
    constexpr float Wide = DoorWidth + 10, Deep = 13;
    Prop& footing =
        scene.place("DoorFooter3",
                    gateway(DoorWidth + 0.4f, DoorHeight) +
                        episode5::wall(4, DoorHeight + 2, 2).at(DoorWidth / 2 + 3, 0).withMirror() +
                        episode5::wall(Wide, DoorHeight + 2, 2).at(0, 0, Deep) +
                        episode5::wall(Deep, DoorHeight + 2, 2).yawed(90).at(Wide / 2, 0, Deep / 2).withMirror() +
                        thatchRoof(Wide + 4, Deep + 4, 5).at(0, DoorHeight + 2, Deep / 2),
                    at);
    footing.untouchable();
    Prop& door = footing.place(
        "Door2",
        block({DoorWidth, DoorHeight, 1}, theme().wood) +
            rim(rectangle(DoorWidth - 0.6f, DoorHeight - 0.6f), 0.3f, 0.1f, SeaGreen).at(0, DoorHeight / 2, -0.5f));
    door.glides({0, -DoorHeight + 0.4f, 0}).untouchable();
    Prop& frame = door.place("I4frame", props::panel({5.2f, 5.2f}), {0, 8, -0.55f});
    frame.untouchable();
    View& close = frame.closeUp("camI4", {6.4f, 6.4f});
    // The whole door leads to its board, not the board alone: a finger goes to the door.
    terrace.zoomArea("zoomI4", at.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});
    // The first ball comes down to the hole, the second up and to the right, the third up and to the left.
    const Vec3 upRight = normalized(Vec3{1, 1, 0}), upLeft = normalized(Vec3{-1, 1, 0});
    const float straight = frame.fingerTravel(0.7f, {}, Vec3::down);
    const float slanted = frame.fingerTravel(0.7f * 1.41421356f, {}, upRight);
    const float ballR = 0.15f * slanted, disc = 0.8f * std::min(straight, slanted) - ballR;
    constexpr float Face = -0.35f;
    const Vec3 hole{0, -0.3f, Face - ballR};
    const Vec3 starts[] = {hole + Vec3{0, straight, 0}, hole - upRight * slanted, hole - upLeft * slanted};
    frame.decorate(ring(disc + 0.05f, disc + 0.25f, 0.25f, Brass, 28), {hole.x, hole.y, 0});
    for (int i = 0; i < 3; ++i) {
        channel(frame, starts[i], hole, disc, ballR);
        frame.place(numbered("I4Start", i), {}, Spot(starts[i])).untouchable();
        frame.place(numbered("I4End", i), {}, Spot(hole + Vec3{0, 0, Dropped + 0.8f * float(i)})).untouchable();
        frame.place(numbered("I4Ball", i), boardBall(ballR, starts[i], hole), Spot(starts[i])).from(close).touch(0.05f);
    }
    ballWay(frame, "I4BallWay0", L::I4Ball0, starts[0], hole, ballR);
    ballWay(frame, "I4BallWay1", L::I4Ball1, starts[1], hole, ballR);
    ballWay(frame, "I4BallWay2", L::I4Ball2, starts[2], hole, ballR);
    frame.place("I4Hole", {}, Spot(hole)).untouchable();
    Prop& rotator = frame.place("I4Rotator", turningDisc(disc, ballR, {0, 1}), {hole.x, hole.y, -0.05f});
    rotator.orient(Vec3::up, Vec3::forward).from(close).touchShape();
    close.zoomArea("zoomP1", at.moved(0, DoorHeight / 2, 0), {DoorWidth, DoorHeight, 2});
    for (const auto& [name, x, z] : {std::tuple{"barrel21", -9.0f, -4.0f}, std::tuple{"barrel22", -11.5f, -2.0f},
                                     std::tuple{"barrel23", 11.0f, -3.0f}, std::tuple{"barrel24", 13.5f, -1.0f}})
        props::barrel(scene, name, at.moved(x, 0, z)).from(terrace);
    return close;
}

/// Where each lane of a gear box runs from and to on its frame, laid out from the logic's own lanes: vertical lanes
/// run up or down, horizontal ones to the right, each as long as keeps the knob under the finger.
std::map<std::string, Vec2> laneEnds(const Scene& scene, const Prop& frame, const L::GearBox& box) {
    std::map<std::string, Vec2> ends;
    ends[std::string(scene.pathOf(box.lanes.front().from))] = {};
    for (const L::Lane& lane : box.lanes) {
        const Vec3 way =
            lane.horizontal ? (lane.gain < 0 ? Vec3::right : Vec3::left) : (lane.gain < 0 ? Vec3::up : Vec3::down);
        const float length = frame.fingerTravel(std::abs(lane.gain), {}, way);
        ends[std::string(scene.pathOf(lane.to))] =
            ends.at(std::string(scene.pathOf(lane.from))) + Vec2{way.x, way.y} * length;
    }
    return ends;
}

std::string leaf(std::string_view path) {
    return std::string(path.substr(path.rfind('.') + 1));
}

/// A gear box on its frame: its lanes cut in it, its points, its lamps at the ends they belong to and its knob.
/// `numbered` sets the order of the lamps beside them, as the first box does for whoever comes to it first.
void gearBox(Scene& scene, Prop& frame, const View& close, int index, std::string_view knob, bool numbered) {
    const L::GearBox& box = L::gearBoxes[std::size_t(index)];
    const auto ends = laneEnds(scene, frame, box);
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& [path, end] : ends) {
        low = {std::min(low.x, end.x), std::min(low.y, end.y)};
        high = {std::max(high.x, end.x), std::max(high.y, end.y)};
    }
    const Vec2 centre = (low + high) * 0.5f;
    const auto at = [&](Element* const& point) { return ends.at(std::string(scene.pathOf(point))) - centre; };
    for (const L::Lane& lane : box.lanes) {
        const Vec2 a = at(lane.from), b = at(lane.to);
        frame.decorate(stroke({a, b}, 0.38f, 0.05f, Groove), {0, 0, -0.02f});
    }
    for (const auto& [path, end] : ends)
        frame.place(leaf(path), {}, {end.x - centre.x, end.y - centre.y, -0.5f}).untouchable();
    for (std::size_t k = 0; k < box.lamps.size(); ++k) {
        const L::LampRule& rule = box.lamps[k];
        const L::Lane& lane = box.lanes[std::size_t(rule.lane)];
        const Vec2 end = at(lane.to), from = at(lane.from);
        const Vec2 out = normalized(end - from);
        const Vec2 lamp = end + out * 0.55f;
        // A lamp is a bright gem under a dark cap, which shrinks away as the lamp lights and grows back as it goes out.
        frame.decorate(ring(0.26f, 0.36f, 0.12f, Brass, 16) + solids::disc(0.26f, 0.08f, LampLight, 16),
                       {lamp.x, lamp.y, -0.02f});
        frame
            .place(leaf(scene.pathOf(rule.lamp)), solids::disc(0.27f, 0.1f, theme().panel.shaded(1.6f), 16),
                   {lamp.x, lamp.y, -0.12f})
            .moves([](float) { return Spot(); })
            .scales([](float lit) { return 1 - lit; })
            .untouchable();
        if (numbered)
            frame.decorate(glyphs::numeral(int(k) + 1, Shell).scaled(0.5f),
                           {lamp.x + out.y * 0.6f, lamp.y - out.x * 0.6f, -0.05f});
    }
    const Vec2 start = at(box.lanes[std::size_t(L::gearShiftPuzzlePhase[std::size_t(index)])].from);
    frame.place(knob, ball(0.3f, Accent, 2) + rod({0, 0, 0}, {0, 0, 0.5f}, 0.1f, Brass, 6), {start.x, start.y, -0.5f})
        .from(close)
        .touch({1.1f, 1.1f, 1.2f});
}

/// A gear box's figure for a slab or a lintel: its lanes, and at the ends of `lanes` the numbers of their order.
Shape gearFigure(const Scene& scene, const Prop& frame, int index, const std::vector<int>& lanes, Paint paint) {
    const L::GearBox& box = L::gearBoxes[std::size_t(index)];
    const auto ends = laneEnds(scene, frame, box);
    Shape figure;
    for (const L::Lane& lane : box.lanes)
        figure += stroke({ends.at(std::string(scene.pathOf(lane.from))), ends.at(std::string(scene.pathOf(lane.to)))},
                         0.12f, 0.04f, paint);
    for (std::size_t k = 0; k < lanes.size(); ++k) {
        const L::Lane& lane = box.lanes[std::size_t(lanes[k])];
        const Vec2 end = ends.at(std::string(scene.pathOf(lane.to))),
                   out = normalized(end - ends.at(std::string(scene.pathOf(lane.from))));
        figure +=
            glyphs::numeral(int(k) + 1, paint).scaled(0.45f).at(end.x + out.x * 0.45f, end.y + out.y * 0.45f, -0.02f);
    }
    return figure;
}

std::vector<int> lampLanes(int index) {
    std::vector<int> lanes;
    for (const L::LampRule& rule : L::gearBoxes[std::size_t(index)].lamps) lanes.push_back(rule.lane);
    return lanes;
}

/// The lanes of the second knob's rests for the third page, in their order: each group's last code begins the next.
std::vector<int> thirdPageLanes() {
    std::vector<int> codes;
    const auto add = [&codes](std::span<const int> row) {
        for (const int code : row)
            if (codes.empty() || codes.back() != code) codes.push_back(code);
    };
    add(L::note3Correct1[0]);
    add(L::note3Correct2[0]);
    add(L::note3Correct3[0]);
    std::vector<int> lanes;
    for (const int code : codes)
        for (int lane = 0; lane < int(std::size(L::note3Codes)); ++lane)
            if (L::note3Codes[lane] == code) lanes.push_back(lane);
    return lanes;
}

/// How many rests of the page's order the second knob has followed: each group after the first begins on the rest
/// that ended the one before, which counts once.
int thirdPageRestsTaken() {
    const auto after = [](int phase) { return std::max(0, phase - 1); };
    return L::note3Phase1[0] + after(L::note3Phase2[0]) + after(L::note3Phase3[0]);
}

/// In the shrine: the first gear box on its back wall and the cabinet of the handle beside it.
void buildFirstGearBox(Scene& scene) {
    const Spot room = ShrineAt;
    View& inside = scene.view("camP1", room.moved(0, -3, -1.5f).position, room.moved(0, 6, 13).position);
    Prop& frame = scene.place("P1frame", props::panel({5.2f, 6.4f}), room.moved(-2.9f, 7, 11.9f));
    frame.from({&inside}).untouchable();
    gearBox(scene, frame, inside, 0, "P1knob", true);
    // The cabinet stands beside the box, shut by a door that sinks once the box's last lamp is lit.
    const Spot cupboard = room.moved(2.4f, 0, 11);
    Prop& cabinet = scene.place("PuzzleSlabInside",
                                block({4, 9.6f, 2}, theme().wood) + box({4.4f, 0.4f, 2.4f}, Brass, 0.05f).at(0, 9.6f) +
                                    block({0.4f, 4.4f, 1.6f}, theme().wood).at(1.8f, 4.8f, -1.8f).withMirror() +
                                    block({4, 0.4f, 1.6f}, theme().wood).at(0, 4.6f, -1.8f),
                                cupboard);
    cabinet.untouchable();
    cabinet
        .place("PuzzleSlabInsideDoor", block({3.4f, 4.2f, 0.3f}, SeaGreen) + shellMark(1.4f).at(0, 2.1f, -0.2f),
               {0, 5, -2.5f})
        .glides({0, -4.4f, 0})
        .untouchable();
    scene.place("handlePickup", box({0.8f, 0.8f, 2.4f}, Accent, 0.15f).yawed(90), cupboard.moved(0, 5.6f, -1.6f))
        .from({&inside})
        .item(L::itemKinds[L::Items::Handle])
        .touch(0.3f);
}

/// The second flight: three steps sunk in the second terrace, the slot for the handle in the first.
void buildSecondFlight(Scene& scene, View& terrace) {
    // The view stands back and looks down on the slot and the flight sunk behind it, with the sign beside them.
    View& foot =
        scene.view("camStairs2", ahead(0, Terrace2 + 1.5f, Flight2Z + 9), ahead(0, Terrace2 + 5, Flight2Z - 8));
    terrace.zoom("zoomStairs2", ahead(0, Terrace2, Flight2Z + 12));
    for (int k = 0; k < 3; ++k) {
        const float rise = Riser2 * float(k + 1), height = rise + 1;
        // Sunk, the steps stand a hair proud of the terrace, paler, so that the flight shows in the stone.
        Prop& step = scene.place(numbered("stair2Step", k),
                                 block({12, height, Tread}, Sandstone.shaded(1.08f)) +
                                     box({12, 0.3f, 0.4f}, Coral, 0.05f).at(0, height - 0.15f, -Tread / 2),
                                 flight(0, Terrace2 + 0.04f - height, Flight2Z - Tread / 2 - Tread * float(k)));
        step.glides({0, rise, 0}).untouchable();
    }
    Prop& step0 = scene["stair2Step0"];
    const float tread = Riser2 + 1;
    step0
        .place("handleFrame",
               plate(1.4f, 3.4f, 0.1f, theme().panel, 0).laidFlat().at(0, -0.06f, 0) +
                   rim(rectangle(1.4f, 3.4f), 0.2f, 0.08f, Brass).laidFlat().at(0, -0.03f, 0),
               {0, tread, 0})
        .untouchable();
    // Beside the slot a post with a plaque: the handle in the slot, drawn towards you, and the flight rising.
    const Shape handleSign = box({0.5f, 0.5f, 0.04f}, Accent, 0.05f).at(0, -0.25f) +
                             plate(0.14f, 0.55f, 0.04f, Accent, 0).at(0, 0.25f) +
                             plate(0.9f, 0.22f, 0.04f, Accent, 0).at(0, 0.55f);
    scene.decorate(block({0.5f, 2.8f, 0.5f}, Sandstone.shaded(0.9f)) +
                       clues::plaque(handleSign.at(-1.1f, 0.1f) +
                                     glyphs::arrow(Shell).rolled(180).scaled(0.45f).at(-1.1f, -0.75f) +
                                     stairsSign(true, Shell).at(0.7f, 0) +
                                     glyphs::arrow(Shell).scaled(0.45f).at(0.7f, 0.95f))
                           .scaled(0.6f)
                           .at(0, 3.4f, -0.35f),
                   flight(-3.6f, Terrace2, Flight2Z + 0.8f));
    scene.place("handleTarget", {}, step0.world(Spot(0, tread + 0.3f, 0))).from(foot).touch({2.2f, 1, 4});
    step0.from({&foot});
    const float travel = std::min(step0.fingerTravel(L::HandleGain, Spot(0, tread, 0), towardsViewer), 3.0f);
    Prop& placed = scene["handleFrame"].place("handlePlaced",
                                              box({0.9f, 0.9f, 0.9f}, Accent, 0.15f) +
                                                  rod({0, 0, 0}, {0, 1.4f, 0}, 0.2f, Accent, 8) +
                                                  box({1.8f, 0.4f, 0.4f}, Accent, 0.1f).at(0, 1.4f),
                                              {0, 0.45f, travel / 2});
    placed.slides({0, 0, -travel}).touch({2.2f, 2.4f, 1.6f}, {0, 0.8f, 0});
    foot.zoom("zoomPlateau3", ahead(0, Terrace3, Terrace3Z - 3));
}

/// The third terrace: the second gear box, the slab of its figures, the rock over the second page and the third page's
/// drawer under the box.
View& buildThirdTerrace(Scene& scene) {
    // The view stands at the head of the second flight, with the last flight ahead between the two slabs.
    View& terrace = scene.view("camPlateau3", ahead(0, Terrace3, Terrace3Z + 2), ahead(0, Terrace3 + 6, Flight3Z - 6));
    const Spot slab = onWay(-11.5f, Terrace3, Flight3Z + 4).yawed(16);
    scene.place("slabP2", episode5::stele(9, 11) + thatchRoof(11, 5, 2.2f).at(0, 11), slab).untouchable();
    Prop& frame = scene.place("P2frame", props::panel({6, 5}), slab.moved(0, 7, -0.7f));
    frame.untouchable();
    View& close = frame.closeUp("camP2", {9, 9}, Spot(0, -1.4f, 0));
    terrace.zoom("zoomP2");
    gearBox(scene, frame, close, 1, "P2knob", false);
    // Under the box, the drawer of the third page.
    Prop& stone = scene["slabP2"];
    stone.decorate(rim(rectangle(3.6f, 2.2f), 0.3f, 0.4f, SeaGreen), {0, 2.6f, -0.7f});
    Prop& drawer =
        stone.place("note3Door", block({3, 1.6f, 2}, theme().wood) + props::noteSign().scaled(0.8f).at(0, 0.8f, -1.02f),
                    {0, 1.8f, -0.1f});
    drawer.slides({0, 0, -2.4f}).untouchable();
    drawer.place("note3", props::note(), Spot(0, 1.65f, 0).tilted(90)).from(close).touch({1.6f, 0.6f, 2});
    // Over the drawer a row of small lamps, one for each rest of the page's order, lights as far as the knob has
    // followed it, and goes dark with it at a wrong rest: the box's own lamps stay lit from its first order.
    const int rests = int(thirdPageLanes().size());
    for (int k = 0; k < rests; ++k) {
        const float x = 0.55f * (float(k) - float(rests - 1) / 2);
        stone.decorate(ring(0.14f, 0.22f, 0.08f, Brass, 12) + solids::disc(0.14f, 0.05f, theme().panel, 12),
                       {x, 4.15f, -0.72f});
        showWhile(stone.attach(numbered("note3Rest", k), solids::disc(0.15f, 0.08f, glow(LampLight, 2), 12),
                               {x, 4.15f, -0.78f}),
                  [k] { return thirdPageRestsTaken() > k; });
    }

    // The slab of the figures: the box's lamps in their order, and under the sign of a page the order of its rests.
    const Spot hintAt = onWay(11.5f, Terrace3, Flight3Z + 4).yawed(-16);
    Prop& hint = scene.place("slabP2hint", episode5::stele(13, 9) + thatchRoof(15, 5, 2.2f).at(0, 9), hintAt);
    hint.untouchable();
    hint.decorate(clues::plaque(gearFigure(scene, frame, 1, lampLanes(1), Shell)).scaled(0.95f), {-2.9f, 5, -0.75f});
    hint.decorate(clues::plaque(gearFigure(scene, frame, 1, thirdPageLanes(), Shell)).scaled(0.95f), {2.9f, 5, -0.75f});
    hint.decorate(props::noteSign().scaled(1.1f), {2.9f, 8, -0.8f});
    hint.closeUp("camP2hint", {14, 8.4f}, Spot(0, 5, 0));
    terrace.zoom("zoomP2hint");

    // The rock at the terrace's edge, over the second page.
    const Spot rock = onWay(-6, Terrace3, Terrace3Z - 21);
    scene.place("note2", props::note(), rock.moved(0, 0.15f, 0).tilted(90).yawed(20)).from(terrace);
    // Pushed, the rock rolls up off the page and well aside to the left, clear of the page, of the way on and of the
    // view of the gear box.
    scene.place("note2Rock0", seaRock(3, 0.42f) + shellMark(1.1f, Accent).at(0, 1.6f, -2.1f), rock)
        .moves([](float t) {
            const float lift = t < 0.3f ? t / 0.3f : 1 - (t - 0.3f) / 0.7f, aside = std::max(0.0f, t - 0.3f) / 0.7f;
            return Spot(Vec3{-9 * aside, 2.5f * lift, 0});
        })
        .from(terrace)
        .touch(0.2f);
    scene.place("note2Rock1", seaRock(6, 0.5f), rock.moved(4, 0, -1.5f)).untouchable();
    return terrace;
}

/// The third flight, sunk in the third terrace, which the second gear box raises.
void buildThirdFlight(Scene& scene, View& terrace) {
    View& foot = scene.view("camStairs3", ahead(0, Terrace3, Flight3Z + 14), ahead(0, Terrace3 + 6, Flight3Z - 10));
    terrace.zoom("zoomStairs3", ahead(0, Terrace3, Flight3Z + 16));
    scene.view("camP2cinema", ahead(-18, Terrace3 + 2, Flight3Z + 20), ahead(0, Terrace3 + 3, Flight3Z - 8));
    for (int k = 0; k < 4; ++k) {
        const float rise = Riser3 * float(k + 1), height = rise + 1;
        Prop& step = scene.place(numbered("stair3Step", k),
                                 block({Flight3Width, height, Tread}, Sandstone) +
                                     box({Flight3Width, 0.3f, 0.4f}, Coral, 0.05f).at(0, height - 0.15f, -Tread / 2),
                                 flight(0, Terrace3 - height, Flight3Z - Tread / 2 - Tread * float(k)));
        step.glides({0, rise, 0}).untouchable();
    }
    foot.zoom("zoomP3", ahead(0, Top, GateZ + 8));
    scene.via("zoomP3", 0, ahead(0, Terrace3 + Riser3 * 2 + View::EyeHeight, Flight3Z - Tread * 2),
              ahead(0, Top + 8, GateZ));
}

/// The gate at the top: the last gear box on its door, the figure over it, and the portal beyond.
void buildTop(Scene& scene) {
    const Spot gate = onWay(0, Top, GateZ);
    Prop& footing = scene.place("DoorFooter2",
                                gateway(DoorWidth + 0.4f, DoorHeight) +
                                    episode5::wall(20, DoorHeight + 2, 3).at(DoorWidth / 2 + 11, 0).withMirror(),
                                gate);
    footing.untouchable();
    Prop& door = footing.place("Door3", block({DoorWidth, DoorHeight, 1}, Sandstone) +
                                            box({DoorWidth, 0.6f, 0.3f}, Coral, 0.05f).at(0, 2, -0.5f));
    // Opened, the door slides aside into the wall, and takes its box and the plaque of its order with it.
    door.glides({DoorWidth + 1, 0, 0}).untouchable();
    Prop& frame = door.place("P3frame", props::panel({7, 6}), {0, 7.6f, -0.55f});
    frame.untouchable();
    View& close = frame.closeUp("camP3", {10, 12}, Spot(0, 1.6f, 0));
    gearBox(scene, frame, close, 2, "P3knob", false);
    // Over the door, on the lintel's stone, the order of the box's lamps.
    door.decorate(clues::plaque(gearFigure(scene, frame, 2, lampLanes(2), Shell)).scaled(0.8f), {0, 12.35f, -0.55f});
    close.zoomArea("zoomPortal", gate.moved(0, DoorHeight / 2, 0), {DoorWidth, DoorHeight, 2});
    View& portalView = scene.view("camPortal", ahead(0, Top, GateZ - 5), ahead(0, Top + 10, PortalZ));
    episode5::portal(portalView, onWay(0, Top, PortalZ));
}

} // namespace

template <>
void buildLevelScene<146>() {
    Scene scene(146, Level146::bindings, Level146::zooms, squall);
    buildLand(scene);
    buildTerraces(scene);
    View& start = buildFoot(scene);
    buildFirstFlight(scene, start);
    buildVault(scene);
    View& terrace = scene.view("camPlateau2", ahead(-2, Terrace2, Terrace2Z - 2), ahead(0, Terrace2 + 4, -60));
    buildOneBallBoard(scene, terrace);
    buildPool(scene);
    buildShrine(scene, terrace);
    buildFirstGearBox(scene);
    buildSecondFlight(scene, terrace);
    View& third = buildThirdTerrace(scene);
    buildThirdFlight(scene, third);
    buildTop(scene);
    scene.finish();
}

} // namespace tolvane
