#include "engine/math/Random.h"
#include "levels/episode3/53/Level53.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <array>
#include <cmath>

// A whalers' bay on the frozen coast. The shore path runs in through the jaws of a great whale set up as a gate, and
// three times the ribs of whales lie crossed over it like barriers, to be lifted on ropes. Beside each
// stretch a link board is set in a slab of slate, whose studs are joined by lines of light; a board joined as the
// whalebone tablet beside it shows opens a hint door on a handle, and the handle drags that stretch's bones aside.
// At the path's end an avenue of rib arches leads to a temple of whalebone and copper, before which three columns of
// stacked vertebrae must stand as its door shows them. Inside, the portal key lies in a skull under a heap of bones,
// and the portal looks out over the frozen bay.
namespace tolvane {
namespace {

/// Evening on the whalers' shore: the sun going down over the frozen bay, the sky violet above and rose along the
/// ranges.
Theme evening() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x4c4884);
    colors.horizon = Color::hex(0xeab2c2);
    colors.sunDirection = {-0.72f, 0.14f, -0.68f};
    colors.sun = {0.96f, 0.62f, 0.62f};
    colors.skyLight = {0.58f, 0.54f, 0.72f};
    colors.groundLight = {0.6f, 0.52f, 0.6f};
    colors.fogDensity = 0.004f;
    colors.clouds = 0.35f;
    return colors;
}

using namespace solids;

constexpr float StartZ = 30, MawZ = 10, MawViewZ = 2;
/// Each stretch: where its bones lie across the path, where its board stands, and on which side.
constexpr float BonesZ[] = {-18, -52, -86};
constexpr float BoardZ[] = {-6, -40, -74};
constexpr float BoardSide[] = {-1, 1, -1};
constexpr float BoardX = 13;
constexpr float ObstacleViewZ[] = {-30, -64};
constexpr float TempleOutsideZ = -94, CourtZ = -110, TempleZ = -166, InsideZ = -176, PortalZ = -214;
/// The avenue of rib arches, and the columns beside it, each at its own arch, on alternate sides.
constexpr float ArchZ[] = {-116, -126, -136};
constexpr float ColumnX[] = {-6, 6, -6};
constexpr float TempleDoorWidth = 10, TempleDoorHeight = 15;

/// Whalebone, weathered pale, and its darker marrow.
constexpr Color Bone = Color::hex(0xe6dcc4);
constexpr Color BoneShade = Color::hex(0xb8aa8c);
/// The whalers' scrimshaw: lines scratched into bone and rubbed dark.
constexpr Color Ink = Color::hex(0x2a3440);

/// A bone bent in an arc in its own x-y plane, from the origin along x for `length`, bowed up by `bow`, thinning to
/// its end.
Shape curvedBone(float length, float bow, float radius, Paint paint = Bone) {
    constexpr int Segments = 8;
    Shape bone;
    for (int i = 0; i < Segments; ++i) {
        const auto point = [&](int k) {
            const float t = float(k) / Segments;
            return Vec3{length * t, bow * 4 * t * (1 - t), 0};
        };
        const float r = radius * (1 - 0.45f * float(i) / Segments);
        bone += rod(point(i), point(i + 1), r, paint, 8);
    }
    return bone + ball(radius * 1.3f, paint).at(0, 0, 0);
}

/// One vertebra of a great whale: a thick disc with its spine and wings.
Shape vertebra(float radius, Paint paint = Bone) {
    return prism(10, radius, radius * 0.9f, paint, 0.15f) +
           box({radius * 0.5f, radius * 1.3f, radius * 0.5f}, BoneShade, 0.1f).at(0, radius * 0.45f, radius * 0.9f) +
           box({radius * 3.2f, radius * 0.35f, radius * 0.5f}, paint, 0.1f).at(0, radius * 0.3f, 0);
}

/// A whale's jawbone stood on end, curving over towards its partner across the way.
Shape jaw(float height, float lean) {
    return curvedBone(height, lean, 1.1f).rolled(-90).at(0, 0.6f, 0) + block({3, 1.2f, 3}, theme().trim);
}

/// The pips that number a column, on its foot and on the temple door.
using episode3::pips;

