#include "engine/math/Random.h"
#include "levels/episode3/51/Level51.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/shapes/Clues.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <cmath>

// A thaw gorge on the frozen coast, where the meltwater of the glacier falls from copper sluices down both walls. Two
// lasers on turning mounts high in the walls freeze a fall with their cold beam and thaw it with their hot one; a
// chasm with a drawbridge splits the gorge, and beyond it two slate keypads open the sluices of the two back falls,
// whose water fills the basin before the portal. Rooms of turning panels lie behind doors in either wall.
namespace tolvane {
namespace {

using namespace solids;
using Pattern = GridInputPuzzle::Pattern;

// The way runs north, so that the gorge's frame is the world's: x to the right, z ahead.
constexpr float WallX = 30, WallHeight = 32, BackZ = 110, ChasmNear = 30, ChasmFar = 42, FallLip = 26;
constexpr float LaserHeight = 16, LaserZ = 10, LaserX = 22;
/// The heads sweep these many degrees over their whole value; the left head looks this way at 0, the right at 0.
constexpr float Sweep = 46, LeftAtZero = 12, RightAtZero = -12;
constexpr Vec3 LeftHead{-LaserX, LaserHeight, LaserZ}, RightHead{LaserX, LaserHeight, LaserZ};

Vec3 heading(float degrees) {
    return {maths::sin(radians(degrees)), 0, maths::cos(radians(degrees))};
}
float leftHeading(float head) {
    return LeftAtZero - Sweep * head;
}
float rightHeading(float head) {
    return RightAtZero + Sweep * head;
}
/// The middle of a target's range, within the head's bounds.
float middle(const Level51::Target& target) {
    return (std::max(target.from, 0.0f) + std::min(target.to, 1.0f)) / 2;
}
/// Where a beam from the head at that heading meets the left or right wall, or the back wall.
Vec3 onTheWalls(Vec3 head, float degrees) {
    const Vec3 way = heading(degrees);
    float reach = (BackZ - head.z) / way.z;
    if (std::abs(way.x) > 1e-4f) reach = std::min(reach, ((way.x < 0 ? -WallX : WallX) - head.x) / way.x);
    return head + way * reach;
}

/// Clear noon: the sun high and a little behind the walker, bright off the snow and the ice of the gorge's back, under
/// a deep blue sky with hardly a cloud.
Theme noonGlare() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x2a5c9c);
    colors.horizon = Color::hex(0xcfeaf6);
    colors.sun = {0.86f, 0.84f, 0.78f};
    colors.sunDirection = {0.22f, 0.9f, -0.38f};
    colors.skyLight = {0.42f, 0.54f, 0.74f};
    colors.groundLight = {0.48f, 0.56f, 0.68f};
    colors.fogDensity = 0.0022f;
    colors.clouds = 0.05f;
    return colors;
}

Spot seen(Vec3 at, Vec3 from) {
    return Spot(at).seenFrom(from);
}

void dots(Place& place, const Pattern& pattern, const Spot& spot, float pitch = 1) {
    std::vector<int> on;
    for (const std::vector<int>& row : pattern) on.insert(on.end(), row.begin(), row.end());
    place.decorate(clues::plaque(clues::pattern(int(pattern[0].size()), int(pattern.size()), on).scaled(pitch)), spot);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 50}, 240, 51);
    land.chasm({{-200, -16, (ChasmNear + ChasmFar) / 2}, {200, -16, (ChasmNear + ChasmFar) / 2}}, ChasmFar - ChasmNear);
    land.pad({0, 0, 10}, 60, 40).pad({0, 0, 75}, 60, 66).pad({-8, 0, 130}, 30, 30);
    scene.decorate(episode3::dress(land, 24));
    // The gorge's walls: slate set on end along both sides and across the back, with a gap for the portal's terrace.
    // Each side wall opens on the door of its room near the back of the gorge.
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -10; z < 86; z += 24)
            scene.decorate(episode3::wall(24, WallHeight, 6).yawed(side * 90), Vec3{side * (WallX + 3), 0, z + 12});
        scene.decorate(episode3::wall(8, WallHeight, 6).yawed(side * 90), Vec3{side * (WallX + 3), 0, 90});
        scene.decorate(episode3::wall(4, WallHeight, 6).yawed(side * 90), Vec3{side * (WallX + 3), 0, 108});
        scene.decorate(block({6, WallHeight - 17, 8}, theme().rock, 0.4f), Vec3{side * (WallX + 3), 17, 100});
    }
    scene.decorate(episode3::wall(16, WallHeight, 6), Vec3{-23, 0, BackZ + 3});
    scene.decorate(episode3::wall(26, WallHeight, 6), Vec3{17, 0, BackZ + 3});
    // The gorge's back corners are where the glacier comes down into it: blue ice standing over the slate, and a
    // fall frozen down the face of each.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::iceWall(12, WallHeight + 12, 8, 51 + int(side)) +
                           episode3::frozenFall(8, WallHeight, 5 + int(side)).at(0, WallHeight + 2, -4.5f),
                       Vec3{side * (WallX + 2), 0, BackZ});
    episode3::sky(scene, north, 51);
    scene.emit(episode3::snowfall(90), Vec3{0, 40, 60});
    // What the falls let through in a thaw runs out of the gorge's mouth as a frozen stream, winding across the snow
    // to the landing, with drifts along its banks and the cairns that mark the way in beside it.
    const Color streamIce = Color::hex(0x98bccc);
    const Vec3 stream[] = {{2, 0, 26}, {-2, 0, 14}, {3, 0, 2}, {-1, 0, -10}, {4, 0, -22}, {1, 0, -36}};
    Shape ice;
    for (std::size_t i = 0; i + 1 < std::size(stream); ++i) {
        const Vec3 from = stream[i], to = stream[i + 1], way = to - from;
        const float heading = degrees(maths::atan2(way.x, way.z));
        ice += box({2.4f + 0.3f * float(i), 0.12f, length(way) + 1.6f}, streamIce, 0.05f)
                   .yawed(heading)
                   .at((from + to) / 2 + Vec3{0, 0.1f, 0});
        ice += episode3::drift(3, int(i) + 2).scaled({1, 0.4f, 1}).yawed(heading).at(from + Vec3{2.6f, 0, 0});
    }
    const Shape cairn = layered(block({1.8f, 0.7f, 1.6f}, theme().rock), 1, 2) +
                        block({1.3f, 0.6f, 1.1f}, theme().stone).yawed(25).at(0, 0.7f, 0) +
                        block({0.8f, 0.5f, 0.7f}, theme().rock).yawed(-10).at(0, 1.3f, 0);
    scene.decorate(ice + cairn.at(-7, 0, -2) + cairn.scaled(0.8f).at(8, 0, -6) + cairn.at(-9, 0, -30) +
                   episode3::snowHeap(6, 1.6f, 51).at(-16, 0, -6) + episode3::snowHeap(5, 1.2f, 52).at(17, 0, -24));
}

