#include "engine/math/Functions.h"
#include "levels/episode1/6/Level6.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Nature.h"

// The weighing yard: a walled court of the valley's traders at noon, where four stone machines weigh out numbers on
// their dials. Two machines stand outside the wall, one of them behind a block that sinks away; the front door turns on
// four spinners; inside stand the other two machines, a stamper that presses lenses, a cover in the wall, and two
// towers between which a beam of light is sent down onto the key's compartment beside the portal.
namespace tolvane {
namespace {

using namespace solids;

/// The valley at noon: the sun high and white, the stone bleached pale, the sky deep, the shadows short.
constexpr Theme yardTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xd8b983);
    theme.path = Color::hex(0xf1e0b8);
    theme.stone = Color::hex(0xeed9ae);
    theme.rock = Color::hex(0xc98a52);
    theme.trim = Color::hex(0x7d4f3c);
    theme.horizon = Color::hex(0xf7e6c0);
    theme.zenith = Color::hex(0x2390b8);
    theme.sun = {0.7f, 0.64f, 0.52f};
    theme.sunDirection = {0.2f, 0.8f, -0.55f};
    return theme;
}();

constexpr float WallZ = 70, WallHeight = 18, DoorWidth = 12, DoorHeight = 14;
constexpr float TowerX = 36, TowerZ = 150, TowerSide = 16, TowerTop = 34, TowerDoorHeight = 15;
/// How far the pyramid lifts its emitter over the whole of its value, and the emitter's height on it at the bottom.
constexpr float PyramidTravel = 9.2f, EmitterHeight = 3;
/// The viewer on the left tower: where it turns, and how far before its mast the glass stands that the beam must meet.
constexpr float GlassAhead = 2.5f;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

const Vec3 PyramidFoot = on(TowerX - 5.5f, TowerZ, TowerTop);
const Vec3 ViewerAxis = on(-TowerX + 4, TowerZ, TowerTop);
const Vec3 TargetAt = on(-4, TowerZ, 7);

/// The beam's height over the tower tops at a value of the pyramid.
float beamHeight(float pyramid) {
    return TowerTop + EmitterHeight + PyramidTravel * pyramid;
}

Vec3 lensPosition();

float glassHeight() {
    return beamHeight((Level6::LaserHeightLow + Level6::LaserHeightHigh) / 2);
}

float glassRadius() {
    return PyramidTravel * (Level6::LaserHeightHigh - Level6::LaserHeightLow) / 2;
}

Vec3 lensPosition() {
    return ViewerAxis + Vec3{0, glassHeight() - TowerTop, 0};
}

/// A machine's number, and the dial as it must read, on a plaque that shows what opens this.
Shape readingPlaque(const Level6::Reading& wanted) {
    std::vector<Shape> columns;
    for (int k = 0; k < Level6::MachineCount; ++k) {
        if (wanted[k] == Level6::Any) continue;
        columns.push_back(glyphs::pips(k + 1).scaled(0.7f).at(0, 1.2f) + clues::dial(4, float(wanted[k])).scaled(1.4f));
    }
    return clues::plaque(glyphs::row(columns, 2.4f), 0.5f);
}

/// Four marks round a dial, clockwise from the top: none, then one, two and three pips.
Shape dialFace(float radius) {
    Shape face = clues::ticks(4, radius, theme().ink);
    for (int value = 1; value < 4; ++value)
        face += glyphs::pips(value).scaled(0.35f).at(Spot(onCircle(radius + 0.7f, 90.0f * float(value))));
    return face;
}

/// One weighing machine: a lever in a groove on the left with three stops, three switches whose rows stand at the
/// lever's stops with the number that each gives, and the dial on top that reads the number out. A switch that is
/// missing at first leaves a hollow as long as its run, so that the switch, once fitted, slides within it.
View& buildMachine(Scene& scene, View& from, int number, const Spot& spot, std::string_view zoomName,
                   std::string_view camera, int missingSwitch = 0) {
    const std::string name = "newMachine" + std::to_string(number);
    Prop& body = scene.place(name, block({9, 10, 3}, theme().stone), spot);
    body.untouchable();
    const Spot face{0, 5.2f, -1.55f};
    body.decorate(props::panel({8, 7.6f}).at(face.position) + box({9.6f, 0.8f, 3.6f}, theme().trim, 0.2f).at(0, 10) +
                  glyphs::pips(number).scaled(0.9f).at(3.2f, 8.9f, -1.9f) +
                  episode1::meanderBand(8).at(0, 0.8f, -1.56f));
    View& close = body.closeUp(camera, {9.6f, 11.5f}, Spot(0, 5.6f, -1.6f));
    from.zoom(zoomName);
    const float reach = distance(close.eye(), body.world(face).position);
    const float leverTravel = props::fingerTravel(0.5f, reach), switchTravel = props::fingerTravel(2, reach);
    const float bottom = 2.2f;

    const Spot groove = face.moved(-2.6f, bottom - face.position.y, -0.05f);
    body.decorate(props::groove({0, leverTravel}, 3), groove);
    body.place(name + ".l1", props::handle({0, leverTravel}, {1.6f, 1}), groove.moved(0, 0, -0.1f))
        .from(close)
        .touch({2.2f, 1.6f, 1.6f});
    for (int k = 0; k < 3; ++k) {
        const float y = bottom + leverTravel * Level6::switchLeverStops[k];
        const Spot row = groove.moved(4.2f, y - bottom, 0);
        body.decorate(plate(2.6f, 0.12f, 0.03f, theme().ink, 0).at(-2.4f, 0), row);
        body.decorate(props::groove({-switchTravel, 0}, 2), row.moved(switchTravel / 2, 0));
        body.decorate(glyphs::pips(Level6::switchValues[k]).scaled(0.45f), row.moved(1.6f, 0, -0.05f));
        Prop& part = body.place(name + ".r" + std::to_string(k + 1), props::handle({-switchTravel, 0}, {1, 0.7f}),
                                row.moved(switchTravel / 2, 0, -0.1f));
        part.from(close).touch({1.1f, 0.9f, 1.4f});
        if (k + 1 == missingSwitch)
            body.place("placeMachine" + std::to_string(number), props::socket(rectangle(switchTravel + 1.4f, 1, 0.2f)),
                       row.moved(0, 0, 0.02f))
                .from(close);
    }
    body.place(name + ".weight", props::dial(1.3f, Vec3::forward, dialFace(1.2f)), {0, 8.6f, -1.8f})
        .from(close)
        .untouchable();
    return close;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 80}, 240, 6);
    land.pad(on(0, 110), 130, 110).path({on(3, -50), on(0, 0), on(0, WallZ)});
    scene.decorate(episode1::dress(land, 34));
    episode1::sky(scene, north - 25, 6);
    ambience::birds(scene, on(-20, 200, 110), 70, theme().trim);
    scene.emit(effects::motes({90, 16, 110}, Color::hex(0xfff4d8)), on(0, 90, 12));
    scene.decorate(episode1::butte(40, 55, 2).at(-150, 0, 260) + episode1::butte(30, 40, 5).at(170, 0, 230));
}

