#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode3/61/Level61.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The weighing house of a frozen harbour, where the builders weighed their stone on copper balance beams. On the iced
// quay before it a strongbox is shut by four bolts, and a beam on its post rolls a key to its end when one of its
// handles is held; the two keys open the house, and behind its door the gate of a drum tower is shut by three dials.
// In the yard behind, a second beam in a hut on piles rolls a slate triangle along a winding groove, which raises the
// bridge to the portal on its rock in the harbour; four slate dominoes stood up on the ice raise the bridge to the
// vault, whose six bolts open the doors before the portal's key.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 44, QuayZ = 14, HouseZ = -6, YardZ = -34, HarbourZ = -60;
constexpr float DoorWidth = 10, DoorHeight = 14, HouseWidth = 44, HouseDepth = 18, HouseHeight = 18;
/// How far a finger goes on a control, in pointer units, before it has plainly tried to draw it: a fingertip's
/// breadth.
constexpr float Drawn = 0.3f;
/// The beams stand on posts this high; each tray's face is seen from above.
constexpr float PostHeight = 5;
/// The triangle's groove on the yard's beam, as steps of this size along the tray.
constexpr float GrooveStep = 2.4f;
/// How far a domino at an end of the row leans once it has fallen outward, in degrees; one lying on its neighbour
/// leans three quarters as far.
constexpr float Lean = 20;
/// The quay's strongbox and beam stand either side of the way to the house, near enough to it that whoever comes
/// onto the quay sees both at once with the house's door between them.
constexpr float BoxX = 10, BeamX = 10;
/// The portal's rock, out in the harbour beyond the bridge, and the vault across the channel on the left.
constexpr float PortalX = 44, PortalZ = -72, VaultX = -58;

/// Noon on a clear day: the sun high over the harbour and hard on the ice, each shadow short under what casts it.
Theme clearNoon() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x2c5c94);
    colors.horizon = Color::hex(0xbfe2f2);
    colors.sun = {1.0f, 0.96f, 0.88f};
    colors.skyLight = {0.4f, 0.5f, 0.64f};
    colors.groundLight = {0.46f, 0.52f, 0.6f};
    colors.sunDirection = {0.25f, 0.93f, 0.28f};
    colors.fogDensity = 0.0022f;
    colors.clouds = 0.08f;
    return colors;
}

using episode3::pips;

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -10}, 260, 61);
    // The harbour lies frozen beyond the yard and to its sides; the quay and the yard are built up out of it.
    land.chasm({ahead(-500, -10, HarbourZ - 30), ahead(0, -10, HarbourZ - 40), ahead(500, -10, HarbourZ - 30)}, 90);
    land.chasm({ahead(VaultX + 14, -10, YardZ + 60), ahead(VaultX + 14, -10, YardZ - 60)}, 14);
    land.pad(ahead(0, 0, StartZ - 10), 60, 50).pad(ahead(0, 0, YardZ), 80, 40);
    land.pad(ahead(VaultX - 8, 0, YardZ), 24, 30);
    land.path({ahead(0, 0, StartZ + 40), ahead(0, 0, StartZ), ahead(0, 0, HouseZ + 4)});
    scene.decorate(episode3::dress(land, 24));
    scene.decorate(box({1600, 0.4f, 600}, glass(episode3::Ice, 0.7f), 0.1f), onWay(0, -3, HarbourZ - 300));
    scene.decorate(box({14, 0.4f, 200}, glass(episode3::Ice, 0.8f), 0.1f), onWay(VaultX + 14, -3, YardZ));
    // The quay's paving runs back to where it is first seen from, so that one stands on it.
    scene.decorate(buildings::paving(60, 46, theme().stone.shaded(0.9f)), onWay(0, 0.05f, QuayZ + 8));
    scene.decorate(buildings::paving(70, 36, theme().stone.shaded(0.85f)), onWay(0, 0.05f, YardZ));
    Random random{61};
    for (int i = 0; i < 10; ++i) {
        const float x = random.range(-150, 150);
        const float z = random.range(HarbourZ - 160, HarbourZ - 40);
        const float size = random.range(8, 20);
        scene.decorate(episode3::iceBlock({size, 2, size * 0.6f}), onWay(x, -3.4f, z));
    }
    episode3::sky(scene, south, 61);
    ambience::birds(scene, onWay(20, 80, -140), 30, theme().ink);
}

/// The post under a beam. A column's brass knob would stand up through the tray, where it was taken for a mark of
/// the groove, so a slate block caps the column under the tray instead.
Shape beamPost(float width) {
    constexpr float Cap = 2;
    const float column = PostHeight - Cap - 0.4f;
    return episode3::column(column, width) + block({width + 0.4f, Cap, width + 0.4f}, theme().trim).at(0, column);
}

/// A copper tray on its post that tips as one of its four handles is held, with a groove for its load. Its face's
/// local axes are those of the beam: z out of the face, y away from the viewer and x to the left.
Prop& buildTray(Place& at, std::string_view name, Vec2 size, const Spot& spot) {
    Prop& tray = at.place(name, {}, spot);
    tray.orient(Vec3::forward, Vec3::up, Vec3::up, Vec3::forward).untouchable();
    tray.decorate(box({size.x, 0.6f, size.y}, episode3::Verdigris.shaded(0.8f), 0.1f) +
                  rim(rectangle(size.x, size.y), 0.5f, 0.5f, shining(episode3::Brass)).tilted(90).at(0, 0.85f));
    return tray;
}