// The falls

/// The falling water of one fall: a sheet of specks from the sluice to the foot, and its spray.
ParticleSettings fallingWater(float width, float height) {
    ParticleSettings water;
    water.rate = 90;
    water.lifetime = 1.4f;
    water.area = {width / 2, 0.3f, 0.3f};
    water.velocity = {0, -height / 1.4f, 0};
    water.startSize = 1.4f;
    water.endSize = 2.2f;
    water.startColor = Color::hex(0xd8f2fa).withAlpha(0.8f);
    water.endColor = Color::hex(0xeaf8ff).withAlpha(0.2f);
    water.scalesWithObject = false;
    water.prewarm = true;
    return water;
}

struct Fall {
    const char* name;
    const char* ice;   ///< The prefix of its thirteen ice pieces.
    const char* sound; ///< The sluice pipe that carries its noise, and stops a beam.
    Vec3 at;           ///< The foot of the fall, against its wall.
    Vec3 facing;       ///< Whence its face is seen.
};

void buildFall(Scene& scene, const Fall& fall) {
    constexpr float Width = 7;
    const Spot face = seen(fall.at, fall.facing);
    // The copper sluice at the lip, with its gate, and the worn rock that the water runs down.
    scene.decorate(box({Width + 2, 2, 3}, episode3::Verdigris, 0.3f) +
                       episode3::copperBand(Width + 2).at(0, 0.6f, -1.6f) +
                       block({Width, FallLip, 0.8f}, theme().trim, 0.3f).at(0, -FallLip, 0.6f),
                   face.moved(0, FallLip, 0.4f));
    Prop& pipe = scene.place(fall.sound, box({Width, FallLip - 2, 0.6f}, glass(episode3::Ice, 0.05f)),
                             face.moved(0, FallLip / 2, -0.6f));
    pipe.from(std::initializer_list<const View*>{}).touch();
    Prop& water = scene.attach(fall.name, {}, face.moved(0, FallLip - 0.5f, -1));
    water.emit(fallingWater(Width, FallLip), {});
    water.emit(effects::spray(Width), Spot(0, -FallLip + 0.5f, -1));
    // The ice grows from the lip down while the fall freezes.
    for (int i = 0; i < 13; ++i) {
        const float height = FallLip / 13;
        scene
            .place(numbered(fall.ice, i + 1),
                   box({Width * (1 - 0.03f * float(i % 3)), height + 0.3f, 1.6f}, glass(episode3::Ice, 0.85f), 0.4f),
                   face.moved(0, FallLip - height * (float(i) + 0.5f), -1.2f))
            .untouchable();
    }
    scene.decorate(landforms::water(Width + 6, 5), face.moved(0, 0.1f, -2.5f));
}

// The lasers

