#include "levels/episode4/116/Level116.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

// A fishing hamlet on the temple islands. The way in is barred by a plank across a gate, which lays a way into the
// house on its stilts; in the house a table whose top turns keeps the portal's key under its one opening. Out along
// the pontoon two boards of triangles stand on the water, the second on the back of a revolving screen that the first
// turns round; the second frees the key of the swing bridge to the beach island, where a hut keeps a wall of sliders
// that lowers the fountain's key, which swings the dock round to the portal's isle.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;

/// A clear late afternoon after the boats have gone: the sun low behind the way in, so that it shines into the hut and
/// on the boards' faces, warm on the timber, with a thin gold haze over the lake.
constexpr Theme stillAfternoon = islesUnder({.zenith = Color::hex(0x4a5c8c),
                                             .horizon = Color::hex(0xf4d6a4),
                                             .sun = {0.92f, 0.72f, 0.5f},
                                             .skyLight = {0.56f, 0.56f, 0.66f},
                                             .groundLight = {0.56f, 0.48f, 0.38f},
                                             .sunDirection = {0.5f, 0.46f, 0.74f},
                                             .fogDensity = 0.0032f,
                                             .clouds = 0.4f});

constexpr float Water = -3;
constexpr float StartZ = 40, GateZ = 16, JunctionZ = -8, HouseX = -20, HouseZ = -40, PontoonX = 22, BoardsZ = -40;
constexpr float BridgeZ = -62, BeachZ = -120, HutX = -28, HutZ = -148, DockX = 12, DockZ = -146, PortalZ = -196;

/// A triangle piece: a right isosceles triangle whose apex points up its board, centred on the board's face so that
/// it looks the same from both sides, as the logic's poses turn it over. It is small beside the room between its
/// places, for an exchange lifts the two pieces only a little apart as it turns them over, and pieces any larger would
/// pass through each other on the way.
constexpr float TriangleSide = 1.0f, TriangleDepth = 0.3f;
Shape triangle(Paint paint) {
    return plate({{-TriangleSide / 2, 0}, {0, TriangleSide / 2}, {TriangleSide / 2, 0}}, TriangleDepth, paint, 0.08f)
        .at(0, -TriangleSide / 4, TriangleDepth / 2);
}

/// The places of a board: round its middle four pointing inwards, left, top, right and bottom, and beyond each one
/// more pointing the same way, as the logic's poses point them.
constexpr float Inner = 1.9f, Outer = 4.6f;
const Vec3 trianglePlaces[8] = {{-Outer, 0, 0}, {-Inner, 0, 0}, {0, Inner, 0}, {0, Outer, 0},
                                {0, -Inner, 0}, {0, -Outer, 0}, {Inner, 0, 0}, {Outer, 0, 0}};

/// The grooves between neighbouring places, which a marked triangle follows, and a socket under every place.
Shape boardFace(Color groove) {
    Shape shape = plate(rectangle(12.4f, 12.4f, 1.6f), 0.4f, theme().panel).at(0, 0, 0.6f);
    for (int place = 0; place < 8; ++place)
        for (int next : Level116::trianglePuzzlePath[std::size_t(place)])
            if (next > place) shape += rod(trianglePlaces[place], trianglePlaces[next], 0.14f, groove).at(0, 0, 0.3f);
    for (const Vec3& place : trianglePlaces)
        shape += ring(0.72f, 0.95f, 0.14f, groove, 16).at(place + Vec3{0, 0, 0.33f});
    return shape;
}

