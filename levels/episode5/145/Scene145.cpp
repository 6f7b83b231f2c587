#include "levels/episode5/145/Level145.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <array>

// The turning temple, on the lagoon's seventh isle, at dusk. A square temple of pale sandstone stands on the
// sand with a door in each of its two faces, and a wheel on a drum before it turns the whole temple about its middle
// between four rests. Facing the beach its up side opens to a drag: inside, two slabs of circles under sliding
// shutters, the swinging beam on its column, the receiver on the far column and the portal key high on a platform held
// up by two props. Turned half round, its down side shows a door locked by two gears; behind it a third slab that holds
// an axe, a panel of three gears that lights a second beam, and a ball on a pulpit whose beam must visit a grid of nine
// targets in order. Turned a quarter, stairs rise up both flanks and over the roof, and a causeway rises out of the
// channel behind with the portal on it.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level145;

/// The third day at dusk, the blue hour just after the sun has gone down behind the temple: a deep blue sky over a
/// band of rose and amber at the sea's edge, the first stars, the sea dark teal under the last of the light, and the
/// sandstone cool and lavender in the shade. The fill stays high, so that every mark reads as it does by day.
constexpr Theme dusk = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x1c2a5c),
                             .horizon = Color::hex(0xd89c90),
                             .sun = {1.05f, 0.64f, 0.34f},
                             .skyLight = {0.64f, 0.7f, 1.04f},
                             .groundLight = {0.68f, 0.66f, 0.9f},
                             .sunDirection = {-0.32f, 0.06f, -0.95f},
                             .fogDensity = 0.0026f,
                             .clouds = 0.3f});
    colors.water = Color::hex(0x176e70);
    colors.stars = 0.6f;
    return colors;
}();
/// The warm light of the temple's lamps, lit for the evening.
constexpr Color LampLight = Color::hex(0xffc46e);

constexpr float StartZ = 60, WheelZ = 22, TempleZ = -40, Water = -3;
/// The temple: half its side, its walls, its doors. Its up hall lies towards the beach, its down hall behind.
constexpr float Half = 24, WallHeight = 22, DoorWidth = 12, DoorHeight = 18;
/// Eleven steps up each flank, two high and two deep, from the sand to the roof.
constexpr int Steps = 11;
constexpr float StepRise = WallHeight / Steps, StepRun = 2, StepWidth = 10;
/// Beyond the foot of the far flight a channel, and the portal's isle beyond it.
constexpr float ChannelNear = -88, ChannelFar = -114, PortalZ = -126, BridgeRise = 4;
/// The swinging beam crosses the up hall from its column on the right to the receiver's on the left.
constexpr float BeamHeight = 12, BeamZ = -12, ColumnX = 17;
/// The receiver stands this far above the beam's middle line, within its swing.
constexpr float ReceiverPitch = 3.5f;
/// The ball's beam reaches the grid across the down hall; the grid's targets stand these angles apart.
constexpr float GridStep = 8.5f, BallHeight = 15.3f, BallZ = -10;
/// A gear's handle rests at each quarter of the gear's turn, from none to a whole one: a notch at each of those.
constexpr int HandleRests = 4 + 1;

/// Sandstone courses for the temple's walls, with a course of red stone.
Shape templeWall(float width) {
    return episode5::wall(width, WallHeight, 3);
}

/// A lamp of the builders: a lantern of brass and glass under a sea-green cap, hung from a bracket whose back is on
/// the wall at z = 0, with the warm halo that it throws.
Shape wallLantern() {
    const Shape bracket = block({1.1f, 1.4f, 0.3f}, SeaGreen).at(0, 2.4f, -0.15f) +
                          box({0.3f, 0.3f, 2.1f}, SeaGreen, 0.05f).at(0, 3.4f, -1.05f) +
                          rod({0, 3.4f, -2}, {0, 2.75f, -2}, 0.08f, Brass, 4);
    Shape lantern = prism(6, 0.8f, 0.3f, Brass) + prism(6, 0.58f, 1.5f, shining(LampLight)).at(0, 0.3f) +
                    prism(6, 0.8f, 0.16f, Brass).at(0, 1.8f) + cone(6, 0.9f, 0.12f, 0.75f, SeaGreen).at(0, 1.96f);
    for (int k = 0; k < 6; ++k)
        lantern += rod({0, 0.3f, -0.64f}, {0, 1.8f, -0.64f}, 0.06f, Brass, 3).yawed(60 * float(k) + 30);
    const Shape halo = ball(1.7f, glow(LampLight, 0.06f)) + ball(2.6f, glow(LampLight, 0.03f));
    return bracket + (lantern + halo.at(0, 1.05f)).at(0, 0, -2);
}

/// A circle of a slab: a dark lens in a brass collar that reaches out to `outer`, which the glow in front of it
/// lights.
Shape circleLens(float radius, float outer) {
    return disc(radius, 0.25f, theme().panel, 18) + ring(radius, outer, 0.3f, Brass, 18);
}

/// A figure of lit and dark circles in a column, as the slab must show them.
Shape circleFigure(std::span<const int> lit, float pitch) {
    Shape figure;
    for (std::size_t i = 0; i < lit.size(); ++i) {
        const float y = -pitch * float(i);
        figure += lit[i] == 1 ? disc(0.5f, 0.05f, Shell, 16).at(0, y) : ring(0.36f, 0.5f, 0.05f, Shell, 16).at(0, y);
    }
    return clues::plaque(figure.at(0, pitch * float(lit.size() - 1) / 2));
}

/// A small board with an axe's figure in accent: a head flaring to its edge on a short haft.
Shape axeSign() {
    const Outline head{{0, -0.14f}, {0, 0.14f}, {0.45f, 0.36f}, {0.52f, 0.12f}, {0.52f, -0.12f}, {0.45f, -0.36f}};
    return plate(1.7f, 1.7f, 0.12f, theme().wood.shaded(0.75f)) + plate(head, 0.08f, Accent).at(-0.05f, 0.3f, -0.12f) +
           box({0.16f, 1.1f, 0.08f}, Accent, 0.02f).rolled(-20).at(-0.15f, -0.05f, -0.16f);
}

