#include "levels/episode5/141/Level141.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"
#include "scenery/world/Weathering.h"

// The ferry cove, the first isle of the lagoon: a beach of white coral sand under a cliff of red sandstone, in which a
// slab of pale stone stands for a door and sinks into its footing when it is dragged down. Behind it a quay runs out
// into the cove, where a lever on a post calls the ferry back from the far shore, and a wheel that rises on its deck
// steers it across. On the far shore a slab of twelve buttons answers the figure on the stone beside it and opens the
// stepped temple, where the portal stands with its key at its foot; a second figure, on the stele of the beach, slides
// the three covers off a third, and that one opens the drawer of the third page.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

constexpr float StartZ = 44, WallZ = 0, QuayZ = -20, ShoreNear = -30, ShoreFar = -130, LandingZ = -134;
constexpr float CrossZ = -142, SlabsZ = -166, TempleDoorZ = -176, PortalZ = -208;
constexpr float Water = -3, Deck = Water + 1.6f, Terrace = 0;
constexpr float DoorWidth = 12, DoorHeight = 16, TempleDoorWidth = 10, TempleDoorHeight = 13;
/// The door keeps up with the finger a little past its catch, so that it is still under the finger when let go there.
constexpr float DoorHeld = 0.6f;
/// The ferry lies beside the quay to the right of the way, and crosses the cove to the far landing.
constexpr float FerryX = 8, FerryDockZ = ShoreNear - 27, FerryTravel = ShoreNear - ShoreFar - 52;
constexpr float FerryLength = 20, FerryBeam = 10;
/// The wheel rises out of its housing on the deck when the lever has called the ferry.
constexpr float WheelZ = -3, WheelRise = 2.2f, WheelRadius = 2.4f;
/// The lever's arm, from its pivot to its grip, where the second picture's hand takes hold.
constexpr float LeverArm = 6.35f;
constexpr Vec2 ButtonPitch{2, 2};

void buildLand(Scene& scene) {
    constexpr float CoveMiddle = (ShoreNear + ShoreFar) / 2;
    Terrain land = episode5::ground({0, -60}, 220, 5);
    land.chasm({ahead(-500, Water - 10, CoveMiddle), ahead(-40, Water - 10, CoveMiddle),
                ahead(40, Water - 10, CoveMiddle), ahead(500, Water - 10, CoveMiddle - 6)},
               ShoreNear - ShoreFar);
    land.pad(ahead(0, 0, StartZ - 8), 44, 32)
        .pad(ahead(0, 0, WallZ), 70, 14)
        .pad(ahead(0, 0, QuayZ), 50, 12)
        .pad(ahead(0, 0, CrossZ - 16), 60, 40)
        .pad(ahead(0, 0, PortalZ + 12), 70, 80);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, WallZ)}).path({ahead(0, 0, LandingZ), ahead(0, 0, TempleDoorZ)});
    scene.decorate(episode5::dress(land, 30));
    scene.place("water", landforms::water(1400, ShoreNear - ShoreFar + 12), onWay(0, Water, CoveMiddle)).untouchable();
    for (const Vec3 patch : {ahead(-6, 0, StartZ - 4), ahead(8, 0, StartZ - 16), ahead(-4, 0, CrossZ + 2)})
        scene.decorate(shells(12, 30, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Water, 5);
    scene.emit(spray(50), onWay(0, Water + 1, (ShoreNear + ShoreFar) / 2));
    ambience::birds(scene, onWay(0, 70, CrossZ), 24, Shell);
}

/// A figure of the twelve buttons as they stand on the slab, in three rows of four, on a dark board.
Shape figure(std::span<const int> pattern, float scale = 1.6f) {
    return clues::plaque(
        clues::pattern(Level141::ButtonsPerRow, 3, std::vector(pattern.begin(), pattern.end()), Brass).scaled(scale));
}

