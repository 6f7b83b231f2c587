#include "levels/episode2/37/Level37.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/shapes/Clues.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

#include <fmt/core.h>

// The sixth day's place: a temple tower that rises in three great steps out of the forest's canopy. Its foot stands in
// a clearing among buttress roots; each step's top is a terrace with a wall before the next, and ladders climb from
// terrace to terrace. A stone wheel on each of the two lower walls and a slide on the third raise the little stones
// round them while a hand holds them; from the first and second terraces doors let out onto the limbs of the great
// trees that lean against the tower, and on the upper limb a capstan turns on its platform. On the roof the portal
// waits behind a sliding door that three rings lock, and the key for those rings is joined on the ground from three
// parts found on the way up.
namespace tolvane {
namespace {

using namespace solids;

// The tower's steps: where each wall's face stands, how high its terrace lies, and how wide it is.
constexpr float StartZ = 34, Wall1Z = -36, Wall2Z = -66, Wall3Z = -100, GateZ = -140, PortalZ = -162;
constexpr float Floor1 = 22, Floor2 = 42, Floor3 = 62;
constexpr float Width1 = 64, Width2 = 48, Width3 = 38;
constexpr float TowerBack = -186;

/// A clockwise turn of `share` of a circle as its viewer sees it: how a wheel stands at that value, and so where the
/// stone lies that the value selects.
Spot turnedBy(float share) {
    return Spot().rolled(360 * share);
}

/// A mover puzzle's answer as a small picture of its wheel: a bronze hub, and round it each stone as a hexagon at the
/// stone's own place, a full jade one where it must stand up and a hollow one where it stays down, so that each mark
/// is seen to stand for the stone at the same place round the wheel below.
template <std::size_t N>
Shape wheelAnswer(const std::array<float, N>& places, const std::array<bool, N>& up, float radius) {
    constexpr float Stone = 0.42f;
    Shape picture = disc(radius * 0.45f, 0.15f, episode2::Bronze, 20);
    for (std::size_t k = 0; k < N; ++k) {
        const Spot seat = turnedBy(places[k]).moved(0, radius, 0);
        picture += (up[k] ? prism(6, Stone, 0.2f, episode2::Jade, 0.03f).tilted(-90)
                          : ring(Stone * 0.55f, Stone, 0.15f, episode2::Jade.shaded(0.8f), 6))
                       .at(seat.position);
    }
    return picture;
}

/// The tower's body: three stepped blocks of basalt with jade courses, moss and creepers, and the parapets of the
/// terraces.
void buildTower(Scene& scene) {
    struct Step {
        float front, floor, height, width;
    };
    const Step steps[] = {{Wall1Z, 0, Floor1, Width1},
                          {Wall2Z, Floor1, Floor2 - Floor1, Width2},
                          {Wall3Z, Floor2, Floor3 - Floor2, Width3}};
    int seed = 3;
    for (const Step& step : steps) {
        const float depth = step.front - TowerBack;
        scene.decorate(block({step.width, step.height, depth}, theme().stone).at(0, 0, depth / 2) +
                           episode2::wall(step.width + 0.4f, step.height, 2).at(0, 0, 0.6f) +
                           box({step.width + 1.6f, 1, 2.4f}, theme().trim, 0.2f).at(0, step.height - 0.5f, -0.2f) +
                           episode2::eyeBand(step.width - 6).at(0, step.height - 2.4f, -0.45f) +
                           episode2::vines(10, 8, seed).at(-step.width / 2 + 6, step.height - 0.4f, -0.6f) +
                           episode2::vines(8, 6, seed + 1).at(step.width / 2 - 7, step.height - 0.4f, -0.6f),
                       onWay(0, step.floor, step.front));
        seed += 2;
    }
    // Columns at the corners of each step, as the forest's builders marked a corner.
    for (const Step& step : steps)
        scene.decorate((episode2::column(step.height + 2, 1.4f).at(step.width / 2 - 0.6f, 0, 0.6f)).withMirror(),
                       onWay(0, step.floor, step.front));
    // The roof: a paved court behind the gate wall, a low parapet along its far edge, and a little shrine's crown in
    // each far corner, so that whoever steps through the portal looks out between them over the canopy to the great
    // tower in the haze, where the road goes on.
    scene.decorate(buildings::paving(Width3 - 4, Wall3Z - TowerBack - 4),
                   onWay(0, Floor3 + 0.05f, (Wall3Z + TowerBack) / 2));
    scene.decorate(episode2::wall(Width3 - 2, 2.4f, 1.6f) + episode2::vines(6, 3, 9).at(3, 3.2f, -0.9f) +
                       (episode2::shrine(11, 12) + episode2::vines(4, 3, 10).at(1, 5.6f, -4.5f)).at(12.5f, 0, -6.4f) +
                       (episode2::shrine(11, 12) + episode2::vines(4, 3, 11).at(-1, 5.6f, -4.5f)).at(-12.5f, 0, -6.4f),
                   onWay(0, Floor3, TowerBack + 1.6f));
    for (const Step& step : steps)
        scene.decorate(buildings::paving(step.width - 4, 14),
                       onWay(0, step.floor + step.height + 0.05f, step.front - 8));
}

/// The forest round the tower: the clearing at its foot, the canopy that reaches its first terrace, and the two great
/// trees whose limbs lean against its flanks.
void buildForest(Scene& scene) {
    Terrain land = episode2::ground({0, 0}, 260, 37);
    land.pad(ahead(0, 0, StartZ), 40, 36).pad(ahead(0, 0, (StartZ + Wall1Z) / 2), 70, 60);
    land.path({ahead(-4, 0, StartZ + 30), ahead(0, 0, StartZ), ahead(0, 0, Wall1Z + 8)});
    scene.decorate(episode2::dress(land, 70));
    episode2::sky(scene, south, 6);
    scene.emit(episode2::mist({120, 6, 60}), onWay(0, 14, -20));
    scene.emit(effects::motes({60, 30, 60}, Color::hex(0xfff0c0)), onWay(0, 24, -30));
    ambience::birds(scene, onWay(0, 90, -60), 80, theme().blossom);
    ambience::butterflies(scene, onWay(6, 5, StartZ - 20), 12, theme().blossom);

    // The canopy all round: trees whose crowns stand as high as the first terrace.
    scene.decorate(
        episode2::canopyTree(2).scaled(1.3f).at(-58, 0, 10) + episode2::canopyTree(4).scaled(1.2f).at(62, 0, 4) +
            episode2::canopyTree(6).scaled(1.4f).at(-64, 0, -60) + episode2::canopyTree(8).scaled(1.1f).at(-30, 0, 40) +
            episode2::canopyTree(9).at(34, 0, 46) + nature::fern(3).at(-12, 0, StartZ - 12) +
            nature::fern(5).at(13, 0, StartZ - 16) + nature::boulders(7).at(-22, 0, StartZ + 4),
        onWay(0, 0, 0));

    // The two limbs that the doors let out onto: the lower on the right, the upper on the left.
    scene.decorate(tube({ahead(-84, 0, Wall2Z + 4), ahead(-64, 24, Wall2Z + 4), ahead(-44, Floor1 + 8, Wall2Z + 5),
                         ahead(-30, Floor1 + 9.6f, Wall2Z + 5)},
                        2.6f, theme().wood, 8) +
                       episode2::canopyTree(11).scaled(1.5f).at(90, 0, Wall2Z + 4),
                   {});
    scene.decorate(tube({ahead(86, 0, Wall3Z + 6), ahead(62, 30, Wall3Z + 6), ahead(40, Floor2 + 5, Wall3Z + 6),
                         ahead(24, Floor2 + 7.6f, Wall3Z + 3)},
                        3, theme().wood, 8) +
                       episode2::canopyTree(12).scaled(1.6f).at(-92, 0, Wall3Z + 6),
                   {});
}

std::string lowerFirst(std::string_view name) {
    std::string lowered(name);
    lowered[0] = char(std::tolower(lowered[0]));
    return lowered;
}

/// A stone wheel on a tower wall, its stones round it at the places of its table, and the carving of its answer
/// over it. Returns the close-up.
template <std::size_t N>
View& buildWheel(Scene& scene, const char* prefix, const Spot& at, const std::array<float, N>& places,
                 const std::array<bool, N>& answer, const char* camera) {
    constexpr float Radius = 3.4f;
    scene.decorate(plate(10, 10, 0.6f, theme().trim, 0.2f) + rim(rectangle(10, 10), 0.5f, 0.7f, episode2::Bronze),
                   at.moved(0, 0, 0.2f));
    Prop& frame = scene.place(fmt::format("emp{}Rotator", prefix), {}, at);
    frame.untouchable();
    View& view = frame.closeUp(camera, {10, 18}, Spot(0, 1.5f, 0));

    Shape wheel = disc(2.2f, 0.8f, Accent, 24) + ring(1.2f, 1.6f, 0.3f, Accent.shaded(0.8f), 20).at(0, 0, -0.45f);
    // The pointer that selects the stone before it.
    wheel += box({0.5f, 1.6f, 0.5f}, Accent.shaded(1.2f), 0.1f).at(0, 1.6f, -0.6f);
    Model wheelModel(std::move(wheel));
    wheelModel.touchedByShape = true;
    Prop& hub = frame.place(fmt::format("{}Rotator", lowerFirst(prefix)), std::move(wheelModel));
    hub.moves([](float value) { return turnedBy(value); }).from(view);

    for (std::size_t k = 0; k < N; ++k) {
        const Spot seat = turnedBy(places[k]).moved(0, Radius, 0);
        scene.decorate(disc(0.75f, 0.2f, theme().panel, 12), at * seat.moved(0, 0, -0.25f));
        scene.place(fmt::format("emp{}Mover{}", prefix, k + 1), {}, at * seat).untouchable();
        scene
            .place(fmt::format("{}Mover{}", lowerFirst(prefix), k + 1),
                   prism(6, 0.6f, 0.9f, episode2::Jade.shaded(0.75f), 0.1f).tilted(-90).at(0, 0, 0.3f), at * seat)
            .slides({0, 0, -1.1f})
            .untouchable();
    }
    // Over the wheel, the carving of the stones that its answer has up.
    scene.decorate(clues::plaque(wheelAnswer(places, answer, 1.4f), 0.5f), at.moved(0, 7.4f, 0));
    return view;
}

/// A ladder of two rails and rungs up a wall's face from `foot`, `height` high; the rungs at `gaps` are missing.
Shape ladder(float height, std::initializer_list<int> gaps = {}) {
    Shape shape = box({0.5f, height + 3, 0.5f}, theme().wood, 0.1f).at(-1.6f, (height + 3) / 2) +
                  box({0.5f, height + 3, 0.5f}, theme().wood, 0.1f).at(1.6f, (height + 3) / 2);
    for (int rung = 0; 2.0f * float(rung + 1) < height + 2; ++rung)
        if (std::find(gaps.begin(), gaps.end(), rung) == gaps.end())
            shape += box({3.2f, 0.35f, 0.4f}, theme().wood.shaded(1.1f), 0.08f).at(0, 2.0f * float(rung + 1));
    return shape;
}
Shape plank() {
    return box({3.2f, 0.35f, 0.4f}, theme().wood.shaded(1.25f), 0.08f);
}

/// One of the key's three parts, modelled round its middle: the bow, the shaft and the bit.
Shape keyPart(int part) {
    switch (part) {
    case 1: return ring(0.55f, 1.0f, 0.35f, episode2::Jade, 16) + episode2::waterEye().scaled(0.7f).at(0, 0, -0.2f);
    case 2:
        return box({0.4f, 2.6f, 0.35f}, episode2::Bronze, 0.08f) + disc(0.4f, 0.4f, episode2::Bronze, 10).at(0, 1.3f);
    default:
        return box({0.4f, 1.2f, 0.35f}, episode2::Bronze, 0.08f) +
               box({0.9f, 0.3f, 0.35f}, episode2::Bronze, 0.05f).at(0.4f, -0.3f) +
               box({0.7f, 0.3f, 0.35f}, episode2::Bronze, 0.05f).at(0.3f, 0.3f);
    }
}
/// The three parts as the station joins them: bow on top, shaft, bit below.
Shape joinedKey() {
    return keyPart(1).at(0, 2.3f) + keyPart(2) + keyPart(3).at(0, -1.9f);
}

/// A ring of the lock, with the notch that must stand at the top.
Shape lockRing(float radius, Paint paint = episode2::Bronze) {
    return ring(radius * 0.6f, radius, 0.4f, paint, 18) +
           box({radius * 0.3f, radius * 0.45f, 0.3f}, episode2::Jade, 0.05f).at(0, radius * 0.8f, -0.25f);
}

/// The ground court: the first wheel on the first wall with the stone case of a plank, the broken ladder, the plank
/// in the grass, and the station on which the key is joined.
void buildGround(Scene& scene, View& start) {
    // A crane stands square to the world, so that the view it carries is at rest unturned.
    scene.place("empCamGroundFloor", {}, Spot(ahead(0, 9, Wall1Z))).untouchable();
    View& court = scene.view("camGroundFloor", ahead(0, 0, 2), ahead(0, 9, Wall1Z));
    start.zoom("GroundZoom");

    // The first wheel, whose six stones must all stand: the carving shows them all full.
    const Spot wheelAt = onWay(-8, 10, Wall1Z + 0.7f);
    View& wheel =
        buildWheel(scene, "Puzzle1", wheelAt, Level37::Puzzle1Places, Level37::Puzzle1Answer, "camPuzzleGroundFloor");
    court.zoom("puzzleGroundFloorZoom");
    // The stone case under the wheel: its lid sinks when the six stand, and shows the plank.
    const Spot caseAt = wheelAt.moved(0, -5.4f, -0.3f);
    scene.decorate(plate(4.4f, 2.8f, 0.3f, theme().panel, 0).at(0, -1.4f, 1.1f) +
                       rim(rectangle(4.4f, 2.8f), 0.4f, 1.6f, theme().trim).at(0, -1.4f, 0.4f),
                   caseAt);
    // The case stands on a footing into which its lid sinks.
    scene.decorate(block({4.8f, caseAt.position.y - 2.8f, 2}, theme().trim), onWay(-8, 0, Wall1Z + 1));
    scene.place("empBranchDoorOpener", {}, caseAt).untouchable();
    scene
        .place("branchDoorOpener", block({4.2f, 2.6f, 0.5f}, theme().stone.shaded(1.15f)).at(0, -1.3f),
               caseAt.moved(0, 0, -0.4f))
        .glides({0, -2.9f, 0})
        .untouchable();
    scene.place("item_ladderPiecePickup1", plank(), caseAt.moved(0, -1.4f, 0.5f))
        .from(wheel)
        .touch(0.5f)
        .item(Level37::itemKinds[Level37::Items::Ladder1]);

    // The broken ladder up the first wall: two rungs gone.
    const Spot ladderAt = onWay(2, 0, Wall1Z + 0.9f);
    scene.decorate(ladder(Floor1, {2, 4}), ladderAt);
    View& foot = scene.view("camLadderGround", ahead(3, 0, Wall1Z + 14), ahead(2, 10, Wall1Z));
    court.zoomArea("laddersGroundZoom", ladderAt.moved(0, 6, -1), {5, 12, 2});
    const char* gaps[] = {"laddersFixHit1", "laddersFixHit2"};
    const char* planks[] = {"ladderWoodReveal1", "ladderWoodReveal2"};
    for (int k = 0; k < 2; ++k) {
        const Spot rung = ladderAt.moved(0, 6.0f + 4.0f * float(k), 0);
        scene.place(gaps[k], {}, rung.moved(0, 0, -0.4f)).from(foot).touch({3.4f, 1.6f, 1});
        scene.place(planks[k], plank(), rung).untouchable();
    }
    foot.zoomArea("laddersGroundFixGoUpZoom", ladderAt.moved(0, 16, -1), {5, 8, 2});
    // The second plank leans against the wall by the ladder's foot.
    const Spot lying = onWay(6.5f, 1.6f, Wall1Z + 1.4f).rolled(72).tilted(-12);
    scene.place("item_ladderPiecePickup2", plank(), lying)
        .untouchable()
        .item(Level37::itemKinds[Level37::Items::Ladder2]);
    scene.place("pickupLadderHit", {}, lying).from(foot).touch({4, 1.4f, 2});
    scene.via("laddersGroundFixGoUpZoom", 0, ahead(2, Floor1 + 2, Wall1Z + 3), ahead(2, Floor1 + 2, Wall1Z - 10));
    scene.via("laddersGroundFixGoUpZoom", 1, ahead(2, Floor1 + 5, Wall1Z - 2), ahead(2, Floor1 + 6, Wall2Z));

    // The key station: a low altar of three hollows for the parts round the bed where the key is joined.
    const Spot station = onWay(9, 0, Wall1Z + 6).yawed(-15);
    Prop& altar = scene.place(
        "Cube", block({8, 4.4f, 4}, theme().trim) + box({8.6f, 0.6f, 4.6f}, episode2::Bronze, 0.1f).at(0, 4.4f),
        station);
    altar.untouchable();
    const Spot top = station.moved(0, 5, -0.6f).tilted(-30);
    View& bench = altar.closeUp("camKeyConnector", {12, 8}, Spot(0, 4.6f, -1));
    court.zoom("keyConnectorZoom");
    scene.decorate(plate(7, 3.4f, 0.3f, theme().panel, 0.05f), top.moved(0, 0, 0.1f));
    scene.place("keyConnectorHit", {}, top).from(bench).touch({7, 3.4f, 1.4f});
    const char* shown[] = {"key1Show", "key2Show", "key3Show"};
    for (int k = 0; k < 3; ++k) {
        const Spot hollow = top.moved(-2.4f + 2.4f * float(k), 0, -0.1f);
        scene.decorate(ring(1.1f, 1.4f, 0.2f, episode2::Bronze.shaded(0.8f), 14), hollow.moved(0, 0, 0.05f));
        scene.place(shown[k], keyPart(k + 1).scaled(0.9f), hollow.moved(0, 0, -0.2f)).untouchable();
        const Spot joint = hollow.moved(0, 0, -0.3f);
        scene.place(numbered("empKeyConnectorAnimation", k + 1), {}, joint).untouchable();
        scene
            .place(numbered("keyConnectorAnimation", k + 1),
                   box({0.6f, 0.6f, 0.4f}, episode2::Bronze, 0.1f).at(0, -1.6f), joint)
            .glides({(1.0f - float(k)) * 2.2f, 0, 0})
            .untouchable();
    }
    scene.place("glower", disc(1.6f, 0.1f, episode2::Jade.shaded(0.6f), 16), top.moved(0, 1.9f, -0.05f)).untouchable();
    scene.place("glower2", disc(1.6f, 0.1f, episode2::Jade.shaded(0.6f), 16), top.moved(0, -1.9f, -0.05f))
        .untouchable();
    scene.place("item_keyConnected", joinedKey().scaled(0.6f).rolled(90), top.moved(0, 0, -0.4f))
        .from(bench)
        .touch(0.5f)
        .item(Level37::itemKinds[Level37::Items::KeyConnected]);
    // The altar's side wears the three loose rings of the lock above, each at its stop: the door's own clue.
    const char* loose[] = {"empKeyConnectorLeft.001.keyConnectorLeft", "empKeyConnectorRight.001.keyConnectorRight",
                           "empKeyConnectorBottom.001.keyConnectorBottom"};
    const Spot side = station.moved(0, 2.2f, -2.1f);
    for (int k = 0; k < 3; ++k) {
        const Spot ringAt = side.moved(-2.6f + 2.6f * float(k), 0, 0);
        scene.place(loose[k], lockRing(1.0f), ringAt).untouchable();
    }
    Prop& sand = scene.attach("FallingSand2 (1)", {}, top.moved(0, 4, -1));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(6, 2));

