#include "levels/episode2/30/Scene30.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Nature.h"

#include <algorithm>
#include <span>
#include <string>

// The two temples that face each other across the clearing: the left one on the ground, with its clock over a row of
// six beam gates, and the right one high on its plinth, with two arrows over six pairs of gates.
namespace tolvane::place15 {

using namespace solids;

namespace {

constexpr float HallWidth = 44, HallDepth = 34, HallHeight = 19, DoorWidth = 10, DoorHeight = 16;
/// Between the stations of a row, and how far before the back wall they stand.
constexpr float StationPitch = 6.6f, StationsZ = HallDepth - 7;
constexpr float ButtonRadius = 0.75f, RiserRise = 3.2f;
/// How far a niche's housing stands out from its wall.
constexpr float Housing = 2.6f;

/// A housing of basalt out from a wall at z = Housing, with a dark niche of this size in it, open to the front.
Shape housing(float width, float height) {
    const Shape side = block({1.4f, height + 2.8f, Housing}, theme().stone);
    return plate(width, height, 0.4f, theme().panel, 0).at(0, 0, 2.4f) +
           side.at(-width / 2 - 0.7f, -height / 2 - 1.4f, Housing / 2) +
           side.at(width / 2 + 0.7f, -height / 2 - 1.4f, Housing / 2) +
           block({width, 1.4f, Housing}, theme().stone).at(0, height / 2, Housing / 2) +
           block({width, 1.4f, Housing}, theme().stone).at(0, -height / 2 - 1.4f, Housing / 2);
}

/// What the forest and the builders have left inside a hall: roots over its back wall and the canopy above it, jade
/// burning in bowls in its corners and along its sides, a line of jade at the foot of its walls, the builders' eye
/// band carved along the back wall, and daylight falling in through a gap in the leaves. `below` is how far the
/// ground lies under the hall's floor, where the trees behind it stand.
Shape hallInside(float below, int seed) {
    Shape shape = episode2::eyeBand(HallWidth - 8).at(0, HallHeight - 1.2f, HallDepth - 0.1f);
    for (float x : {-1.0f, 1.0f}) {
        shape += episode2::roots(6, 9, seed + int(x)).at(x * 15, HallHeight + 3, HallDepth);
        shape += episode2::vines(6, 5, seed + 2 + int(x)).at(x * 12, HallHeight + 3, HallDepth - 0.3f);
        shape += episode2::lampStand().at(x * (HallWidth / 2 - 2), 0, HallDepth - 2.2f);
        shape += (block({2, 1, 2}, theme().trim) + episode2::fireBowl(0.7f, 1).at(0, 1))
                     .at(x * (HallWidth / 2 - 1.6f), 0, 19);
        shape += box({0.3f, 0.3f, HallDepth - 1}, glow(episode2::Jade, 0.5f), 0)
                     .at(x * (HallWidth / 2 - 0.2f), 0.4f, HallDepth / 2);
    }
    shape += box({HallWidth - 1, 0.3f, 0.3f}, glow(episode2::Jade, 0.5f), 0).at(0, 0.4f, HallDepth - 0.2f);
    shape += episode2::sunShaft(5, HallHeight + 8, -8).at(-3, 0, 17);
    shape += episode2::canopyTree(seed).scaled(1.2f).at(-15, -below, HallDepth + 13) +
             episode2::canopyTree(seed + 3).scaled(1.3f).yawed(70).at(16, -below, HallDepth + 16);
    return shape;
}

/// A hall of basalt walls round a paved court, with the doorway in its front wall at z = 0 and `extra` on its front.
void hall(Scene& scene, const Spot& front, const Shape& extra, float below, int seed) {
    const float side = (HallWidth - DoorWidth) / 2;
    scene.decorate((episode2::wall(side - 3.4f, HallHeight, 3).at(DoorWidth / 2 + 3.4f + (side - 3.4f) / 2, 0) +
                    episode2::wall(HallDepth, HallHeight, 3).yawed(90).at(HallWidth / 2 + 1.5f, 0, HallDepth / 2) +
                    episode2::column(HallHeight + 4).at(HallWidth / 2 + 1.5f, 0, -0.5f) +
                    episode2::vines(10, 8, 4).at(HallWidth / 2 - 8, HallHeight + 0.6f, -1.6f))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight) +
                       episode2::wall(HallWidth + 6, HallHeight + 3, 3).at(0, 0, HallDepth + 1.5f) +
                       episode2::eyeBand(HallWidth - 4).at(0, HallHeight + 0.8f, -1.6f) + extra +
                       hallInside(below, seed),
                   front);
    scene.decorate(buildings::paving(HallWidth, HallDepth), front.moved(0, 0.05f, HallDepth / 2));
    // The fire in the bowls of the hall's corners and sides flickers up from their coals.
    for (float x : {-1.0f, 1.0f}) {
        scene.emit(episode2::jadeFlames(0.8f),
                   front.moved(x * (HallWidth / 2 - 2), episode2::LampStandCoals, HallDepth - 2.2f));
        scene.emit(episode2::jadeFlames(0.7f),
                   front.moved(x * (HallWidth / 2 - 1.6f), 1 + episode2::FireBowlCoals * 0.7f, 19));
    }
}

} // namespace

