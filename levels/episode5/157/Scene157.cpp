#include "levels/episode5/157/Scene157.h"
#include "engine/math/Functions.h"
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
constexpr float ShoreZ = 84, HouseZ = 52, GapZ = 30, LedgeZ = 20, AcrossZ = -12, CannonCrossZ = -38;
/// The temple stands out past the shallows, where the sea is deep enough for the rooms under it.
constexpr float DockZ = -66, FarDockZ = -336, TempleZ = -360;
/// The way runs a little right of the shore's middle, where the gap and the ramp are.
constexpr float WayX = 8;
/// The way to the water runs left of the panels, and the boat lies further left, off the cannon's line.
constexpr float CrossX = WayX - 22, BoatX = WayX - 10;

/// A light that waits behind a cell of a panel's face and comes through it as it is lit. Its glow is an object of its
/// own, which the element's darkening does not reach.
Prop& placeLamp(Place& face, std::string_view name, const Spot& spot) {
    constexpr float Behind = 0.16f;
    Prop& lamp = face.place(name, {}, spot.moved(0, 0, Behind)).slides({0, 0, -Behind - 0.08f});
    lamp.attach("Light", disc(0.5f, 0.1f, shining(Energy), 16)).castsNoShadow();
    return lamp.untouchable();
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 40}, 130, 157);
    land.pad(ahead(0, 0, ShoreZ - 14), 70, 64);
    // The cliff's foot falls to the lower beach, which runs out to the sea and the jetty; the isle ends there.
    land.chasm({ahead(WayX, Beach - 4, LedgeZ - 6), ahead(WayX, Beach - 8, DockZ - 60)}, 200);
    scene.decorate(episode5::dress(land, 18));
    scene.place("Plane", plate(30, 40, 0.1f, Color::hex(0xcdb48c), 0.02f).laidFlat(), onWay(0, 0.03f, ShoreZ - 12))
        .untouchable();
    scene.decorate(block({110, 0.6f, 78}, theme().ground, 0.3f), onWay(WayX - 10, Beach - 0.6f, -28));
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
    scene.decorate(cliff(74, 24, 16, 7).at(WayX + 4.5f + 37, 0, 0) + cliff(80, 24, 16, 9).at(WayX - 4.5f - 40, 0, 0),
                   onWay(0, 0, GapZ - 6));
    scene.decorate(block({12, 10, 16}, Coral).at(0, 14, 6), onWay(WayX, 0, GapZ));

    const Spot stump = onWay(-11, 0, ShoreZ - 22).yawed(-30);
    scene.decorate(prism(9, 1.8f, 2.4f, theme().wood, 0.1f), stump);
    View& hammer = scene.view("camHammer", stump.moved(2, 0, -12).position, stump.moved(0, 2.4f, 0).position);
    scene
        .place("HammerPickup", axeHead(2.6f) + box({0.3f, 0.3f, 4}, theme().wood, 0.05f).at(0, 0, -2),
               stump.moved(0, 2.7f, 0).yawed(40))
        .from(hammer)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::Hammer]);
    // Marked on the stump's side towards the way, clear of the shrine's door behind it.
    start.zoom("zoomHammer", onWay(-7, 0, ShoreZ - 24).position);

    scene.place("note1", props::note(), onWay(-4, 0.3f, ShoreZ - 18).tilted(90).yawed(20)).from(start).touch(0.4f);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(14, 0, ShoreZ - 6)}, std::pair{"barrel12", onWay(17, 0, ShoreZ - 2)},
          std::pair{"barrel13", onWay(-18, 0, ShoreZ - 2)}, std::pair{"barrel14", onWay(-20, 0, ShoreZ + 3)}})
        props::barrel(scene, name, at).from(start);
    return start;
}