/// The glow of a lit part, which shows while its value stands above the half.
void glowsWhenLit(Prop& on, std::string_view name, const Shape& glow, const Spot& at, Element* const& part) {
    showWhile(on.attach(name, glow, at), [&part] { return part && part->current > 0.5f; });
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -40}, 240, 11);
    land.chasm({ahead(-500, Water - 10, (ChannelNear + ChannelFar) / 2),
                ahead(-60, Water - 10, (ChannelNear + ChannelFar) / 2),
                ahead(60, Water - 10, (ChannelNear + ChannelFar) / 2),
                ahead(500, Water - 10, (ChannelNear + ChannelFar) / 2 - 4)},
               ChannelNear - ChannelFar);
    land.pad(ahead(0, 0, StartZ - 10), 60, 40).pad(ahead(0, 0, TempleZ), 110, 96).pad(ahead(0, 0, PortalZ - 6), 50, 26);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, TempleZ + Half + 2)});
    scene.place("grass2", episode5::dress(land, 26)).untouchable();
    scene
        .place("water", landforms::water(1400, ChannelNear - ChannelFar + 14),
               onWay(0, Water, (ChannelNear + ChannelFar) / 2))
        .untouchable();
    scene.place("BeachStart", plate(16, 30, 0.2f, theme().path, 0.05f).laidFlat(), onWay(0, 0.03f, StartZ + 14))
        .untouchable();
    for (const Vec3 patch : {ahead(-8, 0, StartZ - 6), ahead(12, 0, StartZ - 18), ahead(-20, 0, WheelZ + 4)})
        scene.decorate(shells(10, 24, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Water, 11);
    scene.emit(spray(60), onWay(0, Water + 1, (ChannelNear + ChannelFar) / 2));
    ambience::birds(scene, onWay(-10, 70, TempleZ), 14, Shell);
    for (int i = 2; i <= 5; ++i)
        scene
            .place(numbered("sandRock", i), seaRock(i, 0.5f + 0.12f * float(i)),
                   onWay(-34 + 15 * float(i), 0, StartZ - 2 - 6 * float(i % 3)).yawed(35 * float(i)))
            .untouchable();
    scene.place("leaves1", shrub(5), onWay(18, 0, StartZ - 4)).untouchable();
    for (int i = 1; i <= 3; ++i) {
        Prop& trunk = scene.place(numbered("palm1_", i), palm(i + 3),
                                  onWay(i == 2 ? 26 : -30 + 4 * float(i), 0, StartZ + 8 - 14 * float(i)).yawed(70 * i));
        trunk.untouchable();
        trunk.place(numbered("palmleaves1_", i), {}, {0, 27, 0}).untouchable();
    }
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("rockLime", i), seaRock(20 + i, 1.5f),
                   onWay(-60 + 50 * float(i - 1), Water, ChannelFar + 4 - 4 * float(i)).yawed(50 * float(i)))
            .untouchable();
    for (int i = 1; i <= 2; ++i)
        scene
            .place(numbered("StoneCliff_", i), cliff(70, 26 + 6 * float(i), 24, 30 + i),
                   onWay(i == 1 ? -90 : 90, -1, TempleZ - 10).yawed(i == 1 ? 75 : -75))
            .untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(70, 44 + 12 * float(i), 30, 40 + i),
                   onWay(-130 + 100 * float(i - 1), -3, PortalZ - 90 - 30 * float(i % 2)).yawed(15 * float(i)))
            .untouchable();
}

/// The beach of the start: the drum of the wheel, two barrels washed up by it, and the side marks of the wheel.
View& buildBeach(Scene& scene, View*& wheelOut) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 9, TempleZ));
    View& wheelView = scene.view("camRotator", ahead(-12, 0, WheelZ + 11), ahead(-6, 4, WheelZ - 14));
    wheelOut = &wheelView;
    scene
        .place("TempleSideThingy", block({6, 0.6f, 6}, Coral) + mooring(3).at(2.6f, 0.6f, 2.6f).withMirror(),
               onWay(-10, 0, WheelZ))
        .untouchable();
    // The drum: the wheel lies on it under two lids, which the key in the right one sends aside.
    constexpr float DrumHeight = 7.2f, WheelRadius = 2.4f;
    const Spot drumAt = onWay(-10, 0, WheelZ);
    Prop& drum = scene.place("SpinnerWheel",
                             prism(10, 3.3f, DrumHeight, Sandstone, 0.1f) +
                                 ring(3.2f, 3.8f, 0.5f, SeaGreen, 20).laidFlat().at(0, DrumHeight - 0.2f),
                             drumAt);
    drum.untouchable();
    start.zoomArea("zoomRotator", drumAt.moved(0, DrumHeight / 2, 0), {7.4f, DrumHeight + 1, 7.4f});
    // The rests of the wheel round its rim: a door at the start and the half, the portal at the quarters, and
    // between the last quarter and the start a page, where a hand that waits there is answered.
    drum.decorate(clues::ticks(4, WheelRadius + 0.2f, Shell).laidFlat(), {0, DrumHeight + 0.32f, 0});
    drum.decorate(shellMark(0.8f, Shell).laidFlat(), {0, DrumHeight + 0.32f, -3.35f});
    drum.decorate(props::noteSign().scaled(0.45f).laidFlat().yawed(-36),
                  Spot(0, DrumHeight + 0.32f, 0).yawed(-36 * 1.0f + 360 * 0.85f).moved(0, 0, -3.35f));
    Model wheel = props::dial(WheelRadius, Vec3::up, glyphs::turnArrow(true, Brass).scaled(1.6f));
    wheel.shape = wheel.shape.tilted(90);
    drum.place("SpinnerHandle", std::move(wheel), {0, DrumHeight + 0.1f, 0})
        .orient(Vec3::up, Vec3::up)
        .from(wheelView)
        .touchUpright({2 * WheelRadius + 1, 1.6f, 2 * WheelRadius + 1});
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1 : 1;
        Prop& lid = drum.place(numbered("SpinnerDoor", side + 1),
                               block({WheelRadius + 0.6f, 0.5f, 2 * WheelRadius + 1}, SeaGreen, 0.08f),
                               {x * (WheelRadius + 0.6f) / 2, DrumHeight + 0.7f, 0});
        lid.slides({x * (WheelRadius + 1.4f), 0, 0}).untouchable();
        if (side == 1) {
            Prop& socket =
                lid.place("keyBase", props::socket(rectangle(1.3f, 1.3f)).shape.tilted(90), Spot(0, 0.3f, 0));
            socket.from(wheelView).touch({1.8f, 0.8f, 1.8f});
            socket.place("keyPlaced", props::key(rectangle(1.3f, 1.3f)).shape.tilted(90), Spot(0, 0.2f, 0))
                .untouchable();
        }
    }
    // The two side marks: brass bolts at the quarters of the rim, drawn back when the quarters are freed, each with a
    // lamp that a held wheel lights.
    for (int side = 1; side <= 2; ++side) {
        const float x = side == 1 ? 1 : -1;
        Prop& bolt = scene.place(numbered("SwitchSide", side), box({1.6f, 0.7f, 0.9f}, Brass, 0.08f),
                                 drumAt.moved(x * 1.5f, DrumHeight - 2.2f, -3.3f));
        bolt.slides({x * 1.2f, 0, 0}).untouchable();
        Prop& lamp = bolt.place(numbered("SwitchSide", side) + "Hint", props::light(0.45f, Ochre), {x * 0.2f, 0.4f, 0});
        lamp.untouchable();
        glowsWhenLit(bolt, numbered("SwitchSideGlow", side), ball(0.6f, glow(Shell), 1), {x * 0.2f, 0.6f, 0},
                     side == 1 ? L::SwitchSide1Hint : L::SwitchSide2Hint);
    }
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(-17, 0, WheelZ + 2)}, std::pair{"barrel21", onWay(-18.5f, 0, WheelZ - 2)}})
        props::barrel(scene, name, at).from({});
    return start;
}

/// Where a part of the temple stands: in the frame of one of its halls, whose viewer enters by its door at z = -Half
/// and faces the middle wall at z = 0, x to their right. The up hall is the temple's own frame; the down hall is the
/// same frame turned round.
struct Hall {
    Prop& temple;
    bool down;

    Spot at(float x, float y, float z) const {
        const Spot spot(down ? -x : x, y, down ? -z : z);
        return down ? spot.yawed(180) : spot;
    }
    Vec3 world(float x, float y, float z) const { return temple.world(at(x, y, z)).position; }
};