Shape stairFigure(int steps) {
    Shape figure;
    for (int k = 0; k < steps; ++k) {
        const float height = 0.7f + 0.7f * float(k);
        figure +=
            box({0.6f, height, 0.15f}, episode2::Jade, 0.03f).at(-1.2f * float(steps - 1) / 2 + 1.2f * float(k), 0);
    }
    figure += box({1.2f * float(steps) + 0.6f, 0.15f, 0.15f}, episode2::Jade.shaded(0.8f), 0.02f).at(0, -0.25f);
    return clues::plaque(figure.at(0, -0.5f * float(steps)), 0.5f);
}

Prop& station(Scene& scene, const StationNames& names, const Spot& at, int number, const View& touchedFrom) {
    // The riser waits in a pit behind its button, and rises with its jade cap into sight.
    scene.decorate(block({3.4f, 0.4f, 3}, theme().trim, 0.1f) +
                       box({4.4f, 6.4f, 0.8f}, theme().stone, 0.2f).at(0, 0, 2.2f) +
                       clues::plaque(glyphs::numeral(number, episode2::Jade).scaled(1.1f), 0.3f).at(0, 5.4f, 1.75f),
                   at);
    scene.place(names.riserHolder, {}, at.moved(0, -RiserRise, 0.2f)).untouchable();
    scene
        .place(names.riser,
               block({2.6f, RiserRise, 2.2f}, theme().stone) +
                   box({2.8f, 0.5f, 2.4f}, episode2::Jade.shaded(0.85f), 0.1f).at(0, RiserRise),
               at.moved(0, -RiserRise + 0.4f, 0.2f))
        .glides({0, RiserRise, 0})
        .untouchable();
    // The button on a low post before the pit, and the beam that bars it between two posts.
    const Spot post = at.moved(0, 0, -2.6f);
    scene.decorate(block({2, 2.2f, 1.2f}, theme().stone) + box({2.3f, 0.3f, 1.5f}, theme().trim, 0.05f).at(0, 2.2f) +
                       (block({0.5f, 3.6f, 0.5f}, theme().trim) + props::emitter(0.35f).tilted(-90).at(0, 3, -0.1f))
                           .at(1.9f, 0, -0.9f)
                           .withMirror(),
                   post);
    scene.place(names.buttonHolder, {}, post.moved(0, 2.5f, -0.2f).tilted(-60)).untouchable();
    scene.place(names.button, props::button(ButtonRadius), post.moved(0, 2.5f, -0.2f).tilted(-60)).from(touchedFrom);
    scene
        .place(names.beam,
               Model(rod({-1.9f, 0, 0}, {1.9f, 0, 0}, 0.1f, glow(Color::white), 6) +
                     rod({-1.9f, 0, 0}, {1.9f, 0, 0}, 0.22f, glow(Beam, 0.5f), 6)),
               post.moved(0, 3.0f, -1.0f))
        .castsNoShadow()
        .untouchable();
    return scene[names.button];
}