/// A board's pattern as a picture: a dot on each place that wants a marked triangle, a ring on the others.
Shape patternPicture(const Level116::Marks& pattern, Color ink) {
    Shape shape = plate(rectangle(6.6f, 6.6f, 0.8f), 0.2f, theme().stone.shaded(0.9f));
    for (int place = 0; place < 8; ++place) {
        const Vec3 at = trianglePlaces[place] * 0.55f + Vec3{0, 0, -0.3f};
        shape += (pattern[std::size_t(place)] == 1 ? disc(0.5f, 0.15f, ink) : ring(0.32f, 0.5f, 0.15f, ink)).at(at);
    }
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, 0}, 200, 116);
    land.chasm({ahead(-300, Water - 12, BridgeZ - 8), ahead(300, Water - 12, BridgeZ - 8)}, 30);
    land.chasm({ahead(-300, Water - 12, PortalZ + 26), ahead(300, Water - 12, PortalZ + 26)}, 24);
    land.chasm({ahead(PontoonX + 30, Water - 12, 30), ahead(PontoonX + 30, Water - 12, -200)}, 30);
    land.pad(ahead(0, 0, StartZ - 10), 40, 50).pad(ahead(-10, 0, JunctionZ - 10), 60, 40);
    land.pad(ahead(0, 0, BeachZ - 14), 80, 50).pad(ahead(0, 0, PortalZ - 10), 50, 40);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, GateZ), ahead(0, 0, JunctionZ), ahead(0, 0, BridgeZ + 14)})
        .path({ahead(0, 0, BridgeZ - 16), ahead(0, 0, BeachZ), ahead(HutX, 0, HutZ + 10)});
    scene.decorate(dress(land, 26));
    sky(scene, south, Water, 116);
    scene.emit(fallingLeaves(70), onWay(0, 40, -40));
    ambience::birds(scene, onWay(0, 80, -150), 40, theme().ink);
}

/// The gate on the way in, barred by a plank laid across it; the heap of leaves beside it, and the first page on a
/// stone.
void buildStart(Scene& scene, View& start) {
    const Spot gate = onWay(0, 0, GateZ);
    scene.decorate(gateway(10, 13) + wall(16, 4).at(14, 0).withMirror(), gate);
    Prop& plank = scene.place("plankPickUp", box({11, 0.7f, 0.4f}, theme().wood, 0.1f), gate.moved(0, 4, -0.6f));
    plank.item(Level116::itemKinds[Level116::Items::Plank]).from(start).touch(0.6f);
    scene.place("Plank", box({0.6f, 6, 0.3f}, theme().wood.shaded(0.8f), 0.05f).tilted(-15), gate.moved(7, 3, -1.8f))
        .untouchable();
    start.zoom("zoom01", ahead(0, 0, GateZ - 4));
    scene.view("cam_01", ahead(0, 0, GateZ + 2), ahead(0, 6, JunctionZ));

    scene.decorate(block({3, 3, 2}, theme().stone), onWay(-4.5f, 0, StartZ - 16).yawed(-15));
    scene.place("note1", props::note(), onWay(-4.5f, 3.1f, StartZ - 16).yawed(-15).tilted(70)).from(start);
    // The heap of leaves heaped over the leaf of bronze, which a shovel uncovers.
    const Spot heap = onWay(4, 0, StartZ - 15);
    scene.place("SSSymbol_1", leafMark(1.3f).laidFlat(), heap.moved(0, 0.2f, 0)).from(start).touch({3, 1.5f, 3});
    scene
        .place("SSHeap",
               leafLitter(0.1f, 1) + roughened(ball(2.9f, Rust, 1).scaled({1, 0.5f, 1}), {0.5f, 0.3f, 0.5f}, 3), heap)
        .glides({0, -2.6f, 0})
        .from(start)
        .touch({5, 2.6f, 5}, {0, 0.8f, 0});
    scene.unseen({"SpadeInventory", "DockKeyZoom"});
    props::pot(scene, "Pot10", onWay(-14, 0, StartZ - 4)).from(start);
    props::pot(scene, "Pot11", onWay(15, 0, StartZ - 2)).from(start);
}

