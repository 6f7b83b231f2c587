#include "levels/episode3/54/Level54.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

// A cave under a glacier, where the builders cut a stair of slate that turns about a copper spindle. At its foot six
// key slots, a triangle, three circles and two squares, send it round: the triangle to the gallery on the left, the
// circles back to the middle, where the portal stands on its ledge, the squares to the gallery on the right. Two doors
// in the cave's back wall keep a maze of turning arrows on the frozen floor, behind two levers, and a board of nine
// stones set in the blue ice, behind two columns. Up in the galleries a wheel on each side opens what the next key
// waits in. A crack in the ice between the middle and the right, where the builders marked a fourth stop, hides a
// gate, and behind it four slots keep the third note.
namespace tolvane {
namespace {

using namespace solids;

/// The stair's spindle, the height of its landing and of the galleries, and how far its landing reaches.
constexpr Vec3 Spindle{0, 0, 50};
constexpr float LandingY = 24, StairRadius = 9;
constexpr float MouthZ = 0, FootViewZ = 22, BackWallZ = 72, DoorX = 26;
constexpr float GalleryDoorX = 19;
constexpr float DoorWidth = 9, DoorHeight = 16;
/// The galleries' doors are taller, for the eye that walks through them.
constexpr float GalleryDoorWidth = 9, GalleryDoorHeight = 16, GalleryDoorPull = 2.3f;

/// A long afternoon: the sun low and golden behind whoever stands in the cave's mouth, reaching far in over the ice.
Theme goldenAfternoon() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x4a6a98);
    colors.horizon = Color::hex(0xf4c68a);
    colors.sun = {1.0f, 0.74f, 0.44f};
    colors.skyLight = {0.5f, 0.58f, 0.76f};
    colors.groundLight = {0.54f, 0.54f, 0.6f};
    colors.sunDirection = {0.5f, 0.26f, -0.82f};
    colors.fogDensity = 0.003f;
    colors.clouds = 0.3f;
    return colors;
}

/// A spot seen from the cave's mouth, looking in.
Spot inCave(float x, float y, float z) {
    return Spot(x, y, z).facing(north);
}
Vec3 point(float x, float y, float z) {
    return {x, y, z};
}
/// A spot on a ring round the spindle at this heading, facing out from it.
Spot roundSpindle(float heading, float radius, float y) {
    // A heading turns clockwise from north as seen from above, as a point on a wall turns from its top.
    const Vec2 around = onCircle(radius, heading);
    return Spot(Spindle + Vec3{around.x, y, around.y}).facing(heading);
}

/// True in the frame after `count` has grown: a refusal that the logic has just counted.
std::function<bool()> grew(const int& count) {
    return [&count, seen = -1]() mutable {
        const bool grown = seen >= 0 && count > seen;
        seen = count;
        return grown;
    };
}

/// The sign that answers a refusal: a cross, lit for a moment where the refused thing was tried.
Model refusedSign(float size) {
    return glyphs::cross(shining(Energy)).scaled(size);
}

/// One of the stair's three keys: round, and marked with three brass steps, so that in hand it is told at a glance
/// from the portal's key and from the key of the lower doors.
Model stairKey(float radius = 0.6f) {
    Shape steps;
    for (int i = 0; i < 3; ++i) {
        const float height = 0.16f * float(i + 1);
        steps += box({0.22f, height, 0.16f}, shining(episode3::Brass), 0.02f)
                     .at(-0.24f + 0.24f * float(i), -0.26f + height / 2, 0);
    }
    return props::key(polygon(16, radius), steps.scaled(radius / 0.6f));
}

/// The key of the lower doors: square, with a copper door on its face.
Model doorKey() {
    return props::key(rectangle(1, 1, 0.2f), plate(0.42f, 0.56f, 0.16f, shining(episode3::Verdigris), 0.04f) +
                                                 disc(0.06f, 0.1f, shining(episode3::Brass), 8).at(0.12f, 0, -0.1f));
}

/// A niche in a wall, open towards the viewer, `width` by `height` round its middle and 2 deep.
Shape hollow(float width, float height) {
    return rim(rectangle(width, height), 0.6f, 2, theme().trim).at(0, 0, 1) +
           plate(width, height, 0.4f, theme().panel).at(0, 0, 2);
}

/// The symbols of a board of stones: stone i carries symbol `first + i`.
Shape stoneFace(int first, int stone) {
    return glyphs::symbol(first + stone, episode3::Brass).scaled(1.3f);
}

/// The board's picture as the builders carved it: each place with the symbol of the stone that belongs there.
Shape boardCarving(int first) {
    Shape carving = plate(5.4f, 5.4f, 0.3f, theme().panel, 0.1f);
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {1.6f, 1.6f});
        carving += stoneFace(first, i).scaled(0.7f).at(cell.x, cell.y, -0.5f);
    }
    return carving + episode3::copperBand(5.6f).at(0, 2.8f, -0.1f);
}

void buildCave(Scene& scene) {
    Terrain land = episode3::ground({0, 40}, 240, 54);
    land.pad(point(0, 0, 40), 70, 90);
    land.path({point(0, 0, -40), point(0, 0, MouthZ), point(0, 0, FootViewZ)});
    scene.decorate(episode3::dress(land, 24));
    // The frozen floor of the cave.
    scene.decorate(box({90, 0.3f, 80}, glass(episode3::Ice, 0.55f), 0.1f), inCave(0, 0.05f, 45));
    // Walls of blue ice and slate round the cave, the glacier's lip hanging over them.
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::iceWall(80, 34, 6, 2 + int(side)).yawed(side * 90) +
                           episode3::frozenFall(30, 22, 3).yawed(side * 90),
                       inCave(side * 50, 0, 56));
        // The glacier's lip rides above the galleries' roofs, not through the halls under them.
        scene.decorate(episode3::iceBlock({10, 40, 90}).at(side * 56, 0, 56) +
                           episode3::iceBlock({30, 8, 60}).at(side * 40, LandingY + 24, 44),
                       Spot());
    }
    scene.decorate(episode3::iceWall(100, 44, 8, 5) + episode3::frozenFall(40, 30, 5).at(0, 44, -1), inCave(0, 0, 112));
    scene.decorate(episode3::iceBlock({100, 12, 40}).at(0, 46, 104) + episode3::iceBlock({36, 10, 20}).at(-36, 40, 8) +
                       episode3::iceBlock({36, 10, 20}).at(36, 40, 8),
                   Spot());
    // The cave's mouth: two drum towers of the builders and a beam of copper between them.
    scene.decorate(episode3::gateway(36, 30), inCave(0, 0, MouthZ + 6));
    episode3::sky(scene, south, 7);
    scene.emit(episode3::snowfall(80), inCave(0, 40, 20));
    ambience::birds(scene, inCave(-30, 70, -80), 30, theme().ink);
}

