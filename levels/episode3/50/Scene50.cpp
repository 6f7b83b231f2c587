#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "levels/episode3/50/Level50.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/episodes/Episode3Boards.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <map>

// The Hall of Seven Doors: a roofless drum of slate on a snowfield of the coast, open to the pale sky, snow drifted in
// its middle. Round its wall stand seven doors: one pulled down by hand, four that take keys, the laser door and the
// portal's door. Behind four of them lie boards of stones that all move together; behind the two lower ones ladders
// climb to the galleries, where a laser on each side waits for keys of its own and a lever turns a receiver on a column
// of the hall. Lit by its laser through the relay high on the far wall, the left receiver opens the laser door, and
// both together raise the portal's door between their floor stones.
namespace tolvane {
namespace {

using namespace solids;

// The way runs north into the hall; headings grow to the right, as one walks in.
constexpr float HallRadius = 30, WallHeight = 40, DoorWidth = 10, DoorHeight = 16, GalleryY = 16;
/// The first door is pulled down by its ring this high on its face.
constexpr float DoorGrip = 11;
constexpr float EntranceHeading = 180;
constexpr float PortalHeading = 0, TopRightHeading = 40, RightHeading = 80, RightBottomHeading = 120;
constexpr float TopLeftHeading = -40, LeftHeading = -80, LeftBottomHeading = -120;
/// The lasers stand on the galleries, their relays high on the far wall, the receivers on two columns of the hall.
constexpr float LandingHeading = 124, ControlHeading = 104, EmitterHeading = 146, EmitterY = GalleryY + 4.6f,
                RelayHeading = 60, RelayY = 27;
constexpr float ColumnX = 11, ColumnHeight = 13, ReceiverY = ColumnHeight + 1.4f;
constexpr Vec3 LeftColumn{-ColumnX, 0, 6}, RightColumn{ColumnX, 0, -2};
/// The floor stones rise on either side of the portal's door; the laser door's receiver crowns its lintel.
constexpr float FloorStoneHeading = 15, FloorStoneTop = 4, FloorStoneSink = 10;
/// An emitter's head turns by this much over the whole of its lever.
constexpr float EmitterSweep = 60;
/// The chambers behind the doors reach this far, and their boards stand near their back walls.
constexpr float ChamberDepth = 27, BoardDepth = ChamberDepth - 2.6f;
/// The pale green light of the builders' beams.
constexpr Color Beam = Color::hex(0xb8ffe0);

/// Each laser's way through the hall bears one sign, on its laser's panel, on the relay that it is aimed at, on the
/// column of the receiver that the relay lights and on the box of that receiver's lever: a triangle for the left
/// laser's way, a diamond for the right one's.
Shape wayMark(bool left, float size) {
    return (left ? glyphs::triangle(episode3::Brass) : glyphs::diamond(episode3::Brass)).scaled(size);
}

/// The coast's light, with the sun higher and behind whoever walks in, so that it reaches in over the drum's rim onto
/// the far doors, and the snow of the floor throwing more of it back up onto the slate. Over the drum it is a cold,
/// clear afternoon: a white sun, a steel-blue sky with thin high cloud, and a lilac haze on the ranges.
Theme hallLight() {
    Theme colors = episode3::frost;
    colors.sunDirection = {-0.34f, 0.62f, -0.7f};
    colors.skyLight = {0.6f, 0.68f, 0.78f};
    colors.groundLight = {0.64f, 0.68f, 0.74f};
    colors.zenith = Color::hex(0x3c5c84);
    colors.horizon = Color::hex(0xdcd8e6);
    colors.sun = {0.9f, 0.88f, 0.86f};
    colors.fogDensity = 0.003f;
    colors.clouds = 0.45f;
    return colors;
}

/// On the floor of the hall, `radius` from its middle at `heading`.
Vec3 around(float heading, float radius, float y = 0) {
    return {radius * maths::sin(radians(heading)), y, radius * maths::cos(radians(heading))};
}
/// Facing the middle of the hall from the wall at `heading`, as someone standing at the middle sees it.
Spot onWall(float heading, float radius, float y = 0) {
    return Spot(around(heading, radius, y)).facing(heading);
}
/// A spot whose face is seen from `from`.
Spot seen(Vec3 at, Vec3 from) {
    return Spot(at).seenFrom(from);
}

Vec3 leftEmitter() {
    return around(-EmitterHeading, HallRadius - 4, EmitterY);
}
Vec3 rightEmitter() {
    return around(EmitterHeading, HallRadius - 4, EmitterY);
}
/// The left emitter's relay is on the right wall, and the right one's on the left.
Vec3 relayOf(bool left) {
    return around(left ? RelayHeading : -RelayHeading, HallRadius - 1.6f, RelayY);
}
Vec3 receiverOf(bool left) {
    return (left ? LeftColumn : RightColumn) + Vec3{0, ReceiverY, 0};
}
Vec3 floorStoneOf(bool left) {
    return around(left ? -FloorStoneHeading : FloorStoneHeading, HallRadius - 6, FloorStoneTop);
}
Vec3 laserDoorReceiver() {
    return around(RightHeading, HallRadius - 1.4f, DoorHeight + 2.6f);
}

/// How many keys the door at this heading takes.
int keysOf(float heading) {
    if (heading == TopLeftHeading) return 1;
    if (heading == LeftBottomHeading) return 2;
    return 3;
}

/// Beams cast by the game meet colliders; these keep the ways and the pots of the floor out of them.
Prop& clearOfBeams(Prop& prop) {
    prop.object().layer = layerNamed("Area");
    return prop;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 0}, 240, 50);
    land.pad({0, 0, 0}, 130, 130).pad({0, 0, -50}, 30, 40).pad({0, 0, HallRadius + 22}, 30, 30);
    land.path({{0, 0, -90}, {0, 0, -HallRadius}});
    scene.decorate(episode3::dress(land, 28));
    episode3::sky(scene, north, 50);
    scene.emit(episode3::snowfall(90), Vec3{0, 44, 0});
    ambience::birds(scene, Vec3{-30, 80, 60}, 36, theme().ink);
}