/// A stud of a link board: an eight-sided peg of brass whose origin is its face, out in front of the board, where its
/// lines meet it; pressed, it sinks into its sleeve.
Model stud(float radius) {
    constexpr float Proud = 1.2f;
    Model model = touchable(plate(polygon(8, radius), Proud, Accent, radius * 0.12f).at(0, 0, Proud) +
                                disc(radius * 0.45f, 0.08f, Accent, 8),
                            radius * 0.2f);
    model.travel = {0, 0, Proud - 0.3f};
    return model;
}

/// A tablet of whalebone with the figure of a board scratched into it: its studs as dots and the pairs to join as
/// lines, drawn from the board's own table.
Shape scrimshaw(std::span<const Vec2> studs, const Level53::Pairs& pairs, float scale) {
    Shape figure = plate(8.4f * scale, 8.4f * scale, 0.3f, Bone, 0.15f) +
                   rim(rectangle(8.4f * scale, 8.4f * scale), 0.25f, 0.35f, BoneShade).at(0, 0, -0.05f);
    for (const Vec2& stud : studs) figure += disc(0.42f, 0.1f, Ink, 12).at(stud.x * scale, stud.y * scale, -0.3f);
    for (const auto& [first, second] : pairs) {
        const Vec2 a = studs[std::size_t(first - 1)] * scale, b = studs[std::size_t(second - 1)] * scale;
        figure += rod({a.x, a.y, -0.32f}, {b.x, b.y, -0.32f}, 0.13f, Ink, 4);
    }
    return figure;
}

/// Where each board's studs stand on its face, by their numbers from 1. The first board's four make a square; the
/// second's wanted four a square on its point inside four more; the third's two rings through the middle stud make a
/// whale's flukes, among four studs that belong to neither.
const std::array<std::vector<Vec2>, 3> StudPlaces{
    std::vector<Vec2>{{-2, 2}, {2, 2}, {2, -2}, {-2, -2}},
    std::vector<Vec2>{
        {0, 2.6f}, {2.6f, 0}, {0, -2.6f}, {-2.6f, 0}, {-2.6f, 2.6f}, {2.6f, 2.6f}, {2.6f, -2.6f}, {-2.6f, -2.6f}},
    std::vector<Vec2>{{0, -0.6f},
                      {-1.8f, 1.2f},
                      {-3.4f, 0.4f},
                      {-2.2f, -1.2f},
                      {0, 2.6f},
                      {-3.2f, 2.8f},
                      {3.2f, 2.8f},
                      {0, -3},
                      {1.8f, 1.2f},
                      {3.4f, 0.4f},
                      {2.2f, -1.2f}},
};

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -80}, 300, 53);
    // The bay lies along the path's right, frozen over, with the sea open far out.
    land.chasm({ahead(60, -12, 80), ahead(60, -12, -60), ahead(70, -12, -200), ahead(90, -12, -320)}, 70);
    land.pad(ahead(0, 0, 10), 44, 60)
        .pad(ahead(0, 0, -45), 44, 90)
        .pad(ahead(0, 0, CourtZ - 20), 50, 70)
        .pad(ahead(0, 0, InsideZ - 24), 60, 70);
    land.path({ahead(-2, 0, 70), ahead(0, 0, StartZ), ahead(0, 0, MawZ), ahead(1, 0, -40), ahead(-1, 0, -90),
               ahead(0, 0, TempleZ)});
    scene.decorate(episode3::dress(land, 24));
    scene.decorate(box({140, 0.5f, 900}, glass(episode3::Ice, 0.7f), 0.1f), onWay(95, -11, -120));
    Random random{53};
    // Floes heaved up on the frozen bay.
    for (int i = 0; i < 12; ++i) {
        const float x = random.range(70, 150);
        const float z = random.range(-280, 60);
        const float turn = random.range(0, 90);
        const float size = random.range(6, 14);
        scene.decorate(episode3::iceBlock({size, 1.8f, size * 0.6f}).yawed(turn), onWay(x, -11.4f, z));
    }
    episode3::sky(scene, south, 53);
    scene.emit(episode3::snowfall(90), onWay(0, 40, -60));
    ambience::birds(scene, onWay(40, 70, -120), 30, theme().ink);
}

