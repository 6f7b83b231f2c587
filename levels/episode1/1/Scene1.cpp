#include "levels/episode1/1/Level1.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"

// The mouth of the valley where the road begins: a sinking gate in the old wall, a gorge that the bridge rises over,
// and the gatehouse whose door answers a figure on its keypad. The portal stands on the gatehouse roof.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 18, GateZ = -12, BridgeViewZ = -30, LockZ = -42, GorgeNear = -48, GorgeFar = -80;
constexpr float PlazaZ = -92, TempleZ = -130, RoofY = 22, PortalZ = -150;
constexpr float GateWidth = 14, GateHeight = 9.5f, GorgeFloor = -44;
constexpr float InnerRadius = 8, EffectDrop = 0.21f;

/// On the way, for someone who walks along it; x is to their right.
Spot onWay(float x, float y, float z) {
    return Spot(-x, y, z).facing(south);
}

/// The gate sinks into its slot as far as a finger drags it from the first view.
const float GateTravel = props::fingerTravel(0.4f, StartZ - GateZ);
/// Each bolt slides out as far as the finger moves it from the bridge's view.
const float LockTravel = props::fingerTravel(1.4f, LockZ - BridgeViewZ);

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, -70}, 210, 1);
    land.chasm({{-500, GorgeFloor, (GorgeNear + GorgeFar) / 2 + 20},
                {-60, GorgeFloor, (GorgeNear + GorgeFar) / 2},
                {60, GorgeFloor, (GorgeNear + GorgeFar) / 2},
                {500, GorgeFloor, (GorgeNear + GorgeFar) / 2 - 30}},
               GorgeFar - GorgeNear);
    land.pad({0, 0, 6}, 40, 50).pad({0, 0, PlazaZ - 20}, 80, 70).pad({0, 0, TempleZ - 30}, 70, 50);
    land.path({{4, 0, 40}, {0, 0, StartZ}, {0, 0, GateZ}, {0, 0, GorgeNear + 2}}).path({{0, 0, GorgeFar - 2}, {0, 0, TempleZ}});
    scene.decorate(episode1::dress(land, 46));
    scene.decorate(landforms::water(1200, 130), {0, GorgeFloor + 3, (GorgeNear + GorgeFar) / 2});
    episode1::sky(scene, 1);
    ambience::birds(scene, {0, 80, -140}, 50, theme().trim);
    scene.emit(effects::motes({70, 14, 120}, Color::hex(0xfff0c8)), {0, 10, -60});
}

/// The old wall across the valley, with the sinking gate in its middle.
View& buildGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, GateZ);
    const float side = 34;
    scene.decorate((episode1::wall(side, 12).at(GateWidth / 2 + 3.4f + side / 2, 0) +
                    episode1::steppedTower(8, 20).at(GateWidth / 2 + 3.4f + side + 2, 0))
                       .withMirror(),
                   at);
    Prop& slot = scene.place("ground", block({GateWidth + 2, 0.6f, 3}, theme().trim), at);
    slot.decorate(episode1::gateway(GateWidth, 12).at(0, 0, 0.6f));
    Prop& gate = slot.place("gate", block({GateWidth, GateHeight, 1.4f}, theme().stone), {});
    gate.slides({0, -GateTravel, 0}).touch({GateWidth, GateHeight + 3, 3}, {0, GateHeight / 2 + 1, 0});
    gate.decorate(episode1::meanderBand(GateWidth - 2).at(0, GateHeight - 1.4f, -0.75f));
    for (float y : {6.0f, 3.5f}) gate.decorate(glyphs::chevron(Accent).rolled(180).scaled(1.6f), {0, y, -0.8f});
    const Shape grip = rod({-3, 0, 0}, {3, 0, 0}, 0.45f, Accent, 8) + block({0.8f, 1.3f, 0.8f}, Accent).at(-3, -1.2f) +
                       block({0.8f, 1.3f, 0.8f}, Accent).at(3, -1.2f);
    gate.place("handle", grip, {0, GateHeight + 1.3f, 0}).untouchable();

    // The two stones that greet the traveller, with the first note.
    scene.place("a", episode1::stele(3.4f, 8), onWay(-9, 0, StartZ - 12).yawed(20));
    scene.place("b", episode1::stele(3, 6.5f), onWay(10, 0, StartZ - 10).yawed(-25));
    start.place("note1", props::note(), onWay(-9, 5.6f, StartZ - 13.3f).yawed(20).tilted(-8));
    props::pot(start, "pot1", onWay(12.5f, 0, StartZ - 5));
    return start;
}

