#include "levels/episode2/31/Level31.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// A temple of three terraces stacked round an open court, rising out of a lagoon. From the shore a causeway runs out
// to a shrine of six stone discs that frees a slab, and the slab raises a drowned bridge across the water to the
// temple's foot. In each wing of the temple's face a spring lever raises a lift stone in its shaft, and behind the
// stone a stair key waits on the shaft's sill; the keys, stood in the slots beside the sliding doors, bring the flights
// of stairs out of the face up to the first terrace, left or right, where the builders carved what the second discs and
// the door's buttons must show. The second discs, on the causeway's far side, open the doors over the portal key, and
// the door in the temple's face leads into the court, where the portal stands.
namespace tolvane {
namespace {

using namespace solids;

constexpr float ShoreZ = 40, CausewayZ = 10, LagoonNear = 2, LagoonFar = -42, FrontZ = -70;
constexpr float WaterLevel = -3, QuayDepth = 6;
// The temple: terraces as high as a door and a half, wings either side of the open court, and stairs in its face.
constexpr float TerraceHeight = 16, TerraceDepth = 16, CourtHalf = 16, WingWidth = 24, TempleDepth = 68;
constexpr float PassageDepth = 8, DoorWidth = 10, DoorHeight = 13, StairWidth = 5, StairRun = 14;
constexpr float DiscRadius = 1.5f, DiscPitch = 3.8f;

/// A stair key: a square bit that fits the slots beside the sliding doors.
Model stairKey() {
    return props::key(polygon(4, 0.9f), episode2::waterEye().scaled(0.5f));
}

/// A disc of the two sets: a knurled stone with its mark, which reads the same half a turn round where the builders
/// accepted either.
Model discModel(const std::array<float, 2>& accepted) {
    const Shape mark = accepted[0] == accepted[1]
                           ? plate(polygon(3, DiscRadius * 0.35f), 0.05f, theme().ink, 0).at(0, DiscRadius * 0.4f)
                           : box({0.3f, DiscRadius * 1.3f, 0.05f}, theme().ink, 0);
    return props::dial(DiscRadius, Vec3::up, mark);
}

/// The builders' drawing of a set: a dial for each disc whose hand points where its mark must, two hands where either
/// way round will do. The discs turn against the clock as their value rises.
Shape setFigure(const Level31::Turns& turns) {
    Shape figure;
    for (int k = 0; k < 6; ++k) {
        const Vec2 cell = gridCell(k, 3, 2, {1.3f, 1.3f});
        for (float turn : turns[k]) figure += clues::dial(4, std::fmod(4 - 4 * turn, 4.0f)).at(cell.x, cell.y);
    }
    return figure;
}

/// `count` pale chevrons pointing up, `size` wide, spread over `length` about the origin.
Shape rowOfChevrons(int count, float length, float size) {
    Shape row;
    for (int k = 0; k < count; ++k) {
        const float y = count > 1 ? length * (float(k) / float(count - 1) - 0.5f) : 0;
        row += glyphs::chevron(episode2::Jade).scaled(size / 0.76f).at(0, y);
    }
    return row;
}

/// Six discs in two rows of three under their two holders, turned from `view`.
void placeDiscs(Prop& panel, const View& view, const char* holderTop, const char* holderBottom, const char* prefix,
                const Level31::Turns& turns) {
    for (int row = 0; row < 2; ++row) {
        Prop& holder = panel
                           .place(row == 0 ? holderTop : holderBottom, {},
                                  {0, 10 + (row == 0 ? DiscPitch / 2 : -DiscPitch / 2), -1.1f})
                           .untouchable();
        for (int k = 0; k < 3; ++k) {
            const int disc = 3 * row + k;
            holder.place(numbered(prefix, disc + 1), discModel(turns[disc]), {(float(k) - 1) * DiscPitch, 0, -0.1f})
                .orient(Vec3::up, -towardsViewer)
                .from(view);
        }
    }
}

void buildLand(Scene& scene) {
    constexpr float LagoonMiddle = (LagoonNear + LagoonFar) / 2;
    Terrain land = episode2::ground({0, 0}, 230, 3);
    land.chasm({ahead(-400, -14, LagoonMiddle), ahead(-60, -14, LagoonMiddle), ahead(60, -14, LagoonMiddle),
                ahead(400, -14, LagoonMiddle)},
               LagoonNear - LagoonFar + 2 * QuayDepth);
    land.pad(ahead(0, 0, ShoreZ), 50, 40).pad(ahead(0, 0, FrontZ - 16), 2 * (CourtHalf + WingWidth) + 40, 60);
    land.pad(ahead(0, 0, FrontZ - TempleDepth - 18), 60, 50);
    land.path({ahead(2, 0, 70), ahead(0, 0, ShoreZ), ahead(0, 0, CausewayZ + 8)});
    scene.decorate(episode2::dress(land, 50));
    scene.place("Plane", {}, onWay(0, WaterLevel, LagoonMiddle)).untouchable();
    scene.decorate(landforms::water(1200, LagoonNear - LagoonFar + 30), onWay(0, WaterLevel, LagoonMiddle));
    episode2::sky(scene, south, 3);
    scene.emit(episode2::mist({80, 4, 30}), onWay(0, WaterLevel + 3, LagoonMiddle));
    ambience::birds(scene, onWay(0, 70, -150), 50, theme().trim);
}

/// The shore where the road meets the lagoon, with the causeway out to the first shrine.
View& buildShore(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, ShoreZ), ahead(0, 10, FrontZ));
    scene.place("note1", props::note(), onWay(-8, 3.6f, ShoreZ - 10.1f).yawed(20)).from(start);
    scene.decorate(episode2::stele(2.8f, 5.5f), onWay(-8, 0, ShoreZ - 11).yawed(20));
    props::pot(scene, "pot14", onWay(-3, 0, ShoreZ - 9)).from(start);
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("pot33_", k + 1), box({0.9f, 0.4f, 0.7f}, theme().trim, 0.1f),
                   onWay(-11 + 1.3f * float(k), 0.2f, ShoreZ - 4 - 0.8f * float(k)).yawed(35.0f * float(k)))
            .untouchable();
    scene.decorate(episode2::fallenColumn(8, 3).yawed(-25).at(-18, 0.6f, 0) + nature::fern(4).at(14, 0, -2),
                   onWay(0, 0, ShoreZ - 6));
    // The causeway: a paved dyke out into the lagoon, with the first shrine on its right and the second on its left.
    // It stops short of the lagoon, where the bridge will end.
    scene.decorate(buildings::paving(14, ShoreZ - LagoonNear - 2.5f),
                   onWay(0, 0.05f, (ShoreZ + LagoonNear + 2.5f) / 2));
    return start;
}