/// The temple's shell: the four walls with a door in the up and down faces, the middle wall between the halls, the
/// floors and the roof, with its stepped crest and the ring on its ceiling that turns with nothing.
void buildShell(Prop& temple) {
    constexpr float Side = (2 * Half - DoorWidth) / 2;
    for (const float z : {-Half, Half}) {
        temple.decorate(templeWall(Side).at(DoorWidth / 2 + Side / 2, 0, z).withMirror());
        temple.decorate(block({DoorWidth + 0.2f, WallHeight - DoorHeight, 3}, Sandstone).at(0, DoorHeight, z) +
                        box({DoorWidth + 1.4f, 1, 3.6f}, Coral, 0.1f).at(0, DoorHeight + 0.5f, z));
    }
    temple.decorate(templeWall(2 * Half + 3).yawed(90).at(Half, 0, 0).withMirror());
    temple.decorate(templeWall(2 * Half).at(0, 0, 0));
    temple.decorate(plate(2 * Half, 2 * Half, 0.3f, Sandstone.shaded(0.85f), 0.05f).laidFlat().at(0, 0.05f, 0));
    // The roof, and on it two low steps of the builders' crest, kept low for whoever walks over it.
    temple.decorate(block({2 * Half + 3, 1.2f, 2 * Half + 3}, Sandstone).at(0, WallHeight) +
                    box({2 * Half + 3.6f, 0.8f, 2 * Half + 3.6f}, SeaGreen, 0.1f).at(0, WallHeight + 0.2f) +
                    block({26, 1.2f, 26}, Sandstone.shaded(0.95f)).at(0, WallHeight + 1.2f) +
                    shellMark(5).laidFlat().at(0, WallHeight + 2.45f, 0));
    // Shells in brass over the doors, so that the two faces are told apart by the number of their shells.
    temple.decorate(shellMark(3).at(0, DoorHeight + 2, -Half - 1.6f));
    temple.decorate(
        (shellMark(2.4f).at(-1.8f, 0) + shellMark(2.4f).at(1.8f, 0)).yawed(180).at(0, DoorHeight + 2, Half + 1.6f));
    // Lamps lit for the evening on either side of each door, and on the middle wall of each hall, turning with it.
    for (const float x : {-1.0f, 1.0f}) {
        temple.decorate(wallLantern().scaled(1.3f), Spot(x * 8.2f, 12.8f, -Half - 1.5f));
        temple.decorate(wallLantern().scaled(1.3f), Spot(-x * 8.2f, 12.8f, Half + 1.5f).yawed(180));
        temple.decorate(wallLantern(), Spot(x * 4.95f, 8, -1.5f));
        temple.decorate(wallLantern().scaled(1.1f), Spot(-x * 6.5f, 11, 1.5f).yawed(180));
    }
    temple
        .place("CellingDeco", box({2 * Half - 2, 0.6f, 1.2f}, SeaGreen, 0.05f).at(0, WallHeight - 1, -Half / 2) +
                                  box({2 * Half - 2, 0.6f, 1.2f}, SeaGreen, 0.05f).at(0, WallHeight - 1, Half / 2))
        .untouchable();
    // Near the up door, overhead of whoever comes in, so that the views into the hall do not meet a sliver of it.
    Prop& rotator = temple.place("CircleRotator", {}, {0, WallHeight - 0.5f, -Half + 6});
    rotator.untouchable();
    rotator.place("Empty", {}, {}).untouchable();
    rotator.place("Circle", ring(2.2f, 2.8f, 0.3f, Brass, 24).laidFlat(), {}).untouchable();
}

/// The stairs up both flanks: eleven steps from the sand to the roof, which rise out of the ground at a quarter turn.
void buildStairs(Scene& scene, Prop& temple) {
    for (int k = 0; k < 2 * Steps; ++k) {
        const int step = k % Steps;
        const float side = k < Steps ? 1 : -1;
        const float height = StepRise * float(step + 1);
        const float x = side * (Half + 1.5f + StepRun * (float(Steps - 1 - step) + 0.5f));
        Prop& prop = temple.place(numbered("TempleStair_", k, 2),
                                  block({StepRun, height, StepWidth}, Sandstone) +
                                      box({StepRun + 0.1f, 0.3f, StepWidth + 0.2f}, Coral, 0.05f).at(0, height - 0.15f),
                                  {x, -height - 0.1f, 0});
        prop.glides({0, height + 0.1f, 0}).untouchable();
    }
    // A low rail along the roof's edge over the flights, for the look of a way that is meant to be walked.
    temple
        .place("TempleRaling1",
               rod({Half + 1.2f, WallHeight + 1.2f, -StepWidth / 2}, {Half + 1.2f, WallHeight + 1.2f, StepWidth / 2},
                   0.2f, SeaGreen),
               {})
        .untouchable();
    temple
        .place("TempleRaling2",
               rod({-Half - 1.2f, WallHeight + 1.2f, -StepWidth / 2}, {-Half - 1.2f, WallHeight + 1.2f, StepWidth / 2},
                   0.2f, SeaGreen),
               {})
        .untouchable();
    (void)scene;
}

/// The up side: its door, which a drag pulls down into its footing, and the first page on the step before it.
View& buildUpFace(Scene& scene, Prop& temple, View& wheel, const View& start) {
    const Hall up{temple, false};
    View& face = scene.view("camTemple", up.world(0, 0, -Half - 22), up.world(0, 9, -Half));
    Prop& footing = temple.place("DoorFooter", block({DoorWidth + 2, 0.6f, 4}, Coral), up.at(0, 0, -Half));
    footing.untouchable();
    Prop& door = footing.place("Door", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), {0, 0, -0.4f});
    door.decorate(shellMark(2.6f), {0, DoorHeight - 4, -0.65f});
    for (float y : {11.0f, 8.5f, 6.0f}) door.decorate(glyphs::chevron(Accent).rolled(180).scaled(2), {0, y, -0.7f});
    door.from(face).touch();
    showOnTap(door.attach("DoorWay", glyphs::chevron(shining(Accent)).rolled(180).scaled(3), {0, 3.2f, -0.8f}),
              L::Door);
    door.slidesThenRuns({0, -DoorHeight + 0.6f, 0}, door.fingerTravel(0.4f, {}, Vec3::down), 0.6f);
    face.zoomArea("zoomTempleIn", temple.world(up.at(0, DoorHeight / 2, -Half + 1)), {DoorWidth, DoorHeight, 2});
    View& inside = scene.view("camTempleIn", up.world(0, 0, -Half + 3.5f), up.world(0, 12.5f, 0));
    temple.place("note1", props::note(), up.at(-4.2f, DoorHeight + 2, -Half - 1.7f).rolled(-6)).from(face);
    props::barrel(temple, "barrel13", up.at(4.6f, 0, -Half - 3)).from({});
    props::barrel(temple, "barrel14", up.at(6.2f, 0, -Half - 1.6f)).from({});
    // The ways over the beach to either door and up the stairs.
    // The door and the page over it are in sight from the beach as well as from the wheel, and lead to the door.
    constexpr float NoteTop = DoorHeight + 4;
    wheel.zoomArea("zoomTemple", temple.world(up.at(0, NoteTop / 2, -Half - 1)), {DoorWidth + 4, NoteTop, 2})
        .alsoFrom(start);
    wheel.zoomArea("zoomPortal1", temple.world(Spot(Half + 12, WallHeight / 2, 0).yawed(-90)),
                   {StepWidth, WallHeight, 22});
    wheel.zoomArea("zoomPortal2", temple.world(Spot(-Half - 12, WallHeight / 2, 0).yawed(90)),
                   {StepWidth, WallHeight, 22});
    return inside;
}

/// A slab of circles as its rules have it: the circles in a column from the top in list order, a shutter that covers
/// `covers` of them, and the stops beyond the first that the shutter rests at.
struct CircleSlab {
    std::string_view panel, blocker, circle, button, reset;
    const ElementList& circles;
    int count, covers, stops;
    /// Whether the shutter goes up as the finger does, or down.
    bool rises;
    /// How much further than the finger the shutter goes, where its stops are many: still under the fingertip.
    float lead = 1;
};

