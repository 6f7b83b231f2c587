#include "tools/dev/MenuViews.h"

#include "app/Game.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

namespace tolvane {

void writeMenuViews(const std::string& folder) {
    openGraphics();
    Player player;
    const auto draw = [&](std::string_view name) {
        player.wait(1.2f);
        writePicture(Graphics::captureFrame(), folder, fmt::format("menu-{}", name));
    };

    startProgram(HomeScene);
    PlayerSave::current->startedLevel1 = true;
    draw("intro");
    player.pressControl("PlayButton");
    player.wait(1);
    // The last page is the one that the next button does not leave.
    for (int page = 1;; ++page) {
        draw(fmt::format("page{}", page));
        const std::string caption = Menu::currentMenu->worldCaption->text;
        player.pressControl("NextButton");
        player.wait(1);
        if (Menu::currentMenu->worldCaption->text == caption) break;
    }
    player.pressControl("NotesButton");
    draw("notes");
    startProgram("Outro");
    draw("outro");

    // Where the backdrop keeps the leaves' secret: its symbols, and the step risen over the button.
    startProgram(HomeScene);
    if (!SceneObject::find("portalStepMover")) return;
    for (const int leaf :
         {MainMenuT4::CUSTOM_DATA_LEAF_1, MainMenuT4::CUSTOM_DATA_LEAF_2, MainMenuT4::CUSTOM_DATA_LEAF_3})
        PlayerSave::current->customEpisodeData[leaf] = 1;
    PlayerSave::flush();
    startProgram(HomeScene);
    player.wait(2);
    draw("leaves");
}

} // namespace tolvane