/// The yard's wall with its door, and the stones on its parapet that fall when touched.
void buildWall(Scene& scene, View& start) {
    Prop& walls = scene.place("walls", {}, Spot(on(0, WallZ)));
    const float side = 46;
    walls.decorate((episode1::wall(side, WallHeight, 5).at(DoorWidth / 2 + 4 + side / 2, 0) +
                    episode1::wall(100, WallHeight, 5).yawed(90).at(DoorWidth / 2 + 6 + side, 0, 50))
                       .withMirror() +
                   episode1::gateway(DoorWidth, DoorHeight) +
                   episode1::wall(DoorWidth + 8, WallHeight - DoorHeight - 3.5f, 5).at(0, DoorHeight + 3.5f) +
                   episode1::banner(3.5f, 8).at(DoorWidth / 2 + 8, WallHeight - 1, -2.6f).withMirror());
    // Stones loose on the parapet, and three pieces already fallen below.
    for (int k = 1; k <= 8; ++k) {
        const float x = (k % 2 == 0 ? 1.0f : -1.0f) * (9 + 2.3f * float(k));
        const Spot top = Spot(on(x, WallZ - 1.5f, WallHeight + 0.9f)).seenFrom(start.eye());
        Prop& stone = scene.place(numbered("falling", k), nature::rock(k).scaled(0.3f), top);
        stone.from(start).touch(0.6f).follows({{0, top},
                                               {0.7f, top.moved(0, -WallHeight * 0.6f, -3).rolled(50)},
                                               {1, top.moved(0, -WallHeight - 0.3f, -4.5f).rolled(95)}});
        // The fifth stone was the parapet's keystone, and sand runs from the gap that it leaves.
        if (k != 5) continue;
        Prop& sand = scene.attach("PParticlesSand (1)", {}, top.moved(0, -0.4f, 0));
        sand.object().add<ParticleSystem>(episode1::fallingSand(2, 2, 40));
    }
    for (int k = 1; k <= 3; ++k)
        scene
            .place(k == 1 ? "downPiece" : numbered("downPiece", k), nature::rock(10 + k).scaled(0.3f),
                   Spot(on(k == 2 ? -24.0f : 10.0f + 8 * float(k), WallZ - 6, 0.3f)).yawed(40.0f * k))
            .untouchable();
}

void buildConduit(Scene& scene, View& top);
void buildLever(Scene& scene, View& top);

/// The two machines outside the wall: the third in the open, the second behind a block that a puller lets sink.
void buildOutside(Scene& scene, View& start) {
    const View& third =
        buildMachine(scene, start, 3, Spot(on(15, 36)).seenFrom(start.eye()), "machine3Zoom", "camMachine3");
    Prop& thirdBody = scene["newMachine3"];
    thirdBody
        .place("insides", ring(0.6f, 1.3f, 0.2f, theme().metal, 10) + disc(0.5f, 0.25f, theme().trim, 10),
               {-3.3f, 8.6f, -1.6f})
        .untouchable();
    scene.place("note1", props::note(), thirdBody.world(Spot(-3.3f, 10.45f, -1.2f).tilted(-25))).from(third);

    const Spot blockAt = Spot(on(-8.5f, 38)).seenFrom(start.eye());
    buildMachine(scene, start, 2, Spot(on(-10, 50)).seenFrom(start.eye()), "machine2Zoom", "camMachine2");
    Prop& block = scene.place("firstBlock", solids::block({11, 13, 5}, theme().stone), blockAt);
    // The block answers for itself as the way to its close-up, below; it only hides the machine behind it.
    block.from(start).untouchable().glides({0, -13.2f, 0});
    block.decorate(episode1::meanderBand(10).at(0, 12, -2.55f) +
                   readingPlaque(Level6::hintFlapOpensAt).scaled(0.8f).at(0, 8.6f, -2.6f));
    const Spot niche{0, 3.6f, -2.5f};
    block.decorate(box({6.4f, 4.4f, 0.3f}, theme().panel, 0.1f), niche.moved(0, 0, 0.1f));
    block.place("hintFlap", plate(6.2f, 4.2f, 0.4f, theme().trim, 0.1f), niche.moved(0, 0, -0.3f))
        .swings(100, Vec3::right, {0, 2.1f, -0.4f});
    View& hint = block.closeUp("camLeftMachineHint", {11, 11}, Spot(0, 6.2f, -2.5f));
    // The way to the close-up is touched on the block itself, its front and the sides that show.
    const Spot hintZoomAt = block.world(Spot(0, 6.5f, -3));
    start.zoomArea("leftMachineHintZoom", hintZoomAt, {11, 13, 2})
        .untouchable()
        .touchShape(solids::block({11, 13, 5}, theme().stone).at(Spot(0, 6.5f, -3).inverse()));
    Prop& pullHome = block.place("firstHint", plate(5, 3.6f, 0.2f, theme().panel, 0.05f), niche.moved(0, 0, 0.05f));
    pullHome.untouchable();
    const float pulled = props::fingerTravel(0.5f, distance(hint.eye(), block.world(niche).position));
    pullHome.decorate(props::groove({0, -std::min(pulled, 2.6f)}, 2).at(0, 1.3f, -0.15f));
    block.place("puller1", props::handle({0, -pulled}, {1.6f, 1.2f}), niche.moved(0, 1.3f, -0.25f))
        .from(hint)
        .touch({2.4f, 2, 1.5f});
    scene.via("camActionMachine3", on(2, 14, 16), on(-10, 44, 6));
}

