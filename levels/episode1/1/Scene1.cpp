#include "levels/episode1/1/Level1.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// The mouth of the valley where the road begins: a sinking gate in the old wall, a gorge that the bridge rises over,
// and the gatehouse whose door answers a figure on its keypad. The portal stands on the gatehouse roof.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 34, GateZ = -12, BridgeViewZ = -26, LockZ = -42, GorgeNear = -48, GorgeFar = -80;
constexpr float PlazaZ = -92, TempleZ = -130, RoofY = 22;
/// The stair behind the gatehouse door climbs this far in, to the roof; the portal stands further back.
constexpr float StairRun = 20, PortalZ = TempleZ - 36 - StairRun;
constexpr float GateWidth = 14, GateHeight = 16, GorgeFloor = -44;

/// On the way, for someone who walks along it; x is to their right, and z falls ahead of them.
Spot onWay(float x, float y, float z) {
    return Spot(x, y, -z).facing(north);
}

/// The gate sinks into its slot as far as a finger drags it from the first view.
const float GateTravel = props::fingerTravel(0.4f, StartZ - GateZ);
/// Each bolt slides out as far as the finger moves it from the bridge's view.
const float LockTravel = props::fingerTravel(1.4f, LockZ - BridgeViewZ);

void buildLand(Scene& scene) {
    const auto ahead = [](float x, float y, float z) { return onWay(x, y, z).position; };
    constexpr float GorgeMiddle = (GorgeNear + GorgeFar) / 2;
    Terrain land = episode1::ground({0, 70}, 210, 1);
    land.chasm({ahead(-500, GorgeFloor, GorgeMiddle + 20), ahead(-60, GorgeFloor, GorgeMiddle),
                ahead(60, GorgeFloor, GorgeMiddle), ahead(500, GorgeFloor, GorgeMiddle - 30)},
               GorgeNear - GorgeFar);
    land.pad(ahead(0, 0, 6), 40, 50).pad(ahead(0, 0, PlazaZ - 20), 80, 70).pad(ahead(0, 0, TempleZ - 30), 70, 50);
    land.path({ahead(4, 0, 60), ahead(0, 0, StartZ), ahead(0, 0, GateZ), ahead(0, 0, GorgeNear + 2)})
        .path({ahead(0, 0, GorgeFar - 2), ahead(0, 0, TempleZ)});
    scene.decorate(episode1::dress(land, 46));
    scene.decorate(landforms::water(1200, 130), onWay(0, GorgeFloor + 3, GorgeMiddle));
    // The gorge's far wall faces the traveller in banded rock, so that from the bolts the drop reads at a glance.
    scene.decorate(episode1::gorgeWall(170, -GorgeFloor, 3), onWay(0, 0, GorgeFar + 11));
    episode1::sky(scene, north, 1);
    ambience::birds(scene, ahead(0, 80, -140), 50, theme().trim);
    scene.emit(effects::motes({70, 14, 120}, Color::hex(0xfff0c8)), onWay(0, 10, -60));
}

