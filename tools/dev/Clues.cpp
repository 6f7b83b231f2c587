#include "tools/dev/Clues.h"

#include "engine/io/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "shell/text/Localization.h"
#include "tools/dev/Run.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tolvane {
namespace {

constexpr int SheetWidth = 720, SheetHeight = 1280;
constexpr Color32 Paper{28, 28, 32, 255}, PuzzleFrame{255, 255, 255, 255};
constexpr int Gap = 6, FrameWidth = 4;

struct Cell {
    int width, height, columns;
};

/// The largest cells of the screen's own shape that `count` of them fit on a sheet.
Cell layOut(int count) {
    Cell best{0, 0, 1};
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const float scale = std::min(float(SheetWidth - Gap * (columns + 1)) / float(columns * Screen::width()),
                                     float(SheetHeight - Gap * (rows + 1)) / float(rows * Screen::height()));
        const int width = int(float(Screen::width()) * scale);
        if (width > best.width) best = {width, int(float(Screen::height()) * scale), columns};
    }
    return best;
}

/// A picture drawn larger, brought down to its size: each pixel the mean of those it covers, for clean edges.
Picture shrunk(const Picture& large, int width, int height) {
    Picture small = Picture::filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int x0 = x * large.width / width, x1 = std::max(x0 + 1, (x + 1) * large.width / width);
            const int y0 = y * large.height / height, y1 = std::max(y0 + 1, (y + 1) * large.height / height);
            int sum[3] = {}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const Color32 c = large.at(sx, sy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            small.at(x, y) = {std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n), std::uint8_t(sum[2] / n), 255};
        }
    return small;
}

/// The size at which a view is drawn before the sheet is laid out: that of one picture filling the sheet, which
/// every cell of a sheet of two or more is at most half of.
Cell drawnSize() {
    return layOut(1);
}

/// A view as the player sees it at rest there. A view that
/// one looks around in, and stands in now, is drawn the way the player has turned in it, as a puzzle on its far side
/// is only seen so. A place that carries a camera of its own, such as a telescope's, is drawn through that camera, as
/// its picture shows it.
Picture drawView(const Element* view) {
    const Cell size = drawnSize();
    SceneObject& rig = CameraControls::instance->object();
    const Pose before = rig.pose();
    const bool turned = view == CameraControls::getCurrentCamera() && view->cameraType != CameraType::Fixed &&
                        CameraControls::isViewAtRest();
    const Camera* own = view->gameObject->get<Camera>();
    if (!turned && !own) rig.setPose({view->gameObject->position(), CameraControls::viewRotation(view)});
    // A picture in the view, such as a telescope's viewer, shows what its camera sees now, as in the game.
    const Camera& camera = own ? *own : *CameraControls::mainCamera;
    Graphics::drawPicturesSeenBy(camera);
    Picture picture = Graphics::captureView(camera, size.width, size.height);
    rig.setPose(before);
    return picture;
}

/// A view that turns round its crane, drawn as the player sees it with the crane turned so far from its rest.
Picture drawTurned(const Element* view, float turn) {
    const Cell size = drawnSize();
    SceneObject& crane = *view->cameraCrane->gameObject;
    SceneObject& rig = CameraControls::instance->object();
    const Quat craneBefore = crane.rotation();
    const Pose rigBefore = rig.pose();
    crane.setRotation(Quat::angleAxis(turn, Vec3::up) * craneBefore);
    rig.setPose({view->gameObject->position(), CameraControls::viewRotation(view)});
    Graphics::drawPicturesSeenBy(*CameraControls::mainCamera);
    Picture picture = Graphics::captureView(*CameraControls::mainCamera, size.width, size.height);
    crane.setRotation(craneBefore);
    rig.setPose(rigBefore);
    return picture;
}

void paste(Picture& sheet, const Picture& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) sheet.at(left + x, top + y) = picture.at(x, y);
}

void frame(Picture& sheet, int left, int top, int width, int height) {
    for (int y = top - FrameWidth; y < top + height + FrameWidth; ++y)
        for (int x = left - FrameWidth; x < left + width + FrameWidth; ++x)
            if (x >= 0 && y >= 0 && x < sheet.width && y < sheet.height) sheet.at(x, y) = PuzzleFrame;
}

/// Draws each clue's sheet. A sheet is written once the next clue is named or the play ends, since the walkthrough
/// may show its clue again in the meantime.
class ClueDrawer : public Player::Observer {
public:
    ClueDrawer(int levelId, std::string folder) : levelId(levelId), folder(std::move(folder)) {}