/// Two bolts hold a stone leaf at the gorge's edge; drawn apart, they let the bridge rise.
View& buildLocks(Scene& scene, View& start) {
    View& view = scene.view("camBridge", onWay(0, 0, BridgeViewZ).position, onWay(0, 7, LockZ).position);
    start.zoom("bridgeZoom", view);
    const Spot post = onWay(0, 0, LockZ);
    scene.decorate(block({3, 10, 3}, theme().stone).at(-7.5f, 0).withMirror() +
                       box({17, 1.4f, 3.4f}, theme().trim, 0.2f).at(0, 10.7f) +
                       plate(12, 3.2f, 0.3f, theme().panel, 0).at(0, 6, -0.2f) +
                       box({12.4f, 3.6f, 0.2f}, theme().trim, 0).at(0, 6, 0.2f),
                   post);
    const Vec2 boltSize{5.4f, 1.6f};
    Prop& left = view.place("doorLockL", props::handle({-LockTravel, 0}, boltSize), post.moved(-2.8f, 6, -0.6f));
    Prop& right = view.place("doorLockR", props::handle({LockTravel, 0}, boltSize), post.moved(2.8f, 6, -0.6f));
    left.touch({boltSize.x + 1, 4, 2});
    right.touch({boltSize.x + 1, 4, 2});
    scene.place("fwL", {}, post.moved(-2.8f, 6, -1.2f));
    scene.place("fwR", {}, post.moved(2.8f, 6, -1.2f));
    scene.place("hintLeft", episode1::meander().scaled(1.6f), post.moved(-7.5f, 8, -1.6f));
    scene.place("hintRight", episode1::meander().scaled(1.6f), post.moved(7.5f, 8, -1.6f));

    view.place("note2", props::note(), onWay(-10, 1.4f, LockZ + 5).yawed(-30).tilted(70));
    view.decorate(nature::boulders(3), onWay(-11, 0, LockZ + 3));
    props::pot(view, "pot2", onWay(9, 0, LockZ + 6));
    return view;
}

/// The deck waits at the bottom of the gorge and rises between its abutments.
void buildBridge(Scene& scene) {
    const float length = GorgeFar - GorgeNear + 4;
    Prop& abutments = scene.place("bridge", {}, onWay(0, 0, (GorgeNear + GorgeFar) / 2));
    const Shape pier = block({4, 6, 6}, theme().stone).at(8, -6);
    abutments.decorate((pier.at(0, 0, length / 2) + pier.at(0, 0, -length / 2)).withMirror());
    Prop& deck = abutments.place("b1", box({12, 1.6f, length}, theme().stone), {0, -0.8f + GorgeFloor + 6, 0});
    deck.glides({0, -GorgeFloor - 6, 0});
    deck.decorate(box({1, 2.2f, length}, theme().trim, 0.2f).at(5.5f, 1.4f).withMirror());
    deck.decorate(episode1::meanderBand(length - 4).rolled(90).yawed(90).at(6.1f, 0));
}

/// The keypad of 25 stones: a figure pressed into it opens the door, a spiral the flap.
View& buildKeypad(Scene& scene, View& over) {
    constexpr float Pitch = 1.9f;
    const Spot at = onWay(-17, 0, TempleZ + 16).yawed(25);
    Prop& stand = scene.place("stand", block({12, 7.8f, 4}, theme().stone), at);
    stand.decorate(box({12.6f, 0.7f, 4.6f}, theme().trim, 0.2f).at(0, 7.8f) +
                   taperedBlock({10.4f, 4.5f, 0.6f}, 1, theme().panel).rolled(0).at(0, 8, -1.4f).tilted(-25));
    const Spot face = Spot(0, 10.3f, -1.2f).tilted(-25);
    stand.decorate(plate(10, 10, 0.4f, theme().panel, 0.2f), face);
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, 5, 5, {Pitch, Pitch});
        Model stone = props::button(0.78f, glyphs::symbol(i % 12).scaled(0.55f), 4);
        stand.place(numbered("g", i + 1), std::move(stone), face.moved(cell.x, cell.y, -0.3f));
    }
    View& device = stand.closeUp("camDevice", {11, 11}, face.moved(0, 0, -0.3f));
    over.zoom("deviceZoom", device);
    return device;
}