/// The first shrine, on the causeway's right: six discs over a lid, and the slab under the lid that raises the bridge.
View& buildFirstShrine(Scene& scene, View& start) {
    const Spot at = onWay(16, 0, CausewayZ + 2).yawed(70);
    // The panel stands before the shrine's lowest tier, so that nothing of the shrine comes between it and the eye.
    scene.decorate(episode2::shrine(16, 18) + episode2::vines(8, 6, 4).at(3, 14, -6.6f), at.moved(0, 0, 4.2f));
    Prop& panel = scene.place("Cube", block({13, 14, 1}, theme().stone), at.moved(0, 0, -3)).untouchable();
    // Wide enough to show, beside the discs, the paving by which one goes back to the causeway.
    View& view = panel.closeUp("camBridgeCon1", {21, 18}, Spot(2.5f, 8.2f, -0.5f));
    start.zoom("gateZoomFirstRight");
    scene.via("camBridgeVia", ahead(6, 0, CausewayZ + 12) + Vec3{0, 12, 0}, at.position + Vec3{0, 8, 0});
    const Spot face{0, 10, -0.5f};
    panel.decorate(plate(12, 9, 0.3f, theme().panel, 0.2f), face);
    placeDiscs(panel, view, "Empty4", "Empty8", "LRotation", Level31::firstSetOpens);
    // The first drawing is on the shrine's lintel, over the discs it answers.
    panel.decorate(clues::plaque(setFigure(Level31::firstSetOpens).scaled(2.1f), 0.3f), {0, 16.2f, -0.6f});

    // The lid over the slab, and the slab that follows the finger down and then raises the bridge.
    Prop& lidHolder = panel.place("empFirstLid", {}, {0, 3.4f, -0.8f}).untouchable();
    Prop& lid = lidHolder.place("FirstLid", block({6, 4.4f, 0.5f}, theme().stone).at(0, -2.2f));
    lid.decorate(episode2::eyeBand(5).scaled(0.7f).at(0, -2.2f, -0.3f));
    // It sinks into the plinth, out of the way of the lower discs, which still turn for the casket's figure.
    lid.glides({0, -4.8f, 0}).untouchable();
    // A ribbed grip, so that it reads as something taken and pulled, over a run of chevrons that shows which way.
    Prop& slab = scene.place("button", props::handle({0, -3}, {2, 1.4f}), panel.world({0, 2.4f, -0.75f})).from(view);
    const float travel = std::min(slab.fingerTravel(Level31::SlabGain), 3.0f);
    slab.slides({0, -travel, 0}).touch(0.6f);
    panel.decorate(box({2.4f, travel + 2, 0.3f}, theme().trim, 0.1f), {0, 2.4f - travel / 2, -0.5f});
    for (float x : {-1.9f, 1.9f}) panel.decorate(rowOfChevrons(1, 0, 1).rolled(180), {x, 2.4f - travel / 2, -0.6f});
    scene.via("camBridgeCon1ActionCam", ahead(-6, 16, CausewayZ - 4), ahead(0, 0, (LagoonNear + LagoonFar) / 2));
    return view;
}

