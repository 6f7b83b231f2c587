#include "engine/math/Functions.h"
#include "levels/episode1/12/Level12.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"

// The red cliff's workshop at noon. Its door and a window for the block open in the cliff's foot; behind them the
// hall holds the left machine, the three hands and the lift, which rides up a slot in the face to a ledge. On the
// ledge stand the panel of seven spinners, the chest in its frame with the symbol stand beside it and the stone of
// symbols above, and at the far end the portal.
namespace tolvane {
namespace {

using namespace solids;

/// The valley at its hottest: the sun high overhead, the rock red and ochre, the shadows a deep blue.
constexpr Theme noonTheme = [] {
    Theme theme = episode1::valley;
    theme.rock = Color::hex(0xb0482c);
    theme.stone = Color::hex(0xd99a5c);
    theme.trim = Color::hex(0x7c2f22);
    theme.ground = Color::hex(0xd39a5a);
    theme.path = Color::hex(0xedc48a);
    theme.zenith = Color::hex(0x1f6fb8);
    theme.horizon = Color::hex(0xf3dcae);
    theme.sun = {0.78f, 0.62f, 0.42f};
    theme.skyLight = {0.36f, 0.46f, 0.72f};
    theme.groundLight = {0.62f, 0.44f, 0.3f};
    theme.sunDirection = {0.18f, 0.94f, -0.28f};
    theme.clouds = 0.05f;
    return theme;
}();

constexpr float FaceZ = 56, InnerZ = 61, HallX = 24, HallBack = 104, HallHeight = 20;
constexpr float LedgeY = 30, LedgeBack = 106, LedgeLeft = -46, LedgeRight = 64;
/// The lift stands at the back of the hall, under its shaft, and its rider looks out towards the door.
constexpr float CabZ = 90, CabHalf = 6, LiftTravel = LedgeY, ShaftFront = CabZ - CabHalf - 1,
                ShaftBack = CabZ + CabHalf + 1;
constexpr float DoorWidth = 10, DoorHeight = 16;
/// The window in the cliff's foot through which the left machine lifts the block.
constexpr float WindowX = -16, WindowWidth = 8, SillY = 2, WindowTop = 15, BlockRise = 8;
constexpr float ChestRise = 12;
/// Where the hands hang on the hall's front wall.
/// From the lift, which looks out towards the door, they read from the first on the left.
constexpr float HandXs[] = {21, 15, 9};
constexpr float HandY = 8;

const Color Shadow = Color::hex(0x2c3f78);

/// The glyph of each symbol stone, in the order of the items, and the sun that marks where the stand's order begins.
constexpr int SymbolGlyphs[] = {5, 9, 10, 17, 25, 20};
constexpr int SunGlyph = 13;
/// The marks along each hand's rail, one for each of its stops.
constexpr int HandMarks[] = {1, 2, 7, 6, 4};

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// A symbol stone, modelled round its middle, facing the viewer.
Shape symbolShape(int symbol, Paint body = Accent) {
    return disc(0.62f, 0.3f, body, 12) +
           glyphs::symbol(SymbolGlyphs[symbol], theme().panel).scaled(0.72f).at(0, 0, -0.36f);
}
Model symbolStone(int symbol) {
    return touchable(symbolShape(symbol), 0.45f);
}

/// A pump: a post with a T-handle that rides up and down it. The handle is its moving part.
/// The raiser: a short ram on a foot with a grip, modelled round its middle.
Model raiserModel() {
    return touchable(prism(8, 0.8f, 2.6f, theme().metal).at(0, -1.3f) + box({2.4f, 0.8f, 2.4f}, Accent).at(0, -1.6f) +
                         box({3.2f, 0.4f, 1.4f}, Accent).at(0, 1.3f),
                     0.3f);
}

Shape pumpPost(float height) {
    return block({1.6f, height, 1.6f}, theme().trim) + box({2.4f, 0.8f, 2.4f}, theme().stone).at(0, height) +
           box({2.6f, 1, 2.6f}, theme().stone);
}
Model pumpHandle() {
    Model model(rod({-1.8f, 0, 0}, {1.8f, 0, 0}, 0.45f, Accent, 8) + rod({0, -2.5f, 0}, {0, 0, 0}, 0.3f, Accent, 6) +
                ball(0.6f, Accent).at(-1.8f, 0).withMirror());
    // A fingertip round the bar and its knobs, short of what stands beside the post.
    return touchable(model.shape, 0.3f);
}

/// Three handles up, and a note: the flap's own picture of the secret.
Shape pumpsUpClue() {
    std::vector<Shape> pictures;
    for (int k = 0; k < 3; ++k)
        pictures.push_back(plate(0.2f, 1.4f, 0.05f, theme().ink, 0).at(0, -0.3f) +
                           plate(1.2f, 0.25f, 0.05f, theme().ink, 0).at(0, 0.55f) +
                           glyphs::chevron(episode1::Glaze).scaled(0.5f).at(0, 1.1f));
    pictures.push_back(props::noteSign().scaled(0.9f));
    return clues::plaque(glyphs::row(pictures, 1.5f), 0.35f);
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 40}, 230, 12);
    land.pad(on(0, 30), 120, 60).path({on(4, -80), on(0, -20), on(0, FaceZ - 4)}).path({on(0, 20), on(13, 40)});
    scene.decorate(episode1::dress(land, 18));
    episode1::sky(scene, north + 150, 12);
    ambience::birds(scene, on(30, 40, 90), 60, theme().trim);
    scene.emit(effects::motes({100, 16, 80}, Color::hex(0xfff0d0)), on(0, 30, 8));
    scene.decorate(episode1::butte(50, 60, 7).at(-160, 0, -40) + episode1::butte(36, 44, 9).at(170, 0, 20) +
                   nature::boulders(4).at(-40, 0, 30) + nature::agave(6).at(14, 0, 28) +
                   episode1::stall(9, 4).at(-28, 0, FaceZ - 0.2f) + buildings::crate(3).at(24, 0, FaceZ - 4) +
                   buildings::crate(2.4f).at(26.5f, 3, FaceZ - 4.5f) + nature::palm(4).at(-44, 0, 46) +
                   nature::agave(7).at(-24, 0, 40) + episode1::juniper(3).scaled(0.8f).at(44, 0, 22));
}

