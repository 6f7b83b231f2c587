#include "levels/episode2/36/Level36.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// The second day's place: a water-mill temple that sits in the middle of a stepped weir across the river. Water
// sheets down the weir's steps to either side of it, and a fall from the mill race turns its great wheel. On the
// weir's left wing a row of three handles works the sluice gates, beside the chest of the portal's key; on its right
// wing a lever slides a block out of the race wall with the piece that the mask on the mill's front lacks. Behind the
// mask waits a board of buttons, and beside it a round stone closes the passage through the mill to the portal.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 44, LandingZ = 10, FrontZ = -30, WeirZ = -34, CourtZ = -62, PortalZ = -94;
constexpr float WingX = 27, WingZ = -16;
constexpr float MaskX = -6, DoorX = 13, WheelX = 3.6f;
constexpr float DoorRadius = 6.5f, DoorOuterRadius = DoorRadius + 1.2f, DoorCentreY = 7.8f;
constexpr float MillWidth = 44, MillHeight = 30, MillDepth = 14;
constexpr float RiverLevel = -2.5f;

/// The weir's steps across the river, from the mill out to the banks, with water sheeting down each.
void buildWeir(Scene& scene) {
    constexpr int Steps = 4;
    constexpr float Rise = 3.2f, Run = 4;
    for (float side : {-1.0f, 1.0f}) {
        const float from = MillWidth / 2, to = 120, width = to - from, middle = side * (from + width / 2);
        for (int step = 0; step < Steps; ++step) {
            const float top = RiverLevel + Rise * float(Steps - step);
            const float z = WeirZ + Run * float(step);
            scene.decorate(block({width, top - RiverLevel + 2, Run + 0.2f}, theme().stone).at(0, RiverLevel - 2) +
                               box({width, 0.5f, 0.8f}, episode2::Jade.shaded(0.55f), 0.1f).at(0, top - 0.4f, -Run / 2),
                           onWay(middle, 0, z));
            // A thin sheet of water pours over each lip.
            scene.decorate(landforms::waterfall(width - 6, Rise, theme().water.shaded(1.3f)),
                           onWay(middle, top + 0.05f, z + Run / 2 + 0.3f));
        }
        // The crown: a walk along the weir's top, with the held-back river behind it.
        scene.decorate(block({width, RiverLevel + Rise * Steps + 2 + 1, 8}, theme().stone).at(0, -2) +
                           box({width, 0.6f, 8.4f}, theme().trim, 0.15f).at(0, RiverLevel + Rise * Steps + 1.4f),
                       onWay(middle, 0, WeirZ - 5.8f));
    }
    // The lower river runs out of the weir's foot towards the first view, with the causeway across it.
    scene.decorate(landforms::water(900, 40), onWay(0, RiverLevel + 0.3f, WeirZ + 34));
    // The held-back river lies behind the crown to either side; the mill's court between is walled against it.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(landforms::water(400, 300),
                       onWay(side * (MillWidth / 2 + 8 + 200), RiverLevel + Rise * Steps - 0.4f, WeirZ - 150));
    scene.emit(episode2::mist({80, 3, 16}), onWay(0, RiverLevel + 2, WeirZ + 22));
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 40}, 220, 4);
    land.chasm({ahead(-400, RiverLevel - 6, WeirZ + 24), ahead(-60, RiverLevel - 6, WeirZ + 22),
                ahead(60, RiverLevel - 6, WeirZ + 22), ahead(400, RiverLevel - 6, WeirZ + 26)},
               30);
    land.pad(ahead(0, 0, StartZ + 4), 44, 40)
        .pad(ahead(0, 0, LandingZ - 4), 30, 26)
        .pad(ahead(0, 0, FrontZ + 10), 60, 24);
    land.pad(ahead(DoorX, 0, (CourtZ + PortalZ) / 2), 70, 70);
    land.pad(ahead(-WingX - 4, 0, WingZ), 26, 24).pad(ahead(WingX + 4, 0, WingZ), 26, 24);
    land.path({ahead(2, 0, StartZ + 26), ahead(0, 0, StartZ), ahead(0, 0, LandingZ + 6)});
    scene.decorate(episode2::dress(land, 50));
    episode2::sky(scene, south, 4);
    scene.emit(effects::motes({80, 16, 80}, Color::hex(0xfff0c0)), onWay(0, 10, -20));
    ambience::birds(scene, onWay(10, 70, -120), 70, theme().trim);
    ambience::butterflies(scene, onWay(-6, 6, StartZ - 14), 14, theme().blossom);
    // Trees lean over both banks, and ferns crowd the causeway's ends.
    scene.decorate(episode2::canopyTree(3).at(-46, 0, 30) + episode2::canopyTree(5).yawed(70).at(50, 0, 24) +
                       nature::fern(6).at(-14, 0, StartZ - 6) + nature::fern(4).at(15, 0, StartZ - 10) +
                       nature::boulders(5).at(-20, 0, StartZ + 6),
                   onWay(0, 0, 0));
}