/// A whalers' boat drawn up on the snow and turned keel up for the winter, propped on two stones: its hull in two
/// strakes, a keel along its top and a copper band at its stem, about 11 long. Its keel lies `BoatKeel` up.
constexpr float BoatKeel = 2.45f;
Shape upturnedBoat() {
    const Shape hull = slab(polygon(8, 1), 1.2f, theme().wood.shaded(1.25f), 0.1f).scaled({1.9f, 1, 5.6f}).at(0, 0.3f) +
                       slab(polygon(8, 1), 0.8f, theme().wood.shaded(1.1f), 0.1f).scaled({1.35f, 1, 5.1f}).at(0, 1.5f);
    return hull + box({0.35f, 0.2f, 9.6f}, theme().wood.shaded(0.8f), 0.05f).at(0, 2.35f) +
           box({0.5f, 1.8f, 0.3f}, episode3::Verdigris, 0.05f).at(0, 1.2f, 5.2f) +
           nature::boulders(7).scaled(0.2f).at(0, 0, 3) + nature::boulders(8).scaled(0.2f).at(0, 0, -3);
}

/// A cask of the whalers' oil, its hoops of copper.
Shape cask() {
    return lathe(10, {{0.9f, 0}, {1.15f, 1.1f}, {0.9f, 2.2f}}, theme().wood.shaded(1.2f)) +
           ring(1.05f, 1.2f, 0.2f, episode3::Verdigris, 10).tilted(90).at(0, 0.5f) +
           ring(1.05f, 1.2f, 0.2f, episode3::Verdigris, 10).tilted(90).at(0, 1.7f);
}

/// The landing on the shore: the whalers' boat turned over in the snow with a page on its keel, a pot and a cask by
/// the way, and the jaws of a great whale stood up over the path as a gate.
void buildShore(Scene& scene, View& main) {
    const Spot maw = onWay(0, 0, MawZ);
    scene.decorate(jaw(24, 5).at(7, 0, 0) + jaw(24, 5).scaled({-1, 1, 1}).at(-7, 0, 0) +
                       episode3::wall(18, 9, 4).at(20, 0, 2).withMirror() + episode3::drift(14, 2).at(16, 0, 3) +
                       episode3::copperBand(4).scaled({1, 1, 3}).at(0, 21.5f, 0),
                   maw);
    main.zoom("mawZoom", ahead(0, 0, MawZ - 2));
    scene.via("mawZoom", 0, ahead(0, 14, MawZ + 1), ahead(0, 8, BonesZ[0]));

    // The whalers turned their boat over on the shore for the winter; a page lies on its keel.
    const Spot boat = onWay(-5.5f, 0, StartZ - 14).yawed(-30);
    scene.decorate(upturnedBoat(), boat);
    scene.place("note1", props::note(), boat.moved(0, BoatKeel + 0.15f, -1.2f).yawed(90).tilted(80)).from(main);
    // Their oil was kept by the jaws, in casks and a pot.
    props::pot(scene, "pot2", onWay(5.4f, 0, MawZ + 2.5f)).from(main);
    scene.decorate(cask() + cask().yawed(40).at(1.6f, 0, 2) + episode3::drift(5, 6).at(1, 0, 2), onWay(8, 0, MawZ - 1));
    scene.decorate(episode3::fir(3).at(-24, 0, 0) + episode3::fir(5).at(-30, 0, -12) +
                       nature::boulders(5).at(22, 0, -8),
                   onWay(0, 0, StartZ));
}

