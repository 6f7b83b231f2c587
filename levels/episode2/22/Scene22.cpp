#include "levels/episode2/22/Level22.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

// The river temple in its gorge: the river has cut so narrow a way through the forest that the trees on either rim
// lean over it. A dry mill race runs up the gorge's floor to a great water wheel, stopped and wedged under the lip of
// a waterfall that no longer falls. Two temples face each other across the race. Their walls carry rows of turning
// plates, dials and a slowly turning chamber; each puzzle lifts a stone housing out of the floor with a bolt in it,
// and a bolt pushed home unblocks the wheel, opens a door or raises a key. From the right temple's upper floor a lever
// lets the water fall again, the column of sliders by the wheel frees the portal's key, and the portal waits on the
// left temple's upper terrace.
namespace tolvane {
namespace {

using namespace solids;
using L = Level22;

constexpr float TempleFace = 22, TempleZ = 50, TempleWidth = 48, TempleDepth = 60, StoreyHeight = 20;
constexpr float DoorWidth = 10, DoorHeight = 15, UpperY = StoreyHeight + 1.2f;
constexpr float WheelZ = 112, WheelRadius = 13, CliffZ = 124, LipY = 44, LipX = 6;
constexpr float RaceWidth = 10;

/// The left temple faces the race from the west: its frame runs along its front towards the wheel, and into it.
Spot leftFrame(float x, float y, float z) {
    return Spot(-TempleFace - z, y, TempleZ + x).facing(west);
}
/// The right temple faces it from the east, its frame running along its front back towards the start.
Spot rightFrame(float x, float y, float z) {
    return Spot(TempleFace + z, y, TempleZ - x).facing(east);
}
Vec3 leftAt(float x, float y, float z) {
    return leftFrame(x, y, z).position;
}
Vec3 rightAt(float x, float y, float z) {
    return rightFrame(x, y, z).position;
}

/// Where a turning part points at a value, seen from the front: up at 0, turning against the clock as it rises.
Vec2 pointing(float value, float radius) {
    return onCircle(radius, -360 * value);
}

/// A round plate of pale stone in a bronze rim, with a notch at its top; it turns in the face of its wall. Only what
/// the finger turns wears the accent.
Model turningPlate(float radius, Color notch = Accent) {
    return prism(16, radius, 0.6f, theme().stone.shaded(1.6f)).tilted(90) +
           ring(radius - 0.22f, radius + 0.05f, 0.7f, episode2::Bronze, 16).at(0, 0, -0.05f) +
           box({0.5f, radius * 0.55f, 0.3f}, notch, 0.05f).at(0, radius * 0.62f, -0.45f);
}
/// Behind a plate, the ring of ticks round it with the one mark of jade where its notch must come to rest: a short
/// wedge whose point lies on the plate's own rim, on a jade arc that hugs that rim, so that between two plates it is
/// never read as the neighbour's. Both stand proud of the wall's face, which would swallow them.
Shape plateClue(float value, float radius) {
    const Vec2 tip = pointing(value, radius + 0.05f), base = pointing(value, radius * 1.3f),
               side = pointing(value + 0.25f, radius * 0.2f);
    // The arc's angles run clockwise from the top, as the viewer sees them.
    constexpr float HalfArc = 28;
    const float at = std::fmod(float(maths::atan2(tip.x, tip.y) * 180 / M_PI) + 360, 360);
    const float from = std::fmod(at - HalfArc + 360, 360), to = from + 2 * HalfArc;
    const auto arc = [&](float a, float b) {
        return ring(radius + 0.05f, radius + 0.3f, 0.2f, episode2::Jade, 32, a, b).at(0, 0, -0.1f);
    };
    Shape mark = to <= 360 ? arc(from, to) : arc(from, 360) + arc(0, to - 360);
    return clues::ticks(8, radius + 0.3f, episode2::Bronze.shaded(0.8f)).at(0, 0, -0.05f) + mark +
           plate({tip, base + side, base - side}, 0.2f, episode2::Jade, 0).at(0, 0, -0.1f);
}

/// A housing that rises out of a plinth once its puzzle is solved, carrying a bolt that a finger pushes down home.
void boltHousing(Place& on, const std::string& cover, const std::string& button, const Spot& at, float gain,
                 const View& from) {
    constexpr float Sunk = 4.2f;
    on.decorate(block({4.4f, 3, 3}, theme().stone) + box({4.8f, 0.5f, 3.4f}, theme().trim, 0.1f).at(0, 3), at);
    std::string coverPivot = "emp" + cover, buttonPivot = "emp" + button;
    coverPivot[3] = char(std::toupper(coverPivot[3]));
    buttonPivot[3] = char(std::toupper(buttonPivot[3]));
    if (button == "frontLeftButton") buttonPivot = "empFrontLeftButton";
    Prop& holder = on.place(coverPivot, {}, at.moved(0, 3 - Sunk, 0)).untouchable();
    Prop& housing = holder.place(cover,
                                 block({3, 4, 2}, theme().stone.shaded(0.9f)) +
                                     box({0.4f, 3.4f, 0.2f}, theme().ink, 0.02f).at(0, 0.4f, -1.05f),
                                 {});
    housing.glides({0, Sunk, 0}).untouchable();
    Prop& boltPivot = housing.place(buttonPivot, {}, {0, 3.7f, -1.2f}).untouchable();
    Prop& bolt = boltPivot.place(button, box({1.4f, 1.4f, 0.9f}, Accent, 0.15f), {});
    bolt.from(from);
    const float travel = bolt.fingerTravel(gain, {}, Vec3::down);
    bolt.slides({0, -std::min(travel, 3.2f), 0}).touch(0.5f);
}

// The gorge

void buildGorge(Scene& scene) {
    Terrain land = episode2::ground({0, 50}, 220, 22);
    land.pad({0, 0, 50}, 180, 160);
    land.path({{0, 0, -40}, {0, 0, -5}}).path({{-8, 0, 0}, {-14, 0, 24}}).path({{8, 0, 0}, {14, 0, 24}});
    scene.decorate(episode2::dress(land, 30));
    // The gorge's walls close in on either side, high and green-capped, and end at the cliff of the fall.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(landforms::cliff(150, 70, side > 0 ? 3 : 4).yawed(90 * side), {side * 90, 0, 50});
    scene.decorate(landforms::cliff(140, 60, 5), {0, 0, CliffZ + 4});
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode2::canopyTree(side > 0 ? 11 : 12).scaled(1.2f) +
                           episode2::canopyTree(13).at(side * -6, 0, 36) + episode2::canopyTree(14).at(0, 0, -40),
                       {side * 88, 68, 40});
    episode2::sky(scene, north, 22);
    scene.emit(effects::motes({60, 14, 110}, Color::hex(0xfff0c0)), {0, 12, 50});
    ambience::birds(scene, {0, 90, 90}, 50, theme().trim);
    ambience::butterflies(scene, {0, 6, 4}, 12, theme().blossom);