/// A handle on one edge of a tray, `side` the way out from its middle on the tray's face.
void trayHandle(Prop& tray, View& view, std::string_view name, Vec2 side, Vec2 size) {
    const Vec3 out{side.x * (size.x / 2 + 1.2f), 0.4f, side.y * (size.y / 2 + 1.2f)};
    // Touched where it is drawn, so that it stands over neither the tray's load nor what lies on it.
    tray.place(name, box({1.6f, 1.2f, 1.6f}, Accent, 0.3f) + ball(0.7f, Accent).at(0, 1.1f), out)
        .from(view)
        .touchShape();
}

/// The quay's strongbox, shut by four bolts that slide in turn: each one home frees the next, as the pips show.
void buildStrongbox(Scene& scene, View& main) {
    const Spot at = onWay(-BoxX, 0, QuayZ + 1).seenFrom(ahead(-BoxX + 8, 0, QuayZ + 12));
    scene.decorate(block({10, 1, 6}, theme().trim), at);
    Prop& box = scene.place("Cube", {}, at.moved(0, 1, 0)).untouchable();
    box.decorate(block({8, 6, 4}, episode3::Verdigris.shaded(0.7f)) + episode3::copperBand(8).at(0, 5, -2.05f) +
                 plate(5, 3.6f, 0.3f, theme().panel).at(0, 1.4f, -2.1f));
    View& view = box.closeUp("camPuzzleLeft", {13, 11}, {0, 2, -2});
    main.zoom("leftStartZoom", ahead(-BoxX + 4, 0, QuayZ + 7));
    // The key lies in the box's niche, behind the bolts.
    box.place("item_keyLeft", props::portalKey(), {0, 3, -2.3f})
        .item(Level61::itemKinds[Level61::Items::KeyLeft])
        .from(view)
        .touch(0.3f);
    // Round the niche: the first bolt slides left, the second up, the third right and the fourth down, each across
    // the way of the next.
    // Each lies over the next, nearer the viewer, so that it must be drawn off first.
    const Vec3 starts[] = {{1.5f, 4.4f, -4.4f}, {-3.2f, 1.2f, -3.7f}, {-1.5f, 0.6f, -3}, {3.2f, 4.4f, -2.3f}};
    const Vec3 ways[] = {Vec3::left, Vec3::up, Vec3::right, Vec3::down};
    for (int i = 0; i < 4; ++i) {
        const bool alongY = Level61::LeftMoverAlongY[std::size_t(i)];
        const Vec3 size = alongY ? Vec3{0.9f, 2.6f, 0.6f} : Vec3{2.6f, 0.9f, 0.6f};
        // The pips run along the bolt, at the end that no other bolt lies over, so that each is counted before any
        // has moved.
        const Vec3 pipsAt[] = {{0.3f, 0, -0.35f}, {0, 0.4f, -0.35f}, {-0.3f, 0, -0.35f}, {0, -0.6f, -0.35f}};
        const Shape count = pips(i + 1, 0.22f, theme().ink);
        Prop& bolt =
            box.place(numbered("leftPuzzleMover", i + 1),
                      solids::box(size, Accent, 0.15f) + (alongY ? count.rolled(90) : count).at(pipsAt[i]), starts[i]);
        bolt.from(view);
        const float gain = Level61::LeftMoverGain * float(Level61::leftPuzzleMoverDirections[std::size_t(i)]);
        const float travel = std::abs(bolt.fingerTravel(gain, {}, alongY ? Vec3::up : Vec3::right));
        // Touched where it is drawn: the bolts lie close and at several depths, and a box round one stood over the
        // end of the next.
        bolt.slides(ways[i] * travel).touchShape();
        box.decorate(glyphs::chevron(episode3::Brass)
                         .rolled(i == 0   ? -90
                                 : i == 1 ? 0
                                 : i == 2 ? 90
                                          : 180)
                         .scaled(0.5f),
                     Spot(starts[i] + ways[i] * (travel + 1.6f)).moved(0, 0, 0.2f));
    }
    // A loose stone by the box, with a page under it.
    const Spot stone = at.moved(0.8f, 0, -6.4f);
    // The stone is touched on its pieces as they lie together, and not by a box that stood over the lowest bolt.
    Shape pieces;
    for (int i = 1; i <= 3; ++i) {
        const Shape pebble = nature::pebble(i, theme().rock).scaled(1.1f);
        const Vec3 lies{float(i - 2) * 0.9f, 0.6f * float(i % 2), 0};
        Prop& rock =
            scene.place(numbered("rock", i), pebble, stone.moved(lies.x, lies.y, lies.z).yawed(40.0f * float(i)));
        const Vec3 rolls[] = {{-1.6f, 0, -1.4f}, {1.8f, 0, -1.2f}, {0.2f, 0, -2.4f}};
        rock.glides(rolls[i - 1]).untouchable();
        pieces += pebble.yawed(40.0f * float(i)).at(lies - Vec3{0, 1, 0});
    }
    scene.place("breakStone", {}, stone.moved(0, 1, 0)).from(view).touchShape(pieces);
    scene.place("note2", props::note(), stone.moved(0, 0.1f, 0.2f).tilted(90)).from(view);
    props::pot(scene, "pot01", at.moved(-7, 0, 1)).from(main);
}

