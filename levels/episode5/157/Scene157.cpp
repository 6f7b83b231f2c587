#include "levels/episode5/157/Scene157.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <cmath>
#include <string>

// The shore of the tiki house, on the heavy afternoon of the seventh day: a white haze over a sea as still as glass,
// and far out on the horizon a storm that has not yet moved. Three paddles by the house set it rolling aside, which
// bares the boards of a gap in the cliff; through it a ramp held up by logs comes down, once they are broken, to a
// lower beach with three panels that drop lights into their columns. The last panel gives the key of the boat at the
// jetty, and the boat crosses to the temple on the far shore, whose boarded door leads into a crossing with the discs
// and the valve's gauges. The cannon on the beach, loaded with the ball from the valve's pipe, blasts the crossing's
// inner doors open, and a shaft under the boards behind them leads down to the room of the portal.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level157;

/// The seventh day's afternoon: a pale sky thick with haze, the sun high in the west over the walker's right, the air
/// so still that the haze sits on the water.
constexpr Theme haze = lagoonAt({.zenith = Color::hex(0x7d9bb6),
                                 .horizon = Color::hex(0xe8e2d2),
                                 .sun = {1.05f, 0.96f, 0.82f},
                                 .skyLight = {0.6f, 0.62f, 0.66f},
                                 .groundLight = {0.62f, 0.58f, 0.5f},
                                 .sunDirection = {-0.55f, 0.62f, -0.2f},
                                 .fogDensity = 0.0019f,
                                 .clouds = 0.55f});
constexpr Color StormCloud = Color::hex(0x4b5563);
constexpr Color Glassy = Color::hex(0x9fd2cc);

/// The shore stands at 0, the lower beach under the cliff lower down, the sea lower still; the temple's crossing is at
/// the far shore's height and the portal's room deep under it.
constexpr float Beach = -10, Sea = -14, RoomFloor = -52;
constexpr float ShoreZ = 80, HouseZ = 46, GapZ = 30, LedgeZ = 20, AcrossZ = -12, CannonCrossZ = -46;
constexpr float DockZ = -66, FarDockZ = -226, TempleZ = -250, CrossingZ = -276, ShaftZ = -300, PortalZ = -330;
/// The way runs a little right of the shore's middle, where the gap and the ramp are.
constexpr float WayX = 8;

/// A light that waits behind a cell of a panel's face and comes through it as it is lit. Its glow is an object of its
/// own, which the element's darkening does not reach.
Prop& placeLamp(Place& face, std::string_view name, const Spot& spot) {
    constexpr float Behind = 0.16f;
    Prop& lamp = face.place(name, {}, spot.moved(0, 0, Behind)).slides({0, 0, -Behind - 0.08f});
    lamp.attach("Light", disc(0.5f, 0.1f, shining(Energy), 16).tilted(90)).castsNoShadow();
    return lamp.untouchable();
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 40}, 130, 157);
    land.pad(ahead(0, 0, ShoreZ - 14), 70, 64);
    // The cliff's foot falls to the lower beach, which runs out to the sea and the jetty.
    land.chasm({ahead(WayX, Beach - 4, LedgeZ - 6), ahead(WayX, Beach - 4, DockZ - 400)}, 200);
    scene.decorate(episode5::dress(land, 18));
    scene.place("Plane", plate(30, 40, 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.03f, ShoreZ - 12))
        .untouchable();
    scene.decorate(block({90, 0.6f, 70}, theme().ground, 0.3f), onWay(WayX, Beach - 0.6f, AcrossZ - 16));
    scene.place("water", landforms::water(1800, 1600), onWay(0, Sea, -300)).untouchable();
    episode5::sky(scene, south, Sea, 3);
    // The sea lies like glass under the haze, a sheet paler than the shallows, and far out the storm waits.
    scene.decorate(plate(300, 120, 0.05f, Glassy.withAlpha(0.3f), 0).laidFlat(), onWay(WayX, Sea + 0.05f, -140));
    Shape storm;
    for (int k = 0; k < 7; ++k) {
        const float x = -420 + float(k) * 130, w = 90 + float((k * 37) % 50);
        storm += ball(1, StormCloud, 1).scaled({w, 26 + float((k * 13) % 20), 40}).at(x, 60 + float(k % 3) * 12, 0);
        storm += box({3, 60, 3}, StormCloud.withAlpha(0.25f), 0).at(x + 10, 20, 0);
    }
    scene.decorate(storm, onWay(0, Sea, -1100));
    ambience::birds(scene, onWay(0, 50, 0), 30, Shell);
    scene.place("PetraL", cliff(120, 44, 30, 3), onWay(-60, Beach, -20).yawed(80)).untouchable();
}