/// The bridge lies drowned in the lagoon, from the causeway's end to the temple's foot, and rises to the surface.
void buildBridge(Scene& scene) {
    // It lies drowned with only its parapets awash, its ends buried in the banks, and climbs between them.
    constexpr float length = LagoonNear - LagoonFar, sunk = 3.6f;
    Prop& bridge = scene.place("bridge", box({10, 1.6f, length}, theme().stone),
                               onWay(0, -0.8f - sunk, (LagoonNear + LagoonFar) / 2));
    bridge.decorate(box({0.8f, 1.6f, length}, theme().trim, 0.2f).at(4.6f, 1.2f).withMirror() +
                    episode2::eyeBand(length - 4).scaled(0.7f).yawed(90).at(4.2f, 1.2f).withMirror());
    bridge.glides({0, sunk, 0}).untouchable();
    // The quays at either end, the causeway's and the foot's, between which it rises.
    const auto quay = [](float width) {
        return block({width, 9, QuayDepth}, theme().stone) +
               box({width, 0.4f, 0.2f}, episode2::Jade.shaded(0.75f), 0).at(0, 6.6f, -QuayDepth / 2 - 0.1f);
    };
    scene.decorate(quay(30), onWay(0, -9, LagoonNear + 0.5f + QuayDepth / 2).yawed(180));
    scene.decorate(quay(2 * (CourtHalf + WingWidth)), onWay(0, -9, LagoonFar - 0.5f - QuayDepth / 2));
}