/// The house on its stilts over the water, with a gap before its door where the plank goes, and in it the table.
void buildHouse(Scene& scene, View& junction) {
    const Spot at = onWay(HouseX, 0, HouseZ).yawed(-25);
    Prop& house = scene.place("House", hall(18, 14, 16), at).untouchable();
    junction.zoom("PlankHouseZoom", house.world({0, 0, -22}).position);
    View& before = scene.view("camPlankHouse", house.world({0, 0, -33}).position, house.world({0, 3, -8}).position);
    scene.via("camViaHouse1", house.world({6, 12, -34}).position, house.world({0, 6, 0}).position);
    scene.place("plankTarget", box({6, 0.5f, 4}, theme().rock.shaded(0.6f), 0), house.world({0, 0.2f, -16}))
        .from(before)
        .touch({6, 2, 4});
    house.place("plankPlaced", box({3, 0.4f, 6}, theme().wood, 0.05f), {0, 0.4f, -16});
    house.decorate(block({12, 1.2f, 8}, theme().wood.shaded(0.8f)).at(0, 0, -10));
    scene.place("SupportInHouse", post(6), house.world({5, 0, -13})).untouchable();
    before.zoom("TableZoom", house.world({-4.4f, 1.2f, -12}).position);

    // The table stands on the deck before the hall, out from under its eaves, in the light.
    Prop& table = house.place("table", block({6, 3.6f, 6}, theme().wood.shaded(0.7f)), {0, 1.2f, -11});
    table.untouchable();
    // The top is a disc with one notch in its edge: the key lies on the table under the notch's place at the mark, and
    // can be lifted out only when the notch stands over it.
    Outline notched;
    for (int i = 0; i <= 32; ++i) notched.push_back(polar(3, 205 + 310 * float(i) / 32));
    notched.push_back({0, -1.2f});
    Prop& top = table.place("tableTopSpinner", slab(notched, 0.5f, theme().wood), {0, 3.6f, 0});
    top.orient(Vec3::forward, Vec3::up);
    // The key lies under the notch at the mark, at the top's edge towards the door.
    Prop& key = table.place("portalKeyPickUp", props::portalKey(), Spot(0, 3.45f, -2.1f).tilted(90));
    key.item(Level116::itemKinds[Level116::Items::PortalKey]);
    // Seen from above and before it, the top fills the view with its notch and the mark beside it.
    View& close =
        scene.view("cam_Table", house.world({0, 2.6f, -15.6f}).position, house.world({0, 4.6f, -11.4f}).position);
    top.touchShape();
    top.from(close);
    // The key is touched on its own shape, not on the box that a key usually has round it, for it lies under the top
    // and is seen only where the notch bares it.
    key.from(close).untouchable().touchShape();
}

/// The two boards at the pontoon's end: the first in its frame, the second on the back of a screen that the first
/// turns round, with the bridge key in a sleeve on the screen's axis and the third page in its middle.
void buildBoards(Scene& scene, View& junction) {
    scene.decorate(pontoon(8, 40), onWay(PontoonX, 0.2f, JunctionZ - 40));
    // The boards stand side by side off the pontoon's right edge, their faces turned to it, so that a triangle lifted
    // off its place comes out of its board towards the one who moves it, and passes over its neighbours.
    const Vec3 boards = ahead(PontoonX + 7, 0, BoardsZ);
    const auto onBoards = [&](float along, float y, float out) {
        return Spot(boards + Vec3{out, y, along}).facing(west);
    };
    // They are seen together from the pontoon's root, aslant, and the way there runs straight from the crossing.
    const Vec3 pathEye = ahead(PontoonX - 10, 0, BoardsZ + 22), crossing = ahead(0, 0, JunctionZ + 8);
    junction.zoom("PontoonZoom", pathEye);
    for (int i = 0; i < 3; ++i)
        scene.via("PontoonZoom", i, lerp(crossing, pathEye, float(i + 1) / 4) + Vec3{0, 12, 0}, boards + Vec3{0, 6, 0});
    View& path = scene.view("camTrianglePath", pathEye, boards + Vec3{0, 6, 0});
    const Color marked = Gold, plain = theme().stone;

    // The first board stands high in its frame on two posts, its pattern on a plate under it.
    Prop& door1 = scene
                      .place("door1", frame({13, 13}) + post(5.9f, 1.2f).at(7.4f, -12.3f, 0.2f).withMirror(),
                             onBoards(-10, 12.5f, 0))
                      .untouchable();
    Prop& board1 = door1.place("puzzle1", boardFace(Bronze));
    board1.untouchable();
    for (int i = 0; i < 8; ++i)
        board1.place(numbered("TriangleFlip1_", i + 1),
                     triangle(Level116::trianglePuzzleValues1[std::size_t(i)] == 1 ? marked : plain),
                     trianglePlaces[i]);
    door1.place("puzzle1ref", patternPicture(Level116::trianglePuzzleCorrect1, Lacquer).scaled(0.7f), {0, -9.4f, 0})
        .untouchable();
    View& view1 = board1.closeUp("camTriangle1", {14, 20}, {0, -3.5f, 0});
    for (Prop* piece : board1.children()) piece->from(view1).touch(0.1f);
    path.zoom("Triangle1Zoom");

    const Spot screen = onBoards(10, 7, 0);
    scene.decorate(post(16, 1.2f), screen.moved(0, -7, 1.2f));
    // The screen is hollow at its middle, where the third page stands on edge, shut on the face that first looks out.
    const Color wood = theme().wood;
    const Shape screenShape = box({13, 4, 1.2f}, wood).at(0, 4.5f) + box({13, 4, 1.2f}, wood).at(0, -4.5f) +
                              box({4.5f, 5, 1.2f}, wood).at(4.25f, 0).withMirror() +
                              box({4, 5, 0.2f}, wood.shaded(0.8f)).at(0, 0, -0.5f);
    Prop& door2 = scene.place("door2", screenShape, screen);
    door2.swings(180, Vec3::up).untouchable();
    Prop& board2 = door2.place("puzzle2", boardFace(Bronze), Spot(0, 0, 0.9f).yawed(180));
    board2.glides({0, 26, 0}).untouchable();
    for (int i = 0; i < 8; ++i)
        board2.place(numbered("TriangleFlip2_", i + 1),
                     triangle(Level116::trianglePuzzleValues2[std::size_t(i)] == 1 ? marked : plain),
                     trianglePlaces[i]);
    door2.place("puzzle2ref", prism(10, 0.8f, 2.4f, Bronze), {0, -7.6f, 0}).glides({0, -2.6f, 0}).untouchable();
    scene.place("BridgeKeyPickUp", props::key(polygon(4, 0.6f)), screen.moved(0, -7.2f, 0).tilted(90))
        .item(Level116::itemKinds[Level116::Items::KeyBridge]);
    scene.place("note3", props::note(), screen.moved(0, 0, 0.1f));
    // Between the boards a stone shows where the second board's grey triangles go to free the bridge's key.
    const Spot stone = Spot(boards + Vec3{-1, 0.2f, 0}).seenFrom(pathEye);
    scene.decorate(stele(5.6f, 8) +
                       patternPicture(Level116::trianglePuzzleCorrect2, Lacquer).scaled(0.78f).at(0, 5, -0.9f) +
                       props::key(polygon(4, 0.6f)).shape.at(0, 1.9f, -0.9f),
                   stone);
    View& view2 = scene.view("camTriangle2", screen.moved(0, -2, -16));
    scene.view("camTriangleCinema", screen.moved(-4, -7, -24).position, screen.position);
    for (Prop* piece : board2.children()) piece->from(view2).touch(0.1f);
    scene["BridgeKeyPickUp"].from(view2);
    scene["note3"].from(view2);
    path.zoomArea("Triangle2Zoom", screen, {13, 13, 3});
}