/// The door in the wall: four spinners behind four slots, and in its upper corners the two stones that come out when
/// the second and the third machine read one.
View& buildFrontDoor(Scene& scene, View& start) {
    Prop& walls = scene["walls"];
    Prop& door = walls.place("frontDoor", props::door(DoorWidth, DoorHeight), Spot(0, 0, 1.2f));
    door.glides({0, -DoorHeight - 0.2f, 0});
    const Spot centre{0, 7.4f, -0.9f};
    door.place("puzzle", disc(5.2f, 0.3f, theme().panel, 24), centre.moved(0, 0, 0.1f)).untouchable();
    // The arrow that the spinners must follow sits in their midst, where no slot slides over it.
    door.decorate(glyphs::arrow(theme().ink).rolled(90).scaled(1.4f), centre.moved(0, 0, -0.15f));
    View& close = door.closeUp("camFrontDoor", {15, 16}, centre.moved(0, 0.4f, 0));
    start.zoom("frontDoorZoom");
    start.zoomArea("insideZoom", Spot(on(0, WallZ + 2, DoorHeight / 2)), {DoorWidth, DoorHeight, 3});
    const Shape arrowFace = glyphs::arrow(theme().ink).scaled(1.1f) + clues::ticks(4, 1.2f, theme().ink);
    const std::array<std::string_view, 4> spinners{"spinnerTop", "spinnerRight", "spinnerBottom", "spinnerLeft"};
    const std::array<Vec2, 4> offsets{Vec2{0, 3}, {3, 0}, {0, -3}, {-3, 0}};
    for (int k = 0; k < 4; ++k) {
        const Spot at = centre.moved(offsets[k].x, offsets[k].y, -0.3f);
        door.place(spinners[k], props::dial(1.35f, Vec3::forward, arrowFace), at).from(close);
        // Each slot is a little narrower than the spacing of the spinners, so that no slot reaches over the corner of
        // its neighbour, nor, drawn aside, over its spinner.
        door.place(numbered("slot", k + 1), plate(2.9f, 2.9f, 0.35f, theme().stone, 0.1f), at.moved(0, 0, -0.5f))
            .from(close)
            .touch({2.9f, 2.9f, 0.6f})
            .glides({offsets[k].x * 0.95f, offsets[k].y * 0.95f, 0});
    }
    // The two stones left and right of the door, with the number of their machine and the reading that they wait for:
    // a dial ringed with the pips of a machine's dial, its hand on the one that it must show.
    const auto hintStone = [&](std::string_view name, int machine, float x) {
        Shape dial = clues::dial(4, 1).scaled(1.4f);
        for (int value = 1; value < 4; ++value)
            dial += glyphs::pips(value).scaled(0.35f).at(Spot(onCircle(1.05f, 90.0f * float(value))));
        const Shape face = clues::plaque(glyphs::pips(machine).scaled(0.7f).at(0, 1.9f) + dial, 0.3f)
                               .scaled(1.05f)
                               .at(0, -0.3f, -0.45f);
        door.place(name, block({3.8f, 4.6f, 0.8f}, theme().stone) + face.at(0, 2.3f), Spot(x, 9.3f, -0.6f))
            .untouchable()
            .glides({0, 0, -0.9f});
    };
    hintStone("doorHintLeft", 2, -3.9f);
    hintStone("doorHintRight", 3, 3.9f);
    // Pipes run from the two outer machines to their stones.
    scene
        .place("pipeFirst",
               tube({on(15, 37.8f, 1), on(15, 64, 1), on(DoorWidth / 2 + 1.5f, 66.5f, 1),
                     on(DoorWidth / 2 + 1.5f, 66.5f, 11)},
                    0.35f, theme().metal),
               {})
        .untouchable();
    return close;
}

/// Inside the wall: the court with the first and fourth machine, the stamper, the cover and the note's chest.
View& buildCourt(Scene& scene) {
    View& court = scene.view("camInside", on(0, 84), on(0, 140, 12));
    scene.decorate(buildings::paving(90, 80).at(0, 0.02f, 115));
    // The first machine's middle switch is missing; its part fits the hollow where it should stand.
    buildMachine(scene, court, 1, Spot(on(-14, 120)).seenFrom(court.eye()), "machine1Zoom", "camMachine1", 2);
    buildMachine(scene, court, 4, Spot(on(14, 120)).seenFrom(court.eye()), "machine4Zoom", "camMachine4");
    scene.place("weight", prism(8, 1.1f, 1.6f, theme().metal), Spot(on(19.5f, 116, 0))).untouchable();
    scene.place("pipe4", tube({on(14, 121.6f, 1), on(26, 121.6f, 1), on(30, 106, 1)}, 0.35f, theme().metal), {})
        .untouchable();
    props::pot(scene, "pot6", on(-10, 106)).from(court);
    // The pots stand clear of the fourth machine and of the mark to the key's court.
    props::pot(scene, "pot7", on(27, 128)).from(court);
    props::pot(scene, "pot8", on(-9, 132)).from(court);
    scene
        .place("Cylinder", prism(10, 1.6f, 9, theme().stone) + disc(2.2f, 0.8f, theme().trim, 10).at(0, 9),
               Spot(on(-16, 90)))
        .untouchable();
    scene.place("Cube", block({4, 3, 4}, theme().wood), Spot(on(17, 90)).yawed(20)).untouchable();
    scene
        .place("sign1", episode1::stele(3, 5) + glyphs::arrow().rolled(-90).scaled(1.2f).at(0, 3.4f, -0.7f),
               Spot(on(-20, 136)).seenFrom(court.eye()))
        .untouchable();
    scene
        .place("sign2", episode1::stele(3, 5) + glyphs::arrow().rolled(90).scaled(1.2f).at(0, 3.4f, -0.7f),
               Spot(on(20, 136)).seenFrom(court.eye()))
        .untouchable();
    return court;
}

