#include "levels/episode2/21/Level21.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// The landing where the forest's road begins: a gate in the temple's outer wall that sinks when it is pulled down, a
// deep pool that a bridge climbs out of while its lever is held over, and an island with a shrine whose door answers
// a figure pressed into the glyph stand. The portal waits in the court behind that door.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartX = 18, StartZ = 34, KnollHeight = 7, GateZ = -12, BridgeViewZ = -22, LeverZ = -40, PoolNear = -44,
                PoolFar = -80;
constexpr float IslandZ = -92, ShrineZ = -128, CourtZ = -140, PortalZ = -180;
constexpr float GateWidth = 14, GateHeight = 16, PoolFloor = -24, WaterLevel = -7;
/// The gate's origin stands this far up its face, where the hand of the first picture meets it.
constexpr float GateOrigin = 6;
constexpr float FinalDoorWidth = 11, FinalDoorHeight = 17;

/// The first view stands on a knoll among the roots of a great tree to the right of the road, and looks down across
/// the landing at the gate in the wall; the road comes in from the left. The way on to the bridge runs through the
/// gate's opening from there.
Vec3 startGround() {
    return ahead(StartX, KnollHeight, StartZ);
}

/// The gate follows the finger down from the first view for the first part of its way, then sinks on by itself.
const float GatePull = props::fingerTravel(
    Level21::DoorGain, distance(startGround() + Vec3{0, View::EyeHeight, 0}, ahead(0, GateHeight / 2, GateZ)));

void buildLand(Scene& scene) {
    constexpr float PoolMiddle = (PoolNear + PoolFar) / 2;
    Terrain land = episode2::ground({0, 70}, 210, 2);
    land.chasm({ahead(-500, PoolFloor, PoolMiddle + 10), ahead(-60, PoolFloor, PoolMiddle),
                ahead(60, PoolFloor, PoolMiddle), ahead(500, PoolFloor, PoolMiddle - 20)},
               PoolNear - PoolFar);
    land.pad(ahead(-4, 0, 0), 44, 26).pad(ahead(0, 0, BridgeViewZ - 4), 40, 22).pad(ahead(0, 0, IslandZ - 20), 90, 60);
    land.pad(ahead(0, 0, CourtZ - 16), 70, 60);
    land.hill({-StartX, StartZ + 6}, 44, KnollHeight + 1).pad(startGround(), 5);
    // Nothing grows up into the eye where the knoll falls away towards the gate.
    land.keepClear({-StartX, StartZ}, {-StartX + 8, StartZ - 14}, 7);
    land.path({ahead(-70, 0, 52), ahead(-30, 0, 26), ahead(-8, 0, 8), ahead(0, 0, GateZ), ahead(0, 0, PoolNear + 2)})
        .path({ahead(0, 0, PoolFar - 2), ahead(0, 0, ShrineZ)});
    scene.decorate(episode2::dress(land, 60));
    // Ferns on the knoll's lip, at the foot of the great tree.
    const auto onLand = [&](float x, float z) { return Spot(land.at(-x, z)).facing(south); };
    scene.decorate(nature::fern(2), onLand(9, 33));
    scene.decorate(nature::fern(7).scaled(1.3f), onLand(27, 34));
    scene.decorate(landforms::water(1200, PoolNear - PoolFar + 20), onWay(0, WaterLevel, PoolMiddle));
    episode2::sky(scene, south, 2);
    scene.emit(episode2::mist({70, 4, 30}), onWay(0, WaterLevel + 3, PoolMiddle));
    scene.emit(effects::motes({70, 14, 110}, Color::hex(0xfff0c0)), onWay(0, 10, -70));
    ambience::birds(scene, onWay(0, 80, -160), 60, theme().trim);
    ambience::butterflies(scene, onWay(-6, 6, 6), 16, theme().blossom);
}

