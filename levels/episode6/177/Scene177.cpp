/*
 * Assembles level 177 from solid shapes and named props. buildLevelScene<177> makes the Scene,
 * lays the quarry and then takes the floors from the rim down: it sets up a camera view and passes
 * it to a builder, which adds the props and decoration around it. The small shape functions return
 * plain geometry, while the builders change the scene they are given. Names passed to place match
 * the pointers in LevelBase177, so a prop renamed on one side alone loses its link with the
 * level's code.
 */
#include "levels/episode6/177/Scene177.h"
#include "engine/math/Functions.h"
#include "scenery/Accent.h"

// A slate quarry on three floors: the gate and the yard at the rim, a ledge half way down, and the pit with the bridge.
namespace tolvane {
namespace scene177 {

using namespace solids;

Shape wire(const std::vector<Vec2>& points) {
    return stroke(points, 0.12f, 0.02f, Energy.shaded(0.8f));
}

namespace {

Theme quarryTheme() {
    Theme colors = themes::overcast;
    colors.ground = Color::hex(0x8794a0);
    colors.rock = Color::hex(0x66768c);
    colors.sun = {0.48f, 0.46f, 0.41f};
    colors.fogDensity = 0.0011f;
    return colors;
}

/// A ribbed steel box that is open at z = 0 and reaches back from there.
Shape steelBox(Vec3 size, Color color) {
    const Shape rib = block({0.9f, size.y - 0.6f, 0.7f}, color.shaded(1.1f));
    // One wall is made around x = 0, then shifted and mirrored below. The rib count follows the
    // depth, with the fraction dropped: a depth of 24 gives 12 ribs, and the locker's 5 gives 2.
    const Shape side = block({0.5f, size.y, size.z}, color).at(0, 0, size.z / 2) +
                       block({1.2f, size.y + 0.1f, 1.2f}, Soot) +
                       rowOf(rib, int(size.z / 2), {0, 0, 2}, {0, 0, size.z - 0.4f});
    return side.at(size.x / 2, 0).withMirror() + block({size.x, size.y, 0.5f}, color).at(0, 0, size.z - 0.2f) +
           box({size.x + 1.4f, 0.9f, size.z + 1.4f}, color.shaded(0.85f)).at(0, size.y, size.z / 2) +
           block({size.x, 0.3f, size.z}, Soot).at(0, 0, size.z / 2);
}

Shape ribbedDoor(Vec2 size, Color color) {
    // The outer ribs sit 1.2 inside the edges: a door 12 wide gets int(7.06) = 7 ribs between -4.8
    // and 4.8.
    const float edge = size.x / 2 - 1.2f;
    return block({size.x, size.y, 0.5f}, color) + rowOf(block({0.7f, size.y - 1, 0.7f}, color.shaded(1.12f)),
                                                        int(size.x / 1.7f), {-edge, 0.5f, 0}, {edge, 0.5f, 0});
}

/// Each handle draws its bolt off the button.
void buildContainer(View& from, const Spot& spot) {
    constexpr Vec3 Size{13, 17, 24};
    constexpr Vec2 Button{-1.7f, 1.7f};
    Prop& container = from.scene().place("Container", steelBox(Size, Rust), spot);
    container.closeUp("camContainer", {10.5f, 10.5f}, {0, 11, -0.7f});
    from.zoom("zoomContainer");
    // The door is 16.6 high but sinks by the full 17, so its top ends 0.4 below the container's
    // base. The panel is placed on the door and goes down with it.
    Prop& door =
        container.place("ContainerDoor", ribbedDoor({Size.x - 1, Size.y - 0.4f}, Rust)).glides({0, -Size.y, 0});
    Prop& panel = door.place("ContainerPanel", props::panel({7, 7}), {0, 11, -0.7f});
    panel.place("ContainerButtonFrame", props::buttonFrame(0.8f), Button).place("ContainerButton", props::button(0.8f));
    // A bolt drawn all the way clears the button.
    const float pull = panel.fingerTravel(Level177::BoltDrag, Button), reach = 2.1f + pull - 1.05f;
    // The first handle moves right, the second down. Each starts 2.1 from the button's centre, and
    // its bolt reaches back by 2.1 + pull - 1.05. Measured along the pull, the bolt's tip is thus
    // at 1.05 - pull when at rest and at 1.05 when drawn, which is outside the button's 0.8.
    for (int i = 0; i < 2; ++i) {
        const Vec2 way = i == 0 ? Vec2{1, 0} : Vec2{0, -1}, travel = way * pull, start = Button + way * 2.1f;
        panel.decorate(props::groove(travel, 3), start);
        // The bolt slides with its handle, and a touch on it takes hold of the handle.
        const Shape bolt = stroke({way * -0.55f, way * -reach}, 0.6f, 0.12f, theme().metal.shaded(1.2f));
        // Both bolts lie across the button, so the second is set 0.13 further forward, just more
        // than their depth of 0.12, to keep them from cutting into each other.
        const Vec3 boltAt{0, 0, -0.44f - 0.13f * float(i)};
        panel.place(numbered("ContainerHandle_", i), props::handle(travel, {1.2f, 1.2f}), start)
            .touchShape(bolt.at(boltAt))
            .place(numbered("ContainerLock_", i), bolt, boltAt);
    }
    container.decorate(buildings::crate(5).at(0, 0.3f, 7) + buildings::crate(3.6f).yawed(12).at(0, 5.3f, 7) +
                       buildings::barrel().at(4, 0.3f, 14) + buildings::crate(6).at(-3, 0.3f, 16) +
                       buildings::lantern().scaled(0.6f).at(0, 14.4f, 10));
    door.decorate(plate(Size.x - 2, 2.4f, 0.15f, theme().stone) +
                      glyphs::polygon(6, Rust).scaled(1.8f).at(0, 0, -0.15f),
                  {0, 4.8f, -0.3f});
    container.place("PortalKeyPickup", props::portalKey(), {0, 10.1f, 6.2f}).item(keyPose());
}

/// From each of the lever's lower stops a wire leads past an hourglass to its lights.
View& buildControlDesk(Scene& scene, const Spot& spot) {
    // Measured in the plane of the tilted desk face. The lever starts at Top and its stops divide
    // Pull in halves: stop 1 lies at y = 2 - 1.95 = 0.05 and stop 2 at -1.9.
    constexpr Vec2 Pull{0, -3.9f}, Top{-2.5f, 2};
    const Spot face = Spot(0, 8, -0.8f).tilted(25);
    Prop& desk =
        scene.place("DoorCtrl",
                    block({6, 0.7f, 5}, Soot) + taperedBlock({4.6f, 6.5f, 3}, 0.8f, Teal).at(0, 0, 0.4f) +
                        box({8.6f, 7.4f, 1.6f}, Teal).at(face.moved(0, 0, 1)) + props::panel({7.4f, 6.2f}).at(face),
                    spot);
    View& view = desk.closeUp("camDoorCtrl", {10, 10}, face);
    desk.decorate(props::groove(Pull, 3).at(Spot(Top)), face);
    desk.place("HandleControl", props::handle(Pull, {1.6f, 1}), face.moved(Top.x, Top.y));
    constexpr int LightCount = std::size(Level177::deskLights);
    for (int i = 0; i < LightCount; ++i) {
        // The stop gives a light its row and the seconds give its column: 1 second is x = 0.3, 2
        // seconds x = 1.55. updateControlDesk reads the same table, so a changed entry moves the
        // light and its timing together.
        const auto [stop, seconds] = Level177::deskLights[i];
        const Spot light = face.moved(-0.95f + 1.25f * float(seconds), Top.y + Pull.y * float(stop) / 2);
        desk.decorate(wire({{seconds == 1 ? -2.5f : -1, 0}, {}}), light);
        if (seconds == 1)
            desk.decorate(disc(0.5f, 0.03f, theme().panel) + glyphs::symbol(8).scaled(0.8f).at(0, 0, -0.03f),
                          light.moved(-1.25f, 0));
        desk.place(numbered("DoorCtrlLight_", i), props::light(0.42f), light);
        // The lit twin takes the same spot and a number LightCount higher. updateControlDesk
        // relies on that offset and shows one of the two at a time.
        desk.place(numbered("DoorCtrlLight_", i + LightCount),
                   props::light(0.42f) + disc(0.42f, 0.2f, shining(Energy), 12), light);
    }
    desk.decorate(grille(12, 12).painted(theme().ink).scaled({0.12f, 0.12f, 0.1f}), face.moved(1.55f, 1.3f));
    return view;
}

/// A locker at the rim that rocks when it is knocked on. Its chalk marks say how often.
void buildSecretContainer(View& from, const Spot& spot) {
    constexpr Vec3 Size{9, 7.5f, 5};
    Scene& scene = from.scene();
    Prop& locker =
        scene.place("SuperSecretContainer", steelBox(Size, Teal), spot).from(from).touch().moves([](float value) {
            // Three full swings that die away: the sine runs through 6 Pi while 1 - value brings
            // the roll to zero, so the locker ends upright. At value = 1/12 the roll is 3 * 1 *
            // 11/12 = 2.75.
            return Spot().rolled(3 * maths::sin(value * 6 * Pi) * (1 - value));
        });
    View& view = scene.view("camSS", locker.world({0, 11, -12}).tilted(11));
    locker.place("SuperSecretDoor", ribbedDoor({Size.x - 1, Size.y - 0.3f}, Teal)).glides({0, -Size.y, 0});
    // The tally is drawn from SecretKnocks, so the clue follows the constant when it changes.
    scene.place("SSHint",
                slateBlock({4, 3.4f, 1.6f}, 4) + plate(3, 2.4f, 0.3f, Soot).at(0, 1.8f, -0.8f) +
                    glyphs::tally(Level177::SecretKnocks).scaled(2).at(0, 1.8f, -1.1f),
                locker.world({-7.5f, 0, -1}));
    Prop& slot =
        locker
            .place("SSBatterySlot", plate(8, 6.6f, 0.3f, theme().panel).at(0, 0, 0.3f) + batteryRack(), {0, 3.8f, 1.6f})
            .from(view)
            // The whole rack is the slot, touched where it is drawn, and each battery set in it is touched on itself:
            // a box before the rack would stand over the batteries' tops.
            .touchShape();
    for (int bay = 0; bay < Level177::BatteryCount; ++bay)
        slot.place(numbered("BatteryPlaced_", Level177::BatteryCount + bay), props::battery(),
                   {batteryBay(bay).x, 0, -1})
            .glides({0, 0, 0.7f})
            .item(Level177::batteryPose)
            .untouchable()
            .touchShape();
    from.zoomArea("zoomSS", locker.world({0, Size.y / 2}), Size);
}

/// Ferns and moss round a few stones.
Shape thicket(int seed) {
    return (seed % 2 ? nature::slatedRock(seed) : nature::rubble(seed)).scaled(0.6f) +
           nature::fern(seed).at(3.5f, 0, -3) + nature::flowers(seed).at(-3.5f, 0, -3);
}

// Uses seed and seed + 1, so callers leave a gap of two: 40 takes 40 and 41, and the next stack
// starts at 42. The upper block stands at y = 6, the height of the lower one.
Shape slateStack(int seed) {
    return slateBlock({9, 6, 7}, seed) + slateBlock({6, 4.4f, 5}, seed + 1).yawed(20).at(0.5f, 6);
}

Shape gateFrame(float width, float height) {
    // With posts 1.8 thick, an offset of 1.1 leaves 0.2 free between each post and the opening.
    // For a width of 13 the posts stand at 7.6 on either side.
    const float x = width / 2 + 1.1f;
    return girder({x, 0, 0}, {x, height + 2, 0}, 1.8f).withMirror() +
           girder({-x - 2, height + 1.4f, 0}, {x + 2, height + 1.4f, 0}, 1.7f) + block({width + 5, 0.3f, 3}, Soot);
}

void buildRim(Scene& scene, View& start) {
    constexpr Vec3 Gate{Shaft.x, 0, 66};
    scene.decorate(slateBlock({22, 11, 50}, 1), {0, 0, -37});
    scene.place("DoorRoomFooter1", gateFrame(13, 19) + buildings::gableRoof(21, 6, 4, Teal).at(0, 21.4f), Gate)
        .place("DoorRoom1", grille(13, 19))
        .glides({0, -19.2f, 0});
    scene.decorate(slateBlock({13, 11, 3}, 11).at(15.5f, 0) + slateBlock({24, 13, 3}, 12).at(-21, 0) +
                       slateBlock({40, 17, 8}, 13).at(-52, 0),
                   Gate);
    start.zoom("zoomRoom1", Gate + Vec3{0, 0, -3});

    buildContainer(start, Spot(-22.5f, 0, 38).facing(-22));
    buildControlDesk(scene, Spot(-2, 0, 32).facing(-8));
    start.zoom("zoomDoorCtrl");
    scene.decorate(tube({{-2, 0.2f, 34}, {-3, 0.2f, 44}, {-7, 0.2f, 54}, {-9, 0.2f, 65}}, 0.3f, Soot));
    buildSecretContainer(start, Spot(22, 0, 19).facing(40));

    // The rails stop at z = 60 and go on from 68, which keeps the line of the gate at 66 clear,
    // where the bars sink.
    scene.decorate(buildings::rails({{-4, 0, -14}, {-9, 0, 10}, {-13, 0, 36}, {Shaft.x, 0, 60}}) +
                   buildings::rails({{Shaft.x, 0, 68}, {Shaft.x, 0, 118}}));
    scene.decorate(buildings::railing({{4.5f, 0, 63}, {4.5f, 0, 52}, {4.5f, 0, 41}}, Rust) +
                   buildings::railing({{31, 0, 21}, {50, 0, 12}}, Rust));
    scene.decorate(thicket(1).at(-24, 0, 22) + thicket(2).at(-36, 0, 20) + thicket(3).at(-2, 0, 59) +
                   nature::fern(4).at(-1, 0, 21) + nature::pine(1).at(-48, 0, 52) +
                   nature::pine(2).scaled(1.2f).at(-58, 0, 84));
    props::pot(scene, "Pot12", {-16, 0, 25}).from(start);
    props::pot(scene, "Pot21", {4, 0, 17}).from(start);
}

void buildYard(View& yard) {
    // buildLaserPanel returns the slab and its niche, and the key is placed on that slab.
    // updateLaserPanels makes the key usable once A1Slab has reached its end.
    const props::Stand stand = buildLaserPanel(yard, 1, Spot(-15.5f, 0, 49).yawed(-24));
    // Touched on the key itself: a box in the turned axes of its slot would reach up over the panel's handle.
    stand.slab.place("keyPickup0", liftKey(), stand.niche).item(Level177::liftKeyPose).untouchable().touchShape();
    buildBatteryMachine(yard, Spot(15.5f, 0, 48).yawed(22));
    yard.decorate(buildings::railing({{12, 0, 58}, {27, 0, 58}, {28, 0, 44}, {28, 0, 30}, {22, 0, 0}}, Rust) +
                  buildings::railing({{-12, 0, 58}, {-28, 0, 58}, {-44, 0, 58}, {-60, 0, 58}}, Rust) +
                  slateStack(20).at(-31, 0, 34) + oreCart(1).yawed(30).at(-23, -0.8f, 22) + thicket(5).at(21, 0, 24) +
                  nature::fern(6).at(-9, 0, 36));
    props::pot(yard, "Pot22", {-9, 0, 28});
    props::pot(yard, "Pot32", {7.5f, 0, 24});
}

void buildLedge(View& ledge) {
    const props::Stand stand = buildLaserPanel(ledge, 2, Spot(-14.5f, 0, 48).yawed(-20));
    stand.slab.place("keyPickup1", liftKey(), stand.niche).item(Level177::liftKeyPose).untouchable().touchShape();
    buildCannon(ledge, Spot(10, 0, 31).yawed(-9));
    ledge.decorate(slateStack(30).at(-30, 0, 32) + thicket(7).at(-20, 0, 22) + thicket(8).at(20, 0, 60) +
                   nature::crystalPile(1).at(-12, 0, 68) + nature::crystalPile(2).scaled(0.7f).at(13, 0, 71) +
                   buildings::lamp(18).at(22, 0, 52));
    // Goes on the scene and not on the ledge's view because these points are in the quarry's
    // coordinates; MiddleY supplies the height.
    ledge.scene().decorate(buildings::railing({{-26, 0, 195}, {-20, 0, 206}, {-20, 0, 222}, {-20, 0, 238}}, Rust),
                           {0, MiddleY});
    props::pot(ledge, "Pot13", {-8, 0, 25});
}

Shape bridge() {
    // The extra 4 lets the bridge rest 2 on either bank, as buildFarBank sets it down at NearBank
    // - 2.
    constexpr float Length = FarBank - NearBank + 4;
    const Shape plank = box({15, 0.6f, 1.9f}, theme().wood, 0.1f);
    Shape side = girder({7.5f, -1.2f, 0}, {7.5f, -1.2f, Length}, 1.8f) +
                 box({0.6f, 0.6f, Length * 0.75f}, Rust).at(7.5f, 5, Length / 2);
    // The struts zigzag: even bays climb from 0 to 5 and odd ones fall back, so each starts where
    // the last one ended. The handrail covers the middle three quarters, from the top of the first
    // strut to the top of the last.
    for (int bay = 0; bay < 8; ++bay)
        side += rod({7.5f, bay % 2 ? 5.0f : 0, Length * float(bay) / 8},
                    {7.5f, bay % 2 ? 0 : 5.0f, Length * float(bay + 1) / 8}, 0.3f, Rust, 4);
    return side.withMirror() + mottled(rowOf(plank, int(Length / 2), {}, {0, 0, Length}), 0.06f);
}

void buildPit(View& pit) {
    constexpr float FenceZ = 38, FenceHeight = 9;
    Scene& scene = pit.scene();
    // The returned stand is not needed here, since this panel's prize is the way through
    // DoorExcavator and no key sits in its niche.
    buildLaserPanel(pit, 3, Spot(-14.5f, 0, 47).yawed(-18));
    pit.place("DoorExcavatorFooter", gateFrame(13, 21), {RoadX, 0, FenceZ})
        .place("DoorExcavator", grille(13, 14))
        .glides({0, -14.2f, 0});
    const Shape fence = grille(14, FenceHeight, Teal);
    // A fence panel is 14 wide and the rows step by 14, so they close without gaps: centres from z
    // = 45 to 73 cover 38 to 80. The front panel ends at RoadX + 22.5, where that side row begins.
    pit.decorate(rowOf(fence.yawed(90), 2, {2.8f, 0, FenceZ + 8}, {2.8f, 0, FenceZ + 22}) +
                 fence.at(RoadX + 15.5f, 0, FenceZ) +
                 rowOf(fence.yawed(90), 3, {RoadX + 22.5f, 0, FenceZ + 7}, {RoadX + 22.5f, 0, FenceZ + 35}) +
                 tube({{-9, 0.2f, 48}, {-3, 0.2f, 42}, {4, 0.2f, FenceZ}}, 0.3f, Soot));
    // updateLaserPanels passes this camera to solveAndShow when the third panel is solved, so it
    // looks from the pit's near side at the gate that opens.
    scene.via("camA3Cinema", pit.world({0, 12, 8}).position, pit.world({RoadX, 10, FenceZ}).position);
    buildExcavator(pit);

    pit.decorate(block({0.8f, 3, 0.8f}, theme().wood).at(3, 0, 0.5f).withMirror() +
                     keyMovesClue().scaled(0.7f).tilted(20).at(0, 3.2f),
                 Spot(-4.5f, 0, 21).yawed(-16));
    pit.decorate(slateStack(40).at(-32, 0, 36) + slateStack(42).at(48, 0, 50) + oreCart(2).yawed(70).at(26, -0.8f, 27) +
                 thicket(9).at(-12, 0, 82) + thicket(10).at(34, 0, 86) + nature::reeds(1).at(-22, 0, 88) +
                 nature::fern(3).at(22, 0, 34));
    props::pot(pit, "Pot23", {8, 0, 24});
}

void buildFarBank(View& pit) {
    Scene& scene = pit.scene();
    pit.decorate(bridge(), {RoadX, 0, NearBank - 2});
    View& view =
        scene.view("camBridge", pit.world({RoadX, 0, FarBank - 26}).position, pit.world({RoadX, 12, 200}).position);
    pit.zoom("zoomBridge", pit.world({-2.5f, 0, 66}).position);
    scene.via("zoomBridge", 0, pit.world({-3, 13, 80}).position, pit.world({RoadX, 12, 130}).position);

    const props::Portal portal = props::portal(scene, pit.world({RoadX, 0, FarBank + 42}));
    view.zoom("zoomPortal");
    // It stands in the mouth of an old working.
    const Shape jamb = slateBlock({16, 34, 18}, 50).at(22, 0, 10) + girder({13.2f, 0, 0}, {13.2f, 29, 0}, 1.8f) +
                       buildings::lantern().at(15.5f, 17, -1);
    // The dark block is 30 wide while the jambs' inner faces stand 14 from the middle, so its
    // edges stay hidden. The lintel starts at y = 29 and is 14 high, hence 43 for the plants on
    // top.
    portal.gate.decorate(jamb.withMirror() + slateBlock({46, 14, 17}, 51).at(0, 29, 10) +
                         block({30, 30, 2}, Soot).at(0, 0, 14) + girder({-16, 28, -0.4f}, {16, 28, -0.4f}, 2) +
                         nature::seedling().at(-6, 0, -9) + nature::crystalPile(3).at(-17, 0, -6) +
                         nature::crystalPile(4).scaled(1.3f).at(19, 0, -5) + nature::bush(1).at(-12, 43, 5) +
                         nature::pine(7).scaled(0.6f).at(13, 43, 9) + thicket(11).at(13, 0, -26) +
                         nature::pine(8).at(-38, 0, 4) + nature::pine(9).scaled(0.8f).at(40, 0, -6));
    props::pot(portal.view, "Pot33", {6.5f, 0, 19});
    view.place("RockNote1", slateBlock({5, 4.5f, 4}, 60), Spot(-9, 0, 35).yawed(-15))
        .place("note1", props::note(), Spot(0, 5.6f, -0.6f).tilted(20));
}

} // namespace
} // namespace scene177

// Keep the order: the builders need their views, the controls are marked by name after the
// builders have placed them, and finish comes last.
template <>
void buildLevelScene<177>() {
    using namespace scene177;
    Scene scene(177, Level177::bindings, Level177::zooms, quarryTheme());
    buildQuarry(scene);

    // The return type has to be spelled out. Without it the lambda would return a copy of the
    // View, and the builders would add to that copy.
    const auto standAt = [&](std::string_view camera, const Spot& ground) -> View& {
        return scene.view(camera, ground.moved(0, View::EyeHeight));
    };
    buildRim(scene, scene.view("camMain", {0, 11, -14}, {-3, 8, 100}));
    View& yard = standAt("camRoom1", Yard);
    buildYard(yard);
    buildLift(yard);
    buildLedge(standAt("camRoom2", Ledge));
    // buildFarBank goes on using this reference after adding camBridge, so a view has to keep its
    // address while the scene grows.
    View& pit = standAt("camRoom3", Pit);
    buildPit(pit);
    buildFarBank(pit);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Switch_", 0, 3), {"A1LaserHandle"}}, Level177::A1Slab);
    accentSpentOnceOpened(scene, {namesNumbered("A2Switch_", 0, 3), {"A2LaserHandle"}}, Level177::A2Slab);
    // This panel has four switches, 0 to 3, against three on the others, and the gate stands in
    // for a slab as its opening.
    accentSpentOnceOpened(scene, {namesNumbered("A3Switch_", 0, 4), {"A3LaserHandle"}}, Level177::DoorExcavator);
    accentSpentOnceOpened(scene, {namesNumbered("ContainerHandle_", 0, 2), {"ContainerButton"}},
                          Level177::ContainerDoor);
    accentSpentOnceOpened(scene, {{"HandleControl"}}, Level177::DoorRoom1);
    scene.finish();
}

} // namespace tolvane