    // The mill race: a cut channel up the middle of the gorge, dry, with the wheel's pit at its head.
    const float raceLength = WheelZ - 26;
    scene.decorate((box({1.6f, 2.4f, raceLength}, theme().trim, 0.2f).at(RaceWidth / 2 + 0.8f, 0.6f, 0)).withMirror() +
                       plate(RaceWidth, raceLength, 0.4f, theme().ground.shaded(0.7f), 0).tilted(90).at(0, -1.6f, 0),
                   {0, 0, 20 + raceLength / 2});
    // Where the water once ran the stones are stained darker.
    scene.decorate(plate(RaceWidth - 3, raceLength - 4, 0.1f, theme().stone.shaded(0.55f), 0).tilted(90),
                   {0, -1.35f, 20 + raceLength / 2});
    scene.decorate((nature::boulders(3).at(17, 0, 0) + nature::fern(16).at(15, 0, 8)).withMirror(), {0, 0, 4});
}

/// The great wheel in its pit under the cliff, wedged on both sides, and the fall that waits for the lever.
void buildWheel(Scene& scene) {
    const Spot axle{0, WheelRadius - 2, WheelZ};
    // The axle rests on a frame of beams against the cliff behind the wheel.
    scene.decorate((block({2.4f, WheelRadius - 1, 2.4f}, theme().stone).at(4, 0, 0) +
                    box({1.2f, 1.2f, 10}, theme().trim, 0.1f).at(4, WheelRadius - 2, 0))
                           .withMirror() +
                       box({10, 1.6f, 2.4f}, theme().trim, 0.1f).at(0, WheelRadius - 2, 0),
                   Spot(0, 0, WheelZ + 6));
    scene.decorate(box({RaceWidth + 14, 1.2f, 12}, theme().trim, 0.1f).at(0, -1.6f, 0), Spot(0, 0, WheelZ));
    Prop& wheelPivot = scene.place("empWaterWheel", {}, axle).untouchable();
    // It faces the gorge; the logic turns it about its own x axis, which is made to point down the race.
    Shape wheel = ring(WheelRadius - 1.6f, WheelRadius, 1.2f, theme().trim.shaded(0.8f), 40).at(0, 0, -2.5f) +
                  ring(WheelRadius - 1.6f, WheelRadius, 1.2f, theme().trim.shaded(0.8f), 40).at(0, 0, 2.5f) +
                  prism(12, 1.6f, 7, episode2::Bronze).tilted(90).at(0, 0, -3.5f);
    for (int k = 0; k < 16; ++k) {
        const float angle = 22.5f * float(k);
        const Vec2 at = onCircle(WheelRadius - 0.6f, angle), spoke = onCircle(WheelRadius / 2, angle);
        wheel += box({0.4f, 2.6f, 5.4f}, theme().stone.shaded(0.85f), 0.05f).rolled(angle).at(at.x, at.y, 0);
        for (float z : {-2.5f, 2.5f})
            wheel += box({0.6f, WheelRadius - 2, 0.5f}, theme().trim, 0.05f).rolled(angle).at(spoke.x, spoke.y, z);
    }
    wheel += episode2::waterEye().scaled(3).at(0, 0, -3.7f);
    wheelPivot.place("waterWheel", wheel, {}).orient(Vec3::right, Vec3::back).untouchable();

    // The wedges that keep it still, one under each side of the rim; they drop into the pit once the bolt is home.
    for (const char* side : {"Left", "Right"}) {
        const float x = std::string(side) == "Left" ? -6.5f : 6.5f;
        Prop& pivot =
            scene.place(std::string("empWaterWheelUnblock") + side, {}, Spot(x, 0.2f, WheelZ - 3.2f)).untouchable();
        pivot
            .place(std::string("waterWheelUnblock") + side,
                   prism(3, 2.2f, 3, theme().stone.shaded(0.8f)).rolled(90).tilted(90) +
                       box({3, 0.5f, 3}, episode2::Bronze, 0.1f).at(0, 1.9f, 0),
                   {})
            .glides({0, -3.4f, 0})
            .untouchable();
        // Grit shaken off the rim as each wedge lets go of it.
        Prop& grit = scene.attach(x < 0 ? "FallingSand (2)" : "FallingSand (3)", {}, Spot(x, 5, WheelZ - 3.2f));
        grit.object().add<ParticleSystem>(episode2::fallingGrit(4, 3));
    }
    scene.via("camUnblockWheel", {-10, 12, WheelZ - 34}, {0, 8, WheelZ});

    // The lip of the fall, carved with the eye band, and the water that will pour from it and run down the race.
    const Spot lip{LipX, LipY, WheelZ + 6};
    scene.decorate(box({16, 2, 6}, theme().trim, 0.2f) + episode2::eyeBand(14).at(0, -1.2f, -3.1f), lip);
    scene.decorate(plate(12, LipY, 0.3f, theme().stone.shaded(0.5f), 0).at(0, -LipY / 2, -1.8f), lip);
    scene.place("waterNorth", episode2::waterfall(8, LipY - 2 * WheelRadius + 2), lip.moved(0, -0.2f, -3.4f))
        .untouchable();
    scene
        .place("waterSouth",
               landforms::water(RaceWidth - 0.4f, WheelZ - 24).at(0, 0, 20 + (WheelZ - 24) / 2) +
                   landforms::water(14, 10).at(0, 0.05f, WheelZ),
               Spot(0, -0.9f, 0))
        .untouchable();
    // The curtain of spray down the face of the fall and the foam where it meets the wheel, and a long spill down
    // the race; all wait for the lever.
    const float drop = LipY - WheelRadius * 2 + 2;
    ParticleSettings curtain{.rate = 120,
                             .playOnEnable = false,
                             .lifetime = 1.8f,
                             .area = {4, 0.3f, 0.3f},
                             .velocity = {0, -4, -0.4f},
                             .scatter = 0.4f,
                             .gravity = {0, -drop * 0.6f, 0},
                             .startSize = 1.8f,
                             .endSize = 3.2f,
                             .startColor = Color::hex(0xdff2ea).withAlpha(0.75f),
                             .endColor = Color::hex(0xbfe3d6).withAlpha(0.35f)};
    ParticleSettings foam = effects::spray(8);
    foam.playOnEnable = false;
    Prop& fall = scene.attach("Waterfall33", {}, lip.moved(0, -0.4f, -3.8f));
    fall.attach("Particle System", {}).object().add<ParticleSystem>(curtain);
    fall.attach("Particle System (1)", {}, Spot(0, -drop, -1.5f)).object().add<ParticleSystem>(foam);
    Prop& spill = scene.attach("WaterfallLong", {}, Spot(0, 1, WheelZ - 6));
    ParticleSettings run = effects::spray(RaceWidth - 2);
    run.playOnEnable = false;
    spill.attach("Particle System", {}).object().add<ParticleSystem>(run);
    spill.attach("Particle System (1)", {}, Spot(0, 0, -40)).object().add<ParticleSystem>(run);
    // Foam rides the race where the water leaves the wheel and where it spreads below the temples.
    const Spot foams[] = {Spot(0, -0.7f, WheelZ - 6), Spot(-1.5f, -0.7f, 78), Spot(1.8f, -0.7f, 60), Spot(0, -0.7f, 90),
                          Spot(-1, -0.7f, 34)};
    const char* foamNames[] = {"Foam", "WaterFoam (1)", "WaterFoam (2)", "WaterFoam", "WaterFoam (3)"};
    for (std::size_t k = 0; k < 5; ++k) {
        Shape froth;
        for (int i = 0; i < 5; ++i)
            froth += disc(0.9f + 0.25f * float(i % 3), 0.15f, Color::hex(0xe8f4ee), 10)
                         .tilted(90)
                         .at(float(i - 2) * 1.5f, 0, float((i * 7) % 5) - 2);
        scene.attach(foamNames[k], froth, foams[k]);
    }
}

/// A temple's storey: its front with a doorway, its sides and back, and a flat roof with a coping.
Shape storey(float width, float depth, float height, float doorX, float doorWidth, float doorHeight,
             std::optional<float> backDoorX = {}, std::optional<Vec3> skylight = {}) {
    Shape shape;
    const float left = doorX - doorWidth / 2 - 3.4f, right = doorX + doorWidth / 2 + 3.4f;
    shape += episode2::wall(left + width / 2, height, 3).at((left - width / 2) / 2, 0, 1.5f);
    shape += episode2::wall(width / 2 - right, height, 3).at((right + width / 2) / 2, 0, 1.5f);
    shape += episode2::gateway(doorWidth, doorHeight).at(doorX, 0, 1.5f);
    shape += episode2::wall(doorWidth + 6.8f, height - doorHeight - 3, 3).at(doorX, doorHeight + 3, 1.5f);
    shape += (episode2::wall(depth, height, 3).yawed(90).at(width / 2 - 1.5f, 0, depth / 2)).withMirror();
    if (backDoorX) {
        // A doorway in the back as well, as wide as the front's.
        const float l = *backDoorX - doorWidth / 2, r = *backDoorX + doorWidth / 2;
        shape += episode2::wall(l + width / 2, height, 3).at((l - width / 2) / 2, 0, depth - 1.5f);
        shape += episode2::wall(width / 2 - r, height, 3).at((r + width / 2) / 2, 0, depth - 1.5f);
        shape +=
            episode2::wall(doorWidth, height - doorHeight - 1.5f, 3).at(*backDoorX, doorHeight + 1.5f, depth - 1.5f);
    } else {
        shape += episode2::wall(width, height, 3).at(0, 0, depth - 1.5f);
    }
    if (!skylight) {
        shape += box({width + 1, 1.2f, depth + 1}, theme().trim, 0.2f).at(0, height + 0.6f, depth / 2);
        return shape;
    }
    // A square opening in the roof at (x, z), `size` across, through which the day falls into the room.
    const float x = skylight->x, z = skylight->y, half = skylight->z / 2;
    const float west = -width / 2 - 0.5f, east = width / 2 + 0.5f, front = -0.5f, back = depth + 0.5f;
    const auto slab = [&](float x0, float x1, float z0, float z1) {
        return box({x1 - x0, 1.2f, z1 - z0}, theme().trim, 0.2f).at((x0 + x1) / 2, height + 0.6f, (z0 + z1) / 2);
    };
    shape += slab(west, east, front, z - half) + slab(west, east, z + half, back) +
             slab(west, x - half, z - half, z + half) + slab(x + half, east, z - half, z + half);
    shape += episode2::sunShaft(skylight->z * 0.9f, height, 0).at(x, 0.2f, z);
    return shape;
}

/// A lower hall's floor, from its doorway: paving wall to wall, the pale runner that leads in `runnerLength` from the
/// door, jade along the foot of the walls and roots over the back one, and lamps in its corners wherever `lampsAt`
/// puts them.
void hallFloor(Scene& scene, const Spot& door, float runnerLength, std::initializer_list<Vec2> lampsAt, int seed) {
    constexpr float Wall = 3;
    scene.decorate(
        buildings::paving(TempleWidth - 4, TempleDepth - 4).at(0, 0, TempleDepth / 2) +
            episode2::runner(9, runnerLength).at(0, 0, Wall + 1 + runnerLength / 2) +
            episode2::litHall(TempleWidth - 2 * Wall, TempleDepth - 2 * Wall, StoreyHeight, seed).at(0, 0, Wall),
        door);
    for (const Vec2 at : lampsAt) episode2::lampStand(scene, door.moved(at.x, 0, at.y));
}

// The left temple: the dials, the wall of two plates, the key box and the bolt that unblocks the wheel.

struct LeftViews {
    View *crossing, *cliff;
};

LeftViews buildLeftTemple(Scene& scene, View& start) {
    const Spot front = leftFrame(0, 0, 0);
    scene.decorate(storey(TempleWidth, TempleDepth, StoreyHeight, 0, DoorWidth, DoorHeight, {}, Vec3{-9, 40, 6}),
                   front);
    hallFloor(scene, leftFrame(0, 0.05f, 0), TempleDepth - 12, {{-19, 54}, {19, 54}, {19, 8}, {-19, 8}}, 7);
    // Two rows of columns carry the roof down the hall to the wall of plates at its far end.
    scene.decorate(
        (episode2::column(StoreyHeight - 1, 1.3f).at(9, 0, 36) + episode2::column(StoreyHeight - 1, 1.3f).at(9, 0, 48))
            .withMirror(),
        front);
    // The upper storey, set back, with the portal's terrace on the roof in front of it.
    // It stands tall enough for the portal's ring to stand whole under its roof.
    scene.decorate(storey(26, 52, 27, 0, 8, 13, 0.0f).at(8, 0, 2) + episode2::vines(20, 12, 31).at(-6, 0, -0.2f),
                   leftFrame(0, UpperY, 0));
    scene.decorate(episode2::vines(14, 9, 32).at(-14, StoreyHeight, -0.3f) + nature::fern(17).at(-18, 0, -4) +
                       nature::fern(18).at(15, 0, -5),
                   front);

    View& crossing = scene.view("camLeftOutsideCrossing", {-10, 0, 22}, leftAt(6, 10, 0));
    start.zoom("startleftZoom");
    props::pot(scene, "pot6", leftFrame(9, 0, -6)).from(crossing);
    props::pot(scene, "pot7", leftFrame(14, 0, -9)).from(crossing);

    // The door at the front was raised long ago and has stuck in its slot: the way in stays open.
    Prop& doorPivot = scene.place("empLeftTempleBottomDoor", {}, leftFrame(0, DoorHeight + 0.4f, 1.5f)).untouchable();
    doorPivot.place("leftTempleBottomDoor", props::door(DoorWidth, DoorHeight), {})
        .slides({0, -DoorHeight - 0.4f, 0})
        .untouchable();
    View& door = scene.view("camLeftTempleDownstairsDoor", leftAt(0, 0, -9), leftAt(0, 8, 4));
    crossing.zoomArea("leftTempleBottomDoorOutsideZoom", leftFrame(0, DoorHeight / 2, -1.5f),
                      {DoorWidth, DoorHeight, 1});
    door.zoomArea("leftTempleGoInsideZoom", leftFrame(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 3});

    View& hall = scene.view("camLeftTempleInsideEntranceDownstairs", leftAt(0, 0, 9), leftAt(0, 8, 30));
    // The second letter lies on a step by the way in.
    scene.decorate(block({4, 1.2f, 3}, theme().stone), leftFrame(7, 0, 16));
    scene.place("note2", props::note(), leftFrame(7, 1.4f, 16).tilted(80)).from(hall);

    // The three dials on their stele, each with its picture beside it: the hand where its notch must point.
    const Spot dials = leftFrame(-14, 0, 30);
    scene.decorate(episode2::stele(14, 14) + episode2::eyeBand(12).at(0, 12.4f, -0.7f), dials);
    Prop& dialFace = scene.attach("dialFace", {}, dials.moved(0, 7, -0.9f));
    View& dialView = dialFace.closeUp("camLeftTempleInsideFisrtPuzzle", {13, 8});
    hall.zoom("leftTempleInsidePuzzleOneZoom");
    for (int k = 0; k < 3; ++k) {
        const float x = 4 * float(k - 1);
        Prop& pivot =
            scene.place(numbered("empLeftTemplePuzzle1Piece", k + 1), {}, dials.moved(x, 6, -0.9f)).untouchable();
        pivot.place(numbered("leftTemplePuzzle1Piece", k + 1), props::dial(1.5f, Vec3::forward), {})
            .from(dialView)
            .touch(0.3f);
        scene.decorate(clues::dial(9, 0, episode2::Jade).scaled(1.6f), dials.moved(x, 9.6f, -0.95f));
    }

    // The housing of the wheel's bolt on a plinth near the dials.
    const Spot wheelBolt = leftFrame(-15, 0, 18);
    scene.decorate(block({6, 2, 5}, theme().stone) + episode2::eyeBand(5).at(0, 1.4f, -2.55f), wheelBolt);
    Prop& boltFace = scene.attach("wheelBoltFace", {}, wheelBolt.moved(0, 5.5f, -1));
    View& wheelView = boltFace.closeUp("camLeftTempleInsideWheelButton", {9, 9});
    hall.zoom("leftTempleInsideWaterWheelZoom");
    // A carving of the wheel and its wedges on the plinth: this bolt is the wheel's.
    scene.decorate(ring(1.2f, 1.6f, 0.2f, episode2::Jade, 16) +
                       box({0.6f, 0.6f, 0.2f}, episode2::Jade, 0.05f).at(-1.6f, -1.6f),
                   wheelBolt.moved(0, 1, -2.6f));
    boltHousing(scene, "leftCover", "leftButton", wheelBolt.moved(0, 2, 0), L::buttonGains[0], wheelView);
    scene.via("camActionLeftTemple1", leftAt(-4, 12, 7), leftAt(-15, 3, 18));

    // The key box: a chest whose lid-stone rises on a post, with the key and a pot on it.
    const Spot chest = leftFrame(13, 0, 22);
    scene.decorate(block({8, 3, 6}, theme().stone) + box({8.6f, 0.5f, 6.6f}, theme().trim, 0.1f).at(0, 3), chest);
    Prop& boxFace = scene.attach("keyBoxFace", {}, chest.moved(0, 4.5f, -1));
    View& boxView = boxFace.closeUp("camLeftTempleInsideKeyBox", {10, 10});
    hall.zoom("leftTempleInsideBoxKeyZoom");
    scene.via("leftTempleInsideBoxKeyZoom", 0, leftAt(2, 0, 14) + Vec3{0, View::EyeHeight, 0}, leftAt(13, 3, 22));
    Prop& riserPivot = scene.place("empLeftTempleKeyRisingElement", {}, chest.moved(0, -1.5f, 0)).untouchable();
    Prop& riser = riserPivot.place("leftTempleKeyRisingElement", block({5, 4, 3.6f}, theme().stone.shaded(0.9f)), {});
    riser.glides({0, 5, 0}).untouchable();
    // Touched where it is seen: a box round it would reach over the pot beside it.
    riser.place("key1", props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f)), {-1.2f, 4.6f, -0.6f})
        .from(boxView)
        .untouchable()
        .touchShape()
        .item(L::itemKinds[L::Items::Key1]);
    props::pot(riser, "pot43", {1.2f, 4, 0.4f}).from(boxView);

    // The back room: a wall of two plates with their handles under them, and the bolt that opens the far door.
    const Spot backWall = leftFrame(0, 0, TempleDepth - 3);
    Prop& backFace = scene.attach("backRoomFace", {}, backWall.moved(0, 8, -0.9f));
    View& backView = backFace.closeUp("camLeftTempleInsideBackRoom", {19, 13});
    hall.zoomArea("leftTempleInsidePuzzleTwoZoom", backWall.moved(0, 10, -1.5f), {14, 8, 1});
    // The plates' board is deep enough to cover the stones of the wall behind it, which would otherwise break through
    // round the plates' marks.
    scene.decorate(plate(15, 11, 1.0f, theme().panel, 0.1f).at(0, 8, 0.6f) + episode2::eyeBand(14).at(0, 14.6f, 0),
                   backWall);
    for (int k = 0; k < 2; ++k) {
        const float x = 6 * float(k) - 5;
        const Spot plateAt = backWall.moved(x, 10, -0.4f);
        scene.decorate(plateClue(L::spinPuzzle1Correct[std::size_t(k)], 2), plateAt);
        scene.place(numbered("empLeftTemplePuzzle2Part", k + 1), {}, plateAt)
            .untouchable()
            .place(numbered("leftTemplePuzzle2Part", k + 1), turningPlate(2, theme().ink), {})
            .orient(Vec3::up, Vec3::forward)
            .untouchable();
        scene.place(numbered("empLeftTemplePuzzle2RotatorPart", k + 1), {}, backWall.moved(x, 5, -0.4f))
            .untouchable()
            .place(numbered("leftTemplePuzzle2RotatorPart", k + 1), turningPlate(1.2f), {})
            .orient(Vec3::up, Vec3::forward)
            .from(backView)
            .touch(0.4f);
    }
    boltHousing(scene, "leftFrontCover", "frontLeftButton", backWall.moved(5.5f, 0, -4), L::buttonGains[1], backView);
    props::pot(scene, "pot8", leftFrame(-18, 0, 48)).from(hall);

    // Outside, the stair up the near end of the front to a balcony before the upper door.
    scene.decorate(buildings::stairs(6, UpperY, 18).yawed(-90), leftFrame(32, 0, -5));
    scene.decorate(buildings::platform(18, 10, 1.4f) + episode2::eyeBand(16).at(0, -0.8f, -5.05f),
                   leftFrame(8, UpperY, -5));
    crossing.zoom("leftTempleOutsideStairsZoom", leftAt(30, 0, -11));
    scene.via("leftTempleOutsideStairsZoom", 0, leftAt(34, View::EyeHeight, -10), leftAt(12, UpperY + 6, -5));
    scene.via("leftTempleOutsideStairsZoom", 1, leftAt(22, UpperY * 0.55f + View::EyeHeight, -8),
              leftAt(8, UpperY + 7, 0));
    scene.via("leftTempleOutsideStairsZoom", 2, leftAt(14, UpperY + View::EyeHeight, -8), leftAt(8, UpperY + 7, 4));
    View& cliff = scene.view("camLeftTempleUpstairsCliff", leftAt(8, UpperY, -8), leftAt(8, UpperY + 7, 4));
    Prop& upPivot = scene.place("empLeftTempleUpDoor", {}, leftFrame(8, UpperY, 3.5f)).untouchable();
    upPivot.place("leftTempleUpDoor", props::door(8, 13) + episode2::eyeBand(6).at(0, 11, -0.7f), {})
        .glides({0, -13.4f, 0})
        .untouchable();
    cliff.zoomArea("portalZoom", leftFrame(8, UpperY + 6.5f, 3), {8, 13, 3});
    scene.via("camPortalDoorAction", {2, 26, 36}, leftAt(8, UpperY + 6, 3.5f));
    props::pot(scene, "pot9", leftFrame(2, UpperY, -8)).from(cliff);
    return {&crossing, &cliff};
}

