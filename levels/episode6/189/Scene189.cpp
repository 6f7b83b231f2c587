/*
 * Builds the observatory of level 189 and joins it with three other regions into one scene.
 * buildLevelScene applies the theme of each region before calling its builder, because shapes take
 * their colours from theme() while they are made. For the observatory the ridge comes first, then
 * the court, the fork and the two crossings, which hang their zooms on the fork's view. In play,
 * RegionalSky picks the theme by the camera's position. The helpers outside the unnamed namespace
 * make lamps, tiles and the teleport pad.
 */
#include "levels/episode6/189/Scene189.h"

#include "engine/render/Camera.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// An observatory on a ridge at night: a walled court, and beyond its door the portal to the left and the telescope to
// the right.
namespace tolvane {
namespace scene189 {
namespace {

using namespace solids;

// World positions with y = 0 as the floor. The walls beside the door stand at the same z = 44 as
// Gate, so they move together or not at all.
constexpr Vec3 Gate{0, 0, 44}, Fork{0, 0, 60}, PortalCross{-20, 0, 104}, SelectorCross{78, 0, 152};
// These sites lie on the two round floors: PortalSite is about 23 from the centre of a floor of
// radius 38, and Eyepiece is 15 from the centre of one of radius 42.
constexpr Vec3 Eyepiece{30, 0, 165}, Teleporter{30, 0, 141}, PortalSite{-48, 0, 166}, MakerSite{-51, 0, 129};

// Starts from the stock night theme and replaces some values; the rest stay as they are there. The
// sun's direction has a length of almost 1, since 0.31 + 0.36 + 0.32 = 0.99.
constexpr Theme observatoryTheme() {
    Theme night = themes::night;
    night.ground = Color::hex(0x566690);
    night.trim = Color::hex(0xb86f56);
    night.stone = Color::hex(0xdcdce8);
    night.zenith = Color::hex(0x060a24);
    night.horizon = Color::hex(0x27386e);
    night.sun = {0.52f, 0.5f, 0.5f};
    night.groundLight = {0.5f, 0.49f, 0.6f};
    // From the south-east, since the eyepiece is seen from the east.
    night.sunDirection = {0.56f, 0.6f, -0.57f};
    night.fogDensity = 0.0011f;
    night.clouds = 0;
    return night;
}

constexpr Theme minesTheme() {
    Theme mines = themes::sunset;
    mines.ground = Color::hex(0xa8807a);
    mines.path = Color::hex(0xd2b09a);
    mines.rock = Color::hex(0x8e6468);
    mines.crystal = Color::hex(0xc9a0f4);
    return mines;
}

// The order must match builders in buildLevelScene, which pairs the two by index. Entry 0 is the
// observatory at the origin, whose theme also starts the scene.
constexpr struct Region {
    Vec3 origin;
    Theme theme;
} Regions[] = {{{}, observatoryTheme()},
               {MeadowOrigin, themes::morning},
               {MinesOrigin, minesTheme()},
               {IceOrigin, themes::winter}};

/// Gives the sky and the light of the region to which the camera is nearest.
class RegionalSky : public Component {
public:
    // Compares the distance from the camera to each region's origin and applies the theme of the
    // nearest. On a tie min_element returns the earlier entry, and the array is never empty, so
    // the result can be dereferenced.
    void onLateFrame() override {
        const Vec3 eye = CameraControls::mainCamera->object().position();
        std::ranges::min_element(Regions, {}, [&](const Region& region) {
            return distance(region.origin, eye);
        })->theme.apply();
    }
};

void buildRidge(Scene& scene) {
    // The fixed seed gives the same ridge each time, which the hand-placed positions below rely
    // on.
    Terrain land({.center = {5, 95}, .height = -45, .roughness = 5, .hills = 30, .seed = 189});
    land.plateau({5, 0, 110}, 112).plateau({0, 0, 0}, 55);
    // The pads lie under the built floors and reach past the plants on their edges: around the
    // portal 38 + 3 = 41 against 42, and around the telescope, whose pad is centred 8 to the side,
    // 42 + 3 + 8 = 53 against 54.
    land.pad({0, 0, 14}, 60, 70).pad({34, 0, 156}, 54).pad({-42, 0, 144}, 42);
    land.path({Gate, {0, 0, 82}, PortalCross, {-30, 0, 125}});
    // Branches off at (0, 0, 82), a point of the first path, so that the two ways meet without a
    // gap.
    land.path({{0, 0, 82}, {18, 0, 102}, {56, 0, 116}, SelectorCross});
    scene.decorate(land.shape() + land.stones(0.6f));
    scene.decorate(
        land.scatter({nature::crystalPile(1), nature::lanternPlant(2), nature::crystalPile(3), nature::slatedRock(4)},
                     {.count = 46, .center = {5, 110}, .radius = 110, .lowest = -3}));
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 189, 750, 170), {0, -45, 95});
    // land.at finds the spot on the ground for an x and a z, so the houses follow any change to
    // the terrain, which must be shaped before this.
    scene.decorate(buildings::domedHouse(13, 14, theme().stone, true), Spot(land.at(16, 212)));
    scene.decorate(buildings::domedHouse(10, 20, theme().stone, true), Spot(land.at(-66, 96)).facing(-60));
    scene.place("portalHuge", props::portalGate().scaled(5), Spot(130, -52, 440).facing(15).rolled(9));

