#include "core/LooksAlongItsWay.h"
#include "levels/episode2/34/Level34.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

// The pillar temples: a river spreads over a field of nine square pillars of basalt, and three temples stand round
// it. The left one looks across the field from its flank, the right one from the other, and the great temple behind
// closes the field, with a flooded forecourt where three slim columns stand in the water. Ten key sockets by the great
// temple's gate open the doors, each door when exactly the sockets drawn on it hold keys. Rings of stone turn in the
// temples; from a ball in the great temple's window the beam falls on the columns' buttons, and each button raises
// or lowers one pillar, until two of the rows of pillars make stairs up to the temples' roofs.
namespace tolvane {
namespace {

using namespace solids;
using L = Level34;

// The field: columns of pillars from the right to the left, rows from the near side to the far one, as the logic
// counts them.
constexpr float ColumnX[3] = {13, 0, -13}, RowZ[3] = {40, 53, 66};
constexpr float PillarSide = 8, PillarLength = 24, PillarLow = 1, PillarRise = 18;
constexpr float WaterY = 0.3f, StoreyHeight = 19, LedgeY = StoreyHeight;
constexpr float LeftFaceX = -34, RightFaceX = 34, CentreFaceZ = 100;
constexpr float HallHeight = 40;
constexpr float ColumnsZ = 76, BallZ = 108, BallY = 30, GalleryY = 26, UpperFloorY = 18;
constexpr float PieceSide = 3.6f, PieceHeight = 3.4f;
constexpr Color BeamColor = Color::hex(0x7dffc8);

constexpr const char* PillarNames[9] = {"BottomRight", "BottomMiddle", "BottomLeft", "MiddleRight", "MiddleMiddle",
                                        "MiddleLeft",  "TopRight",     "TopMiddle",  "TopLeft"};

Vec3 cellOf(int pillar) {
    return {ColumnX[pillar % 3], 0, RowZ[pillar / 3]};
}
float stepTop(int stop) {
    return PillarLow + PillarRise * float(stop) / 6;
}

/// The field drawn as it is seen from the great temple looking out, as every plan of it in the temples is: the right
/// column of pillars on the left, the far row at the top.
Shape fieldPlan(const std::array<int, 9>& marks, Color color = episode2::Jade) {
    Shape plan;
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = gridCell(i, 3, 3, {1.3f, 1.3f});
        plan += (marks[std::size_t(i)] ? glyphs::square(color) : glyphs::hollowSquare(theme().ink))
                    .scaled(0.9f)
                    .at(at.x, at.y, 0);
    }
    return plan;
}
std::array<int, 9> onePillar(int pillar) {
    std::array<int, 9> marks{};
    marks[std::size_t(pillar)] = 1;
    return marks;
}

/// Ten sockets in two rows of five, as the panel by the great gate has them: a rim of bronze for each, as the sockets
/// wear, and a key's diamond of jade in those that a door asks to hold one.
Shape slotPlan(const L::SlotMask& mask, Color color = episode2::Jade) {
    Shape plan;
    for (int k = 0; k < 10; ++k) {
        const Vec2 at = gridCell(k, 5, 2, {1.35f, 1.9f});
        plan += glyphs::hollowSquare(episode2::Bronze).rolled(45).scaled(1.05f).at(at.x, at.y, 0);
        if (mask[std::size_t(k)]) plan += glyphs::square(color).rolled(45).scaled(0.6f).at(at.x, at.y, -0.02f);
    }
    return plan;
}

/// Three rings as they must stand, the outer one first: a bar of jade on each where its own mark must point.
Shape ringPlan(std::span<const int> stops) {
    Shape plan;
    for (int k = 0; k < 3; ++k) {
        const float outer = 5.6f - 1.7f * float(k), inner = std::max(outer - 1.6f, 0.0f);
        plan += ring(inner, outer, 0.2f, theme().ink.shaded(0.35f + 0.1f * float(k)), 32).at(0, 0, 0.1f * float(k));
        const float angle = 45 * float(stops[std::size_t(k)]);
        const Vec2 at = onCircle(outer - 0.8f, angle);
        plan += box({0.7f, 1.4f, 0.2f}, episode2::Jade, 0.05f).rolled(angle).at(at.x, at.y, -0.2f);
    }
    return plan;
}
Model templeKey() {
    return props::key(polygon(4, 0.75f), episode2::waterEye().scaled(0.4f));
}

/// Three rings of stone on a face, the outer one first, each turned by a drag across it from `from`.
void buildRings(Place& on, const std::vector<std::string>& holders, const std::vector<std::string>& names,
                const View& from) {
    for (std::size_t k = 0; k < 3; ++k) {
        Prop& holder = on.place(holders[k], {}, {0, 0, -0.3f * float(k)}).untouchable();
        const float outer = 5.6f - 1.7f * float(k), inner = std::max(outer - 1.6f, 0.0f);
        Prop& ring = holder.place(names[k],
                                  solids::ring(inner, outer, 0.6f, theme().stone.shaded(1.1f - 0.1f * float(k)), 32) +
                                      box({0.7f, 1.4f, 0.3f}, Accent, 0.05f).at(0, outer - 0.8f, -0.75f),
                                  {});
        ring.swings(360, Vec3::back).touchShape().from(from);
    }
}

// The land

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 60}, 240, 34);
    land.pad({0, 0, 60}, 160, 150);
    land.path({{0, 0, -40}, {0, 0, 8}});
    scene.decorate(episode2::dress(land, 50));
    // The river comes down from the falls behind the left temple and spreads over the field and the forecourt.
    scene.decorate(landforms::water(50, 74), {0, WaterY, 62});
    scene.decorate(landforms::water(18, 120).yawed(90).at(0, 0, 0), {-70, WaterY - 0.1f, 30});
    scene.decorate(episode2::waterfall(14, 34) + landforms::cliff(50, 40, 3).at(0, -6, 6),
                   Spot(-80, 34, 96).facing(140));
    episode2::sky(scene, 0, 34);
    scene.emit(episode2::mist({50, 3, 70}), {0, 1.5f, 62});
    scene.emit(effects::motes({80, 16, 110}, Color::hex(0xfff0c0)), {0, 12, 60});
    ambience::birds(scene, {10, 80, 120}, 70, theme().trim);
    ambience::butterflies(scene, {6, 6, 12}, 14, theme().blossom);
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode2::canopyTree(side > 0 ? 5 : 6) + episode2::canopyTree(7).at(side * 18, 0, 40),
                       {side * 44, 0, -6});
    // A rim of cut stone round the flooded field, broken where the river comes in.
    scene.decorate((box({1.6f, 1, 76}, theme().trim, 0.2f).at(24.8f, 0.5f, 62)).withMirror() +
                       box({48, 1, 1.6f}, theme().trim, 0.2f).at(0, 0.5f, 24.8f),
                   {});
}

// The pillars