/// The slab's panel with its circles, the shutter over them in accent and the press and the reset under them, on a
/// slab whose close-up is made. The shutter's way follows the finger, and the circles are spaced by it, so that the
/// shutter covers whole circles at each stop. Returns the lowest point that the panel reaches.
Prop& circlePanel(Prop& slab, const CircleSlab& s, float top, float x0 = 0, float z0 = -0.7f) {
    const float travel = s.lead * slab.fingerTravel(0.4f, Spot(x0, top, -1), Vec3::up);
    const float pitch = travel / float(s.stops);
    const float shutterFirst = s.rises ? float(s.stops) + float(s.covers - 1) / 2 : -float(s.covers + 1) / 2;
    const float shutterLast = s.rises ? float(s.covers - 1) / 2 : shutterFirst + float(s.stops);
    const float highest = std::min({-0.9f, shutterFirst - float(s.covers) / 2, shutterLast - float(s.covers) / 2});
    const float lowest =
        std::max({float(s.count) - 0.1f, shutterFirst + float(s.covers) / 2, shutterLast + float(s.covers) / 2});
    const float height = (lowest - highest) * pitch + 0.6f;
    const float middle = top - (highest + lowest) / 2 * pitch;
    Prop& panel = slab.place(s.panel, props::panel({4.4f, height + 3.6f}), Spot(x0, middle - 1.8f, z0));
    panel.untouchable();
    // The shutter's track beside the circles, with a notch at each stop.
    const float x = 0, y0 = top - middle + 1.8f;
    panel.decorate(plate(0.3f, (lowest - highest) * pitch, 0.05f, theme().ink.shaded(0.6f), 0),
                   {1.35f, y0 - (highest + lowest) / 2 * pitch, -0.05f});
    for (int stop = 0; stop <= s.stops; ++stop) {
        const float at = shutterFirst + (shutterLast - shutterFirst) * float(stop) / float(s.stops);
        panel.decorate(plate(0.7f, 0.12f, 0.06f, Brass, 0), {1.35f, y0 - at * pitch, -0.06f});
    }
    // Where the stops are many the circles are as close as the stops, so the lens takes nearly all of its pitch and
    // the collar narrows to a rim between neighbours, to keep the lit ones as large as they can be.
    const float radius = std::min(0.55f, 0.42f * pitch), collar = std::min(radius * 1.35f, 0.48f * pitch);
    const float lit = collar < radius * 1.35f ? collar : radius * 1.1f;
    for (int i = 0; i < s.count; ++i) {
        const Spot spot(x, y0 - float(i) * pitch, -0.1f);
        Prop& lens = panel.place(numbered(s.circle, i), circleLens(radius, collar), spot);
        lens.slides({0, 0, -0.2f}).untouchable();
        const ElementList& list = s.circles;
        showWhile(panel.attach(std::string(s.circle) + "Glow" + std::to_string(i),
                               disc(lit, 0.1f, glow(Shell, 1.6f), 18), spot.moved(0, 0, -0.5f)),
                  [&list, i] { return list.size() > std::size_t(i) && list[std::size_t(i)]->current > 0.5f; });
    }
    // The shutter bears a ring for each circle that it hides, in line with them at every stop, so that one sees at a
    // glance which circles lie under it; its arrows stand beside the rings.
    Shape shutterShape =
        box({2.2f, float(s.covers) * pitch - 0.2f, 0.4f}, Accent, 0.1f) +
        glyphs::chevron(Shell).scaled(0.4f).at(-0.8f, float(s.covers) * pitch / 2 - 0.35f, -0.25f) +
        glyphs::chevron(Shell).rolled(180).scaled(0.4f).at(-0.8f, -float(s.covers) * pitch / 2 + 0.35f, -0.25f);
    for (int k = 0; k < s.covers; ++k)
        shutterShape += ring(radius * 0.8f, radius, 0.05f, Shell.shaded(0.85f), 18)
                            .at(0, (float(s.covers - 1) / 2 - float(k)) * pitch, -0.22f);
    Prop& shutter = panel.place(s.blocker, shutterShape, {x, y0 - shutterFirst * pitch, -0.9f});
    shutter.slides({0, (shutterFirst - shutterLast) * pitch, 0}).touch({2.4f, float(s.covers) * pitch, 1});
    const float buttons = y0 - lowest * pitch - 1.6f;
    panel.decorate(props::buttonFrame(0.7f), {-1, buttons});
    panel.place(s.button, props::button(0.7f, glyphs::dot(Shell).scaled(0.5f)), {-1, buttons});
    panel.decorate(props::buttonFrame(0.55f), {1.2f, buttons});
    panel.place(s.reset, props::button(0.55f, glyphs::turnArrow(false, Shell).scaled(0.45f)), {1.2f, buttons});
    return panel;
}

