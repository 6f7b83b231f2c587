#include "engine/render/ParticleSystem.h"
#include "levels/episode3/64/Level64.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/episodes/Episode3Boards.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// A slate cliff over a frozen inlet. A copper lift at its foot rides up to a ledge, where a door of slate bears a board
// of stones; beyond it a hall keeps a portal ring. From the ledge one looks out over the inlet, and further still.
namespace tolvane {
namespace {

using namespace solids;

/// The ledge at the top of the lift, the door on it, and the hall behind.
constexpr float Ledge = 30, CliffFace = 8, DoorZ = -2, DoorWidth = 12, DoorHeight = 16, HallZ = -26;
constexpr float Pitch = 1.8f, BoardMiddle = 7.5f;
/// The lift's cage stands against the cliff's face.
constexpr float LiftZ = CliffFace + 6;
/// The lift rises this far by the end of its ride.
constexpr float Rise = Ledge;

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 60}, 300, 64);
    land.pad({0, 0, 20}, 40, 30);
    land.path({{0, 0, 60}, {0, 0, 24}});
    scene.decorate(episode3::dress(land, 24));
    // The cliff, with the ledge cut into its face and the hall behind.
    scene.decorate(block({140, Ledge, 60}, theme().rock, 1).at(0, 0, CliffFace - 30));
    scene.decorate(block({60, 0.4f, 12}, theme().path, 0.2f).at(0, Ledge, CliffFace - 6));
    scene.decorate(landforms::cliff(120, 50, 64).at(-70, Ledge, -70) +
                   landforms::cliff(120, 55, 65).at(70, Ledge, -72));
    // Everything on the ledge faces the lift, which looks south at it.
    scene.decorate(episode3::wall(18, 22).at(-DoorWidth / 2 - 9, 0, 0) +
                       episode3::wall(18, 22).at(DoorWidth / 2 + 9, 0, 0) + episode3::gateway(DoorWidth, DoorHeight),
                   Spot(0, Ledge, DoorZ).facing(south));
    scene.decorate(episode3::frozenFall(16, 26, 64).at(-40, Ledge - 1, CliffFace + 1) +
                   episode3::frozenFall(12, 22, 65).at(44, Ledge - 1, CliffFace + 1));
    scene.decorate(episode3::drift(20, 4).at(-22, Ledge, 2) + episode3::drift(16, 5).at(24, Ledge, 1));
    // The hall behind the door: slate walls round a portal ring.
    scene.decorate(block({40, 1, 40}, theme().stone, 0.2f).at(0, Ledge, HallZ));
    for (float x : {-20.0f, 20.0f}) scene.decorate(episode3::wall(40, 24).yawed(90).at(x, Ledge, HallZ));
    scene.decorate(episode3::wall(40, 24), Spot(0, Ledge, HallZ - 20).facing(south));
    episode3::sky(scene, south, 64);
    scene.emit(episode3::snowfall(90), {0, 40, 0});
}

/// The lift: a copper cage on a slate foot, with its lever, and the view from inside it, which rides up with it.
View& buildLift(Scene& scene) {
    Prop& holder = scene.place("holderElevator", {}, {0, 0, LiftZ});
    holder.moves([](float v) { return Spot(0, Rise * v, 0); }).untouchable();
    Prop& cage =
        holder.place("elevator", block({12, 1, 10}, theme().trim, 0.2f) + episode3::copperBand(12).at(0, 0.2f, -5.2f));
    cage.untouchable();
    for (float x : {-5.6f, 5.6f})
        cage.decorate(box({0.5f, 16, 0.5f}, episode3::Verdigris, 0.1f).at(x, 8, 4.6f) +
                      box({0.5f, 16, 0.5f}, episode3::Verdigris, 0.1f).at(x, 8, -4.6f));
    for (float z : {-4.6f, 4.6f}) cage.decorate(box({12, 0.6f, 0.6f}, episode3::Verdigris, 0.1f).at(0, 16, z));
    // Its rails up the cliff's face.
    for (float x : {-6.4f, 6.4f})
        scene.decorate(box({0.8f, Ledge + 18, 0.8f}, theme().metal, 0.1f).at(x, (Ledge + 18) / 2, CliffFace + 0.6f));
    View& view = scene.view("camInElevator", {0, 1, LiftZ + 8}, {0, BoardMiddle + 1, DoorZ});
    // Its lever on a post in the cage, which rides up with it.
    const Spot post{3.4f, 1, LiftZ - 1};
    cage.decorate(block({1.2f, 7, 1.2f}, theme().trim, 0.1f), post);
    Prop& lever =
        cage.place("leverElevator", props::leverArm(2.4f) + props::leverGrip().at(0, 2.4f), post.moved(0, 7, 0));
    lever.swings(60, Vec3::right).untouchable();
    // At the foot, the key on a slate post that sends it up.
    const Spot call = Spot(1.4f, 0, LiftZ).facing(south);
    scene.decorate(episode3::stele(2, 11) + episode3::keySleeve(0.6f).at(0, 10, -0.6f), call);
    scene.place("startsZoom", episode3::key(0.6f), call.moved(0, 10, -0.6f)).from(view);
    return view;
}