/// The quay's beam on its post: held by its right handle it tips, and the key rolls to the beam's right end.
void buildRightBeam(Scene& scene, View& main) {
    const Vec3 eye = ahead(BeamX - 2, 0, QuayZ + 15) + Vec3::up * (View::EyeHeight + 3);
    const Spot at = onWay(BeamX, 0, QuayZ - 1).seenFrom(eye);
    scene.decorate(beamPost(2.2f) + block({5, 0.6f, 5}, theme().trim), at);
    Prop& holder = scene.place("rightHolder", {}, at.moved(0, PostHeight, 0)).untouchable();
    View& view = scene.view("camPuzzleRight", Spot(eye + Vec3{0, 2, 0}).lookingAt(at.moved(0, PostHeight, 0).position));
    main.zoom("rightStartZoom", ahead(BeamX - 4, 0, QuayZ + 6));
    constexpr Vec2 Size{11, 4.4f};
    Prop& tray = buildTray(holder, "rightHolderBoard", Size, {});
    // The key's groove runs across the tray from its start at the left to its end at the right.
    constexpr float Run = 3.6f;
    tray.decorate(box({Run * 2 + 1.2f, 0.2f, 1}, theme().panel, 0.05f).at(0, 0.9f));
    tray.decorate(disc(0.7f, 0.2f, shining(episode3::Brass)).tilted(90).at(Run, 0.95f));
    tray.place("empRight1", {}, {-Run, 1.5f, 0}).untouchable();
    tray.place("empRight2", {}, {Run, 1.5f, 0}).untouchable();
    tray.place("item_keyRight", props::portalKey(), Spot(-Run, 1.5f, 0).tilted(90))
        .item(Level61::itemKinds[Level61::Items::KeyRight])
        .from(view)
        .untouchable()
        .touchShape();
    trayHandle(tray, view, "rightNagni2", {1, 0}, Size);
    trayHandle(tray, view, "rightNagni4", {-1, 0}, Size);
    trayHandle(tray, view, "rightNagni3", {0, 1}, Size);
    trayHandle(tray, view, "rightNagni1", {0, -1}, Size);
    tray.place("note1", props::note(), Spot(-1.5f, 1, -Size.y / 2 + 0.9f).tilted(90))
        .from(view)
        .untouchable()
        .touchShape();
    props::pot(scene, "pot02", onWay(BeamX + 7, 0, QuayZ + 4)).from(main);
}