/// The causeway from the bank to the mill's foot, over the weir's outflow, and the landing at its end.
View& buildCauseway(Scene& scene, View& start) {
    scene.decorate(buildings::paving(14, StartZ - LandingZ + 8) +
                       box({1, 1.2f, StartZ - LandingZ + 8}, theme().trim, 0.2f).at(7.5f, 0).withMirror(),
                   onWay(0, 0.05f, (StartZ + LandingZ) / 2 - 4));
    scene.decorate(buildings::paving(40, 22), onWay(0, 0.05f, LandingZ - 12));
    View& landing = scene.view("camMiddle", ahead(0, 0, LandingZ), ahead(0, 10, FrontZ));
    start.zoom("middleZoom");

    scene.decorate(episode2::stele(3, 6), onWay(-5, 0, StartZ - 17).yawed(-20));
    scene.place("note1", props::note(), onWay(-5, 3.6f, StartZ - 16.1f).yawed(-20)).from(start);
    props::pot(scene, "pot29", onWay(6.5f, 0, StartZ - 12)).from(start);
    props::pot(scene, "pot33", onWay(-10, 0, LandingZ - 8)).from(landing);
    return landing;
}

/// The mill house in the weir's middle: its front with the mask, the round stone in the passage, the race above and
/// the great wheel on its left, turned by the fall.
void buildMill(Scene& scene) {
    const Spot front = onWay(0, 0, FrontZ);
    // The front's wall, with a round doorway for the passage and a deep recess behind the mask.
    scene.decorate(episode2::wall(DoorX - DoorRadius - MaskX - 7.5f, MillHeight - 8, MillDepth)
                       .at((DoorX - DoorRadius + MaskX + 7.5f) / 2, 0, MillDepth / 2),
                   front);
    scene.decorate(episode2::wall(MillWidth / 2 + MaskX - 7.5f, MillHeight - 8, MillDepth)
                       .at((-MillWidth / 2 + MaskX - 7.5f) / 2, 0, MillDepth / 2),
                   front);
    scene.decorate(episode2::wall(MillWidth / 2 - DoorX - DoorRadius, MillHeight - 8, MillDepth)
                       .at((MillWidth / 2 + DoorX + DoorRadius) / 2, 0, MillDepth / 2),
                   front);
    // Over the doorway and the recess the wall runs on above them.
    scene.decorate(block({DoorRadius * 2 + 1, MillHeight - 8 - DoorCentreY - DoorRadius, MillDepth}, theme().stone)
                       .at(DoorX, DoorCentreY + DoorRadius, MillDepth / 2),
                   front);
    scene.decorate(ring(DoorRadius, DoorOuterRadius, 1.2f, theme().trim, 28).at(DoorX, DoorCentreY, -0.2f) +
                       block({15, MillHeight - 8 - 19, MillDepth}, theme().stone).at(MaskX, 19, MillDepth / 2),
                   front);
    // The corners between the doorway's ring and the walls beside it are walled up, so that only the circle is open.
    scene.decorate(ring(DoorOuterRadius - 0.2f, DoorRadius * 1.5f, 2, theme().stone, 28).at(DoorX, DoorCentreY, 2),
                   front);
    // The doorway's round head is filled by a frame of corbels.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(
            block({1.2f, DoorCentreY + DoorRadius, 1}, theme().trim).at(DoorX + side * (DoorRadius + 0.6f), 0),
            front.moved(0, 0, -0.1f));
    // The roof: a stepped cap of three receding tiers, and the race that runs over it from the upper river.
    scene.decorate(episode2::shrine(30, 18).at(0, MillHeight - 8, 13), front);
    scene.decorate(episode2::eyeBand(MillWidth - 6).at(0, MillHeight - 9.6f, -0.3f) +
                       episode2::vines(14, 8, 5).at(-14, MillHeight - 8.2f, -0.6f) +
                       episode2::vines(10, 6, 6).at(17, MillHeight - 8.2f, -0.6f),
                   front);

    // The great wheel on the mill's left flank, under the race's fall.
    const Spot hub = onWay(-MillWidth / 2 - 5, 11, FrontZ - MillDepth / 2 + 2).yawed(90);
    Shape wheel = ring(11, 12, 2.4f, theme().wood, 32) + disc(1.8f, 3.4f, episode2::Bronze, 12).at(0, 0, -0.5f);
    for (int spoke = 0; spoke < 8; ++spoke) {
        wheel += box({0.7f, 11, 1}, theme().wood, 0.1f).at(0, 5.5f).rolled(45.0f * float(spoke));
        wheel += box({2.6f, 1.2f, 2.6f}, theme().wood.shaded(0.8f), 0.1f).at(0, 11.6f).rolled(22.5f + 45.0f * spoke);
    }
    ambience::turning(scene, wheel, hub, Vec3::forward, -18);
    scene.decorate(episode2::waterfall(5, 18).at(0, 0, -7), hub.moved(0, 14, 0).yawed(-90).moved(0, 0, 0));
    scene.decorate(box({4, 1.4f, 30}, theme().trim, 0.2f) + box({3, 0.4f, 30}, theme().water, 0),
                   onWay(-MillWidth / 2 - 5, 26, FrontZ - MillDepth / 2 - 10));
    scene.decorate(
        episode2::column(26).at(-MillWidth / 2 - 1, 0, -1) + episode2::column(26).at(MillWidth / 2 + 1, 0, -1), front);
}

