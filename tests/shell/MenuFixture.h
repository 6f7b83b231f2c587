/*
 * Drives the real menu scenes by posting pointer and key input and stepping the loop. A test
 * enters a scene with open() or openSelector(), finds controls by their path, and reads the
 * outcome from the menu, the save or the name of the active scene. Taps, presses and swipes all go
 * through drag(), so they share its timing. restart() drops what is in memory, so whatever a test
 * sees after it has come from files.
 */
#pragma once

#include "engine/io/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/System.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/Screens.h"
#include "shell/menu/Menu.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "shell/services/GameServices.h"
#include "shell/services/Publisher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDataFolder.h"

namespace tolvane {

/// The real screens, worked by the pointer, in front of levels that are empty scenes.
class MenuFixture : public EngineTest {
protected:
    using Screens = Menu::Screens;

    MenuFixture() {
        Screen::resize(720, 1280);
        defineScreens();
        // The levels these tests can reach. They are empty, so that entering one changes little
        // more than the active scene's name.
        for (const int id : {20, 59, 133, 171, 172, 173, 174}) Scenes::define("Level" + std::to_string(id), [] {});
        restart();
        Publisher::crossPromoUrl.clear();
    }

    /// Only the files last.
    static void restart() {
        // The save is forgotten and then read anew from the data folder, so fetch save() again
        // afterwards and keep no reference across this call.
        Loop::reset();
        Menu::forget();
        GameServices::forget();
        PlayerSave::forget();
        PlayerSave::init();
        System::lastOpenedAddress.clear();
    }

    static PlayerSave& save() { return *PlayerSave::current; }
    static Menu& menu() { return *Menu::currentMenu; }
    static const std::string& scene() { return Scenes::activeName(); }

    static void finishLevels(int count) {
        // The levels are taken in the order of play, and count must not exceed their number. Ids
        // start at 1 and the array at 0, so level 171 is entry 170.
        for (const int id : Menu::playedLevels().first(count)) save().levelFinished[id - 1] = 1;
    }

    static void wait(float seconds) {
        // Whole steps only: a fraction of a step is cut off.
        for (int i = 0; i < int(seconds * Time::StepsPerSecond); ++i) Loop::step();
    }

    /// Waits for the scene's fade as well.
    static void open(std::string_view sceneName = "MainMenu") {
        enter(sceneName);
        wait(1.1f);
    }

    static void openSelector() {
        // Without this the play button would lead straight into the first level, as on a first
        // launch, and not to the selector.
        save().startedLevel1 = true;
        open();
        press("PlayButton");
        wait(1.7f);
    }

    static SceneObject& shown(std::string_view path) {
        SceneObject* object = SceneObject::find(path);
        // Throwing ends the test with the path in its message, where a null pointer would bring
        // down the whole run.
        if (!object || !object->activeInHierarchy()) throw std::runtime_error(std::string(path) + " does not show");
        return *object;
    }
    static Vec2 middleOf(std::string_view path) { return shown(path).get<UiRect>()->screenRect().center(); }
    static const std::string& textOf(std::string_view path) { return shown(path).get<Text>()->text; }

    static void drag(Vec2 from, Vec2 to) {
        constexpr int Moves = 6;
        Input::postMove(from);
        Input::postButton(true);
        // A step comes before each move, so the press is seen at the start point first. The step
        // after the loop lets the end point be seen with the button still down. With equal points
        // this is a tap.
        for (int i = 1; i <= Moves; ++i) {
            Loop::step();
            Input::postMove(lerp(from, to, float(i) / Moves));
        }
        Loop::step();
        Input::postButton(false);
        Loop::step();
    }
    static void tap(Vec2 point) { drag(point, point); }
    static void press(std::string_view path) { tap(middleOf(path)); }

    /// To the next page for 1, and to the previous one for -1.
    static void swipe(float direction) {
        const Vec2 middle = Screen::size() / 2;
        // The finger goes a quarter of the screen's width. On 720 pixels that is from 360 to 180
        // for the next page and to 540 for the previous one.
        drag(middle, middle - Vec2{direction * middle.x / 2, 0});
        wait(1);
    }

    static void pressEscape() {
        // Press and release get a step each, so that the next press counts as a new one.
        for (const bool down : {true, false}) {
            Input::postKey(Key::Escape, down);
            Loop::step();
        }
    }

    TempDataFolder folder;
    Log::Capture log;
};

} // namespace tolvane
