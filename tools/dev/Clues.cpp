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

/// A picture drawn twice as large, brought down to its size.
Picture halved(const Picture& large, int width, int height) {
    Picture small = Picture::filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum[3] = {};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Color32 c = large.at(2 * x + dx, 2 * y + dy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            small.at(x, y) = {std::uint8_t(sum[0] / 4), std::uint8_t(sum[1] / 4), std::uint8_t(sum[2] / 4), 255};
        }
    return small;
}

/// A view as the player sees it at rest there, drawn twice as large and brought down, for clean edges. A view that
/// one looks around in, and stands in now, is drawn the way the player has turned in it, as a puzzle on its far side
/// is only seen so. A place that carries a camera of its own, such as a telescope's, is drawn through that camera, as
/// its picture shows it.
Picture drawView(const Element* view, int width, int height) {
    SceneObject& rig = CameraControls::instance->object();
    const Pose before = rig.pose();
    const bool turned = view == CameraControls::getCurrentCamera() && view->cameraType != CameraType::Fixed &&
                        CameraControls::isViewAtRest();
    const Camera* own = view->gameObject->get<Camera>();
    if (!turned && !own) rig.setPose({view->gameObject->position(), CameraControls::viewRotation(view)});
    // A picture in the view, such as a telescope's viewer, shows what its camera sees now, as in the game.
    const Camera& camera = own ? *own : *CameraControls::mainCamera;
    Graphics::drawPicturesSeenBy(camera);
    const Picture large = Graphics::captureView(camera, width * 2, height * 2);
    rig.setPose(before);
    return halved(large, width, height);
}

/// A view that turns round its crane, drawn as the player sees it with the crane turned so far from its rest.
Picture drawTurned(const Element* view, float turn, int width, int height) {
    SceneObject& crane = *view->cameraCrane->gameObject;
    SceneObject& rig = CameraControls::instance->object();
    const Quat craneBefore = crane.rotation();
    const Pose rigBefore = rig.pose();
    crane.setRotation(Quat::angleAxis(turn, Vec3::up) * craneBefore);
    rig.setPose({view->gameObject->position(), CameraControls::viewRotation(view)});
    Graphics::drawPicturesSeenBy(*CameraControls::mainCamera);
    const Picture large = Graphics::captureView(*CameraControls::mainCamera, width * 2, height * 2);
    crane.setRotation(craneBefore);
    rig.setPose(rigBefore);
    return halved(large, width, height);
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

class ClueDrawer : public Player::Observer {
public:
    ClueDrawer(int levelId, std::string folder) : levelId(levelId), folder(std::move(folder)) {}

    void atClue(Player&, const Player::Clue& clue) override {
        std::vector<const Element*> views{clue.puzzle};
        views.insert(views.end(), clue.shownIn.begin(), clue.shownIn.end());
        if (!clue.craneTurns.empty() && !clue.puzzle->cameraCrane)
            throw std::logic_error("a clue turns a puzzle's view that has no crane");
        const int pictures = int(views.size() + clue.craneTurns.size());
        const Cell cell = layOut(pictures);
        const int rows = (pictures + cell.columns - 1) / cell.columns;
        const int left = (SheetWidth - cell.columns * cell.width - (cell.columns - 1) * Gap) / 2;
        const int top = (SheetHeight - rows * cell.height - (rows - 1) * Gap) / 2;
        Picture sheet = Picture::filled(SheetWidth, SheetHeight, Paper);
        for (int i = 0; i < pictures; ++i) {
            const int x = left + (i % cell.columns) * (cell.width + Gap),
                      y = top + (i / cell.columns) * (cell.height + Gap);
            if (i == 0) frame(sheet, x, y, cell.width, cell.height);
            const std::size_t turn = std::size_t(i) - views.size();
            paste(sheet,
                  i < int(views.size()) ? drawView(views[std::size_t(i)], cell.width, cell.height)
                                        : drawTurned(clue.puzzle, clue.craneTurns[turn], cell.width, cell.height),
                  x, y);
        }
        const std::string name = fmt::format("{}-{:02}", levelId, ++count);
        writePicture(sheet, folder, name);

        // Without turns the other pictures are only the way's; with them, the way's come next and the turns last.
        const std::size_t way = views.size() - 1, turns = clue.craneTurns.size();
        const std::string others = turns == 0
                                       ? (way == 1 ? "the other one is" : "the others, read left to right, are")
                                       : (way == 1 ? "the next one is" : "the next ones, read left to right, are");
        std::string text = fmt::format("{}\n\nThe picture framed in white is the puzzle; {} what the place shows on "
                                       "the way to it",
                                       clue.question, others);
        if (turns > 0)
            text += fmt::format(", and the last {}, read left to right, the puzzle's own view as the player turns it "
                                "further round",
                                turns < 5 ? std::array{"", "one", "two", "three", "four"}[turns] : "ones");
        text += ".\n";
        for (const std::string_view note : clue.notes)
            text += fmt::format("\nA note found on the way reads: \"{}\"\n", Localization::lookupInDictionary(note));
        write(Files::join(folder, name + ".txt"), text);
        answers += fmt::format("{}: {}\n{}\n\n", name, clue.question, clue.answer);
    }

    void close() const {
        if (count) write(Files::join(folder, fmt::format("{}-answers.txt", levelId)), answers);
    }
    int sheets() const { return count; }

private:
    static void write(const std::string& path, const std::string& text) {
        if (!Files::replace(path, std::string_view(text))) throw std::runtime_error("cannot write " + path);
    }

    int levelId;
    std::string folder;
    std::string answers;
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
