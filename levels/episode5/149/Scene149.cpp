#include "levels/episode5/149/Level149.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <array>
#include <string>
#include <vector>

// The tide temple, at noon on the fourth day, at the top of the spring tide. A stepped temple stands in the lagoon,
// each of its terraces ten high; the raft before it carries four buttons, one for each height of the water, and the
// water lifts the raft from terrace to terrace. At the foot, bared at low water, the chest waits before the sluice gate
// of the portal's court. The first terrace keeps two boards of path tiles set in its floor, the second a door of two
// locks and a third board on the door to the island, where two slabs of island stones are joined by lines; the top
// keeps a pulley over a well and the shrine of the two dials.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level149;

/// Noon at the top of the spring tide: the sun high and a little behind the right shoulder, a thin bright haze.
constexpr Theme springTide = lagoonAt({.zenith = Color::hex(0x2f7fd0),
                                       .horizon = Color::hex(0xcdebf2),
                                       .sun = {1.3f, 1.22f, 1.06f},
                                       .skyLight = {0.56f, 0.68f, 0.78f},
                                       .groundLight = {0.62f, 0.74f, 0.7f},
                                       .sunDirection = {0.25f, 0.93f, 0.27f},
                                       .fogDensity = 0.0024f,
                                       .clouds = 0.25f});

/// Each terrace stands ten above the one below; the water rises thirty from the foot to the top. The raft's deck is
/// at the height of the terrace that the water serves.
constexpr float Storey = 10, Rise = 3 * Storey, WaterBelowDeck = 0.8f;
/// The faces of the terraces along the way, from the foot; the raft lies twelve before the foot, and the water lifts
/// it straight up, clear of all that stands on the terraces.
constexpr float FootFace = 14, Face1 = -16, Face2 = -46, Face3 = -76, Back = -130;
constexpr float RaftX = -10, RaftZ = FootFace + 12;
/// The portal's court is cut into the first terrace on the right, behind a sluice gate.
constexpr float CourtLeft = 8, CourtRight = 36, CourtFront = Face1 - 4, CourtBack = -66;
constexpr float GateX = 18, GateWidth = 10, GateHeight = 16;
constexpr float DoorWidth = 10, DoorHeight = 13;

Spot on(float x, float y, float z) {
    return onWay(x, y, z);
}
Vec3 pt(float x, float y, float z) {
    return ahead(x, y, z);
}
/// Where the raft's deck lies at a height of the water.
Vec3 deckAt(float water) {
    return pt(RaftX, Rise * water, RaftZ);
}
Vec3 eyeAt(float water) {
    return deckAt(water) + Vec3{0, View::EyeHeight, 0};
}

/// A face looking to the walker's left, as a door in the left wall of a court is seen from the court.
Spot facingLeft(Spot spot) {
    return spot.yawed(-90);
}

void buildWorld(Scene& scene) {
    scene.place("ground", plate(900, 900, 1, theme().ground, 0).laidFlat(), on(0, -16, -60)).untouchable();
    episode5::sky(scene, south, -1, 12);
    scene.place("BGCliff1", cliff(160, 70, 40, 3), on(-150, -14, -220).yawed(20)).untouchable();
    scene.place("BGCliff2", cliff(200, 60, 40, 5), on(60, -14, -280)).untouchable();
    scene.place("BGCliff3", cliff(140, 80, 40, 7), on(210, -14, -150).yawed(-60)).untouchable();
    scene.emit(spray(60), on(0, 8, -40));
    ambience::birds(scene, on(0, 70, -80), 30, Shell);
    // Stilt huts of the temple's keepers stand in the shallows on either hand.
    for (const Spot& hut : {on(-70, -8, 20).yawed(30), on(74, -8, 30).yawed(-40), on(-90, -8, -40).yawed(80)})
        scene.decorate(stiltHut(10, 8, 12) + mooring(14).at(6, 0, -6), hut);
}

/// The temple: its foot and three terraces, each a course of pale stone; the portal's court cut into the first on the
/// right; the ladder of the builders from the foot to the first terrace.
void buildTemple(Scene& scene) {
    // A terrace is a mass of dressed stone with a face of courses and a sea-green coping along its front edge.
    const auto terrace = [](float width, float height, float depth) {
        return block({width, height, depth}, Sandstone, 0.1f) + wall(width, height, 2).at(0, 0, -depth / 2 + 1);
    };
    scene.place("Temple0", terrace(76, 16, FootFace - Back), on(0, -16, (FootFace + Back) / 2)).untouchable();
    // The first terrace: solid on the left, and on the right behind the court of the portal.
    constexpr float Left1 = CourtLeft + 36;
    const Shape first = terrace(Left1, Storey, Face1 - Back).at(-36 + Left1 / 2, 0, 0) +
                        terrace(CourtRight - CourtLeft, Storey, CourtBack - Back)
                            .at((CourtLeft + CourtRight) / 2, 0, (Face1 - CourtBack) / 2);
    scene.place("Temple1", first, on(0, 0, (Face1 + Back) / 2)).untouchable();
    scene.place("Temple2", terrace(68, Storey, Face2 - Back), on(-16, Storey, (Face2 + Back) / 2)).untouchable();
    scene.place("Temple3", terrace(60, Storey, Face3 - Back), on(-20, 2 * Storey, (Face3 + Back) / 2)).untouchable();
    // The court's walls: across its front, where the sluice gate stands, and along its right.
    const float gateLeft = GateX - GateWidth / 2, gateRight = GateX + GateWidth / 2;
    scene.decorate(wall(gateLeft - CourtLeft, GateHeight + 4, 4).at((CourtLeft + gateLeft) / 2, 0, 0) +
                       wall(CourtRight - gateRight, GateHeight + 4, 4).at((CourtRight + gateRight) / 2, 0, 0) +
                       wall(GateWidth, 4, 4).at(GateX, GateHeight, 0),
                   on(0, 0, CourtFront + 2));
    scene.decorate(wall(4, Storey + 6, CourtFront - CourtBack).at(CourtRight + 2, 0, 0),
                   on(0, 0, (CourtFront + CourtBack) / 2));
    scene
        .place("Ladder",
               rod({-1.4f, 0, 0}, {-1.4f, Storey + 3, 0}, 0.2f, theme().wood) +
                   rod({1.4f, 0, 0}, {1.4f, Storey + 3, 0}, 0.2f, theme().wood),
               on(-30, 0, Face1 + 1.2f))
        .untouchable();
    for (int rung = 1; rung < 7; ++rung)
        scene.decorate(rod({-1.4f, 0, 0}, {1.4f, 0, 0}, 0.15f, theme().wood),
                       on(-30, 1.8f * float(rung), Face1 + 1.2f));
}

