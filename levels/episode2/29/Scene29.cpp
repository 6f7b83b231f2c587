#include "core/ControllerRig.h"
#include "engine/math/Functions.h"
#include "levels/episode2/29/Level29.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <functional>

// A gorge of the forest with two dry falls. From the ledge where the road comes in, a terrace looks over the gorge: on
// it the wheel of stones, and the platform of the zipline. A channel runs from the terrace to either side, dry until
// its fall is started, to a temple at its end; across the gorge stands the lift tower, with the portal on its roof.
namespace tolvane {
namespace {

using namespace solids;
using L = Level29;

constexpr float TerraceZ = 36, GorgeNear = 58, GorgeFar = 116, TowerZ = 128;
constexpr float ChannelStart = 30, ChannelLength = 52, BedY = -9, DryWater = -8.2f, RisenWater = -2.2f;
/// Each channel's bed runs from its near end to the far end's wall, short of the landing before its temple's door.
constexpr float ChannelEnd = 41, EndWall = 5;
constexpr float LogRadius = 1.5f, LogLength = 11;
/// The channels' walls of squared stone stand this far either side of their middles, up from the bed to the ground.
constexpr float ChannelHalf = 9.5f, ChannelWall = 5;
constexpr float StopHeight = 20;
constexpr float CableY = 15, CableStartZ = 54, CableEndZ = TowerZ - 10;

/// Where the bridges run, for someone walking out along them from the terrace: `along` from the terrace's edge, `side`
/// to their right.
Spot onBridge(bool right, float along, float y, float side) {
    return right ? Spot(ChannelStart + along, y, TerraceZ - side).facing(east)
                 : Spot(-ChannelStart - along, y, TerraceZ + side).facing(west);
}
Vec3 bridgePoint(bool right, float along, float y, float side = 0) {
    return onBridge(right, along, y, side).position;
}

const Shape& wheelPattern(std::span<const int> mask, float radius) {
    static std::vector<Shape> kept;
    return kept.emplace_back(
        clues::pattern(clues::circlePoints(int(mask.size()), radius), clues::Values(mask), episode2::Jade));
}

/// The stones of the lift's panel lie in rows of four and five, each row set half a stone over from the last.
Vec2 panelCell(int index, float pitch) {
    constexpr int Rows[] = {4, 5, 4, 5, 4};
    int row = 0;
    while (index >= Rows[row]) index -= Rows[row++];
    return {pitch * (float(index) - float(Rows[row] - 1) / 2), pitch * 0.87f * (2 - float(row))};
}

Shape panelPattern(std::span<const int> mask, float pitch, Color on) {
    Shape shape;
    for (int i = 0; i < int(mask.size()); ++i) {
        const Vec2 at = panelCell(i, pitch);
        shape += mask[std::size_t(i)]
                     ? plate(polygon(6, pitch * 0.42f), 0.1f, on, 0).rolled(30).at(at.x, at.y)
                     : ring(pitch * 0.26f, pitch * 0.36f, 0.1f, theme().ink, 6, 30, 390).at(at.x, at.y);
    }
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 60}, 240, 29);
    land.chasm({{-500, -40, (GorgeNear + GorgeFar) / 2},
                {0, -40, (GorgeNear + GorgeFar) / 2},
                {500, -40, (GorgeNear + GorgeFar) / 2 + 10}},
               GorgeFar - GorgeNear);
    land.pad({0, 0, 4}, 40, 30).pad({0, 0, TerraceZ}, 40, 34).pad({0, 0, TowerZ + 16}, 50, 40);
    for (const bool right : {true, false}) land.pad(bridgePoint(right, ChannelLength + 16, 0), 34, 34);
    land.path({{0, 0, -30}, {0, 0, 0}, {0, 0, TerraceZ}});
    // The ground is cut well below the channels' beds from end to end, the terrace and the temples' ground beside them
    // notwithstanding, so that its slopes stay within their walls and under the bed.
    constexpr float Rim = 3, Along = ChannelEnd + 2 * EndWall - 2, Across = 2 * (ChannelHalf + ChannelWall) - 4;
    for (const bool right : {true, false})
        land.pit(bridgePoint(right, (ChannelEnd - 2) / 2, BedY - 8), Along, Across, Rim);
    // No tree stands on the ways along the channels, on the terrace or before the tower.
    for (const bool right : {true, false})
        land.keepClear({right ? 6.0f : -6.0f, TerraceZ}, {right ? 100.0f : -100.0f, TerraceZ}, 16);
    land.keepClear({-30, TerraceZ}, {30, TerraceZ}, 24).keepClear({-30, TowerZ}, {30, TowerZ + 30}, 26);
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(900, 60), Spot(0, -34, (GorgeNear + GorgeFar) / 2));
    // The gorge's far wall, which the terrace looks across at, is bare rock from the water up to the rim; its tops stay
    // under the ground, clear of the lift's shaft.
    Shape wall;
    for (int k = -3; k <= 3; ++k) wall += landforms::cliff(60, 36, 40 + k).at(56 * float(k), -38, GorgeFar - 12);
    scene.decorate(wall);
    episode2::sky(scene, north, 29);
    scene.emit(episode2::mist({90, 5, 30}), Spot(0, -30, (GorgeNear + GorgeFar) / 2));
    scene.emit(effects::motes({80, 14, 90}, Color::hex(0xfff0c0)), Spot(0, 12, 60));
    ambience::birds(scene, {0, 90, 160}, 70, theme().trim);
    ambience::butterflies(scene, {0, 6, 14}, 16, theme().blossom);
}