/// The up hall: the two slabs of circles on the middle wall, the swinging beam and its receiver on their columns, the
/// portal key's platform on its two props between the slabs, and the second page behind a loose stone.
void buildUpHall(Scene& scene, Prop& temple, View& hall) {
    const Hall up{temple, false};
    // The upper-left slab, its figure beside its panel.
    Prop& slab1 =
        temple.place("PuzzleSlabP1", episode5::stele(10, 13) + thatchRoof(12, 4, 1.6f).at(0, 13), up.at(-11, 0, -1.6f));
    slab1.untouchable();
    slab1.closeUp("camSlabP1", {10.5f, 12.5f}, Spot(0, 6.8f, 0));
    Prop& side1 = slab1.place("P1Hint", circleFigure(L::upLeftPuzzleCorrect, 1.2f), Spot(2.8f, 8.4f, -0.7f));
    side1.untouchable();
    circlePanel(slab1,
                {"P1Panel", "P1Blocker", "P1Circle_", "ButtonP1", "ButtonResetP1", L::P1Circle_List, 3, 1, 2, true}, 11,
                -1.6f);
    hall.zoomArea("zoomSlabP1", temple.world(up.at(-11, 7, -2.4f)), {10, 14, 1.6f});
    // The upper-right slab: the same behind two leaves, which the first one opens, and the key in a brass cage.
    Prop& slab2 =
        temple.place("PuzzleSlabP2", episode5::stele(10, 19) + thatchRoof(12, 4, 1.6f).at(0, 19), up.at(11, 0, -1.6f));
    slab2.untouchable();
    View& close2 = slab2.closeUp("camSlabP2", {12, 18}, Spot(0, 9.4f, 0));
    slab2.place("P2Hint", circleFigure(L::upRightPuzzleCorrect, 1.2f), Spot(2.9f, 12.4f, -0.7f)).untouchable();
    circlePanel(slab2,
                {"P2Panel", "P2Blocker", "P2Circle_", "ButtonP2", "ButtonResetP2", L::P2Circle_List, 4, 2, 2, true},
                15.5f, -1.6f);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1 : 1;
        Prop& leaf = slab2.place(side == 0 ? "PuzzleSlabDoorL" : "PuzzleSlabDoorR",
                                 block({2.3f, 14.6f, 0.4f}, theme().wood) + shellMark(1.4f).at(x * -0.6f, 8.4f, -0.25f),
                                 Spot(x * 1.15f - 1.6f, 3.6f, -1.9f));
        leaf.slides({0, -18.4f, 0}).untouchable();
    }
    slab2.place("keyPickUp", props::key(rectangle(1.3f, 1.3f)), Spot(3, 6.2f, -1.1f))
        .from(close2)
        .item(L::itemKinds[L::Items::Key]);
    Prop& cage = slab2.place(
        "KeyLock", ring(0.95f, 1.1f, 1.2f, Brass, 16) + glyphs::padlock(Brass).scaled(0.6f).at(0, -1.6f, -0.6f),
        Spot(3, 6.2f, -1.4f));
    cage.slides({0, 2.6f, 0}).untouchable();
    hall.zoomArea("zoomSlabP2", temple.world(up.at(11, 9.5f, -2.6f)), {10, 19, 1.6f});
    scene.view("camSlabP1Cinema", up.world(6, 0, -17), up.world(11, 9, -1.6f));

    // The swinging beam on its column by the right wall, and the receiver's column by the left one.
    Prop& emitterColumn = temple.place("LaserPlatformV1",
                                       block({3.4f, BeamHeight - 1.2f, 3.4f}, Sandstone) +
                                           box({4, 0.6f, 4}, SeaGreen, 0.08f).at(0, BeamHeight - 1.2f),
                                       up.at(ColumnX + 2, 0, BeamZ));
    emitterColumn.untouchable().orient(Vec3::up, Vec3::back);
    View& laserView =
        scene.view("camLaser1", up.world(ColumnX - 9, 0, BeamZ - 8), up.world(ColumnX - 2, BeamHeight, BeamZ));
    // The arm swings about its back, so its mouth goes up and down with the finger; its length keeps it there.
    const float arm = 0.683f * 9.6f;
    Prop& emitter = emitterColumn.place("LaserVertical",
                                        rod({0, 0, 0}, {-arm, 0, 0}, 0.45f, Accent, 8) + ball(0.9f, Brass, 1) +
                                            props::emitter(0.5f).yawed(-90).at(-arm, 0, 0),
                                        Spot(0, BeamHeight, 0));
    // The ribbed grip by the mouth is what the hand takes, so it wears the colour of every part that moves.
    for (const float back : {0.15f, 0.38f, 0.61f})
        emitter.decorate(ring(0.4f, 0.6f, 0.16f, Accent, 8).yawed(90), Spot(-arm + back, 0, 0));
    emitter.from(laserView).touch(0.3f);
    // A tap on the arm shows the way that it is drawn: up and down.
    showOnTap(emitterColumn.attach("LaserVerticalWays",
                                   glyphs::chevron(shining(Accent)).scaled(0.9f).at(0, 1.6f) +
                                       glyphs::chevron(shining(Accent)).rolled(180).scaled(0.9f).at(0, -1.6f),
                                   Spot(-arm * 0.6f, BeamHeight, -1).yawed(-30)),
              L::LaserVertical);
    emitter.place("laserBeam1", props::laser(theme().blossom, 0.12f), Spot(-arm - 0.9f, 0, 0).yawed(-90))
        .castsNoShadow();
    hall.zoomArea("zoomStairs1R", temple.world(up.at(ColumnX + 2, 5, BeamZ - 1)), {4.4f, 10, 4.4f});
    scene.via("viaStairs1R", up.world(ColumnX / 4, View::EyeHeight, BeamZ - 8.2f),
              up.world(ColumnX, BeamHeight, BeamZ));

    Prop& receiverColumn = temple.place("LaserPlatformV2",
                                        block({3.4f, BeamHeight - 1.2f, 3.4f}, Sandstone) +
                                            box({4, 0.6f, 4}, SeaGreen, 0.08f).at(0, BeamHeight - 1.2f),
                                        up.at(-ColumnX - 2, 0, BeamZ));
    receiverColumn.untouchable();
    View& targetView =
        scene.view("camLaserTarget1", up.world(-ColumnX + 2, 0, BeamZ - 11.5f), up.world(-ColumnX - 1, 10, BeamZ));
    // The receiver stands on a pad that the handle turns: its dish faces the wall at rest, and the beam after a
    // quarter.
    const float reach = ColumnX + 2 + ColumnX + 2;
    const float receiverY = reach * maths::tan(radians(ReceiverPitch)) + 0.6f;
    Prop& pad =
        receiverColumn.place("LaserVTargetPad", disc(1.6f, 0.4f, Brass, 16).laidFlat(), Spot(0, BeamHeight - 0.6f, 0));
    pad.untouchable();
    pad.decorate(rod({0, 0, 0}, {0, receiverY - 1, 0}, 0.25f, SeaGreen, 6));
    Prop& dish =
        pad.place("LaserVTarget", disc(1.3f, 0.3f, Sandstone.shaded(0.8f), 18) + ring(1.3f, 1.6f, 0.5f, Brass, 18),
                  Spot(0, receiverY, 0).yawed(180));
    dish.from({}).touch({3.2f, 3.2f, 1.2f});
    glowsWhenLit(pad, "LaserVTargetGlow", disc(1.1f, 0.2f, glow(theme().blossom, 2), 18),
                 Spot(0, receiverY, 0.4f).yawed(180), L::LaserVTarget);
    // The dish takes the beam and sends nothing on: once it has been lit long enough to free the wheel's quarter
    // turns, its rim keeps glowing, so that one who looks for a bounce sees that the dish itself was the goal.
    glowsWhenLit(pad, "LaserVTargetDone", ring(1.6f, 2, 0.3f, glow(theme().blossom, 2), 18),
                 Spot(0, receiverY, 0.2f).yawed(180), L::SwitchSide1);
    // The handle's slot on the column's face; the handle, once in, is pushed up to turn the pad.
    receiverColumn.from(targetView);
    const float slotTravel = receiverColumn.fingerTravel(0.3f, Spot(0, 7, -1.8f), Vec3::up);
    receiverColumn.decorate(props::groove({0, slotTravel}, 2), Spot(0, 5, -1.75f));
    Prop& slot = receiverColumn.place("HandleSlot", props::socket(rectangle(1.4f, 1.4f)).shape, Spot(0, 5, -1.85f));
    slot.from(targetView).touch({2, 2, 1});
    slot.place("LaserHandlePlaced", props::handle({0, slotTravel}, {1.4f, 1.2f}), Spot(0, 0, -0.2f))
        .from(targetView)
        .touch({2, 2, 1.2f});
    temple
        .place("Stairs_L", block({4, 1.2f, 3}, Sandstone) + block({4, 2.4f, 1.5f}, Sandstone).at(0, 0, 0.75f),
               up.at(-ColumnX + 2, 0, BeamZ - 3))
        .untouchable();
    hall.zoomArea("zoomStairs1L", temple.world(up.at(-ColumnX - 2, 5, BeamZ - 1)), {4.4f, 10, 4.4f});
    scene.via("viaStairs1L", up.world(-ColumnX / 2 + 1, View::EyeHeight, BeamZ - 8.5f),
              up.world(-ColumnX, BeamHeight, BeamZ));
    // What stops the beam beyond the receiver: the left wall.
    temple.place("LaserWallCollision", {}, up.at(-Half + 1, BeamHeight, BeamZ)).from({}).touch({1, 14, 8});

    // The portal key's platform, high between the slabs on two props that an axe cuts.
    constexpr float PlatformHigh = 15.5f, PlatformZ = -4;
    View& keyView = scene.view("camPortalKey", up.world(0, 0, PlatformZ - 16), up.world(0, 13.5f, PlatformZ));
    Prop& platform = temple.place("PortalKeyPlatform",
                                  block({6, 0.8f, 5}, theme().wood) +
                                      rim(rectangle(6, 5), 0.3f, 0.4f, SeaGreen).laidFlat().at(0, 0.8f),
                                  up.at(0, PlatformHigh, PlatformZ));
    platform.glides({0, 0.3f - PlatformHigh, 0}).untouchable();
    Prop& tall = platform.place("PedastalTall", props::pedestal(3.2f, 0.8f), Spot(-1.2f, 0.8f, 0));
    tall.untouchable();
    tall.place("PortalKeyPickUp", props::portalKey(), Spot(0, 4.5f, 0).tilted(-20))
        .from(keyView)
        .item(L::itemKinds[L::Items::PortalKey]);
    props::barrel(platform, "barrel12", Spot(1.6f, 0.8f, 1.5f)).from({});
    for (int k = 1; k <= 2; ++k) {
        const float x = k == 1 ? -3.5f : 3.5f;
        const std::string name = "PlankSupport" + std::to_string(k);
        const float half = PlatformHigh / 2;
        // Cut through, the top half falls outwards onto the floor and the foot cracks aside.
        Prop& top =
            temple
                .place(name + "_1", box({0.8f, half - 0.3f, 0.8f}, theme().wood, 0.08f).at(0, (half - 0.3f) / 2),
                       up.at(x, half + 0.3f, PlatformZ))
                .moves([=](float t) {
                    const float away = 1 - (1 - t) * (1 - t) * (1 - t);
                    return Spot(Vec3{0, -(half + 0.3f) * t * t, -2.2f * away}).tilted(-88 * t);
                })
                .untouchable();
        temple.place(name + "_2", box({0.8f, half, 0.8f}, theme().wood, 0.08f).at(0, half / 2), up.at(x, 0, PlatformZ))
            .moves([](float t) { return Spot().tilted(-6 * t); })
            .untouchable();
        // A board nailed on each prop bears the axe's figure: the blade goes where the sign is.
        top.decorate(axeSign(), Spot(0, 1.2f, -0.45f));
        temple.place(name + "Target", {}, up.at(x, half, PlatformZ))
            .from({&keyView, &hall})
            .touch({1.6f, half * 2 - 1, 1.6f});
    }
    hall.zoomArea("zoomPortalKey", temple.world(up.at(0, 4, PlatformZ - 0.5f)), {7.4f, 8, 1.6f});
    temple.place("Plank", box({0.6f, 9, 2.2f}, theme().wood, 0.06f).rolled(12), up.at(-Half + 2, 4.4f, -8))
        .untouchable();
    temple.place("Plank2", box({0.6f, 8, 2.2f}, theme().wood, 0.06f).rolled(-10), up.at(-Half + 2.4f, 3.9f, -5))
        .untouchable();
    temple
        .place("PottedPlant2", lathe(10, {{1.2f, 0}, {1.8f, 1.8f}, {1.6f, 2.6f}}, Coral) + shrub(4),
               up.at(Half - 4, 0, -Half + 4))
        .untouchable();

    // The second page, behind a loose stone of the middle wall marked with the builders' shell.
    Prop& loose =
        temple.place("note2wall", block({3, 2.4f, 1.2f}, Sandstone) + shellMark(1.4f, Accent).at(0, 1.2f, -0.65f),
                     up.at(-19.5f, 0.2f, -2.1f));
    loose.slides({-3, 0, 0}).from(hall).touch(0.2f);
    temple.place("note2", props::note(), up.at(-19.5f, 1.4f, -1.65f)).from(hall);
}