void buildPillars(Scene& scene, View& start, View& bottomLeft, View& bottomRight, View& topLeft, View& topRight) {
    for (int i = 0; i < 9; ++i) {
        const std::string name = PillarNames[i];
        const std::string holder = i == 3 ? "empPillarMIddleRight" : "empPillar" + name;
        const Vec3 at = cellOf(i);
        Prop& empty = scene.place(holder, {}, Spot(at)).untouchable();
        // Each pillar wears the plan of the field with its own place in jade on all four sides, under its cap.
        Shape body = block({PillarSide, PillarLength, PillarSide}, theme().stone) +
                     box({PillarSide + 0.6f, 0.8f, PillarSide + 0.6f}, theme().trim, 0.15f).at(0, PillarLength - 0.4f);
        for (float turn : {0.0f, 90.0f, 180.0f, 270.0f})
            body += fieldPlan(onePillar(i)).scaled(0.9f).at(0, PillarLength - 3, -PillarSide / 2 - 0.05f).yawed(turn);
        body += episode2::eyeBand(PillarSide - 1).at(0, PillarLength - 6.4f, -PillarSide / 2 - 0.1f) +
                episode2::eyeBand(PillarSide - 1).at(0, PillarLength - 6.4f, -PillarSide / 2 - 0.1f).yawed(180);
        Prop& pillar = empty.place("pillar" + name, body, {0, PillarLow - PillarLength, 0});
        pillar.slides({0, PillarRise, 0});
        if (i == 1 || i == 7) {
            // The top step of a staircase is climbed by a tap on its top, with a fingertip's room round the cap, or
            // anywhere on the column below it.
            pillar.touch({PillarSide + 1, 4, PillarSide + 1}, {0, PillarLength - 1.5f, 0})
                .touch({PillarSide, PillarLength, PillarSide}, {0, PillarLength / 2, 0});
        } else {
            pillar.untouchable();
        }
    }
    scene["pillarBottomMiddle"].from({&start, &bottomLeft, &bottomRight});
    scene["pillarTopMiddle"].from({&topLeft, &topRight});

    // Key 2 lies in a niche near the top of the near right pillar, on the side of the view at that corner: below the
    // water until the pillar has risen.
    Prop& bottomRightPillar = scene["pillarBottomRight"];
    const Spot niche = Spot(PillarSide / 2 + 0.05f, PillarLength - 5.5f, 0).facing(-90);
    bottomRightPillar.decorate(plate(3.4f, 3, 0.3f, theme().panel, 0.05f), niche);
    Prop& holder = bottomRightPillar.place("Empty", {}, niche.moved(0, 0, -0.4f)).untouchable();
    holder.place("item_Key2", templeKey(), {0, 0, -0.2f})
        .touch(0.4f)
        .from(bottomRight)
        .item(L::itemKinds[L::Items::Item_Key].pose);
    bottomRightPillar.place("key2Pickup", {}, niche.moved(0, 0, -0.2f)).touch({3.6f, 3.2f, 1}).from(bottomRight);

    // The second letter is tucked in a like niche of the far right pillar.
    Prop& topRightPillar = scene["pillarTopRight"];
    const Spot letter = Spot(PillarSide / 2 + 0.05f, PillarLength - 5.5f, 0).facing(-90);
    topRightPillar.decorate(plate(3.4f, 3, 0.3f, theme().panel, 0.05f), letter);
    topRightPillar.place("note2", props::note(), letter.moved(0, 0, -0.5f)).from(topRight);
}

/// A high walk from a roof door to the top step of a staircase: a slim deck on a rail of posts, so that it crosses
/// the sky over the field as a thin line and not as a roof. The far walk wears vines; the near one, which crosses the
/// way in overhead, stays bare.
void buildLedge(Scene& scene, Vec3 from, Vec3 to, float width, bool overgrown) {
    const Vec3 middle = (from + to) * 0.5f;
    const Vec3 span = to - from;
    const float length = std::sqrt(span.x * span.x + span.z * span.z);
    const float heading = degrees(maths::atan2(span.x, span.z));
    Shape walk = block({width, 0.7f, length}, theme().stone.shaded(1.15f)).at(0, -0.7f) +
                 box({width + 0.4f, 0.25f, length}, theme().trim, 0.05f).at(0, -0.6f) +
                 (box({0.3f, 0.3f, length}, theme().trim, 0.05f).at(width / 2 - 0.25f, 1.15f)).withMirror();
    const int posts = std::max(2, int(length / 4));
    for (int k = 0; k <= posts; ++k) {
        const float z = -length / 2 + 0.3f + (length - 0.6f) * float(k) / float(posts);
        walk += (box({0.35f, 1, 0.35f}, theme().trim, 0.05f).at(width / 2 - 0.25f, 0.5f, z)).withMirror();
    }
    if (overgrown) walk += episode2::vines(length * 0.6f, 3, 8).yawed(90).at(width / 2 + 0.1f, -0.7f, 0);
    scene.decorate(walk, Spot(Vec3{middle.x, LedgeY, middle.z}).facing(heading));
}

// The temples

/// Daylight falling through a slot in the roof, leaning with the sun, to a bright patch where it lands.
Shape roofLight(float height, float lean) {
    const float length = height / maths::cos(radians(lean));
    const Paint air{buildings::Lamplight.withAlpha(0.12f), Surface::Veil};
    return box({3.4f, length, 3.4f}, air, 0).at(0, length / 2).tilted(lean) +
           plate(4, 4, 0.05f, {buildings::Lamplight.withAlpha(0.35f), Surface::Veil}, 0).laidFlat().at(0, 0.1f);
}

/// What keeps a side temple's hall from lying in the dark, for a hall `width` across and `depth` deep inside its walls
/// from the doorway at z = 0: a pale runner from the door towards what the hall holds at `x`, jade at the foot of its
/// walls, daylight falling through the roof onto the floor at `light`, and fire in bowls about it at `lampsAt`.
void lightSideHall(Scene& scene, const Spot& inside, float width, float depth, float x, float runner, Vec2 light,
                   std::initializer_list<Vec2> lampsAt, int seed) {
    scene.decorate(episode2::runner(7, runner).at(x, 0.05f, runner / 2 + 1) +
                       episode2::litHall(width, depth, StoreyHeight, seed).at(0, 0.05f, 0) +
                       roofLight(StoreyHeight - 1, 10).at(light.x, 0.05f, light.y),
                   inside);
    for (const Vec2 at : lampsAt) episode2::lampStand(scene, inside.moved(at.x, 0.05f, at.y));
}