// The right temple: the wall of three plates, the turning chamber, and upstairs the lock, the wall of four plates and
// the room of the lever.

struct RightViews {
    View *crossing, *cliff;
};

/// Where the letter's slant sets each pair's meeting, by the left slider's value: the notches of its steps.
std::vector<float> slantSteps() {
    std::vector<float> steps;
    for (std::size_t p = 0; p < L::waterWheelSecretCorrect.size() / 2; ++p)
        if (L::waterWheelSecretCorrect[p] >= 0) steps.push_back(L::waterWheelSecretCorrect[p]);
    return steps;
}

/// The column of twelve sliders by the wheel, six tracks of two that push each other along, and the figure beside it
/// of where each pair must meet; in its foot the portal's key under two lids, and the third letter under a third.
void buildColumn(Scene& scene, View& crossing) {
    const Spot column = Spot(10, 0, 97).facing(north);
    constexpr float Width = 12, Height = 22, Rows = 6, RowPitch = 2.2f, TopRow = 17, SliderWidth = 1.1f;
    scene.decorate(episode2::stele(Width, Height) + episode2::eyeBand(Width - 2).at(0, Height - 1.6f, -0.9f), column);
    Prop& face = scene.attach("columnFace", {}, column.moved(0, 11.5f, -1));
    View& view = face.closeUp("camWaterWheelPuzzle", {Width + 1, Height - 1});
    crossing.zoom("waterWheelPuzzleColumnZoom");
    const float travel = face.fingerTravel(-L::LeftColumnGain, {}, Vec3::right);
    // Long enough that a slider pushed to its end meets its partner only as it comes to rest at the other end.
    const float track = travel + 2 * SliderWidth;

    for (int p = 0; p < int(Rows); ++p) {
        const float y = TopRow - RowPitch * float(p);
        const Spot row = column.moved(0, y, -1.05f);
        scene.decorate(box({track + 0.8f, 1.3f, 0.3f}, theme().panel, 0.05f).at(0, 0, 0.2f) +
                           (box({0.4f, 1.5f, 0.6f}, theme().trim, 0.05f).at(track / 2 + 0.2f, 0, 0)).withMirror(),
                       row);
        const int left = p + 1, right = p + 9;
        Prop& leftPivot =
            scene.place(numbered("empWaterWheelPuzzle", left), {}, row.moved(-track / 2 + SliderWidth / 2, 0, -0.3f))
                .untouchable();
        // Room for a finger above and below each slider, and none at its ends, where it meets its partner.
        leftPivot.place(numbered("waterWheelPuzzle", left), box({SliderWidth, 1.1f, 0.8f}, Accent, 0.15f), {})
            .from(view)
            .slides({travel, 0, 0})
            .touch({SliderWidth - 0.1f, 1.7f, 0.8f});
        Prop& rightPivot =
            scene.place(numbered("empWaterWheelPuzzle", right), {}, row.moved(track / 2 - SliderWidth / 2, 0, -0.3f))
                .untouchable();
        rightPivot
            .place(numbered("waterWheelPuzzle", right),
                   box({SliderWidth, 1.1f, 0.8f}, Accent, 0.15f) +
                       box({0.2f, 0.7f, 0.1f}, theme().ink, 0).at(0, 0, -0.45f),
                   {})
            .from(view)
            .slides({-travel, 0, 0})
            .touch({SliderWidth - 0.1f, 1.7f, 0.8f});
    }
    // Over each track a wedge of jade points down at where its two sliders must meet, as the figure beside the column
    // shows it, for the figure stands out of sight of whoever comes along the race; the top pair, which may meet
    // anywhere, is shown meeting halfway.
    for (int p = 0; p < int(Rows); ++p) {
        const float answer = L::waterWheelPuzzleCorrect[std::size_t(p)];
        const float meet = -track / 2 + SliderWidth + (answer < 0 ? L::PairTrack / 2 : answer) * travel;
        const float y = TopRow - RowPitch * float(p) + 0.7f;
        scene.decorate(plate({{0, 0}, {0.35f, 0.55f}, {-0.35f, 0.55f}}, 0.15f, episode2::Jade, 0),
                       column.moved(meet, y, -1));
    }
    // Under each track, small notches where the letter's figure sets its stones, so that a step of its slant can be
    // counted off along the track.
    for (int p = 0; p < int(Rows); ++p) {
        const float y = TopRow - RowPitch * float(p) - 0.82f;
        for (float at : slantSteps()) {
            const float meet = -track / 2 + SliderWidth + at * travel;
            scene.decorate(box({0.14f, 0.3f, 0.05f}, theme().ink, 0), column.moved(meet, y, -1));
        }
    }
    // Four pivots of the column carry nothing of their own; they hold the caps of its ends.
    for (int k : {7, 8, 15, 16})
        scene
            .place(numbered("empWaterWheelPuzzle", k), box({1.4f, 0.8f, 1}, theme().trim, 0.1f),
                   column.moved((k < 10 ? -1 : 1) * (track / 2 + 1.2f),
                                k % 2 ? TopRow + 1.6f : TopRow - RowPitch * 6 + 0.6f, -1))
            .untouchable();

    // Beside the column, the figure of the answer: a groove for each track with a jade stone where its pair meets,
    // and for the top one, which may meet anywhere, two stones pressed together.
    const Spot figure = Spot(19, 0, 99).facing(north).yawed(-15);
    Shape rows;
    for (int p = 0; p < int(Rows); ++p) {
        const float y = 3.3f - 1.3f * float(p), answer = L::waterWheelPuzzleCorrect[std::size_t(p)];
        rows += box({5.6f, 0.25f, 0.1f}, theme().ink, 0).at(0, y, 0);
        if (answer < 0) {
            rows += (box({0.5f, 0.7f, 0.15f}, episode2::Jade, 0.05f).at(0.26f, y, -0.05f)).withMirror();
        } else {
            rows += disc(0.38f, 0.15f, episode2::Jade, 10).at(-2.6f + 5.2f * answer, y, -0.05f);
        }
    }
    scene.decorate(episode2::stele(7, 10), figure);
    scene.decorate(clues::plaque(rows, 0.5f), figure.moved(0, 6, -0.8f));

    // The foot: the key under two lids that part, and the letter under a lid that wears its own figure.
    const Spot foot = column.moved(-2.6f, 2.6f, -1.2f);
    scene.decorate(plate(6, 3, 0.2f, theme().ink, 0).at(0, 0, 0.9f), foot);
    scene.place("item_portalKey", props::portalKey(), foot.moved(0, 0, 0.2f).tilted(10))
        .from(view)
        .item(L::itemKinds[L::Items::PortalKey]);
    scene.place("portalKeyLid", plate(2.9f, 2.8f, 0.5f, theme().stone, 0.1f), foot.moved(-1.45f, 0, -0.5f))
        .glides({-2.8f, 0, 0})
        .untouchable();
    scene.place("portalKeyLid2", plate(2.9f, 2.8f, 0.5f, theme().stone, 0.1f), foot.moved(1.45f, 0, -0.5f))
        .glides({0, -3, 0})
        .untouchable();
    const Spot niche = column.moved(3.4f, 2.6f, -1.2f);
    scene.decorate(plate(4, 3, 0.2f, theme().ink, 0).at(0, 0, 0.9f), niche);
    scene.place("note3", props::note(), niche.moved(0, 0, 0.3f)).from(view);
    // The lid's figure is drawn as the stele's is: a groove for each track with a jade stone where its pair meets, and
    // for the top one, which may meet anywhere, two stones pressed together.
    // Each groove has the column's notches, so that its stone's step reads off as the column's does.
    Shape slant;
    for (int p = 0; p < int(Rows); ++p) {
        const float y = 1.1f - 0.44f * float(p), answer = L::waterWheelSecretCorrect[std::size_t(p)];
        slant += box({3, 0.12f, 0.05f}, theme().ink, 0).at(0, y, 0);
        for (float at : slantSteps()) slant += box({0.06f, 0.3f, 0.05f}, theme().ink, 0).at(-1.35f + 2.7f * at, y, 0);
        if (answer < 0)
            slant += (box({0.2f, 0.34f, 0.08f}, episode2::Jade, 0.02f).at(0.11f, y, -0.04f)).withMirror();
        else
            slant += disc(0.22f, 0.08f, episode2::Jade, 10).at(-1.35f + 2.7f * answer, y, -0.04f);
    }
    // The lid's face stands in front of its stone, as large as the lid holds.
    Prop& lid = scene.place("note3Lid", {}, niche.moved(0, 1.5f, -0.5f));
    lid.decorate(plate(3.9f, 2.9f, 0.4f, theme().stone, 0.1f).at(0, -1.5f) + slant.at(-0.3f, -1.5f, -0.45f) +
                 props::noteSign().scaled(0.32f).at(1.62f, -2.55f, -0.45f));
    lid.swings(100, Vec3::right).untouchable();
    props::pot(scene, "pot36", Spot(21, 0, 84)).from(crossing);
}