    props::pot(scene, "pot9", onWay(-15, 0, Wall1Z + 8)).from(court);
    // The pot stands by the boulders on the near side of the clearing, and the note's stele across the path from it,
    // half in the ferns.
    props::pot(scene, "pot11", onWay(-20, 0, StartZ - 30)).from(start);
    scene.decorate(nature::boulders(16), onWay(-23, 0, StartZ - 33));
    scene.decorate(episode2::stele(3, 8) + nature::fern(8).at(-2.4f, 0, -0.6f), onWay(5, 0, StartZ - 28).yawed(-30));
    scene.place("note1", props::note(), onWay(5, 5.4f, StartZ - 27.1f).yawed(-30)).from(start);
}

/// Two bronze posts with a chevron between them, where a ladder's head comes over a terrace's edge: the way down.
Shape ladderHead() {
    return (box({0.5f, 5, 0.5f}, episode2::Bronze, 0.1f).at(1.6f, 0)).withMirror() +
           plate(polygon(3, 1.1f), 0.2f, episode2::Jade, 0).rolled(180).at(0, 4.2f, -0.3f);
}

/// The first terrace: the second wheel on the second wall, a part of the key on a pedestal, the ladder on up, and the
/// door at the foot of the stair that climbs the wall's face to the left, out onto the lower limb.
void buildFirstFloor(Scene& scene) {
    scene.place("empCamFirstFloorMain", {}, Spot(ahead(0, Floor1 + 9, Wall2Z))).untouchable();
    View& terrace = scene.view("camFirstFloorMain", ahead(0, Floor1, Wall1Z - 2), ahead(0, Floor1 + 8, Wall2Z));
    scene.decorate(ladderHead(), onWay(-3.5f, Floor1, Wall1Z - 16));
    terrace.zoomArea("laddersGoGroundZoom", onWay(-3.5f, Floor1 + 3, Wall1Z - 16), {4.5f, 4, 1.5f});

    const Spot wheelAt = onWay(7, Floor1 + 9, Wall2Z + 0.7f);
    View& wheel =
        buildWheel(scene, "Puzzle2", wheelAt, Level37::Puzzle2Places, Level37::Puzzle2Answer, "camFirstFloorPuzzle");
    terrace.zoom("firstFloorPuzzleZoom");
    scene.place("note2", props::note(), wheelAt.moved(0, -6.2f, -0.3f)).from(wheel);
    scene.view("camFirstFloorPuzzleAction", ahead(4, Floor1, Wall1Z - 6), ahead(-8, Floor1 + 6, Wall2Z));

    scene.decorate(props::pedestal(3.4f, 1.2f), onWay(3.5f, Floor1, Wall2Z + 14));
    // Touched where it is seen: a box round it would reach over the pot beside it.
    scene.place("item_Key2", keyPart(2), onWay(3.5f, Floor1 + 4.4f, Wall2Z + 14).tilted(-30))
        .from(terrace)
        .untouchable()
        .touchShape()
        .item(Level37::itemKinds[Level37::Items::Key2]);

    // The ladder to the second terrace.
    const Spot ladderAt = onWay(-1.5f, Floor1, Wall2Z + 0.9f);
    scene.decorate(ladder(Floor2 - Floor1), ladderAt);
    terrace.zoomArea("ladderFirstFloorGoUpZoom", ladderAt.moved(0, 9, -1), {5, 14, 2});
    scene.via("ladderFirstFloorGoUpZoom", 0, ahead(-1.5f, Floor2 + 2, Wall2Z + 3),
              ahead(-1.5f, Floor2 + 2, Wall2Z - 10));
    scene.via("ladderFirstFloorGoUpZoom", 1, ahead(-1.5f, Floor2 + 5, Wall2Z - 2), ahead(-1.5f, Floor2 + 6, Wall3Z));

    // The door at the stair's foot, and the stair up the wall's face to the limb on the left.
    const Spot doorAt = onWay(-8, Floor1, Wall2Z + 6);
    scene.decorate(episode2::gateway(5, 9), doorAt.moved(0, 0, 0.4f));
    scene.place("empDoorFirstFloor", {}, doorAt).untouchable();
    scene.place("doorFirstFloor", props::door(5, 9), doorAt).glides({0, -9.2f, 0}).untouchable();
    View& door = scene.view("camFirstFloorDoor", ahead(-7, Floor1, Wall2Z + 19), ahead(-8, Floor1 + 6, Wall2Z + 6));
    terrace.zoomArea("firstFloorDoorZoom", doorAt.moved(0, 4.5f, -3.2f), {6, 9, 1});
    scene.decorate(buildings::paving(6, 5), onWay(-8, Floor1 + 0.06f, Wall2Z + 2.5f));
    for (int step = 0; step < 10; ++step)
        scene.decorate(block({2.6f, 1.1f, 3}, theme().stone),
                       onWay(-11.5f - 1.9f * float(step), Floor1 + 1.1f * float(step), Wall2Z + 1.5f));
    door.zoomArea("camFirstFloorWalkUpstairsZoom", doorAt.moved(0, 4.5f, -0.5f), {5, 9, 1});
    // Through the door, and up the stair between the gate's back and the wall.
    scene.via("camFirstFloorWalkUpstairsZoom", 0, ahead(-8, Floor1 + 5.5f, Wall2Z + 1.3f),
              ahead(-20, Floor1 + 10, Wall2Z + 1.3f));
    scene.via("camFirstFloorWalkUpstairsZoom", 1, ahead(-27, Floor1 + 15, Wall2Z + 1.3f),
              ahead(-40, Floor1 + 18, Wall2Z + 5));

    // Out on the lower limb, and along it to the fork where the first part hides behind the leaves.
    View& limb =
        scene.view("camFirstFloorBranch", ahead(-33, Floor1 + 9.6f, Wall2Z + 5), ahead(-48, Floor1 + 12, Wall2Z - 2));
    limb.zoom("camBranch1Zoom", ahead(-44, Floor1 + 6, Wall2Z + 2));
    View& fork =
        scene.view("camFirstFloorBranchOnTop", ahead(-42, Floor1 + 6, Wall2Z + 5), ahead(-50, Floor1 + 12, Wall2Z - 4));
    const Spot nest = onWay(-49, Floor1 + 12, Wall2Z - 3).yawed(35);
    scene.decorate(ring(1.2f, 2.6f, 1.2f, theme().wood.shaded(1.2f), 14).laidFlat(), nest.moved(0, -1, 0));
    scene.place("item_Key1", keyPart(1), nest.moved(0, 0.2f, 0).tilted(-20))
        .from(fork)
        .touch(0.5f)
        .item(Level37::itemKinds[Level37::Items::Key1]);
    // The nest sits on a side branch of the limb, and the branch's twig over it carries the leaves.
    scene.decorate(tube({ahead(-44, Floor1 + 8.5f, Wall2Z + 5), ahead(-49, Floor1 + 10.6f, Wall2Z - 3),
                         ahead(-51, Floor1 + 15, Wall2Z - 6)},
                        0.8f, theme().wood, 6),
                   {});
    // Five great leaves hang over the nest; a sweep of the hand parts one at a time. The last is the broadest, and
    // hides the key until it too is parted.
    const Vec3 eye = fork.eye(), key = nest.moved(0, 0.2f, 0).position;
    const Spot screen = Spot(key + normalized(eye - key) * 2.6f).lookingAt(eye);
    scene.place("leafZoom", {}, screen).from(fork).touch({6, 6, 1});
    scene.decorate(tube({{-2.6f, 3.0f, 1.6f}, {0, 3.5f, 1.0f}, {2.6f, 3.2f, 2.2f}}, 0.22f, theme().wood, 5), screen);
    for (int k = 1; k <= 5; ++k) {
        const float side = k % 2 ? -1.0f : 1.0f;
        const Spot hang = screen.moved(side * 0.45f * float(k - 3), 3.2f - 0.2f * float(k), 0.4f * float(k)).yawed(180);
        scene
            .place(numbered("leaf", k),
                   (prism(6, 1.3f, 0.12f, theme().foliage.shaded(0.75f + 0.08f * float(k)), 0)
                        .tilted(-90)
                        .scaled({k == 5 ? 1.15f : 0.8f, 1.8f, 1}) +
                    box({0.12f, 4.4f, 0.06f}, theme().foliage.shaded(0.5f), 0).at(0, 0, -0.1f))
                       .at(0, -2.4f),
                   hang)
            .swings(75, side < 0 ? Vec3::back : Vec3::forward)
            .untouchable();
    }
    // Beside the ladder's head rather than behind it, whose touch would reach over it.
    props::pot(scene, "pot12", onWay(0.3f, Floor1, Wall2Z + 11)).from(terrace);
}

/// The capstan on its platform at the upper limb's end: its bar, which a hand pushes round and so walks round with it,
/// the twelve stones round its foot at the places of its table, and the carving of its answer on the platform's rail.
void buildCapstan(Scene& scene, View& limb) {
    constexpr float Radius = 4.6f, Lift = 3.2f;
    const Spot centre = onWay(48, Floor2 + 5, Wall3Z + 28);
    scene.decorate(prism(12, 8.6f, 1.2f, theme().wood.shaded(0.85f), 0.2f).at(0, -1.2f) +
                       ring(8.2f, 8.6f, 2.6f, theme().wood, 12).laidFlat().at(0, 1.3f),
                   centre);
    // The platform sits in the crook of a trunk that the upper limb's tree sends up beside the tower, and a log
    // bridges to it from the limb.
    scene.decorate(cone(9, 5.4f, 2.6f, centre.position.y - 1.2f, theme().wood) +
                       tube({{0, centre.position.y - 6, 0}, {-6, centre.position.y - 2.4f, 2}}, 1.1f, theme().wood, 6) +
                       tube({{0, centre.position.y - 8, 0}, {5, centre.position.y - 2.2f, -3}}, 1.0f, theme().wood, 6),
                   Spot(centre.position.x, 0, centre.position.z));
    scene.decorate(tube({ahead(37, Floor2 + 8, Wall3Z + 8), ahead(45, Floor2 + 4.4f, Wall3Z + 20.5f)}, 0.9f,
                        theme().wood.shaded(1.1f), 6),
                   {});
    Prop& column = scene.place(
        "empP4Int", prism(8, 1.4f, 6, theme().stone, 0.2f) + box({3.6f, 0.6f, 3.6f}, theme().trim, 0.1f).at(0, 6),
        centre);
    column.moves([](float value) { return Spot().yawed(360 * value); }).untouchable();
    View& capstan = scene.view("camColumnPuzzle", centre.moved(0, 0, -10).position, centre.moved(0, Lift, 0).position);
    limb.zoom("secondBranchPuzzleZoom", centre.moved(0, 0, -10).position);
    Model bar(box({0.6f, 0.6f, Radius + 1.4f}, Accent, 0.1f).at(0, 0, -(Radius + 1.4f) / 2) +
              prism(8, 0.55f, 1.6f, Accent.shaded(1.2f), 0.1f).at(0, -0.8f, -Radius - 1.4f));
    column.place("puzzle4Interactable", std::move(bar), Spot(0, Lift, -1.2f)).from(capstan).touch(0.6f);
    std::array<int, 12> answer{};
    for (std::size_t k = 0; k < 12; ++k) {
        const Spot seat = centre.yawed(360 * Level37::Puzzle4Places[k]).moved(0, 0.1f, -Radius);
        scene.place(numbered("empPuzzle4Mover", int(k) + 1), {}, seat).untouchable();
        scene
            .place(numbered("puzzle4Mover", int(k) + 1), prism(6, 0.7f, 0.6f, episode2::Jade.shaded(0.75f), 0.1f), seat)
            .slides({0, 1.4f, 0})
            .untouchable();
        answer[k] = Level37::Puzzle4Answer[k];
    }
    // The capstan's carving: the ring of stones as a map seen from above, the near side where the bar starts at its
    // foot and marked by a bronze tooth, each stone where the column's turn brings the bar to it.
    clues::Points points;
    for (float place : Level37::Puzzle4Places) {
        const Vec3 seat = Spot().yawed(360 * place).moved(0, 0, -2.2f).position;
        points.push_back({seat.x, seat.z});
    }
    // It stands on a post at the platform's edge, beyond the bar's reach, facing the side where the bar starts.
    // Far enough in from the platform's rim that the whole carving is in sight from the bar.
    const Spot post = centre.moved(4.3f, 0, 5.6f);
    scene.decorate(box({0.5f, 2.4f, 0.5f}, theme().wood, 0.1f).at(0, 1.2f), post);
    scene.decorate(clues::plaque(clues::pattern(points, answer, episode2::Jade) +
                                 plate(polygon(3, 0.5f), 0.1f, episode2::Bronze, 0).at(0, -3.1f))
                       .scaled(0.8f),
                   post.moved(0, 4.6f, -0.3f));
    // The portal's key waits inside the capstan's crown, and rises from it when the answer stands.
    scene.place("item_PortalKey", props::portalKey(), centre.moved(0, 4.6f, 0))
        .glides({0, 3.4f, 0})
        .from(capstan)
        .touch(0.5f)
        .item(Level37::itemKinds[Level37::Items::PortalKey]);
}

/// The roof: the gate wall with the sliding door that three rings lock, the lever on the door and its five stones
/// along the lintel, and behind the gate the portal.
void buildRoof(Scene& scene) {
    View& roof = scene.view("camTopFloor", ahead(0, Floor3, Wall3Z - 1), ahead(2, Floor3 + 9, GateZ));
    scene.decorate(ladderHead(), onWay(-5, Floor3, Wall3Z - 16));
    roof.zoomArea("laddersTopLevelGoDownZoom", onWay(-5, Floor3 + 3, Wall3Z - 16), {4.5f, 4, 1.5f});

    constexpr float Opening = 16, OpeningHeight = 14, Slide = 16;
    const float OpeningX = -6;
    const Spot gate = onWay(0, Floor3, GateZ);
    // The wall with its opening, and the lintel over it.
    const float leftWidth = Width3 / 2 + OpeningX - Opening / 2, rightWidth = Width3 / 2 - OpeningX - Opening / 2;
    scene.decorate(episode2::wall(leftWidth, 20, 3).at(-Width3 / 2 + leftWidth / 2, 0, 1.5f) +
                       episode2::wall(rightWidth, 20, 3).at(Width3 / 2 - rightWidth / 2, 0, 1.5f) +
                       block({Opening, 20 - OpeningHeight, 3}, theme().stone).at(OpeningX, OpeningHeight, 1.5f) +
                       episode2::eyeBand(Width3 - 4).at(0, 18.6f, -0.1f),
                   gate);
    const Spot doorAt = gate.moved(OpeningX, 0, -0.8f);
    scene.place("empDoorPortal", {}, doorAt).untouchable();
    Prop& door = scene.place("doorPortal",
                             block({Opening, OpeningHeight, 1.2f}, theme().trim) +
                                 rim(rectangle(Opening - 1, OpeningHeight - 1), 0.4f, 0.3f, episode2::Bronze)
                                     .at(0, OpeningHeight / 2, -0.65f),
                             doorAt);
    door.glides({Slide, 0, 0}).untouchable();
    View& view = door.closeUp("camPortalDoor", {Opening + Slide + 2, OpeningHeight + 4},
                              Spot(Slide / 2, OpeningHeight / 2 + 1, 0));
    roof.zoom("portalZoom");

    // The three rings, each with the jade tooth above it where its notch must stand.
    const Spot face = doorAt.moved(0, 0, -0.7f);
    scene.place("empHolder", {}, face.moved(0, 8, 0)).untouchable();
    const char* rings[] = {"empHolder.keyConnectorLeft", "empHolder.keyConnectorRight", "empHolder.keyConnectorBottom"};
    const Vec2 ringAt[] = {{-4.2f, 9.6f}, {4.2f, 9.6f}, {0, 5}};
    for (int k = 0; k < 3; ++k) {
        const Spot at = face.moved(ringAt[k].x, ringAt[k].y, -0.2f);
        door.decorate(plate(polygon(3, 0.5f), 0.2f, episode2::Jade, 0).rolled(180), door.local(at.moved(0, 2.8f, 0)));
        Model model(lockRing(2.2f, Accent));
        model.touchedByShape = true;
        // The bottom ring is geared the other way: a hand that circles it clockwise turns its value back.
        scene.place(rings[k], std::move(model), at)
            .moves([k](float value) { return turnedBy(k == 2 ? -value : value); })
            .from(view);
    }
    scene.place("keyPlacer", disc(0.9f, 0.3f, theme().panel, 6), face.moved(0, 9.6f, -0.1f)).untouchable();
    scene.place("keyPlacerHit", {}, face.moved(0, 9.6f, -0.5f)).from(view).touch({2.6f, 2.6f, 1});
    scene.place("keyPlacer1", joinedKey().scaled(0.5f), face.moved(0, 9.6f, -0.5f)).untouchable();
    Prop& dust = scene.attach("FallingSand2", {}, gate.moved(OpeningX, OpeningHeight, -1));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(Opening, 2.5f));

