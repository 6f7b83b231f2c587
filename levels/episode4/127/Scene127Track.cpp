#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The first track's stone by the landing, and the main switch's pedestal beyond it, from which the way runs on between
// the houses.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// The track's stone and its face.
constexpr float StoneWidth = 7, StoneHeight = 11, FaceY = 6.2f;
/// The cube is wider than a stop's pitch, so as to be gripped, and the turntable's pocket lies over a pitch and a half
/// from its middle.
constexpr float CubeShare = 1.2f, TurntableReach = 1.6f;
/// Where the main switch's lever hangs from, high on its board, so that its grip swings clear over the gear's socket.
constexpr float LeverY = 3.1f;
/// The two gears of the pedestal and the gear that couples them, their radii and where they stand on its face.
constexpr float GearRadius = 1.5f, CouplingRadius = 1.0f, GearX = 2.6f, GearY = -2.7f;

/// The turntable's face, drawn at its zero turn: a round of pale stone with a dark pocket from its rim in to where the
/// cube rests on it, at the top, where the track comes down to it.
Shape turntableFace(float radius, float pocketTo, float cubeSize) {
    Shape face = plate(polygon(24, radius), 0.3f, theme().stone.shaded(1.15f), 0.05f) +
                 rim(polygon(24, radius), 0.16f, 0.34f, Accent);
    face += pocket(radius, pocketTo - cubeSize / 2, cubeSize + 0.2f);
    // Two gold chevrons on the far side show the way out once it faces down the track.
    for (const float y : {-0.35f, -0.85f})
        face += glyphs::chevron(Gold).rolled(180).scaled(0.4f * cubeSize).at(0, y * radius, -0.34f);
    return face;
}

} // namespace

View& buildTrackX1(Scene& scene, View& landing, const Spot& at) {
    scene.decorate(capped(block({StoneWidth + 2, 1, 4}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                       block({StoneWidth, StoneHeight, 2.4f}, theme().stone).at(0, 1) +
                       roof(StoneWidth + 2.4f, 4, 1.6f).at(0, StoneHeight + 1.2f),
                   at);
    Prop& frame =
        scene.place("X1Frame", plate(StoneWidth - 2, StoneHeight - 3, 0.2f, theme().panel), at.moved(0, FaceY, -1.2f));
    // Once the cube reaches the leaf, the face gives like a lock and sinks a little into the stone, with all it
    // carries.
    frame.slides({0, 0, 0.5f}).untouchable();
    View& close = frame.closeUp("camX1", {StoneWidth - 1, StoneHeight - 2.6f});
    landing.zoom("zoomX1");

    // Six stops down the face, a finger's travel for each fifth of the track, with the turntable between the third and
    // the fourth: its half turn carries the cube across, so those two stand apart by its width.
    const float pitch = frame.fingerTravel(L::CubeGain) / 5;
    const float CubeSize = CubeShare * pitch, reach = TurntableReach * pitch;
    // How far before the face the cube runs: wholly before the turntable's face, so that it slides onto it and off.
    const float cubeOut = 0.22f + TurntableOut + CubeSize / 2;
    const float centreY = 0.2f * pitch;
    const auto stopAt = [&](int stop) {
        const float y =
            stop <= 2 ? centreY + reach + float(2 - stop) * pitch : centreY - reach - float(stop - 3) * pitch;
        return Vec3{0, y, -cubeOut};
    };
    const float radius = reach + CubeSize * 0.6f;
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{3, 5}}) {
        const float top = stopAt(from).y + CubeSize / 2, bottom = stopAt(to).y - CubeSize / 2;
        const float end = from == 0 ? std::min(bottom, centreY + radius) : std::max(top, centreY - radius);
        const float high = from == 0 ? top : end, low = from == 0 ? end : bottom;
        frame.decorate(box({CubeSize + 0.2f, high - low, 0.12f}, theme().stone.shaded(0.55f), 0),
                       {0, (high + low) / 2, -0.22f});
    }
    // Gold pips beside the start and a leaf beside the end say where the cube comes from and where it goes.
    frame.decorate(glyphs::pips(1, Gold).scaled(0.9f), {-1.4f, stopAt(0).y, -0.25f});
    frame.decorate(leafMark(1.0f, Gold), {-1.4f, stopAt(5).y, -0.25f});
    for (int stop = 0; stop < 6; ++stop)
        frame.place("X1BlockTarget" + std::to_string(stop), {}, stopAt(stop)).untouchable();

    Prop& turntable =
        frame.place("X1Rotate", turntableFace(radius, reach - CubeSize / 2, CubeSize), {0, centreY, -0.2f});
    // It turns the way a finger circles it, its value rising as the finger goes counter-clockwise. It is touched just
    // where it is drawn, its pocket's mouth over the rim too, and no nearer the eye than its face, so that the cube in
    // its pocket and the turntable round it each take only their own touches.
    turntable.orient(Vec3::up, Vec3::forward).from(close).touchShape();

    Prop& cube = frame.place("X1Cube", box({CubeSize, CubeSize, CubeSize}, Accent, 0), stopAt(0));
    cube.from(close).touch();
    cube.place("X1CubeCol").untouchable();
    return close;
}