    constexpr float EarthRadius = 270;
    scene.place("Earth", landforms::planet(EarthRadius, Color::hex(0x3f8fee), Color::hex(0x9ad8a8), 3),
                landforms::inSky(12, 31));
    scene.decorate(landforms::planet(46, Color::hex(0x58c8a0), Color::hex(0xa8e67c)), landforms::inSky(-90, 42));
    // EarthWater is an element of the level that gets no shape here, as the planet above is built
    // in one piece.
    scene.unseen({"EarthWater"});
}

/// Rings within rings round a small sun, on a column.
Shape armillary() {
    // The second half is the same ring turned about, which gives the hoop its other side. Scaled
    // by 0.88, a hoop has an outer radius of 2.51 and so just fits within the 2.5 of the upright
    // one. The group is lifted to 9.8, where the lowest point of a hoop, 9.8 - 2.85 = 6.95, meets
    // the top of the pedestal.
    const Shape half = ring(2.5f, 2.85f, 0.2f, theme().trim, 16), hoop = half + half.yawed(180);
    return props::pedestal(7, 1.8f) + (hoop + hoop.yawed(80).scaled(0.88f) + hoop.tilted(70).rolled(23) +
                                       ball(0.8f, shining(buildings::Lamplight)))
                                          .at(0, 9.8f);
}

/// A round floor, inlaid with the orbits of a few worlds and edged with crystals where no way leads.
Shape orbitFloor(float radius) {
    // The inlay is drawn upright, where rolled turns it about its centre, and is laid flat as a
    // whole at the end.
    Shape inlay = glyphs::symbol(13, theme().trim).scaled({13, 13, 1});
    for (int orbit = 1; orbit <= 4; ++orbit) {
        // The orbits lie at 0.3, 0.5, 0.7 and 0.9 of the radius. The turn of 62 degrees for each
        // orbit keeps its four worlds out of line with those of the next: modulo 90 the offsets
        // are 62, 34, 6 and 68.
        const float reach = radius * (0.1f + 0.2f * float(orbit));
        inlay += ring(reach - 0.25f, reach + 0.25f, 0.04f, theme().trim, 64);
        for (float angle = 0; angle < 360; angle += 90)
            inlay += (disc(1.7f, 0.06f, theme().panel) + disc(1, 0.09f, shining(theme().crystal.shaded(0.8f))))
                         .at(0, reach)
                         .rolled(angle + 62 * float(orbit));
    }
    Shape floor = buildings::roundPaving(radius) + inlay.laidFlat().at(0, buildings::FloorTop);
    // Six plants, 16 degrees apart from -64 to 16, so they edge an arc of 80 degrees and leave the
    // rest open.
    for (int seed = 0; seed < 6; ++seed)
        floor += (seed % 2 ? nature::lanternPlant(seed) : nature::crystalPile(seed))
                     .at(0, 0, radius + 3)
                     .yawed(16 * float(seed - 4));
    return floor;
}

// The dark plate sits on the front at z = -1. The mark is left out, because in the frames it is an
// element of its own.
Shape cube() {
    constexpr float Side = 2;
    return box(Vec3::one * Side, Accent, 0.14f) + plate(1.55f, 1.55f, 0.03f, theme().ink, 0).at(0, 0, -Side / 2);
}

// Kinds other than CircleCube get the triangle. At z = -1.03 the mark lies just before the dark
// front of a cube that shares its origin.
Shape cubeMark(int kind) {
    return (kind == Level189::CircleCube ? glyphs::symbol(6, Color::hex(0x2f62c4))
                                         : glyphs::triangle(Color::hex(0xb8344c)))
        .scaled(1.15f)
        .at(0, 0, -1.03f);
}

/// Four stacks before a board. Its crest says which cubes belong here, and a number under each stack how many.
void buildCubeFrame(View& court, std::string_view side, int firstStack, const Spot& spot) {
    // Step is the cube's side of 2 plus a gap of 0.02. Top = 6.6 + 4 * 2.02 + 0.6 = 15.28 leaves a
    // margin above four cubes, so the 4 must follow StackHeight if that ever changes.
    constexpr float Pitch = 2.5f, Shelf = 6.6f, Step = 2.02f, Top = Shelf + 4 * Step + 0.6f;
    constexpr int Height = Level189::StackHeight;
    // The crest takes its kind from the lowest slot of the frame's first stack: entry 0 for the
    // left frame and 16 for the right one. That entry of I1Correct must therefore hold the kind
    // which the frame asks for.
    const int kind = Level189::I1Correct[firstStack * Height];
    Shape body = block({12.4f, 0.9f, 5.6f}, theme().trim) + block({11, Shelf - 0.4f, 4}, theme().stone) +
                 block({11.6f, 0.4f, 4.4f}, theme().trim).at(0, Shelf - 0.45f) +
                 block({11, Top, 1}, theme().stone).at(0, 0, 1.9f) +
                 block({11.6f, 0.5f, 1.8f}, theme().trim).at(0, Top, 1.9f);
    body += (disc(1.9f, 0.9f, theme().trim, 16) + disc(1.55f, 0.95f, theme().ink, 16) +
             cubeMark(kind).scaled({1.6f, 1.6f, 0.93f}))
                .at(0, Top + 1.6f, 1.7f);
    Prop& frame = court.place("I1" + std::string(side) + "Frame", body, spot);
    frame.closeUp("camI1" + std::string(side), {10.6f, 14.6f}, {0, 11.2f, -1.8f});
    court.zoom("zoomI1" + std::string(side));

    for (int stack = firstStack; stack < firstStack + 4; ++stack) {
        const float x = gridCell(stack - firstStack, 4, 1, {Pitch, 0}).x;
        // Counted from the solution table itself, so the number shown cannot disagree with it.
        // Stack 5 counts the entries 20 to 23.
        const auto wanted = std::ranges::count(std::span(Level189::I1Correct).subspan(stack * Height, Height), kind);
        frame.decorate(plate(2.2f, 4 * Step, 0.1f, theme().panel, 0), {x, Shelf + 2 * Step, 1.4f});
        frame.decorate(props::socket(rectangle(1.7f, 1.7f)).shape.laidFlat(), {x, Shelf - 0.05f});
        frame.decorate(disc(0.9f, 0.1f, theme().panel) + glyphs::numeral(int(wanted)).at(0, 0, -0.1f),
                       {x, Shelf - 1.6f, -2});
        // The level stretches the target, whose local z is therefore upwards.
        frame.place(numbered("I1Target", stack), {}, {x, Shelf})
            .touch({Pitch / Level189::StackTargetWidth, 5 * Step, 2}, {0, 2.5f * Step, 0})
            .orient(Vec3::forward, Vec3::up, Vec3::right, Vec3::right);
        // Centres the cube in its slot: level 0 lies at 6.6 + 1.01 = 7.61 and level 3 at 13.67.
        // The cube and both marks share the slot and the number, padded to two digits to match the
        // element names.
        for (int level = 0; level < Height; ++level) {
            const Spot slot{x, Shelf + Step * (float(level) + 0.5f)};
            frame.place(numbered("I1Cube", stack * Height + level, 2), cube(), slot);
            frame.place(numbered("I1CubeCircle", stack * Height + level, 2), cubeMark(Level189::CircleCube), slot);
            frame.place(numbered("I1CubeTriangle", stack * Height + level, 2), cubeMark(Level189::TriangleCube), slot);
        }
    }
}

View& buildCourt(Scene& scene) {
    View& court = scene.view("camMain", {0, 0, -10}, {0, 19, 60});
    // The right half of the court only, as withMirror below adds the left. The front wall covers x
    // from 7 to 29 and leaves the middle free for the door; the side wall covers z from -20 to 44
    // and so meets it at the corner.
    const Shape wing =
        buildings::wall(22, 11).at(18, 0, 44) + buildings::wall(64, 7).yawed(90).at(29, 0, 12) +
        rowOf(buildings::pillar(15, 1.5f) + buildings::lantern().at(0, 15), 4, {29, 0, -16}, {29, 0, 44});
    const Shape compass = glyphs::symbol(13, theme().trim).scaled({13, 13, 1}) +
                          ring(7.4f, 8.1f, 0.04f, theme().panel, 24) +
                          clues::ticks(12, 1, theme().panel).scaled({8.6f, 8.6f, 1});
    // Paving, walls and compass are one element under the name Cube, which the level base expects.
    scene.place("Cube", buildings::paving(60, 66).at(0, 0, 13) + wing.withMirror() +
                            compass.laidFlat().at(0, buildings::FloorTop, 15));

    // The door is a child of its frame and sinks by 15.4 of its 15.5, so a sill of 0.1 remains.
    // The marks on it are those of the two cube frames.
    Prop& footing = scene.place("DoorFooter0", props::doorFrame(10, 15.5f), Gate);
    const Shape marks = cubeMark(Level189::CircleCube).at(-0.8f, 0) + cubeMark(Level189::TriangleCube).at(0.8f, 0);
    footing
        .place("Door0",
               props::door(10, 15.5f) + (disc(3.3f, 0.8f, theme().stone) + marks.scaled({1.7f, 1.7f, 0.8f})).at(0, 9))
        .glides({0, -15.4f, 0});

    // The second number is the first stack: the left frame gets stacks 0 to 3 and the right one 4
    // to 7, which together cover the 32 cubes.
    buildCubeFrame(court, "L", 0, Spot(-13, 0, 47).yawed(-14));
    buildCubeFrame(court, "R", 4, Spot(13, 0, 47).yawed(14));
    // The two kinds have to be 1 and 2, since kind - 1 numbers the pickups 0 and 1 and steps from
    // Items::I1Cube0 to its neighbour. Both pickups lie at the same spot in the left frame.
    for (int kind : {Level189::CircleCube, Level189::TriangleCube})
        scene["I1LFrame"]
            .place(numbered("I1CubePickup", kind - 1), cube() + cubeMark(kind), {0, 3})
            .item(Level189::itemKinds[int(Level189::Items::I1Cube0) + kind - 1]);
    court.zoom("zoomCross0", Gate + Vec3{0, 0, 6});
    props::pot(court, "Pot11", {-11.5f, 0, 32});
    props::pot(court, "Pot12", {12.5f, 0, 34});
    return court;
}

void buildPortalCross(Scene& scene, View& fork) {
    View& cross = scene.view("camPortalCross", PortalCross, {-52, 13, 148});
    fork.zoom("zoomPortalCross", {-12, 0, 96});
    scene.via("zoomPortalCross", 0, {-3, 12, 84}, {-40, 13, 148});
    scene.decorate(orbitFloor(38), {-42, 0, 144});
    // The sites are world positions, while places in a view are relative to it, so they are
    // converted first.
    buildKeyMaker(cross, cross.local(Spot(MakerSite).facing(-58)));
    buildPortal(cross, cross.local(Spot(PortalSite).facing(-24)));

    // A cupboard whose stone front sinks into its base.
    const Spot shrine = Spot(21, 0, 32).yawed(28);
    cross.decorate(
        block({5.4f, 5, 4}, theme().stone) + block({0.8f, 4.4f, 3.6f}, theme().stone).at(2.1f, 5).withMirror() +
            block({4, 4.4f, 0.5f}, theme().panel).at(0, 5, 1.4f) + buildings::pagodaRoof(7, 6, 3).at(0, 9.4f),
        shrine);
    // The front spans y from 5 to 9.4 on a base that is 5 high. Gliding down by 4.5 puts it
    // between 0.5 and 4.9, wholly inside the base, and uncovers the note behind it.
    cross
        .place("note2Door", touchable(box({3.5f, 4.4f, 0.5f}, Accent) + ring(0.6f, 0.9f, 0.35f, theme().panel, 8)),
               shrine.moved(0, 7.2f, -1.4f))
        .glides({0, -4.5f, 0});
    cross.place("note2", props::note(), shrine.moved(0, 6.6f, -0.3f).tilted(8));
}

void buildSelectorCross(Scene& scene, View& fork) {
    View& cross = scene.view("camSelectorCross", SelectorCross, {30, 20, 152});
    fork.zoom("zoomSelectorCross", {13, 0, 97});
    scene.via("zoomSelectorCross", 0, {52, 12, 110}, {20, 22, 165});
    scene.decorate(orbitFloor(42), {42, 0, 156});
    buildTelescope(scene, cross, Spot(Eyepiece).facing(west));

    // Pad, beam and particles share this spot, so the teleporter can be moved or turned as one.
    const Spot site = Spot(Teleporter).facing(west);
    const Shape horn = tube({{7, 0, 0}, {7.6f, 6, 0}, {7, 12, 0}, {5, 17, 0}}, 0.6f, theme().trim) +
                       ball(1, shining(Energy)).at(4.7f, 17.6f);
    scene.place("ShortTele0", teleportPad() + horn.withMirror() + horn.yawed(-90), site);
    scene
        .place("ShortTeleSound",
               cone(16, 4.6f, 3, 70, glow(Energy, 0.22f)) + cone(16, 2.6f, 1.4f, 70, glow(Energy, 0.22f)) +
                   prism(16, 4.6f, 0.1f, shining(Energy)).at(0, 0.7f),
               site)
        .castsNoShadow();
    // A particle rises 9 units a second for 3 seconds, thus 27 units, and about 30 * 3 = 90 are
    // alive at a time.
    scene.attach("TeleportParticles1", {}, site)
        .emit({.rate = 30,
               .lifetime = 3,
               .area = {4, 0.5f, 4},
               .velocity = {0, 9, 0},
               .swirl = 90,
               .startSize = 0.8f,
               .endSize = 0.2f,
               .startColor = Energy,
               .additive = true});
    // Three destinations share one point on the pad. The zooms get the world position, unlike
    // objects placed in the view.
    for (const char* teleport : {"zoomACross", "zoomMines", "zoomCCross"})
        cross.zoom(teleport, Teleporter + Vec3{0, 1, 0});
    // High enough that the way down to each side clears its mountains.
    scene.via("viaShortTele", Spot(Teleporter + Vec3{0, 2600, 0}).facing(west));
    scene.via("camSelectorCinema", Teleporter + Vec3{32, 11, -3}, Teleporter + Vec3{0, 13, 1});

    Prop& pedestal = cross.place("pedestalTall0", props::pedestal(7, 2.3f), {17, 0, 25});
    pedestal.place("note1", props::note(), Spot(0, 8.3f).yawed(40));
    // Encloses the note, which stands at 8.3 on the same pedestal. The glide takes its foot from
    // 6.6 to -6.4, below the floor, and leaves the note free.
    Prop& crystal = pedestal.place("CrystalNote1",
                                   touchable(nature::crystal(2, 5.6f).painted(glass(Accent, 0.6f)), 0.3f), {0, 6.6f});
    crystal.glides({0, -13, 0});
}

void buildObservatory(Scene& scene) {
    buildRidge(scene);
    buildCourt(scene);
    // Made before the two crossings, because their builders add the zooms that lead to them to
    // this view.
    View& fork = scene.view("camCross0", Fork, {0, 22, 140});
    scene.decorate(armillary(), {0, 0, 104});
    for (Vec3 foot : {Vec3{-24, 0, 90}, {34, 0, 98}, {-13, 0, 114}, {52, 0, 184}})
        scene.decorate(buildings::lamp(), foot);
    props::pot(fork, "Pot13", {-5, 0, 45});
    scene.attach("Stardust", {}, {0, 14, 110}).emit(effects::motes({90, 14, 90}, Color::hex(0xbfd8ff)));
    buildPortalCross(scene, fork);
    buildSelectorCross(scene, fork);
}

} // namespace