/// A link board in its slab of slate beside the path: its studs in brass sleeves, a whalebone knob that clears its
/// lines, and below, behind a sliding door, the handle that drags the bones.
View& buildBoard(Scene& scene, int index, View& from) {
    const int number = index + 1;
    const std::string n = std::to_string(number);
    const float side = BoardSide[index];
    const Spot foot = onWay(side * BoardX, 0, BoardZ[index]).yawed(side * 50);
    scene.decorate(episode3::stele(11, 16), foot);
    const Spot face = foot.moved(0, 9.4f, -0.9f);
    Prop& root = scene.place("empP" + n, {}, face).untouchable();
    Prop& board = root.place("p" + n, plate(9, 13, 0.4f, theme().panel, 0.1f).at(0, -1.6f, 0.2f));
    board.untouchable();
    View& view = board.closeUp("camP" + n, {9.4f, 13.4f}, Spot(0, -1.6f, 0));

    // The boards beyond the bones are seen from afar before the way to them is open: their studs and knob keep their
    // colour toned down until the bones before them have been dragged aside, so that none is taken for one to join
    // from where it is seen.
    const auto waitsForItsWay = [index](Prop& control) {
        if (index == 0) return;
        Element* const* way = index == 1 ? &Level53::obstacle2Zoom : &Level53::obstacle3Zoom;
        accentSpentWhen(control, [way] { return !(*way)->usable; });
    };
    const std::vector<Vec2>& places = StudPlaces[std::size_t(index)];
    const Model studModel = stud(0.45f);
    Prop& studs = board.place("empP" + n + "Buttons", {}, {0, 1.4f, 0}).untouchable();
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::string stud = "p" + n + "b" + std::to_string(k + 1);
        Prop& sleeve =
            studs.place(stud + "slot", episode3::keySleeve(0.45f), {places[k].x * 0.9f, places[k].y * 0.9f, 0});
        sleeve.untouchable();
        waitsForItsWay(sleeve.place(stud, studModel, {0, 0, -1.2f}).from(view));
    }
    Prop& resetHolder = board.place("empP" + n + "Reset", {}, {-3.3f, -2.9f, 0}).untouchable();
    resetHolder.decorate(disc(0.9f, 0.2f, theme().trim).tilted(90));
    Prop& reset = resetHolder
                      .place("p" + n + "Reset", disc(0.7f, 0.4f, Accent, 16).tilted(90).at(0, 0, -0.2f) +
                                                    box({1.1f, 0.3f, 0.3f}, Accent, 0.05f).at(0, 0, -0.45f))
                      .from(view)
                      .swings(180, Vec3::back)
                      .touch({1.8f, 1.8f, 1});
    waitsForItsWay(reset);

    // The handle runs along a groove to the right, behind a door of slate that opens once the board is joined.
    const Spot groove = Spot(-1.6f, -6.4f, 0);
    board.decorate(box({6.4f, 0.5f, 0.2f}, theme().trim, 0.05f).at(groove.moved(2.2f, 0.7f, -0.25f).position));
    Prop& handle = board.place("p" + n + "handle", box({1.1f, 1.9f, 0.8f}, Accent, 0.2f), groove.moved(0, 0, -0.6f));
    handle.from(view);
    const float pull = std::min(handle.fingerTravel(Level53::HandleGain, {}, Vec3::right), 4.6f);
    handle.slides({pull, 0, 0}).touch({2.4f, 2.8f, 1.4f}, {0, 0.95f, 0});
    Prop& door = board.place("p" + n + "hintDoor",
                             plate(7.8f, 3.2f, 0.4f, theme().stone, 0.1f) +
                                 episode3::copperBand(7.4f).scaled({1, 0.6f, 1}).at(0, 0.6f, -0.45f),
                             {0.6f, -5.5f, -1.3f});
    door.glides({0, -3.4f, 0}).touch();

    // Beside it, the whalers' tablet with the board's figure.
    const Spot tablet = foot.moved(side * -11, 0, -3.5f).yawed(side * -30);
    scene.decorate(solids::block({1.6f, 4, 1.2f}, theme().trim) +
                       scrimshaw(places, Level53::RequiredPairs[std::size_t(index)], 0.8f).at(0, 7.6f, -0.7f),
                   tablet);
    scene.via("camP" + n + "Action", ahead(-side * 2, 20, BoardZ[index] + 4), ahead(0, 1, BonesZ[index] - 2));
    (void)from;
    return view;
}

/// The bones across a stretch of the path, with the pivots on which the handle drags them aside.
void buildBones(Scene& scene, int index) {
    const std::string n = std::to_string(index + 1);
    const Spot at = onWay(0, 0, BonesZ[index]);
    const std::string holder = index == 2 ? "empBones3" : "empBonesP" + n;
    Prop& bones = scene.place(holder, {}, at).untouchable();
    bones.decorate(episode3::drift(24, index + 4).at(-14, 0, 2) + episode3::drift(20, index + 7).at(16, 0, -2));
    for (int b = 0; b < 2; ++b) {
        const float side = b == 0 ? -1.0f : 1.0f;
        const std::string bone = "bone" + n + std::to_string(b + 1);
        // A rib lies from its pivot at the path's side across the way; the handle's rope lifts it up, as a barrier is
        // lifted, towards its own side. The first stretch's ribs are lifted from 0 to 1, the others' lowered from 1
        // back to 0, so these are modelled lifted and swing down across.
        constexpr float Lift = 72;
        // Turning about this axis raises the rib's far end off the path, and never sinks it into the snow.
        const Vec3 axis = side < 0 ? Vec3::forward : Vec3::back;
        Spot foot = Spot(side * 11, 0.8f, float(b) * 1.6f);
        if (index > 0) foot = foot.turned(Quat::angleAxis(Lift, axis));
        Prop& pivot = bones.place("empBone" + n + std::to_string(b + 1), {}, foot);
        pivot.untouchable();
        const Shape rib = curvedBone(21, 3.5f, 0.9f).yawed(side < 0 ? 0 : 180).rolled(4);
        Prop& moved = pivot.place(bone, rib);
        moved.swings(index == 0 ? Lift : -Lift, axis).untouchable();
    }
    if (index == 0)
        for (int d = 0; d < 2; ++d) {
            const float side = d == 0 ? -1.0f : 1.0f;
            // Snow drifted on the path before the ribs sinks away as they lift.
            Prop& drift =
                scene.place("snowRov" + std::to_string(d + 1), episode3::drift(9, d + 11), at.moved(side * 5, 0, 6));
            drift.glides({0, -3.4f, 0}).untouchable();
        }
}

