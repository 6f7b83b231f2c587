#include "levels/episode5/144/Level144.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <array>
#include <functional>

// The beach below the three rocks, on the lagoon's fourth isle, early in the morning. Three rocks of red sandstone
// stand across the beach, each with a way through it. The right one's door answers a row of eight paddles, whose
// figure a stele beside it shows; behind it a winch on the shore hauls a barrel up under its crane, which breaks open
// on a hammer. The hammer breaks the planks nailed across the middle rock's gate, behind which a chest on a table
// gives a master paddle once its three latches are raised and its handle drawn, and the portal waits on its dais.
// The left rock's two doors each have a board of tiles: the marked tile set on its place raises a pair of buttons,
// which move the door's bars to the notches cut for them. In the chamber behind, the master paddle on its stand shows
// the figures of the two frames of five paddles on each side, which free the portal's key; a third figure lights a
// beam along the right frame, which opens the third page's hatch when it rests on the middle paddle.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level144;

/// Early morning: the sun low over the reef ahead and to the left, the sea pale and pink at the horizon, a thin haze.
constexpr Theme morning = lagoonAt({.zenith = Color::hex(0x3f78b8),
                                    .horizon = Color::hex(0xf6d6c8),
                                    .sun = {1.12f, 0.92f, 0.72f},
                                    .skyLight = {0.56f, 0.54f, 0.62f},
                                    .groundLight = {0.78f, 0.62f, 0.5f},
                                    .sunDirection = {0.55f, 0.42f, -0.72f},
                                    .fogDensity = 0.0024f,
                                    .clouds = 0.35f});

constexpr float StartZ = 44, RockZ = -4, RockX = 38, RockWidth = 28, RockHeight = 30, RockDepth = 18;
constexpr float Water = -3;
constexpr float DoorWidth = 12, DoorHeight = 16;
/// Behind the right rock the shore, where the winch stands.
constexpr float BeachZ = -22, CraneX = 52, CraneZ = -46, CraneTop = 17, BarrelRise = 10;
/// Behind the middle rock the court of the chest and of the portal.
constexpr float CourtZ = -20, ChestX = -7, ChestZ = -47, PortalZ = -76;
/// Inside the left rock: the second door, and the chamber of the three stands behind it.
/// How far the leaves before the side frames lift, in degrees.
constexpr float LeafLift = 85;
constexpr float WallDoorZ = -24, ChamberZ = -54, ChamberX = -48, StandApart = 15;
/// The paddles of the right door and of the frames: their blade, the hub on which they turn, and their pitch.
constexpr float Blade = 2, Hub = 0.45f, PaddlePitch = 1.4f, FramePitch = 1.6f;
/// The beam runs this far over the frame paddles' hubs: through a raised blade, over a lowered one.
constexpr float BeamHeight = 1.3f;
/// Where the tiles of the two boards stand on their doors, and how far apart.
constexpr float TilePitch = 3.4f;
/// Heights on the left rock's two doors: the board of tiles, the top of the bars' slots, the recess of the buttons.
constexpr float BoardY = 11.2f, SlotTop = 8.8f, ButtonsY = 7.0f;

Shape paddleBlade(Paint paint) {
    return disc(Hub, 0.25f, paint, 14) + box({0.7f, Blade, 0.25f}, paint, 0.06f).at(0, -Blade / 2 - 0.1f);
}

/// A mallet of timber with a head bound in brass.
Shape hammer() {
    return rod({0, -1.6f, 0}, {0, 1.4f, 0}, 0.18f, theme().wood, 6) +
           box({1.8f, 0.8f, 0.8f}, theme().wood.shaded(0.8f), 0.1f).at(0, 1.6f) +
           box({0.3f, 0.9f, 0.9f}, Brass, 0.04f).at(0.75f, 1.6f).withMirror();
}

/// The master paddle: a broad blade of pale stone on a short grip, with an arrow on each face that points, as it
/// stands, to the frame whose figure the studs show.
Shape masterPaddle() {
    return box({2.2f, 2.6f, 0.3f}, Sandstone, 0.08f).at(0, 0.6f) +
           rod({0, -1.8f, 0}, {0, -0.7f, 0}, 0.25f, SeaGreen, 6) +
           glyphs::arrow(Brass).rolled(90).scaled(0.9f).at(0, 0.6f, -0.2f) +
           glyphs::arrow(Brass).rolled(90).scaled(0.9f).at(0, 0.6f, 0.2f);
}

/// A paddle that turns on its hub, blade down at 0 and up at 1, through the side towards the viewer.
Prop& paddle(Place& on, std::string_view name, const Spot& at, const View& from) {
    Prop& prop = on.place(name, paddleBlade(Accent), at);
    prop.swings(180, Vec3::right).from(from).touch({1.1f, Blade + 1, 1.2f}, {0, -Blade / 2 + 0.2f, 0});
    return prop;
}

/// A row of paddles drawn up or down, as the figure has them: 1 is up, or 0 where the figure is `inverted`.
Shape paddleFigure(std::span<const int> figure, float pitch, Paint paint, bool inverted = false) {
    Shape row;
    const float first = -pitch * float(figure.size() - 1) / 2;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const float x = first + pitch * float(i);
        Shape one = disc(0.32f, 0.05f, paint, 12) + plate(0.45f, 1.4f, 0.05f, paint, 0).at(0, -0.8f);
        row += ((figure[i] == 1) != inverted ? one.rolled(180) : one).at(x, 0);
    }
    return row;
}

/// The bar that the buttons walk along its slot: a thick plate of brass lying across the slot, with a round grip in
/// its middle and dark ends, so that it stands out from the door's stone.
constexpr float BarWidth = 2.0f, BarHeight = 0.7f;
Shape slotBar() {
    // Its shadow falls on the door below and to the right of it, as on no hollow cut into the stone.
    return box({BarWidth, BarHeight, 0.4f}, Brass, 0.08f) +
           plate(BarWidth, BarHeight, 0.02f, Sandstone.shaded(0.35f), 0).at(0.14f, -0.16f, 0.12f) +
           box({0.18f, BarHeight + 0.04f, 0.44f}, Brass.shaded(0.55f), 0.04f).at(BarWidth / 2 - 0.09f, 0).withMirror() +
           disc(0.3f, 0.3f, Brass.shaded(0.75f), 16).at(0, 0, -0.2f) + disc(0.2f, 0.36f, Shell, 16).at(0, 0, -0.2f);
}