/// The shore: the hammer on its stump, the first page, barrels, and the tiki house before the gap in the cliff.
View& buildShore(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, ShoreZ + 4), ahead(2, 7, HouseZ));
    // The cliff across the shore, into which the gap behind the house is cut.
    scene.decorate(cliff(60, 26, 16, 7).at(-38, 0, 0) + cliff(60, 26, 16, 9).at(58, 0, 0), onWay(0, 0, GapZ - 8));
    scene.decorate(block({10, 8, 10}, Sandstone).at(0, 18, 0), onWay(WayX, 0, GapZ - 4));

    const Spot stump = onWay(-12, 0, ShoreZ - 14).yawed(-30);
    scene.decorate(prism(9, 1.8f, 2.4f, theme().wood, 0.1f), stump);
    View& hammer = scene.view("camHammer", stump.moved(2, 0, -12).position, stump.moved(0, 2.4f, 0).position);
    scene
        .place("HammerPickup", axeHead(2.6f) + box({0.3f, 0.3f, 4}, theme().wood, 0.05f).at(0, 0, -2),
               stump.moved(0, 2.7f, 0).yawed(40))
        .from(hammer)
        .item(L::itemKinds[L::Items::Hammer]);
    start.zoom("zoomHammer", stump.moved(0, 0, -4).position);

    scene.place("note1", props::note(), onWay(-4, 0.3f, ShoreZ - 18).tilted(90).yawed(20)).from(start).touch(0.4f);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(14, 0, ShoreZ - 6)}, std::pair{"barrel12", onWay(17, 0, ShoreZ - 2)},
          std::pair{"barrel13", onWay(-18, 0, ShoreZ - 2)}, std::pair{"barrel14", onWay(-20, 0, ShoreZ + 3)}})
        props::barrel(scene, name, at).from(start);
    return start;
}

/// The tiki house stands before the gap; solved, the paddles roll it aside, with the heap of sand it stood in.
void buildTikiHouse(Scene& scene, View& start) {
    const Spot at = onWay(WayX, 0, HouseZ);
    Prop& house = scene.place("TikiHouse_0",
                              stiltHut(12, 10, 3) + thatchRoof(15, 13, 6).at(0, 12) +
                                  box({1, 3, 1}, theme().wood, 0.05f).at(-5, 1.5f, -4).withMirror(),
                              at);
    house.glides({16, 0, 0}).untouchable();
    house.place("TikiHouseHeap", taperedBlock({14, 2, 12}, 0.6f, theme().ground, 0.4f), Spot(0, 0, 0))
        .glides({0, -1.8f, 0})
        .untouchable();
    Prop& footing = house.place("DoorFooter2", {}, Spot(0, 4, -5.2f));
    footing.untouchable();
    footing.place("Door2", box({3, 5.5f, 0.3f}, SeaGreen, 0.05f).at(0, 2.75f)).untouchable();
    scene.unseen({"TikiHouseDoorBackup"});

    // Behind the house, the gap in the cliff is nailed shut with three boards.
    View& gap = scene.view("camTikkiHouse", ahead(WayX, 0, GapZ + 22), ahead(WayX, 7, GapZ));
    start.zoom("zoomTikkiHouse", ahead(WayX - 9, 0, HouseZ + 6));
    const Spot door = onWay(WayX, 0, GapZ);
    scene.decorate(gateway(9, 14), door);
    const char* planks[] = {"plank0_0", "plank0_1", "plank0_2"};
    constexpr float PlankY[] = {3.5f, 7.5f, 11};
    for (int k = 0; k < 3; ++k) {
        const float y = PlankY[k];
        // The nails' irons stay in the stone when the board comes away.
        Prop& irons = scene.place(planks[k], box({0.8f, 1.4f, 0.8f}, SeaGreen, 0.05f).at(5, 0).withMirror(),
                                  door.moved(0, y, -0.4f));
        irons.untouchable();
        const float landing = k == 0 ? -7 : k == 1 ? -4.5f : -2.5f;
        irons
            .place(std::string(planks[k]) + "debris", box({11, 1.3f, 0.5f}, theme().wood, 0.1f).rolled(k == 1 ? -6 : 5),
                   Spot(0, 0, -0.5f))
            .moves([=](float t) {
                return Spot(Vec3{0, -(y - 0.3f) * t * t, landing * t}).tilted(-90 * t);
            })
            .untouchable();
    }
    scene.place("plank0Target", {}, door.moved(0, 7, -1.3f)).from(gap).touch({10, 12, 1});
    gap.zoomArea("zoomRamp", door.moved(0, 7, 1), {8, 13, 2});
}

