#include "core/LooksAlongItsWay.h"
#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <array>

// The acropolis on its island beyond the lake: the teleport sets the player down at the foot of its stairs, which
// climb to the court; to the court's left and right stand two doors, each held shut by a panel of eight switches on
// the rays of a compass, beside a slab that shows the switches as they open the door.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float AcroZ = Layout::AcroZ, H = Layout::AcroHeight, FootZ = Layout::StairsFootZ, TopZ = Layout::StairsTopZ,
                DoorX = Layout::DoorX, DoorZ = Layout::DoorZ;
/// A door is this wide and high; its panel stands at eye height on it, its switches on rays round the panel's middle,
/// each sliding in toward the middle from its rim as far as the finger takes it, to this far from the middle.
constexpr float DoorWidth = 12, DoorHeight = 20, PanelY = 9, RayIn = 2.2f;
/// How far each switch slides: the upright and level ones further than the slanting ones, which the same drag moves
/// faster, so that the compass has long and short points.
using Reach = std::array<float, 8>;

/// Switch i's way out from the panel's middle, turning clockwise by an eighth from straight up: it slides in along
/// the opposite of its drag's way, since the drag's difference points against the finger.
Vec2 rayOf(int i) {
    return normalized(Vec2{float(L::doorInputX[std::size_t(i)]), float(L::doorInputY[std::size_t(i)])});
}

/// The compass of a door's panel: a granite disc with its eight rays cut in it, a gold dot at the inner end of each.
Shape compass(float radius, const Reach& reach) {
    Shape shape = disc(radius, 0.4f, theme().stone.shaded(0.8f), 24);
    for (int i = 0; i < 8; ++i) {
        const Vec2 ray = rayOf(i);
        shape +=
            stroke({ray * RayIn, ray * (RayIn + reach[std::size_t(i)])}, 0.5f, 0.2f, theme().trim).at(0, 0, -0.35f);
    }
    return shape;
}

/// The slab beside a door that shows its switches set: each knob at the end of its ray where it must stand.
Shape patternSlab(std::span<const int> pattern, const Reach& reach, float radius) {
    Shape shape =
        plate(radius * 2 + 1, radius * 2 + 1, 0.5f, theme().panel, 0.05f) + compass(radius, reach).at(0, 0, -0.3f);
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = rayOf(i) * (pattern[std::size_t(i)] == 1 ? RayIn : RayIn + reach[std::size_t(i)]);
        shape += disc(0.55f, 0.2f, Gold, 12).at(at.x, at.y, -0.7f);
    }
    return shape;
}

/// One door of the court, facing the court's middle, with its panel and the slab of its pattern beside it.
void buildDoor(Scene& scene, View& court, bool left) {
    const float side = left ? -1.0f : 1.0f;
    const std::string door = left ? "AcroDoorL" : "AcroDoorR", letter = left ? "L" : "R";
    const Vec3 at = ahead(side * DoorX, H, DoorZ);
    View& before = scene.view(left ? "camAcroLeft" : "camAcroRight", ahead(side * (DoorX - 27), H, DoorZ),
                              at + Vec3{0, PanelY, 0});
    court.zoom(left ? "AcroLeftZoom" : "AcroRightZoom", ahead(side * 7, H, DoorZ + 2));
    const Spot frame = Spot(at).seenFrom(before.eye());
    scene.decorate(props::doorFrame(DoorWidth + 2, DoorHeight + 1).at(0, 0, 0.6f), frame);
    Prop& leaf = scene.place(door, block({DoorWidth, DoorHeight, 1.2f}, theme().wood.shaded(0.8f), 0.1f), frame);
    // Let the panel be right, and the door sinks into its footing, its panel with it.
    leaf.glides({0, -(DoorHeight + 14), 0}).from(before).untouchable();
    Prop& panel = leaf.place(door + "Panel", {}, Spot(0, PanelY, -0.8f));
    panel.from(before).untouchable();
    Reach reach{};
    float radius = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec2 ray = rayOf(i);
        const float gain =
            0.7f * length(Vec2{float(L::doorInputX[std::size_t(i)]), float(L::doorInputY[std::size_t(i)])});
        reach[std::size_t(i)] = panel.fingerTravel(gain, Spot(ray.x * 3, ray.y * 3, -0.5f), Vec3{-ray.x, -ray.y, 0});
        radius = std::max(radius, RayIn + reach[std::size_t(i)] + 0.7f);
    }
    panel.decorate(compass(radius, reach));
    const std::span<const int> pattern =
        left ? std::span<const int>(L::doorSwitchLCorrect) : std::span<const int>(L::doorSwitchRCorrect);
    for (int i = 0; i < 8; ++i) {
        const Vec2 ray = rayOf(i);
        const Vec3 inward{-ray.x, -ray.y, 0};
        const float travel = reach[std::size_t(i)];
        const Spot knob = Spot(ray.x * (RayIn + travel), ray.y * (RayIn + travel), -0.5f);
        panel
            .place("Door" + letter + "Switch" + std::to_string(i + 1), touchable(disc(0.5f, 0.5f, Accent, 12)).shape,
                   knob)
            .slides(inward * travel)
            .from(before)
            .touch(0.25f);
    }
    // The slab of the pattern, leaning on a low plinth before the door, its top towards the door. It stands out on
    // the paving round the shaft, so that the paving's edge hides none of its lowest ray.
    scene
        .place(door + "_Hint", patternSlab(pattern, reach, radius).scaled(3.4f / (radius + 0.5f)),
               frame.moved(0, 1.4f, -11).tilted(62))
        .untouchable();
    scene.place(left ? "RoomLZoom" : "RoomRZoom", {}, frame.moved(0, 4, 0)).from(before).touch({DoorWidth, 8, 2});
}

} // namespace