/// A gear that a handle turns, with its four quarter stops marked round it.
Prop& gear(Prop& on, std::string_view name, const Spot& at, Vec3 axis) {
    on.decorate(clues::ticks(4, 1.55f, Shell), at.moved(0, 0, -0.05f));
    Prop& prop = on.place(name, props::dial(1.3f, axis), at.moved(0, 0, -0.2f));
    prop.untouchable();
    return prop;
}

/// A figure of gears as they must stand, each a dial whose hand points to its quarter.
Shape gearFigure(std::span<const int> quarters) {
    Shape figure;
    const float first = -1.6f * float(quarters.size() - 1) / 2;
    for (std::size_t i = 0; i < quarters.size(); ++i)
        figure += clues::dial(4, float(quarters[i]), Shell).scaled(1.3f).at(first + 1.6f * float(i), 0);
    return clues::plaque(figure);
}

/// The down side: its door, locked by two gears that the handles under them turn, and the button that opens it.
View& buildDownFace(Scene& scene, Prop& temple) {
    const Hall down{temple, true};
    View& face = scene.view("camTemple2", down.world(0, 0, -Half - 19), down.world(0, 11.2f, -Half));
    Prop& footing = temple.place("DoorFooter2", block({DoorWidth + 2, 0.6f, 4}, Coral), down.at(0, 0, -Half));
    footing.untouchable();
    Prop& door = footing.place("Door2", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), {0, 0, -0.4f});
    door.glides({0, 0.6f - DoorHeight, 0}).untouchable();
    door.decorate(shellMark(2, Brass).at(-1.5f, 0) + shellMark(2, Brass).at(1.5f, 0), {0, DoorHeight - 2.4f, -0.65f});
    Prop& panel = door.place("TempleDoor2Panel", props::panel({9.4f, 8.6f}), {0, 8.6f, -0.65f});
    panel.untouchable().from(face);
    const float travel = panel.fingerTravel(0.4f, Spot(0, -1, -0.3f), Vec3::right);
    gear(panel, "KeyGear1", Spot(-2.6f, 2, 0), Vec3::forward);
    gear(panel, "KeyGear2", Spot(2.6f, 2, 0), Vec3::forward);
    panel.decorate(props::buttonFrame(0.75f), {0, 2});
    panel.place("ButtonDoor", props::button(0.75f, glyphs::chevron(Shell).rolled(180).scaled(0.5f)), {0, 2}).from(face);
    // The left handle turns the left gear as it goes right; the right one the right gear as it goes left.
    for (int k = 1; k <= 2; ++k) {
        const float y = k == 1 ? -1.2f : -3.1f, from = k == 1 ? -travel / 2 : travel / 2;
        const Vec2 way{k == 1 ? travel : -travel, 0};
        panel.decorate(props::groove(way, HandleRests), Spot(from, y, 0));
        panel.place(numbered("Handle", k), props::handle(way, {1.3f, 1.3f}), Spot(from, y, -0.1f))
            .from(face)
            .touch({1.8f, 1.6f, 1.2f});
    }
    // Over the panel the figure of the two gears as they open the door.
    door.decorate(gearFigure(L::gearsCorrect1).scaled(1.5f), {0, 14.8f, -0.7f});
    face.zoomArea("zoomTempleIn2", temple.world(down.at(0, DoorHeight / 2, -Half + 1)), {DoorWidth, DoorHeight, 2});
    View& hall = scene.view("camTempleIn2", down.world(0, 0, -Half + 2), down.world(0, 5, 0));
    props::barrel(temple, "barrel22", down.at(-4.9f, 0, -2.6f)).from({});
    props::barrel(temple, "barrel23", down.at(7.5f, 0, -3.5f)).from({});
    return hall;
}