void buildLeftTemple(Scene& scene, View& centre) {
    const Spot front = radial(TempleR - 6, bearing(0));
    hall(scene, front, stairFigure(1).at(-DoorWidth / 2 - 4, 8, -1.6f), 0, 2);
    View& inside = scene.view("camInsideLeft", front.moved(0, 0, 3).position, front.moved(0, 8, HallDepth).position);
    centre.zoom("templeLeftZoom", front.moved(0, 0, -4).position);

    // The clock over the row: six sectors round its face, each with the number of the station whose beam the hand
    // switches off while it stands there.
    // The clock hangs on a housing built out from the back wall, deep enough for the niche behind it.
    const Spot face = front.moved(0, 11.4f, HallDepth - Housing);
    constexpr float ClockRadius = 4.2f;
    Shape dial =
        disc(ClockRadius + 0.6f, 0.5f, theme().trim, 36) + disc(ClockRadius, 0.3f, theme().panel, 36).at(0, 0, -0.3f);
    for (int k = 0; k < 6; ++k) {
        const float angle = 60.0f * float(k);
        // On the face, not sunk into it.
        dial += box({0.18f, 1.3f, 0.1f}, episode2::Jade.shaded(0.8f), 0.02f)
                    .at(0, ClockRadius - 0.4f, -0.65f)
                    .rolled(angle + 30);
        dial += glyphs::numeral(L::LeftTempleStations[std::size_t(k)], episode2::Jade)
                    .scaled(1.1f)
                    .at(0, ClockRadius - 1.6f, -0.65f)
                    .rolled(angle)
                    .at(0, 0, 0);
    }
    Prop& clock = scene.place("wallClock", dial, face.moved(0, 0, -0.6f));
    clock.glides({9.5f, 0, 0}).untouchable();
    scene.place("wallClockTwo", box({2, 2, 0.2f}, theme().trim, 0.05f), face.moved(0, -ClockRadius - 1.2f, -0.9f))
        .untouchable();
    scene.place("empArrowPuzzle1", {}, face.moved(0, 0, -1.2f)).untouchable();
    scene
        .place("arrowPuzzle1",
               box({0.5f, ClockRadius - 0.6f, 0.2f}, episode2::Bronze, 0.05f).at(0, (ClockRadius - 0.6f) / 2 - 0.6f) +
                   disc(0.7f, 0.3f, episode2::Bronze, 10),
               face.moved(0, 0, -1.2f))
        .orient({-1, 0, 0}, Vec3::back)
        .untouchable();
    // Behind the clock a niche keeps the second handle.
    scene.decorate(housing(6, 6), face);
    scene
        .place("item_rotatingHandle2",
               prism(10, 1.4f, 1, episode2::Jade.shaded(0.9f), 0.15f).tilted(-90) +
                   box({0.6f, 0.6f, 2.4f}, episode2::Bronze, 0.1f).tilted(-90).at(0, 1.4f, 0),
               face.moved(0, 0, 2))
        .from(inside)
        .touch(0.6f)
        .item(L::itemKinds[L::Items::Circle2]);

    // The six stations in a row, numbered from the left.
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        const Spot at = front.moved(StationPitch * (float(n) - 3.5f), 0, StationsZ);
        Prop& button = station(
            scene, {"empLTRiser" + k, "lTRiser" + k, "empLTButton" + k, "lTButton" + k, "lTLaser" + k}, at, n, inside);
        View& close =
            scene["empLTRiser" + k].closeUp("cam" + k + "Puzzle1", {7.5f, 7}, Spot(0, RiserRise + 2.6f, -1.4f));
        button.from(close);
        inside.zoom("templeLeft" + k + "Zoom");
        // The clock's reward is watched from further back, so that the risers that won it stand in sight below.
        scene.via("camPuz1Action" + k, at.moved(0, 0, -18).position + Vec3{0, 7, 0}, face.moved(0, -3, 0).position);
    }

    // On the hall's left wall, the builders' drawing of the gate: a station's beam dark, and a hand on its button.
    const Spot mural = front.moved(-HallWidth / 2 + 0.2f, 0, 10).yawed(-90);
    scene.decorate(episode2::stele(9, 10), mural.moved(0, 0, -1));
    Shape drawing = clues::dial(6, 1, episode2::Jade).scaled(2.4f).at(0, 8.2f) +
                    box({3, 0.2f, 0.1f}, episode2::Jade.shaded(0.5f), 0.02f).at(0, 4.4f) +
                    glyphs::pips(2, episode2::Jade).scaled(0.8f).at(0, 5.6f) +
                    glyphs::arrow(episode2::Jade).rolled(90).scaled(1.2f).at(0, 2.8f);
    scene.decorate(drawing.at(0, 0, -1.2f), mural.moved(0, 0, -1));
    View& hint = scene.view("camHint1", mural.moved(0, 0, -13).position, mural.moved(0, 6, 0).position);
    inside.zoom("templeHintZoom", mural.moved(0, 0, -7).position);
    scene.place("note2", props::note(), mural.moved(3.4f, 3.4f, -2.8f)).from(hint);
    scene.via("camTemple1Help1", front.moved(-8, 12, 8).position, front.moved(0, 6, HallDepth).position);
    scene.via("camTemple1Help2", front.moved(8, 12, 8).position, front.moved(0, 6, HallDepth).position);
    props::pot(scene, "pot45", front.moved(HallWidth / 2 - 4, 0, 6)).from(inside);
}

