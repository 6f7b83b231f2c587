#include "engine/math/Random.h"
#include "levels/episode3/41/Level41.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// The head of a frozen inlet on the northern coast: a slate gate between two drum towers that sinks when it is pulled
// down, two copper handles on their winches at the ice's edge that each raise a block of ice into a way across, and
// beyond it the builders' temple, whose doors answer a figure set on the eight keys of the pillar beside them. In its
// court, a copper strongbox whose wheel opens its drawer keeps the portal's key, and the portal looks out over the
// frozen sea.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 30, GateZ = -8, BridgeViewZ = -11, HandleZ = -30, InletNear = -36, InletFar = -80;
constexpr float IceNearZ = -47, IceFarZ = -69, TempleViewZ = -86, TempleZ = -124, HallZ = -150, PortalZ = -182;
/// The builders' rotunda stands beyond the temple's court, to the right of the portal, so that the portal looks out
/// past it over the frozen sea.
constexpr float RotundaX = 40, RotundaZ = -210;
/// Beyond the portal the coast falls to the frozen sea.
constexpr float ShoreZ = -262, SeaLevel = -28;
constexpr float GateWidth = 12, GateHeight = 14, WaterLevel = -4, TempleDoorWidth = 10, TempleDoorHeight = 15;
/// The gate's origin stands this far up its face, where the hand of the first picture meets it.
constexpr float GateOrigin = 6;
constexpr float HandleArm = 6.35f, HandleX = 4;

const float GatePull = props::fingerTravel(Level41::GateGain, StartZ - GateZ);

void buildLand(Scene& scene) {
    constexpr float InletMiddle = (InletNear + InletFar) / 2;
    Terrain land = episode3::ground({0, 20}, 260, 3);
    land.chasm({ahead(-500, WaterLevel - 14, InletMiddle), ahead(-50, WaterLevel - 14, InletMiddle),
                ahead(50, WaterLevel - 14, InletMiddle), ahead(500, WaterLevel - 14, InletMiddle - 10)},
               InletNear - InletFar);
    land.chasm({ahead(-600, SeaLevel - 4, ShoreZ - 90), ahead(0, SeaLevel - 4, ShoreZ - 100),
                ahead(600, SeaLevel - 4, ShoreZ - 110)},
               220);
    land.pad(ahead(0, 0, 8), 40, 50)
        .pad(ahead(0, 0, BridgeViewZ - 6), 40, 22)
        .pad(ahead(0, 0, TempleViewZ - 10), 80, 40)
        .pad(ahead(0, 0, HallZ - 12), 50, 80);
    land.path({ahead(2, 0, 60), ahead(0, 0, StartZ), ahead(0, 0, GateZ), ahead(0, 0, InletNear + 2)})
        .path({ahead(0, 0, InletFar - 2), ahead(0, 0, TempleZ + 4)});
    scene.decorate(episode3::dress(land, 36));
    // The inlet is frozen at its edges and open in its middle, where the blocks rise.
    scene.decorate(landforms::water(1200, InletNear - InletFar + 20), onWay(0, WaterLevel, InletMiddle));
    for (float x : {-30.0f, -18.0f, 18.0f, 30.0f})
        scene.decorate(box({10, 0.6f, InletNear - InletFar - 4}, glass(episode3::Ice, 0.8f), 0.3f),
                       onWay(x, WaterLevel, InletMiddle));
    // The sea beyond the shore is frozen over, with floes heaved up on it, where the portal looks.
    scene.decorate(box({1600, 0.4f, 600}, glass(episode3::Ice, 0.55f), 0.1f), onWay(0, SeaLevel, ShoreZ - 300));
    Random random{41};
    for (int i = 0; i < 14; ++i) {
        const float x = random.range(-160, 160);
        const float z = random.range(ShoreZ - 150, ShoreZ - 20);
        const float turn = random.range(0, 90);
        const float size = random.range(10, 24);
        scene.decorate(episode3::iceBlock({size, 2.4f, size * 0.7f}).yawed(turn), onWay(x, SeaLevel - 0.6f, z));
    }
    episode3::sky(scene, south, 3);
    scene.emit(episode3::snowfall(90), onWay(0, 40, -40));
    ambience::birds(scene, onWay(0, 90, -170), 40, theme().ink);
}