/// The swing bridge over the strait to the beach island, and its keyhole on a post at its foot.
void buildBridge(Scene& scene, View& junction) {
    junction.zoom("BridgeZoom", ahead(0, 0, BridgeZ + 14));
    scene.via("camViaBridge1", ahead(-4, 12, JunctionZ - 16), ahead(0, 6, BridgeZ));
    scene.via("camViaBridge2", ahead(-2, 12, BridgeZ + 20), ahead(0, 6, BridgeZ));
    View& bridge = scene.view("camBridge", ahead(0, 0, BridgeZ + 16), ahead(0, 2, BridgeZ - 20));
    Prop& span = scene.place("Bridge_movable", pontoon(6, 32).yawed(90).at(16, 0, 0), onWay(-16, 0.3f, BridgeZ));
    span.swings(90, Vec3::up, {-16, 0, 0}).untouchable();
    const Spot keyhole = onWay(7, 0, BridgeZ + 8);
    Prop& base = scene.place("BridgeKeyholeBase", block({2.4f, 4, 2.4f}, theme().stone), keyhole).untouchable();
    Prop& pedestal = base.place("BridgeKeyPedestal", box({1.6f, 1.6f, 1.6f}, Bronze, 0.2f), {0, 4.8f, 0});
    pedestal.swings(90, Vec3::up).untouchable();
    Prop& hole = pedestal.place("keyBase", props::socket(polygon(4, 0.65f)), {0, 0, -0.85f});
    hole.place("keyPlaced", props::key(polygon(4, 0.6f)).shape, {0, 0, -0.3f}).untouchable();
    View& close = hole.closeUp("camBridgeKey", {6, 6});
    hole.from(close);
    bridge.zoom("BridgeKeyZoom");
    bridge.zoom("BeachZoom", ahead(0, 0, BeachZ + 10));
    scene.via("camViaBeach1", ahead(0, 14, BridgeZ), ahead(0, 6, BeachZ));
    scene.via("camViaBeach2", ahead(0, 12, BeachZ + 24), ahead(-8, 6, HutZ));
    props::pot(scene, "Pot12", onWay(-12, 0, BridgeZ + 20)).from(bridge);
}