/// The right temple's pairs of stations whose posts carry a stone: the second pair lacks its odd stone, and the fifth
/// has buttons that lead nowhere.
constexpr int GatedPairs[] = {1, 3, 4, 6};
bool isGated(int station) {
    return std::ranges::find(GatedPairs, (station + 1) / 2) != std::end(GatedPairs);
}
/// The number that a post of the right temple wears: the posts with a stone are counted from the left, one to eight,
/// and the others wear none.
int shownNumber(int station) {
    int shown = 0;
    for (int k = 1; k <= station; ++k) shown += isGated(k) ? 1 : 0;
    return shown;
}

/// A dial of a hint arrow: its four quarters parted by grooves, each with the number of the post whose beam it
/// switches off, from the top and clockwise. The numbers stand upright near the rim, beyond the arrow's tip.
Shape arrowDial(std::span<const int> stations) {
    constexpr float Radius = 3.8f;
    Shape dial = disc(Radius + 0.5f, 0.5f, theme().trim, 32) + disc(Radius, 0.3f, theme().panel, 32).at(0, 0, -0.3f);
    for (std::size_t k = 0; k < stations.size(); ++k) {
        const float turn = 90.0f * float(k);
        dial += glyphs::numeral(shownNumber(stations[k]), episode2::Jade)
                    .scaled(1.1f)
                    .rolled(-turn)
                    .at(0, Radius - 0.85f, -0.65f)
                    .rolled(turn);
        dial += box({0.12f, Radius - 1.0f, 0.1f}, theme().trim.shaded(1.2f), 0.02f)
                    .at(0, 0.5f + (Radius - 1.0f) / 2, -0.62f)
                    .rolled(turn + 45);
    }
    return dial;
}