/// The stair, cut in slate round its copper spindle, which the keys in its slots turn. At rest it faces the gallery on
/// the left; its middle stop faces the portal and its last stop the gallery on the right.
View& buildStair(Scene& scene, View& foot) {
    scene.decorate(prism(16, StairRadius + 2, 1, theme().trim, 0.2f), Spot(Spindle));
    // Brass studs on the stair's foot mark its three stops; the builders scratched a fourth mark in the ice-blue
    // between the middle and the right, where the landing faces the hidden gate.
    for (float heading : {270.0f, 0.0f, 90.0f})
        scene.decorate(box({1.2f, 0.4f, 1.6f}, shining(episode3::Brass), 0.05f),
                       roundSpindle(heading, StairRadius + 1.2f, 1));
    const float gateHeading = 270 + 180 * (Level54::GateFrom + Level54::GateTo) / 2 - 360;
    // The fourth mark is a cross scratched deep and dark, as long as a stud, so that it shows from the stair's foot.
    scene.decorate(rod({-0.8f, 0, -1.1f}, {0.8f, 0, 1.1f}, 0.22f, theme().ink) +
                       rod({0.8f, 0, -1.1f}, {-0.8f, 0, 1.1f}, 0.22f, theme().ink),
                   roundSpindle(gateHeading, StairRadius + 1.2f, 1.05f));
    Prop& stair = scene.place("rotatingStairs", {}, Spot(Spindle).facing(west));
    stair.swings(180, Vec3::up).untouchable();
    // The spindle is the builders' great work: a drum of green copper as thick as a tower, bound in brass hoops, on a
    // slate foot, under a brass cap.
    constexpr float SpindleRadius = 2.8f;
    Shape spindle = prism(12, SpindleRadius + 0.8f, 2, theme().trim, 0.2f) +
                    prism(12, SpindleRadius, LandingY + 6, episode3::Verdigris, 0.1f) +
                    prism(12, SpindleRadius + 0.15f, 1, shining(episode3::Brass), 0.15f).at(0, LandingY + 6) +
                    cone(12, SpindleRadius - 0.2f, 0.5f, 2.4f, episode3::Verdigris.shaded(0.9f)).at(0, LandingY + 7) +
                    ball(0.7f, shining(episode3::Brass)).at(0, LandingY + 9.6f);
    for (int hoop = 0; hoop < 5; ++hoop)
        spindle += prism(12, SpindleRadius + 0.25f, 0.6f, shining(episode3::Brass.shaded(0.85f)), 0.08f)
                       .at(0, 2.5f + float(hoop) * (LandingY + 2) / 5);
    stair.decorate(spindle);
    // The treads are slabs of slate, each keyed into the spindle and shod with copper on its nose, winding once round
    // it up to the landing, which reaches out ahead. The lowest are the way up: they are shod in the colour of what can
    // be touched, and a tap on them climbs, whichever way the stair has turned.
    constexpr int Steps = 16, ClimbingSteps = 4;
    Shape climb;
    for (int i = 0; i < Steps; ++i) {
        const float angle = 180 + 300 * float(i) / float(Steps);
        const float y = LandingY * float(i + 1) / float(Steps + 1);
        const bool climbing = i < ClimbingSteps;
        Shape tread =
            box({3.4f, 1.3f, 6.4f}, theme().stone.shaded(0.92f + 0.1f * float(i % 2)), 0.15f) +
            box({0.35f, 0.5f, 6}, climbing ? Paint(Accent) : Paint(episode3::Verdigris), 0.05f).at(-1.75f, 0.8f, 0);
        // The climbing steps are capped in amber at their outer ends too, which show from the side and from behind.
        if (climbing) tread += box({3.5f, 1.4f, 0.3f}, Accent, 0.05f).at(0, 0, 3.3f);
        const Shape placed =
            tread.at(0, y - 0.65f, 0).at(Spot(Vec3{0, 0, 0}).yawed(angle).moved(0, 0, SpindleRadius + 3.1f));
        if (climbing)
            climb += placed;
        else
            stair.decorate(placed);
    }
    stair.decorate(box({8, 1.6f, 12}, theme().stone, 0.2f).at(0, LandingY - 0.8f, 6) +
                   episode3::copperBand(8).at(0, LandingY - 1, 12.05f).yawed(180));
    stair.decorate(box({0.3f, 1.6f, 10}, episode3::Verdigris, 0.05f).at(3.8f, LandingY + 0.8f, 6).withMirror());
    stair.place("camStairsVia", {}, Spot(Vec3{-8, LandingY * 0.5f + 10, -4}).lookingAt({0, LandingY, 8}));
    View& top = scene.view("camTopStairs",
                           Spot(Spindle + Vec3{-4, LandingY + 12, 0}).lookingAt(Spindle + Vec3{-30, LandingY + 9, 0}));
    stair.place("stairsUpZoom", climb, Spot()).from(foot).touchShape();
    top.zoomArea("topInsideZoom", Spot(Spindle).facing(west).moved(0, LandingY + 5, 13.5f), {6, 9, 1.5f});
    return top;
}

/// The six slots at the spindle's foot, each of its shape, with the key that stands in it.
void buildSlots(Scene& scene, View& foot) {
    const Spot plinth = inCave(0, 0, Spindle.z - StairRadius - 4);
    scene.decorate(block({16, 3, 3}, theme().trim) + episode3::copperBand(16).at(0, 2.2f, -1.55f), plinth);
    Prop& holder = scene.place("holderKeys", {}, plinth.moved(0, 3, -1.6f)).untouchable();
    struct Slot {
        const char* area;
        const char* shown;
        Outline outline;
        float x;
    };
    const Slot slots[] = {
        // Far enough apart that the accent rims of two slots do not meet.
        {"triPlace", "triPlaced", polygon(3, 1), -6.3f},
        {"circlePlace1", "circledPlaced1", polygon(16, 0.9f), -3.7f},
        {"circlePlace2", "circledPlaced2", polygon(16, 0.9f), -1.2f},
        {"circlePlace3", "circledPlaced3", polygon(16, 0.9f), 1.3f},
        {"squarePlace1", "squarePlaced1", rectangle(1.7f, 1.7f), 3.9f},
        {"squarePlace2", "squarePlaced2", rectangle(1.7f, 1.7f), 6.4f},
    };
    for (const Slot& slot : slots) {
        // Touched over its own part of the row, round the key that it holds, and not over the next slot.
        holder.place(slot.area, props::socket(slot.outline), Spot(slot.x, 0, 0))
            .from(foot)
            .untouchable()
            .touch({2.4f, 2.4f, 0.8f}, {0, 0, -0.2f});
        holder.place(slot.shown, stairKey(), Spot(slot.x, 0.2f, -0.3f)).untouchable();
    }
    // Under each group of slots an arrow cut into the plinth's face shows where its keys send the stair: cut into the
    // stone, and not standing over it, so that it is read as the builders' sign and not taken for a way to go.
    for (auto [x, angle] : {std::pair{-6.3f, -90.0f}, {-1.2f, 0.0f}, {5.15f, 90.0f}})
        holder.decorate(glyphs::arrow(shining(episode3::Brass)).rolled(angle).scaled(0.7f).at(x, -2.1f, -0.02f));
    // A slot refuses whatever in hand is none of the stair's keys, and says so with a cross over itself.
    for (std::size_t i = 0; i < std::size(slots); ++i)
        flashWhen(holder.attach(std::string(slots[i].area) + "Refused", refusedSign(0.9f), Spot(slots[i].x, 0, -0.5f)),
                  [refused = grew(Level54::slotRefusals), i]() mutable {
                      return refused() && Level54::refusedSlot == int(i);
                  });
}