RightViews buildRightTemple(Scene& scene, View& start) {
    const Spot front = rightFrame(0, 0, 0);
    scene.decorate(storey(TempleWidth, TempleDepth, StoreyHeight, 0, DoorWidth, DoorHeight, {}, Vec3{11, 18, 6}),
                   front);
    hallFloor(scene, rightFrame(0, 0.05f, 0), 32, {{-19, 54}, {-19, 8}, {19, 8}}, 9);
    scene.decorate(episode2::vines(16, 10, 33).at(12, StoreyHeight, -0.3f) + nature::fern(19).at(18, 0, -4), front);

    View& crossing = scene.view("camRightOutsideCrossing", {10, 0, 22}, {18, 10, 64});
    start.zoom("startrightZoom");
    props::pot(scene, "pot10", rightFrame(-9, 0, -6)).from(crossing);
    props::pot(scene, "pot39", rightFrame(-14, 0, -9)).from(crossing);

    // The lower door is shut; the bolt of the left temple's back room lowers it into its footing.
    Prop& doorPivot = scene.place("empRightTempleBottomDoor", {}, rightFrame(0, 0, 1.5f)).untouchable();
    doorPivot
        .place("rightTempleBottomDoor", props::door(DoorWidth, DoorHeight) + episode2::eyeBand(8).at(0, 13, -0.7f), {})
        .glides({0, -DoorHeight - 0.4f, 0})
        .untouchable();
    View& door = scene.view("camRightTempleDownstairsDoor", rightAt(0, 0, -9), rightAt(0, 8, 4));
    crossing.zoomArea("rightTempleBottomDoorOutsideZoom", rightFrame(0, DoorHeight / 2, -1.5f),
                      {DoorWidth, DoorHeight, 1});
    door.zoomArea("rightTempleBottomDoorGoInsideZoom", rightFrame(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 3});
    scene.via("camRightDoorAction", {-4, 14, 28}, rightAt(0, 7, 1));

    View& hall = scene.view("camRightTempleDownstairsInsideMainRoom", rightAt(0, 0, 9), rightAt(0, 8, 30));
    props::pot(scene, "pot54", rightFrame(-16, 0, 12)).from(hall);

    // The wall of three plates, with their handles under them and the bolt that raises the key across the race.
    const Spot wall = rightFrame(-12, 0, 30);
    scene.decorate(episode2::stele(18, 16) + episode2::eyeBand(16).at(0, 14.4f, -0.7f), wall);
    Prop& wallFace = scene.attach("threePlatesFace", {}, wall.moved(0, 8, -0.9f));
    View& wallView = wallFace.closeUp("camRightTempleDownstairsPuzzle1", {21, 13});
    hall.zoom("rightTempleBottomPuzzleOneZoom");
    scene.via("rightTempleBottomPuzzleOneZoom", 0, rightAt(-4, View::EyeHeight, 14), rightAt(-12, 8, 30));
    for (int k = 0; k < 3; ++k) {
        const float x = 5 * float(k - 1) - 1.5f;
        const Spot plateAt = wall.moved(x, 10.5f, -0.9f);
        scene.decorate(plateClue(L::spinPuzzle2Correct[std::size_t(k)], 1.8f), plateAt);
        scene.place(numbered("empRightTemplePuzzle1Part", k + 1), {}, plateAt)
            .untouchable()
            .place(numbered("rightTemplePuzzle1Part", k + 1), turningPlate(1.8f, theme().ink), {})
            .orient(Vec3::up, Vec3::forward)
            .untouchable();
        scene.place(numbered("empRightTemplePuzzle1RotatorPart", k + 1), {}, wall.moved(x, 5.5f, -0.9f))
            .untouchable()
            .place(numbered("rightTemplePuzzle1RotatorPart", k + 1), turningPlate(1.1f), {})
            .orient(Vec3::up, Vec3::forward)
            .from(wallView)
            .touch(0.4f);
    }
    boltHousing(scene, "rightCover", "rightButton", wall.moved(6.5f, 0, -3), L::buttonGains[2], wallView);

    // The turning chamber behind the hall: a drum that turns about whoever stands in it, round a board of six pieces
    // that stays still; beside its mouth the board drawn as it must be, every piece's notch to the top.
    const Spot mouth = rightFrame(12, 0, 34);
    scene.decorate(episode2::wall(6, StoreyHeight, 2).at(-7, 0, 0) + episode2::wall(6, StoreyHeight, 2).at(7, 0, 0) +
                       episode2::gateway(8, 14),
                   mouth);
    View& border = scene.view("camRightTempleDownstairsPuzzleRoomBorder", rightAt(12, 0, 26), rightAt(12, 8, 44));
    hall.zoom("rightTempleBottomPuzzleRoomZoom");
    const Spot chamber = rightFrame(12, 9, 44);
    Prop& roomPivot = scene.place("empRightTemplePuzzle2Rotating", {}, chamber).untouchable();
    Shape drum = ring(8.5f, 9.5f, 18, theme().stone.shaded(0.75f), 24).at(0, 0, 6);
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = onCircle(8.3f, 60 * float(k));
        drum += box({0.8f, 0.8f, 16}, k % 2 ? episode2::Jade : theme().trim, 0.1f).at(at.x, at.y, 6);
    }
    // Jade burns in a ring round each end of the drum, so that whoever stands in it sees the board by its light.
    for (float z : {-2.6f, 14.6f}) drum += ring(7.6f, 8.4f, 0.5f, glow(episode2::Jade, 0.55f), 24).at(0, 0, z);
    Prop& room = roomPivot.place("rightTemplePuzzle2Rotating", drum, {});
    room.orient(Vec3::forward, Vec3::forward).untouchable();
    View& turning = scene.view("camRightTempleDownstairsPuzzleRoomRotating", rightFrame(12, 9, 40));
    border.zoomArea("rightTempleBottomPuzzleRoomPuzzleZoom", chamber.moved(0, 0, 2), {14, 14, 3});
    const Spot board = rightFrame(12, 9, 52);
    scene.decorate(disc(7, 0.6f, theme().panel, 24).tilted(0).at(0, 0, 0.4f) +
                       ring(7, 7.6f, 0.8f, episode2::Bronze, 24).at(0, 0, 0.3f) +
                       ring(7.6f, 8.1f, 0.3f, glow(episode2::Jade, 0.5f), 24).at(0, 0, 0.2f),
                   board);
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = onCircle(3.4f, 60 * float(k));
        const Spot piece = board.moved(at.x, at.y, -0.2f);
        scene.decorate(disc(0.22f, 0.2f, episode2::Jade, 8).at(0, 1.75f, 0.1f), piece);
        scene.place(numbered("empRightTemplePuzzleRoomPuzzle", k + 1), {}, piece)
            .untouchable()
            .place(numbered("rightTemplePuzzleRoomPuzzle", k + 1), turningPlate(1.15f), {})
            .orient(Vec3::up, Vec3::forward)
            .from(turning)
            .touch(0.3f);
    }
    // The hint stands against the hall's side of the chamber's mouth, where the hall sees it whole, and before it the
    // bolt that opens the way to the portal.
    const Spot hint = rightFrame(3.5f, 0, 31.4f);
    scene.decorate(episode2::stele(8, 13), hint);
    Shape pieces = disc(3.4f, 0.2f, theme().panel, 20);
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = onCircle(2.1f, 60 * float(k));
        pieces += disc(0.6f, 0.2f, theme().stone, 12).at(at.x, at.y, -0.15f) +
                  box({0.2f, 0.45f, 0.1f}, episode2::Jade, 0).at(at.x, at.y + 0.35f, -0.3f);
    }
    scene.decorate(pieces, hint.moved(0, 9.5f, -0.8f));
    Prop& hintFace = scene.attach("chamberHintFace", {}, hint.moved(0, 7, -0.9f));
    View& hintView = hintFace.closeUp("camRightTempleDownstairsPuzzleRoomHint", {11, 14});
    hall.zoom("rightTempleBottomPuzzleRoomHintZoom");
    scene.via("rightTempleBottomPuzzleRoomHintZoom", 0, rightAt(1.5f, View::EyeHeight, 14), rightAt(3.5f, 8, 31));
    boltHousing(scene, "rightFrontCover", "rightFrontButton", hint.moved(0, 0, -3), L::buttonGains[3], hintView);

    // Outside, the stair up the near end of the front to a balcony before the upper door, its lock beside it.
    constexpr float UpperX = -8, BackX = -16;
    scene.decorate(buildings::stairs(6, UpperY, 18).yawed(90), rightFrame(-32, 0, -5));
    scene.decorate(buildings::platform(18, 16, 1.4f) + episode2::eyeBand(16).at(0, -0.8f, -8.05f),
                   rightFrame(UpperX, UpperY, -8));
    crossing.zoom("rightTempleOutsideStairsZoom", rightAt(-30, 0, -11));
    scene.via("rightTempleOutsideStairsZoom", 0, rightAt(-34, View::EyeHeight, -10), rightAt(-12, UpperY + 6, -5));
    scene.via("rightTempleOutsideStairsZoom", 1, rightAt(-20, UpperY * 0.55f + View::EyeHeight, -8),
              rightAt(UpperX, UpperY + 7, 2));
    View& cliff =
        scene.view("camRightTempleUpstairsCliff", rightAt(UpperX, UpperY, -14), rightAt(UpperX - 3.5f, UpperY + 6, 2));
    scene.decorate(storey(28, 30, 16, 0, 8, 13, BackX - UpperX).at(UpperX, 0, 2), rightFrame(0, UpperY, 0));
    // Its floor is paved, with a runner from the door to the wall of plates, so that the room is no dark pit.
    scene.decorate(buildings::paving(24, 26) + episode2::runner(7, 16).at(4, 0, 1),
                   rightFrame(UpperX, UpperY + 0.05f, 17));
    Prop& upPivot = scene.place("empRightTempleUpDoor", {}, rightFrame(UpperX, UpperY, 3.5f)).untouchable();
    upPivot
        .place("rightTempleUpDoor", props::door(8, 13) + glyphs::padlock(episode2::Jade).scaled(1.4f).at(0, 7, -0.75f),
               {})
        .glides({0, -13.4f, 0})
        .untouchable();
    Prop& sand = scene.attach("FallingSand", {}, rightFrame(UpperX, UpperY + 13.4f, 2));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(8, 3));
    cliff.zoomArea("rightTempleOutsideTopDoorZoom", rightFrame(UpperX, UpperY + 6.5f, 3), {8, 13, 3});
    // The lock: a socket in a bronze plate beside the door, and the key as it turns home in it.
    // The lock stands on a post of its own on the balcony, beside the door.
    scene.decorate(block({3, 6.4f, 2}, theme().stone) + box({3.4f, 0.4f, 2.4f}, theme().trim, 0.1f).at(0, 6.4f) +
                       plate(2.4f, 2.8f, 0.2f, episode2::Bronze, 0.05f).at(0, 4.8f, -1.05f),
                   rightFrame(UpperX - 5.5f, UpperY, -3));
    const Spot lock = rightFrame(UpperX - 5.5f, UpperY + 4.8f, -4.3f);
    scene.place("rightTempleTopDoorKeyPlacePosition", props::socket(polygon(4, 0.8f)), lock).from(cliff);
    Prop& keyIn = scene.place("keyPosition", props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f)), lock);
    keyIn.moves([](float value) { return Spot(0, 0, -0.7f - 1.4f * (1 - value)).rolled(90 * value); }, 30)
        .untouchable();
    props::pot(scene, "pot45", rightFrame(UpperX + 6, UpperY, -8)).from(cliff);

    // Upstairs: the wall of four plates before a turning view, and the door of the lever's room in the back wall.
    View& entrance =
        scene.view("camRightTempleUpstairsEntrance", rightAt(UpperX, UpperY, 10), rightAt(UpperX, UpperY + 7, 28));
    const Spot middle = rightFrame(UpperX + 4, UpperY, 15);
    scene.place("empCameraTopRotate", {}, middle).untouchable();
    // Far enough back that the narrowest screen sees the marks beside the outer plates.
    View& crane = scene.view("camRightTempleUpstairsMiddle", middle.moved(0, View::EyeHeight - 3, -4));
    const Spot four = rightFrame(UpperX + 4, UpperY, 29);
    // The plates' board is deep enough to cover the jade course of the wall behind it, which would otherwise run
    // through the plates' marks.
    scene.decorate(plate(16, 12, 1.2f, theme().panel, 0.1f).at(0, 8, 0.56f), four);
    entrance.zoomArea("topTempleColumnZoom", four.moved(0, 8, -1.2f), {13, 11, 1});
    for (int k = 0; k < 4; ++k) {
        const float x = 3.6f * (float(k) - 1.5f);
        const Spot plateAt = four.moved(x, 11, -0.7f);
        scene.decorate(plateClue(L::spinPuzzle3Correct[std::size_t(k)], 1.4f), plateAt);
        scene.place(numbered("empRightTempleTopPuzzlePart", k + 1), {}, plateAt)
            .untouchable()
            .place(numbered("rightTempleTopPuzzlePart", k + 1), turningPlate(1.4f, theme().ink), {})
            .orient(Vec3::up, Vec3::forward)
            .untouchable();
        scene.place(numbered("empRightTempleTopPuzzleRotator", k + 1), {}, four.moved(x, 6, -0.7f))
            .untouchable()
            .place(numbered("rightTempleTopPuzzleRotator", k + 1), turningPlate(1), {})
            .orient(Vec3::up, Vec3::forward)
            .from(crane)
            .touch(0.4f);
    }
    const Spot waterDoor = rightFrame(BackX, UpperY, 30.5f);
    Prop& waterDoorPivot = scene.place("empRightTempleUpstairsWaterfallDoor", {}, waterDoor).untouchable();
    waterDoorPivot
        .place("rightTempleUpstairsWaterfallDoor",
               props::door(7.6f, 12.6f) + episode2::waterEye().scaled(2).at(0, 7, -0.75f), {})
        .glides({0, -13, 0})
        .untouchable();
    scene.view("camTopTempleDoorInside", rightAt(BackX, UpperY, 19), rightAt(BackX, UpperY + 6, 30));
    entrance.zoomArea("rightTempleUpstairsDoorInsideZoom", waterDoor.moved(0, 6.3f, -1.6f), {8, 12.6f, 2});
    // Over the wall of plates a band of eyes runs towards the lever's door; once the plates are set, it leads there.
    scene.decorate(episode2::eyeBand(15) + glyphs::arrow(episode2::Jade).rolled(-90).scaled(1.2f).at(-8.6f, 0, -0.1f),
                   four.moved(0, 15.2f, -0.3f));
    crane.zoomArea("rightUpHelpZoom", four.moved(-2.5f, 15.2f, -1), {11, 2.4f, 1});
    scene.via("rightUpHelpZoom", 0, rightAt(BackX + 4, UpperY + View::EyeHeight, 20), rightAt(BackX, UpperY + 6, 30));
    // Before the lever's door the view stands back far enough to see the door whole, its eye and the band over it.
    scene.via("rightUpHelpZoom", 1, rightAt(BackX, UpperY + View::EyeHeight, 23), rightAt(BackX, UpperY + 7, 50));
    props::pot(scene, "pot57", rightFrame(UpperX + 10, UpperY, 10)).from(entrance);

    // The lever's room, behind the back wall over the gorge: the lever, and the sluice board that holds the water.
    scene.decorate(storey(18, 24, 17, 0, 8, 14.5f).at(BackX, 0, 32) + buildings::paving(14, 20).at(BackX, 0.05f, 44),
                   rightFrame(0, UpperY, 0));
    const Spot leverAt = rightFrame(BackX + 2, UpperY, 51);
    View& lever = scene.view("camRightTempleUpstairsInsideWaterfallRoom", rightAt(BackX, UpperY, 37),
                             rightAt(BackX, UpperY + 6, 51));
    Prop& leverPivot = scene.place("empWaterfallStartLever", {}, leverAt.moved(0, 4, 0)).untouchable();
    leverPivot.place("rightTempleHandleWaterfall", block({3, 4, 2.6f}, theme().stone).at(0, -4), {}).untouchable();
    constexpr float Arm = 5.5f;
    Prop& handle = leverPivot.place("waterfallStartLever", props::leverArm(Arm) + props::leverGrip().at(0, Arm), {});
    handle.from(lever);
    const float swing = handle.fingerSwing(-L::LeverGain, Arm);
    // It is taken round its grip or anywhere along its arm, and the point taken keeps up with the finger.
    handle.swings(swing, Vec3::back)
        .heldAnywhere(Arm, Vec3::back)
        .touchShape()
        .touch({2.8f, 3.2f, 2.4f}, {0, Arm - 0.3f});
    // The sluice: a channel through the back wall towards the lip of the fall, shut by a board.
    scene.decorate(box({4, 2, 10}, theme().trim, 0.2f) + episode2::eyeBand(3.6f).at(0, 1, -5.05f),
                   rightFrame(BackX - 4, UpperY, 50));
    scene
        .place("doorHideWaterfall",
               box({3.6f, 3.6f, 0.5f}, theme().stone.shaded(0.8f), 0.1f) +
                   box({0.4f, 4.6f, 0.4f}, episode2::Bronze, 0.1f).at(0, 0.6f, -0.4f),
               rightFrame(BackX - 4, UpperY + 2.6f, 47))
        .untouchable();
    lever.zoomArea("rightTempleLeverZoom", rightFrame(BackX - 4, UpperY + 6, 52), {4, 3, 1});
    return {&crossing, &cliff};
}

