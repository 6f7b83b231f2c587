#include "levels/episode4/111/Level111.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The maple isle, the first of the temple islands: a landing stage on the shore of an island walled in granite, whose
// gate of dark timber rises on its grip. Behind it a granite pillar at the water's edge carries a lever and a disc:
// the lever pulled aside lifts the pillar, and the disc turned until its groove runs with the causeway raises a bridge
// of granite out of the lake. On the islet beyond, a post of twelve buttons answers the figure on the frame across the
// court and opens the gate of the temple's upper terrace, where the portal stands with its key at its foot.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 48, WallZ = 0, PillarZ = -22, ShoreNear = -44, ShoreFar = -74, CourtZ = -96;
/// The lake's banks, and the quays that run out from them to the bridge's ends.
constexpr float RimNear = -34, RimFar = -84;
constexpr float StairZ = -106, TerraceZ = -114, TerraceDoorZ = -126, PortalZ = -152;
constexpr float WaterLevel = -3, Terrace = 5;
constexpr float GateWidth = 12, GateHeight = 16, TerraceDoorWidth = 10, TerraceDoorHeight = 13;
/// The gate's grip, where the first picture's hand takes hold.
constexpr float GripHeight = 4;
/// The gate keeps up with the finger a little past its catch, so that it is still under the finger when let go there.
constexpr float DoorHeld = 0.6f;
/// The pillar rises this far when the lever is pulled, and sinks again when the bridge comes up.
constexpr float PillarRise = 4;
/// The pillar stands to the left of the way, so that the way on to the lake passes it.
constexpr float PillarX = -5;
/// The lever stands on the right of the pillar's face, nearest the way, and the disc on the left of its top.
constexpr float LeverX = 2.6f;
/// The lever's arm, from its pivot to its grip, where the second picture's hand takes hold.
constexpr float LeverArm = 6.35f;
constexpr Vec2 ButtonPitch{2, 2};

void buildLand(Scene& scene) {
    constexpr float LakeMiddle = (ShoreNear + ShoreFar) / 2;
    Terrain land = episode4::ground({0, -50}, 210, 4);
    land.chasm({ahead(-500, WaterLevel - 12, LakeMiddle), ahead(-40, WaterLevel - 12, LakeMiddle),
                ahead(40, WaterLevel - 12, LakeMiddle), ahead(500, WaterLevel - 12, LakeMiddle + 6)},
               RimNear - RimFar);
    land.pad(ahead(0, 0, StartZ - 8), 40, 30)
        .pad(ahead(0, 0, WallZ), 60, 14)
        .pad(ahead(0, 0, PillarZ), 40, 22)
        .pad(ahead(0, 0, CourtZ - 8), 56, 40)
        .pad(ahead(0, 0, PortalZ + 10), 60, 80);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, WallZ), ahead(0, 0, RimNear + 1)})
        .path({ahead(0, 0, RimFar - 1), ahead(0, 0, StairZ)});
    scene.decorate(episode4::dress(land, 34));
    scene.place("Plane", landforms::water(1400, RimNear - RimFar + 10), onWay(0, WaterLevel, LakeMiddle)).untouchable();
    // Fallen leaves on every open patch, thickest under the maples by the way.
    for (const Vec3 patch :
         {ahead(0, 0, StartZ - 6), ahead(-8, 0, WallZ + 10), ahead(6, 0, PillarZ - 4), ahead(0, 0, CourtZ - 2)})
        scene.decorate(episode4::leafLitter(16, 60, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    for (const Vec3 at :
         {ahead(-17, 0, StartZ - 32), ahead(15, 0, WallZ + 14), ahead(-24, 0, StartZ - 4), ahead(-22, 0, PillarZ - 10),
          ahead(22, 0, PillarZ - 4), ahead(-26, 0, CourtZ + 4), ahead(28, 0, CourtZ - 12)})
        scene.decorate(episode4::maple(int(at.x + at.z) & 7, 0.9f), Spot(at).yawed(at.z * 7));
    episode4::sky(scene, south, WaterLevel - 1, 4);
    scene.emit(episode4::fallingLeaves(60), onWay(0, 30, PillarZ));
    scene.emit(episode4::fallingLeaves(50, episode4::Gold), onWay(0, 30, CourtZ));
    ambience::birds(scene, onWay(0, 80, PortalZ), 30, theme().ink);
}

/// A figure of the twelve buttons as they stand on the post, in three rows of four, on a dark board.
Shape figure(std::span<const int> pattern) {
    return clues::plaque(
        clues::pattern(Level111::ButtonsPerRow, 3, std::vector(pattern.begin(), pattern.end()), episode4::Gold)
            .scaled(1.6f));
}

/// The landing stage, with a stele that shows a figure of twelve marked with a page, and the island's wall beyond.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(-3, 0, StartZ + 6), ahead(0, 10, WallZ));
    scene.decorate(episode4::pontoon(10, 30, 6), onWay(-4, 0.2f, StartZ + 28).yawed(180));
    scene.decorate(episode4::boat(14).yawed(80), onWay(-16, WaterLevel + 0.8f, StartZ + 20));
    // A bench of granite under a maple, where someone has left a page.
    const Spot bench = onWay(3.6f, 0, StartZ - 14).yawed(-30);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.8f, 2.6f, 0).tilted(80).yawed(10)).from(start);
    // A spade left by whoever raked the leaves into heaps.
    const Spot spade = onWay(-11, 0, StartZ - 12).yawed(20);
    scene.decorate(episode4::leafLitter(3, 30, 9).scaled({1, 8, 1}) + block({0.3f, 0.3f, 0.3f}, theme().trim), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.6f, 1, 0).rolled(-25)).untouchable();
    props::pot(scene, "Pot10", onWay(6, 0, StartZ - 4)).from(start);
    props::pot(scene, "Pot11", onWay(-9, 0, StartZ - 2)).from(start);
    return start;
}