/// The stamper: a press between two doors that the first and second machine open. The raw glass waits on a shelf
/// behind the doors; the button drops the press on what lies on the anvil.
void buildStamper(Scene& scene, View& court) {
    const Spot at = Spot(on(-32, 104)).seenFrom(court.eye());
    Prop& shop = scene.place("aw", {}, at);
    shop.decorate(box({13, 12, 5}, theme().trim, 0.3f).at(0, 0, 1.6f) +
                  box({14, 1.2f, 6}, theme().stone, 0.3f).at(0, 12));
    shop.place("lensMachine",
               block({7, 1.4f, 3}, theme().stone) + rod({-3, 1.4f, 0}, {-3, 10, 0}, 0.3f, theme().metal) +
                   rod({3, 1.4f, 0}, {3, 10, 0}, 0.3f, theme().metal) +
                   box({7.4f, 1, 1.4f}, theme().metal, 0.2f).at(0, 10),
               Spot(-1, 0, -0.4f))
        .untouchable();
    // The press comes down onto the top of the glass on the anvil, and no further.
    constexpr float PressedAt = 2.25f;
    shop.place("smasher", block({3, 2.2f, 2}, theme().metal) + box({3.2f, 0.3f, 2.2f}, theme().trim, 0.1f).at(0, -0.1f),
               Spot(-1, 7, -0.4f))
        .untouchable()
        .follows({{0, at.moved(-1, 7, -0.4f)}, {0.35f, at.moved(-1, PressedAt, -0.4f)}, {1, at.moved(-1, 7, -0.4f)}});
    const Spot anvil{-1, 1.45f, -0.4f};
    View& close = shop.closeUp("camInsideLeft", {14, 13}, Spot(0, 6, -2.4f));
    court.zoom("insideLeftZoom");
    shop.place("placeMaterial", props::socket(polygon(8, 1.1f)), anvil.moved(0, 0.05f, 0).tilted(90)).from(close);
    shop.place("lensMaterial", prism(7, 1, 0.5f, Color::hex(0x9fd6d0)), anvil.moved(0, 0.05f, 0)).untouchable();
    // The pressed lens stands on the front edge of the anvil, clear of the press, which stops at the glass's top.
    Prop& lens = shop.place("item_lensPickup",
                            disc(1.1f, 0.25f, Color::hex(0xbff0ea), 20).tilted(-90) +
                                ring(1.1f, 1.3f, 0.3f, Accent, 20).tilted(-90),
                            anvil.moved(0, 1.3f, -1.45f).tilted(-90));
    lens.from(close).touch(0.2f).item(Level6::itemKinds[Level6::Items::Lens]);
    shop.place("lensPickupExtender", {}, anvil.moved(0, 1, -0.5f)).from(close).touch({3.4f, 2.4f, 2});
    // The shelf behind the doors with the raw glass.
    const Spot shelf{3.8f, 4.2f, -0.6f};
    shop.decorate(box({3.6f, 0.4f, 2.4f}, theme().stone, 0.1f), shelf.moved(0, -0.2f, 0));
    scene.place("item_lensMaterialPickup", prism(7, 0.9f, 0.7f, Accent), shop.world(shelf))
        .from(close)
        .touch(0.2f)
        .item(Level6::itemKinds[Level6::Items::LensMaterial]);
    scene.place("lensMaterialPickFw", {}, shop.world(shelf.moved(0, 0.8f, -0.3f)))
        .from(close)
        .touch({3, 2.2f, 1.4f})
        .forwardsTo("item_lensMaterialPickup");
    // The doors, with what the machines must read on them, swing open.
    const Shape plaque = readingPlaque(Level6::stamperOpensAt).scaled(0.8f);
    for (int side = -1; side <= 1; side += 2) {
        Shape leaf = block({6.2f, 10.6f, 0.6f}, theme().stone) + episode1::meanderBand(5.4f).at(0, 9.2f, -0.31f);
        if (side > 0) leaf += plaque.at(0, 5.6f, -0.45f);
        Prop& door = scene
                         .place(side < 0 ? "stampDoorLeft" : "stampDoorRight", leaf,
                                shop.world(Spot(3.1f * float(side), 0.5f, -1.9f)))
                         .from(close);
        // Each leaf is touched on its own breadth, deep enough to keep what lies behind it out of reach. The plaque
        // lies wholly on the right leaf, so that neither leaf takes the other's touches.
        door.untouchable().touch({6.2f, 10.6f, 0.9f}, {0, 5.3f, -0.15f});
        door.swings(-100 * float(side), Vec3::up, {3.1f * float(side), 0, 0});
    }
    // The button on a post under the shelf, beside the anvil.
    Prop& post = scene.place("Emptyaa", block({2.4f, 2.8f, 2}, theme().stone), shop.world(Spot(3.8f, 0, -0.4f)));
    post.untouchable();
    post.place("button", props::button(0.7f, glyphs::triangle(theme().ink).rolled(180).scaled(0.5f)),
               Spot(0, 1.8f, -1.05f))
        .from(close);
}