/// Past the gap a ledge looks down on the lower beach; the ramp stands up against the ledge on two pairs of logs,
/// and comes down once both are broken.
View& buildRamp(Scene& scene) {
    View& ledge = scene.view("camRamp", ahead(WayX, 0, LedgeZ + 6), ahead(WayX, -6, LedgeZ - 24));
    const Spot foot = onWay(WayX, 0, LedgeZ - 2);
    scene.decorate(block({16, 1, 14}, Sandstone), onWay(WayX, -1, LedgeZ + 6));
    // The ramp is hinged at the ledge; raised it stands on end, lowered it runs down to the beach.
    const float length = std::sqrt(Beach * Beach + 20 * 20);
    Prop& ramp = scene.place("ramp", box({8, 0.6f, length}, theme().wood, 0.1f).at(0, 0, length / 2), foot);
    ramp.follows({{0, foot.tilted(-80)}, {1, foot.tilted(degrees(std::atan2(-Beach, 20.0f)))}}).untouchable();
    for (int rung = 0; rung < 6; ++rung)
        ramp.decorate(box({8.4f, 0.4f, 0.5f}, SeaGreen, 0.05f), {0, 0.4f, 2 + float(rung) * 3.6f});
    // Two pairs of logs wedge it upright: the left pair and the right, each broken by one blow.
    const char* logs[] = {"rampLog0", "rampLog1", "rampLog2", "rampLog3"};
    for (int k = 0; k < 4; ++k) {
        const float side = k < 2 ? -1.0f : 1.0f;
        const float lean = k % 2 == 0 ? 18.0f : -12.0f;
        const Spot at = foot.moved(side * 3.2f, 0, 1.2f + float(k % 2) * 1.4f).rolled(side * lean);
        Prop& log = scene.place(logs[k], prism(7, 0.5f, 9, theme().wood, 0.1f), at);
        log.moves([=](float t) {
               return Spot(Vec3{side * 3 * t, -0.6f * t, -4 * t}).rolled(side * 80 * t);
           })
            .from(ledge)
            .touch(0.3f);
    }
    scene.place("targetRampBreak", {}, foot.moved(0, 4.5f, 1)).from(ledge).touch({4.4f, 8, 1});
    return ledge;
}

/// A panel that drops lights into its four columns: the buttons over the columns, the lamps of its sixteen cells,
/// its reset under them, and its tiles over the cells where it has them. The pattern that it asks for is cut into the
/// slab above it, a dot for each cell to be lit.
void buildDropPanel(Prop& frame, const View& close, int number) {
    const std::string a = "A" + std::to_string(number);
    constexpr Vec2 Pitch{1.5f, 1.5f};
    const int* correct = number == 1 ? L::A1PuzzleCorrect : number == 2 ? L::A2PuzzleCorrect : L::A3PuzzleCorrect;
    frame.decorate(plate(7, 8.8f, 0.3f, theme().panel, 0.05f).at(0, -0.4f, 0.3f) +
                   rim(rectangle(7.2f, 9), 0.3f, 0.5f, SeaGreen).at(0, -0.4f, 0));
    for (int cell = 0; cell < L::Cells; ++cell) {
        const Vec2 c = gridCell(cell, L::Columns, L::Columns, Pitch);
        frame.decorate(ring(0.52f, 0.68f, 0.1f, theme().trim, 16).tilted(90), {c.x, c.y, 0.05f});
        placeLamp(frame, numbered(a + "Highlight", cell, 2), Spot(c.x, c.y, 0));
    }
    for (int column = 0; column < L::Columns; ++column) {
        const Vec2 c = gridCell(column, L::Columns, L::Columns, Pitch);
        frame.decorate(props::buttonFrame(0.5f), {c.x, 3.55f, 0});
        frame
            .place(numbered(a + "Button", column), props::button(0.5f, glyphs::arrow(Shell).rolled(180).scaled(0.5f)),
                   {c.x, 3.55f, -0.05f})
            .from(close);
    }
    frame.decorate(props::buttonFrame(0.45f), {0, -3.9f, 0});
    frame.place(a + "Reset", props::button(0.45f, glyphs::turnArrow(false, Shell).scaled(0.45f)), {0, -3.9f, -0.05f})
        .from(close);
    // The tiles lie over the cells as open rings; a stopper is the ring with a bar across its foot, on which a light
    // that falls onto its cell comes to rest one row up.
    if (number > 1) {
        const std::span<const int> stoppers = number == 2 ? std::span<const int>(L::A2Stoppers) : L::A3Stoppers;
        for (int tile = 0; tile < L::Cells; ++tile) {
            const Vec2 c = gridCell(tile, L::Columns, L::Columns, Pitch);
            const bool stopper = std::ranges::find(stoppers, tile) != stoppers.end();
            Shape ringShape = rim(rectangle(1.36f, 1.36f, 0.2f), 0.12f, 0.12f, Accent);
            if (stopper)
                ringShape += box({1.3f, 0.34f, 0.2f}, Brass, 0.04f).at(0, -0.5f, 0) +
                             glyphs::arrow(Coral).scaled(0.4f).at(0, -0.1f, -0.05f).rolled(0);
            Prop& piece = frame.place(numbered(a + "Tile", tile, 2), std::move(ringShape), {c.x, c.y, -0.2f});
            piece.from(close).touchShape(plate(1.36f, 1.36f, 0.2f, Accent));
        }
    }
    // The pattern asked for, cut into the stone over the panel.
    std::vector<int> asked(correct, correct + L::Cells);
    frame.decorate(clues::plaque(clues::pattern(L::Columns, L::Columns, asked, Brass).scaled(0.55f), 0.3f),
                   {0, 6.1f, -0.05f});
}