/// A storey of four walls seen from the front, `width` across and `depth` deep, with doorways in the front at `doors`
/// (x and width), and a flat roof.
Shape frontWall(float width, float height, std::vector<Vec2> doors, float doorHeight) {
    Shape shape;
    std::sort(doors.begin(), doors.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float left = -width / 2;
    auto segment = [&](float from, float to) {
        if (to - from > 0.5f) shape += episode2::wall(to - from, height, 3).at((from + to) / 2, 0, 1.5f);
    };
    for (Vec2 door : doors) {
        segment(left, door.x - door.y / 2 - 3.4f);
        shape += episode2::gateway(door.y, doorHeight).at(door.x, 0, 1.5f);
        // Over the gateway the wall goes on.
        shape += episode2::wall(door.y + 6.8f, height - doorHeight - 3, 3).at(door.x, doorHeight + 3, 1.5f);
        left = door.x + door.y / 2 + 3.4f;
    }
    segment(left, width / 2);
    return shape;
}
Shape storey(float width, float depth, float height, std::vector<Vec2> doors, float doorHeight) {
    Shape shape = frontWall(width, height, std::move(doors), doorHeight);
    shape += (episode2::wall(depth, height, 3).yawed(90).at(width / 2 - 1.5f, 0, depth / 2)).withMirror();
    shape += episode2::wall(width, height, 3).at(0, 0, depth - 1.5f);
    shape += box({width + 1, 1.2f, depth + 1}, theme().trim, 0.2f).at(0, height + 0.6f, depth / 2);
    return shape;
}

/// A door with the plan of the sockets that open it, in its own holder, sinking into its footing as it opens.
Prop& maskDoor(Scene& scene, const std::string& name, const Spot& at, float width, float height,
               const L::SlotMask& mask) {
    std::string holderName = "emp" + name;
    holderName[3] = char(std::toupper(holderName[3]));
    Prop& holder = scene.place(holderName, {}, at).untouchable();
    Shape face = props::door(width, height) + episode2::eyeBand(width - 2).at(0, height - 2, -0.7f);
    // The plan stands proud of its panel, so that it reads from the field as well as from the door.
    face += plate(width - 1.6f, 4.6f, 0.2f, theme().panel, 0.05f).at(0, height * 0.55f, -0.65f) +
            slotPlan(mask).scaled(std::min(width - 2.4f, 7.0f) / 6.75f).at(0, height * 0.55f, -0.9f);
    Prop& door = holder.place(name, face, {});
    door.glides({0, -height - 0.4f, 0}).untouchable();
    return door;
}

struct TempleViews {
    View *front, *upstairs;
};

/// What tells one side temple's doorway from the other's: its names and the sockets that open its door.
struct Doorway {
    std::string_view side, lowerSide, grit;
    const L::SlotMask& mask;
};

/// A side temple's doorway, `x` along its `front` from the middle: the door with its socket plan, grit falling from
/// the lintel as it opens, the view from the field `back` before it, the way in from the waymark on the field, and the
/// view that the cut takes from `action` (to the side and back) as the door sinks.
View& templeDoorway(Scene& scene, View& field, const Doorway& d, const Spot& front, float x, float back, Vec2 action) {
    const std::string side(d.side), lower(d.lowerSide);
    maskDoor(scene, "door" + side + "Temple", front.moved(x, 0, 1.5f), 9, 14, d.mask);
    Prop& grit = scene.attach("FallingSand2 " + std::string(d.grit), {}, front.moved(x, 14.4f, 0.5f));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(9, 3));
    View& view =
        scene.view("cam" + side + "TempleFront", front.moved(x, 0, -back).position, front.moved(x, 7, 0).position);
    field.zoom(lower + "TempleZoomTo");
    view.zoomArea(lower + "TempleZoomInside", front.moved(x, 7, 1), {9, 14, 3});
    scene.via("cam" + side + "TempleFrontAction", front.moved(x + action.x, 10, action.y).position,
              front.moved(x, 7, 0).position);
    return view;
}

TempleViews buildLeftTemple(Scene& scene, View& topLeft) {
    // Its front looks across the field from the left flank; x runs along the front towards the great temple.
    const Spot front = Spot(LeftFaceX, 0, 44).facing(-90);
    constexpr float DoorX = 6, UpperX = -12;
    scene.decorate(storey(40, 24, StoreyHeight, {{DoorX, 9}}, 14), front);
    scene.decorate(buildings::paving(36, 20), front.moved(0, 0.05f, 12));
    // On the roof a pavilion with a door to the walk over the field, and a stepped crown behind it.
    const Spot roof = front.moved(0, StoreyHeight + 1.2f, 0);
    scene.decorate(storey(18, 14, 15, {{0, 8}}, 13).at(UpperX, 0, 1), roof);
    scene.decorate(episode2::shrine(16, 14).at(8, 0, 8) + episode2::vines(14, 8, 4).at(UpperX, 15.2f, 0.4f), roof);
    scene.decorate(episode2::vines(16, 10, 5).at(-6, StoreyHeight, -0.2f) + nature::fern(9).at(-14, 0, -3) +
                       nature::fern(10).at(16, 0, -3),
                   front);

    View& view =
        templeDoorway(scene, topLeft, {"Left", "left", "(1)", L::leftDoorCorrect}, front, DoorX, 14, {-8, -30});

    // Inside, the third key on an altar under a window of jade in the back wall, fire burning either side of it.
    View& inside =
        scene.view("camLeftTempleInside", front.moved(DoorX, 0, 6).position, front.moved(DoorX, 4, 22).position);
    const Spot altar = front.moved(DoorX, 0, 18);
    scene.decorate(props::pedestal(4, 2.2f) + plate(5, 4, 0.2f, theme().panel, 0.1f).at(0, 9, 2.85f) +
                       episode2::waterEye().scaled(3).at(0, 9, 2.7f),
                   altar);
    lightSideHall(scene, front.moved(0, 0, 3), 34, 18, DoorX, 12, {DoorX - 2, 10},
                  {{DoorX - 6, 15.5f}, {DoorX + 6, 15.5f}}, 5);
    scene.place("item_Key3", templeKey(), altar.moved(0, 4.6f, 0).tilted(-60))
        .from(inside)
        .item(L::itemKinds[L::Items::Item_Key].pose);
    props::pot(scene, "pot48", front.moved(DoorX + 6, 0, 14)).from(inside);

    // The upper door, the walk that reaches it and the room behind it with the portal's key.
    maskDoor(scene, "doorLeftTempleUpstairs", roof.moved(UpperX, 0, 2.5f), 8, 13, L::portalKeyDoorCorrect);
    buildLedge(scene, roof.moved(UpperX, 0, 0).position, Vec3{ColumnX[1] + PillarSide / 2, 0, RowZ[0] - 8}, 7, false);
    View& four = scene.view("camGoingUpstairsLeftTempleFour", roof.moved(UpperX, -1.2f, -22).position,
                            roof.moved(UpperX, 6, 0).position);
    View& five = scene.view("camGoingUpstairsLeftTempleFive", roof.moved(UpperX, -1.2f, 3).position,
                            roof.moved(UpperX, 3, 12).position);
    four.zoomArea("templeTopLeftInsideZoom", roof.moved(UpperX, 6.5f, 1), {8, 13, 3});
    scene.via("camGoingUpstairsLeftTempleFourAction", roof.moved(UpperX - 4, 4, -30).position,
              roof.moved(UpperX, 6, 0).position);
    const Spot shelf = roof.moved(UpperX, 0, 10);
    scene.decorate(props::pedestal(4.5f, 1.8f) + episode2::stele(8, 10).at(0, 0, 2.5f), shelf);
    scene.place("item_PortalKey", props::portalKey(), shelf.moved(0, 5.3f, 0).tilted(-50))
        .from(five)
        .item(L::itemKinds[L::Items::Item_PortalKey]);
    return {&view, &four};
}