void buildWall(Scene& scene, View& start, View& gate) {
    const Spot at = onWay(0, 0, WallZ);
    constexpr float Side = 26, WallHeight = 14;
    // The gate hangs in a tall frame of lacquered timber between the walls, which holds it up once it has risen.
    Prop& wall = scene.place("firstWall",
                             (episode4::wall(Side, WallHeight, 4).at(GateWidth / 2 + 2 + Side / 2, 0)).withMirror() +
                                 episode4::gateway(GateWidth + 0.4f, 2 * GateHeight) +
                                 box({0.6f, 2 * GateHeight, 1.4f}, theme().trim, 0.05f)
                                     .at(GateWidth / 2 + 0.3f, GateHeight, 0)
                                     .withMirror() +
                                 block({GateWidth + 2, 0.6f, 3}, theme().stone).at(0, -0.3f),
                             at);
    wall.untouchable();
    // The gate is a leaf of dark timber in bronze straps that rises up its frame.
    Prop& door = wall.place("firstDoor", block({GateWidth, GateHeight, 1}, episode4::Lacquer.shaded(0.7f)));
    for (float y : {2.0f, GateHeight - 2})
        door.decorate(box({GateWidth, 0.8f, 0.3f}, episode4::Bronze, 0.05f), {0, y, -0.6f});
    for (float x : {-4.0f, 0.0f, 4.0f})
        door.decorate(box({0.3f, GateHeight, 0.2f}, theme().trim, 0), {x, GateHeight / 2, -0.55f});
    // Chevrons that point up, as the gate goes.
    for (float y : {8.0f, 10.5f, 13.0f}) door.decorate(glyphs::chevron(episode4::Bronze).scaled(2), {0, y, -0.65f});
    Prop& grip = door.place("handleDoor", touchable(props::handle({}, {6, 1.6f}).shape, 1.5f), {0, GripHeight, -0.6f});
    grip.from(gate);
    // From the landing the grip is too far to be held: a finger on it walks up to the gate.
    door.attach("handleDoorFar", {}, {0, GripHeight, -0.6f}).from(start).touch({7, 3, 2}).forwardsTo("zoomDoor1");
    door.slidesThenRuns({0, GateHeight - 0.5f, 0}, grip.fingerTravel(-Level111::DoorGain), DoorHeld);
    start.zoom("zoomDoor1");
    gate.zoom("zoomPuzzle1", ahead(0, 0, WallZ - 6)).touch({GateWidth, GateHeight, 1}, {0, GateHeight / 2, 0});

    // By the way up from the landing, a stele keeps a figure of the twelve over the mark of a page.
    const Spot stele = onWay(-6, 0, StartZ - 26).yawed(-20);
    // Under it the carver tells what it is for: the post's twelve buttons, an arrow, and the page.
    Shape buttons;
    for (int i = 0; i < 12; ++i) {
        const Vec2 cell = gridCell(i, Level111::ButtonsPerRow, 3, {0.56f, 0.56f});
        buttons += plate(0.4f, 0.4f, 0.07f, episode4::Gold, 0).at(cell.x, cell.y);
    }
    const Shape saying = buttons.at(-1.75f, 0) + glyphs::arrow(episode4::Gold).rolled(90).scaled(0.75f).at(0.2f, 0) +
                         props::noteSign().scaled(1.1f).at(1.9f, 0);
    scene.decorate(episode4::stele(5.6f, 10) + figure(Level111::buttonsCorrectNote).at(0, 6.6f, -0.75f) +
                       saying.at(0, 2.3f, -0.75f),
                   stele);
    scene.decorate(episode4::lantern(7), onWay(GateWidth / 2 + 6, 0, WallZ + 4));
    props::pot(scene, "Pot12", onWay(GateWidth / 2 + 9, 0, WallZ + 7)).from(gate);
}