/// Cracks in the side of a block of ice of this size, round its middle, that faces the stair's foot as the block is
/// turned on its cradle: the first `count` of six, each a dark line that breaks twice on its way across, all within
/// the face.
Shape iceCracks(Vec3 size, int count) {
    // Each crack's four points, as shares of the face's half width and half height.
    static constexpr std::array<std::array<Vec2, 4>, 6> Paths{{
        {{{-0.7f, 0.8f}, {-0.25f, 0.35f}, {0.05f, 0.1f}, {0.3f, -0.5f}}},
        {{{0.05f, 0.1f}, {0.45f, 0.3f}, {0.6f, 0.65f}, {0.85f, 0.8f}}},
        {{{0.05f, 0.1f}, {-0.3f, -0.2f}, {-0.45f, -0.55f}, {-0.8f, -0.75f}}},
        {{{0.3f, -0.5f}, {0.55f, -0.35f}, {0.7f, -0.7f}, {0.85f, -0.85f}}},
        {{{-0.25f, 0.35f}, {-0.6f, 0.2f}, {-0.75f, -0.1f}, {-0.85f, 0.05f}}},
        {{{0.45f, 0.3f}, {0.2f, 0.6f}, {0.25f, 0.8f}, {0, 0.85f}}},
    }};
    const Paint dark = episode3::GlacierBlue.shaded(0.4f);
    const float face = -size.x / 2 - 0.04f;
    Shape cracks;
    for (int crack = 0; crack < count; ++crack) {
        const auto& path = Paths[std::size_t(crack)];
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const auto at = [&](Vec2 share) { return Vec3{face, share.y * size.y / 2, -share.x * size.z / 2}; };
            cracks += rod(at(path[i]), at(path[i + 1]), 0.07f, dark, 3);
        }
    }
    return cracks;
}

/// The block of ice that the first key is frozen in; three blows break it.
void buildIce(Scene& scene, View& foot) {
    const Spot at = inCave(13, 0, Spindle.z - 14).yawed(-30);
    scene.decorate(block({6, 1.2f, 5}, theme().trim), at);
    Prop& cradle = scene.place("p2Bottom", box({2.4f, 0.6f, 2}, episode3::Verdigris, 0.1f), at.moved(0, 1.2f, 0));
    cradle.untouchable();
    cradle.place("item_key1", stairKey(), Spot(0, 1.4f, 0).tilted(-20))
        .item(Level54::itemKinds[Level54::Items::Key1])
        .from(foot)
        .touch(0.3f)
        // While the ice holds it, a tap on the key that shows through strikes the ice.
        .forwardsTo("destroyIce");
    // The block stands round its middle on the cradle. Each blow spreads its cracks over the face that the stair's
    // foot sees, within the ice: the first shows one, the second splits it three ways, and the third, chipped smaller,
    // is crazed all over before it bursts.
    const Spot block = at.moved(0, 1.2f, 0);
    constexpr Vec3 Whole{5, 5, 4}, Chipped{4.6f, 4.4f, 3.6f};
    scene.place("ice1", episode3::iceBlock(Whole), block).untouchable();
    scene.place("iceCrack1", iceCracks(Whole, 1), block).untouchable();
    scene.place("ice2", episode3::iceBlock(Whole) + iceCracks(Whole, 3), block).untouchable();
    scene.place("ice3", episode3::iceBlock(Chipped) + iceCracks(Chipped, 6), block).untouchable();
    for (int i = 0; i < 3; ++i) {
        Prop& piece = scene.place(numbered("iceImplode", i + 1), episode3::iceBlock({2, 2, 2}),
                                  block.moved(float(i - 1) * 1.8f, 1 + float(i % 2) * 2, 0));
        piece.moves([i](float t) { return Spot(float(i - 1) * 6 * t, t * 2 - t * t * 3, -3 * t).rolled(200 * t); })
            .scales([](float t) { return 1 - t * 0.9f; })
            .untouchable();
    }
    scene.place("destroyIce", {}, block).from(foot).touch({5.2f, 5.2f, 4.2f}, {0, 2.5f, 0});
}

/// The lower left door, behind which the maze lies on the frozen floor; each of its two levers raised opens it half
/// way.
/// The works that tie a door's two handles to it: from each handle's foot a copper rod runs to a copper wheel on the
/// gateway's jamb, and snow has drifted against the wall on either side. The wheels are green with age, unlike the
/// amber of the wheels that are turned by hand.
void doorWorks(Scene& scene, const Spot& door, const Vec3& handleFoot) {
    Shape works;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * handleFoot.x, handleFoot.y, handleFoot.z};
        const Vec3 wheel{side * (DoorWidth / 2 - 0.4f), 1.4f, -5};
        works += rod(foot, wheel + Vec3{0, 0, -0.3f}, 0.22f, episode3::Verdigris) +
                 block({2.6f, 0.6f, 2}, theme().trim).at(wheel.x, 0, wheel.z + 0.6f) +
                 episode3::gear(1.1f, 9, 0.5f, episode3::Verdigris.shaded(0.8f)).at(wheel) +
                 episode3::drift(5, side < 0 ? 3 : 4).at(side * (DoorWidth / 2 + 5), 0, -6);
    }
    scene.decorate(works, door);
}

View& buildLeftDoor(Scene& scene, View& foot) {
    const Spot door = inCave(-DoorX, 0, BackWallZ);
    View& view = scene.view("camDoorLeftBottom", point(-DoorX + 2, 0, BackWallZ - 25), point(-DoorX, 6, BackWallZ));
    foot.zoom("bottomLeftZoom", point(-DoorX + 4, 0, BackWallZ - 14));
    scene.via("camLeftVia", point(-14, 12, 34), point(-DoorX, 6, BackWallZ));
    scene.decorate(episode3::wall(14, 16, 4).at(-DoorWidth / 2 - 7, 0, 2).withMirror() +
                       episode3::gateway(DoorWidth, DoorHeight + 0.6f),
                   door);
    scene.place("doorLeftBottom", props::door(DoorWidth, DoorHeight), door.moved(0, 0, 0.3f))
        .glides({0, DoorHeight + 3, 0})
        .untouchable();
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const Spot slot = door.moved(side * (DoorWidth / 2 + 3), 9.5f, -5.5f);
        Prop& lever = scene.place(numbered("dLefth", i + 1), box({1.2f, 1.2f, 1.2f}, Accent, 0.2f), slot);
        lever.from(view);
        const float rise = std::min(lever.fingerTravel(1, {}, Vec3::down), 6.0f);
        // The lever's slot, with a brass tick at each of its three rests and a chevron down the way that opens.
        Shape slotShape = box({1.6f, rise + 2, 0.6f}, theme().panel, 0.1f).at(0, -rise / 2, 0.8f) +
                          glyphs::chevron(episode3::Verdigris).rolled(180).scaled(0.8f).at(0, -rise - 1.8f, 0.4f);
        for (int stop = 0; stop < 3; ++stop)
            slotShape +=
                box({0.5f, 0.2f, 0.3f}, shining(episode3::Brass), 0.02f).at(side * 1.1f, -rise * float(stop) / 2, 0.4f);
        scene.decorate(slotShape, slot);
        // Round it for a fingertip, but not down past its foot, where it comes to rest over the pot by the door.
        lever.slides({0, -rise, 0}).touch({1.7f, 1.45f, 1.7f}, {0, 0.125f, 0});
        if (i == 1) doorWorks(scene, door, {DoorWidth / 2 + 3, 9.5f - rise - 2.4f, -4.8f});
    }
    view.zoomArea("leftDoorInZoom", door.moved(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 2});
    return view;
}