View& buildPanel(Scene& scene, View& landing) {
    // The pedestal stands off the way on its right, so that the walk on to the houses passes clear of its roof.
    View& view = scene.view("camPanel", ahead(PanelX - 3, 0, PanelZ + 14), ahead(PanelX, 6, PanelZ));
    landing.zoom("zoomPanel", ahead(PanelX - 5, 0, PanelZ + 14));
    // A low pedestal of granite, and on it, under a little roof on two posts, the switch's board facing the way.
    scene
        .place("MainPanelPedastal",
               capped(block({12, 1.2f, 6}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                   block({10, 3.4f, 3}, theme().stone).at(0, 1.2f) + post(9.6f, 0.8f).at(5.2f, 4.6f).withMirror() +
                   roof(12.5f, 5, 2).at(0, 14.2f),
               onWay(PanelX, 0, PanelZ))
        .untouchable();

    Prop& stand = scene.place("leverMasterStand", plate(9, 8, 0.3f, theme().panel), onWay(PanelX, 9, PanelZ + 0.4f));
    stand.untouchable();
    // The two gears: the left one turns with the second pair of houses; the right one stands still until the
    // coupling gear between them joins the first pair to it.
    Prop& left = stand.place("gear0", gear(GearRadius, 12, 0.5f), {-GearX, GearY, -0.4f});
    left.swings(360, towardsViewer).untouchable();
    Prop& right = stand.place("gear1", gear(GearRadius, 12, 0.5f), {GearX, GearY, -0.4f});
    right.swings(-360, towardsViewer).untouchable();
    stand.place("gearAxis", disc(0.35f, 0.9f, theme().trim, 10), {0, GearY, -0.45f}).untouchable();
    Prop& coupling = stand.place("gearPlaced", gear(CouplingRadius, 8, 0.5f), {0, GearY, -0.9f});
    coupling.swings(-540, towardsViewer).untouchable();
    // The socket on the axle takes the gear; its ring is spent once the gear is in.
    Prop& socket =
        scene.place("gearTarget", ring(0.4f, CouplingRadius + 0.2f, 0.2f, Accent, 16), stand.world({0, GearY, -1.0f}));
    socket.from(view).touch(0.05f);
    accentSpentOnceShown(socket, coupling);

    // The switch: a lever that hangs from the top of the board, its grip swung from the left to the right.
    Prop& base = stand.place("leverMasterBase", disc(0.7f, 0.7f, theme().trim, 10), {0, LeverY, -0.5f});
    base.from(view).untouchable();
    const float swing = leverSwing(base);
    Prop& lever = base.place("leverMasterHandle", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, 0, -0.45f).rolled(180 + swing / 2));
    lever.swings(-swing, towardsViewer).heldAnywhere(LeverArm, towardsViewer).from(view).touchShape();
    lever.place("handleMasterFw", {}, {0, LeverArm, -0.6f}).untouchable();
    stand.decorate(props::swingGroove(LeverArm - 0.6f, 180 - swing / 2, 180 + swing / 2), {0, LeverY, -0.32f});
    // Over the lever, the houses as the builders drew them: two pairs, joined by the gear.
    stand.decorate(glyphs::pips(2, Gold).scaled(0.7f), {-3.4f, LeverY, -0.35f});
    stand.decorate(glyphs::pips(2, Crimson).scaled(0.7f), {3.4f, LeverY, -0.35f});
    return view;
}

} // namespace tolvane::houses127
