#include "levels/episode6/172/Scene172.h"
#include "levels/episode6/172/Level172.h"
#include "scenery/Accent.h"
#include "scenery/shapes/Cut.h"
#include "scenery/world/Dressing.h"

namespace tolvane {
namespace {

using namespace scene172;
using namespace solids;

constexpr float HexRadius = 1.2f, HexPitch = 2.16f;
/// The symbols of the second stand's motifs, by value, and of the cubes' faces, by stop.
constexpr int Motifs[] = {0, 9, 19, 27, 20}, CubeFaces[] = {20, 5, 3, 11};

/// Six places round the one with the index `middle`.
Vec2 flowerPlace(int place, int middle) {
    return place == middle ? Vec2{} : onCircle(HexPitch, 30 + 60 * float(place < middle ? place : place - 1));
}

/// As its value rises it turns to the left, and the face of the next stop comes to the front.
Model cubeKey() {
    constexpr float Side = 2.1f;
    Shape cube = box(Vec3::one * Side, Accent, 0.15f);
    for (int stop = 0; stop < 4; ++stop)
        cube +=
            glyphs::symbol(CubeFaces[stop], theme().panel).scaled(1.3f).at(0, 0, -Side / 2).yawed(-90.0f * float(stop));
    // Touched on itself: one that stands turned on its holder reaches over the holder no more than it is seen to.
    Model model(std::move(cube));
    model.touchedByShape = true;
    return model;
}

/// The tiles make up the sun that the panel shows in its corner.
void buildFirstStand(Scene& scene, View& court) {
    const props::Stand stand =
        props::stand(court, {"A1Stand", "A1PuzzleSlab", "A1Panel", "camA1"}, Spot(-13, 0, 42).yawed(-12), {7.4f, 7.4f});
    const Outline hex = polygon(6, HexRadius);
    Shape sun = ring(1.75f, 2.1f, 0.05f, props::tileInk(), 36) + disc(0.75f, 0.05f, props::tileInk());
    for (int ray = 0; ray < 12; ++ray)
        sun += plate({{-0.3f, 2.3f}, {0.3f, 2.3f}, {0, 3.15f}}, 0.05f, theme().trim, 0).rolled(30.0f * float(ray));

    Shape beds;
    for (int i = 0; i < 7; ++i) {
        beds += props::tileBed(hex).at(Spot(flowerPlace(i, 3)));
        stand.panel.place(numbered("A1Hex_", i),
                          props::tile(hex, cutOut(sun, polygon(6, HexRadius - 0.1f), flowerPlace(i, 3))),
                          flowerPlace(i, 3));
    }
    stand.panel.place("A1Frame", beds);
    stand.panel.decorate(sun.painted(theme().ink).scaled(0.19f), {-2.85f, 2.85f});
    stand.slab.place("keyPickup2", props::key(polygon(4, 1)), stand.niche);
    court.zoom("zoomA1");
    scene.via("camA1Cinema", court.world({3, 12, 20}).position, court.world({13, 10, 42}).position);
}

void buildSecondStand(View& court) {
    constexpr Vec2 Flower{0, -1.6f}, Rotator{2.1f, 3.3f}, Diagram{-1.6f, 3.3f};
    constexpr int Middle = 4;
    const props::Stand stand = props::stand(court, {"PuzzleStand", "PuzzleSlab", "A2Panel", "camA2", "PuzzleDoor"},
                                            Spot(13, 0, 42).yawed(12), {7.4f, 10.2f});
    const Outline hex = polygon(6, HexRadius);

    Shape beds, diagram;
    for (int i = 0; i < Level172::RotatorPlace; ++i) {
        const Spot place = flowerPlace(i, Middle);
        beds += props::tileBed(hex).at(place);
        stand.panel.place(
            numbered("A2Hex_", i),
            props::tile(hex, glyphs::symbol(Motifs[Level172::A2PuzzleValues[i]], props::tileInk()).scaled(1.4f)),
            place.moved(Flower.x, Flower.y));
        const Shape wanted = glyphs::symbol(Motifs[Level172::A2PuzzleCorrect[i]]).scaled(1.6f);
        diagram += (rim(hex, 0.08f, 0.04f, theme().metal) +
                    wanted.rolled(Level172::TurnStep * float(Level172::A2PuzzleCorrectRot[i])))
                       .at(place);
    }
    stand.panel.place("A2Frame", beds, Flower);
    stand.panel.decorate(diagram.scaled(0.5f), Diagram);
    stand.panel.place("A2FrameRotator", ring(1.3f, 1.42f, 0.08f, theme().metal), Rotator);
    // A round bed, clear of the corners of a tile that turns in it.
    stand.panel.place("A2Rotator", props::tileBed(polygon(24, HexRadius + 0.02f)), Rotator);
    stand.panel.place("A2Hex_7", props::tile(hex, glyphs::turnArrow(false, theme().trim).scaled(1.5f)), Rotator);
    court.zoom("zoomA2");

    stand.slab.place("CubeKeyPickup1", cubeKey(), stand.niche.moved(0, -0.4f))
        .item(Level172::itemKinds[Level172::Items::Cube1]);
}

/// Above each of the door's places, dots count the corners of the shape that belongs there.
void buildPortalHouse(Scene& scene, View& court) {
    scene.place("interiorRoomTall",
                buildings::room({.width = 40, .depth = HouseDepth, .height = 32, .back = {{0, 28, 29}}}),
                PortalDoor + Vec3{0, 0, HouseDepth / 2 + 1});
    const Shape turret = buildings::pillar(34, 2.4f) + nature::crystalPile(7).at(0, 34);
    scene.place("Cube", turret.at(19, 0, -4).withMirror() + buildings::dome(19).at(0, 34, 22), PortalDoor);
    scene.decorate(buildings::arch(22, 29, 3).at(0, 0, -2.4f) + nature::lanternPlant(2).at(-13, 0, -8).withMirror(),
                   PortalDoor);
    Prop& frame = scene.place("DoorPortalFrame", props::doorFrame(12, 20), PortalDoor);
    Prop& door = frame.place("DoorPortal", props::door(12, 20)).glides({0, -19.9f, 0}).orient(Vec3::up, towardsViewer);
    const Spot face{0, 12, -0.95f};
    door.decorate(props::panel({7.6f, 5.6f}), face);
    for (int shape = 0; shape < 3; ++shape) {
        const auto column = [&](int place, float y) { return face.moved(2.4f * float(place - 1), y); };
        door.decorate(props::tileBed(rectangle(2, 2)), column(shape, -1.2f));
        door.place(numbered("DoorShape_", shape),
                   props::tile(2, glyphs::polygon(shape + 3, props::tileInk()).scaled(1.4f)), column(shape, -1.2f));
        door.place(numbered("DoorShape_", shape + 3), glyphs::pips(shape + 3).scaled(1.5f),
                   column(Level172::PortalPuzzleCorrect[shape], 1.3f));
    }
    View& atDoor = door.closeUp("camPortalDoor", {10, 10}, face);
    court.zoom("zoomPortalDoor");

    const props::Portal portal = props::portal(scene, PortalDoor + Vec3{0, 0, HouseDepth - 6});
    atDoor.zoom("zoomPortal");
    portal.gate.decorate(nature::seedling(), {6, 0, -9});
    atDoor.decorate(props::pedestal(6.5f, 1.6f), {-5.5f, -12, 12});
    atDoor.place("CubeKeyPickup2", cubeKey(), {-5.5f, -4.4f, 12}).item(Level172::itemKinds[Level172::Items::Cube2]);
    props::pot(portal.view, "Pot10", {-6.5f, 0, 19});
    props::pot(atDoor, "Pot23", {7, -12, 16});
}

/// A trunk runs up the totem from root to crown. On the wrong faces its pieces do not meet.
void buildTotem(Scene& scene) {
    constexpr float Side = 7.5f, Trunk[] = {0, 1.8f, -1.6f, 1.4f, -1.2f, 0};
    Prop& base = scene.place("CubeTotem", prism(8, 7, 4, theme().trim), Spot(Garden).facing(south));
    for (int i = 0; i < 5; ++i) {
        // A little short of the spacing, so that each stone turns clear of the stones above and below it.
        Shape block = box({Side, Side - 0.2f, Side}, theme().stone, 0.3f);
        for (int face = 0; face < 4; ++face) {
            const bool right = face == 0 || i == 0 || i == 4;
            const float from = right ? Trunk[i] : -Trunk[i] * float(face) / 2,
                        to = right ? Trunk[i + 1] : Trunk[i] * float(face - 2);
            const float top = i == 4 ? 0 : Side / 2 - 0.3f;
            Shape carving = stroke({{from, 0.3f - Side / 2}, {from, -2}, {to, std::min(2.0f, top - 0.5f)}, {to, top}},
                                   1.1f, 0.15f, theme().panel);
            if (i == 4) carving += disc(2.3f, 0.2f, theme().foliage, 7).at(0, 1);
            block += carving.at(0, 0, -Side / 2).yawed(-90.0f * float(face));
        }
        base.place(numbered("Totem_", i), block, {0, 4 + Side * (float(i) + 0.5f), 0}).orient(Vec3::forward, Vec3::up);
    }
}

/// Each cube's symbol for the third note, over the count of its turn to be touched.
Shape noteClue() {
    Shape clue = props::noteSign().at(2.8f, -0.6f);
    for (int turn = 0; turn < 3; ++turn) {
        const int cube = Level172::note3Order[turn];
        const Shape face = rim(rectangle(1.2f, 1.2f), 0.07f, 0.04f, theme().ink) +
                           glyphs::symbol(CubeFaces[Level172::note3Stops[cube]]).scaled(0.8f);
        clue += (face + glyphs::tally(turn + 1).scaled(0.7f).at(0, -1.3f)).at(1.4f * float(cube - 1), 0);
    }
    return clues::plaque(clue.at(-0.65f, 0.6f).scaled(1.1f), 0.4f);
}

void buildGarden(Scene& scene, View& start) {
    buildTotem(scene);
    scene.place("Circle", buildings::curvedWall(20, 9, 25, 335), Garden);
    scene.place("BezierCurve", buildings::roundPaving(14), roundGarden(0, 38));
    start.decorate(block({0.5f, 5, 0.5f}, theme().wood).at(2.2f, 0, 0.3f).withMirror() +
                       noteClue().tilted(20).at(0, 4.2f, -0.4f),
                   Spot(7, 0, 24).yawed(12));

    View& view = scene.view("camGardenDoor", roundGarden(0, 49), Garden + Vec3{0, 13, 0});
    for (int i = 0; i < 4; ++i) {
        constexpr float Bearings[] = {150, 105, 60, 20}, Radii[] = {36, 31, 34, 46};
        for (float side : {-1, 1})
            scene.via(side < 0 ? "zoomGardenDoorL" : "zoomGardenDoorR", i,
                      roundGarden(side * Bearings[i], Radii[i]) + Vec3{0, 12, 0}, Garden + Vec3{0, 16, 0});
    }
    start.zoom("zoomGardenDoorL", {-20, 0, 38});
    start.zoom("zoomGardenDoorR", roundGarden(125, 32));

    Prop& table = view.place(
        "CubeTable", block({12, 5.6f, 4.4f}, theme().stone) + block({13, 0.8f, 5.4f}, theme().trim), {0, 0, 19});
    table.decorate(dressing::frieze(11.4f), {0, 4.2f, -2.2f});
    const Spot niche{0, -1.9f, -0.4f}, top{0, 1.1f, 0};
    const Shape pocket = box({3.4f, 0.5f, 3.4f}, theme().trim).at(0, -0.25f) +
                         block({0.3f, 4, 3}, theme().trim).at(1.5f, -4.2f).withMirror() +
                         block({3, 4, 0.4f}, theme().panel).at(0, -4.2f, 1.2f) +
                         props::socket(rectangle(2.3f, 2.3f)).shape.laidFlat();
    for (int i = 0; i < 3; ++i) {
        Prop& holder =
            table.place(numbered("CubeKeyPocket_", i), pocket, {3.8f * float(i - 1), 6.1f, 0}).glides({0, 3.2f, 0});
        // Up to the socket on its top, and not over a cube that stands in it.
        holder.touch({3.4f, 1.2f, 3.4f}, {0, -0.4f, 0});
        holder.place(numbered("CubeKeyPlaced_", i), cubeKey(), top).orient(Vec3::forward, Vec3::up);
    }
    scene["CubeKeyPocket_0"]
        .place("CubeKeyPickup0", cubeKey(), top.moved(0, 0.2f).yawed(30))
        .item(Level172::itemKinds[Level172::Items::Cube0]);
    scene["CubeKeyPocket_1"]
        .place("PortalKeyPickup", props::portalKey(), niche)
        .item(Level172::itemKinds[Level172::Items::PortalKey])
        // Touched on itself: the usual room round a key reached up over the cube on the holder above it.
        .untouchable()
        .touchShape();
    scene["CubeKeyPocket_2"].place("note3", props::note(), niche);
    scene.place("note2", props::note(), Spot(roundGarden(25, 21) + Vec3{0, 10.4f, 0}).facing(south).rolled(-8))
        .from(view);
}

} // namespace

namespace {

/// A solved puzzle's tiles still answer, but change nothing once what it opens has begun to open.
void retireSolvedTiles(Scene& scene) {
    struct Solved {
        std::string_view prefix;
        int first, count;
        Element* const& opened;
    };
    const Solved puzzles[] = {{"A1Hex_", 0, 7, Level172::PuzzleDoor},
                              {"A2Hex_", 0, Level172::RotatorPlace + 1, Level172::PuzzleSlab},
                              {"DoorShape_", 0, 3, Level172::DoorPortal}};
    for (const Solved& puzzle : puzzles) {
        const auto opened = [&element = puzzle.opened] { return element->stamp >= 0; };
        for (int tile = puzzle.first; tile < puzzle.first + puzzle.count; ++tile)
            accentSpentWhen(scene[numbered(std::string(puzzle.prefix), tile)], opened);
    }
}

} // namespace

template <>
void buildLevelScene<172>() {
    Theme theme = themes::garden;
    // High and from the side, since the totem is seen from the north and all else from the south.
    theme.sunDirection = {0.6f, 0.78f, -0.15f};
    theme.skyLight = {0.72f, 0.74f, 0.8f};
    theme.groundLight = {0.68f, 0.68f, 0.64f};
    theme.sun = {0.4f, 0.38f, 0.3f};
    theme.trim = Color::hex(0x8c74bd);
    theme.blossom = Color::hex(0xdca4f0);
    theme.fogDensity = 0.0012f;
    Scene scene(172, Level172::bindings, Level172::zooms, theme);
    buildGrounds(scene);

    View& start = scene.view("camMain", {2, 0, -25}, {2, 18, 80});
    View& court = scene.view("camCross", Court, PortalDoor + Vec3{0, 13, 0});
    start.zoom("zoomCross", {28, 0, 46});
    court.decorate(buildings::paving(44, 60), {0, 0, 28});
    buildFirstStand(scene, court);
    buildSecondStand(court);
    buildPortalHouse(scene, court);
    buildGarden(scene, start);

    court.place("pottedPlant1", nature::pottedPlant(1), {-19, 0, 30});
    court.place("pottedPlant2", nature::pottedPlant(3), {19, 0, 32});
    court.decorate(buildings::crate(4), {15, 0, 24});
    court.place("note1", props::note(), Spot(15, 5.2f, 24).yawed(30).tilted(10));
    props::pot(court, "Pot11", {-14, 0, 24});
    props::pot(court, "Pot20", {-10, 0, 26});
    props::pot(start, "Pot21", {-9, 0, 26});
    props::pot(start, "Pot30", {15, 0, 27});
    retireSolvedTiles(scene);
    scene.finish();
}

} // namespace tolvane