/// The causeway's end: the way over the bridge, the second shrine on its left and the casket of the third note.
View& buildCausewayEnd(Scene& scene, View& start, View& firstShrine) {
    View& view = scene.view("camBridge2", ahead(0, 0, CausewayZ + 8), ahead(-3, 4, LagoonFar));
    start.zoom("gateZoomMain");
    // From the panel, the way back to the causeway is the paving at its foot.
    firstShrine.zoom("gateZoomBridge", scene["Cube"].world(Spot(9, 0, -3)).position);
    scene.via("camVia", ahead(0, 12, (LagoonNear + LagoonFar) / 2), ahead(0, 10, FrontZ));
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("pot45_", k + 1), box({0.8f, 0.35f, 0.6f}, theme().trim, 0.1f),
                   onWay(10 + float(k), 0.18f, CausewayZ - 3 - 0.7f * float(k)).yawed(50.0f * float(k)))
            .untouchable();

    // The second shrine, on the causeway's left, with the doors that keep the portal key.
    const Spot at = onWay(-16, 0, CausewayZ + 1).yawed(-70);
    scene.decorate(episode2::shrine(16, 18) + episode2::vines(8, 6, 5).at(-3, 14, -6.6f), at.moved(0, 0, 4.2f));
    Prop& panel = scene.place("empty17", block({13, 14, 1}, theme().stone), at.moved(0, 0, -3)).untouchable();
    View& second = panel.closeUp("camBridgeCon2", {14, 16}, Spot(0, 7.5f, -0.5f));
    // The shrine stands beside the walker here; the way to it turns off the causeway on the left.
    view.zoom("gateZoomBridgeLeftPuzzle", ahead(-4, 0, CausewayZ - 7));
    panel.decorate(plate(12, 9, 0.3f, theme().panel, 0.2f), {0, 10, -0.5f});
    Prop& discs = panel.place("empL2", {}, {0, 10, -1.1f}).untouchable();
    for (int k = 0; k < 6; ++k) {
        const Vec2 cell = gridCell(k, 3, 2, {DiscPitch, DiscPitch});
        Prop& disc =
            discs.place(numbered("L2Rotation", k + 1), discModel(Level31::secondSetOpens[k]), {cell.x, cell.y, -0.5f})
                .orient(Vec3::up, -towardsViewer)
                .from(second);
        // Seen from the causeway before the way to them opens, they are not yet to be turned, and say so.
        accentSpentWhen(disc, [] { return !Level31::gateZoomBridgeLeftPuzzle->visible; });
    }
    // A niche under the discs, its two doors parting to either side.
    panel.decorate(box({6.4f, 4.6f, 0.3f}, theme().trim, 0.1f), {0, 2.6f, -0.4f});
    Prop& doors = panel.place("keyDoors", block({5.6f, 4, 0.5f}, theme().stone).at(0, 0.6f), {0, 0, -0.8f});
    doors.decorate(episode2::waterEye().scaled(1.4f).at(0, 2.6f, -0.3f));
    doors.glides({0, -4.6f, 0}).untouchable();
    scene.place("item_portalKey", props::portalKey(), panel.world({0, 2.6f, -0.3f}))
        .from(second)
        .item(Level31::itemKinds[Level31::Items::Portalkey]);

    // The casket of the third note, at the causeway's end between the two shrines, its front carved with the figure
    // that both sets must show at once.
    constexpr float CasketHeight = 3;
    const Spot casket = onWay(2.5f, 0, CausewayZ - 7);
    scene.decorate(block({6, CasketHeight, 3}, theme().stone) +
                       clues::plaque(setFigure(Level31::noteSetsOpen), 0.1f).scaled(0.95f).at(-0.6f, 1.5f, -1.55f) +
                       props::noteSign().scaled(0.45f).at(2.4f, 1.5f, -1.55f),
                   casket);
    Prop& lid = scene.place("note3Lid", {}, casket.moved(0, CasketHeight + 0.1f, 1.5f));
    lid.decorate(block({6.2f, 0.5f, 3.2f}, theme().stone).at(0, 0, -1.6f));
    lid.swings(100, Vec3::right).untouchable();
    scene.place("note3", props::note(), casket.moved(0, CasketHeight + 0.05f, 0).tilted(85)).from(view);
    scene.via("camActionNote3", ahead(-3, 14, CausewayZ + 4), casket.moved(0, CasketHeight, 0).position);
    return view;
}

/// The temple's courses: a block of squared basalt with its face towards the lagoon, `width` across and `depth` deep.
void course(Scene& scene, float x, float y, float front, Vec3 size) {
    scene.decorate(episode2::wall(size.x, size.y, size.z), onWay(x, y, front - size.z / 2));
}