/// The piece that the mask's brow lacks: a jade stud with a bronze thread.
Model pieceModel() {
    Model model(prism(6, 1.15f, 0.9f, episode2::Jade, 0.15f).tilted(-90) +
                disc(0.5f, 0.9f, episode2::Bronze, 10).at(0, 0, 0.8f));
    return model;
}

/// An arrow along an arc round the origin, clockwise as it is seen from `from` to `to` degrees from the top.
Shape arcArrow(float radius, float from, float to, Color color) {
    constexpr int Steps = 14;
    std::vector<Vec2> curl;
    for (int k = 0; k <= Steps; ++k) curl.push_back(polar(radius, from + (to - from) * float(k) / Steps));
    const Vec2 tip = polar(radius, to);
    return stroke(curl, 0.28f, 0.05f, color) +
           plate(polygon(3, 0.6f), 0.05f, color, 0).rolled(to + 30).at(tip.x, tip.y);
}

/// A carved curl round a wheel's hub: the way the wheel winds, clockwise as it is seen.
Shape windingSign(float radius, Color color) {
    return arcArrow(radius, 30, 310, color);
}

/// The mask on the mill's front: its brow with the socket for the missing piece and the figure of the board, its
/// face that sinks once the piece is home, and behind it the board; beside it the wheel that winds the round stone.
View& buildMask(Scene& scene, View& landing) {
    const Spot at = onWay(MaskX, 0, FrontZ + 0.4f);
    constexpr float FaceWidth = 12, FaceHeight = 14, FaceBottom = 3, Pitch = 1.8f;
    const Spot boardFace = at.moved(0, FaceBottom + FaceHeight / 2, 2.6f);

    View& middle = scene.view("camMiddleCircle", ahead(-1, 0, FrontZ + 26), ahead(-1, 9, FrontZ));
    // From the landing the mask and its wheel lead to their view, and so does the round stone while it closes the
    // passage; the stone's box lies behind the doorway, so that the open doorway in front of it leads in.
    constexpr float MaskRight = 6;
    landing.zoomArea("camMiddleCircleZoom", at.moved((MaskRight - 14) / 2 - MaskX, 11, -1), {MaskRight + 14, 22, 3})
        .touch({2 * DoorOuterRadius, DoorCentreY + DoorOuterRadius, 2.3f},
               {DoorX - (MaskRight - 14) / 2, (DoorCentreY + DoorOuterRadius) / 2 - 11, 1.25f});

    // The recess: a dark back and a frame of bronze round it.
    scene
        .place("empButtonsWheelHolder",
               plate(FaceWidth + 1, FaceHeight + 1, 0.4f, theme().panel, 0).at(0, FaceBottom + FaceHeight / 2, 4.6f) +
                   rim(rectangle(FaceWidth + 1, FaceHeight + 1), 0.8f, 0.8f, episode2::Bronze)
                       .at(0, FaceBottom + FaceHeight / 2, -0.3f),
               at)
        .untouchable();
    // The brow over the mask: the socket for the piece between two carvings of the five eyes that the board wants.
    std::vector<int> lit(25, 0);
    for (int index : Level36::correctPuzzleIndexes) lit[std::size_t(index)] = 1;
    const Shape eyes = clues::plaque(clues::pattern(5, 5, lit, episode2::Jade).scaled(0.5f), 0.3f);
    const Spot brow = at.moved(0, FaceBottom + FaceHeight + 1.9f, -0.2f);
    scene
        .place("aaaaaa",
               block({FaceWidth + 3, 3.4f, 1.6f}, theme().trim).at(0, -1.7f) + eyes.at(-4.4f, 0, -0.85f) +
                   eyes.at(4.4f, 0, -0.85f),
               brow)
        .untouchable();
    // The hollow is the brow's own; the piece fills it.
    const Spot seat = brow.moved(0, 0, -0.85f);
    scene.decorate(plate(polygon(6, 1.3f), 0.3f, theme().panel, 0) +
                       rim(polygon(6, 1.3f), 0.25f, 0.2f, episode2::Bronze),
                   seat.moved(0, 0, -0.05f));
    scene.place("puzzlePieceOnePlacement", {}, seat)
        .from(middle)
        .touch({3, 3, 1.5f})
        .seats(pieceModel().shape, Level36::itemKinds[Level36::Items::PuzzlePieceOne].pose);

    // The face: brows, two eyes of jade, a broad nose and a grin of teeth, on a slab that sinks into the floor's slot.
    Prop& face = scene.place("puzzleLid", {}, at.moved(0, FaceBottom, 0));
    Shape carving = block({FaceWidth, FaceHeight, 1.4f}, theme().stone);
    for (float side : {-1.0f, 1.0f}) {
        carving += box({3.6f, 0.8f, 0.6f}, theme().trim, 0.15f).rolled(side * 12).at(side * 2.8f, 10.6f, -0.9f);
        carving += episode2::waterEye().scaled(2.4f).at(side * 2.8f, 8.8f, -0.9f);
        carving += box({0.8f, 4, 0.6f}, theme().trim, 0.15f).at(side * 5.4f, 6, -0.9f);
    }
    carving += taperedBlock({2.4f, 3.6f, 1.4f}, 0.5f, theme().stone.shaded(1.1f)).at(0, 4.6f, -1.2f);
    for (int tooth = 0; tooth < 6; ++tooth)
        carving +=
            box({1.1f, 1.4f, 0.5f}, theme().ink.shaded(0.8f), 0.1f).at(-2.75f + 1.1f * float(tooth), 2.2f, -0.9f);
    carving += box({7.6f, 0.5f, 0.6f}, theme().trim, 0.1f).at(0, 1.3f, -0.9f) +
               box({7.6f, 0.5f, 0.6f}, theme().trim, 0.1f).at(0, 3.1f, -0.9f);
    face.decorate(carving);
    face.glides({0, -FaceHeight - 0.4f, 0}).untouchable();
    scene.decorate(box({FaceWidth + 1.4f, 0.4f, 2.4f}, theme().panel, 0.05f), at.moved(0, FaceBottom - 0.2f, 0));

    // Behind the face, the board's carrier, which comes forward out of the recess once the board is solved and so
    // puts the wheel into the round stone's rack.
    scene.place("empti75", {}, boardFace).untouchable();
    Prop& carrier = scene.place("empButtonsWheel", {}, boardFace);
    carrier.glides({0, 0, -1.6f}).untouchable();
    Prop& stand = carrier.place("stand", plate(FaceWidth - 1.4f, FaceHeight - 1.4f, 0.5f, theme().stone, 0.2f));
    stand.untouchable();
    stand.decorate(plate(5 * Pitch + 0.8f, 5 * Pitch + 0.8f, 0.2f, theme().panel, 0.1f).at(0, 0, -0.5f));
    View& board = stand.closeUp("camBoard", {11, 11}, Spot(0, 0, -0.7f));
    middle.zoomArea("boardZoom", boardFace.moved(0, 0, -3.5f), {10, 10, 1});
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, 5, 5, {Pitch, Pitch});
        carrier
            .place(numbered("g", i + 1), props::button(0.72f, episode2::waterEye(theme().panel).scaled(0.7f), 12),
                   {cell.x, cell.y, -0.7f})
            .from(board);
    }

    // Sand shaken from the beams over the recess as the carrier comes forward.
    Prop& sand = scene.attach("FallingSand2", {}, at.moved(0, FaceBottom + FaceHeight + 0.2f, 0.8f));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(FaceWidth, 2.5f));

    // The wheel stands on the carrier's arm, out beside the recess, between the mask and the round stone.
    const Spot hub{WheelX - MaskX, -1.5f, -3.6f};
    carrier.decorate(box({WheelX - MaskX - FaceWidth / 2 + 1, 1.2f, 1}, theme().trim, 0.1f)
                         .at((WheelX - MaskX + FaceWidth / 2 - 1) / 2, -1.5f, -3));
    Shape wheel = ring(2.2f, 2.8f, 0.6f, Accent, 24) + disc(0.7f, 0.9f, Accent, 12);
    for (int spoke = 0; spoke < 6; ++spoke)
        wheel += box({0.35f, 2.4f, 0.4f}, Accent, 0.05f).at(0, 1.2f).rolled(60.0f * float(spoke));
    wheel += ball(0.45f, Accent).at(0, 2.5f, -0.5f);
    Model wheelModel(std::move(wheel));
    wheelModel.touchedByShape = true;
    // Once the stone has caught and rolls by itself, the wheel turns on to no purpose.
    accentSpentWhen(
        carrier.place("leverWheel", std::move(wheelModel), hub).orient({0, 0, 1}, Vec3::forward).from(middle),
        [] { return LevelBase::wasStamped(Level36::empCircleCover); });
    // The curl is cut plain into the carrier; its jade shows only while the wheel can wind the stone: once the board
    // has freed it, and until the stone has caught.
    carrier.decorate(windingSign(3.4f, theme().stone.shaded(0.7f)), hub.moved(0, 0, 0.3f));
    showWhile(carrier.attach("windingSignLit", Model(windingSign(3.4f, episode2::Jade)), hub.moved(0, 0, 0.25f)), [] {
        return LevelBase::wasStamped(Level36::empButtonsWheel) && !LevelBase::wasStamped(Level36::empCircleCover);
    });
    return middle;
}