/// The raft: it floats on the water, which carries it and its view, and on its bow the four buttons of the water, the
/// highest for the top terrace.
View& buildRaft(Scene& scene) {
    Prop& water = scene.place("Empty", {}, Spot(deckAt(0) + Vec3{0, -WaterBelowDeck, 0}));
    water
        .follows(
            {{0, Spot(deckAt(0) + Vec3{0, -WaterBelowDeck, 0})}, {1, Spot(deckAt(1) + Vec3{0, -WaterBelowDeck, 0})}})
        .untouchable();
    scene.place("water", landforms::water(1200, 1200), Spot(pt(0, -WaterBelowDeck, -60))).untouchable();
    View& raft = scene.view("camMain", pt(RaftX, 0, RaftZ + 5), pt(RaftX, 8, Face1));
    const Spot bow = on(RaftX, 0, RaftZ);
    scene.place("raft0", ferry(16, 10), bow.moved(0, 0, -3)).untouchable();
    Prop& pedestal =
        scene.place("panelPedestal", box({1.2f, 5, 1.2f}, SeaGreen, 0.08f).at(0, 2.5f), bow.moved(0, 0, 4.5f));
    pedestal.untouchable();
    Prop& panel = scene.place("PuzzlePanelD1", props::panel({6.6f, 2.4f}), bow.moved(0, 5.6f, 4.3f).tilted(50));
    panel.untouchable();
    // In a row that climbs like the temple: the foot on the left, the top terrace on the right; each button shows its
    // terrace's steps.
    for (int button = 0; button < 4; ++button) {
        const float x = 2.4f - 1.6f * float(button);
        const int storeys = 3 - button;
        Shape steps;
        for (int s = 0; s <= storeys; ++s)
            steps += plate(0.8f - 0.18f * float(s), 0.14f, 0.05f, Shell, 0).at(0, -0.3f + 0.19f * float(s));
        panel.decorate(props::buttonFrame(0.62f), {x, 0, 0});
        panel.place(numbered("waterButton", button), props::button(0.62f, steps), {x, 0, -0.05f}).from(raft);
    }
    return raft;
}

/// A board of path tiles set into a floor: its frame laid flat, its cells' lamps that grow under the tiles as the path
/// reaches them, the lamps of its exits and the lamp where the path comes in.
struct FlatBoard {
    std::string_view tile, cell, end; ///< "P1tile", "P1highlight", "P1highlightEnd"
    int digits;
    std::vector<Vec2> slots;     ///< Where each slot lies, by slot.
    std::vector<Vec2> cells;     ///< Where each cell lies, by cell.
    std::vector<Vec2> bareCells; ///< Cells without a tile.
    Vec2 exit, entry;
    std::span<const int> values;
};

constexpr float Pitch = 2.6f, TileSide = 2.0f, CellSide = 2.6f;
/// A tile of a floor board lies just over its cell's lamp, and dips past the tile that it trades places with.
constexpr float TileRest = 0.024f, TileDepth = 0.002f, LampDepth = 0.002f;
constexpr float Unlit = 0.01f;

/// What a tile shows: the way in which it turns the path, or both ways for the one that splits it.
Shape tileFace(int value) {
    const Paint ink = SeaGreen;
    if (value == L::Plain) return {};
    if (value == L::Split)
        return glyphs::arrow(ink).scaled(0.7f).at(0, 0.45f) + glyphs::arrow(ink).rolled(180).scaled(0.7f).at(0, -0.45f);
    const float rolls[] = {0, 90, 180, -90};
    return glyphs::arrow(ink).rolled(rolls[value]).scaled(1.1f);
}

/// A lamp under a tile, laid on the floor and grown from nothing as the path reaches it.
Prop& lamp(Prop& frame, std::string_view name, Vec2 at, float side) {
    Prop& cell = frame.place(name, plate(side, side, LampDepth, shining(Shallows), 0), {at.x, at.y, -LampDepth});
    cell.startsScaled({Unlit, Unlit, Unlit})
        .moves([](float) { return Spot(); })
        .scales([](float t) { return std::max(t, Unlit) / Unlit; })
        .untouchable();
    return cell;
}

Prop& flatBoard(Scene& scene, std::string_view frameName, const FlatBoard& board, const Spot& at, Vec2 size,
                std::string_view camera, View*& close) {
    Prop& frame = scene.place(frameName, props::panel(size), at.tilted(90));
    frame.untouchable();
    close = &frame.closeUp(camera, size + Vec2{1.5f, 1.5f});
    for (std::size_t c = 0; c < board.cells.size(); ++c)
        lamp(frame, numbered(board.cell, int(c), board.digits), board.cells[c], CellSide);
    lamp(frame, board.end, board.exit, CellSide);
    // The way out is framed in brass, lit or not.
    frame.decorate(rim(rectangle(CellSide + 0.2f, CellSide + 0.2f), 0.22f, 0.06f, Brass) +
                       shellMark(1.4f).at(0, 0, -0.02f),
                   {board.exit.x, board.exit.y, -0.04f});
    for (const Vec2 bare : board.bareCells)
        frame.decorate(plate(TileSide, TileSide, TileDepth, Sandstone.shaded(0.75f), 0), {bare.x, bare.y, -TileRest});
    frame.decorate(plate(CellSide - 0.3f, CellSide - 0.3f, 0.05f, shining(Shallows), 0).scaled(0.5f),
                   {board.entry.x, board.entry.y, -0.05f});
    frame.decorate(glyphs::arrow(Shallows).scaled(0.8f).at(board.entry.x, board.entry.y + 0.9f, -0.06f));
    for (std::size_t t = 0; t < board.slots.size(); ++t) {
        const int value = board.values[t];
        const Vec2 s = board.slots[t];
        Prop& tile = frame.place(numbered(board.tile, int(t), board.digits),
                                 plate(TileSide, TileSide, TileDepth, value == L::Plain ? Sandstone : Ochre, 0) +
                                     rim(rectangle(TileSide, TileSide), 0.09f, TileDepth, Accent) +
                                     tileFace(value).scaled({1, 1, 0.01f}).at(0, 0, -TileDepth),
                                 {s.x, s.y, -TileRest});
        tile.from(*close).touch({TileSide + 0.3f, TileSide + 0.3f, 0.8f});
    }
    return frame;
}

Vec2 cellAt(int column, int row, int columns, int rows) {
    return {Pitch * (float(column) - float(columns - 1) / 2), Pitch * (float(rows - 1) / 2 - float(row))};
}