/// One of the copper arrows of the maze, on its round foot, pointing up its board until it is turned.
Shape mazeArrow(Paint paint) {
    return box({0.4f, 1.1f, 0.3f}, paint, 0.05f).at(0, 0.3f, -0.1f) +
           prism(3, 0.45f, 0.3f, paint, 0.05f).tilted(-90).at(0, 0.95f, -0.25f) + plate(polygon(12, 0.5f), 0.3f, paint);
}

/// The maze's rule, cut into the board's top over the maze: two arrows that point at each other let the token across
/// between them, and two that point the same way do not. Its token is of brass, as the maze's own.
Shape mazeRule() {
    const Paint cut = episode3::Ice;
    const auto pair = [&](float secondAngle) {
        return mazeArrow(cut).rolled(90).scaled(0.65f).at(-1.6f, 0, 0) +
               ball(0.33f, shining(episode3::Brass)).at(0, 0, -0.33f) +
               mazeArrow(cut).rolled(secondAngle).scaled(0.65f).at(1.6f, 0, 0);
    };
    return pair(-90).at(-3.4f, 0, 0) + glyphs::check(cut).scaled(1.1f).at(-0.4f, 0, -0.05f) + pair(90).at(3.2f, 0, 0) +
           glyphs::cross(cut).scaled(0.9f).at(6.6f, 0, -0.05f);
}

/// The maze on the frozen floor behind the lower left door: the copper token enters from the left, passes only between
/// arrows that point at each other, and leaves at the lower right.
void buildMaze(Scene& scene) {
    const Spot floor = inCave(-DoorX, 4, BackWallZ + 22).tilted(50);
    scene.decorate(taperedBlock({15, 4, 6}, 0.9f, theme().trim), inCave(-DoorX + 0.9f, 0, BackWallZ + 27));
    // The board reaches up past the maze, for the strip in which its rule is cut.
    constexpr float RuleStrip = 2.4f;
    Prop& board = scene.place("empP1",
                              plate(14.6f, 8 + RuleStrip, 0.6f, theme().panel, 0.2f).at(0.9f, RuleStrip / 2, 0) +
                                  mazeRule().at(0, 4 + RuleStrip / 2 - 0.2f, -0.62f),
                              floor);
    board.untouchable();
    Prop& holds = board.place("p1Holds", {}, Spot(0, 0, -0.35f)).untouchable();
    board.closeUp("camP1", {15.4f, 9.5f + RuleStrip}, {0.9f, RuleStrip / 2, 0});
    constexpr float Pitch = 3;
    const auto cell = [](int x, int y) { return Spot((float(x) - 0.5f) * Pitch, (0.5f - float(y)) * Pitch, 0); };
    // The marks under the arrows, the token's start and the way out lie on the board's face, which is 0.6 thick.
    const auto onFace = [&](int x, int y) { return cell(x, y).moved(0, 0, -0.27f); };
    const char* anchors[2][2] = {{"empP1_3", "empP1_5"}, {"empP1_7", "empP1_9"}};
    const char* rotators[2][2] = {{"p1Roto1", "p1Roto2"}, {"p1Roto3", "p1Roto4"}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            holds.place(anchors[y][x], {}, cell(x, y).moved(0, 0, -1.3f)).untouchable();
            holds.decorate(plate(polygon(16, 1.3f), 0.06f, theme().stone), onFace(x, y));
            Prop& rotator = holds.place(rotators[y][x], mazeArrow(Accent), cell(x, y).moved(0, 0, -0.1f));
            rotator.orient(Vec3::forward, Vec3::back).touch({2.4f, 2.4f, 1});
        }
    holds.place("empP1_start", {}, cell(-1, 0).moved(0, 0, -1.3f)).untouchable();
    holds.place("empP1_end", {}, cell(2, 1).moved(0, 0, -1.3f)).untouchable();
    // The token waits on a green disc beside the first arrow, and leaves through a brass ring beside the last. Each
    // has a fixed arrow of ice, as the rule's are, pointing into the maze: the first arrow must point back at it for
    // the token to go in, and the last for it to go out, as two arrows do wherever the token crosses.
    holds.decorate(plate(polygon(16, 1), 0.06f, episode3::Verdigris) +
                       mazeArrow(episode3::Ice).rolled(90).scaled(0.7f).at(0, 0, -0.07f),
                   onFace(-1, 0));
    holds.decorate(ring(0.75f, 1.05f, 0.1f, shining(episode3::Brass), 16) +
                       mazeArrow(episode3::Ice).rolled(-90).scaled(0.7f).at(0, 0, -0.01f),
                   onFace(2, 1));
    Prop& mover =
        holds.place("p1Mover", ball(0.6f, shining(episode3::Brass)), cell(-1, 0).moved(0, 0, -1.3f)).untouchable();
    // A press whose step the arrows do not allow is answered on the token, which stays: a cross lit over it.
    flashWhen(mover.attach("p1MoverRefused", refusedSign(1.1f), Spot(0, 0, -0.8f)), grew(Level54::mazeRefusals));
    // The four buttons move the token up, right, down and left, as their arrows show.
    const float angles[] = {0, 90, 180, -90};
    for (int i = 0; i < 4; ++i) {
        holds.decorate(props::buttonFrame(0.7f), Spot(6.6f, 2.4f - float(i) * 1.6f, -0.4f));
        Prop& button = holds.place(numbered("p1B", i + 1),
                                   props::button(0.7f, glyphs::arrow(theme().ink).rolled(angles[i]).scaled(0.6f)),
                                   Spot(6.6f, 2.4f - float(i) * 1.6f, -0.4f));
        // A press sinks the button deep at once, shrunk into its frame, and lets it rise again over the rest of its
        // second, whether the token could go that way or not: seen from straight ahead, the sinking alone would hardly
        // show.
        const auto pressed = [](float t) { return t < 0.12f ? t / 0.12f : (1 - t) / 0.88f; };
        button.moves([=](float t) { return Spot(0, 0, 0.3f * pressed(t)); })
            .scales([=](float t) { return 1 - 0.25f * pressed(t); })
            // No further round than half the gap to the next button.
            .touch(0.05f);
    }
    for (const char* unused : {"empP1_2", "empP1_4", "empP1_6", "empP1_8", "empP1_10", "empP1_11"})
        holds.place(unused, {}, Spot(0, -3.8f, 0)).untouchable();
    // Once the token is out, the arrows still turn and the buttons still sink, but they change nothing: the maze has
    // opened the compartment's inner door up in the left gallery.
    accentSpentOnceOpened(scene, {namesNumbered("p1Roto", 1, 4), namesNumbered("p1B", 1, 4)}, Level54::doorKey2);
}

