#include "engine/math/Functions.h"
#include "levels/episode5/157/Scene157.h"
#include "scenery/Accent.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// The temple's machines. On the shore a little shrine holds three paddles behind a door that sinks into its footing.
// In the temple's crossing a slab of three turning discs gives the valve, and a pipe on the far wall takes it; its
// gauges must be filled from the last to the first for the cannonball. Below, past the portal, five rotators bar a
// tile's track before the falls, and behind the falls three rooms each hold a slab of numbered tiles and a door of nine
// buttons with a key; the keys free the lever of a counterweight that lifts the chests to a gallery.
namespace tolvane::scene157 {
namespace {

using namespace solids;
using namespace episode5;
using L = Level157;

constexpr Vec3 awayFromViewer = Vec3::forward;
/// The lamps of the interior, warm against the shafts of daylight from above.
constexpr Color LampLight = Color::hex(0xffd08a);

/// A light that waits behind a face and comes through it as its element's value rises. The light is an object of its
/// own, so that the element's darkening highlight does not dim it.
Prop& lamp(Place& face, std::string_view name, float radius, const Spot& spot) {
    constexpr float Behind = 0.3f;
    face.decorate(ring(radius * 1.05f, radius * 1.4f, 0.2f, Brass, 16), spot.moved(0, 0, -0.05f));
    face.decorate(disc(radius * 1.05f, 0.05f, theme().panel.shaded(0.4f), 16), spot.moved(0, 0, 0.02f));
    Prop& light = face.place(name, {}, spot.moved(0, 0, Behind)).slides({0, 0, -Behind - 0.12f});
    light.attach("Light", disc(radius, 0.25f, shining(Energy), 16)).castsNoShadow().untouchable();
    light.untouchable();
    return light;
}

/// A lantern on a bracket, and the pool of its light.
void lantern(Place& at, const Spot& spot) {
    at.decorate(box({0.4f, 0.4f, 1.6f}, Brass, 0.05f).at(0, 0, -0.8f) +
                    prism(6, 0.7f, 1.4f, glow(LampLight, 2)).at(0, -1.1f, -1.6f) +
                    prism(6, 0.85f, 0.25f, Brass).at(0, 0.35f - 1.1f, -1.6f),
                spot);
}

/// A shaft of hazy daylight falling from an opening above.
void shaft(Place& at, const Spot& spot, float height, float width) {
    at.decorate(box({width, height, width}, glass(Color::hex(0xfff2d0), 0.08f), 0).at(0, height / 2).tilted(8), spot);
}

/// A room of pale stone, open toward the viewer: its floor, back wall and side walls, with a frieze of teak.
Shape room(float width, float depth, float height) {
    const float wall = 1.2f;
    return plate(width, depth, 0.6f, theme().stone.shaded(0.95f), 0.05f).laidFlat().at(0, -0.3f, depth / 2) +
           block({width, height, wall}, theme().stone).at(0, 0, depth + wall / 2) +
           block({wall, height, depth}, theme().stone).at(width / 2 + wall / 2, 0, depth / 2).withMirror() +
           box({width, 0.7f, 0.4f}, theme().wood, 0.05f).at(0, height - 2, depth - 0.2f) +
           box({width + 2 * wall, 1, depth * 0.4f}, theme().trim, 0.1f).at(0, height + 0.5f, depth * 0.2f) +
           box({width + 2 * wall, 1, depth * 0.4f}, theme().trim, 0.1f).at(0, height + 0.5f, depth * 0.8f + wall) +
           box({width * 0.3f, 1, depth * 0.2f + wall}, theme().trim, 0.1f)
               .at(width * 0.35f, height + 0.5f, depth / 2)
               .withMirror();
}

// The paddles behind the shrine's door

void buildPaddles(const TempleSites& sites) {
    Scene& scene = sites.scene;
    const Spot at = sites.paddles;
    constexpr float Width = 7, Height = 10;
    // The shrine: a gateway whose door sinks into its footing, and the slab of paddles in the room behind.
    scene.decorate(room(Width + 4, 12, Height + 4), at.moved(0, 0, 0.5f));
    scene.decorate(thatchRoof(Width + 8, 16, 5), at.moved(0, Height + 5, 6));
    Prop& footing = scene.place("DoorFooterI1", gateway(Width + 1, Height + 1) + block({Width + 4, 1, 3}, Coral), at);
    footing.untouchable();
    View& doorView = scene.view("camI1Door", at.moved(0, 0, -13).position, at.moved(0, 5.5f, 0).position);
    Prop& door = footing.place(
        "DoorI1", block({Width + 1, Height + 1, 0.8f}, SeaGreen) +
                      rim(rectangle(Width - 0.4f, Height - 0.4f), 0.3f, 0.1f, Brass).at(0, (Height + 1) / 2, -0.45f));
    door.from(doorView);
    const float pulled = door.fingerTravel(0.4f, Spot(0, 5, -0.6f), Vec3::down);
    door.slidesThenRuns({0, -Height - 1.2f, 0}, pulled);
    door.untouchable();
    door.place("doorI1Target",
               box({2.6f, 0.6f, 0.6f}, Accent, 0.1f) + box({0.5f, 1.4f, 0.4f}, Brass, 0.05f).at(-1, 0.7f, 0.2f) +
                   box({0.5f, 1.4f, 0.4f}, Brass, 0.05f).at(1, 0.7f, 0.2f),
               {0, 4.6f, -0.8f})
        .from(doorView)
        .touch(0.4f);
    // The way to the shrine is marked at its door, clear of the way to the hammer's stump nearer the shore.
    sites.main.zoom("zoomI1Door", at.moved(0, 0, -5).position);

    const Spot slabAt = at.moved(0, 0, 10);
    Prop& slab = scene.place("PuzzleSlabI1", block({9, 10.6f, 2}, theme().stone), slabAt);
    slab.untouchable();
    Prop& face = slab.place("I1Frame", props::panel({7, 6.4f}), {0, 6.6f, -1.1f});
    face.untouchable();
    View& close = face.closeUp("camI1", {7.6f, 7});
    doorView.zoom("zoomI1");
    // Each paddle flips between its two stops, and the strokes beside it say how often.
    for (int p = 0; p < 3; ++p) {
        const float x = -2.2f + 2.2f * float(p);
        constexpr float Arm = 1.5f;
        const Spot pivot(x - 0.75f, 0.2f, -0.2f);
        const float swing = std::min(face.fingerSwing(0.7f, Arm, pivot), 80.0f);
        face.decorate(disc(0.35f, 0.25f, Brass, 10), pivot);
        face.decorate(props::swingGroove(Arm, 90 - swing / 2, 90 + swing / 2), pivot.moved(0, 0, 0.1f));
        Prop& paddle = face.place(numbered("I1Paddle", p), {}, pivot.rolled(swing / 2));
        // Taken anywhere along it, the paddle turns so that the point taken keeps up with the finger, which the
        // logic's gain carries a little past its tip, as far as the swing's chord loses to its arc.
        paddle.swings(-swing, towardsViewer).heldAnywhere(Arm * 1.35f, towardsViewer).from(close);
        paddle.decorate(box({Arm, 0.5f, 0.35f}, Accent, 0.1f).at(Arm / 2, 0, -0.2f));
        paddle.touchShape(box({Arm + 0.4f, 1, 0.6f}, Accent).at(Arm / 2, 0, -0.2f));
        lamp(face, numbered("I1Highlight", p), 0.45f, Spot(x, 2.2f, 0));
        face.decorate(glyphs::tally(L::I1PaddleFlips[p], theme().ink).scaled(0.8f), Spot(x, -1.5f, -0.05f));
    }
    // The handle runs along a groove under a cover that slides up once all three lamps are lit.
    const float travel = std::min(face.fingerTravel(0.4f, Spot(2.6f, -2.5f, -0.2f), Vec3::left), 5.2f);
    face.decorate(props::groove({-travel, 0}), {2.6f, -2.5f, 0});
    face.place("I1Handle", props::handle({-travel, 0}), {2.6f, -2.5f, -0.15f}).slides({-travel, 0, 0}).from(close);
    // The cover lies over the groove, left of the handle, until the three lamps are lit; then it lifts off over the
    // strokes, which are then done with.
    const float coverWidth = travel - 0.6f;
    face.place("I1Slider",
               box({coverWidth, 1.1f, 0.3f}, theme().wood, 0.05f) + glyphs::padlock(Brass).scaled(0.5f).at(0, 0, -0.2f),
               {2.6f - 1.1f - coverWidth / 2, -2.5f, -0.4f})
        .glides({0, 1.3f, -0.35f})
        .untouchable();
}

// The discs in the crossing

constexpr float DiscPitch = 3.4f, DiscRadius = 1.5f, SlotRadius = 0.95f;

/// Where a disc stands on the panel: the middle one low on the right, the first side disc to its left, the second
/// above it.
Vec2 discCentre(int disc) {
    const Vec2 middle{1.5f, -1.4f};
    return disc == 0 ? middle : disc == 1 ? middle + Vec2{-DiscPitch, 0} : middle + Vec2{0, DiscPitch};
}

/// The direction from a disc toward the junction where its slots pass tiles, counter-clockwise from the right.
float towardJunction(int disc, bool towardSecond) {
    if (disc == 1) return 0;
    if (disc == 2) return 270;
    return towardSecond ? 90 : 180;
}

/// Where slot `slot` lies round its disc as the disc stands at its first stop, counter-clockwise from the right. A
/// disc's value turns it counter-clockwise by a quarter a stop, so the slot lies a quarter back for each stop before
/// the one at which the table has it face its junction.
float slotAngle(int slot) {
    const int disc = slot / L::I2Stops;
    for (int stop = 0; stop < L::I2Stops; ++stop) {
        const L::FacingSlots& facing = L::I2FacingSlots[stop];
        const bool first = disc == 0 ? facing.b == slot : disc == 1 ? facing.s1 == slot : facing.s2 == slot;
        const bool second = disc == 0 && facing.a == slot;
        if (first || second) return towardJunction(disc, second) - 90 * float(stop);
    }
    return 0;
}

/// Each disc's sign, which its tiles carry as well.
Shape discSign(int disc, Paint paint) {
    return disc == 0 ? glyphs::dot(paint) : disc == 1 ? glyphs::triangle(paint) : glyphs::square(paint);
}
constexpr Color DiscColours[] = {Coral, Shallows, Ochre};

Shape valveWheel() {
    Shape wheel = ring(0.9f, 1.15f, 0.3f, Accent, 20) + disc(0.3f, 0.45f, Brass, 10);
    for (int spoke = 0; spoke < 4; ++spoke)
        wheel += box({0.16f, 1.9f, 0.16f}, Brass, 0).rolled(45.0f * float(spoke)).at(0, 0, -0.05f);
    return wheel;
}

void buildDiscs(const TempleSites& sites) {
    Scene& scene = sites.scene;
    const Spot at = sites.discs;
    Prop& slab = scene.place(
        "PuzzleSlabI2", block({10, 13, 2.4f}, theme().stone) + box({10.6f, 0.8f, 2.8f}, SeaGreen, 0.08f).at(0, 13), at);
    slab.untouchable();
    Prop& face = slab.place("I2Frame", props::panel({8.4f, 8.4f}), {0, 7.6f, -1.3f});
    face.untouchable();
    View& close = face.closeUp("camI2", {10.6f, 11.6f}, Spot(0, -1.6f));
    sites.interior.zoom("zoomI2");
    for (int d = 0; d < 3; ++d) {
        const Vec2 centre = discCentre(d);
        face.decorate(disc(DiscRadius + 0.2f, 0.1f, DiscColours[d], 24), Spot(centre.x, centre.y, 0.02f));
        Prop& turntable = face.place(numbered("I2Disc", d),
                                     disc(DiscRadius, 0.35f, theme().stone.shaded(0.9f), 24) +
                                         ring(DiscRadius - 0.12f, DiscRadius, 0.45f, Accent, 24),
                                     Spot(centre.x, centre.y, -0.2f));
        turntable.orient(Vec3::up, awayFromViewer).from(close).touchShape();
        // The disc's sign at its hub.
        turntable.decorate(discSign(d, DiscColours[d]).scaled(0.55f), Spot(0, 0, -0.4f));
        for (int k = 0; k < L::I2Stops; ++k) {
            const int slot = d * L::I2Stops + k;
            const float angle = radians(slotAngle(slot));
            const Spot place(SlotRadius * maths::cos(angle), SlotRadius * maths::sin(angle), -0.36f);
            turntable.decorate(disc(0.42f, 0.04f, theme().panel.shaded(0.7f), 12), place);
            // A tile rides in front of its disc's rim, so that it passes over the next disc's rim as it changes discs.
            turntable.place(numbered("I2Slot", slot, 2), {}, place.moved(0, 0, -0.2f)).untouchable();
        }
    }
    // Each tile carries the sign of the disc on which it belongs.
    for (int t = 0; t < 6; ++t) {
        const int home = t / 2;
        Prop& tile =
            face.place(numbered("I2Tile", t),
                       disc(0.4f, 0.18f, Shell, 12) + discSign(home, DiscColours[home]).scaled(0.45f).at(0, 0, -0.22f),
                       Spot(0, 0, -0.4f));
        tile.orient(Vec3::up, awayFromViewer).untouchable();
    }
    face.decorate(props::buttonFrame(0.7f), {-2, 2.1f, 0});
    // The button trades tiles where two discs meet, and shows it: one arrow each way, not a turn, which the discs
    // themselves do under the finger.
    const Shape passAcross = glyphs::arrow(Shell).scaled(0.8f).at(-0.35f, 0, 0) +
                             glyphs::arrow(Shell).scaled({0.8f, -0.8f, 0.8f}).at(0.35f, 0, 0);
    face.place("I2Button", props::button(0.7f, passAcross.scaled(0.6f)), {-2, 2.1f, -0.05f}).from(close);
    // Below the panel the valve waits in a niche behind two bolts.
    const Spot niche(0, 2.2f, -1.2f);
    slab.decorate(box({4.6f, 3, 0.3f}, theme().panel.shaded(0.5f)), niche.moved(0, 0, 0.9f));
    slab.place("valvePickup", valveWheel(), niche.moved(0, 0, 0.2f))
        .item(L::itemKinds[L::Items::Valve])
        .from(close)
        .touchShape();
    for (const auto& [name, side] : {std::pair{"I2Lock0", -1.0f}, std::pair{"I2Lock1", 1.0f}}) {
        scene.place(name, box({2.3f, 0.5f, 0.5f}, Brass, 0.05f), slab.world(niche.moved(side * 1.15f, 0, -0.9f)))
            .glides({side * 2, 0, 0})
            .untouchable();
    }
}

// The valve's pipe and gauges

void buildGauges(const TempleSites& sites) {
    Scene& scene = sites.scene;
    const Spot at = sites.gauges;
    scene.decorate(block({12, 14, 2}, theme().stone) + box({12.6f, 0.8f, 2.4f}, SeaGreen, 0.08f).at(0, 14),
                   at.moved(0, 0, 1.2f));
    // The pipe comes down the wall on the left, through the valve's seat, and out over a tray.
    Prop& pipe = scene.place("I3Pipe",
                             tube({{-3.6f, 15, 0}, {-3.6f, 6.2f, 0}, {-3.6f, 4.4f, -1.6f}}, 0.6f, Brass, 10) +
                                 box({2.6f, 0.4f, 2.4f}, theme().wood, 0.05f).at(-3.6f, 1.6f, -1.8f),
                             at.moved(0, 0, -0.2f));
    pipe.untouchable();
    Prop& seat = pipe.place("I3ValveTarget", disc(0.7f, 0.6f, Brass, 12) + ring(0.7f, 1.2f, 0.2f, Accent, 16),
                            Spot(-3.6f, 8.6f, -0.7f));
    seat.orient(Vec3::up, awayFromViewer);
    seat.place("valvePlaced", valveWheel(), Spot(0, 0, -0.5f)).touchShape();
    Prop& cannonball =
        pipe.place("CannonballPickup", ball(0.9f, theme().metal.shaded(0.6f), 2), Spot(-3.6f, 4.6f, -1.2f));
    cannonball.glides({0, -1.9f, -1.2f}).item(L::itemKinds[L::Items::CannonBall]).touch(0.2f);

    Prop& frame = scene.place("I3Frame", props::panel({7.4f, 9}), at.moved(1.8f, 7.6f, -0.2f));
    frame.untouchable();
    View& close = frame.closeUp("camI3", {13, 11}, Spot(-2.4f, -0.6f));
    seat.from(close).touch(0.3f);
    scene["valvePlaced"].from(close);
    cannonball.from(close);
    sites.interior.zoom("zoomI3");
    // Three glass tubes; each gauge rises in its own. The dots under them say in which turn each is filled.
    constexpr float Height = 4.2f;
    for (int k = 0; k < 3; ++k) {
        const float x = -2.2f + 2.2f * float(k);
        frame.decorate(box({1.2f, Height + 0.4f, 0.2f}, theme().panel.shaded(0.5f), 0.02f), {x, 0.7f, 0});
        frame.decorate(rim(rectangle(1.2f, Height + 0.4f), 0.12f, 0.3f, Brass), {x, 0.7f, -0.1f});
        Prop& gauge = frame.place(numbered("I3Progress", k),
                                  box({0.9f, Height, 0.3f}, shining(Shallows), 0.02f).at(0, Height / 2),
                                  {x, 0.7f - Height / 2, -0.2f});
        gauge.orient(Vec3::forward, Vec3::up).untouchable();
        frame.decorate(plate(1.3f, 1.3f, 0.12f, Shell, 0.05f) +
                           glyphs::pips(3 - k, SeaGreen).scaled(0.75f).at(0, 0, -0.1f),
                       {x, -2.2f, -0.06f});
        lamp(scene, numbered("I3Highlight", k), 0.45f, frame.world(Spot(x, 3.75f, -0.02f)));
    }
    frame.decorate(props::buttonFrame(0.6f), {0, -3.7f, 0});
    frame.place("I3Button", props::button(0.6f, glyphs::arrow(Shell).rolled(90).scaled(0.5f)), {0, -3.7f, -0.05f})
        .from(close);
    for (const char* name : {"I3Highlight0", "I3Highlight1", "I3Highlight2"}) scene[name].from(close);
    lantern(scene, at.moved(6.8f, 13, -0.5f));
}

// The rotators before the falls

/// The hall of the falls lies past the portal room's right side, the rooms of the slabs beyond the falls.
struct Beyond {
    Spot cross, slabI4, falls, hall;
};

Beyond beyondOf(const Spot& at) {
    return {at, at.moved(-5.5f, 0, 15), at.moved(7, 0, 22), at.moved(7, 0, 44)};
}

void buildRotators(const TempleSites& sites, const Beyond& where, View& cross) {
    Scene& scene = sites.scene;
    Prop& slab = scene.place("PuzzleSlabI4",
                             block({9, 14, 2.4f}, theme().stone) + box({9.6f, 0.8f, 2.8f}, SeaGreen, 0.08f).at(0, 14),
                             where.slabI4);
    slab.untouchable();
    Prop& face = slab.place("I4Frame", props::panel({7, 9.6f}), {0, 7.8f, -1.3f});
    face.untouchable();
    View& close = face.closeUp("camI4", {7.8f, 10.4f});
    cross.zoom("zoomI4");
    // The tile climbs a track, and beside it a rotator at each fifth, the last nearest the start; each lets the tile
    // past only while its arrow points at the track.
    const float travel = std::min(face.fingerTravel(0.4f, Spot(0, -3, -0.3f), Vec3::up), 8.0f);
    constexpr float TileHeight = 0.8f;
    const float start = -travel / 2;
    face.decorate(box({1.1f, travel + TileHeight + 0.4f, 0.1f}, theme().panel.shaded(0.5f), 0),
                  {0, start + travel / 2, -0.05f});
    face.decorate(props::groove({0, travel}), {0, start, -0.05f});
    face.decorate(glyphs::chevron(Shell).scaled(0.6f), {0, start + travel + TileHeight + 0.4f, -0.05f});
    for (int r = 0; r < 5; ++r) {
        const float side = r % 2 == 0 ? 1.0f : -1.0f, y = start + travel * float(4 - r) / 5 + TileHeight / 2;
        const Spot hub(side * 1.2f, y, -0.25f);
        face.decorate(glyphs::triangle(Shell).rolled(-side * 90).scaled(0.35f), hub.moved(-side * 0.72f, 0, 0.15f));
        Prop& rotator = face.place(numbered("I4Rotator", r),
                                   disc(0.52f, 0.3f, Accent, 20) +
                                       glyphs::arrow(theme().panel).rolled(-side * 90).scaled(0.6f).at(0, 0, -0.4f),
                                   hub);
        rotator.orient(Vec3::forward, awayFromViewer).from(close).touchShape();
    }
    face.place("I4Tile",
               box({0.9f, TileHeight, 0.4f}, Accent, 0.08f) + glyphs::dot(Shell).scaled(0.3f).at(0, 0, -0.25f),
               {0, start, -0.45f})
        .slides({0, travel, 0})
        .from(close)
        .touch(0.2f);
}

/// The falls pour over a doorway, and the door behind them sinks once the tile has reached the end of its track.
void buildFalls(const TempleSites& sites, const Beyond& where, View& cross) {
    Scene& scene = sites.scene;
    const Spot at = where.falls;
    scene.decorate(block({8, 20, 3}, theme().stone).at(-9, 0) + block({8, 20, 3}, theme().stone).at(9, 0) +
                       block({26, 4, 3}, theme().stone).at(0, 18),
                   at);
    for (int w = 0; w < 16; ++w) {
        const float x = -5.25f + 0.7f * float(w);
        scene
            .place(numbered("Waterfall", w, 2),
                   box({0.62f, 18, 0.3f}, glass(Color::hex(0xbfeff0), 0.45f), 0).at(0, 9) +
                       box({0.7f, 0.5f, 1.2f}, glass(Color::white, 0.6f), 0.1f).at(0, 0.3f, -0.4f),
                   at.moved(x, 0, -1.8f - 0.08f * float(w % 3)))
            .untouchable();
    }
    scene.place("waterfallDoor", block({10, 16, 1}, SeaGreen) + shellMark(3, Brass).at(0, 9, -0.55f), at)
        .glides({0, -16.2f, 0})
        .untouchable();
    scene.via("camI4Cinema", at.moved(-10, 10, -22).position, at.moved(0, 7, 0).position);
    cross.zoom("zoomBcross", where.hall.moved(0, 0, -14).position);
}

// The rooms beyond the falls

struct Room {
    const char *temple, *slab, *frame, *hint, *hintFace, *footing, *door, *keyBase, *key, *buttons, *doorView,
        *closeView, *doorZoom, *closeZoom, *tilePrefix, *posPrefix, *left, *right, *rotate;
    int posDigits;
    Level157::Items item;
};

constexpr Room Rooms[] = {
    {"TempleB1",
     "PuzzleSlabB1",
     "B1Frame",
     "PuzzleSlabB1Hint",
     "B1Hint",
     "DoorFooterB1",
     "DoorB1",
     "key1Base",
     "key1Pickup",
     "buttonB1_",
     "camB1Door",
     "camB1",
     "zoomB1Door",
     "zoomB1",
     "B1Tile",
     "B1Pos",
     "B1Left",
     "B1Right",
     "B1Rotate",
     1,
     Level157::Items::Key1},
    {"TempleB2",
     "PuzzleSlabB2",
     "B2Frame",
     "PuzzleSlabB2Hint",
     "B2Hint",
     "DoorFooterB2",
     "DoorB2",
     "key3Base",
     "key3Pickup",
     "buttonB2_",
     "camB2Door",
     "camB2",
     "zoomB2Door",
     "zoomB2",
     "B2Tile",
     "B2Pos",
     "B2Left",
     "B2Right",
     "B2Rotate",
     2,
     Level157::Items::Key3},
    {"TempleB3",
     "PuzzleSlabB3",
     "B3Frame",
     "PuzzleSlabB3Hint",
     "B3Hint",
     "DoorFooterB3",
     "DoorB3",
     "key2Base",
     "key2Pickup",
     "buttonB3_",
     "camB3Door",
     "camB3",
     "zoomB3Door",
     "zoomB3",
     "B3Tile",
     "B3Pos",
     "B3Left",
     "B3Right",
     "B3Rotate",
     2,
     Level157::Items::Key2},
};

constexpr float RoomWidth = 18, RoomDepth = 20, RoomHeight = 16;
/// The slab rises out of the floor by this much; down, its panel lies under the floor.
constexpr float SlabRise = 14;

/// A pattern of nine buttons as three rows of dots, pressed ones lit.
Shape patternSign(std::span<const int> pattern, float pitch) {
    Shape sign = plate(3 * pitch + 0.4f, 3 * pitch + 0.4f, 0.2f, theme().panel, 0.05f);
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {pitch, pitch});
        sign += pattern[std::size_t(i)]
                    ? disc(pitch * 0.34f, 0.1f, shining(Energy), 12).at(cell.x, cell.y, -0.15f)
                    : ring(pitch * 0.26f, pitch * 0.34f, 0.1f, Shell, 12).at(cell.x, cell.y, -0.15f);
    }
    return sign;
}