/// The pillar at the water's edge: a lever on its face, and a disc on its slanted top whose groove must run with the
/// grooves of the stone round it, which point across the lake to where the bridge comes up.
View& buildPillar(Scene& scene) {
    View& view = scene.view("camPuzzle1", ahead(-2, 0, PillarZ + 17), ahead(-4, 5, PillarZ));
    const Spot at = onWay(PillarX, 0, PillarZ);
    scene.decorate(block({12, 1.6f, 7}, theme().stone.shaded(0.85f)) +
                       capped(block({12.6f, 0.4f, 7.6f}, theme().stone.shaded(0.7f)), episode4::Moss).at(0, 1.4f),
                   at);
    Prop& pillar = scene.place("puzzle1Pillar", block({10, 8.5f, 5}, theme().stone).at(0, -6), at.moved(0, 1, 0));
    pillar.glides({0, PillarRise, 0}).untouchable();
    // The top of the pillar slopes to the viewer, with a groove along the slope on either side of the disc.
    const Spot top = Spot(-2.2f, 3.6f, 0).tilted(-60);
    // The disc sits a little up the slope, whose foot is hidden by the pillar's edge, so that both grooves are seen.
    constexpr float DiscRadius = 1.5f, DiscUp = 0.5f;
    pillar.decorate(box({5.6f, 1.2f, 6.4f}, theme().stone.shaded(0.92f), 0.15f), top);
    for (float end : {-1.0f, 1.0f})
        pillar.decorate(box({0.6f, 0.1f, 0.7f}, theme().trim, 0), top.moved(0, 0.62f, DiscUp + end * 1.95f));
    // A bronze arrow at the far end of the slope points on across the lake, where the causeway lies.
    pillar.decorate(glyphs::arrow(episode4::Bronze).scaled(0.8f).tilted(90), top.moved(0, 0.64f, 2.9f));
    // The disc: a wheel whose groove runs across it, dark on its pale face, which lies flat on the slope and looks up
    // it at the viewer, so that a turn is seen as a turn in its face.
    const Shape face = plate(polygon(20, DiscRadius * 0.72f), 0.04f, theme().stone.shaded(1.1f), 0) +
                       box({0.6f, 2 * DiscRadius * 0.8f, 0.1f}, theme().trim, 0).at(0, 0, -0.06f);
    Model discModel = props::dial(DiscRadius, Vec3::up, face);
    discModel.shape = discModel.shape.tilted(90);
    pillar
        .place("disc", std::move(discModel), top.moved(0, 0.6f, DiscUp))
        // It turns with a finger that circles it on the screen, as seen from above.
        .orient(Vec3::up, Vec3::down)
        .from(view)
        .touchUpright({4.8f, 1.6f, 4.8f});
    // The lever on the pillar's face swings from the left to the right on its pivot.
    Prop& base = pillar.place("leverBase", disc(0.9f, 0.8f, theme().trim, 10), {LeverX, 0.5f, -2.5f});
    base.from(view).untouchable();
    const float swing = std::min(base.fingerSwing(Level111::LeverGain, LeverArm), 60.0f);
    Prop& lever = base.place("handle", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, 0, -0.5f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).from(view).touchShape();
    lever.place("handleFw", {}, {0, LeverArm, -0.6f}).untouchable();
    pillar.decorate(props::swingGroove(LeverArm - 0.6f, -swing / 2, swing / 2), {LeverX, 0.5f, -2.55f});

    // Someone has left a page on the pillar's footing.
    scene.place("note2", props::note(), at.moved(-4.2f, 1.85f, -2.9f).yawed(15).tilted(80)).from(view);
    props::pot(scene, "Pot20", onWay(8, 0, PillarZ + 2)).from(view);
    props::pot(scene, "Pot21", onWay(4, 0, PillarZ - 9)).from(view);
    return view;
}