TempleViews buildRightTemple(Scene& scene, View& topRight) {
    const Spot front = Spot(RightFaceX, 0, 78).facing(90);
    constexpr float DoorX = -10, UpperX = 3;
    scene.decorate(storey(40, 44, StoreyHeight, {{DoorX, 9}}, 14), front);
    scene.decorate(buildings::paving(36, 40), front.moved(0, 0.05f, 22));
    const Spot roof = front.moved(0, StoreyHeight + 1.2f, 0);
    // The gatehouse on the roof, and behind it the open terrace where the portal stands.
    scene.decorate(frontWall(24, 16, {{0, 8}}, 13).at(UpperX, 0, 1) +
                       box({25, 1, 4}, theme().trim, 0.2f).at(UpperX, 16.5f, 2.5f),
                   roof);
    scene.decorate(buildings::paving(38, 34), roof.moved(0, 0.05f, 24));
    scene.decorate((episode2::column(12, 1.3f).at(17, 0, 38) + episode2::column(9, 1.3f).at(17, 0, 12) +
                    episode2::vines(10, 6, 6).at(14, 0, 40.5f))
                           .withMirror() +
                       episode2::vines(12, 9, 7).at(-10, 0, -0.3f).at(0, StoreyHeight, 0),
                   front);

    View& view =
        templeDoorway(scene, topRight, {"Right", "right", "(2)", L::rightDoorCorrect}, front, DoorX, 12, {-6, -24});

    // Inside, three rings of stone in a stele far enough into the hall that the view from the door sees them whole
    // with the builders' plan beside them, and before it the riser that lifts the fourth key.
    constexpr float SteleZ = 30;
    View& inside = scene.view("camRightTempleInside", front.moved(DoorX, 0, 5).position,
                              front.moved(DoorX + 3, 7.5f, SteleZ).position);
    const Spot stele = front.moved(DoorX, 0, SteleZ);
    lightSideHall(scene, front.moved(0, 0, 3), 34, 38, DoorX, SteleZ - 9, {DoorX + 15, SteleZ - 20},
                  {{DoorX - 5.5f, SteleZ - 8}, {DoorX + 16, SteleZ + 2}}, 6);
    scene.decorate(episode2::stele(14, 16) + episode2::eyeBand(12).at(0, 14.4f, -0.7f), stele);
    Prop& all = scene.place("empTempleRightPuzzleAll", {}, stele.moved(0, 8, -0.8f)).untouchable();
    buildRings(all, {"empTempleRightPuzzleOne", "empTempleRightPuzzleTwo", "empTempleRightPuzzleThree"},
               {"templeRightPuzzleOne", "templeRightPuzzleTwo", "templeRightPuzzleThree"}, inside);
    // Beside the stele the builders drew the rings as they must stand.
    const Shape plan = ringPlan(L::firstRotSolution);
    scene.decorate(episode2::stele(5, 9) + plan.scaled(0.55f).at(0, 6.3f, -0.75f), stele.moved(11, 0, 0));
    scene.decorate(props::pedestal(3.2f, 2.2f), stele.moved(0, 0, -5));
    scene.place("rightTempleKeyPlace", box({3.4f, 0.4f, 3.4f}, theme().trim, 0.1f), stele.moved(0, 3.2f, -5))
        .untouchable();
    Prop& riserHolder = scene.place("empRightTempleKeyRiser", {}, stele.moved(0, 0.4f, -5)).untouchable();
    Prop& riser = riserHolder.place("rightTempleKeyRiser", prism(8, 1.2f, 3, theme().stone), {});
    riser.glides({0, 3.4f, 0}).untouchable();
    riser.place("item_Key4", templeKey(), {0, 3.6f, 0})
        .touch(0.6f)
        .from(inside)
        .item(L::itemKinds[L::Items::Item_Key].pose);
    props::pot(scene, "pot49", front.moved(DoorX - 4.5f, 0, 20)).from(inside);

    // The gatehouse door at the end of the walk over the field, and the portal behind it.
    Prop& upper = scene.place("empDoorRightTempleUpstairs", {}, roof.moved(UpperX, 0, 2.5f)).untouchable();
    Prop& door = upper.place("doorRightTempleUpstairs",
                             props::door(8, 13) + episode2::eyeBand(6).at(0, 11, -0.7f) +
                                 glyphs::star(episode2::Jade).scaled(1.6f).at(0, 7, -0.75f),
                             {});
    door.glides({0, -13.4f, 0}).untouchable();
    buildLedge(scene, roof.moved(UpperX, 0, 0).position, Vec3{ColumnX[1] - PillarSide / 2, 0, RowZ[2] + 9}, 7, true);
    View& four = scene.view("camGoingUpstairsRightTempleFour", roof.moved(UpperX, -1.2f, -22).position,
                            roof.moved(UpperX, 6, 0).position);
    View& portal = scene.view("camPortal", roof.moved(UpperX, -1.2f, 5).position, roof.moved(UpperX, 9, 30).position);
    four.zoomArea("templeTopRightInsideZoom", roof.moved(UpperX, 6.5f, 1), {8, 13, 3});
    scene.via("camGoingUpstairsRightTempleFourAction", roof.moved(UpperX + 4, 4, -30).position,
              roof.moved(UpperX, 6, 0).position);
    episode2::portal(portal, roof.moved(UpperX, 0, 30),
                     {.portal = "PortalGate", .placedKey = "item_portalKeyPlaced", .through = "camThroughPortal"});
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(portal).touchShape();
    scene.place("empty", {}, roof.moved(UpperX, 0, 19)).untouchable();
    // The portal's key holds a smaller key of its own, which a drag to the right draws out of it.
    const Spot socket = roof.moved(UpperX, 5.6f, 18.2f).tilted(40);
    Prop& inner = scene.place("innerKey", templeKey(), socket.moved(0, 0, -1.6f)).from(portal);
    inner.slides({inner.fingerTravel(0.85f, {}, Vec3::right), 0, 0}).untouchable();
    inner.item(L::itemKinds[L::Items::Item_Key].pose);
    props::pot(scene, "pot88", roof.moved(UpperX + 9, 0, 14)).from(portal);
    return {&view, &four};
}

// The great temple

/// The panel of ten sockets left of the great gate: a key fits any socket, and a lamp under each shows it filled.
View& buildSockets(Scene& scene, const Spot& panel) {
    scene.decorate(box({16, 10.6f, 1.2f}, theme().trim, 0.2f).at(0, 0, 0.9f) +
                       plate(14.4f, 9.2f, 0.3f, theme().panel, 0.1f).at(0, 0, 0.2f) +
                       episode2::eyeBand(14).at(0, 6.1f, 0.2f),
                   panel);
    Prop& lamps = scene.place("empSegment", {}, panel.moved(0, 0, -0.1f)).untouchable();
    Prop* lamps7 = &scene.place("empsegment7", {}, panel.moved(0, 0, -0.1f)).untouchable();
    Prop* lamps8 = &scene.place("empsegment8", {}, panel.moved(0, 0, -0.1f)).untouchable();
    std::vector<Prop*> clickers;
    for (int k = 1; k <= 10; ++k) {
        const Vec2 cell = gridCell(k - 1, 5, 2, {2.7f, 4});
        const Spot socket{cell.x, cell.y + 0.5f, -0.1f};
        // Touched by its own shape: the panel is seen at a slant, where boxes round the sockets would overlap.
        clickers.push_back(
            &scene.place(numbered("segmentClicker", k), props::closeSocket(polygon(4, 0.95f)), panel * socket));
        scene.place(numbered("item_placedKey", k), templeKey(), panel * socket.moved(0, 0, -0.1f))
            .item(L::itemKinds[L::Items::Item_Key].pose)
            .untouchable();
        Prop& on = k == 7 ? *lamps7 : k == 8 ? *lamps8 : lamps;
        on.place(numbered("segment", k),
                 disc(0.35f, 0.3f, episode2::Jade.shaded(0.45f), 10) +
                     glyphs::pips(k, theme().ink).scaled(0.5f).at(0, -0.9f, 0),
                 on.local(panel * Spot(cell.x, cell.y - 1.1f, -0.05f)))
            .slides({0, 0, -0.25f})
            .untouchable();
    }
    View& close = scene.attach("socketPanel", {}, panel).closeUp("camCenterTemplePuzzle", {16, 11});
    for (Prop* clicker : clickers) clicker->from(close);
    for (int k = 1; k <= 10; ++k) scene[numbered("item_placedKey", k)].from(close);
    return close;
}