/// The ledge where the road comes in: two hint stones that turn for ever, each carrying a figure of the wheel.
View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, -4}, {0, 8, 60});
    for (const bool right : {false, true}) {
        const float x = right ? 13 : -13;
        const Spot foot = Spot(x, 0, 14).yawed(right ? -20 : 20);
        scene.decorate(props::pedestal(3, 2.6f) + episode2::eyeBand(4).at(0, 1.6f, -2.5f), foot);
        Prop& holder = scene.place(right ? "empHintStartRight" : "empHintStartLeft", {}, foot.moved(0, 3, 0));
        holder.untouchable();
        // Both faces of the stone carry the figure that starts the fall on its side, each the right way round for
        // whoever it turns to, so that it can be read twice in every turn.
        const std::span<const int> figure = right ? std::span<const int>(L::correctMask) : L::correctMaskLeft;
        const Shape face =
            wheelPattern(figure, 2.4f).at(0, 3.6f) + glyphs::triangle(episode2::Jade).scaled(0.5f).at(0, 6.45f);
        Shape stone = disc(3.2f, 0.8f, theme().stone, 24).at(0, 3.6f) +
                      ring(3.2f, 3.5f, 0.9f, theme().trim, 24).at(0, 3.6f) + face.at(0, 0, -0.85f) +
                      face.yawed(180).at(0, 0, 0.05f);
        holder.place(right ? "hintStartRight" : "hintStartLeft", std::move(stone)).untouchable();
        View& close = holder.closeUp(right ? "camStartRigt" : "camStartLeft", {12, 13});
        start.zoom(right ? "startRightZoom" : "startLeftZoom");
        if (right) {
            // A stone in the pedestal's front, which slides aside from the second note in its niche.
            const Spot niche = foot.moved(0, 1.5f, -2.7f);
            scene.decorate(plate(2.6f, 1.6f, 0.3f, theme().panel, 0), niche.moved(0, 0, 0.2f));
            scene.place("note2", props::note(), niche.moved(0, 0, -0.1f).tilted(-80)).from(close);
            scene.place("noteRock", box({3, 2, 0.6f}, theme().rock), niche.moved(0, 0, -0.5f))
                .from(close)
                .slides({0, -2.2f, -0.3f})
                .touch(0.3f);
        }
    }
    scene.place("note1", props::note(), Spot(-5, 4.2f, 20).yawed(10)).from(start);
    scene.decorate(episode2::stele(3, 6), Spot(-5, 0, 20.6f).yawed(10));
    props::pot(scene, "pot89", Spot(7, 0, 6)).from(start);
    scene.decorate(episode2::canopyTree(3).at(-30, 0, 0) + episode2::canopyTree(5).at(32, 0, -6) +
                   nature::fern(4).at(-10, 0, 4) + nature::fern(6).at(11, 0, 12));
    return start;
}

/// The wheel of 24 stones on the terrace, stone 1 at the top and the rest clockwise.
void buildWheel(Scene& scene, View& middle) {
    const Spot at = Spot(-16, 0, 45).yawed(-30);
    constexpr float Radius = 5.2f;
    scene.decorate(episode2::stele(16, 19), at);
    scene.place("Cube", block({17, 1.2f, 5}, theme().trim), at.moved(0, -0.6f, 0)).untouchable();
    const Spot face = at.moved(0, 10, -0.9f);
    Prop& wheel =
        scene.place("empButtonsWheel", ring(Radius + 0.9f, Radius + 1.5f, 0.4f, theme().trim, 40), face).untouchable();
    // Stone 1 sits under the jade mark at the top, as on the two turning stones at the start.
    wheel.decorate(glyphs::triangle(episode2::Jade).scaled(0.6f).at(0, Radius + 2.2f, -0.2f) +
                   disc(2.4f, 0.3f, theme().panel, 16).at(0, 0, -0.1f) +
                   episode2::waterEye().scaled(3).at(0, 0, -0.3f));
    View& close = wheel.closeUp("camTearPuzzle", {16, 16});
    middle.zoom("tearPuzzleZoom");
    const clues::Points places = clues::circlePoints(24, Radius);
    for (int i = 0; i < 24; ++i)
        wheel
            .place(numbered("b", i + 1), props::button(0.58f, {}, 12),
                   {places[std::size_t(i)].x, places[std::size_t(i)].y, -0.3f})
            .from(close)
            // By its own round face: round the ring, square boxes would reach over the next stone's corner.
            .untouchable()
            .touchShape();
    props::pot(scene, "pot29", Spot(-27, 0, 33)).from(middle);
    props::pot(scene, "pot36", Spot(19, 0, 30)).from(middle);
}

/// How far a loose log turns at most either way from the line of its bridge: further, it would strike the channel's
/// walls.
const float LogTurnMost = degrees(maths::asin((ChannelHalf - LogRadius - 0.1f) / LogLength));
/// Where the rope that the finger takes hold of is lashed round a loose log, out from its near end.
constexpr float LogRope = LogLength * 0.95f;

/// Where a point is seen across the view from `eye`, as a share of its distance ahead: to the right is more.
float seenAcross(const Spot& eye, Vec3 point) {
    const Vec3 seen = eye.inverse() * point;
    return seen.x / seen.z;
}

/// How far a loose log turns about its near end at `pivot` for each value, so that its rope, seen from `eye`, keeps up
/// with the finger whose sideways travel moves the value by `gain` a pointer unit; it lies in line at `inLine`, and
/// lies turned aside as far as the channel's walls let it where the drag begins, at 0. So that it does, the rope may
/// fall a little behind the finger, evenly all the way.
std::function<float(float)> logTurn(const Spot& eye, const Spot& pivot, float gain, float inLine) {
    const auto ropeSeenAt = [=](float turn) {
        return seenAcross(eye, pivot * (Spot().yawed(turn).rotation * Vec3{0, 0, LogRope}));
    };
    const float lined = ropeSeenAt(0);
    const bool turningRight = ropeSeenAt(LogTurnMost) > ropeSeenAt(-LogTurnMost);
    // Across the view per unit of value, as the finger would carry the rope, and as far as the walls let it go. The
    // pointer counts its sideways travel towards the left.
    const float perValue = -worldUnitsPerPointerUnit(1) / gain;
    const float reach = std::abs(ropeSeenAt((perValue > 0) == turningRight ? -LogTurnMost : LogTurnMost) - lined);
    const float kept = std::min(1.0f, reach / (inLine * std::abs(perValue)));
    return [=](float value) {
        const float wanted = lined + (value - inLine) * perValue * kept;
        float low = -LogTurnMost, high = LogTurnMost;
        for (int step = 0; step < 40; ++step) {
            const float middle = (low + high) / 2;
            (ropeSeenAt(middle) < wanted) == turningRight ? low = middle : high = middle;
        }
        return (low + high) / 2;
    };
}