/// The slab of numbered tiles: each tile has a row of its own, each column its sum at its head, and the buttons below.
void buildTileSlab(Scene& scene, const Room& names, const Level157::TileSums& board, const Spot& at, View& entrance) {
    const int columns = int(board.correct.size()), tiles = int(board.values.size());
    constexpr float Cell = 1.3f, Row = 1.25f;
    const float width = float(columns) * Cell + 1.6f, height = float(tiles) * Row + 4.6f;
    // A lectern that waits under the floor, its top leaning back toward the player.
    Prop& slab = scene.place(names.slab, block({width + 1.4f, 1.6f, 3.4f}, theme().stone), at.moved(0, -SlabRise, 0));
    slab.glides({0, SlabRise, 0}).untouchable();
    const Spot top = Spot(0, 1.6f + height / 2 * 0.34f, 0.2f).tilted(70);
    slab.decorate(box({width + 1.4f, height + 1.2f, 1.4f}, theme().stone).at(0, 0, 0.75f), top);
    Prop& face = slab.place(names.frame, props::panel({width, height}), top.moved(0, 0, -0.05f));
    face.orient(Vec3::forward, towardsViewer, Vec3::up, Vec3::up).unit(20).untouchable();
    // The close-up looks at the slab as it stands once risen.
    Prop& part = scene.attach("Part", {}, at);
    View& view = part.closeUp(names.closeView, {width + 0.8f, height + 2.4f}, top);
    // The way close is taken on the slab's face alone, short of the buttons by the door behind it.
    entrance.zoomArea(names.closeZoom, part.world(top), {width + 0.8f, height + 1, 1});
    const float head = height / 2 - 1.2f;
    const auto columnX = [&](float column) { return (column - float(columns - 1) / 2) * Cell; };
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            face.decorate(box({0.06f, float(tiles) * Row + 0.3f, 0.05f}, theme().ink.shaded(0.5f), 0),
                          {columnX(float(c)) - Cell / 2, head - 0.8f - float(tiles) * Row / 2, -0.03f});
        face.decorate(plate(Cell - 0.2f, 1, 0.1f, Shell, 0.05f) +
                          glyphs::pips(board.correct[std::size_t(c)], SeaGreen).scaled(0.5f).at(0, 0, -0.16f),
                      {columnX(float(c)), head, -0.05f});
    }
    for (int t = 0; t < tiles; ++t) {
        const float y = head - 1.4f - float(t) * Row;
        const auto& range = board.minMaxPos[std::size_t(t)];
        for (int p = range[0]; p <= range[1]; ++p) {
            const auto& covered = board.columnIndex[std::size_t(p)];
            const float x = columnX((float(covered.front()) + float(covered.back())) / 2);
            face.place(numbered(names.posPrefix, p, names.posDigits), {}, {x, y, -0.1f}).untouchable();
        }
        const auto& cells = board.values[std::size_t(t)];
        const auto& first = board.columnIndex[std::size_t(range[0])];
        const float x = columnX((float(first.front()) + float(first.back())) / 2);
        // Thin and narrow beside the rows' pitch: a tile turning end for end stands off the board by more than its
        // neighbours are thick before its ends reach their rows.
        constexpr float TileHeight = Row - 0.4f, Thickness = 0.08f;
        Shape shape = box({float(cells.size()) * Cell - 0.14f, TileHeight, Thickness}, Shell, 0.03f) +
                      rim(rectangle(float(cells.size()) * Cell - 0.14f, TileHeight), 0.1f, Thickness + 0.02f, Accent);
        for (std::size_t n = 0; n < cells.size(); ++n) {
            const float cx = (float(n) - float(cells.size() - 1) / 2) * Cell;
            shape += glyphs::pips(cells[n], SeaGreen).scaled(0.55f).at(cx, 0, -Thickness / 2 - 0.01f);
            if (n > 0)
                shape += box({0.05f, TileHeight - 0.2f, Thickness + 0.02f}, theme().ink, 0).at(cx - Cell / 2, 0, 0);
        }
        face.place(numbered(names.tilePrefix, t), shape, {x, y, -0.2f}).from(view).touch();
    }
    const float buttons = -height / 2 + 1;
    const std::pair<const char*, Shape> controls[] = {
        {names.left, glyphs::chevron(Shell).rolled(-90).scaled(0.5f)},
        {names.rotate, glyphs::turnArrow(true, Shell).scaled(0.5f)},
        {names.right, glyphs::chevron(Shell).rolled(90).scaled(0.5f)},
    };
    for (int b = 0; b < 3; ++b) {
        const float x = -1.6f + 1.6f * float(b);
        face.decorate(props::buttonFrame(0.55f), {x, buttons, 0});
        face.place(controls[b].first, props::button(0.55f, controls[b].second), {x, buttons, -0.05f}).from(view);
    }
}