/// The causeway of granite sunk just under the lake's face, which rises as one between the two quays.
void buildBridge(Scene& scene, View& pillar) {
    constexpr float Length = ShoreNear - ShoreFar - 0.4f, Sunk = 4.6f;
    constexpr float QuayLength = RimNear - ShoreNear + 4;
    const Shape quay = block({12, 10, QuayLength}, theme().stone.shaded(0.85f)).at(0, -10, QuayLength / 2) +
                       episode4::lantern(4).at(5, 0, 2).withMirror();
    scene.decorate(capped(quay, episode4::Moss, -Infinity, 0.9f), onWay(0, 0, RimNear + 4));
    scene.decorate(capped(quay, episode4::Moss, -Infinity, 0.9f).yawed(180), onWay(0, 0, RimFar - 4));
    // It runs ahead from the near shore, which is its local z.
    Shape causeway = box({10, 1.4f, Length}, theme().stone, 0.2f).at(0, -0.7f, Length / 2);
    for (float z = 7.5f; z < Length - 4; z += 7.5f)
        causeway += block({7, 2.5f, 2}, theme().stone.shaded(0.7f)).at(0, -3.9f, z) +
                    episode4::lantern(3).at(4.2f, 0, z).withMirror();
    causeway += box({0.5f, 0.6f, Length}, theme().trim, 0.05f).at(4.7f, 0.3f, Length / 2).withMirror();
    scene.place("Bridge", causeway, onWay(0, -Sunk, ShoreNear - 0.2f)).glides({0, Sunk, 0}).untouchable();
    pillar.zoom("zoomPuzzle2", ahead(3, 0, ShoreNear + 6));
    scene.via("zoomPuzzle2", 0, ahead(0, View::EyeHeight, ShoreNear - 8), ahead(0, 8, CourtZ));
    scene.via("zoomPuzzle2", 1, ahead(0, View::EyeHeight, ShoreFar + 6), ahead(0, 10, TerraceDoorZ));
}