    // The lever runs along a groove at the door's foot; its stones sit along the lintel over the door's open place.
    scene.place("empDoorLever", {}, face.moved(-4, 1.6f, 0)).untouchable();
    const float travel = door.fingerTravel(0.5f, door.local(face.moved(-4, 1.6f, 0)), Vec3::right);
    door.decorate(props::groove({travel, 0}, 5), door.local(face.moved(-4, 1.6f, 0)));
    Model knob(prism(8, 0.9f, 1, Accent, 0.1f).tilted(-90) +
               box({0.6f, 1.8f, 0.4f}, Accent.shaded(1.2f), 0.05f).at(0, 0, -0.7f));
    scene.place("doorLever", std::move(knob), face.moved(-4, 1.6f, -0.2f))
        .slides({travel, 0, 0})
        .from(view)
        .touchShape();
    std::array<int, 5> answer{};
    for (int k = 0; k < 5; ++k) {
        const Spot seat =
            face.moved(-4 + Slide + travel * Level37::Puzzle5Places[std::size_t(k)], OpeningHeight + 1.6f, -0.4f);
        scene
            .place(numbered("puzzle5Mover", k + 1),
                   prism(6, 0.6f, 0.9f, episode2::Jade.shaded(0.75f), 0.1f).tilted(-90), seat)
            .slides({0, 0, -1.1f})
            .untouchable();
        answer[std::size_t(k)] = Level37::puzzle5Correct[std::size_t(k)];
    }
    // The lintel's carving: which of the five must stand.
    clues::Points points;
    for (float place : Level37::Puzzle5Places) points.push_back({(place - 0.5f) * 6, 0});
    scene.decorate(clues::plaque(clues::pattern(points, answer, episode2::Jade).scaled(0.8f), 0.4f),
                   gate.moved(OpeningX, OpeningHeight + 3, -0.2f));