/// A turning block of a column with its two buttons: the one that lowers its pillar faces the ball as the block
/// rests, and the one that raises it is on the far side until the block has turned.
void buildPiece(Prop& column, const std::string& piece, int pillar, float y) {
    Prop& block = column.place(
        piece,
        box({PieceSide, PieceHeight, PieceSide}, theme().stone, 0.2f) +
            box({PieceSide + 0.4f, 0.3f, PieceSide + 0.4f}, theme().trim, 0.05f).at(0, PieceHeight / 2 + 0.15f),
        {0, y, 0});
    block.swings(180, Vec3::up).touchShape().from({});
    const std::string n = std::to_string(pillar + 1);
    const auto button = [&](bool raises) {
        return props::button(1.3f,
                             fieldPlan(onePillar(pillar), theme().ink).scaled(0.5f).at(-0.35f, 0, 0) +
                                 glyphs::arrow(theme().ink).rolled(raises ? 0 : 180).scaled(0.7f).at(0.85f, 0, 0),
                             20);
    };
    // The ball looks at the column from behind the field's plan: the block's face towards it is its back.
    block.place("HitButton" + n, button(false), Spot(0, 0, PieceSide / 2 + 0.1f).facing(180)).touch(0.2f).from({});
    block.place("HitButtonDown" + n, button(true), Spot(0, 0, -PieceSide / 2 - 0.1f)).touch(0.2f).from({});
}

/// The three columns in the forecourt's water, before the great temple, each in line with a column of pillars as the
/// ball sees them, and over the middle one the button that turns them all.
void buildColumns(Scene& scene) {
    // Far rows of the field stand highest on the columns, as they lie higher in the ball's view.
    const float pieceY[3] = {28, 24, 20};
    struct Column {
        const char* holder;
        float x;
        const char* pieces[3]; // by row of the field, near row first
        int pillars[3];
    };
    const Column columns[] = {
        {"empColumnLeft", 9, {"leftColumnRotate1", "leftColumnRotate2", "leftColumnRotate3"}, {0, 3, 6}},
        {"empColumnMid", 0, {"centerColumnRotate3", "centerColumnRotate2", "centerColumnRotate1"}, {1, 4, 7}},
        {"empColumnRight", -9, {"rightColumnRotate1", "rightColumnRotate2", "rightColumnRotate3"}, {2, 5, 8}},
    };
    for (const Column& c : columns) {
        Prop& column = scene.place(c.holder, {}, Spot(c.x, 0, ColumnsZ)).untouchable();
        scene.decorate(episode2::column(18, 1.4f) +
                           box({PieceSide + 1, 0.8f, PieceSide + 1}, theme().trim, 0.15f).at(0, 17.9f),
                       Spot(c.x, 0, ColumnsZ));
        for (int row = 0; row < 3; ++row) buildPiece(column, c.pieces[row], c.pillars[row], pieceY[row]);
        scene.decorate(box({PieceSide + 0.6f, 0.6f, PieceSide + 0.6f}, theme().trim, 0.1f).at(0, 30.1f) +
                           prism(8, 0.5f, 1.2f, theme().trim).at(0, 30.4f),
                       Spot(c.x, 0, ColumnsZ));
    }
    // A lintel across the middle column's head carries the button that turns them.
    scene
        .place("ButtonUpFrame",
               box({7, 1.2f, 1.6f}, theme().trim, 0.15f) + box({4.4f, 4.4f, 1}, theme().stone, 0.2f).at(0, 2.6f),
               Spot(0, 31, ColumnsZ))
        .untouchable();
    scene
        .place("HitButtonUp", props::button(1.5f, glyphs::turnArrow(true, theme().ink).scaled(1.1f), 20),
               Spot(0, 33.6f, ColumnsZ + 0.7f).facing(180))
        .touch(0.2f)
        .from({});
}

/// The ball in the great temple's window, and the view along its beam.
void buildBall(Scene& scene) {
    // At rest the beam falls past the columns' heads, clear of every button, and on into the flooded field, a line of
    // the temple's light rather than a streak over the sky.
    const Spot seat = Spot(0, BallY, BallZ).facing(186.6f);
    const Spot pose = seat.tilted(20);
    scene
        .place("Cylinder",
               prism(12, 1.8f, BallY - 2.2f - GalleryY, theme().trim) +
                   ring(1.2f, 2.1f, 0.5f, episode2::Bronze, 16).laidFlat().at(0, BallY - 2.2f - GalleryY),
               Spot(0, GalleryY, BallZ))
        .untouchable();
    Prop& ball =
        scene.place("ballMain",
                    solids::ball(2.1f, theme().stone.shaded(0.9f), 2) +
                        ring(1.3f, 1.7f, 0.3f, episode2::Jade, 16).at(0, 0, 1.9f) + props::emitter(1.1f).at(0, 0, 1.9f),
                    pose);
    ball.untouchable();
    ball.place("ballMainLaser", props::laser(BeamColor, 0.16f), {0, 0, 2.6f}).castsNoShadow();
    scene.view("camBallMain", seat.moved(0, 9.5f, -12).tilted(30));
}