/// One side's channel: its fall, the water that rises in it, the log bridge and the temple at its end.
struct Channel {
    bool right;
    View *bank, *onFirst, *onSecond, *onThird, *inside;
};

Channel buildChannel(Scene& scene, View& middle, bool right) {
    Channel c{right};
    const char* side = right ? "Right" : "Left";
    const auto name = [&](std::string_view left, std::string_view rightName) {
        return std::string(right ? rightName : left);
    };
    // The fall pours from the gorge's wall into a notch in the channel's wall on the gorge's side.
    const float gorgeSide = right ? -1.0f : 1.0f;
    const Spot lip = onBridge(right, 24, 22, gorgeSide * 13).facing(right ? west : east).yawed(right ? 90 : -90);
    scene.decorate(landforms::cliff(40, 34, right ? 3 : 4).at(0, -34, 6) + box({8, 2, 4}, theme().trim).at(0, 0, 1) +
                       episode2::waterEye().scaled(2).at(0, -0.6f, -1.2f),
                   lip);
    // The wall under the lip, down to the channel's bed, which the water runs down once it comes.
    scene.decorate(block({14, 32, 5}, theme().rock).at(0, -32, 3.5f) +
                       episode2::vines(12, 9, right ? 8 : 9).at(0, 0.6f, 0.8f),
                   lip);
    Prop& fall = scene.attach(right ? "Waterfall33 (1)" : "Waterfall33", {}, lip.moved(0, -0.4f, -1.6f));
    // The curtain pours fast as the fall starts, then settles; the spray rises where it meets the water.
    const float drop = lip.position.y - RisenWater;
    ParticleSettings curtain{.rate = 140,
                             .playOnEnable = false,
                             .lifetime = 1.6f,
                             .area = {2.6f, 0.3f, 0.3f},
                             .velocity = {0, -4, -0.6f},
                             .scatter = 0.4f,
                             .gravity = {0, -drop * 0.62f, 0},
                             .startSize = 1.8f,
                             .endSize = 3.2f,
                             .startColor = Color::hex(0xdff2ea).withAlpha(0.75f),
                             .endColor = Color::hex(0xbfe3d6).withAlpha(0.35f)};
    fall.attach("Particle System", {}).object().add<ParticleSystem>(curtain).speed = 2.5f;
    ParticleSettings foam = effects::spray(6);
    foam.playOnEnable = false;
    fall.attach("Particle System (1)", {}, Spot(0, -drop + 0.6f, -1.5f)).object().add<ParticleSystem>(foam);
    scene.place(right ? "waterfallGO1" : "waterfallGO2", {}, lip.moved(0, -12, -2)).untouchable();

    // The channel is walled in squared basalt, from its bed to the ground, but where the fall comes in.
    const auto channelWall = [&](float side, float from, float to) {
        const float length = to - from;
        return episode2::wall(length, -BedY + 0.4f, ChannelWall)
            .yawed(side > 0 ? 90 : -90)
            .at(side * (ChannelHalf + ChannelWall / 2), 0, (from + to) / 2);
    };
    const Shape endWall = episode2::wall(2 * (ChannelHalf + ChannelWall), -BedY + 0.4f, EndWall);
    scene.decorate(channelWall(-gorgeSide, -2, ChannelEnd) + channelWall(gorgeSide, -2, 17) +
                       channelWall(gorgeSide, 31, ChannelEnd) + endWall.at(0, 0, -2 - EndWall / 2) +
                       endWall.at(0, 0, ChannelEnd + EndWall / 2),
                   onBridge(right, 0, BedY, 0));
    // The bed is laid in slabs under a skin of silt, a little below the dry logs, so that the gorge's raw ground shows
    // nowhere between the walls; past the last log, where nothing swings, reeds and ferns have taken its far end, and
    // the stones that the water brought lie along the walls' feet.
    const float silt = BedY - 0.35f;
    Shape bed = buildings::paving(2 * ChannelHalf, ChannelEnd + 2, theme().stone.shaded(0.8f))
                    .at(0, silt - 0.05f, (ChannelEnd - 2) / 2);
    bed += box({2 * ChannelHalf - 3, 0.08f, ChannelEnd - 2}, Color::hex(0x4e5236), 0.1f)
               .at(0, silt + 0.02f, ChannelEnd / 2);
    for (const float x : {-1.0f, 1.0f}) {
        bed += nature::reeds(right ? 11 : 12).at(x * 7.6f, silt, ChannelEnd - 2.4f + 0.6f * x) +
               nature::fern(right ? 13 : 14).yawed(x * 70).at(x * 5.4f, silt, ChannelEnd - 1.4f) +
               nature::pebble(15 + int(x)).at(x * 8.4f, silt, 5) +
               nature::pebble(17 + int(x)).at(x * 8.6f, silt, ChannelEnd - 4);
    }
    bed += nature::rock(right ? 19 : 20).scaled(0.5f).at(0, silt, ChannelEnd - 1.5f) +
           nature::mushrooms(21).at(-gorgeSide * 7.8f, silt, ChannelEnd - 3);
    scene.decorate(bed, onBridge(right, 0, 0, 0));
    c.bank = &scene.view(right ? "camRightLogs" : "camLeftLogs", bridgePoint(right, -9, 0), bridgePoint(right, 16, -3));
    middle.zoom(right ? "rightTempleZoom" : "leftTempleZoom", bridgePoint(right, -9, 0));
    scene.via(right ? "camRightLogsAction" : "camLeftLogsAction", bridgePoint(right, -6, 14, right ? 10.0f : -10.0f),
              bridgePoint(right, 24, 2, right ? -10.0f : 10.0f));

    // The water rises in the channel and lifts the logs with it.
    Prop& holder = scene.place(name("empWaterLeft", "empWaterRight"), {}, onBridge(right, 24, DryWater, 0));
    holder.untouchable();
    // The sheet fills the channel between its walls' middles and from end wall to end wall.
    const float waterLength = ChannelEnd + 2 + EndWall;
    Prop& water =
        holder.place(name("waterLeft", "waterRight"),
                     landforms::water(2 * ChannelHalf + ChannelWall, waterLength).at(0, 0, (ChannelEnd - 2) / 2 - 24));
    water.glides({0, RisenWater - DryWater, 0}).untouchable();
    const Shape log = rod({0, 0, -LogLength / 2}, {0, 0, LogLength / 2}, LogRadius, theme().wood, 8) +
                      disc(LogRadius * 0.8f, 0.2f, theme().wood.shaded(1.3f), 8).at(0, 0, -LogLength / 2 - 0.05f);
    const float centres[] = {8, 20, 32};
    // The two loose logs lie turned aside in the dry bed; each is dragged sideways into line from the far end of the
    // log before it, where it lies at the walker's feet.
    struct Loose {
        const char *holder, *log, *view;
        View** from;
        float gain;
        float centre;
    };
    const Loose loose[] = {
        {right ? "empLogRight2" : "empLogLeft2", right ? "logRight2" : "logLeft2",
         right ? "camRightLogs2" : "camLeftLogs2", &c.onFirst, right ? -L::LogGain : L::LogGain, centres[1]},
        {right ? "empLogRight3" : "empLogleft3", right ? "logRight3" : "logLeft3",
         right ? "camRightLogs3" : "camLeftlogs3", &c.onSecond, right ? L::LogGain : -L::LogGain, centres[2]},
    };
    const float rise = RisenWater - DryWater;
    const auto pivotOf = [&](const Loose& l) {
        return water.world(Spot(0, LogRadius * 0.4f + rise, l.centre - 24 - LogLength / 2));
    };
    for (const Loose& l : loose) {
        // The view stands on the log before, and looks between where the rope lies in line and where it lies turned
        // aside, on the side from which the finger brings it.
        const Vec3 ground = bridgePoint(right, l.centre - LogLength / 2 - 1, RisenWater + LogRadius);
        const Spot pivot = pivotOf(l);
        const Vec3 lined = pivot * Vec3{0, 0, LogRope};
        const Spot glance = Spot(ground + Vec3{0, View::EyeHeight, 0}).lookingAt(lined);
        const float aside = (seenAcross(glance, pivot * (Spot().yawed(30).rotation * Vec3{0, 0, LogRope})) <
                             seenAcross(glance, lined)) == (l.gain < 0)
                                ? LogTurnMost
                                : -LogTurnMost;
        const Vec3 turned = pivot * (Spot().yawed(aside).rotation * Vec3{0, 0, LogRope});
        *l.from = &scene.view(l.view, ground, (lined + turned) * 0.5f - Vec3{0, 4, 0});
    }
    c.onThird = &scene.view(right ? "camRightLogs4" : "camLeftLogs4",
                            bridgePoint(right, centres[2] - 3, RisenWater + LogRadius), bridgePoint(right, 60, 6));
    c.bank->zoom(right ? "firstLogRZoom" : "firstLogZoom");
    water.place(name("logLeft1", "logRight1"), log, Spot(0, LogRadius * 0.4f, centres[0] - 24)).untouchable();
    // Each turns about its near end, which lies at the end of the log before it, and the rope lashed round it is where
    // the finger takes hold and what keeps up with the finger.
    // Its near end is cut a little short, so that, turned aside, its rim stays clear of the end of the log before.
    const Shape swung = rod({0, 0, 0.4f}, {0, 0, LogLength}, LogRadius, theme().wood, 8) +
                        disc(LogRadius * 0.8f, 0.2f, theme().wood.shaded(1.3f), 8).at(0, 0, LogLength + 0.05f) +
                        rod({0, 0, LogRope - 0.5f}, {0, 0, LogRope + 0.5f}, LogRadius * 1.08f, Accent, 8);
    for (const Loose& l : loose) {
        Prop& pivot = water.place(l.holder, {}, Spot(0, LogRadius * 0.4f, l.centre - 24 - LogLength / 2));
        pivot.from(**l.from).untouchable();
        const auto turn = logTurn((*l.from)->camera().world(), pivotOf(l), l.gain, L::LogSetInLine);
        pivot.place(l.log, swung, {})
            .from(**l.from)
            .moves([turn](float value) { return Spot().yawed(turn(value)); }, 100)
            // Taken anywhere along the log, and round the rope with a fingertip's room; wherever it is taken, that
            // point keeps up with the finger as the rope does.
            .touchShape()
            .touch({3.2f, 3.2f, 2.6f}, {0, 0, LogRope})
            .heldAnywhere(LogRope, Vec3::up, {});
    }
    c.onFirst->zoom(right ? "secondLogRZoom" : "secondLogZoom");
    c.onSecond->zoom(right ? "thirdLogRZoom" : "thirdLogZoom");

    // The temple at the channel's end.
    const Spot door = onBridge(right, ChannelLength, 0, 0);
    scene.decorate(episode2::shrine(40, 30).at(0, 0, 50) + episode2::gateway(9, 14) +
                       episode2::wall(30, 16, 3).at(0, 0, 24) + episode2::wall(26, 14, 3).yawed(90).at(13, 0, 13) +
                       episode2::wall(26, 14, 3).yawed(90).at(-13, 0, 13) + episode2::wall(12, 16, 5).at(10.5f, 0) +
                       episode2::wall(12, 16, 5).at(-10.5f, 0) +
                       episode2::vines(10, 8, right ? 5 : 6).at(-6, 15, -2.6f),
                   door);
    scene.decorate(buildings::paving(12, ChannelLength - ChannelEnd - EndWall),
                   onBridge(right, (ChannelLength + ChannelEnd + EndWall) / 2, 0.05f, 0));
    c.inside = &scene.view(right ? "camRightTempleInside" : "camLeftTempleInside",
                           bridgePoint(right, ChannelLength + (right ? 2 : 0.5f), 0),
                           bridgePoint(right, ChannelLength + 16, 7));
    c.onThird->zoomArea(right ? "rightTempleinsideZoom" : "leftTempleInsideZoom", door.moved(0, 6, 0), {8, 12, 2});
    scene.decorate(buildings::paving(24, 20), onBridge(right, ChannelLength + 10, 0.05f, 0));
    (void)side;
    return c;
}