/// The temple's outer wall across the landing, with the sinking gate in its middle.
void buildGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, GateZ);
    const float side = 36;
    scene.decorate((episode2::wall(side, 15, 5).at(GateWidth / 2 + 3.4f + side / 2, 0) +
                    episode2::column(22).at(GateWidth / 2 + 3.4f + side + 2, 0) +
                    episode2::vines(12, 9, 2).at(GateWidth / 2 + 12, 16, -2.9f))
                           .withMirror() +
                       episode2::gateway(GateWidth, GateHeight + 0.6f),
                   at);
    // The gate runs in a slot that reaches down into the footing.
    scene.decorate(box({GateWidth + 2, 0.5f, 3}, theme().trim, 0.1f), at);
    Prop& gate = scene.place("door", block({GateWidth, GateHeight, 1.4f}, theme().stone).at(0, -GateOrigin),
                             at.moved(0, GateOrigin, 0));
    gate.from(start)
        .slidesThenRuns({0, -GateHeight - 0.5f, 0}, GatePull, 0.6f)
        .touch({GateWidth, GateHeight + 2, 3}, {0, GateHeight / 2 - GateOrigin, 0});
    gate.decorate(episode2::eyeBand(GateWidth - 2).at(0, GateHeight - 1.6f - GateOrigin, -0.75f));
    // A ring to pull by, where the first picture's hand takes hold.
    const Vec3 grip = Level21::DragDownHintFrom;
    gate.decorate(ring(0.7f, 1.1f, 0.4f, episode2::Bronze, 14).at(-grip.x, grip.y - 0.6f, -0.8f) +
                  box({0.5f, 1.2f, 0.4f}, episode2::Bronze, 0.1f).at(-grip.x, grip.y + 0.7f, -0.8f));
    for (float y : {4.0f, 1.0f, -2.0f})
        gate.decorate(glyphs::chevron(episode2::Jade).rolled(180).scaled(1.5f), {0, y, -0.8f});

    // Ferns and a fallen drum at the wall's foot, and a pot left where the road meets the gate.
    scene.decorate((nature::fern(3).at(13, 0, -3) + nature::fern(5).at(-15, 0, -4)) +
                       episode2::fallenColumn(9, 2).yawed(20).at(-26, 0.6f, 5) + nature::boulders(4).at(30, 0, 8),
                   at);
    props::pot(scene, "pot23", onWay(-11, 0, GateZ + 5)).from(start);

    // The great tree on the knoll, in whose roots the road's first note stands on its stele with a pot beside it.
    const Spot stele = onWay(3, 0, 8).yawed(-25);
    scene.decorate(episode2::stele(2.8f, 5.5f), stele);
    scene.place("note1", props::note(), stele.moved(0, 3.6f, -0.9f)).from(start);
    props::pot(scene, "pot234", onWay(14, 0, 2)).from(start);
    scene.decorate(episode2::canopyTree(2).scaled(1.3f), onWay(24, 0, -2));
}