/// A slot with a notch for each step of its bar, from the top down. The notch that opens the door is cut into the
/// stone in the bar's own outline, with a brass lip and a pointer beside it on the `side` away from the buttons: an
/// empty hollow until the bar comes down into it.
Shape notchedSlot(float length, float step, float opensAt, float side) {
    const int stops = int(1 / step + 0.5f), marked = int(opensAt / step + 0.5f);
    Shape slot = plate(0.5f, length, 0.05f, theme().panel, 0).at(0, -length / 2);
    for (int stop = 0; stop <= stops; ++stop) {
        const float y = -length * float(stop) / float(stops);
        slot += plate(1, 0.1f, 0.06f, theme().ink, 0).at(0, y, -0.06f);
        if (stop != marked) continue;
        // The hollow's floor is the door's own stone in shade, darkest under its upper edge, where the cut is deep.
        constexpr float W = BarWidth + 0.2f, H = BarHeight + 0.2f;
        slot += rim(rectangle(W + 0.24f, H + 0.24f), 0.12f, 0.2f, Brass).at(0, y, -0.05f) +
                plate(W, H, 0.03f, Sandstone.shaded(0.62f), 0).at(0, y, -0.05f) +
                plate(W, 0.16f, 0.02f, Sandstone.shaded(0.38f), 0).at(0, y + H / 2 - 0.08f, -0.1f) +
                plate(0.16f, H, 0.02f, Sandstone.shaded(0.45f), 0).at(-W / 2 + 0.08f, y, -0.1f) +
                plate(0.5f, H, 0.03f, theme().panel, 0).at(0, y, -0.15f) +
                plate(1, 0.1f, 0.04f, theme().ink, 0).at(0, y, -0.2f) +
                glyphs::triangle(Brass).rolled(side > 0 ? -90 : 90).scaled(0.6f).at(side * (W / 2 + 0.6f), y, -0.1f);
    }
    return slot;
}

/// The sign over a place of a tile board: a little slot for each of the door's bars, from the left, lit in brass with
/// its way up and down where the buttons move that bar while the marked tile stands on the place, and dark where they
/// leave it. A place whose slots are all dark leaves the buttons asleep under their covers.
Shape barsMoved(std::initializer_list<bool> moved) {
    constexpr float Apart = 1.3f;
    Shape sign;
    float x = -Apart * float(moved.size() - 1) / 2;
    for (const bool lit : moved) {
        if (lit)
            sign += plate(0.42f, 1.1f, 0.04f, theme().panel, 0).at(x, 0) +
                    box({1.0f, 0.36f, 0.14f}, Brass, 0.04f).at(x, 0, -0.07f) +
                    glyphs::triangle(Brass).scaled(0.45f).at(x, 0.8f) +
                    glyphs::triangle(Brass).rolled(180).scaled(0.45f).at(x, -0.8f);
        else
            sign += plate(0.42f, 1.1f, 0.04f, Sandstone.shaded(0.8f), 0).at(x, 0) +
                    box({1.0f, 0.36f, 0.1f}, Sandstone.shaded(0.7f), 0.04f).at(x, 0, -0.05f);
        x += Apart;
    }
    return sign;
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -20}, 240, 7);
    land.chasm({ahead(70, Water - 10, -200), ahead(80, Water - 10, 0), ahead(90, Water - 10, 90)}, 50);
    land.pad(ahead(0, 0, StartZ - 10), 120, 50).pad(ahead(0, 0, -40), 150, 80).pad(ahead(0, 0, PortalZ - 10), 60, 50);
    land.path({ahead(0, 0, StartZ + 12), ahead(0, 0, RockZ + 6)})
        .path({ahead(-RockX, 0, StartZ - 10), ahead(-RockX, 0, RockZ + 4)})
        .path({ahead(RockX, 0, StartZ - 10), ahead(RockX, 0, RockZ + 4)});
    scene.place("ground", episode5::dress(land, 22)).untouchable();
    scene.place("water", landforms::water(1400, 160), onWay(120, Water, -40)).untouchable();
    scene.place("beach", plate(34, 70, 0.2f, theme().path, 0.05f).laidFlat(), onWay(46, 0.03f, -46)).untouchable();
    for (const Vec3 patch : {ahead(-10, 0, StartZ - 6), ahead(14, 0, StartZ - 14), ahead(40, 0, BeachZ - 10)})
        scene.decorate(shells(10, 26, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Water, 7);
    scene.emit(spray(50), onWay(90, Water + 1, -30));
    ambience::birds(scene, onWay(20, 70, -30), 22, Shell);
    // The sand of the start: rocks, grass and star fish, each a little thing of its own.
    for (int i = 1; i <= 5; ++i)
        scene
            .place(numbered("sandRock", i), seaRock(i, 0.5f + 0.1f * float(i)),
                   onWay(-30 + 14 * float(i), 0, StartZ - 4 - 5 * float(i % 3)).yawed(40 * float(i)))
            .untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("starFish", i), glyphs::star(Ochre).scaled(0.9f).laidFlat(),
                   onWay(-8 + 9 * float(i), 0.08f, StartZ - 2 - 4 * float(i)).yawed(30 * float(i)))
            .untouchable();
    for (int i = 1; i <= 2; ++i)
        scene.place(numbered("grass", i), shrub(i + 2), onWay(i == 1 ? -16 : 20, 0, StartZ + 2)).untouchable();
    for (int i = 1; i <= 2; ++i)
        scene.place(numbered("leaves", i), shrub(i + 6), onWay(i == 1 ? -22 : 26, 0, StartZ - 14)).untouchable();
    for (int i = 1; i <= 3; ++i) {
        Prop& trunk = scene.place(numbered("palm1_", i), palm(i + 1),
                                  onWay(i == 2 ? 24 : -26 + 6 * float(i), 0, StartZ + 6 - 8 * float(i)).yawed(50 * i));
        trunk.untouchable();
        trunk.place(numbered("palmleaves1_", i), {}, {0, 27, 0}).untouchable();
    }
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(60, 40 + 10 * float(i), 30, 20 + i),
                   onWay(-120 + 90 * float(i - 1), -3, -150 - 25 * float(i % 2)).yawed(15 * float(i)))
            .untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("rockLime", i), seaRock(10 + i, 1.4f),
                   onWay(74 + 8 * float(i), Water, -10 - 26 * float(i)).yawed(60 * float(i)))
            .untouchable();
}

