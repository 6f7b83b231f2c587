// The menu and the way of the episode that this build offers. Each episode's build runs these with its own facts.

#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/render/Camera.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/LevelButton.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "shell/text/Localization.h"
#include "tests/shell/MenuFixture.h"
#include "tests/support/LevelTest.h"

#include <fmt/format.h>

namespace tolvane {
namespace {

/// What a player of each episode meets, from the play order and the texts of the episodes.
struct Episode {
    const char* title;
    int places; ///< Places of the menu: eighteen levels, and a bonus level for each place beyond.
    // Level ids, not places: in episode three the first three levels are 41, 42 and 61.
    int first, second, third;
    int ending; ///< The level after the last regular one; 0 where the outro comes next.
    int outroOffers;
    bool hidesLeaves; ///< The backdrop's stone step, which three leaves raise over the button to level 133.
};

// Indexed by Menu::episodeIndex, so the rows must stay in the order of the episodes.
constexpr Episode Episodes[] = {
    {"EPISODE ONE", 20, 1, 3, 2, 0, 2, false},          {"EPISODE TWO", 20, 21, 36, 31, 0, 2, false},
    {"EPISODE THREE", 20, 41, 42, 61, 63, 2, false},    {"EPISODE FOUR", 18, 111, 118, 116, 132, 2, true},
    {"EPISODE FIVE", 20, 141, 142, 143, 158, 3, false}, {"EPISODE SIX", 18, 171, 173, 172, 186, 3, true},
};

const Episode& played() {
    return Episodes[Menu::episodeIndex];
}

bool hasBonusLevels() {
    // BONUS_LEVEL_1 is an index from zero, so a count above it means that the place exists.
    return played().places > Menu::BONUS_LEVEL_1;
}

std::string caption(int page) {
    return fmt::format("{} - {}", 3 * page + 1, 3 * page + 3);
}

class EpisodeMenu : public MenuFixture {
protected:
    static float alphaOf(std::string_view card) {
        return shown(card).findChild("Background")->get<CanvasGroup>()->alpha;
    }
    static int shownDots() {
        return int(std::ranges::count_if(menu().pages, [](Image* dot) { return dot->object().activeInHierarchy(); }));
    }
    static void findNotes(int count) {
        // Notes are filled level by level in play order, one bit for each, until the count runs
        // out. The save's arrays are indexed by the level id minus one.
        for (const int id : Menu::playedLevels())
            for (int note = 0; note < Menu::NotesPerLevel && count > 0; ++note, --count)
                save().notesCollected[id - 1] |= 1 << note;
    }
};

TEST_F(EpisodeMenu, TheIntroNamesTheEpisodeAndRemindsUntilItsSecondLevelIsDone) {
    open();
    EXPECT_EQ(textOf("PlayScreen/Logo/Episode"), played().title);
    EXPECT_EQ(Notifications::scheduled().size(), 2u);
    for (const auto& [reminder, due] : Notifications::scheduled()) EXPECT_NE(reminder.message, "%%");

    // The menu has to be opened again after the save changes; on that visit it finds the second
    // level done and leaves no reminder scheduled.
    save().levelFinished[played().second - 1] = 1;
    open();
    EXPECT_TRUE(Notifications::scheduled().empty());
}

TEST_F(EpisodeMenu, ItsPagesEndWithALockedBonusPageWhereItHasBonusLevels) {
    openSelector();
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(textOf("Caption"), caption(page));
        press("NextButton");
        wait(1);
    }
    // Six pages of regular levels and the info page make 7; the bonus page is the eighth.
    EXPECT_EQ(shownDots(), hasBonusLevels() ? 8 : 7);
    if (hasBonusLevels()) {
        ASSERT_EQ(textOf("Caption"), "BONUS");
        for (const int i : {0, 1}) {
            // Cards carry the place counted from one, hence the + 1, and not the id of the level
            // behind them.
            const std::string card = fmt::format("Level{}", Menu::BONUS_LEVEL_1 + 1 + i);
            EXPECT_FLOAT_EQ(alphaOf(card), LevelButton::LockedAlpha);
            EXPECT_EQ(textOf(card + "/Requirement"),
                      fmt::format("Collect notes: 0/{}", Menu::bonusLevelRequirements[i]));
        }
        press("Level19");
        wait(1);
        EXPECT_EQ(scene(), "MainMenu") << "a locked bonus level opened";
        press("NextButton");
        wait(1);
    } else {
        EXPECT_FALSE(SceneObject::find("BonusPage"));
    }
    EXPECT_EQ(textOf("Caption"), "INFO");
    EXPECT_EQ(textOf("Completed"), "Completed: 0%");
}

TEST_F(EpisodeMenu, NotesOpenTheBonusLevelsOneByOne) {
    findNotes(Menu::bonusLevelRequirements[0]);
    openSelector();
    // Even with enough notes the bonus page must stay hidden in an episode of 18 places, and the
    // rest of the test needs its cards.
    ASSERT_EQ(menu().bonusPage->active(), hasBonusLevels());
    if (!hasBonusLevels()) return;
    for (int page = 0; page < 6; ++page) press("NextButton");
    wait(2);
    EXPECT_FLOAT_EQ(alphaOf("Level19"), 1);
    EXPECT_FLOAT_EQ(alphaOf("Level20"), LevelButton::LockedAlpha);
    EXPECT_FALSE(SceneObject::find("Level19/Requirement"));
    // The 12 notes that opened the first bonus level count towards the second as well, which needs
    // 21.
    EXPECT_EQ(textOf("Level20/Requirement"), "Collect notes: 12/21");
    press("Level19");
    wait(1.5f);
    // The log shows which id the card led to, so the check does not depend on the level's scene
    // being there.
    EXPECT_TRUE(log.contains(fmt::format("Level to load: Level{}", Menu::playedLevels()[Menu::BONUS_LEVEL_1])));
}

// Only the levels that are there can be played; the others lead back to where they were chosen.
TEST_F(EpisodeMenu, ALevelThatIsNotThereYetLeadsBackToItsPage) {
    finishLevels(4);
    openSelector();
    swipe(1);
    const int fifth = Menu::playedLevels()[4];
    // The test needs a level without a scene; once the fifth has one, another must be chosen here.
    ASSERT_FALSE(Scenes::exists(fmt::format("Level{}", fifth)));
    press("Level5");
    wait(1.5f);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_TRUE(log.contains(fmt::format("Level {} is not there yet", fifth)));
    wait(1);
    EXPECT_EQ(Menu::currentScreen, Screens::LevelSelector);
    // The menu comes back on the page of the chosen level, 4 - 6, and not on the first one.
    EXPECT_EQ(textOf("Caption"), caption(1));
}

TEST_F(EpisodeMenu, TheThirdLevelAsksForARatingFirst) {
    finishLevels(2);
    openSelector();
    press("Level3");
    wait(1);
    ASSERT_EQ(scene(), "Ads");
    press("SkipButton");
    Loop::applyLoads();
    const std::string third = fmt::format("Level{}", played().third);
    // An episode whose third level has no scene falls back to the menu, so the expected scene
    // depends on what exists.
    EXPECT_EQ(scene(), Scenes::exists(third) ? third : "MainMenu");
}

TEST_F(EpisodeMenu, TheNotesBrowserHasANumberForEveryPlace) {
    const int last = played().places;
    // Bit 2 is the third note, so below slot 2 shows its text while slot 0 reports not found.
    save().notesCollected[Menu::playedLevels()[last - 1] - 1] = 0b100;
    openSelector();
    press("NotesButton");
    EXPECT_FALSE(SceneObject::find(fmt::format("Number{}", last + 1)));
    press(fmt::format("Number{}", last));
    EXPECT_EQ(menu().allNotesArray[0]->notFound->enabled(), true);
    EXPECT_EQ(menu().allNotesArray[2]->text->enabled(), true);
    // A note that is not written yet shows as a missing text, and breaks nothing.
    EXPECT_EQ(textOf("Note3/Text"),
              Localization::lookupInDictionary(fmt::format("t{}level{}Note3", Menu::episodeIndex + 1, last)));
    pressEscape();
    EXPECT_EQ(Menu::currentScreen, Screens::LevelSelector);
}

TEST_F(EpisodeMenu, TheOutroOffersOtherEpisodes) {
    open("Outro");
    int offers = 0;
    for (int episode = 1; episode <= 6; ++episode)
        if (SceneObject::find(fmt::format("Episode{}", episode))) ++offers;
    EXPECT_EQ(offers, played().outroOffers);
    EXPECT_FALSE(SceneObject::find(fmt::format("Episode{}", Menu::episodeIndex + 1)))
        << "the outro offers its own episode";
    EXPECT_NE(textOf("Farewell"), "%%");
}

TEST_F(EpisodeMenu, ThreeLeavesRaiseTheStepOnlyWhereTheBackdropHasOne) {
    for (const int leaf : {0, 1, 2}) save().customEpisodeData[leaf] = 1;
    open();
    // Without a step to raise, the leaves must add nothing to the menu, and erasing from the
    // settings must still clear them.
    if (!played().hidesLeaves) {
        EXPECT_FALSE(SceneObject::find("portalStepMover"));
        openSelector();
        press("SettingsButton");
        press("EraseButton");
        press("ConfirmButton");
        EXPECT_EQ(save().customEpisodeData[0], 0);
        return;
    }
    wait(2);
    // The button stands in the 3D scene, so its world position is projected to the screen point
    // that is tapped. The wait before gives the step time to rise.
    const Vec3 button = shown("SupaSecretButton").position();
    tap(shown("SceneCamera").get<Camera>()->worldToScreenPoint(button).xy());
    wait(1);
    EXPECT_EQ(scene(), "Level133");
}

/// Levels of boxes, finished by a tap on their portal.
class EpisodeWay : public LevelTest {
protected:
    EpisodeWay() {
        addBox("Portal", {0, 0, 20});
        // A release on the focused portal finishes the level, so one box is enough to play any
        // level id.
        onEvent = [](InteractionEventType type) {
            if (type == InteractionEventType::Up && element("Portal")->focused) CameraControls::finishLevel();
        };
        // These scenes are defined empty, so a route can end in them without building their
        // contents.
        for (const char* scene : {"Ads", "MainMenu", "Outro"}) Scenes::define(scene, [] {});
    }