Prop& placeLamp(Place& face, std::string_view name, const Shape& light, const Spot& spot) {
    // The lamp rests 0.12 behind its spot, hidden by the face, and slides by -0.17 to end 0.05
    // before it. Negative z points towards the viewer.
    constexpr float Behind = 0.12f;
    Prop& lamp = face.place(name, {}, spot.moved(0, 0, Behind)).slides({0, 0, -Behind - 0.05f});
    // An object of its own, which the element's darkening highlight does not reach.
    lamp.attach("Light", light.painted(shining(Energy))).castsNoShadow();
    return lamp;
}

// The rim is slightly deeper than the plate, so it stands out from it. touchedByShape makes taps
// follow the outline.
Model darkTile(const Outline& outline) {
    Model tile(plate(outline, props::TileDepth, lerp(theme().panel, theme().metal, 0.35f), 0.05f) +
               rim(outline, 0.06f, props::TileDepth + 0.02f, Accent));
    tile.touchedByShape = true;
    return tile;
}

void makeSelectable(Prop& tile, const Outline& outline) {
    tile.slides({0, 0, -TileLift});
    // A white plate 0.15 larger than the tile and set behind it, so that it shows as a bright edge
    // round the outline. As a child of the tile it moves along with the slide.
    tile.attach("Edge", plate(inset(outline, -0.15f), 0.05f, shining(Color::white), 0), {0, 0, 0.07f}).castsNoShadow();
}