/// The landing ends in a cleft of slate, shut by the builders' gate between two drum towers, with falls frozen on
/// the cliffs to either side.
void buildGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, GateZ);
    constexpr float Side = 22, Cliff = 34;
    scene.decorate((episode3::wall(Side, 11, 4).yawed(-20).at(GateWidth / 2 + 5 + Side / 2, 0, 4) +
                    landforms::cliff(70, Cliff, 41).yawed(-40).at(GateWidth / 2 + 50, 0, 14) +
                    episode3::frozenFall(12, 26, 2).yawed(-40).at(GateWidth / 2 + 36, Cliff - 2, 2))
                           .withMirror() +
                       episode3::gateway(GateWidth, GateHeight + 0.6f),
                   at);
    Prop& empty = scene.place("Empty", {}, at.moved(0, GateOrigin, 0)).untouchable();
    Prop& gate = empty.place("doorEntrance", block({GateWidth, GateHeight, 1.4f}, theme().stone).at(0, -GateOrigin));
    gate.from(start)
        .slidesThenRuns({0, -GateHeight - 0.5f, 0}, GatePull, Level41::GateOpensAt)
        .touch({GateWidth, GateHeight + 2, 3}, {0, GateHeight / 2 - GateOrigin, 0});
    // The gate is a slab of slate in a riveted copper frame, and sinks into its slot.
    for (float y : {GateHeight - 1.2f, 0.6f})
        gate.decorate(episode3::copperBand(GateWidth).at(0, y - GateOrigin, -0.8f));
    for (float x : {-1.0f, 1.0f})
        gate.decorate(box({0.8f, GateHeight - 1, 0.3f}, episode3::Verdigris, 0.05f)
                          .at(x * (GateWidth / 2 - 0.4f), GateHeight / 2 - GateOrigin, -0.8f));
    // A copper ring to pull by, where the first picture's hand takes hold, and chevrons that point down.
    const Vec3 grip = Level41::DragDownHintFrom;
    gate.decorate(ring(0.7f, 1.1f, 0.4f, episode3::Verdigris, 14).at(-grip.x, grip.y - 0.6f, -0.8f) +
                  box({0.5f, 1.2f, 0.4f}, episode3::Brass, 0.1f).at(-grip.x, grip.y + 0.7f, -0.8f));
    for (float y : {3.0f, 0.0f, -3.0f})
        gate.decorate(glyphs::chevron(episode3::Verdigris).rolled(180).scaled(1.5f), {0, y, -0.8f});

    // Whoever came this way before left a sea chest in the snow, with a page on its lid.
    const Spot chest = onWay(-7.5f, 0, StartZ - 20).yawed(20);
    scene.decorate(block({5.2f, 2.4f, 3}, theme().wood) +
                       box({5.5f, 0.5f, 3.3f}, theme().wood.shaded(0.8f), 0.1f).at(0, 2.4f) +
                       box({0.4f, 2.9f, 3.4f}, episode3::Brass.shaded(0.8f), 0.05f).at(1.8f, 0).withMirror() +
                       episode3::drift(7, 3).scaled({1, 0.5f, 1}).at(1, 0, 1.2f),
                   chest);
    scene.place("note1", props::note(), chest.moved(0, 2.85f, 0).tilted(70)).from(start);
    scene.decorate(episode3::fir(4).at(22, 0, 4) + nature::boulders(5).at(-26, 0, 10) +
                       episode3::drift(10, 7).at(12, 0, 8),
                   onWay(0, 0, StartZ - 10));
    props::pot(scene, "pot01", onWay(5, 0, StartZ - 17)).from(start);
    props::pot(scene, "pot02", onWay(-12, 0, StartZ - 12)).from(start);
}