    // Behind the gate, the portal on its dais.
    episode2::portal(view, onWay(OpeningX, Floor3, PortalZ), {.placedKey = "PortalKeyPlacer"}).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(view).touchShape();
    scene
        .place("portal", ring(8, 9, 0.4f, episode2::Jade.shaded(1.2f), 28).at(0, 10.2f, -0.6f),
               onWay(OpeningX, Floor3 + 1.6f, PortalZ))
        .untouchable();
    props::pot(scene, "pot55", onWay(11, Floor3, GateZ + 7)).from(roof);
    // Clear of the ladder's head, whose touch would reach over it.
    props::pot(scene, "pot80", onWay(-1, Floor3, GateZ + 12)).from(roof);
}

/// The second terrace: the slide with its seven stones, the creeper that keeps the third letter, the door out onto
/// the upper limb, where the branch holds the last part and the capstan turns; and the ladder to the roof.
void buildSecondFloor(Scene& scene) {
    scene.place("empCamSecondFloor", {}, Spot(ahead(0, Floor2 + 9, Wall3Z))).untouchable();
    View& terrace = scene.view("camSecondFloor", ahead(0, Floor2, Wall2Z - 2), ahead(0, Floor2 + 8, Wall3Z));
    scene.decorate(ladderHead(), onWay(3, Floor2, Wall2Z - 16));
    terrace.zoomArea("laddersGoGroundFloorZoom", onWay(3, Floor2 + 3, Wall2Z - 16), {4.5f, 4, 1.5f});

    // The slide: its knob runs along a groove, and the stones stand along it at the places of its table.
    const Spot slideAt = onWay(-3, Floor2 + 7, Wall3Z + 0.7f);
    Prop& panel = scene.place("empPuzzle3Interactable", {}, slideAt);
    panel.untouchable();
    View& slide = panel.closeUp("camPuzzleSecondFloor", {16, 13}, Spot(0, 2.5f, 0));
    terrace.zoom("secondFloorPuzzleZoom");
    const float travel = panel.fingerTravel(0.25f, {}, Vec3::right);
    panel.decorate(plate(travel + 3, 6.6f, 0.6f, theme().trim, 0.2f).at(0, 0.4f, 0.2f) +
                   rim(rectangle(travel + 3, 6.6f), 0.5f, 0.7f, episode2::Bronze).at(0, 0.4f, 0) +
                   props::groove({travel, 0}, 7).at(-travel / 2, -1.2f, 0));
    Model knob(prism(8, 0.9f, 1, Accent, 0.1f).tilted(-90) +
               box({0.6f, 1.8f, 0.4f}, Accent.shaded(1.2f), 0.05f).at(0, 0, -0.7f));
    panel.place("puzzle3Interactable", std::move(knob), Spot(-travel / 2, -1.2f, -0.3f))
        .slides({travel, 0, 0})
        .from(slide)
        .touch(0.5f);
    std::array<int, 7> answer{};
    clues::Points places;
    for (std::size_t k = 0; k < 7; ++k) {
        const float along = -travel / 2 + travel * Level37::Puzzle3Places[k];
        const Spot seat = slideAt.moved(along, 1.4f, 0);
        scene.place(numbered("empPuzzle3Mover", int(k) + 1), {}, seat).untouchable();
        scene
            .place(numbered("puzzle3Mover", int(k) + 1),
                   prism(6, 0.5f, 0.9f, episode2::Jade.shaded(0.75f), 0.1f).tilted(-90).at(0, 0, 0.3f), seat)
            .slides({0, 0, -1.1f})
            .untouchable();
        answer[k] = Level37::Puzzle3Answer[k];
        places.push_back({along / 0.9f, 0});
    }
    // Over the slide, the carving of the stones that stand, each over its own.
    scene.decorate(clues::plaque(clues::pattern(places, answer, episode2::Jade).scaled(0.9f), 0.4f),
                   slideAt.moved(0, 5.6f, -0.2f));
    scene.view("camSecondFloorAction", ahead(-6, Floor2, Wall2Z - 6), ahead(9, Floor2 + 6, Wall3Z));

    // The creeper that hangs from the roof's edge over the slide's right end, and holds the letter high until the
    // door's lever lets it fall.
    const Spot creeper = onWay(2, Floor3 + 3, Wall3Z + 1.2f);
    scene.place("note3Liana", dressing::creeper(3.4f, 9, 4), creeper).glides({0, -7, 0}).untouchable();
    scene.place("empNote3", {}, creeper.moved(0, -6, -0.3f)).untouchable();
    scene.place("note3", props::note(), creeper.moved(0, -6, -0.5f)).from(slide);

    // The door, and the stair up the wall's face to the upper limb on the right.
    const Spot doorAt = onWay(11, Floor2, Wall3Z + 6);
    scene.decorate(episode2::gateway(5, 9), doorAt.moved(0, 0, 0.4f));
    scene.place("empDoorSecondFloor", {}, doorAt).untouchable();
    scene.place("doorSecondFloor", props::door(5, 9), doorAt).glides({0, -9.2f, 0}).untouchable();
    View& door = scene.view("camSecondFloorDoor", ahead(10, Floor2, Wall3Z + 19), ahead(11, Floor2 + 6, Wall3Z + 6));
    terrace.zoomArea("secondFloorDoorZoom", doorAt.moved(0, 4.5f, -3.2f), {6, 9, 1});
    scene.decorate(buildings::paving(6, 5), onWay(11, Floor2 + 0.06f, Wall3Z + 2.5f));
    for (int step = 0; step < 6; ++step)
        scene.decorate(block({2.6f, 1.1f, 3}, theme().stone),
                       onWay(14.5f + 1.9f * float(step), Floor2 + 1.1f * float(step), Wall3Z + 1.5f));
    door.zoomArea("secondFloorDoorGoUpZoom", doorAt.moved(0, 4.5f, -0.5f), {5, 9, 1});
    scene.via("secondFloorDoorGoUpZoom", 0, ahead(11, Floor2 + 5.5f, Wall3Z + 1.3f),
              ahead(22, Floor2 + 12, Wall3Z + 3));

    // Out on the upper limb: its fork with the shaking branch, and the capstan on its platform.
    View& limb =
        scene.view("camSecondFloorBranch", ahead(26, Floor2 + 7.6f, Wall3Z + 2), ahead(40, Floor2 + 8, Wall3Z + 18));
    limb.zoom("secondBranchShakeBranchZoom", ahead(34, Floor2 + 7, Wall3Z + 10));
    View& shake =
        scene.view("camSecondFloorBranchShake", ahead(34, Floor2 + 7, Wall3Z + 10), ahead(46, Floor2 + 14, Wall3Z + 4));
    const Spot bough = onWay(46, Floor2 + 20, Wall3Z + 4).yawed(-50);
    scene.place("empShakerBranch", {}, bough).untouchable();
    Prop& branch = scene.place("shakeBranch",
                               tube({{0, 0, 0}, {-2, -3, 0}, {-3, -6, 0.4f}}, 0.5f, theme().wood, 6) +
                                   nature::bush(5, theme().foliage).scaled(0.5f).at(-3, -7, 0),
                               bough);
    // Touched on its wood and its leaves, and not over the pot that stands beyond it.
    branch.swings(14, Vec3::back).from(shake).touchShape();
    scene.place("empKey3Inbranch", {}, bough.moved(-3, -6, -0.6f)).untouchable();
    scene.place("item_Key3", keyPart(3), bough.moved(-3, -6, -0.6f))
        .glides({0, -2.8f, 0})
        .from(shake)
        .touch(0.5f)
        .item(Level37::itemKinds[Level37::Items::Key3]);
    scene.decorate(block({10, 1, 8}, theme().wood.shaded(0.9f)) +
                       box({1, 10.5f, 1}, theme().wood, 0.1f).at(-4, -10.5f, 3) +
                       box({1, 10.5f, 1}, theme().wood, 0.1f).at(4, -10.5f, 3),
                   onWay(46, Floor2 + 10.5f, Wall3Z + 4));

    props::pot(scene, "pot45", onWay(49.5f, Floor2 + 11, Wall3Z + 7)).from(shake);
    buildCapstan(scene, limb);

    // The ladder to the roof.
    const Spot ladderAt = onWay(-11.5f, Floor2, Wall3Z + 0.9f);
    scene.decorate(ladder(Floor3 - Floor2), ladderAt);
    terrace.zoomArea("laddersTopFloorZoom", ladderAt.moved(0, 9, -1), {5, 14, 2});
    scene.via("laddersTopFloorZoom", 0, ahead(-11.5f, Floor3 + 4, Wall3Z + 2), ahead(-11.5f, Floor3 + 6, GateZ));
    props::pot(scene, "pot13", onWay(-15, Floor2, Wall3Z + 7)).from(terrace);
}

} // namespace

template <>
void buildLevelScene<37>() {
    Scene scene(37, Level37::bindings, Level37::zooms, episode2::jungle);
    buildForest(scene);
    buildTower(scene);
    // The tower is first seen from under the great tree at the clearing's edge, off the path, across to its corner, so
    // that its three steps stand one behind the other up into the sky with the upper limb leaning on the far flank.
    View& start = scene.view("camMain", ahead(-24, 0, StartZ + 6), ahead(6, 14, Wall1Z - 6));
    scene.decorate(episode2::canopyTree(14).scaled(1.3f) + nature::boulders(15).at(8, 0, -6),
                   onWay(-40, 0, StartZ + 4));
    buildGround(scene, start);
    buildFirstFloor(scene);
    buildSecondFloor(scene);
    buildRoof(scene);
    scene.unseen({"saveZoneZoomSecondFloor", "saveZoneZoomFirstFloor", "saveZoneZoomBottom", "Empty", "Camera",
                  "Cylinder", "Plane", "keyPlacerConnector", "empCamColumnPuzzle"});
    scene.finish();
}

} // namespace tolvane