/// Nails three boards across a doorway of this frame, which the hammer breaks one by one onto the ground before it.
void boardUp(Place& place, std::string_view set, const Spot& door, int count, float width) {
    constexpr float BoardY[] = {3.5f, 7.5f, 11};
    for (int k = 0; k < count; ++k) {
        const float y = BoardY[k];
        const std::string name = std::string(set) + std::to_string(k);
        Prop& irons = place.place(name, box({0.8f, 1.4f, 0.8f}, SeaGreen, 0.05f).at(width / 2 + 0.4f, 0).withMirror(),
                                  door.moved(0, y, -0.4f));
        irons.untouchable();
        const float landing = k == 0 ? -7 : k == 1 ? -4.5f : -2.5f;
        irons
            // Each lies a little askew on the ground, all askew the same way, so that neighbours lie side by side.
            .place(name + "debris", box({width + 2, 1.3f, 0.5f}, theme().wood, 0.1f).rolled(k == 1 ? 6 : 4),
                   Spot(0, 0, -0.5f))
            .moves([=](float t) {
                return Spot(Vec3{0, -(y - 0.3f) * t * t, landing * t}).tilted(-90 * t);
            })
            .untouchable();
    }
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
    View& gap = scene.view("camTikkiHouse", ahead(WayX, 0, GapZ + 13), ahead(WayX, 7, GapZ));
    start.zoom("zoomTikkiHouse", ahead(WayX - 9, 0, HouseZ + 6));
    const Spot door = onWay(WayX, 0, GapZ);
    scene.decorate(gateway(9, 14), door);
    boardUp(scene, "plank0_", door, 3, 7);
    scene.place("plank0Target", {}, door.moved(0, 7, -1.3f)).from(gap).touch({10, 12, 1});
    gap.zoomArea("zoomRamp", door.moved(0, 7, 1), {8, 13, 2});
}