/// The lower right door, behind which the first board of stones waits in the ice: the door's key draws the covers from
/// its two columns, and each column raised into its window opens the door half way.
View& buildRightDoor(Scene& scene, View& foot) {
    const Spot door = inCave(DoorX, 0, BackWallZ);
    View& view = scene.view("camDoorRightBottom", point(DoorX - 2, 0, BackWallZ - 25), point(DoorX, 6, BackWallZ));
    foot.zoom("bottomRightZoom", point(DoorX - 4, 0, BackWallZ - 14));
    scene.via("camRightVia", point(14, 12, 34), point(DoorX, 6, BackWallZ));
    scene.decorate(episode3::wall(14, 16, 4).at(-DoorWidth / 2 - 7, 0, 2).withMirror() +
                       episode3::gateway(DoorWidth, DoorHeight + 0.6f),
                   door);
    scene.place("doorRightBottom", props::door(DoorWidth, DoorHeight), door.moved(0, 0, 0.3f))
        .glides({0, DoorHeight + 3, 0})
        .untouchable();
    // The key's place, on a broad post before the door: a square hole in the post's face, the copper door of the key
    // that fits it cut in the stone over it. Set into the face, it is not taken for a lock hung on the post.
    const Spot post = door.moved(0, 0, -7);
    scene.decorate(block({3.4f, 4.6f, 2.4f}, theme().stone) + episode3::copperBand(3.4f).at(0, 4.1f, -1.25f) +
                       plate(0.7f, 0.9f, 0.1f, episode3::Verdigris, 0.03f).at(0, 3.2f, -1.22f),
                   post);
    scene.place("rigthKeyPlace", props::socket(rectangle(1.4f, 1.4f, 0.3f)), post.moved(0, 1.9f, -1.22f))
        .from(view)
        .touch(0.3f);
    scene.place("keyLeftPlaced", doorKey(), post.moved(0, 1.9f, -1.45f)).untouchable();
    const struct {
        const char* column;
        const char* cover;
        float side, from, to;
    } columns[] = {
        {"leftcolumnUp", "columnCoverLeft", -1, Level54::LeftWindowFrom, Level54::LeftWindowTo},
        {"rightcolumnUp", "columnCoverRight", 1, Level54::RightWindowFrom, Level54::RightWindowTo},
    };
    for (const auto& each : columns) {
        const Spot base = door.moved(each.side * (DoorWidth / 2 + 2.4f), 0, -5.5f);
        scene.decorate(prism(8, 1.6f, 0.8f, theme().trim, 0.1f), base);
        constexpr float Tall = 10;
        Prop& column = scene.place(
            each.column, episode3::column(Tall, 2) + box({1.2f, 0.8f, 0.3f}, Accent, 0.1f).at(0, Tall - 1, -1),
            base.moved(0, 0.6f, 0));
        column.from(view);
        const float sink = std::min(column.fingerTravel(Level54::ColumnGain, {0, Tall - 1, 0}, Vec3::down), 8.0f);
        // Touched where it is drawn, and not out over the pot that stands before it.
        column.slides({0, -sink, 0}).touchShape();
        // A column only goes by a drag: a tap on it beats a chevron down its face, the way that it goes.
        Element* const& moved = each.side < 0 ? Level54::leftcolumnUp : Level54::rightcolumnUp;
        showOnTap(column.attach(std::string(each.column) + "Way",
                                glyphs::chevron(shining(Energy)).rolled(180).scaled(1.4f), Spot(0, Tall - 3, -1.25f)),
                  moved);
        // A copper arm at the column's top points across at the gauge, and moves with it.
        column.decorate(box({0.8f, 0.25f, 0.25f}, Accent, 0.04f).at(-each.side * 1.35f, Tall, -0.6f));
        // The gauge beside the column: a slate strip notched at each quarter of the column's way, and a window framed
        // in ice between the heights at which the column's arm must stand; pale and thin, so that it is not taken for
        // the amber handle that is brought down to it.
        const Spot gauge = base.moved(-each.side * 2.2f, 0, -0.6f);
        const float top = Tall + 0.6f;
        Shape strip = box({0.9f, sink + 1.2f, 0.3f}, theme().panel, 0.05f).at(0, top - sink / 2, 0);
        for (int notch = 0; notch <= 4; ++notch)
            strip += box({0.5f, 0.1f, 0.1f}, theme().ink, 0.02f).at(0, top - sink * float(notch) / 4, -0.2f);
        strip += rim(rectangle(1.1f, sink * (each.to - each.from) + 0.2f), 0.12f, 0.15f, episode3::Ice)
                     .at(0, top - sink * (each.from + each.to) / 2, -0.2f);
        // A chevron under the strip points down, the way that the column goes, as the levers' slots show theirs.
        strip += glyphs::chevron(episode3::Verdigris).rolled(180).scaled(0.7f).at(0, top - sink - 1.3f, -0.2f);
        scene.decorate(strip, gauge);
        Prop& cover = scene.place(each.cover, plate(3, 7, 0.5f, theme().stone, 0.1f), base.moved(0, 3.4f, -1.6f));
        cover.glides({each.side * 4, 0, 0}).touch();
    }
    doorWorks(scene, door, {DoorWidth / 2 + 2.4f, 0.8f, -4.8f});
    Prop& snow = scene.attach("T3SnowDrop", {}, door.moved(-DoorWidth / 2 - 3, 9, -2));
    snow.object().add<ParticleSystem>(episode3::snowDrop(4, 3));
    Prop& snow2 = scene.attach("T3SnowDrop2", {}, door.moved(DoorWidth / 2 + 3, 9, -2));
    snow2.object().add<ParticleSystem>(episode3::snowDrop(4, 3));
    view.zoomArea("rightDoorZoom", door.moved(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 2});
    return view;
}

/// A board of nine stones set into a wall of blue ice: tapped two by two they exchange places. Beside it the builders
/// carved each stone in its place.
View& buildBoard(Scene& scene, const Spot& face, std::string_view camera, const char* const pieces[9],
                 const char* const places[9], int firstSymbol) {
    scene.decorate(
        episode3::iceBlock({18, 16, 4}).at(2, -8, 2.2f) + plate(8.4f, 8.4f, 0.4f, theme().panel, 0.1f).at(0, 0, 0.2f) +
            episode3::copperBand(8.6f).at(0, 4.4f, 0) + boardCarving(firstSymbol).scaled(0.7f).at(7.4f, 0.6f, 0),
        face);
    Prop& frame = scene.attach(std::string(camera) + "Frame", {}, face);
    frame.untouchable();
    View& view = frame.closeUp(camera, {14.6f, 11.8f}, {2.6f, -1, 0});
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {2.6f, 2.6f});
        scene.place(places[i], {}, face.moved(cell.x, cell.y, -0.6f)).untouchable();
        const Vec2 at = gridCell(Level54::StartOrder[std::size_t(i)], 3, 3, {2.6f, 2.6f});
        Prop& stone = scene.place(
            pieces[i], box({2.3f, 2.3f, 1}, theme().stone, 0.15f) + stoneFace(firstSymbol, i).at(0, 0, -0.55f),
            face.moved(at.x, at.y, -0.6f));
        // Touched where it is drawn: a box round each stone reached over its neighbours when the board is seen from
        // below.
        stone.orient(Vec3::forward, Vec3::back).from(view).touchShape();
    }
    return view;
}

