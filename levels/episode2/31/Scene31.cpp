#include "levels/episode2/31/Level31.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// A temple of stacked terraces in a lagoon. From the shore a causeway runs out to a shrine of six stone discs that
// frees a slab, and the slab pushes a bridge out across the water to the temple's foot. Spring levers on the temple's
// flanks raise its two lift columns, and behind each column a stair key waits in an alcove; the keys bring out the
// stairs to the first terrace, left or right, where the builders carved what the second discs and the door's buttons
// must show. The second discs, on the causeway's far side, open the doors over the portal key, and the door of the
// temple leads to the portal on its top.
namespace tolvane {
namespace {

using namespace solids;

constexpr float ShoreZ = 40, CausewayZ = 10, LagoonNear = 2, LagoonFar = -42, FootZ = -52, FrontZ = -70;
constexpr float WaterLevel = -3, TerraceHeight = 10, TempleWidth = 64;
constexpr float DiscRadius = 1.5f, DiscPitch = 3.8f;

Spot onWay(float x, float y, float z) {
    return Spot(-x, y, z).facing(south);
}
Vec3 ahead(float x, float y, float z) {
    return onWay(x, y, z).position;
}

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
               LagoonNear - LagoonFar);
    land.pad(ahead(0, 0, ShoreZ), 50, 40).pad(ahead(0, 0, FootZ - 20), TempleWidth + 40, 50);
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
    props::pot(scene, "pot14", onWay(7, 0, ShoreZ - 9)).from(start);
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("pot33_", k + 1), box({0.9f, 0.4f, 0.7f}, theme().trim, 0.1f),
                   onWay(-11 + 1.3f * float(k), 0.2f, ShoreZ - 4 - 0.8f * float(k)).yawed(35.0f * float(k)))
            .untouchable();
    scene.decorate(episode2::fallenColumn(8, 3).yawed(-25).at(-18, 0.6f, 0) + nature::fern(4).at(14, 0, -2),
                   onWay(0, 0, ShoreZ - 6));
    // The causeway: a paved dyke out into the lagoon, with the first shrine on its right and the second on its left.
    scene.decorate(buildings::paving(14, ShoreZ - CausewayZ + 12), onWay(0, 0.05f, (ShoreZ + CausewayZ) / 2 - 6));
    return start;
}

/// The first shrine, on the causeway's right: six discs over a lid, and the slab under the lid that pushes the bridge.
View& buildFirstShrine(Scene& scene, View& start) {
    const Spot at = onWay(16, 0, CausewayZ + 2).yawed(-70);
    scene.decorate(episode2::shrine(16, 18) + episode2::vines(8, 6, 4).at(3, 14, -2.2f), at);
    Prop& panel = scene.place("Cube", block({13, 14, 1}, theme().stone), at.moved(0, 0, -3)).untouchable();
    View& view = panel.closeUp("camBridgeCon1", {14, 16}, Spot(0, 7, -0.5f));
    start.zoom("gateZoomFirstRight");
    scene.via("camBridgeVia", ahead(6, 0, CausewayZ + 12) + Vec3{0, 12, 0}, at.position + Vec3{0, 8, 0});
    const Spot face{0, 10, -0.5f};
    panel.decorate(plate(12, 9, 0.3f, theme().panel, 0.2f), face);
    placeDiscs(panel, view, "Empty4", "Empty8", "LRotation", Level31::firstSetOpens);
    // The first drawing is on the shrine's lintel, over the discs it answers.
    panel.decorate(clues::plaque(setFigure(Level31::firstSetOpens).scaled(1.4f), 0.3f), {0, 15.2f, -0.6f});

    // The lid over the slab, and the slab that follows the finger down and then pushes the bridge.
    Prop& lidHolder = panel.place("empFirstLid", {}, {0, 3.4f, -0.8f}).untouchable();
    Prop& lid = lidHolder.place("FirstLid", block({6, 4.4f, 0.5f}, theme().stone).at(0, -2.2f));
    lid.decorate(episode2::eyeBand(5).scaled(0.7f).at(0, -2.2f, -0.3f));
    lid.glides({0, 4.8f, 0}).untouchable();
    Prop& slab = scene.place("button", block({2, 1.4f, 0.6f}, theme().panel), panel.world({0, 2.4f, -0.7f})).from(view);
    const float travel = std::min(slab.fingerTravel(Level31::SlabGain), 3.0f);
    slab.slides({0, -travel, 0}).touch(0.6f);
    panel.decorate(box({2.4f, travel + 2, 0.3f}, theme().trim, 0.1f), {0, 2.4f - travel / 2, -0.5f});
    scene.via("camBridgeCon1ActionCam", ahead(-14, 10, CausewayZ - 4), ahead(0, 0, (LagoonNear + LagoonFar) / 2));
    return view;
}

