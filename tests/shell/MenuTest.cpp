/*
 * Plays through the menu scenes: selector, options, notes, credits, rating request, outro and the
 * hidden ways to other levels. The tests put progress into save() before they open a scene, since
 * the menu takes it up on entering, and then act through the pointer. Most waits cover a fade or a
 * turning page; a check made sooner would still see the scene before. Buttons are numbered in the
 * order of play and not by id: Level2 is 173 and Level3 is 172. Arrays by level are indexed by the
 * id less one.
 */
#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/render/Camera.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "shell/menu/LevelButton.h"
#include "shell/text/Localization.h"
#include "tests/shell/MenuFixture.h"

namespace tolvane {
namespace {

class MainMenu : public MenuFixture {
protected:
    static void leaveLevelSave(int id) {
        // The content is no real level state. That is enough here, as the levels are empty scenes
        // and the tests ask just whether the file exists.
        Files::replace(Files::dataPath("Tolvane-LevelId" + std::to_string(id) + ".save"), "unfinished");
    }

    // The button stands in the world and not on the canvas, so its place is projected through the
    // scene's camera to find the point to tap.
    static void tapSecretButton() { tap(shown("SceneCamera").get<Camera>()->worldToScreenPoint(buttonPlace()).xy()); }
    static Vec3 buttonPlace() { return shown("SupaSecretButton").position(); }