/// The old wall across the valley, with the sinking gate in its middle.
View& buildGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, GateZ);
    const float side = 34;
    scene.decorate((episode1::wall(side, 15).at(GateWidth / 2 + 3.4f + side / 2, 0) +
                    episode1::steppedTower(9, 26).at(GateWidth / 2 + 3.4f + side + 2, 0))
                       .withMirror(),
                   at);
    Prop& slot = scene.place("ground", block({GateWidth + 2, 0.6f, 3}, theme().trim), at);
    slot.decorate(episode1::gateway(GateWidth, GateHeight + 1).at(0, 0, 0.6f));
    Prop& gate = slot.place("gate", block({GateWidth, GateHeight, 1.4f}, theme().stone), {});
    gate.from(start).slides({0, -GateTravel, 0}).touch({GateWidth, GateHeight + 3, 3}, {0, GateHeight / 2 + 1, 0});
    gate.decorate(episode1::meanderBand(GateWidth - 2).at(0, GateHeight - 1.4f, -0.75f));
    for (float y : {10.0f, 7.0f, 4.0f}) gate.decorate(glyphs::chevron(Accent).rolled(180).scaled(1.6f), {0, y, -0.8f});
    const Shape grip = rod({-3, 0, 0}, {3, 0, 0}, 0.45f, Accent, 8) + block({0.8f, 1.3f, 0.8f}, Accent).at(-3, -1.2f) +
                       block({0.8f, 1.3f, 0.8f}, Accent).at(3, -1.2f);
    gate.place("handle", grip, {0, GateHeight - 2.6f, -1}).untouchable();

    // Banners of the valley hang either side of the gate, palms stand in the shelter of the wall, and a fallen piece
    // of its parapet lies where it broke.
    scene.decorate((episode1::banner(4, 9).at(GateWidth / 2 + 7, GateHeight + 1, -2.3f) + nature::palm(2).at(21, 0, 9))
                           .withMirror() +
                       nature::rubble(4).at(-31, 0, -4) + nature::agave(3).at(27, 0, -3) +
                       nature::agave(5).at(-19, 0, -4),
                   at);

    // The two stones that greet the traveller, with the first note.
    scene.place("a", episode1::stele(2.8f, 5.5f), onWay(-7, 0, StartZ - 24).yawed(15)).untouchable();
    scene.place("b", episode1::stele(2.6f, 4.5f), onWay(7.5f, 0, StartZ - 22).yawed(-20)).untouchable();
    // Touched where it is drawn: a box round it would reach over the pot beside it.
    scene.place("note1", props::note(), onWay(-7, 3.6f, StartZ - 23.1f).yawed(15))
        .from(start)
        .untouchable()
        .touchShape();
    props::pot(scene, "pot1", onWay(5.5f, 0, StartZ - 19)).from(start);
    return start;
}

/// Two bolts hold a stone leaf at the gorge's edge; drawn apart, they let the bridge rise.
View& buildLocks(Scene& scene, View& start) {
    View& view = scene.view("camBridge", onWay(0, 0, BridgeViewZ).position, onWay(0, 5, LockZ - 14).position);
    start.zoom("bridgeZoom");
    // Low enough for the far side of the gorge to show over it.
    const Spot post = onWay(0, -5, LockZ);
    scene.decorate(block({3, 7.2f, 3}, theme().stone).at(-7.5f, 0).withMirror() +
                       box({17, 1, 3.4f}, theme().trim, 0.2f).at(0, 7.6f) +
                       plate(12, 3.2f, 0.3f, theme().panel, 0).at(0, 6, -0.2f) +
                       box({12.4f, 3.6f, 0.2f}, theme().trim, 0).at(0, 6, 0.2f),
                   post);
    const Vec2 boltSize{5.4f, 1.6f};
    // Each bolt is named from the leaf's side, which faces the traveller.
    Prop& left = scene.place("doorLockL", props::handle({LockTravel, 0}, boltSize), post.moved(-2.8f, 6, -0.6f));
    Prop& right = scene.place("doorLockR", props::handle({-LockTravel, 0}, boltSize), post.moved(2.8f, 6, -0.6f));
    // Each bolt's box is taller than the bolt, for a finger, but ends where the two bolts meet at the post's middle.
    constexpr float BoxWidth = 2 * 2.8f;
    left.from(view).touch({BoxWidth, 4, 2});
    right.from(view).touch({BoxWidth, 4, 2});
    // Where the tutorial's hands begin: the middle of each bolt.
    scene.place("fwL", {}, post.moved(-2.8f, 6, -1.2f)).untouchable();
    scene.place("fwR", {}, post.moved(2.8f, 6, -1.2f)).untouchable();
    scene.decorate((episode1::meander().scaled(1.6f).at(7.5f, 5, -1.6f)).withMirror(), post);

    scene.place("note2", props::note(), post.moved(-4.2f, 9.3f, 0).yawed(-12)).from(view);
    scene.decorate(nature::boulders(3), onWay(-11, 0, LockZ + 3));
    props::pot(scene, "pot2", onWay(-3.6f, 0, StartZ - 27)).from(start);
    return view;
}