void buildRightTemple(Scene& scene, View& centre) {
    const float way = bearing(L::RightTempleStops[0]);
    // A pier reaches out from the temple's plinth towards the rings, so that the raised columns lead up to its edge.
    const Spot plinth = radial(Ring3Out + 2.4f, way);
    constexpr float Pier = 14, PierLength = TempleR - 6 - Ring3Out - 2.4f, PlinthDepth = HallDepth + 8;
    scene.decorate(block({Pier, PlinthHeight, PierLength + 1}, theme().stone).at(0, 0, (PierLength + 1) / 2) +
                       box({Pier + 1, 0.7f, PierLength + 1.6f}, theme().trim, 0.15f)
                           .at(0, PlinthHeight - 0.5f, (PierLength + 1) / 2) +
                       episode2::eyeBand(Pier - 4).at(0, PlinthHeight - 2.2f, -0.05f) +
                       stairFigure(2).scaled(1.6f).at(-3.3f, PlinthHeight - 3.4f, -0.2f) +
                       block({HallWidth + 10, PlinthHeight, PlinthDepth}, theme().stone)
                           .at(0, 0, PierLength + PlinthDepth / 2 - 2) +
                       box({HallWidth + 11, 0.7f, PlinthDepth + 1}, theme().trim, 0.15f)
                           .at(0, PlinthHeight - 0.5f, PierLength + PlinthDepth / 2 - 2) +
                       episode2::eyeBand(HallWidth + 6).at(0, PlinthHeight - 2.2f, PierLength - 2.05f),
                   plinth);
    const Spot front = radial(TempleR - 6, way, PlinthHeight);
    hall(scene, front, {}, PlinthHeight, 5);

    View& inside = scene.view("caminsideRight", front.moved(0, 0, 3).position, front.moved(0, 8, HallDepth).position);
    // The climb over the columns: the first ring's step, the second ring's column, the plinth's edge, the doorway.
    scene.via("camClimb0", out(Column1R, way, Step1 + 12), out(Column2R + 6, way, Step1 + 10));
    scene.via("camClimb1", out(Column2R, way, Step1 + Column2Low + Column2Rise + 12),
              out(TempleR, way, PlinthHeight + 10));
    scene.via("camClimb2", out(Ring3Out + 4, way, PlinthHeight + 12), out(TempleR, way, PlinthHeight + 8));
    scene.via("camClimb3", out(TempleR - 7, way, PlinthHeight + 12), out(TempleR + HallDepth, way, PlinthHeight + 8));

    // The two arrows high on the back wall, and between them the doors of the niche of the third handle.
    const Spot back = front.moved(0, 0, HallDepth - 0.1f);
    struct Side {
        const char *holder, *arrow, *collider;
        std::span<const int> stations;
        float x;
    };
    for (const Side& side :
         {Side{"empArrowHinftLeft", "arrowHinftLeft", "arrowHintLeftCollider", L::RightTempleLeftStations, -9},
          Side{"empArrowHintRight", "arrowHintRight", "arrowHintRightCollider", L::RightTempleRightStations, 9}}) {
        const Spot at = back.moved(side.x, 10.5f, 0);
        scene.decorate(arrowDial(side.stations), at);
        scene.place(side.holder, {}, at.moved(0, 0, -0.7f)).untouchable();
        scene
            .place(side.arrow,
                   glyphs::arrow(episode2::Bronze).scaled(2.2f).at(0, 1.1f) + disc(0.6f, 0.3f, episode2::Bronze, 10),
                   at.moved(0, 0, -0.7f))
            .orient(side.x < 0 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0}, Vec3::back)
            .untouchable();
        scene.place(side.collider, {}, at.moved(0, 0, -1)).from(inside).touch({7, 7, 1});
    }
    // The niche of the third handle, and its two doors that part.
    const Spot niche = back.moved(0, 7.5f, 0.1f - Housing);
    scene.decorate(housing(6.4f, 6) + rim(rectangle(6.4f, 6), 0.6f, 0.8f, episode2::Bronze), niche);
    View& item = scene.view("camItemRightTemple", back.moved(0, 0, -13).position, niche.position);
    // The mark to the niche stands where one will look up at it from, before the row of stations and not behind its
    // posts.
    inside.zoom("templeRightItemZoom", back.moved(0, 0, -13).position);
    for (const char* holder : {"empCircle2DoorLeft", "empCircle2DoorRight"})
        scene.place(holder, {}, niche).untouchable();
    scene.place("circle2DoorLeft", block({3.1f, 5.8f, 0.5f}, theme().stone).at(-1.6f, -2.9f), niche.moved(0, 0, -0.3f))
        .slides({-3.2f, 0, 0})
        .untouchable();
    scene.place("circle2DoorRight", block({3.1f, 5.8f, 0.5f}, theme().stone).at(1.6f, -2.9f), niche.moved(0, 0, -0.3f))
        .slides({3.2f, 0, 0})
        .untouchable();
    scene
        .place("item_rotatingHandle3",
               prism(10, 1.8f, 1, episode2::Jade.shaded(0.9f), 0.15f).tilted(-90) +
                   box({0.6f, 0.6f, 2.8f}, episode2::Bronze, 0.1f).tilted(-90).at(0, 1.8f, 0),
               niche.moved(0, 0, 2))
        .from(item)
        .touch(0.6f)
        .item(L::itemKinds[L::Items::Circle3]);
    for (int k = 1; k <= 4; ++k)
        scene.via("camPuz2Action" + std::to_string(k),
                  back.moved(-12 + 8.0f * float(k - 1), 0, -21).position + Vec3{0, 9, 0},
                  niche.moved(0, -2.5f, 0).position);
    for (int k = 1; k <= 4; ++k)
        scene.via("camTemple2Help" + std::to_string(k), front.moved(-10 + 6.0f * float(k), 12, 6).position,
                  back.moved(0, 6, 0).position);

    // Six pairs of stations in a row, each pair an odd station and the even one after it; the second pair lacks its
    // odd stone, and the fifth has buttons that lead nowhere.
    for (int pair = 1; pair <= 6; ++pair) {
        const float x = 7.2f * (float(pair) - 3.5f);
        const int odd = 2 * pair - 1, even = 2 * pair;
        const bool gated = isGated(odd);
        View* close = nullptr;
        for (int number : {odd, even}) {
            const Spot at = front.moved(x + (number == odd ? -1.7f : 1.7f), 0, StationsZ).yawed(0);
            const std::string k = std::to_string(number);
            if (gated) {
                Prop& button =
                    station(scene, {"empRTRiser" + k, "rTRiser" + k, "empRTButton" + k, "rTButton" + k, "rTLaser" + k},
                            at, shownNumber(number), inside);
                if (!close)
                    close = &scene["empRTRiser" + k].closeUp("cam" + std::to_string(pair) + "Puzzle2", {8.6f, 7},
                                                             Spot(1.7f, RiserRise + 2.6f, -1.4f));
                button.from(*close);
            } else if (number != 3) {
                // A button on a post with no stone behind it.
                const Spot post = at.moved(0, 0, -2.6f);
                scene.decorate(block({2, 2.2f, 1.2f}, theme().stone) +
                                   box({2.3f, 0.3f, 1.5f}, theme().trim, 0.05f).at(0, 2.2f),
                               post);
                scene.place("rTButton" + k, props::button(ButtonRadius), post.moved(0, 2.5f, -0.2f).tilted(-60))
                    .from(inside);
            } else {
                scene.decorate(nature::boulders(2).scaled(0.5f), at);
            }
        }
        if (gated) inside.zoom("templeRight" + std::to_string(pair) + "Zoom");
    }
    // The secret of the hall: a small tablet under the arrows with the two of them drawn a quarter apart, and the
    // casket of the third note below it.
    const Spot tablet = back.moved(0, 14.6f, -0.1f);
    scene.decorate(
        clues::plaque(clues::dial(4, 0, episode2::Jade).at(-0.8f, 0) + clues::dial(4, 1, episode2::Jade).at(0.8f, 0),
                      0.3f)
            .scaled(2.6f),
        tablet);
    // The casket stands against the right wall, and its lid lifts on a hinge along its top.
    const Spot casket = front.moved(HallWidth / 2 - 0.2f, 0, 12).yawed(90);
    scene.decorate(block({4.4f, 3.6f, 2.6f}, theme().trim).at(0, 0, -1.3f) +
                       plate(3.2f, 1.8f, 0.2f, theme().panel, 0).at(0, 2.3f, -2.5f) +
                       episode2::eyeBand(4).scaled(0.7f).at(0, 0.9f, -2.65f),
                   casket);
    scene.place("note3", props::note(), casket.moved(0, 2.3f, -2.7f)).from(inside);
    scene.place("note3Lid", block({3.6f, 2.2f, 0.3f}, theme().stone).at(0, -1.1f), casket.moved(0, 3.4f, -2.95f))
        .swings(100, Vec3::right)
        .untouchable();
    props::pot(scene, "pot55", front.moved(-HallWidth / 2 + 4, 0, 7)).from(inside);
    (void)centre;
}

} // namespace tolvane::place15