    /// The scene that follows, and the level that the loading scene is given.
    std::pair<std::string, int> finish(int levelId) {
        start(levelId);
        // Reset first, so that a route without the loading scene gives -1 and not the value of the
        // finish before.
        ShowAdAndLoadLevel::levelToLoad = -1;
        tap(element("Portal"));
        wait(2.1f);
        return {Scenes::activeName(), ShowAdAndLoadLevel::levelToLoad};
    }
};

TEST_F(EpisodeWay, EachLevelLeadsToTheNextAndTheLastToTheEnding) {
    using Route = std::pair<std::string, int>;
    const auto row = Menu::playedLevels();
    ASSERT_EQ(std::ssize(row), played().places);
    EXPECT_EQ(finish(Menu::TOLVANE_6_SECRET_LEVEL), (Route{"Ads", played().first}));

    for (int position = 0; position < std::ssize(row); ++position) {
        SCOPED_TRACE(row[position]);
        EXPECT_EQ(Menu::getLevelIndex(row[position]), position);
        // Before the outro index the next place follows; after it a bonus level returns to the
        // menu; at it comes the ending, or the outro where there is none. Episode four thus goes
        // from its last regular level to 132, and from there to the outro.
        const Route expected = position < Menu::OUTRO_LEVEL_INDEX   ? Route{"Ads", row[position + 1]}
                               : position > Menu::OUTRO_LEVEL_INDEX ? Route{"MainMenu", -1}
                               : played().ending                    ? Route{"Ads", played().ending}
                                                                    : Route{"Outro", -1};
        EXPECT_EQ(finish(row[position]), expected);
        // The achievement is expected with the last place and not before, so the levels have to be
        // finished in play order.
        EXPECT_EQ(log.contains(GameServices::achievementMasterExplorer), position == std::ssize(row) - 1);
    }
    EXPECT_TRUE(log.contains(GameServices::achievementJuniorExplorer));
    if (played().ending) {
        EXPECT_EQ(finish(played().ending), (Route{"Outro", -1}));
    }
    EXPECT_EQ(finish(played().first), (Route{"MainMenu", -1})) << "a level finished before leads home";
}

} // namespace
} // namespace tolvane