/// The deck waits at the bottom of the gorge and rises between its abutments.
void buildBridge(Scene& scene) {
    const float span = GorgeNear - GorgeFar - 4;
    // The gorge's lip is ragged and rounds off into its walls, so the deck that rises from below spans only the open
    // drop; a stone landing on either lip carries the road out to meet it.
    constexpr float Landing = 8;
    const float length = span - 2 * Landing + 4;
    Prop& abutments = scene.place("bridge", {}, onWay(0, 0, (GorgeNear + GorgeFar) / 2));
    const Shape pier = block({4, 6, 6}, theme().stone).at(8, -6);
    const Shape landing = block({12, 5, Landing}, theme().stone).at(0, -4.95f) +
                          box({1, 2.2f, Landing}, theme().trim, 0.2f).at(5.5f, 0.6f).withMirror();
    const float landingAt = length / 2 + 0.05f + Landing / 2;
    abutments.decorate((pier.at(0, 0, span / 2) + pier.at(0, 0, -span / 2)).withMirror() + landing.at(0, 0, landingAt) +
                       landing.at(0, 0, -landingAt));
    Prop& deck = abutments.place("b1", box({12, 1.6f, length}, theme().stone), {0, -0.8f + GorgeFloor + 6, 0});
    deck.glides({0, -GorgeFloor - 6, 0});
    deck.decorate(box({1, 2.2f, length}, theme().trim, 0.2f).at(5.5f, 1.4f).withMirror());
    // The valley's band runs along the inner face of each rail, where one who crosses sees it.
    deck.decorate(episode1::meanderBand(length - 4).scaled(0.8f).yawed(90).at(4.93f, 1.4f).withMirror());
}

/// The keypad of 25 stones: a figure pressed into it opens the door, a spiral the flap.
View& buildKeypad(Scene& scene, View& over) {
    constexpr float Pitch = 1.9f;
    const Spot at = onWay(-12, 0, TempleZ + 20).yawed(20);
    Prop& stand = scene.place("stand", block({12.4f, 13.4f, 4}, theme().stone), at).untouchable();
    stand.decorate(box({13, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, 13.4f) +
                   episode1::meanderBand(11).at(0, 1.4f, -2.1f));
    const Spot face{0, 7.6f, -2.05f};
    stand.decorate(plate(10.4f, 10.4f, 0.3f, theme().panel, 0.2f), face);
    View& device = stand.closeUp("camDevice", {11, 11}, face.moved(0, 0, -0.3f));
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, 5, 5, {Pitch, Pitch});
        Model stone = props::button(0.78f, glyphs::symbol(i % 12).scaled(0.55f).rolled(-45), 4);
        stone.shape = stone.shape.rolled(45);
        stand.place(numbered("g", i + 1), std::move(stone), face.moved(cell.x, cell.y, -0.3f)).from(device);
    }
    over.zoom("deviceZoom");
    return device;
}

/// A page with its lines, as a carver cuts it beside a figure.
Shape carvedPage(Paint paint) {
    Shape page = plate(0.8f, 1, 0.04f, paint, 0);
    for (float y : {0.25f, 0.0f, -0.25f}) page += plate(0.5f, 0.08f, 0.07f, theme().panel, 0).at(0, y);
    return page;
}

/// A relief on the plaza's wall, to be looked at closely.
View& buildRelief(Scene& scene, View& over, std::string_view slabName, std::string_view wall, std::string_view camera,
                  const Spot& at, const Shape& carving) {
    Prop& slab = scene.place(slabName, episode1::stele(9, 11), at).untouchable();
    slab.decorate(plate(8, 8.4f, 0.3f, theme().panel, 0.2f) + carving.at(0, 0, -0.2f), {0, 6.5f, -0.85f});
    View& close = slab.closeUp(camera, {10, 11}, {0, 6.5f, -0.85f});
    over.zoom(wall);
    return close;
}