/// The court before the temple: an avenue of rib arches, and a column of vertebrae beside each arch that rises and
/// sinks in its slate socket to five stops.
View& buildColumns(Scene& scene, View& court) {
    std::array<View*, 3> movers{};
    std::array<View*, 3> walks{};
    for (int i = 0; i < 3; ++i) {
        const float z = ArchZ[i];
        // A pair of ribs from feet either side of the avenue, meeting overhead.
        scene.decorate(
            (curvedBone(23, -2.5f, 0.9f).rolled(-112).at(9, 0.6f, 0) + block({2.6f, 1, 2.6f}, theme().trim).at(9, 0, 0))
                .withMirror(),
            onWay(0, 0, z));
        const float x = ColumnX[i];
        const Spot socket = onWay(x, 0, z - 5);
        scene.decorate(prism(8, 3.4f, 1.4f, theme().trim, 0.2f) + episode3::copperBand(3).at(0, 0.3f, -3.2f), socket);
        // Sunk, a column shows its top vertebra over the socket; raised, all five.
        constexpr float Sunk = 9;
        Prop& column = scene.place(numbered("column", i + 1), {}, socket.moved(0, -Sunk, 0));
        for (int v = 0; v < 6; ++v) column.decorate(vertebra(2, v % 2 ? BoneShade : Bone).at(0, 1.9f * float(v), 0));
        column.decorate(box({1.4f, 0.6f, 0.4f}, Accent, 0.1f).at(0, 10.4f, -2.2f));
        const float top = 11.3f - Sunk, beside = 3.8f;
        // A brass tongue at the height of the gauge's marks, reaching towards it: on each stop it lies level with a
        // mark, so that the stops are seen reached as the column settles on one.
        column.decorate(box({0.5f, 0.25f, 1.9f}, episode3::Brass, 0.05f).at(0, Sunk + top, 2.2f));
        // Seen from across the avenue at a crouch, level with its stops, so that a column rises across the view as the
        // finger does.
        const Vec3 eye = ahead(-x * 0.6f, 6.5f, z - 2);
        View& mover = scene.view(numbered("camMover", i + 1), Spot(eye).lookingAt(ahead(x, 6, z - 5)));
        movers[std::size_t(i)] = &mover;
        column.from(mover);
        const float rise = std::min(column.fingerTravel(Level53::ColumnGain, {0, Sunk + 6, 0}), Sunk - 0.5f);
        column.slides({0, rise, 0}).touch({5, 6, 5}, {0, Sunk, 0});
        // A gauge of five brass marks beside the socket, one for each stop.
        // The gauge stands on the socket's near side along the avenue, beside the column as it is seen from across.
        for (int stop = 0; stop < 5; ++stop)
            scene.decorate(box({1.2f, 0.25f, 0.6f}, episode3::Brass, 0.05f),
                           socket.moved(0, top + rise * float(stop) / 4, beside));
        scene.decorate(box({0.5f, top + rise + 0.4f, 0.5f}, theme().trim, 0.05f), socket.moved(0.2f, 0, beside));
        // The column's number in brass pips on a slate foot before the socket, as the avenue and the door count them.
        const Spot number = Spot(socket.moved(0, 0, -3.8f).position).seenFrom(ahead(0, 0, z + 6));
        scene.decorate(solids::block({2.4f, 1.6f, 0.8f}, theme().trim) + pips(i + 1, 0.45f).at(0, 0.9f, -0.45f),
                       number);
        scene.decorate(pips(i + 1, 0.45f).at(0, 0, -0.1f),
                       Spot(socket.moved(0, 1.6f, 0).position).seenFrom(eye).moved(0, 0, -3.3f));
    }
    // From each arch the walker looks on between the next column and the temple.
    const auto onward = [](int next) { return ahead(ColumnX[next] * 0.6f, 6, ArchZ[next] - 12); };
    walks[0] = &scene.view("camBone1", ahead(0, 0, ArchZ[0] - 5), onward(1));
    walks[1] = &scene.view("camBone2", ahead(0, 0, ArchZ[1] - 5), onward(2));
    View& door = scene.view("camTempleDoor", ahead(0, 0, ArchZ[2] - 4), ahead(0, 9, TempleZ));
    // The ways along the avenue: from each arch to the column beside the next, and on to the next arch.
    // A column is walked up to by a tap on it; from beside it, it is dragged.
    const auto columnArea = [](int i) { return onWay(ColumnX[i], 4.5f, ArchZ[i] - 5); };
    const Vec3 columnSize{7, 9, 7};
    court.zoomArea("column1MoveZoom", columnArea(0), columnSize);
    court.zoom("column1MidZoom", ahead(0, 0, ArchZ[0] - 9));
    for (int i = 1; i < 3; ++i) {
        View& before = *walks[std::size_t(i - 1)];
        const std::string move = "column" + std::to_string(i + 1) + "MoveZoom",
                          mid = "column" + std::to_string(i + 1) + "MidZoom";
        before.zoomArea(move, columnArea(i), columnSize);
        before.zoom(mid, ahead(0, 0, ArchZ[i] - 9));
    }
    door.zoomArea("templeInsideZoom", onWay(0, TempleDoorHeight / 2, TempleZ + 1),
                  {TempleDoorWidth, TempleDoorHeight, 3});

    return door;
}