/// The right temple: ten rings in one face, each with its jade bead, all at home when the beads stand in a line up to
/// the mark; the riser in the floor then lifts the crank handle.
void buildRightTemple(Scene& scene, const Channel& c) {
    const Spot face = onBridge(true, ChannelLength + 22.4f, 8, 0);
    constexpr float Pitch = 3.6f, Radius = 1.45f;
    scene.decorate(plate(5 * Pitch + 1.4f, 2 * Pitch + 2.4f, 1, theme().trim, 0.2f).at(0, 0, 0.6f), face);
    Prop& rings = scene.place("a", {}, face).untouchable();
    for (int i = 0; i < 10; ++i) {
        const Vec2 cell = gridCell(i, 5, 2, {Pitch, Pitch + 0.6f});
        // Home is the bead at the top, under the jade mark over each ring.
        scene.decorate(
            glyphs::triangle(episode2::Jade).rolled(180).scaled(0.6f).at(cell.x, cell.y + Radius + 0.5f, -0.5f), face);
        // Touched by its own round shape, which stays clear of its neighbours however far it has turned.
        Model ring(solids::ring(Radius * 0.55f, Radius, 0.5f, Accent, 24) +
                   disc(Radius * 0.55f, 0.4f, theme().stone, 16) +
                   ball(0.3f, episode2::Jade).at(0, Radius * 0.78f, -0.6f));
        ring.touchedByShape = true;
        rings.place(numbered("rightTemplePuzzle", i + 1), std::move(ring), Spot(cell.x, cell.y, -0.2f))
            .orient({1, 0, 0}, towardsViewer)
            .from(*c.inside);
    }
    const Spot riser = onBridge(true, ChannelLength + 11, 0, 0);
    scene.place("empRightTempleRiser", {}, riser.moved(0, -6.8f, 0)).untouchable();
    Prop& column = scene.place("rightTempleRiser", prism(6, 1.6f, 5, theme().stone), riser.moved(0, -6.8f, 0));
    column.glides({0, 7, 0}).untouchable();
    column.place("handleItem", props::leverArm(2.6f) + props::leverGrip().at(0, 2.6f), Spot(0, 5.6f, 0).rolled(90))
        .from(*c.inside)
        .item(L::itemKinds[L::Items::Handle])
        .touch(0.5f);
}

