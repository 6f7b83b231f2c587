#include "screens/MainMenu.h"

#include "screens/menu/MenuParts.h"
#include "shell/audio/MusicReferences.h"
#include "shell/menu/MainMenuT4.h"

namespace tolvane {
namespace {

// The menu's own overlay does not fade after a finished level, and a scene can be drawn once before it has started.
void addCurtain(SceneObject& canvas) {
    constexpr float LiftTime = 0.4f;
    const Color color = Menu::finishedLastLevelSignal ? Color::white : Color::black;
    SceneObject& curtain = style::fill(canvas, "Curtain", color).object();
    Menu::animateColor(curtain, color.r, color.g, color.b, 0, LiftTime);
    Menu::animateActive(curtain, false, LiftTime);
}

} // namespace

void buildMainMenuScene() {
    SceneObject& controller = SceneObject::create("Menu");
    controller.add<MusicReferences>();
    Menu& menu = controller.add<Menu>();
    MainMenuT4* secret = nullptr;
    if (buildMenuBackdrop(menu)) {
        secret = &controller.add<MainMenuT4>();
        secret->menu = &menu;
    }

    SceneObject& canvas = style::canvas("Canvas").object();
    buildIntro(canvas, menu);
    buildCredits(canvas, menu);
    buildLevelSelector(canvas, menu);
    buildNotesBrowser(canvas, menu);
    buildMenuDialogs(canvas, menu, secret);
    menu.screenOverlay = &style::fill(canvas, "ScreenOverlay", Color::clear);
    addCurtain(canvas);
}

} // namespace tolvane