// The hall's drum: slabs of slate set round it with a door in each opening, lintels over them, and a collider round
// its upper wall that stops what a beam does not meet.

void buildHall(Scene& scene) {
    const float openings[] = {PortalHeading,   TopRightHeading,         RightHeading,      RightBottomHeading,
                              EntranceHeading, LeftBottomHeading + 360, LeftHeading + 360, TopLeftHeading + 360};
    const float half = degrees(maths::asin((DoorWidth / 2 + 1) / HallRadius));
    const std::size_t count = std::size(openings);
    for (std::size_t i = 0; i < count; ++i) {
        const float from = openings[i] + half, to = (i + 1 < count ? openings[i + 1] : openings[0] + 360) - half;
        const int pieces = std::max(1, int(std::round((to - from) / 22)));
        const float share = (to - from) / float(pieces);
        for (int piece = 0; piece < pieces; ++piece) {
            const float heading = from + share * (float(piece) + 0.5f);
            const float width = 2 * HallRadius * maths::sin(radians(share / 2)) + 1.4f;
            scene.decorate(episode3::wall(width, WallHeight - 2 + 3 * float((i + std::size_t(piece)) % 2), 5),
                           onWall(heading, HallRadius + 2.5f));
        }
        // The lintel over the opening, and its copper band; over the lower doors, a window where the ladders come
        // through onto the galleries.
        const float door = openings[i];
        const bool window = door == RightBottomHeading || door == LeftBottomHeading + 360;
        const float lintel = window ? GalleryY + 5 - DoorHeight - 1 : WallHeight - DoorHeight - 1;
        scene.decorate(block({DoorWidth + 4, lintel, 5}, theme().rock, 0.5f) +
                           episode3::copperBand(DoorWidth + 4).at(0, 0.6f, -2.7f),
                       onWall(door, HallRadius + 2.5f, DoorHeight + 1));
        if (window)
            scene.decorate(block({DoorWidth + 4, WallHeight - GalleryY - 17, 5}, theme().rock, 0.5f),
                           onWall(door, HallRadius + 2.5f, GalleryY + 17));
        if (door != EntranceHeading)
            scene.decorate(props::doorFrame(DoorWidth, DoorHeight), onWall(door, HallRadius - 0.2f));
    }
    // The upper wall stops a beam that meets nothing else; a ring of slabs that only beams see.
    for (int i = 0; i < 24; ++i) {
        const float heading = float(i) * 15;
        scene.attach(numbered("beamStop", i + 1), {}, onWall(heading, HallRadius + 0.4f, 30))
            .from(std::initializer_list<const View*>{})
            .touch({2 * HallRadius * maths::sin(radians(7.5f)) + 0.4f, 20, 0.6f});
    }
    scene.place("floorBase", {}, Spot(0, -0.2f, 0)).from(std::initializer_list<const View*>{}).touch({80, 0.4f, 80});
    // Frost on the floor's slabs, and snow blown in under the walls.
    scene.decorate(slab(polygon(24, HallRadius + 1), 0.2f, theme().path, 0.05f));
    for (int i = 0; i < 12; ++i)
        scene.decorate(episode3::drift(7, i + 2).scaled({1, 0.5f, 1}), onWall(float(i) * 30 + 20, HallRadius - 3));
    // Ice hangs from the drum's rim between the doors, where the meltwater froze running down the slate.
    for (const float heading : {20.0f, 100.0f, 160.0f, -160.0f, -100.0f, -20.0f})
        scene.decorate(episode3::frozenFall(5, 9 + std::abs(heading) / 40, int(heading) + 200),
                       onWall(heading, HallRadius - 0.6f, WallHeight - 3));
    // Copper rings bind the drum high up, and drum towers stand outside it between the doors.
    for (const float heading : {20.0f, 100.0f, 150.0f, -150.0f, -100.0f, -20.0f})
        scene.decorate(episode3::drumTower(4.5f, WallHeight + 3), around(heading, HallRadius + 8));
}

/// A door of the hall, with its frame already set in the wall; it rises into the lintel, or sinks into its footing.
Prop& buildDoor(Scene& scene, std::string_view name, float heading, bool sinks = false) {
    Prop& door = scene.place(name, props::door(DoorWidth, DoorHeight), onWall(heading, HallRadius - 0.4f));
    door.glides({0, sinks ? -DoorHeight - 0.4f : DoorHeight + 0.2f, 0}).untouchable();
    return door;
}

/// The chamber behind a door: a slate room whose back wall carries what the door keeps.
void buildChamber(Scene& scene, float heading, float depth = ChamberDepth) {
    const Spot room = onWall(heading, HallRadius + depth / 2);
    scene.decorate(box({DoorWidth + 6, 0.6f, depth}, theme().stone, 0.2f).at(0, -0.1f) +
                       episode3::wall(DoorWidth + 8, 26, 3).at(0, 0, depth / 2 + 1.5f) +
                       episode3::wall(depth, 26, 3).yawed(90).at(DoorWidth / 2 + 4.5f, 0, 0) +
                       episode3::wall(depth, 26, 3).yawed(-90).at(-DoorWidth / 2 - 4.5f, 0, 0),
                   room);
}