/// The foot of the temple, bared at low water: the chest, the rock of the first page, the anchor, the sluice gate of
/// the portal's court and the court itself.
void buildFoot(Scene& scene, View& raft) {
    View& foot = scene.view("camMiddle", pt(6, 0, FootFace - 2), pt(6, 5, Face1));
    raft.zoom("zoomMiddle", pt(-4, 0, FootFace - 12), eyeAt(0));
    // The chest against the first terrace, its key's hole in front and the portal's key inside.
    const Spot chestAt = on(-6, 0, Face1 + 3.5f);
    // An open box under a lid, so that the key lies inside it.
    const Shape box4 = block({7, 1, 4}, theme().wood) + block({3, 1.8f, 3}, Sandstone).at(0, 1) +
                       box({7, 3.2f, 0.4f}, theme().wood, 0.05f).at(0, 2.6f, 1.8f) +
                       box({7, 3.2f, 0.4f}, theme().wood, 0.05f).at(0, 2.6f, -1.8f) +
                       box({0.4f, 3.2f, 3.2f}, theme().wood, 0.05f).at(3.3f, 2.6f).withMirror() +
                       box({7.3f, 0.5f, 4.3f}, Brass, 0.05f).at(0, 2);
    Prop& chest = scene.place("Chest", box4, chestAt);
    chest.untouchable();
    View& chestView = scene.view("camChest", pt(-6, 0, Face1 + 13), pt(-6, 2.5f, Face1 + 3.5f));
    foot.zoom("zoomChest", pt(-6, 0, Face1 + 9));
    Prop& lid = chest.place("ChestTop", box({7.2f, 1.2f, 4.2f}, theme().wood.shaded(0.85f), 0.1f).at(0, 0.6f, -2.1f),
                            Spot(0, 4.2f, 2.1f));
    lid.swings(100, Vec3::right).untouchable();
    chest.place("chestKeyTarget", props::socket(polygon(4, 0.45f)), Spot(0, 2.6f, -2.05f)).from(chestView);
    chest.place("PortalKeyPickup", props::portalKey(), Spot(0, 3.1f, 0).tilted(90))
        .from(chestView)
        .item(L::itemKinds[L::Items::PortalKey]);
    scene.place("chestKeyPlaced", props::key(polygon(4, 0.45f)).shape, chestAt.moved(0, 2.6f, -2.35f))
        .swings(90, towardsViewer)
        .untouchable();
    // The rock that hides the first page, and the anchor left on the stones.
    scene.place("note1Rock", seaRock(4, 0.35f), on(12, 0, FootFace - 19))
        .moves([](float t) {
            return Spot(Vec3{3.5f * t, 0.6f * t, 1.5f * t}).rolled(-40 * t);
        })
        .from(foot)
        .touch(0.3f);
    scene.place("note1", props::note(), on(12, 0.2f, FootFace - 19).yawed(20).tilted(85)).from(foot);
    scene
        .place("anchorPickup",
               rod({0, 0, 0}, {0, 3.2f, 0}, 0.22f, SeaGreen) + ring(0.4f, 0.7f, 0.25f, Brass, 12).at(0, 3.5f) +
                   rod({-1.4f, 0.8f, 0}, {1.4f, 0.8f, 0}, 0.2f, SeaGreen) +
                   ring(1.1f, 1.4f, 0.25f, SeaGreen, 16, 0.55f, 0.95f).at(0, 1.3f),
               on(-2, 0.25f, FootFace - 8).tilted(-90).yawed(30))
        .from(foot)
        .item(L::itemKinds[L::Items::Anchor])
        .touch(0.4f);
    // The sluice gate, in its frame of two tall pylons; pulled up by its handle, it opens the portal's court.
    const Spot gateAt = on(GateX, 0, CourtFront);
    scene.decorate(block({3, GateHeight * 2 + 2, 5}, Sandstone).at(-GateWidth / 2 - 1.5f, 0).withMirror() +
                       box({GateWidth + 6, 1.2f, 5.4f}, SeaGreen, 0.06f).at(0, GateHeight * 2 + 2),
                   gateAt);
    View& gateView = scene.view("camTrapDoor", pt(GateX, 0, CourtFront + 13), pt(GateX, 10, CourtFront));
    foot.zoom("zoomTrapDoor", pt(GateX, 0, CourtFront + 6));
    Prop& gate = scene.place("trapDoor",
                             block({GateWidth, GateHeight, 1.4f}, theme().wood) +
                                 box({GateWidth, 0.8f, 1.6f}, SeaGreen, 0.05f).at(0, GateHeight - 1) +
                                 box({GateWidth, 0.8f, 1.6f}, SeaGreen, 0.05f).at(0, 1),
                             gateAt);
    gate.from(gateView).touch();
    const float pulled = gate.fingerTravel(0.3f, Spot(0, 5, -1), Vec3::up);
    gate.slidesThenRuns({0, GateHeight + 1, 0}, pulled, 0.6f);
    gate.place("HandlePlaced",
               rod({-1.6f, 0, 0}, {1.6f, 0, 0}, 0.3f, Brass) + rod({-1.6f, 0, 0}, {-1.6f, 0, 0.9f}, 0.25f, Brass) +
                   rod({1.6f, 0, 0}, {1.6f, 0, 0.9f}, 0.25f, Brass),
               Spot(0, 5, -1.6f))
        .from(gateView)
        .touchShape()
        .forwardsTo("trapDoor");
    // The court of the portal, behind the gate.
    scene.via("zoomPortal", 0, pt(GateX, 8, CourtFront + 4), pt(GateX, 8, CourtFront - 10));
    scene.via("zoomPortal", 1, pt(GateX, 8, CourtFront - 4), pt(GateX, 8, CourtFront - 20));
    const Spot portalAt = on(22, 0, CourtBack + 14);
    View& portalView = scene.view("camPortal", pt(22, 0, CourtBack + 40), pt(22, 11, CourtBack + 14));
    gateView.zoom("zoomPortal", pt(GateX, 0, CourtFront - 3));
    scene
        .place("templePortal", block({CourtRight - CourtLeft, 0.4f, CourtFront - CourtBack}, theme().path),
               on((CourtLeft + CourtRight) / 2, 0, (CourtFront + CourtBack) / 2))
        .untouchable();
    episode5::portal(portalView, portalAt);
}