/// The temple of whalebone and copper: a slate front under a copper dome, whose buttresses are great ribs, and its
/// door.
void buildTemple(Scene& scene, View& door) {
    const Spot front = onWay(0, 0, TempleZ);
    scene.decorate((episode3::wall(18, 18, 5).at(TempleDoorWidth / 2 + 9, 0, 2) +
                    episode3::drumTower(4, 22).at(TempleDoorWidth / 2 + 20, 0, 3) +
                    curvedBone(30, 12, 1.3f).rolled(-60).yawed(90).at(TempleDoorWidth / 2 + 26, 0, -2))
                           .withMirror() +
                       episode3::gateway(TempleDoorWidth, TempleDoorHeight),
                   front);
    scene.decorate(episode3::temple(56, 38), onWay(-46, 0, TempleZ - 40).yawed(30));
    Prop& holder = scene.place("empTempleDoor", {}, front.moved(0, 0, 0.3f)).untouchable();
    Prop& leaf = holder.place("templeDoor", props::door(TempleDoorWidth, TempleDoorHeight));
    leaf.glides({0, 0.5f - TempleDoorHeight, 0}).untouchable();
    // The door's carving: the three columns as they must stand, each beside a gauge of its five stops.
    Shape figure =
        plate(8.4f, 6.4f, 0.3f, Bone, 0.15f) + rim(rectangle(8.4f, 6.4f), 0.25f, 0.35f, BoneShade).at(0, 0, -0.05f);
    for (int i = 0; i < 3; ++i) {
        // Each column stands on its pips, as tall as its stop, with a mark at each of the five stops beside it.
        const float x = -2.6f + 2.6f * float(i), foot = -2.3f, step = 1.2f, face = -0.45f;
        const float height = 0.4f + step * float(Level53::columnCorrect[std::size_t(i)]);
        figure += box({1.1f, height, 0.2f}, Ink, 0.05f).at(x, foot + height / 2, face) +
                  pips(i + 1, 0.3f, Ink).at(x, foot - 0.45f, face);
        for (int stop = 0; stop < 5; ++stop)
            figure += box({0.5f, 0.14f, 0.2f}, Ink, 0.02f).at(x + 0.95f, foot + 0.4f + step * float(stop), face);
    }
    leaf.decorate(figure.at(0, 9.5f, -1));
    scene.via("camTempleDoorAction", ahead(-4, 12, TempleZ + 30), ahead(0, 8, TempleZ));
    scene.via("templeOutsideZoom", 0, ahead(0, 14, BonesZ[2] - 4), ahead(0, 8, TempleZ));

    // By the door, a whale's skull on a plinth, slid aside by the secret, keeps the third note in its niche. It stands
    // close by the door, where the narrowest screen still shows the niche whole and no button lies over it.
    const Spot niche = onWay(7, 0, TempleZ + 4).yawed(-20);
    scene.decorate(solids::block({5, 3, 3}, theme().trim) + plate(4, 3.6f, 0.4f, theme().panel, 0.1f).at(0, 3, 1.2f),
                   niche);
    scene.place("note3", props::note(), niche.moved(0, 3.4f, 0.4f).tilted(15)).from(door);
    Prop& skull =
        scene.place("note3Hider", taperedBlock({4.6f, 3.8f, 2.4f}, 0.7f, Bone) + vertebra(1.2f).at(0, 3.8f, 0),
                    niche.moved(0, 3, -0.6f));
    skull.glides({4.8f, 0, 0}).untouchable();
    // The whalers' tablet of every pair: the eight studs of the second slab as they stand on it, each joined to every
    // other, under the mark of a hidden page, so that it is read as that slab and not taken for a wheel. It stands
    // near enough to the way that the view before the door shows it whole on every screen.
    const std::vector<Vec2>& eight = StudPlaces[1];
    Level53::Pairs everyPair;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) everyPair.push_back({a, b});
    scene.decorate(solids::block({1.4f, 3, 1}, theme().trim) + scrimshaw(eight, everyPair, 0.6f).at(0, 5.6f, -0.6f) +
                       plate(1.7f, 1.7f, 0.3f, Bone, 0.1f).at(0, 9.2f, -0.6f) +
                       props::noteSign().scaled(1.2f).at(0, 9.2f, -0.95f),
                   onWay(-5.6f, 0, TempleZ + 8).yawed(25));
}