/// The hut on the beach, with the wall of sliders, two pictures and the fountain whose pedestal keeps the dock key.
void buildHut(Scene& scene, View& beach) {
    const Spot at = onWay(HutX, 0, HutZ).yawed(20);
    // The hut stands open to the beach, its back wall and its sides under a roof of thatch. Inside they are panelled
    // in pale reed matting over a floor of light planks, so that the low sun that comes in at its open front fills it.
    const Color matting = Color::hex(0xd2bf98), planks = Color::hex(0xa07a52);
    const Shape side = block({0.8f, 8, 16}, theme().wood) + block({0.2f, 7.4f, 15}, matting).at(-0.5f, 0.6f, 0);
    Prop& hutProp =
        scene
            .place("Hut",
                   block({20, 0.6f, 16}, planks) + side.at(9.6f, 0, 0) + side.yawed(180).at(-9.6f, 0, 0) +
                       block({20, 8, 0.8f}, theme().wood).at(0, 0, 7.6f) +
                       block({18.4f, 7.4f, 0.2f}, matting).at(0, 0.6f, 7.1f) +
                       block({19.2f, 0.2f, 15.2f}, matting.shaded(1.1f)).at(0, 8.6f, 0) + roof(24, 20, 6).at(0, 8, 0),
                   at)
            .untouchable();
    beach.zoom("HutZoom", ahead(-6.2f, 0, -130));
    scene.via("camViaHut1", hutProp.world({0, 6.5f, -16}).position, hutProp.world({0, 5, 0}).position);
    View& inside = scene.view("camHut", hutProp.world({0, -5.5f, -6}).position, hutProp.world({0, 4, 7}).position);
    // The wall of sliders on the hut's back wall.
    Prop& wallProp = hutProp.place("SlidderWall", plate(rectangle(12, 7), 0.5f, theme().trim), {0, 4.4f, 7.2f});
    wallProp.untouchable();
    View& sliderView = scene.view("camSlider", wallProp.world(Spot(0, 0, -15)));
    Prop& sliders = wallProp.place("puzzle3", {}, {0, 0, -0.5f});
    sliders.untouchable().from(sliderView);
    // The handles keep under the finger, which moves them by 0.3 of its way in pointer units; each groove marks the
    // four rests.
    const float travel = sliders.fingerTravel(0.3f, {0, 0, -0.2f}, Vec3::right);
    for (int j = 0; j < 4; ++j) {
        const float y = 2.4f - 1.6f * float(j);
        sliders.decorate(props::groove({travel, 0}, 4).at(-travel / 2, y, 0));
        Prop& slider =
            sliders.place(numbered("puzzle3slider", j + 1), props::handle({travel, 0}), {-travel / 2, y, -0.2f});
        slider.slides({travel, 0, 0});
    }
    for (Prop* slider : sliders.children()) slider->from(sliderView);
    inside.zoomArea("SliderZoom", wallProp.world(Spot(0, 0, -0.6f)), {12, 7, 1});
    // The pictures on the side walls: where each slider rests, and the second board's other pattern, with the page that
    // it bares in its corner.
    const Spot leftWall = Spot(-8.85f, 4.4f, 2).yawed(-90), rightWall = Spot(8.85f, 4.4f, 2).yawed(90);
    Shape rows = plate(rectangle(6, 6, 0.6f), 0.3f, theme().stone);
    for (int j = 0; j < 4; ++j) {
        const float y = 2.1f - 1.4f * float(j);
        rows += box({4.6f, 0.15f, 0.1f}, theme().trim, 0).at(0, y, -0.35f) +
                disc(0.4f, 0.15f, Lacquer)
                    .at(-2.3f + 4.6f * float(Level116::slidersPuzzleCorrect[std::size_t(j)]) / 3, y, -0.45f);
    }
    hutProp.decorate(rows, leftWall);
    hutProp.decorate(patternPicture(Level116::trianglePuzzleNote, Lacquer) +
                         props::noteSign().scaled(1.4f).at(2.2f, -2.2f, -0.32f),
                     rightWall);
    inside.zoomArea("Puzzle1Zoom", hutProp.world(leftWall), {6, 6, 1});
    inside.zoomArea("Puzzle2Zoom", hutProp.world(rightWall), {6, 6, 1});
    scene.view("camPuzzle1", hutProp.world({0, -4, 2}).position, hutProp.world(leftWall).position);
    scene.view("camPuzzle2", hutProp.world({0, -4, 2}).position, hutProp.world(rightWall).position);
    scene.view("camSliderCinema", ahead(-8, 0, -116), ahead(0, 4, -134));
    scene.place("SupportInHut", post(8), hutProp.world({8.6f, 0, -7.4f})).untouchable();

    // The fountain before the hut: its pedestal stands high in its basin, the key on it, until the sliders lower it.
    const Spot fountain = onWay(0, 0, -134);
    scene.decorate(basin(4), fountain);
    Prop& pedestal = scene.place("KeyFountainPedastal", prism(8, 1.2f, 9, theme().stone), fountain);
    pedestal.glides({0, -6, 0}).untouchable();
    pedestal.place("DockKeyPickUp", props::key(polygon(4, 0.6f)), Spot(0, 9.4f, 0).tilted(90))
        .item(Level116::itemKinds[Level116::Items::KeyDock])
        .from(beach);
}