/// The lower beach: three panels round the view, the second and third behind doors of stone that the one before
/// opens, and the way on to the cannon and the jetty.
View& buildBeach(Scene& scene, View& ledge) {
    View& across = scene.view("camAcross", ahead(WayX, Beach, AcrossZ), ahead(WayX, Beach + 6, AcrossZ - 30));
    ledge.zoom("zoomAcross", ahead(WayX, Beach + 0.2f, AcrossZ + 6), ledge.eye());
    scene.via("zoomAcross", 0, ahead(WayX, Beach / 2 + View::EyeHeight, LedgeZ - 10), ahead(WayX, Beach + 4, AcrossZ));
    props::barrel(scene, "barrel21", onWay(WayX + 14, Beach, AcrossZ + 8)).from(across);
    props::barrel(scene, "barrel22", onWay(WayX + 16.5f, Beach, AcrossZ + 10)).from(across);

    struct Stand {
        int number;
        Spot at;
    };
    const Stand stands[] = {{1, onWay(WayX - 14, Beach, AcrossZ - 14).yawed(-35)},
                            {2, onWay(WayX, Beach, AcrossZ - 22)},
                            {3, onWay(WayX + 15, Beach, AcrossZ - 14).yawed(35)}};
    for (const Stand& stand : stands) {
        const std::string a = "A" + std::to_string(stand.number);
        const std::string slabName = "PuzzleSlab" + a;
        Prop& slab =
            scene.place(slabName, block({10, 17, 1.4f}, Sandstone) + block({11, 1, 2}, SeaGreen).at(0, 17), stand.at);
        slab.untouchable();
        View& close = slab.closeUp("cam" + a, {8, 11.6f}, Spot(0, 9, 0));
        // The first panel's frame is named under its slab, the third's at the scene's root.
        Prop& frame = stand.number == 3 ? scene.place("A3Frame", {}, stand.at.moved(0, 8.6f, -0.75f))
                                        : slab.place(a + "Frame", {}, Spot(0, 8.6f, -0.75f));
        frame.orient(Vec3::forward, towardsViewer).unit(50);
        buildDropPanel(frame, close, stand.number);
        frame.untouchable();
        across.zoom("zoom" + a);
        // The third panel keeps the boat's key in a niche under it, behind a little door of brass.
        if (stand.number == 3) {
            slab.decorate(plate(3.4f, 2.6f, 0.4f, theme().panel, 0.05f), Spot(0, 1.7f, -0.55f));
            slab.place("key0PickUp", props::key(polygon(4, 0.6f)), Spot(0, 1.7f, -0.9f))
                .from(close)
                .item(L::itemKinds[L::Items::Key0]);
            slab.place("Key0Lock",
                       box({3.2f, 2.4f, 0.3f}, Brass, 0.05f) +
                           glyphs::padlock(theme().trim).scaled(1.2f).at(0, 0, -0.2f),
                       Spot(0, 1.7f, -1.3f))
                .slides({3.4f, 0, 0})
                .untouchable();
        }
        // The doors of stone before the second and third panels, which part as the panel before is solved.
        if (stand.number > 1) {
            for (const auto& [side, name] : {std::pair{-1.0f, "PuzzleSlabDoorL"}, std::pair{1.0f, "PuzzleSlabDoorR"}}) {
                Prop& half =
                    scene.place(name + a, block({5.4f, 17.6f, 0.8f}, Coral) + shellMark(2).at(-side * 1.6f, 9, -0.45f),
                                stand.at.moved(side * 2.7f, 0, -2.2f));
                half.slides({side * 5.6f, 0, 0}).untouchable();
            }
        }
    }
    scene.via("viaA3_0", stands[2].at.moved(-10, View::EyeHeight, -16).position, stands[2].at.moved(0, 8, 0).position);
    scene.via("camA1Cinema", ahead(WayX - 2, Beach + 10, AcrossZ + 6), stands[1].at.moved(0, 8, 0).position);
    scene.via("camA2Cinema", ahead(WayX + 4, Beach + 10, AcrossZ + 6), stands[2].at.moved(0, 8, 0).position);
    return across;
}