/// A laser on its turning mount in a wall ledge, with its ladder below, seen from behind the head, which it carries.
View& buildLaser(Scene& scene, bool left, View& bottom) {
    const float side = left ? -1.0f : 1.0f;
    const Vec3 head = left ? LeftHead : RightHead;
    const std::string prefix = left ? "laserLeft" : "laserRight";
    const float atZero = left ? LeftAtZero : RightAtZero;
    // The ledge, cut into the wall, and the ladder that rises to it.
    scene.decorate(box({8, 2, 8}, theme().stone, 0.4f) + episode3::copperBand(8).at(0, 0.4f, -4.2f),
                   Vec3{head.x + side * 3, LaserHeight - 3, head.z});
    Prop& ladder = scene.place(
        left ? "laddersRiseLeft" : "laddersRiseRight",
        block({1, LaserHeight - 2, 0.4f}, episode3::Verdigris, 0.1f).at(-1.6f, 0) +
            block({1, LaserHeight - 2, 0.4f}, episode3::Verdigris, 0.1f).at(1.6f, 0) +
            [] {
                Shape rungs;
                for (int i = 0; i < 9; ++i)
                    rungs = rungs + rod({-1.6f, 1.5f * float(i) + 1, 0}, {1.6f, 1.5f * float(i) + 1, 0}, 0.18f,
                                        shining(episode3::Brass));
                return rungs;
            }(),
        seen({head.x - side * 2, -LaserHeight + 3, head.z - 5}, {side * 12, 12, 2}));
    ladder.glides({0, LaserHeight - 3, 0}).untouchable();

    // The head turns on its mount; everything on it, the view from behind it too, turns with it.
    const Spot rest = Spot(head).facing(atZero);
    scene.decorate(prism(10, 2.4f, 2.4f, theme().trim, 0.2f) + episode3::gear(2.6f, 14, 0.5f).tilted(90).at(0, 2.4f),
                   Spot(head).moved(0, -3.2f));
    Prop& rotator = scene.place(left ? "laserLeftRotator" : "laserRightRotator",
                                prism(12, 2.2f, 0.6f, episode3::Verdigris, 0.1f).at(0, -0.8f) +
                                    box({2.6f, 1.6f, 5}, theme().panel, 0.3f).at(0, 0.4f) +
                                    episode3::copperBand(2.8f).at(0, 0.2f, 2.6f),
                                rest);
    rotator.swings(Sweep, left ? Vec3::down : Vec3::up).untouchable();
    Prop& mount = rotator.place(left ? "empLaserLeft" : "empLaserRight", {}, Spot(0, 0, 0)).untouchable();
    Prop& holder = mount.place(left ? "lLHolder" : "laseRightHolder", {}, Spot(0, 0, 0)).untouchable();
    Prop& sphere =
        holder.place(prefix + "Sphere", ball(0.9f, shining(episode3::Brass), 2), Spot(0, 1.2f, 2.6f)).untouchable();
    for (const bool hot : {true, false})
        sphere
            .place(prefix == "laserLeft" ? (hot ? "laserBeamLeftHot" : "laserBeamLeftCold")
                                         : (hot ? "laserBeamRightHot" : "laserBeamRightCold"),
                   props::laser(hot ? Color::hex(0xff6040) : Color::hex(0x80e0ff), 0.22f), Spot(0, 0, 1))
            .untouchable()
            .castsNoShadow();

    rotator.place(left ? "empLeftCam" : "empRightCam", {}, Spot(0, 0, 0)).untouchable();
    View& view = scene.view(left ? "camLeftLaser" : "camRightLaser", rotator.world(Spot(0, 4.6f, -12).tilted(15)));
    // Up the ladder, and over the ledge's edge.
    const Vec3 climb[] = {{head.x - side * 4, 4, head.z - 10}, {head.x - side * 3, LaserHeight + 2, head.z - 9}};
    for (int i = 0; i < 2; ++i)
        scene.via(left ? "laddersLeftZoom" : "laddersRightZoom", i, climb[i], head + Vec3{0, 2 - 6 * float(1 - i), 0});
    // The two levers on the head's back: the turning one slides sideways, the other up to hot and down to cold.
    const Spot back(0, -0.2f, -5.5f);
    const float turnTravel = props::fingerTravel(1, 6.7f);
    const float hotColdTravel = props::fingerTravel(Level51::HotColdGain, 7);
    holder.decorate(props::panel({turnTravel + 3, hotColdTravel + 3}), back.moved(0, -0.4f, 0.2f));
    Prop& turner = holder.place(left ? "rotatorLaserLeftLever" : "rotatorLaserRightLever",
                                props::handle({turnTravel, 0}, {1.2f, 1.2f}),
                                Spot(back.position + Vec3{-turnTravel / 2, -1.6f, -0.1f}));
    // The two grips come close where the turning one runs out under the other: each is touched where it is drawn.
    turner.slides({turnTravel, 0, 0}).from(view).untouchable().touchShape();
    Prop& hotCold = holder.place(left ? "lLHotCold" : "laseRightHotCold", props::handle({0, hotColdTravel}, {1, 1}),
                                 Spot(back.position + Vec3{turnTravel / 2 + 0.6f, hotColdTravel / 2, -0.1f}));
    hotCold.slides({0, -hotColdTravel, 0}).from(view).untouchable().touchShape();
    // Red for the hot beam at the top of the lever's groove, blue for the cold one at its foot.
    holder.decorate(disc(0.35f, 0.2f, shining(Color::hex(0xff6040))) +
                        disc(0.35f, 0.2f, shining(Color::hex(0x80e0ff))).at(0, -hotColdTravel) +
                        disc(0.25f, 0.2f, theme().stone).at(0, -hotColdTravel / 2),
                    Spot(back.position + Vec3{turnTravel / 2 + 1.5f, hotColdTravel / 2, -0.1f}));
    if (left) {
        holder.place("placeLeverLaser", {}, Spot(back.position + Vec3{0, -1.6f, -0.1f})).from(view).touch({4, 2, 1});
        holder
            .place("placeLeftHandle", box({turnTravel, 0.4f, 0.3f}, theme().stone),
                   Spot(back.position + Vec3{0, -1.6f, -0.1f}))
            .untouchable();
        props::pot(rotator, "pot7", Spot(side * 3.6f, -3, 2)).from(view);
    } else {
        // The right gear was left on the head's back, beside the note of the one who set it going.
        rotator
            .place("item_gearRightPickup", episode3::gear(1.2f, 10, 0.4f, episode3::Brass).tilted(90),
                   Spot(-3, 0.4f, -1.5f))
            .item(Level51::itemKinds[Level51::Items::GearRight])
            .touch(0.4f)
            .from(view);
        rotator.place("note1", props::note(), Spot(3, 0.5f, -1.5f).tilted(80)).from(view);
    }
    bottom.zoomArea(left ? "laddersLeftZoom" : "laddersRightZoom",
                    seen({head.x - side * 2, 6, head.z - 5}, bottom.eye()), {5, 12, 2});
    return view;
}

// The landing before the chasm: the keypads that raise the ladders, the winches of the drawbridge.

View& buildStart(Scene& scene) {
    scene.view("camStart", {0, 0, -22}, {0, 10, 20});
    View& main = scene.view("camMain", {0, 0, -8}, {0, 9, 40});
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        View& bottom = scene.view(left ? "camBottomleft" : "camBottomRight", {side * 10, 0, 0}, {side * 23, 11.5f, 8});
        main.zoom(left ? "startLeftZoom" : "startRightZoom", {side * 14, 0, 4});
        // The small keypad on its stele at the foot of the ladder.
        const Vec3 steleAt{side * 23, 0, 10};
        scene.decorate(episode3::stele(7, 9), seen(steleAt, bottom.eye()));
        Prop& keys = scene.place(left ? "mirrorP1Holder" : "mirrorP2Holder", props::panel({6.4f, 4.4f}),
                                 seen(steleAt + Vec3{0, 5.5f, 0}, bottom.eye()).moved(0, 0, -0.5f));
        keys.untouchable();
        View& close = keys.closeUp(left ? "camPuzzle1Left" : "camPuzzle1Right", {7.4f, 5.4f});
        bottom.zoom(left ? "puzzle1LeftZoom" : "puzle1RightZoom");
        for (int i = 0; i < 6; ++i) {
            keys.decorate(props::buttonFrame(0.8f), gridCell(i, 3, 2, {2, 2}));
            keys.place(numbered(left ? "mirrorPB" : "mirror2PB", i + 1), props::button(0.8f), gridCell(i, 3, 2, {2, 2}))
                .slides({0, 0, 0.3f})
                .from(close)
                .touch(0.2f);
        }
        buildLaser(scene, left, bottom);
        scene.view(left ? "camPuzzle1LeftAction" : "camPuzzle1RightAction", {side * 6, 0, -2},
                   {side * (LaserX + 4), 8, LaserZ - 6});
    }
    // Each small keypad's figure is cut into the wall across the gorge from it, beside the other ladder's ledge, and
    // turned to the foot of that ladder, from where it is read.
    dots(scene, Level51::KeypadLeft, seen({WallX - 1, 10, 5}, {10, 2, 0}), 1.4f);
    dots(scene, Level51::KeypadRight, seen({-WallX + 1, 10, 17.5f}, {-10, 2, 0}), 1.4f);
    props::pot(scene, "pot1", Spot(-10, 0, 18)).from(main);
    props::pot(scene, "pot6", Spot(12, 0, 20)).from(main);
    return main;
}