/// The round stone in the passage through the mill, which the wheel rolls aside along its rack, and the court beyond
/// with the portal.
void buildPassage(Scene& scene, View& landing) {
    const Spot door = onWay(DoorX, DoorCentreY, FrontZ - 0.6f);
    constexpr float Roll = 2 * DoorRadius + 3;
    Prop& cover = scene.place("empCircleCover", {}, door);
    cover.moves([](float value) {
        const float along = value * Roll;
        return Spot(along, 0, 0).rolled(degrees(along / (DoorRadius + 0.4f)));
    });
    cover.untouchable();
    Shape stone = disc(DoorRadius + 0.4f, 2.2f, theme().stone, 28) +
                  ring(DoorRadius - 1.6f, DoorRadius - 0.8f, 0.3f, episode2::Jade.shaded(0.7f), 28).at(0, 0, -1.2f) +
                  episode2::waterEye().scaled(4).at(0, 0, -1.2f);
    for (int tooth = 0; tooth < 20; ++tooth)
        stone += box({0.9f, 0.8f, 2.4f}, episode2::Bronze, 0.1f).at(0, DoorRadius + 0.6f).rolled(18.0f * tooth);
    cover.place("circleCover", std::move(stone)).untouchable();
    // The rack on the sill along which it rolls, and the passage's floor.
    scene.decorate(
        box({Roll + 2 * DoorRadius, 0.8f, 1.4f}, episode2::Bronze, 0.1f).at(Roll / 2, -DoorCentreY + 0.4f, 0), door);
    scene.decorate(buildings::paving(2 * DoorRadius, CourtZ - FrontZ - 6), onWay(DoorX, 0.05f, (FrontZ + CourtZ) / 2));
    // The open doorway leads in wherever it is seen from the landing: it is touched on the face of its ring, before the
    // stone's box behind it, and the lining of the passage seen through it is its own.
    const Spot doorway = door.moved(0, 0, -2);
    Prop& way = landing.zoomArea("portalZoom", doorway, {}).untouchable();
    way.touchShape(disc(DoorRadius, 0.1f, theme().stone, 28));
    constexpr float LiningFrom = 1.6f, LiningLength = MillDepth - 0.2f, LiningHeight = DoorCentreY + DoorRadius;
    const Color lining = theme().stone.shaded(0.9f);
    for (float side : {-1.0f, 1.0f})
        way.decorate(block({0.1f, LiningHeight, LiningLength}, lining)
                         .at(side * (DoorRadius - 0.05f), -DoorCentreY, LiningFrom + LiningLength / 2));
    way.decorate(
        block({2 * DoorRadius - 0.2f, 0.15f, LiningLength}, lining).at(0, -DoorCentreY, LiningFrom + LiningLength / 2));
    scene.view("camMiddleCircleAction", ahead(DoorX - 14, 0, FrontZ + 26), ahead(DoorX + 6, DoorCentreY, FrontZ));

    View& portalView = scene.view("camPortal", ahead(DoorX + 3, 0, CourtZ), ahead(DoorX, 10, PortalZ));
    // Here the portal is entered through its energy, which takes the touch; the ring itself answers nothing.
    episode2::portal(portalView, onWay(DoorX, 0, PortalZ)).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(portalView).touchShape();
    scene.decorate(buildings::paving(56, 48), onWay(DoorX, 0.05f, (CourtZ + PortalZ) / 2 - 4));
    scene.decorate((episode2::column(18).at(24, 0, 8) + episode2::wall(44, 14, 4).yawed(90).at(31, 0, -4) +
                    nature::fern(7).at(20, 0, 14))
                           .withMirror() +
                       episode2::shrine(46, 32).at(-DoorX, 0, 34) + episode2::waterfall(8, 20).at(-28, 20, 26) +
                       episode2::vines(12, 8, 8).at(-20, 14.4f, 14),
                   onWay(0, 0, PortalZ));
    props::pot(scene, "pot45", onWay(DoorX - 12, 0, CourtZ - 12)).from(portalView);
}
/// Three bars that rise to these shares of a gauge's height, side by side: the sluices as a setting of the handles
/// leaves them.
Shape gaugeBars(std::span<const float> shares, float height, Color color) {
    Shape shape;
    const float count = float(shares.size());
    for (std::size_t k = 0; k < shares.size(); ++k) {
        const float x = (float(k) - (count - 1) / 2) * 1.4f;
        shape += plate(0.9f, height, 0.05f, theme().panel, 0).at(x, height / 2);
        if (shares[k] > 0)
            shape += plate(0.9f, height * shares[k], 0.1f, color, 0).at(x, height * shares[k] / 2, -0.05f);
        // Lines across each bar at the quarters, as the handles' stops lie.
        for (int quarter = 1; quarter < 4; ++quarter)
            shape +=
                plate(0.9f, 0.07f, 0.02f, theme().panel.shaded(0.6f), 0).at(x, height * float(quarter) / 4, -0.15f);
    }
    return shape;
}