/// In the wall on the right: the cover over the first machine's missing switch, and the chest of the third note.
void buildCover(Scene& scene, View& court) {
    const Spot at = Spot(on(32, 104)).seenFrom(court.eye());
    Prop& niche = scene.place("coverRight", box({6, 1, 4}, theme().trim, 0.2f), at.moved(-3, 6.2f, 0));
    niche.swings(-95, Vec3::right, {0, 0, -2});
    scene.decorate(box({14, 6, 5}, theme().stone, 0.3f).at(0, 3, 0.6f) +
                       box({6.4f, 0.4f, 4.4f}, theme().panel, 0.1f).at(-3, 6, 0) +
                       readingPlaque(Level6::coverOpensAt).scaled(0.7f).at(-3, 8.6f, -1.9f) +
                       readingPlaque(Level6::noteFlapOpensAt).scaled(0.72f).at(3.4f, 9.2f, -1.9f) +
                       props::noteSign().at(5.7f, 4, -2),
                   at);
    View& close = scene.place("em", box({4.4f, 1.2f, 3}, theme().wood, 0.1f), at.moved(-3, 5.1f, 0.2f))
                      .glides({0, 0.3f, -2.8f})
                      .closeUp("camInsideRight", {15, 12}, Spot(3, 1.4f, -2));
    court.zoom("insideRightZoom");
    scene.place("item_weightPickup", props::handle({0, 0}, {1, 0.7f}).shape, at.moved(-3, 5.9f, 0.2f))
        .from(close)
        .touch(0.3f)
        .item(Level6::itemKinds[Level6::Items::Block2x]);
    scene.place("flap", block({5, 0.5f, 3.4f}, theme().trim), at.moved(3.4f, 6.25f, 0))
        .swings(-100, Vec3::right, {0, 0, -1.7f});
    scene.place("note3", props::note(), at.moved(3.4f, 6.1f, 0).tilted(80)).from(close);
}

/// A hollow square tower open to the sky, with a door to the south, a ladder up its north wall and a floor on the
/// half of its top towards the court. Its walls end in a low lip, so that the beams and the eye pass over them.
void buildTowerShell(Scene& scene, float x, Vec3 floorCentre, Vec3 floorSize) {
    const float half = TowerSide / 2, thick = 1.4f, height = TowerTop + 0.6f;
    const Vec3 base = on(x, TowerZ);
    const Shape side = block({TowerSide, height, thick}, theme().stone);
    const Shape band = box({TowerSide + 1, 1, 2}, theme().trim, 0.2f);
    scene.decorate(
        side.at(base + Vec3{0, 0, half}) + side.yawed(90).at(base + Vec3{half, 0, 0}) +
        side.yawed(90).at(base + Vec3{-half, 0, 0}) +
        block({TowerSide / 2 - 3.5f, height, thick}, theme().stone).at(base + Vec3{-5.75f, 0, -half}) +
        block({TowerSide / 2 - 3.5f, height, thick}, theme().stone).at(base + Vec3{5.75f, 0, -half}) +
        block({7, height - TowerDoorHeight, thick}, theme().stone).at(base + Vec3{0, TowerDoorHeight, -half}) +
        block(floorSize, theme().stone).at(base + floorCentre) + band.at(base + Vec3{0, TowerTop - 3, half}) +
        band.at(base + Vec3{0, TowerTop - 3, -half}) + band.yawed(90).at(base + Vec3{half, TowerTop - 3, 0}) +
        band.yawed(90).at(base + Vec3{-half, TowerTop - 3, 0}) +
        episode1::meanderBand(TowerSide - 2).at(base + Vec3{0, TowerTop - 6, -half - 0.75f}) +
        buildings::paving(TowerSide - 2, TowerSide - 2).at(base + Vec3{0, 0.03f, 0}));
}

Shape ladder(float length) {
    Shape shape = rod({-1.3f, 0, 0}, {-1.3f, length, 0}, 0.22f, theme().wood) +
                  rod({1.3f, 0, 0}, {1.3f, length, 0}, 0.22f, theme().wood);
    for (float y = 1; y < length - 0.5f; y += 1.5f) shape += rod({-1.3f, y, 0}, {1.3f, y, 0}, 0.16f, theme().wood);
    return shape;
}

/// Inside a tower: from its door a view in, the ladder, and the view from its top.
View& buildTowerClimb(Scene& scene, View& door, float x, std::string_view bottom, std::string_view inside,
                      std::string_view ladderName, std::string_view climb, std::string_view top, Vec3 topLook) {
    View& in = scene.view(inside, on(x, TowerZ - 6.5f), on(x, TowerZ + 8, 4));
    // The way in is touched in the doorway above the floor, clear of the tops of doors sunk into it.
    door.zoomArea(bottom, Spot(on(x, TowerZ - TowerSide / 2, 7.5f)), {6, 11, 1});
    const Spot wall = Spot(on(x, TowerZ + TowerSide / 2 - 1)).facing(north);
    scene.place(ladderName, ladder(TowerTop + 2), wall.moved(0, 0, -0.3f).tilted(-4)).untouchable();
    // The climb is touched on the ladder, as wide as it stands, clear of the pot and the note beside it.
    in.zoomArea(climb, wall.moved(0, 10, -1), {3.4f, 16, 2});
    return scene.view(top, on(x + (x > 0 ? 6.5f : -6.5f), TowerZ, TowerTop + (x > 0 ? 0.0f : 8.0f)), topLook);
}