// Two steps, 0.4 and 0.7 high. The markings are drawn upright, then laid flat on the upper step at
// 0.7, the height at which the telescope's beam starts too.
Shape teleportPad() {
    return prism(16, 8.4f, 0.4f, theme().trim) + prism(16, 6.2f, 0.7f, theme().panel) +
           (ring(5, 5.5f, 0.05f, shining(Energy), 16) + clues::ticks(8, 1, theme().metal).scaled({3.2f, 3.2f, 1}))
               .laidFlat()
               .at(0, 0.7f);
}

} // namespace scene189

template <>
void buildLevelScene<189>() {
    using namespace scene189;
    Scene scene(189, Level189::bindings, Level189::zooms, Regions[0].theme);
    // One builder for each entry of Regions, in the same order. The loop runs over Regions, so a
    // region added there without a builder would read past the end of this array.
    constexpr void (*builders[])(Scene&) = {buildObservatory, buildMeadow, buildMines, buildIce};
    for (std::size_t region = 0; region < std::size(Regions); ++region) {
        // Must come before the builder, which reads the colours of the current theme as it makes
        // its shapes.
        Regions[region].theme.apply();
        builders[region](scene);
    }
    // The last builder leaves the winter theme in force, so the observatory's is restored before
    // the scene is finished.
    Regions[0].theme.apply();
    scene.attach("Sky").object().add<RegionalSky>();
    scene.finish();
}

} // namespace tolvane
