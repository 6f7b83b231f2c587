/*
 * Works the interface inside a level through the names of its controls, using the helpers of
 * InLevelFixture. push() needs a control that shows and then taps its place on the screen, so a
 * control that is covered by something else does not react. shows() asks whether an object is
 * active, while isInReach() asks whether it is the first thing a finger would hit, which matters
 * for pages that have moved away but still exist. The waits let pages, cards and cameras finish
 * moving before the next check. Effects outside the interface are read from the save, the log and
 * the last opened address.
 */
#include "core/Note.h"
#include "engine/platform/System.h"
#include "screens/AddressNotice.h"
#include "shell/services/Publisher.h"
#include "tests/shell/ButtonsUnder.h"
#include "tests/shell/InLevelFixture.h"

namespace tolvane {
namespace {

using InGameUITest = InLevelFixture;

TEST_F(InGameUITest, TheControlsKeepToTheEdgesOfEveryScreenAndApart) {
    start();
    // The tip for stuck players appears after a minute, and it must be among the controls measured
    // here.
    wait(61);
    // Each control has to lie wholly within this share of the height at the top or the bottom. On
    // a screen 1280 high that is a strip of about 115 pixels.
    constexpr float EdgeShare = 0.09f;
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}, {1920, 1080}}) {
        Screen::resize(width, height);
        // Gives the layout time to follow the new size before it is measured.
        step(2);
        std::vector<Rect> placed;
        for (const Image* image : InGameUI::gameplay->getInChildren<Image>()) {
            // Pictures that let touches through may overlap freely, so they are left out.
            if (!image->running() || !image->blocksPointer) continue;
            SCOPED_TRACE(image->object().name + " at " + std::to_string(width) + "x" + std::to_string(height));
            const Rect rect = image->object().get<UiRect>()->screenRect();
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.max().x <= width && rect.max().y <= height);
            EXPECT_TRUE(rect.max().y <= EdgeShare * height || rect.y >= (1 - EdgeShare) * height);
            // Two rectangles overlap when their centres are closer than half the sum of their
            // sizes on both axes. Touching edges pass: two controls 100 wide with centres 100
            // apart give 100 < 100, which is false.
            for (const Rect& other : placed)
                EXPECT_FALSE(std::abs(rect.center().x - other.center().x) < (rect.width + other.width) / 2 &&
                             std::abs(rect.center().y - other.center().y) < (rect.height + other.height) / 2);
            placed.push_back(rect);
        }
        // The exact count keeps the loop from passing because it found nothing to measure.
        EXPECT_EQ(placed.size(), 11u) << "six slots, four buttons and the tip";
    }
}

TEST_F(InGameUITest, EveryTextIsTranslated) {
    start();
    // Keys stand between percent signs in the scenes, so a sign left in a text means that it was
    // not translated.
    for (SceneObject* root : Scenes::roots())
        for (const Text* text : root->getInChildren<Text>())
            EXPECT_THAT(text->text, testing::Not(testing::HasSubstr("%"))) << text->object().path();
}

TEST_F(InGameUITest, TheMenuShieldsTheLevelAndItsSettingsPersist) {
    int taps = 0;
    // A tap counts when the pointer goes up while the lever has the focus, so a tap that the menu
    // catches leaves the count alone.
    onEvent = [&](InteractionEventType type) { taps += type == InteractionEventType::Up && element("lever")->focused; };
    start();
    push("MenuButton");
    EXPECT_TRUE(InGameUI::menuActive);
    EXPECT_EQ(textOf("LevelName"), "1.");

    push("MusicButton");
    EXPECT_EQ(textOf("MusicButton/Value"), "\uf026");
    EXPECT_EQ(textOf("SoundButton/Value"), "\uf028");
    push("SoundButton");
    // Dropping the save and loading it again shows that the two buttons wrote their change to the
    // file, not just to memory.
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_FALSE(PlayerSave::current->musicEnabled || PlayerSave::current->soundEnabled);

    tap(onScreen(LeverPosition));
    EXPECT_EQ(taps, 0);
}

TEST_F(InGameUITest, EscapeClosesTheTopmostScreenOrOpensTheMenuOnItsMainPage) {
    start();
    // With nothing open, Escape opens the menu. Later it closes the rating screen alone, and from
    // the notes page it closes the whole menu. The last Escape must open the main page and not the
    // notes, or push() would not get through to ResumeButton.
    hitKey(Key::Escape);
    push("MoreGamesButton");
    EXPECT_EQ(System::lastOpenedAddress, Publisher::moreGamesPublisher);
    push("RateButton");
    push("RateNowButton");
    EXPECT_EQ(System::lastOpenedAddress, Publisher::rateUrl);
    hitKey(Key::Escape);
    EXPECT_FALSE(shows("RateNowScreen"));

    push("NotesButton");
    wait(0.6f);
    EXPECT_FALSE(isInReach("ExitButton"));
    hitKey(Key::Escape);
    EXPECT_FALSE(shows("MenuScreen"));
    wait(0.6f);
    hitKey(Key::Escape);
    push("ResumeButton");
    EXPECT_FALSE(InGameUI::menuActive);
}

