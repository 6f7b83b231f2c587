#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125TempleKit.h"
#include "levels/episode4/125/Scene125Temples.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"

#include <algorithm>
#include <cstdio>
#include <span>

// The temple of windows on the third plateau, of pale granite and gold: three boards of tiles in slots, the first
// slots framed in gold as windows under a figure of bronze grooves. A tile in a window lights the grooves that its
// face shows beside that window's sign, or in the window of a crimson frame puts them out again; the figure is whole
// when every pale groove is lit and no groove marked with a cross. A tap picks a tile with marks, and a tap on another
// tile exchanges the two.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using L = Level125;

namespace {

constexpr TempleLook Look{Granite.shaded(1.1f), Color::hex(0x4a3a2a), Color::hex(0x4c4640), Gold,
                          TempleLook::Crown::Pagoda};

/// The figures: eight grooves, a square's sides and the half diagonals from its middle, or twelve, the edges of a
/// square of four cells. Each groove runs between two points of a figure one unit across.
struct Groove {
    Vec2 from, to;
};
Groove groove(int count, int index) {
    if (count == 8) {
        const Vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        if (index < 4) return {corners[index], corners[(index + 1) % 4]};
        return {{0, 0}, corners[index - 4]};
    }
    // Six across, row by row from the top, then six up, column by column from the left.
    if (index < 6) {
        const float y = 0.5f - 0.5f * float(index / 2), x = index % 2 == 0 ? -0.5f : 0;
        return {{x, y}, {x + 0.5f, y}};
    }
    const int k = index - 6;
    const float x = -0.5f + 0.5f * float(k / 2), y = k % 2 == 0 ? 0.5f : 0;
    return {{x, y}, {x, y - 0.5f}};
}

/// The figure as the tile lights it, `size` across: its grooves bold in `paint`, the others only a pale trace on the
/// tile's face, so that what a tile lights stands out from the figure's shape at a glance.
Shape miniFigure(int count, const std::vector<int>& lit, float size, Paint paint) {
    Shape figure;
    for (int g = 0; g < count; ++g) {
        const Groove line = groove(count, g);
        const bool on = std::ranges::find(lit, g) != lit.end();
        figure += stroke({line.from * size, line.to * size}, on ? 0.14f * size : 0.035f * size, on ? 0.04f : 0.02f,
                         on ? paint : Paint(theme().ink.shaded(0.78f)));
    }
    return figure;
}

/// The figure lit as the board wants it, on a little plaque: the grooves to light in glowing gold, the others dark
/// and crossed, as on the figure itself.
Shape goalFigure(std::span<const int> target) {
    constexpr float Size = 1.5f, Plaque = 2.3f;
    const int count = int(target.size());
    Shape goal = plate(rectangle(Plaque, Plaque), 0.12f, theme().panel.shaded(0.6f), 0.03f) +
                 rim(rectangle(Plaque, Plaque), 0.12f, 0.16f, Bronze);
    for (int g = 0; g < count; ++g) {
        const Groove line = groove(count, g);
        const Vec2 a = line.from * Size, b = line.to * Size, middle = (a + b) * 0.5f;
        if (target[std::size_t(g)] == 1) {
            goal += stroke({a, b}, 0.2f, 0.05f, glow(Gold)).at(0, 0, -0.12f);
        } else {
            goal += stroke({a, b}, 0.1f, 0.03f, theme().panel.shaded(0.3f)).at(0, 0, -0.1f);
            goal += glyphs::cross(Crimson).scaled(0.3f).at(middle.x, middle.y, -0.14f);
        }
    }
    return goal;
}

std::string segmentName(int puzzle, int set, int index) {
    char name[40];
    std::snprintf(name, sizeof name, puzzle == 2 ? "T3P%dSolution%d_%02d" : "T3P%dSolution%d_%d", puzzle, set, index);
    return name;
}

constexpr float TileWidth = 2, Pitch = 2.4f, FigureSize = 2.4f, FigureX = -1.4f, FigureY = 4.2f;
/// The sign of each window: a disc, a triangle and a square.
Shape windowSign(int window, Paint paint) {
    return glyphs::symbol(window, paint);
}

/// A tile: one figure of the grooves that it lights, or, on a board whose windows differ, one for each window beside
/// that window's sign; the crimson one is what it puts out.
Model tileModel(const L::TileBoard& board, int tile, int count, float height) {
    const bool plain = board.windows.size() == 2;
    Shape face;
    if (plain) {
        face += miniFigure(count, board.windows[0].segments[std::size_t(tile)], 1.5f, theme().panel);
    } else {
        for (std::size_t w = 0; w < board.windows.size(); ++w) {
            const auto& lit = board.windows[w].segments[std::size_t(tile)];
            const float y = 1.15f * (1 - float(w));
            const Paint ink = board.windows[w].darkens ? Paint(Crimson) : Paint(theme().panel);
            face += windowSign(int(w), ink).scaled(0.34f).at(-0.68f, y + 0.3f);
            face += miniFigure(count, lit, 0.95f, ink).at(0.2f, y);
        }
    }
    return props::tile(rectangle(TileWidth, height), face);
}

Vec2 slotAt(int slot, int windows, int tiles, float height) {
    if (slot < windows) return {(float(slot) - float(windows - 1) / 2) * Pitch, height > 3 ? 0.1f : -0.6f};
    const int stored = tiles - windows, k = slot - windows;
    return {(float(k) - float(stored - 1) / 2) * Pitch, height > 3 ? -4.1f : -4.2f};
}

View& buildBoard(Scene& scene, Prop& panel, int number, const Vec2& frameSize, const Spot& centre = {}) {
    const L::TileBoard& board = L::tileBoards[number - 1];
    // The lists of the bindings are filled only as the level starts: the tables tell how many tiles and grooves.
    const int tiles = number == 1 ? 6 : 7, windows = int(board.windows.size());
    const int count = int(board.target.size());
    const float height = windows == 2 ? 2.6f : 3.6f;
    const std::string p = std::to_string(number);
    panel.decorate(props::panel({temple::PanelWidth, temple::PanelHeight}));
    View& close = panel.closeUp("camT3Puzzle" + p, frameSize, centre);
    // The tiles pass each other on their way out of the board toward the viewer, the picked one further.
    panel.orient(Vec3::right, Vec3::forward).unit(20).untouchable();

    // The figure in its frame of bronze: pale grooves to light, dark ones with a cross to keep dark.
    Prop& figure = panel.place("T3P" + p + "Prism", {}, Spot(FigureX, FigureY, -0.05f));
    figure.decorate(plate(rectangle(FigureSize + 1.2f, FigureSize + 1.2f), 0.15f, theme().panel.shaded(0.6f), 0.03f) +
                    rim(rectangle(FigureSize + 1.2f, FigureSize + 1.2f), 0.2f, 0.2f, Bronze));
    figure.untouchable();
    for (int g = 0; g < count; ++g) {
        const Groove line = groove(count, g);
        const Vec2 a = line.from * FigureSize, b = line.to * FigureSize, middle = (a + b) * 0.5f;
        const bool wanted = board.target[std::size_t(g)] == 1;
        Shape ghost = stroke({a, b}, 0.16f, 0.03f, wanted ? theme().stone.shaded(1.2f) : theme().panel.shaded(0.3f));
        if (!wanted) ghost += glyphs::cross(Crimson).scaled(0.45f).at(middle.x, middle.y, -0.03f);
        figure.place(segmentName(number, 2, g), ghost, Spot(0, 0, -0.16f)).untouchable();
        figure.place(segmentName(number, 1, g), stroke({a, b}, 0.26f, 0.06f, glow(Gold)), Spot(0, 0, -0.2f))
            .untouchable();
    }
    // Beside it, after an equals sign, the figure as it must come out: every pale groove lit in gold, the crossed
    // ones dark.
    figure.decorate(glyphs::sign('=', Gold).scaled(0.5f), Spot(FigureSize / 2 + 1.1f, 0, -0.05f));
    figure.decorate(goalFigure(board.target), Spot(FigureSize / 2 + 2.7f, 0, -0.03f));

    for (int w = 0; w < windows; ++w) {
        const Vec2 at = slotAt(w, windows, tiles, height);
        const Paint edge = board.windows[std::size_t(w)].darkens ? Paint(Crimson) : Paint(Gold);
        panel.decorate(rim(rectangle(TileWidth + 0.4f, height + 0.4f), 0.14f, 0.1f, edge), {at.x, at.y, -0.02f});
        if (windows > 2) panel.decorate(windowSign(w, edge).scaled(0.4f), {at.x, at.y + height / 2 + 0.28f, -0.03f});
    }
    for (int t = 0; t < tiles; ++t) {
        const Vec2 at = slotAt(t, windows, tiles, height);
        panel.decorate(props::tileBed(rectangle(TileWidth + 0.1f, height + 0.1f)), {at.x, at.y, 0});
        panel.place(numbered("T3P" + p + "Tile_", t), tileModel(board, t, count, height), {at.x, at.y, -0.1f})
            .from(close)
            .touch({TileWidth + 0.1f, height + 0.1f, 0.5f});
    }
    (void)scene;
    return close;
}

} // namespace