/// The portal in the hall of the left temple's upper storey.
void buildPortal(Scene& scene) {
    // The portal stands at the back of its hall, so that from just inside the door it is seen whole on its dais, with
    // the length of the floor and the lamps before it.
    constexpr float PortalZ = 38;
    View& view = scene.view("camPortal", leftAt(8, UpperY, 4.6f), leftAt(8, UpperY + 11, PortalZ));
    scene.via("portalZoom", 0, leftAt(8, UpperY + View::EyeHeight, 4), leftAt(8, UpperY + 8, PortalZ - 6));
    scene.decorate(buildings::paving(22, 46) + episode2::runner(7, 18).at(0, 0, -12) +
                       episode2::litHall(20, 49, 27, 11).at(0, 0, -22),
                   leftFrame(8, UpperY + 0.05f, 28));
    // The lamps flank the foot of the dais, where the view from the door sees them whole on either side of the post.
    for (float x : {-6.3f, 6.3f}) episode2::lampStand(scene, leftFrame(8 + x, UpperY + 0.05f, PortalZ - 14.5f));
    episode2::portal(view, leftFrame(8, UpperY, PortalZ));
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(view).touchShape();
    scene.via("camShowUnlockPortal", leftAt(8, UpperY + 14, 10), leftAt(8, UpperY + 8, PortalZ - 6));
}