View& buildCentreTemple(Scene& scene, View& topLeft, View& topRight) {
    const Spot front = Spot(0, 0, CentreFaceZ);
    constexpr float Width = 44, Depth = 40, Height = 40, GateWidth = 12, GateHeight = 16;
    // The front: the gate below, the ball's window above it, and the walls round the hall.
    Shape walls =
        (episode2::wall(Width / 2 - GateWidth / 2 - 3.4f, 22, 3).at(Width / 4 + GateWidth / 4 + 1.7f, 0, 1.5f) +
         episode2::wall(Width / 2 - 12, Height - 22, 3).at(Width / 4 + 6, 22, 1.5f) +
         episode2::wall(Depth, Height, 3).yawed(90).at(Width / 2 - 1.5f, 0, Depth / 2) +
         episode2::vines(10, 12, 9).at(14, Height, -0.2f))
            .withMirror() +
        episode2::gateway(GateWidth, GateHeight).at(0, 0, 1.5f) +
        episode2::wall(GateWidth + 6.8f, 22 - GateHeight - 3, 3).at(0, GateHeight + 3, 1.5f) +
        episode2::wall(24, 3, 3).at(0, 37, 1.5f) + episode2::wall(Width, Height, 3).at(0, 0, Depth - 1.5f) +
        episode2::eyeBand(22).at(0, 21, -0.2f) + episode2::shrine(40, 24).at(0, Height, 18);
    scene.decorate(walls, front);
    scene.decorate(landforms::water(Width - 6, Depth - 4), front.moved(0, WaterY, Depth / 2));
    // The upper floor at the back, the gallery of the ball at the front, and the gap between them over the hall.
    scene.decorate(box({Width - 6, 1, 22}, theme().stone, 0.2f).at(0, UpperFloorY - 0.5f, 29) +
                       box({22, 1, 12}, theme().stone, 0.2f).at(0, GalleryY - 0.5f, 6) +
                       box({8.5f, 1.4f, 0.5f}, theme().trim, 0.1f).at(6.75f, GalleryY + 0.7f, 11.8f).withMirror() +
                       buildings::stairs(7, UpperFloorY, 16).at(-12.5f, 0, 2),
                   front);

    Prop& door =
        maskDoor(scene, "doorMiddleTemple", front.moved(0, 0, 1.2f), GateWidth, GateHeight, L::middleDoorCorrect);
    (void)door;
    Prop& grit = scene.attach("FallingSand2", {}, front.moved(0, GateHeight + 0.4f, 0.2f));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(GateWidth, 3));
    // Between the forecourt's columns and the gate the view stands far enough back to see the door whole with the
    // plan of its sockets; every way to it from round the field passes clear of the columns.
    View& view = scene.view("camCenterTempleFront", front.moved(4, 0, -14).position, front.moved(0, 8.5f, 0).position);
    topLeft.zoomArea("centerTempleZoomInfront", front.moved(0, 8, -2), {GateWidth + 6, GateHeight, 3})
        .alsoFrom(topRight);
    view.zoomArea("centerTempleZoomGoInside", front.moved(0, 8, 1), {GateWidth, GateHeight, 3});
    scene.via("camCenterTempleFrontAction", front.moved(10, 8, -30).position, front.moved(0, 8, 0).position);

    View& sockets = buildSockets(scene, front.moved(-15, 8.5f, -1.8f));
    view.zoom("centerTempleZoomInFrontPuzzle");
    (void)sockets;
    props::pot(scene, "pot35", front.moved(12, 0, -3)).from(view);
    // Between the sockets' panel and the gate, clear of the way to either.
    props::pot(scene, "pot45", front.moved(-4.5f, 0, -3)).from(view);
    return view;
}

/// A bowl of burning jade on a bronze foot, with the glow round it.
Shape jadeBowl() {
    return cone(8, 0.6f, 0.45f, 2.6f, theme().trim) + cone(8, 0.8f, 1.6f, 1, episode2::Bronze).at(0, 2.6f) +
           ball(1, shining(episode2::Jade.shaded(1.3f)), 1).at(0, 3.7f) +
           ball(2.3f, glow(episode2::Jade, 0.35f), 1).at(0, 4);
}

/// A lantern on a bracket of the wall, and its warm halo.
Shape wallLantern() {
    return box({2.4f, 0.5f, 1.6f}, theme().trim, 0.1f).at(0, 0, -0.8f) + buildings::lantern().at(0, 0.25f, -1) +
           ball(2.2f, glow(buildings::Lamplight, 0.4f), 1).at(0, 1.9f, -1.2f);
}

/// What lights the great hall: lanterns along the stair, daylight through the roof onto the water and the upper
/// floor, jade burning on the upper floor and a band of jade round the walls over it, so that the stair, the hall and
/// the floor above each read in the half-dark.
void lightHall(Scene& scene) {
    const Spot front = Spot(0, 0, CentreFaceZ);
    // The lanterns climb with the stair on the left wall, and answer it on the right.
    for (int k = 0; k < 3; ++k) {
        const float z = 5 + 5.5f * float(k), y = 6 + 5.5f * float(k);
        scene.decorate(wallLantern(), Spot(front.moved(-20.5f, y, z).position).facing(90));
        scene.decorate(wallLantern(), Spot(front.moved(20.5f, y, z).position).facing(-90));
    }
    scene.decorate(roofLight(HallHeight - 1, 10).at(7, 0, 14) + roofLight(HallHeight - 1, 10).at(-4, 0, 10), front);
    for (float x : {-8.0f, 8.0f})
        scene.decorate(roofLight(HallHeight - UpperFloorY - 1, 10), front.moved(x, UpperFloorY, 27));
    for (float x : {-7.0f, 7.0f}) scene.decorate(jadeBowl(), front.moved(x, UpperFloorY, 35));
    for (float x : {-18.0f, 18.0f}) scene.decorate(jadeBowl(), front.moved(x, UpperFloorY, 20));
    // A band of jade runs round the upper floor's three walls, another across the front wall over the gate, and a line
    // of jade marks the floor's edge over the hall.
    const Paint band = glow(episode2::Jade, 0.7f);
    scene.decorate(box({40, 0.35f, 0.1f}, band, 0).at(0, UpperFloorY + 11, 36.9f) +
                       box({0.1f, 0.35f, 22}, band, 0).at(20.45f, UpperFloorY + 11, 29).withMirror() +
                       box({38, 0.3f, 0.3f}, glow(episode2::Jade, 0.5f), 0).at(0, UpperFloorY + 0.15f, 18.2f) +
                       box({40, 0.35f, 0.1f}, band, 0).at(0, 12, 3.1f),
                   front);
}