/// The bridge waits in the temple's foot and slides out over the lagoon to the causeway's end.
void buildBridge(Scene& scene) {
    const float length = LagoonNear - LagoonFar + 2;
    Prop& bridge =
        scene.place("bridge", box({10, 1.6f, length}, theme().stone), onWay(0, -0.8f, LagoonFar - length / 2 - 4));
    bridge.decorate(box({0.8f, 1.6f, length}, theme().trim, 0.2f).at(4.6f, 1.2f).withMirror() +
                    episode2::eyeBand(length - 4).scaled(0.7f).yawed(90).at(4.2f, 1.2f).withMirror());
    bridge.glides({0, 0, length + 2}).untouchable();
    // The slot in the foot's wall out of which it comes.
    scene.decorate(box({12, 3, 2}, theme().trim, 0.1f), onWay(0, -1, LagoonFar - 1));
}

/// The causeway's end: the way over the bridge, the second shrine on its left and the casket of the third note.
View& buildCausewayEnd(Scene& scene, View& start, View& firstShrine) {
    View& view = scene.view("camBridge2", ahead(0, 0, CausewayZ), ahead(0, 6, LagoonFar));
    start.zoom("gateZoomMain");
    firstShrine.zoom("gateZoomBridge");
    scene.via("camVia", ahead(0, 12, (LagoonNear + LagoonFar) / 2), ahead(0, 10, FrontZ));
    props::pot(scene, "pot88", onWay(-5, 0, CausewayZ - 4)).from(view);
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("pot45_", k + 1), box({0.8f, 0.35f, 0.6f}, theme().trim, 0.1f),
                   onWay(4 + float(k), 0.18f, CausewayZ - 5 - 0.7f * float(k)).yawed(50.0f * float(k)))
            .untouchable();

    // The second shrine, on the causeway's left, with the doors that keep the portal key.
    const Spot at = onWay(-16, 0, CausewayZ - 2).yawed(70);
    scene.decorate(episode2::shrine(16, 18) + episode2::vines(8, 6, 5).at(-3, 14, -2.2f), at);
    Prop& panel = scene.place("empty17", block({13, 14, 1}, theme().stone), at.moved(0, 0, -3)).untouchable();
    View& second = panel.closeUp("camBridgeCon2", {14, 16}, Spot(0, 7, -0.5f));
    view.zoom("gateZoomBridgeLeftPuzzle");
    panel.decorate(plate(12, 9, 0.3f, theme().panel, 0.2f), {0, 10, -0.5f});
    Prop& discs = panel.place("empL2", {}, {0, 10, -1.1f}).untouchable();
    for (int k = 0; k < 6; ++k) {
        const Vec2 cell = gridCell(k, 3, 2, {DiscPitch, DiscPitch});
        discs.place(numbered("L2Rotation", k + 1), discModel(Level31::secondSetOpens[k]), {cell.x, cell.y, -0.5f})
            .orient(Vec3::up, -towardsViewer)
            .from(second);
    }
    // A niche under the discs, its two doors parting to either side.
    panel.decorate(box({6.4f, 4.6f, 0.3f}, theme().trim, 0.1f), {0, 2.6f, -0.4f});
    Prop& doors = panel.place("keyDoors", block({5.6f, 4, 0.5f}, theme().stone).at(0, 0.6f), {0, 0, -0.8f});
    doors.decorate(episode2::waterEye().scaled(1.4f).at(0, 2.6f, -0.3f));
    doors.glides({0, -4.6f, 0}).untouchable();
    scene.place("item_portalKey", props::portalKey(), panel.world({0, 2.6f, -0.3f}))
        .from(second)
        .item(Level31::itemKinds[Level31::Items::Portalkey]);

    // The casket of the third note, on a plinth between the two shrines, its lid carved with both sets' figure.
    const Spot casket = onWay(-4, 0, CausewayZ - 8);
    scene.decorate(block({5, 2.4f, 3}, theme().stone), casket);
    Prop& lid = scene.place("note3Lid", {}, casket.moved(0, 2.4f, 1.5f));
    lid.decorate(block({5.2f, 0.5f, 3.2f}, theme().stone).at(0, 0, -1.6f) +
                 clues::plaque(setFigure(Level31::noteSetsOpen), 0.2f).scaled(0.9f).tilted(90).at(-1, 0.3f, -1.6f) +
                 props::noteSign().scaled(0.6f).tilted(90).at(1.6f, 0.3f, -1.6f));
    lid.swings(100, Vec3::right).untouchable();
    scene.place("note3", props::note(), casket.moved(0, 2.2f, 0).tilted(80)).from(view);
    scene.via("camActionNote3", ahead(-8, 10, CausewayZ + 2), casket.position);
    return view;
}