/// The court of the islet: the frame of the door's figure on the left, the post of buttons on the right.
void buildCourt(Scene& scene, View& court) {
    const Spot frameAt = onWay(-9, 0, CourtZ - 9).yawed(-30);
    scene.decorate(episode4::post(13, 1.2f).at(5.6f, 0).withMirror(), frameAt);
    Prop& frame = scene.place("puzzleFrame", episode4::frame({8.4f, 6.6f}) + figure(Level111::buttonsCorrect),
                              frameAt.moved(0, 8, 0));
    frame.untouchable();
    // Under the figure, the leaf that the terrace's gate bears: the figure is that gate's.
    frame.decorate(episode4::leafMark(2, episode4::Gold), {0, -5, -0.2f});
    frame.closeUp("camPuzzle2L", {11, 13}, Spot(0, -1.2f, 0));
    court.zoom("zoomPuzzle2L");

    const Spot postAt = onWay(9, 0, CourtZ - 9).yawed(30);
    Prop& post = scene.place("pillarButton", block({9, 10, 3.4f}, theme().stone), postAt);
    post.untouchable();
    post.decorate(episode4::roof(12, 6, 2.4f), {0, 10.2f, 0});
    Prop& panel = post.place("buttonPanel", props::panel({8.4f, 6.4f}), {0, 6.6f, -1.75f});
    panel.untouchable();
    // Done once both figures have opened what they open.
    const auto done = [] { return Level111::portalDoor->stamp >= 0 && Level111::note3Door->stamp >= 0; };
    for (int i = 0; i < 12; ++i) {
        const Vec2 cell = gridCell(i, Level111::ButtonsPerRow, 3, ButtonPitch);
        panel.decorate(props::buttonFrame(0.7f), cell);
        accentSpentWhen(panel.place(numbered("button", i, 2), props::button(0.7f), cell), done);
    }
    View& close = panel.closeUp("camPuzzle2R", {9.6f, 11.4f}, Spot(0, -2.3f, 0));
    // Under the buttons a little hatch slides aside to bare the third page.
    post.decorate(rim(rectangle(3.4f, 2.4f), 0.3f, 0.6f, theme().trim), {0, 1.6f, -1.7f});
    Prop& page = post.place("note3", props::note(), Spot(0, 1.6f, -1.9f).rolled(90));
    // The hatch bears the mark of a page that the stele by the landing bears under its figure, so that the one is seen
    // to answer the other.
    Prop& hatch = post.place("note3Door", plate(3, 2, 0.3f, theme().trim), {0, 1.6f, -2.05f});
    hatch.decorate(props::noteSign().scaled(1.3f), {0, 0, -0.3f});
    hatch.slides({0, -2.8f, 0}).from(close).touch();
    // A tap on the shut hatch shows, for a moment, the figure of the stele by the landing that opens it.
    const std::function<bool()> tapped = tappedOn(Level111::note3Door);
    flashWhen(hatch.attach("note3DoorFigure", figure(Level111::buttonsCorrectNote).scaled(0.35f), {0, 0, -0.4f}),
              [tapped] { return tapped() && Level111::note3Door->stamp < 0; });
    // Only as large as the page, so that it keeps clear of the buttons over the hatch.
    page.from(close).touch({1.8f, 2.4f, 0.6f});
    court.zoom("zoomPuzzle2R");
    for (Prop* button : panel.children()) button->from(close);

    props::pot(scene, "Pot30", onWay(-14, 0, CourtZ + 2)).from(court);
    props::pot(scene, "Pot31", onWay(20, 0, CourtZ - 2)).from(court);
}

