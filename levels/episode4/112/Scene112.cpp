#include "levels/episode4/112/Scene112.h"
#include "levels/episode4/112/Level112.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Clues.h"
#include "scenery/shapes/Glyphs.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <string>

// The bridge between the isles: the landing on the north shore with its two lasers and the key's stand, the stairs
// down to the bridge's base, the side spans with their gates of squares and of hexagons and their far lasers, the
// middle span with the key's well, the board of targets and the dial safe, and the portal's isle at its south end.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;
using bridge112::Layout;
using L = Level112;

constexpr float Deck = Layout::Deck, SpanX = Layout::SpanX, SouthZ = Layout::SpanSouthZ;
/// The portal's isle past the middle span's south end, level with the shore.
constexpr float IsleZ = SouthZ - 4, IsleDepth = 40, PortalZ = SouthZ - 26;
/// Where one stands at the end of a side span, before the far laser's platform.
constexpr float EndZ = SouthZ + 16;

/// The figure of the board of targets as the far lasers see it, its two marked targets those that free a page.
Shape targetsFigure() {
    std::vector<int> marked(16, 0);
    marked[7] = marked[9] = 1;
    return clues::plaque(clues::pattern(4, 4, marked, Gold).scaled(1.1f)) +
           props::noteSign().scaled(1.1f).at(4, -1.2f, -0.2f);
}

/// The safe's code as three rows on a stele, the first at the top: each a small dial turned to its number beside the
/// number in pips.
Shape codeStele() {
    Shape all = stele(4.6f, 10);
    for (int row = 0; row < 3; ++row) {
        const float y = 8 - 2.2f * float(row);
        const int number = L::safeCorrect[std::size_t(row)];
        all += clues::dial(8, float(number), Gold).scaled(1.5f).at(-1.1f, y, -0.8f) +
               glyphs::pips(number, Gold).scaled(1.4f).at(1.1f, y, -0.8f);
    }
    return all;
}

/// The finds of the shore: the first page on a bench by the landing, and the stele of the safe's code beside the way.
void buildShoreFinds(Scene& scene, View& start) {
    const Spot seat = onWay(-6, 0, Layout::LandingZ - 5).yawed(30);
    scene.decorate(bench(), seat);
    scene.place("note1", props::note(), seat.moved(0.6f, 2.6f, 0).tilted(80).yawed(10)).from(start);
    scene.decorate(codeStele(), onWay(6.5f, 0, Layout::LandingZ - 10.5f).yawed(18));
    for (const float side : {-1.0f, 1.0f}) scene.decorate(lantern(6), onWay(side * 6, 0, Layout::ShoreZ + 2));
}

/// The second page under two stones at the start of the right span; two taps roll them off it.
void buildRubble(Scene& scene, View& base) {
    const Spot at = onWay(SpanX + 2, Deck, Layout::SpanNorthZ - 10);
    scene.place("note2", props::note(), at.moved(0, 0.1f, 0).tilted(90).yawed(20)).from(base);
    scene.place("note2rubble1", mossyRock(3, 0.55f), at.moved(-0.8f, 0, 0.2f)).slides({-3.2f, 0, 0}).untouchable();
    scene.place("note2rubble2", mossyRock(5, 0.5f), at.moved(0.9f, 0, -0.3f)).slides({3, 0, 0.5f}).untouchable();
    scene.place("note2RubbleTarget", {}, at).touch({4.4f, 2.8f, 3.6f}, {0, 1.2f, 0}).from(base);
}

/// The ends of the side spans, where the far lasers stand on their platforms, and the ways past the third gates to
/// them, under the risen leaves.
void buildSpanEnds(Scene& scene) {
    for (const bool left : {true, false}) {
        const float x = left ? -SpanX : SpanX;
        View& end = scene.view(left ? "camBridge_L_04" : "camBridge_R_04", ahead(x, Deck, EndZ),
                               ahead(x, Deck + 5, SouthZ - 12));
        const float gateZ = Layout::SpanNorthZ - 76;
        const std::string vias = left ? "camViaPlatoeL" : "camViaPlatoeR";
        const float zs[] = {gateZ + 8, gateZ - 4, gateZ - 18};
        for (int i = 0; i < 3; ++i)
            scene.via(vias + std::to_string(i + 1), ahead(x, Deck + 9, zs[i]), ahead(x, Deck + 7, zs[i] - 20));
        end.zoomArea(left ? "LaserL2" : "LaserR2", onWay(x, Deck + 11, SouthZ - 6), {7, 7, 7});
        scene.via(left ? "camBaseViaLeft" : "camBaseViaRight", ahead(x * 0.5f, Deck + 10, Layout::SpanNorthZ + 3),
                  ahead(x, Deck + 6, Layout::SpanNorthZ - 20));
        // On the left platform's face, over the span's end, the board of targets as the lasers see it, two marked
        // with a page.
        if (left) scene.decorate(targetsFigure(), onWay(x, Deck + 3, SouthZ - 1.2f));
    }
}

/// The portal's isle beyond the middle span's south end: a crag of granite risen level with the shore, with the
/// portal under the maples.
void buildIsle(Scene& scene, View& onSpan) {
    scene.decorate(
        block({46, -Layout::Water + 4, IsleDepth}, theme().rock, 0.4f).at(0, Layout::Water - 4, IsleDepth / 2) +
            capped(block({44, 0.8f, IsleDepth - 2}, theme().stone), Moss).at(0, -0.8f, IsleDepth / 2),
        onWay(0, 0, IsleZ));
    View& portalView = scene.view("camPortal", ahead(0, 0, IsleZ - 2), ahead(0, 8, PortalZ));
    portal(portalView, onWay(0, 0, PortalZ),
           {.portal = "Portal", .energy = "portalEnergy", .socket = "PortalKeyTarget", .placedKey = "portalKeyPlaced"});
    onSpan.zoom("PortalZoom");
    for (const float side : {-1.0f, 1.0f}) {
        scene.decorate(maple(side > 0 ? 3 : 6, 0.8f), onWay(side * 15, 0, PortalZ - 4));
        scene.decorate(lantern(6), onWay(side * 7, 0, IsleZ - 6));
    }
    scene.decorate(pagoda(4, 10), onWay(-14, 0, PortalZ - 14));
}