/// The slab of twelve buttons, as a little picture: its board under its roof, with the buttons in their rows.
Shape buttonSlab() {
    Shape slab = plate(2.2f, 1.7f, 0.06f, theme().panel, 0) + rim(rectangle(2.2f, 1.7f), 0.12f, 0.08f, Brass) +
                 plate(2.7f, 0.3f, 0.08f, SeaGreen, 0).at(0, 1.05f);
    for (int i = 0; i < 12; ++i) {
        const Vec2 cell = gridCell(i, Level141::ButtonsPerRow, 3, {0.48f, 0.45f});
        slab += disc(0.16f, 0.1f, Ochre, 10).at(cell.x, cell.y, -0.03f);
    }
    return slab;
}

/// The frame of the covers, as a little picture: its three covers lifted off a figure, under the mark of a page.
Shape coversLifted() {
    Shape bared = plate(2, 1.7f, 0.06f, theme().panel, 0) + rim(rectangle(2, 1.7f), 0.12f, 0.08f, SeaGreen);
    for (int row = 0; row < 3; ++row) {
        // Each cover stands out from the frame on its upper edge, as it does once it has swung up.
        bared += plate(1.7f, 0.14f, 0.06f, Sandstone, 0).at(0, 0.62f - 0.5f * float(row), -0.08f);
        for (int column = 0; column < 4; ++column)
            bared += disc(0.1f, 0.08f, Brass, 8).at(-0.6f + 0.4f * float(column), 0.34f - 0.5f * float(row), -0.03f);
    }
    return bared + props::noteSign().scaled(0.7f).at(0, 1.35f, -0.03f);
}

/// The drawer under the buttons, as a little picture: pulled out of its slot, with the page in it.
Shape drawerOpen() {
    return rim(rectangle(2, 1.1f), 0.14f, 0.08f, SeaGreen) + plate(1.6f, 0.8f, 0.1f, theme().wood, 0).at(0, -0.45f) +
           props::noteSign().scaled(0.55f).at(0, -0.45f, -0.08f) +
           plate(1.1f, 0.5f, 0.04f, Shell, 0).rolled(-8).at(0.05f, 0.2f, -0.04f);
}

/// One step of a chain of pictures: the arrow between what leads on and where it leads.
Shape leadsOn(float roll) {
    return glyphs::arrow(Brass).rolled(roll).scaled(0.6f);
}

/// The beach: barrels washed up by the cliff, the first page on a crate, and a stele with the figure of the covers.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(-3, 0, StartZ + 6), ahead(0, 9, WallZ));
    // The tide has left a pool of the lagoon's shallows on the beach, by the way.
    scene.decorate(plate(polygon(14, 11), 0.1f, Shallows, 0).laidFlat().scaled({1, 1, 0.6f}) +
                       rim(polygon(14, 11.6f), 1.2f, 0.12f, theme().path).laidFlat().scaled({1, 1, 0.6f}),
                   onWay(-13, 0.06f, StartZ - 17));
    scene.place("Plane", plate(14, 30, 0.2f, theme().path, 0.05f).laidFlat(), onWay(0, 0.02f, StartZ + 22))
        .untouchable();
    scene.decorate(jetty(8, 26, 6), onWay(-14, 0.6f, StartZ + 30).yawed(180));
    scene.place("Cube", buildings::crate(4), onWay(2.5f, 0, StartZ - 10).yawed(20)).untouchable();
    scene.place("note1", props::note(), onWay(2.5f, 4.1f, StartZ - 10).yawed(30).tilted(80)).from(start);
    for (const auto& [name, at] :
         {std::pair{"barrel12", onWay(-4.5f, 0, StartZ - 10)}, std::pair{"barrel13", onWay(-7, 0, StartZ - 11)},
          std::pair{"barrel14", onWay(-11, 0, StartZ - 28)}})
        props::barrel(scene, name, at).from(start);
    // The stele by the way keeps a figure of the twelve, over a picture of three covers sent aside.
    const Spot stele = onWay(-8, 0, StartZ - 20).yawed(-25);
    // Under it, where that figure goes: down onto the slab of buttons, and from there to the frame of the covers on
    // the far shore, which it bares.
    // The stone stands tall enough for both to show over the barrels.
    constexpr float Steps = 4.7f;
    scene.decorate(episode5::stele(8, 13) + figure(Level141::buttonsCorrectNote1).at(0, 10.4f, -0.7f) +
                       leadsOn(180).at(-2.1f, Steps + 1.9f, -0.7f) +
                       (buttonSlab().at(-1.9f, 0) + leadsOn(90).at(0, 0) + coversLifted().at(1.9f, -0.2f))
                           .scaled(1.1f)
                           .at(0, Steps, -0.7f),
                   stele);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-17, 0, StartZ - 8)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(18, 0, StartZ + 2)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-20, 0, StartZ + 14)}}) {
        Prop& trunk = scene.place(name, episode5::palm(int(at.position.z) & 3), at.yawed(at.position.x * 9));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves2", shrub(3), onWay(4, 0, StartZ + 4)).untouchable();
    return start;
}