/// The temple's upper terrace: stairs up to a gate of timber in its wall, and the portal under a hall's roof behind.
void buildTerrace(Scene& scene, View& court) {
    constexpr float Depth = 84;
    const Spot front = onWay(0, 0, TerraceZ);
    Prop& terrace = scene.place("TopFloor", block({56, Terrace, Depth}, theme().stone).at(0, 0, Depth / 2), front);
    terrace.untouchable();
    terrace.decorate(episode4::steps(14, Terrace, StairZ - TerraceZ).yawed(180), {0, 0, 0});
    const float doorZ = TerraceZ - TerraceDoorZ;
    // The terrace's gate rises up a tall frame, as the island's does.
    terrace.decorate((episode4::wall(20, 11, 3).at(TerraceDoorWidth / 2 + 12, 0)).withMirror() +
                         episode4::gateway(TerraceDoorWidth + 0.4f, 2 * TerraceDoorHeight) +
                         box({0.6f, 2 * TerraceDoorHeight, 1.2f}, theme().trim, 0.05f)
                             .at(TerraceDoorWidth / 2 + 0.3f, TerraceDoorHeight, 0)
                             .withMirror(),
                     {0, Terrace, doorZ});
    Prop& door =
        terrace.place("portalDoor", block({TerraceDoorWidth, TerraceDoorHeight, 0.8f}, episode4::Lacquer.shaded(0.7f)),
                      {0, Terrace, doorZ});
    door.decorate(episode4::leafMark(3, shining(episode4::Bronze)), {0, 8, -0.5f});
    showWhile(door.attach("portalDoorLock", glyphs::padlock(episode4::Gold).scaled(1.4f), {0, 4.5f, -0.5f}),
              [] { return Level111::portalDoor->stamp < 0; });
    door.glides({0, TerraceDoorHeight - 0.4f, 0}).untouchable();
    // The hall over the portal, open on all sides, and its pagoda behind.
    scene.decorate(episode4::hall(40, 20, 30), onWay(0, Terrace, PortalZ - 30));
    scene.decorate(episode4::pagoda(5, 14), onWay(34, Terrace, PortalZ - 24));
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode4::maple(side > 0 ? 1 : 2, 0.8f), onWay(side * 22, Terrace, PortalZ + 4));
    scene.view("camPuzzle2RCinema", ahead(1, 3, CourtZ - 6), ahead(0, 14, TerraceDoorZ));

    court.zoom("zoomDoor2", ahead(0, Terrace, TerraceZ - 4));
    scene.via("camBridge3", ahead(0, Terrace / 2 + View::EyeHeight, StairZ - 4), ahead(0, Terrace + 8, TerraceDoorZ));
    View& door2 = scene.view("camDoor2", ahead(0, Terrace, TerraceDoorZ + 18), ahead(0, Terrace + 7, TerraceDoorZ));
    door2.zoomArea("zoomPortal", onWay(0, Terrace + TerraceDoorHeight / 2, TerraceDoorZ),
                   {TerraceDoorWidth, TerraceDoorHeight, 2});

    View& portalView = scene.view("camPortal", ahead(0, Terrace, PortalZ + 26), ahead(0, Terrace + 12, PortalZ));
    Prop& gate = episode4::portal(portalView, onWay(0, Terrace, PortalZ));
    gate.decorate(props::pedestal(4.2f, 1.3f), {-6, 0, -8});
    gate.place("portalKeyPickUp", props::portalKey(), Spot(-6, 5.4f, -8).tilted(-30))
        .from(portalView)
        .item(Level111::itemKinds[Level111::Items::PortalKey]);
    props::pot(scene, "Pot40", onWay(12, Terrace, PortalZ + 12)).from(portalView);
    props::pot(scene, "Pot41", onWay(-13, Terrace, PortalZ + 14)).from(portalView);
}

} // namespace

template <>
void buildLevelScene<111>() {
    Scene scene(111, Level111::bindings, Level111::zooms, episode4::isles);
    buildLand(scene);
    View& start = buildLanding(scene);
    View& gate = scene.view("camDoor1", ahead(0, 0, WallZ + 22), ahead(0, 8, WallZ));
    buildWall(scene, start, gate);
    View& pillar = buildPillar(scene);
    buildBridge(scene, pillar);
    View& court = scene.view("camPuzzle2", ahead(0, 0, CourtZ + 21), ahead(0, 8, TerraceDoorZ));
    buildCourt(scene, court);
    buildTerrace(scene, court);
    scene.finish();
}

} // namespace tolvane
