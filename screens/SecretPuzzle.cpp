#include "screens/SecretPuzzle.h"

#include "engine/io/Picture.h"
#include "puzzles/Tolvane2SecretPuzzle.h"
#include "puzzles/behaviours/ColorToggleExt.h"
#include "screens/menu/Emblems.h"
#include "screens/menu/MenuParts.h"
#include "shell/audio/AudioPlayer.h"

namespace tolvane {

using namespace style;

namespace {

constexpr float BoardWidth = 900;

Toggle& addToggle(SceneObject& board, Tolvane2SecretPuzzle& puzzle, int index) {
    Image& cell = shape(board, "Toggle" + std::to_string(index), emblems::markCell(index, BoardWidth), Steel, 24);
    cell.blocksPointer = true;
    cell.object().add<ColorToggleExt>(Amber, Steel);
    Toggle& toggle = cell.object().add<Toggle>();
    toggle.changed = [&puzzle](bool) {
        AudioPlayer::click();
        puzzle.ButtonClicked();
    };
    return toggle;
}

} // namespace

void buildSecretPuzzleScene() {
    SceneObject& canvas = style::canvas("Canvas").object();
    auto& puzzle = canvas.add<Tolvane2SecretPuzzle>();
    fill(canvas, "Background", Night);
    addHeader(canvas, [&puzzle] { puzzle.Back(); });

    SceneObject& board = group(canvas, "Board", spot(Center, {0, -60}, BoardWidth));
    label(board, "Riddle", "%secretRiddle%", {Top, {0, 240}, {BoardWidth, 160}}, 50).font = Font::SerifItalic;
    for (int i = 0; i < Tolvane2SecretPuzzle::ToggleCount; ++i) puzzle.buttons[i] = &addToggle(board, puzzle, i);

    // The puzzle keeps the overlay's colour white, so its picture makes it black. The player may go back or set a
    // toggle while it fades, so it lets the pointer through.
    puzzle.screenOverlay = &fill(canvas, "ScreenOverlay", Color::white);
    puzzle.screenOverlay->blocksPointer = false;
    puzzle.screenOverlay->sprite = Sprite::from(Picture::filled(1, 1, Color32::from(Color::black)));
    puzzle.screenLoading = &loadingScreen(canvas, Color::black);
    puzzle.screenLoading->setActive(false);
}

} // namespace tolvane