/// The right tower: a door held by two clamps; at its top the pyramid of the laser, its lever, and the conduit.
void buildRightTower(Scene& scene, View& court) {
    buildTowerShell(scene, TowerX, {-3.6f, TowerTop - 0.8f, 0}, {7.2f, 0.8f, TowerSide - 2});
    const Spot doorAt = Spot(on(TowerX, TowerZ - TowerSide / 2 - 0.2f)).facing(north);
    scene.place("rightTowerDoor", block({7, TowerDoorHeight + 0.4f, 0.8f}, theme().trim), doorAt)
        .glides({0, TowerDoorHeight + 0.2f, 0});
    Prop& clamps = scene.place("Empty", {}, doorAt.moved(0, 0, -0.8f));
    View& close = clamps.closeUp("camRightTowerDoor", {16, 12}, Spot(0, 5.5f, 0));
    court.zoom("rightTowerDoorZoom");
    const float travel = props::fingerTravel(2.5f, distance(close.eye(), clamps.world(Spot(0, 5.5f)).position));
    clamps.decorate(box({7.8f, 0.8f, 0.6f}, theme().metal, 0.1f).at(0, 5.5f));
    for (int side = -1; side <= 1; side += 2) {
        const Spot home{float(side) * 4.6f, 5.5f, -0.3f};
        clamps.decorate(props::groove({float(side) * travel, 0}, 2), home.moved(0, 0, 0.2f));
        clamps.decorate(glyphs::arrow(theme().ink).rolled(float(side) * 90).scaled(0.9f),
                        home.moved(float(side) * travel / 2, 1.6f, 0.1f));
        clamps.place(side < 0 ? "clamp1" : "clamp2", props::handle({float(side) * travel, 0}, {1.8f, 2.6f}), home)
            .from(close)
            .touch({2.4f, 3, 1.6f});
        clamps.place(side < 0 ? "fwL" : "fwR", {}, home.moved(0, 0, -0.5f)).untouchable();
    }
    Prop& sand = scene.attach("PParticlesSand", {}, doorAt.moved(0, TowerDoorHeight + 0.6f, -1));
    sand.object().add<ParticleSystem>(episode1::fallingSand(7, 2.5f, 60));

    View& top = buildTowerClimb(scene, close, TowerX, "bottomRightTower", "camRightTowerInside", "ladderRightTower",
                                "climbRightTower", "camRightTowerTop", on(0, TowerZ + 2, TowerTop - 10));
    scene.place("note2", props::note(), Spot(on(TowerX + 3.2f, TowerZ + 6.4f, 2.5f)).facing(south))
        .from(scene.destination("bottomRightTower"));

    // The pyramid rises in its slot; a lever beside it lifts or lowers it while it is held off its middle.
    const Spot foot = Spot(PyramidFoot).facing(west);
    Prop& slot = scene.place("pyramidSlot", box({3.4f, 1, 3.4f}, theme().trim, 0.2f), foot);
    slot.untouchable();
    // The gauge beside the slot: the band in which the beam meets the lens across the yard.
    const float low = EmitterHeight + PyramidTravel * Level6::LaserHeightLow;
    const float high = EmitterHeight + PyramidTravel * Level6::LaserHeightHigh;
    slot.decorate(block({0.5f, EmitterHeight + PyramidTravel + 1, 0.5f}, theme().metal, 0.1f).at(2.4f, 0, 0) +
                  block({0.7f, high - low, 0.7f}, episode1::Glaze, 0.1f).at(2.4f, low, 0));
    Prop& pyramid = scene.place("laserPyramid",
                                cone(4, 1.6f, 0.3f, EmitterHeight, theme().stone).yawed(45) +
                                    rod({0, -PyramidTravel, 0}, {}, 0.5f, theme().metal) +
                                    box({0.9f, 0.3f, 0.9f}, episode1::Glaze, 0.1f).at(1.6f, EmitterHeight / 2, 0),
                                foot);
    pyramid.untouchable().slides({0, PyramidTravel, 0});
    pyramid.place("laserOrigin", props::laser(), Spot(0, EmitterHeight, 0)).castsNoShadow();
    pyramid.place("blocked", plate(1.2f, 1.2f, 0.2f, theme().trim, 0.05f), Spot(0, EmitterHeight, 1.2f))
        .untouchable()
        .glides({0, 1.6f, 0});
    scene.place("laserBlocker", ring(0.5f, 0.9f, 1, theme().metal, 12), Spot(foot.moved(0, 0, 1.7f))).untouchable();
    buildConduit(scene, top);
    buildLever(scene, top);
    props::pot(scene, "pot12", on(TowerX - 4, TowerZ + 5.5f)).from(scene.destination("bottomRightTower"));
}

/// The conduit on the right tower's top: four shutters across a pipe, each with a hole that must stand in the bore.
void buildConduit(Scene& scene, View& top) {
    const Spot at = Spot(on(TowerX - 6.4f, TowerZ - 5.2f, TowerTop)).seenFrom(top.eye());
    Prop& conduit = scene.place("conduit", block({6.6f, 4, 2.4f}, theme().stone), at);
    conduit.untouchable();
    const float boreY = 6.5f;
    View& close = conduit.closeUp("camRightTowerTopConduit", {8, 8}, Spot(0, 6.2f, -1.3f));
    top.zoom("conduitZoom");
    const float reach = distance(close.eye(), conduit.world(Spot(0, boreY, -1.3f)).position);
    const float travel = props::fingerTravel(0.5f, reach);
    // The pipe comes out past the shutters at both ends in a collar, so that it reads as the bore, not the ledge
    // under it.
    conduit.decorate(rod({-3.5f, boreY, 0}, {3.5f, boreY, 0}, 0.45f, theme().metal, 10) +
                     rod({-3.5f, boreY, 0}, {-3.2f, boreY, 0}, 0.75f, theme().metal, 12) +
                     rod({3.2f, boreY, 0}, {3.5f, boreY, 0}, 0.75f, theme().metal, 12) +
                     disc(0.55f, 0.3f, episode1::Glaze, 10).yawed(90).at(3.6f, boreY, 0) +
                     box({7, 0.5f, 2.6f}, theme().trim, 0.1f).at(0, 4));
    const std::array<std::string_view, 4> names{"element1", "element2", "element3", "element4"};
    for (int k = 0; k < 4; ++k) {
        const float x = -2.4f + 1.6f * float(k);
        // The shutter's hole stands above the bore by as much as the shutter must sink.
        const float holeY = travel * Level6::conduitTargets[k];
        const Shape shutter =
            plate(1.3f, travel + 2.4f, 0.25f, theme().stone, 0.05f).at(0, holeY - (travel + 2.4f) / 2 + 1.2f) +
            disc(0.5f, 0.3f, theme().panel, 12).tilted(-90).at(0, holeY, -0.05f) +
            box({1.4f, 0.4f, 0.4f}, Accent, 0.1f).at(0, holeY + 1.4f, -0.2f);
        conduit.place(names[k], shutter, Spot(x, boreY, -1.5f)).from(close).touch().slides({0, -travel, 0});
    }
}

