/*
 * Puts the lava harbour together from shapes, views and zooms, then ties the accents of its puzzle
 * controls to the level's own elements. buildLevelScene prepares the theme and the Scene and
 * buildHarbour fills it; the accents and finish() follow, as they work by name on what has been
 * placed. Within buildHarbour the land comes before the views, and the views before the props that
 * hang on them. The small shape builders, such as brazier and nichePillar, return parts with their
 * foot at height 0, for the caller to move.
 */
#include "levels/episode6/191/Scene191.h"
#include "scenery/Accent.h"

// A harbour on a lake of lava: the signal tower to the left, the cannon's rock to the right, and the quay before the
// ring.
namespace tolvane {
namespace scene191 {

using namespace solids;

Outline hexagon(float radius) {
    Outline outline;
    // Corners at 30, 90 and so on to 330 degrees leave one edge centred on 0.
    for (int corner = 0; corner < 6; ++corner) outline.push_back(onCircle(radius, 30 + 60 * float(corner)));
    return outline;
}

Shape brazier(float height) {
    const Shape flame =
        graded(lathe(5, {{0, 0}, {1.1f, 0.5f}, {0.8f, 1.7f}, {0, 3.4f}}, shining(Lava)), Lava, buildings::Lamplight);
    // Bowl and flame are lifted together by the height of the post, so brazier(0.8f) placed at
    // 19.2 has its bowl at 20.
    return prism(6, 1.5f, 0.7f, theme().stone) + cone(6, 1, 0.6f, height, Obsidian) +
           (cone(6, 0.6f, 1.8f, 1.2f, theme().trim) + roughened(flame, {0.2f, 0.2f, 0.2f}, 1).at(0, 0.9f))
               .at(0, height);
}

namespace {

Shape gateway() {
    // The cap spans 18.5 to 19.4. It thus encloses the top of the post at 19 and the brazier's
    // foot at 19.2, and no gap opens between the parts.
    const Shape post = cone(6, 2, 1.4f, 19, Obsidian) + prism(6, 2.6f, 1.4f, theme().stone) +
                       prism(6, 1.9f, 0.9f, theme().stone).at(0, 18.5f);
    return post + brazier(0.8f).at(0, 19.2f);
}

void buildQuay(Scene& scene) {
    // -LavaLevel is 13, the drop from the quay at height 0 to the lava.
    scene.decorate(buildings::platform(112, 9, -LavaLevel), {22, 0, -8.2f});
    // The gangway stops short of the hull, so that the bands round the ship pass clear of it as the ship moves along
    // the quay.
    scene.decorate(block({8, 0.5f, 6.4f}, theme().metal) +
                       rowOf(block({7, 0.6f, 0.3f}, Obsidian), 5, {0, 0, -2.4f}, {0, 0, 2.4f}),
                   Gangway + Vec3{0, 0, -4.1f});
    const Shape bollard = prism(6, 0.8f, 2.4f, Obsidian) + prism(6, 1.2f, 0.7f, theme().trim).at(0, 2.4f);
    // The uneven steps keep the row clear of the gangway at x = -2 and of the mooring at x = 14.
    for (float x : {-30, -20, -9, 6, 22, 42, 52, 66}) scene.decorate(bollard, {x, 0, -5.5f});
    scene.place("PillarL", gateway(), {-26, 0, -9});
    scene.decorate(gateway(), {58, 0, -9});
}

/// The lily, the crystal and the volcano, to be touched in this order.
Shape shrineClue() {
    // The head of note3Flower is the same symbol, and note3Crystal has the same Energy colour as
    // the crystal here. Change them together, or the clue no longer matches what is to be touched.
    const Shape lily = glyphs::symbol(23, Color::white);
    const Shape crystal = plate({{0, -0.55f}, {0.3f, -0.2f}, {0.3f, 0.25f}, {0, 0.6f}, {-0.3f, 0.25f}, {-0.3f, -0.2f}},
                                glyphs::Depth, shining(Energy), 0);
    const Shape volcano =
        plate({{-0.6f, -0.5f}, {0.6f, -0.5f}, {0.18f, 0.2f}, {-0.18f, 0.2f}}, glyphs::Depth, theme().stone, 0) +
        disc(0.22f, 0.03f, shining(Lava), 8).at(0, 0.3f);
    const Shape then = glyphs::chevron().rolled(90).scaled(0.4f);
    return clues::plaque(glyphs::row({lily, then, crystal, then, volcano}, 0.8f).scaled(1.6f), 0.35f);
}

/// A pillar with a niche at `sill`, 4 wide and high.
Shape nichePillar(float sill, Color color) {
    // The niche opens towards -z, and the pillar ends at sill + 4.9. With a sill of 5 that is 9.9,
    // the height at which the shrine sets its next block.
    return block({7, 0.8f, 5}, Obsidian) + block({6, sill, 4}, color) +
           (block({1, 4, 4}, color).at(2.5f, 0).withMirror() + block({4, 4, 1}, theme().panel).at(0, 0, 1.4f) +
            block({7, 0.9f, 5}, Obsidian).at(0, 4))
               .at(0, sill);
}

void buildSecrets(View& towerFoot, View& cannon, View& quay, View& forecourt) {
    Shape lily =
        rod({0, -3, 0}, {0, 6, 0}, 0.18f, theme().foliage) + ringOf(nature::leaf(4, 1.4f, 70), 5) +
        (glyphs::symbol(23, Color::white).scaled({4, 4, 6}) + ball(0.45f, Accent).at(0, 0.2f, -0.3f)).at(0, 6, -0.2f);
    // Each is touched on itself: the flower's leaves spread over the ground, where a box round them reached over the
    // walk mark beside it, and the crystal leans over the pot behind it.
    towerFoot.place("note3Flower", lily.scaled(0.75f), {7, 0, 29}).touchShape().glides({0, 2, 0});
    cannon.decorate(nature::crystalPile(2).scaled(0.55f), {8, 0, 22});
    cannon.place("note3Crystal", nature::crystal(1.2f, 9, Energy), {8, -2.5f, 22}).touchShape().glides({0, 2.4f, 0});

    Prop& shrine = quay.place("note3Area",
                              nichePillar(5, theme().stone) + block({6, 4, 3}, theme().stone).at(0, 9.9f) +
                                  shrineClue().at(0, 12, -1.8f) + brazier(0.8f).at(0, 13.9f),
                              Spot(-11.5f, 0, 34).yawed(-15));
    // Centred at 7, the door covers the niche from 5 to 9. Gliding down by 4.05 brings its upper
    // edge to 4.95, just below the sill and inside the pillar.
    shrine
        .place("note3Door", box({4, 4, 0.4f}, theme().trim) + props::noteSign().scaled(1.8f).at(0, 0, -0.2f),
               {0, 7, -1.5f})
        .glides({0, -4.05f, 0});
    shrine.place("note3", props::note(), {0, 6.6f, -0.2f});

    const Spot locker = Spot(3, 0, 37).yawed(5);
    forecourt.decorate(nichePillar(3, theme().trim), locker);
    const Shape hatch = box({4, 4, 0.3f}, theme().metal) + rim(hexagon(0.9f), 0.3f, 0.35f, Accent).at(0.6f, 0, -0.15f);
    // The offset of -2 is the side edge of the hatch, which is 4 wide, so it turns there like a
    // hinged door and not about its middle.
    forecourt.place("Note2Door", touchable(hatch), locker.moved(0, 5, -2.15f)).swings(120, Vec3::up, {-2, 0, 0});
    forecourt.place("note2", props::note(), locker.moved(0, 4.7f, -0.6f));
}

void buildHarbour(Scene& scene) {
    buildLand(scene);
    buildRing(scene);
    buildQuay(scene);
    scene.place("BridgeSegment_8", buildings::bridge(26), {0, 0.1f, -195});

    View& start = scene.view("camMain", Start, RingCentre - Vec3{0, 40, 0});
    View& crossing = scene.view("camCross", Crossing, RingCentre - Vec3{0, 30, 0});
    View& towerFoot = buildTower(scene);
    View& cannon = buildCannon(scene);
    View& quay = scene.view("camCrossShip", {-4, 0, -84}, {13, 17, 0});
    View& forecourt = scene.view("camCrossPortal", {10, 0, -58}, {48, 12, -18});
    View& pier = scene.view("camCrossI2", {22, 0, -44}, {25, 12, 0});
    View& gangway = scene.view("camShip", Gangway + Vec3{0, 0, -28}, Gangway + Vec3{0, 12, 0});
    // The close-up takes in 10 by 13.4: the panel's 8.6 by 11.6 and a margin of 0.7 at each side
    // and 0.9 above and below.
    View& mooring = scene.closeUp("camA", LinkPanelSize + Vec2{1.4f, 1.8f}, Mooring + LinkPanelCentre);
    const props::Portal portal = props::portal(scene, Spot(76, 0, -26).facing(64));
    portal.gate.decorate(nature::seedling(), {6, 0, -9});

    start.zoom("zoomCross", Crossing + Vec3{0, 0, -4});
    crossing.zoom("zoomCrossB1", {-11, 0, -126});
    crossing.zoom("zoomCrossLaser", {11, 0, -126});
    scene.via("zoomCrossLaser", 0, {18, 14, -130}, {50, 26, -112});
    scene.via("zoomCrossLaser", 1, {50, 30, -120}, CannonFoot + Vec3{0, 10, 0});
    crossing.zoom("zoomCrossShip", {-1, 0, -104});
    quay.zoom("zoomShip");
    quay.zoom("zoomCrossPortal");
    forecourt.zoom("zoomCrossI2", {24, 0, -32});
    forecourt.zoom("zoomPortal").touch({22, 24, 2}, {0, 12, 20});
    pier.zoom("zoomA", Mooring + Vec3{0, 0, -9}).touch({10, 19, 1}, {0, 9.5f, 4});
    scene.via("zoomA", 0, {18, 12, -30}, Mooring + LinkPanelCentre);
    scene.via("zoomA", 1, {14, 12, -20}, Mooring + LinkPanelCentre);

    buildConsole(pier, {6.5f, 0, 28});
    buildShip(mooring, gangway);
    buildSecrets(towerFoot, cannon, quay, forecourt);
    // Comes this late because it needs both the element that buildLand placed and the four views
    // made since.
    scene["note3Volcano"].from({&start, &crossing, &quay, &cannon});

    for (const Spot& spot : {Spot(-8, 0, -165), {8, 0, -165}, {-7, 0, -112}, {6, 0, -112}})
        scene.decorate(brazier(6), spot);
    // Start lies at y = 16, so -Start.y sets the pot down at height 0, on the level of the
    // crossing.
    props::pot(start, "Pot10", {-9, -Start.y, 58});
    props::pot(crossing, "Pot11", {-12, 0, 12});
    props::pot(crossing, "Pot21", {12, 0, 13});
    props::pot(towerFoot, "Pot12", {-15, 0, 24});
    props::pot(cannon, "Pot22", {7, 0, 31});
    props::pot(gangway, "Pot23", {-7.5f, 0, 22});
    props::pot(forecourt, "Pot30", {-3, 0, 39});
    props::pot(portal.view, "Pot31", {-7.5f, 0, 18});

    scene.unseen({"BallParent", "AsetHexBackup"});
    // These names count the links from 1, while LinkPanel191::links counts them from 0, so the
    // loop includes LinkCount itself.
    for (int link = 1; link <= LinkPanel191::LinkCount; ++link) scene.unseen({numbered("HexBackup", link, 2)});
}

} // namespace
} // namespace scene191

template <>
void buildLevelScene<191>() {
    // The theme is settled before the Scene takes it, as the builders read theme() while they make
    // their shapes.
    Theme theme = themes::ember;
    theme.foliage = Color::hex(0x6f7f70);
    theme.fogDensity = 0.0006f;
    Scene scene(191, Level191::bindings, Level191::zooms, theme);
    scene191::buildHarbour(scene);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("B1Handle", 0, 2)}, Level191::LaddersR);
    accentSpentOnceOpened(scene, {namesNumbered("B2Handle", 0, 2)}, Level191::PuzzleDoorB3);
    accentSpentOnceOpened(scene, {namesNumbered("B3Handle", 0, 2)}, Level191::laserBeam);
    // A link panel is done once its ball has arrived: its control, its buttons and its links.
    const std::pair<std::string_view, Element* const&> linkPanels[] = {
        {"A1", Level191::panelA1}, {"A2", Level191::panelA2}, {"A3", Level191::spaceshipDoor}};
    // The pairs hold references to the level's pointers, not copies of them, so the call below is
    // given the same member as the direct calls above.
    for (const auto& [panel, arrived] : linkPanels) {
        // The six buttons, one for each edge, and the control are listed unconditionally. Link
        // names are tried over a wide range, with two digits and with three, and scene.has keeps
        // those that were built, so the panels can differ in size without a count here.
        std::vector<std::string> controls = namesNumbered(std::string(panel) + "Button", 0, 6);
        controls.push_back(std::string(panel) + "Control");
        for (const int digits : {2, 3})
            for (const std::string& link : namesNumbered(std::string(panel) + "Hex", 0, 200, digits))
                if (scene.has(link)) controls.push_back(link);
        accentSpentOnceOpened(scene, {controls}, arrived);
    }
    scene.finish();
}

} // namespace tolvane
