#include "engine/math/Functions.h"
#include "levels/episode1/4/Level4.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// The sun stones: a plaza on the rim of a gorge where two stone balls cast beams of light. The west house keeps the
// lever stair and its box, a terrace and a tower; from the tower a bridge runs out of the far cliff, on whose top the
// stoppered wall and the portal stand.
namespace tolvane {
namespace {

using namespace solids;

/// Noon on the high rim of the valley: whiter stone, a deeper sky, and the sun high in the south.
constexpr Theme rimTheme = [] {
    Theme theme = episode1::valley;
    theme.stone = Color::hex(0xead3a4);
    theme.ground = Color::hex(0xcfa877);
    theme.rock = Color::hex(0xa9583a);
    theme.zenith = Color::hex(0x1f8fb0);
    theme.horizon = Color::hex(0xf4e2bb);
    theme.sun = {0.66f, 0.56f, 0.42f};
    theme.sunDirection = {0.2f, 0.75f, -0.62f};
    theme.clouds = 0.3f;
    return theme;
}();

constexpr float GorgeNear = 66, GorgeFar = 96, GorgeFloor = -40, MesaTop = 30;
constexpr float HouseFace = -44, HouseBack = -84, HouseSouth = 0, HouseNorth = 60, TerraceY = 16;
constexpr float TowerFace = -52, TowerSouth = 30, BridgeX = -66;

constexpr Vec3 SmallBallAt{2, 5, 38}, BigBallAt{-10, 6.5f, 50};
/// The sun tower on the east of the plaza carries the big ball's target high on its west face.
constexpr Vec3 SunTowerAt{30, 0, 44};
constexpr Vec3 SmallTargetAt{HouseFace + 0.4f, 19, 28}, BigTargetAt{SunTowerAt.x - 4.2f, 26, SunTowerAt.z};
/// The receiver stands in front of the sun tower, a little to the right of its target as the big ball sees it, so
/// that whoever lights the target sees the mast rise beside it and has only a short swing to its eye. No beam of the
/// small ball comes near it.
constexpr Vec3 ReceiverAt{16, 0, 40};
/// How far the receiver's eye rises out of its well.
/// Risen all the way, the eye stands beside the target and low enough for the big ball's steepest beam, so that it is
/// in reach from the moment that the beam leaves the target until it has sunk two thirds of the way.
constexpr float ReceiverLift = 20;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// A stone plug with a threaded shank behind a glazed head, modelled round its middle and facing the viewer.
Shape plug(Color head, Color shank, Color face) {
    Shape shape = disc(1.3f, 0.6f, head, 12).tilted(-90).at(0, 0, -0.3f);
    for (int turn = 0; turn < 3; ++turn)
        shape += disc(0.8f, 0.3f, shank, 10).tilted(-90).at(0, 0, 0.25f + 0.42f * float(turn));
    shape += disc(0.55f, 0.9f, shank, 10).tilted(-90).at(0, 0, 0.7f);
    return shape + episode1::meander(face).scaled(1.2f).at(0, 0, -0.62f);
}

/// Five grooves with a knob on the stop where each lever of the box must rest: at the top for 0, at the foot for 1.
Shape leverChart(float travel) {
    Shape chart;
    for (std::size_t i = 0; i < Level4::leverAnswer.size(); ++i) {
        const float x = (float(i) - 2) * 1.4f;
        chart += plate(0.25f, travel + 0.4f, 0.05f, theme().ink.shaded(0.75f), 0).at(x, 0, -0.05f);
        chart += glyphs::dot().scaled(0.8f).at(x, travel / 2 - Level4::leverAnswer[i] * travel, -0.15f);
    }
    return chart;
}

/// A beam hitting a disc, for the stones beside the balls.
Shape beamSign(Paint paint = theme().ink) {
    return glyphs::dot(paint).scaled(0.8f) + plate(3, 0.25f, 0.05f, paint, 0).at(2, 0) +
           ring(0.5f, 0.8f, 0.05f, paint, 16).at(4.2f, 0) + glyphs::dot(paint).scaled(0.35f).at(4.2f, 0);
}

/// Stops a beam where the eye sees stone, though nothing there can be touched.
void stopsBeams(Scene& scene, std::string_view name, Vec3 centre, Vec3 size) {
    scene.attach(name, {}, Spot(centre)).touch(size).from({});
}

Terrain buildLand(Scene& scene) {
    constexpr float GorgeMiddle = (GorgeNear + GorgeFar) / 2;
    Terrain land = episode1::ground({0, 10}, 220, 4);
    land.chasm({on(-500, GorgeMiddle + 10, GorgeFloor), on(-80, GorgeMiddle, GorgeFloor),
                on(60, GorgeMiddle, GorgeFloor), on(500, GorgeMiddle - 20, GorgeFloor)},
               GorgeFar - GorgeNear);
    land.pad(on(0, 20), 90, 80).path({on(6, -80), on(2, -30), on(0, 10)});
    scene.decorate(episode1::dress(land, 34));
    scene.decorate(landforms::water(1200, 24), Spot(on(0, GorgeMiddle, GorgeFloor + 2)));
    scene.decorate(buildings::paving(84, 62).at(-2, 0.02f, 28));
    // A low wall along the rim, with a gap where the big ball looks over.
    scene.decorate(episode1::wall(30, 2.6f, 1.6f).at(-29, 0, GorgeNear - 3) +
                   episode1::wall(34, 2.6f, 1.6f).at(21, 0, GorgeNear - 3));

    // The far cliff: banded rock under a flat top, the landing of the bridge and the courts beyond.
    scene.decorate(episode1::gorgeWall(320, MesaTop - GorgeFloor, 5), Spot(on(-20, GorgeFar, MesaTop)));
    scene.decorate(block({320, MesaTop + 40, 120}, theme().rock.shaded(0.85f)).at(-20, -40, GorgeFar + 61));
    scene.decorate(buildings::paving(70, 60).at(BridgeX + 16, MesaTop + 0.03f, 130));
    scene.decorate(landforms::cliff(260, 60, 6).at(0, MesaTop, 250) + episode1::butte(40, 70, 3).at(90, MesaTop, 180));
    stopsBeams(scene, "cliffFace", on(-20, GorgeFar + 6, -5), {320, 70, 10});

    episode1::sky(scene, north - 15, 4);
    ambience::birds(scene, on(-20, 80, 60), 50, theme().trim);
    scene.emit(effects::motes({80, 14, 80}, Color::hex(0xfff0c8)), on(0, 20, 12));
    return land;
}

/// A ball on a drum of stone with its beam, and the view along the beam that turns with it.
void buildBall(Scene& scene, View& start, const std::string& name, const std::string& camera, Vec3 at, float radius,
               float yaw, float pitch) {
    const float drum = at.y - radius * 0.75f;
    const Spot foot = Spot(on(at.x, at.z)).seenFrom(start.eye());
    scene.decorate(prism(12, radius * 1.4f, drum - 0.8f, theme().stone) +
                       ring(radius * 0.55f, radius * 1.15f, 0.8f, theme().trim, 16).laidFlat().at(0, drum - 0.4f) +
                       episode1::meanderBand(radius * 2).at(0, drum * 0.5f, -radius * 1.35f),
                   foot);
    const Spot pose = Spot(at).facing(yaw).tilted(-pitch);
    Prop& stone =
        scene.place(name, ball(radius, Accent, 2) + props::emitter(radius * 0.6f).at(0, 0, radius * 1.05f), pose);
    stone.untouchable();
    stone.place(name + "Laser", props::laser(Color::hex(0xfff2b0), radius * 0.08f), {0, 0, radius * 1.9f})
        .castsNoShadow();
    scene.view(camera, pose.moved(0, radius * 2.4f, -radius * 4).tilted(14));
    start.zoomArea(name + "SelectZoom", Spot(on(at.x, at.z, at.y - 1)).seenFrom(start.eye()),
                   {radius * 3.2f, at.y + radius + 2, radius * 3.2f});
}

/// A disc on a wall that a beam can light, with the glazed eye in its middle that tells when it is lit.
void buildTarget(Scene& scene, std::string_view target, std::string_view middle, const Spot& at, float radius) {
    scene
        .place(target, disc(radius, 0.5f, theme().stone) + ring(radius * 0.62f, radius * 0.8f, 0.56f, theme().trim, 24),
               at)
        .touchShape()
        .from({});
    scene.place(middle, disc(radius * 0.5f, 0.3f, shining(episode1::Glaze), 16).at(0, 0, -0.3f), at).untouchable();
    scene.decorate(ring(radius * 1.02f, radius * 1.3f, 0.8f, theme().trim, 24), at.moved(0, 0, 0.1f));
}

/// The receiver: a mast in a well on the plaza, with an eye on top that the big beam can reach only once the mast has
/// risen, and a box at its foot whose flap hides the third note.
void buildReceiver(Scene& scene, View& start) {
    const Spot foot = Spot(ReceiverAt).seenFrom(BigBallAt);
    scene.decorate(ring(2.4f, 3.6f, 2.2f, theme().stone, 16).laidFlat().at(0, 1.1f) +
                       ring(2.3f, 3.8f, 0.5f, theme().trim, 16).laidFlat().at(0, 2.3f),
                   foot);
    Prop& mast = scene.place("empNoteReciver", {}, foot);
    mast.glides({0, ReceiverLift, 0});
    mast.place("noteThing",
               rod({0, -ReceiverLift, 0}, {0, 5.2f, 0}, 0.9f, theme().stone, 8) +
                   box({3.6f, 0.6f, 1.6f}, theme().trim, 0.15f).at(0, 5.2f),
               {})
        .untouchable();
    const Spot eye = Spot(0, 7, 0);
    mast.place("noteTarget",
               ring(1.9f, 2.5f, 0.6f, theme().trim, 20) + disc(2.5f, 0.3f, theme().stone, 20).at(0, 0, 0.3f), eye)
        .untouchable();
    mast.place("noteMiddle", disc(1.9f, 0.4f, shining(episode1::Glaze), 16).at(0, 0, -0.2f), eye).touchShape().from({});
    // The page over the eye says what catching the beam there gives, large enough to read from the big ball.
    mast.decorate(box({3.4f, 3.8f, 0.4f}, theme().trim, 0.15f).at(0, 11.6f, 0.1f) +
                  props::noteSign().scaled(2.6f).at(0, 11.6f, -0.15f));

    // The box at the foot, on the side that the plaza sees.
    const Spot chest = Spot(ReceiverAt + Vec3{-3.4f, 0, -4.6f}).seenFrom(start.eye());
    scene.decorate(block({5, 3.2f, 3.6f}, theme().stone) + episode1::meanderBand(4.2f).at(0, 1.6f, -1.85f), chest);
    scene.place("flap", block({5.4f, 0.5f, 4}, theme().trim), chest.moved(0, 3.45f, 0))
        .swings(110, Vec3::right, {0, 0, 2});
    Model note = props::note();
    note.shape = note.shape.scaled(1.4f);
    scene.place("note3", std::move(note), chest.moved(0, 3.3f, 0).tilted(75)).from(start);
    scene.via("camActionFlap", chest.moved(-4, 9, -14).position, chest.moved(0, 2, 0).position);
}

/// The plaza: the start, the two balls, the receiver and the first note.
void buildPlaza(Scene& scene, View& start, const Terrain& land) {
    buildBall(scene, start, "smallBall", "camSmallBall", SmallBallAt, 2.2f, 200, 28);
    buildBall(scene, start, "bigBall", "camBigBall", BigBallAt, 3, 80, 25);
    scene.via("bigBallSelectZoom", 0, on(-4, 30, 16), BigBallAt + Vec3{-6, 8, 30});
    buildTarget(scene, "smallTarget", "smallMiddle", Spot(SmallTargetAt).facing(west), 2.4f);
    buildTarget(scene, "bigTarget", "bigMiddle", Spot(BigTargetAt).facing(east), 3.2f);
    scene.decorate(episode1::steppedTower(10, 40) + episode1::banner(3, 9).at(0, 19, -5.2f),
                   Spot(SunTowerAt).facing(west));
    stopsBeams(scene, "sunTower", SunTowerAt + Vec3{1, 20, 0}, {8, 40, 8});
    buildReceiver(scene, start);

    // A stone by each ball shows what its beam is for.
    for (const Vec3& ball : {SmallBallAt, BigBallAt}) {
        const Spot stone = Spot(on(ball.x - 5, ball.z - 6)).seenFrom(start.eye());
        scene.decorate(episode1::stele(5.6f, 5) + plate(5, 2.6f, 0.2f, theme().panel, 0.1f).at(0, 3.6f, -0.75f) +
                           beamSign().scaled(0.85f).at(-1.8f, 3.6f, -0.9f),
                       stone);
    }
    const Spot greeting = Spot(on(-5, -12)).seenFrom(start.eye());
    scene.place("Cube", episode1::stele(2.6f, 4.8f), greeting).untouchable();
    // Touched on its sheet and a little round it, within the stone that it hangs on, so that the pot behind the
    // stone takes its own touches.
    scene.place("note1", props::note(), greeting.moved(0, 3.7f, -0.9f))
        .from(start)
        .untouchable()
        .touch({2, 3.9f, 0.6f});
    // These two stand off the paving, on the sand itself, so that their shards land on it and not under it.
    props::pot(scene, "pot5", Spot(land.at(8, -7))).from(start);
    props::pot(scene, "pot9", Spot(land.at(-9, -6))).from(start);
    scene.decorate(episode1::banner(3.5f, 8), Spot(on(HouseFace + 0.05f, 4, 15)).facing(west));
    scene.decorate(nature::palm(4).at(24, 0, -10) + nature::agave(2).at(-20, 0, -12) + nature::agave(6).at(30, 0, 18) +
                   episode1::juniper(7).scaled(0.8f).at(36, 0, 40));
    scene.via("camMenu", on(10, -70, 40), on(-10, 40, 20));
    scene.via("camBallSelect", on(4, -10, 14), on(4, 34, 8));
}

/// The west house: the box and the alcove of the levers at its foot, its terrace and its tower.
View& buildHouse(Scene& scene, View& start) {
    View& left = scene.view("camLeft", on(-13, 22.5f), on(HouseFace, 25, 9));
    start.zoom("leftZoom");
    const float depth = HouseFace - HouseBack, length = HouseNorth - HouseSouth, middle = (HouseSouth + HouseNorth) / 2;
    scene.decorate(episode1::wall(length, TerraceY, depth).yawed(90).at(HouseFace - depth / 2, 0, middle));
    const float towerDepth = TowerFace - HouseBack, towerLength = HouseNorth - TowerSouth;
    scene.decorate(episode1::wall(towerLength, MesaTop, towerDepth)
                       .yawed(90)
                       .at(TowerFace - towerDepth / 2, 0, TowerSouth + towerLength / 2) +
                   episode1::steppedTower(10, 44).at(HouseBack + 4, 0, HouseSouth + 6));
    for (float z : {6.0f, 40.0f, 50.0f})
        scene.decorate(plate(2.2f, 3.6f, 0.3f, theme().panel, 0.1f) +
                           box({3, 0.5f, 0.8f}, theme().trim, 0.1f).at(0, 2, -0.3f),
                       Spot(on(HouseFace + 0.05f, z, 10)).facing(west));
    scene.decorate(dressing::creeper(7, 9, 2), Spot(on(HouseFace + 0.1f, 33, TerraceY)).facing(west));
    stopsBeams(scene, "houseFace", on(HouseFace - 4, middle, TerraceY / 2), {6, TerraceY, length});
    stopsBeams(scene, "towerFace", on(TowerFace - 4, TowerSouth + towerLength / 2, MesaTop / 2),
               {6, MesaTop, towerLength});

    // The alcove of the levers, high in the face, and the stair that rises from the ground before it.
    // The ledge under the panel is split by the slot that the cover sinks into, and a case of stone below it holds the
    // cover once it is down.
    const Spot alcove = Spot(on(HouseFace + 0.1f, 19, 8)).facing(west);
    constexpr float SlotFront = -2.35f, SlotBack = -1, LedgeFront = -2.9f, CaseDepth = 6.4f;
    const Shape ledge =
        box({10.4f, 0.8f, SlotFront - LedgeFront}, theme().trim, 0.2f).at(0, 0, (SlotFront + LedgeFront) / 2) +
        box({10.4f, 0.8f, 0.1f - SlotBack}, theme().trim, 0.2f).at(0, 0, (SlotBack + 0.1f) / 2);
    const Shape coverCase =
        block({10.4f, CaseDepth, SlotFront - LedgeFront}, theme().stone)
            .at(0, -0.4f - CaseDepth, (SlotFront + LedgeFront) / 2) +
        block({1.4f, CaseDepth, -LedgeFront}, theme().stone).at(4.5f, -0.4f - CaseDepth, LedgeFront / 2).withMirror();
    scene.decorate(ledge + coverCase + box({10.4f, 0.8f, 1.4f}, theme().trim, 0.2f).at(0, 8.4f, -0.6f) +
                       episode1::meanderBand(9).at(0, 9.6f, -0.5f),
                   alcove);
    Prop& stair = scene.place("bridgeLevers", episode1::terraceSteps(7, 8, 9).at(0, 0, -12), alcove.moved(0, -16, 0));
    stair.glides({0, 8, 0});
    Prop& panel = scene.place("symbol", props::panel({9, 6.4f}), alcove.moved(0, 4.4f, 0.05f));
    panel.untouchable();
    panel.closeUp("camLevers", {15.6f, 8.6f});
    left.zoom("leversZoom");

    const float leverTravel = panel.fingerTravel(Level4::LeverDrag, {0, 0, -0.4f});
    constexpr std::array leverNames{"leverOne", "leverTwo", "leverThree", "leverFour", "leverFive"};
    for (std::size_t i = 0; i < leverNames.size(); ++i) {
        const Spot top{(float(i) - 2) * 1.5f, leverTravel / 2, -0.1f};
        panel.decorate(props::groove({0, -leverTravel}, 2), top);
        panel.place(leverNames[i], props::handle({0, -leverTravel}, {1.2f, 1}), top.moved(0, 0, -0.1f))
            .touch({1.5f, 1.6f, 2});
    }
    // The cover slides down through the ledge's slot once it has been pulled far enough, until its top lies flush.
    const float pulled = panel.fingerTravel(Level4::CoverDrag, {0, 0, -1.4f});
    Prop& cover = panel.place("leversCover", block({7.4f, 6.2f, 0.5f}, theme().stone), {0, -3.1f, -1.4f});
    cover.touch({7.4f, 6.2f, 1}, {0, 3.1f, 0}).slidesThenRuns({0, -7.1f, 0}, pulled);
    cover.decorate(episode1::meanderBand(6.4f).at(0, 3.1f, -0.3f));
    for (float y : {1.9f, 0.9f}) cover.decorate(glyphs::chevron(Accent).rolled(180).scaled(0.9f), {0, y, -0.3f});
    cover.place("cube", block({3.4f, 1, 0.8f}, Accent), {0, 5.2f, -0.5f}).untouchable();
    // Once it has slid down, the cover still answers a drag but moves no more.
    accentSpentWhen(cover, [] { return LevelBase::wasStamped(Level4::leversCover); });

    // The first plug waits on the ledge beside the levers, out of reach until the stair stands.
    panel.decorate(box({3, 0.6f, 2.4f}, theme().trim, 0.15f), {5.05f, -2.6f, -1.2f});
    // Touched in a box upright on the ledge: one in the turned axes that it takes as an item would reach over the
    // cover beside it.
    panel.place("item_puzzlePieceOne", plug(Accent, theme().stone, episode1::Glaze), {5.05f, -1.1f, -1.6f})
        .touchUpright({2.8f, 3.2f, 2.8f}, {0, 0, 0.5f})
        .item(Level4::itemKinds[Level4::Items::PuzzlePieceOne]);
    return left;
}

/// The box at the foot of the house, whose front shows how the levers must stand.
void buildBox(Scene& scene, View& left) {
    const Spot chest = Spot(on(HouseFace + 3.4f, 28.5f)).seenFrom(left.eye());
    Prop& body = scene.place("Cylinder",
                             block({6.4f, 3.6f, 4.4f}, theme().stone) +
                                 box({6.8f, 0.5f, 4.8f}, theme().trim, 0.15f).at(0, 3.6f) +
                                 plate(5.6f, 2.6f, 0.2f, theme().panel, 0.1f).at(0, 1.8f, -2.25f) +
                                 leverChart(1.6f).scaled(0.9f).at(0, 1.8f, -2.4f),
                             chest);
    body.untouchable();
    Prop& lid = scene.place("box", block({6, 0.8f, 4}, theme().trim), chest.moved(0, 3.85f, 0));
    lid.glides({0, 0.4f, 3.8f});
    body.closeUp("camBox", {8, 6}, Spot(0, 2.4f, -0.5f).tilted(35));
    left.zoom("boxZoom");
    body.place("item_puzzlePieceThree", plug(Accent, theme().stone, episode1::Glaze), Spot(0, 3.1f, 0.2f).tilted(80))
        .touch(0.3f)
        .item(Level4::itemKinds[Level4::Items::PuzzlePieceThree]);
    scene.via("camActionBox", chest.moved(-6, 11, -16).position, chest.moved(0, 3, 0).position);
    props::pot(scene, "pot20", on(HouseFace + 9, 2)).from(left);

    // The second plug lies on the low wall by the stair, where anyone passing picks it up.
    const Spot sill = Spot(on(HouseFace + 11, 16.5f)).seenFrom(left.eye());
    scene.decorate(block({4, 2.4f, 3}, theme().stone) + box({4.4f, 0.4f, 3.4f}, theme().trim, 0.1f).at(0, 2.4f), sill);
    scene.place("item_puzzlePieceTwo", plug(Accent, theme().stone, episode1::Glaze), sill.moved(0, 3.7f, 0).tilted(-20))
        .from(left)
        .touch(0.4f)
        .item(Level4::itemKinds[Level4::Items::PuzzlePieceTwo]);
}

/// The outside stair to the terrace, the ladder to the tower's roof, and the roof from which the bridge leaves.
View& buildTerraceAndTower(Scene& scene, View& left) {
    const float run = 16;
    scene.decorate(
        episode1::terraceSteps(6, TerraceY, run).at(HouseFace + 3, 0, 33) +
        block({7, TerraceY, HouseNorth - 33 - run}, theme().stone).at(HouseFace + 3, 0, (33 + run + HouseNorth) / 2));
    View& terrace = scene.view("camUpVia1", on(HouseFace + 3, 56, TerraceY), on(TowerFace, 55, TerraceY + 8));
    left.zoomArea("stairsZoom", Spot(on(HouseFace + 3, 34.5f, 3)).seenFrom(left.eye()), {5, 6, 4});
    scene.via("camUpVia0", on(HouseFace + 3, 35, 6), on(HouseFace + 3, 52, TerraceY + 10));

    // Two ladders lean on the tower; the view climbs them to its roof.
    const Shape ladder = [] {
        Shape shape =
            rod({-1.4f, 0, 0}, {-1.4f, 17, 0}, 0.25f, Accent) + rod({1.4f, 0, 0}, {1.4f, 17, 0}, 0.25f, Accent);
        for (float y = 1; y < 16.5f; y += 1.6f) shape += rod({-1.4f, y, 0}, {1.4f, y, 0}, 0.18f, Accent);
        return shape;
    }();
    const Spot ladderFoot = Spot(on(TowerFace + 2.2f, 55, TerraceY)).facing(west);
    // Touched in a slab that leans with the ladder, between its rungs too, and not over the pot before its foot.
    scene.place("ladders", ladder, ladderFoot.tilted(8)).from(terrace).touch({4, 17, 1}, {0, 8.5f, 0});
    View& up = scene.view("camUp", on(BridgeX, 40, MesaTop), on(BridgeX, 110, MesaTop + 6));
    scene.via("ladders", 0, on(TowerFace + 2, 52, MesaTop + 6), on(BridgeX, 48, MesaTop + 10));
    scene.decorate(buildings::paving(26, 28).at(BridgeX, MesaTop + 0.02f, 45) +
                   episode1::banner(4, 10).yawed(90).at(HouseBack - 0.3f, MesaTop - 2, 42));
    props::pot(scene, "pot23", on(HouseFace - 4, 58, TerraceY)).from(terrace);
    props::pot(scene, "pot26", on(BridgeX - 8, 50, MesaTop)).from(up);
    scene.place("note2", props::note(), Spot(on(BridgeX + 7, 58.6f, MesaTop + 2.9f)).tilted(15).yawed(-10)).from(up);
    scene.place("floorInner8", buildings::paving(8, 8, theme().trim), Spot(on(BridgeX, 40, MesaTop + 0.04f)))
        .untouchable();
    return up;
}

/// The stone bridge, which waits inside the far cliff and runs out to the tower while the big beam lies on its target.
void buildBridge(Scene& scene) {
    const float span = GorgeFar - HouseNorth + 6;
    const Spot at = Spot(on(BridgeX, HouseNorth + 1 + span / 2, MesaTop));
    Prop& deck = scene.place("bridge", box({10, 2, span}, theme().stone).at(0, -1, 0), at.moved(0, 0, span));
    deck.decorate(box({0.8f, 1.6f, span}, theme().trim, 0.2f).at(4.6f, 0.8f).withMirror() +
                  episode1::meanderBand(span - 4).yawed(-90).at(5.05f, -1, 0).withMirror());
    deck.glides({0, 0, -span});
}

/// The top of the far cliff: where the bridge lands, the stoppered wall and the portal's court.
View& buildClifftop(Scene& scene, View& up) {
    // From the bridge's last stretch, far enough back that the stoppered wall and the portal both stand in the view.
    View& landing = scene.view("camBridge", on(BridgeX + 1, 84, MesaTop), on(BridgeX + 10, 150, MesaTop + 6));
    up.zoom("overBridgeZoom");

    const Spot bench = Spot(on(BridgeX + 3, 124, MesaTop)).seenFrom(landing.eye());
    scene.decorate(block({5, 2.2f, 3}, theme().stone) + box({5.4f, 0.4f, 3.4f}, theme().trim, 0.1f).at(0, 2.2f), bench);
    scene
        .place("item_puzzlePieceFour", plug(Accent, theme().stone, episode1::Glaze),
               bench.moved(0, 3.5f, 0).tilted(-20))
        .from(landing)
        .touch(0.4f)
        .item(Level4::itemKinds[Level4::Items::PuzzlePieceFour]);
    props::pot(scene, "pot28", on(BridgeX + 11, 119, MesaTop)).from(landing);

    // The stoppered wall: four sockets round a stone door, with the portal's key in the niche behind it.
    const Spot wall = Spot(on(BridgeX - 10, 152, MesaTop)).seenFrom(landing.eye());
    scene.decorate(episode1::wall(30, 18, 4) + episode1::steppedTower(8, 26).at(-18, 0) +
                       episode1::steppedTower(8, 26).at(18, 0),
                   wall);
    const std::array corners{Vec2{-4, 4}, Vec2{4, 4}, Vec2{-4, -4}, Vec2{4, -4}};
    // A bore through the frame at each socket, as wide as a plug's head, so that a plug slides in touching nothing:
    // the frame is a cross and a border, with a collar round each bore that fills the corner between them.
    constexpr float Side = 12, Depth = 0.3f, Bore = 1.35f, Cell = 1.4f;
    const Paint face = theme().panel;
    const float across = 2 * (4 - Cell), border = Side / 2 - 4 - Cell;
    Shape frameShape = plate(across, Side, Depth, face, 0) + plate(Side, across, Depth, face, 0);
    for (float side : {-1, 1})
        frameShape += plate(Side, border, Depth, face, 0).at(0, side * (Side - border) / 2) +
                      plate(border, Side, Depth, face, 0).at(side * (Side - border) / 2, 0);
    for (const Vec2 corner : corners)
        frameShape += ring(Bore, Cell * 1.43f, Depth - 0.02f, face, 32).at(corner.x, corner.y);
    Prop& frame = scene.place("puzzlePlacement", frameShape, wall.moved(0, 9, -2.1f));
    // Each bore ends in the wall's own stone, darkened.
    for (const Vec2 corner : corners)
        scene.decorate(disc(Bore + 0.15f, 0.02f, theme().panel.shaded(0.4f), 32).at(corner.x, 9 + corner.y, -2.01f),
                       wall);
    frame.untouchable();
    frame.closeUp("camPuzzle", {13, 13});
    landing.zoom("puzzleZoom");
    frame.place("doorPanel", box({5, 5.6f, 0.6f}, theme().trim, 0.1f), {0, 0, 0.5f}).untouchable();
    frame
        .place("movingWall",
               block({4.4f, 5, 0.6f}, theme().stone).at(0, -2.5f, 0) +
                   episode1::meander().scaled(2.4f).at(0, 0, -0.35f),
               {0, 0, -0.4f})
        .glides({0, -5.2f, 0});
    // It lies within the stone door's thickness, in front of the wall, and shows once the door has slid away.
    frame.place("item_chestKeyWall", props::portalKey(), {0, 0, -0.15f}).item(Level4::itemKinds[Level4::Items::Key]);
    const std::array names{"puzzlePieceOnePlacement", "puzzlePieceTwoPlacement", "puzzlePieceThreePlacement",
                           "puzzlePieceFourPlacement"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The socket is the plug's own form cut dark into the wall, so a plug fits it exactly.
        Prop& socket =
            frame.place(names[i], plug(theme().panel.shaded(0.6f), theme().panel, theme().panel.shaded(0.8f)),
                        {corners[i].x, corners[i].y, -0.2f});
        socket.item(Level4::PiecePose).touch(0.4f);
        socket.decorate(ring(1.4f, 1.9f, 0.3f, Accent, 16).at(0, 0, -0.2f));
    }
    return landing;
}

/// The portal's court on the cliff top.
void buildPortalCourt(Scene& scene, View& landing) {
    View& court = scene.view("camChest", on(BridgeX + 10, 124, MesaTop), on(BridgeX + 26, 150, MesaTop + 10));
    landing.zoom("chestZoom");
    scene.decorate(episode1::wall(44, 12, 4).at(BridgeX + 26, MesaTop, 166) +
                   episode1::juniper(8).scaled(0.7f).at(BridgeX + 8, MesaTop, 156) +
                   episode1::juniper(9).scaled(0.6f).at(BridgeX + 44, MesaTop, 154));
    const Spot at = Spot(on(BridgeX + 26, 150, MesaTop));
    episode1::portalRing(court, at);
}

} // namespace

template <>
void buildLevelScene<4>() {
    Scene scene(4, Level4::bindings, Level4::zooms, rimTheme);
    const Terrain land = buildLand(scene);
    View& start = scene.view("camMain", on(2, -30), on(-6, 60, 12));
    buildPlaza(scene, start, land);
    View& left = buildHouse(scene, start);
    buildBox(scene, left);
    View& up = buildTerraceAndTower(scene, left);
    buildBridge(scene);
    buildPortalCourt(scene, buildClifftop(scene, up));
    scene.unseen({"thing", "Empty", "returnZoom", "ssss"});
    scene.finish();
}

} // namespace tolvane