void buildStart(Scene& scene, View& start) {
    // The first letter on a stone by the way in, and the shards of a pot that the gorge broke long ago.
    scene.decorate(episode2::stele(3, 4.4f), Spot(-7, 0, 2).yawed(15));
    scene.place("note1", props::note(), Spot(-7, 4.6f, 1.6f).yawed(15).tilted(70)).from(start);
    for (int k = 1; k <= 3; ++k)
        scene
            .place(numbered("pot55_", k), prism(5, 0.7f, 0.25f, theme().trim).tilted(20.0f * float(k)),
                   Spot(6 + 1.1f * float(k), 0.3f, 3 + 0.7f * float(k % 2)).yawed(50.0f * float(k)))
            .untouchable();
    scene.decorate(episode2::fallenColumn(8, 22).yawed(30) + nature::boulders(5).at(8, 0, 5), {-19, 0.6f, -4});
}

} // namespace

template <>
void buildLevelScene<22>() {
    Scene scene(22, L::bindings, L::zooms, episode2::jungle);
    buildGorge(scene);
    buildWheel(scene);
    View& start = scene.view("camMain", {0, 0, -14}, {0, 10, 50});
    buildStart(scene, start);
    const LeftViews left = buildLeftTemple(scene, start);
    const RightViews right = buildRightTemple(scene, start);
    buildColumn(scene, *right.crossing);
    buildPortal(scene);
    (void)left;
    scene.via("camLeftTemple180", leftAt(0, View::EyeHeight, 30), leftAt(0, 8, 0));
    scene.via("camLeftTempleVia", leftAt(0, View::EyeHeight, 14), leftAt(0, 8, 40));
    scene.unseen({"placeholderForDoorBlockerLeft", "blockerTop", "Plane", "topLeverSaveArea", "Cylinder", "Cube",
                  "Empty", "empWaterfallBarrier", "empRightTempleButtonCoverUpstairs", "empPlankFalling"});
    scene.finish();
}

} // namespace tolvane
