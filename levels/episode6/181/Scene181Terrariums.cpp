/*
 * Sets up five glass cases on stone bases: three full-size turntables that carry a sliding-knob
 * puzzle, and two smaller cases beside them. buildTerrariumFloor hands three spots to
 * buildPuzzleCase, which attaches a panel to the turntable and lets buildPuzzle fill it from
 * Level181::terrariums. The case number picks the puzzle data, the plants inside and the prefix of
 * the prop names. The scene must know the handle names beforehand, as the knobs are counted by
 * asking it for them.
 */
#include "levels/episode6/181/Level181.h"
#include "levels/episode6/181/Scene181.h"
#include "scenery/world/Weathering.h"

// Glass cases on turntables. Three of them have a puzzle on their backs.
namespace tolvane::glasshouse {
namespace {

using namespace solids;

constexpr float Width = 8.4f, Height = 10.6f, Depth = 4.6f;
constexpr Vec2 PanelSize{7.6f, 9.8f};
/// How far the last case lifts off its base.
constexpr float RewardRise = 3.2f;

/// A stalk that bears this many blossoms.
Shape stalk(int blossoms) {
    // Filled from the top down, so two blossoms take the first two heads. The count indexes this
    // array and must not exceed three; zero leaves the bare stem, which runs to the first head
    // regardless.
    constexpr Vec2 Heads[] = {{0, 0.68f}, {-0.27f, 0.14f}, {0.26f, -0.32f}};
    Shape blossom = disc(0.08f, 0.09f, theme().ink, 6);
    for (int petal = 0; petal < 5; ++petal)
        blossom += disc(0.11f, 0.06f, theme().blossom, 6).at(Spot(onCircle(0.15f, 72.0f * float(petal))));
    Shape shape = stroke({{0, -0.85f}, Heads[0]}, 0.06f, 0.03f, theme().crystal);
    for (int i = 0; i < blossoms; ++i)
        shape += stroke({{0, Heads[i].y - 0.4f}, Heads[i]}, 0.05f, 0.03f, theme().crystal) + blossom.at(Spot(Heads[i]));
    return shape;
}

/// Each counted stop is a lane. It leads up to a window with its count, which must equal the blossoms above.
void buildPuzzle(Prop& panel, int number) {
    constexpr float Top = 0.75f, Bottom = -4.6f, WindowY = 1.45f;
    const Level181::Terrarium& puzzle = Level181::terrariums[number];
    const std::string prefix = numbered("A", number + 1);
    // The highest symbol index is one less than the product, so ten symbols (0 to 9) still fit one
    // digit, while twelve need two. The handles' names take the same width.
    const int lanes = int(puzzle.targetCounts.size()), digits = puzzle.symbolsPerStop * lanes > 10 ? 2 : 1;
    // Knobs keep up with the finger, and two of them on neighbouring stops stay apart, each touched on itself alone.
    const float travel = panel.fingerTravel(Level181::HandleDrag.x, {0, (Top + Bottom) / 2});
    // The travel has a free gap at either end, hence lanes + 1. A travel of 6 with three lanes
    // gives gaps of 1.5. The 0.94 is the round knob's full width, so a shrunken knob fills 92% of
    // a gap.
    const float stopGap = travel / float(lanes + 1), knobScale = std::min(1.0f, stopGap * 0.92f / 0.94f);
    const float laneWidth = std::min(1.0f, stopGap * 0.85f);

    for (int lane = 0; lane < lanes; ++lane) {
        // A knob starts at -travel / 2, one gap short of the first lane, so at rest it counts in
        // no lane. With travel 6 and three lanes the stops lie at -1.5, 0 and 1.5.
        const float x = travel * (float(lane + 1) / float(lanes + 1) - 0.5f);
        panel.decorate(plate(laneWidth, Top - Bottom, 0.015f, theme().trim, 0), {x, (Top + Bottom) / 2});
        panel.decorate(rim(rectangle(laneWidth, 1.2f, 0.12f), 0.07f, 0.08f, theme().trim), {x, WindowY});
        panel.decorate(glyphs::sign('=', theme().metal).scaled(0.45f), {x, 2.45f});
        panel.decorate(stalk(puzzle.targetCounts[lane]).scaled(std::min(1.0f, stopGap)), {x, 3.7f});
        // A lane's symbols all share one spot in its window and are told apart by index: with
        // three per stop, lane 1 and count 2 give 1 * 3 + 2 - 1 = 4. There is no symbol for zero.
        for (int count = 1; count <= puzzle.symbolsPerStop; ++count)
            panel.place(numbered(prefix + "Symbol", lane * puzzle.symbolsPerStop + count - 1, digits),
                        glyphs::pips(count, shining(theme().blossom)).scaled(0.88f * laneWidth), {x, WindowY});
    }

    // Puts each track in the middle of an equal strip between Top and Bottom: two tracks lie at
    // about -0.59 and -3.26.
    const auto trackStart = [&](int track) {
        return Vec2{-travel / 2, lerp(Top, Bottom, (float(track) + 0.5f) / float(puzzle.tracks))};
    };
    for (int track = 0; track < puzzle.tracks; ++track)
        panel.decorate(props::groove({travel, 0}, lanes + 2), trackStart(track));
    // Stops at the first name the scene lacks, so handles must be numbered from 0 without gaps.
    // With more handles than tracks, the remainder puts several on one track.
    for (int i = 0; panel.scene().has(numbered(prefix + "Handle", i, digits)); ++i) {
        const bool negative = i % puzzle.tracks == puzzle.negativeTrack;
        const Shape knob = plate(negative ? rectangle(0.86f, 0.86f, 0.1f) : polygon(12, 0.47f), 0.4f, Accent, 0.08f) +
                           glyphs::sign(negative ? '-' : '+', theme().panel).scaled(0.55f).at(0, 0, -0.4f);
        panel
            .place(numbered(prefix + "Handle", i, digits), touchable(knob.scaled(knobScale)),
                   trackStart(i % puzzle.tracks))
            .slides({travel, 0, 0});
    }
}

/// The case is modelled as it ends up, with its panel to the front, and starts half a turn from there.
Prop& buildPuzzleCase(View& view, int number, std::string_view name, const Spot& spot, float rise = 0) {
    // The half turn brings the case's solid back wall round to -z, where the panel hangs. At value
    // 0 the motion below turns everything by -180, which cancels it and shows the plants; at 1 the
    // turn is 0 and the panel faces front.
    Prop& turntable = view.place(name, glassCase(number).yawed(180), spot.moved(0, TerrariumBaseHeight));
    turntable.moves([](float value) { return Spot().yawed(180 * (smoothStep(0, 1, value) - 1)); });
    // The corner posts reach 2.3 + 0.2 = 2.5 from the middle, so at 2.55 the panel just clears
    // them.
    Prop& panel = turntable.attach("Panel", props::panel(PanelSize), {0, Height / 2 + 0.1f, -Depth / 2 - 0.25f});
    turntable.closeUp(numbered("camA", number + 1), PanelSize + Vec2{1.2f, 1.6f}, turntable.local(panel.world()), rise);
    view.zoom(numbered("zoomA", number + 1));
    buildPuzzle(panel, number);
    return turntable;
}

/// The last case lifts off its base, and shows a shelf under it.
void buildReward(View& view, Prop& turntable, const Spot& spot) {
    // The glide has to match the rise given to the close-up, hence the shared constant. The shelf
    // hangs from the case's foot down to 3.5 below it, so at the full lift of 3.2 it still reaches
    // 0.3 into the base.
    constexpr float Rise = RewardRise;
    view.place("A3Reward", {}, spot).glides({0, Rise, 0});
    turntable.decorate(block({6, Rise + 0.3f, 2}, theme().panel).at(0, -Rise - 0.3f, 0.6f) +
                       block({0.4f, Rise + 0.3f, 3.6f}, theme().stone).at(3, -Rise - 0.3f).withMirror());
    // The tile number picks both the arrow's angle and the item kind, but the props are named one
    // lower: BigTile1Pickup and BigTile2Pickup.
    for (int tile : {2, 3})
        turntable
            .place(numbered("BigTile", tile - 1) + "Pickup", arrowTile(tile),
                   {tile == 2 ? -1.3f : 1.3f, 1.2f - Rise, -1.2f})
            .item(Level181::itemKinds[tile]);
}

/// A corner of the note shows behind a planter on rails.
void buildPlanter(View& view) {
    // In this turned frame the rails run from -5.8 to 2.2. The planter covers -1.8 to 1.8 at first
    // and -5.6 to -2 after its glide, so it stays on them and uncovers the note at 1.5.
    const Spot spot = Spot(7.5f, 0, 25).yawed(16);
    view.decorate(rowOf(box({8, 0.2f, 0.25f}, theme().metal), 2, {-1.8f, 0.1f, -0.7f}, {-1.8f, 0.1f, 0.7f}), spot);
    const Shape planter = block({3.6f, 2.6f, 2.2f}, theme().trim).at(0, 0.2f) +
                          ring(0.4f, 0.62f, 0.25f, Accent, 12).at(0, 1.5f, -1.1f) +
                          nature::fern(2).scaled(0.7f).at(0, 2.7f);
    view.place("note2PlantDoor", touchable(planter), spot).glides({-3.8f, 0, 0});
    view.place("note2", props::note(), spot.moved(1.5f, 1.3f, 1.6f).rolled(10));
}

} // namespace

Shape terrariumBase() {
    return lathe(12, {{5.5f, 0}, {5.5f, 0.7f}, {4.7f, 1.1f}, {4.4f, TerrariumBaseHeight - 1}}, theme().stone) +
           prism(12, 5.2f, 1, theme().trim).at(0, TerrariumBaseHeight - 1);
}

// Stands on its origin with the open, arched front towards -z and the solid wall at +z. The seed
// also indexes the five specimens, so it must be 0 to 4.
Shape glassCase(int seed) {
    const Vec3 corner{Width / 2, 0, Depth / 2};
    Shape shape = block({Width, 0.8f, Depth}, theme().stone) +
                  block({Width + 0.5f, 0.4f, Depth + 0.3f}, theme().stone).at(0, Height) +
                  block({Width, Height, 0.3f}, theme().panel.shaded(1.2f)).at(0, 0, corner.z - 0.2f) +
                  block({Width - 0.6f, 1.4f, Depth - 0.8f}, theme().wood.shaded(0.7f));
    for (float z : {-corner.z, corner.z})
        shape += rod({corner.x, 0, z}, {corner.x, Height, z}, 0.2f, theme().stone, 4).withMirror();
    shape += ring(corner.x - 0.25f, corner.x, 0.2f, theme().stone, 20, -90, 90).at(0, Height - corner.x, -corner.z);

    const Shape specimens[] = {nature::lanternPlant(seed, buildings::Lamplight).scaled(0.62f),
                               nature::cactus(seed).scaled(0.55f), nature::flower(seed).scaled(1.3f),
                               nature::coralPlant(seed).scaled(0.8f), nature::mushrooms(seed).scaled(1.4f)};
    // Flattened in depth to fit the shallow case, and set at 1.4, the top of the wooden bed.
    shape +=
        (specimens[seed] + nature::fern(seed).scaled(0.5f).at(-2, 0) + nature::flowers(seed).scaled(0.8f).at(2.5f, 0))
            .scaled({1, 1, 0.6f})
            .at(0, 1.4f, -0.2f);
    shape += rowOf(creeper(3, seed).scaled(0.7f), 4, {-3, Height - 0.2f, 1.2f}, {3, Height - 0.2f, 1.2f});
    shape += box({Width - 0.1f, Height, Depth - 0.3f}, glass(Energy, 0.08f), 0).at(0, Height / 2, -0.15f);

    // The ribs repeat the profile of the glass, with its radius as z, and number eight like its
    // sides; change both together.
    const Shape lid =
        lathe(8, {{2.3f, 0}, {2.2f, 1.4f}, {1.4f, 2.7f}, {0, 3.2f}}, glass(Energy, 0.25f)) +
        ringOf(tube({{0, 0, 2.3f}, {0, 1.4f, 2.2f}, {0, 2.7f, 1.4f}, {0, 3.2f, 0}}, 0.08f, theme().stone, 3), 8) +
        ball(0.35f, theme().stone).at(0, 3.4f) + nature::flowers(seed).scaled(0.9f);
    return shape + lid.at(0, Height + 0.4f);
}

void buildTerrariumFloor(Scene& scene, View& view) {
    const Spot spots[] = {Spot(-12.5f, 0, 39).yawed(-17),
                          {0, 0, 42},
                          Spot(12.5f, 0, 39).yawed(17),
                          Spot(-18.5f, 0, 27).yawed(-50),
                          Spot(18.5f, 0, 27).yawed(50)};
    for (int i = 0; i < 5; ++i)
        view.place(numbered("terrariumBase", i), terrariumBase().scaled(i < 3 ? 1 : 0.7f), spots[i]);
    // Scaled after being raised, so the height shrinks with the base and the case still rests on
    // it. Spots 3 and 4 become terrarium2 and terrarium3, between the names given to the
    // turntables below.
    for (int i : {3, 4})
        view.place(numbered("terrarium", i - 1), glassCase(i).at(0, TerrariumBaseHeight).scaled(0.7f), spots[i]);

    buildPuzzleCase(view, 0, "terrariumA1", spots[0]);
    buildPuzzleCase(view, 1, "terrarium1", spots[1]);
    buildReward(view, buildPuzzleCase(view, 2, "terrarium4", spots[2], RewardRise), spots[2]);
    // Cameras count from one but spots from zero, so camA1Cinema looks at the second case and
    // camA2Cinema at the third.
    for (int i : {1, 2})
        scene.via(numbered("camA", i) + "Cinema", view.world({0, 13, 19}).position,
                  view.world(spots[i].moved(0, 11)).position);

    buildPlanter(view);
    props::pot(view, "Pot12", {-10, 0, 24});
    props::pot(view, "Pot22", {-6.5f, 0, 27});
}

} // namespace tolvane::glasshouse