/// The dock keyhole at the beach's end, and the floating dock that swings round to the portal's isle.
void buildDock(Scene& scene, View& beach) {
    const Spot keyhole = onWay(DockX, 0, DockZ);
    Prop& base = scene.place("DockKeyholeBase", block({2.4f, 4, 2.4f}, theme().stone), keyhole).untouchable();
    for (int i = 1; i <= 2; ++i)
        base.place(numbered("DockKeyPlate", i), plate(rectangle(1.8f, 1), 0.2f, Bronze), {0, 1.2f * float(i), -1.3f})
            .untouchable();
    Prop& pedestal = base.place("DockKeyholePedestal", box({1.6f, 1.6f, 1.6f}, Bronze, 0.2f), {0, 4.8f, 0});
    pedestal.swings(90, Vec3::up).untouchable();
    Prop& hole = pedestal.place("DockKeyBase", props::socket(polygon(4, 0.65f)), {0, 0, -0.85f});
    hole.place("DockKeyPlaced", props::key(polygon(4, 0.6f)).shape, {0, 0, -0.3f}).untouchable();
    View& close = scene.view("camDockKey", ahead(DockX - 5, 0, DockZ + 9), ahead(DockX, 3, DockZ - 10));
    hole.from(close);
    beach.zoom("DockZoom", ahead(DockX - 4, 0, DockZ + 5));
    scene.via("camViaBeach3", ahead(DockX / 2, 12, DockZ + 16), ahead(DockX, 4, DockZ));
    // The dock turns about its middle, high over the strait, to come to rest with its ends on a granite landing on
    // either shore, whose tops stand just under it, so that it sweeps over the shores' stones and grass as it comes
    // round. The bollards on its deck, near its ends, keep within the circle that its ends sweep, and the posts on
    // either shore stand just outside it.
    constexpr float DockDeck = 2, DockHalf = 15;
    for (const float end : {-DockHalf + 1.6f, DockHalf - 1.6f})
        scene.decorate(block({9, DockDeck - 0.85f, 4}, theme().stone) +
                           capped(block({9.4f, 0.1f, 4.4f}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f)
                               .at(0, DockDeck - 0.95f, 0),
                       onWay(0, 0, PortalZ + 26 + end));
    Prop& dock = scene.place("DockMovable", pontoon(8, 2 * DockHalf, 0.2f).yawed(90).at(DockHalf, 0, 0),
                             onWay(0, DockDeck, PortalZ + 26));
    dock.swings(90, Vec3::up).untouchable();
    for (const char* anchor : {"DockAnchor_03", "DockAnchor_04"})
        dock.place(anchor, post(1.6f, 1), {anchor[11] == '3' ? -12.5f : 12.5f, 0, 2.6f}).untouchable();
    close.zoom("PortalZoom", ahead(6, 0, PortalZ + 16));
}

void buildDecor(Scene& scene) {
    struct Piece {
        const char* name;
        Shape shape;
        Spot at;
    };
    const Piece pieces[] = {
        {"Icosphere", mossyRock(3, 1.4f), onWay(-20, 0, StartZ - 20)},
        {"Rock_M01", mossyRock(4), onWay(34, 0, JunctionZ - 2)},
        {"Plane", leafLitter(8, 20, 5), onWay(0, 0.05f, JunctionZ)},
        {"treeWhiteL11", maple(2), onWay(-26, 0, StartZ - 26)},
        {"Column_02", post(9, 2), onWay(-8, 0, BeachZ + 6)},
        {"SpearPlant03", mapleShrub(7), onWay(15, 0, BeachZ - 2)},
        {"DockAnchor_10", post(3, 1), onWay(-5.6f, 0, PortalZ + 42)},
        {"DockAnchor_09", post(3, 1), onWay(5.6f, 0, PortalZ + 42)},
        {"DockAnchor_02", post(3, 1), onWay(-5.6f, 0, PortalZ + 10)},
        {"DockAnchor_01", post(3, 1), onWay(5.6f, 0, PortalZ + 10)},
        {"treeWhite04", maple(1), onWay(30, 0, StartZ - 10)},
        {"treeWhite10", maple(4), onWay(-40, 0, BeachZ - 20)},
        {"PaintGrass1", mapleShrub(2), onWay(-5, 0, StartZ - 4)},
        {"Roundcube", mossyRock(8, 0.6f), onWay(4, 0, BeachZ - 10)},
        {"houseB00", hall(14, 10, 12), onWay(-40, 0, StartZ - 40).yawed(40)},
        {"BigCliff01", landforms::cliff(60, 30, 116), onWay(60, 0, BeachZ - 40).yawed(-60)},
        {"houseD00", hall(12, 10, 11), onWay(40, 0, BeachZ - 30).yawed(-40)},
    };
    for (const Piece& piece : pieces) scene.place(piece.name, piece.shape, piece.at).untouchable();
    scene.place("Water", {}, onWay(0, Water, BridgeZ)).untouchable();
    scene.place("Water2", {}, onWay(0, Water, PortalZ + 26)).untouchable();
}

} // namespace