void buildRoom(Scene& scene, int index, const Spot& at, View& hall) {
    const Room& names = Rooms[index];
    const Level157::TileSums& board = Level157::tileSums[index];
    const Level157::KeyDoor& door = Level157::keyDoors[index];
    scene.decorate(room(RoomWidth, RoomDepth, RoomHeight), at);
    // The room's floor takes the touches over it, so that a slab waiting under it cannot be touched through it; the
    // floor that is seen is the room's stone, through which the slab and the hint rise.
    scene.place(names.temple, {}, at.moved(0, -0.2f, RoomDepth / 2 - 0.5f)).touch({RoomWidth, 0.4f, RoomDepth - 1});
    View& entrance = scene.view(names.doorView, at.moved(0, 0, 0.5f).position, at.moved(0, 6, RoomDepth).position);
    hall.zoom(names.doorZoom);
    shaft(scene, at.moved(-1, 0, 11), RoomHeight, 3);

    // The slab lies low before the player, so that the door and the buttons stand clear above it.
    buildTileSlab(scene, names, board, at.moved(3.4f, 0, 10).yawed(-15), entrance);
    // The hint rises against the back wall under the buttons, once the slab is solved.
    Prop& hint =
        scene.place(names.hint, block({5.6f, 4.6f, 1.2f}, theme().stone), at.moved(2.6f, -4.8f, RoomDepth - 1.4f));
    hint.glides({0, 4.8f, 0}).untouchable();
    hint.place(names.hintFace, patternSign(door.pattern, 1.2f), {-0.2f, 2.4f, -0.7f}).untouchable();

    // The door in the back wall, its nine buttons beside it, and the key on its inner face.
    const Spot doorAt = at.moved(-4, 0, RoomDepth - 0.2f);
    Prop& footing = scene.place(names.footing, props::doorFrame(4.4f, 7.4f).scaled(0.8f), doorAt);
    footing.untouchable();
    Prop& leaf = footing.place(names.door, props::door(4.2f, 7), Spot(0, 0, 0));
    leaf.swings(-110, Vec3::up, {2.1f, 0, 0}).untouchable();
    Prop& base = leaf.place(names.keyBase, box({1.6f, 1.6f, 0.4f}, Brass, 0.05f), Spot(-0.6f, 3.6f, 0.8f).yawed(180));
    base.untouchable();
    base.place(names.key, props::key(polygon(4, 0.55f)), Spot(0, 0, -0.4f))
        .item(Level157::itemKinds[names.item])
        .from(entrance)
        .touch(0.3f);
    const Spot panelAt = at.moved(2.4f, 7.4f, RoomDepth - 0.25f);
    scene.decorate(props::panel({5.6f, 5.6f}), panelAt);
    for (int b = 0; b < 9; ++b) {
        const Vec2 cell = gridCell(b, 3, 3, {1.7f, 1.7f});
        scene.decorate(props::buttonFrame(0.62f), panelAt.moved(cell.x, cell.y, -0.02f));
        scene.place(numbered(names.buttons, b), props::button(0.62f), panelAt.moved(cell.x, cell.y, -0.07f))
            .from(entrance);
    }
    lantern(scene, at.moved(-RoomWidth / 2 + 0.2f, 11, 10).yawed(90));
}