// A link from the menu that cannot be opened is told over the menu, but clear of its buttons, on a small screen too.
TEST_F(InGameUITest, ARefusedLinkIsToldClearOfTheMenusButtons) {
    start();
    push("MenuButton");
    for (const auto& [width, height] : {std::pair{720, 1280}, {360, 640}}) {
        Screen::resize(width, height);
        step(2);
        showAddressRefused(Publisher::moreGamesPublisher);
        wait(0.5f);
        const Rect card = SceneObject::find("AddressRefused/Card")->get<UiRect>()->screenRect();
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.max().x <= width && card.max().y <= height);
        const ButtonsUnder found = buttonsUnder(card, "AddressRefused");
        EXPECT_THAT(found.under, testing::IsEmpty()) << width << "x" << height;
        // Shows that the search met the menu's buttons at all. Without it, an empty result could
        // mean that nothing was looked at.
        EXPECT_GT(found.looked, 5);
    }
}

TEST_F(InGameUITest, AchievementsOpenOverTheMenuForAPlayerWhoIsSignedIn) {
    start();
    push("MenuButton");
    EXPECT_FALSE(shows("AchievementsButton"));
    GameServices::LoginGooglePlay();
    // The sign-in is answered some frames later, and just then does the menu show the button.
    wait(0.5f);
    push("AchievementsButton");
    EXPECT_TRUE(isInReach("Achievements/Page/Close"));

    // One Escape closes the achievements alone. The menu beneath stays for the next one.
    hitKey(Key::Escape);
    EXPECT_FALSE(shows("Achievements"));
    EXPECT_TRUE(shows("MenuScreen"));
}

TEST_F(InGameUITest, AnEarnedAchievementIsToldOnceBrieflyWithoutStoppingPlay) {
    int taps = 0;
    onEvent = [&](InteractionEventType type) { taps += type == InteractionEventType::Up && element("lever")->focused; };
    start();
    GameServices::LoginGooglePlay();
    wait(0.5f);
    // The first use of the camera button earns an achievement, which brings up the card. The
    // second use below earns nothing and so must bring up no card.
    push("CameraButton");
    wait(1);
    ASSERT_TRUE(shows("AchievementToast"));
    EXPECT_EQ(textOf("AchievementToast/Card/Line"), "Achievement earned");
    tap(onScreen(LeverPosition));
    EXPECT_EQ(taps, 1) << "the card takes no touch";

    wait(3);
    EXPECT_FALSE(shows("AchievementToast"));
    push("CameraButton");
    wait(1);
    EXPECT_FALSE(shows("AchievementToast")) << "an achievement is earned once";
}

TEST_F(InGameUITest, LeavingSavesTheLevel) {
    start();
    push("MenuButton");
    push("ExitButton");
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
    EXPECT_TRUE(CameraControls::levelSaveExists(171));
    // The log takes the number that the player sees, 1, while the save file goes by the id, 171.
    EXPECT_TRUE(log.contains("level_quit 1"));
}

TEST_F(InGameUITest, BackAndMenuHoldStillDuringACloseUp) {
    start();
    CameraControls::pushCamera(element("camNear"));
    settle();
    // The close-up borrows the view for one second while camNear is on top of the stack. Both taps
    // fall within that second and must be dropped, not kept for later: afterwards the view is
    // camNear again and no menu is open.
    CameraControls::showActionCamera(element("camMain"), 1);
    step(2);
    tapBack();
    push("MenuButton");
    settle();
    EXPECT_FALSE(shows("MenuScreen"));
    EXPECT_EQ(CameraControls::getCurrentCamera(), element("camNear"));

    // The same tap works once the close-up is over, so it was the close-up that held it back.
    tapBack();
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), element("camMain"));
}

TEST_F(InGameUITest, ANoteOpensIsPutAwayAndCanBeReadInTheMenu) {
    start();
    const UiRect& panel = *InGameUI::note->object().get<UiRect>();
    const Rect place = panel.screenRect();
    tap(element("note2"));
    wait(1.1f);
    // This is the number of the note among the level's three. The "(1/3)" in the menu further down
    // counts the notes found.
    EXPECT_EQ(textOf("NoteButton/Count"), "2/3");
    const std::string text = textOf("NoteButton/Text");

    push("NoteButton");
    wait(0.2f);
    // The second tap comes while the note is still being put away. It must neither open the note
    // again nor leave the panel between two places.
    push("NoteButton");
    wait(0.7f);
    EXPECT_FALSE(shows("NoteButton") || shows("NoteOverlay"));
    // The panel is moved and scaled as it goes away, and it has to be back at its first size and
    // place for the next note.
    EXPECT_TRUE(nearlyEqual(panel.screenRect().size(), place.size()));
    EXPECT_LT(distance(panel.screenRect().center(), place.center()), 0.01f);

    push("MenuButton");
    EXPECT_EQ(textOf("NotesButton/Value"), "(1/3)");
    push("NotesButton");
    wait(0.6f);
    EXPECT_EQ(InGameUI::notesMenu[1]->text->text, text);
    // One note was found, the second, so index 1 shows its text and the others show that they are
    // missing.
    for (int i = 0; i < Note::PerLevel; i++) {
        EXPECT_EQ(InGameUI::notesMenu[i]->text->enabled(), i == 1);
        EXPECT_EQ(InGameUI::notesMenu[i]->notFound->enabled(), i != 1);
    }
    push("NotesBackButton");
    wait(0.6f);
    EXPECT_TRUE(isInReach("ExitButton"));
}

TEST_F(InGameUITest, ALevelOutsideTheEpisodesHasNoNotesPage) {
    // The level ids of this episode start at 171, so 170 lies just before them.
    start(170);
    push("MenuButton");
    EXPECT_FALSE(shows("NotesButton"));
}

} // namespace
} // namespace tolvane
