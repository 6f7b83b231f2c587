#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// The second track, on the fourth house's upper floor: ten stops winding down a dark board, and three turntables, each
// with a pocket in its rim that takes the cube in at one side and lets it out at another once turned. The first turns
// it across by half a turn, the other two by a quarter, back and on.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// The track's layout, in stops' pitches: each stop that the finger drags the cube to lies a pitch lower than the last,
/// and may lie well to the side of it, since only the finger's way down the screen moves the cube. The turntables
/// carry it across, so their stops lie where their pockets point. A pocket lies `Reach` from its turntable's middle,
/// just beyond its rim, so that the cube resting in it stands more than half out over the rim and a groove that leads
/// to it meets the rim exactly at the mark of that stop; the cube is `CubeSize` wide.
constexpr float Reach = 2.4f, CubeSize = 2, Face = Reach - 0.2f;
/// How far the marks of a turntable's stops reach out beyond its rim: the second turntable and the third, one above
/// the other, keep a gap between the marks that face each other across their short groove.
constexpr float MarkSize = 0.6f;
/// Where the turntables stand, and the stops of the cube, drawn as a mirror shows them (the board itself winds the
/// other way, from its upper right): the first drops in from the upper left to the first turntable's left, which
/// takes it half round to its right; the second takes it in at its left and lets it out at its foot, a quarter round,
/// straight down into the third, which takes it in at its top and out at its right, a quarter round back.
constexpr std::array<Vec2, 3> Centres{Vec2{0, 0}, {7.8f, -1}, {7.8f, -6.8f}};
constexpr std::array<Vec2, 10> Stops{Vec2{-5.4f, 2}, {-5.4f, 1},    {-Reach, 0},    {Reach, 0},     {5.4f, -1},
                                     {7.8f, -3.4f},  {7.8f, -4.4f}, {10.2f, -6.8f}, {13.2f, -7.8f}, {13.2f, -8.8f}};
/// The square lies under a small door below the track's end.
constexpr Vec2 SquareAt{13.2f, -11.7f};
/// Where each turntable's pocket points at its zero turn in the mirror, in degrees clockwise from the top: turned to
/// the stop at which the cube comes in, it points at that stop. A turntable turns the way the finger circles it, and
/// its value rises as the finger goes counter-clockwise on the board, which is clockwise in the mirror.
constexpr std::array<float, 3> PocketAtZero{315, 45, 270};

/// A turntable's face with its pocket pointing up, as its `PocketAtZero` turns it: the pocket runs from where the cube
/// rests out through the rim, the way the cube comes in and goes out. Across from the pocket it shows in gold pips
/// which wheel of the note stone turns with it.
Shape turntableFace(float pitch, int pips) {
    const float radius = Face * pitch, cube = CubeSize * pitch;
    Shape face = plate(polygon(28, radius), 0.3f, theme().stone.shaded(1.15f), 0.05f) +
                 rim(polygon(28, radius), 0.12f * pitch * 2, 0.34f, Accent);
    const float inner = Reach * pitch - cube / 2 - 0.05f * pitch;
    face += pocket(radius, inner, cube + 0.2f * pitch);
    face += disc(0.35f * pitch, 0.05f, theme().trim, 10).at(0, 0, -0.35f);
    face += glyphs::pips(pips, Gold).scaled(1.7f * pitch).at(0, -0.45f * Reach * pitch, -0.35f);
    return face;
}

} // namespace