/// A relief on the plaza's wall, to be looked at closely.
View& buildRelief(Scene& scene, View& over, std::string_view wall, std::string_view camera, const Spot& at,
                  const Shape& carving) {
    Prop& slab = scene.place(wall, episode1::stele(9, 11), at);
    slab.decorate(plate(8, 8.4f, 0.3f, theme().panel, 0.2f) + carving.at(0, 0, -0.2f), {0, 6.5f, -0.85f});
    View& close = slab.closeUp(camera, {10, 11}, {0, 6.5f, -0.85f});
    over.zoom(wall, close);
    return close;
}

/// The ring on the roof. Its light and its effect sit at the foot of the ring, where the effect begins.
void buildPortal(Scene& scene, View& top) {
    const Spot at = onWay(0, RoofY, PortalZ);
    Prop& base = scene.place("portalGate", block({6, 0.7f, 5}, theme().trim), at.moved(0, 0, -11));
    Prop& ring = base.place("portal", props::portalGate(), at).from(top);
    ring.touch({InnerRadius * 1.8f, InnerRadius * 1.8f, 1}, props::PortalCentre);
    base.place("portalEnergy", props::portalEnergy().at(0, InnerRadius, 0),
               at.moved(0, props::PortalCentre.y - InnerRadius, 0))
        .unit(InnerRadius / EffectDrop)
        .castsNoShadow();
    scene.via("camThroughPortal", at.moved(0, props::PortalCentre.y, 0.9f));

    const Spot socket = at.moved(0, 5.6f, -11.8f).tilted(40);
    base.decorate(taperedBlock({3.4f, 5.2f, 2.6f}, 0.8f, theme().stone) + plate(polygon(6, 2.2f), 1.2f, theme().stone, 0.2f).at(0, 5.6f, -0.9f));
    base.place("placeKey", props::socket(polygon(6, 1.25f)), socket).from(top);
    base.place("chestKey", props::portalKey().shape, socket.moved(0, 0, -1)).glides({0, 0, 0.8f});

    // The key lies on a low altar beside the ring, where only the roof can reach it.
    top.decorate(props::pedestal(4.5f, 1.6f), onWay(-8, RoofY, PortalZ + 8));
    top.place("itemKey", props::portalKey(), onWay(-8, RoofY + 5.6f, PortalZ + 8).tilted(-30)).item(Level1::itemPoses[0]);
    top.decorate(episode1::juniper(4).scaled(0.6f), onWay(11, RoofY, PortalZ + 4));
}