    static void joinDots(const std::string& mark) {
        drag(middleOf(mark + "/LeftSlider/Handle"), middleOf(mark));
        wait(1);
        // One joined dot must not be enough. A failed ASSERT leaves this helper alone and not the
        // test, so the callers check the scene again themselves.
        ASSERT_EQ(scene(), "MainMenu");
        drag(middleOf(mark + "/RightSlider/Handle"), middleOf(mark));
        wait(1);
    }
};

// The lagoon's row comes back to some of its places. Its menu offers each of them once, where the row first leads to
// it, so that its eighteenth place leads to the ending and its bonus levels come last; the other rows are their menus.
TEST(PlayOrder, EachPlaceIsOfferedOnceWhereItsRowFirstLeadsToIt) {
    constexpr int LagoonRow = 4;
    const std::vector<int> lagoon{141, 142, 143, 144, 146, 148, 145, 147, 149, 150,
                                  151, 152, 154, 153, 160, 155, 157, 161, 159, 162};
    EXPECT_EQ(std::vector(Menu::levelPlaces[LagoonRow].begin(), Menu::levelPlaces[LagoonRow].end()), lagoon);
    // The row has 30 entries and the menu 20, so ten repeats are left out.
    EXPECT_EQ(Menu::levelMapping[LagoonRow].size(), 30u);
    for (std::size_t row = 0; row < Menu::levelMapping.size(); ++row) {
        if (row == LagoonRow) continue;
        EXPECT_TRUE(std::ranges::equal(Menu::levelPlaces[row], Menu::levelMapping[row])) << row;
    }
}

TEST_F(MainMenu, FirstLaunchGoesThroughThePortalIntoTheFirstLevel) {
    open();
    EXPECT_EQ(Notifications::scheduled().size(), 2u);
    press("PlayButton");
    wait(1.2f);
    EXPECT_EQ(scene(), "Level171");

    // Just the file remembers now that the first level was begun, so the same button opens the
    // selector.
    restart();
    open();
    press("PlayButton");
    wait(2);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(textOf("Caption"), "1 - 3");
}

TEST_F(MainMenu, ALevelOpensOnlyAfterTheOneBeforeIt) {
    // Ids 171 and 172 are the first and the third level, so the second is open but unfinished. The
    // third stays shut although it was finished itself, because what counts is the level before
    // it, and for the same reason the fourth opens.
    save().levelFinished[170] = save().levelFinished[171] = 1;
    // Two of the three bits are set, so the first button shows scroll picture 2.
    save().notesCollected[170] = 0b101;
    openSelector();
    const LevelButton &first = *menu().levelButtons[0], &third = *menu().levelButtons[2];
    EXPECT_EQ(first.scrolls->sprite, first.scrollSprites[2]);
    EXPECT_EQ(first.check->color, Color::white);
    EXPECT_EQ(menu().levelButtons[1]->check->color.a, 0);
    EXPECT_EQ(menu().levelButtons[1]->background->object().get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(third.background->object().get<CanvasGroup>()->alpha, 0.5f);

    press("Level3");
    wait(1);
    EXPECT_EQ(scene(), "MainMenu");
    swipe(1);
    press("Level4");
    wait(1);
    EXPECT_EQ(scene(), "Level174");
}

TEST_F(MainMenu, PagesTurnOneAtATimeAndStopAtBothEnds) {
    finishLevels(18);
    openSelector();
    EXPECT_TRUE(Notifications::scheduled().empty());
    swipe(-1);
    EXPECT_EQ(textOf("Caption"), "1 - 3");
    swipe(1);
    EXPECT_EQ(textOf("Caption"), "4 - 6");
    // From the second page five presses reach the info page, and the sixth must stop there. They
    // come faster than the pages turn, so each has to count while a turn is still running.
    for (int i = 0; i < 6; ++i) press("NextButton");
    wait(1);
    EXPECT_EQ(textOf("Caption"), "INFO");
    // All levels but no notes make half of the whole.
    EXPECT_EQ(textOf("Completed"), "Completed: 50%");
    press("InfoPage/Panel/RateButton");
    EXPECT_EQ(System::lastOpenedAddress, Publisher::rateUrl);

    Screen::resize(1280, 720);
    swipe(-1);
    EXPECT_EQ(textOf("Caption"), "16 - 18");
    // Level 17 is the middle one of its page, so after the resize it must stand at half of the new
    // width, 640.
    EXPECT_NEAR(middleOf("Level17").x, 640, 1);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(MainMenu, AnArrowWithNoPageBeyondItRestsAndSaysSo) {
    const auto resting = [](std::string_view arrow) {
        const CanvasGroup& group = *shown(arrow).get<CanvasGroup>();
        return !group.interactable && group.alpha < 0.5f;
    };
    finishLevels(18);
    openSelector();
    EXPECT_TRUE(resting("PreviousButton"));
    EXPECT_FALSE(resting("NextButton"));
    // The tap lands on the resting arrow, and the page must stay.
    press("PreviousButton");
    wait(1);
    EXPECT_EQ(textOf("Caption"), "1 - 3");

    press("NextButton");
    wait(1);
    EXPECT_FALSE(resting("PreviousButton") || resting("NextButton"));
    for (int i = 0; i < 5; ++i) press("NextButton");
    wait(1);
    EXPECT_EQ(textOf("Caption"), "INFO");
    EXPECT_TRUE(resting("NextButton"));
    EXPECT_FALSE(resting("PreviousButton"));
}

TEST_F(MainMenu, ReturnsToTheLastLevelsPageAndMovesOnOnlyAfterItsFirstFinish) {
    // landing is the page on which the menu opens, and target the one it has turned to by itself.
    // Level 172 is the last of page 0, so its first finish leads on to page 1, and a repeated one
    // stays. Level 178 is not the last of its page, 189 leads from page 5 to the info page, and
    // 193 is outside this episode and falls back to page 0.
    const struct {
        int level;
        bool finished, finishedBefore;
        int landing, target;
    } cases[] = {{172, true, false, 0, 1}, {172, true, true, 0, 0},  {176, false, false, 1, 1},
                 {178, true, false, 1, 1}, {189, true, false, 5, 6}, {193, true, false, 0, 0}};
    for (const auto& [level, finished, finishedBefore, landing, target] : cases) {
        Menu::lastLevel = level;
        Menu::finishedLastLevelSignal = finished;
        CameraControls::levelAlreadyCompleted = finishedBefore;
        enter("MainMenu");
        // Long enough for the menu to show, but before it turns the page on its own.
        wait(0.9f);
        EXPECT_EQ(menu().page, landing) << level;
        wait(1.5f);
        // The page names count from 1 and the indexes from 0, and index 6 is the info page. The
        // page in view is centred at half of 720.
        EXPECT_NEAR(middleOf(target < 6 ? "Page" + std::to_string(target + 1) : "InfoPage").x, 360, 1) << level;
    }
}

TEST_F(MainMenu, AnUnfinishedLevelIsContinuedOrStartedOver) {
    leaveLevelSave(171);
    // Continuing comes first because it must leave the file in place. The second round needs that
    // file, and starting over deletes it.
    for (const bool keep : {true, false}) {
        restart();
        openSelector();
        press("Level1");
        pressEscape();
        EXPECT_EQ(Menu::currentScreen, Screens::LevelSelector);
        press("Level1");
        press(keep ? "ContinueButton" : "StartOverButton");
        wait(1);
        EXPECT_EQ(scene(), "Level171");
        EXPECT_EQ(CameraControls::levelSaveExists(171), keep);
    }
}

TEST_F(MainMenu, ErasingNeedsAConfirmationAndBringsBackTheFirstLaunch) {
    finishLevels(3);
    save().notesCollected[170] = save().customEpisodeData[1] = save().photoTakenOnLevel[170] = 1;
    leaveLevelSave(174);
    openSelector();
    press("SettingsButton");
    press("EraseButton");
    pressEscape();
    // Escape must leave the question open: press() throws if this button no longer shows.
    press("KeepButton");
    EXPECT_TRUE(Menu::isLevelFinished(171));

    press("EraseButton");
    press("ConfirmButton");
    EXPECT_EQ(Menu::currentScreen, Screens::Options);
    EXPECT_EQ(menu().completed->text, "Completed: 0%");
    EXPECT_FALSE(SceneObject::find("SSSymbol_2"));

    restart();
    // From here on the values come from the file, so the erasing was saved. The photos are meant
    // to survive it, and the unfinished level is not.
    EXPECT_EQ(Menu::calculateCurrentPercentage(), 0);
    EXPECT_EQ(save().customEpisodeData[1], 0);
    EXPECT_EQ(save().photoTakenOnLevel[170], 1);
    EXPECT_FALSE(CameraControls::levelSaveExists(174));
    open();
    press("PlayButton");
    wait(1.2f);
    EXPECT_EQ(scene(), "Level171");
}

TEST_F(MainMenu, OptionsLastBeyondARestart) {
    openSelector();
    press("SettingsButton");
    press("MusicButton");
    press("SoundButton");
    // Music is pressed once and ends off, while sound is pressed twice and ends on, so the two
    // settings cannot be mixed up unnoticed.
    press("SoundButton");
    EXPECT_EQ(textOf("MusicButton/Value"), "\uf026");
    EXPECT_EQ(textOf("SoundButton/Value"), "\uf028");
    press("SignOutButton");
    EXPECT_FALSE(SceneObject::find("AchievementsButton"));
    press("SignInButton");
    wait(0.2f);
    EXPECT_TRUE(SceneObject::find("AchievementsButton"));

    restart();
    EXPECT_FALSE(save().musicEnabled);
    EXPECT_TRUE(save().soundEnabled);
}

TEST_F(MainMenu, EscapeLeadsBackScreenByScreenAndThenQuits) {
    openSelector();
    press("SettingsButton");
    pressEscape();
    EXPECT_EQ(Menu::currentScreen, Screens::LevelSelector);
    pressEscape();
    // The way back to the main page takes a second, and its buttons can be pressed just after
    // that.
    wait(1.1f);
    press("CreditsButton");
    EXPECT_EQ(textOf("BuildVersion"), System::versionText());
    pressEscape();
    // Escape in the credits leads back and no further. It quits from the main page alone.
    EXPECT_FALSE(Loop::quitRequested());
    pressEscape();
    EXPECT_TRUE(Loop::quitRequested());
}

TEST_F(MainMenu, TheNotesBrowserShowsOnlyWhatWasFound) {
    save().notesCollected[172] = 0b010;
    openSelector();
    press("NotesButton");
    // A level is chosen by sliding along the numbers. The finger starts on 3 and lets go on 2,
    // which is id 173, the level whose second note was set above.
    drag(middleOf("Number3"), middleOf("Number2"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu().allNotesArray[i]->text->enabled(), i == 1);
        EXPECT_EQ(menu().allNotesArray[i]->notFound->enabled(), i != 1);
    }
    EXPECT_EQ(textOf("Note2/Text"), Localization::lookupInDictionary("t6level2Note2"));
}

TEST_F(MainMenu, OnlyEveryLevelAndEveryNoteSolveTheGame) {
    finishLevels(18);
    // More bits are set than a level has notes, but just three for each level may count: 18 times
    // 3 is 54.
    for (const int id : Menu::playedLevels()) save().notesCollected[id - 1] = 0xff;
    EXPECT_EQ(Menu::calculateFoundNoteCount(), 54);
    EXPECT_TRUE(Menu::isGameSolved());
    save().notesCollected[170] = 0b011;
    EXPECT_FALSE(Menu::isGameSolved());
}

TEST_F(MainMenu, TheTwinklingStarLeadsToLevel59) {
    open();
    press("SecretStar");
    wait(2);
    EXPECT_EQ(scene(), "Level59");
}

TEST_F(MainMenu, ThreeLeavesBareTheButtonToLevel133) {
    save().customEpisodeData[0] = save().customEpisodeData[2] = 1;
    open();
    // With two of the three leaves found the step stays down, and the tap below must do nothing.
    const float lowered = shown("portalStepMover").position().y;
    EXPECT_TRUE(SceneObject::find("SSSymbol_1") && SceneObject::find("SSSymbol_3"));
    EXPECT_FALSE(SceneObject::find("SSSymbol_2"));
    tapSecretButton();
    wait(2);
    ASSERT_EQ(scene(), "MainMenu");
    EXPECT_EQ(shown("portalStepMover").position().y, lowered);

    save().customEpisodeData[1] = 1;
    // The scene is entered again because the leaves are looked up as it starts. The step then
    // rises by 8 and bares the button.
    open();
    wait(2);
    EXPECT_FLOAT_EQ(shown("portalStepMover").position().y, lowered + 8);
    tapSecretButton();
    wait(1);
    EXPECT_EQ(scene(), "Level133");
}

TEST_F(MainMenu, JoinedDotsLeadToTogglesWhoseAnswerTheCreditsShow) {
    open();
    press("CreditsButton");
    std::vector<int> marked;
    // Cell 0 of the 36 is blank, so the cells that differ from it in colour make up the answer.
    const Color blank = shown("StudioMark/Cell0").get<Image>()->color;
    for (int i = 0; i < 36; ++i)
        if (shown("StudioMark/Cell" + std::to_string(i)).get<Image>()->color != blank) marked.push_back(i);
    joinDots("Body/Mark");
    ASSERT_EQ(scene(), "Tolvane2SecretPuzzle");

    wait(1);
    // A wrong toggle is switched on first, so the full answer with one too many must not be
    // accepted. Switching it off again leaves the exact pattern and opens the level.
    press("Toggle0");
    for (const int i : marked) press("Toggle" + std::to_string(i));
    wait(1);
    ASSERT_EQ(scene(), "Tolvane2SecretPuzzle");
    press("Toggle0");
    wait(0.6f);
    EXPECT_EQ(scene(), "Level20");
}

TEST_F(MainMenu, TheInfoPagesDotsLeadToTheTogglesTooAndBackLeadsHome) {
    openSelector();
    for (int i = 0; i < 6; ++i) swipe(1);
    joinDots("InfoPage/Panel/Mark");
    ASSERT_EQ(scene(), "Tolvane2SecretPuzzle");
    wait(1);
    press("BackButton");
    wait(0.6f);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(MainMenu, BackWhileTheTogglesFadeInFadesOutFromThatMoment) {
    enter("Tolvane2SecretPuzzle");
    wait(0.4f);
    const Image& overlay = *shown("ScreenOverlay").get<Image>();
    // The fade-in takes a second, so after 0.4 s the overlay still covers 0.6.
    EXPECT_NEAR(overlay.color.a, 0.6f, 0.05f);
    press("BackButton");
    EXPECT_LT(overlay.color.a, 0.1f) << "the fade-in went on";
    wait(0.3f);
    ASSERT_EQ(scene(), "Tolvane2SecretPuzzle");
    // The fade-out takes half a second from clear, so 0.3 s make about 0.6 again. An old fade-in
    // still running would pull the value down.
    EXPECT_NEAR(overlay.color.a, 0.6f, 0.1f);
    wait(0.25f);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(MainMenu, TheThirdLevelWaitsForAnAnswerToTheRatingRequest) {
    ShowAdAndLoadLevel::levelToLoad = 172;
    // Skipping comes first, while no address has been opened yet. In the other order the address
    // from rating would still be there.
    for (const bool rate : {false, true}) {
        open("Ads");
        ASSERT_EQ(scene(), "Ads");
        press(rate ? "RateButton" : "SkipButton");
        // Rating opens the store first and loads the level a moment later, while skipping loads it
        // at once.
        EXPECT_EQ(scene(), rate ? "Ads" : "Level172");
        EXPECT_EQ(System::lastOpenedAddress, rate ? Publisher::rateUrl : "");
        wait(0.1f);
        EXPECT_EQ(scene(), "Level172");
    }
}

TEST_F(MainMenu, TheOutroOffersEarlierEpisodesAndLeadsHome) {
    open();
    open("Outro");
    // The main menu had scheduled its reminders, and the outro takes them back.
    EXPECT_TRUE(Notifications::scheduled().empty());
    for (int i = 0; i < 3; ++i) {
        press("Episode" + std::to_string(i + 1));
        EXPECT_EQ(System::lastOpenedAddress, Publisher::outroTolvane[i]);
    }
    press("ContinueButton");
    wait(1.1f);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(MainMenu, NoScreenShowsAMissingText) {
    ShowAdAndLoadLevel::levelToLoad = 172;
    for (const char* name : {"MainMenu", "Ads", "Outro", "Tolvane2SecretPuzzle"}) {
        open(name);
        const auto texts = shown("Canvas").getInChildren<Text>();
        EXPECT_FALSE(texts.empty());
        // A lone percent sign inside a text is allowed, as in "Completed: 0%". A leading one or a
        // pair marks a text that was not found.
        for (const Text* text : texts)
            EXPECT_FALSE(text->text.starts_with('%') || text->text.find("%%") != std::string::npos)
                << text->object().path();
    }
    // The outro has cleared the reminders, so the menu is opened again to schedule them for the
    // check below.
    open();
    for (const auto& [reminder, due] : Notifications::scheduled())
        EXPECT_TRUE(reminder.title != "%%" && reminder.message != "%%");
}

TEST_F(MainMenu, TweensWaitStartFromTheStateAtTheirCreationAndEndOnTheirTarget) {
    open();
    SceneObject &moved = shown("CreditsButton"), &goal = shown("PlayButton");
    const Vec3 start = moved.position();
    // The move lasts 1 s after a wait of 0.5 s, and the object is switched off after 2 s in all.
    // At 0.5 s the colour is already on its target while the place has not changed.
    Menu::animate(moved, goal, 1, 0.5f);
    Menu::animateColor(moved, 1, 0, 0, 1, 0, 0.25f);
    Menu::animateActive(moved, false, 1, 1);
    wait(0.5f);
    EXPECT_TRUE(isNear(moved.position(), start));
    EXPECT_EQ(moved.get<Image>()->color, (Color{1, 0, 0, 1}));
    // The object is put elsewhere before the move gets going. The move must still run from the
    // place it had when the tween was made.
    moved.setPosition({});
    wait(0.25f);
    // A quarter of the time has passed, and the easing turns that into 2 * 0.25 * 0.25, an eighth
    // of the way.
    EXPECT_TRUE(isNear(moved.position(), lerp(start, goal.position(), 0.125f), 0.1f));
    wait(1);
    EXPECT_TRUE(isNear(moved.position(), goal.position()));
    EXPECT_EQ(moved.get<UiRect>()->size(), goal.get<UiRect>()->size());
    EXPECT_TRUE(moved.active());
    wait(0.5f);
    EXPECT_FALSE(moved.active());
    EXPECT_TRUE(Menu::runningAnimations.empty());
}

} // namespace
} // namespace tolvane
