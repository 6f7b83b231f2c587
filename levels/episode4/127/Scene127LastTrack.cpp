#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <array>
#include <string>

// The second track, on the fourth house's upper floor: ten stops down a dark board, and three turntables, each with
// a pocket in its rim that takes the cube in at one side and lets it out at another once turned. The first turns it
// across by half a turn, the other two by a quarter, to the left and back to the right.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// Where each turntable's pocket points at its zero turn, in degrees clockwise from the top: turned to the stop at
/// which the cube comes in, it points up the track at it.
constexpr std::array<float, 3> PocketAtZero{45, 135, 270};

/// A turntable's face with its pocket pointing up, as its `PocketAtZero` turns it.
Shape turntableFace(float radius, float cubeSize) {
    Shape face = plate(polygon(24, radius), 0.3f, theme().stone.shaded(1.15f), 0.05f) +
                 rim(polygon(24, radius), 0.14f, 0.34f, Accent);
    face += box({cubeSize + 0.2f, cubeSize + 0.3f, 0.1f}, theme().trim, 0).at(0, radius - cubeSize / 2 - 0.15f, -0.32f);
    face += disc(0.18f, 0.05f, Gold, 10).at(0, 0, -0.35f);
    return face;
}

} // namespace

View& buildTrackX2(Scene& scene, View& cross01) {
    Prop& house = scene["house4"];
    constexpr float Storey = HouseRise;
    // The board hangs on the upper floor's back wall.
    Prop& x2 = house.place("X2", block({9, 0.6f, 2}, theme().trim, 0.05f), {0, Storey + 1.5f, HouseDepth / 2 - 2});
    x2.untouchable();
    Prop& frame = x2.place("X2Frame", plate(rectangle(7, 11, 0.4f), 0.25f, theme().panel, 0.05f), {0, 7.2f, 0.6f});
    frame.untouchable();
    View& view = frame.closeUp("camH4X2", {9, 12});
    // While the house is down its upper floor is at the ground, and the crossing leads in over its balcony.
    cross01.zoom("zoomH4X2Alt", house.world(Spot(0, Storey, -HouseDepth / 2 - 2)).position);
    scene.via("zoomH4X2Alt", 0, house.world(Spot(0, Storey + View::EyeHeight, -HouseDepth / 2 - 6)).position,
              house.world(Spot(0, Storey + 6, 0)).position);

    // Ten stops and three turntables at the pitch that keeps the cube under the finger would fill a fifth of the
    // screen's height, too small to read; at this pitch the cube follows the finger at less than its pace.
    constexpr float Readable = 2.4f;
    const float p = Readable * frame.fingerTravel(L::CubeGain) / 9, r = 0.5f * p, cube = 0.4f * p;
    const float top = 3 * p + 2 * r;
    const std::array<Vec2, 10> stops{Vec2{0, top},
                                     {0, top - p},
                                     {0, top - 2 * p},
                                     {0, top - 2 * p - 2 * r},
                                     {0, top - 3 * p - 2 * r},
                                     {-r, top - 3 * p - 3 * r},
                                     {-r, top - 4 * p - 3 * r},
                                     {0, top - 4 * p - 4 * r},
                                     {0, top - 5 * p - 4 * r},
                                     {0, top - 6 * p - 4 * r}};
    const std::array<Vec2, 3> centres{Vec2{0, top - 2 * p - r}, {0, top - 3 * p - 3 * r}, {-r, top - 4 * p - 4 * r}};
    constexpr float Out = 0.45f;
    for (int stop = 0; stop < 10; ++stop)
        frame.place("X2BlockTarget" + std::to_string(stop), {}, {stops[stop].x, stops[stop].y, -Out}).untouchable();
    // The grooves of the track between the turntables.
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{3, 4}, std::pair{5, 6}, std::pair{7, 9}}) {
        const Vec2 a = stops[from], b = stops[to];
        frame.decorate(box({cube + 0.2f, a.y - b.y, 0.1f}, theme().trim, 0), {a.x, (a.y + b.y) / 2, -0.27f});
    }
    frame.decorate(glyphs::pips(1, Gold).scaled(0.5f), {-1.6f, stops[0].y, -0.3f});
    frame.decorate(plate(rectangle(0.9f, 0.9f), 0.05f, Gold, 0), {-1.6f, stops[9].y, -0.3f});
    for (int t = 0; t < 3; ++t) {
        Prop& turntable =
            frame.place("X2Rotate" + std::to_string(t), turntableFace(r + cube * 0.7f, cube).rolled(PocketAtZero[t]),
                        {centres[t].x, centres[t].y, -0.25f});
        turntable.orient(Vec3::up, towardsViewer).from(view).touchShape(disc(r + cube, 0.4f, Accent, 24));
    }
    Prop& cubeProp = frame.place("X2Cube", box({cube, cube, cube}, Accent, 0.08f), {stops[0].x, stops[0].y, -Out});
    cubeProp.from(view).touch(0.3f);
    cubeProp.place("X2CubeCol").untouchable();

    // At the track's end a small door of lacquer slides up off the square.
    const Vec2 end = stops[9];
    Prop& door =
        frame.place("X2Door", plate(rectangle(1.8f, 1.8f), 0.25f, Lacquer.shaded(0.8f)), {end.x + 2.2f, end.y, -0.3f});
    door.slides({0, 2, 0}).untouchable();
    x2.place("squarePickup", plate(rectangle(1.2f, 1.2f), 0.3f, shining(Gold)),
             x2.local(frame.world(Spot(end.x + 2.2f, end.y, -0.1f))))
        .item(L::itemKinds[L::Items::Square])
        .from(view);
    return view;
}

} // namespace tolvane::houses127