/// The jetty, the boat and the cannon at the water's edge.
View& buildCannonCross(Scene& scene, View& across) {
    View& cross = scene.view("camCannonCross", ahead(WayX, Beach, CannonCrossZ), ahead(WayX, Beach + 4, DockZ - 20));
    across.zoom("zoomCannonCross", ahead(WayX, Beach + 0.2f, CannonCrossZ + 4));
    scene.via("viaCannonCross0", ahead(WayX - 4, Beach + View::EyeHeight, AcrossZ - 10),
              ahead(WayX, Beach + 4, CannonCrossZ - 10));
    props::barrel(scene, "barrel23", onWay(WayX - 10, Beach, CannonCrossZ - 2)).from(cross);
    props::barrel(scene, "barrel24", onWay(WayX - 12, Beach, CannonCrossZ + 1)).from(cross);

    // The cannon stands on the left, its muzzle over the water towards the temple.
    const Spot gun = onWay(WayX - 12, Beach, DockZ + 6);
    scene
        .place("CannonBase",
               block({6, 2, 8}, theme().wood, 0.1f) +
                   disc(1.6f, 0.8f, theme().metal).at(-3.2f, 1.6f, 1.5f).withMirror(),
               gun)
        .untouchable();
    Prop& cannon = scene.place("Cannon", prism(10, 1.5f, 11, theme().metal, 0.1f).tilted(90 - 14).at(0, 3.2f, 1),
                               gun.moved(0, 0, 0));
    cannon.touch(0.4f);
    View& atCannon = scene.view("camCannon", gun.moved(7, 0, 13).position, gun.moved(0, 3, -2).position);
    cannon.from(atCannon);
    cross.zoom("zoomCannon", gun.moved(4, 0, 7).position);
    cannon.place("CannonHatch", box({1.8f, 0.3f, 1.8f}, Brass, 0.05f), Spot(0, 4.6f, 4.4f))
        .swings(-110, Vec3::right, {0, 0, 0.9f})
        .untouchable();
    // The firing lever on the cannon's right cheek, pulled back towards the viewer.
    Prop& lever = cannon.place("CannonLeverPlaced", props::leverArm(3.4f), Spot(3.2f, 2.2f, 3).rolled(0));
    lever.swings(-70, Vec3::right).heldAnywhere(3.4f, Vec3::right).from(atCannon);
    lever.place("LeverTarget", props::leverGrip(), Spot(0, 3.4f, 0)).untouchable();
    scene.place("CannonballPlaced", ball(0.9f, theme().metal, 1), gun.moved(0, 5.4f, 4.4f))
        .follows({{0, gun.moved(0, 5.4f, 4.4f)}, {1, gun.moved(0, 3.6f, 1.4f)}})
        .untouchable();
    // The ball's flight: out over the water and in at the temple's high window, to the crossing's inner doors.
    const Vec3 muzzle = gun.moved(0, 4.6f, -5).position, doors = ahead(WayX + 12, Beach + 6, ShaftZ + 6);
    const auto flight = [=](float t) {
        const Vec3 along = muzzle + (doors - muzzle) * t;
        return Spot(along + Vec3{0, 40 * t * (1 - t), 0}).lookingAt(doors + Vec3{0, 40 * (1 - t) * 0, 0});
    };
    Prop& ball = scene.place("CannonProjectile", solids::ball(0.9f, theme().metal, 1), Spot(muzzle));
    ball.moves([=](float t) { return Spot(flight(t).position); }).untouchable();
    scene.view("camProjectile", Spot(muzzle + Vec3{0, 2, 0}).lookingAt(doors)).camera().untouchable();

    // The jetty on the right, the boat moored at its end.
    const Spot jettyAt = onWay(WayX + 10, Sea + 2.6f, DockZ + 8);
    scene.place("Dock", jetty(8, 24, 4), jettyAt).untouchable();
    return cross;
}