/// The three rocks across the beach, and the walls of cliff that close the ways between them.
void buildRocks(Scene& scene) {
    constexpr float Side = (RockWidth - DoorWidth) / 2;
    for (const auto& [name, x] : {std::pair{"PetraL", -RockX}, std::pair{"PetraM", 0.0f}, std::pair{"PetraR", RockX}}) {
        // A rock with a way cut through it, as high as a door, and a lintel of the builders' stone over it.
        const Shape rock = cliff(Side, RockHeight, RockDepth, int(x) & 7).at(DoorWidth / 2 + Side / 2, 0) +
                           cliff(Side, RockHeight - 2, RockDepth, (int(x) + 3) & 7).at(-DoorWidth / 2 - Side / 2, 0) +
                           block({DoorWidth + 2, RockHeight - DoorHeight - 1, RockDepth - 2}, Coral)
                               .at(0, DoorHeight + 1, RockDepth / 2 - 1) +
                           box({DoorWidth + 2.4f, 1.2f, 2}, Sandstone, 0.1f).at(0, DoorHeight + 0.6f, -0.5f) +
                           shellMark(2.4f).at(0, DoorHeight + 3.4f, -0.6f);
        scene.place(name, rock, onWay(x, 0, RockZ)).untouchable();
    }
    // Between the rocks a low cliff closes the ways, and walls run down the sides of the court behind.
    for (const auto& [name, x] : {std::pair{"StoneCliff_1", -RockX / 2}, std::pair{"StoneCliff_2", RockX / 2}})
        scene.place(name, cliff(RockX - RockWidth + 4, 13, RockDepth, 9), onWay(x, 0, RockZ - 2)).untouchable();
    scene.decorate(episode5::wall(90, 14, 3).yawed(90), onWay(-19, 0, -62));
    scene.decorate(cliff(90, 26, 14, 13).yawed(90), onWay(20, 0, -60));
    scene.decorate(cliff(70, 30, 20, 14), onWay(ChamberX, 0, ChamberZ - 24));
    scene.decorate(cliff(60, 30, 14, 15).yawed(90), onWay(ChamberX - 42, 0, -40));
}

/// The beach before the rocks: the first page on a crate, barrels washed up, the hint stele by the right rock.
View& buildBeach(Scene& scene) {
    scene.view("camIntro", ahead(6, 8, StartZ + 40), ahead(0, 10, RockZ));
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 9, RockZ));
    scene.place("Cube", buildings::crate(4), onWay(-4, 0, StartZ - 18).yawed(20)).untouchable();
    scene.place("note1", props::note(), onWay(-4, 4.1f, StartZ - 18).yawed(30).tilted(80)).from(start);
    // A ring of stones where someone made a fire on the beach.
    Shape stones;
    for (int k = 0; k < 9; ++k) stones += seaRock(k, 0.18f).at(Quat::euler(0, 40 * float(k), 0) * Vec3{2.2f, 0, 0});
    scene.place("Circle", stones, onWay(10, 0, StartZ - 6)).untouchable();
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(-14, 0, StartZ - 20)}, std::pair{"barrel12", onWay(-17, 0, StartZ - 22)},
          std::pair{"barrel13", onWay(15, 0, StartZ - 24)}, std::pair{"barrel14", onWay(18, 0, StartZ - 20)}})
        props::barrel(scene, name, at).from(start);
    for (const auto& [name, at] : {std::pair{"PottedPlant1", onWay(-RockX + 9, 0, RockZ + 5)},
                                   std::pair{"PottedPlant2", onWay(-RockX - 9, 0, RockZ + 5)},
                                   std::pair{"PottedPlant3", onWay(RockX + 9, 0, RockZ + 5)}})
        scene.place(name, lathe(10, {{1.2f, 0}, {1.8f, 1.8f}, {1.6f, 2.6f}}, Coral) + shrub(int(at.position.x) & 7), at)
            .untouchable();
    return start;
}

/// The right rock: its door of eight paddles, and the stele of their figure beside it.
void buildRightDoor(Scene& scene, View& start) {
    const Spot at = onWay(RockX, 0, RockZ);
    View& hint = scene.view("camPetraRhint", ahead(RockX - 16, 0, RockZ + 26), ahead(RockX - 6, 6, RockZ));
    const Spot steleAt = onWay(RockX - 14, 0, RockZ + 4).yawed(-28);
    scene.place("Pedastal", episode5::stele(9, 9) + thatchRoof(11, 5, 2).at(0, 9), steleAt).untouchable();
    scene.decorate(clues::plaque(paddleFigure(L::rightPuzzleCorrect, 0.95f, Shell, true)).scaled(0.95f) +
                       glyphs::chevron(Shell).rolled(-90).scaled(0.8f).at(4.4f, 0, -0.1f),
                   steleAt.moved(0, 5.6f, -0.75f));
    start.zoom("zoomPetraRhint", ahead(RockX - 16, 0, RockZ + 28));

    Prop& footing = scene.place("FooterPetraR", gateway(DoorWidth + 0.4f, DoorHeight), at);
    footing.untouchable();
    Prop& door = scene.place("DoorR", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), at.moved(0, 0, 0.2f));
    door.glides({0, 0.5f - DoorHeight, 0}).untouchable();
    door.decorate(shellMark(2.2f), {0, DoorHeight - 2.6f, -0.65f});
    Prop& board = door.place("DoorRpuzzle", props::panel({DoorWidth - 1, 5.6f}), {0, 8.4f, -0.7f});
    board.untouchable();
    View& close = board.closeUp("camPetraR", {DoorWidth + 1, 7.5f});
    constexpr int Order[] = {4, 5, 6, 7, 3, 2, 1, 0};
    for (const int i : Order)
        paddle(board, numbered("B1Paddle", i), Spot((float(i) - 3.5f) * PaddlePitch, 1.1f, -0.6f), close);
    hint.zoom("zoomPetraR");
    scene["zoomPetraR"].alsoFrom(start);
    close.zoomArea("zoomBeach", at.moved(0, DoorHeight / 2, 2), {DoorWidth, DoorHeight, 2});
}