/// The weir's left wing: a console on the crown's foot with the row of three handles, the sluice gates that they
/// raise, the chest of the portal's key and, in the console's foot, the niche of the third note.
View& buildHandleRow(Scene& scene, View& landing) {
    const Spot at = onWay(-WingX, 0, WingZ).yawed(35);
    constexpr float Width = 9, Height = 10, Depth = 4;
    Prop& console = scene.place("empFourLeverPuzzle", block({Width, Height, Depth}, theme().stone), at);
    console.untouchable();
    console.decorate(box({Width + 0.6f, 0.7f, Depth + 0.6f}, theme().trim, 0.15f).at(0, Height) +
                     episode2::eyeBand(Width - 1).at(0, Height - 1.2f, -Depth / 2 - 0.05f));
    const Spot face{0, 0, -Depth / 2 - 0.05f};
    console.decorate(plate(Width - 1.6f, 5.6f, 0.2f, theme().stone.shaded(1.2f), 0.1f), face.moved(0, 6.2f));
    View& view = console.closeUp("camLeftCircle", {21, 17}, Spot(-3, 8, -Depth / 2), 0);
    landing.zoom("camLeftCircleZoom");

    // Each handle runs down its slot, with a notch at each of its five stops.
    const Spot top = face.moved(0, 8.2f, -0.15f);
    const float travel = console.fingerTravel(Level36::HandleGain, top, Vec3::down);
    scene.place("empHandleThree", {}, console.world()).untouchable();
    const char* names[] = {"handleOne", "handleTwo", "handleThree"};
    for (int k = 0; k < 3; ++k) {
        const Spot slot = top.moved(2.4f * float(k - 1), 0);
        // The groove lies on the face's plate, where it is seen, and a tick beside each stop counts them.
        console.decorate(props::groove({0, -travel}, 5), slot.moved(0, 0, -0.06f));
        for (int stop = 0; stop < 5; ++stop) {
            const float length = stop == 0 || stop == 4 ? 0.7f : 0.45f;
            console.decorate(box({length, 0.14f, 0.06f}, theme().trim, 0),
                             slot.moved(-0.75f - length / 2, -travel * float(stop) / 4, -0.08f));
        }
        // The handles still answer once the key and the note are out, but can free nothing more.
        accentSpentWhen(console.place(names[k], props::handle({0, -travel}, {1.2f, 1.2f}), slot).from(view), [] {
            return LevelBase::wasStamped(Level36::gateKeyLid) && LevelBase::wasStamped(Level36::note3Lid);
        });
    }

    // The sluice gates in the race behind the console, which rise as their handles go down.
    constexpr float Rise = 7;
    const Spot race = at.moved(0, 3, Depth / 2 + 6);
    scene
        .place("empPillars",
               box({Width + 4, 1.4f, 4}, theme().trim, 0.2f).at(0, 12) +
                   box({1, 13, 4}, theme().trim, 0.2f).at(-Width / 2 - 1.5f, 0) +
                   box({1, 13, 4}, theme().trim, 0.2f).at(Width / 2 + 1.5f, 0),
               race)
        .untouchable();
    const char* pillars[] = {"handleOnePillar", "handleTwoPillar", "handleThreePillar"};
    for (int k = 0; k < 3; ++k)
        scene
            .place(pillars[k], block({3, 9, 2.4f}, theme().stone) + episode2::waterEye().scaled(1.6f).at(0, 6, -1.25f),
                   race.moved(3.4f * float(k - 1), 0))
            .slides({0, Rise, 0})
            .untouchable();
    scene.decorate(landforms::water(Width + 2, 4, theme().water), race.moved(0, 0.4f, 0));

    // The chest beside the console keeps the key in a niche in its face, behind a hood hinged along its top. The
    // hood's face shows how the sluices must stand to free the key.
    const Spot chest = at.moved(-Width / 2 - 3.4f, 0, -1.5f);
    constexpr float ChestHeight = 6.4f, HoodHeight = 3.6f;
    scene
        .place("Cube",
               block({5.4f, ChestHeight, 4}, theme().trim) +
                   box({5.8f, 0.5f, 4.4f}, episode2::Bronze, 0.1f).at(0, ChestHeight) +
                   plate(3.6f, HoodHeight - 0.6f, 0.2f, theme().panel, 0)
                       .at(0, ChestHeight - HoodHeight / 2 - 0.5f, -2.05f),
               chest)
        .untouchable();
    const Spot hinge = chest.moved(0, ChestHeight - 0.3f, -2.3f);
    scene.place("empGateKeyLid", {}, hinge).untouchable();
    Prop& lid = scene.place("gateKeyLid", {}, hinge);
    lid.decorate(block({4.8f, HoodHeight, 0.5f}, theme().stone).at(0, -HoodHeight) +
                 gaugeBars(Level36::correctHandlePositions, 2.4f, episode2::Jade).at(0, -HoodHeight + 0.5f, -0.3f));
    lid.swings(100, Vec3::right).untouchable();
    scene.place("item_portalKey", props::portalKey(), chest.moved(0, ChestHeight - HoodHeight / 2 - 0.4f, -2.2f))
        .from(view)
        .item(Level36::itemKinds[Level36::Items::Key]);
    scene.view("camLeftCircleAction", console.world(Spot(-Width / 2 - 3.4f, 0, -18)).position,
               console.world(Spot(-Width / 2 - 3.4f, ChestHeight - 2, 0)).position);

    // The niche in the console's foot, behind a slab that wears the sluices' other setting.
    const Spot niche = face.moved(0, 1.7f, -0.1f);
    console.decorate(plate(5, 2.8f, 0.1f, theme().panel, 0).at(0, 0, 0.05f), niche);
    Prop& hatch = console.place("note3Lid", {}, niche.moved(0, 0, -0.6f));
    std::array<float, 3> secret{};
    // The handles' stops lie a quarter of their travel apart.
    for (std::size_t k = 0; k < secret.size(); ++k) secret[k] = float(Level36::secretCorrect[0][k]) / 4;
    hatch.decorate(block({5.2f, 2.8f, 0.4f}, theme().stone).at(0, -1.4f) +
                   gaugeBars(secret, 2.2f, episode2::Jade).scaled(0.85f).at(-1, -0.9f, -0.22f) +
                   props::noteSign().scaled(0.5f).at(1.5f, 0, -0.22f));
    hatch.glides({0, -3, 0}).untouchable();
    console.place("note3", props::note(), niche.moved(0, 0, -0.15f)).from(view);
    scene.view("camActionNote3", console.world(Spot(0, 3, -14)).position, console.world(niche).position);
    return view;
}