/// The boat: its panel opens on the key, and its two buttons sail it to the far shore and back; its view rides it.
View& buildBoat(Scene& scene, View& cross) {
    const Spot home = onWay(WayX + 10, Sea + 0.6f, DockZ - 6), far = onWay(WayX + 12, Sea + 0.6f, FarDockZ);
    Prop& boat = scene.place("Boat", ferry(16, 7), home);
    boat.moves([=](float t) {
            const float s = t * t * (3 - 2 * t);
            return Spot(home.position + (far.position - home.position) * s).facing(south);
        })
        .untouchable();
    View& aboard = scene.view("camBoat", home.moved(0, 1.2f, 5).position, home.moved(0, 3, -12).position);
    cross.zoomArea("zoomBoat", home.moved(0, 2, 0), {7, 4, 14});
    Prop& panel =
        boat.place("boatPanel", box({3.6f, 3.2f, 0.6f}, theme().wood, 0.05f).at(0, 1.6f), Spot(0, 1.2f, -2.6f));
    panel.slides({0, 1.8f, 0}).untouchable();
    Prop& frame = panel.place("boatControlsFrame", rim(rectangle(3.2f, 1.4f), 0.2f, 0.2f, SeaGreen),
                              Spot(0, 2.4f, -0.32f).tilted(-30));
    frame.untouchable();
    for (const auto& [name, x, roll] : {std::tuple{"boatBackward", -0.8f, 180.0f}, {"boatForward", 0.8f, 0.0f}}) {
        frame.decorate(props::buttonFrame(0.5f), {x, 0, 0});
        frame.place(name, props::button(0.5f, glyphs::arrow(Shell).rolled(roll).scaled(0.5f)), {x, 0, -0.05f})
            .from(aboard);
    }
    Prop& slot = panel.place("key0Base", props::socket(polygon(4, 0.6f)), Spot(0, 1.0f, -0.32f));
    slot.from(aboard);
    Prop& key = slot.place("key0Placed", props::key(polygon(4, 0.6f)), Spot(0, 0, -0.2f));
    key.from(aboard).touchShape().forwardsTo("key0Base");
    accentSpentOnceShown(slot, key);
    return aboard;
}