/// The shore behind the right rock: the winch and its crane, the barrel at its foot, the second page's stairs.
void buildShore(Scene& scene) {
    View& shore = scene.view("camBeach", ahead(RockX, 0, BeachZ + 6), ahead(RockX + 5, 6, CraneZ));
    // The crane: a post of timber on the shore, a boom out over the water and a block at its end.
    const Spot crane = onWay(CraneX, 0, CraneZ);
    scene
        .place("Post",
               box({1.4f, CraneTop + 1, 1.4f}, theme().wood, 0.1f).at(-6, (CraneTop + 1) / 2) +
                   box({8, 1, 1}, theme().wood, 0.1f).at(-2.5f, CraneTop + 0.5f) +
                   box({1.2f, 1.2f, 1.2f}, SeaGreen, 0.1f).at(0, CraneTop - 0.4f) +
                   block({4, 0.6f, 4}, Sandstone).at(-6, 0),
               crane)
        .untouchable();
    // The barrel stands at the foot of the crane, and comes up on the rope as the winch goes round.
    constexpr float BarrelLow = 0.2f, BarrelHeight = 3.6f;
    const float ropeLength = CraneTop - 1 - BarrelLow - BarrelHeight;
    Prop& rope =
        scene.place("rockRope", rod({}, {0, -ropeLength, 0}, 0.3f, Thatch, 6), crane.moved(0, CraneTop - 1, 0));
    rope.moves([](float) { return Spot(); }).scales([=](float t) { return 1 - t * BarrelRise / ropeLength; });
    rope.untouchable();
    Prop& barrel = scene.place("barrelHammerEmpty", {}, crane.moved(0, BarrelLow, 0));
    barrel.glides({0, BarrelRise, 0}).untouchable();
    // The bottom comes up with the barrel and keeps the hammer when the staves fly off: it hangs from the rope's end
    // by three cords, hidden inside the barrel until then.
    Shape bottom = disc(1.7f, 0.4f, theme().wood, 12).laidFlat() + ring(1.6f, 1.85f, 0.3f, SeaGreen, 12).laidFlat();
    for (int k = 0; k < 3; ++k) {
        const Vec3 rim = Quat::euler(0, 120 * float(k) + 30, 0) * Vec3{0, 0.2f, 1.45f};
        bottom += rod(rim, {0, BarrelHeight - 0.6f, 0}, 0.07f, Thatch, 4);
    }
    barrel.place("barrel1_0", std::move(bottom), {0, 0.2f, 0}).untouchable();
    for (int k = 1; k <= 9; ++k) {
        const float angle = 40 * float(k);
        const Vec3 out = Quat::euler(0, angle, 0) * Vec3{0, 0, 1};
        Prop& stave = barrel.place(numbered("barrel1_", k),
                                   box({1.2f, BarrelHeight, 0.3f}, theme().wood, 0.08f).at(0, BarrelHeight / 2) +
                                       box({1.25f, 0.3f, 0.36f}, SeaGreen, 0).at(0, 0.8f) +
                                       box({1.25f, 0.3f, 0.36f}, SeaGreen, 0).at(0, BarrelHeight - 0.8f),
                                   Spot(out * 1.7f).yawed(angle));
        stave
            .moves([=](float t) {
                // Each lands flat on the sand at the crane's foot, where it can be seen lying.
                return Spot(Vec3{0, -BarrelRise * t * t, 2.5f * t}).tilted(90 * t).yawed(25 * t);
            })
            .untouchable();
    }
    View& winch = scene.view("camWinch", ahead(CraneX - 14, 0, CraneZ + 12), ahead(CraneX - 4, 7, CraneZ - 2));
    barrel.place("HammerPickup", hammer(), Spot(0, 1.6f, 0).rolled(30))
        .from(winch)
        .item(L::itemKinds[L::Items::Hammer])
        .touch(0.3f);
    scene.place("barrelTarget", {}, crane.moved(0, BarrelLow + BarrelRise, 0))
        .from(winch)
        .touch({4.4f, BarrelHeight + 1, 4.4f}, {0, BarrelHeight / 2, 0});
    // The winch on the shore: a wheel on a post, which winds the rope over the boom.
    const Spot post = onWay(CraneX - 10, 0, CraneZ + 1);
    Prop& column = scene.place("SpinnerWheel",
                               prism(8, 0.6f, 3.4f, SeaGreen, 0.05f) + block({3, 0.6f, 3}, Sandstone) +
                                   rod({0, 3.4f, 0}, {4, CraneTop - 2, 0}, 0.12f, Thatch, 5),
                               post);
    column.untouchable();
    Model wheel = props::dial(2.2f, Vec3::up, glyphs::turnArrow(true, Brass).scaled(1.6f));
    wheel.shape = wheel.shape.tilted(90);
    column.place("SpinnerHandle", std::move(wheel), {0, 3.6f, 0})
        .orient(Vec3::up, Vec3::up)
        .from(winch)
        .touchUpright({5.4f, 1.6f, 5.4f});
    shore.zoom("zoomWinch", ahead(CraneX - 14, 0, CraneZ + 14));

    // The second page lies shut in a shelf of the rock by the shore, in a hollow at its end that a stone fills. At the
    // shell's first tap a stair comes out of the shelf; at the second the stone sinks into the sand, and the page lies
    // open to view where it stood.
    const Spot ledge = onWay(RockX - 3, 0, CraneZ + 1).yawed(-10);
    constexpr float HollowX = 3.5f, HollowHeight = 4;
    scene.decorate(
        block({7, 6, 6}, Coral).at(-1.5f, 0) + block({3, 6 - HollowHeight, 6}, Coral).at(HollowX, HollowHeight) +
            block({3, HollowHeight, 3}, Coral).at(HollowX, 0, 1.5f) + box({10.4f, 0.6f, 6.4f}, Ochre, 0.1f).at(0, 6),
        ledge);
    scene.place("note2", props::note(), ledge.moved(HollowX, 0.6f, -1.5f).tilted(40)).from(shore);
    scene.place("note2Stair0", block({3, 2, 3}, Sandstone), ledge.moved(-3.5f, 0, 0.5f))
        .slides({0, 0, -3.5f})
        .untouchable();
    scene.place("note2Stair1", block({3, HollowHeight, 3}, Sandstone), ledge.moved(HollowX, 0, -1.5f))
        .slides({0, -HollowHeight, 0})
        .untouchable();
    scene.place("note2Target", shellMark(1.4f, Accent), ledge.moved(-0.5f, 3.2f, -3.4f))
        .from(shore)
        .touch({1.8f, 1.8f, 0.6f});
    scene.place("Post2", mooring(5), onWay(CraneX + 3, 0, CraneZ + 8)).untouchable();
    for (const auto& [name, at] : {std::pair{"barrel21", onWay(CraneX - 18, 0, CraneZ - 4)},
                                   std::pair{"barrel22", onWay(CraneX - 20, 0, CraneZ)},
                                   std::pair{"barrel23", onWay(CraneX - 8, 0, CraneZ - 12)},
                                   std::pair{"barrel24", onWay(CraneX - 5.5f, 0, CraneZ - 13)},
                                   std::pair{"barrel25", onWay(CraneX - 7, 0, CraneZ - 15.5f)}})
        props::barrel(scene, name, at).from(winch);
}