/// The weir's right wing: the lever on its post, and the block that it slides out of the race wall with the piece.
View& buildLever(Scene& scene, View& landing) {
    const Spot at = onWay(WingX, 0, WingZ).yawed(-35);
    Prop& wall = scene.place("Empty99", block({14, 9, 4}, theme().stone), at.moved(-2, 0, 2));
    wall.untouchable();
    wall.decorate(box({14.6f, 0.7f, 4.6f}, theme().trim, 0.15f).at(0, 9) +
                  episode2::vines(12, 4, 7).at(0, 9.3f, -2.3f));
    View& view = wall.closeUp("camRightCircle", {21, 13}, Spot(0, 5, -2));
    landing.zoom("camRightCircleZoom");

    // The block runs out of its slot in the wall towards the middle, with the piece on its top.
    const Spot slot = at.moved(-5, 4, 0);
    scene.decorate(plate(4.6f, 3.4f, 0.2f, theme().panel, 0), slot.moved(0, 0, -0.05f));
    // It waits inside the wall, the piece on its top, and runs out onto a plinth.
    Prop& block36 =
        scene.place("empHint", block({4.2f, 3, 5}, theme().stone.shaded(1.1f)).at(0, -1.5f), slot.moved(0, 0, 2.6f));
    block36.glides({0, 0, -5.4f}).untouchable();
    block36.place("item_puzzlePieceOne", pieceModel(), {0, 2, 0})
        .item(Level36::itemKinds[Level36::Items::PuzzlePieceOne])
        .untouchable();
    scene.place("empHintGround", block({5, 2.5f, 5.6f}, theme().trim), slot.moved(0, -4, -2.8f)).untouchable();
    scene.place("puzzlePieceOnePickup", {}, slot.moved(0, 2, -2.8f)).from(view).touch({3, 3, 3});

    // The lever on its post, swung over to the right.
    const Spot post = at.moved(0.5f, 0, -1.5f);
    scene
        .place("empLeverSingle",
               block({3.4f, 3.4f, 3}, theme().stone) + box({4, 0.6f, 3.6f}, theme().trim, 0.15f).at(0, 3.4f), post)
        .untouchable();
    constexpr float Arm = 5.6f;
    const Spot pivot = post.moved(0, 3.6f, -0.4f);
    Prop& lever = scene.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm), pivot).from(view);
    const float swing = lever.fingerSwing(Level36::LeverGain, Arm);
    lever.swings(swing, Vec3::back).touch(0.8f);
    scene.place("handleFw", {}, pivot.moved(0, Arm, -0.5f)).untouchable();
    scene.place("item_portalKeyFw", {}, pivot).untouchable();
    scene.decorate(ring(Arm - 0.8f, Arm + 0.8f, 0.2f, theme().stone.shaded(0.8f), 20, -8, swing + 8).at(0, 0, 0.9f),
                   pivot);
    // Over the track an arrow shows the way that the lever goes, until it has gone.
    showWhile(
        scene.attach("leverWay", Model(arcArrow(Arm + 1.3f, 6, swing - 2, episode2::Jade)), pivot.moved(0, 0, 0.6f)),
        [] { return !LevelBase::wasStamped(Level36::empHint); });
    scene.place("note2", props::note(), post.moved(3.6f, 1.5f, -1).yawed(-20)).from(view);
    return view;
}

} // namespace

template <>
void buildLevelScene<36>() {
    Scene scene(36, Level36::bindings, Level36::zooms, episode2::jungle);
    buildLand(scene);
    buildWeir(scene);
    View& start = scene.view("camMain", ahead(-2, 0, StartZ), ahead(0, 10, FrontZ));
    View& landing = buildCauseway(scene, start);
    buildMill(scene);
    buildMask(scene, landing);
    buildPassage(scene, landing);
    buildHandleRow(scene, landing);
    buildLever(scene, landing);
    scene.unseen({"h1", "h2", "h3", "Cylinder", "PaintGrass1"});
    scene.finish();
}

} // namespace tolvane