/// The temple itself: three terraces stacked round an open court, the lowest with the door into the court, the
/// flights of stairs and the lift shafts in its face, and water spilling off the upper tiers.
void buildTemple(Scene& scene) {
    constexpr float Back = FrontZ - TempleDepth, DoorHalf = DoorWidth / 2;
    // The ground floor: two wings either side of the court, the piers round the door and the lintel over it, and the
    // back wall behind the portal.
    for (float side : {-1.0f, 1.0f}) {
        course(scene, side * (CourtHalf + WingWidth / 2), 0, FrontZ, {WingWidth, TerraceHeight, TempleDepth});
        course(scene, side * (DoorHalf + (CourtHalf - DoorHalf) / 2), 0, FrontZ,
               {CourtHalf - DoorHalf, TerraceHeight, PassageDepth});
    }
    scene.decorate(
        block({DoorWidth, TerraceHeight - DoorHeight, PassageDepth}, theme().stone) +
            episode2::eyeBand(DoorWidth + 2).at(0, TerraceHeight - DoorHeight - 1.4f, -PassageDepth / 2 - 0.1f),
        onWay(0, DoorHeight, FrontZ - PassageDepth / 2));
    // The court's back wall stands full height at its ends and low between them, over which the shrine that crowns the
    // temple rises behind, seen from the lagoon over the terraces and through the portal from its court.
    constexpr float BackEnd = 8, BackLow = 8;
    for (float side : {-1.0f, 1.0f})
        course(scene, side * (CourtHalf - BackEnd / 2), 0, Back + 6, {BackEnd, 3 * TerraceHeight, 6});
    course(scene, 0, 0, Back + 6, {2 * (CourtHalf - BackEnd), BackLow, 6});
    scene.decorate(episode2::vines(6, 3, 27).at(-3, BackLow + 0.8f, -0.6f) + nature::fern(28).at(5, 0, -1.5f),
                   onWay(0, 0, Back + 6));
    scene.decorate(episode2::shrine(32, 30) + episode2::vines(10, 6, 29).at(-5, 13.5f, -13.4f), onWay(0, 0, Back - 18));
    scene.decorate(buildings::paving(2 * CourtHalf, TempleDepth - 6), onWay(0, 0.05f, FrontZ - (TempleDepth - 6) / 2));
    // The upper terraces step back, each a course of blocks round the court, with a lintel spanning its mouth.
    for (int tier = 1; tier < 3; ++tier) {
        const float y = TerraceHeight * float(tier), front = FrontZ - TerraceDepth * float(tier);
        const float wing = WingWidth - 8 * float(tier);
        for (float side : {-1.0f, 1.0f})
            course(scene, side * (CourtHalf + wing / 2), y, front, {wing, TerraceHeight, front - Back});
        scene.decorate(episode2::eyeBand(2 * (CourtHalf + wing) - 4).at(0, TerraceHeight - 1.4f, -0.1f),
                       onWay(0, y, front));
        if (tier == 1) course(scene, 0, y, front, {2 * CourtHalf, TerraceHeight, 4});
        // Vines hang at the outer ends, clear of the drawings on the terrace below.
        scene.decorate(episode2::vines(6, 5, 3 + tier).at(-CourtHalf - wing + 3, TerraceHeight - 0.2f, -0.6f) +
                           episode2::vines(6, 4, 5 + tier).at(CourtHalf + wing - 3, TerraceHeight - 0.2f, -0.6f),
                       onWay(0, y, front));
    }
    scene.decorate(episode2::eyeBand(2 * (CourtHalf + WingWidth) - 4).at(0, TerraceHeight - 1.4f, -0.1f),
                   onWay(0, 0, FrontZ));
    // Water spills off the second terrace onto the first, and down the court's back wall behind the portal.
    for (int k = 0; k < 2; ++k) {
        const float x = (k == 0 ? -1 : 1) * (CourtHalf + WingWidth - 8 - 2);
        scene
            .place(numbered("waterFall", k + 1), episode2::waterfall(4, TerraceHeight),
                   onWay(x, 2 * TerraceHeight, FrontZ - TerraceDepth - 0.3f))
            .untouchable();
    }
    scene
        .place("waterFall3", episode2::waterfall(5, 3 * TerraceHeight - 2),
               onWay(CourtHalf - BackEnd / 2, 3 * TerraceHeight, Back + 5.7f))
        .untouchable();
    scene.decorate(episode2::column(TerraceHeight + 4).at(-CourtHalf - WingWidth - 2, 0, 2).withMirror(),
                   onWay(0, 0, FrontZ));
}

/// The temple's foot across the bridge, before the door, with the ways along its face to either wing.
View& buildFoot(Scene& scene, View& causewayEnd) {
    View& foot = scene.view("camBottom", ahead(0, 0, FrontZ + 28), ahead(0, 8, FrontZ));
    causewayEnd.zoom("doorZoomTemple");
    scene.decorate(buildings::paving(2 * (CourtHalf + WingWidth), 25.5f), onWay(0, 0.05f, FrontZ + 12.75f));
    // The marks to the wings stand before the two pots, and leave them their own outlines.
    foot.closeZoom("gateZoomTempleLeft", ahead(-7, 0, FrontZ + 7));
    foot.closeZoom("gateZoomTempleRight", ahead(7, 0, FrontZ + 7));
    props::pot(scene, "pot29", onWay(-10, 0, FrontZ + 3)).from(foot);
    props::pot(scene, "pot36", onWay(10, 0, FrontZ + 2.5f)).from(foot);
    return foot;
}

