/*
 * Builds the stand on which the four sights are entered, and hands the same answers to whoever
 * builds the sights. Both sides derive from Level186::targetSymbols through answer(), so the
 * scenery and the solution cannot drift apart. Each window holds the glyphs of all its choices;
 * one slider runs along the windows and the other along the choices.
 */
#include "levels/episode6/186/Scene186.h"

// The stand's four windows ask what was seen on the way: lanterns, cups, crystals, and the builders' mark.
namespace tolvane::valley {
namespace {

using namespace solids;

// The order matters: it is the index into targetSymbols, the order of the windows from left to
// right, and the basis of the symbols' numbers.
enum Sight { Lanterns, Cups, Shards, Mark, SightCount };

constexpr int Choices = Level186::SymbolsInGroup;
// Each row holds the heights 1 to 5 once, so only their order tells the choices apart.
constexpr int ShardRows[Choices][5] = {
    {1, 2, 3, 4, 5}, {2, 4, 5, 3, 1}, {5, 3, 1, 2, 4}, {3, 5, 1, 4, 2}, {4, 1, 5, 2, 3},
};
constexpr float WindowPitch = 1.75f;
constexpr Vec2 WindowSize{1.55f, 4.9f};

int answer(Sight sight) {
    // Symbols are numbered through all sights as sight * Choices + choice. With five choices,
    // number 11 is choice 1 of the third sight.
    return Level186::targetSymbols[sight] % Choices;
}

Shape lanternGlyph() {
    return plate({{-0.2f, -0.3f}, {0.2f, -0.3f}, {0.27f, 0.14f}, {-0.27f, 0.14f}}, 0.04f, shining(buildings::Lamplight),
                 0) +
           plate({{-0.38f, 0.17f}, {0.38f, 0.17f}, {0, 0.42f}}, 0.04f, theme().metal, 0) +
           plate(0.5f, 0.07f, 0.04f, theme().metal, 0).at(0, -0.36f);
}

Shape cupGlyph() {
    return plate({{-0.2f, -0.24f}, {0.2f, -0.24f}, {0.34f, 0.26f}, {-0.34f, 0.26f}}, 0.05f, theme().ink, 0) +
           ring(0.11f, 0.2f, 0.04f, theme().ink, 10).at(0.36f, 0.04f) +
           plate(0.9f, 0.07f, 0.04f, theme().ink, 0).at(0, -0.31f);
}

Shape stacked(const Shape& glyph, int count) {
    Shape stack;
    // Five glyphs 0.92 apart span 3.68 between centres and still fit the window's height of 4.9.
    for (int i = 0; i < count; ++i) stack += glyph.at(Spot(gridCell(i, 1, count, {0, 0.92f})));
    return stack;
}

Shape shardGlyph(std::span<const int> heights) {
    Shape row;
    for (int i = 0; i < int(heights.size()); ++i) {
        // Heights 1 to 5 give tips from 0.7 to 3.5 above a base at -1.75, so the tallest ends at
        // 1.75. A height of 0 would put the shoulders below the base.
        const float top = 0.7f * float(heights[i]);
        row += plate({{-0.1f, 0}, {0.1f, 0}, {0.12f, top - 0.2f}, {0, top}, {-0.12f, top - 0.2f}}, 0.04f,
                     shining(theme().crystal), 0)
                   .at(0.28f * float(i - 2), -1.75f);
    }
    return row;
}

/// Two dots on one line, which draw nearer with each choice and are one at the last.
Shape markGlyph(int choice) {
    // The distances from the middle are 0.56, 0.44, 0.32 and 0.2. The next step, 0.08, would make
    // the two dots overlap, so the last choice is set to 0 and drawn as one larger dot.
    const float apart = choice == Choices - 1 ? 0 : 0.56f - 0.12f * float(choice);
    const Shape dot = disc(0.16f, 0.06f, theme().ink, 14).at(apart, 0);
    return plate(1.3f, 0.05f, 0.04f, theme().ink, 0) + (apart > 0 ? dot.withMirror() : dot.scaled({1.5f, 1.5f, 1}));
}

Shape symbolGlyph(int sight, int choice) {
    switch (sight) {
    case Lanterns: return stacked(lanternGlyph(), choice + 1);
    case Cups: return stacked(cupGlyph(), choice + 1);
    case Shards: return shardGlyph(ShardRows[choice]);
    default: return markGlyph(choice);
    }
}

void addSlider(Prop& panel, int index, const Spot& start, Vec2 travel, int stops, const Shape& pointer) {
    panel.place(numbered("I1SliderFrame", index), props::groove(travel, stops), start)
        .place(numbered("I1Handle", index), props::handle(travel))
        .decorate(pointer);
}

} // namespace

int lanternCount() {
    return answer(Lanterns) + 1;
}

int cupCount() {
    return answer(Cups) + 1;
}

std::span<const int> shardHeights() {
    // The span points into a constant table and stays valid after the call.
    return ShardRows[answer(Shards)];
}

Shape lastMark() {
    return markGlyph(answer(Mark));
}

Shape sightSign(int sight) {
    constexpr int Eye = 17;
    return glyphs::row({glyphs::symbol(Eye), glyphs::numeral(sight + 1).scaled(0.85f)}, 1);
}

View& buildSymbolStand(Scene& scene, const Spot& spot) {
    constexpr Vec2 FirstWindow{-3.35f, 0.3f};
    // The panel is wider than its windows, so that its close-up stands far enough back for the sight slider, whose
    // travel is the windows' pitch, to keep pace with the finger.
    const props::Stand stand =
        props::stand(scene, {"PuzzleStandI1", "PuzzleSlabI1", "panelI1", "camI1"}, spot, {11.6f, 8.6f});
    stand.body.place("PuzzleDoorI1");
    for (int sight = 0; sight < SightCount; ++sight) {
        const Spot window = FirstWindow + Vec2{WindowPitch * float(sight), 0};
        const Outline pane = rectangle(WindowSize.x, WindowSize.y, 0.2f);
        stand.panel.decorate(props::tileBed(pane) + rim(pane, 0.05f, 0.05f, theme().metal), window);
        stand.panel.decorate(sightSign(sight).scaled(0.68f), window.moved(0.05f, 3.1f));
        // All choices of a sight share one spot in its window; only their numbers tell them apart.
        for (int choice = 0; choice < Choices; ++choice)
            stand.panel.place(numbered("I1Symbol", sight * Choices + choice, 2), symbolGlyph(sight, choice),
                              window.moved(0, 0, -0.03f));
    }
    // The travel is three pitches, so the pointer stops under each of the four windows.
    addSlider(stand.panel, 0, {FirstWindow.x, -3.4f}, {WindowPitch * (SightCount - 1), 0}, SightCount,
              glyphs::triangle(shining(Energy)).scaled(0.55f).at(0, 0.85f));
    // It runs downwards, with the first choice at the top.
    addSlider(stand.panel, 1, {3.6f, FirstWindow.y + 2.1f}, {0, -4.2f}, Choices, {});
    return stand.view;
}

} // namespace tolvane::valley