/// The ring on the roof. Its light and its effect sit at the foot of the ring, where the effect begins.
void buildPortal(Scene& scene, View& top) {
    // Far enough from the roof's view that the altar's foot stands clear of the back button.
    constexpr float KeyAhead = 14;
    const Spot at = onWay(0, RoofY, PortalZ);
    episode1::portalRing(top, at);

    // The key lies on a low altar beside the ring, where only the roof can reach it.
    scene.decorate(props::pedestal(4.5f, 1.6f), onWay(-5, RoofY, PortalZ + KeyAhead));
    scene.place("itemKey", props::portalKey(), onWay(-5, RoofY + 5.8f, PortalZ + KeyAhead).tilted(-30))
        .from(top)
        .item(Level1::itemKinds[Level1::Items::Key]);
    scene.decorate(episode1::juniper(4).scaled(0.6f), onWay(11, RoofY, PortalZ + 4));
}

/// The gatehouse: its door sinks into the ground and shakes sand from the lintel; a climb leads to the roof.
void buildTemple(Scene& scene, View& over) {
    const Spot front = onWay(0, 0, TempleZ);
    constexpr float DoorWidth = 10, DoorHeight = 16, Width = 64, Back = 3, Depth = 67;
    scene.decorate((episode1::wall((Width - DoorWidth) / 2 - 3, RoofY, 6).at(Width / 4 + DoorWidth / 4 + 1.5f, 0) +
                    episode1::steppedTower(12, 42).at(Width / 2 + 4, 0, 8))
                           .withMirror() +
                       episode1::gateway(DoorWidth, DoorHeight) +
                       episode1::wall(DoorWidth + 6, RoofY - DoorHeight - 3.6f, 6).at(0, DoorHeight + 3.6f),
                   front);
    // The body of the gatehouse, cut by the open stairwell that climbs from the door to the roof.
    constexpr float Side = (Width - DoorWidth) / 2, SideX = DoorWidth / 2 + Side / 2;
    constexpr float BehindStair = Depth - StairRun, BehindZ = Back + StairRun + BehindStair / 2;
    scene.decorate(block({Side, RoofY, Depth}, theme().stone).at(SideX, 0, Back + Depth / 2).withMirror() +
                       block({DoorWidth, RoofY, BehindStair}, theme().stone).at(0, 0, BehindZ) +
                       buildings::paving(Side - 2, Depth - 4).at(SideX + 1, RoofY, Back + Depth / 2).withMirror() +
                       buildings::paving(DoorWidth + 2, BehindStair - 4).at(0, RoofY, BehindZ) +
                       episode1::terraceSteps(DoorWidth - 1.6f, RoofY, StairRun).at(0, 0, Back),
                   front);
    // The gatehouse keeps its market: stalls under awnings against its face, banners over them, palms at its corners.
    scene.decorate((episode1::stall(9, 1).at(21, 0, -3.4f) + episode1::banner(4, 10).at(12.5f, RoofY - 1.5f, -3.4f) +
                    nature::palm(3).at(40, 0, -9))
                       .withMirror(),
                   front);
    // The door shows an empty field of five by five: it answers a figure.
    Prop& door = scene.place("mainDoor", props::door(DoorWidth, DoorHeight), front.moved(0, 0, 0.4f));
    door.glides({0, 0.5f - DoorHeight, 0});
    door.decorate(clues::pattern(5, 5, std::vector(25, 0)).scaled(1.25f), {0, 9.5f, -0.7f});
    Prop& sand = scene.attach("PParticlesSand", {}, front.moved(0, DoorHeight + 0.4f, -1));
    sand.object().add<ParticleSystem>(episode1::fallingSand(DoorWidth, 3.3f));

    View& top = scene.view("camTop", onWay(0, RoofY, PortalZ + 31).position, onWay(0, RoofY + 9, PortalZ).position);
    // Through the door and up the stair, with the eye above the steps all the way.
    scene.via("climbUp", 0, onWay(0, 11, TempleZ - 1).position,
              onWay(0, RoofY + 8, TempleZ - Back - StairRun).position);
    over.zoomArea("climbUp", front.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 3});
    scene.view("camLookDoor", onWay(6, 0, TempleZ + 30).position, onWay(0, 9, TempleZ).position);
    scene.via("camMenu", onWay(0, 30, StartZ + 40).position, onWay(0, 10, TempleZ).position);
    buildPortal(scene, top);
}