/// The cliff: its face with the door and the window, the hall behind, the ledge and the rock above.
void buildCliff(Scene& scene) {
    const Paint rock = theme().rock, band = theme().trim, ochre = theme().stone;
    const float faceDepth = InnerZ - FaceZ;
    const auto faceBlock = [&](float x0, float x1, float y0, float y1) {
        return block({x1 - x0, y1 - y0, faceDepth}, rock, 0.3f).at((x0 + x1) / 2, y0, (FaceZ + InnerZ) / 2);
    };
    constexpr float WindowLeft = WindowX - WindowWidth / 2, WindowRight = WindowX + WindowWidth / 2;
    constexpr float DoorLeft = -DoorWidth / 2, DoorRight = DoorWidth / 2;
    Shape face = faceBlock(-160, WindowLeft, 0, LedgeY) + faceBlock(WindowLeft, WindowRight, 0, SillY) +
                 faceBlock(WindowLeft, WindowRight, WindowTop, LedgeY) + faceBlock(WindowRight, DoorLeft, 0, LedgeY) +
                 faceBlock(DoorRight, 160, 0, LedgeY) + faceBlock(DoorLeft, DoorRight, DoorHeight, LedgeY);
    // The rock beside and above the ledge, in courses of red and ochre.
    face += block({160 + LedgeLeft, 80, 70}, rock).at((LedgeLeft - 160) / 2, LedgeY, FaceZ + 35) +
            block({160 - LedgeRight, 80, 70}, rock).at((LedgeRight + 160) / 2, LedgeY, FaceZ + 35) +
            block({LedgeRight - LedgeLeft, 80, 30}, rock).at((LedgeLeft + LedgeRight) / 2, LedgeY, LedgeBack + 15);
    for (float y : {6.0f, 13.0f, 23.0f}) face += box({320, 0.9f, 0.4f}, band, 0).at(0, y, FaceZ - 0.2f);
    for (float y : {44.0f, 60.0f, 84.0f}) {
        face +=
            box({LedgeRight - LedgeLeft, 1.6f, 0.4f}, ochre, 0).at((LedgeLeft + LedgeRight) / 2, y, LedgeBack - 0.2f);
        face += box({120, 1.6f, 0.4f}, ochre, 0).at(LedgeLeft - 60, y, FaceZ - 0.2f) +
                box({120, 1.6f, 0.4f}, ochre, 0).at(LedgeRight + 60, y, FaceZ - 0.2f);
    }
    scene.decorate(face);

    // The hall cut behind the face, in the blue of the shade, with its ceiling open over the lift.
    const float hallMiddle = (InnerZ + HallBack) / 2, hallDepth = HallBack - InnerZ;
    Shape hall = block({2 * HallX, 0.4f, hallDepth}, theme().path).at(0, -0.4f, hallMiddle);
    hall += block({1, HallHeight, hallDepth}, Shadow.shaded(1.2f)).at(-HallX - 0.5f, 0, hallMiddle).withMirror();
    hall += block({2 * HallX + 2, HallHeight, 1}, Shadow.shaded(1.1f)).at(0, 0, HallBack + 0.5f);
    const float roof = LedgeY - HallHeight;
    hall += block({2 * HallX + 2, roof, ShaftFront - InnerZ}, rock).at(0, HallHeight, (InnerZ + ShaftFront) / 2) +
            block({2 * HallX + 2, roof, HallBack - ShaftBack}, rock).at(0, HallHeight, (ShaftBack + HallBack) / 2) +
            block({HallX - CabHalf - 1, roof, ShaftBack - ShaftFront}, rock)
                .at((HallX + CabHalf + 1) / 2, HallHeight, CabZ)
                .withMirror();
    hall += buildings::paving(2 * HallX - 4, hallDepth - 4, Shadow.shaded(1.6f)).at(0, 0.02f, hallMiddle);
    // Work benches, racks and crates along the sides of the hall.
    hall += box({4, 4, 14}, theme().wood).at(-HallX + 2.5f, 0, 96) +
            box({4, 4, 14}, theme().wood).at(HallX - 2.5f, 0, 96) + buildings::crate(4).at(-19, 0, 80) +
            buildings::barrel().at(19, 0, 82) + buildings::barrel().at(20, 0, 77) +
            box({1, 12, 16}, theme().wood).at(-HallX + 0.5f, 0, 72) +
            rod({-HallX + 1.5f, 8, 66}, {-HallX + 1.5f, 8, 78}, 0.3f, theme().metal);
    for (float z : {70.0f, 96.0f}) hall += buildings::lantern().at(-HallX + 1, 15, z).withMirror();
    // The lift's rails, from the hall's floor up through the shaft.
    for (float x : {-CabHalf - 0.6f, CabHalf + 0.6f})
        hall += box({0.6f, LedgeY + 10, 0.6f}, theme().metal).at(x, 0, CabZ + 2);
    scene.decorate(hall);

    // The ledge: its floor round the lift's shaft, a low parapet at its edge, and the lift's headframe.
    constexpr float FloorDepth = 2, ledgeDepth = LedgeBack - FaceZ, ledgeMiddle = (FaceZ + LedgeBack) / 2;
    Shape ledge = block({CabHalf + 1 - LedgeLeft, FloorDepth, ledgeDepth}, ochre)
                      .at((LedgeLeft - CabHalf - 1) / 2, LedgeY - FloorDepth, ledgeMiddle) +
                  block({LedgeRight - CabHalf - 1, FloorDepth, ledgeDepth}, ochre)
                      .at((LedgeRight + CabHalf + 1) / 2, LedgeY - FloorDepth, ledgeMiddle) +
                  block({2 * CabHalf + 2, FloorDepth, ShaftFront - FaceZ}, ochre)
                      .at(0, LedgeY - FloorDepth, (FaceZ + ShaftFront) / 2) +
                  block({2 * CabHalf + 2, FloorDepth, LedgeBack - ShaftBack}, ochre)
                      .at(0, LedgeY - FloorDepth, (ShaftBack + LedgeBack) / 2);
    ledge += buildings::paving(LedgeRight - LedgeLeft - 4, 16, theme().path)
                 .at((LedgeLeft + LedgeRight) / 2, LedgeY + 0.02f, 64);
    ledge += block({LedgeRight - LedgeLeft - 4, 2, 1.4f}, band).at((LedgeLeft + LedgeRight) / 2, LedgeY, FaceZ + 0.7f);
    for (float x : {-CabHalf - 0.6f, CabHalf + 0.6f}) ledge += box({1, 16, 1}, band).at(x, LedgeY, CabZ + 2);
    ledge += box({2 * CabHalf + 4, 1.6f, 1.6f}, band).at(0, LedgeY + 16, CabZ + 2) +
             disc(2.6f, 0.7f, theme().metal, 14).at(0, LedgeY + 19, CabZ + 2) +
             rod({0, LedgeY + 2, CabZ}, {0, LedgeY + 16, CabZ}, 0.2f, theme().metal);
    scene.decorate(ledge);
}