void buildWinches(Scene& scene, View& main) {
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        const Vec3 at{side * 9, 0, ChasmNear - 5};
        View& view = scene.view(left ? "camLeftMechaStart" : "camRightMechaStart", at + Vec3{-side * 1.5f, 0, -13},
                                at + Vec3{0, 5, 0});
        // Touched on its mark alone, since a jar stands by it.
        main.closeZoom(left ? "startLeftMechZoom" : "startRightMechZoom", at + Vec3{-side * 2, 0, -6});
        scene.place(left ? "leftStartHolder" : "rightStartHolder", episode3::winch(-side), seen(at, view.eye()))
            .untouchable();
        const Spot face = seen(at + Vec3{0, 5, -2}, view.eye());
        // The gear's place is touched on its disc, as the wheel beside it is on its own.
        scene.place(left ? "leftGear" : "rightGear", disc(1.9f, 0.3f, theme().panel), face).from(view).touchShape();
        scene
            .place(left ? "leftGearPlaced" : "rightGearPlaced", episode3::gear(1.8f, 12, 0.4f, episode3::Brass),
                   face.moved(0, 0, -0.3f))
            .swings(360, Vec3::back)
            .untouchable();
        scene
            .place(left ? "leftGearExist" : "rightGearExist", episode3::gear(1.3f, 9, 0.4f),
                   face.moved(side * 2.4f, -1.8f, -0.2f))
            .swings(-360 * 1.4f, Vec3::back)
            .untouchable();
        scene
            .place(left ? "leftWheelStart" : "rightWheelStart",
                   props::dial(1.8f, Vec3::back, ring(1.2f, 1.8f, 0.3f, Accent, 16)),
                   face.moved(-side * 2.9f, 0.6f, -0.3f))
            .from(view)
            // Round and turning, and close by the gear's socket: touched where it is drawn.
            .untouchable()
            .touchShape();
    }
    // The drawbridge stands folded up on the near edge and comes down across the chasm.
    scene
        .place("bridgeStart",
               box({8, 0.8f, ChasmFar - ChasmNear + 2}, theme().wood, 0.2f).at(0, 0, (ChasmFar - ChasmNear) / 2 + 1) +
                   episode3::copperBand(8).at(0, 0.4f, 1),
               Spot(0, 0, ChasmNear - 1).tilted(-90))
        .swings(90, Vec3::right)
        .untouchable();
    main.zoom("overBridge1Zoom", {0, 0, ChasmNear - 4});
}

// The first left fall: its foot, where the thaw lays the gear bare, and the climb to the ledge of the third note.

void buildFirstFall(Scene& scene) {
    const Vec3 foot = onTheWalls(LeftHead, leftHeading(middle(Level51::LeftL1)));
    View& bottom = const_cast<View&>(scene.destination("startLeftZoom"));
    View& gearView = scene.view("camGearPickup", {foot.x + 13, 0, foot.z - 9}, {foot.x + 2, 5, foot.z});
    bottom.zoomArea("gearPickupZoom", seen({foot.x + 3, 3, foot.z - 1}, bottom.eye()), {6, 6, 2});
    scene.view("camGearLeftAction", {foot.x + 16, 0, foot.z - 14}, {foot.x + 2, 6, foot.z});
    scene
        .place("item_gearPickupLeft", episode3::gear(1.4f, 10, 0.5f, episode3::Brass).tilted(90),
               seen({foot.x + 4, 0.3f, foot.z - 2}, gearView.eye()))
        .glides({0, 1.4f, 0})
        .item(Level51::itemKinds[Level51::Items::GearLeft])
        .touch(0.4f)
        .from(gearView);
    scene.place("iceTop", episode3::frozenFall(9, 5, 3), seen({foot.x + 0.4f, FallLip + 1, foot.z}, gearView.eye()))
        .untouchable();
    scene.place("climbPickZoom", {}, seen({foot.x + 1.5f, 7, foot.z}, gearView.eye())).from(gearView).touch({6, 6, 2});
    View& climb1 = scene.view("camClimb1", Spot(Vec3{foot.x + 7, 13, foot.z - 6}).lookingAt({foot.x, 18, foot.z}));
    scene.place("climbPick2Zoom", {}, seen({foot.x + 1.5f, 19, foot.z}, climb1.eye())).from(climb1).touch({6, 6, 2});
    scene.via("camClimbVia", {foot.x + 5, 22, foot.z - 4}, {foot.x, 26, foot.z});
    View& climb2 = scene.view(
        "camClimb2", Spot(Vec3{foot.x + 6, FallLip + 12, foot.z - 6}).lookingAt({foot.x - 2, FallLip + 3, foot.z + 2}));
    // Over the sluice, a cleft in the wall where the third note was left.
    scene.decorate(box({8, 0.8f, 8}, theme().stone, 0.3f), Vec3{foot.x - 1, FallLip + 1.5f, foot.z + 3});
    scene.place("topGoZoom", {}, seen({foot.x - 1, FallLip + 3, foot.z + 3}, climb2.eye()))
        .from(climb2)
        .touch({6, 4, 4});
    View& noteView = scene.view(
        "camNote3", Spot(Vec3{foot.x - 2, FallLip + 9, foot.z - 3}).lookingAt({foot.x - 2, FallLip + 2, foot.z + 3}));
    scene.place("note3", props::note(), Spot(Vec3{foot.x - 2, FallLip + 2.1f, foot.z + 3}).tilted(90)).from(noteView);
}