/// The first terrace: a walled hall open to the sky, its door on a handle, and in its floor two boards of path tiles,
/// the right one behind a low gate and beside the niche of the first key.
void buildFirstTerrace(Scene& scene, View& raft) {
    constexpr float Y = Storey, HallFront = Face1 - 10, HallBack = Face2;
    const Spot doorAt = on(-14, Y, HallFront);
    View& landing = scene.view("camFloor1", pt(-14, Y, Face1 + 2), pt(-14, Y + 6, HallFront));
    raft.zoom("zoomFloor1", pt(-14, Y, Face1 - 6), eyeAt(0.33f), 1.4f);
    constexpr float HallHeight = DoorHeight + 2;
    scene.decorate(wall(13, HallHeight, 2).at(-DoorWidth / 2 - 6.5f, 0) +
                       wall(13, HallHeight, 2).at(DoorWidth / 2 + 6.5f, 0) +
                       wall(DoorWidth, HallHeight - DoorHeight, 2).at(0, DoorHeight),
                   doorAt);
    scene.decorate(wall(2, HallHeight, HallFront - HallBack).at(-32, 0) +
                       wall(2, HallHeight, HallFront - HallBack).at(4, 0),
                   on(0, Y, (HallFront + HallBack) / 2));
    Prop& footer = scene.place("floor1DoorFooter", gateway(DoorWidth + 0.4f, DoorHeight), doorAt);
    footer.untouchable();
    Prop& door = footer.place("floor1Door", block({DoorWidth, DoorHeight, 1.2f}, Sandstone) +
                                                glyphs::chevron(Brass).rolled(180).scaled(2).at(0, 8, -0.65f));
    door.from(landing).untouchable();
    const float travel = door.fingerTravel(0.3f, Spot(0, 5, -0.9f), Vec3::down);
    door.slidesThenRuns({0, -DoorHeight + 0.6f, 0}, travel, 0.6f);
    door.place("floor1DoorHandle", props::handle({0, -2}, {2, 1.2f}).shape, Spot(0, 5, -0.9f))
        .from(landing)
        .touch(0.3f);
    View& hall = scene.view("camFloor1Inside", pt(-14, Y, HallFront - 2), pt(-14, Y, HallBack + 6));
    landing.zoom("zoomFloor1Inside", pt(-14, Y, HallFront - 3));
    scene
        .place("Table1", block({6, 2, 3}, Sandstone) + box({6.4f, 0.4f, 3.4f}, SeaGreen, 0.05f).at(0, 2),
               on(-28, Y, HallBack + 3))
        .untouchable();

    // The left board: six cells and a spare place for the arrow, the way out on the right of its top row.
    View* left = nullptr;
    const auto c3 = [](int column, int row) { return cellAt(column, row, 4, 3); };
    FlatBoard leftBoard{"P1tile",
                        "P1highlight",
                        "P1highlightEnd",
                        1,
                        {c3(1, 0), c3(2, 0), c3(1, 1), c3(2, 1), c3(2, 2), c3(3, 1), c3(3, 2)},
                        {c3(1, 0), c3(2, 0), c3(1, 1), c3(2, 1), c3(3, 1), c3(2, 2)},
                        {},
                        c3(3, 0),
                        c3(0, 1),
                        L::floor1LeftPuzzleValues};
    scene.place("PuzzleSlabP1", block({13, 0.6f, 10}, Sandstone.shaded(0.9f)), on(-21, Y - 0.5f, HallBack + 8))
        .untouchable();
    flatBoard(scene, "P1frame", leftBoard, on(-21, Y + 0.12f, HallBack + 8), {11, 8.5f}, "camP1", left);
    hall.zoom("zoomP1");

    // The right board, behind a low gate of two leaves that sink into the floor: four cells wide, the way out under
    // its right column.
    View* right = nullptr;
    const auto c4 = [](int column, int row) { return cellAt(column, row, 4, 4); };
    FlatBoard rightBoard{"P2tile",
                         "P2highlight",
                         "P2highlightEnd",
                         2,
                         {c4(0, 0), c4(1, 0), c4(3, 0), c4(0, 1), c4(1, 1), c4(2, 1), c4(3, 1), c4(0, 2), c4(1, 2),
                          c4(2, 2), c4(3, 2), c4(1, 3), c4(2, 3)},
                         {c4(0, 0), c4(1, 0), c4(2, 0), c4(3, 0), c4(0, 1), c4(1, 1), c4(2, 1), c4(3, 1), c4(0, 2),
                          c4(1, 2), c4(2, 2), c4(3, 2), c4(1, 3), c4(2, 3)},
                         {c4(2, 0)},
                         c4(3, 3),
                         c4(-1, 2),
                         L::floor1RightPuzzleValues};
    scene.place("PuzzleSlabP2", block({14, 0.6f, 13}, Sandstone.shaded(0.9f)), on(-6, Y - 0.5f, HallBack + 8))
        .untouchable();
    flatBoard(scene, "P2frame", rightBoard, on(-6, Y + 0.12f, HallBack + 8), {12.6f, 11.6f}, "camP2", right);
    hall.zoom("zoomP2");
    for (const auto& [name, side] : {std::pair{"P2DoorL", -1.0f}, std::pair{"P2DoorR", 1.0f}}) {
        const Spot hinge = on(-6 + side * 4.6f, Y, HallBack + 14);
        Prop& leaf = scene.place(name,
                                 box({4.4f, 2.2f, 0.4f}, theme().wood, 0.05f).at(-side * 2.2f, 1.1f) +
                                     box({4.4f, 0.4f, 0.5f}, SeaGreen, 0.04f).at(-side * 2.2f, 2),
                                 hinge);
        leaf.glides({0, -2.4f, 0}).untouchable();
    }
    scene.view("camP1Cinema", pt(-16, Y, HallFront - 2), pt(-6, Y, HallBack + 14));
    // The first key in its niche in the second terrace's face, behind a brass bar held by a latch.
    const Spot niche = on(-6, Y, HallBack + 0.2f);
    scene.decorate(plate(4, 3, 0.6f, theme().panel, 0.05f).at(0, 2.5f), niche);
    scene.place("key1Pickup", props::key(polygon(4, 0.45f), glyphs::numeral(1, Brass)), niche.moved(0, 2.4f, -0.5f))
        .from(*right)
        .item(L::itemKinds[L::Items::Key1]);
    scene.place("HandleLock", box({4.4f, 0.4f, 0.4f}, Brass, 0.05f).at(2.2f, 0), niche.moved(-2.2f, 2.4f, -1))
        .swings(80, towardsViewer)
        .untouchable();
    scene.place("HandleLockUp", box({0.6f, 1, 0.5f}, SeaGreen, 0.05f), niche.moved(2, 2.4f, -1.1f))
        .slides({0, 1.2f, 0})
        .untouchable();
}