// The counterweight and the chests

constexpr float Lift = 9;

void buildCounterweight(Scene& scene, const Spot& at, View& hall) {
    scene.decorate(room(26, 20, 34), at);
    View& cross = scene.view("camChestsCross", at.moved(0, 0, -18).position, at.moved(0, 12, 8).position);
    hall.zoom("zoomChestsCross");
    shaft(scene, at.moved(4, 0, 12), 34, 4);

    // The key board and the lever, on the left of the floor.
    const Spot boardAt = at.moved(-5, 0, 4);
    Prop& board = scene.place("leverBaseKeys",
                              block({8.4f, 5, 2}, theme().stone) + box({8.8f, 0.5f, 2.4f}, Brass).at(0, 5), boardAt);
    board.glides({0, -1.2f, 0}).untouchable();
    View& leverage = board.closeUp("camLeverage", {16.6f, 11}, Spot(3.1f, 6, -1));
    cross.zoom("zoomLeverage");
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        Prop& hole = board.place("key" + n + "Target", props::socket(polygon(4, 0.6f)),
                                 Spot(-2.7f + 2.7f * float(k), 3, -1.05f));
        hole.from(leverage);
        hole.place("key" + n + "Placed", props::key(polygon(4, 0.55f)).shape, Spot(0, 0, -0.3f)).untouchable();
    }
    Prop& base = scene.place("LeverBaseAnimated", block({4, 4, 3}, theme().stone), boardAt.moved(7, -3.6f, 0));
    base.glides({0, 3.6f, 0}).untouchable();
    Prop& pivot = base.place("Lever_base", disc(0.8f, 0.5f, Brass, 12), Spot(0, 4.2f, -1.6f));
    pivot.from(leverage).untouchable();
    constexpr float Arm = 4;
    const float swing = std::min(pivot.fingerSwing(0.4f, Arm), 100.0f);
    pivot.place("Lever", props::leverArm(Arm) + props::leverGrip().at(0, Arm), Spot().rolled(-swing / 2))
        .swings(swing, towardsViewer)
        .heldAnywhere(Arm, towardsViewer)
        .from(leverage)
        .touchShape();

    // The beam with its two pulleys; the left rope holds the chests' platform down, the right one the weights up.
    const Spot beamAt = at.moved(6, 30, 10);
    Prop& beam = scene.place("counterweightBase",
                             box({20, 1.2f, 1.6f}, theme().wood, 0.1f) + disc(1.2f, 0.8f, Brass, 14).at(-7, -0.6f, 0) +
                                 disc(1.2f, 0.8f, Brass, 14).at(7, -0.6f, 0),
                             beamAt);
    beam.untouchable();
    constexpr float LeftRope = 20, RightRope = Lift / 5;
    beam.place("counterRopeL", box({0.3f, LeftRope, 0.3f}, Thatch, 0).at(0, -LeftRope / 2), Spot(-7, -0.6f, 0))
        .orient(Vec3::forward, Vec3::down)
        .untouchable();
    beam.place("counterRopeR", box({0.3f, RightRope, 0.3f}, Thatch, 0).at(0, -RightRope / 2), Spot(7, -0.6f, 0))
        .orient(Vec3::forward, Vec3::down)
        .untouchable();
    const Spot leftAt = beamAt.moved(-7, -0.6f - LeftRope, -3), rightAt = beamAt.moved(7, -0.6f - RightRope, 0);
    Prop& left = scene.place("platformL", box({9, 0.8f, 7}, theme().wood, 0.1f), leftAt);
    left.glides({0, Lift, 0}).untouchable();
    Prop& right = scene.place("platformR", box({7, 0.8f, 6}, theme().wood, 0.1f), rightAt);
    right.glides({0, -Lift, 0}).untouchable();
    for (int w = 0; w < 3; ++w)
        right.place(numbered("rockWeight", w), seaRock(40 + w, 0.5f), Spot(-2.2f + 2.2f * float(w), 1.6f, 0))
            .untouchable();
    for (const auto& [name, under, side] :
         {std::tuple{"counterLockL", leftAt, -1.0f}, std::tuple{"counterLockR", rightAt, 1.0f}}) {
        scene.place(name, box({1.2f, 3, 1.2f}, Brass, 0.1f), under.moved(side * 4.2f, -1.8f, -3.2f))
            .glides({side * 2.4f, 0, 0})
            .untouchable();
    }
    scene.via("camLeverageCinema", at.moved(-10, 18, -8).position, beamAt.moved(-2, -12, 0).position);

    // On the left platform, raised to the gallery: the chest of the portal's key, the secret chest and an old chest.
    const Spot gallery = leftAt.moved(0, Lift, 0);
    // A ladder climbs beside the left platform to the gallery where the chests come to rest.
    const float climb = gallery.position.y - at.position.y + 0.4f;
    Shape ladder = box({0.4f, climb, 0.4f}, theme().wood, 0.05f).at(1.2f, climb / 2).withMirror();
    for (int rung = 1; 2 * float(rung) < climb; ++rung)
        ladder += box({2.4f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, 2 * float(rung));
    scene.decorate(ladder, leftAt.moved(-6.6f, -(leftAt.position.y - at.position.y), 0));
    View& chests = scene.view("camChests", gallery.moved(0, 6 - View::EyeHeight, -10).position,
                              gallery.moved(0, 1.2f, 0).position);
    cross.zoom("zoomChests", gallery.moved(0, 0.5f, -3).position);
    Prop& chest = left.place("PkeyChest",
                             box({3.6f, 2.2f, 2.4f}, theme().wood, 0.1f).at(0, 1.1f) +
                                 box({3.8f, 0.3f, 2.6f}, Brass, 0.05f).at(0, 0.4f),
                             Spot(-2, 0.4f, 0));
    chest.untouchable();
    Prop& lid = chest.place("PkeyChestTop", box({3.7f, 0.5f, 2.5f}, theme().wood, 0.1f).at(0, 0.25f, -1.25f),
                            Spot(0, 2.2f, 1.25f));
    lid.swings(100, Vec3::right).untouchable();
    lid.place("ChestHandle", box({1.6f, 0.4f, 0.4f}, Accent, 0.1f), Spot(0, 0.3f, -2.6f)).from(chests).touch(0.4f);
    chest.place("PortalKeyPickup", props::portalKey(), Spot(-0.6f, 1.9f, 0).tilted(90))
        .item(Level157::itemKinds[Level157::Items::PortalKey])
        .from(chests)
        .touch(0.2f);
    Prop& tilePos = chest.place("PortalKeyTilePos", {}, Spot(0.9f, 1.6f, 0));
    tilePos.untouchable();
    // Freed by the portal's key, the tile rises upright out of the chest before its open lid, below the handle.
    tilePos.place("PortalKeyTilePickup", props::tile(1, shellMark(0.7f, Brass)), Spot())
        .glides({0, 1.6f, -0.8f})
        .item(Level157::itemKinds[Level157::Items::PKTile])
        .from(chests)
        .touch(0.2f);
    Prop& secret = left.place("SSchest", {}, Spot(2.4f, 0.4f, 0.6f));
    secret.untouchable();
    for (const auto& [name, side] : {std::pair{"SSchest0", -1.0f}, std::pair{"SSchest1", 1.0f}})
        secret.place(name, box({1.2f, 1.4f, 1.8f}, theme().wood.shaded(0.8f), 0.1f).at(side * 0.6f, 0.7f), {})
            .glides({side * 1.2f, -0.2f, -0.6f})
            .from(chests)
            .touchShape();
    secret.place("SSchestTop", box({2.5f, 0.3f, 1.9f}, Brass, 0.05f), Spot(0, 1.55f, 0)).untouchable();
    left.place("SStile1", props::tile(0.9f, shellMark(0.6f, Brass)), Spot(2.4f, 1.1f, 0.6f).tilted(90))
        .item(Level157::itemKinds[Level157::Items::SecretTile])
        .from(chests)
        .touch(0.1f);
    Prop& old =
        left.place("Chest", box({2.2f, 1.4f, 1.6f}, theme().wood.shaded(0.7f), 0.1f).at(0, 0.7f), Spot(-2, 0.4f, 2.6f));
    old.untouchable();
    old.place("ChestTop", box({2.3f, 0.3f, 1.7f}, Brass, 0.05f), Spot(0, 1.55f, 0)).untouchable();
}

} // namespace