/// Inside the temple's court: the skull with the key under its heap of bones, and the portal over the bay.
void buildInside(Scene& scene, View& inside) {
    scene.decorate(buildings::paving(40, 60), onWay(0, 0.05f, InsideZ - 20));
    scene.decorate(
        (episode3::wall(50, 14, 4).yawed(90).at(20, 0, 0) + episode3::column(18).at(17, 0, -18)).withMirror(),
        onWay(0, 0, InsideZ - 20));
    const Spot skull = onWay(-2, 0, InsideZ - 16).yawed(-65);
    // A whale's skull, its long snout pointing back down the court, with the key in the hollow of its crown.
    const Shape whaleSkull = taperedBlock({5, 2.6f, 5}, 0.7f, Bone) +
                             taperedBlock({3.4f, 1.4f, 7}, 0.6f, BoneShade).at(0, 0, -5.5f) +
                             ball(1.1f, BoneShade).at(2.4f, 1.6f, 0.5f).withMirror();
    Prop& bone = scene.place("boneWithKey", whaleSkull, skull);
    bone.untouchable();
    Prop& key = bone.place("item_portalKey", props::portalKey(), {0, 3, -0.6f});
    key.item(Level53::itemKinds[Level53::Items::PortalKey]).untouchable();
    key.place("keyPickup", ring(0.4f, 0.7f, 0.2f, Accent, 12).at(0, 1.6f, 0)).from(inside).touch({3.4f, 4, 2});
    // The heap over the key, whose collider keeps the key out of reach until it is scattered.
    key.place("explodeBones", ball(2.4f, BoneShade).scaled({1.4f, 0.6f, 1}) +
                                  curvedBone(4, 0.8f, 0.4f).at(-2, 1.2f, -1) +
                                  curvedBone(3.6f, 0.6f, 0.35f).yawed(70).at(1.6f, 1, -1.6f) +
                                  curvedBone(3, 0.5f, 0.3f).yawed(-120).at(1.8f, 0.8f, 1.4f) +
                                  vertebra(0.7f).at(-1.4f, 0.9f, 1.2f) + vertebra(0.6f).tilted(60).at(0.6f, 1.2f, -2))
        .from(inside)
        .touch({7.6f, 6.4f, 6}, {0, 0.6f, 0});
    for (int i = 0; i < 3; ++i) {
        const float turn = -40 + 40 * float(i);
        const Spot from = skull.moved(-2 + 2 * float(i), 4.2f, -1.4f);
        Prop& piece = scene.place(numbered("explode", i + 1), curvedBone(5, 1, 0.5f).yawed(turn), from);
        // Thrown up off the heap and over the snout, each lands on the paving beyond it, turned.
        piece
            .follows({{0, from},
                      {0.4f, from.moved(-2 + 2 * float(i), 3, -4)},
                      {1, from.moved(-5 + 5 * float(i), -3.6f, -11).yawed(40 - 30 * float(i))}})
            .untouchable();
    }
    View& portalView = scene.view("camPortal", ahead(0, 0, PortalZ + 26), ahead(0, 9, PortalZ));
    // The ring over the court leads to the portal as well as the mark before it, which stands aside of the skull.
    Prop& toPortal = inside.zoom("portalZoom", ahead(6, 0, PortalZ + 16));
    toPortal.touch({22, 22, 4},
                   toPortal.local(onWay(0, episode3::PortalDais + props::PortalCentre.y, PortalZ)).position);
    episode3::portal(portalView, onWay(0, 0, PortalZ),
                     {.socket = "placeKey", .placedKey = "portalKeyPlaced", .through = "camPortalFinish"});
    props::pot(scene, "pot5", onWay(12, 0, InsideZ - 10)).from(inside);
}

} // namespace