/// The ground puzzle by the face: a pump whose strokes lift a stone post out of its well, with the ring on top.
View& buildGroundPuzzle(Scene& scene, View& start) {
    const Spot at = Spot(on(13, 47)).seenFrom(start.eye());
    scene.decorate(prism(10, 2.8f, 2, theme().stone) + ring(2.3f, 2.8f, 0.3f, theme().trim, 10).laidFlat().at(0, 2, 0) +
                       pumpPost(6.5f).at(4, 0, 0) + box({8, 0.4f, 4}, theme().trim).at(2, 0, 0),
                   at);
    Prop& frame = scene.place("holes", block({1.4f, 1.4f, 1.4f}, theme().stone), at.moved(-4.2f, 0, -1.8f));
    frame.untouchable();
    View& close = scene.view("camGroundPuzzle", at.moved(0.8f, 0, -15).position, at.moved(0.8f, 4, 0).position);
    Prop& stone = scene.place("p4", block({2.6f, 9, 2.6f}, theme().stone), at.moved(0, -9.6f, 0));
    stone.untouchable().slides({0, 9, 0});
    stone.decorate(episode1::meander().scaled(1.6f).at(0, 7.5f, -1.32f));
    // The ring takes the turned axes of its slot, and is touched where it is drawn, clear of the pump and the slab.
    stone.place("item_ringKeyPickup", touchable(ring(0.7f, 1.4f, 0.5f, Accent, 14).laidFlat(), 0.3f), {0, 9.4f, 0})
        .from(close)
        .item(Level12::itemKinds[Level12::Items::Ring])
        .untouchable()
        .touchShape();
    const float stroke = props::fingerTravel(0.95f, 15);
    // Touched where it is drawn, so that its box takes no touches on the pot seen past its knob.
    scene.place("p1", pumpHandle(), at.moved(4, 6.5f - stroke, 0))
        .from(close)
        .untouchable()
        .touchShape()
        .slides({0, stroke, 0});
    scene.decorate(glyphs::chevron(theme().ink).rolled(180).scaled(1.2f).at(4, 3.5f, -0.9f) +
                       glyphs::chevron(episode1::Glaze).scaled(0.9f).at(0, 4, -1.6f),
                   at);
    start.zoom("groundPuzzleZoom", on(8, 36));

    // The second note under a slab that leans on the face.
    const Spot slab = at.moved(-4, 0, 2.5f);
    // The slab and the note under it are each touched where they are drawn, neither over the other.
    scene.place("note2", props::note(), slab.moved(0, 0.12f, 0).tilted(80)).from(close).untouchable().touchShape();
    scene.place("note2Rock", block({3.4f, 0.9f, 2.8f}, Accent), slab.moved(0, 0.4f, -0.2f).tilted(-8))
        .from(close)
        .touchShape()
        .glides({0, 0.3f, 3.2f});
    props::pot(scene, "pot1", at.moved(6, 0, 3)).from(close);
    return close;
}

void buildOutside(Scene& scene, View& start) {
    buildGroundPuzzle(scene, start);
    // The block in its window, the lift's catch behind it, and the sixth symbol on the sill.
    const Spot window = Spot(on(WindowX, FaceZ)).seenFrom(start.eye());
    View& block = scene.view("camBlockPuzzle", on(WindowX + 1, FaceZ - 14), on(WindowX, FaceZ, SillY + 4));
    start.zoom("blockPuzzleZoom", on(-8, 38));
    Prop& rock = scene.place("rock", solids::block({WindowWidth - 1.2f, 5, 3}, theme().stone),
                             Spot(on(WindowX, FaceZ + 1.6f, SillY)));
    rock.from(block).touch(0.1f).slides({0, BlockRise, 0});
    rock.decorate(box({WindowWidth - 1, 0.5f, 3.1f}, theme().trim, 0.05f).at(0, 4.2f));
    Prop& empty = scene.place("Empty", {}, Spot(on(WindowX + 1, InnerZ - 0.8f, SillY)));
    const float catchTravel = props::fingerTravel(0.5f, 19.2f);
    empty.decorate(props::groove({catchTravel, 0}, 2).at(-catchTravel / 2, 0.2f, -0.3f));
    empty.place("liftActivator", props::handle({catchTravel, 0}, {1.4f, 1.6f}), {-catchTravel / 2, 0.9f, -0.4f})
        .from(block)
        .slides({catchTravel, 0, 0});
    scene.place("item_symbol6", symbolStone(5), Spot(on(WindowX + WindowWidth / 2 + 1.1f, FaceZ - 0.9f, 7.4f)))
        .from(block)
        .item(Level12::itemKinds[Level12::Items::Symbol6]);
    (void)window;

    // The fourth symbol lies among the stones before the face.
    scene.decorate(nature::rock(3).scaled(0.5f), Spot(on(-6.8f, 23.5f)));
    // Its box is kept upright as it lies, so that the turned axes of its slot do not carry it over the pot behind.
    scene.place("item_symbol4", symbolStone(3), Spot(on(-6, 22, 3.4f)).seenFrom(start.eye()).tilted(-25))
        .from(start)
        .item(Level12::itemKinds[Level12::Items::Symbol4])
        .untouchable()
        .touchUpright({1.9f, 1.9f, 1.0f});
    for (const auto& [name, x, z] : {std::tuple{"pot2", -10.0f, 34.0f}, {"pot3", 21.0f, 32.0f}, {"pot4", 11.0f, 21.0f}})
        props::pot(scene, name, Spot(on(x, z))).from(start);
}