/// A copper handle at the ice's edge that swings aside on a pivot in its winch, and its block of ice below.
Prop& buildHandle(Scene& scene, View& view, std::string_view name, float side) {
    const Spot post = onWay(side * HandleX, 0, HandleZ);
    scene.decorate(episode3::winch(side), post);
    const Spot pivot = post.moved(0, 3.4f, -0.4f);
    Prop& handle =
        scene.place(name, props::leverArm(HandleArm) + props::leverGrip().at(0, HandleArm), pivot).from(view);
    const float swing = std::min(handle.fingerSwing(Level41::HandleGain, HandleArm), 75.0f);
    // The left handle is pulled to the left, the right one to the right: each outwards, away from the way.
    handle.swings(swing, side < 0 ? Vec3::forward : Vec3::back).untouchable();
    handle.place(std::string(name) + "Zoom", {}, {0, HandleArm * 0.6f, -0.5f})
        .from(view)
        .touch({3, HandleArm * 1.4f, 2});
    return handle;
}

View& buildInlet(Scene& scene, View& start) {
    View& view = scene.view("camBeforeBridge", ahead(0, 0, BridgeViewZ), ahead(0, 2, InletFar));
    start.zoom("bridgeZoom");
    buildHandle(scene, view, "handleLeft", -1);
    buildHandle(scene, view, "handleRight", 1);
    // Two blocks of ice wait under the water, the near one on the left handle's side of the way.
    const Vec3 size{12, 10, 21};
    Prop& near = scene.place("iceBlock1", episode3::iceBlock(size), onWay(0, WaterLevel - size.y - 1, IceNearZ));
    near.glides({0, size.y + 0.4f, 0}).untouchable();
    Prop& far = scene.place("iceBlock2", episode3::iceBlock(size), onWay(0, WaterLevel - size.y - 1, IceFarZ));
    far.glides({0, size.y + 0.4f, 0}).untouchable();
    // A copper line runs from each handle to its block, so that it is plain which raises which.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(box({0.5f, 0.3f, 8}, episode3::Verdigris, 0.05f),
                       onWay(side * HandleX * 0.75f, 0.2f, HandleZ - 5).yawed(side * 20));
    view.zoom("overBridgeZoom", ahead(0, WaterLevel + 10.6f, IceNearZ));
    scene.view("camIce1", ahead(0, WaterLevel + 10.4f, IceNearZ + 6), ahead(0, 4, InletFar - 20));
    // Half way over, the rotunda's dome shows over the temple's wall.
    scene.via("camIce2", ahead(-2, WaterLevel + 22.4f, IceFarZ), ahead(RotundaX * 0.6f, 30, RotundaZ));
    // The second note lies on a milestone between the handles, at the ice's edge.
    scene.decorate(taperedBlock({2.4f, 2.6f, 1.6f}, 0.85f, theme().stone), onWay(0, 0, HandleZ - 1));
    scene.place("note2", props::note(), onWay(0, 2.75f, HandleZ - 1).tilted(70)).from(view);
    props::pot(scene, "pot03", onWay(-14, 0, BridgeViewZ - 6)).from(view);
    return view;
}

/// A figure of the keypad as the builders set it in copper on a stele: a column of eight, the first at the top, as the
/// keys stand on the pillar.
Shape figure(const Level41::Mask& mask) {
    return plate(2.6f, 7.4f, 0.2f, episode3::Verdigris.shaded(0.55f), 0.1f) +
           clues::pattern(1, 8, mask, episode3::Brass).scaled(0.8f).at(0, 0, -0.35f);
}

/// A sign under a figure, on a copper ground like the figure's, that says what the figure opens.
Shape figureSign(const Shape& sign) {
    return plate(1.9f, 1.9f, 0.2f, episode3::Verdigris.shaded(0.55f), 0.1f) + sign.scaled(1.3f).at(0, 0, -0.15f);
}