/// The left temple: three rings with their notches, a jade mark at each ring's left, and under them the turning shaft;
/// its collar, slid along the shaft, meshes with one ring or another, forwards or back, as the marks beneath say. The
/// floor's riser climbs a third for each ring on the mark, counted from the first.
void buildLeftTemple(Scene& scene, const Channel& c) {
    const Spot face = onBridge(false, ChannelLength + 22.4f, 0, 0);
    scene.decorate(plate(20, 16, 1, theme().trim, 0.2f).at(0, 8, 0.6f), face);
    Prop& group = scene.place("empLeftTemplePuzzle", {}, face.moved(0, 10, 0)).untouchable();
    for (int i = 0; i < 3; ++i) {
        const float x = -6 + 6.0f * float(i);
        // The mark at the ring's left, at 9 o'clock, points into the ring's edge, so that it is seen to be this ring's
        // and not a link to the next.
        scene.decorate(disc(2.6f, 0.3f, theme().panel, 20) +
                           glyphs::triangle(episode2::Jade).rolled(90).scaled(1.0f).at(-2.45f, 0, -0.35f),
                       face.moved(x, 10, -0.45f));
        scene.decorate(glyphs::pips(i + 1, episode2::Jade).scaled(0.9f), face.moved(x, 13.6f, -0.5f));
        Model ring = Model(solids::ring(0.8f, 2.2f, 0.5f, theme().stone, 20) +
                           box({0.6f, 1.2f, 0.3f}, episode2::Jade, 0).at(0, 1.6f, -0.65f));
        group.place(numbered("leftTemplePuzzle", i + 1), std::move(ring), {x, 0, -0.5f})
            .orient({1, 0, 0}, towardsViewer)
            .untouchable();
    }
    // The shaft and its gear, which turn without pause.
    const Spot shaft = face.moved(0, 4.5f, -2);
    constexpr float Reach = 14;
    Prop& gear = scene.place("empGearPuzzle",
                             rod({-Reach / 2 - 1, 0, 0}, {Reach / 2 + 1, 0, 0}, 0.35f, episode2::Bronze, 8), shaft);
    gear.orient({0, -1, 0}, Vec3::right).untouchable();
    Shape cog = disc(1.6f, 0.6f, episode2::Bronze, 12).yawed(90);
    for (int tooth = 0; tooth < 12; ++tooth)
        cog += box({0.6f, 0.5f, 0.5f}, episode2::Bronze, 0.05f).at(0, 1.8f).tilted(30.0f * float(tooth));
    gear.decorate(cog.at(Reach / 2 + 1.2f, 0, 0));
    // The collar: at 0 it stands at the shaft's right end, and a drag to the left carries it along.
    const float travel = c.inside->fingerTravel(L::DialGain, c.inside->local(shaft.moved(Reach / 2, 0, 0)), Vec3::left);
    Prop& collar =
        gear.place("gearPuzzle", touchable(disc(0.9f, 0.8f, Accent, 12).yawed(90), 0.3f), Spot(Reach / 2 - 0.5f, 0, 0));
    collar.slides({-travel, 0, 0}).from(*c.inside);
    // Under the shaft, a mark for each of the collar's windows: the ring that it drives, and which way, each as large
    // as the closest two windows leave room for.
    for (const L::Drive& drive : L::drives) {
        const int ring = int(&drive - L::drives.data()) + 1;
        for (const bool forward : {true, false}) {
            const float at = (forward ? drive.forward : drive.backward);
            const Vec3 point{Reach / 2 - 0.5f - travel * at, -1.3f, -0.3f};
            scene.decorate(glyphs::pips(ring, episode2::Jade).scaled(0.88f).at(point) +
                               glyphs::turnArrow(forward, theme().ink).scaled(0.85f).at(point + Vec3{0, -1.2f, 0}),
                           shaft);
        }
    }
    scene.decorate(box({Reach + 2, 3, 0.4f}, theme().panel, 0.1f).at(0, -2.2f, 0.2f), shaft);
    const Spot riserAt = onBridge(false, ChannelLength + 11, 0, 3);
    scene.place("empLeftPuzzleRiser", {}, riserAt.moved(0, -4, 0)).untouchable();
    scene.place("leftPuzzleRiser", prism(4, 1.2f, 4, theme().stone), riserAt.moved(0, -4, 0))
        .glides({0, 4, 0})
        .untouchable();
    const Spot trolleyAt = onBridge(false, ChannelLength + 11, 0, -2.2f);
    scene.place("empLeftTempleRiser", {}, trolleyAt.moved(0, -7, 0)).untouchable();
    Prop& column = scene.place("leftTempleRiser", prism(6, 1.6f, 5, theme().stone), trolleyAt.moved(0, -7, 0));
    column.glides({0, 7.2f, 0}).untouchable();
    column
        .place("ziplinePickUp",
               box({2.6f, 0.8f, 1}, episode2::Bronze, 0.1f) + disc(0.6f, 0.5f, theme().trim, 10).at(-0.8f, -0.6f) +
                   disc(0.6f, 0.5f, theme().trim, 10).at(0.8f, -0.6f) +
                   rod({0, 0.4f, 0}, {0, 1.8f, 0}, 0.2f, episode2::Bronze),
               Spot(0, 6, 0))
        .from(*c.inside)
        .item(L::itemKinds[L::Items::Zipline])
        .touch(0.5f);
}