/// The front door, and the ring's screw in it.
void buildDoor(Scene& scene, View& start) {
    const Spot at = Spot(on(0, FaceZ + 2));
    View& door = scene.view("camFrontDoor", on(0, FaceZ - 16), on(0, FaceZ, 8));
    start.zoom("frontDoorZoom");
    scene.decorate(episode1::gateway(DoorWidth, DoorHeight).at(0, 0, FaceZ - 0.4f) +
                   episode1::meanderBand(DoorWidth).at(0, DoorHeight + 1, FaceZ - 0.9f));
    // The workshop keeps its banners and a shade over its window, and the lift's bell hangs by the door.
    scene.decorate((episode1::banner(3.6f, 9).at(DoorWidth / 2 + 4, DoorHeight + 5, FaceZ - 0.4f)).withMirror() +
                   dressing::awning(WindowWidth + 3, 3).at(WindowX, WindowTop + 1.5f, FaceZ - 0.2f) +
                   rod({DoorWidth / 2 + 1.6f, DoorHeight + 1, FaceZ - 0.6f},
                       {DoorWidth / 2 + 1.6f, DoorHeight + 1, FaceZ - 2.2f}, 0.15f, theme().metal) +
                   cone(10, 0.9f, 0.3f, 1.4f, theme().metal).at(DoorWidth / 2 + 1.6f, DoorHeight - 0.6f, FaceZ - 2.2f) +
                   dressing::bunting(on(-HallX, FaceZ - 1, LedgeY + 1), on(HallX + 20, FaceZ - 1, LedgeY + 1)));
    // The shut leaf stands in the way in, so that nothing behind it can be touched. Its box ends at its face, short of
    // the screw set on it, and the trim round the screw is the leaf's own, so that only the screw's face takes the
    // ring.
    const Shape trim = ring(1.2f, 1.8f, 0.3f, theme().trim, 14);
    Prop& leaf = scene.place("frontDoor", props::door(DoorWidth, DoorHeight), at);
    leaf.from(door)
        .touch({DoorWidth, DoorHeight, 1.2f}, {0, DoorHeight / 2, 0})
        .touchShape(trim.at(0, 8, -0.8f))
        .glides({0, 0.5f - DoorHeight, 0});
    leaf.place("ringslot", trim, {0, 8, -0.8f}).untouchable();
    leaf.place("screw", props::closeSocket(polygon(12, 1.3f)), {0, 8, -0.7f}).from(door);
    leaf.place("ringScrew", ring(0.7f, 1.4f, 0.5f, theme().metal, 14), {0, 8, -1.1f}).untouchable();
    Prop& lintel = scene.place("Cylinder", prism(10, 0.5f, DoorWidth, theme().metal).rolled(90),
                               Spot(on(0, FaceZ - 1, DoorHeight + 2.6f)));
    lintel.untouchable();
    door.zoomArea("insideZoom", Spot(on(0, InnerZ + 1, DoorHeight / 2)), {DoorWidth - 1, DoorHeight - 1, 2});
    scene.via("camMenu", on(10, 0, 30), on(0, FaceZ, 24));
    Prop& sand = scene.attach("PParticlesSand", {}, Spot(on(0, CabZ, HallHeight - 0.5f)));
    sand.object().add<ParticleSystem>(episode1::fallingSand(2 * CabHalf, 4));
}

/// The lift: a cab in the hall behind the door with the lever under its cover, which rides up the slot to the ledge.
View& buildLift(Scene& scene) {
    Shape cab = box({2 * CabHalf, 0.8f, 2 * CabHalf}, theme().wood).at(0, -0.8f) +
                buildings::railing({{-CabHalf, 0, CabHalf}, {-CabHalf, 0, -CabHalf + 2}}, theme().metal) +
                buildings::railing({{CabHalf, 0, CabHalf}, {CabHalf, 0, -CabHalf + 2}}, theme().metal);
    for (float x : {-CabHalf + 0.4f, CabHalf - 0.4f})
        cab += box({0.6f, 16, 0.6f}, theme().metal).at(x, 0, CabHalf - 0.4f);
    cab += box({2 * CabHalf, 0.8f, 0.8f}, theme().metal).at(0, 16, CabHalf - 0.4f);
    Prop& lift = scene.place("elevator", cab, Spot(on(0, CabZ)));
    lift.untouchable().glides({0, LiftTravel, 0});
    View& inside = scene.view("camInside", lift.world(Spot(0, View::EyeHeight, 4)).facing(180));
    // The lever's box on a post at the cab's side, and its lid, which sinks into the post.
    const Spot box = Spot(-5.2f, 0, 0).yawed(90);
    lift.decorate(block({1.4f, 6, 1.4f}, theme().trim), box);
    Prop& cube = lift.place("Cube", block({3, 3.6f, 2}, theme().stone), box.moved(0, 6, 0));
    cube.untouchable();
    const float leverTravel = props::fingerTravel(1, 5.4f);
    cube.decorate(props::groove({0, -leverTravel}, 3).at(0, 1.8f + leverTravel / 2, 1.02f).yawed(180));
    cube.place("elevatorLever", props::handle({0, -leverTravel}, {1.2f, 1.2f}), {0, 1.8f + leverTravel / 2, 1.3f})
        .from(inside)
        .orient(Vec3::forward, Vec3::back)
        .slides({0, -leverTravel, 0});
    lift.place("elevatorCover", block({3.4f, 3.8f, 0.5f}, theme().trim), box.moved(0, 6, 1.8f))
        .untouchable()
        .glides({0, -4.4f, 0});
    return inside;
}