/// A wing of the temple's face: the lift stone that rises in its shaft and so uncovers the stair key on the sill
/// behind it, the spring lever beside the shaft, the sliding door over the flight of stairs, and the
/// key slots that bring the flight out. The left wing's stairs take one key, the right wing's two.
struct Wing {
    View* view;
    View* up;
};

Wing buildWing(Scene& scene, View& foot, bool left) {
    const float side = left ? -1 : 1;
    const auto name = [left](const char* l, const char* r) { return left ? l : r; };
    const float liftX = side * (CourtHalf + WingWidth - 6), leverX = side * (CourtHalf + WingWidth - 11),
                stairX = side * (CourtHalf + 8), slotX = side * (CourtHalf + 3);
    const auto face = [](float x) { return onWay(x, 0, FrontZ - 0.05f); };
    View& view = scene.view(name("camBottomLeft", "camBottomRight"), ahead(side * (CourtHalf + 11), 0, FrontZ + 24),
                            ahead(side * (CourtHalf + 11), 6, FrontZ));
    (void)foot;

    // The lift's shaft: a dark niche with the key on its sill, and the lift stone in front of it, standing in a
    // basin of lagoon water.
    const Spot shaft = face(liftX);
    scene.decorate(plate(5.4f, 8, 0.2f, theme().panel, 0).at(0, 4, -0.05f) +
                       box({5.8f, 0.6f, 1.2f}, theme().trim, 0.1f).at(0, 1.4f, -0.5f) +
                       box({7, 1, 3.4f}, theme().trim, 0.1f).at(0, 0.3f, -1.6f) +
                       box({6, 0.2f, 2.6f}, theme().water, 0).at(0, 0.7f, -1.6f),
                   shaft);
    Prop& holder = scene.place(name("Empty10", "empRightLift"), {}, shaft.moved(0, 0, -1.3f)).untouchable();
    Prop& lift = holder.place(name("LeftLift", "RightLift"), block({5.6f, 7, 2}, theme().stone));
    lift.decorate(episode2::eyeBand(5).at(0, 5.8f, -1.05f) + episode2::waterEye().scaled(1.6f).at(0, 3, -1.05f));
    // Its stone is what keeps the key out of reach until it rises.
    lift.glides({0, 6.5f, 0}).touch().from(view);
    scene.place(name("item_Key1", "item_Key2"), stairKey(), shaft.moved(0, 2.6f, -0.4f))
        .from(view)
        .item(Level31::itemKinds[Level31::Items::StairKey].pose);
    scene.attach(name("LeftFoam", "RightFoam"), {}, shaft.moved(0, 0.8f, -1.6f))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(5, 1.5f, 80));
    scene.via(name("camActionLeftColumn", "camActionRightColumn"), ahead(liftX - side * 6, 14, FrontZ + 20),
              shaft.moved(0, 8, 0).position);

    // The lever rides up its slot in the face, and springs back unless pushed over its catch.
    const Spot slot = face(leverX).moved(0, 4, -0.1f);
    scene.decorate(plate(2.2f, 6.4f, 0.2f, theme().trim, 0.1f).at(0, 2.2f), slot);
    Prop& lever =
        scene.place(name("l1", "l2"), props::handle({0, 3}, {1.2f, 1.2f}), slot.moved(0, 0, -0.3f)).from(view);
    const float travel = std::min(lever.fingerTravel(-Level31::LeverGain), 4.0f);
    lever.slides({0, travel, 0});
    scene.decorate(props::groove({0, travel}), slot.moved(0, 0, -0.15f));
    // Chevrons over the slot say that the lever is pushed up it.
    scene.decorate(rowOfChevrons(2, 1.4f, 1.2f), slot.moved(0, 2.8f, -0.6f));
    if (left) {
        scene.decorate(block({3, 1.6f, 2.4f}, theme().trim), onWay(leverX + 3, 0, FrontZ + 8).yawed(15));
        scene.place("note2", props::note(), onWay(leverX + 3, 1.7f, FrontZ + 8).yawed(15).tilted(80)).from(view);
    }

    // The sliding door sinks into the foot, and the flight of stairs comes out of the face up to the first terrace.
    const Spot stair = face(stairX);
    scene.place(name("empStairsLeft", "empStairsRight"), {}, stair).untouchable();
    scene.decorate(plate(StairWidth + 1.6f, TerraceHeight, 0.2f, theme().trim, 0.1f).at(0, TerraceHeight / 2, -0.05f),
                   stair);
    Prop& door = scene.place(name("SlidingDoorLeft", "SlidingDoorRight"),
                             block({StairWidth, TerraceHeight - 0.4f, 0.8f}, theme().stone) +
                                 episode2::waterEye().scaled(2).at(0, TerraceHeight / 2, -0.45f),
                             stair.moved(0, 0, -0.5f));
    door.glides({0, -TerraceHeight, 0}).untouchable();
    scene.attach(name("FallingSand", "FallingSand (1)"), {}, stair.moved(0, TerraceHeight - 0.3f, -0.8f))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(StairWidth, 2));
    Shape flight;
    constexpr int Steps = 8;
    const float rise = TerraceHeight / Steps, tread = StairRun / Steps;
    for (int k = 0; k < Steps; ++k)
        flight += block({StairWidth, rise * float(k + 1), tread}, theme().stone.shaded(k % 2 ? 0.95f : 1.05f))
                      .at(0, 0, -StairRun + tread * (float(k) + 0.5f));
    Prop& steps = scene.place(name("stairL1", "stairR1"), flight, stair.moved(0, 0, StairRun + 0.2f));
    steps.glides({0, 0, -StairRun}).untouchable();
    view.zoomArea(name("gateZoomLeftStairs", "gateZoomRightStairs"), stair.moved(0, TerraceHeight / 2, -1),
                  {StairWidth, TerraceHeight, 2});
    scene.via(name("camBottomLeftVia", "camBottomRightVia"), ahead(stairX, TerraceHeight / 2 + 6, FrontZ + StairRun),
              ahead(stairX, TerraceHeight + 8, FrontZ - 10));
    View& up = scene.view(name("camBottomLeftUp", "camBottomRightUp"), ahead(stairX, TerraceHeight, FrontZ - 2),
                          ahead(stairX - side * 2, TerraceHeight + 5, FrontZ - TerraceDepth));

    // The slots beside the door, under a carving of the key.
    const int slots = left ? 1 : 2;
    for (int k = 0; k < slots; ++k) {
        const int index = left ? 0 : 1 + k;
        const Spot at = face(slotX).moved(0, left ? 4 : 5.8f - 3.4f * float(k), -0.1f);
        scene.decorate(plate(2.4f, 2.4f, 0.2f, theme().trim, 0.1f), at);
        scene.place(numbered("keyArea", index + 1), props::socket(polygon(4, 0.9f)), at.moved(0, 0, -0.1f)).from(view);
        scene.place(numbered("item_keyPlaced", index + 1), stairKey(), at.moved(0, 0, -0.4f))
            .from(view)
            .item(Level31::itemKinds[Level31::Items::StairKey].pose);
    }
    return {&view, &up};
}