/// The down hall: the slab of five circles that holds the axe, the panel of three gears, the pulpit of the ball with
/// the figure of the grid's order on its front, the handle's pedestal beside it, and the grid over the door.
void buildDownHall(Scene& scene, Prop& temple, View& hall) {
    const Hall down{temple, true};
    // The lower-left slab, whose panel swings aside to give the axe once its circles are right.
    Prop& slab3 = temple.place("PuzzleSlabP3", episode5::stele(10, 16) + thatchRoof(12, 4, 1.6f).at(0, 16),
                               down.at(-15, 0, -1.6f));
    slab3.untouchable();
    View& close3 = slab3.closeUp("camSlabP3", {15, 20.4f}, Spot(0, 8, 0));
    slab3.decorate(circleFigure(L::downLeftPuzzleCorrect, 1.2f), Spot(3, 10, -0.7f));
    Prop& holder = circlePanel(slab3,
                               {"AxeHolderLock", "P3Blocker", "P3Circle_", "ButtonP3", "ButtonResetP3",
                                L::P3Circle_List, 5, 3, 8, false, 1.08f},
                               12.6f, -1.4f, -1.5f);
    holder.swings(105, Vec3::up, {-2.2f, 0, 0});
    slab3.decorate(rim(rectangle(3.6f, 6), 0.3f, 0.1f, SeaGreen), Spot(-1.4f, 7, -0.56f));
    slab3
        .place("Axe", rod({0, -2.4f, 0}, {0, 2.2f, 0}, 0.18f, theme().wood, 6) + axeHead(1.7f).at(0.1f, 1.6f),
               Spot(-1.4f, 7, -0.85f).rolled(-15))
        .from(close3)
        .item(L::itemKinds[L::Items::Axe])
        .touch(0.3f);
    hall.zoom("zoomSlabP3");

    // The gear panel: three gears, a choice under each, the handle that turns the chosen one, and the switch.
    Prop& slab4 = temple.place("PuzzleSlabI2", episode5::stele(11, 14.6f) + thatchRoof(13, 4, 1.6f).at(0, 14.6f),
                               down.at(15, 0, -1.6f));
    slab4.untouchable();
    View& close4 = slab4.closeUp("camSlabI2", {11, 14.6f}, Spot(0, 7.4f, 0));
    Prop& board = slab4.place("I2Panel", props::panel({9.8f, 8.4f}), Spot(0, 5.6f, -0.7f));
    board.untouchable();
    const float slideTravel = board.fingerTravel(0.3f, Spot(0, -3, -0.3f), Vec3::left);
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * 3;
        gear(board, numbered("Key2Gear_", i), Spot(x, 1.6f, 0), i == 1 ? Vec3::back : Vec3::forward);
        board.decorate(props::buttonFrame(0.5f), {x, -0.8f});
        board.place(numbered("ButtonI2_", i + 1), props::button(0.5f, glyphs::dot(Shell).scaled(0.35f)), {x, -0.8f})
            .from(close4);
    }
    board.decorate(props::groove({-slideTravel, 0}, HandleRests), Spot(slideTravel / 2 - 1, -3, 0));
    board.place("HandleI2_3", props::handle({-slideTravel, 0}, {1.3f, 1.2f}), Spot(slideTravel / 2 - 1, -3, -0.1f))
        .from(close4)
        .touch({1.8f, 1.6f, 1.2f});
    board.decorate(props::buttonFrame(0.7f), {3.4f, -3});
    board.place("ButtonI2_0", props::button(0.7f, glyphs::triangle(Shell).scaled(0.45f)), {3.4f, -3}).from(close4);
    slab4.decorate(gearFigure(L::gearsCorrect2).scaled(1.45f), Spot(0, 12.2f, -0.7f));
    hall.zoom("zoomSlabI2");

    // The pulpit: a ladder up its right side, the ball on its post at the top, and on its parapet the figure of the
    // grid's order.
    constexpr float PulpitNear = -8, PulpitFar = -3, PulpitTop = 5;
    Prop& pulpit = temple.place("Balcony",
                                block({6, PulpitTop, PulpitFar - PulpitNear}, Sandstone) +
                                    box({6.4f, 0.6f, 5.4f}, SeaGreen, 0.08f).at(0, PulpitTop),
                                down.at(0, 0, (PulpitNear + PulpitFar) / 2));
    pulpit.untouchable();
    pulpit
        .place("Ladder",
               rod({-0.7f, 0, 0}, {-0.7f, PulpitTop + 1, 0}, 0.12f, theme().wood, 5) +
                   rod({0.7f, 0, 0}, {0.7f, PulpitTop + 1, 0}, 0.12f, theme().wood, 5),
               Spot(3.2f, 0, 0).yawed(-90))
        .untouchable();
    scene.via("viaLadder1", down.world(7, View::EyeHeight, -11), down.world(3, 6, -5));
    scene.via("viaLadder2", down.world(3, PulpitTop + View::EyeHeight, -5), down.world(0, BallHeight, -Half));
    // The ball turns on its post towards the grid over the door, which the view from the pulpit faces.
    constexpr float GridHeight = 18.6f;
    const Spot ballAt = Spot(down.world(0, BallHeight, BallZ + 3)).lookingAt(down.world(0, GridHeight, -Half + 2.6f));
    View& ballView = scene.view("camLaserBall", down.world(0, PulpitTop, PulpitFar + 0.4f), down.world(0, 17, -Half));
    Prop& stand = pulpit.place("LaserBallStand",
                               rod({0, PulpitTop - BallHeight, 0}, {0, -1, 0}, 0.35f, SeaGreen, 8) +
                                   ring(0.9f, 1.2f, 0.4f, Brass, 16).laidFlat().at(0, -1.2f),
                               pulpit.local(ballAt));
    stand.untouchable().orient(Vec3::up, Vec3::forward, Vec3::right, Vec3::right);
    // From the hall the ball, its ring and its post are what one taps to climb up and aim it.
    const float standFoot = PulpitTop + 0.6f, standHead = BallHeight + 0.9f;
    hall.zoomArea("zoomLaserBall", temple.world(down.at(0, (standFoot + standHead) / 2, BallZ + 3)),
                  {3, standHead - standFoot, 3});
    Prop& sphere =
        stand.place("LaserBall", ball(0.75f, Accent, 2) + props::emitter(0.4f).yawed(90).at(0.75f, 0, 0), Spot());
    sphere.from(ballView).touch(0.4f);
    // A tap on the ball shows the four ways in which it turns.
    Shape ways;
    for (int k = 0; k < 4; ++k) ways += glyphs::chevron(shining(Accent)).scaled(0.6f).at(0, 1.5f).rolled(90 * float(k));
    showOnTap(temple.attach("LaserBallWays", ways, down.at(0, BallHeight, BallZ + 3.8f).yawed(180)), L::LaserBall);
    sphere.place("laserBeam2", props::laser(Ochre, 0.12f), Spot(1.3f, 0, 0).yawed(90)).castsNoShadow();
    // The grid's targets: where the ball's beam points at three turns about each axis, sorted into rows and columns
    // as they are seen from the pulpit, so that their order counts along the rows from the top left.
    Prop& grid =
        temple.place("LaserBallTargetPanel", props::panel({10, 6}).yawed(180), down.at(0, GridHeight, -Half + 2.6f));
    grid.from({}).touch({12, 8, 0.6f});
    const Quat axes =
        Quat::lookRotation(Vec3::forward, Vec3::right) * Quat::lookRotation(Vec3::up, Vec3::right).inverse();
    const Spot pivot = stand.world();
    struct Aim {
        Vec3 at;
        Vec2 seen;
    };
    std::vector<Aim> aims;
    const Spot eye = ballView.camera().world();
    for (const float up : {-GridStep, 0.0f, GridStep})
        for (const float side : {-GridStep, 0.0f, GridStep}) {
            const Vec3 way = pivot.rotation * (axes * (Quat::euler(up, 0, 90 + side) * Vec3::right));
            // Met on the plane of the grid's face.
            const Vec3 face = grid.world(Spot(0, 0, 0.35f)).position, normal = grid.world().rotation * Vec3::forward;
            const float t = dot(face - pivot.position, normal) / dot(way, normal);
            const Vec3 point = pivot.position + way * t;
            const Vec3 local = eye.inverse() * point;
            aims.push_back({point, {local.x / local.z, local.y / local.z}});
        }
    std::ranges::sort(aims, [](const Aim& a, const Aim& b) { return a.seen.y > b.seen.y; });
    for (int row = 0; row < 3; ++row)
        std::ranges::sort(aims.begin() + 3 * row, aims.begin() + 3 * row + 3,
                          [](const Aim& a, const Aim& b) { return a.seen.x < b.seen.x; });
    for (int l = 0; l < 9; ++l) {
        const Spot at = grid.local(Spot(aims[std::size_t(l)].at)).moved(0, 0, 0);
        Prop& target = grid.place(numbered("LaserBallTarget_", l),
                                  disc(0.75f, 0.3f, Sandstone.shaded(0.8f), 16) + ring(0.75f, 0.95f, 0.4f, Brass, 16),
                                  Spot(at.position).yawed(180));
        target.from({}).touch({1.9f, 1.9f, 0.8f});
        showWhile(grid.attach(numbered("LaserBallGlow", l), disc(0.6f, 0.15f, glow(Ochre, 2), 16),
                              Spot(at.position + Vec3{0, 0, 0}).yawed(180).moved(0, 0, -0.3f)),
                  [l] {
                      const ElementList& list = L::LaserBallTarget_List;
                      return list.size() > std::size_t(l) && list[std::size_t(l)]->current > 0.5f;
                  });
        // A lit target that the order has counted also wears a bright rim; one lit out of turn glows bare.
        showWhile(grid.attach(numbered("LaserBallCounted", l), ring(0.95f, 1.25f, 0.3f, glow(Shell, 2), 16),
                              Spot(at.position).yawed(180).moved(0, 0, -0.25f)),
                  [l] {
                      const ElementList& list = L::LaserBallTarget_List;
                      if (list.size() <= std::size_t(l) || list[std::size_t(l)]->current <= 0.5f) return false;
                      const bool done = L::HandleLock0 && L::wasStamped(L::HandleLock0);
                      for (int i = 0; i < int(std::size(L::laserGridCorrect)); ++i)
                          if (L::laserGridCorrect[i] == l && (done || i < L::laserGridNextIndex)) return true;
                      return false;
                  });
    }

    // The figure of the order on the pulpit's parapet, and the handle's pedestal beside the pulpit.
    Prop& parapet = temple.place("InteriorExtraWalls", block({6.4f, 1.4f, 0.6f}, Sandstone.shaded(0.9f)),
                                 down.at(0, PulpitTop + 0.6f, PulpitNear - 0.1f));
    parapet.untouchable();
    const View& hintView =
        scene.view("camLaserBallHint", down.world(-2.5f, 0, PulpitNear - 11), down.world(-3, 4.5f, PulpitNear));
    parapet
        .place("LaserballHint",
               clues::plaque(clues::path(clues::gridPoints(3, 3), L::laserGridCorrect, Shell)).scaled(1.5f),
               Spot(0, -2.6f, -0.45f))
        .untouchable();
    // The figure and the handle's pedestal beside it are seen from one spot, so either leads there from the hall.
    constexpr float PedestalX = -5, PedestalReach = 2, FigureReach = 2.3f;
    hall.zoomArea("zoomLaserBallHint",
                  temple.world(down.at((PedestalX - PedestalReach + FigureReach) / 2, 2.8f, PulpitNear - 1.1f)),
                  {FigureReach - (PedestalX - PedestalReach), 5.2f, 2.2f});
    Prop& pedestal = temple.place("Pedastal", props::pedestal(3.4f, 1.2f), down.at(PedestalX, 0, PulpitNear - 1.6f));
    pedestal.untouchable();
    pedestal.place("LaserTargetHandlePickUp", props::handle({0, 0}, {1.3f, 1.2f}).shape, Spot(0, 4.1f, 0).tilted(-30))
        .from(hintView)
        .item(L::itemKinds[L::Items::Handle])
        .touch(0.3f);
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -1 : 1;
        temple
            .place(numbered("HandleLock", k), box({1.2f, 0.4f, 2.8f}, Brass, 0.05f),
                   down.at(PedestalX + x * 0.6f, 4.8f, PulpitNear - 1.6f))
            .slides({0, 2.2f, 0})
            .untouchable();
    }
}

