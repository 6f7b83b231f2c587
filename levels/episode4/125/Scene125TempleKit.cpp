#include "levels/episode4/125/Scene125TempleKit.h"

#include "core/LooksAlongItsWay.h"
#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"

#include <cstdio>

namespace tolvane::volcano125 {

using namespace solids;
using namespace temple;
using buildings::paving;

namespace {

constexpr float BlockDepth = 18, PlinthDepth = FaceZ + BlockDepth, PlinthWidth = 2 * HalfWidth + 2;
/// The stele of the first step fills a slot in the face from `SteleLeft` to `SteleRight`; the other eleven steps
/// climb from `StepsLeft` to the right, each `StepPitch` wide and a twelfth of the terrace higher than the one before,
/// far enough from the stele to stay out of its close-up on every screen.
constexpr float SteleRight = -0.5f, SteleLeft = SteleRight - PanelWidth - 1, StepPitch = 1.3f, StepsLeft = 5.5f;
constexpr float SteleX = (SteleLeft + SteleRight) / 2;
/// A step's front stands this far proud of the face while it rests in it, so that the stair is seen drawn on it.
constexpr float Proud = 0.12f;
/// The lever under its roof on the terrace, and the turret of the laser behind it.
constexpr float LeverX = 9, LeverZ = FaceZ + 13, TurretX = -6, TurretZ = FaceZ + 11, TurretHeight = 6;
/// The laser rises this far out of its turret as it fires; the second and third rise further, and sink back by 5.
constexpr float LaserRise = 4, LaserSink = 5;
/// The stands of the first two puzzles, either side of the court, and the view from the gate.
constexpr float StandX = 11, StandZ = 4, GateZ = -14;

float stepTop(int step) {
    return Floor + Terrace * float(step) / 12;
}
float stepX(int step) {
    return StepsLeft + StepPitch * (float(step) - 0.5f);
}

std::string stairName(int number, int step) {
    char name[32];
    std::snprintf(name, sizeof name, "Temple%dStairs_%02d", number, step);
    return name;
}

/// The plinth, the court's paving and walls, the gate at its front and the back block with its terrace. The face of
/// the block has a slot for the stele and one for each step, and the wall above each step.
Shape templeBody(const TempleLook& look) {
    const Color stone = look.stone;
    Shape body = block({PlinthWidth, Floor, PlinthDepth}, stone.shaded(0.85f)).at(0, 0, PlinthDepth / 2);
    // Three steps up to the gate, the width of the gate.
    for (int s = 0; s < 3; ++s)
        body += block({14, Floor * float(s + 1) / 3, 1.4f}, stone.shaded(0.9f)).at(0, 0, -1.4f * (2.5f - float(s)));
    body += paving(2 * HalfWidth - 1, FaceZ - 1, stone.shaded(1.08f)).at(0, Floor, FaceZ / 2);
    // The side walls, low enough to be seen over from the terrace.
    for (const float side : {-1.0f, 1.0f})
        body += block({2, 7, FaceZ - 4}, stone).at(side * HalfWidth, Floor, FaceZ / 2 + 2);
    body += episode4::gateway(14, 16).at(0, 0, GateZ - 12);

    // The back block, built round its slots.
    const float top = Floor + Terrace, back = FaceZ + BlockDepth / 2;
    const auto column = [&](float left, float right, float from) {
        if (right <= left) return;
        body += block({right - left, top - from, BlockDepth}, stone).at((left + right) / 2, from, back);
    };
    column(-HalfWidth - 1, SteleLeft, Floor);
    column(SteleRight, StepsLeft, Floor);
    for (int step = 1; step < 12; ++step) {
        const float x = stepX(step);
        column(x - StepPitch / 2, x + StepPitch / 2, stepTop(step));
        // Behind each step the block is hollow as deep as the step slides out.
        body += block({StepPitch, stepTop(step) - Floor, BlockDepth - StepOut}, stone.shaded(0.9f))
                    .at(x, Floor, back + StepOut / 2);
    }
    column(stepX(11) + StepPitch / 2, HalfWidth + 1, Floor);
    body += block({SteleRight - SteleLeft, top - Floor, BlockDepth - StepOut}, stone.shaded(0.9f))
                .at(SteleX, Floor, back + StepOut / 2);
    // The terrace's paving and its parapet, which the stair comes up through on the right.
    body += paving(PlinthWidth - 2, BlockDepth - 2, stone.shaded(1.1f)).at(0, top, back);
    body += block({PlinthWidth, 1.6f, 1}, stone.shaded(0.8f)).at(0, top, FaceZ + BlockDepth - 0.5f);
    body += block({1, 1.6f, BlockDepth}, stone.shaded(0.8f)).at(-HalfWidth - 0.5f, top, back);
    body += block({1, 1.6f, BlockDepth}, stone.shaded(0.8f)).at(HalfWidth + 0.5f, top, back);
    body += block({HalfWidth + 1 + SteleLeft, 1.6f, 1}, stone.shaded(0.8f))
                .at((-HalfWidth - 1 + SteleLeft) / 2, top, FaceZ + 0.5f);
    // The temple's crown on the terrace's left, behind the turret.
    const float crownX = -HalfWidth + 6, crownZ = FaceZ + BlockDepth - 5;
    switch (look.crown) {
    case TempleLook::Crown::Hall:
        for (const float x : {-4.0f, 4.0f})
            for (const float z : {-3.0f, 3.0f})
                body += episode4::post(9, 1).painted(look.lacquer).at(crownX + x, top, crownZ + z);
        body += episode4::roof(12, 10, 3.5f).painted(look.tiles).at(crownX, top + 9, crownZ);
        body += episode4::roof(9, 7, 2.5f).painted(look.tiles).at(crownX, top + 11.5f, crownZ);
        break;
    case TempleLook::Crown::Pagoda: body += episode4::pagoda(3, 9).at(crownX, top, crownZ); break;
    case TempleLook::Crown::Lanterns:
        body += episode4::lantern(10).at(crownX - 3, top, crownZ) + episode4::lantern(10).at(crownX + 3, top, crownZ);
        body += episode4::stele(4, 8).at(crownX, top, crownZ + 2);
        break;
    }
    // A lantern in either of the court's back corners.
    body += episode4::lantern(6).at(HalfWidth - 3, Floor, FaceZ - 3) +
            episode4::lantern(6).at(-HalfWidth + 3, Floor, FaceZ - 3);
    return body;
}

/// A step: a column of masonry from the floor to its tread, with a tread of darker stone.
Shape stepShape(int step, const TempleLook& look) {
    const float height = stepTop(step) - Floor;
    return block({StepPitch - 0.06f, height - 0.3f, StepOut}, look.stone.shaded(0.95f)) +
           block({StepPitch - 0.06f, 0.3f, StepOut + 0.1f}, look.stone.shaded(0.75f)).at(0, height - 0.3f, -0.05f);
}

/// The first step: a broad low block with the stele of the third puzzle standing on it, its face at the block's face.
Shape firstStepShape(const TempleLook& look) {
    const float width = SteleRight - SteleLeft, height = stepTop(1) - Floor, steleTop = Terrace;
    Shape shape = block({width - 0.06f, height, StepOut}, look.stone.shaded(0.9f));
    shape += block({width - 1.2f, steleTop - height - 0.4f, 1.6f}, look.stone).at(0, height, 0.9f);
    shape += box({width - 0.6f, 0.6f, 2.2f}, look.lacquer, 0.05f).at(0, steleTop - 0.3f, 0.6f);
    return shape;
}

/// A stand: a granite foot, two posts of lacquered timber and the frame round its panel, under a little roof.
Shape standShape(const TempleLook& look) {
    const Vec2 size{PanelWidth + 0.4f, PanelHeight + 0.4f};
    Shape shape = block({PanelWidth + 3, 1.2f, 1.6f}, look.stone.shaded(0.85f));
    shape += episode4::frame(size).at(0, PanelY, 0.1f).painted(look.lacquer);
    shape += box({PanelWidth + 0.6f, PanelHeight + 0.6f, 0.6f}, theme().panel.shaded(0.7f), 0.05f).at(0, PanelY, 0.5f);
    for (const float side : {-1.0f, 1.0f})
        shape += box({0.8f, PanelY - PanelHeight / 2, 0.8f}, look.lacquer, 0.05f)
                     .at(side * (size.x / 2 + 0.4f), (PanelY - PanelHeight / 2) / 2 + 0.6f, 0.3f);
    return shape;
}

/// A lock: a lattice screen of dark timber that stands before a panel until the puzzle before it is solved, and then
/// sinks into the plinth.
Shape lockShape(const TempleLook& look, float width, float height) {
    Shape screen = box({width, height, 0.3f}, theme().panel.shaded(0.5f), 0.02f).at(0, height / 2, 0);
    const Paint timber = look.lacquer.shaded(0.8f);
    for (const float side : {-1.0f, 1.0f})
        screen += box({0.7f, height, 0.5f}, timber, 0.05f).at(side * width / 2, height / 2);
    screen += box({width + 0.7f, 0.7f, 0.5f}, timber, 0.05f).at(0, height - 0.35f);
    screen += box({width + 0.7f, 0.7f, 0.5f}, timber, 0.05f).at(0, 0.35f);
    for (int bar = 1; bar < 6; ++bar)
        screen += box({0.25f, height - 1, 0.4f}, timber, 0.02f).at(width * (float(bar) / 6 - 0.5f), height / 2);
    for (int bar = 1; bar < 5; ++bar) screen += box({width, 0.25f, 0.4f}, timber, 0.02f).at(0, height * float(bar) / 5);
    // The builders' leaf in bronze on its middle.
    screen += episode4::leafMark(2.4f, episode4::Bronze).at(0, height / 2, -0.3f);
    return screen;
}

/// The lever's stand: a granite block with a bronze boss, and the groove that the grip sweeps, under a roof on posts.
Shape leverStand(const TempleLook& look, float swing, float arm) {
    Shape stand = block({5, 7, 2.4f}, look.stone) + box({5.6f, 0.5f, 3}, look.lacquer, 0.05f).at(0, 7.2f);
    stand += props::swingGroove(arm - 0.6f, 90 - swing / 2, 90 + swing / 2).at(0, 4.4f, -1.25f);
    for (const float side : {-1.0f, 1.0f}) stand += episode4::post(11, 0.9f).at(side * 5.5f, 0, 1.5f);
    stand += episode4::roof(14, 7, 2).painted(look.tiles).at(0, 11, 1.5f);
    return stand;
}

/// The laser's turret on the terrace: a drum of granite banded with bronze, open at its top.
Shape turretShape(const TempleLook& look) {
    Shape turret = prism(8, 2.6f, TurretHeight, look.stone.shaded(0.9f));
    turret += ring(1.4f, 2.8f, 0.5f, episode4::Bronze, 8).laidFlat().at(0, TurretHeight, 0);
    turret += ring(2.6f, 2.9f, 0.6f, episode4::Bronze, 8).laidFlat().at(0, 1.5f, 0);
    turret += disc(1.45f, 0.2f, theme().panel.shaded(0.3f), 8).laidFlat().at(0, TurretHeight - 0.5f, 0);
    return turret;
}

/// The laser: a bronze housing with a gem at its muzzle.
Shape laserShape(const TempleLook& look) {
    return props::emitter(1.6f).painted(episode4::Bronze) + ball(0.55f, glow(look.glow, 0.8f)).at(0, 0, 1.2f) +
           ring(0.5f, 0.9f, 0.3f, look.lacquer, 10).at(0, 0, 0.9f);
}

} // namespace

Temple buildTempleShell(Scene& scene, View& plateau, const Spot& site, int number, const TempleLook& look) {
    const std::string n = std::to_string(number), t = "T" + n, l = std::to_string(number - 1);
    Prop& body = scene.place("Temple" + n, templeBody(look), site);
    body.untouchable();

    const Vec3 lookAt = site.moved(0, Floor + 7, FaceZ).position;
    View& court = scene.view("camTemple" + n, site.moved(0, 0, GateZ).position, lookAt);
    // Up the path to the gate, and up its steps.
    const float ways[3] = {-40, -30, -21};
    for (int v = 0; v < 3; ++v) {
        const float y = 0;
        scene.via("Temple" + n + "Zoom", v, site.moved(0, y + View::EyeHeight, ways[v]).position, lookAt)
            .object()
            .add<LooksAlongItsWay>();
    }
    plateau.zoom("Temple" + n + "Zoom", site.moved(0, 0, -9).position);

    // The two stands, turned to the gate.
    Spot standFace[2];
    for (int p = 0; p < 2; ++p) {
        const float side = p == 0 ? -1.0f : 1.0f;
        const Spot foot = Spot(site.moved(side * StandX, Floor, StandZ).position).seenFrom(court.eye());
        scene.place(t + "Puzzle" + std::to_string(p + 1), standShape(look), foot).untouchable();
        standFace[p] = foot.moved(0, PanelY, -0.3f);
    }
    scene
        .place(t + "Puzzle2Lock", lockShape(look, PanelWidth + 1, PanelHeight + 2.6f),
               standFace[1].moved(0, -PanelY + 0.1f, -1.3f))
        .glides({0, -(PanelHeight + 3), 0})
        .untouchable();

    // The stair in the back block's face; its first step carries the stele.
    Prop& first =
        body.place(stairName(number, 0), firstStepShape(look), Spot(SteleX, Floor, FaceZ + StepOut / 2 - Proud));
    first.glides({0, 0, -StepOut}).untouchable();
    for (int step = 1; step < 12; ++step)
        body.place(stairName(number, step), stepShape(step, look),
                   Spot(stepX(step), Floor, FaceZ + StepOut / 2 - Proud))
            .glides({0, 0, -StepOut})
            .untouchable();
    scene
        .place(t + "Puzzle3Lock", lockShape(look, SteleRight - SteleLeft - 0.2f, PanelHeight + 2.6f),
               site.moved(SteleX, Floor + 0.1f, FaceZ - Proud - 1.2f))
        .glides({0, -(PanelHeight + 3), 0})
        .untouchable();

    // The close-ups of the opening locks: from before the first stand, the second's lock; from before the second,
    // the stair's.
    scene.via("cam" + t + "Puzzle1Cinema", site.moved(-4, Floor + 10, StandZ - 14).position,
              standFace[1].moved(0, -2, 0).position);
    scene.via("cam" + t + "Puzzle2Cinema", site.moved(6, Floor + 11, StandZ - 6).position,
              site.moved(SteleX, Floor + 6, FaceZ).position);

    // The terrace: the lever under its roof, and the laser in its turret.
    const Spot leverAt = Spot(site.moved(LeverX, Floor + Terrace, LeverZ).position)
                             .seenFrom(site.moved(LeverX + 3, Floor + Terrace + View::EyeHeight, FaceZ - 1).position);
    View& control = scene.view("cam" + t + "Ctrl", site.moved(LeverX + 4, Floor + Terrace, FaceZ + 0.5f).position,
                               leverAt.moved(0, 4.4f, 0).position);
    constexpr float Arm = 3.6f;
    Prop& stand = scene.place("LaserCtrl" + l, {}, leverAt);
    stand.from(control);
    const float swing = stand.fingerSwing(Level125::LeverGain, Arm, Spot(0, 4.4f, -1.3f));
    stand.decorate(leverStand(look, swing, Arm));
    stand.untouchable();
    stand
        .place("Laser" + l + "Lever", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
               Spot(0, 4.4f, -1.5f).rolled(90 - swing / 2))
        .swings(swing, towardsViewer)
        .heldAnywhere(Arm, towardsViewer)
        .from(control)
        .touchShape();
    scene.via("camViaT" + n + "Laser", site.moved(stepX(8), stepTop(8) + View::EyeHeight, FaceZ - StepOut / 2).position,
              leverAt.moved(0, 4, 0).position);

    const Vec3 turretAt = site.moved(TurretX, Floor + Terrace, TurretZ).position;
    body.decorate(turretShape(look), body.local(Spot(turretAt)));
    // The beam of the resting laser goes down into its turret and ends on its floor.
    body.attach("turretFloor", {}, body.local(Spot(turretAt + Vec3{0, 0.5f, 0}))).touch({2.6f, 1, 2.6f}).from({});
    const Vec3 restAt = turretAt + Vec3{0, TurretHeight + 0.4f, 0};
    const bool sinks = number > 2;
    const Vec3 firedAt = restAt + Vec3{0, LaserRise + (sinks ? LaserSink : 0), 0};
    const Vec3 aimedFrom = restAt + Vec3{0, LaserRise, 0};
    const Quat down = Quat::lookRotation({0, -1, 0}, Vec3::forward);
    const Quat rest = down, toGem = Quat::lookRotation(at::gem(number - 1) - aimedFrom);
    // The short way round from one to the other.
    const Quat aim = dot(rest, toGem) < 0 ? Quat{-toGem.x, -toGem.y, -toGem.z, -toGem.w} : toGem;
    // Laid out in the world's frame, in which it turns from looking down to looking at its gem.
    Prop& laser = scene.place("Laser" + l, laserShape(look), Spot(restAt));
    const float rise = (firedAt - restAt).y;
    laser
        .moves([=](float v) {
            const float lift = smoothStep(0, 1, inverseLerp(0, 0.6f, v)),
                        turn = smoothStep(0, 1, inverseLerp(0.4f, 1, v));
            return Spot(Pose{{0, rise * lift, 0}, slerp(rest, aim, turn)});
        })
        .untouchable();
    laser.place("laserBeam" + l, props::laser(look.glow, 0.3f), Spot(0, 0, 0.8f)).castsNoShadow();
    scene.via("cam" + t + "LaserCinema", site.moved(TurretX + 16, Floor + Terrace + 14, FaceZ - 14).position,
              aimedFrom + Vec3{0, 1, 0});
    return {number, t, body, court, first, Spot(0, PanelY, -StepOut / 2 - 0.02f), {standFace[0], standFace[1]}, site};
}

void leadUp(Scene& scene, const Temple& temple, View& thirdPuzzle) {
    (void)scene;
    for (int p = 1; p <= 3; ++p) temple.court.zoom(temple.prefix + "Puzzle" + std::to_string(p) + "Zoom");
    // From the stele, the way up starts on the floor just before where its step comes to rest.
    // Its mark is touched on itself alone, as it stands under the board's lowest row.
    thirdPuzzle.closeZoom(temple.prefix + "CtrlZoom",
                          temple.site.moved(SteleX - 1.5f, Floor, FaceZ - StepOut - 2).position);
}

} // namespace tolvane::volcano125