void buildCliff(Scene& scene, View& start, View& door) {
    const Spot at = onWay(0, 0, WallZ);
    constexpr float Side = 40;
    Prop& wall = scene.place("wallDoor5", cliff(Side, 30, 16, 2).at(DoorWidth / 2 + 3 + Side / 2, 0).withMirror(), at);
    wall.untouchable();
    // The door stands in a gate cut into the cliff, and sinks into its footing.
    Prop& footing =
        scene.place("DoorFooter", gateway(DoorWidth + 0.4f, DoorHeight) + block({DoorWidth + 6, 1, 5}, Coral), at);
    footing.untouchable();
    Prop& slab = footing.place("Door", block({DoorWidth, DoorHeight, 1.4f}, Sandstone));
    for (float y : {3.0f, DoorHeight - 3}) slab.decorate(box({DoorWidth, 0.9f, 0.3f}, Coral, 0.05f), {0, y, -0.75f});
    // Chevrons that point down, as the door goes.
    for (float y : {11.0f, 8.5f, 6.0f}) slab.decorate(glyphs::chevron(Brass).rolled(180).scaled(2), {0, y, -0.8f});
    slab.from(door).touch();
    slab.slidesThenRuns({0, -DoorHeight + 0.6f, 0}, slab.fingerTravel(Level141::DoorGain, {}, Vec3::down), DoorHeld);
    start.zoom("zoomFirstDoor", ahead(-1, 0, StartZ - 24));
    door.zoom("zoomDock", ahead(0, 0, WallZ - 8)).touch({DoorWidth, DoorHeight, 1}, {0, DoorHeight / 2, 0});
    scene.place("island1", cliff(60, 12, 30, 4), onWay(-70, -2, StartZ + 20).yawed(40)).untouchable();
}

/// The quay on the cove: the lever on its post, the second page, and the ferry's berth.
View& buildQuay(Scene& scene) {
    View& view = scene.view("camDock", ahead(-2, 0, QuayZ + 15), ahead(-2.5f, 5, QuayZ - 10));
    scene.place("Dock", jetty(8, 36, 8), onWay(FerryX - 9, 0.2f, ShoreNear + 6).yawed(180)).untouchable();
    const Spot post = onWay(-6, 0, QuayZ - 4).yawed(-15);
    // The lever swings on the face of a broad stone, in a groove that shows how far it goes.
    constexpr float Pivot = 2.5f, Face = -1.05f;
    Prop& base = scene.place("Lever_base",
                             block({9, 10, 2}, Sandstone) + box({9.6f, 0.7f, 2.6f}, SeaGreen, 0.05f).at(0, 10) +
                                 block({10, 0.8f, 3}, Coral),
                             post);
    base.from(view).untouchable();
    const float swing = std::min(base.fingerSwing(Level141::LeverGain, LeverArm, {0, Pivot, Face - 0.35f}), 60.0f);
    Prop& lever = base.place("Lever", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, Pivot, Face - 0.35f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).from(view).touchShape();
    lever.place("LeverTarget", {}, {0, LeverArm, -0.6f}).untouchable();
    base.decorate(props::swingGroove(LeverArm - 0.6f, -swing / 2, swing / 2), {0, Pivot, Face});
    scene.place("note2", props::note(), onWay(1.5f, 0.5f, QuayZ + 2).yawed(-20).tilted(85)).from(view);
    scene.place("StoneCliff_1", cliff(50, 22, 20, 6), onWay(-46, -1, QuayZ - 10).yawed(80)).untouchable();
    scene.place("StoneCliff_2", cliff(50, 26, 20, 7), onWay(50, -1, QuayZ - 14).yawed(-80)).untouchable();
    scene.place("Sphere", ball(1.2f, Coral, 1), onWay(-4, Water + 0.6f, ShoreNear - 14)).untouchable();
    return view;
}