// The boards of stones that move together.

struct BoardParts {
    int number;
    const Grid<int>& cells;
    const std::vector<Cell>& stones;
    float pitch;
};

/// A board on the back wall of its chamber: its arrows on four sides, its dots of brass and walls of slate, and the
/// niche of its reward behind a shutter to the right.
void buildBoard(Scene& scene, const BoardParts& parts, float heading, View& door, const char* zoom) {
    const std::string n = std::to_string(parts.number);
    const int size = int(parts.cells.size());
    const float span = parts.pitch * float(size);
    const Spot at = onWall(heading, HallRadius + BoardDepth, 7.5f);
    Prop& hold = scene.place("empP" + n + "Hold", {}, at).untouchable();
    hold.decorate(props::panel({span + 9, span + 4}).at(1.6f, 0, 0.3f));
    View& view = hold.closeUp("camPuzzle" + n, {span + 9.4f, span + 4.4f}, Spot(1.6f, 0));
    door.zoomArea(zoom, seen(around(heading, HallRadius + 1, 8), door.eye()), {DoorWidth - 1, DoorHeight - 1, 1});
    Prop& holder = hold.place("p" + n + "Holder", {}, Spot(0, 0)).untouchable();
    const episode3::StoneBoard board{parts.cells, parts.pitch};
    episode3::stoneBoardCells(holder, board, "empMoverP" + n + "_");
    const std::vector<std::string> names =
        parts.stones.size() == 1 ? std::vector<std::string>{"p1Mover"}
                                 : std::vector<std::string>{"p" + n + "Mover1", "p" + n + "Mover2", "p" + n + "Mover3"};
    episode3::stoneBoardStones(hold, board, names, parts.stones);
    Prop& buttons = holder.place("empP" + n + "Buttons", {}, Spot(0, 0)).untouchable();
    episode3::stoneBoardArrows(buttons, board, "p" + n + "Button", view);
    // The reward's niche to the right, behind its shutter.
    const Spot niche(span / 2 + 4, 0, 0.3f);
    hold.decorate(rim(rectangle(3.4f, 3.4f), 0.4f, 1, episode3::Verdigris) +
                      episode3::copperBand(4.2f).at(0, 2.3f, -0.6f),
                  niche.moved(0, 0, 0.2f));
    hold.place("p" + n + "Door", plate(3.4f, 3.4f, 0.3f, theme().rock, 0.1f), niche.moved(0, 0, -0.75f))
        .glides({0, 3.6f, 0})
        .untouchable();
}

// The key slots beside four doors, and the keys that fill them.

/// The keys are alike but for the pips on their bows, so that one tells them apart.
Shape keyBow(int pips) {
    return glyphs::pips(pips, theme().panel).scaled(0.8f);
}

/// A key set in a slot is the one that was put there, pips and all: one of the three keys stands in the slot, and only
/// the one that the slot holds is shown.
class ShowsItsKey : public Component {
public:
    explicit ShowsItsKey(int slot) : slot(std::size_t(slot)) {}
    void onLateFrame() override {
        const int held = Level50::keySlotCurrentKeys[slot];
        int kind = 0;
        for (SceneObject* key : object().children()) key->setActive(kind++ == held);
    }

private:
    std::size_t slot;
};

/// A slot's key: the three keys in one place, of which its slot shows the one that it holds.
void placeSlotKey(Place& place, std::string_view name, const Spot& spot, int slot) {
    Prop& placed = place.place(name, {}, spot).untouchable();
    for (const Level50::Items kind : {Level50::Items::Key1, Level50::Items::Key2, Level50::Items::Key3})
        placed.attach(numbered("key", int(kind) + 1), props::key(rectangle(1, 1, 0.2f), keyBow(int(kind) + 1)))
            .untouchable();
    placed.object().add<ShowsItsKey>(slot);
}

/// The slots of a door's plaque, top down, and the numbers by which the logic knows them.
void buildSlots(Scene& scene, float heading, View& view, const std::vector<int>& numbers,
                std::initializer_list<std::pair<const char*, const char*>> slots) {
    const Spot plaque = seen(around(heading + 15, HallRadius - 1.2f, 0), view.eye());
    const float rows = float(slots.size());
    scene.decorate(episode3::stele(3.4f, 8.6f + 2.2f * (rows - 1)), plaque);
    std::size_t i = 0;
    for (const auto& [area, placed] : slots) {
        const Spot spot = plaque.moved(0, 7 + 2.4f * (rows - 1) / 2 - 2.4f * float(i), -0.8f);
        scene.place(area, props::socket(rectangle(1.2f, 1.2f)), spot).from(view).touch(0.4f);
        placeSlotKey(scene, placed, spot.moved(0, 0, -0.2f), numbers.at(i));
        ++i;
    }
}

// The galleries, their lasers and their receivers' levers.

struct Side {
    bool left;
    const char* laserDoor; ///< The camera prefix of its door.
};

/// The beam's way from its source towards a spot of the world.
Quat aimedAt(Vec3 from, Vec3 to) {
    return Quat::lookRotation(to - from);
}