/// The second terrace: the door of two locks, the loose planks over the second page, and in the court behind the door
/// the door to the island with the third board on it.
void buildSecondTerrace(Scene& scene, View& raft) {
    constexpr float Y = 2 * Storey, WallZ = Face2 - 12, CourtZ = WallZ - 10;
    View& landing = scene.view("camFloor2", pt(-14, Y, Face2 + 3), pt(-14, Y - 2, WallZ));
    raft.zoom("zoomFloor2", pt(-14, Y, Face2 - 6), eyeAt(0.66f), 2);
    const Spot doorAt = on(-14, Y, WallZ);
    constexpr float CourtHeight = DoorHeight + 2;
    scene.decorate(wall(11, CourtHeight, 2).at(-DoorWidth / 2 - 5.5f, 0) +
                       wall(14, CourtHeight, 2).at(DoorWidth / 2 + 7, 0) +
                       wall(DoorWidth, CourtHeight - DoorHeight, 2).at(0, DoorHeight),
                   doorAt);
    scene.decorate(wall(2, CourtHeight, 24).at(16, 0, 0), on(-14, Y, WallZ - 12));
    Prop& footer = scene.place("floor2DoorFooter1", gateway(DoorWidth + 0.4f, DoorHeight), doorAt);
    footer.untouchable();
    Prop& door = footer.place("floor2Door1", block({DoorWidth, DoorHeight, 1.2f}, Sandstone));
    door.glides({0, -DoorHeight + 0.6f, 0}).untouchable();
    door.place("keysBaseFrame", plate(7, 3, 0.3f, theme().panel, 0.05f), Spot(0, 6.5f, -0.7f)).untouchable();
    for (const auto& [base, target, placed, x] : {std::tuple{"key0Base", "key0Target", "key0Placed", -1.8f},
                                                  std::tuple{"key1Base", "key1Target", "key1Placed", 1.8f}}) {
        Prop& holder = door.place(base, ring(0.6f, 0.9f, 0.3f, Brass, 12), Spot(x, 6.5f, -0.9f));
        holder.untouchable();
        holder.place(target, props::socket(polygon(4, 0.45f)), Spot(0, 0, -0.1f)).from(landing);
        holder.place(placed, props::key(polygon(4, 0.45f)).shape, Spot(0, 0, -0.4f)).untouchable();
    }
    landing.zoom("zoomP3", pt(-10.5f, Y, WallZ + 2.5f));
    // Two planks lie loose over a hollow in the landing, and the second page under them.
    scene.decorate(plate(4.2f, 3.4f, 0.1f, theme().panel, 0).laidFlat(), on(-17, Y + 0.05f, WallZ + 4));
    for (const auto& [name, z, yaw] :
         {std::tuple{"note2Floor0", WallZ + 5, 6.0f}, std::tuple{"note2Floor1", WallZ + 3, -4.0f}})
        scene.place(name, box({3.8f, 0.35f, 1.5f}, theme().wood.shaded(0.85f), 0.04f), on(-17, Y + 0.3f, z).yawed(yaw))
            .moves([](float t) {
                return Spot(Vec3{1.8f * t, 0.8f * t, 0}).rolled(-60 * t);
            })
            .from(landing)
            .touchShape();
    scene.place("note2", props::note(), on(-17, Y + 0.12f, WallZ + 4).yawed(90).tilted(90)).from(landing);

    // The court behind the door, and in its left wall the door to the island, which swings out on its hinge, with the
    // third board on it.
    scene.via("zoomP3", 0, pt(-14, Y + View::EyeHeight, WallZ - 3), pt(-30, Y + 8, CourtZ));
    const Spot islandDoor = facingLeft(on(-31, Y, CourtZ));
    Prop& footer2 = scene.place("floor2DoorFooter2", gateway(16.4f, 18), islandDoor);
    footer2.untouchable();
    Prop& door2 = footer2.place("floor2Door2", block({16, 18, 3}, Sandstone).at(8, 0, 0), Spot(-8, 0, 0.6f));
    door2.swings(-105, Vec3::up).untouchable();
    View& close = door2.closeUp("camP3", {16, 17}, Spot(8, 9, 0));
    Prop& frame = door2.place("P3frame", props::panel({15, 15}), Spot(8, 9.5f, -1.55f));
    frame.orient(Vec3::up, towardsViewer).untouchable();
    // The tiles are thin and stand well apart, so that one that glides past a corner of another has already dipped
    // under it.
    constexpr float P3Pitch = 2.5f, P3Tile = 1.9f, P3TileDepth = 0.08f;
    const auto cell = [](int column, int row) { return Vec2{P3Pitch * float(column - 2), P3Pitch * float(2 - row)}; };
    // Cells by row: four on the top row, five on the middle rows, three on the bottom one; two are bare.
    std::vector<Vec2> cells;
    for (int c = 0; c < 4; ++c) cells.push_back(cell(c, 0));
    for (int row = 1; row <= 3; ++row)
        for (int c = 0; c < 5; ++c) cells.push_back(cell(c, row));
    for (int c = 1; c <= 3; ++c) cells.push_back(cell(c, 4));
    std::vector<Vec2> slots;
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (L::floor2PuzzleTiles[c] != L::NoTile) slots.push_back(cells[c]);
    const auto rimOf = [&](std::string_view name, Vec2 at) {
        frame
            .place(name, rim(rectangle(P3Pitch - 0.06f, P3Pitch - 0.06f), 0.3f, 0.12f, shining(Shallows)),
                   {at.x, at.y, -0.45f})
            .startsScaled({Unlit, Unlit, Unlit})
            .moves([](float) { return Spot(); })
            .scales([](float t) { return std::max(t, Unlit) / Unlit; })
            .untouchable();
    };
    for (std::size_t c = 0; c < cells.size(); ++c) rimOf(numbered("P3hightligh", int(c), 2), cells[c]);
    rimOf("P3highlightEnd1", cell(4, 0));
    rimOf("P3highlightEnd0", cell(4, 4));
    for (const int bare : {3, 16})
        frame.decorate(props::fixedTile(rectangle(P3Tile, P3Tile, 0.17f)),
                       {cells[std::size_t(bare)].x, cells[std::size_t(bare)].y, -0.05f});
    const Vec2 entry = cell(-1, 3);
    frame.decorate(glyphs::arrow(Shallows).rolled(90).scaled(1.2f), {entry.x + 0.4f, entry.y, -0.1f});
    for (const Vec2 exit : {cell(4, 0), cell(4, 4)})
        frame.decorate(props::light(0.5f, Shallows), {exit.x, exit.y, -0.1f});
    for (int t = 0; t < 20; ++t) {
        const int value = L::floor2PuzzleValues[t];
        frame
            .place(numbered("P3tile", t, 2),
                   plate(rectangle(P3Tile, P3Tile, 0.12f), P3TileDepth, value == L::Plain ? Sandstone : Ochre, 0.03f) +
                       rim(rectangle(P3Tile, P3Tile, 0.12f), 0.09f, P3TileDepth, Accent) +
                       tileFace(value).scaled({1, 1, 0.2f}).at(0, 0, -P3TileDepth),
                   {slots[std::size_t(t)].x, slots[std::size_t(t)].y, -0.1f})
            .from(close)
            .touchShape();
    }
    // Beyond the door, the bridge to the island.
    close.zoom("zoomIsland", pt(-42, Y + 0.5f, CourtZ));
    scene.decorate(jetty(7, 22, 10).yawed(-90), on(-31, Y - 0.2f, CourtZ));
}