/// The left machine by the window: a socket for the raiser, whose bar runs out under the block, and its pump.
void buildLeftMachine(Scene& scene, View& inside) {
    const Spot at = Spot(on(WindowX + 3, InnerZ + 3)).seenFrom(on(-10, 80));
    View& close = scene.view("camLeftMachine", on(-12, InnerZ + 25), on(WindowX + 2, InnerZ, 4));
    inside.closeZoom("leftMachineZoom", on(-10, InnerZ + 9));
    scene.decorate(box({WindowWidth + 2, 0.6f, 1}, theme().trim).at(WindowX, WindowTop, InnerZ + 0.5f) +
                   box({5, 0.3f, 5}, theme().trim).at(WindowX, 0, InnerZ + 3));
    scene.place("placeRaiser", props::socket(rectangle(3.2f, 3.2f)), Spot(on(WindowX, InnerZ + 3, 0.1f)).tilted(90))
        .from(close);
    // The raiser's ram stands in the socket, and its bar reaches through the window's thickness under the block.
    const Shape ram = prism(8, 0.8f, BlockRise + 2.5f, theme().metal).at(0, -BlockRise - 2.5f, 3) +
                      box({4.6f, 0.5f, 6}, Accent).at(0, -0.5f, 0.4f) + box({2.4f, 1, 2.4f}, Accent).at(0, -1.2f, 3);
    scene.place("raiserLeft", ram, Spot(on(WindowX, FaceZ + 1.6f, SillY + 0.1f)))
        .from(close)
        .touch({4.6f, 2.4f, 7}, {0, -0.8f, 1.2f})
        .touchShape()
        .slides({0, BlockRise, 0});
    const float stroke = props::fingerTravel(0.95f, 22.8f);
    scene.decorate(pumpPost(6.5f), Spot(on(-7.5f, InnerZ + 4)));
    scene.place("leftRaiserP", pumpHandle(), Spot(on(-7.5f, InnerZ + 4, 6.5f - stroke)).seenFrom(close.eye()))
        .from(close)
        .slides({0, stroke, 0});
    // The raiser waits on the bench by the wall, touched where it is drawn and round its grip and ram for a larger
    // touch, but not round its foot, past which the raiser's socket on the floor shows.
    scene.decorate(box({6, 4, 3.4f}, theme().wood), Spot(on(-18, InnerZ + 7)).yawed(90));
    const Spot raiserSpot = Spot(on(-18, InnerZ + 7, 4.9f)).seenFrom(close.eye());
    scene.place("item_raiserPickup", raiserModel(), raiserSpot)
        .from(close)
        .item(Level12::itemKinds[Level12::Items::Raiser])
        .untouchable()
        .touchShape();
    scene.place("raiserFw", {}, raiserSpot)
        .from(close)
        .touch({3.2f, 2, 1.6f}, {0, 0.5f, 0})
        .forwardsTo("item_raiserPickup");
    props::pot(scene, "pot5", Spot(on(-19, 84))).from(inside);
    (void)at;
}

/// A hand on its rail over the five marks of its stops, and the dots that number it.
void buildHand(Scene& scene, View& inside, int k) {
    const Spot at = Spot(on(HandXs[k], InnerZ + 0.1f, HandY)).facing(180);
    const std::string suffix = std::to_string(k + 1);
    Prop& mount = scene.place("empHand" + suffix, plate(6.2f, 4.8f, 0.3f, theme().panel, 0.15f), at);
    mount.untouchable();
    View& close = mount.closeUp("camHand" + suffix, {7, 6});
    inside.zoom("hand" + suffix + "Zoom");
    const float travel = mount.fingerTravel(0.5f, {0, 0.6f, -0.5f}, Vec3::right);
    mount.decorate(props::groove({travel, 0}, 5).at(-travel / 2, 0.6f, -0.4f) +
                   glyphs::pips(k + 1, theme().ink).scaled(0.6f).at(0, 2, -0.45f));
    for (std::size_t stop = 0; stop < Level12::handStops.size(); ++stop)
        mount.decorate(glyphs::symbol(HandMarks[stop], episode1::Glaze).scaled(0.55f),
                       {-travel / 2 + travel * Level12::handStops[stop], -1, -0.45f});
    // Each hand stands in a bay of its own between pilasters, under a lintel that bears its number as the frieze
    // over the door gives it, on a sill.
    Shape bay = box({6.2f, 0.8f, 0.9f}, theme().trim).at(0, 2.9f, -0.45f) +
                glyphs::pips(k + 1, episode1::Glaze).scaled(1.1f).at(0, 2.9f, -0.92f) +
                episode1::meanderBand(6.2f).at(0, 4.1f, -0.05f) +
                box({6.4f, 0.5f, 1.2f}, theme().trim).at(0, -2.65f, -0.6f) +
                box({0.5f, 8.4f, 1}, theme().trim).at(3.05f, 0.6f, -0.5f);
    if (k == 0) bay += box({0.5f, 8.4f, 1}, theme().trim).at(-3.05f, 0.6f, -0.5f);
    mount.decorate(bay);
    const Shape hand = block({0.9f, 1.5f, 0.5f}, Accent).at(0, -0.2f) + ball(0.5f, Accent).at(0, 1.4f) +
                       cone(6, 0.35f, 0.05f, 0.8f, Accent).rolled(180).at(0, -0.2f);
    mount.place("hand" + suffix, touchable(hand, 0.4f), {-travel / 2, 0.6f, -0.5f}).from(close).slides({travel, 0, 0});
}

