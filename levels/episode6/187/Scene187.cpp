/*
 * Builds the scene of level 187: the misty valley, the temple with its hall, the views between
 * which the player moves, and the rules that tell when a puzzle's controls are done with.
 * buildLevelScene drives it all. It puts up the valley and the temple first, then makes the views
 * and hands them to the builders that hang stands, doors and pots on them, so a view has to exist
 * before its builder runs. The rules look controls up by name and therefore follow all the
 * placing, and finish() comes last.
 */
#include "levels/episode6/187/Scene187.h"

#include "engine/math/Functions.h"
#include "engine/render/Environment.h"
#include "scenery/Accent.h"

namespace tolvane::mistTemple {

Shape screenWall(float width, float height) {
    // One bay for about every 9 of width, but at least one, as posts and lattice are both counted
    // from it. A side of the hall, 50 wide, gives 50 / 9 = 5.56 and so 6 bays; a wing of 17 gives
    // 2.
    const int bays = std::max(1, int(std::round(width / 9)));
    const Vec3 end{width / 2, 0, 0};
    const float band = height - 6;
    Shape wall = block({width, height, 1.2f}, theme().stone, 0) + block({width, 2.2f, 1.8f}, Slate);
    wall += rowOf(block({1.3f, height + 0.1f, 2.1f}, theme().trim), bays + 1, -end, end);
    wall += block({width, 4.6f, 1.4f}, theme().panel, 0).at(0, band);
    // Six bars to a bay and one more to close the row: 2 bays make 13 bars, of which the first,
    // the seventh and the last vanish inside the posts.
    wall += rowOf(block({0.3f, 4.6f, 1.6f}, theme().stone, 0).at(0, band), bays * 6 + 1, -end, end);
    for (float y : {band - 0.9f, height - 1.4f}) wall += block({width, 1.1f, 1.8f}, theme().trim).at(0, y);
    return wall;
}

Shape roof(float width, float depth, float height) {
    return block({width * 0.86f, 1.2f, depth * 0.86f}, theme().trim) +
           buildings::pagodaRoof(width, depth, height, Slate).at(0, 1.1f);
}

Shape stoneLantern() {
    const Color granite = theme().rock.shaded(1.25f);
    const Shape mullions = ringOf(block({0.4f, 1.8f, 0.4f}, granite, 0).at(0.85f, 5.2f, 0.85f), 4);
    // The points are radius and height. The foot ends at 5.2, where the lamp stands, and the cap
    // starts at 5.2 + 1.8 = 7, so a change to one part's height moves those above it.
    return lathe(6, {{1.7f, 0}, {1.5f, 0.8f}, {0.7f, 1.1f}, {0.6f, 4.2f}, {1.7f, 4.8f}, {1.7f, 5.2f}, {0, 5.2f}},
                 granite) +
           block({1.6f, 1.8f, 1.6f}, shining(buildings::Lamplight), 0).at(0, 5.2f) + mullions +
           lathe(6, {{0, 7}, {2.4f, 7}, {0.9f, 7.9f}, {0.3f, 8.5f}, {0.45f, 8.9f}, {0, 9.5f}}, Slate);
}

Shape bambooClump(int seed) {
    return nature::bamboo(seed).scaled(1.25f) +
           strewn({nature::fern(seed), nature::pebble(seed), nature::grass(seed)}, 6, 2, 7, seed);
}

Shape wisp(float width, float height, float density) {
    constexpr int Sides = 14;
    const Color32 heart = Color32::from(theme().horizon.withAlpha(density));
    const Color32 edge = Color32::from(theme().horizon.withAlpha(0));
    const auto corner = [&](int i) {
        // The radius is 0.5 so that width and height are full extents. The last triangle asks for
        // corner(Sides), which at 360 degrees falls on corner 0 again and closes the fan.
        const Vec2 way = onCircle(0.5f, 360.0f * float(i) / Sides);
        return Vec3{way.x * width, way.y * height, 0};
    };
    Shape patch;
    for (int i = 0; i < Sides; ++i) patch.add({{{}, corner(i), corner(i + 1)}, {heart, edge, edge}, Surface::Veil});
    return patch;
}

void addLight(Prop& element, const Shape& light) {
    constexpr float Sunk = 0.1f;
    // The slide is longer than the light is deep: at value 0 the light lies 0.1 behind, and at
    // value 1 it is at 0.1 - 0.16 = -0.06, just in front, since -z faces the viewer.
    element.slides({0, 0, -1.6f * Sunk}).attach("Light", light.painted(shining(Energy)), {0, 0, Sunk}).castsNoShadow();
}

namespace {

constexpr Vec3 Crossing{0, 0, -10}, InnerGate{0, 0, 42};
constexpr float HallWidth = 48, HallDepth = 50, HallHeight = 30;
constexpr Vec3 BackDoor = TempleDoor + Vec3{0, 0, HallDepth};

/// Lets the bank of mist in the gate sink away as the fog thins.
class MistBank : public Component {
public:
    void onLateFrame() override {
        // The tallest patch of the bank is 60 high round y = 4 and so reaches up to 34. Sunk by 45
        // it ends at -11, out of sight; a taller bank needs a larger value here.
        constexpr float Height = 45;
        // This is 0 at ThickFog and 1 at ThinFog. It is read afresh on every late frame, so the
        // bank keeps no state and rises again if the fog thickens.
        const float lifted = inverseLerp(Level187::ThickFog, Level187::ThinFog, Environment::current().fogDensity);
        object().setLocalPosition(InnerGate + Vec3::down * (Height * lifted));
    }
};

Theme firstLight() {
    Theme theme = themes::mist;
    theme.ground = Color::hex(0x7d8f7c);
    theme.path = Color::hex(0xcfc9bb);
    theme.rock = Color::hex(0x7b8087);
    theme.stone = Color::hex(0xece6d8);
    theme.trim = Color::hex(0xb32f2c);
    theme.panel = Color::hex(0x292d35);
    theme.ink = Color::hex(0xf6f1e4);
    theme.metal = Color::hex(0x858a91);
    theme.foliage = Color::hex(0x55785f);
    theme.blossom = Color::hex(0xc9423a);
    theme.crystal = Color::hex(0xece6d8);
    theme.zenith = Color::hex(0x9aa2b2);
    theme.horizon = Color::hex(0xefe3da);
    theme.sun = {0.52f, 0.43f, 0.36f};
    theme.skyLight = {0.62f, 0.64f, 0.7f};
    theme.groundLight = {0.55f, 0.53f, 0.53f};
    theme.sunDirection = {0.22f, 0.6f, -0.77f};
    theme.fogDensity = Level187::ThickFog;
    return theme;
}

void buildValley(Scene& scene) {
    Terrain land({.center = {0, 60}, .radius = 170, .seed = 187});
    land.pad({0, 0, 22}, 40, 36).pad({0, 0, 130}, 62, 116).path({{0, 0, -80}, Crossing, TempleDoor}, 9);
    scene.decorate(land.shape() + land.meadow(0.6f));
    const std::vector<Shape> stalks{nature::bamboo(1), nature::bamboo(2).scaled(1.3f), nature::bamboo(3, Slate)};
    Shape grove = land.scatter(stalks, {.count = 26, .center = {0, 40}, .radius = 85, .clearance = 8});
    constexpr Vec2 Clumps[] = {{-15, -6}, {16, -3},  {-25, 16}, {26, 20},  {-26, 42},
                               {25, 46},  {-17, 58}, {18, 62},  {-33, 70}, {34, 76}};
    int seed = 0;
    for (Vec2 at : Clumps) grove += bambooClump(++seed).at(land.at(at.x, at.y));
    scene.place("Decor", grove);
    scene.decorate(landforms::skyline(landforms::Skyline::Spires, 187, 700, 330), {0, 0, 220});
    scene.decorate(landforms::moon(120), landforms::inSky(-17, 30));
    scene.emit(effects::motes({30, 10, 50}), {0, 12, 30});

    scene.decorate(buildings::gate(17, 33), Crossing + Vec3{0, 0, -4});
    scene.decorate(buildings::gate(15, 27), InnerGate);
    scene.decorate((stoneLantern().at(7, 0, -18) + stoneLantern().at(9, 0, 78)).withMirror());
    const Shape bank =
        wisp(90, 60, 0.7f).at(0, 4, 6) + wisp(70, 44, 0.6f).at(-8, 4, 3) + wisp(60, 36, 0.5f).at(6, 2, -3);
    scene.place("MistBarrier", bank, InnerGate).castsNoShadow().object().add<MistBank>();
}

Shape storey(float width, float height) {
    return ringOf(screenWall(width, height).at(0, 0, width / 2 - 0.3f), 4);
}

void buildTemple(Scene& scene) {
    // The wings share what the doorway leaves: (48 - 14) / 2 = 17 each. A wing's middle is then at
    // (14 + 17) / 2 = 15.5, and it runs from 7 to the corner at 24.
    constexpr float DoorWidth = 14, DoorHeight = 22, Wing = (HallWidth - DoorWidth) / 2;
    const Shape end = screenWall(Wing, HallHeight).at((DoorWidth + Wing) / 2, 0).withMirror() +
                      block({DoorWidth, HallHeight - DoorHeight, 1.2f}, theme().stone).at(0, DoorHeight) +
                      block({DoorWidth + 3, 1.4f, 2.6f}, theme().trim).at(0, DoorHeight);
    const Shape side = screenWall(HallDepth, HallHeight).yawed(90).at(HallWidth / 2, 0, HallDepth / 2);
    scene.place("Wall", end + end.at(0, 0, HallDepth) + side.withMirror(), TempleDoor);

    const Shape column = prism(8, 1.6f, 1.2f, Slate) + prism(10, 1.1f, HallHeight, theme().trim);
    const Shape crest = disc(2.6f, 0.4f, theme().panel) + ring(2.3f, 2.8f, 0.6f, theme().trim) +
                        glyphs::symbol(16).scaled(3).at(0, 0, -0.4f);
    Shape porch = crest.at(0, 26.4f, -0.8f) + buildings::paving(HallWidth + 8, HallDepth + 20).at(0, 0, HallDepth / 2);
    for (float x : {12, 24}) porch += column.at(x, 0, -5).withMirror();
    for (float z : {18, 42})
        porch +=
            column.at(15, 0, z).withMirror() + block({HallWidth, 1.6f, 1.4f}, theme().trim).at(0, HallHeight - 3, z);
    const Shape rafters =
        rowOf(block({0.8f, 0.9f, HallDepth - 2}, theme().trim, 0), 11, {-20, -1.2f, 0}, {20, -1.2f, 0});
    porch += (block({HallWidth - 2, 0.3f, HallDepth - 2}, theme().stone, 0).at(0, -0.4f) + rafters)
                 .at(0, HallHeight, HallDepth / 2);
    scene.place("HouseEntrance", porch, TempleDoor);

    // The tiers are stacked by hand: the storey that starts at 3 is 20 high and ends at 23, where
    // the next roof sits, and the one at 26 is 18 high and ends at 44, under the last roof. A new
    // height for one means moving all above it.
    const Shape tiers = roof(68, 68, 13) + storey(30, 20).at(0, 3) + roof(48, 48, 11).at(0, 23) +
                        storey(19, 18).at(0, 26) + roof(34, 34, 14).at(0, 44) +
                        cone(6, 0.7f, 0.1f, 12, theme().trim).at(0, 57);
    scene.place("TempleRoof1", tiers, TempleDoor + Vec3{0, HallHeight, HallDepth / 2});
}

/// The key lights a burner that drives off the mist.
void buildKeyBase(View& cross) {
    constexpr Vec3 Foot{-6, 0, 19};
    const Spot face = Spot(Foot + Vec3{0, 5.2f, -0.9f}).yawed(-15).tilted(25);
    // The key on the second stand in buildJigsawStands is cut from the same pentagon. Change both
    // together, or the key no longer looks as if it fits.
    const Outline outline = polygon(5, 1.15f);
    cross.decorate(props::pedestal(3.6f, 1.7f), Foot);
    cross.decorate(plate(polygon(10, 2.1f), 1.2f, Slate, 0.2f), face.moved(0, 0, 1.2f));
    // Touched where it is drawn, and not over the pot beside it.
    cross.place("keyBase1", props::closeSocket(outline), face)
        .place("keyPlaced1", props::key(outline).shape, {0, 0, -0.2f})
        .swings(360, towardsViewer)
        .emit(effects::sparks());
}

// A few steps towards the gate, a lost look round, and back.
Spot wander(float value) {
    // This goes from 0 to 1 and back to 0 as the value goes from 0 to 1. Its square, used for the
    // distance, starts and ends the walk gently.
    const float out = maths::sin(value * Pi);
    // At 0.25 the spot is 18 ahead and turned by -15.6 degrees, at 0.5 it is 36 ahead and looks
    // straight on, and at 0.75 it is back at 18, turned by 15.6.
    return Spot(0, 0, 36 * out * out).yawed(-22 * out * maths::sin(2 * value * Pi));
}

/// A switch on the lantern raises a screen with a note from the back door's threshold.
void buildNoteDoor(View& hall) {
    constexpr float Height = 10;
    // BackDoor is in the scene's space, but what hangs on a view is placed in the view's own,
    // hence the conversion.
    const Spot threshold = hall.local(BackDoor + Vec3{0, 0, -3});
    Prop& footer = hall.place("DoorFooterNote2", block({13.4f, 0.4f, 2.2f}, Slate), threshold);
    const Shape screen = block({12, Height, 0.6f}, theme().stone) +
                         rim(rectangle(12, Height), 0.7f, 0.5f, theme().trim).at(0, Height / 2);
    const Shape grip = box({4.5f, 0.7f, 1.3f}, Accent).at(0, Height + 0.3f);
    // The screen starts at 0.3 - 10 = -9.7 and slides up by 10. Its grip, at 10.3 on the screen,
    // thus starts at 0.6, above the threshold, where it can be taken hold of while the screen is
    // still sunk.
    Prop& door = footer.place("DoorNote2", screen + grip, {0, 0.3f - Height, 0}).slides({0, Height, 0});
    // It is dragged by its grip, or anywhere on the screen, which slides as the grip does; the note on it, as large as
    // a fingertip, is touched on itself, so that a touch beside it still finds the screen.
    door.touch({7, 3, 2}, {0, Height + 0.3f, 0}).touchShape();
    door.place("note2", props::note(), {0, 5, -0.45f}).untouchable().touchShape();

    const Spot lantern{7.8f, 0, 21};
    hall.decorate(stoneLantern(), lantern);
    hall.decorate(block({2.2f, 3.2f, 2.4f}, theme().rock) + props::noteSign().scaled(0.8f).at(0, 2.55f, -1.2f),
                  lantern.moved(0, 0, -0.8f));
    hall.place("NoteDoorSummon", props::button(0.65f), lantern.moved(0, 1.25f, -2)).touch(0.6f);
}

void buildHall(Scene& scene, View& door) {
    View& hall = scene.view("camEntrance", TempleDoor + Vec3{0, 0, 19}, BackDoor + Vec3{0, 11, 0});
    // The way in belongs to the view of the jigsaw door, not to the hall's, so buildJigsawDoor has
    // to run before this.
    door.zoom("zoomEntrance", TempleDoor + Vec3{0, 0, 16});
    // Three points on the way in, at z = -4, 4 and 12 from the doorway, so that the path goes
    // through it between the first two. The points are numbered from 0.
    for (int i = 1; i <= 3; ++i) scene.via("zoomEntrance", i - 1, Spot(TempleDoor + Vec3{0, 12, 8.0f * float(i) - 12}));
    hall.decorate(plate(9, HallDepth - 8, 0.3f, theme().trim.shaded(0.85f), 0).laidFlat(), {0, 0, 4});
    for (float x : {-8.2f, 8.2f})
        hall.decorate(buildings::lantern().scaled(1.3f) + rod({0, 4, 0}, {0, 10, 0}, 0.1f, Slate), {x, 19, 25});
    buildNoteDoor(hall);
    hall.zoom("zoomElevator", BackDoor + Vec3{0, 0, 13});
    props::pot(hall, "Pot20", {-7.8f, 0.2f, 21});
    props::pot(hall, "Pot13", {-10, 0.2f, 26});
}

} // namespace
} // namespace tolvane::mistTemple