/// The temple on the far shore: its boarded door, the crossing inside with the inner doors that the ball blasts, the
/// shaft behind them nailed shut, and the climb down to the portal's room.
scene157::TempleSites buildTemple(Scene& scene, View& start, View& aboard) {
    const Spot front = onWay(WayX + 12, Beach, TempleZ);
    Prop& shell = scene.place("TempleIcross", temple(48, 60, 30), front.moved(0, 0, -30));
    shell.untouchable();
    scene.place("TempleI1", stele(10, 16), front.moved(-18, 0, 6)).untouchable();
    scene.decorate(jetty(8, 18, 6), onWay(WayX + 12, Sea + 2.6f, FarDockZ - 4));
    scene.decorate(block({30, 1, 26}, Sandstone), front.moved(0, -1, 14));

    // The door of the temple, boarded across.
    View& planks = scene.view("camPlanks", front.moved(0, 0, 18).position, front.moved(0, 7, 0).position);
    aboard.zoom("zoomPlanks", front.moved(0, 0.2f, 20).position,
                onWay(WayX + 12, Sea + 0.6f + View::EyeHeight, FarDockZ + 5).position);
    const char* boards[] = {"plank1_0", "plank1_1", "plank1_2"};
    constexpr float BoardY[] = {3.5f, 7.5f, 11};
    const Spot door = shell.local(front.moved(0, 0, -0.2f));
    for (int k = 0; k < 3; ++k) {
        const float y = BoardY[k];
        Prop& irons = shell.place(boards[k], box({0.8f, 1.4f, 0.8f}, SeaGreen, 0.05f).at(5, 0).withMirror(),
                                  door.moved(0, y, -0.4f));
        irons.untouchable();
        const float landing = k == 0 ? -6 : k == 1 ? -4 : -2;
        irons
            .place(std::string(boards[k]) + "debris", box({11, 1.3f, 0.5f}, theme().wood, 0.1f).rolled(k == 1 ? 6 : -5),
                   Spot(0, 0, -0.5f))
            .moves([=](float t) {
                return Spot(Vec3{0, -(y - 0.3f) * t * t, landing * t}).tilted(-90 * t);
            })
            .untouchable();
    }
    scene.place("plank1Target", {}, front.moved(0, 7, -1.3f)).from(planks).touch({10, 12, 1});

    // The crossing: the discs on the left, the gauges on the right, the five inner doors ahead.
    const Spot hall = onWay(WayX + 12, Beach, CrossingZ);
    View& crossing = scene.view("camIcross", hall.moved(0, 0, 8).position, hall.moved(0, 6, -16).position);
    planks.zoomArea("zoomIcross", front.moved(0, 7, 1), {8, 13, 2});
    scene.decorate(block({40, 0.6f, 40}, Sandstone), hall.moved(0, -0.6f, -4));
    scene
        .place("InteriorExtraWalls",
               wall(40, 22, 2).at(0, 0, -22) + wall(40, 22, 2).yawed(90).at(-20, 0, -4) +
                   wall(40, 22, 2).yawed(90).at(20, 0, -4),
               hall)
        .untouchable();
    // The inner doors stand in an arc on the far wall; the ball breaks them all, and the shaft lies behind the middle
    // one, the second page behind the one on its right.
    Prop& doorway = scene.place("Empty", {}, hall.moved(0, 0, -20));
    doorway.untouchable();
    constexpr float DoorX[] = {0, -12, -6, 6, 12};
    for (int k = 0; k < 5; ++k) {
        const Spot at(DoorX[k], 0, -0.5f);
        doorway.decorate(gateway(6, 11), at.moved(0, 0, 0.6f));
        const float fall = k % 2 == 0 ? 1 : -1;
        Prop& leaf =
            doorway.place(numbered("TikiHouseDoor", k), box({5.6f, 10.6f, 0.6f}, theme().wood, 0.1f).at(0, 5.3f), at);
        leaf.moves([=](float t) {
                return Spot(Vec3{fall * 2 * t, 0, 6 * t}).tilted(88 * t).yawed(fall * 20 * t);
            })
            .untouchable();
    }
    // Behind the door on the right of the middle one, a rock over the second page.
    Prop& niche = scene["TikiHouseDoor3"];
    niche.decorate(block({5, 0.6f, 4}, Sandstone), {0, 0, 3});
    niche.place("note2", props::note(), Spot(0, 0.7f, 3).tilted(90)).from(crossing).touch(0.4f);
    niche.place("note2Rock", seaRock(5, 0.6f), Spot(0, 0.6f, 3)).slides({2.6f, 0, 0}).untouchable();
    niche.place("note2Target", {}, Spot(0, 1.6f, 2.4f)).from(crossing).touch({4, 3, 3});

    // The shaft behind the middle door, nailed shut over its mouth; a ladder and a rope lead down.
    const Spot mouth = hall.moved(0, 0, -26);
    View& shaft = scene.view("camShaft", mouth.moved(0, 0, 10).position, mouth.moved(0, 0, -2).position);
    crossing.zoom("zoomShaft", mouth.moved(0, 0.2f, 8).position);
    scene.decorate(rim(rectangle(9, 9), 1, 0.8f, Sandstone).laidFlat(), mouth.moved(0, 0.1f, -2));
    const char* shaftBoards[] = {"plank2_0", "plank2_1"};
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -1.6f : 1.6f;
        Prop& irons = shell.place(shaftBoards[k], box({0.8f, 0.5f, 0.8f}, SeaGreen, 0.05f).at(0, 0, 4.4f).withMirror(),
                                  shell.local(mouth.moved(x, 0.3f, -2)).yawed(90));
        irons.untouchable();
        irons
            .place(std::string(shaftBoards[k]) + "debris", box({10, 0.6f, 2.6f}, theme().wood, 0.1f).yawed(90),
                   Spot(0, 0.2f, 0))
            .moves([=](float t) {
                return Spot(Vec3{0, -30 * t * t, 0}).rolled(60 * t);
            })
            .untouchable();
    }
    scene.place("plank2Target", {}, mouth.moved(0, 0.4f, -2)).from(shaft).touch({8, 1, 8});
    scene
        .place(
            "Ladder",
            box({0.4f, 40, 0.4f}, theme().wood, 0.05f).at(1.6f, -20, 0).withMirror() +
                [] {
                    Shape rungs;
                    for (int r = 0; r < 20; ++r)
                        rungs += box({3.2f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, -1 - 2 * float(r), 0);
                    return rungs;
                }(),
            mouth.moved(0, 0, -5.6f))
        .untouchable();
    scene.place("Rope", box({0.2f, 40, 0.2f}, Thatch, 0), mouth.moved(3, -20, -2)).untouchable();

    // The portal's room, deep under the crossing.
    const Spot room = onWay(WayX + 12, RoomFloor, ShaftZ - 6);
    View& portalRoom = scene.view("camPortalRoom", room.position, room.moved(0, 7, -20).position);
    shaft.zoomArea("zoomPortalRoom", mouth.moved(0, 0.4f, -2), {8, 1, 8});
    scene.via("zoomPortalRoom", 0, mouth.moved(0, View::EyeHeight, -1).position, mouth.moved(0, -20, -3).position);
    scene.via("zoomPortalRoom", 1, mouth.moved(0, -18, -2).position, mouth.moved(0, -40, -4).position);
    scene.via("zoomPortalRoom", 2, room.moved(0, View::EyeHeight + 4, 6).position, room.moved(0, 8, -20).position);
    scene.decorate(block({60, 1, 60}, Sandstone) + wall(60, 26, 2).at(0, 0, -34) +
                       wall(60, 26, 2).yawed(90).at(-30, 0, -4) + wall(60, 26, 2).yawed(90).at(30, 0, -4),
                   room.moved(0, -1, -4));
    scene.place("elevatorRbase", block({6, 1.6f, 6}, theme().trim), room.moved(-12, 0, -10)).untouchable();
    const Spot portalAt = onWay(WayX + 12, RoomFloor, PortalZ);
    View& before = scene.view("camPortal", portalAt.moved(0, 0, 24).position, portalAt.moved(0, 10, 0).position);
    episode5::portal(before, portalAt);
    portalRoom.zoom("zoomPortal", portalAt.moved(0, 0.2f, 20).position);

    // The slot of the portal's tile and the third page's door, on the crossing's right wall by the gauges.
    const Spot gauges = hall.moved(14, 0, -8).yawed(90);
    const Spot wallAt = hall.moved(19, 0, -16).yawed(90);
    Prop& slot = scene.place("PortalKeyTileTarget", props::socket(rectangle(2.4f, 2.4f)), wallAt.moved(0, 8, -0.4f));
    slot.from(crossing);
    Prop& placedTile = scene.place(
        "PortalKeyTilePlaced", plate(2.2f, 2.2f, 0.3f, Brass, 0.05f) + glyphs::star(Coral).scaled(1.2f).at(0, 0, -0.2f),
        wallAt.moved(0, 8, -0.6f));
    placedTile.slides({0, 0, 0.5f}).from(crossing).touchShape().forwardsTo("PortalKeyTileTarget");
    accentSpentOnceShown(slot, placedTile);
    Prop& pageDoor = scene.place(
        "note3Door", block({4, 4.6f, 0.6f}, theme().wood) + props::noteSign().scaled(1.4f).at(0, 2.3f, -0.35f),
        wallAt.moved(0, 1.5f, -0.4f));
    pageDoor.glides({0, 4.8f, 0}).untouchable();
    pageDoor.place("note3", props::note(), Spot(0, 2.3f, 0.2f)).from(crossing).touch(0.4f);
    scene.decorate(block({5, 1.5f, 1.5f}, Sandstone), wallAt.moved(0, 0, 0.4f));

    return {scene,
            start,
            crossing,
            portalRoom,
            onWay(-14, 0, HouseZ + 6).yawed(-25),
            hall.moved(-14, 0, -8).yawed(-90),
            gauges,
            room.moved(16, 0, -6).yawed(90)};
}

} // namespace

template <>
void buildLevelScene<157>() {
    Scene scene(157, Level157::bindings, Level157::zooms, haze);
    buildLand(scene);
    View& start = buildShore(scene);
    buildTikiHouse(scene, start);
    View& ledge = buildRamp(scene);
    View& across = buildBeach(scene, ledge);
    View& cross = buildCannonCross(scene, across);
    View& aboard = buildBoat(scene, cross);
    scene157::buildTemple157(buildTemple(scene, start, aboard));
    scene.finish();
}

} // namespace tolvane