// Over the bridge: the keypads of the sluices, the dams and their wheels, the spire of the second note.

View& buildMiddle(Scene& scene) {
    View& over = scene.view("camOverBridge", {0, 0, 48}, {0, 10, 90});
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        // The keypad of this side's back fall: two slate leaves of nine keys each.
        const Vec3 padAt{side * 16, 0, 74};
        View& padView =
            scene.view(left ? "camPrijepis1" : "camPrijepis2", padAt + Vec3{-side * 3, 0, -14}, padAt + Vec3{0, 7, 0});
        over.zoomArea(left ? "leftButtonsZoom" : "rightButtonsZoom", seen(padAt + Vec3{0, 7, -1}, over.eye()),
                      {8, 14, 1});
        Prop& holder = scene.place(left ? "leftButtonsHolder" : "rightButtonsHolder", episode3::stele(8, 14),
                                   seen(padAt, padView.eye()));
        holder.untouchable();
        const std::string prefix = left ? "lb" : "rb";
        for (int leaf = 0; leaf < 2; ++leaf) {
            Prop& keys = holder.place(numbered(left ? "leftButtonsHolder" : "rightButtonsHolder", leaf + 1),
                                      props::panel({6, 5}), Spot(0, 10.6f - 5.4f * float(leaf), -0.5f));
            keys.untouchable();
            for (int i = 0; i < 9; ++i)
                keys.place(numbered(prefix, leaf * 9 + i + 1), props::button(0.65f), gridCell(i, 3, 3, {1.8f, 1.5f}))
                    .slides({0, 0, 0.3f})
                    .from(padView)
                    // Touched where it is drawn: the pads are seen from below, where a box round a key stands over
                    // the key above it.
                    .untouchable()
                    .touchShape();
        }
        // The dam under this side's middle fall, with its wheel, and the basin that it drains.
        const Vec3 fallFoot = left ? onTheWalls(LeftHead, leftHeading(middle(Level51::LeftL2)))
                                   : onTheWalls(RightHead, rightHeading(middle(Level51::RightR2)));
        View& choose = scene.view(left ? "camOverLeftChoose" : "camOverRightChoose",
                                  Vec3{side * 10, 0, left ? 62.0f : 70.0f}, fallFoot + Vec3{-side * 6, 5, 0});
        over.zoom(left ? "afterBridgeLeftZoom" : "afterBridgeRightZoom", {side * 8, 0, 70});
        const Vec3 damAt = fallFoot + Vec3{-side * 6, 0, 0};
        Prop& dam = scene.place(left ? "damLeft" : "damRight", plate(6, 5, 0.8f, theme().trim).at(0, 2.5f),
                                seen(damAt, choose.eye()));
        dam.glides({0, 4.5f, 0}).untouchable();
        if (left)
            dam.place("item_LeverLeft", rod({0, 0, 0}, {0, 2.6f, 0}, 0.25f, Accent) + ball(0.55f, Accent).at(0, 2.8f),
                      Spot(0, 1, -1.8f))
                .item(Level51::itemKinds[Level51::Items::Lever])
                .touch(0.4f);
        dam.place(left ? "iceLeft" : "iceRight", box({5, 0.6f, 5}, glass(episode3::Ice, 0.85f)), Spot(0, 0.3f, -3))
            .untouchable();
        dam.place(left ? "waterLeft" : "waterRight", landforms::water(5, 5), Spot(0, 0.4f, -3)).untouchable();
        const Vec3 poolAt = fallFoot + Vec3{-side * 2.5f, 0.1f, 0};
        scene.place(left ? "iceLeft1" : "iceRight1", box({5, 0.6f, 7}, glass(episode3::Ice, 0.85f)), Spot(poolAt))
            .untouchable();
        if (left) scene.decorate(episode3::iceBlock({2, 1.4f, 3}), Spot(poolAt + Vec3{1.5f, 0, -3}));
        if (left)
            scene.place("iceLeft2", episode3::iceBlock({2.4f, 1.2f, 2}), Spot(poolAt + Vec3{0, 0, 3.2f})).untouchable();
        scene.place(left ? "waterLeft1" : "waterRight1", landforms::water(5, 7), Spot(poolAt + Vec3{0, 0.1f, 0}))
            .untouchable();
        View& wheelView = scene.view(left ? "camLeftWheel" : "camRightWheel", damAt + Vec3{-side * 6, 0, 11},
                                     damAt + Vec3{-side * 2, 6, 0});
        if (left) scene["item_LeverLeft"].from(wheelView);
        choose.zoomArea(left ? "leftRotatorZoom" : "rightRotatorZoom",
                        seen(damAt + Vec3{-side * 4, 5, 2.5f}, choose.eye()), {5, 5, 1});
        scene
            .place(left ? "damLeftWheel" : "damRightWheel", props::dial(2, Vec3::back, ring(1.4f, 2, 0.3f, Accent, 16)),
                   seen(damAt + Vec3{-side * 4, 5, 2}, wheelView.eye()))
            .from(wheelView)
            .touch(0.6f);
        // The hint box: once its basin is drained, the figure of this side's keypad shows in the ice of its floor.
        const Vec3 hintAt = damAt + Vec3{-side * 1, 0.5f, 8};
        // Seen from straight behind its long side, so that the walls round it stand upright in the view, and from
        // past the dam, so that the dam raised over its basin does not stand in the way.
        scene.view(left ? "camLeftHint" : "camRightHint", hintAt + Vec3{0, 0, -3}, hintAt + Vec3{0, 0, 2});
        choose.zoomArea(left ? "leftHintBoxZoom" : "rightHintBoxZoom", Spot(hintAt + Vec3{0, 0.6f, 0}), {6, 1.5f, 9});
        scene.decorate(box({6, 0.8f, 9}, theme().trim, 0.3f), Spot(hintAt + Vec3{0, -0.4f, 0}));
        const Pattern& figure = left ? Level51::KeypadLeft2 : Level51::KeypadRight2;
        std::vector<int> on;
        for (const std::vector<int>& row : figure) on.insert(on.end(), row.begin(), row.end());
        // The figure's rows are parted as the keypad's two leaves are, three rows each. On the left it keeps clear
        // of the block of ice that the basin's edge holds.
        clues::Points places = clues::gridPoints(3, 6);
        for (std::size_t i = 9; i < places.size(); ++i) places[i].y -= 0.6f;
        scene
            .place(left ? "leftIceHint" : "rightIceHint", clues::pattern(places, on).scaled(1.1f).at(0, 0.33f, 0),
                   Spot(hintAt + Vec3{left ? -0.9f : 0.0f, 0.1f, 0.3f}).tilted(90))
            .untouchable();
    }
    // The spire of the second note, which the hot left beam meets at the end of its sweep.
    const Vec3 spire = LeftHead + heading(leftHeading(middle(Level51::LeftNote2))) * 55;
    scene.decorate(taperedBlock({4, spire.y - 1.2f, 4}, 0.7f, theme().stone), Vec3{spire.x, 0, spire.z});
    scene.place("note2", props::note(), Spot(spire).seenFrom(over.eye())).glides({0, 3.4f, 0}).from(over);
    for (int i = 0; i < 3; ++i)
        scene
            .place(numbered("note2Ice", i + 1), box({3.6f, 1.3f, 3.6f}, glass(episode3::Ice, 0.85f)),
                   Spot(spire + Vec3{0, 1.25f * float(i) - 1.2f, 0}))
            .moves([i](float value) {
                return Spot(Vec3{0, 0, 0}).moved(float(i - 1) * 6 * value, -4 * value, 0);
            })
            .untouchable();
    scene.view("camNote2Action", {spire.x + 10, 0, spire.z - 16}, spire);
    props::pot(scene, "pot2", Spot(6, 0, 56)).from(over);
    return over;
}