template <>
void buildLevelScene<53>() {
    Scene scene(53, Level53::bindings, Level53::zooms, evening());
    buildLand(scene);
    View& main = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, MawZ));
    buildShore(scene, main);
    View& maw = scene.view("camMaw", ahead(0, 0, MawViewZ), ahead(0, 6, BonesZ[0]));
    View& p1 = buildBoard(scene, 0, maw);
    maw.zoom("p1Zoom");
    scene.via("p1Zoom", 0, ahead(-4, 12, BoardZ[0] + 8), ahead(BoardSide[0] * BoardX, 9, BoardZ[0]));
    buildBones(scene, 0);
    maw.zoom("obstacle2Zoom", ahead(0, 0, BonesZ[0] - 6));
    scene.via("obstacle2Zoom", 0, ahead(0, 12, BonesZ[0] + 4), ahead(0, 8, BonesZ[1]));
    scene.via("obstacle2Zoom", 1, ahead(0, 12, BonesZ[0] - 6), ahead(0, 8, BonesZ[1]));

    View& obstacle2 = scene.view("camObstacle2", ahead(0, 0, ObstacleViewZ[0]), ahead(0, 6, BonesZ[1]));
    buildBoard(scene, 1, obstacle2);
    obstacle2.zoom("p2Zoom");
    buildBones(scene, 1);
    obstacle2.zoom("obstacle3Zoom", ahead(0, 0, BonesZ[1] - 6));
    // The second note lies in the foot of a pot by the way, which stays when the pot breaks.
    props::potWithFind(scene, "pot6", onWay(-8, 0, ObstacleViewZ[0] - 8)).from(obstacle2);
    Prop& note2 = scene["note2"];
    note2.decorate(props::note().shape);
    note2.touch(0.3f).from(obstacle2);

    View& obstacle3 = scene.view("camObstacle3", ahead(0, 0, ObstacleViewZ[1]), ahead(0, 6, BonesZ[2]));
    buildBoard(scene, 2, obstacle3);
    obstacle3.zoom("p3Zoom");
    buildBones(scene, 2);
    obstacle3.zoom("templeOutsideZoom", ahead(0, 0, BonesZ[2] - 6));
    props::pot(scene, "pot3", onWay(9, 0, ObstacleViewZ[1] - 6)).from(obstacle3);

    View& outside = scene.view("camTempleOutside", ahead(0, 0, TempleOutsideZ), ahead(0, 10, TempleZ));
    outside.zoom("bonePuzzleZoom", ahead(0, 0, CourtZ - 6));
    View& court = scene.view("camBonePuzzle", ahead(0, 0, CourtZ), ahead(ColumnX[0] * 0.6f, 6, ArchZ[0] - 12));
    buildTemple(scene, buildColumns(scene, court));
    View& inside = scene.view("camTempleInside", ahead(0, 0, InsideZ), ahead(0, 6, PortalZ));
    buildInside(scene, inside);
    (void)p1;
    scene.unseen({"Cube", "gate"});
    scene.finish();
}

} // namespace tolvane