/// The middle rock's gate, nailed shut with three planks, which the hammer breaks one by one.
void buildMiddleGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, RockZ - 0.5f);
    View& gate = scene.view("camPetraM", ahead(0, 0, RockZ + 24), ahead(0, 7, RockZ));
    start.zoom("zoomPetraM");
    constexpr std::array<float, 3> PlankY{4, 8, 12};
    for (int k = 0; k < 3; ++k) {
        const float y = PlankY[std::size_t(k)];
        const float slant = k == 1 ? -6 : 5;
        // The nails' irons stay in the rock when the plank comes away.
        scene
            .place(numbered("plank", k),
                   box({0.8f, 1.6f, 0.8f}, SeaGreen, 0.05f).at(DoorWidth / 2 + 0.3f, 0).withMirror(),
                   at.moved(0, y, -0.4f))
            .untouchable();
        Prop& plank =
            scene.place(numbered("plank", k) + "debris",
                        box({DoorWidth + 2, 1.4f, 0.5f}, theme().wood, 0.1f).rolled(slant), at.moved(0, y, -0.9f));
        // Each falls forward and lies flat on the sand a little nearer than the one before it.
        const float landing = k == 2 ? -2.6f : k == 0 ? -9 : -5.5f;
        plank.moves([=](float t) {
                 return Spot(Vec3{0, -(y - 0.3f) * t * t, landing * t}).tilted(-90 * t);
             })
            .untouchable();
    }
    scene.place("hammerTarget", {}, at.moved(0, 8, -1.2f)).from(gate).touch({DoorWidth + 1, 12, 1});
    gate.zoomArea("zoomMiddle", at.moved(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 2});
}

/// The court behind the middle rock: the chest on its table, the hidden buttons and their order, and the portal.
View& buildCourt(Scene& scene) {
    View& court = scene.view("camMiddle", ahead(0, 0, CourtZ), ahead(-2, 7, PortalZ));
    scene.place("Temple1", temple(56, 40, 34), onWay(0, 0, PortalZ - 34)).untouchable();
    Prop& wall = scene.place("wall3", episode5::wall(34, 7, 2).yawed(90), onWay(17, 0, (CourtZ + PortalZ) / 2));
    wall.untouchable();
    // Two of the builders' signs in the wall, for no puzzle that anyone has found.
    scene.place("symbolPi", glyphs::symbol(5, Brass).scaled(1.2f).yawed(-90), onWay(15.9f, 4.5f, CourtZ - 10))
        .untouchable();
    scene.place("symbolX", glyphs::symbol(7, Brass).scaled(1.2f).yawed(-90), onWay(15.9f, 4.5f, CourtZ - 40))
        .untouchable();
    scene
        .place("PedastalTall", episode5::stele(3, 12) + shellMark(2).at(0, 10, -0.7f),
               onWay(12, 0, CourtZ - 6).yawed(-30))
        .untouchable();
    scene.place("Table", block({12, 1.2f, 7}, theme().wood).at(0, 4.8f), onWay(ChestX, 0, ChestZ).yawed(20))
        .untouchable();
    court.zoom("zoomPuzzleC", ahead(ChestX + 3, 0, ChestZ + 3));
    return court;
}

/// The chest on its table: three latches and a handle on its door, which lifts up over the master paddle, and in the
/// door's lining two little doors over the secret tile, which three hidden buttons open.
void buildChest(Scene& scene) {
    const Spot table = onWay(ChestX, 0, ChestZ).yawed(20);
    constexpr float Floor = 6, Top = 1.2f, ChestW = 8, ChestH = 8.5f, ChestD = 5;
    scene.decorate(
        box({0.8f, Floor - Top, 0.8f}, theme().wood, 0.1f).at(5.4f, (Floor - Top) / 2, 2.6f).withMirror() +
            box({0.8f, Floor - Top, 0.8f}, theme().wood, 0.1f).at(5.4f, (Floor - Top) / 2, -2.6f).withMirror(),
        table);
    scene.place("tableC", plate(11.4f, 6.4f, 0.1f, Sandstone, 0).laidFlat().at(0, Floor + 0.02f), table).untouchable();
    const Spot chestAt = table.moved(0, Floor, 0.8f);
    // The chest's body, open at the front, which its door closes.
    scene
        .place("chest",
               block({ChestW, 0.4f, ChestD}, SeaGreen) +
                   block({ChestW, ChestH, 0.4f}, SeaGreen).at(0, 0, ChestD / 2 - 0.2f) +
                   block({0.4f, ChestH, ChestD}, SeaGreen).at(ChestW / 2 - 0.2f, 0).withMirror() +
                   block({ChestW + 0.4f, 0.5f, ChestD + 0.4f}, Brass).at(0, ChestH),
               chestAt)
        .untouchable();
    View& close = scene.view("camPuzzleC",
                             Spot((chestAt * Spot(0, 6, -20)).position).lookingAt((chestAt * Spot(0, 6, 0)).position));
    // The door hangs from the chest's top and lifts up towards the viewer; its outer face carries the latches and the
    // handle, its lining the little compartment, which then looks down at the viewer.
    Prop& door =
        scene.place("tableCdoor", block({ChestW - 0.2f, ChestH - 0.1f, 0.4f}, theme().wood).at(0, -ChestH + 0.1f),
                    chestAt.moved(0, ChestH, -ChestD / 2 - 0.2f));
    door.swings(150, Vec3::right).untouchable();
    door.decorate(rim(rectangle(ChestW - 0.6f, ChestH - 0.5f), 0.3f, 0.1f, SeaGreen), {0, -ChestH / 2, -0.22f});
    // The latches, each in its slot, pushed up to free the handle a length further.
    for (int k = 1; k <= 3; ++k) {
        const float x = -2.4f + 2.4f * float(k - 1), foot = -ChestH + 0.9f;
        // Ribbed across like any grip that is drawn, and an arrow up its slot, so that it asks for a drag, not a tap.
        Prop& latch = door.place(numbered("chestPaddle", k),
                                 box({0.9f, 1.1f, 0.45f}, Accent, 0.1f) +
                                     props::handle({0, 1}, {0.8f, 1.0f}).shape.at(0, 0, -0.23f),
                                 {x, foot, -0.4f});
        latch.from(close);
        const float travel = std::min(latch.fingerTravel(L::ChestGain, {}, Vec3::up), ChestH - 3.4f);
        door.decorate(plate(0.6f, travel + 1.1f, 0.05f, theme().panel, 0), {x, foot + travel / 2, -0.25f});
        for (const float share : {0.45f, 0.75f})
            door.decorate(glyphs::chevron(Shell).scaled(0.55f), {x, foot + 0.6f + travel * share, -0.29f});
        latch.slides({0, travel, 0}).touch({1.4f, 1.6f, 1});
    }
    // The handle's slot runs along the top of the door; the handle comes out to the right.
    Prop& slot = door.place("tableSlider", plate(ChestW - 1, 0.6f, 0.05f, theme().panel, 0), {0, -1.2f, -0.25f});
    slot.untouchable();
    Prop& handle = door.place(
        "tableHandle", box({1.2f, 1, 0.7f}, Accent, 0.15f) + props::handle({1, 0}, {1.1f, 0.9f}).shape.at(0, 0, -0.35f),
        {-ChestW / 2 + 1.1f, -1.2f, -0.5f});
    handle.from(close);
    const float travel = std::min(handle.fingerTravel(L::ChestGain, {}, Vec3::right), ChestW - 2.2f);
    door.decorate(glyphs::arrow(Shell).rolled(90).scaled(0.75f), {-ChestW / 2 + 1.1f + travel * 0.55f, -2.1f, -0.22f});
    handle.slides({travel, 0, 0}).touch({1.6f, 1.4f, 1.2f});
    // The marks of how far the handle comes for each latch raised.
    for (const float share : {0.1f, 0.4f, 0.75f, 1.0f})
        door.decorate(plate(0.1f, 0.9f, 0.06f, theme().ink, 0), {-ChestW / 2 + 1.1f + travel * share, -1.2f, -0.27f});
    // In the door's lining the little compartment, with two doors that draw aside.
    const Spot lining = Spot(0, -ChestH / 2, 0.2f);
    door.decorate(rim(rectangle(3.8f, 3), 0.3f, 0.3f, Brass).yawed(180), lining.moved(0, 0, 0.1f));
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? -1.0f : 1.0f;
        door.place(numbered("SSdoor", k), plate(1.8f, 2.8f, 0.15f, SeaGreen, 0.03f).at(side * 0.9f, 0),
                   lining.moved(-side * 1.8f, 0, 0.45f))
            .slides({-side * 1.8f, 0, 0})
            .untouchable();
    }
    door.place("SStile0", props::tile(2.2f, glyphs::star(props::tileInk()).scaled(0.9f)), lining.yawed(180))
        .from(close)
        .item(L::itemKinds[L::Items::SecretTile]);
    // The master paddle stands in the chest.
    scene.place("B2MasterPaddlePickup", masterPaddle(), chestAt.moved(0, 2.2f, 0.6f).rolled(-12))
        .from(close)
        .item(L::itemKinds[L::Items::Paddle])
        .touch(0.2f);
    // The hidden buttons: three of the builders' signs along the table's edge, and their order beside them.
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("SSbutton", k), props::button(0.45f, glyphs::symbol(k, Shell).scaled(0.4f)),
                   table.moved(-4.2f + 1.2f * float(k), Floor - Top / 2, -3.55f))
            .from(close);
    std::vector<Shape> order;
    for (const int k : L::SecretPuzzleCorrect) order.push_back(glyphs::symbol(k, Shell).scaled(0.4f));
    scene.place("SShint", clues::plaque(glyphs::row(order, 0.45f), 0.2f), table.moved(2.4f, Floor - Top / 2, -3.55f))
        .untouchable();
}