// The rooms behind the two doors at the end of the gorge, and their boards of turning panels.

/// A board of turning panels on a wall of its room: the ringed panels go to the ringed cells.
Prop& buildBoard(Scene& scene, int board, int size, const Spot& at, View& view, const Level51::Panels& marked,
                 const std::vector<Cell>& cells) {
    constexpr float Pitch = 2.3f;
    const std::string prefix = "rotator" + std::to_string(board);
    scene.decorate(props::panel({Pitch * float(size) + 1.6f, Pitch * float(size) + 1.6f}), at.moved(0, 0, 0.6f));
    Prop& holder = scene.place("r" + std::to_string(board) + "Holder", {}, at).untouchable();
    holder.orient(Vec3::right, Vec3::forward);
    const auto cellSpot = [&](float x, float y) {
        return Spot((x - float(size - 1) / 2) * Pitch, (float(size - 1) / 2 - y) * Pitch, 0);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::string name = prefix + "_" + std::to_string(y * size + x + 1);
            const bool ringed = std::ranges::any_of(
                marked, [&](Element** panel) { return scene.pathOf(*panel).ends_with("." + name); });
            holder
                .place(name,
                       props::tile(Pitch - 0.2f, ringed ? ring(0.45f, 0.75f, 0.05f, props::tileInk(), 20) : Shape{}),
                       cellSpot(float(x), float(y)))
                .untouchable();
        }
    // The ringed places wear their brass rings just before the slabs, where the slabs turning under them cannot hide
    // them.
    for (std::size_t i = 0; i < cells.size(); ++i)
        holder
            .place(prefix + "Circle" + std::to_string(i + 1),
                   ring(Pitch * 0.48f, Pitch * 0.58f, 0.1f, shining(episode3::Brass), 24),
                   cellSpot(float(cells[i].x), float(cells[i].y)).moved(0, 0, -0.45f))
            .untouchable();
    for (int y = 0; y + 1 < size; ++y)
        for (int x = 0; x + 1 < size; ++x)
            holder
                .place(prefix + "b" + std::to_string(y * (size - 1) + x + 1),
                       props::button(0.5f, glyphs::turnArrow(true).scaled(0.6f)),
                       cellSpot(float(x) + 0.5f, float(y) + 0.5f).moved(0, 0, -1.6f))
                .orient(Vec3::forward, Vec3::back)
                .slides({0, 0, 0.3f})
                .from(view)
                .touch(0.2f);
    return holder;
}