/// Each floor of the temple has its own life. The first terrace is the builders' garden, paved, with beds of ferns
/// and flowers, and a basin under each fall in which lilies float; along the second the falls' spouts stand between
/// columns.
void dressTerraces(Scene& scene) {
    constexpr float Surface = 0.95f;
    for (float side : {-1.0f, 1.0f}) {
        const float y = TerraceHeight + Surface, front = FrontZ - TerraceDepth;
        scene.decorate(buildings::paving(WingWidth - 2, TerraceDepth - 2),
                       onWay(side * (CourtHalf + WingWidth / 2), y, FrontZ - TerraceDepth / 2));
        // The basin that catches the fall, and the beds either side of the drawing.
        const float fallX = side * (CourtHalf + WingWidth - 10);
        scene.decorate(
            block({7.4f, 1.6f, 4.4f}, theme().trim) + box({6.6f, 0.2f, 3.6f}, theme().water, 0).at(0, 1.45f) +
                nature::lilyPad(3).at(-1.6f, 1.55f, 0.4f) + nature::lilyPad(6).scaled(0.7f).at(1.8f, 1.55f, -0.6f),
            onWay(fallX, y, front + 2.5f));
        scene.decorate(dressing::flowerBed(5, 3, 20 + int(side)) + nature::fern(21 + int(side)).at(0, 0.6f, 0.3f),
                       onWay(side * (CourtHalf + 1.8f), y, front + 2));
        scene.decorate(dressing::flowerBed(4, 3, 24 + int(side)),
                       onWay(side * (CourtHalf + WingWidth - 2.6f), y, front + 2));
        // The second terrace: the falls' spouts, each a jade eye over the lip, between short columns.
        const float second = 2 * TerraceHeight + Surface, wing = WingWidth - 8;
        scene.decorate(episode2::waterEye().scaled(2.4f).at(0, 1.4f, -0.3f) + block({5.4f, 0.8f, 1.6f}, theme().trim),
                       onWay(fallX, second - 0.4f, front - 0.6f));
        for (float x : {CourtHalf + 2.0f, CourtHalf + wing - 1.6f})
            scene.decorate(episode2::column(7, 1.1f), onWay(side * x, second, front - 1.8f));
        scene.decorate(buildings::paving(wing - 2, TerraceDepth - 2),
                       onWay(side * (CourtHalf + wing / 2), second, front - TerraceDepth / 2));
    }
}