void buildTemple157(const TempleSites& sites) {
    Scene& scene = sites.scene;
    buildPaddles(sites);
    buildDiscs(sites);
    buildGauges(sites);

    const Beyond where = beyondOf(sites.beyond);
    View& cross = scene.view("camI4cross", where.cross.position, where.cross.moved(0, 6, 18).position);
    scene.via("zoomI4crossR", 0,
              sites.portalRoom.eye() + (where.cross.position - sites.portalRoom.eye()) * 0.5f +
                  Vec3{0, View::EyeHeight, 0},
              where.cross.moved(0, 8, 10).position);
    sites.portalRoom.zoom("zoomI4crossR");
    buildRotators(sites, where, cross);
    buildFalls(sites, where, cross);

    View& hall = scene.view("camBcross", where.hall.position, where.hall.moved(0, 7, 24).position);
    scene.decorate(plate(124, 60, 0.6f, theme().stone.shaded(0.9f), 0.05f).laidFlat(), where.hall.moved(0, -0.3f, 20));
    // The hall under the mountain: its walls and its roof, through which the daylight falls in shafts.
    // The way in from the falls passes a doorway in the middle of the wall behind the player.
    scene.decorate(block({56, 26, 2}, theme().stone).at(-34, 0, -10).withMirror() +
                       block({12, 8, 2}, theme().stone).at(0, 18, -10) +
                       block({2, 26, 60}, theme().stone).at(-62, 0, 20).withMirror() +
                       box({124, 2, 30}, theme().trim, 0.1f).at(0, 27, 5) +
                       box({124, 2, 20}, theme().trim, 0.1f).at(0, 27, 42),
                   where.hall);
    shaft(scene, where.hall.moved(-10, 0, 14), 26, 5);
    shaft(scene, where.hall.moved(12, 0, 10), 26, 4);
    lantern(scene, where.hall.moved(-6, 12, -8.8f).yawed(180));
    lantern(scene, where.hall.moved(6, 12, -8.8f).yawed(180));
    for (int r = 0; r < 3; ++r) buildRoom(scene, r, where.hall.moved(-21 + 21 * float(r), 0, 24), hall);
    // Each solved slab shows the next one rising in its room.
    scene.via("camB1Cinema", where.hall.moved(-6, 14, 22).position, where.hall.moved(4.2f, 3, 32).position);
    scene.via("camB2Cinema", where.hall.moved(15, 14, 22).position, where.hall.moved(25.2f, 3, 32).position);
    buildCounterweight(scene, where.hall.moved(40, 0, 30).yawed(35), hall);

    // A solved machine's controls still answer, but change nothing more.
    accentSpentOnceOpened(scene, {namesNumbered("I1Paddle", 0, 3), {"I1Handle"}}, L::TikiHouse_0);
    accentSpentOnceOpened(scene, {namesNumbered("I2Disc", 0, 3), {"I2Button"}}, L::I2Lock0);
    accentSpentOnceOpened(scene, {{"I3Button"}}, L::CannonballPickup);
    accentSpentOnceOpened(scene, {namesNumbered("I4Rotator", 0, 5), {"I4Tile"}}, L::waterfallDoor);
    accentSpentOnceOpened(scene, {namesNumbered("B1Tile", 0, 3), {"B1Left", "B1Right", "B1Rotate"}},
                          L::PuzzleSlabB1Hint);
    accentSpentOnceOpened(scene, {namesNumbered("B2Tile", 0, 4), {"B2Left", "B2Right", "B2Rotate"}},
                          L::PuzzleSlabB2Hint);
    accentSpentOnceOpened(scene, {namesNumbered("B3Tile", 0, 4), {"B3Left", "B3Right", "B3Rotate"}},
                          L::PuzzleSlabB3Hint);
    accentSpentOnceOpened(scene, {namesNumbered("buttonB1_", 0, 9)}, L::DoorB1);
    accentSpentOnceOpened(scene, {namesNumbered("buttonB2_", 0, 9)}, L::DoorB2);
    accentSpentOnceOpened(scene, {namesNumbered("buttonB3_", 0, 9)}, L::DoorB3);
}

} // namespace tolvane::scene157