/// Past the gap a ledge looks down on the lower beach. The ramp stands on the beach below, leaning towards the ledge,
/// and two pairs of logs from the ledge's edge hold it off; broken, they let it fall onto the edge.
View& buildRamp(Scene& scene) {
    View& ledge = scene.view("camRamp", ahead(WayX, 0, LedgeZ + 8), ahead(WayX, -4, LedgeZ - 26));
    scene.decorate(block({16, 1, 14}, Sandstone), onWay(WayX, -1, LedgeZ + 6));
    constexpr float Reach = 22;
    const Spot foot = onWay(WayX, Beach, LedgeZ - 2 - Reach);
    const float length = std::sqrt(Beach * Beach + Reach * Reach) + 1;
    Shape boards = box({8, 0.6f, length}, theme().wood, 0.1f).tilted(-90).at(0, length / 2, 0);
    for (int rung = 0; rung < 6; ++rung)
        boards += box({8.4f, 0.5f, 0.4f}, SeaGreen, 0.05f).at(0, 2 + float(rung) * 3.8f, -0.4f);
    Prop& ramp = scene.place("ramp", std::move(boards), foot);
    // The last pair of logs gives way on the blow that brings the ramp down: the ramp stands until they have dropped
    // out of its way, and then falls.
    ramp.follows(
            {{0, foot.tilted(-10)}, {0.6f, foot.tilted(-10)}, {1, foot.tilted(-degrees(maths::atan2(Reach, -Beach)))}})
        .untouchable();
    // The logs run from the ledge's edge down to the ramp's face: the left pair and the right, each broken by a blow.
    const char* logs[] = {"rampLog0", "rampLog1", "rampLog2", "rampLog3"};
    for (int k = 0; k < 4; ++k) {
        const float side = k < 2 ? -1.0f : 1.0f;
        const float x = side * (2 + 1.2f * float(k % 2));
        const Spot at = onWay(WayX + x, -0.4f, LedgeZ - 2).tilted(62 + 4 * float(k % 2));
        Prop& log = scene.place(logs[k], prism(7, 0.45f, 20, theme().wood, 0.1f), at);
        log.moves([=](float t) {
               return Spot(Vec3{side * 3 * t, -14 * t * t, 3 * t}).rolled(side * 70 * t);
           })
            .from(ledge)
            .touchShape();
    }
    // Between and above the logs the ramp's face takes the blow, just in front of its boards and behind the logs.
    scene.place("targetRampBreak", {}, foot.tilted(-10))
        .from(ledge)
        .touch({9, length - 2, 0.2f}, {0, length / 2, -0.75f});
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
        frame.decorate(ring(0.52f, 0.68f, 0.1f, theme().trim, 16), {c.x, c.y, 0.05f});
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
            // Thin enough, and far enough apart, that two tiles trading places pass over the others on their lifts.
            Shape ringShape = rim(rectangle(1.16f, 1.16f, 0.2f), 0.12f, 0.06f, Accent);
            if (stopper)
                ringShape += box({1.1f, 0.34f, 0.06f}, Brass, 0.02f).at(0, -0.4f, 0) +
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
    View& across = scene.view("camAcross", ahead(WayX, Beach, AcrossZ + 5), ahead(WayX, Beach + 6, AcrossZ - 30));
    ledge.zoom("zoomAcross", ahead(WayX, Beach + 0.2f, AcrossZ + 6), ledge.eye());
    scene.via("zoomAcross", 0, ahead(WayX, Beach / 2 + View::EyeHeight, LedgeZ - 10), ahead(WayX, Beach + 4, AcrossZ));
    props::barrel(scene, "barrel21", onWay(WayX + 14, Beach, AcrossZ + 8)).from(across);
    props::barrel(scene, "barrel22", onWay(WayX + 16.5f, Beach, AcrossZ + 10)).from(across);

    struct Stand {
        int number;
        Spot at;
    };
    const Stand stands[] = {{1, onWay(WayX - 12, Beach, AcrossZ - 22).yawed(-25)},
                            {2, onWay(WayX, Beach, AcrossZ - 26)},
                            {3, onWay(WayX + 12, Beach, AcrossZ - 22).yawed(25)}};
    for (const Stand& stand : stands) {
        const std::string a = "A" + std::to_string(stand.number);
        const std::string slabName = "PuzzleSlab" + a;
        Prop& slab =
            scene.place(slabName, block({12, 17, 1.4f}, Sandstone) + block({13, 1, 2}, SeaGreen).at(0, 17), stand.at);
        slab.untouchable();
        View& close = slab.closeUp("cam" + a, {stand.number == 3 ? 13 : 8.4f, 11.6f}, Spot(0, 9, 0));
        // The first panel's frame is named under its slab, the third's at the scene's root.
        Prop& frame = stand.number == 3 ? scene.place("A3Frame", {}, stand.at.moved(0, 8.6f, -0.75f))
                                        : slab.place(a + "Frame", {}, Spot(0, 8.6f, -0.75f));
        frame.unit(50);
        buildDropPanel(frame, close, stand.number);
        frame.untouchable();
        across.zoom("zoom" + a);
        // The third panel keeps the boat's key in a niche at its upper right, behind a little door of brass.
        if (stand.number == 3) {
            slab.decorate(plate(1.8f, 2, 0.4f, theme().panel, 0.05f), Spot(4.8f, 12.4f, -0.55f));
            slab.place("key0PickUp", props::key(polygon(4, 0.6f)), Spot(4.8f, 12.4f, -0.9f))
                .from(close)
                .touch(0.3f)
                .item(L::itemKinds[L::Items::Key0]);
            slab.place("Key0Lock",
                       box({1.7f, 1.9f, 0.3f}, Brass, 0.05f) + glyphs::padlock(theme().trim).scaled(1).at(0, 0, -0.2f),
                       Spot(4.8f, 12.4f, -1.3f))
                .glides({0, 2.1f, 0})
                .untouchable();
        }
        // The doors of stone before the second and third panels, which part as the panel before is solved.
        if (stand.number > 1) {
            for (const auto& [side, name] : {std::pair{-1.0f, "PuzzleSlabDoorL"}, std::pair{1.0f, "PuzzleSlabDoorR"}}) {
                Prop& half =
                    scene.place(name + a, block({6.4f, 17.6f, 0.8f}, Coral) + shellMark(2).at(-side * 1.6f, 9, -0.45f),
                                stand.at.moved(side * 3.2f, 0, -2.2f));
                // The third stand turns toward the middle one, whose slab stands just behind its left door's way:
                // its halves part and come forward, clear of that slab's edge.
                half.slides({side * 6.6f, 0, stand.number == 3 ? -1.8f : 0}).untouchable();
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
    // The way to the water passes left of the first panel.
    View& cross =
        scene.view("camCannonCross", ahead(CrossX, Beach, CannonCrossZ), ahead(CrossX + 4, Beach + 4, DockZ - 20));
    across.zoom("zoomCannonCross", ahead(WayX - 10, Beach + 0.2f, AcrossZ - 12));
    scene.via("viaCannonCross0", ahead(CrossX + 2, Beach + View::EyeHeight, AcrossZ - 8),
              ahead(CrossX, Beach + 4, CannonCrossZ - 20));
    props::barrel(scene, "barrel23", onWay(CrossX - 12, Beach, CannonCrossZ - 4)).from(cross);
    props::barrel(scene, "barrel24", onWay(CrossX - 14, Beach, CannonCrossZ - 1)).from(cross);

    // The cannon stands on the left, its muzzle raised over the water towards the temple.
    const Spot gun = onWay(CrossX - 4, Beach, DockZ + 2);
    scene
        .place("CannonBase",
               block({6, 2, 8}, theme().wood, 0.1f) +
                   disc(1.6f, 0.8f, theme().metal).yawed(90).at(3.4f, 1.6f, -1.5f).withMirror(),
               gun)
        .untouchable();
    constexpr float Raise = 14;
    const Shape barrel = prism(10, 1.5f, 11, theme().metal, 0.1f).tilted(90 - Raise).at(0, 3.2f, -4.2f);
    const Bounds reach = barrel.bounds();
    Prop& cannon = scene.place("Cannon", barrel, gun);
    View& atCannon = scene.view("camCannon", gun.moved(6, 0, -15).position, gun.moved(0, 3.5f, -1).position);
    // The cannon takes a touch on its barrel and on its hatch standing open, short of the lever on its cheek; on the
    // hub in which the lever turns; and on the lever once it is spent, pulled over: that is taken just behind it,
    // where the lever at rest stands in front.
    constexpr float Cheek = 1.6f, HatchOpenTop = 7;
    const float top = std::max(reach.max.y + 0.4f, HatchOpenTop), bottom = reach.min.y - 0.4f;
    const float front = reach.min.z - 0.4f, back = reach.max.z + 0.4f;
    const Spot leverAt(2.4f, 2.2f, -3.4f);
    const Shape hub = disc(0.8f, 0.9f, theme().metal, 12).at(2.4f, 2.2f, -3.4f + 0.45f);
    cannon.decorate(hub);
    cannon.from(atCannon).touchShape(
        box({2 * Cheek, top - bottom, back - front}, theme().metal).at(0, (top + bottom) / 2, (front + back) / 2) +
        box({5, 3.2f, 1}, theme().metal).at(Cheek + 2.5f, 3, -2.3f) + hub);
    cross.zoom("zoomCannon", gun.moved(5, 0, -7).position);
    // The hatch over the breech, and the firing lever on the cannon's right cheek, pulled over to the right.
    cannon.place("CannonHatch", box({1.8f, 0.3f, 1.8f}, Brass, 0.05f), Spot(0, 4.9f, -3.2f))
        .swings(-110, Vec3::right, {0, 0, -0.9f})
        .untouchable();
    // The rod and its grip are what the finger takes and pulls over; the hub stays with the cannon.
    const Shape rod = solids::rod({}, {0, 3.4f, 0}, 0.22f, theme().metal);
    Prop& lever = cannon.place("CannonLeverPlaced", rod, leverAt);
    lever.swings(70, Vec3::back)
        .from(atCannon)
        .touchShape(rod + props::leverGrip().at(0, 3.4f))
        .heldAnywhere(3.4f, Vec3::back);
    lever.place("LeverTarget", props::leverGrip(), Spot(0, 3.4f, 0)).untouchable();
    // The ball waits over the breech, clear of the hatch as it swings up, and drops in once the hatch stands open.
    scene.place("CannonballPlaced", solids::ball(0.9f, theme().metal, 1), gun.moved(0, 7.7f, -3.2f))
        .follows({{0, gun.moved(0, 7.7f, -3.2f)}, {0.8f, gun.moved(0, 7.7f, -3.2f)}, {1, gun.moved(0, 4.3f, -2.6f)}})
        .untouchable();
    // The ball's flight: out of the muzzle, high over the water, and down over the temple's wall onto the crossing's
    // inner doors. It waits inside the barrel until it is fired, and its view rides behind it.
    const Vec3 muzzle = gun.moved(0, 5.6f, 1).position;
    const Vec3 doors = ahead(WayX + 12, Beach + 5, TempleZ - 32);
    Prop& shot = scene.place("CannonProjectile", solids::ball(0.9f, theme().metal, 1), Spot(muzzle));
    shot.moves([=](float t) { return Spot((doors - muzzle) * t + Vec3{0, 260 * t * (1 - t), 0}); }).untouchable();
    const Vec3 heading = normalized(doors - muzzle);
    scene.view("camProjectile", Spot(muzzle + heading * 4 + Vec3{0, 2.5f, 0}).lookingAt(muzzle + heading * 60));

    // The jetty on the right, the boat moored at its end.
    scene.place("Dock", jetty(8, 22, 4), onWay(BoatX, Sea + 2.6f, DockZ - 2)).untouchable();
    return cross;
}

/// The boat: its panel rises on the key, and its two buttons sail it to the far shore and back; its view rides it.
View& buildBoat(Scene& scene, View& cross) {
    const Spot home = onWay(BoatX, Sea + 0.6f, DockZ - 10);
    Prop& boat = scene.place("Boat", ferry(16, 7), home);
    // It eases out of the dock and into the far one, before the temple's door.
    const float crossing = (DockZ - 10) - (FarDockZ + 18);
    boat.moves([=](float t) {
            const float s = t * t * (3 - 2 * t);
            return Spot((WayX + 12 - BoatX) * s, 0, crossing * s);
        })
        .untouchable();
    View& aboard = scene.view("camBoat", home.moved(0, 0.4f, -5.5f).position, home.moved(0, 5, 18).position);
    cross.zoomArea("zoomBoat", home.moved(0, 2, 0), {7, 4, 14});
    // A lectern at the bow; the key raises its top with the two buttons out of its case.
    const Spot lectern = Spot(0, 0.4f, 2.5f);
    boat.decorate(box({3.8f, 6.4f, 2}, SeaGreen, 0.1f).at(0, 3.2f, 0), lectern);
    Prop& panel =
        boat.place("boatPanel", box({3.6f, 2.4f, 1.6f}, theme().wood, 0.1f).at(0, 1.2f), lectern.moved(0, 4.4f, 0));
    panel.slides({0, 2.4f, 0}).untouchable();
    Prop& frame = panel.place("boatControlsFrame", rim(rectangle(3.4f, 1.6f), 0.2f, 0.2f, Brass),
                              Spot(0, 2.5f, -0.3f).tilted(-50));
    frame.untouchable();
    for (const auto& [name, x, roll] : {std::tuple{"boatBackward", -0.8f, 180.0f}, {"boatForward", 0.8f, 0.0f}}) {
        frame.decorate(props::buttonFrame(0.5f), {x, 0, 0});
        frame.place(name, props::button(0.5f, glyphs::arrow(Shell).rolled(roll - 90).scaled(0.5f)), {x, 0, -0.05f})
            .from(aboard);
    }
    Prop& slot = panel.place("key0Base", props::socket(polygon(4, 0.6f)), Spot(0, 1.1f, -0.82f));
    slot.from(aboard);
    Prop& key = slot.place("key0Placed", props::key(polygon(4, 0.6f)), Spot(0, 0, -0.2f));
    key.from(aboard).touchShape().forwardsTo("key0Base");
    accentSpentOnceShown(slot, key);
    return aboard;
}

/// The temple on the far shore: its boarded door, the crossing inside open to the sky, the inner doors that the ball
/// blasts, the shaft behind them nailed shut, and the climb down to the portal's room.
scene157::TempleSites buildTemple(Scene& scene, View& start, View& aboard) {
    const Spot front = onWay(WayX + 12, Beach, TempleZ);
    scene.decorate(block({34, 1, 30}, Sandstone), front.moved(0, -1, -14));
    scene.decorate(jetty(8, 10, 6), onWay(WayX + 12, Sea + 2.6f, FarDockZ - 2));
    // The temple's walls, its door in the middle of the front, round the crossing; its stepped crown stands behind.
    Prop& shell =
        scene.place("TempleIcross",
                    wall(17, 24, 3).at(-11.5f, 0, 0) + wall(17, 24, 3).at(11.5f, 0, 0) + wall(6, 8, 3).at(0, 16, 0) +
                        wall(50, 24, 3).yawed(90).at(-20, 0, 25) + wall(50, 24, 3).yawed(90).at(20, 0, 25) +
                        wall(40, 24, 3).at(0, 0, 50) + gateway(8, 14).at(0, 0, -1.6f),
                    front);
    shell.untouchable();
    scene.place("TempleI1", temple(60, 40, 46), front.moved(0, 0, 76)).untouchable();

    View& planks = scene.view("camPlanks", front.moved(0, 0, -20).position, front.moved(0, 7, 0).position);
    aboard.zoom("zoomPlanks", front.moved(0, 0.2f, -16).position,
                onWay(WayX + 12, Sea + 1 + View::EyeHeight, FarDockZ + 23.5f).position);
    boardUp(shell, "plank1_", Spot(0, 0, -1.8f), 3, 7);
    scene.place("plank1Target", {}, front.moved(0, 7, -2.8f)).from(planks).touch({8, 12, 1});

    // The crossing: the discs on the left, the gauges on the right, the five inner doors ahead.
    const Spot hall = front.moved(0, 0, 20);
    View& crossing = scene.view("camIcross", hall.moved(0, 0, -12).position, hall.moved(0, 6, 12).position);
    planks.zoomArea("zoomIcross", front.moved(0, 7, 1), {7, 13, 2});
    // Its floor leaves the shaft's mouth open behind the inner doors.
    const Color floor = Sandstone.shaded(0.9f);
    scene.decorate(block({38, 0.6f, 34}, floor).at(0, 0, -5) +
                       block({14.5f, 0.6f, 15}, floor).at(11.75f, 0, 19.5f).withMirror() +
                       block({9, 0.6f, 5.5f}, floor).at(0, 0, 24.25f),
                   hall.moved(0, -0.6f, 0));
    // The inner doors stand in a row across the crossing; the ball breaks them all. The shaft lies behind the middle
    // one, and the second page behind the one right of it, which is swept aside round its niche.
    const Spot row = hall.moved(0, 0, 12);
    scene
        .place("InteriorExtraWalls",
               wall(4, 24, 2).at(-17, 0, 0) + wall(4, 24, 2).at(17, 0, 0) + wall(34, 10, 2).at(0, 12, 0), row)
        .untouchable();
    Prop& doorway = scene.place("Empty", {}, row);
    doorway.untouchable();
    constexpr float DoorX[] = {0, -12, -6, 6, 12};
    for (int k = 0; k < 5; ++k) {
        const Spot at(DoorX[k], 0, 0);
        // The middle door and the two on its left fall together away from the niche, the one on the right away
        // from the shaft's mouth.
        const float fall = DoorX[k] <= 0 ? -1 : 1;
        Prop& leaf = doorway.place(numbered("TikiHouseDoor", k),
                                   box({5.8f, 11.6f, 0.8f}, theme().wood, 0.1f).at(0, 5.8f) +
                                       box({5.8f, 0.5f, 0.9f}, SeaGreen, 0.05f).at(0, 8),
                                   at);
        if (k == 3)
            leaf.swings(-100, Vec3::up, {0, 0, 3.2f}).untouchable();
        else
            leaf.moves([=](float t) {
                    return Spot(Vec3{fall * 2 * t, 0, 6 * t}).tilted(88 * t).yawed(fall * 20 * t);
                })
                .untouchable();
    }
    // The niche behind the fourth door; what lies on the axis that the door turns about stays where it is.
    Prop& niche = scene["TikiHouseDoor3"];
    scene.decorate(block({5.6f, 0.5f, 5}, Sandstone) + wall(5.6f, 12, 1).at(0, 0, 6) +
                       wall(6, 12, 1).yawed(90).at(-3, 0, 3.2f).withMirror(),
                   row.moved(6, 0, 0.4f));
    niche.place("note2", props::note(), Spot(0, 0.6f, 3.2f).tilted(90)).from(crossing).touch(0.4f);
    // The stone rests on the page by the lowest point of its rounded foot, so that dragged aside it passes over it.
    niche.place("note2Rock", seaRock(5, 0.55f), Spot(0, 1.8f, 3.2f)).slides({0, 0, 1.9f}).untouchable();
    niche.place("note2Target", {}, Spot(0, 1.4f, 3.2f)).from(crossing).touch({4, 3, 3});

    // The shaft behind the middle door, nailed shut over its mouth; a ladder and a rope lead down.
    const Spot mouth = row.moved(0, 0, 5);
    View& shaft = scene.view("camShaft", row.moved(0, 0, 0.6f).position, mouth.moved(0, -6, 3).position);
    crossing.zoom("zoomShaft", row.moved(0, 0.2f, 2).position);
    scene.decorate(rim(rectangle(9, 9), 1, 0.8f, Sandstone).laidFlat(), mouth.moved(0, 0.1f, 0));
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -1.6f : 1.6f;
        const std::string name = "plank2_" + std::to_string(k);
        Prop& irons = shell.place(name, box({0.8f, 0.5f, 0.8f}, SeaGreen, 0.05f).at(0, 0, 4.6f).withMirror(),
                                  shell.local(mouth.moved(x, 0.3f, 0)));
        irons.untouchable();
        irons
            .place(name + "debris", box({2.8f, 0.6f, 10}, theme().wood, 0.1f), Spot(0, 0.2f, 0))
            // Each board is knocked up off the mouth and out through the doorway onto the crossing's floor, out of
            // the way down and clear of the doors fallen beside the mouth and of the niche.
            .moves([=](float t) {
                return Spot(Vec3{0, 6 * t * (1 - t) - 0.2f * t, -15 * t}).rolled(x * 6 * t);
            })
            .untouchable();
    }
    scene.place("plank2Target", {}, mouth.moved(0, 0.4f, 0)).from(shaft).touch({8, 1, 8});
    Shape rungs;
    for (int r = 0; r < 20; ++r) rungs += box({3.2f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, -1 - 2 * float(r), 0);
    scene
        .place("Ladder", box({0.4f, 40, 0.4f}, theme().wood, 0.05f).at(1.6f, -20, 0).withMirror() + rungs,
               mouth.moved(0, 0, 3.6f))
        .untouchable();
    scene.place("Rope", box({0.2f, 40, 0.2f}, Thatch, 0).at(0, -20, 0), mouth.moved(3.4f, 0, -3)).untouchable();

    // The portal's room, deep under the crossing.
    const Spot room = front.moved(0, RoomFloor - Beach, 40);
    // It looks between the portal ahead and the way on to the right.
    View& portalRoom = scene.view("camPortalRoom", room.moved(-4, 0, -4).position, room.moved(10, 7, 20).position);
    shaft.zoomArea("zoomPortalRoom", mouth.moved(0, 0.4f, 0), {8, 1, 8});
    scene.via("zoomPortalRoom", 0, mouth.moved(0, View::EyeHeight, -2).position, mouth.moved(0, -10, 3).position);
    scene.via("zoomPortalRoom", 1, mouth.moved(0, -16, 1).position, mouth.moved(0, -40, 3).position);
    scene.via("zoomPortalRoom", 2, room.moved(0, View::EyeHeight + 6, 0).position, room.moved(0, 8, 20).position);
    scene.decorate(block({60, 1, 70}, Sandstone.shaded(0.8f)).at(0, -1, 14) + wall(60, 30, 2).at(0, 0, 46) +
                       wall(70, 30, 2).yawed(90).at(-30, 0, 14) + wall(60, 30, 2).at(0, 0, -20),
                   room);
    scene.place("elevatorRbase", block({6, 1.6f, 6}, theme().trim), room.moved(-14, 0, 6)).untouchable();
    const Spot portalAt = room.moved(0, 0, 34);
    View& before = scene.view("camPortal", portalAt.moved(0, 0, -24).position, portalAt.moved(0, 10, 0).position);
    episode5::portal(before, portalAt);
    portalRoom.zoom("zoomPortal", portalAt.moved(0, 0.2f, -20).position);

    // The slot of the portal's tile, high on the crossing's right wall over the gauges.
    const Spot wallAt = hall.moved(18.4f, 0, 2).yawed(90);
    Prop& slot =
        scene.place("PortalKeyTileTarget", props::socket(rectangle(2.4f, 2.4f)), wallAt.moved(-3, 18.5f, -0.2f));
    slot.from(crossing);
    Prop& placedTile = scene.place(
        "PortalKeyTilePlaced", plate(2.2f, 2.2f, 0.3f, Brass, 0.05f) + glyphs::star(Coral).scaled(1.2f).at(0, 0, -0.2f),
        wallAt.moved(-3, 18.5f, -0.55f));
    // Set in its slot the tile stands proud of it, and the valve's turn presses it home, within the slot's rim.
    placedTile.slides({0, 0, 0.17f}).from(crossing).touchShape().forwardsTo("PortalKeyTileTarget");
    accentSpentOnceShown(slot, placedTile);
    scene.decorate(block({10, 1, 2}, Sandstone), wallAt.moved(0, 15, 0));
    // The third page's little door stands on the pier between the last inner door and the right wall, facing the way
    // in, so that it is seen past the gauges; it turns aside round the page, which stays where it lies.
    Prop& pageDoor = scene.place(
        "note3Door", block({3.4f, 4.6f, 0.6f}, theme().wood) + props::noteSign().scaled(1.4f).at(0, 2.3f, -0.35f),
        row.moved(16.7f, 7, -2.4f));
    pageDoor.swings(-100, Vec3::up, {0, 0, 1}).untouchable();
    pageDoor.place("note3", props::note(), Spot(0, 2.3f, 1)).from(crossing).touch(0.4f);

    return {scene,
            start,
            crossing,
            portalRoom,
            onWay(-14, 0, HouseZ + 6).yawed(-25),
            hall.moved(-17, 0, 0).yawed(-90),
            hall.moved(17, 0, 0).yawed(90),
            room.moved(26, 0, 8).yawed(90)};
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