/// The weighing house's front: its door between two key slots, and behind it the gate of the drum tower, shut by a
/// slate door with three dials.
void buildHouse(Scene& scene, View& main) {
    const Spot front = onWay(0, 0, HouseZ);
    scene.decorate((episode3::wall(HouseWidth / 2 - DoorWidth / 2, HouseHeight, 3)
                        .at(DoorWidth / 2 + (HouseWidth / 2 - DoorWidth / 2) / 2, 0, 1.5f) +
                    episode3::drumTower(4, HouseHeight + 8).at(HouseWidth / 2 + 2, 0, 2))
                           .withMirror() +
                       block({DoorWidth + 1, HouseHeight - DoorHeight, 3}, theme().stone).at(0, DoorHeight, 1.5f) +
                       episode3::copperBand(DoorWidth + 1).at(0, DoorHeight - 0.2f, -0.05f) +
                       block({HouseWidth, 1.2f, HouseDepth}, theme().trim).at(0, HouseHeight, HouseDepth / 2),
                   front);
    // Over the door hangs the house's sign, a great copper beam with its two pans, level as the builders left it; the
    // great drum tower rises behind the roof at the yard's corner.
    const Spot sign = front.moved(0, HouseHeight + 4, -1);
    scene.decorate(box({0.8f, 4, 0.8f}, theme().trim, 0.1f).at(0, -2.6f) +
                       episode3::gear(1.2f, 10, 0.6f).at(0, 0, -0.5f) +
                       box({24, 0.7f, 0.7f}, episode3::Verdigris, 0.1f) +
                       (rod({11.5f, 0, 0}, {10, -4, 0}, 0.08f, episode3::Brass) +
                        rod({11.5f, 0, 0}, {13, -4, 0}, 0.08f, episode3::Brass) +
                        disc(2.2f, 0.4f, episode3::Verdigris.shaded(0.8f), 16).at(11.5f, -4.2f))
                           .withMirror(),
                   sign);
    scene.decorate(episode3::drumTower(6, HouseHeight + 22), onWay(18, 0, HouseZ - HouseDepth + 2));
    scene.decorate(buildings::crate(3.5f).at(-17, 0, 9) + buildings::crate(3).yawed(20).at(-14, 0, 11) +
                       buildings::barrel().at(15, 0, 11) + buildings::barrel().at(13, 0, 13) +
                       episode3::drift(9, 3).at(-26, 0, 4) + episode3::drift(8, 5).at(27, 0, 5),
                   front.moved(0, 0, -1).yawed(180));
    View& view = scene.view("camDoorCenter", ahead(0, 0, HouseZ + 20), ahead(0, 6.5f, HouseZ));
    main.zoom("middleStartZoom", ahead(0, 0, HouseZ + 10));
    Prop& door = scene.place("doorMainPart1", props::door(DoorWidth, DoorHeight), front.moved(0, 0, -0.2f));
    door.glides({0, DoorHeight - 1, 0}).touch();
    // A slot on either side of the door takes either key; with both in, they turn together and the door rises.
    for (float side : {-1.0f, 1.0f}) {
        const Spot slot = front.moved(side * (DoorWidth / 2 + 2.2f), 6, -1.2f);
        scene.decorate(block({2.6f, 3.6f, 1.2f}, theme().panel).at(0, -1.8f, 0.6f), slot);
        scene.place(side < 0 ? "leftPlacement" : "rightPlacement", props::socket(rectangle(0.8f, 1.8f)), slot)
            .from(view);
        Prop& placed =
            scene.place(side < 0 ? "leftTopPlaced" : "rightTopPlaced", props::portalKey(), slot.moved(0, 0, -0.4f));
        placed.swings(90, towardsViewer).untouchable();
    }
    // The gate of the tower, in the house's back wall: three dials in a triangle on a slate door. Each is a ring of
    // seven leaves, which fold away one by one as it is turned round, leaving the leaf with its grip.
    const Spot gate = front.moved(0, 0, 4);
    Prop& triangleDoor = scene.place("triangleDoor", block({DoorWidth, DoorHeight, 1}, theme().stone), gate);
    triangleDoor.glides({0, -DoorHeight + 0.3f, 0}).untouchable();
    triangleDoor.decorate(plate(polygon(3, 5.2f), 0.2f, theme().panel).at(0, 6.8f, -0.55f));
    const Vec3 dials[] = {{0, 9.4f, -0.7f}, {-2.6f, 4.6f, -0.7f}, {2.6f, 4.6f, -0.7f}};
    const char prefixes[] = {'m', 's', 't'};
    constexpr float Radius = 1.9f;
    for (int row = 0; row < 3; ++row) {
        triangleDoor.decorate(
            disc(Radius + 0.3f, 0.3f, shining(episode3::Brass.shaded(0.8f))).at(dials[row] + Vec3{0, 0, 0.2f}) +
            ring(Radius + 0.5f, Radius + 0.8f, 0.2f, episode3::Verdigris, 24, 20, 340)
                .at(dials[row] + Vec3{0, 0, -0.1f}));
        Prop* parent = &triangleDoor;
        for (int i = 0; i < 7; ++i) {
            const float from = 360.0f / 7 * float(i), to = from + 360.0f / 7 - 2;
            const Shape leaf = ring(0.5f, Radius, 0.3f, i == 6 ? Paint(Accent) : Paint(theme().stone), 6, from, to);
            Prop& segment = parent->place(std::string(1, prefixes[row]) + std::to_string(i + 1), leaf,
                                          i == 0 ? Spot(dials[row]) : Spot());
            if (i == 0) segment.swings(360, towardsViewer);
            segment.from(view).untouchable();
            parent = &segment;
        }
        const float gripAngle = 360.0f / 7 * 6.5f;
        const Vec3 grip = Quat::euler(0, 0, -gripAngle) * Vec3{0, Radius - 0.3f, 0};
        Prop& last = *parent;
        // The amber leaf is touched all over, as well as round its grip; the top dial's grip is a part of its own,
        // to which its leaf passes its touches on, and which it greys with.
        // A finger anywhere on the dial takes it by its grip, and turns it round its middle: the leaf that carries the
        // grip is touched over the whole round that its leaves make, as long as it is not yet turned.
        last.touchShape().touchShape(disc(Radius, 0.3f, theme().stone, 24)).touch({1.6f, 1.6f, 1.2f}, grip);
        if (row == 0) {
            Prop& knob = last.place("m7Zoom", ball(0.45f, Accent).at(grip + Vec3{0, 0, -0.4f}), {});
            knob.from(view).touch({1.6f, 1.6f, 1.2f}, grip);
            last.forwardsTo("m7Zoom");
            accentSpentWhen(last, [] { return !Level61::m7Zoom->usable; });
        } else {
            last.decorate(ball(0.45f, Accent).at(grip + Vec3{0, 0, -0.4f}));
        }
    }
    // Round each dial its ring runs clockwise from the grip to an arrowhead just short of it: the way to turn it, a
    // whole round. A dial tapped, or drawn the other way, which turns nothing, lights its arrowhead.
    constexpr float ArrowAt = 344, ArrowRadius = Radius + 0.65f;
    const Vec3 arrowAt = Quat::euler(0, 0, -ArrowAt) * Vec3{0, ArrowRadius, 0};
    const auto arrowhead = [&](Paint paint) { return plate(polygon(3, 0.55f), 0.25f, paint).rolled(-90 - ArrowAt); };
    constexpr std::array<Element* const*, 3> grips{&Level61::m7Zoom, &Level61::s7, &Level61::t7};
    constexpr std::array<Element* const*, 3> firsts{&Level61::m1, &Level61::s1, &Level61::t1};
    for (int row = 0; row < 3; ++row) {
        triangleDoor.decorate(arrowhead(shining(episode3::Brass)).at(dials[row] + arrowAt + Vec3{0, 0, -0.15f}));
        Element* const& grip = *grips[std::size_t(row)];
        Element* const& dial = *firsts[std::size_t(row)];
        const std::function<bool()> tapped = tappedOn(grip);
        flashWhen(triangleDoor.attach(std::string(1, prefixes[row]) + "Way", arrowhead(shining(Energy)),
                                      Spot(dials[row] + arrowAt + Vec3{0, 0, -0.3f})),
                  [&grip, &dial, tapped] {
                      const bool tried =
                          tapped() || (grip && grip->focused && CameraControls::differenceDistance >= Drawn);
                      return tried && dial && dial->current < 0.02f && !LevelBase::wasStamped(dial);
                  });
    }
    // Under the dials the builders cut what each wants: a whole round, from its grip back to its grip.
    triangleDoor.decorate(glyphs::turnArrow(true, shining(episode3::Brass)).scaled(0.9f).at(0, 1.1f, -0.6f));
    view.zoomArea("middleGoZoom", gate.moved(0, DoorHeight / 2, 2.5f), {DoorWidth, DoorHeight, 2});
}

