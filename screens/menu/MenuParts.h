#pragma once

#include "screens/Style.h"
#include "shell/menu/Menu.h"

namespace tolvane {

class MainMenuT4;

/// The parts of the scene "MainMenu". Each hands its objects to the menu.
/// True when the backdrop hides the way to the secret level of episode 4.
bool buildMenuBackdrop(Menu& menu);
void buildIntro(SceneObject& canvas, Menu& menu);
void buildCredits(SceneObject& canvas, Menu& menu);
void buildLevelSelector(SceneObject& canvas, Menu& menu);
void buildNotesBrowser(SceneObject& canvas, Menu& menu);
/// `secret` is none in a menu without the leaf secret.
void buildMenuDialogs(SceneObject& canvas, Menu& menu, MainMenuT4* secret);

/// A control's action that calls a handler of the menu.
inline style::Action calls(Menu& menu, void (Menu::*handler)()) {
    return [&menu, handler] { (menu.*handler)(); };
}

/// A bar across the top of a screen, with a "BackButton".
SceneObject& addHeader(SceneObject& screen, style::Action back);
inline constexpr float HeaderHeight = 200;

/// A picture from the promotion's server. It is switched off until it has one.
Image& addBanner(SceneObject& parent, std::string name, const style::Place& place, style::Action action);

/// The game's mark, two dots on one line, as two sliders that can be brought together.
void addSlidingMark(SceneObject& parent, const style::Place& place, Menu& menu, Ref<Slider>& left, Ref<Slider>& right);

} // namespace tolvane