void buildGallery(Scene& scene, bool left) {
    const float sign = left ? -1.0f : 1.0f;
    const std::string side = left ? "Left" : "Right";
    // The gallery: a ledge of slate along the wall over the lower door, with snow drifted against the wall.
    for (float heading = 100; heading <= 152; heading += 10.4f)
        scene.decorate(box({5.8f, 1, 7}, theme().stone, 0.3f) + episode3::copperBand(5.8f).at(0, -0.2f, -3.6f) +
                           episode3::drift(4, int(heading)).scaled({1, 0.25f, 0.5f}).at(0, 0.5f, 2.6f),
                       onWall(sign * heading, HallRadius - 3, GalleryY - 1));
    View& landing = scene.view("camLadders" + side + "Via3", around(sign * LandingHeading, HallRadius - 4, GalleryY),
                               Vec3{0, 9, 0});

    // The laser: a brass head on a slate drum, with the slots of its keys and its lever on the drum's side.
    const Vec3 head = left ? leftEmitter() : rightEmitter();
    const Vec3 relay = relayOf(left);
    Prop& mount = scene.place("empLaser" + side, {}, Spot(head)).untouchable();
    scene.decorate(prism(10, 1.8f, EmitterY - GalleryY - 1.2f, theme().trim, 0.2f) +
                       episode3::copperBand(3.4f).at(0, 1.2f, -1.8f),
                   Spot(head + Vec3{0, GalleryY - EmitterY, 0}));
    Prop& holder = mount.place("laser" + side + "Holder", {}, Spot(0, 0)).untouchable();
    const Quat aim = aimedAt(head, relay);
    Prop& sphere = holder.place("laser" + side + "Sphere",
                                ball(1, shining(episode3::Brass), 2) +
                                    prism(8, 0.5f, 1.6f, episode3::Verdigris, 0.1f).tilted(90).at(0, 0, 0.6f),
                                Spot{});
    sphere
        .moves([aim](float value) {
            return Spot(Pose{Vec3{}, Quat::euler(0, EmitterSweep * (value - Level50::EmitterAim), 0) * aim});
        })
        .untouchable();
    sphere.place(left ? "laserBeamLeft" : "laserBeamRight", props::laser(Beam, 0.2f), Spot(0, 0, 1))
        .untouchable()
        .castsNoShadow();
    // Its panel faces the way along the gallery from the landing, clear in front of the drum.
    const Vec3 eye = around(sign * (EmitterHeading - 21), HallRadius - 4.4f, EmitterY + 0.6f);
    const Vec3 towards = normalized(Vec3{eye.x - head.x, 0, eye.z - head.z});
    const Spot panel = seen(head + towards * 2.4f + Vec3{0, -2.6f, 0}, eye);
    View& laserView =
        scene.view(left ? "camLeftLaser" : "camRightLaser", Spot(eye).lookingAt(panel.position + Vec3{0, 1.2f, 0}));
    const Spot local = holder.local(panel);
    const float travel = props::fingerTravel(Level50::DragGain, distance(eye, panel.position));
    holder.decorate(props::panel({6.6f, travel + 2.4f}), local.moved(0, 0, 0.4f));
    holder.decorate(props::groove({0, travel}, 2), local.moved(1.6f, -travel / 2, 0));
    // A brass notch where the beam meets its relay.
    holder.decorate(box({1.2f, 0.18f, 0.2f}, shining(episode3::Brass), 0.03f),
                    local.moved(2.6f, travel / 2 - travel * Level50::EmitterAim, -0.1f));
    holder
        .place(left ? "leverLaserLeft" : "leverLaserRight", props::handle({0, -travel}, {1.2f, 1.2f}),
               local.moved(1.6f, travel / 2, -0.1f))
        .slides({0, -travel, 0})
        .from(laserView)
        .touch(0.4f);
    holder.decorate(wayMark(left, 1.1f), local.moved(0, 0, -0.05f));
    // The little door that keeps the lever until the laser has its keys; it sinks into the gallery's floor.
    scene
        .place(left ? "doorLaserLeftHandle" : "doorLaserRightHandle",
               plate(1.8f, travel + 1.6f, 0.25f, theme().rock, 0.06f), holder.world(local.moved(1.6f, 0, -0.9f)))
        .glides({0, -travel - 2, 0})
        .untouchable();
    const std::vector<std::pair<std::string, std::string>> slots =
        left ? std::vector<std::pair<std::string, std::string>>{{"leftLaserPlacement1", "keyPlacedLaserLeft1"},
                                                                {"leftLaserPlacement2", "keyPlacedLaserLeft2"}}
             : std::vector<std::pair<std::string, std::string>>{{"rightLaserPlacement1", "keyPlacedLaserRight"}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Spot spot = local.moved(-1.6f, (float(slots.size()) - 1) * 1.2f - 2.4f * float(i), -0.1f);
        // Over its own half of the pair, round the key that it holds.
        holder.place(slots[i].first, props::socket(rectangle(1.2f, 1.2f)), spot)
            .from(laserView)
            .untouchable()
            .touch({2.3f, 2.3f, 0.8f}, {0, 0, -0.2f});
        placeSlotKey(scene, slots[i].second, holder.world(spot.moved(0, 0, -0.2f)),
                     left ? Level50::LeftLaserSlots[i] : Level50::RightLaserSlot);
    }
    landing.zoomArea(left ? "leftTopLaserZoom" : "rightTopLaserZoom", Spot(head + Vec3{0, -2, 0}), {5, 9, 5});

    // The receiver's lever in its copper box at the gallery's other end, with the signs of what its stops reach.
    const Vec3 controlAt = around(sign * ControlHeading, HallRadius - 3.6f, GalleryY);
    const Vec3 controlEye = around(sign * (ControlHeading + 21), HallRadius - 5, GalleryY + 9);
    Prop& controller = scene.place("emp" + side + "Controler", {}, seen(controlAt, controlEye)).untouchable();
    Prop& boxProp = controller.place(left ? "leftControlerBox" : "rightControlerBox", {}, Spot(0, 0)).untouchable();
    boxProp.decorate(block({4.4f, 6, 2.6f}, theme().trim, 0.3f) + episode3::copperBand(4.6f).at(0, 5.2f, -1.4f));
    View& control = scene.view(left ? "camLaserLeftControl" : "camLaserRightControl",
                               Spot(controlEye).lookingAt(controlAt + Vec3{0, 7.5f, 0}));
    // Measured where the grip runs, as the control's view sees it.
    const float leverTravel =
        control.fingerTravel(Level50::DragGain, control.local(controller.world(Spot(0, 9, -1.4f))));
    boxProp.decorate(props::panel({3.6f, leverTravel + 2}), Spot(0, 6 + leverTravel / 2 + 0.6f, -1.3f));
    boxProp.decorate(props::groove({0, leverTravel}, left ? 3 : 2), Spot(0, 7, -1.3f));
    // The laser door's bolt at the middle stop, the portal's ring at the foot.
    if (left)
        boxProp.decorate(glyphs::symbol(10, episode3::Brass).scaled(0.6f), Spot(1.3f, 7 + leverTravel / 2, -1.35f));
    boxProp.decorate(glyphs::symbol(6, episode3::Brass).scaled(0.6f), Spot(1.3f, 7, -1.35f));
    boxProp.decorate(wayMark(left, 1.2f), Spot(0, 3, -1.35f));
    boxProp
        .place(left ? "leverReciverLeft" : "leverReciverRight", props::handle({0, -leverTravel}, {1.2f, 1.2f}),
               Spot(0, 7 + leverTravel, -1.4f))
        .slides({0, -leverTravel, 0})
        .from(control)
        .touch(0.4f);
    landing.zoomArea(left ? "leftTopReciverZoom" : "rightTopReciverZoom", Spot(controlAt + Vec3{0, 5, 0}), {5, 10, 5});
}