/// The gatehouse: its door rises into the lintel and lets sand fall; a stair inside leads to the roof.
void buildTemple(Scene& scene, View& over) {
    const Spot front = onWay(0, 0, TempleZ);
    constexpr float DoorWidth = 10, DoorHeight = 16, Width = 64;
    scene.decorate((episode1::wall((Width - DoorWidth) / 2 - 3, RoofY, 6).at(Width / 4 + DoorWidth / 4 + 1.5f, 0) +
                    episode1::steppedTower(12, 42).at(Width / 2 + 4, 0, -8))
                       .withMirror() +
                       episode1::gateway(DoorWidth, DoorHeight) + episode1::wall(DoorWidth + 6, RoofY - DoorHeight - 3.6f, 6).at(0, DoorHeight + 3.6f),
                   front);
    scene.decorate(block({Width, RoofY, 40}, theme().stone).at(0, 0, -23) + buildings::paving(Width - 4, 36).at(0, RoofY, -23),
                   front);
    scene.place("mainDoor", props::door(DoorWidth, DoorHeight), front.moved(0, 0, 0.4f)).glides({0, DoorHeight - 0.5f, 0});
    Prop& sand = scene.attach("PParticlesSand", {}, front.moved(0, DoorHeight + 0.4f, -1));
    sand.object().add<ParticleSystem>(ParticleSettings{.rate = 70,
                                                       .duration = 3.3f,
                                                       .loop = false,
                                                       .playOnEnable = false,
                                                       .lifetime = 1.4f,
                                                       .area = {DoorWidth / 2, 0.2f, 0.6f},
                                                       .velocity = {0, -1, 0},
                                                       .scatter = 0.4f,
                                                       .gravity = {0, -9, 0},
                                                       .startSize = 0.4f,
                                                       .endSize = 0.25f,
                                                       .startColor = theme().path,
                                                       .endColor = theme().path.withAlpha(0)});

    // Inside the door a stair climbs to the roof.
    scene.decorate(episode1::terraceSteps(DoorWidth - 1, RoofY, 30).at(0, 0, 3), front);
    View& top = scene.view("camTop", onWay(0, RoofY, PortalZ + 22).position, onWay(0, RoofY + 11, PortalZ).position);
    scene.via("camTopVia1", onWay(0, 12, TempleZ + 6).position, onWay(0, RoofY + 6, TempleZ - 20).position);
    over.zoomArea("climbUp", front.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 3});
    scene.view("camLookDoor", onWay(6, 0, TempleZ + 30).position, onWay(0, 9, TempleZ).position);
    scene.via("camMenu", onWay(0, 30, StartZ + 40).position, onWay(0, 10, TempleZ).position);
    buildPortal(scene, top);
}

void buildPlaza(Scene& scene, View& bridgeView) {
    View& over = scene.view("camOverBridge", onWay(0, 0, PlazaZ).position, onWay(0, 12, TempleZ).position);
    bridgeView.zoom("overBridge", over);
    scene.place("Plane", buildings::paving(60, 50), onWay(0, 0, PlazaZ - 18));

    // The door's figure, as the carvers drew it: stones in a field of five by five.
    const Shape figure = clues::plaque(clues::pattern(5, 5, Level1::correctMask).scaled(1.35f), 0.4f);
    buildRelief(scene, over, "leftWall", "camWallLeft", onWay(-24, 0, PlazaZ - 12).yawed(70), figure);
    // The spiral that the valley carves everywhere, with the turns that it may take.
    Shape spiral = clues::pattern(5, 5, Level1::secret1Mask).scaled(0.95f).at(0, 1);
    spiral += glyphs::turnArrow(true).scaled(1.2f).at(-2.8f, -2.9f) + glyphs::turnArrow(true).scaled(1.2f).at(2.8f, -2.9f);
    spiral += props::noteSign().scaled(1.2f).at(0, -3);
    buildRelief(scene, over, "rightWall", "camWallRight", onWay(24, 0, PlazaZ - 12).yawed(-70), spiral);

    // The note hides in a box of stone under a hinged lid.
    const Spot chestSpot = onWay(15, 0, PlazaZ - 6).yawed(-40);
    scene.place("Cube", block({6, 4.6f, 4}, theme().stone) + episode1::meanderBand(5).at(0, 2.3f, -2.05f), chestSpot);
    Prop& flap = scene.place("flap", block({6.4f, 0.6f, 4.4f}, theme().trim), chestSpot.moved(0, 4.6f, 0));
    flap.swings(110, Vec3::right, {0, 0, 2.2f});
    over.place("note3", props::note(), chestSpot.moved(0, 4.1f, 0).tilted(80));
    scene.view("camActionFlap", chestSpot.moved(0, 0, -20).position, chestSpot.moved(0, 4, 0).position);
    props::pot(over, "pot3", onWay(-12, 0, PlazaZ - 4));
    buildKeypad(scene, over);
    buildTemple(scene, over);
}
} // namespace

template <>
void buildLevelScene<1>() {
    Scene scene(1, Level1::bindings, episode1::valley);
    buildLand(scene);
    View& start = scene.view("camMain", onWay(-3, 0, StartZ).position, onWay(0, 8, GateZ).position);
    buildGate(scene, start);
    View& bridgeView = buildLocks(scene, start);
    buildBridge(scene);
    buildPlaza(scene, bridgeView);
    scene.finish();
}

} // namespace tolvane