void buildDoor(Scene& scene, View& lift) {
    Prop& door = scene.place("doorEntrance", block({DoorWidth, DoorHeight, 1.2f}, theme().stone, 0.15f),
                             Spot(0, Ledge, DoorZ + 0.4f).facing(south));
    door.glides({0, DoorHeight - 0.5f, 0}).untouchable();
    door.decorate(episode3::copperBand(DoorWidth).at(0, DoorHeight - 1.2f, -0.7f) +
                  episode3::copperBand(DoorWidth).at(0, 0.6f, -0.7f));
    // Its collider keeps what lies behind it out of reach until it has risen.
    door.touch({DoorWidth, DoorHeight, 1.2f}, {0, DoorHeight / 2, 0}).from(lift);
    Prop& holder = door.place("p2Holder", {}, {0, BoardMiddle, -0.8f});
    holder.untouchable();
    const episode3::StoneBoard board{Level64::Board, Pitch};
    episode3::stoneBoardCells(holder, board, "empMoverP2_");
    // Frost lines between the squares, so that one can count the single square that a stone moves at each arrow.
    const float span = board.span();
    Shape lines;
    for (int k = 0; k <= int(Level64::Board.size()); ++k) {
        const float at = (float(k) - float(Level64::Board.size()) / 2) * Pitch;
        lines += box({0.16f, span, 0.04f}, episode3::Snow, 0.01f).at(at, 0, -0.65f) +
                 box({span, 0.16f, 0.04f}, episode3::Snow, 0.01f).at(0, at, -0.65f);
    }
    holder.decorate(lines);
    episode3::stoneBoardStones(holder, board, {"p2Mover1", "p2Mover2"}, {Level64::Stone1, Level64::Stone2});
    episode3::stoneBoardArrows(holder, board, "p2Button", lift);
    Prop& snow = scene.attach("T3SnowDrop", {}, {0, Ledge + DoorHeight + 0.4f, DoorZ - 1});
    snow.object().add<ParticleSystem>(episode3::snowDrop(DoorWidth, 3));
}

/// Beyond the door, a hall with the coast's portal ring in copper; and two places along the ledge to look out from.
void buildViews(Scene& scene, View& lift) {
    View& hall = scene.view("camPortalInside", {0, Ledge, HallZ + 12}, {0, Ledge + 10, HallZ - 10});
    // The ring stands dark: this place leads nowhere.
    scene
        .place("portalGate",
               ring(8, 9.6f, 1.2f, episode3::Verdigris, 28) + block({14, 1.4f, 4}, theme().stone, 0.2f).at(0, -10, 0),
               {0, Ledge + 11.4f, HallZ - 8})
        .untouchable();
    scene["portalGate"].place("zadnji", disc(8, 0.2f, glass(episode3::Ice, 0.25f), 28), {0, 0, 0.2f}).untouchable();
    // Behind the door, where its collider keeps it out of reach until the door has risen.
    lift.zoom("continueZoom", {0, Ledge, DoorZ - 8}, {0, Ledge + 13, LiftZ + 8});
    (void)hall;

    View& east = scene.view("camMiddleGo", {24, Ledge, 2}, {-30, Ledge - 2, 30});
    lift.zoom("flyZoom", {5.5f, Ledge, 5}, {0, Ledge + 13, LiftZ + 8});
    // A page left on a boulder by the door.
    Prop& rock = scene.place("note2Rock", nature::rock(2).scaled(0.8f), Spot(-7.5f, Ledge, 3).facing(south));
    rock.untouchable();
    scene.place("note2", props::note(), Spot(-5.5f, Ledge + 0.2f, 8).facing(south).tilted(70)).from(lift);
    scene.view("camMiddleVia", {-26, Ledge, 4}, {-90, Ledge - 10, 70});
    east.zoom("flyZoom2", {-20, Ledge, 7});
}

} // namespace

template <>
void buildLevelScene<64>() {
    Scene scene(64, Level64::bindings, Level64::zooms, episode3::frost);
    buildLand(scene);
    View& lift = buildLift(scene);
    buildDoor(scene, lift);
    buildViews(scene, lift);
    // What this place binds and has no use for.
    scene.unseen({"startZoom2",
                  "camMain2",
                  "NurbsPath",
                  "camMain",
                  "camPortal",
                  "gateCrossZoom",
                  "Cube",
                  "startZoom",
                  "bottom1ReverseZoom",
                  "camDoorRight",
                  "camLadders2Bot",
                  "camLadders2Top",
                  "camLadders2Via",
                  "camLaddersBottom",
                  "camLaddersTop",
                  "camLaddersTurn",
                  "camP1Action",
                  "camPuzzleOne",
                  "camTopBridge",
                  "camTower1BottomReverse",
                  "camTowerReverse1",
                  "camUpReverse",
                  "camUpReverse2",
                  "doorFrontRight",
                  "empRoomLDoor",
                  "roomLDoor",
                  "handle",
                  "empRoomRDoor",
                  "roomRDoor",
                  "Empty",
                  "goInHouseZoom",
                  "goInStartLeftZoom",
                  "house1",
                  "doorMech",
                  "doorMechL",
                  "doorMechR",
                  "doorMechLMove",
                  "doorMechRMove",
                  "house2",
                  "doorHouseR",
                  "keyHolder",
                  "keyHolder2",
                  "keyOutTake",
                  "pot6",
                  "pot6_1",
                  "pot6_2",
                  "pot6_3",
                  "pot6_4",
                  "sRZoom1",
                  "startRightOutZoom",
                  "topGoDownZoom",
                  "upReverse1Zoom"});
    scene.finish();
}

} // namespace tolvane