/// A small niche shut by a slate door, with a key in it. The key is not to be had before the door opens, so the door
/// stops no touch.
void keyNiche(Scene& scene, View& view, const Spot& at, const char* door, const char* key, Level54::Items item) {
    scene.decorate(hollow(3.6f, 3.6f) + episode3::copperBand(3.6f).at(0, 1.6f, -0.05f), at);
    scene.place(key, stairKey(), at.moved(0, -0.4f, 0.4f)).item(Level54::itemKinds[item]).from(view).touch(0.3f);
    scene.place(door, plate(3, 3, 0.3f, theme().stone, 0.1f), at.moved(0, -0.2f, -0.3f))
        .glides({0, 3.2f, 0})
        .untouchable();
}

constexpr const char* Pieces1[9] = {"swapper1", "swapper2", "swapper3", "swapper4", "swapper5",
                                    "swapper6", "swapper7", "swapper8", "swapper9"};
constexpr const char* Places1[9] = {"empS1", "empS2", "empS3", "empS4", "empS5", "empS6", "empS7", "empS8", "empS9"};
constexpr const char* Pieces2[9] = {"swapper2_1", "swapper2_2", "swapper2_3", "swapper2_4", "swapper2_5",
                                    "swapper2_6", "swapper2_7", "swapper2_8", "swapper2_9"};
constexpr const char* Places2[9] = {"empP2_1", "empP2_2", "empP2_3", "empP2_4", "empP2_5",
                                    "empP2_6", "empP2_7", "empP2_8", "empP2_9"};

/// The first board, in the ice behind the lower right door, with the second key's niche below it.
void buildFirstBoard(Scene& scene) {
    const Spot face = inCave(DoorX - 2, 8, BackWallZ + 26);
    View& view = buildBoard(scene, face, "camP3", Pieces1, Places1, 0);
    keyNiche(scene, view, face.moved(7.4f, -4.6f, -0.4f), "doorKeyBottom2", "item_key2", Level54::Items::Key2);
}

/// A gallery off the landing, behind its door, on the side that `side` names (-1 left, 1 right): a hall of slate under
/// the glacier's ice. Returns the view in, and gives the spot of its end wall, which faces whoever comes in.
View& buildGallery(Scene& scene, View& top, float side, const char* door, const char* camera, Spot& endWall) {
    const float heading = side < 0 ? west : east;
    const Spot doorway = Spot(Spindle + Vec3{side * GalleryDoorX, LandingY, 0}).facing(heading);
    constexpr float Length = 24, Width = 34, Height = 18;
    scene.decorate(
        block({Width, 1.2f, Length + 2}, shining(episode3::GlacierBlue.shaded(0.5f))).at(0, -1.2f, Length / 2 + 1) +
            // The gallery reaches out from the landing over the lower doors, on two slate pillars at its end. They
            // are plain shafts bound in copper, with no cap of the builders' columns: its brass knob stood up through
            // the gallery's floor, where it was taken for a thing to pick up.
            (prism(8, 1.6f, LandingY - 1.2f, theme().trim, 0.1f) +
             prism(8, 1.75f, 0.6f, episode3::Verdigris, 0.05f).at(0, LandingY * 0.3f) +
             prism(8, 1.75f, 0.6f, episode3::Verdigris, 0.05f).at(0, LandingY * 0.7f))
                .at(Width / 2 - 2, -LandingY, Length - 3)
                .withMirror() +
            // Its walls are the glacier's own blue ice; the end wall stands back a little, so that the niches that
            // the builders set into it keep their dark backs.
            episode3::iceWall(Length + 2, Height, 3, 4)
                .yawed(90)
                .at(-Width / 2 - 1.5f, 0, Length / 2 + 1)
                .withMirror() +
            episode3::iceWall(Width + 6, Height + 4, 4, 6).at(0, 0, Length + 3) +
            episode3::iceBlock({Width + 6, 5, Length + 4}).at(0, Height, Length / 2) +
            episode3::frozenFall(Width, 3, 9).at(0, Height + 2, 0.5f) +
            episode3::wall(9, 14, 3).at(-GalleryDoorWidth / 2 - 4.5f, 0, 1.5f).withMirror() +
            block({GalleryDoorWidth + 2, 3.4f, 3}, theme().stone).at(0, GalleryDoorHeight, 1.5f) +
            episode3::copperBand(GalleryDoorWidth + 2).at(0, GalleryDoorHeight - 0.2f, -0.05f),
        doorway);
    // Copper chevrons over its grip point down, the one way that it opens.
    Shape face =
        props::door(GalleryDoorWidth, GalleryDoorHeight) + box({2, 0.8f, 0.6f}, Accent, 0.2f).at(0, 1.4f, -0.5f);
    for (int i = 0; i < 3; ++i)
        face += glyphs::chevron(episode3::Verdigris).rolled(180).scaled(1.6f).at(0, 3.6f + 1.3f * float(i), -0.62f);
    Prop& shut = scene.place(door, face, doorway.moved(0, 0, 0.3f));
    shut.from(top);
    // Pushed down, it sinks into the floor. The landing only faces it once the stair has turned, so its pull is set
    // as the landing sees it then, for a finger that keeps hold of the door's grip.
    shut.slidesThenRuns({0, -GalleryDoorHeight - 0.4f, 0}, GalleryDoorPull, 0.75f).touch();
    endWall = doorway.moved(0, 0, Length);
    return scene.view(camera, doorway.moved(0, 0, 7).position, doorway.moved(0, 6, Length).position);
}

/// A copper wheel on a slate face, turned by a circle of the finger.
void buildWheel(Scene& scene, const Spot& at, const char* holder, const char* wheel, const char* camera) {
    scene.decorate(plate(7, 7, 0.6f, theme().panel, 0.1f).at(0, 0, 0.4f) + episode3::copperBand(7).at(0, 3.8f, 0), at);
    Prop& hold = scene.place(holder, {}, at).untouchable();
    hold.closeUp(camera, {8, 8});
    Prop& turned = hold.place(
        wheel, episode3::gear(2.6f, 10, 0.6f, Accent, 0.6f) + plate(polygon(12, 0.6f), 0.8f, shining(episode3::Brass)),
        Spot(0, 0, -0.4f));
    turned.swings(300, Vec3::back).touch(0.3f);
    hold.decorate(glyphs::turnArrow(true, episode3::Verdigris).scaled(1.2f).at(0, -3.6f, -0.2f));
}