/// The flooded hall inside, with the plans of the two staircases on its walls and the box of the third letter.
View& buildHall(Scene& scene) {
    const Spot front = Spot(0, 0, CentreFaceZ);
    View& hall =
        scene.view("camCenterTempleInsideHint", front.moved(5, 0, 4).position, front.moved(-6, 8, 30).position);
    // Each plan on the back wall shows the field as seen from the ball, with the height of each step in pips: the left
    // staircase on the left and the right one on the right, with the pillar of the key and that of the letter.
    const auto plan = [&](const char* camera, float side, std::array<int, 9> steps, int extra, const Shape& extraSign) {
        const Spot wall = Spot(side * 6, 11, CentreFaceZ + 35.6f);
        Shape shape = plate(10, 10, 0.3f, theme().panel, 0.1f).at(0, 0, 0.2f);
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = gridCell(i, 3, 3, {2.8f, 2.8f});
            shape += rim(rectangle(2.5f, 2.5f), 0.1f, 0.1f, theme().ink).at(at.x, at.y, -0.08f);
            // A step's height in sixths of the pillar's rise, one dot of jade for each.
            for (int dot = 0; dot < steps[std::size_t(i)]; ++dot) {
                const Vec2 d = gridCell(dot, 3, 2, {0.7f, 0.8f});
                shape += disc(0.24f, 0.12f, episode2::Jade, 10).at(at.x + d.x, at.y + d.y, -0.1f);
            }
            if (i == extra) shape += extraSign.scaled(1.1f).at(at.x, at.y, -0.2f);
        }
        scene.decorate(box({11, 11, 1.2f}, theme().trim, 0.2f).at(0, 0, 0.9f) + shape, wall);
        Prop& mark = scene.attach(std::string(camera) + "Plan", {}, wall);
        return &mark.closeUp(camera, {15, 11.5f});
    };
    std::array<int, 9> left{}, right{};
    for (int k = 0; k < 3; ++k) {
        left[std::size_t(std::array{1, 2, 5}[std::size_t(k)])] = L::StairStops[std::size_t(k)];
        right[std::size_t(std::array{7, 4, 3}[std::size_t(k)])] = L::StairStops[std::size_t(k)];
    }
    View& hintLeft = *plan("camCenterTempleInsideHintLeft", -1, left, 0, props::key(polygon(4, 0.5f)).shape);
    View& hintRight = *plan("camCenterTempleInsideHintRight", 1, right, 6, props::noteSign().scaled(0.5f));
    hall.zoom("centerTempleHintLeftZoom");
    hall.zoom("centerTempleHintRightZoom");
    (void)hintRight;

    // The way up: the stair along the left wall, from the hall or from the plan beside it.
    hall.zoomArea("centerTempleZoomGoUpstairs", front.moved(-12.5f, 17.5f, 14), {6, 5, 8});
    scene.via("centerTempleZoomGoUpstairs", 0, front.moved(-11.5f, 14, 7).position,
              front.moved(-12.5f, 18, 16).position);
    scene.via("centerTempleZoomGoUpstairs", 1, front.moved(-12.5f, 22, 12).position, front.moved(-10, 28, 22).position);
    scene.via("centerTempleZoomGoUpstairs", 2, front.moved(-6, 30, 21).position, front.moved(0, 28, 34).position);
    // Beside the plan a chevron points up the stair, and leads there.
    const Spot sign = Spot(-13, 11, CentreFaceZ + 35.6f);
    scene.decorate(plate(2.6f, 4, 0.3f, theme().panel, 0.05f) +
                       glyphs::chevron(episode2::Jade).rolled(-90).scaled(1.4f).at(0, 0.8f, -0.2f) +
                       glyphs::chevron(episode2::Jade).rolled(-90).scaled(1.4f).at(0, -0.8f, -0.2f),
                   sign);
    hintLeft.zoomArea("centerTempleLeftZoom", sign, {2.6f, 4, 1});
    // From the plan the eye turns in the hall towards the stair's foot by the gate.
    scene.via("centerTempleLeftZoom", 0, front.moved(3, 9, 15).position, front.moved(-12, 5, 4).position);
    scene.via("centerTempleLeftZoom", 1, front.moved(-14, 12, 4).position, front.moved(-10, 24, 18).position);

    // The third letter's box on the back wall, under a lid that wears the sockets that open it.
    const Spot box = front.moved(0, 0, 37.4f);
    scene.decorate(block({10, 5, 3}, theme().stone) + plate(6, 2.6f, 0.2f, theme().panel, 0.05f).at(0, 3, -1.55f), box);
    Prop& lid = scene.place("note3Lid",
                            block({9.6f, 3, 0.5f}, theme().trim).at(0, -3, 0) +
                                slotPlan(L::secretCorrect).scaled(0.9f).at(-1.2f, -1.5f, -0.3f) +
                                props::noteSign().scaled(0.6f).at(3.9f, -1.5f, -0.3f),
                            box.moved(0, 4.6f, -2.2f));
    lid.swings(100, Vec3::right).untouchable();
    scene.place("note3", props::note(), box.moved(0, 3, -1.75f)).from(hall);
    props::pot(scene, "pot69", front.moved(12, 0, 10)).from(hall);
    props::pot(scene, "pot70", front.moved(-8, 0, 32)).from(hall);
    lightHall(scene);
    return hall;
}

/// The upper floor: a ring puzzle to each side, the hatch in the gallery's rail that sinks into its floor, and the
/// stair that slides out to it.
void buildUpstairs(Scene& scene) {
    const Spot front = Spot(0, 0, CentreFaceZ);
    View& upstairs = scene.view("camCenterTempleInsideMiddleUpstairs", front.moved(0, UpperFloorY, 34).position,
                                front.moved(0, GalleryY, 10).position);
    const auto puzzle = [&](float side, const char* camera, const std::string& which, std::span<const int> solution) {
        const Spot stele = Spot(front.moved(side * 14.5f, UpperFloorY, 21).position).seenFrom(upstairs.eye());
        scene.decorate(episode2::stele(10, 14) + episode2::eyeBand(9).at(0, 12.8f, -0.7f), stele);
        // The rings' plan stands on the stele's head, in sight of whoever turns them.
        scene.decorate(block({4.6f, 5, 0.8f}, theme().stone).at(0, 14, -0.4f) +
                           clues::plaque(ringPlan(solution).scaled(0.33f), 0.3f).at(0, 17, -1.2f),
                       stele);
        Prop& face = scene.attach(std::string(camera) + "Face", {}, stele.moved(0, 7.5f, -0.8f));
        // Framed a little high, so that the plan on the stele's head is in sight with the rings.
        View& close = face.closeUp(camera, {13, 13}, Spot(0, 2, 0));
        std::vector<std::string> holders, names;
        for (const char* n : {"One", "Two", "Three"}) {
            names.push_back("centerTemplePuzzleTop" + which + n);
            holders.push_back("empCenterTemplePuzzleTop" + which + n);
        }
        buildRings(face, holders, names, close);
    };
    puzzle(-1, "camCenterTempleInsideLeftPuzzleUpstairs", "Left", L::thirdRotSolution);
    puzzle(1, "camCenterTempleInsideRightPuzzleUpstairs", "Right", L::secondRotSolution);
    upstairs.zoom("centerTempleZoomLeftPuzzleUpstairs");
    upstairs.zoom("centerTempleZoomRightPuzzleUpstairs");

    // The hatch in the gallery's rail sinks, and the stair slides out from under the upper floor to the gap.
    // The hatch stands just inside the rail, so that the stair's top step comes to rest clear of it.
    Prop& hatchHolder = scene.place("empHatch", {}, front.moved(0, GalleryY, 11.6f)).untouchable();
    hatchHolder
        .place("Hatch",
               box({5, 2.6f, 0.4f}, episode2::Bronze.shaded(0.7f), 0.05f).at(0, 1.3f, 0) +
                   episode2::waterEye(theme().ink).scaled(1.2f).at(0, 1.3f, -0.25f),
               {})
        .glides({0, -2.8f, 0})
        .untouchable();
    Prop& stairHolder = scene.place("empStairs", {}, front.moved(0, UpperFloorY, 18)).untouchable();
    stairHolder.place("Stairs", buildings::stairs(4.6f, GalleryY - UpperFloorY, 6).yawed(180).at(0, 0, 0), {0, 0, 8})
        .glides({0, 0, -8})
        .untouchable();
    upstairs.zoomArea("centerTempleZoomLadders", front.moved(0, GalleryY - 2, 13), {6, 8, 4});
    scene.via("centerTempleZoomLadders", 0, front.moved(0, UpperFloorY + 12, 20).position,
              front.moved(0, GalleryY + 8, 10).position);
    scene.via("centerTempleZoomLadders", 1, front.moved(0, GalleryY + 12, 11).position,
              front.moved(0, GalleryY + 6, 0).position);
    scene.via("camCenterTempleInsideMiddleUpstairsAction", front.moved(8, UpperFloorY + 14, 34).position,
              front.moved(0, GalleryY - 2, 12).position);
    props::pot(scene, "pot80", front.moved(14, UpperFloorY, 34)).from(upstairs);
    scene.decorate(episode2::column(22, 1.3f).at(18, 0, 32).withMirror() + episode2::vines(8, 6, 12).at(-12, 39, 38),
                   front.moved(0, UpperFloorY, 0));
}