/// The hall: its hands, the frieze that says where each must point, the cupboard of the third note and its pots.
void buildHall(Scene& scene, View& inside) {
    buildLeftMachine(scene, inside);
    for (int k = 0; k < 3; ++k) buildHand(scene, inside, k);
    // Under the hands the wall wears a darker dado up to a moulding.
    const float handsMiddle = (HandXs[0] + HandXs[2]) / 2, handsSpan = HandXs[0] - HandXs[2] + 7.2f;
    scene.decorate(box({handsSpan, 3.6f, 0.3f}, theme().trim.shaded(0.8f)).at(0, 1.8f, -0.15f) +
                       box({handsSpan + 0.4f, 0.4f, 0.5f}, theme().trim).at(0, 3.7f, -0.25f),
                   Spot(on(handsMiddle, InnerZ + 0.1f, 0)).facing(180));
    // Over the door, the hall's builders drew each hand at its mark, its number in dots beside it. The board stays
    // low and wide, between the door and the roof.
    std::vector<Shape> hands;
    for (int k = 0; k < 3; ++k)
        hands.push_back(glyphs::pips(k + 1, episode1::Glaze).scaled(0.8f).at(-0.9f, 0.3f) +
                        cone(6, 0.3f, 0.05f, 0.7f, theme().ink).rolled(180).at(0.4f, 0.5f) +
                        glyphs::symbol(HandMarks[Level12::handAnswers[std::size_t(k)]], episode1::Glaze)
                            .scaled(0.8f)
                            .at(0.4f, -0.6f));
    scene.decorate(clues::plaque(glyphs::row(hands, 3.2f), 0.3f).scaled(1.3f),
                   Spot(on(0, InnerZ + 0.2f, DoorHeight + 2)).facing(180));

    // The cupboard of the third note, with the secret on its flap.
    const Spot cupboard = Spot(on(-9.5f, InnerZ + 0.6f, 11)).facing(180);
    scene.decorate(box({4.4f, 4.4f, 1.6f}, theme().trim), cupboard);
    scene.place("note3", props::note(), cupboard.moved(0, 2.2f, -0.2f)).from(inside);
    scene
        .place("flap", plate(3.8f, 3.8f, 0.4f, theme().stone) + pumpsUpClue().scaled(0.55f).at(0, 0, -0.5f),
               cupboard.moved(0, 2.2f, -0.9f))
        .untouchable()
        .swings(100, Vec3::left, {0, -1.9f, 0});
    scene.view("camActionFlap", on(-5, InnerZ + 16), cupboard.moved(0, 1, 0).position);
    scene.place("floorInner11", buildings::paving(10, 8, Shadow.shaded(1.4f)), Spot(on(0, 74, 0.03f))).untouchable();
    for (const auto& [name, x, z] : {std::tuple{"pot6", 17.0f, 70.0f}, {"pot7", -13.0f, 68.0f}})
        props::pot(scene, name, Spot(on(x, z))).from(inside);
}
/// Seven spinners in a row, whose channel runs through from end to end once each is home, under a shutter that the
/// hands open; the fifth symbol waits in a niche at the row's end.
void buildSpinners(Scene& scene, View& inside, const Vec3& top) {
    const Spot face = Spot(on(-24, 61, LedgeY + 7)).facing(180);
    View& view = scene.view("camTopLeft", face.moved(0.8f, -7, -22).position, face.moved(0.8f, 0, 0).position);
    inside.zoom("topLeftZoom", on(-11, 72, LedgeY), top);
    scene.decorate(
        block({22, 16, 3}, theme().rock).at(1, -7, 1.9f) + box({23, 1.2f, 3.6f}, theme().trim).at(1, 9, 1.9f), face);
    constexpr float Pitch = 1.95f;
    const float span = Pitch * float(Level12::SpinnerCount - 1);
    scene.decorate(plate(span + 5.5f, 5, 0.5f, theme().panel, 0.2f).at(0.8f, 0, 0.1f) +
                       box({span + 6.5f, 0.8f, 1.4f}, theme().trim).at(0.8f, 2.6f, -0.3f) +
                       box({span + 6.5f, 0.8f, 1.4f}, theme().trim).at(0.8f, -3.2f, -0.3f),
                   face);
    // The fixed channel: in at the left, between the spinners, and out at the right with its arrow.
    Shape channel = plate(1.4f, 0.35f, 0.05f, episode1::Glaze, 0).at(-span / 2 - 1.7f, 0, -0.3f) +
                    plate(1.4f, 0.35f, 0.05f, episode1::Glaze, 0).at(span / 2 + 1.7f, 0, -0.3f) +
                    glyphs::triangle(episode1::Glaze).rolled(-90).scaled(0.6f).at(span / 2 + 2.6f, 0, -0.3f);
    for (int k = 0; k + 1 < Level12::SpinnerCount; ++k)
        channel += plate(0.5f, 0.35f, 0.05f, episode1::Glaze, 0).at(-span / 2 + Pitch * (float(k) + 0.5f), 0, -0.3f);
    scene.decorate(channel, face);
    const Shape dialFace = plate(1.7f, 0.35f, 0.05f, episode1::Glaze, 0).at(0, 0, -0.28f) +
                           glyphs::triangle(episode1::Glaze).rolled(-90).scaled(0.45f).at(0.75f, 0, -0.3f);
    const char* names[] = {"upS1", "upS2", "upS3", "upS4", "upS5", "upS6", "upS7"};
    for (int k = 0; k < Level12::SpinnerCount; ++k)
        scene
            .place(names[k], props::dial(0.88f, Vec3::back, dialFace),
                   face.moved(-span / 2 + Pitch * float(k), 0, -0.25f))
            .from(view)
            .orient({0, 0, 1}, towardsViewer);
    const Spot niche = face.moved(span / 2 + 2.7f, 0, -0.2f);
    scene.decorate(ring(1.1f, 1.5f, 0.4f, theme().trim, 12), niche);
    scene.place("item_symbol5", symbolStone(4), niche.moved(0, 0, -0.3f))
        .from(view)
        .item(Level12::itemKinds[Level12::Items::Symbol5]);
    scene
        .place("puzzleCover",
               plate(span + 6, 4.4f, 0.5f, theme().stone, 0.2f) + episode1::meanderBand(span + 4).at(0, -1.2f, -0.55f),
               face.moved(0.8f, -0.2f, -0.9f))
        .untouchable()
        .glides({0, 5.2f, 0});
    props::pot(scene, "pot8", Spot(on(-38, 66, LedgeY))).from(view);
}