/// The ferry, with its wheel, and the view from its deck, which it carries across.
void buildFerry(Scene& scene, View& quay) {
    const Spot berth = onWay(FerryX, Deck, FerryDockZ);
    Prop& ferryProp = scene.place("Ferry", episode5::ferry(FerryLength, FerryBeam), berth);
    // The deck's view looks down over the wheel to the bow, and the far shore beyond it; the ferry carries it.
    View& deck = scene.view("camFerryEnd", ahead(FerryX, Deck - 1.5f, FerryDockZ - WheelZ + 6),
                            ahead(FerryX, Deck + 2.5f, FerryDockZ - WheelZ - 4));
    ferryProp.moves([](float t) { return Spot(0, 0, FerryTravel * t); });
    ferryProp.untouchable();
    // The wheel stands on a housing amidships, out of which it rises.
    ferryProp.decorate(block({3.6f, 1.2f, 3.6f}, SeaGreen), {0, 0, WheelZ});
    Prop& column = ferryProp.place("SpinnerWheel", prism(8, 0.5f, 2.8f, Brass, 0.05f).at(0, -1.8f), {0, 1.2f, WheelZ});
    column.glides({0, WheelRise, 0}).untouchable();
    // A wheel that lies flat on the column, its face up to whoever stands over it, and turns as the finger circles.
    Model wheel = props::dial(WheelRadius, Vec3::up, glyphs::turnArrow(true, Brass).scaled(1.8f));
    wheel.shape = wheel.shape.tilted(90);
    column.place("SpinnerHandle", std::move(wheel), {0, 1.0f, 0})
        .orient(Vec3::up, Vec3::up)
        .from(deck)
        .touchUpright({2 * WheelRadius + 1, 1.6f, 2 * WheelRadius + 1});
    quay.zoomArea("zoomFerryEnd", berth.moved(0, 2, 0), {FerryBeam, 4, FerryLength});
    deck.zoom("zoomCross", ahead(FerryX, 0.2f, ShoreFar + 17));
}