/// On the first terrace, the top of each flight of stairs shows one of the builders' drawings.
void buildTerraceClues(Scene& scene, const Wing& left, const Wing& right) {
    const float clueX = CourtHalf + 6;
    const Spot second = onWay(-clueX, TerraceHeight, FrontZ - TerraceDepth + 1.3f);
    scene.decorate(episode2::stele(7, 8) +
                       clues::plaque(setFigure(Level31::secondSetOpens).scaled(1.3f), 0.3f).at(0, 5, -0.8f),
                   second);
    scene.place("symbolsZoom", {}, second.moved(0, 5, -1)).untouchable();

    std::vector<int> figure(5, 1);
    for (int k : Level31::correctPuzzleIndexes) figure[k] = 0;
    const Spot buttons = onWay(clueX, TerraceHeight, FrontZ - TerraceDepth + 1.3f);
    scene.decorate(episode2::stele(7, 8) +
                       clues::plaque(clues::pattern(5, 1, figure, episode2::Jade).scaled(1.1f), 0.3f).at(0, 5, -0.8f),
                   buttons);
    scene.via("camWallLeft", left.up->eye(), second.moved(0, 5, 0).position);
    scene.via("camWallRight", right.up->eye(), buttons.moved(0, 5, 0).position);
}

/// Before the temple's door, with its five buttons; and beyond it, the portal in the open court.
void buildDoor(Scene& scene, View& foot) {
    View& before = scene.view("camGateOutside", ahead(0, 0, FrontZ + 13), ahead(0, 7, FrontZ));
    foot.zoom("gateZoomTempleFront");
    Prop& door = scene.place("door", props::door(DoorWidth, DoorHeight), onWay(0, 0, FrontZ - 0.8f));
    door.glides({0, -DoorHeight - 0.5f, 0}).untouchable();
    Prop& row = door.place("empButtons", {}, {0, 8.4f, -0.7f}).untouchable();
    for (int k = 0; k < 5; ++k)
        row.place(numbered("g", k), props::button(0.7f, glyphs::dot(episode2::Jade).scaled(0.5f), 12),
                  {(float(k) - 2) * 1.8f, 0, -0.1f})
            .from(before);

    View& top = scene.view("camGate", ahead(0, 0, FrontZ - 14), ahead(0, 9, FrontZ - 46));
    before.zoomArea("portalZoom", onWay(0, DoorHeight / 2, FrontZ - 2), {DoorWidth, DoorHeight, 2});
    // The portal is entered through its energy, which takes the touch; the ring itself answers nothing.
    episode2::portal(top, onWay(0, 0, FrontZ - 46)).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(top).touchShape();
    props::pot(scene, "pot88", onWay(-11, 0, FrontZ - 30)).from(top);
}

} // namespace

template <>
void buildLevelScene<31>() {
    Scene scene(31, Level31::bindings, Level31::zooms, episode2::jungle);
    buildLand(scene);
    View& start = buildShore(scene);
    View& firstShrine = buildFirstShrine(scene, start);
    buildBridge(scene);
    View& causewayEnd = buildCausewayEnd(scene, start, firstShrine);
    View& foot = buildFoot(scene, causewayEnd);
    buildTemple(scene);
    const Wing left = buildWing(scene, foot, true), right = buildWing(scene, foot, false);
    dressTerraces(scene);
    buildTerraceClues(scene, left, right);
    buildDoor(scene, foot);
    scene.via("camMenu", ahead(0, 30, ShoreZ + 40), ahead(0, 10, FrontZ));
    scene.finish();
}

} // namespace tolvane