/// Inside the gate, a landing over the pool: a lever at its edge, and the bridge that waits under the water.
View& buildLever(Scene& scene, View& start) {
    View& view = scene.view("camBridge", ahead(0, 0, BridgeViewZ), ahead(-1.5f, 4, LeverZ - 20));
    start.zoom("bridgeZoom");
    scene.decorate(buildings::paving(30, 20), onWay(0, 0.05f, BridgeViewZ - 6));

    // The lever swings over to the right on a pivot low in its post; the drag follows its grip.
    const Spot post = onWay(-5, 0, LeverZ);
    scene.decorate(block({4, 3.2f, 3}, theme().stone) + box({4.6f, 0.6f, 3.6f}, theme().trim, 0.15f).at(0, 3.2f) +
                       episode2::eyeBand(3.6f).scaled(0.8f).at(0, 1.8f, -1.55f),
                   post);
    constexpr float Arm = 6.35f;
    const Spot pivot = post.moved(0, 3.4f, -0.4f);
    Prop& lever = scene.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm), pivot).from(view);
    const float swing = std::min(lever.fingerSwing(Level21::HandleGain, Arm), 75.0f);
    // Touched where it is drawn, and in a wide box round the upper part of the arm, where a finger takes it: a box
    // round the whole arm would reach over the note at its foot.
    lever.swings(swing, Vec3::back).touchShape().touch({2.6f, Arm * 0.6f, 2}, {0, Arm * 0.7f, 0});
    // Where the second picture's hand takes hold: the grip at the top of the arm.
    scene.place("handleFw", {}, pivot.moved(0, Arm, -0.5f)).untouchable();
    // A slot on a curved plate behind the grip shows its way over, with a jade stud where it is held.
    const Vec2 held = onCircle(Arm, swing);
    scene.decorate(ring(Arm - 0.9f, Arm + 0.9f, 0.2f, theme().stone.shaded(0.8f), 20, -8, swing + 8).at(0, 0, 0.9f) +
                       ring(Arm - 0.18f, Arm + 0.18f, 0.25f, theme().panel, 20, 0, swing).at(0, 0, 0.75f) +
                       disc(0.35f, 0.3f, episode2::Jade, 10).at(held.x, held.y, 0.7f),
                   pivot);

    scene.place("note2", props::note(), post.moved(1.2f, 3.85f, 0.6f).tilted(70).yawed(-10))
        .from(view)
        .untouchable()
        .touchShape();
    props::pot(scene, "pot26", onWay(8, 0, BridgeViewZ - 9)).from(view);
    return view;
}

/// The deck waits under the water and climbs between its piers.
void buildBridge(Scene& scene) {
    const float length = PoolFar - PoolNear + 4;
    const Spot middle = onWay(0, 0, (PoolNear + PoolFar) / 2);
    const Shape pier = block({4, -PoolFloor, 5}, theme().stone).at(8, PoolFloor);
    scene.decorate((pier.at(0, 0, length / 2) + pier.at(0, 0, -length / 2)).withMirror(), middle);
    constexpr float Sunk = 16;
    Prop& deck = scene.place("bridge", box({12, 1.6f, length}, theme().stone), middle.moved(0, -0.8f - Sunk, 0));
    deck.decorate(box({1, 1.8f, length}, theme().trim, 0.2f).at(5.5f, 1.2f).withMirror() +
                  episode2::eyeBand(length - 4).scaled(0.7f).yawed(90).at(4.93f, 1.2f).withMirror());
    deck.glides({0, Sunk, 0});
}

/// The great carving on the island's right: the figure of the shrine's door, as its builders drew it.
View& buildCarving(Scene& scene, View& island) {
    const Spot at = onWay(24, 0, IslandZ - 12).yawed(50);
    scene.decorate(episode2::stele(9, 11) + nature::fern(5).at(-5.5f, 0, -1.5f), at);
    const Shape figure =
        clues::plaque(clues::pattern(5, 5, Level21::correctMasks[0], episode2::Jade).scaled(1.35f), 0.4f);
    const Spot face = at.moved(0, 6.5f, -0.85f);
    scene.decorate(plate(8, 8.4f, 0.3f, theme().panel, 0.2f) + figure.at(0, 0, -0.2f), face);
    Prop& slab = scene.place("Empty", {}, face).untouchable();
    View& close = slab.closeUp("camWallRight", {10, 11});
    island.zoom("symbolsZoom");
    return close;
}