/// The portal on its dais before the temple, with the empty key stand beside it.
void buildPortal(Scene& scene, View& court) {
    View& view = scene.view("camPortal", ahead(0, 0, PortalZ + 34), ahead(0, 10, PortalZ));
    episode5::portal(view, onWay(0, 0, PortalZ));
    court.zoom("zoomPortal", ahead(2, 0, PortalZ + 24));
    Prop& stand = scene.place("KeyBasePedastal", episode5::stele(4, 5), onWay(-14, 0, PortalZ + 4).yawed(25));
    stand.untouchable();
    Prop& socket = stand.place("keyBase", props::socket(polygon(6, 1.1f)).shape, {0, 3, -0.7f});
    socket.untouchable();
    socket.place("keyPlaced", props::portalKey().shape, Spot(0, 0, -0.3f)).untouchable();
}

/// A board of tiles on a door: the places in a row, the tiles, a mark of trading between each two places, and over
/// each place the sign of the bars that the buttons move while the marked tile stands there.
void tileBoard(Prop& door, std::string_view prefix, std::span<const int> values, float y, const View& from,
               const std::function<Shape(int)>& signOver) {
    const int count = int(values.size());
    const float first = -TilePitch * float(count - 1) / 2;
    door.decorate(props::panel({TilePitch * float(count) + 0.8f, 3.4f}), {0, y, -0.7f});
    for (int k = 0; k < count; ++k) {
        const float x = first + TilePitch * float(k);
        const bool marked = values[std::size_t(k)] == 1;
        Prop& tile = door.place(
            numbered(prefix, k),
            props::tile(2, marked ? shellMark(1.2f, props::tileInk()).scaled({1, 1, 0.3f}) : Shape{}), {x, y, -1.0f});
        tile.from(from);
        door.decorate(signOver(k), {x, y + 2.9f, -0.7f});
        if (k + 1 < count)
            door.decorate(glyphs::arrow(Shell).rolled(90).scaled(0.55f).at(0, 0.36f) +
                              glyphs::arrow(Shell).rolled(-90).scaled(0.55f).at(0, -0.36f),
                          {x + TilePitch / 2, y, -0.95f});
    }
}

/// The left rock's outer door: its board of two tiles, the covers over its buttons and the bar that they move.
void buildLeftDoor(Scene& scene, View& start) {
    const Spot at = onWay(-RockX, 0, RockZ);
    scene.place("DoorFooter2", gateway(DoorWidth + 0.4f, DoorHeight), at).untouchable();
    Prop& door = scene.place("DoorL", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), at.moved(0, 0, 0.2f));
    door.orient(Vec3::up, towardsViewer);
    door.glides({0, 0.5f - DoorHeight, 0}).untouchable();
    View& close = door.closeUp("camPetraL", {DoorWidth + 2, 12.5f}, Spot(0, 9.2f, 0));
    start.zoom("zoomPetraL");
    // With its marked tile on a place, the other tile stands on the other one, whose worth wakes the buttons.
    tileBoard(door, "A1Slot", L::leftPuzzleValues1, BoardY, close,
              [](int place) { return barsMoved({L::leftPuzzleValues1[std::size_t(1 - place)] == 1}); });
    // The buttons lie in a recess, behind two covers that draw aside.
    door.decorate(props::panel({5.6f, 2.8f}), {-1.2f, ButtonsY, -0.65f});
    Prop& puzzle = door.place("DoorLPuzzle", {}, {-1.2f, ButtonsY, -0.6f});
    puzzle.untouchable();
    Prop& buttons = puzzle.place("A1buttons", {}, {0, 0, 0.3f});
    buttons.slides({0, 0, -0.8f}).untouchable();
    for (const auto& [name, x, angle] :
         {std::tuple{"A1ButtonUp", -1.2f, 0.0f}, std::tuple{"A1ButtonDown", 1.2f, 180.0f}})
        buttons.place(name, props::button(0.8f, glyphs::arrow(Shell).rolled(angle).scaled(0.8f)), {x, 0, -0.1f})
            .from(close);
    for (const auto& [name, side] : {std::pair{"A1buttonDoorL", -1.0f}, std::pair{"A1buttonDoorR", 1.0f}})
        door.place(name, plate(2.6f, 2.6f, 0.2f, SeaGreen, 0.04f).at(-side * 1.3f, 0),
                   {-1.2f + side * 2.6f, ButtonsY, -1.0f})
            .untouchable();
    // The bar, one notch down for each press, and the notch cut for it.
    constexpr float BarTravel = 5;
    door.decorate(notchedSlot(BarTravel, L::FirstMoverStep, L::FirstMoverOpensAt, 1), {3.6f, SlotTop, -0.65f});
    door.place("DoorHousePuzzle", slotBar(), {3.6f, SlotTop, -0.9f}).slides({0, -BarTravel, 0}).untouchable();
    close.zoomArea("zoomPetraL1", at.moved(0, DoorHeight / 2, 2), {DoorWidth, DoorHeight, 2});
}