/// The zipline's platform at the gorge's edge: two winches on either side of the cables' anchor.
void buildZipline(Scene& scene, View& middle) {
    View& overview = scene.view("camZiplineOverview", {0, 0, 33}, {0, 8, 80});
    middle.zoomArea("sliderZoom", Spot(0, 9, CableStartZ - 2), {11, 18, 4});
    scene.decorate(buildings::platform(24, 12, 1) + episode2::column(18).at(-4, 0, 2) +
                       episode2::column(18).at(4, 0, 2) + box({10, 1.6f, 2}, theme().trim).at(0, 18, 2),
                   Spot(0, 0, CableStartZ - 3));
    View& zipline = scene.view("camZipline", {0, 0, CableStartZ - 12}, {0, CableY, CableStartZ + 20});
    overview.zoomArea("ziplineMiddleZoom", Spot(0, 10, CableStartZ - 1), {5, 9, 3});
    for (const bool right : {false, true}) {
        const float x = right ? 6 : -6;
        const Spot hub = Spot(x, 6, CableStartZ - 4).facing(right ? 330.0f : 30.0f);
        scene.decorate(
            block({1.4f, 6, 3}, theme().stone).at(-2.6f, -6) + block({1.4f, 6, 3}, theme().stone).at(2.6f, -6), hub);
        const std::string winch = right ? "rightZiplineSlider" : "leftZiplineSlider";
        Prop& holder = scene.place(right ? "emprightZiplineSlider" : "empleftZiplineSlider", {}, hub);
        holder.untouchable();
        View& close = holder.closeUp(right ? "camZiplineRight" : "camZiplineLeft", {9, 9});
        overview.zoom(right ? "ziplineRightZoom" : "ziplineLeftZoom");
        Shape drum = disc(2.4f, 1.6f, episode2::Bronze, 16) + ring(2.4f, 3, 1.8f, theme().trim, 16);
        for (int spoke = 0; spoke < 4; ++spoke)
            drum += box({0.4f, 4.6f, 0.4f}, theme().trim, 0.05f).rolled(45.0f * float(spoke)).at(0, 0, -0.9f);
        Prop& wheel = holder.place(winch, std::move(drum));
        wheel.moves([](float value) { return Spot().rolled(value * 360); }).untouchable();
        // The grip's origin is the drum's middle, so that the finger goes round the drum.
        Model grip =
            touchable(rod({0, 0, -1}, {0, 2.6f, -1}, 0.3f, Accent) + ball(0.6f, Accent).at(0, 2.6f, -1.6f), 0.3f);
        wheel.place(winch + "HandlePosition", std::move(grip)).from(close);
        if (right) {
            scene.place("sliderRightHit", disc(0.8f, 0.4f, theme().panel, 6), hub.moved(0, 0, -1.5f))
                .from(close)
                .touch(0.6f);
        }
    }
    // The two cables, slack until their winches draw them up.
    for (const bool right : {false, true}) {
        const float x = right ? 0.9f : -0.9f;
        Prop& holder = scene.place(right ? "empZiplineRight" : "empZiplineLeft", {}, Spot(x, CableY + 2, CableStartZ));
        holder.untouchable();
        holder
            .place(
                right ? "ziplineRight" : "ziplineLeft",
                rod({0, 0, 0}, {0, -3, (CableEndZ - CableStartZ) / 2}, 0.18f, theme().trim) +
                    rod({0, -3, (CableEndZ - CableStartZ) / 2}, {0, 0, CableEndZ - CableStartZ}, 0.18f, theme().trim))
            .glides({0, 1.5f, 0})
            .untouchable();
    }
    // The trolley is hung where the cables leave the platform, and carries the view across.
    Prop& target = scene.place("ziplineHit", {}, Spot(0, CableY + 1, CableStartZ + 2));
    target.from(zipline).touch({4, 4, 4});
    scene.place("empZiplineSliderPlaceHolder", {}, Spot(0, CableY, CableStartZ + 2)).untouchable();
    Prop& trolley = scene.place("ziplineSliderPlaceHolder",
                                box({2.6f, 0.8f, 1}, episode2::Bronze, 0.1f) +
                                    rod({0, 0, 0}, {0, -2.4f, 0}, 0.2f, episode2::Bronze),
                                Spot(0, CableY + 1.4f, CableStartZ + 2));
    trolley.slides({0, 0, CableEndZ - CableStartZ - 2}).untouchable();
    scene.view("camZiplineGo", {0, CableY - 14, CableStartZ - 2}, {0, CableY - 4, CableEndZ + 10});
    scene.via("camZiplineLeftAction", {-3, 9, CableStartZ - 22}, {0, CableY, CableStartZ + 30});
    scene.via("camZiplineRightAction", {3, 9, CableStartZ - 22}, {0, CableY, CableStartZ + 30});
    props::pot(scene, "pot45", Spot(12, 0, CableStartZ + 2)).from(overview);
}