/// The glyph stand on the island's left, with a niche in its foot behind a hatch that answers another figure.
void buildStand(Scene& scene, View& island) {
    constexpr float Pitch = 1.9f, Height = 17, Depth = 4;
    const Spot at = onWay(-20, 0, IslandZ - 12).yawed(-40);
    Prop& stand = scene.place("stand", block({12.4f, Height, Depth}, theme().stone), at).untouchable();
    stand.decorate(box({13, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, Height) +
                   episode2::eyeBand(11).at(0, Height - 1.6f, -2.1f));
    const Spot face{0, 9.2f, -Depth / 2 - 0.05f};
    stand.decorate(plate(10.4f, 10.4f, 0.3f, theme().panel, 0.2f), face);
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, 5, 5, {Pitch, Pitch});
        Model stone = props::button(0.78f, glyphs::symbol(i % 12).scaled(0.55f).rolled(-45), 4);
        stone.shape = stone.shape.rolled(45);
        stand.place(numbered("g", i + 1), std::move(stone), face.moved(cell.x, cell.y, -0.3f));
    }
    View& device = stand.closeUp("camWallLeft", {12, 17.6f}, Spot(0, 8.2f, -Depth / 2 - 0.3f));
    for (Prop* glyph : stand.children()) glyph->from(device);

    // The casket at the stand's foot keeps the third note. Its hatch wears the figure that opens it, beside a page.
    constexpr float NicheWidth = 6, NicheHeight = 2.8f;
    const Spot niche = stand.world({0, 1, -Depth / 2 - 2.1f});
    // A hollow in the stone: a dark back and a frame round the opening.
    const Shape bar = box({NicheWidth + 1, 0.5f, 2}, theme().trim, 0.1f);
    const Shape post = box({0.5f, NicheHeight, 2}, theme().trim, 0.1f);
    scene
        .place("Cube",
               plate(NicheWidth, NicheHeight, 0.2f, theme().panel, 0).at(0, NicheHeight / 2, 1.9f) +
                   bar.at(0, -0.5f, 0.9f) + bar.at(0, NicheHeight, 0.9f) + post.at(-NicheWidth / 2 - 0.25f, 0, 0.9f) +
                   post.at(NicheWidth / 2 + 0.25f, 0, 0.9f),
               niche)
        .untouchable();
    // Hinged along its top, it swings up and out of the way.
    Prop& hatch = scene.place("note3Lid", {}, niche.moved(0, NicheHeight, -0.55f));
    const Shape secret = clues::pattern(5, 5, Level21::correctSecretMasks[0], episode2::Jade).scaled(0.42f);
    hatch.decorate(block({NicheWidth - 0.2f, NicheHeight - 0.1f, 0.4f}, theme().stone).at(0, -NicheHeight) +
                   secret.at(-1.3f, -NicheHeight / 2, -0.22f) +
                   props::noteSign().scaled(0.55f).at(1.5f, -NicheHeight / 2, -0.22f));
    hatch.swings(100, Vec3::right).untouchable();
    scene.place("note3", props::note(), niche.moved(0, NicheHeight / 2, 1.2f)).from(device);
    island.zoom("deviceZoom");
}

/// The shrine's front across the island, whose door sinks once the stand shows its figure.
void buildShrine(Scene& scene, View& island) {
    const Spot front = onWay(0, 0, ShrineZ);
    constexpr float Width = 80;
    scene.decorate((episode2::wall((Width - FinalDoorWidth) / 2 - 3.4f, 18, 6)
                        .at(FinalDoorWidth / 2 + 3.4f + (Width - FinalDoorWidth) / 4 - 1.7f, 0) +
                    episode2::shrine(26, 40).at(Width / 2 + 8, 0, 8) + episode2::vines(14, 10, 9).at(18, 18.8f, -3.4f))
                           .withMirror() +
                       episode2::gateway(FinalDoorWidth, FinalDoorHeight),
                   front);
    Prop& door = scene.place("finalDoor", props::door(FinalDoorWidth, FinalDoorHeight), front.moved(0, 0, 0.4f));
    door.glides({0, 0.5f - FinalDoorHeight, 0});
    // The door's face shows an empty field of five by five: it answers a figure.
    door.place("nis", clues::pattern(5, 5, std::vector(25, 0), episode2::Jade).scaled(1.2f), {0, 9.5f, -0.7f})
        .untouchable();
    Prop& grit = scene.attach("FallingSand2", {}, front.moved(0, FinalDoorHeight + 0.4f, -1));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(FinalDoorWidth, 3));
    scene.view("camGateAction", ahead(7, 0, ShrineZ + 32), ahead(0, 9, ShrineZ));
    island.zoomArea("doorZoom", front.moved(0, FinalDoorHeight / 2, -1), {FinalDoorWidth, FinalDoorHeight, 3});
}