/// The island off the temple's left: its two slabs of island stones, the second behind a gate that the first opens,
/// and between them the table that the second raises with the chest's key; the third page in the first slab's foot.
void buildIsland(Scene& scene) {
    constexpr float Y = 2 * Storey + 1, Z = Face2 - 22, X = -78;
    const float r = 26;
    scene.decorate(lathe(14, {{r + 6, -16}, {r + 2, Y - 8}, {r, Y - 0.6f}, {r - 1, Y}, {0, Y}}, Coral) +
                       lathe(14, {{r - 0.5f, Y - 0.01f}, {0, Y + 0.05f}}, theme().ground),
                   on(X, 0, Z));
    View& island = scene.view("camIsland", pt(X + 24, Y, Z), pt(X - 10, Y + 5, Z));
    for (const auto& [trunk, leaves, x, z, seed] : {std::tuple{"palm1_1", "palmleaves1_1", X - 18, Z + 14, 3},
                                                    std::tuple{"palm1_2", "palmleaves1_2", X - 20, Z - 12, 5},
                                                    std::tuple{"palm1_3", "palmleaves1_3", X + 8, Z + 20, 7}}) {
        scene.place(trunk, palm(seed, 0.8f), on(x, Y, z)).untouchable();
        scene.unseen({leaves});
    }
    // A slab of island stones: its stones, each with as many dots as it wants lines, the faint grooves where lines may
    // be drawn, and the lines themselves, which grow along their grooves as they are drawn.
    struct Slab {
        std::string_view slab, frame, stones, lines, camera;
        std::span<const int[2]> joins;
        std::span<const int> wanted;
        std::vector<int> lineNumbers;
        Spot at;
    };
    const auto stoneAt = [](int stone) {
        constexpr Vec2 places[] = {{-3.2f, 3.4f}, {0.4f, 4.4f}, {3.4f, 2.4f}, {-2.4f, -1.4f}, {2.2f, -1.6f}};
        return places[stone];
    };
    std::vector<Prop*> frames;
    const auto buildSlab = [&](const Slab& slab) -> View& {
        const Shape stone = block({11, 6, 3}, Sandstone) + box({11.6f, 0.5f, 3.6f}, SeaGreen, 0.05f).at(0, 6);
        if (slab.slab.empty())
            scene.decorate(stone, slab.at);
        else
            scene.place(slab.slab, stone, slab.at).untouchable();
        Prop& frame = scene.place(slab.frame, props::panel({10, 11}), slab.at.moved(0, 7.2f, -0.6f).tilted(45));
        frame.untouchable();
        View& close = frame.closeUp(slab.camera, {11, 12.2f});
        frames.push_back(&frame);
        for (std::size_t j = 0; j < slab.joins.size(); ++j) {
            const Vec2 a = stoneAt(slab.joins[j][0]), b = stoneAt(slab.joins[j][1]);
            const Vec2 middle = (a + b) / 2, along = b - a;
            const float angle = degrees(maths::atan2(along.y, along.x));
            const float length = std::sqrt(along.x * along.x + along.y * along.y) - 1.6f;
            frame.decorate(plate(length, 0.1f, 0.04f, theme().panel.shaded(1.35f), 0).rolled(-angle),
                           {middle.x, middle.y, -0.02f});
            const std::string name = numbered(slab.lines, slab.lineNumbers[j]);
            Prop& line = frame.place(name, plate(length, 0.45f, 0.14f, shining(Shell), 0),
                                     Spot(middle.x, middle.y, -0.1f).rolled(-angle));
            line.startsScaled({Unlit, Unlit, Unlit})
                .moves([](float) { return Spot(); })
                .scales([](float t) { return std::max(t, Unlit) / Unlit; })
                .untouchable();
        }
        for (int s = 0; s < 5; ++s) {
            const Vec2 at = stoneAt(s);
            frame
                .place(numbered(slab.stones, s),
                       props::button(0.75f, glyphs::pips(slab.wanted[std::size_t(s)], Shell).scaled(0.8f), 10),
                       {at.x, at.y, -0.1f})
                .from(close);
        }
        return close;
    };
    View& first = buildSlab({"PuzzleSlabI1",
                             "I1frame",
                             "buttonI1_",
                             "I1line",
                             "camI1",
                             L::islandPuzzleLines1,
                             L::islandPuzzleMaxCount1,
                             {0, 1, 2, 3, 4, 5, 6},
                             facingLeft(on(X - 6, Y, Z - 12)).yawed(-25)});
    buildSlab({"",
               "I2frame",
               "buttonI2_",
               "I2line",
               "camI2",
               L::islandPuzzleLines2,
               L::islandPuzzleMaxCount2,
               {0, 1, 3, 4, 5, 6, 7, 8},
               facingLeft(on(X - 6, Y, Z + 12)).yawed(25)});
    // The carving at the island's landing: both slabs as the third page's door wants them, each with its own lines.
    const auto figure = [&stoneAt](std::span<const int[2]> joins, std::initializer_list<int> drawn) {
        Shape shape = plate(8.4f, 7.4f, 0.05f, theme().panel, 0);
        for (const int line : drawn) {
            const Vec2 a = stoneAt(joins[std::size_t(line)][0]), b = stoneAt(joins[std::size_t(line)][1]);
            shape += stroke({a, b}, 0.3f, 0.08f, Brass).at(0, 0, -0.06f);
        }
        for (int s = 0; s < 5; ++s) shape += disc(0.6f, 0.1f, Shell, 12).at(stoneAt(s).x, stoneAt(s).y, -0.1f);
        return shape;
    };
    // A low tablet in the sand at the landing, leaning back towards whoever comes over the bridge: each slab drawn on
    // the side on which it stands.
    scene.decorate(block({11, 1.2f, 4}, Sandstone) +
                       (plate(10.4f, 5.2f, 0.3f, SeaGreen, 0.05f) +
                        (figure(L::islandPuzzleLines1, {6, 1}).scaled(0.5f).at(2.5f, -0.3f) +
                         figure(L::islandPuzzleLines2, {3, 5, 6}).scaled(0.5f).at(-2.5f, -0.3f) +
                         props::noteSign().scaled(0.7f).at(0, 2, -0.05f))
                            .at(0, 0, -0.5f))
                           .tilted(55)
                           .at(0, 2.4f, 0),
                   facingLeft(on(X + 13, Y, Z + 1)));
    island.zoom("zoomI1");
    island.zoom("zoomI2");
    // The gate before the second slab, which the first slab opens.
    for (const auto& [name, side] : {std::pair{"I2DoorL", -1.0f}, std::pair{"I2DoorR", 1.0f}}) {
        const Spot hinge = facingLeft(on(X + 2, Y, Z + 12 + side * 5));
        scene
            .place(name,
                   box({5, 5, 0.4f}, theme().wood, 0.05f).at(-side * 2.5f, 2.5f) +
                       box({5, 0.5f, 0.5f}, SeaGreen, 0.04f).at(-side * 2.5f, 4.8f),
                   hinge)
            .swings(-side * 100, Vec3::up)
            .untouchable();
    }
    scene.view("camI1Cinema", pt(X + 20, Y, Z + 4), pt(X + 2, Y + 3, Z + 12));
    // The third page's little door in the foot of the first slab.
    // The third page's little door in the foot of the first slab's board, which slides aside.
    Prop& board = *frames.front();
    board.decorate(plate(3.6f, 2.2f, 0.1f, theme().panel.shaded(0.4f), 0), {0, -4.3f, -0.02f});
    board.place("note3", props::note(), Spot(0, -4.3f, -0.1f)).from(first);
    board
        .place("note3Door",
               plate(3.4f, 2, 0.25f, theme().wood, 0.05f) + props::noteSign().scaled(0.6f).at(0, 0, -0.14f),
               {0, -4.3f, -0.3f})
        .glides({3, 0, 0})
        .untouchable();
    // The table between the slabs, which the second raises out of the sand with the chest's key on it.
    const Spot tableAt = facingLeft(on(X - 12, Y - 5, Z));
    View& table = scene.view("camIslandMiddle", pt(X + 4, Y, Z), pt(X - 12, Y + 2, Z));
    island.zoom("zoomIslandMiddle", pt(X - 2, Y, Z));
    Prop& column =
        scene.place("Table2", prism(8, 2.2f, 5, Sandstone) + box({5, 0.5f, 5}, SeaGreen, 0.05f).at(0, 5), tableAt);
    column.glides({0, 5, 0}).untouchable();
    Prop& top = column.place("Pedastal", prism(8, 1.2f, 1.2f, Brass), Spot(0, 5.2f, 0));
    top.glides({0, 1.2f, 0}).untouchable();
    top.place("chestKeyPickup", props::key(polygon(3, 0.5f)), Spot(0, 1.7f, 0).tilted(-60))
        .from(table)
        .item(L::itemKinds[L::Items::ChestKey]);
    scene.view("camI2Cinema", pt(X + 8, Y, Z - 6), pt(X - 12, Y + 2, Z));
    for (const auto& [name, x, z] : {std::tuple{"barrel21", X + 12, Z - 18}, std::tuple{"barrel22", X + 15, Z - 16},
                                     std::tuple{"barrel23", X + 14, Z + 18}, std::tuple{"barrel24", X - 20, Z}})
        props::barrel(scene, name, on(x, Y, z)).untouchable();
}