/// The lift tower across the gorge: the cab with its panel of 22 stones and its board of figures, and a doorway at each
/// stop: the lever, the room of the key, and behind its door the way up to the portal.
void buildTower(Scene& scene) {
    const Spot front{0, 0, TowerZ};
    constexpr float Top = 3 * StopHeight, DoorWidth = 10, DoorHeight = 14;
    // The tower's front with a doorway at each stop, and its floors.
    for (int stop = 0; stop < 3; ++stop) {
        const float y = StopHeight * float(stop);
        scene.decorate(episode2::wall(15, StopHeight, 3).at(-12.5f, y) +
                           episode2::wall(15, StopHeight, 3).at(12.5f, y) +
                           block({DoorWidth, StopHeight - DoorHeight, 3}, theme().stone).at(0, y + DoorHeight) +
                           episode2::eyeBand(DoorWidth).at(0, y + DoorHeight + 1, -1.6f) +
                           box({40, 1, 30}, theme().stone).at(0, y + StopHeight - 0.5f, 15),
                       front);
    }
    scene.decorate(
        episode2::wall(30, Top, 3).yawed(90).at(-20, 0, 15) + episode2::wall(30, Top, 3).yawed(90).at(20, 0, 15) +
            episode2::wall(40, Top + 10, 3).at(0, 0, 30) + episode2::vines(14, 12, 7).at(-12, Top - 1, -1.6f) +
            box({40, 1, 30}, theme().stone).at(0, -0.5f, 15),
        front);
    // The shaft before the tower, and the cab that climbs it.
    scene.decorate(episode2::column(Top + 8).at(-9, 0, -8) + episode2::column(Top + 8).at(9, 0, -8) +
                       box({20, 1.6f, 3}, theme().trim).at(0, Top + 8, -8) + props::pedestal(1, 8).at(0, -1, -8),
                   front);
    scene.place("empLift", {}, front.moved(0, 0, -8)).untouchable();
    Prop& lift = scene.place("lift",
                             box({16, 1, 14}, theme().stone).at(0, -0.5f) +
                                 box({14, 0.8f, 0.6f}, episode2::Bronze, 0.1f).at(0, 1, -5.7f),
                             front.moved(0, 0, -8));
    lift.slides({0, Top, 0}).untouchable();
    lift.place("empHandleLift", box({1, 5, 1}, episode2::Bronze, 0.1f), {-7, 2.5f, 6.4f}).untouchable();
    View& cab = scene.view("camliftMain", {0, 0, TowerZ - 13.5f}, {0, 9, TowerZ + 10});

    // The panel on the cab's left rail, with a niche for the third note under its stones.
    Prop& panel =
        lift.place("empButtonsLift", plate(8.4f, 10, 0.8f, theme().trim, 0.2f), Spot(-5.5f, 7, -1).yawed(-50));
    panel.untouchable();
    lift.decorate(box({0.8f, 7, 0.8f}, theme().trim).at(0, 3.5f, 0.4f), Spot(-5.5f, 0, -1).yawed(-50));
    View& puzzle = panel.closeUp("camLiftPuzzle", {10, 14}, Spot(0, -1, 0));
    cab.zoom("liftPuzzleZoom");
    for (int i = 0; i < 22; ++i) {
        const Vec2 at = panelCell(i, 1.45f);
        panel.place(numbered("bl", i + 1), props::button(0.6f, {}, 6), {at.x, at.y + 1.2f, -0.45f}).from(puzzle);
    }
    Prop& niche = panel.place("empNote3", plate(4, 2, 0.3f, theme().panel, 0), {0, -3.6f, -0.3f});
    niche.untouchable();
    niche.place("note3", props::note(), Spot(0, 0, -0.7f).tilted(-80)).from(puzzle);
    panel.place("note3Lid", box({4.4f, 2.2f, 0.4f}, theme().stone), {0, -3.6f, -1.5f})
        .slides({0, -2.6f, 0})
        .untouchable();

    // The board on the right rail: the figure that sends the lift to each stop, over as many marks as the stop is high.
    Prop& board = lift.attach("liftBoard", plate(9, 10, 0.8f, theme().trim, 0.2f), Spot(5.5f, 7, -1).yawed(50));
    lift.decorate(box({0.8f, 7, 0.8f}, theme().trim).at(0, 3.5f, 0.4f), Spot(5.5f, 0, -1).yawed(50));
    const std::span<const L::PanelMask> firsts[] = {L::stop0Masks, L::stop1Masks, L::stop2Masks, L::stop3Masks};
    for (int stop = 0; stop < 4; ++stop) {
        const float x = stop % 2 == 0 ? -2.2f : 2.2f, y = stop < 2 ? 2.4f : -2.4f;
        board.decorate(panelPattern(firsts[stop][0], 0.5f, episode2::Jade).at(x, y + 0.5f, -0.85f));
        if (stop > 0)
            board.decorate(glyphs::tally(stop, theme().ink).scaled(0.4f).at(x, y - 1.7f, -0.85f));
        else
            board.decorate(glyphs::hollowDot(theme().ink).scaled(0.4f).at(x, y - 1.7f, -0.85f));
    }
    board.closeUp("camLiftHint", {10, 11});
    cab.zoom("liftHintZoom");

    // Stop 1: the lever that opens the door at the top.
    const Spot first = front.moved(0, StopHeight, 14);
    View& leverRoom = scene.view("camHandle", front.moved(0, StopHeight, 2).position, first.moved(0, 6, 0).position);
    cab.zoomArea("floor2Zoom", front.moved(0, StopHeight + 9, -1), {8, 8, 2});
    scene.decorate(block({4, 3, 3}, theme().stone) + episode2::eyeBand(3.4f).scaled(0.8f).at(0, 1.6f, -1.55f), first);
    constexpr float Arm = 5.5f;
    const Spot pivot = first.moved(0, 3.2f, -0.6f);
    scene.place("empHandle", {}, pivot).untouchable();
    Prop& lever = scene.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm), pivot).from(leverRoom);
    lever.swings(std::min(lever.fingerSwing(L::LeverGain, Arm), 80.0f), Vec3::forward).touch(0.8f);
    scene.place("handleFw", {}, pivot.moved(0, Arm, -0.5f)).untouchable();
    scene.decorate(ring(Arm - 0.6f, Arm + 0.6f, 0.2f, theme().stone.shaded(0.8f), 20, -10, 90).at(0, 0, 0.8f), pivot);
    // A carving beside it: the lever over, and the door at the top rising.
    scene.decorate(episode2::stele(4, 7) + glyphs::arrow(episode2::Jade).rolled(180).scaled(1.2f).at(0, 4.6f, -0.6f) +
                       box({2, 2.4f, 0.2f}, theme().trim, 0).at(0, 2.2f, -0.6f) +
                       glyphs::arrow(episode2::Jade).rolled(90).scaled(0.8f).at(0, 2.2f, -0.8f),
                   first.moved(7, 0, 0).yawed(-20));

    // Stop 2: the key on its altar, and a carving of the panel with five stones left up.
    const Spot second = front.moved(0, 2 * StopHeight, 14);
    View& keyRoom =
        scene.view("camKeyRoom", front.moved(0, 2 * StopHeight, 2).position, second.moved(0, 5, 0).position);
    cab.zoomArea("floor3Zoom", front.moved(0, 2 * StopHeight + 9, -1), {8, 8, 2});
    scene.decorate(props::pedestal(4.5f, 1.6f), second.moved(3, 0, 0));
    scene.place("item_portalKey", props::portalKey(), second.moved(3, 5.6f, 0).tilted(-30))
        .from(keyRoom)
        .item(L::itemKinds[L::Items::PortalKey])
        // Touched where it is drawn, not over the pot that stands behind it; it is large enough for a fingertip.
        .untouchable()
        .touchShape();
    scene.decorate(episode2::stele(7, 9) + panelPattern(L::secretCorrect, 0.95f, episode2::Jade).at(0, 5, -1.0f) +
                       props::noteSign().scaled(0.7f).at(0, 1.6f, -1.0f),
                   second.moved(-4.5f, 0, 4).yawed(10));
    props::pot(scene, "pot14", second.moved(7, 0, 3)).from(keyRoom);

    // The top: the door that the lever opens, and the portal on the roof behind it.
    const Spot top = front.moved(0, Top, 0);
    scene.decorate(episode2::wall(15, 16, 3).at(-12.5f, 0) + episode2::wall(15, 16, 3).at(12.5f, 0) +
                       episode2::gateway(DoorWidth, DoorHeight),
                   top);
    scene.place("empDoorPortal", {}, top).untouchable();
    scene.place("doorPortal", props::door(DoorWidth, DoorHeight), top.moved(0, 0, 0.3f))
        .glides({0, DoorHeight + 0.5f, 0})
        .untouchable();
    scene.via("camPortalAction", {16, Top - 4, TowerZ - 24}, top.moved(0, DoorHeight / 2, 0).position);
    View& portalView = scene.view("camPortal", top.moved(0, 0, 6).position, top.moved(0, 9, 40).position);
    cab.zoomArea("floor4Zoom", top.moved(0, 9, -1), {8, 8, 2});
    scene.decorate(buildings::paving(36, 40), top.moved(0, 0.05f, 22));
    episode2::portal(portalView, top.moved(0, 0, 34), {.through = "camFinishLevel"}).untouchable();
    // Beyond the portal, over the forest, a shrine on a stack of rock with a fall from its rim: where the road goes on.
    scene.decorate(
        landforms::mesa(34, 90, 29) + episode2::shrine(46, 32).at(0, 0, 6) +
            episode2::waterfall(6, 60).at(-22, 0, -30) +
            (episode2::canopyTree(31).scaled(0.8f).at(26, 0, -6) + nature::fern(5).at(14, 0, -22)).withMirror(),
        Spot(0, 44, TowerZ + 150));
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(portalView).touchShape();
    props::pot(scene, "pot88", top.moved(10, 0, 14)).from(portalView);
}

} // namespace

template <>
void buildLevelScene<29>() {
    Scene scene(29, Level29::bindings, Level29::zooms, episode2::jungle);
    buildLand(scene);
    View& start = buildStart(scene);
    View& middle = scene.view("camMiddle", {0, 0, TerraceZ - 6}, {0, 8, 90});
    start.zoom("startUpZoom", {0, 0, TerraceZ - 6});
    scene.place("middleZoom", {}, Spot(0, 0.2f, TerraceZ)).untouchable();
    buildWheel(scene, middle);
    const Channel right = buildChannel(scene, middle, true), left = buildChannel(scene, middle, false);
    buildRightTemple(scene, right);
    buildLeftTemple(scene, left);
    buildZipline(scene, middle);
    buildTower(scene);
    scene.finish();
}

} // namespace tolvane