template <>
void buildLevelScene<116>() {
    Scene scene(116, Level116::bindings, Level116::zooms, stillAfternoon);
    buildLand(scene);
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 6, GateZ));
    buildStart(scene, start);
    View& junction = scene.view("cam_02", ahead(0, 0, JunctionZ + 8), ahead(0, 6, BridgeZ));
    buildHouse(scene, junction);
    buildBoards(scene, junction);
    buildBridge(scene, junction);
    View& beach = scene.view("camBeach", ahead(0, 0, BeachZ + 10), ahead(0, 6, HutZ));
    buildHut(scene, beach);
    buildDock(scene, beach);
    // The rock on the beach with the second page under it.
    // It rests on a flat stone, over the page that lies on the stone, and tips over to the left onto the sand, its
    // underside lifting clear of the page as it goes.
    const Spot rock = onWay(3, 0, BeachZ - 6);
    scene.decorate(block({4.6f, 0.5f, 3.6f}, theme().stone), rock);
    scene.place("rockNote2a", mossyRock(9, 0.8f), rock.moved(0, 0.75f, 0))
        .from(beach)
        .touchShape()
        .swings(100, Vec3::forward, {-2.1f, -0.2f, 0});
    scene.place("note2", props::note(), rock.moved(0.9f, 0.55f, 0).tilted(90)).from(beach).touch({1.8f, 2.3f, 0.1f});
    portal(scene.view("camPortal", ahead(0, 0, PortalZ + 22), ahead(0, 10, PortalZ)), onWay(0, 0, PortalZ));
    props::pot(scene, "Pot20", onWay(-16, 0, BeachZ - 2)).from(beach);
    props::pot(scene, "Pot21", onWay(-20, 0, BeachZ - 6)).from(beach);
    props::pot(scene, "Pot30", onWay(14, 0, PortalZ + 10)).from(scene.destination("PortalZoom"));
    props::pot(scene, "Pot31", onWay(-14, 0, PortalZ + 8)).from(scene.destination("PortalZoom"));
    props::pot(scene, "Pot40", onWay(-16, 0, JunctionZ - 4)).from(junction);
    buildDecor(scene);
    scene.finish();
}

} // namespace tolvane