namespace tolvane {

template <>
void buildLevelScene<187>() {
    using namespace mistTemple;
    Scene scene(187, Level187::bindings, Level187::zooms, firstLight());
    buildValley(scene);
    buildTemple(scene);

    View& start = scene.view("camMain", {0, 0, -44}, {0, 30, 90});
    View& cross = scene.view("camCross1", Crossing, TempleDoor + Vec3{0, 14, 0});
    View& steps = scene.view("camPreTemple", {0, 0, 45}, TempleDoor + Vec3{0, 22, 0});
    // It has no shape and only carries the spot that wander gives, counted from Crossing: halfway
    // through it is at z = -10 + 36 = 26.
    scene.place("Cross1Ctrl", {}, Crossing).moves(wander);
    start.zoom("zoomCross1");
    cross.zoom("zoomPreTemple", InnerGate + Vec3{0, 0, -8});
    buildJigsawStands(cross);
    buildKeyBase(cross);
    props::pot(start, "Pot10", {-7.5f, 0, 26});
    props::pot(cross, "Pot11", {-14, 0, 29});
    props::pot(steps, "Pot31", {-11, 0, 34});
    props::pot(steps, "Pot21", {11, 0, 33});

    View& door = buildJigsawDoor(scene);
    steps.zoom("zoomA3");
    buildHall(scene, door);
    buildElevator(scene);
    buildTerrace(scene);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A3JigButton", 0, 8), {"A3Handle"}}, Level187::DoorA3);
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 5)}, Level187::B2Door);
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 6)}, Level187::B3Door);
    accentSpentOnceOpened(scene, {namesNumbered("B3Button", 0, 6)}, Level187::B3Stand);
    accentSpentOnceOpened(scene, {namesNumbered("I2Butt", 0, 9), namesNumbered("I2Side", 0, 5), {"I2Handle"}},
                          Level187::PortalFlip);
    accentSpentOnceOpened(scene, {{"I1Button", "SpinnerHandle0", "SpinnerHandle1"}}, Level187::ElevatorTrap1);
    accentSpentOnceOpened(scene, {namesNumbered("Big1Handle", 0, 6)}, Level187::BigTrap0);
    // The first two jigsaws, set all square, also open the note's door: each is done once that and its own have.
    const auto alsoNote = [](Element* const& opened) {
        // A stamp below 0 counts as not yet opened: with 3 on its own door and -1 on the note's,
        // the answer is still false.
        return [&door = opened] { return door->stamp >= 0 && Level187::note3Door->stamp >= 0; };
    };
    for (const std::string& control : namesNumbered("A1JigButton", 0, 8))
        accentSpentWhen(scene[control], alsoNote(Level187::A2Door));
    for (const std::string& control : namesNumbered("A2JigButton", 0, 8))
        accentSpentWhen(scene[control], alsoNote(Level187::A2Slab));
    // Of these two jigsaws only the second has a handle, since the first has a single piece and
    // nothing to select.
    accentSpentWhen(scene["A2Handle"], alsoNote(Level187::A2Slab));
    scene.finish();
}

} // namespace tolvane