/// The yard behind the house.
View& buildYard(Scene& scene) {
    View& yard = scene.view("camMiddleChoose", ahead(0, 0, YardZ + 6), ahead(0, 6, HarbourZ));
    scene.decorate(episode3::drift(12, 4), onWay(-10, 0, YardZ + 8));
    props::pot(scene, "pot03", onWay(8, 0, YardZ + 2)).from(yard);
    return yard;
}

/// The hut on piles in the yard, and in it the second beam: its triangle rolls along a groove that winds across the
/// tray, and comes out at the top.
void buildHut(Scene& scene, View& yard) {
    const Vec3 eye = ahead(0, 0, YardZ) + Vec3::up * (View::EyeHeight + 10);
    const Spot at = onWay(0, 0, YardZ - 16).seenFrom(eye);
    // The hut stands on piles over the ice: a deck, four posts and a roof of slate with snow on it, open to the yard.
    scene.decorate(block({18, 0.8f, 16}, theme().trim).at(0, 0, 2) + beamPost(2.6f) +
                       (box({0.6f, 24, 0.6f}, theme().wood, 0.05f).at(8, 12, 9) +
                        box({0.6f, 24, 0.6f}, theme().wood, 0.05f).at(8, 12, -5) +
                        box({1, 4, 1}, theme().wood.shaded(0.7f), 0.05f).at(8, -1.6f, 9) +
                        box({1, 4, 1}, theme().wood.shaded(0.7f), 0.05f).at(8, -1.6f, -5) +
                        box({10, 0.8f, 17}, theme().stone, 0.2f).rolled(-14).at(4.4f, 25, 2))
                           .withMirror() +
                       episode3::drift(14, 7).scaled({1, 0.3f, 1}).at(0, 26.4f, 2),
                   at);
    Prop& holder = scene.place("sojenicaHolder", {}, at).untouchable();
    (void)holder;
    View& view = scene.view("camSojenica", Spot(eye).lookingAt(at.moved(0, PostHeight, 0).position));
    yard.zoom("goSojenicaZoom", ahead(0, 0, YardZ - 8));
    scene.via("camSojenicaVia", eye + Vec3{0, 4, 6}, at.position);
    constexpr Vec2 Size{12.4f, 12.4f};
    Prop& tray = buildTray(scene, "sojenicaBoard", Size, at.moved(0, PostHeight, 0));
    // Where each anchor lies on the tray, in steps of the groove: x to the right, y away.
    constexpr Vec2 Cells[] = {{-2, -2}, {-2, 2}, {2, 2}, {2, 1}, {-1, 1}, {-1, 0}, {2, 0}, {2, -2}, {0, -2}, {0, -1}};
    const auto spot = [&](int i) { return Vec3{Cells[i].x * GrooveStep, 1.5f, Cells[i].y * GrooveStep}; };
    for (int i = 0; i < 10; ++i) {
        tray.place(numbered("empSoj", i + 1), {}, spot(i)).untouchable();
        if (i == 0) continue;
        const Vec3 from = spot(i - 1), to = spot(i);
        const Vec3 middle = (from + to) * 0.5f;
        tray.decorate(box({std::abs(to.x - from.x) + 1.2f, 0.2f, std::abs(to.z - from.z) + 1.2f}, theme().panel, 0.05f)
                          .at(middle.x, 0.9f, middle.z));
    }
    // The groove's end, where the triangle is lifted out: a brass disc with the triangle's print cut into it.
    tray.decorate(disc(0.8f, 0.2f, shining(episode3::Brass)).tilted(90).at(spot(9).x, 0.95f, spot(9).z) +
                  plate(polygon(3, 0.62f), 0.06f, theme().ink).tilted(90).at(spot(9).x, 1.2f, spot(9).z));
    tray.place("triangle", plate(polygon(3, 0.9f), 0.5f, theme().stone).tilted(90), spot(0)).untouchable();
    Prop& lifted = tray.place("item_triAnimated", plate(polygon(3, 0.9f), 0.5f, Accent), spot(9));
    lifted.item(Level61::itemKinds[Level61::Items::Triangle]).from(view).touch(0.5f);
    lifted.glides({0, 1.5f, 0});
    trayHandle(tray, view, "sojenicaHandle2", {1, 0}, Size);
    trayHandle(tray, view, "sojenicaHandle4", {-1, 0}, Size);
    trayHandle(tray, view, "sojenicaHandle1", {0, 1}, Size);
    trayHandle(tray, view, "sojenicaHandle3", {0, -1}, Size);
}

/// A way's mark that stands grey while its bridge lies under the ice answers a tap with a padlock over itself: the way
/// is shut, for now.
void showShutWay(Prop& way, std::string_view name, Element* const& zoom, Element* const& bridge) {
    flashWhen(way.attach(name, glyphs::padlock(shining(Energy)).scaled(2.6f), Spot(0, 4.6f, 0)),
              [tapped = tappedOn(zoom), &bridge] { return tapped() && bridge && !LevelBase::wasStamped(bridge); });
}

/// Through the portal, across the frozen harbour, the glacier that is the coast's next place: a stair of ice blocks
/// climbing its face to a drum tower at the top, with a frozen fall beside it.
void buildGlacierBeyond(Scene& scene) {
    const Spot foot = Spot(ahead(PortalX + 34, -3, PortalZ - 96)).seenFrom(ahead(PortalX, 0, PortalZ));
    scene.decorate(landforms::cliff(90, 30, 54, episode3::Snow).at(0, 0, -16) +
                       episode3::frozenFall(12, 30, 54).at(24, 0, -9),
                   foot);
    for (int i = 0; i < 7; ++i)
        scene.decorate(episode3::iceBlock({7, 4.4f * float(i + 1), 6}),
                       foot.moved(-26 + 6.5f * float(i), 0, -6 + 0.4f * float(i)));
    scene.decorate(episode3::drumTower(4, 14), foot.moved(16, 30, -20));
}