/// The relays high on the wall, the receivers on their columns, the laser door's receiver and the floor stones.
void buildBeams(Scene& scene) {
    for (const bool left : {true, false}) {
        const Vec3 relay = relayOf(left), receiver = receiverOf(left), stone = floorStoneOf(left);
        // The relay: a brass lens in a copper bracket, that sends the beam down to the receiver on its column.
        Prop& relayProp =
            scene.place(left ? "laserReciverTopRight" : "laserReciverTopLeft",
                        ball(1.1f, glass(episode3::Ice, 0.8f), 2) + ring(1.1f, 1.5f, 0.5f, episode3::Verdigris, 16),
                        Spot(Pose{relay, aimedAt(relay, receiver)}));
        relayProp.from(std::initializer_list<const View*>{}).touch(0.3f);
        scene.decorate(box({2, 2, 3}, theme().trim, 0.2f),
                       Spot(relay + normalized(Vec3{relay.x, 0, relay.z}) * 1.6f).seenFrom({0, RelayY, 0}));
        // The relay's sign on the wall under it, where the laser's side of the hall sees it.
        scene.decorate(wayMark(left, 2.6f),
                       Spot(relay + normalized(Vec3{relay.x, 0, relay.z}) * 0.4f + Vec3{0, -3.4f, 0})
                           .seenFrom({0, RelayY - 3.4f, 0}));
        relayProp.place(left ? "laserBeamRightTop" : "laserBeamLeftTop", props::laser(Beam, 0.16f), Spot(0, 0, 1.2f))
            .untouchable()
            .castsNoShadow();

        // The column and its receiver, turned by the lever on the gallery.
        const Vec3 column = left ? LeftColumn : RightColumn;
        scene.place(left ? "column1" : "column2", episode3::column(ColumnHeight, 3), Spot(column)).untouchable();
        // The column's sign, on four of its faces, so that it is seen from the hall and from both galleries.
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f})
            scene.decorate(wayMark(left, 1.6f),
                           Spot(column + Vec3{0, ColumnHeight - 4, 0}).facing(heading).moved(0, 0, -1.75f));
        const Vec3 rest = column + Vec3{left ? 6.0f : -6.0f, 0, -6};
        const Vec3 middle = left ? laserDoorReceiver() : column + Vec3{-10, 0, 2};
        const Quat atRest = aimedAt(receiver, rest), atMiddle = aimedAt(receiver, middle),
                   atEnd = aimedAt(receiver, stone);
        Prop& receiverProp = scene.place(left ? "laserReciverLeft" : "laserReciverRight",
                                         ball(1.2f, glass(episode3::Ice, 0.8f), 2) +
                                             ring(1.2f, 1.6f, 0.5f, episode3::Verdigris, 16).at(0, 0, 0.4f),
                                         Spot(receiver));
        if (left)
            receiverProp.moves([=](float value) {
                return Spot(Pose{Vec3{}, value <= 0.5f ? slerp(atRest, atMiddle, value * 2)
                                                       : slerp(atMiddle, atEnd, value * 2 - 1)});
            });
        else
            receiverProp.moves([=](float value) { return Spot(Pose{Vec3{}, slerp(atRest, atEnd, value)}); });
        receiverProp.from(std::initializer_list<const View*>{}).touch(0.2f);
        receiverProp
            .place(left ? "laserBeamLeftMiddle" : "laserBeamRightMiddle", props::laser(Beam, 0.16f), Spot(0, 0, 1.2f))
            .untouchable()
            .castsNoShadow();

        // The floor stone rises out of its pit as the lid slides aside, and takes the beam on its crystal.
        const float heading = left ? -FloorStoneHeading : FloorStoneHeading;
        const Spot pit = onWall(heading, HallRadius - 6);
        scene.decorate(box({4.4f, 0.3f, 4.4f}, theme().trim, 0.1f), pit.moved(0, 0.05f, 0));
        Prop& stoneProp = scene.place(left ? "laserHiter4" : "laserHiter5",
                                      block({2.6f, FloorStoneTop - 0.6f, 2.6f}, theme().stone, 0.2f) +
                                          episode3::copperBand(2.7f).at(0, FloorStoneTop - 1.4f, -1.4f),
                                      pit.moved(0, -FloorStoneSink, 0));
        stoneProp.slides({0, FloorStoneSink, 0}).untouchable();
        stoneProp
            .place(left ? "floorReciver1" : "floorReciver2", ball(0.9f, shining(episode3::Ice), 2),
                   Spot(0, FloorStoneTop, 0))
            .from(std::initializer_list<const View*>{})
            .touch(0.3f);
        scene
            .place(left ? "hiderLeft" : "hiderRight", plate(4.2f, 4.2f, 0.4f, theme().rock, 0.1f).tilted(90),
                   pit.moved(0, 0.3f, 0))
            .slides({left ? -4.6f : 4.6f, 0, 0})
            .untouchable();
    }
    // The laser door's receiver on its lintel.
    const Vec3 door = laserDoorReceiver();
    Prop& holder = scene.place("laserHiter3", {}, Spot(door).seenFrom({0, door.y, 0})).untouchable();
    holder.decorate(box({2.4f, 2.4f, 1.6f}, theme().trim, 0.2f).at(0, 0, 0.8f));
    holder.place("doorReciver", ball(1, shining(episode3::Ice), 2), Spot(0, 0, -0.4f))
        .from(std::initializer_list<const View*>{})
        .touch(0.3f);
}

} // namespace