/// The left rock's inner door, in the wall at the end of the passage: its board of three tiles and its two bars.
void buildWallDoor(Scene& scene) {
    const Spot at = onWay(-RockX, 0, WallDoorZ);
    // The passage through the rock, walled in the builders' stone.
    scene.decorate(episode5::wall(20, 18, 2).yawed(90).at(DoorWidth / 2 + 2, 0, 0).withMirror(), at.moved(0, 0, -10));
    scene
        .place("wallDoor5",
               episode5::wall(8, 20, 2).at(DoorWidth / 2 + 4, 0).withMirror() +
                   episode5::wall(DoorWidth, 4, 2).at(0, DoorHeight),
               at)
        .untouchable();
    constexpr float k = L::SecondCoverScale;
    Prop& door = scene.place("PetraLwallDoor", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), at.moved(0, 0, 0.2f));
    door.orient(Vec3::up, towardsViewer);
    door.glides({0, 0.5f - DoorHeight, 0}).untouchable();
    View& passage = door.closeUp("camPetraL1", {DoorWidth + 2, 12.5f}, Spot(0, 9.2f, 0));
    // The marked tile wakes the buttons anywhere but on a place worth something, and moves the left part only from
    // one place.
    tileBoard(door, "A2Slot", L::leftPuzzleValues2, BoardY, passage, [](int place) {
        const bool awake = L::leftPuzzleValues2[std::size_t(place)] == 0;
        return barsMoved({awake && place == L::SecondBoardBothPartsPlace, awake});
    });
    door.decorate(props::panel({4.4f, 2.6f}), {0, ButtonsY, -0.65f});
    Prop& buttons = door.place("A2buttons", {}, {0, ButtonsY, -0.3f});
    buttons.slides({0, 0, -0.8f}).untouchable();
    for (const auto& [name, x, angle] :
         {std::tuple{"A2ButtonUp", -1.1f, 0.0f}, std::tuple{"A2ButtonDown", 1.1f, 180.0f}})
        buttons.place(name, props::button(0.75f, glyphs::arrow(Shell).rolled(angle).scaled(0.7f)), {x, 0, -0.1f})
            .from(passage);
    for (const auto& [name, side] : {std::pair{"A2buttonDoorL", -1.0f}, std::pair{"A2buttonDoorR", 1.0f}})
        door.place(name, plate(2.2f, 2.4f, 0.2f, SeaGreen, 0.03f).at(-side * 1.1f, 0), {side * 2.2f, ButtonsY, -1.0f})
            .unit(100 * k)
            .untouchable();
    constexpr float BarTravel = 5;
    for (const auto& [name, x, opensAt] : {std::tuple{"DoorHousePuzzleL", -3.8f, L::SecondMoverLOpensAt},
                                           std::tuple{"DoorHousePuzzleR", 3.8f, L::SecondMoverROpensAt}}) {
        door.decorate(notchedSlot(BarTravel, L::SecondMoverStep, opensAt, x > 0 ? 1.0f : -1.0f), {x, SlotTop, -0.65f});
        door.place(name, slotBar(), {x, SlotTop, -0.9f}).slides({0, -BarTravel, 0}).untouchable();
    }
    passage.zoomArea("zoomPetraL2", at.moved(0, DoorHeight / 2, 2), {DoorWidth, DoorHeight, 2});
}

/// A frame of five paddles on its slab, behind two leaves that swing open once the master paddle is on its stand.
Prop& paddleFrame(Scene& scene, std::string_view side, const Spot& at, float width, View*& close) {
    const std::string s{side};
    scene.place("PuzzleSlabB2" + s, episode5::stele(width + 2, 12) + thatchRoof(width + 5, 5, 2.4f).at(0, 12), at)
        .untouchable();
    Prop& frame = scene.place("B2" + s + "frame", props::panel({width, 5}), at.moved(0, 8.6f, -0.8f));
    frame.untouchable();
    close = &frame.closeUp("camB2" + s, {width + 2, 11}, Spot(0, -2.8f, 0));
    // The leaves hang from their top edge and lift up towards the viewer like awnings, clear of the stands beside.
    constexpr float LeafHeight = 5.8f;
    for (int k = 0; k < 2; ++k) {
        const float dir = k == 0 ? -1.0f : 1.0f;
        scene
            .place("PuzzleSlabDoor" + s + (k == 0 ? "L" : "R"),
                   block({width / 2 + 0.3f, LeafHeight, 0.4f}, theme().wood).at(0, -LeafHeight),
                   at.moved(dir * (width / 4 + 0.35f), 6.1f + LeafHeight, -1.8f))
            .swings(LeafLift, Vec3::right)
            .untouchable();
    }
    return frame;
}