/// The portal's isle beyond the channel: the causeway that rises out of the water at a quarter turn with the ring on
/// it, the dais, and the third page's pedestal that stands in the ring's place when a lamp by the wheel says so.
void buildPortal(Scene& scene) {
    View& view = scene.view("camPortal", ahead(0, -0.3f, -104), ahead(0, 9, PortalZ));
    const Spot sunk = onWay(0, -BridgeRise, PortalZ);
    Prop& bridge = scene.place(
        "PortalBridge",
        block({12, 0.8f, 34}, theme().wood).at(0, -1.1f, -24) +
            block({12.6f, 0.3f, 34.4f}, SeaGreen).at(0, -1.35f, -24) +
            block({5, PortalDais + PortalSocket.position.y - 0.1f, 3.6f}, Sandstone).at(0, 0, PortalSocket.position.z),
        sunk);
    bridge.glides({0, BridgeRise, 0}).untouchable();
    for (int k = 0; k < 4; ++k)
        bridge.decorate(rod({6.2f, -1.4f, 0}, {6.2f, -8, 0}, 0.4f, theme().wood, 6).withMirror(),
                        {0, 0, -10 - 8 * float(k)});
    episode5::portal(view, sunk);
    // The dais on the isle, over which the ring comes up.
    scene.decorate(block({30, PortalDais / 2, 18}, Sandstone) +
                       block({24, PortalDais / 2, 14}, Sandstone).at(0, PortalDais / 2),
                   onWay(0, 0, PortalZ));
    // The page stands propped on the pedestal, large and turned to the causeway's end, so that it is seen from there
    // as a page to take and not as a lamp's foot; a brass rest behind it holds it up.
    constexpr float PedestalHigh = 3.4f, PageScale = 1.8f, PageLean = 18, PageHalf = 2.3f / 2 * PageScale;
    Prop& pedestal = scene.place("note3Pedastal",
                                 props::pedestal(PedestalHigh, 1.4f) +
                                     rod({0, PedestalHigh, 1.2f}, {0, PedestalHigh + 2.4f, 0.8f}, 0.18f, Brass, 6),
                                 onWay(0, PortalDais, PortalZ));
    pedestal.glides({0, -3, 0}).untouchable();
    Model page(touchable(props::note().shape.scaled(PageScale), 0.6f));
    page.axes = props::note().axes;
    const float pageRise = PageHalf * maths::cos(radians(PageLean));
    scene.place("note3", page, onWay(0, PortalDais + PedestalHigh + pageRise, PortalZ + 0.4f).tilted(-PageLean))
        .from(view);
    scene.via("viaPortal", ahead(0, WallHeight + 1.2f + View::EyeHeight, TempleZ), ahead(0, 8, PortalZ));
}
} // namespace

template <>
void buildLevelScene<145>() {
    Scene scene(145, Level145::bindings, Level145::zooms, dusk);
    buildLand(scene);
    View* wheelView = nullptr;
    const View& start = buildBeach(scene, wheelView);
    View& wheel = *wheelView;
    Prop& temple = scene.place("Temple", {}, onWay(0, 0, TempleZ));
    temple.swings(360, Vec3::up).untouchable();
    buildShell(temple);
    buildStairs(scene, temple);
    View& upHall = buildUpFace(scene, temple, wheel, start);
    buildUpHall(scene, temple, upHall);
    View& downHall = buildDownFace(scene, temple);
    wheel
        .zoomArea("zoomTemple2", temple.world(Spot(0, DoorHeight / 2, Half + 1).yawed(180)),
                  {DoorWidth + 4, DoorHeight, 2})
        .alsoFrom(start);
    scene.place("SwitchTempleB", mooring(5), onWay(-3, 0, WheelZ + 3)).untouchable();
    buildDownHall(scene, temple, downHall);
    buildPortal(scene);
    scene.via("viaTemple0", ahead(0, View::EyeHeight, TempleZ + Half + 32), ahead(0, 9, TempleZ + Half));
    scene.via("viaTemple1", ahead(0, View::EyeHeight, TempleZ + Half + 26), ahead(0, 9, TempleZ + Half));
    scene.finish();
}

} // namespace tolvane