/// The top terrace: the pulley over its well, where the anchor brings the handle up, and the shrine of the two dials,
/// behind a door on a handle; the second key waits behind two shutters under the dials.
void buildTopTerrace(Scene& scene, View& raft) {
    constexpr float Y = 3 * Storey, WallZ = Face3 - 16, DoorX = -5;
    View& landing = scene.view("camFloor3", pt(-9.5f, Y, Face3 + 4), pt(-9.5f, Y + 6, WallZ));
    raft.zoom("zoomFloor3", pt(-14, Y, Face3 - 5), eyeAt(1), 2.5f);
    const Spot doorAt = on(DoorX, Y, WallZ);
    constexpr float ShrineHeight = DoorHeight + 3;
    scene.decorate(wall(12, ShrineHeight, 2).at(-DoorWidth / 2 - 6, 0) +
                       wall(12, ShrineHeight, 2).at(DoorWidth / 2 + 6, 0) +
                       wall(DoorWidth, ShrineHeight - DoorHeight, 2).at(0, DoorHeight),
                   doorAt);
    scene.decorate(wall(2, ShrineHeight, 22).at(-12, 0) + wall(2, ShrineHeight, 22).at(12, 0) +
                       thatchRoof(30, 26, 6).at(0, ShrineHeight + 0.6f),
                   doorAt.moved(0, 0, 11));
    Prop& footer = scene.place("floor3DoorFooter", gateway(DoorWidth + 0.4f, DoorHeight), doorAt);
    footer.untouchable();
    Prop& door = footer.place("floor3Door", block({DoorWidth, DoorHeight, 1.2f}, Sandstone) +
                                                glyphs::chevron(Brass).rolled(180).scaled(2).at(0, 8.5f, -0.65f));
    door.from(landing).untouchable();
    const float travel = door.fingerTravel(0.3f, Spot(0, 5, -0.9f), Vec3::down);
    door.slidesThenRuns({0, -DoorHeight + 0.6f, 0}, travel, 0.6f);
    door.place("floor3DoorHandle", props::handle({0, -2}, {2, 1.2f}).shape, Spot(0, 5, -0.9f))
        .from(landing)
        .touch(0.3f);

    // The pulley: its beam over the well, the anchor's hook high on the one side and the handle down the well on the
    // other.
    constexpr float BeamY = Y + 12, RopeRest = 1.4f, HookTravel = RopeRest * 10.5f;
    const Spot wellAt = on(-13.5f, Y, WallZ + 4);
    scene.decorate(rim(rectangle(6, 3.6f), 0.5f, 0.4f, Sandstone).laidFlat() +
                       plate(5.2f, 2.8f, 0.05f, theme().panel.shaded(0.3f), 0).laidFlat().at(0, 0.02f),
                   wellAt);
    Prop& hinge = scene.place("floor3Hinge",
                              box({0.8f, BeamY - Y + 0.8f, 0.8f}, theme().wood, 0.06f).at(-3.2f, (BeamY - Y) / 2) +
                                  box({0.8f, BeamY - Y + 0.8f, 0.8f}, theme().wood, 0.06f).at(3.2f, (BeamY - Y) / 2) +
                                  box({7.2f, 0.7f, 0.7f}, SeaGreen, 0.06f).at(0, BeamY - Y) +
                                  ring(0.5f, 0.9f, 0.4f, Brass, 12).at(0, BeamY - Y, -0.5f),
                              wellAt);
    hinge.untouchable();
    for (const auto& [name, x] : {std::pair{"ropeAnchor", -1.6f}, std::pair{"ropeHandle", 1.6f}})
        hinge.place(name, rod({}, {0, -RopeRest, 0}, 0.1f, Thatch, 5), Spot(x, BeamY - Y, 0))
            .orient(Vec3::forward, Vec3::down)
            .untouchable();
    Prop& anchorHook = scene.place("anchorHook", ring(0.35f, 0.6f, 0.2f, Brass, 10, 0.1f, 0.9f).rolled(90),
                                   wellAt.moved(-1.6f, BeamY - Y - RopeRest - 0.6f, 0));
    anchorHook.slides({0, -HookTravel, 0}).from(landing).touch(0.6f);
    anchorHook.place("anchorTarget", {}, Spot(0, -0.4f, 0)).untouchable();
    anchorHook
        .place("anchorPlaced",
               rod({0, -0.5f, 0}, {0, -3.7f, 0}, 0.22f, SeaGreen) + rod({0, -3, -1.4f}, {0, -3, 1.4f}, 0.2f, SeaGreen) +
                   ring(1.1f, 1.4f, 0.25f, SeaGreen, 16, 0.55f, 0.95f).yawed(90).at(0, -2.5f),
               Spot(0, 0, 0))
        .untouchable();
    Prop& handleHook = scene.place("handleHook", ring(0.35f, 0.6f, 0.2f, Brass, 10, 0.1f, 0.9f).rolled(90),
                                   wellAt.moved(1.6f, BeamY - Y - RopeRest * 11.5f - 0.6f, 0));
    handleHook.slides({0, HookTravel, 0}).untouchable();
    handleHook.place("HandlePickupTarget", {}, Spot(0, -0.4f, 0)).untouchable();
    handleHook
        .place("HandlePickup",
               rod({0, 0, -1.6f}, {0, 0, 1.6f}, 0.3f, Brass) + rod({0, 0, -1.6f}, {0, 0.9f, -1.6f}, 0.25f, Brass) +
                   rod({0, 0, 1.6f}, {0, 0.9f, 1.6f}, 0.25f, Brass),
               Spot(0, -1.6f, 0))
        .from(landing)
        .item(L::itemKinds[L::Items::Handle])
        .touch(0.4f);

    // The shrine: its slab of two dials, the two buttons that choose a dial, the arrows that turn it, and the
    // shutters of the second key under them. Over the dials the builders carved how they must stand.
    View& shrine = scene.view("camI4", pt(DoorX, Y, WallZ - 2), pt(DoorX, Y + 5, WallZ - 20));
    landing.zoom("zoomI4", pt(DoorX, Y, WallZ + 2));
    const Spot slabAt = on(DoorX, Y, WallZ - 20);
    scene.place("PuzzleSlabI3", stele(12, 13), slabAt).untouchable();
    Prop& frame = scene.place("I3Frame", props::panel({10, 11}), slabAt.moved(0, 7, -0.7f));
    frame.untouchable();
    View& close = frame.closeUp("camI3", {11, 12});
    scene.via("zoomI3", 0, pt(DoorX, Y + View::EyeHeight, WallZ - 8), pt(DoorX, Y + 7, WallZ - 20));
    shrine.zoom("zoomI3");
    for (const auto& [dial, ring_, button, x] : {std::tuple{"sliderI3aEmpty", "sliderI3a", "buttonI3a", -2.4f},
                                                 std::tuple{"sliderI3bEmpty", "sliderI3b", "buttonI3b", 2.4f}}) {
        frame.decorate(clues::ticks(8, 1.9f, Brass), {x, 2.2f, -0.05f});
        Prop& turning = frame.place(dial,
                                    disc(1.5f, 0.3f, Sandstone.shaded(0.9f), 24) +
                                        glyphs::arrow(SeaGreen).scaled(1.2f).at(0, 0.3f, -0.32f),
                                    {x, 2.2f, -0.1f});
        turning.orient(Vec3::down, towardsViewer).untouchable();
        turning.place(ring_, ring(1.55f, 1.75f, 0.2f, shining(Shallows), 24), Spot(0, 0, -0.05f)).untouchable();
        frame.decorate(props::buttonFrame(0.6f), {x, -0.6f, 0});
        frame.place(button, props::button(0.6f, glyphs::dot(Shell).scaled(0.5f)), {x, -0.6f, -0.05f}).from(close);
    }
    for (const auto& [name, x, roll] :
         {std::tuple{"buttonI3Left", -0.9f, -90.0f}, std::tuple{"buttonI3Right", 0.9f, 90.0f}}) {
        frame.decorate(props::buttonFrame(0.55f), {x, -0.6f, 0});
        frame.place(name, props::button(0.55f, glyphs::turnArrow(roll > 0, Shell).scaled(0.55f)), {x, -0.6f, -0.05f})
            .from(close);
    }
    // The carving over the dials: both pointing the same way, a quarter turn round, the one to the right.
    Shape carving;
    for (const float x : {-1.1f, 1.1f})
        carving += ring(0.7f, 0.85f, 0.05f, Brass, 20).at(x, 0) + glyphs::arrow(Brass).rolled(90).scaled(0.6f).at(x, 0);
    frame.decorate(clues::plaque(carving, 0.3f), {0, 4.8f, -0.05f});
    // The niche of the second key, behind two shutters that fold down into its sill.
    frame.decorate(plate(6, 3, 0.4f, theme().panel.shaded(0.4f), 0.05f), {0, -3.4f, 0.1f});
    frame.place("key2Pickup", props::key(polygon(4, 0.45f), glyphs::numeral(2, Brass)), {0, -3.4f, -0.1f})
        .from(close)
        .item(L::itemKinds[L::Items::Key2]);
    for (const auto& [name, x] : {std::pair{"I3Door0", -1.5f}, std::pair{"I3Door1", 1.5f}})
        frame.place(name, box({2.9f, 3, 0.3f}, theme().wood, 0.04f).at(0, 1.5f), {x, -4.9f, -0.45f}).untouchable();
}

} // namespace