/// The chest in its frame: held high on its holder until the raiser takes its weight, then let down to the floor.
/// The symbol stand stands beside it, and the stone of symbols turns in the rock above.
void buildChest(Scene& scene, View& inside, const Vec3& top) {
    const Spot base = Spot(on(20, 63, LedgeY)).facing(180);
    View& view = scene.view("camTopChest", base.moved(-6.2f, 0, -30).position, base.moved(-6.2f, 9, 0).position);
    inside.zoom("topChestZoom", on(9, 86, LedgeY), top);
    scene.decorate(
        block({36, 24, 3}, theme().rock).at(-7, 0, 4.5f) + box({37, 1.4f, 3.6f}, theme().trim).at(-7, 24, 4.5f), base);
    const float frameHeight = ChestRise + 6;
    Prop& frame = scene.place("frame",
                              block({1.4f, frameHeight, 2}, theme().trim).at(-4.3f, 0).withMirror() +
                                  box({10, 1.2f, 2.4f}, theme().trim).at(0, frameHeight),
                              base);
    frame.untouchable();

    // The chest stands on the raiser's head, which rises from the floor.
    constexpr float Head = 0.6f;
    Prop& chestFrame = scene.place("empChest", {}, base.moved(0, Head, 0));
    Prop& chest =
        chestFrame.place("chest", block({6, 4, 4}, theme().wood) + box({6.3f, 0.4f, 4.3f}, theme().trim).at(0, 3.9f) +
                                      box({6.3f, 0.4f, 4.3f}, theme().trim).at(0, 0.2f));
    chest.untouchable().slides({0, ChestRise, 0});
    chest.place("item_symbol1", symbolStone(0), {-1.6f, 2.6f, -2.3f})
        .from(view)
        .item(Level12::itemKinds[Level12::Items::Symbol1]);
    Prop& keyhole = chest.place("slot", props::closeSocket(polygon(6, 0.8f)), {1.6f, 2.6f, -2.1f});
    keyhole.from(view).orient({0, 1, 0}, towardsViewer);
    keyhole.place("placedKey", props::key(polygon(6, 0.6f)).shape.scaled(0.7f), {0, 0, -0.3f}).untouchable();
    // The drawer is a tray, open at the top: the note stands in it, and the portal's key lies flat in it, low enough
    // to pass under the keyhole as the drawer slides out.
    const Paint drawerStone = theme().stone;
    Prop& drawer = chest.place("chestLid",
                               box({5, 0.2f, 3.6f}, drawerStone).at(0, -0.5f) +
                                   box({5, 1.2f, 0.3f}, drawerStone).at(0, 0, -1.65f) +
                                   box({5, 1.2f, 0.3f}, drawerStone).at(0, 0, 1.65f) +
                                   box({0.3f, 1.2f, 3}, drawerStone).at(2.35f, 0).withMirror(),
                               {0, 0.8f, 0});
    drawer.untouchable().glides({0, 0, -3.6f});
    drawer.place("note1", props::note(), {-1.3f, 1.3f, -0.2f})
        .from(view)
        .orient({0, 0, 1}, Vec3::up)
        .untouchable()
        .touchShape();
    // Out in front of the chest it rises out of the tray, and stands up on its way to where it is taken.
    drawer.place("item_portalKey", props::portalKey(), {1.1f, 0.1f, -0.2f})
        .from(view)
        .moves([](float value) {
            constexpr float Lifted = 0.4f, Clear = 1.0f, Up = 1.9f;
            if (value <= Lifted) return Spot(0, Clear * smoothStep(0, Lifted, value), 0).tilted(90);
            const float standing = smoothStep(Lifted, 1, value);
            return Spot(0.1f * standing, lerp(Clear, Up, standing), -0.4f * standing).tilted(90 * (1 - standing));
        })
        .item(Level12::itemKinds[Level12::Items::Key])
        .untouchable()
        .touchShape();

    // The holder: two pins under the chest's edges where it rests, clear of the raiser, which the lever draws back
    // into the rock.
    const float held = Level12::ChestHeld * ChestRise + Head;
    scene.place("empTopHolder", {}, base.moved(0, held, 0))
        .place("topHolder", box({1.2f, 0.7f, 4.4f}, Accent).at(2.6f, -0.35f).withMirror())
        .untouchable()
        .glides({0, 0, 5});
    scene.place("empRaiserTop", {}, base);
    scene
        .place("raiserTop",
               prism(8, 1, ChestRise, theme().metal).at(0, -ChestRise) +
                   box({3, Head - 0.05f, 3}, Accent).at(0, Head / 2 - 0.025f),
               base)
        .from(view)
        .slides({0, ChestRise, 0});
    // The jack's place is a frame round the hole that its ram rises from.
    scene
        .place("placeRaiserTop", touchable(rim(rectangle(4, 4), 0.24f, 0.25f, Accent), 0.5f),
               base.moved(0, 0.1f, 0).tilted(90))
        .from(view);

    // The pump beside the chest, and the lever on the right post.
    const float stroke = props::fingerTravel(0.95f, 25);
    scene.decorate(pumpPost(6.5f), base.moved(-6.7f, 0, -1));
    scene.place("empTopP", {}, base.moved(-6.7f, 6.5f - stroke, -1))
        .place("topP", pumpHandle())
        .from(view)
        .slides({0, stroke, 0});
    const float leverTravel = props::fingerTravel(0.5f, 25);
    Prop& leverMount = scene.place("empTopLever", {}, base.moved(4.9f, 10, -1.2f));
    leverMount.place("hole2", props::groove({0, -leverTravel}, 2)).untouchable();
    leverMount.place("topLever", props::handle({0, -leverTravel}, {1.4f, 1.4f}), {0, 0, -0.3f})
        .from(view)
        .slides({0, -leverTravel, 0});

    // The stand of six slots in two rows of three, read as a line of writing, its order beginning at the sun, and the
    // puller that hides the chest's key. The slots stand a fingertip apart as the chest's view sees them.
    const Spot standAt = base.moved(-13, 0, -2);
    Prop& stand = scene.place(
        "stand", block({9, 8, 2.4f}, theme().stone) + box({9.6f, 0.6f, 2.8f}, theme().trim).at(0, 8), standAt);
    stand.untouchable();
    stand.decorate(plate(8.6f, 4.6f, 0.2f, theme().panel, 0.1f).at(0, 5.3f, -1.2f) +
                   glyphs::symbol(SunGlyph, episode1::Glaze).scaled(0.8f).at(-3.6f, 6.4f, -1.5f));
    constexpr float SlotPitch = 2.2f, RowPitch = 2.1f, TopRow = 6.4f;
    // A symbol set in a slot rests on the front of its rim, clear of the slots beside it: the slot's place lies that
    // far before the socket.
    constexpr float SeatDepth = 0.28f;
    Model socket = props::socket(polygon(8, 0.66f));
    socket.shape = socket.shape.at(0, 0, SeatDepth);
    const char* slotNames[] = {"slot1", "slot2", "slot3", "slot4", "slot5", "slot6"};
    // Each slot is touched over its own share of the panel, upright whatever axes its seat gives it, so that none
    // reaches over the next.
    for (int k = 0; k < Level12::SymbolCount; ++k)
        stand
            .place(slotNames[k], socket,
                   {SlotPitch * (float(k % 3) - 1), TopRow - RowPitch * float(k / 3), -1.35f - SeatDepth})
            .from(view)
            .untouchable()
            .touchUpright({SlotPitch - 0.1f, RowPitch - 0.1f, 0.6f}, {0, 0, SeatDepth - 0.2f})
            .seats(symbolShape(0), Level12::SymbolPose);
    const Spot keyNiche = standAt.moved(2.4f, 2, -1.25f);
    stand.decorate(rim(rectangle(3.2f, 2), 0.3f, 0.2f, theme().trim), {2.4f, 2, -1.25f});
    // The key's box stays upright in its niche, whatever axes its slot gives it, short of the pump beside the stand.
    scene.place("item_bp4", props::key(polygon(4, 0.7f)), keyNiche.moved(0, 0, 0.3f))
        .from(view)
        .item(Level12::itemKinds[Level12::Items::ChestKey])
        .untouchable()
        .touchUpright({2.2f, 2.2f, 1});
    stand
        .place("puller",
               plate(3, 1.8f, 0.4f, theme().stone) +
                   glyphs::chevron(theme().ink).rolled(90).scaled(0.5f).at(0, 0, -0.45f),
               {2.4f, 2, -1.5f})
        .touch(0.05f)
        .glides({-3.4f, 0, 0});
    scene.place("hintRight", plate(2.4f, 1.2f, 0.2f, theme().panel, 0.1f), standAt.moved(-2.6f, 2, -1.3f))
        .untouchable();

    // The stone of symbols in the rock above the chest: a window shows the top of it, and as it turns the symbols
    // pass through the window in the stand's order, from the sun.
    const Spot wheelAt = base.moved(-13, 16.5f, 2.6f);
    Prop& rotator = scene.place("rotator", disc(4.6f, 0.6f, theme().stone, 28), wheelAt);
    rotator.untouchable().orient({0, 0, 1}, Vec3::forward);
    const float step = 360.0f / float(Level12::SymbolCount + 1);
    rotator.decorate(
        glyphs::symbol(SunGlyph, episode1::Glaze).scaled(1.5f).at(Spot(polar(3.3f, 0)).position + Vec3{0, 0, -0.7f}));
    for (int k = 0; k < Level12::SymbolCount; ++k) {
        const int symbol = Level12::correctSlots[std::size_t(k)] - Level12::FirstSymbol;
        const Vec2 at = polar(3.3f, step * float(k + 1));
        rotator
            .place("sym" + std::to_string(symbol + 1), glyphs::symbol(SymbolGlyphs[symbol], theme().ink).scaled(1.5f),
                   {at.x, at.y, -0.7f})
            .untouchable();
    }
    // The window over the stone: the rock covers all but its top, where one symbol at a time passes.
    scene.decorate(box({13, 7.8f, 0.8f}, theme().rock).at(0, -2, -0.9f) +
                       box({4.4f, 5.4f, 0.8f}, theme().rock).at(-4.4f, 4.6f, -0.9f).withMirror() +
                       rim(rectangle(4.6f, 3.4f), 0.4f, 0.9f, theme().trim).at(0, 3.6f, -1.1f) +
                       box({13.4f, 0.8f, 1.4f}, theme().trim).at(0, 7.7f, -0.9f),
                   wheelAt);
    scene.view("camShowRotation", Spot(wheelAt.moved(0, -1, -15).position).lookingAt(wheelAt.moved(0, 2, 0).position));
    props::pot(scene, "pot9", base.moved(9, 0, -2)).from(view);
}