View& buildRooms(Scene& scene, View& over) {
    View& end = scene.view("camOverBridge2", {0, 0, 80}, {-3, 9, BackZ});
    over.zoom("afterBridgeForwardZoom", {0, 0, 72});
    scene.place("Empty87", {}, Spot(0, 0, 100)).untouchable();
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        const Vec3 doorAt{side * WallX, 0, 100};
        View& doorView =
            scene.view(left ? "camLeftDoor" : "camRightDoor", doorAt + Vec3{-side * 14, 0, -2}, doorAt + Vec3{0, 7, 0});
        end.zoom(left ? "portalLeftZoom" : "portalRightZoom", doorAt + Vec3{-side * 9, 0, -6});
        scene.decorate(props::doorFrame(10, 16), seen(doorAt, doorView.eye()));
        Prop& door = scene.place(left ? "doorLeft" : "doorRight", props::door(10, 16),
                                 seen(doorAt, doorView.eye()).moved(0, 0, 0.2f));
        if (left)
            // Pulled down, it keeps up with the finger and then sinks into its footing by itself.
            door.slidesThenRuns({0, -16.4f, 0}, props::fingerTravel(Level51::DoorGain, 12.6f), Level51::DoorOpensAt)
                .from(doorView)
                .touch();
        else
            door.glides({0, 16.2f, 0}).untouchable();
        // The room in the wall: a slate hall lit from a shaft.
        const Vec3 room = doorAt + Vec3{side * 14, 0, 0};
        scene.decorate(box({24, 0.6f, 26}, theme().stone, 0.2f), Spot(room + Vec3{0, -0.3f, 0}));
        scene.decorate(episode3::wall(24, 16, 3).yawed(90), Spot(room + Vec3{side * 13, 0, 0}));
        View& inside = scene.view(left ? "camLeftInside" : "camRotator3", doorAt + Vec3{side * 3, 0, 0},
                                  room + Vec3{side * 6, 7, 0});
        doorView.zoomArea(left ? "insideLeftZoom" : "insideRightZoom",
                          seen(doorAt + Vec3{-side * 0.6f, 8, 0}, doorView.eye()), {7, 15, 0.6f});
        if (!left) {
            // The lock of the right door, on a post before it, and the key set in it.
            const Spot lock = seen(doorAt + Vec3{-side * 3, 5, -3.5f}, doorView.eye());
            scene.decorate(block({1.6f, 5, 1.6f}, theme().stone, 0.2f), lock.moved(0, -5, 0.4f));
            scene.place("leftTopPlacement", props::socket(rectangle(1.2f, 1.2f)), lock).from(doorView).touch(0.4f);
            Prop& base = scene.place("keyBase", {}, lock).untouchable();
            // The key comes to rest in the socket's rim with its back against the socket's floor, not through it.
            base.place("keyPlaced", props::key(rectangle(1, 1, 0.2f)), Spot(0, 0, -1.46f))
                .glides({0, 0, 1})
                .untouchable();
            // Board three, and under it the shutter of the portal key's niche.
            const Spot boardAt = seen(room + Vec3{side * 11, 7, 0}, inside.eye());
            buildBoard(scene, 3, 4, boardAt, inside, Level51::SolutionPanels3, Level51::Solution3);
            scene.place("door3", plate(4, 3, 0.4f, theme().trim), boardAt.moved(7.6f, -3, -0.3f))
                .glides({0, -3.2f, 0})
                .untouchable();
            scene.place("item_Portalkey", props::portalKey(), boardAt.moved(7.6f, -3, 0.4f))
                .item(Level51::itemKinds[Level51::Items::PortalKey])
                .touch(0.4f)
                .from(inside);
            props::pot(scene, "pot4", Spot(room + Vec3{2, 0, 3})).from(inside);
            continue;
        }
        // The left room: board one to the left, board two behind its cover to the right, the key's niche ahead.
        const Spot oneAt = seen(room + Vec3{-4, 7, -9}, inside.eye());
        const Spot twoAt = seen(room + Vec3{-4, 7, 9}, inside.eye());
        View& oneView = scene.view("camLeftRotator", Spot(oneAt.position + Vec3{4, 0, 9}).lookingAt(oneAt.position));
        View& twoView = scene.view("camRightRotator", Spot(twoAt.position + Vec3{4, 0, -9}).lookingAt(twoAt.position));
        inside.zoomArea("insideLeftLeftZoom", oneAt.moved(0, 0, -0.8f), {8.5f, 8.5f, 0.5f});
        inside.zoomArea("insideLeftRightZoom", twoAt.moved(0, 0, -3), {8.5f, 8.5f, 0.5f});
        buildBoard(scene, 1, 3, Spot(oneAt.position).lookingAt(oneAt.position - (oneView.eye() - oneAt.position)),
                   oneView, Level51::SolutionPanels1, Level51::Solution1);
        buildBoard(scene, 2, 3, Spot(twoAt.position).lookingAt(twoAt.position - (twoView.eye() - twoAt.position)),
                   twoView, Level51::SolutionPanels2, Level51::Solution2);
        scene
            .place("hiderLeft", plate(8, 8, 0.5f, theme().trim) + episode3::copperBand(8).at(0, 3.6f, -0.3f),
                   Spot(twoAt.position).lookingAt(twoAt.position - (twoView.eye() - twoAt.position)).moved(0, 0, -2.4f))
            .glides({0, 8.5f, 0})
            .untouchable();
        scene.view("camRotatorAction", Spot(twoAt.position + Vec3{6, 2, -14}).lookingAt(twoAt.position));
        const Spot niche = seen(room + Vec3{side * 11, 6, 0}, inside.eye());
        View& keyView = scene.view("camKey", Spot(niche.position + Vec3{9, 0, 0}).lookingAt(niche.position));
        inside.zoomArea("insideLeftMidZoom", niche.moved(0, 0, -0.6f), {5, 5, 0.5f});
        scene.decorate(box({5, 5, 2}, theme().panel, 0.2f), niche.moved(0, 0, 1));
        Prop& base = scene.place("empHandle2Holder", {}, niche).untouchable();
        Prop& frame = base.place("handle2Base", {}, Spot(0, 0, 0)).untouchable();
        for (int i = 0; i < 2; ++i)
            frame
                .place(numbered("handle2door", i + 1),
                       plate(2.2f, 4.4f, 0.3f, theme().trim).at(i == 0 ? 1.1f : -1.1f, -2.2f),
                       Spot(i == 0 ? -2.2f : 2.2f, 2.2f, -0.3f))
                .swings(i == 0 ? 100 : -100, Vec3::up)
                .untouchable();
        scene.place("item_Key", props::key(rectangle(1, 1, 0.2f)), niche.moved(0, 0, 0.3f))
            .item(Level51::itemKinds[Level51::Items::Key])
            .touch(0.4f)
            .from(keyView);
        scene.view("camActionKey", Spot(niche.position + Vec3{12, 2, -3}).lookingAt(niche.position));
        props::pot(scene, "pot3", Spot(room + Vec3{6, 0, 8})).from(inside);
    }
    return end;
}

// The basin before the portal, which the back falls fill, and the portal on its terrace beyond the gap.