void buildTemple3(Scene& scene, View& plateau, const Spot& site) {
    const Temple temple = buildTempleShell(scene, plateau, site, 3, Look);
    const Vec2 frame{temple::PanelWidth + 1, temple::PanelHeight + 1};
    buildBoard(scene, scene.place("T3Panel1", {}, temple.standFace[0]), 1, frame);
    buildBoard(scene, scene.place("T3Panel2", {}, temple.standFace[1]), 2, frame);
    View& third = buildBoard(scene, temple.firstStep.place("T3Panel3", {}, temple.steleFace), 3, temple::SteleFrame,
                             Spot(0, -temple::SteleFrameDrop));
    leadUp(scene, temple, third);
    for (int p = 1; p <= 3; ++p) {
        Element* const& opened = p == 1 ? L::T3Puzzle2Lock : p == 2 ? L::T3Puzzle3Lock : L::Temple3Stairs_00;
        const std::vector<std::string> tiles = namesNumbered("T3P" + std::to_string(p) + "Tile_", 0, p == 1 ? 6 : 7);
        accentSpentOnceOpened(scene, {tiles}, opened);
        // While two tiles change places no tile takes a tap, and every edge says so until they have landed.
        for (const std::string& tile : tiles) accentHeldWhile(scene[tile], [] { return L::squareSwap2 != nullptr; });
    }
}

} // namespace tolvane::volcano125