template <>
void buildLevelScene<149>() {
    Scene scene(149, Level149::bindings, Level149::zooms, springTide);
    buildWorld(scene);
    buildTemple(scene);
    View& raft = buildRaft(scene);
    buildFoot(scene, raft);
    buildFirstTerrace(scene, raft);
    buildSecondTerrace(scene, raft);
    buildIsland(scene);
    buildTopTerrace(scene, raft);
    for (const auto& [name, x, z] :
         {std::tuple{"barrel11", 24.0f, FootFace - 4}, std::tuple{"barrel12", 26.5f, FootFace - 5},
          std::tuple{"barrel13", -26.0f, FootFace - 6}, std::tuple{"barrel14", -28.5f, FootFace - 4}})
        props::barrel(scene, name, on(x, 0, z)).untouchable();
    // A solved board still takes a tap, but moves no tile any more.
    accentSpentOnceOpened(scene, {namesNumbered("P1tile", 0, 7)}, Level149::P2DoorL);
    accentSpentOnceOpened(scene, {namesNumbered("P2tile", 0, 13, 2)}, Level149::HandleLock);
    accentSpentOnceOpened(scene, {namesNumbered("P3tile", 0, 20, 2)}, Level149::floor2Door2);
    scene.finish();
}

} // namespace tolvane