/// The far shore: the stone of the figure and its covers on the left, the slab of buttons on the right.
void buildShore(Scene& scene, View& cross) {
    scene.place("island2", cliff(80, 10, 40, 8), onWay(60, -2, CrossZ - 20).yawed(-30)).untouchable();
    scene.decorate(jetty(8, 24, 6), onWay(FerryX, 0.2f, ShoreFar - 4));
    // A broad stone: the temple door's figure under the builders' shell on its left, and on its right a frame in
    // which three covers hide the rows of a third figure; sent aside, they bare it with the mark of a page.
    const Spot stoneAt = onWay(-9, 0, SlabsZ).yawed(-34);
    Prop& stone = scene.place("PuzzleSlab",
                              episode5::stele(19, 10.2f) + figure(Level141::buttonsCorrect).at(-4.6f, 7.2f, -0.75f) +
                                  shellMark(1.6f).at(-4.6f, 11.0f, -0.7f),
                              stoneAt);
    stone.untouchable();
    constexpr float FrameX = 4.8f, FrameY = 7.2f;
    Prop& frame = scene.place("PuzzlePanelHintFrame",
                              rim(rectangle(7.6f, 5.8f), 0.4f, 0.5f, SeaGreen) +
                                  figure(Level141::buttonsCorrectNote2).at(0, 0, -0.05f) +
                                  props::noteSign().scaled(1.1f).at(0, 3.8f, -0.1f),
                              stoneAt.moved(FrameX, FrameY, -0.7f));
    frame.untouchable();
    // Under the frame, where its figure goes once it is bared: onto the slab of buttons, which opens the drawer.
    scene.decorate((buttonSlab() + leadsOn(90).at(1.8f, 0) + drawerOpen().at(3.5f, 0)).scaled(1.4f),
                   stoneAt.moved(FrameX - 2.3f, 2.5f, -0.72f));
    for (int row = 0; row < 3; ++row) {
        Prop& cover = scene.place(numbered("PuzzlePanelHint", 2 - row), block({7, 1.75f, 0.4f}, Sandstone),
                                  stoneAt.moved(FrameX, FrameY + 1 - 1.85f * float(row), -1.2f));
        cover.swings(90, Vec3::right, {0, 1.75f, 0}).untouchable();
    }
    stone.closeUp("camSlabL", {21, 13}, Spot(0, 6.4f, 0));
    cross.zoom("zoomSlabL");

    const Spot postAt = onWay(9, 0, SlabsZ + 2).yawed(26);
    // The post has a slot under its buttons, in which the drawer of the third page runs.
    const Shape slotted = block({9.4f, 1.2f, 3.4f}, Sandstone) + block({9.4f, 7.8f, 3.4f}, Sandstone).at(0, 3.2f) +
                          block({2.9f, 2, 3.4f}, Sandstone).at(3.25f, 1.2f).withMirror() +
                          block({3.6f, 2, 0.4f}, Sandstone.shaded(0.7f)).at(0, 1.2f, 1.5f);
    Prop& post = scene.place("Post", slotted + thatchRoof(12, 6, 2.4f).at(0, 11.2f), postAt);
    post.untouchable();
    Prop& panel = scene.place("PuzzlePanel", props::panel({8.4f, 6.4f}), postAt.moved(0, 7.4f, -1.75f));
    panel.untouchable();
    // Spent once all three figures have done what they do.
    const auto done = [] {
        return Level141::Door2->stamp >= 0 && Level141::PuzzlePanelHint0->stamp >= 0 && Level141::note3Door->stamp >= 0;
    };
    std::vector<Prop*> buttons;
    for (int i = 0; i < 12; ++i) {
        const Vec2 cell = gridCell(i, Level141::ButtonsPerRow, 3, ButtonPitch);
        panel.decorate(props::buttonFrame(0.7f), cell);
        Prop& button = panel.place(numbered("Button_", i, 2), props::button(0.7f), cell);
        accentSpentWhen(button, done);
        buttons.push_back(&button);
    }
    View& close = panel.closeUp("camSlabR", {10, 13}, Spot(0, -2.6f, 0));
    for (Prop* button : buttons) button->from(close);
    // Under the buttons a drawer, marked with a page, slides out with the third page in it.
    post.decorate(rim(rectangle(4.2f, 2.4f), 0.3f, 0.4f, SeaGreen), {0, 2.2f, -1.8f});
    Prop& drawer = post.place("note3Door",
                              block({3.4f, 1.6f, 2.6f}, theme().wood) + props::noteSign().scaled(1).at(0, 0.8f, -1.32f),
                              {0, 1.4f, -0.3f});
    drawer.slides({0, 0, -2.8f}).untouchable();
    drawer.place("note3", props::note(), Spot(0, 1.65f, 0).tilted(90)).from(close).touch({1.6f, 0.6f, 2});
    cross.zoom("zoomSlabR");
    for (const auto& [name, at] :
         {std::pair{"barrel22", onWay(-17, 0, CrossZ + 4)}, std::pair{"barrel23", onWay(-19, 0, CrossZ + 8)},
          std::pair{"barrel24", onWay(18, 0, CrossZ + 2)}})
        props::barrel(scene, name, at).from(cross);
}