/// The chamber behind the left rock's doors: the master paddle's stand in the middle, with its ten studs and the key's
/// cabinet, and the two frames of paddles on either side; along the right one, the beam.
void buildChamber(Scene& scene) {
    View& chamber = scene.view("camPetraL2", ahead(-RockX - 2, 0, WallDoorZ - 4), ahead(ChamberX, 7, ChamberZ));
    scene.decorate(plate(46, 34, 0.3f, Sandstone.shaded(0.9f), 0.05f).laidFlat(),
                   onWay(ChamberX, 0.05f, ChamberZ + 10));

    // The middle stand: the socket of the master paddle at its top, the ten studs of the figures under it, and the
    // cabinet of the key, barred on either side.
    const Spot middle = onWay(ChamberX, 0, ChamberZ);
    scene.place("PuzzleSlab", block({14, 0.6f, 8}, Coral), middle.moved(0, 0, -1)).untouchable();
    scene.place("B2HintFrame", episode5::stele(10, 13) + thatchRoof(13, 5, 2.4f).at(0, 13), middle).untouchable();
    View& stand = scene["B2HintFrame"].closeUp("camB2M", {12, 14}, Spot(0, 7, 0));
    chamber.zoom("zoomB2M");
    const Spot socketAt = middle.moved(0, 11, -0.8f);
    scene.decorate(props::socket(rectangle(2, 0.8f)).shape, socketAt.moved(0, -1.2f, 0));
    scene.place("B2MasterPaddleTarget", {}, socketAt.moved(0, -1.2f, -0.3f)).from(stand).touch({2.6f, 1.6f, 1});
    Prop& placed = scene.place("B2MasterPaddlePlaced", masterPaddle(), socketAt.moved(0, 0.6f, -0.3f));
    placed.swings(180, Vec3::up).from(stand).touch({2.2f, 3, 1});
    // The upper stud of a column stands out for a blade up, the lower for a blade down.
    scene.decorate(props::panel({9.6f, 3.2f}) + glyphs::chevron(Shell).scaled(0.5f).at(-4.3f, 0.7f, -0.2f) +
                       glyphs::chevron(Shell).rolled(180).scaled(0.5f).at(-4.3f, -0.7f, -0.2f),
                   middle.moved(0, 7.4f, -0.7f));
    for (int i = 0; i < 10; ++i) {
        const float x = (float(i / 2) - 2) * FramePitch, y = i % 2 == 0 ? 8.1f : 6.7f;
        scene.decorate(ring(0.4f, 0.55f, 0.1f, Brass, 12), middle.moved(x, y, -0.8f));
        scene.place(numbered("B2HintButton", i), box({0.8f, 0.8f, 0.6f}, Shell, 0.08f), middle.moved(x, y, -0.5f))
            .slides({0, 0, -0.9f})
            .untouchable();
    }
    scene.decorate(rim(rectangle(4.4f, 3.4f), 0.3f, 0.5f, SeaGreen), middle.moved(0, 3.2f, -0.8f));
    scene.place("PortalKeyPickup", props::portalKey(), middle.moved(0, 3.2f, -0.4f))
        .from(stand)
        .item(L::itemKinds[L::Items::PortalKey]);
    // The cabinet's door drops open on its foot once both its bolts have been drawn.
    Prop& cabinet =
        scene.place("B2HintFrameDoor", block({3.8f, 3, 0.3f}, theme().wood) + shellMark(1.2f).at(0, 1.5f, -0.2f),
                    middle.moved(0, 1.7f, -1.4f));
    cabinet.swings(90, Vec3::left).untouchable();
    cabinet.place("B2HintFrameDoorL", box({1.4f, 0.6f, 0.4f}, Brass, 0.06f), {-1.7f, 1.5f, -0.3f})
        .slides({-1.2f, 0, 0})
        .untouchable();
    cabinet.place("B2HintFrameDoorR", box({1.4f, 0.6f, 0.4f}, Brass, 0.06f), {1.7f, 1.5f, -0.3f})
        .slides({1.2f, 0, 0})
        .untouchable();
    scene.view("camB2LCinema", ahead(ChamberX - 6, 0, ChamberZ + 14), ahead(ChamberX, 4, ChamberZ));
    scene.view("camB2RCinema", ahead(ChamberX + 6, 0, ChamberZ + 14), ahead(ChamberX, 4, ChamberZ));

    // The frames on either side, each with its five paddles.
    View* leftView = nullptr;
    View* rightView = nullptr;
    Prop& left = paddleFrame(scene, "L", onWay(ChamberX - StandApart, 0, ChamberZ + 5).yawed(-12), 10, leftView);
    Prop& right = paddleFrame(scene, "R", onWay(ChamberX + StandApart, 0, ChamberZ + 5).yawed(12), 16, rightView);
    for (int i = 0; i < 5; ++i) {
        paddle(left, numbered("B2PaddleL", i), Spot((float(i) - 2) * FramePitch, -0.4f, -0.6f), *leftView);
        paddle(right, numbered("B2PaddleR", i), Spot(2 + (float(i) - 2) * FramePitch, -0.4f, -0.6f), *rightView);
    }
    chamber.zoom("zoomB2L");
    chamber.zoom("zoomB2R");
    // The beam: a brass tube along the right frame before its first paddle, and a stop beyond its last.
    const float beamY = -0.4f + BeamHeight;
    Prop& emitter = right.place("LaserStart", rod({}, {5.2f, 0, 0}, 0.35f, Brass, 8) + props::emitter(0.5f).yawed(90),
                                Spot(-7.6f, beamY, -0.6f));
    emitter.untouchable();
    emitter.place("laserBeam1", props::laser(theme().blossom, 0.12f), Spot().yawed(90)).castsNoShadow();
    right.place("LaserCollider", box({0.6f, 2, 0.8f}, Sandstone.shaded(0.7f), 0.05f), {7.6f, beamY, -0.6f})
        .from({})
        .touch();
    // Under the frame the hatch of the third page, and the figure that opens it.
    right.decorate(rim(rectangle(3.4f, 2.4f), 0.3f, 0.4f, SeaGreen), {4.6f, -5.4f, 0});
    Prop& hatch =
        right.place("note3Door", block({3, 2, 0.3f}, theme().wood).at(0, -1) + props::noteSign().at(0, 0, -0.2f),
                    {4.6f, -5.4f, -0.3f});
    hatch.slides({0, -2.4f, 0}).untouchable();
    right.place("note3", props::note(), Spot(4.6f, -5.4f, 0.2f)).from(*rightView).touch({2, 1.6f, 1});
    // The figure of the beam, under the tube: the left frame's row above, the right frame's below.
    right.decorate(clues::plaque(paddleFigure(L::Note3PuzzleCorrectLeft, 0.8f, Shell, true).at(0, 2) +
                                 paddleFigure(L::Note3PuzzleCorrectRight, 0.8f, Shell, true).at(0, -2) +
                                 glyphs::arrow(Shell).rolled(-90).scaled(0.6f).at(-2.7f, 2) +
                                 glyphs::arrow(Shell).rolled(90).scaled(0.6f).at(-2.7f, -2) +
                                 props::noteSign().scaled(0.7f).at(2.7f, 0))
                       .scaled(0.8f),
                   {-4.9f, -4.2f, -0.1f});
    // A look across the chamber as the master paddle wakes the frames: the right frame first, then the left.
    // Its pivot stands at the eye and, as a camera does, looks along its own x axis: into the chamber.
    Prop& pan = scene.place("camB2McinemaControl", {}, onWay(ChamberX, 10, ChamberZ + 26));
    pan.orient(Vec3::right, Vec3::back).swings(66, Vec3::down).untouchable();
    scene.view("camB2Mcinema", pan.world(Spot().yawed(33)));
}

} // namespace

template <>
void buildLevelScene<144>() {
    Scene scene(144, Level144::bindings, Level144::zooms, morning);
    buildLand(scene);
    buildRocks(scene);
    View& start = buildBeach(scene);
    buildRightDoor(scene, start);
    buildShore(scene);
    buildMiddleGate(scene, start);
    View& court = buildCourt(scene);
    buildChest(scene);
    buildPortal(scene, court);
    buildLeftDoor(scene, start);
    buildWallDoor(scene);
    buildChamber(scene);
    scene.finish();
}

} // namespace tolvane
