/*
 * Sets out the last door and its surroundings: the gate, the picture that fills it, the pedestal
 * with the final handle, and the worlds in the sky. buildLastDoor creates the forecourt view
 * first, because the gate's zoom and the pedestal are both placed through it. What appears at the
 * finale is timed by Level186::lasersTimer, so the picture, its motes and the petals start
 * together at Opens, and the worlds follow. The door sign, the keystone and the hatch also serve
 * the builders of the crystal ring.
 */
#include "levels/episode6/186/Scene186.h"
#include "scenery/Reveal.h"
#include "scenery/world/Weathering.h"

// The last door, with Oda behind it, and the eighteen worlds that come out to see it open.
namespace tolvane::valley {
namespace {

using namespace solids;

// Shared by the gate, the picture in it and lastKeystone(). A scale changed in just one of them
// would pull the picture or the beam's target away from the arch.
constexpr float DoorScale = 1.35f;
constexpr float Opens = Level186::PortalLaserTime;

/// The sea and the land of each world on the road, in the order in which they were walked.
constexpr std::uint32_t Worlds[][2] = {
    {0xfbc5a0, 0x8fb283}, {0xe8f0f8, 0xc0654c}, {0xb9a2f0, 0x5aa880}, {0xe6cf7a, 0x4c8f8f}, {0x5fb9a2, 0xf3a9c0},
    {0xe8cf9c, 0x36bcc4}, {0x6f7f98, 0xb4644c}, {0x8f6cb8, 0xd8b8e0}, {0xf4f8ff, 0x98c8f0}, {0xf58f7a, 0x46557f},
    {0xa8aab4, 0x6c6e7a}, {0xe8a8b0, 0x3a7470}, {0x2fa878, 0xf0f4ec}, {0xcf4a3c, 0xe3cf62}, {0x4a4a54, 0x5fe0d8},
    {0x3f4c9c, 0xc0705c}, {0xece8e0, 0xc83c34}, {0x2c3c78, 0xc48468},
};

/// Flat colour, in layers from the back.
Shape painted(const Outline& outline, std::uint32_t color, int layer) {
    // Layers are 0.04 apart and each plate is 0.02 thick, so neighbouring layers never share a
    // surface. Higher layers lie further towards negative z, which is the viewer's side.
    return plate(outline, 0.02f, shining(Color::hex(color)), 0).at(0, 0, -0.04f * float(layer));
}

/// With her stick, and without her hat.
Shape odaWaving() {
    constexpr std::uint32_t Coat = 0xc8483c, Skin = 0xf0c8a8, Hair = 0xb4b4c4, Boots = 0x54423c;
    const Paint sleeve = shining(Color::hex(Coat));
    // The face lies in layer 3 over the larger hair disc in layer 2. The hair's centre is 0.16
    // higher, so it shows round the top of the face but not below the chin.
    return painted({{-0.85f, 0.5f}, {0.85f, 0.5f}, {0.5f, 2.9f}, {-0.5f, 2.9f}}, Coat, 1) +
           painted(rectangle(0.36f, 0.6f), Boots, 0).at(0.3f, 0.3f).withMirror() +
           stroke({{0.35f, 2.7f}, {1.1f, 3}, {1.4f, 3.8f}}, 0.34f, 0.02f, sleeve) +
           stroke({{-0.35f, 2.75f}, {-1.15f, 1.9f}}, 0.34f, 0.02f, sleeve) +
           painted(rectangle(0.1f, 1.9f), Boots, 1).at(-1.25f, 0.95f) +
           painted(polygon(8, 0.23f), Skin, 1).at(1.45f, 3.95f) + painted(polygon(12, 0.55f), Hair, 2).at(0, 3.42f) +
           painted(polygon(8, 0.27f), Hair, 2).at(0, 4.05f) + painted(polygon(12, 0.43f), Skin, 3).at(0, 3.26f);
}

/// What the open door shows: the sun coming up behind a cottage, and who is waiting there.
Shape beyondTheDoor() {
    constexpr float Radius = 8;
    constexpr std::uint32_t Sky[] = {0xffc890, 0xffdca0, 0xffecb8, 0xfffbe0};
    Shape picture;
    int layer = 0;
    // Each disc is 1.7 smaller than the last, with radii 8, 6.3, 4.6 and 2.9, so rings of the
    // darker colours stay visible. They use layers 0 to 3; the lawn therefore starts at 4.
    for (std::uint32_t color : Sky) {
        picture += painted(polygon(24, Radius - 1.7f * float(layer)), color, layer);
        ++layer;
    }
    Outline lawn{{-4, -1.4f}, {1, -1.1f}};
    // The lower edge follows the rim of the sky, so the lawn never sticks out of the round
    // picture. The last point is at 255 degrees, since 260 is only the bound.
    for (float angle = 105; angle <= 260; angle += 15) lawn.push_back(onCircle(Radius, angle));
    picture +=
        painted(lawn, 0x9ccb78, 4) + painted({{-1, -7.9f}, {2.6f, -7.5f}, {-2.9f, -1.6f}, {-3.7f, -1.6f}}, 0xf0e0b4, 5);

    Shape cottage = painted(rectangle(4, 2.6f), 0xfaf3e4, 6).at(0, 1.3f) +
                    painted(rectangle(0.6f, 1.6f), 0xa86850, 6).at(-1.2f, 4) +
                    painted({{-2.4f, 2.5f}, {2.4f, 2.5f}, {1.5f, 4.2f}, {-1.5f, 4.2f}}, 0xb8705a, 7) +
                    painted(rectangle(1, 1.9f), 0x4c8f8f, 7).at(0.6f, 0.95f) +
                    painted(rectangle(0.9f, 0.9f), 0xffdf80, 7).at(-1, 1.4f);
    for (float puff : {0, 1, 2})
        cottage += painted(polygon(8, 0.3f + 0.12f * puff), 0xffffff, 6).at(-1.1f + 0.55f * puff, 5.3f + 0.8f * puff);
    // Her own layers reach from 0 to -0.12, and the shift of -0.3 puts them in front of the
    // cottage, whose foremost layer is at -0.28. Her depth is left unscaled to keep that spacing.
    return picture + cottage.at(-3.9f, -1.7f) + odaWaving().scaled({1.45f, 1.45f, 1}).at(2.9f, -5.2f, -0.3f);
}

/// The hole for the last pip, with a spade in its heap and a can to pour from.
Shape plantingPlace() {
    const Color soil = theme().wood.shaded(0.75f), tin = Color::hex(0x6fa8b0);
    // The heap's profile stops at radius 1.3 and leaves the middle open. The dark disc, with
    // radius 1.5, covers that opening and reads as the depth of the hole.
    const Shape hole = roughened(lathe(9, {{2.6f, 0}, {1.9f, 0.7f}, {1.3f, 0.6f}}, soil), {0.15f, 0.1f, 0.15f}, 1) +
                       disc(1.5f, 0.05f, soil.shaded(0.35f), 9).laidFlat().at(0, 0.75f);
    const Shape spade =
        box({1.3f, 1.9f, 0.12f}, theme().metal).at(0, 1) + rod({0, 1.8f, 0}, {0, 6.2f, 0}, 0.14f, theme().wood) +
        rod({-0.6f, 6.2f, 0}, {0.6f, 6.2f, 0}, 0.14f, theme().wood) +
        plate({{0, 0}, {1.3f, -0.2f}, {1, -0.6f}, {1.2f, -1}}, 0.1f, Color::hex(0xd8403c), 0).at(0, 5.5f);
    const Shape can = cone(10, 1.05f, 0.85f, 2.1f, tin) + rod({-0.8f, 0.5f, 0}, {-2.3f, 2.2f, 0}, 0.17f, tin) +
                      ball(0.36f, theme().metal, 0).at(-2.3f, 2.2f) +
                      tube({{0.9f, 0.5f, 0}, {1.7f, 1.3f, 0}, {1.2f, 2.6f, 0}, {0, 2.1f, 0}}, 0.11f, tin);
    return hole + spade.rolled(10).at(1.2f, 0, 2.2f) + can.at(0.8f, 0, -3.6f);
}

void buildGate(Scene& scene, View& forecourt) {
    const Spot door = Spot(LastDoor).seenFrom(Forecourt);
    // The door's origin is LastDoor.y above the valley floor, so whatever stands on the floor,
    // such as the stairs and the trees, is lowered by that amount.
    scene.decorate(props::portalGate().scaled(DoorScale) + buildings::roundPlatform(19, LastDoor.y + 1) +
                       buildings::stairs(13, LastDoor.y, 22).at(0, -LastDoor.y, -40),
                   door);
    for (float side : {-1, 1})
        scene.decorate(blossomTree(5 + int(side)).scaled(1.15f), door.moved(31 * side, -LastDoor.y, 6));

    // The gate is scaled about its foot, so the height of its opening has to be scaled as well.
    const Spot centre = door.moved(0, props::PortalCentre.y * DoorScale);
    Prop& opening = scene.attach("Beyond", beyondTheDoor().scaled(DoorScale), centre).castsNoShadow();
    growAfter(opening, Level186::lasersTimer, Opens, Opens + 1);
    growAfter(scene.emit(effects::motes({13, 12, 6}, Energy), centre), Level186::lasersTimer, Opens, Opens + 1);

    // The ring itself takes the tap too, and stops the crystal's beam.
    Prop& zoom = forecourt.zoom("zoomPortal", door.moved(0, 0, -15).position);
    // The zoom stands 15 in front of the door, but its touch box belongs round the portal, hence
    // the conversion into the zoom's own space. The beam arrives about 12.8 above the portal's
    // centre, so a much lower box would let it pass.
    zoom.touch({26, 31, 5.6f}, zoom.local(centre).position);
    scene.via("zoomPortal", 0, door.moved(0, 4, -42).lookingAt(centre.position));
    scene.via("camPortal", centre.moved(0, -1, -19));
    scene.via("camThroughPortal", centre.moved(1.5f, -1.5f, -6));
}

void buildLastHandle(Scene& scene, View& forecourt) {
    constexpr float Depth = 12, HatchRadius = 3.8f;
    constexpr Vec2 Pull{0, -2};
    const Vec3 foot = forecourt.world({0, 0, 22}).position;
    scene.decorate(buildings::roundPaving(9), foot);
    addHatch(scene, "pedestalLGround", foot, HatchRadius, forecourt);

    const Spot top = Spot(0, 7.2f, -0.9f).tilted(24);
    const Shape body = prism(20, HatchRadius, 0.5f, theme().stone) + props::pedestal(6, 1.9f).at(0, 0, 1) +
                       (box({5.6f, 4.4f, 1}, theme().stone).at(0, 0, 0.65f) + props::panel({4.8f, 3.7f})).at(top);
    Prop& pedestal = forecourt.place("pedestalL", body, {0, -Depth, 14});
    // It starts Depth below the floor and glides up by the same Depth, so both must change
    // together.
    pedestal.glides({0, Depth, 0});
    pedestal.decorate(
        props::groove(Pull).at(1.1f, 1) + glyphs::chevron(Energy).rolled(180).scaled(0.9f).at(1.1f, -0.1f), top);
    pedestal.decorate(doorSign(), top.moved(-1.2f, 0));
    // The handle starts where the groove does and shares its Pull: from 1 down to -1 on the slab,
    // the way the chevron points.
    pedestal.place("I3Handle", props::handle(Pull, {1.8f, 0.9f}), top.moved(1.1f, 1));
    // The note lies over the door sign, 0.2 nearer to the viewer.
    pedestal.place("note6", touchable(props::note().shape, 0.1f), top.moved(-1.2f, 0, -0.2f).rolled(-5))
        .orient(Vec3::forward, towardsViewer, Vec3::up, Vec3::up);
    scene.via("camI2Cinema", forecourt.world({6, 14, -10}).position, forecourt.world({-1, 12, 26}).position);
}

/// One after another, each with its pear tree, in an arch over the valley.
void gatherWorlds(Scene& scene) {
    constexpr int Count = std::size(Worlds);
    constexpr float Radius = 25, ArchRadius = 340, FirstAt = Opens + 1, Interval = 0.16f;
    constexpr Vec3 ArchCentre{0, 355, 1000};
    // Built upright above the globe's centre, so that rolling it by the world's angle on the arch
    // makes it point outwards from there.
    const Shape tree = rod({0, Radius, 0}, {0, Radius + 9, 0}, 1.2f, Paint(theme().wood, Surface::Celestial)) +
                       ball(7, Paint(theme().foliage, Surface::Celestial)).at(0, Radius + 13);
    for (int i = 0; i < Count; ++i) {
        // Eighteen worlds leave 17 gaps of about 10.8 degrees. On this radius that is some 64
        // between centres, enough for globes 50 across. A single world would divide by zero here.
        const float angle = lerp(-92.0f, 92.0f, float(i) / (Count - 1));
        const Shape globe = landforms::planet(Radius, Color::hex(Worlds[i][0]), Color::hex(Worlds[i][1]), i);
        const Vec2 offset = onCircle(ArchRadius, angle);
        Prop& world = scene.attach("World", globe + tree.rolled(angle), ArchCentre + Vec3{offset.x, offset.y, 0});
        // The worlds start once the door's picture is fully grown. The last one, with i = 17,
        // begins 2.72 after the first and is complete 0.4 later.
        const float at = FirstAt + Interval * float(i);
        growAfter(world.castsNoShadow(), Level186::lasersTimer, at, at + 0.4f);
    }
    ParticleSettings petals = effects::flakes(45, theme().blossom);
    petals.rate = 130;
    growAfter(scene.emit(petals, RingCentre + Vec3{20, 42, -5}), Level186::lasersTimer, Opens, Opens + 1);
}

} // namespace

Shape doorSign() {
    // The pedestal and the ring's desk both carry this sign, so a change here shows on both.
    return ring(0.65f, 0.85f, 0.04f, shining(Energy)) + glyphs::dot().scaled(0.5f);
}

Vec3 lastKeystone() {
    // The offset of 9.5 is measured on the unscaled gate, so it is added before the scale is
    // applied. The crystal's beam is aimed at this point.
    return LastDoor + (props::PortalCentre + Vec3{0, 9.5f, 0}) * DoorScale;
}

void addHatch(Scene& scene, std::string_view name, Vec3 centre, float radius, const View& view) {
    const Shape lid = disc(radius, 0.5f, theme().trim) + ring(radius * 0.55f, radius * 0.65f, 0.56f, theme().stone) +
                      plate(polygon(4, radius * 0.3f), 0.6f, theme().crystal);
    scene.decorate(
        (disc(radius, 0.3f, theme().panel.shaded(0.5f)) + ring(radius, radius + 0.6f, 0.6f, theme().metal)).laidFlat(),
        centre);
    // The lid drops out of the floor and slides away beneath it, clear of what comes up through the hole.
    scene.place(name, lid.laidFlat(), centre).from(view).touch({60, 0.2f, 60}).moves([radius](float value) {
        // What rises under it reaches the floor within a quarter of its way up.
        const float aside = std::clamp((value - 0.1f) / 0.15f, 0.0f, 1.0f);
        // The lid first sinks by 1, which is done at value 0.1, and only then slides, eased at
        // both ends, until 0.25. The slide is 2.3 radii long, more than the two needed to clear
        // the hole: 8.74 for a radius of 3.8. The radius is captured by copy because the motion
        // outlives this call.
        return Vec3::down * std::min(value * 10, 1.0f) +
               Vec3::right * (2.3f * radius * aside * aside * (3 - 2 * aside));
    });
}

void buildLastDoor(Scene& scene, View& cross) {
    // The view looks at a point 2 above the door's foot. It has to exist before the builders
    // below, which place their parts in it.
    View& forecourt = scene.view("camI3", Forecourt, LastDoor + Vec3{0, 2, 0});
    cross.zoom("zoomI3", {17, 0, 135});
    forecourt.decorate(plantingPlace(), {8.2f, 0, 26});
    buildGate(scene, forecourt);
    buildLastHandle(scene, forecourt);
    gatherWorlds(scene);
}

} // namespace tolvane::valley