/// The keypad's figure on the stele to the temple's left, and on the stele to its right the figure that turns the
/// pillar. Under each a sign tells them apart: a lock under the doors' figure, and under the other a turning arrow
/// for the pillar beside the mark of a hidden page, since that one opens nothing until the doors stand open and the
/// turn leads on to a page.
void buildClues(Scene& scene, View& temple) {
    constexpr float FaceY = 0.8f + 11 * 0.55f, SignY = FaceY - 7.4f / 2 - 1.3f;
    // Near enough to the way that, turned towards either, one sees its figure whole.
    constexpr float SteleX = 13, SteleZ = TempleViewZ - 16;
    const Spot left = onWay(-SteleX, 0, SteleZ).yawed(-30);
    scene.decorate(episode3::stele(5, 11) + figureSign(glyphs::padlock(episode3::Brass)).at(0, SignY, -0.75f), left);
    Prop& hint = scene.place("empHint", {}, left.moved(0, FaceY, -0.75f)).untouchable();
    hint.decorate(figure(Level41::correctMasks[0]));
    // Framed with the sign under the figure.
    hint.closeUp("camTempleLeftZoom", {5, 11.5f}, Spot(0, (SignY - FaceY) / 2, 0));
    temple.zoom("templeLeftZoom");
    const Spot right = onWay(SteleX, 0, SteleZ).yawed(30);
    scene.decorate(episode3::stele(5, 11) + figure(Level41::secretMask1[0]).at(0, FaceY, -0.75f) +
                       figureSign(glyphs::turnArrow(true, episode3::Brass)).at(-1.1f, SignY, -0.75f) +
                       figureSign(props::noteSign()).at(1.1f, SignY, -0.75f),
                   right);
    scene.view("camTempleRightZoom", right.moved(0, FaceY, -11));
    // Its figure is the stone itself, so a tap on the stone goes to it.
    temple.zoomArea("templeRightZoom", right.moved(0, 5.5f, 0), {5, 11, 3});
}

/// The pillar beside the temple's doors: its column carries the keypad on its face and the second row on its back.
constexpr float LecternTilt = 40;
void buildPillar(Scene& scene, View& temple, View& door) {
    const Spot at = onWay(TempleDoorWidth / 2 + 6, 0, TempleZ + 7);
    scene.decorate(block({6, 1, 6}, theme().trim), at);
    Prop& pillar = scene.place("pillarRotator", block({5, 1.2f, 5}, theme().stone), at.moved(0, 1, 0));
    pillar.swings(180, Vec3::up).untouchable();
    // The back of the pillar's foot, which only the turn brings round, wears the figure of the second row, read from
    // the brass mark at its left as the keys are from the top. It leans out from the foot, tipped up to whoever stands
    // at the door, so that the keys above it do not hide it.
    pillar.decorate((plate(5, 1.8f, 0.2f, episode3::Verdigris.shaded(0.55f), 0.05f) +
                     clues::pattern(8, 1, Level41::secretMask2[0], episode3::Brass).scaled(0.56f).at(0.25f, 0, -0.25f) +
                     plate(polygon(3, 0.35f), 0.1f, shining(episode3::Brass)).rolled(90).at(-2.15f, 0, -0.25f))
                        .tilted(LecternTilt)
                        .yawed(180)
                        .at(0, 0.9f, 3.1f));
    Prop& column = pillar.place("columnRight", episode3::column(14, 4));
    // Seen from before the temple, a tap on the column walks up to it; its keys answer only from there.
    column.swings(90, Vec3::up).from(temple).forwardsTo("templeZoom");
    constexpr float Pitch = 1.25f, KeyRadius = 0.5f;
    const auto keypad = [&](std::string_view holder, std::string_view prefix, float facing, bool reversed) -> Prop& {
        Prop& face = column.place(holder, plate(3.2f, 10.6f, 0.2f, theme().panel, 0.1f),
                                  Spot(0, 2, 0).yawed(facing).moved(0, 0, -2.05f));
        face.untouchable();
        // A brass mark over the first key, where the steles' figures begin.
        face.decorate(plate(polygon(3, 0.3f), 0.1f, shining(episode3::Brass)).rolled(180).at(0, 10.1f, -0.2f));
        for (int j = 0; j < 8; ++j) {
            const int number = reversed ? 8 - j : j + 1;
            const Vec3 at{0, 10 - Pitch * float(number - 1) - 0.8f, -0.2f};
            face.decorate(episode3::keySleeve(KeyRadius).at(at));
            face.place(std::string(prefix) + std::to_string(number), episode3::key(KeyRadius), at);
        }
        return face;
    };
    keypad("holderRight", "p", 0, true);
    keypad("holderRight2", "p1_", 180, false);
    // The third page is kept in a slot on the side that the second turn brings round, deep enough that it is not seen
    // from aside before then.
    column.decorate(rim(rectangle(2.4f, 3.2f), 0.35f, 0.9f, theme().trim), Spot(0, 11, 0).yawed(90).moved(0, 0, -2));
    // Touched within the slot's mouth, which it fills, and not over the key that stands just under the slot's corner.
    column.place("note3", props::note(), Spot(0, 11, 0).yawed(90).moved(0, 0, -2.2f))
        .untouchable()
        .touch({2.4f, 3.0f, 0.5f});
    scene.place("buttonsBlocker", {}, at.moved(0, 0, 3)).untouchable();
    for (Prop* holder :
         {&scene["pillarRotator.columnRight.holderRight"], &scene["pillarRotator.columnRight.holderRight2"]})
        for (Prop* button : holder->children()) button->from(door);
    scene["pillarRotator.columnRight.note3"].from(door);
}