/// The temple's foot across the bridge: the front with its door, and the ways round to the flanks.
View& buildFoot(Scene& scene, View& causewayEnd) {
    View& foot = scene.view("camBottom", ahead(0, 0, FootZ), ahead(0, 10, FrontZ));
    causewayEnd.zoom("doorZoomTemple");
    scene.decorate(buildings::paving(TempleWidth, 18), onWay(0, 0.05f, FootZ - 4));
    // Three terraces, each narrower than the one below, with water running off the middle one.
    for (int tier = 0; tier < 3; ++tier) {
        const float width = TempleWidth - 16 * float(tier), height = TerraceHeight;
        scene.decorate(episode2::wall(width, height, 6) + episode2::eyeBand(width - 4).at(0, height - 1.4f, -3.05f),
                       onWay(0, height * float(tier), FrontZ - 10 * float(tier)));
    }
    scene.decorate(episode2::shrine(24, 20), onWay(0, 3 * TerraceHeight, FrontZ - 36));
    for (int k = 0; k < 3; ++k) {
        const Spot fall = onWay((float(k) - 1) * 20, TerraceHeight + 2, FrontZ - 13.1f);
        scene.place(numbered("waterFall", k + 1), episode2::waterfall(5, TerraceHeight + 5), fall).untouchable();
    }
    props::pot(scene, "pot29", onWay(-9, 0, FootZ - 6)).from(foot);
    props::pot(scene, "pot36", onWay(10, 0, FootZ - 7)).from(foot);
    return foot;
}

/// A flank of the temple: the lever at the water's edge, the lift column in front of the alcove with a stair key, the
/// key slots and the sliding door over the stairs up to the first terrace.
struct Flank {
    View* view;
    View* up;
};

Flank buildFlank(Scene& scene, View& foot, bool left) {
    const float side = left ? -1 : 1;
    const auto name = [left](const char* l, const char* r) { return left ? l : r; };
    const Spot base = onWay(side * (TempleWidth / 2 + 4), 0, FrontZ + 6).yawed(side * -90);
    View& view = scene.view(name("camBottomLeft", "camBottomRight"), ahead(side * 18, 0, FootZ - 6),
                            base.moved(0, 8, 0).position);
    foot.zoom(name("gateZoomTempleLeft", "gateZoomTempleRight"));

    // The lift column stands in the lagoon before an alcove in the flank; risen, it shows the key on the sill.
    const Spot alcove = base.moved(-7, 0, 0);
    scene.decorate(box({6, 6, 0.5f}, theme().panel, 0.1f), alcove.moved(0, 3, 1.5f));
    Prop& holder = scene.place(name("Empty10", "empRightLift"), {}, alcove.moved(0, 0, -1.4f)).untouchable();
    Prop& lift = holder.place(name("LeftLift", "RightLift"), block({6.8f, 8, 2.2f}, theme().stone));
    lift.decorate(episode2::eyeBand(6).at(0, 6.4f, -1.15f));
    lift.glides({0, 9, 0}).touch();
    // Both stair keys are one kind of item, modelled on the first.
    scene.place(name("item_Key1", "item_Key2"), stairKey(), alcove.moved(0, 2, 0.6f))
        .from(view)
        .item(Level31::itemKinds[Level31::Items::StairKey].pose);
    scene.attach(name("LeftFoam", "RightFoam"), {}, alcove.moved(0, WaterLevel + 0.5f, -2))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(6, 1.5f, 80));
    scene.via(name("camActionLeftColumn", "camActionRightColumn"), view.eye() + Vec3{0, 4, 0},
              alcove.moved(0, 8, 0).position);

    // The lever: a handle that rides up its slot, and springs back unless pushed over its catch.
    const Spot post = base.moved(6, 0, 0);
    scene.decorate(block({2.6f, 4, 2}, theme().stone), post);
    Prop& lever =
        scene.place(name("l1", "l2"), props::handle({0, 3}, {1.2f, 1.2f}), post.moved(0, 4.6f, -1.2f)).from(view);
    const float travel = std::min(lever.fingerTravel(-Level31::LeverGain), 4.0f);
    lever.slides({0, travel, 0});
    scene.decorate(props::groove({0, travel}), post.moved(0, 4.6f, -1.1f));
    if (left) scene.place("note2", props::note(), post.moved(0, 4.3f, 0.2f).tilted(70)).from(view);

    // The key slots, the sliding door and the stairs it keeps.
    const Spot stair = base.moved(0, 0, 0);
    scene.place(name("empStairsLeft", "empStairsRight"), {}, stair).untouchable();
    const int slots = left ? 1 : 2;
    for (int k = 0; k < slots; ++k) {
        const int slot = left ? 0 : 1 + k;
        const Spot at = base.moved(2.4f + 2.2f * float(k), 3.2f, -0.5f);
        scene.place(numbered("keyArea", slot + 1), props::socket(polygon(4, 0.9f)), at).from(view);
        scene.place(numbered("item_keyPlaced", slot + 1), stairKey(), at.moved(0, 0, -0.3f))
            .from(view)
            .item(Level31::itemKinds[Level31::Items::StairKey].pose);
    }
    Prop& door = scene.place(name("SlidingDoorLeft", "SlidingDoorRight"), block({5, 9, 0.8f}, theme().stone),
                             stair.moved(-1, 0, -0.2f));
    door.glides({0, 9.2f, 0}).untouchable();
    scene.attach(name("FallingSand", "FallingSand (1)"), {}, stair.moved(-1, 9.5f, -0.8f))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(5, 2));
    Prop& steps = scene.place(name("stairL1", "stairR1"), block({4.6f, TerraceHeight, 6}, theme().stone),
                              stair.moved(-1, 0, 3.5f));
    steps.glides({0, 0, -6.5f}).untouchable();
    View& up = scene.view(name("camBottomLeftUp", "camBottomRightUp"),
                          ahead(side * (TempleWidth / 2 - 6), TerraceHeight, FrontZ - 6),
                          ahead(0, TerraceHeight + 6, FrontZ - 6));
    view.zoomArea(name("gateZoomLeftStairs", "gateZoomRightStairs"), stair.moved(-1, 5, -3), {4.6f, 9, 2});
    scene.via(name("camBottomLeftVia", "camBottomRightVia"), view.eye() + Vec3{0, 4, 0}, stair.position);
    return {&view, &up};
}