template <>
void buildLevelScene<50>() {
    Scene scene(50, Level50::bindings, Level50::zooms, hallLight());
    buildLand(scene);
    buildHall(scene);

    // The way in, from the snowfield south of the hall, through its open arch to the middle.
    View& main = scene.view("camMain", {0, 0, -58}, {0, 12, 0});
    scene.via("camMainVia", {0, 12, -HallRadius - 2}, {0, 11, 0});
    View& center = scene.view("camCenter", {0, 0, -8}, {0, 10, HallRadius});
    // A sledge left in the snow before the arch, and by the left column a slate bench with a page on it.
    scene.decorate(box({3.4f, 0.5f, 7}, theme().wood, 0.1f).at(0, 0.8f) +
                       rod({-1.6f, 0.2f, -3.5f}, {-1.6f, 0.2f, 3.5f}, 0.2f, episode3::Brass) +
                       rod({1.6f, 0.2f, -3.5f}, {1.6f, 0.2f, 3.5f}, 0.2f, episode3::Brass),
                   Spot(-8, 0, -48).yawed(20));
    const Spot bench = Spot(-7, 0, -1).seenFrom(center.eye());
    scene.decorate(block({4, 2, 2}, theme().stone, 0.2f) + episode3::drift(3, 9).scaled({1, 0.3f, 0.5f}).at(0, 0, 1),
                   bench);
    scene.place("note1", props::note(), bench.moved(0, 2.15f, 0).tilted(80)).from(center);
    props::pot(scene, "pot1", Spot(9, 0, -44)).from(main);

    // The doors, and the views before them.
    struct Door {
        const char* zoom;
        const char* camera;
        const char* name;
        float heading;
    };
    const Door doors[] = {
        {"leftZoom", "camDoorLeft", "doorLeft", LeftHeading},
        {"leftTopZoom", "camDoorLeftTop", "doorTopLeft", TopLeftHeading},
        {"leftBottomZoom", "camDoorLeftDown", "doorLeftBottom", LeftBottomHeading},
        {"topRightZoom", "camDoorRightTop", "doorTopRight", TopRightHeading},
        {"rightZoom", "camDoorRight", "doorRight", RightHeading},
        {"rightBottomZoom", "camDoorRightDown", "doorRightBottom", RightBottomHeading},
    };
    std::map<std::string, View*> doorViews;
    for (const Door& door : doors) {
        View& view =
            scene.view(door.camera, around(door.heading, HallRadius - 21), around(door.heading + 4, HallRadius, 7));
        doorViews[door.name] = &view;
        // A door is walked up to by a touch on it.
        clearOfBeams(center.zoomArea(door.zoom, onWall(door.heading, HallRadius - 1.2f, DoorHeight / 2),
                                     {DoorWidth, DoorHeight, 1}));
        // The doors that keys open sink into their footings; the laser door rises into its lintel.
        // Each door bears its sign: the bolt of the laser door, and on the doors that keys open as many studs as
        // they take keys.
        if (std::string_view(door.name) == "doorRight")
            buildDoor(scene, door.name, door.heading)
                .decorate(glyphs::symbol(10, episode3::Brass).scaled(3).at(0, DoorHeight * 0.62f, -0.5f));
        else if (std::string_view(door.name) != "doorLeft")
            buildDoor(scene, door.name, door.heading, true)
                .decorate(
                    glyphs::pips(keysOf(door.heading), episode3::Brass).scaled(3).at(0, DoorHeight * 0.62f, -0.5f));
    }
    // The first door is pulled down by a copper ring high on its face, and then sinks into its footing by itself.
    View& leftDoor = *doorViews["doorLeft"];
    const Spot leftAt = onWall(LeftHeading, HallRadius - 0.4f, DoorGrip);
    Prop& empty = scene.place("Empty87", {}, leftAt).untouchable();
    // Seen from the door's view, a third less than the plain reckoning keeps the door under the finger.
    const float lift = leftDoor.fingerTravel(Level50::DragGain, leftDoor.local(leftAt)) / 1.34f;
    Prop& doorLeft = empty.place("doorLeft", props::door(DoorWidth, DoorHeight).at(0, -DoorGrip), Spot(0, 0));
    doorLeft.slidesThenRuns({0, -DoorHeight - 0.4f, 0}, lift, Level50::DoorLeftOpensAbove)
        .from(leftDoor)
        .touch({DoorWidth, DoorHeight, 1.4f}, {0, DoorHeight / 2 - DoorGrip, 0});
    doorLeft.decorate(ring(0.6f, 1, 0.4f, episode3::Verdigris, 14).at(0, 0, -0.5f) +
                      glyphs::chevron(episode3::Verdigris).rolled(180).scaled(1.4f).at(0, -2.6f, -0.5f) +
                      glyphs::chevron(episode3::Verdigris).rolled(180).scaled(1.4f).at(0, -5, -0.5f));

    for (const float heading : {LeftHeading, TopLeftHeading, TopRightHeading, RightHeading})
        buildChamber(scene, heading);
    buildBoard(scene, {1, Level50::Board1, Level50::Stones1, 2.2f}, LeftHeading, leftDoor, "leftZoomInside");
    buildBoard(scene, {2, Level50::Board2, Level50::Stones2, 1.8f}, TopLeftHeading, *doorViews["doorTopLeft"],
               "leftTopInsideZoom");
    buildBoard(scene, {3, Level50::Board3, Level50::Stones3, 1.5f}, RightHeading, *doorViews["doorRight"],
               "rightZoomInside");
    buildBoard(scene, {4, Level50::Board4, Level50::Stones4, 1.5f}, TopRightHeading, *doorViews["doorTopRight"],
               "rightTopBottomInsideZoom");
    // The rewards in the boards' niches.
    const struct {
        const char* name;
        int board;
        float heading;
        Level50::Items kind;
    } rewards[] = {{"item_Key1", 1, LeftHeading, Level50::Items::Key1},
                   {"item_Key2", 2, TopLeftHeading, Level50::Items::Key2},
                   {"item_Key3", 3, RightHeading, Level50::Items::Key3},
                   {"item_portalKey", 4, TopRightHeading, Level50::Items::PortalKey}};
    for (const auto& reward : rewards) {
        const Prop& hold = scene["empP" + std::to_string(reward.board) + "Hold"];
        const float span = (reward.board == 1 ? 2.2f * 3 : reward.board == 2 ? 1.8f * 4 : 1.5f * 5);
        const Spot niche = hold.world(Spot(span / 2 + 4, 0, -0.1f));
        const Model model = reward.kind == Level50::Items::PortalKey
                                ? props::portalKey()
                                : props::key(rectangle(1, 1, 0.2f), keyBow(reward.board));
        // Touched where it is drawn: a box round it reached over the board's buttons beside the niche.
        scene.place(reward.name, model, niche)
            .item(Level50::itemKinds[reward.kind])
            .untouchable()
            .touchShape()
            .from(scene.destination(reward.board == 1   ? "leftZoomInside"
                                    : reward.board == 2 ? "leftTopInsideZoom"
                                    : reward.board == 3 ? "rightZoomInside"
                                                        : "rightTopBottomInsideZoom"));
    }

    // The key slots beside the four doors that take keys.
    buildSlots(scene, TopLeftHeading, *doorViews["doorTopLeft"], Level50::slotDoors[0].slots,
               {{"leftTopPlacement", "keyPlacedLeftTop"}});
    buildSlots(scene, LeftBottomHeading, *doorViews["doorLeftBottom"], Level50::slotDoors[1].slots,
               {{"leftBottomPlacement1", "keyPlacedLeftBottom1"}, {"leftBottomPlacement2", "keyPlacedLeftBottom2"}});
    buildSlots(scene, RightBottomHeading, *doorViews["doorRightBottom"], Level50::slotDoors[2].slots,
               {{"rightBottomPlacement1", "keyPlacedRightBottom1"},
                {"rightBottomPlacement2", "keyPlacedRightBottom2"},
                {"rightBottomPlacement3", "keyPlacedRightBottom3"}});
    buildSlots(scene, TopRightHeading, *doorViews["doorTopRight"], Level50::slotDoors[3].slots,
               {{"rightTopPlacement1", "keyPlacedRightTop1"},
                {"rightTopPlacement2", "keyPlacedRightTop2"},
                {"rightTopPlacement3", "keyPlacedRightTop3"}});

    // Behind the lower doors, the ladders up to the galleries.
    for (const bool left : {true, false}) {
        const float heading = left ? LeftBottomHeading : RightBottomHeading;
        const std::string side = left ? "Left" : "Right";
        View& door = *doorViews[left ? "doorLeftBottom" : "doorRightBottom"];
        const Spot foot = onWall(heading, HallRadius + 6);
        scene.decorate(box({DoorWidth + 6, 0.6f, 14}, theme().stone, 0.2f).at(0, -0.1f, 0) +
                           episode3::wall(DoorWidth + 8, GalleryY + 8, 3).at(0, 0, 8) +
                           episode3::wall(14, GalleryY + 8, 3).yawed(90).at(DoorWidth / 2 + 4.5f, 0, 0) +
                           episode3::wall(14, GalleryY + 8, 3).yawed(-90).at(-DoorWidth / 2 - 4.5f, 0, 0),
                       foot);
        View& ladders = scene.view("camLadders" + side, foot.moved(0, 0, -3).position, foot.moved(0, 10, 6).position);
        door.zoomArea(left ? "leftBottomInsideZoom" : "rightBottomInsideZoom",
                      seen(around(heading, HallRadius + 1, 8), door.eye()), {DoorWidth - 1, DoorHeight - 1, 1});
        // The ladder up the back wall, and over the top of the wall onto the gallery.
        Shape ladder = block({0.5f, GalleryY + 6, 0.5f}, episode3::Verdigris, 0.1f).at(-2, 0) +
                       block({0.5f, GalleryY + 6, 0.5f}, episode3::Verdigris, 0.1f).at(2, 0);
        for (int rung = 0; rung < 14; ++rung)
            ladder = ladder + rod({-2, 1.5f * float(rung) + 1, 0}, {2, 1.5f * float(rung) + 1, 0}, 0.16f,
                                  shining(episode3::Brass));
        scene.decorate(ladder, foot.moved(0, 0, 6));
        ladders.zoomArea(left ? "leftBottomLaddersZoom" : "rightBottomLaddersZoom", foot.moved(0, 9, 6), {6, 18, 2});
        scene.via(left ? "leftBottomLaddersZoom" : "rightBottomLaddersZoom", 0, foot.moved(0, 6, 2).position,
                  foot.moved(0, 16, 8).position);
        scene.via(left ? "leftBottomLaddersZoom" : "rightBottomLaddersZoom", 1, foot.moved(0, GalleryY + 6, 3).position,
                  Vec3{0, GalleryY, 0});
        buildGallery(scene, left);
    }
    buildBeams(scene);

    // The portal's door between the floor stones, and the portal beyond it on its terrace.
    buildDoor(scene, "doorPortal", PortalHeading)
        .decorate(glyphs::symbol(6, episode3::Brass).scaled(3).at(0, DoorHeight * 0.62f, -0.5f));
    clearOfBeams(center.zoomArea("portalZoom", onWall(PortalHeading, HallRadius - 1.2f, DoorHeight / 2),
                                 {DoorWidth, DoorHeight, 1}));
    View& portal =
        scene.view("camPortal", around(PortalHeading, HallRadius + 4), around(PortalHeading, HallRadius + 24, 9));
    episode3::PortalParts parts;
    parts.through = "camPortalInside";
    Prop& gate =
        episode3::portalRing(portal, Spot(around(PortalHeading, HallRadius + 26)).facing(PortalHeading), parts);
    const Spot post = Spot(Vec3{3.6f, 0, HallRadius + 17}).seenFrom(portal.eye());
    scene.decorate(taperedBlock({2.6f, 7, 2.2f}, 0.8f, theme().stone), post);
    // The socket stands before the gate, which is touched wherever it shows round the socket; once in, the key is
    // part of the portal, and a tap on it goes through as one on the ring does.
    scene.place("portalKeyPlace", props::closeSocket(polygon(6, 1.2f)), post.moved(0, 7.2f, -1.2f).tilted(-40))
        .from(portal);
    gate.place("portalKeyPlaced", props::portalKey(), post.moved(0, 7.3f, -1.3f).tilted(-40))
        .untouchable()
        .from(portal)
        .touchShape()
        .forwardsTo("portalGate");
    gate.place("flamePlaced", cone(6, 0.6f, 0, 1.8f, shining(Beam)), post.moved(0, 8.4f, -1.3f)).untouchable();
    scene.decorate(box({DoorWidth + 8, 0.6f, 30}, theme().stone, 0.2f), around(PortalHeading, HallRadius + 14, -0.3f));

    // The drift in the middle of the hall, which keeps the third note.
    Prop& drift = scene.place("snowMiddle1", episode3::drift(6, 5).scaled({1, 0.7f, 1.1f}), Spot(-1, 0, 12));
    drift.glides({0, -3.4f, 0}).from(center).touch(0.3f);
    scene.place("note3", props::note(), Spot(-1, 0.3f, 12).tilted(80)).from(center);

    // The second note on the left gallery, by its landing.
    const View& leftLanding = scene.destination("leftBottomLaddersZoom");
    scene.place("note2", props::note(), onWall(-126 + 12, HallRadius - 2, GalleryY - 0.4f).tilted(80))
        .from(leftLanding);

    // Pots about the hall and in the chambers.
    props::pot(scene, "pot2", Spot(around(-160, HallRadius - 6))).from(center);
    props::pot(scene, "pot3", Spot(around(160, HallRadius - 6))).from(center);
    props::pot(scene, "pot4", Spot(around(LeftHeading + 10, HallRadius + 12)))
        .from(scene.destination("leftZoomInside"));
    props::pot(scene, "pot5", Spot(around(TopRightHeading - 10, HallRadius + 12)))
        .from(scene.destination("rightTopBottomInsideZoom"));
    props::pot(scene, "pot6", Spot(around(PortalHeading - 10, HallRadius + 12))).from(portal);
    props::pot(scene, "pot8", Spot(around(-116, HallRadius + 4))).from(scene.destination("leftBottomInsideZoom"));
    props::pot(scene, "pot9", Spot(around(116, HallRadius + 4))).from(scene.destination("rightBottomInsideZoom"));

    // The cut-aways: the laser door from over the hall, and the portal's door.
    scene.view("camLaserLeftControlAction", {2, 0, 10}, around(RightHeading, HallRadius, 8));
    scene.view("camLaserLeftControlActionMain", {-4, 0, 2}, around(PortalHeading, HallRadius, 8));
    scene.view("camLaserRightControlAction", {4, 0, 2}, around(PortalHeading, HallRadius, 8));

    scene.unseen({"laserHitter3", "laserHitter", "laserHitter2", "laserHitter4", "laserHiter", "laserHiter2", "ring",
                  "Plane", "Cylinder", "Cube", "Text"});
    scene.finish();
}

} // namespace tolvane