void buildPlaza(Scene& scene, View& bridgeView) {
    View& over = scene.view("camOverBridge", onWay(0, 0, PlazaZ + 8).position, onWay(-5, 9, TempleZ).position);
    bridgeView.zoom("overBridge");
    scene.place("Plane", buildings::paving(60, 50), onWay(0, 0, PlazaZ - 18)).untouchable();

    // The door's figure, as the carvers drew it: stones in a field of five by five.
    const Shape figure = clues::plaque(clues::pattern(5, 5, Level1::correctMask).scaled(1.35f), 0.4f);
    buildRelief(scene, over, "hintLeft", "leftWall", "camWallLeft", onWay(-24, 0, PlazaZ - 12).yawed(-50), figure);
    // The spiral that the valley carves everywhere, which may be set in any of its four turns, opens the note's lid.
    // Under it the carver tells so in the rim's dull red, as marks of the carving that nobody takes for something to
    // press: the keypad's stones, an arrow, and the stone box with the page on its lid.
    const Paint carved = theme().trim;
    Shape keypad;
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {0.42f, 0.42f});
        keypad += plate(0.28f, 0.28f, 0.07f, carved, 0).rolled(45).at(cell.x, cell.y);
    }
    const Shape box = plate(1.4f, 1, 0.07f, carved, 0).at(0, -0.2f) + plate(1.6f, 0.2f, 0.07f, carved, 0).at(0, 0.45f) +
                      carvedPage(theme().stone).scaled(0.6f).at(0, -0.2f, -0.05f);
    const Shape turns =
        keypad.at(-2.4f, -4) + glyphs::arrow(carved).rolled(90).scaled(0.8f).at(0, -4) + box.at(2.4f, -4);
    const Shape spiral =
        clues::plaque(clues::pattern(5, 5, Level1::secret1Mask).scaled(1.1f).at(0, 0.9f) + turns, 0.4f);
    buildRelief(scene, over, "hintRight", "rightWall", "camWallRight", onWay(24, 0, PlazaZ - 12).yawed(50), spiral);

    // The note hides in a box of stone under a hinged lid.
    const Spot chestSpot = onWay(11, 0, PlazaZ - 5).yawed(-30);
    // Its face carries the page that the right wall's figure is carved beside, so that the two are seen as one.
    const Shape page = carvedPage(theme().trim).scaled(2.2f);
    scene.place("Cube", block({6, 4.6f, 4}, theme().stone) + page.at(0, 2.3f, -2.05f), chestSpot);
    Prop& flap = scene.place("flap", block({6.4f, 0.6f, 4.4f}, theme().trim), chestSpot.moved(0, 4.75f, 0));
    flap.swings(110, Vec3::right, {0, 0, 2.2f});
    scene.place("note3", props::note(), chestSpot.moved(0, 4.7f, 0).tilted(80)).from(over);
    scene.view("camActionFlap", chestSpot.moved(0, 0, -20).position, chestSpot.moved(0, 4, 0).position);
    props::pot(scene, "pot3", onWay(-20, 0, PlazaZ - 24)).from(over);
    buildKeypad(scene, over);
    buildTemple(scene, over);
}
} // namespace

template <>
void buildLevelScene<1>() {
    Scene scene(1, Level1::bindings, Level1::zooms, episode1::valley);
    buildLand(scene);
    View& start = scene.view("camMain", onWay(-3, 0, StartZ).position, onWay(0, 8, GateZ).position);
    buildGate(scene, start);
    View& bridgeView = buildLocks(scene, start);
    buildBridge(scene);
    buildPlaza(scene, bridgeView);
    scene.finish();
}

} // namespace tolvane