/// The court behind the shrine's door: the portal on its dais, and the key on a low altar beside it.
void buildCourt(Scene& scene) {
    View& top = scene.view("camTop", ahead(0, 0, CourtZ), ahead(0, 9, PortalZ));
    scene.decorate(buildings::paving(44, 44), onWay(0, 0.05f, CourtZ - 18));
    episode2::portal(top, onWay(0, 0, PortalZ), {.ringLeadsOut = true});
    scene.decorate((episode2::column(20).at(17, 0, -10) + episode2::column(14).at(19, 0, 12) +
                    episode2::wall(16, 12, 4).yawed(90).at(25, 0, 0))
                           .withMirror() +
                       nature::fern(8).at(12, 0, 6),
                   onWay(0, 0, PortalZ + 8));
    // Behind the ring the shrine's inner tiers rise, and water spills from a ledge into the court's basin.
    scene.decorate(episode2::shrine(54, 46) + episode2::vines(16, 9, 11).at(-8, 20.7f, -22) +
                       episode2::waterfall(7, 16).at(19, 20.7f, -22),
                   onWay(0, 0, PortalZ - 75));
    scene.decorate(props::pedestal(4.5f, 1.6f), onWay(-5, 0, PortalZ + 14));
    scene.place("item_portalKey", props::portalKey(), onWay(-5, 5.8f, PortalZ + 14).tilted(-30))
        .from(top)
        .item(Level21::itemKinds[Level21::Items::PortalKey]);
    props::pot(scene, "pot55", onWay(9, 0, CourtZ - 10)).from(top);
}

void buildIsland(Scene& scene, View& bridgeView) {
    View& island = scene.view("camIsland", ahead(0, 0, IslandZ), ahead(0, 8, ShrineZ));
    bridgeView.zoom("islandZoom");
    scene.decorate(buildings::paving(54, 30), onWay(0, 0.05f, IslandZ - 14));
    buildCarving(scene, island);
    buildStand(scene, island);
    buildShrine(scene, island);
    props::pot(scene, "pot28", onWay(-9, 0, IslandZ - 27)).from(island);
    props::pot(scene, "pot5", onWay(13, 0, IslandZ - 6)).from(island);
    props::pot(scene, "pot9", onWay(7, 0, IslandZ - 24)).from(island);
    // Waterfalls from the cliffs on either side feed the pool.
    scene.decorate((episode2::waterfall(10, 26).at(44, 20, 0) + landforms::cliff(40, 24, 3).at(56, 0, 4)).withMirror(),
                   onWay(0, WaterLevel, (PoolNear + PoolFar) / 2));
}

} // namespace

template <>
void buildLevelScene<21>() {
    Scene scene(21, Level21::bindings, Level21::zooms, episode2::jungle);
    buildLand(scene);
    View& start = scene.view("camMain", startGround(), ahead(3, 5, GateZ));
    buildGate(scene, start);
    View& bridgeView = buildLever(scene, start);
    buildBridge(scene);
    buildIsland(scene, bridgeView);
    buildCourt(scene);
    scene.via("camBridgeAction", ahead(18, 10, BridgeViewZ - 4), ahead(0, 0, (PoolNear + PoolFar) / 2));
    scene.via("camMenu", ahead(0, 30, 74), ahead(0, 10, ShrineZ));
    scene.unseen({"OBJECTS", "Camera"});
    scene.finish();
}

} // namespace tolvane