void buildLeftGallery(Scene& scene, View& top) {
    Spot end;
    View& in = buildGallery(scene, top, -1, "topLeftDoor", "camTopLeftIn", end);
    buildWheel(scene, end.moved(-8, 7, -0.5f), "wheel1Holder", "leftWheelStart", "camTopWheel");
    in.zoom("topLeftZoom");
    // The compartment at the end wall's right: its cover draws aside for the wheel, its inner door for the maze.
    const Spot box = end.moved(8, 6, -1.5f);
    scene.decorate(hollow(8, 8) + episode3::copperBand(8).at(0, 4.2f, -0.05f), box);
    Prop& holder = scene.place("mine2Holder_2", {}, box).untouchable();
    View& inside = holder.closeUp("camMine2", {8, 7}, {}, 4.4f);
    in.zoom("mine2Zoom");
    // Ice seals the compartment; what it keeps shows dimly through.
    Prop& seal = holder.place("mine2Hider", episode3::iceSeal(7.4f, 7.4f, 0.5f), Spot(0, 0, -0.6f));
    seal.glides({-7.6f, 0, 0})
        .from(in)
        .touch()
        // A tap on the seal walks up to the compartment, as one on the mark before it does.
        .forwardsTo("mine2Zoom");
    // While it holds, whoever walks up to it finds the round arrow of the wheel beside it beating on it: the wheel
    // draws it aside, and no hand does.
    flashWhen(
        seal.attach("mine2HiderWay", glyphs::turnArrow(true, shining(Energy)).scaled(1.6f), Spot(0, 0, -0.8f)),
        [tapped = tappedOn(Level54::mine2Zoom)] {
            return tapped() && Level54::mine2Hider && !LevelBase::wasStamped(Level54::mine2Hider);
        },
        2.4f);
    scene.place("item_DoorBottom", doorKey(), box.moved(0, -0.6f, 0.6f))
        .item(Level54::itemKinds[Level54::Items::KeyDoorBottom])
        .from(inside)
        .touch(0.3f);
    holder
        .place("doorKey2",
               plate(4, 4, 0.3f, theme().panel, 0.1f) + glyphs::arrow(episode3::Verdigris).rolled(-90).at(0, 0, -0.2f),
               Spot(0, -0.6f, -0.2f))
        .glides({0, 4.4f, 0})
        .untouchable();
    scene.via("camActions2", end.moved(0, 10, -22).position, box.position);
    scene.place("note2", props::note(), end.moved(-2, 0.2f, -5).tilted(90)).from(in);
    props::pot(scene, "pot5", end.moved(-13, 0, -6)).from(in);
}

void buildRightGallery(Scene& scene, View& top) {
    Spot end;
    View& in = buildGallery(scene, top, 1, "topRightDoor", "camTopRightIn", end);
    buildWheel(scene, end.moved(-12, 7, -0.5f), "wheel2Holder", "wheel2", "camWheel2");
    in.zoom("topRightZoom");
    // The second board, in the middle of the end wall, behind a slab that the wheel draws up.
    const Spot face = end.moved(-1.5f, 7, -1);
    buildBoard(scene, face, "camP5", Pieces2, Places2, 9);
    in.zoom("topRightPortZoom");
    // The seal rises all the way into the gallery's roof, so that none of it clouds the board's top row.
    Prop& seal = scene.place("topRightHider", episode3::iceSeal(15, 10), face.moved(2.4f, 0, -1.4f));
    seal.glides({0, 16, 0}).from(in).touch();
    // It gives to no hand: a tap on it beats the round arrow of the wheel beside it, which draws it up.
    showOnTap(seal.attach("topRightHiderWay", glyphs::turnArrow(true, shining(Energy)).scaled(2), Spot(0, 0, -0.8f)),
              Level54::topRightHider);
    scene.via("camActionUp", end.moved(0, 10, -24).position, face.position);
    // At the end wall's right, the portal key's niche and the lever whose two doors keep the third key.
    const Spot wall = end.moved(12.5f, 5, -1.5f);
    scene.decorate(hollow(9, 8) + episode3::copperBand(9).at(0, 4.2f, -0.05f), wall);
    Prop& niche = scene.place("mine5Holder", {}, wall.moved(-2.3f, 0, 0)).untouchable();
    // Seen from a step back, so that the key's doors keep within the picture as they swing out.
    View& keys = niche.closeUp("camTopPortalKey", {10.4f, 8}, {2.7f, -0.6f, 0});
    in.zoom("topRightMidZoom");
    scene.place("item_portalKey", props::portalKey(), wall.moved(-2.3f, -0.6f, 0.4f))
        .item(Level54::itemKinds[Level54::Items::PortalKey])
        .from(keys)
        .touch(0.3f);
    niche.place("doorPkey", plate(3.4f, 3.4f, 0.3f, theme().stone, 0.1f), Spot(0, -0.6f, -0.3f))
        .glides({0, 3.6f, 0})
        .untouchable();
    Prop& base = scene.place("empHandle2Holder", {}, wall.moved(2, -0.6f, -0.2f)).untouchable();
    Prop& hinge =
        base.place("handle2Base", box({3.8f, 3.6f, 0.4f}, theme().panel, 0.1f), Spot(0, 0, 1.1f)).untouchable();
    scene.place("item_key3", stairKey(), wall.moved(2, -0.6f, 0.4f))
        .item(Level54::itemKinds[Level54::Items::Key3])
        .from(keys)
        .touch(0.3f);
    // The doors swing out towards the player, clear of the key that they keep.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        hinge
            .place(numbered("handle2door", i + 1), plate(1.8f, 3.2f, 0.3f, theme().stone, 0.05f).at(-side * 0.9f, 0, 0),
                   Spot(side * 1.8f, 0, -1.6f))
            .swings(-side * 100, Vec3::up)
            .untouchable();
    }
    // The lever is a copper bolt across the two doors, drawn to the right; its groove shows the way.
    Prop& lever =
        hinge.place("leverPortal",
                    box({1.4f, 0.8f, 0.6f}, Accent, 0.15f) + rod({0.7f, 0, 0}, {2.6f, 0, 0}, 0.2f, episode3::Verdigris),
                    Spot(-3.2f, -2.2f, -1.6f));
    lever.from(keys);
    const float draw = std::min(lever.fingerTravel(-Level54::LeverGain, {}, Vec3::right), 3.0f);
    hinge.decorate(box({draw + 1.6f, 0.3f, 0.2f}, theme().trim, 0.05f).at(-3.2f + draw / 2, -2.7f, -1.5f) +
                   glyphs::chevron(episode3::Verdigris).rolled(-90).scaled(0.6f).at(-3.2f + draw + 0.4f, -1.6f, -1.5f));
    lever.slides({draw, 0, 0}).touch(0.4f);
    props::pot(scene, "pot6", end.moved(-14, 0, -8)).from(in);
}

/// The portal on its ledge at the cave's back, which the landing faces from the middle stop.
void buildPortal(Scene& scene, View& top) {
    const Spot ledge = Spot(Spindle + Vec3{0, 0, 24}).facing(north);
    scene.decorate(block({26, LandingY, 16}, theme().rock).at(0, 0, 4) +
                       episode3::copperBand(26).at(0, LandingY - 1, -4.05f),
                   ledge);
    episode3::portal(top, ledge.moved(0, LandingY, 4),
                     {.socket = "portalKeyPlace", .placedKey = "portalKeyPlaced", .through = "camPortalInside"});
    // Over the glacier's back wall, seen through the ring, the coast's next height: a snowed peak with the builders'
    // watchtower on its top.
    const Spot peak = inCave(-30, 0, 330);
    scene.decorate(landforms::cliff(220, 110, 54, episode3::Snow) + episode3::iceWall(120, 70, 10, 6).at(40, 0, -30),
                   peak);
    scene.decorate(episode3::drumTower(7, 34), peak.moved(10, 110, 6));
}