void buildTemple(Scene& scene, View& inlet) {
    View& temple = scene.view("camTemple", ahead(0, 0, TempleViewZ), ahead(0, 6, TempleZ));
    temple.camera();
    scene.place("templeZoom1", {}, onWay(0, 0, TempleViewZ - 4)).untouchable();
    scene.place("overBridge2Zoom", {}, onWay(0, 0, IceFarZ)).untouchable();
    const Spot front = onWay(0, 0, TempleZ);
    scene.decorate((episode3::wall(22, 16, 6).at(TempleDoorWidth / 2 + 14, 0) +
                    episode3::drumTower(4, 19).at(TempleDoorWidth / 2 + 27, 0, 1))
                           .withMirror() +
                       episode3::gateway(TempleDoorWidth, TempleDoorHeight),
                   front);
    scene.decorate(episode3::temple(70, 44), onWay(RotundaX, 0, RotundaZ).yawed(-20));
    scene.decorate(landforms::cliff(90, 46, 43).yawed(-35).at(-80, 0, 70) +
                       episode3::frozenFall(18, 30, 5).yawed(-35).at(-70, 44, 56),
                   front);
    Prop& doors = scene.place("templeDoors", props::door(TempleDoorWidth, TempleDoorHeight), front.moved(0, 0, 0.3f));
    doors.glides({0, 0.5f - TempleDoorHeight, 0});
    Prop& snow = scene.attach("T3SnowDrop", {}, front.moved(0, TempleDoorHeight + 0.4f, -1));
    snow.object().add<ParticleSystem>(episode3::snowDrop(TempleDoorWidth, 3));
    View& door = scene.view("camFinalDoor", ahead(6, 0, TempleZ + 24), ahead(8, 7, TempleZ + 6));
    temple.zoom("templeZoom", ahead(2, 0, TempleZ + 12));
    scene.view("camGateAction", ahead(-6, 0, TempleZ + 34), ahead(0, 8, TempleZ));
    door.zoomArea("templeDoorZoom", front.moved(0, TempleDoorHeight / 2, -1), {TempleDoorWidth, TempleDoorHeight, 3});
    buildClues(scene, temple);
    buildPillar(scene, temple, door);
    scene.place("p2aB2", {}, front.moved(0, 1, -3)).untouchable();
    scene.place("empPuzzle", {}, front.moved(8, 8, -3)).untouchable();
    props::pot(scene, "pot04", onWay(-12, 0, TempleViewZ - 8)).from(temple);
    props::pot(scene, "pot05", onWay(13, 0, TempleViewZ - 6)).from(temple);
    (void)inlet;
}