/// The lever beside the pyramid: held to the right it lifts it, to the left it lowers it, and let go it stands up.
void buildLever(Scene& scene, View& top) {
    const Spot at = Spot(on(TowerX - 3.5f, TowerZ + 3.4f, TowerTop)).seenFrom(top.eye());
    scene.decorate(block({2.8f, 0.8f, 1.6f}, theme().trim) +
                       glyphs::arrow().rolled(90).scaled(0.7f).at(2.4f, 1.2f, -0.9f) +
                       glyphs::arrow().rolled(-90).scaled(0.7f).at(-2.4f, 1.2f, -0.9f),
                   at);
    const Spot pivot = at.moved(0, 0.8f, 0);
    Prop& lever = scene.place("lever", props::leverArm(3.2f) + props::leverGrip().at(0, 3.2f), pivot);
    const float swing = lever.from(top).fingerSwing(0.5f, 3.2f, Spot(0, 3.2f));
    // The lever takes the touches round its arm itself, where the extender once stood for it.
    lever.touch({1.8f, 1.8f, 1.8f}, {0, 3.2f, 0})
        .touch({3.4f, 3, 1.4f}, {0, 2.4f, -0.4f})
        .follows({{0, pivot.rolled(-swing / 2)}, {0.5f, pivot}, {1, pivot.rolled(swing / 2)}});
    scene.place("leverExtender", {}, pivot.moved(0, 2.4f, -0.4f)).untouchable();
}

/// The left tower: doors that a finger drags down into the floor; at its top the viewer, which turns on its foot, with
/// the glass that must meet the beam and the head on which the lens sends it on.
void buildLeftTower(Scene& scene, View& court) {
    buildTowerShell(scene, -TowerX, {3.6f, TowerTop - 0.8f, 0}, {7.2f, 0.8f, TowerSide - 2});
    const Spot doorAt = Spot(on(-TowerX, TowerZ - TowerSide / 2 - 0.2f)).facing(north);
    const float sink = TowerDoorHeight + 0.4f;
    View& door = scene.view("camLeftTowerDoor", on(-TowerX + 2, TowerZ - TowerSide / 2 - 20),
                            on(-TowerX, TowerZ - TowerSide / 2, 7));
    court.zoom("leftTowerDoorZoom");
    Shape leaves =
        block({3.4f, sink, 0.8f}, theme().trim).at(-1.75f, 0) + block({3.4f, sink, 0.8f}, theme().trim).at(1.75f, 0);
    for (float y : {11.0f, 7.5f, 4.0f}) leaves += glyphs::chevron(Accent).rolled(180).scaled(1.1f).at(0, y, -0.45f);
    // The doors follow the finger down until they are unlatched, and then drop into the floor.
    const float pulled = props::fingerTravel(0.5f, distance(door.eye(), doorAt.position + Vec3{0, 7, 0}));
    const float latch = 0.6f, kept = pulled * latch;
    scene.place("leftTowerDoors", leaves, doorAt).from(door).touch().moves([=](float value) {
        return Spot(0, -(value <= latch ? pulled * value : lerp(kept, sink, clamp01((value - latch) / 0.03f))), 0);
    });
    scene.place("leftTowerSlot", box({8, 0.3f, 1.6f}, theme().panel, 0.05f), doorAt.moved(0, 0.05f, 0)).untouchable();
    props::pot(scene, "pot10", on(-TowerX - 7, TowerZ - TowerSide / 2 - 4)).from(door);
    props::pot(scene, "pot11", on(-TowerX + 8, TowerZ - TowerSide / 2 - 3)).from(door);

    View& top = buildTowerClimb(scene, door, -TowerX, "bottomLeftTower", "camLeftTowerInside", "ladderLeftTower",
                                "climbLeftTower", "camLeftTowerTop", on(-18, TowerZ, 24));
    (void)top;
}

/// The viewer on the left tower's top. It turns about its foot as its value goes; its glass meets the beam at the aim.
void buildViewer(Scene& scene) {
    const View& top = scene.destination("climbLeftTower");
    const float glassY = glassHeight() - TowerTop;
    // The disc and the rod on the axis look the same however the viewer turns, so they stand with its footing and
    // leave the touch to what goes round: the glass on its holder, and the arm out to the grip.
    const Shape footing = cone(12, 3.4f, 3, 0.6f, theme().trim) +
                          disc(3, 0.5f, theme().stone, 16).laidFlat().at(0, 0.6f) +
                          rod({0, 0.6f, 0}, {0, glassY - 0.8f, 0}, 0.35f, theme().metal);
    Prop& base = scene.place("emp2", footing, Spot(ViewerAxis).facing(east));
    base.untouchable();
    // The grip faces the viewer half way through the turn that the beam needs, so that it keeps to the near side, and
    // stands out on an arm, so that it goes round in a flat arc that the finger can follow.
    constexpr float Arm = 5.5f;
    const Spot nearSide{0, 1.1f, -Arm};
    const float turn = degrees(props::fingerTravel(0.2f, distance(top.eye(), base.world(nearSide).position)) / Arm);
    const Spot grip{Quat::euler(0, -turn * Level6::LeftViewerAim / 2, 0) * nearSide.position};
    const Shape body = rod({0, 0.6f, GlassAhead}, {0, glassY - glassRadius() - 0.2f, GlassAhead}, 0.2f, theme().metal) +
                       ring(glassRadius(), glassRadius() + 0.25f, 0.2f, theme().metal, 16).at(0, glassY, GlassAhead) +
                       rod({0, 0.9f, 0}, grip.position, 0.22f, theme().metal) +
                       block({1.2f, 0.8f, 1.2f}, Accent).at(grip.position + Vec3{0, -0.4f, 0});
    Prop& viewer = base.place("leftViewer", body, {});
    // Taken by the grip or anywhere else that turns, the point taken keeps up with the finger, the glass beyond the
    // axis too, which goes round the other way across the screen; the ring's own shape leaves its middle open for the
    // beam.
    viewer.from(top)
        .touch({2.2f, 2.2f, 2.2f}, grip.position)
        .touchShape()
        .heldAnywhere(Arm, Vec3::up, {}, grip.position)
        .moves([turn](float value) { return Spot().yawed(-turn * (value - Level6::LeftViewerAim)); });
    // The glass that the beam meets is the viewer's to a finger.
    viewer.place("reflect", disc(glassRadius(), 0.15f, Color::hex(0xc8f4ee), 16), Spot(0, glassY, GlassAhead))
        .from(top)
        .touch()
        .forwardsTo("leftViewer");

    Prop& head = viewer.place("leftTop", prism(10, 0.9f, 1.4f, Accent) + disc(1.2f, 0.3f, theme().metal, 12).laidFlat(),
                              Spot(0, glassY - 0.7f, 0));
    // Touched where it is drawn, clear of the glass's rod beside it and the viewer's rod under it.
    head.orient(Vec3::forward, Vec3::up).from(top).untouchable().touchShape();
    const Shape rimOnHead = ring(0.7f, 1.0f, 0.3f, theme().metal, 12);
    const Shape lens = disc(0.7f, 0.2f, Color::hex(0xbff0ea), 16) + ring(0.7f, 0.9f, 0.25f, theme().metal, 16);
    head.place("zzzz", rimOnHead, Spot(0, 1.5f, 0)).untouchable();
    head.place("lens", lens, Spot(0, 0.7f, 0)).untouchable();
    // The head is touched on its rim and its lens too.
    head.touchShape(rimOnHead.at(0, 1.5f, 0)).touchShape(lens.at(0, 0.7f, 0));
    // The beam leaves the lens turned back from the target by the aim, since the head turns by as much to meet it.
    const Vec3 lensAt = lensPosition();
    const Vec3 down = Quat::euler(0, -360 * Level6::LeftTopAim, 0) * normalized(TargetAt - lensAt);
    head.place("laserBounce", props::laser(), head.local(Spot(lensAt).lookingAt(lensAt + down))).castsNoShadow();

    scene
        .place("lensFrameBrokenPiece", ring(0.7f, 0.9f, 0.25f, theme().metal, 16, 0, 140).laidFlat(),
               Spot(ViewerAxis + Vec3{-2.5f, 0.2f, -3}).yawed(30))
        .untouchable();
    props::pot(scene, "pot13", on(-TowerX + 4, TowerZ + 5.5f)).from(scene.destination("bottomLeftTower"));
}