/// The harbour's edge on the right: a post with the triangle's socket, the bridge that rises from the ice, and the
/// portal on its rock beyond.
void buildPortalSide(Scene& scene, View& yard) {
    const Vec3 eye = ahead(22, 0, YardZ - 10);
    View& view = scene.view("camRightBridge", eye, ahead(PortalX, 8, PortalZ));
    yard.zoom("goRightZoom", ahead(18, 0, YardZ - 6));
    const Spot post = Spot(ahead(29, 0, YardZ - 21)).seenFrom(eye + Vec3::up * View::EyeHeight);
    scene.decorate(episode3::stele(3, 6), post);
    scene.place("trianglePlace", props::socket(polygon(3, 0.9f)), post.moved(0, 4, -0.7f)).from(view);
    scene.place("trianglePlaced", plate(polygon(3, 0.9f), 0.5f, theme().stone), post.moved(0, 4, -0.9f)).untouchable();
    const Spot bridge =
        Spot(ahead(30, -3, YardZ - 22)).seenFrom(ahead(PortalX, 0, PortalZ) * 2 - ahead(30, 0, YardZ - 22));
    Prop& deck = scene.place("bridgePortal", box({6, 1, 30}, theme().trim, 0.2f).at(0, 0, -15), bridge.moved(0, -4, 0));
    deck.glides({0, 3.6f, 0}).untouchable();
    // So does the way to the portal, until its bridge is up.
    Prop& toPortal = view.zoom("portalZoom", ahead(34, 0, YardZ - 36));
    accentSpentWhen(toPortal, [] { return Level61::bridgePortal && !LevelBase::wasStamped(Level61::bridgePortal); });
    // Tapped while it is grey, it says why: it is shut until its bridge is up.
    showShutWay(toPortal, "portalZoomShut", Level61::portalZoom, Level61::bridgePortal);
    // Seen from above the yard's edge, the whole bridge rises out of the ice towards the portal's rock.
    scene.via("camRightBridgeAction", ahead(20, 18, YardZ - 4), ahead(36, 0, YardZ - 38));
    View& portalView = scene.view("camPortal", ahead(PortalX - 8, 0, PortalZ + 20), ahead(PortalX, 5, PortalZ));
    scene.decorate(landforms::cliff(30, 3, 7).at(0, -3, 8), onWay(PortalX, 0, PortalZ));
    episode3::portal(portalView, onWay(PortalX, 0, PortalZ).seenFrom(ahead(PortalX - 8, 0, PortalZ + 20)),
                     {.socket = "portalKey", .placedKey = "portalKeyPlaced", .through = "camEnd"});
    props::pot(scene, "pot05", onWay(PortalX + 8, 0, PortalZ + 8)).from(portalView);
    buildGlacierBeyond(scene);
}

/// An arc of light over a domino's head, round its foot at this radius, with an arrowhead at either end: the swing of
/// its head either way.
Shape swingArc(float radius) {
    constexpr float Reach = 14;
    constexpr int Runs = 6;
    const Paint light = shining(Energy);
    const auto at = [&](float degreesFromUp) {
        return Vec3{radius * maths::sin(radians(degreesFromUp)), radius * maths::cos(radians(degreesFromUp)), 0};
    };
    Shape arc;
    for (int i = 0; i < Runs; ++i)
        arc += rod(at(-Reach + 2 * Reach * float(i) / Runs), at(-Reach + 2 * Reach * float(i + 1) / Runs), 0.07f, light,
                   4);
    for (float side : {-1.0f, 1.0f})
        arc += glyphs::chevron(light).scaled(0.5f).rolled(side * (90 - Reach)).at(at(side * Reach));
    return arc;
}

/// The dominoes' bindings, first to last, read once the level has bound them.
constexpr std::array<Element* const*, 4> DominoFields{&Level61::gravPuz1, &Level61::gravPuz2, &Level61::gravPuz3,
                                                      &Level61::gravPuz4};

