/*
 * Builds three recorder stands, the scrolls that give their solutions, and the wall with lanterns
 * behind it. The table in buildRecorders drives the first two: each entry goes to fillPanel for
 * the controls and to scroll for the clue, and both take the grid's size from it. Only the scroll
 * reads the solution; the panel shows every glyph whatever the answer. The lanterns are
 * independent of that table and take their glyphs from wheelGlyph, which also draws the wheels.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

constexpr float StandsAhead = 40, WallAhead = 45, WallHeight = 33, Spacing = 12.4f;
// The glyph for each column, shared by scrolls, panels and buttons. Its four entries limit a
// recorder to four columns.
constexpr int ColumnSymbols[] = {0, 1, 4, 5};

/// How a scroll tells its grid.
enum class Script {
    Grid,    ///< As it will look.
    Present, ///< Each row lists its glyphs.
    Absent,  ///< Each row lists those that it lacks, struck through.
};

// A recorder's grid is square: the length of rowOrder is both its rows and its columns, and
// `correct` needs size * size entries, row after row. The span does not own them, so the array
// behind it must outlive the recorder.
struct Recorder {
    const char* name;
    std::span<const int> correct;
    float x;
    Script script;
    // Entry i is the grid row written on line i of the scroll. It must hold each row once, since
    // its length also sets the grid's size.
    std::vector<int> rowOrder;

    int size() const { return int(rowOrder.size()); }
};

Shape columnGlyph(int column, Paint paint) {
    return glyphs::symbol(ColumnSymbols[column], paint);
}

Shape rowLabel(int row, Paint paint) {
    // Rows count from 0 in the code and from 1 in pips.
    return glyphs::pips(row + 1, paint).scaled(0.62f) + rim(rectangle(1, 1, 0.12f), 0.07f, 0.04f, paint);
}

/// One line of a scroll, one unit for each glyph.
Shape line(const Recorder& recorder, int row) {
    Shape text = rowLabel(row, theme().trim).scaled(0.85f);
    int written = 0;
    for (int column = 0; column < recorder.size(); ++column) {
        const bool on = recorder.correct[row * recorder.size() + column] == 1;
        // Grid and Present skip the cells that are off, Absent those that are on. For a row 1, 0,
        // 1 the first two write glyphs 0 and 2, and Absent writes glyph 1 alone.
        if (on == (recorder.script == Script::Absent)) continue;
        Shape glyph = columnGlyph(column, theme().panel).scaled(0.75f);
        // An unlit cell gets this far only in an Absent scroll, so the stroke needs no check of
        // the script.
        if (!on) glyph += plate(0.1f, 1.1f, 0.07f, theme().trim, 0).rolled(40);
        // A Grid glyph stays in its own column, gaps included; the others close up in writing
        // order. For 1, 0, 1 the glyphs stand at 1.15 and 3.15 in a Grid, but at 1.15 and 2.15 in
        // a Present scroll.
        text += glyph.at(1.15f + float(recorder.script == Script::Grid ? column : written++), 0);
    }
    return text;
}

Shape scroll(const Recorder& recorder) {
    constexpr Vec2 Size{10.4f, 11.6f};
    constexpr float Unit = 2.25f;
    Shape sheet = plate(Size.x, Size.y, 0.1f, theme().ink, 0);
    for (float y : {-Size.y / 2, Size.y / 2}) sheet += rod({-5.7f, y, -0.2f}, {5.7f, y, -0.2f}, 0.35f, theme().trim);
    for (int i = 0; i < recorder.size(); ++i)
        sheet += line(recorder, recorder.rowOrder[i])
                     .scaled(Unit)
                     .at(recorder.script == Script::Grid ? -3.55f : -2.45f,
                         gridCell(i, 1, recorder.size(), {0, 2.6f}).y, -0.1f);
    return sheet;
}

void fillPanel(Prop& panel, const Recorder& recorder) {
    const std::string name = recorder.name;
    const int size = recorder.size();
    // The grid keeps its width of 5.2 whatever its size: cells are 1.73 apart for three columns
    // and 1.3 for four. Glyphs and buttons scale with them.
    const float pitch = 5.2f / float(size), radius = pitch * 0.38f;
    const auto cell = [&](int row, int column) {
        // Row 0 is the top one. With four rows the heights run from 1.05 + 1.3 * 1.5 = 3 down to
        // -0.9.
        return Vec2{0.9f, 1.05f} + gridCell(column, size, 1, {pitch, 0}) +
               Vec2{0, pitch * (float(size - 1) / 2 - float(row))};
    };
    // Because the grid is square, i serves as a row for the glyphs and the lamp, and as a column
    // for the button under the grid.
    for (int i = 0; i < size; ++i) {
        for (int column = 0; column < size; ++column) {
            panel.decorate(plate(pitch - 0.1f, pitch - 0.1f, 0.02f, theme().stone, 0), cell(i, column));
            // The name holds the row first, then the column.
            panel.place(numbered(numbered(name + "Glyph", i) + '_', column),
                        columnGlyph(column, theme().panel).scaled(pitch * 0.7f).at(0, 0, -0.02f), cell(i, column));
        }
        const Shape label = rowLabel(i, theme().panel).scaled(1.05f).at(0, 0, -0.1f);
        Prop& lamp = panel.place(numbered(name + "LampBase", i), plate(1.1f, 1.1f, 0.02f, theme().metal, 0) + label,
                                 {-2.7f, cell(i, 0).y});
        addLight(lamp.place(numbered(name + "Lamp", i)), plate(1.1f, 1.1f, 0.01f, Energy, 0));
        panel.place(numbered(name + "ButtBase", i), props::buttonFrame(radius), {cell(0, i).x, -2.55f})
            .place(numbered(name + "Button", i),
                   props::button(radius, columnGlyph(i, theme().panel).scaled(radius * 1.1f)));
    }
    const Shape bar = plate(5.5f, pitch * 0.6f, 0.35f, theme().trim) + plate(5, 0.1f, 0.38f, shining(Energy), 0);
    // The bar starts above the grid and its slide ends on the last row, passing the others on the
    // way. For four rows that is -0.9 - 4.3 = -5.2.
    panel.place(name + "Tile", bar, {0.9f, 4.3f}).slides({0, cell(size - 1, 0).y - 4.3f, 0});
    // The cross and the check continue the column buttons' numbers, so these depend on the grid: 3
    // and 4 for three columns, 4 and 5 for four.
    panel.place(name + "ResetBase", props::buttonFrame(0.62f, 8), {-2.7f, -4.2f})
        .place(numbered(name + "Button", size), props::button(0.62f, glyphs::cross(theme().panel).scaled(0.65f), 8));
    panel.place(name + "GoBase", props::buttonFrame(0.62f, 8), {0.9f, -4.2f})
        .place(numbered(name + "Button", size + 1),
               props::button(0.62f, glyphs::check(theme().panel).scaled(0.75f), 8));
}

/// A lantern's height above its tether. Both loops end where they begin, so that it bobs without a jump.
float lanternHeight(float value) {
    constexpr float Rise = 23.5f, Risen = 0.62f;
    // The sine is measured from the loop's end, so it is zero there and again one length earlier.
    // The climb adds nothing up to LowLoop.end and is complete from 0.62 on, so LowLoop.end has to
    // stay below Risen.
    const Level187::HintLoop loop = value <= Level187::LowLoop.end ? Level187::LowLoop : Level187::HighLoop;
    return Rise * smoothStep(0, 1, inverseLerp(Level187::LowLoop.end, Risen, value)) +
           0.6f * maths::sin((value - loop.end) / loop.length * 2 * Pi);
}

/// Six lanterns wait behind the wall. Each shows a wheel's home glyph, over a tag with the wheel's number.
void buildLanterns(View& view) {
    // Order maps a place in the row to a wheel. Names use the wheel's number, so the place can
    // change without affecting whatever looks a lantern up.
    constexpr int Order[] = {3, 0, 5, 2, 4, 1};
    Prop& shed = view.place("BSetHintDrop", block({42, 3, 7}, Slate), {0, 0, WallAhead + 6});
    const Shape paper =
        lathe(8, {{0, -2.9f}, {2, -2.9f}, {3, -1.9f}, {3, 1.9f}, {2, 2.9f}, {0, 2.9f}}, shining(buildings::Lamplight))
            .yawed(22.5f) +
        prism(8, 1.9f, 0.5f, theme().trim).at(0, 2.9f) + prism(8, 1.9f, 0.5f, theme().trim).at(0, -3.4f);
    for (int i = 0; i < 6; ++i) {
        const int wheel = Order[i];
        const Spot spot{6.8f * (float(i) - 2.5f), 27, 0};
        const Shape lantern = paper + wheelGlyph(wheel, 0, theme().panel).scaled(3.7f).at(0, 0, -3);
        const Shape tag = plate(3.6f, 3.6f, 0.2f, theme().ink, 0) +
                          rowLabel(wheel, theme().trim).scaled(3.6f).at(0, 0, -0.2f) +
                          rod({0, 1.8f, 0}, {0, 3, 0}, 0.1f, Slate);
        // Lantern and tag are separate props that share this motion, which keeps the tag 6.2 below
        // its lantern throughout.
        const auto drift = [](float value) { return Spot(0, lanternHeight(value)); };
        shed.place(numbered("HintGlyph", wheel, 2), lantern, spot).moves(drift, 200).castsNoShadow();
        shed.place(numbered("HintGlyph", wheel + 6, 2), tag, spot.moved(0, -6.2f, -1.8f))
            .moves(drift, 200)
            .castsNoShadow();
    }
}

} // namespace

void buildRecorders(View& view) {
    constexpr float LastSink = 2.5f;
    Scene& scene = view.scene();
    const Recorder recorders[] = {
        {"B1", Level187::B1Correct, -Spacing, Script::Grid, {0, 1, 2}},
        {"B2", Level187::B2Correct, 0, Script::Present, {2, 0, 3, 1}},
        {"B3", Level187::B3Correct, Spacing, Script::Absent, {1, 3, 0, 2}},
    };
    for (const Recorder& recorder : recorders) {
        const std::string name = recorder.name;
        // The address tells which entry this is, which works only because the loop takes it by
        // reference. The first recorder gets an empty door name, and B1Door is listed as unseen
        // below.
        const bool shuttered = &recorder != recorders;
        // Their slabs stay where they are; the last stand sinks as a whole.
        const props::Stand stand = props::stand(
            view, {name + "Stand", name + "Slab", name + "Panel", "cam" + name, shuttered ? name + "Door" : ""},
            {recorder.x, 0, StandsAhead}, {7.6f, 10.4f}, 0, &recorder == &recorders[2] ? -LastSink : 0);
        fillPanel(stand.panel, recorder);
        view.zoom("zoom" + name);
        // The wall is 2 deep around WallAhead, so one unit nearer is its front face.
        view.decorate(scroll(recorder), {recorder.x * 1.06f, 25.4f, WallAhead - 1});
    }
    scene.unseen({"B1Door", "B3HintWallBackgroundGlyphsMarkerRectangleHighlight_0"});
    // The last stand sinks like a weight, and so lets the lanterns go.
    scene["B3Stand"].glides({0, -LastSink, 0});
    // The second points lead onwards: x = 0 is where B2 stands, x = Spacing is B3, and the last is
    // at a height of 32, near the top of the wall that hides the lanterns.
    scene.via("camB1Cinema", view.world({-6, 12, 18}).position, view.world({0, 12, StandsAhead}).position);
    scene.via("camB2Cinema", view.world({6, 12, 18}).position, view.world({Spacing, 12, StandsAhead}).position);
    scene.via("camB3Cinema", view.world({0, 16, 0}).position, view.world({0, 32, WallAhead}).position);

    const Shape wall = block({42, WallHeight, 2}, Slate.shaded(1.15f)) +
                       block({1.8f, WallHeight, 3}, theme().trim).at(21, 0).withMirror() +
                       roof(49, 7, 2.4f).at(0, WallHeight);
    view.decorate(wall, {0, 0, WallAhead});
    view.decorate(buildings::paving(44, 44), {0, 0, 26});
    buildLanterns(view);
}

} // namespace tolvane::mistTemple