/// The portal's dais at the ledge's far end, and the second symbol at its foot.
void buildPortal(Scene& scene, View& inside, const Vec3& top) {
    const Spot at = Spot(on(48, 64, LedgeY)).facing(180);
    View& view = scene.view("camPortalTop", at.moved(0, 0, -26).position, at.moved(0, 9, 0).position);
    inside.zoom("climbPortal", on(27, 88, LedgeY), top);
    episode1::portalRing(view, at, {.socket = "portalPlacement", .placedKey = "chestKeyPlaced"});
    scene.place("item_symbol2", symbolStone(1), Spot(on(43, 71, LedgeY + 1)).seenFrom(view.eye()).tilted(-30))
        .from(view)
        .item(Level12::itemKinds[Level12::Items::Symbol2]);
    scene.decorate(nature::rubble(5).scaled(0.4f), Spot(on(38, 73, LedgeY)));
    for (const auto& [name, x, z] : {std::tuple{"pot10", 53.0f, 75.0f}, {"pot13", 36.0f, 62.0f}})
        props::pot(scene, name, Spot(on(x, z, LedgeY))).from(view);
}

/// The ledge: the third symbol in a crack by the lift's landing, and the three stations.
void buildLedge(Scene& scene, View& inside) {
    const Vec3 top = inside.eye() + Vec3{0, LiftTravel, 0};
    const Spot crack = Spot(on(-8, 80, LedgeY + 0.5f)).seenFrom(top).tilted(-60);
    scene.place("item_symbol3", symbolStone(2), crack).from(inside).item(Level12::itemKinds[Level12::Items::Symbol3]);
    scene.place("symbolFw", {}, crack).from(inside).touch({3.4f, 3.4f, 3.4f}).forwardsTo("item_symbol3");
    buildSpinners(scene, inside, top);
    buildChest(scene, inside, top);
    buildPortal(scene, inside, top);
}
} // namespace

template <>
void buildLevelScene<12>() {
    Scene scene(12, Level12::bindings, Level12::zooms, noonTheme);
    buildLand(scene);
    buildCliff(scene);
    View& start = scene.view("camMain", on(0, 4), on(0, FaceZ, 15));
    buildOutside(scene, start);
    buildDoor(scene, start);
    View& inside = buildLift(scene);
    buildHall(scene, inside);
    buildLedge(scene, inside);
    scene.finish();
}

} // namespace tolvane