/// The left of the yard: the row of dominoes, the stele that shows how they stand, and across the channel the vault
/// with its six bolts.
void buildDominoYard(Scene& scene, View& yard) {
    const Vec3 eye = ahead(-20, 0, YardZ);
    // Stood back on the yard's paving, so that the dominoes, the stele and the vault beyond all show whole.
    View& choose = scene.view("camChooseGravPuzzle", ahead(-8, 2, YardZ + 2), ahead(-40, 5, YardZ - 2));
    yard.zoom("goLeftZoom", ahead(-16, 0, YardZ + 2));
    // The dominoes stand in a row across the viewer's way, the first on the left.
    const Spot row = Spot(ahead(-31, 0, YardZ - 6)).seenFrom(eye + Vec3::up * View::EyeHeight);
    Prop& base = scene.place("Plane", {}, row).untouchable();
    // Seen face on and level, so that a domino's head sweeps across the screen as the finger does.
    View& close = base.closeUp("camGravPuzzle", {9.5f, 9.5f}, Spot(0, 4, 0));
    base.decorate(box({16, 0.4f, 4}, glass(episode3::Ice, 0.9f), 0.1f));
    // No wider or deeper than the row leans, as the stele's is no deeper than the stele: the mark of the way to the
    // vault stands between the two.
    choose.zoomArea("gravPuzzleZoom", row.moved(0, 4, 0), {8, 8, 3});
    // A domino leans no further than its head still runs mostly sideways, and it is as tall as keeps its head under
    // the finger that pushes it across the whole swing.
    const float swing = 2 * Lean, standard = base.fingerTravel(-Level61::DominoGain, {}, Vec3::right) / radians(swing);
    const float spacing = 0.12f * standard, thickness = 0.11f * standard;
    for (int j = 0; j < 4; ++j) {
        // Each domino stands a little further back than the one before it, so that one lowered onto its standing
        // neighbour lies across it and passes by rather than through it.
        const Spot foot = Spot(spacing * (float(j) - 1.5f), 0.2f, 0.65f * (float(j) - 1.5f)).rolled(-Lean);
        const float reach = base.fingerTravel(-Level61::DominoGain, foot, Vec3::right) / radians(swing);
        const float height = reach + 0.6f;
        Prop& pivot = base.place(numbered("gravPuz", j + 1),
                                 box({thickness, height, 0.6f}, theme().stone, 0.1f).at(0, height / 2) +
                                     box({thickness + 0.05f, 0.9f, 0.65f}, Accent, 0.05f).at(0, height - 0.6f) +
                                     pips(j + 1, 0.2f, theme().ink).at(0, height - 2, -0.32f),
                                 foot);
        // Touched all over as it is drawn; taken below its head, it turns as much faster, so that the point taken
        // keeps up with the finger as the head does.
        pivot.swings(swing, towardsViewer).heldAnywhere(reach, towardsViewer).from(close).touchShape();
        // A domino stays up only if it is let go while it stands, and it stands within a narrow share of its swing:
        // a plumb line lights up its face under the pips for as long as it does, held or let go, so that the finger
        // that brings it there sees where to leave it.
        Element* const& field = *DominoFields[std::size_t(j)];
        showWhile(pivot.attach(numbered("gravPuzPlumb", j + 1),
                               box({0.14f, height - 2.8f, 0.04f}, glow(Energy), 0).at(0, (height - 2.2f) / 2),
                               Spot(0, 0, -0.34f)),
                  [&field] { return field && Level61::stands(field); });
        // Tapped, which moves nothing, it shows the way that a finger draws it: an arc over its head, the swing of its
        // head either way, riding on it, so that it is read as the way to sweep it and not as two buttons beside it.
        showOnTap(pivot.attach(numbered("gravPuzWays", j + 1), swingArc(height + 0.6f), Spot(0, 0, -0.4f)), field);
        // Drawn while a neighbour lies on it, it cannot rise and moves not at all: a padlock blinks on its head.
        struct Touch {
            bool held = false;
            float valueAtPress = 0;
        };
        flashWhen(pivot.attach(numbered("gravPuzHeld", j + 1), glyphs::padlock(shining(Energy)).scaled(0.5f),
                               Spot(0, height - 1.3f, -0.36f)),
                  [&field, j, touch = std::make_shared<Touch>()] {
                      if (!field || !field->focused) return touch->held = false;
                      if (!std::exchange(touch->held, true)) touch->valueAtPress = field->current;
                      const ElementList& row = Level61::gravPuzList;
                      const std::size_t at = std::size_t(j);
                      const bool lainOn = (at + 1 < row.size() && row[at + 1]->current < Level61::DominoHeldBelow) ||
                                          (at > 0 && row[at - 1]->current > Level61::DominoHeldAbove);
                      return lainOn && CameraControls::differenceDistance >= Drawn &&
                             field->current == touch->valueAtPress;
                  });
    }
    // The slab hides the whole page, and draws off it to the right once the row lies as the stele's lower figure.
    scene.place("note3Hider", box({1.9f, 0.5f, 2.6f}, theme().stone, 0.1f), row.moved(0, 0.45f, -2.6f))
        .glides({1.9f, 0, 0})
        .untouchable();
    // Touched on its sheet alone, which lies flat before the dominoes' feet.
    scene.place("note3", props::note(), row.moved(0, 0.25f, -2.6f).tilted(90)).from(close).untouchable().touchShape();

    // The stele beside the row: the row standing, and below it the row as the third note wants it.
    const Spot stele = Spot(ahead(-34, 0, YardZ + 6)).seenFrom(eye + Vec3::up * View::EyeHeight);
    scene.decorate(episode3::stele(7, 11), stele);
    Prop& carving = scene.place("Sphere", {}, stele.moved(0, 6.4f, -0.8f)).untouchable();
    // Each figure is carved as the row itself: four slabs on a strip of ice, capped as the dominoes are and counted
    // by the same pips, and a chevron leads from the row as it stands to the row as it must be left.
    // The figures stand to the left, to leave room at the right for what each opens.
    constexpr float Shift = -0.5f;
    for (int figure = 0; figure < 2; ++figure) {
        const float baseY = figure == 0 ? 1.2f : -2.2f;
        carving.decorate(box({4.6f, 0.25f, 0.1f}, glass(episode3::Ice, 0.9f), 0.02f).at(Shift, baseY - 0.15f, -0.1f));
        for (int j = 0; j < 4; ++j) {
            const float value = figure == 0 ? 0.5f : Level61::SecretDominoes[std::size_t(j)];
            // A standing figure bears the plumb line that a standing domino lights.
            Shape figureShape = box({0.3f, 1.6f, 0.1f}, shining(episode3::Brass), 0.02f).at(0, 0.8f) +
                                box({0.34f, 0.4f, 0.12f}, theme().ink, 0.02f).at(0, 1.45f);
            if (value == Level61::DominoUpright)
                figureShape += box({0.07f, 1, 0.02f}, glow(Energy), 0).at(0, 0.65f, -0.06f);
            const float x = Shift - 1.8f + 1.2f * float(j);
            carving.decorate(figureShape.rolled(Lean * 2 * (value - 0.5f)).at(x, baseY, -0.1f));
            carving.decorate(pips(j + 1, 0.22f, theme().ink).at(x, baseY - 0.6f, -0.12f));
        }
    }
    // At the right of each figure, what it opens: the row standing raises the bridge to the vault, drawn as its deck
    // over the ice; the row laid so frees a page.
    carving.decorate(box({0.5f, 0.2f, 0.1f}, shining(episode3::Brass), 0.02f).at(2.1f, 1.55f, -0.12f) +
                     box({0.6f, 0.12f, 0.1f}, glass(episode3::Ice, 0.9f), 0.02f).at(2.1f, 1.25f, -0.1f) +
                     props::noteSign().scaled(0.5f).at(2.25f, -1.5f, -0.12f));
    carving.closeUp("camHintGrav", {7, 8});
    choose.zoomArea("gravHintZoom", stele.moved(0, 5.5f, 0), {7, 11, 1.2f});

    // The vault across the channel, and the bridge that rises to it.
    const Spot vault = Spot(ahead(VaultX, 0, YardZ)).seenFrom(eye + Vec3::up * View::EyeHeight);
    scene.decorate(episode3::wall(22, 14, 4).at(0, 0, 2) + episode3::drumTower(3.4f, 18).at(12, 0, 2).withMirror(),
                   vault);
    Prop& bridge = scene.place("bridgeKeyPortal", box({6, 1, 14}, theme().trim, 0.2f),
                               Spot(ahead(VaultX + 14, -4, YardZ)).seenFrom(eye + Vec3::up * View::EyeHeight));
    bridge.glides({0, 3.6f, 0}).untouchable();
    // The way to the vault leads nowhere until its bridge is up: till then its mark stands grey.
    Prop& toVault = choose.zoom("portalKeyPuzzleZoom", ahead(VaultX + 20, 0, YardZ));
    accentSpentWhen(toVault,
                    [] { return Level61::bridgeKeyPortal && !LevelBase::wasStamped(Level61::bridgeKeyPortal); });
    showShutWay(toVault, "portalKeyPuzzleZoomShut", Level61::portalKeyPuzzleZoom, Level61::bridgeKeyPortal);
    scene.view("camActionLeftBridge", ahead(VaultX + 30, 4, YardZ + 16), ahead(VaultX + 4, 4, YardZ - 2));
    Prop& wall = scene.place("Empty", {}, vault.moved(0, 0, -0.2f)).untouchable();
    View& keyView = wall.closeUp("camPkeyPuzzle", {19, 13}, {0, 6, 0});
    for (float side : {-1.0f, 1.0f}) {
        Prop& door = scene.place(side < 0 ? "portalDoor1" : "portalDoor2", plate(2.2f, 4, 0.4f, theme().trim),
                                 vault.moved(side * 1.1f, 6, -0.5f));
        door.glides({side * 2.2f, 0, 0}).touch();
    }
    scene.place("item_portalKey", props::portalKey(), vault.moved(0, 6, 0.2f))
        .item(Level61::itemKinds[Level61::Items::Key])
        .from(keyView)
        .touch(0.3f);
    // Round the doors, none in the way of another.
    const Vec3 starts[] = {{-3, 12, -0.6f}, {-6, 6, -0.6f}, {-1.5f, 2, -0.6f},
                           {3, 12, -0.6f},  {6, 3, -0.6f},  {1, 9.5f, -0.6f}};
    for (int i = 0; i < 6; ++i) {
        const bool alongY = Level61::KeyMoverAlongY[std::size_t(i)];
        const float gain = float(Level61::keyPuzzleMoverDirections[std::size_t(i)]);
        const Vec3 size = alongY ? Vec3{1.2f, 3, 0.6f} : Vec3{3, 1.2f, 0.6f};
        Prop& bolt = wall.place(numbered("keyPuzzleMover", i + 1), box(size, Accent, 0.15f), starts[i]);
        bolt.from(keyView);
        const float travel = std::abs(bolt.fingerTravel(gain, {}, alongY ? Vec3::up : Vec3::right));
        const Vec3 way = alongY ? (gain > 0 ? Vec3::down : Vec3::up) : (gain > 0 ? Vec3::left : Vec3::right);
        bolt.slides(way * travel).touch({size.x + 1, size.y + 1, 1.2f});
        wall.decorate(
            glyphs::chevron(episode3::Brass).rolled(alongY ? (gain > 0 ? 180 : 0) : (gain > 0 ? -90 : 90)).scaled(0.8f),
            Spot(starts[i] + way * (travel + 2)));
    }
    props::pot(scene, "pot06", onWay(-22, 0, YardZ + 8)).from(choose);
}

} // namespace

template <>
void buildLevelScene<61>() {
    Scene scene(61, Level61::bindings, Level61::zooms, clearNoon());
    buildLand(scene);
    View& main = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 4, HouseZ));
    buildStrongbox(scene, main);
    buildRightBeam(scene, main);
    buildHouse(scene, main);
    View& yard = buildYard(scene);
    buildHut(scene, yard);
    buildPortalSide(scene, yard);
    buildDominoYard(scene, yard);
    scene.unseen({"Cylinder", "rightInsideZoom", "pot07_1", "pot07_2", "pot07_3"});
    scene.finish();
}

} // namespace tolvane