    void atClue(Player&, const Player::Clue& clue) override {
        if (!clue.craneTurns.empty() && !clue.puzzle->cameraCrane)
            throw std::logic_error("a clue turns a puzzle's view that has no crane");
        writePending();
        pending = Sheet{.question = std::string(clue.question),
                        .answer = clue.answer,
                        .notes = {clue.notes.begin(), clue.notes.end()},
                        .turns = clue.craneTurns.size()};
        pending->pictures.push_back(drawView(clue.puzzle));
        // A view that shows the clue and is the puzzle's own is already the first picture.
        for (const Element* view : clue.shownIn) {
            if (view == clue.puzzle) continue;
            pending->pictures.push_back(drawView(view));
            ++pending->way;
        }
        for (const float turn : clue.craneTurns) pending->pictures.push_back(drawTurned(clue.puzzle, turn));
    }

    void atClueAgain(Player&, const Element* view) override {
        if (!pending) throw std::logic_error("a clue is seen again before any is named");
        pending->pictures.push_back(drawView(view));
        ++pending->again;
    }

    void close() {
        writePending();
        if (count) write(Files::join(folder, fmt::format("{}-answers.txt", levelId)), answers);
    }
    int sheets() const { return count; }

private:
    struct Sheet {
        std::string question, answer;
        std::vector<std::string_view> notes;
        std::size_t turns = 0, way = 0, again = 0;
        std::vector<Picture> pictures = {};
    };

    static void write(const std::string& path, const std::string& text) {
        if (!Files::replace(path, std::string_view(text))) throw std::runtime_error("cannot write " + path);
    }

    static std::string counted(std::size_t n) {
        return n < 5 ? std::array{"", "one", "two", "three", "four"}[n] : "ones";
    }

    void writePending() {
        if (!pending) return;
        const Sheet& clue = *pending;
        const int pictures = int(clue.pictures.size());
        const Cell cell = layOut(pictures);
        const int rows = (pictures + cell.columns - 1) / cell.columns;
        const int left = (SheetWidth - cell.columns * cell.width - (cell.columns - 1) * Gap) / 2;
        const int top = (SheetHeight - rows * cell.height - (rows - 1) * Gap) / 2;
        Picture sheet = Picture::filled(SheetWidth, SheetHeight, Paper);
        for (int i = 0; i < pictures; ++i) {
            const int x = left + (i % cell.columns) * (cell.width + Gap),
                      y = top + (i / cell.columns) * (cell.height + Gap);
            if (i == 0) frame(sheet, x, y, cell.width, cell.height);
            paste(sheet, shrunk(clue.pictures[std::size_t(i)], cell.width, cell.height), x, y);
        }
        const std::string name = fmt::format("{}-{:02}", levelId, ++count);
        writePicture(sheet, folder, name);

        // The way's pictures come first, then the puzzle's view turned round, then the views seen again later.
        const std::pair<std::size_t, std::string_view> groups[] = {
            {clue.way, "what the place shows on the way to it"},
            {clue.turns, "the puzzle's own view as the player turns it further round"},
            {clue.again, "the same place seen again later, after the player has moved what the puzzle lets them move"}};
        std::vector<std::string> parts;
        const std::size_t shown = std::ranges::count_if(groups, [](const auto& group) { return group.first > 0; });
        for (const auto& [n, what] : groups) {
            if (n == 0) continue;
            const bool only = shown == 1 && clue.way > 0, last = parts.size() + 1 == shown;
            const std::string which = only   ? (n == 1 ? "the other one is" : "the others, read left to right, are")
                                      : last ? fmt::format("the last {}{}", n == 1 ? "one is" : counted(n),
                                                           n == 1 ? "" : ", read left to right, are")
                                             : fmt::format("the next {}{}", n == 1 ? "one is" : counted(n),
                                                           n == 1 ? "" : ", read left to right, are");
            parts.push_back(fmt::format("{} {}", which, what));
        }
        std::string text = fmt::format("{}\n\nThe picture framed in white is the puzzle{}", clue.question,
                                       clue.way == 0 ? ", and its clue stands in it" : "");
        for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "; " : "; then ") + parts[i];
        text += ".\n";
        for (const std::string_view note : clue.notes)
            text += fmt::format("\nA note found on the way reads: \"{}\"\n", Localization::lookupInDictionary(note));
        write(Files::join(folder, name + ".txt"), text);
        answers += fmt::format("{}: {}\n{}\n\n", name, clue.question, clue.answer);
        pending.reset();
    }

    int levelId;
    std::string folder;
    std::string answers;
    std::optional<Sheet> pending;
    int count = 0;
};

} // namespace

PlayResult writeClueSheets(int levelId, const std::string& folder) {
    openGraphics();
    ClueDrawer drawer(levelId, folder);
    PlayResult result = playLevel(levelId, {.observer = &drawer});
    drawer.close();
    result.report += fmt::format(", {} clue sheet{}", drawer.sheets(), drawer.sheets() == 1 ? "" : "s");
    return result;
}

} // namespace tolvane