/// In the court below the left tower: the target that the beam must light, and beside it the key's compartment and
/// the portal.
void buildTreasure(Scene& scene, View& court) {
    View& treasure = scene.view("camTreasure", on(-4, 134), on(-3, 162, 7));
    court.zoom("chestZoom");
    scene.decorate(episode1::stele(4, 6.4f), Spot(TargetAt + Vec3{0, -TargetAt.y, 1.2f}).facing(south));
    scene
        .place("smallMiddle", disc(2.2f, 0.4f, episode1::Glaze, 20) + ring(1.2f, 1.6f, 0.45f, theme().ink, 20),
               Spot(TargetAt).lookingAt(lensPosition()))
        .from({})
        .touch();
    scene.place("symbol", glyphs::star(theme().ink).scaled(1.4f), Spot(TargetAt + Vec3{0, -4.5f, -0.9f}).facing(south))
        .untouchable();

    Prop& chest = scene.place("emp", {}, Spot(on(-11, 157)).seenFrom(treasure.eye()));
    chest.place("holder", block({6, 3.4f, 4}, theme().stone) + episode1::meanderBand(5).at(0, 1.7f, -2.05f), {})
        .untouchable();
    chest.place("compartment", block({6.2f, 0.6f, 4.2f}, theme().trim), {0, 3.4f, 0}).glides({0, 0.4f, 3.6f});
    chest.place("item_chestKeyFloor", props::portalKey(), Spot(0, 3.9f, 0).tilted(-70))
        .from(treasure)
        .item(Level6::itemKinds[Level6::Items::Key]);
    // The pot stands beside the key's holder, clear of the key.
    props::pot(scene, "pot9", on(-19, 163)).from(treasure);

    const Spot at = Spot(on(8, 172)).seenFrom(treasure.eye());
    episode1::portalRing(treasure, at, {.carried = false});
}

void buildStart(Scene& scene, View& start) {
    props::pot(scene, "pot1", on(-9, 22)).from(start);
    props::pot(scene, "pot2", on(8, 24)).from(start);
    props::pot(scene, "pot3", on(-14, 58)).from(start);
    props::pot(scene, "pot4", on(33, 48)).from(start);
    props::pot(scene, "pot5", on(-40, 34)).from(start);
    scene.decorate(episode1::stall(10, 2).yawed(-90).at(-44, 0, 60) + episode1::juniper(3).at(40, 0, 20) +
                   episode1::juniper(4).scaled(0.8f).at(-36, 0, 14));
    scene.via("camMenuLevel6", on(0, -40, 40), on(0, WallZ, 20));
}
} // namespace

template <>
void buildLevelScene<6>() {
    Scene scene(6, Level6::bindings, Level6::zooms, yardTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, 0), on(0, WallZ, 10));
    buildWall(scene, start);
    buildStart(scene, start);
    buildOutside(scene, start);
    buildFrontDoor(scene, start);
    View& court = buildCourt(scene);
    buildStamper(scene, court);
    buildCover(scene, court);
    buildRightTower(scene, court);
    buildLeftTower(scene, court);
    buildViewer(scene);
    buildTreasure(scene, court);
    // Controls that still answer once what they open has opened, and can change nothing more.
    accentSpentOnceOpened(scene, {{"spinnerTop", "spinnerRight", "spinnerBottom", "spinnerLeft"}}, Level6::frontDoor);
    accentSpentOnceOpened(scene, {{"leftViewer", "leftTop"}}, Level6::compartment);
    for (std::string_view clamp : {"clamp1", "clamp2"})
        accentSpentWhen(scene[clamp], [] { return Level6::rightDoorTimestamp >= 0; });
    for (std::string_view part : {"element1", "element2", "element3", "element4"})
        accentSpentWhen(scene[part], [] { return Level6::openLaserTimestamp >= 0; });
    scene.finish();
}

} // namespace tolvane