void buildPortal(Scene& scene, View& end) {
    const char* waters[] = {"waterBack1", "waterBack2", "waterBack3"};
    const char* ices[] = {"iceBack1", "iceBack2", "iceBack3"};
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{-20 + 20 * float(i), -2.4f, 102};
        scene.place(waters[i], landforms::water(20, 14), Spot(at)).slides({0, 2, 0}).untouchable();
        scene.place(ices[i], box({20, 0.8f, 14}, glass(episode3::Ice, 0.9f), 0.2f), Spot(at))
            .slides({0, 2, 0})
            .untouchable();
    }
    scene.decorate(box({60, 0.6f, 16}, theme().trim, 0.2f), Vec3{0, -3, 102});
    const Vec3 gap{-8.5f, 0, BackZ + 16};
    View& portalView = scene.view("camPortal", gap + Vec3{0, 0, -18}, gap + Vec3{0, 9, 8});
    scene.via("portalZoom", 0, Vec3{-8, 12, 102}, gap + Vec3{0, 10, 8});
    end.zoomArea("portalZoom", seen({-8.5f, 8, BackZ - 1}, end.eye()), {8, 14, 1});
    episode3::PortalParts parts;
    parts.through = "camPortalFinish";
    Prop& gate = episode3::portalRing(portalView, Spot(gap + Vec3{0, 0, 6}), parts);
    // The key's post before the ring, and the ice pick that the key sets free in the wheel's frame.
    const Spot post = Spot(gap + Vec3{3, 0, -5}).seenFrom(portalView.eye());
    scene.decorate(taperedBlock({2.6f, 7, 2.2f}, 0.8f, theme().stone), post);
    // The socket is touched where it is drawn: a box, tilted with it, would stand over the ring behind it.
    Prop& socket =
        scene.place("portalKeyPlace", props::closeSocket(polygon(6, 1.2f)), post.moved(0, 7.2f, -1.2f).tilted(-40));
    socket.from(portalView);
    Prop& placed =
        gate.place("portalKeyPlaced", props::portalKey(), gate.local(post.moved(0, 7.3f, -1.3f).tilted(-40)));
    // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does.
    placed.untouchable().touchShape().from(portalView).forwardsTo("portalGate");
    accentSpentOnceShown(socket, placed);
    // The pick hangs clear before the wheel's face, its steel head broad enough for a finger. A tap on it, where it is
    // drawn, goes to the taking: a box round it would stand over the wheel, and would stay there once it is gone.
    const Shape pick =
        rod({0, -2.4f, 0}, {0, 2.4f, 0}, 0.45f, theme().wood) + box({3.6f, 1.5f, 0.5f}, theme().metal).at(0.8f, 2.4f);
    const Spot pickAt = Spot(gap + Vec3{-5, 6, 3}).seenFrom(portalView.eye());
    gate.place("item_pickPlaced", pick, gate.local(pickAt))
        .item(Level51::itemKinds[Level51::Items::PickPlaced])
        .from(portalView)
        .touchShape()
        .forwardsTo("takePick");
    scene.place("takePick", {}, pickAt).from(portalView);
    props::pot(scene, "pot5", Spot(gap + Vec3{6, 0, -2})).from(portalView);
    scene.view("camWaterfallsAction", {0, 0, 70}, {0, 12, BackZ});
    for (const bool left : {true, false})
        scene.view(left ? "camBackActionL" : "camBackActionR", {left ? 6.0f : -6.0f, 0, 80},
                   left ? onTheWalls(LeftHead, leftHeading(middle(Level51::LeftL3)))
                        : onTheWalls(RightHead, rightHeading(middle(Level51::RightR3))));
}

} // namespace

template <>
void buildLevelScene<51>() {
    Scene scene(51, Level51::bindings, Level51::zooms, noonGlare());
    buildLand(scene);
    View& main = buildStart(scene);
    buildWinches(scene, main);
    // Each fall stands where its laser's beam meets the wall at the middle of the fall's range.
    const Vec3 backSeen{0, 10, 70};
    const struct {
        const char* name;
        const char* ice;
        const char* sound;
        const Level51::Target& target;
        bool left;
        Vec3 seenFrom;
    } falls[] = {
        {"T2WaterfallBigL1", "frozenL", "WaterInTubeL1", Level51::LeftL1, true, {0, 10, 14}},
        {"T2WaterfallBigL2", "frozen2l", "WaterInTubeL2", Level51::LeftL2, true, {0, 10, 50}},
        {"T2WaterfallBigL3", "frozenBL", "WaterInTubeL3", Level51::LeftL3, true, backSeen},
        {"T2WaterfallBigR1", "frozenR", "WaterInTubeR1", Level51::RightR1, false, {0, 10, 14}},
        {"T2WaterfallBigR2", "frozen2r", "WaterInTubeR2", Level51::RightR2, false, {0, 10, 70}},
        {"T2WaterfallBigR3", "frozenBR", "WaterInTubeR3", Level51::RightR3, false, backSeen},
    };
    for (const auto& fall : falls) {
        const Vec3 at = fall.left ? onTheWalls(LeftHead, leftHeading(middle(fall.target)))
                                  : onTheWalls(RightHead, rightHeading(middle(fall.target)));
        buildFall(scene, Fall{fall.name, fall.ice, fall.sound, Vec3{at.x, 0, at.z}, fall.seenFrom});
    }
    // At the foot of each first fall, the pool that it pours into, or the ice that it freezes to.
    for (const bool left : {true, false}) {
        const Vec3 foot = left ? onTheWalls(LeftHead, leftHeading(middle(Level51::LeftL1)))
                               : onTheWalls(RightHead, rightHeading(middle(Level51::RightR1)));
        const Spot pool(Vec3{foot.x * 0.9f, 0.15f, foot.z});
        scene.place(left ? "leftWaterStart" : "rightWaterStart", landforms::water(7, 8), pool).untouchable();
        scene.place(left ? "leftIceStart" : "rightIceStart", box({7, 0.7f, 8}, glass(episode3::Ice, 0.9f), 0.3f), pool)
            .untouchable();
    }
    buildFirstFall(scene);
    View& over = buildMiddle(scene);
    buildPortal(scene, buildRooms(scene, over));
    scene.unseen({"hit1",        "hit2",
                  "hit3",        "hit5",
                  "hit6",        "hit7",
                  "hit8",        "hit22",
                  "hit23",       "hit33",
                  "hitter1",     "hitter2",
                  "hitter3",     "hitHelps",
                  "columnHits",  "Cube55675",
                  "cube56767",   "Plane",
                  "Text",        "Cube",
                  "keyPosition", "rightTempleTopDoorKeyPlacePosition"});
    scene.finish();
}

} // namespace tolvane
