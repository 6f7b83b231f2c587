#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <cmath>
#include <numbers>

// The rocks that float round the acropolis since the rain, each with a broken pillar hovering over it; one at the
// stairs' foot is held by a bronze wedge, and knocked loose it drops its pillar onto the path, where the second note
// lies in the pillar's foot.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float H = Layout::AcroHeight, FootZ = Layout::StairsFootZ, AcroZ = Layout::AcroZ;
/// How far a pillar rises and sinks over its rock in one round of its drift.
constexpr float Bob = 1.2f;

/// A rock torn out of the ground: flat on top, its underside hanging to a point.
Shape floatingRock(float radius, int seed) {
    return capped(taperedBlock({radius * 2, radius * 1.4f, radius * 1.8f}, 0.25f, Granite).rolled(180), Moss, -Infinity,
                  0.9f) +
           mossyRock(seed, radius * 0.12f).at(radius * 0.3f, 0, -radius * 0.2f);
}

/// A broken drum of a pillar, standing on its foot.
Shape brokenPillar(float height, float width) {
    return post(height, width) + block({width * 1.3f, 0.6f, width * 1.3f}, theme().stone.shaded(0.85f));
}

/// One round of the drift at `value` of a pillar standing at `rest`: up, back, down and back, the same at 0 and at 1.
Spot drift(Vec3 rest, float value, float phase) {
    const float angle = 2 * std::numbers::pi_v<float> * value;
    return Spot(rest + Vec3{0, Bob * maths::sin(angle), 0}).yawed(6 * maths::sin(angle + phase));
}

/// The bronze wedge that holds the pillar of the second note over its rock.
Shape wedge() {
    return prism(3, 0.9f, 1.6f, Accent).tilted(90).rolled(30) + disc(0.35f, 0.2f, Gold, 8).at(0, 0, -0.85f);
}

struct Rock {
    const char* base;
    std::initializer_list<const char*> pillars;
    Vec3 at;
    float radius;
};

} // namespace