View& buildTrackX2(Scene& scene, View& cross01) {
    Prop& house = scene["house4"];
    // The board hangs on the upper floor's back wall, lit from the back corners.
    lightRoom(house, Storey + 0.8f, Lacquer, false);
    // Furnished as the other houses' upper floors are, along the side wall away from the balcony's way in.
    furnishUpperRoom(house, Storey + 0.8f, Lacquer, 1);
    Prop& x2 = house.place("X2", block({9, 0.6f, 2}, theme().trim, 0.05f), {0, Storey + 1.5f, HouseDepth / 2 - 2});
    x2.untouchable();
    Prop& frame = x2.place("X2Frame", {}, {0, 7.2f, 0.6f});
    frame.untouchable();
    View& view = frame.closeUp("camH4X2", {8, 8});
    // While the house is down its upper floor is at the ground, and the crossing leads in over its balcony.
    cross01.zoom("zoomH4X2Alt", house.world(Spot(0, Storey, -HouseDepth / 2 - 2)).position);
    scene.via("zoomH4X2Alt", 0, house.world(Spot(0, Storey + View::EyeHeight, -HouseDepth / 2 - 6)).position,
              house.world(Spot(0, Storey + 6, 0)).position);

    // A stop that the cube is dragged to lies a ninth of the finger's travel for the whole track below the last, so
    // that the cube keeps under the finger; the whole layout is drawn round the board's middle.
    const float p = frame.fingerTravel(L::CubeGain) / 9;
    Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    const auto take = [&](Vec2 point, float reach) {
        low = {std::min(low.x, point.x - reach), std::min(low.y, point.y - reach)};
        high = {std::max(high.x, point.x + reach), std::max(high.y, point.y + reach)};
    };
    for (const Vec2 stop : Stops) take(stop, CubeSize / 2);
    for (const Vec2 centre : Centres) take(centre, Face);
    take(SquareAt, 1.8f);
    take(Stops[0] + Vec2{0, 2.2f}, 0.8f);
    const Vec2 middle = (low + high) * 0.5f;
    const auto at = [&](Vec2 point) { return Vec2{middle.x - point.x, point.y - middle.y} * p; };
    const Vec2 size = (high - low) * p + Vec2{1.2f, 1.2f};
    frame.decorate(plate(rectangle(size.x, size.y, 0.4f), 0.25f, theme().panel, 0.05f));

    // The cube runs wholly before the turntables' faces, so that it slides onto them and off.
    const float cube = CubeSize * p, Out = 0.27f + TurntableOut + cube / 2;
    for (int stop = 0; stop < 10; ++stop) {
        const Vec2 point = at(Stops[std::size_t(stop)]);
        frame.place("X2BlockTarget" + std::to_string(stop), {}, {point.x, point.y, -Out}).untouchable();
    }
    // The grooves of the track between the turntables, each from stop to stop.
    for (const auto& [from, to] :
         {std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 6}, std::pair{7, 8}, std::pair{8, 9}}) {
        const Vec2 a = at(Stops[std::size_t(from)]), b = at(Stops[std::size_t(to)]);
        const Vec2 along = b - a;
        const float length = maths::hypot(along.x, along.y);
        const float angle = degrees(maths::atan2(along.x, along.y));
        frame.decorate(box({cube + 0.2f * p, length + cube, 0.1f}, theme().stone.shaded(0.55f), 0),
                       Spot((a.x + b.x) / 2, (a.y + b.y) / 2, -0.27f).rolled(angle));
    }
    const Vec2 start = at(Stops[0] + Vec2{0, 2.2f});
    frame.decorate(glyphs::pips(1, Gold).scaled(1.2f), {start.x, start.y, -0.3f});
    for (int t = 0; t < 3; ++t) {
        const Vec2 centre = at(Centres[std::size_t(t)]);
        Prop& turntable = frame.place("X2Rotate" + std::to_string(t), turntableFace(p, t + 1).rolled(-PocketAtZero[t]),
                                      {centre.x, centre.y, -0.25f});
        // Round it, on the board, its eight stops, and the one at which the note stone opens marked as on the stone.
        const float opening =
            -PocketAtZero[t] - 360.0f / L::TurntableStops * float(L::NoteOpeningStops[std::size_t(t)]);
        frame.decorate(stopMarks(Face * p + 0.05f * p, MarkSize * p, opening), {centre.x, centre.y, -0.3f});
        // Touched just where it is drawn, its pocket's mouth over the rim too, and no nearer the eye than its face,
        // so that the cube in its pocket and the turntable round it each take only their own touches.
        turntable.orient(Vec3::up, Vec3::forward).from(view).touchShape();
    }
    const Vec2 first = at(Stops[0]);
    Prop& cubeProp = frame.place("X2Cube", box({cube, cube, cube}, Accent, 0), {first.x, first.y, -Out});
    cubeProp.from(view).touch();
    cubeProp.place("X2CubeCol").untouchable();

    // Below the track's end a small door of lacquer falls open forward off the square, on a hinge along its foot, clear
    // of the last turntable over it.
    const Vec2 square = at(SquareAt);
    Prop& door = frame.place("X2Door", plate(rectangle(3.6f * p, 3.6f * p), 0.25f, Lacquer.shaded(0.8f)),
                             {square.x, square.y, -0.3f});
    door.swings(-90, Vec3::right, {0, -1.8f * p, 0}).untouchable();
    x2.place("squarePickup", plate(rectangle(2.4f * p, 2.4f * p), 0.3f, shining(Gold)),
             x2.local(frame.world(Spot(square.x, square.y, -0.1f))))
        .item(L::itemKinds[L::Items::Square])
        .from(view)
        .touch();
    return view;
}

} // namespace tolvane::houses127