/// The court behind the doors: the strongbox on the left, and the portal at its far end.
void buildHall(Scene& scene) {
    View& hall = scene.view("camTempleInside", ahead(0, 0, TempleZ - 8), ahead(0, 8, PortalZ));
    scene.decorate(buildings::paving(40, 70), onWay(0, 0.05f, HallZ));
    scene.decorate((episode3::wall(70, 15, 4).yawed(90).at(20, 0, 0) + episode3::column(22).at(16, 0, -14) +
                    episode3::column(22).at(16, 0, 14))
                       .withMirror(),
                   onWay(0, 0, HallZ));
    // The chest: a strongbox of riveted copper on a slate foot, with a wheel on its front and a drawer under it that
    // the wheel opens.
    // It stands far enough into the court to be seen whole as one comes in, clear of the corner of the screen.
    const Spot chest = onWay(-7.5f, 0, HallZ - 6).yawed(-25);
    scene.decorate(block({7.6f, 0.6f, 4.6f}, theme().trim) +
                       block({7, 3.8f, 4}, episode3::Verdigris.shaded(0.75f)).at(0, 0.6f) +
                       box({7.3f, 0.5f, 4.3f}, episode3::Verdigris.shaded(0.6f), 0.1f).at(0, 4.4f) +
                       episode3::copperBand(7).at(0, 3.6f, -2.1f) +
                       box({0.5f, 3.8f, 4.2f}, episode3::Brass.shaded(0.75f), 0.05f).at(3.3f, 0.6f).withMirror(),
                   chest);
    // The wheel sits above the drawer's mouth, so that the drawer and what lies in it come out under it.
    constexpr float WheelHeight = 2.7f;
    Prop& wheelHolder = scene.place("Empty12", {}, chest.moved(0, WheelHeight, -2.1f)).untouchable();
    // The wheel turns under the finger, its pointer going round with it.
    wheelHolder.place("wheelLid", props::dial(1.4f, Vec3::back), {}).swings(360, Vec3::back).touch({4, 4, 1});
    scene.place("wheelLidCenter", {}, chest.moved(0, WheelHeight, -2.3f)).untouchable();
    // An open tray, deep enough for the key to lie below its edge.
    constexpr Vec3 Tray{5, 1.2f, 3.4f};
    constexpr float Side = 0.2f;
    const Shape end = box({Tray.x, Tray.y, Side}, theme().trim, 0.1f);
    const Shape tray =
        box({Tray.x, Side, Tray.z}, theme().trim, 0.05f).at(0, (Side - Tray.y) / 2) +
        end.at(0, 0, (Side - Tray.z) / 2) + end.at(0, 0, (Tray.z - Side) / 2) +
        box({Side, Tray.y, Tray.z - 2 * Side}, theme().trim, 0.05f).at((Tray.x - Side) / 2, 0).withMirror();
    Prop& drawer = scene.place("drawer", tray, chest.moved(0, 0.5f, -0.4f));
    // At an even pace, so that it comes out from the wheel's first turning and not only once the wheel is well round.
    drawer.slides({0, 0, -3}).untouchable();
    // The key lies on its back in the drawer, below the wheel, where it is seen as the drawer comes out.
    drawer.place("item_portalKey", props::portalKey(), Spot(0, Side - Tray.y / 2 + 0.47f, 0).tilted(90))
        .item(Level41::itemKinds[Level41::Items::PortalKey]);
    View& close = scene.view("camTempleInsideChest", chest.moved(0, 6, -12).tilted(20));
    for (const char* touched : {"Empty12.wheelLid", "drawer.item_portalKey"}) scene[touched].from(close);
    hall.zoomArea("chestZoom", chest.moved(0, 2.4f, -2.4f), {7.4f, 5, 1});

    View& portalView = scene.view("camPortal", ahead(0, 0, PortalZ + 26), ahead(0, 9, PortalZ));
    // The ring at the court's far end leads there as well as the mark before it: what is seen from here is the
    // portal, and a finger goes to that.
    Prop& toPortal = hall.zoom("portalZoom");
    toPortal.touch({22, 22, 4},
                   toPortal.local(onWay(0, episode3::PortalDais + props::PortalCentre.y, PortalZ)).position);
    episode3::portal(portalView, onWay(0, 0, PortalZ));
    props::pot(scene, "pot06", onWay(12, 0, HallZ + 8)).from(hall);
    // On the portal's dais beside the ring, where the view of the portal takes it in.
    props::pot(scene, "pot07", onWay(8, episode3::PortalDais, PortalZ + 6)).from(portalView);
}

} // namespace

template <>
void buildLevelScene<41>() {
    Scene scene(41, Level41::bindings, Level41::zooms, episode3::frost);
    buildLand(scene);
    View& start = scene.view("camDoor1", ahead(-3, 0, StartZ), ahead(0, 7, GateZ));
    buildGate(scene, start);
    View& inlet = buildInlet(scene, start);
    buildTemple(scene, inlet);
    buildHall(scene);
    scene.finish();
}

} // namespace tolvane