View& buildAcropolis(Scene& scene) {
    // The teleport's ring at the stairs' foot, where the jump arrives.
    View& start = scene.view("camAcroStart", ahead(0, 0, FootZ + 10), ahead(0, H, TopZ));
    scene.place("Teleport2", ring(4, 5, 1, Bronze, 24).at(0, 6), onWay(0, 0, FootZ + 18)).untouchable();
    scene.decorate(disc(9, 1, theme().stone, 24).tilted(90).at(0, 0.5f), onWay(0, 0, FootZ + 18));

    // The stairs up the island's cliff to the court, turning once on a landing.
    scene.place("AcroStairs", steps(10, H, FootZ - TopZ).yawed(180), onWay(0, 0, FootZ)).untouchable();
    View& court = scene.view("camAcroEnter", ahead(0, H, TopZ - 4), ahead(0, H + 6, AcroZ));
    start.zoom("AcroEnterZoom", ahead(0, H, TopZ + 1));
    for (int k = 0; k < 6; ++k) {
        const float t = float(k + 1) / 7;
        scene
            .via("AcroEnterZoom", k, ahead(0, H * t + View::EyeHeight, FootZ + (TopZ - FootZ) * t),
                 ahead(0, H + 6, AcroZ))
            .object()
            .add<LooksAlongItsWay>();
    }

    // The court's walls, its ring of pillars and the roof over its inner hall.
    scene.place("AcropolisWalls", wall(2 * DoorX + 20, 14, 3), onWay(0, H, AcroZ - 30)).untouchable();
    scene.place("AcroOutWalls", (wall(50, 10, 3).yawed(90).at(DoorX + 5, 0, 0)).withMirror(), onWay(0, H, AcroZ))
        .untouchable();
    scene.place("AcroInWalls", (wall(12, 20, 2).yawed(90).at(16, 0, -22)).withMirror(), onWay(0, H, AcroZ))
        .untouchable();
    Shape pillars;
    for (int k = 0; k < 4; ++k) pillars += (post(28, 1.6f).at(15, 0, 4 + 5 * float(k))).withMirror();
    scene.place("AcroPillarsIn", pillars, onWay(0, H, AcroZ - 12)).untouchable();
    // The roof stands high enough over the shaft for the portal to rise under it.
    scene.place("AcroCelling", roof(36, 40, 5), onWay(0, H + 28, AcroZ - 14)).untouchable();
    scene.decorate(maple(7, 1.1f), onWay(-16, H, TopZ - 4));
    scene.decorate(lantern(6), onWay(-7, H, TopZ - 2));
    scene.decorate(lantern(6), onWay(7, H, TopZ - 2));

    buildFloating(scene, start);
    props::pot(scene, "Pot30", onWay(-9, H, TopZ - 6)).from(court);
    props::pot(scene, "Pot31", onWay(10, H, TopZ - 8)).from(court);
    props::pot(scene, "Pot32", onWay(6, 0, FootZ + 1)).from(start);
    buildDoor(scene, court, true);
    buildDoor(scene, court, false);
    return court;
}

} // namespace tolvane::acropolis123
