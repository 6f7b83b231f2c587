#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Glyphs.h"

#include <string>

// The square panels of the three storeys: sixteen squares on a frame of dark timber, a few of them lacquered with gold
// pips, each cell with the window of its prism over its square, and under the frame the reference square, which shows
// in pips how many marked squares must point at each cell, the cells of the marked squares rimmed in gold. A plate on
// the frame's lintel shows the rule: a square of one pip points at the cells one away along its row and its column, a
// square of two at those two away.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;

namespace {

/// A cell is this wide and this high; its square fills its lower part and its prism's window its upper part.
constexpr float PitchX = 3.1f, PitchY = 3.7f;
constexpr float SquareWidth = 2.4f, SquareHeight = 1.5f, SquareY = -1.15f;
/// The window over each square, and the dial behind it whose top sector it shows.
constexpr float WindowWidth = 1.15f, WindowHeight = 1.25f, WindowY = 1.05f;
/// The top sector's marks stand in the window; its neighbours' stay behind the frame, and so does the rim of the dial
/// over it.
constexpr float DialRadius = 1.8f, MarkRadius = 1.15f, DialY = WindowY - MarkRadius;
/// The faces of the frame, the dials and the squares, from the panel's face away from the viewer.
constexpr float FaceZ = -0.3f, DialZ = 0.05f, SquareZ = -2.3f;
constexpr float FrameWidth = 4 * PitchX + 1.2f, FrameHeight = 4 * PitchY + 1.0f;
/// Under the frame stand the rule plate on the left and the reference square on the right.
constexpr float FootSize = 6.3f, FootY = -FrameHeight / 2 - 0.5f - FootSize / 2, FootX = FrameWidth / 4;
/// The sill under it all, from the middle of the squares.
constexpr float SillY = FootY - FootSize / 2 - 0.6f;

Vec2 cellAt(int cell) {
    return gridCell(cell, 4, 4, {PitchX, PitchY});
}

/// A square: dark stone, or lacquered with its pips in gold, in an amber rim for the finger.
Model squareModel(int pips) {
    Shape shape = box({SquareWidth, SquareHeight, 0.14f}, pips ? Lacquer : theme().stone.shaded(0.9f), 0.03f) +
                  rim(rectangle(SquareWidth, SquareHeight), 0.14f, 0.18f, Accent);
    if (pips) shape += glyphs::pips(pips, Gold).scaled(1.2f).at(0, 0, -0.09f);
    return touchable(shape, 0.05f);
}

/// The dial behind a window: a disc of `faces` sectors, the sector of k pips a k-th of a turn before the top, so that
/// the dial turned on by k of its faces shows k pips through the window. The dial turns clockwise as its count grows.
Shape dialModel(int faces) {
    Shape dial = disc(DialRadius, 0.2f, theme().stone.shaded(1.15f), 36);
    for (int k = 0; k < faces; ++k) {
        const float angle = -360.0f * float(k) / float(faces);
        const Vec2 at = onCircle(MarkRadius, angle);
        // Dark and large on the pale stone, to be counted at a glance from the panel's view.
        const Paint ink = theme().panel.shaded(0.45f);
        const Shape mark = k == 0 ? glyphs::hollowDot(ink).scaled(0.45f) : glyphs::pips(k, ink).scaled(0.9f);
        // A disc's face lies its depth before its origin.
        dial += mark.rolled(angle).at(at.x, at.y, -0.23f);
        // A groove between each sector and the next.
        const Vec2 from = onCircle(0.5f, angle + 180.0f / float(faces)),
                   to = onCircle(DialRadius, angle + 180.0f / float(faces));
        dial += stroke({from, to}, 0.06f, 0.03f, theme().stone.shaded(0.7f)).at(0, 0, -0.22f);
    }
    return dial;
}

/// The reference square's face: each cell with the pips of its count, the cells that the marked squares take rimmed.
Shape referenceFace(std::span<const int> wanted) {
    constexpr float Pitch = (FootSize - 0.4f) / 4;
    const std::array<int, 16> counts = wantedCounts(wanted);
    Shape face = plate(rectangle(FootSize, FootSize), 0.3f, theme().stone.shaded(0.85f), 0.05f);
    for (int c = 0; c < 16; ++c) {
        const Vec2 at = gridCell(c, 4, 4, {Pitch, Pitch});
        // A plate's face lies its depth before its origin.
        face += plate(rectangle(Pitch - 0.14f, Pitch - 0.14f), 0.05f, theme().panel, 0.02f).at(at.x, at.y, -0.3f);
        if (wanted[std::size_t(c)] != 0)
            face += rim(rectangle(Pitch - 0.1f, Pitch - 0.1f), 0.16f, 0.12f, Gold).at(at.x, at.y, -0.33f);
        if (counts[std::size_t(c)] != 0)
            face += glyphs::pips(counts[std::size_t(c)], theme().ink).scaled(1.35f).at(at.x, at.y, -0.38f);
    }
    return face;
}

/// The rule over the frame: a square of one pip with arrows to the cells one away, and one of two pips with arrows
/// that pass a cell and end at the cells two away.
Shape ruleFace() {
    Shape rule = plate(rectangle(FootSize, FootSize), 0.2f, theme().panel, 0.04f);
    const auto arrows = [](float reach) {
        Shape all;
        for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec2 tip = onCircle(reach, turn);
            all += glyphs::arrow(Gold).scaled(0.5f).rolled(turn).at(tip.x, tip.y);
        }
        return all;
    };
    for (int pips : {1, 2}) {
        const float y = pips == 1 ? 1.45f : -1.45f, x = pips == 1 ? -1.2f : 1.2f;
        Shape figure = box({0.9f, 0.9f, 0.1f}, Lacquer, 0.04f) + glyphs::pips(pips, Gold).scaled(0.6f).at(0, 0, -0.07f);
        figure += arrows(pips == 1 ? 0.95f : 1.45f);
        if (pips == 2)
            for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const Vec2 passed = onCircle(0.8f, turn);
                figure += glyphs::hollowDot(theme().ink.shaded(0.7f)).scaled(0.26f).at(passed.x, passed.y);
            }
        rule += figure.at(x, y, -0.28f);
    }
    return rule;
}

} // namespace