/// A crack in the ice between the middle stop and the right one hides a gate; behind it four slots and a small door.
void buildSecret(Scene& scene, View& top) {
    const float heading = 270 + 180 * (Level54::GateFrom + Level54::GateTo) / 2 - 360;
    const Spot gate = roundSpindle(heading, 17, LandingY + 5);
    // The gate's wall of ice on a sill of slate, with the chamber behind it. No ice spans the gate above, so that the
    // chamber's face is seen clear once the gate has risen.
    scene.decorate(episode3::iceBlock({5, 18, 4}).at(6.5f, -5, 2).withMirror() +
                       episode3::iceBlock({3, 16, 5}).at(8, -5, 4.5f).withMirror() +
                       block({14, 5, 9}, theme().trim).at(0, -5, 4.5f) +
                       // The builders framed it as they framed their doors: a copper lintel over the crack and a post
                       // on either side, seen from the landing on the way up to the portal.
                       episode3::copperBand(8).at(0, 7.9f, -0.2f) +
                       box({0.5f, 8, 0.5f}, episode3::Verdigris, 0.05f).at(3.4f, 3.9f, -0.2f).withMirror(),
                   gate);
    scene
        .place("gateSecret",
               episode3::iceBlock({6, 7.5f, 1.2f}) +
                   rod({-1.6f, 2.9f, -0.65f}, {1, -2.5f, -0.65f}, 0.12f, episode3::Verdigris),
               gate.moved(0, 0, 0.4f))
        // It rises clear of the chamber's face, so that nothing clouds the slots once it is open.
        .glides({0, 23, 0})
        .from(top)
        .touch();
    top.zoomArea("secretZoom", gate.moved(0, 3.5f, 1.5f), {6, 7, 1});
    const Spot back = gate.moved(0, 3.5f, 6);
    Prop& face = scene.attach("secretFace", plate(11, 8, 0.6f, theme().panel, 0.1f), back.moved(0, 0, 0.4f));
    face.untouchable();
    View& close = face.closeUp("camSecretClose", {11, 8});
    // Under each slot a brass dot says whether it wants a key; they sit low, where the ice over the gate does not
    // cloud them.
    Shape pattern;
    for (std::size_t i = 0; i < 4; ++i) {
        const float x = -3.9f + 2.6f * float(i);
        scene
            .place(numbered("secretPlace", int(i) + 1), props::closeSocket(polygon(16, 0.8f)),
                   back.moved(x, -1.8f, -0.4f))
            .from(close);
        scene.place(numbered("keySecretPlaced", int(i) + 1), stairKey(0.55f), back.moved(x, -1.6f, -0.7f))
            .untouchable();
        flashWhen(
            scene.attach(numbered("secretPlaceRefused", int(i) + 1), refusedSign(0.8f), back.moved(x, -1.8f, -0.9f)),
            [refused = grew(Level54::slotRefusals), i]() mutable {
                return refused() && Level54::refusedSlot == int(Level54::keySlotAreas.size() + i);
            });
        pattern += (Level54::SecretPattern[i] ? glyphs::dot(episode3::Brass) : glyphs::hollowDot(episode3::Brass))
                       .scaled(0.8f)
                       .at(x, -3.3f, -0.2f);
    }
    scene.decorate(pattern + hollow(3.4f, 3.4f).at(0, 1, -2.2f), back);
    scene.place("doorSecret", plate(3, 3, 0.3f, theme().stone, 0.1f), back.moved(0, 1, -2.5f))
        .glides({0, 3.4f, 0})
        .untouchable();
    // Touched within its hollow, and not down over the slots under it.
    scene.place("note3", props::note(), back.moved(0, 1, -1)).from(close).untouchable().touch({3.2f, 3.2f, 0.6f});
}

} // namespace

template <>
void buildLevelScene<54>() {
    Scene scene(54, Level54::bindings, Level54::zooms, goldenAfternoon());
    buildCave(scene);
    scene.view("camStart", Spot(point(0, 60, -70)).lookingAt(point(0, 10, 40)));
    View& main = scene.view("camMain", point(0, 0, MouthZ), point(0, 12, Spindle.z));
    View& foot = scene.view("camStairs", point(0, 0, FootViewZ), point(0, 3, Spindle.z));
    main.zoom("middleZoom", point(0, 0, FootViewZ + 2));
    View& top = buildStair(scene, foot);
    buildSlots(scene, foot);
    buildIce(scene, foot);
    View& left = buildLeftDoor(scene, foot);
    buildMaze(scene);
    View& right = buildRightDoor(scene, foot);
    buildFirstBoard(scene);
    buildLeftGallery(scene, top);
    buildRightGallery(scene, top);
    buildPortal(scene, top);
    buildSecret(scene, top);
    // The builders lit the cave's mouth with a copper lantern set low on a slate foot, under the eye that looks in;
    // its panes are of ice, and it has long gone out. Whoever came in before left a page on the foot's ledge.
    const Spot lantern = inCave(-4.5f, 0, MouthZ + 19).yawed(-20);
    const Shape cage = cone(6, 0.9f, 1.1f, 0.5f, episode3::Verdigris) +
                       cone(6, 1.05f, 1.25f, 2.2f, glass(episode3::Ice, 0.7f)).at(0, 0.5f) +
                       ringOf(rod({0, 0.5f, 1.1f}, {0, 2.7f, 1.3f}, 0.1f, episode3::Verdigris, 3), 6) +
                       cone(6, 1.7f, 0.15f, 1.3f, episode3::Verdigris.shaded(0.8f)).at(0, 2.7f) +
                       ring(0.3f, 0.55f, 0.15f, shining(episode3::Brass), 10).at(0, 4.3f);
    scene.decorate(block({4, 1.2f, 2.6f}, theme().trim) + episode3::copperBand(4).at(0, 0.2f, -1.35f) +
                       cage.at(0.9f, 1.2f, 0.2f),
                   lantern);
    scene.place("note1", props::note(), lantern.moved(-0.9f, 1.25f, -0.2f).yawed(-15).tilted(80)).from(main);
    // A jar of the lamp's oil, left by the block of ice.
    props::pot(scene, "pot1", inCave(8, 0, MouthZ + 27)).from(main);
    // Seen from the cave's mouth as well as from the stair's foot, and broken from either.
    props::pot(scene, "pot2", inCave(-12, 0, FootViewZ + 10)).from({&foot, &main});
    // Clear of the lever slot over it, which brings its lever down to the pot's mouth.
    props::pot(scene, "pot3", inCave(-DoorX - 9.5f, 0, BackWallZ - 6)).from(left);
    props::pot(scene, "pot4", inCave(DoorX + 8, 0, BackWallZ - 6)).from(right);
    scene.via("camTopLever", Spindle + Vec3{0, LandingY + 12, -4}, Spindle + Vec3{0, LandingY, 30});
    scene.unseen({"Cylinder", "Cube", "Sphere", "Plane", "base_hand_o", "mine4Holder", "doorKey3", "m4double1_1",
                  "m4Solo1_1", "m4triple1_2", "m4triple1_3", "m4triple1_1", "m4double2_2", "m4double2_1",
                  "m4double1_2"});
    for (int i = 1; i <= 21; ++i) scene.unseen({numbered("mine4b", i)});
    scene.finish();
}

} // namespace tolvane