// The views round the field

struct FieldViews {
    View *start, *bottomLeft, *bottomRight, *topLeft, *topRight;
};

FieldViews buildFieldViews(Scene& scene) {
    const Vec3 middle{0, 8, 53};
    FieldViews v;
    v.start = &scene.view("camMain", {0, 0, 6}, middle);
    v.bottomLeft = &scene.view("camPillarsBottomLeft", {-27, 0, 24}, middle);
    v.bottomRight = &scene.view("camPillarsBottomRight", {27, 0, 24}, middle);
    v.topLeft = &scene.view("camPillarsTopLeft", {-25, 0, 72}, middle);
    v.topRight = &scene.view("camPillarsTopRight", {26, 0, 62}, middle);
    scene.via("camMainHelp", Vec3{16, 12, 10}, middle);

    // A way that leads both ways between two views has one waymark between them, seen from both.
    v.start->zoom("pillarsBottomLeftZoom", {-14, 0, 14}).alsoFrom(*v.bottomLeft);
    v.start->zoom("pillarsBottomRightZoom", {16, 0, 13});
    v.bottomLeft->zoom("pillarsBottomFromRToLZoom", {0, 0, 22}).alsoFrom(*v.bottomRight);
    v.bottomLeft->zoom("pillarsTopLeftZoom", {-27, 0, 46}).alsoFrom(*v.topLeft);
    v.bottomRight->zoom("pillarsTopRightZoom", {30, 0, 52}).alsoFrom(*v.topRight);
    v.topLeft->zoom("pillarsTopFromRToLZoom", {-5, 0, 86}).alsoFrom(*v.topRight);
    return v;
}

void buildStart(Scene& scene, const FieldViews& v) {
    // The first letter on a stele by the way in, and the first key on a drum at the field's near edge.
    scene.decorate(episode2::stele(3, 4.4f), Spot(-7, 0, 17).yawed(15));
    scene.place("note1", props::note(), Spot(-7, 4.6f, 16.6f).yawed(15).tilted(70)).from(*v.start);
    scene.decorate(prism(8, 1.6f, 3, theme().stone) + ring(1, 1.8f, 0.3f, theme().trim, 16).laidFlat().at(0, 3),
                   Spot(6, 0, 20));
    scene.place("item_Key1", templeKey(), Spot(6, 3.6f, 20).tilted(-60))
        .from(*v.start)
        .item(L::itemKinds[L::Items::Item_Key]);
    // The fifth lies where the river comes in, on the right, by a fallen drum.
    scene.decorate(episode2::fallenColumn(10, 3).yawed(30) + nature::reeds(4).at(3, 0, 2), Spot(30, 0, 40));
    scene.decorate(props::pedestal(6, 1.6f) + nature::fern(11).at(1.5f, 0, 1), Spot(20, 0, 34));
    scene.place("item_Key5", templeKey(), Spot(20, 6.7f, 34).tilted(-60).yawed(-40))
        .from(*v.bottomRight)
        .item(L::itemKinds[L::Items::Item_Key].pose);
    // Clear of the stele before it and the letter on it, as the way in sees them.
    props::pot(scene, "pot2", Spot(-17, 0, 26)).from(*v.start);
    props::pot(scene, "pot3", Spot(10, 0, 16)).from(*v.start);
    props::pot(scene, "pot12", Spot(-31, 0, 34)).from(*v.bottomLeft);
    props::pot(scene, "pot29", Spot(31, 0, 36)).from(*v.bottomRight);
    props::pot(scene, "pot31", Spot(-29, 0, 78)).from(*v.topLeft);
    props::pot(scene, "pot33", Spot(29, 0, 70)).from(*v.topRight);
}

/// The two climbs over the pillars' tops, from the lowest step to the highest and on to the roof door.
void buildClimbs(Scene& scene) {
    const auto over = [](int pillar, int stop) { return cellOf(pillar) + Vec3{0, stepTop(stop) + View::EyeHeight, 0}; };
    // Each step looks up to the next, so that whoever comes back down looks down the climb.
    const auto step = [&](const char* zoom, int index, Vec3 eye, Vec3 lookAt) {
        scene.via(zoom, index, eye, lookAt).object().add<LooksAlongItsWay>();
    };
    step("pillarBottomMiddle", 0, over(5, 2), over(2, 4));
    step("pillarBottomMiddle", 1, over(2, 4), over(1, 6));
    step("pillarBottomMiddle", 2, over(1, 6), over(1, 6) + Vec3{-20, 0, -8});
    step("pillarTopMiddle", 0, over(3, 2), over(4, 4));
    step("pillarTopMiddle", 1, over(4, 4), over(7, 6));
    step("pillarTopMiddle", 2, over(7, 6), over(7, 6) + Vec3{20, 0, 9});
}

} // namespace

template <>
void buildLevelScene<34>() {
    Scene scene(34, L::bindings, L::zooms, episode2::jungle);
    buildLand(scene);
    const FieldViews v = buildFieldViews(scene);
    buildPillars(scene, *v.start, *v.bottomLeft, *v.bottomRight, *v.topLeft, *v.topRight);
    auto [leftFront, leftFour] = buildLeftTemple(scene, *v.topLeft);
    auto [rightFront, rightFour] = buildRightTemple(scene, *v.topRight);
    View& centreFront = buildCentreTemple(scene, *v.topLeft, *v.topRight);
    scene["leftTempleZoomTo"].alsoFrom(centreFront);
    scene["rightTempleZoomTo"].alsoFrom(centreFront);
    scene["pillarsTopRightZoom"].alsoFrom(centreFront);
    scene["pillarsTopLeftZoom"].alsoFrom(centreFront);
    // From either temple's door the way leads back to the great gate.
    leftFront->zoom("centerTempleZoomInfrontFromLeft", {-12, 0, 62});
    scene["centerTempleZoomInfront"].alsoFrom(*rightFront);
    v.topRight->zoomArea("pillarsTopStairs", Spot(cellOf(3) + Vec3{0, stepTop(2) + 1, 0}), {9, 3, 9});
    buildColumns(scene);
    buildBall(scene);
    buildHall(scene);
    buildUpstairs(scene);
    buildStart(scene, v);
    buildClimbs(scene);
    // Back down to the field, from a waymark at the walk's edge.
    leftFour->zoom("pillarsTopStairsLeftBack", {-29, LedgeY, 35.5f});
    rightFour->zoom("pillarsTopStairsRightBack", {29, LedgeY, 71.5f});
    scene.unseen({"xcvcv",         "sadasdas",      "adasdasd",      "sadasd",        "asdasdasd",     "adasd",
                  "dasdas",        "asdasvcxcv",    "tzjjtzj",       "zkuki",         "Plane",         "Cube",
                  "Camera",        "LaserBlocker1", "LaserBlocker2", "LaserBlocker3", "LaserBlocker4", "LaserBlocker5",
                  "LaserBlocker6", "LaserBlocker7", "LaserBlocker8", "LaserBlocker9"});
    scene.finish();
}

} // namespace tolvane