void buildFloating(Scene& scene, View& start) {
    // The floating rocks round the island, high over the lake and the court; each pillar drifts over its rock.
    const Rock rocks[] = {
        {"FloatingBase01", {"FloatingPillar17"}, {-44, H + 24, AcroZ + 30}, 4},
        {"FloatingBase02", {"FloatingPillar15"}, {48, H + 30, AcroZ + 20}, 5},
        {"FloatingBase03", {"FloatingPillar08"}, {-70, H + 36, AcroZ - 10}, 6},
        {"FloatingBase04", {"FloatingPillar18"}, {66, H + 22, AcroZ - 24}, 4},
        {"FloatingBase05", {"FloatingPillar14"}, {-30, H + 44, AcroZ - 50}, 5},
        {"FloatingBase06", {"FloatingPillar16"}, {34, H + 48, AcroZ - 46}, 4},
        {"FloatingBase07", {"FloatingPillar01", "FloatingPillar04"}, {-58, H + 16, AcroZ + 52}, 6},
        {"FloatingBase09", {"FloatingPillar06", "FloatingPillar03"}, {60, H + 12, AcroZ + 56}, 6},
        {"FloatingBase10", {"FloatingPillar12"}, {-84, H + 18, AcroZ + 10}, 5},
        {"FloatingBase12", {"FloatingPillar10"}, {86, H + 34, AcroZ + 4}, 5},
        {"FloatingBase13", {"FloatingPillar07"}, {-12, H + 56, AcroZ - 70}, 4},
        {"FloatingBase14", {"FloatingPillar11"}, {14, H + 40, AcroZ - 80}, 5},
        {"FloatingBase15", {"FloatingPillar09"}, {-40, H + 8, AcroZ + 74}, 4},
    };
    Random random(123);
    for (const Rock& rock : rocks) {
        const float heading = random.range(0.0f, 360.0f);
        Prop& base = scene.place(rock.base, floatingRock(rock.radius, int(rock.at.x)),
                                 onWay(rock.at.x, rock.at.y, rock.at.z).yawed(heading));
        base.untouchable();
        float x = rock.pillars.size() > 1 ? -rock.radius * 0.4f : 0;
        for (const char* pillar : rock.pillars) {
            const float height = random.range(4.0f, 8.0f);
            const float phase = random.range(0.0f, 6.0f);
            const Vec3 rest{x, 2.4f, 0};
            base.place(pillar, brokenPillar(height, 1.6f).at(0, 0.6f), Spot(rest))
                .moves([rest, phase](float value) { return drift(rest, value, phase); })
                .untouchable();
            x += rock.radius * 0.8f;
        }
    }

    // The rock at the stairs' foot, low over the path's left, and its pillar held over it by a bronze wedge driven
    // into the rock's rim. Knocked out, the wedge takes a lump of the rim with it, and the pillar falls onto the path.
    const Vec3 rockAt = ahead(-10, 14, FootZ - 18);
    const Spot rockSpot = Spot(rockAt).seenFrom(start.eye());
    Prop& base = scene.place("FloatingBase11", floatingRock(3.4f, 11), rockSpot);
    base.untouchable();
    // The lump of the rim that the wedge holds, which falls away from the rock.
    base.place("FloatingBase11Debris", block({1.8f, 1.4f, 1.6f}, Granite, 0.3f).at(0, -0.7f), Spot(2.4f, 0, -0.6f))
        .glides({1.2f, -7 - 0.7f, -0.6f})
        .untouchable();
    scene.place("note2Target", touchable(wedge()), rockSpot.moved(2.6f, 0.3f, -1.8f).rolled(-20))
        .from(start)
        .touch(0.5f);
    // The pillar drifts over the rock until the wedge goes; then it tips off and lies across the path at the rock's
    // foot, its hollow foot towards the stairs' foot, where the note lies.
    const Vec3 restAt = ahead(-6.8f, 1.1f, FootZ - 9);
    const Spot start0 = Spot(0, 2.4f, 0);
    Prop& pillar = base.place("FloatingPillarNote2", brokenPillar(6, 2).at(0, 0.6f), start0);
    const Vec3 drop = rockSpot.inverse() * restAt;
    pillar
        .moves([drop](float value) {
            constexpr float Drifting = 0.3f;
            if (value <= Drifting) {
                const float angle = 2 * std::numbers::pi_v<float> * value / Drifting;
                return Spot(0, 2.4f + 0.6f * maths::sin(angle), 0);
            }
            const float t = (value - Drifting) / (1 - Drifting);
            // Tipping over as it goes, and falling faster as it nears the ground.
            const float fall = t * t;
            const Vec3 at = Vec3{0, 2.4f, 0} + (drop - Vec3{0, 2.4f, 0}) * fall;
            return Spot(at).tilted(90 * std::min(1.0f, t * 1.4f));
        })
        .untouchable();
    // The note in the pillar's hollow foot, seen once it lies on the path: until the pillar has fallen and freed it,
    // there is no page to be seen under it, only the place where it will be taken.
    const Model page = props::note();
    Model holder = page;
    holder.shape = {};
    Prop& note = pillar.place("note2", holder, Spot(0, -0.35f, 0).tilted(90)).from(start);
    showWhile(note.attach("note2Page", page.shape), [] { return L::note2->usable; });
    // The shards that burst from the foot where it strikes the path.
    Shape shards;
    for (int k = 0; k < 5; ++k) shards += mossyRock(k + 3, 0.12f).at(float(k - 2) * 0.5f, 0, float(k % 2) * 0.5f);
    pillar.place("FloatingPillarNote2Debris", shards, Spot(0, 0.3f, 0))
        .moves([](float value) { return Spot(0, 0.3f + 2 * value * (1 - value), 0); })
        .untouchable();
}

} // namespace tolvane::acropolis123