/// The stepped temple, its door of sandstone in its front, and the portal in the court behind it.
void buildTemple(Scene& scene, View& cross) {
    const Spot front = onWay(0, Terrace, TempleDoorZ);
    Prop& wall =
        scene.place("wall3", episode5::wall(22, 14, 3).at(TempleDoorWidth / 2 + 1 + 11, 0).withMirror(), front);
    wall.untouchable();
    Prop& footing = scene.place("DoorFooter2", gateway(TempleDoorWidth + 0.4f, TempleDoorHeight), front);
    footing.untouchable();
    Prop& door = footing.place("Door2", block({TempleDoorWidth, TempleDoorHeight, 1}, Sandstone));
    door.decorate(shellMark(3.2f, shining(Brass)), {0, 8, -0.55f});
    showWhile(door.attach("Door2Lock", glyphs::padlock(Brass).scaled(1.4f), {0, 4, -0.55f}),
              [] { return Level141::Door2->stamp < 0; });
    door.glides({0, 0.4f - TempleDoorHeight, 0}).untouchable();
    scene.place("Temple1", temple(64, 44, 34), onWay(0, Terrace, PortalZ - 34)).untouchable();
    scene
        .place("TemplePlane", plate(40, 28, 0.3f, Sandstone.shaded(0.9f), 0.05f).laidFlat(),
               onWay(0, Terrace + 0.05f, (TempleDoorZ + PortalZ) / 2 - 2))
        .untouchable();
    scene.view("camSlabRcinema", ahead(2, 2, CrossZ - 2), ahead(0, 10, TempleDoorZ));
    cross.zoomArea("zoomTemple", onWay(0, TempleDoorHeight / 2, TempleDoorZ), {TempleDoorWidth, TempleDoorHeight, 2});
    scene.via("zoomTemple", 0, ahead(0, View::EyeHeight, TempleDoorZ + 6), ahead(0, 9, TempleDoorZ));
    scene.via("zoomTemple", 1, ahead(0, View::EyeHeight, TempleDoorZ - 6), ahead(0, 10, PortalZ));
    scene.via("zoomTemple", 2, ahead(0, View::EyeHeight, PortalZ + 34), ahead(0, 11, PortalZ));

    View& court = scene.view("camTemple", ahead(0, Terrace, PortalZ + 26), ahead(0, Terrace + 12, PortalZ));
    Prop& gate = episode5::portal(court, onWay(0, Terrace, PortalZ));
    gate.decorate(props::pedestal(4.2f, 1.3f), {-5.5f, 0, -7});
    gate.place("PortalKeyPickUp", props::portalKey(), Spot(-5.5f, 5.4f, -7).tilted(-30))
        .from(court)
        .item(Level141::itemKinds[Level141::Items::PortalKey]);
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(40, 30 + 10 * float(i), 30, 10 + i),
                   onWay(-90 + 70 * float(i - 1), -3, PortalZ - 80 - 30 * float(i % 2)).yawed(20 * float(i)))
            .untouchable();
}

} // namespace

template <>
void buildLevelScene<141>() {
    Scene scene(141, Level141::bindings, Level141::zooms, episode5::lagoon);
    buildLand(scene);
    View& start = buildBeach(scene);
    View& door = scene.view("camFirstDoor", ahead(0, 0, WallZ + 31), ahead(0, 8, WallZ));
    buildCliff(scene, start, door);
    View& quay = buildQuay(scene);
    buildFerry(scene, quay);
    View& cross = scene.view("camCross", ahead(0, 0, CrossZ), ahead(0, 8, TempleDoorZ));
    buildShore(scene, cross);
    buildTemple(scene, cross);
    scene.finish();
}

} // namespace tolvane