std::array<int, 16> wantedCounts(std::span<const int> wanted) {
    std::array<int, 16> counts{};
    for (int c = 0; c < 16; ++c) {
        const int v = wanted[std::size_t(c)];
        if (v == 0) continue;
        const int r = c / 4, k = c % 4;
        if (k - v >= 0) ++counts[std::size_t(r * 4 + k - v)];
        if (k + v <= 3) ++counts[std::size_t(r * 4 + k + v)];
        if (r - v >= 0) ++counts[std::size_t((r - v) * 4 + k)];
        if (r + v <= 3) ++counts[std::size_t((r + v) * 4 + k)];
    }
    return counts;
}

View& buildSquarePanel(Scene& scene, View& from, std::string_view zoom, const PanelFace& face, const Spot& at) {
    // The panel stands on a granite sill between two posts under a little roof; its middle is that of its squares.
    const float middle = 1.6f - SillY;
    const float top = middle + FrameHeight / 2 + 1;
    scene.decorate(block({FrameWidth + 3, 1.6f, 3}, theme().stone) +
                       post(top + 1, 1.2f).at(FrameWidth / 2 + 0.9f, 0).withMirror() +
                       roof(FrameWidth + 5, 4, 2).at(0, top + 1),
                   at);
    Prop& panel = scene.place(face.panel, {}, at.moved(0, middle, 0));
    // The squares dip into the panel along its y, which stands out of its face.
    panel.orient(Vec3::up, towardsViewer).untouchable();
    std::vector<Rect> windows;
    for (int c = 0; c < 16; ++c) {
        const Vec2 cell = cellAt(c);
        windows.push_back({cell.x - WindowWidth / 2, cell.y + WindowY - WindowHeight / 2, WindowWidth, WindowHeight});
    }
    panel.decorate(piercedPlate({FrameWidth, FrameHeight}, windows, 0.3f, theme().wood.shaded(0.7f)), {0, 0, FaceZ});
    panel.decorate(plate(rectangle(FrameWidth - 0.6f, FrameHeight - 0.6f), 0.2f, theme().panel.shaded(0.6f), 0.02f),
                   {0, 0, DialZ + 0.3f});
    // The foot of timber under the frame, which carries the rule and the reference square.
    panel.decorate(box({FrameWidth, FootSize + 1, 1}, theme().wood.shaded(0.6f), 0.05f), {0, FootY, 0.3f});
    const float subjectBottom = SillY + 0.6f, subjectTop = FrameHeight / 2;
    View& close = panel.closeUp(face.camera, {FrameWidth + 1, subjectTop - subjectBottom + 1},
                                Spot(0, (subjectTop + subjectBottom) / 2, 0));
    from.zoom(zoom);
    for (int c = 0; c < 16; ++c) {
        const Vec2 cell = cellAt(c);
        // A gold notch over each window marks the sector that counts.
        panel.decorate(glyphs::triangle(Gold).scaled(0.36f).rolled(180),
                       {cell.x, cell.y + WindowY + WindowHeight / 2 + 0.22f, FaceZ - 0.2f});
        panel
            .place(numbered(std::string(face.square), c, 2), squareModel(face.values[std::size_t(c)]),
                   {cell.x, cell.y + SquareY, SquareZ})
            .from(close);
        // Each prism turns clockwise as its count grows, whatever way its axis runs in the logic.
        panel.place(numbered(std::string(face.prism), c, 2), dialModel(face.faces), {cell.x, cell.y + DialY, DialZ})
            .orient(face.prismAxis, towardsViewer)
            .untouchable();
    }
    panel.decorate(ruleFace(), {-FootX, FootY, -0.4f});
    Prop& reference = panel.place(face.reference, referenceFace(face.wanted), {FootX, FootY, -0.4f});
    reference.untouchable();
    if (!face.note.empty()) {
        // The reference square slides out to the right along a rail, and brings the note from behind the rule into the
        // niche where it stood.
        constexpr float Travel = 2 * FootX;
        reference.slides({Travel, 0, 0});
        panel.decorate(box({FootSize, FootSize, 0.04f}, theme().panel.shaded(0.4f), 0.01f), {FootX, FootY, -0.22f});
        panel.decorate(box({Travel + FootSize, 0.3f, 0.4f}, Bronze, 0.05f),
                       {FootX + Travel / 2, FootY - FootSize / 2 - 0.3f, -0.4f});
        reference.place(face.note, props::note(), {-Travel, 0, 0.17f}).from(close);
    }
    return close;
}

} // namespace tolvane::temple119