/// What stands on the bridge and round it: lanterns along the side spans' outer edges, each just past a gate, where it
/// stands in no gate's view until that gate has risen; leaves blown
/// onto the base, boulders at the pillars' feet, and maples on the portal's isle.
void dressBridge(Scene& scene) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {0.0f, -30.0f, -60.0f}) scene.decorate(lantern(4), onWay(side * (SpanX + 3.4f), Deck, z));
    }
    scene.decorate(leafLitter(5, 30, 12), onWay(-14, Deck + 0.05f, Layout::SpanNorthZ + 5));
    for (const Vec3 at : {ahead(-Layout::ReceiverNearX + 4, Layout::Water - 1, Layout::ReceiverNearZ + 2),
                          ahead(Layout::ReceiverNearX - 4, Layout::Water - 1, Layout::ReceiverNearZ - 1),
                          ahead(-Layout::ReceiverFarX - 3, Layout::Water - 1, Layout::ReceiverFarZ - 2),
                          ahead(Layout::ReceiverFarX + 3, Layout::Water - 1, Layout::ReceiverFarZ + 2)})
        scene.decorate(mossyRock(int(at.z) & 7, 1.4f), Spot(at).yawed(at.x * 13));
    // South of the far lasers' eyes, which look north over the strait: nearer the spans they would stand in their way.
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(maple(side > 0 ? 5 : 2, 0.7f), onWay(side * 19, 0, IsleZ - 32));
    scene.decorate(leafLitter(8, 50, 3), onWay(0, 0.05f, IsleZ - 14));
}

} // namespace

template <>
void buildLevelScene<112>() {
    Scene scene(112, Level112::bindings, Level112::zooms, bridge112::windyNoon());
    bridge112::buildLake(scene);
    View& start = bridge112::buildLanding(scene);
    buildShoreFinds(scene, start);
    bridge112::buildPillars(scene);
    View& base = bridge112::buildSpans(scene);
    start.zoom("BaseZoom", ahead(0, 0, Layout::ShoreZ + 3));
    buildRubble(scene, base);
    buildSpanEnds(scene);
    bridge112::buildSquareGates(scene, base);
    bridge112::buildHexagonGates(scene, base);
    View& onSpan = bridge112::buildLever(scene, start);
    buildIsle(scene, onSpan);
    dressBridge(scene);
    // A panel whose gate has begun to rise, and the safe's dial once its front has, still answer but change nothing.
    accentSpentOnceOpened(scene, {namesNumbered("NumberButtonF_", 0, 8)}, L::Gate_bridge_L01);
    accentSpentOnceOpened(scene, {namesNumbered("NumberButtonM_", 0, 18, 2)}, L::Gate_bridge_L02);
    accentSpentOnceOpened(scene, {namesNumbered("NumberButtonB_", 0, 24, 2)}, L::Gate_bridge_L03);
    accentSpentOnceOpened(scene, {namesNumbered("HexButtonF_", 0, 4)}, L::Gate_bridge_R01);
    accentSpentOnceOpened(scene, {namesNumbered("HexButtonM_", 0, 8)}, L::Gate_bridgeR02);
    accentSpentOnceOpened(scene, {namesNumbered("HexButtonB_", 0, 12, 2)}, L::Gate_bridgeR03);
    accentSpentOnceOpened(scene, {{"SafeLock"}}, L::Gate_safe);
    // Once the middle span has risen, the way to the safe is taken from its north end too.
    scene["BridgeC02"].alsoFrom(onSpan);
    scene.unseen(
        {"Pot13",          "Pot13_2",          "Pot13_1",        "Pot13_0",        "Roundcube",    "SideStairs",
         "BridgePillar_0", "BridgePillar_1",   "BridgePillar_2", "BridgePillar_3", "Circle",       "Leaf01",
         "Leaf02",         "Leaf03",           "Leaf04",         "Leaf05",         "Leaf06",       "laserLink",
         "BushL",          "MonolithHintZoom", "CliffBig_10",    "CliffBig_12",    "CliffBig_13",  "Cube",
         "Collumn01",      "Wall01",           "romanTemple",    "Bush00",         "Bush01",       "Bush02",
         "Bush03",         "Bush04",           "landMass00",     "landMass05",     "SpearPlant00", "SpearPlant01",
         "SpearPlant02",   "SpearPlant03",     "treeWhite10",    "treeWhiteL11",   "treeWhiteL12", "Pot12",
         "Pot12_0",        "Pot12_1",          "Pot12_2",        "Pot20",          "Pot2_0",       "Pot2_1",
         "Pot2_2",         "Pot2_3",           "Pot30",          "Pot3_0",         "Pot3_1",       "Pot3_2",
         "Pot31",          "Pot31_0",          "Pot31_1",        "Pot31_2",        "Pot40",        "Pot40_0",
         "Pot40_1",        "Pot40_2",          "Pot40_3",        "Pot41",          "Pot41_0",      "Pot41_1",
         "Pot41_2",        "Pot41_3",          "SpadeInventory"});
    scene.finish();
}

} // namespace tolvane