/// On the first terrace, each flight of stairs leads to one of the builders' drawings.
void buildTerraceClues(Scene& scene, const Flank& left, const Flank& right) {
    const Spot second = onWay(-(TempleWidth / 2 - 14), TerraceHeight, FrontZ - 8).facing(south).yawed(-60);
    scene.decorate(episode2::stele(8, 9) +
                       clues::plaque(setFigure(Level31::secondSetOpens).scaled(1.5f), 0.3f).at(0, 5, -0.9f),
                   second);
    scene.place("symbolsZoom", {}, second.moved(0, 5, -1)).untouchable();

    std::vector<int> figure(5, 1);
    for (int k : Level31::correctPuzzleIndexes) figure[k] = 0;
    const Spot buttons = onWay(TempleWidth / 2 - 14, TerraceHeight, FrontZ - 8).yawed(60);
    scene.decorate(episode2::stele(8, 9) +
                       clues::plaque(clues::pattern(5, 1, figure, episode2::Jade).scaled(1.2f), 0.3f).at(0, 5, -0.9f),
                   buttons);
    scene.via("camWallLeft", left.up->eye(), second.position);
    scene.via("camWallRight", right.up->eye(), buttons.position);
}

/// Before the temple's door, with its five buttons; and behind it, the portal on the top terrace.
void buildDoor(Scene& scene, View& foot) {
    View& before = scene.view("camGateOutside", ahead(0, 0, FrontZ + 12), ahead(0, 8, FrontZ));
    foot.zoom("gateZoomTempleFront");
    Prop& door = scene.place("door", props::door(10, 15), onWay(0, 0, FrontZ - 2.9f));
    door.glides({0, -14.5f, 0}).untouchable();
    Prop& row = door.place("empButtons", {}, {0, 9, -0.6f}).untouchable();
    for (int k = 0; k < 5; ++k)
        row.place(numbered("g", k), props::button(0.7f, glyphs::dot(episode2::Jade).scaled(0.5f), 12),
                  {(float(k) - 2) * 1.8f, 0, -0.1f})
            .from(before);

    View& top = scene.view("camGate", ahead(0, 0, FrontZ - 14), ahead(0, 9, FrontZ - 40));
    before.zoomArea("portalZoom", onWay(0, 7, FrontZ - 3), {10, 14, 2});
    episode2::portal(top, onWay(0, 0, FrontZ - 40));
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
    const Flank left = buildFlank(scene, foot, true), right = buildFlank(scene, foot, false);
    buildTerraceClues(scene, left, right);
    buildDoor(scene, foot);
    scene.via("camMenu", ahead(0, 30, ShoreZ + 40), ahead(0, 10, FrontZ));
    scene.finish();
}

} // namespace tolvane
