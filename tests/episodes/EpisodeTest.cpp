// The whole episode that this build offers, played as a player plays it. It runs in every episode's build, and plays
// once all of that episode's levels are there.

#include "app/Game.h"
#include "engine/io/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "levels/common/LagoonTiles.h"
#include "levels/episode5/147/Level147.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "shell/services/GameServices.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

/// The detour that the lagoon's secret asks of the oasis in the fog, taken once the scissors are in hand and before
/// they go into the machine: the palm before the secret door cut, the door dragged open on its three tiles, the hidden
/// court's rotators set to the code on its stone, the lever pulled, and the secret portal entered. There the way of
/// the oasis ends.
struct OasisSecret : Player::Observer {
    using L = Level147;
    struct Entered {};

    void beforeQuest(Player& player, std::string_view quest) override {
        if (quest != L::Quest::SolveRiserPuzzle1) return;
        player.back();
        player.use(L::Items::Scissors, L::secretTreeStump);
        player.waitUntil([] { return L::zoomSecretDoor->usable; }, "the palm before the secret door is down");
        player.tap(L::zoomSecretDoor);
        player.slide(L::SSdoorHandle, L::SSdoor, 1);
        player.waitUntil([] { return L::zoomSecretCross->usable; }, "the secret door is open");
        player.tap(L::zoomSecretCross);
        // The rotators of the three frames and of the big door, each to its stop of the code.
        for (const auto& [zoom, rotators] :
             {std::pair{L::zoomSecret0, std::vector{0, 1, 2}}, std::pair{L::zoomSecret1, std::vector{3, 5, 6}},
              std::pair{L::zoomSecret3, std::vector{7, 8}}, std::pair{L::zoomSecret4, std::vector{4}}}) {
            player.tap(zoom);
            for (const int i : rotators) setRotator(player, i);
            player.back();
        }
        player.tap(L::zoomSecret2);
        player.slide(L::Lever, 1);
        player.waitUntil([] { return L::PortalSecret->usable; }, "the secret portal wakes", 10);
        player.back();
        player.tap(L::zoomSecret4);
        player.waitUntil([] { return L::isAtEnd(L::doorBigNote3); }, "the big door is up", 20);
        player.tap(L::PortalSecret);
        throw Entered{};
    }
    static void setRotator(Player& player, int i) {
        Element* rotator = L::secretRotatorList[std::size_t(i)];
        const float stop = float(L::SecretPuzzleCorrect[i]) / 8;
        player.slide(rotator, rotator, stop, {0, -1});
        player.waitUntil([rotator, stop] { return rotator->current == stop; }, "the rotator rests on its stop");
    }
};

/// The level that the first two episodes do without: after its last regular level the episode goes to its ending,
/// and from there to the outro.
constexpr int Endings[] = {
    0, 0, Menu::TOLVANE_3_ENDING, Menu::TOLVANE_4_ENDING, Menu::TOLVANE_5_ENDING, Menu::TOLVANE_6_ENDING};

int playedEnding() {
    return Endings[Menu::episodeIndex];
}

/// The play order's places up to the outro, then the ending if the episode has one; the bonus levels are apart.
std::vector<int> wayToTheOutro() {
    const auto row = Menu::playedLevels();
    std::vector<int> way(row.begin(), row.begin() + Menu::OUTRO_LEVEL_INDEX + 1);
    if (playedEnding()) way.push_back(playedEnding());
    return way;
}

std::vector<int> bonusLevels() {
    const auto row = Menu::playedLevels();
    return {row.begin() + std::min<std::ptrdiff_t>(Menu::BONUS_LEVEL_1, std::ssize(row)), row.end()};
}

/// The game as a player meets it: one process, an empty data folder and a finger.
class Episode : public testing::Test {
protected:
    // The menu's tests before this one in the same program put boxes in place of the game's screens and levels.
    Episode() { registerGame(); }

    void awaitScene(const std::string& name) {
        player.waitUntil([&] { return Scenes::activeName() == name; }, name + " is loaded", 90);
        player.frame();
    }
    void play(int levelId) {
        awaitScene(levelSceneName(levelId));
        walkthroughOf(levelId)(player);
        player.finish();
    }
    /// From the first launch through every level up to the outro, skipping the rating request of the third.
    void playToTheOutro() {
        startProgram(HomeScene);
        player.wait(1.5f);
        player.pressControl("PlayButton");
        for (const int id : wayToTheOutro()) {
            if (Menu::getLevelIndex(id) == 2) {
                awaitScene("Ads");
                player.pressControl("SkipButton");
            }
            play(id);
        }
    }
    /// From the menu, to the bonus page of the level selector, and into its level there. Back from a level the menu
    /// opens on the selector, which turns by itself towards the next level to play.
    void playBonusLevel(int place) {
        if (Menu::currentScreen != Menu::Screens::LevelSelector) player.pressControl("PlayButton");
        player.wait(3);
        for (int turn = 0; turn < 8 && caption() != "BONUS"; ++turn) {
            player.pressControl("NextButton");
            player.wait(1);
        }
        player.pressControl("Level" + std::to_string(place + 1));
        play(Menu::playedLevels()[place]);
        awaitScene(HomeScene);
        player.wait(1.7f);
    }
    static std::string caption() {
        const SceneObject* caption = SceneObject::find("Caption");
        return caption ? caption->get<Text>()->text : "";
    }
    /// The scenes that the loading scene was asked for, in order.
    std::vector<std::string> scenesLoadedThroughAds() const {
        constexpr std::string_view Prefix = "Level to load: ";
        std::vector<std::string> scenes;
        for (const Log::Capture::Line& line : log.lines)
            if (line.text.starts_with(Prefix)) scenes.push_back(line.text.substr(Prefix.size()));
        return scenes;
    }
    /// Draws the finger over the screen from one point to another, as the menu's hidden dots are joined.
    void dragOnScreen(Vec2 from, Vec2 to) {
        constexpr int Moves = 12;
        Input::postMove(from);
        Input::postButton(true);
        for (int i = 1; i <= Moves; ++i) {
            player.frame();
            Input::postMove(lerp(from, to, float(i) / Moves));
        }
        player.frame();
        Input::postButton(false);
        player.wait(0.5f);
    }
    static Vec2 middleOf(const std::string& path) {
        const SceneObject* object = SceneObject::find(path);
        if (!object) throw std::runtime_error(path + " is not shown");
        return object->get<UiRect>()->screenRect().center();
    }
    static bool isEarned(std::string_view achievement) {
        return LocalGameServices(Files::dataPath("gameServices")).isEarned(achievement);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(Episode, IsPlayedFromTheMenuToTheOutroAndBackAndThenItsBonusLevels) {
    std::vector<int> levels = wayToTheOutro();
    std::ranges::copy(bonusLevels(), std::back_inserter(levels));
    const auto missing = std::ranges::find_if(levels, [](int id) { return !walkthroughOf(id); });
    ASSERT_EQ(missing, levels.end()) << "level " << *missing << " of this episode has no walkthrough";

    playToTheOutro();
    awaitScene("Outro");
    player.pressControl("ContinueButton");
    awaitScene(HomeScene);
    for (int place = Menu::BONUS_LEVEL_1; place < std::ssize(Menu::playedLevels()); ++place) playBonusLevel(place);

    // Every level is loaded through the loading scene: those of the way in order, then the bonus ones.
    std::vector<std::string> expected;
    for (const int id : levels) expected.push_back(levelSceneName(id));
    EXPECT_EQ(scenesLoadedThroughAds(), expected);
    EXPECT_EQ(Menu::currentMenu->completed->text, "Completed: 100%");
    // What the run earned, and what it had no cause to: it took neither the secret way nor a picture, nor broke the
    // pots of every level. Of episode one's, the Twin Keeps' way breaks all its pots on the way, which is clumsy.
    const bool brokeThePotsOfALevel = Menu::episodeIndex == 0;
    const std::pair<std::string_view, bool> achievements[] = {
        {GameServices::achievementFirstSteps, true},
        {GameServices::achievementJuniorExplorer, true},
        {GameServices::achievementMasterExplorer, true},
        {GameServices::achievementSecretNote, true},
        {GameServices::achievementAllNotes, true},
        {GameServices::achievementSecretLevel, false},
        {GameServices::achievementClumsy, brokeThePotsOfALevel},
        {GameServices::achievementMasterOfDestruction, false},
        {GameServices::achievementTourist, false},
        {GameServices::achievementAnnoyingTourist, false},
    };
    for (const auto& [achievement, earned] : achievements) EXPECT_EQ(isEarned(achievement), earned) << achievement;
    EXPECT_EQ(log.problems(), "");
}

// The credits show the studio's mark; its two halves joined lead to a board of toggles, which set as the mark opens the
// forest's glade. There one goes to the lanterns and the grave, and leaves by the menu.
TEST_F(Episode, TheSecretTogglesLeadIntoTheForestsGladeAndBackHome) {
    startProgram(HomeScene);
    player.wait(1.5f);
    player.pressControl("CreditsButton");
    player.wait(1);
    std::vector<int> marked;
    const Color blank = SceneObject::find("StudioMark/Cell0")->get<Image>()->color;
    for (int i = 0; i < 36; ++i)
        if (SceneObject::find("StudioMark/Cell" + std::to_string(i))->get<Image>()->color != blank) marked.push_back(i);
    ASSERT_FALSE(marked.empty());
    dragOnScreen(middleOf("Body/Mark/LeftSlider/Handle"), middleOf("Body/Mark"));
    dragOnScreen(middleOf("Body/Mark/RightSlider/Handle"), middleOf("Body/Mark"));
    awaitScene("Tolvane2SecretPuzzle");

    player.wait(1.2f);
    for (const int i : marked) player.pressControl("Toggle" + std::to_string(i));
    awaitScene(levelSceneName(Menu::TOLVANE_2_SECRET_LEVEL));
    walkthroughOf(Menu::TOLVANE_2_SECRET_LEVEL)(player);
    player.finish();
    awaitScene(HomeScene);
    player.wait(1.5f);
    EXPECT_TRUE(isEarned(GameServices::achievementSecretLevel));
    // The loading scene leads to the toggles; they open the glade themselves.
    EXPECT_EQ(scenesLoadedThroughAds(), std::vector<std::string>{"Tolvane2SecretPuzzle"});
    EXPECT_EQ(log.problems(), "");
}

// One star of the menu's evening sky twinkles; pressed, it leads through the portal to the coast's launch site. There
// one flies to the moon and walks out onto it, and leaves by the menu.
TEST_F(Episode, TheTwinklingStarLeadsToTheCoastsLaunchSiteAndBackHome) {
    startProgram(HomeScene);
    player.wait(1.5f);
    player.pressControl("SecretStar");
    awaitScene(levelSceneName(Menu::TOLVANE_3_SECRET_LEVEL));
    walkthroughOf(Menu::TOLVANE_3_SECRET_LEVEL)(player);
    player.finish();
    awaitScene(HomeScene);
    player.wait(1.5f);
    EXPECT_TRUE(isEarned(GameServices::achievementSecretLevel));
    EXPECT_EQ(scenesLoadedThroughAds(), std::vector<std::string>{levelSceneName(Menu::TOLVANE_3_SECRET_LEVEL)});
    EXPECT_EQ(log.problems(), "");
}

// Three places of the islands hide a leaf each. Found, they show on the menu's portal step, which rises over a button;
// pressed, it leads to the court of pots. There the coil is burst to its gilded heart, and the visit ends at home.
TEST_F(Episode, ThreeLeavesRaiseThePortalsStepOverTheWayToTheCourtOfPotsAndBackHome) {
    startProgram(HomeScene);
    player.wait(1.5f);
    // The islands' menu keeps the leaves' step, and so does the last episode's; the others have none, and nothing to
    // find here.
    if (!SceneObject::find("portalStepMover")) {
        EXPECT_NE(Menu::episodeIndex, 3) << "the islands' menu has lost its step";
        return;
    }
    constexpr int LeafLevels[] = {116, 122, 119};
    constexpr int Leaves[] = {MainMenuT4::CUSTOM_DATA_LEAF_1, MainMenuT4::CUSTOM_DATA_LEAF_2,
                              MainMenuT4::CUSTOM_DATA_LEAF_3};
    for (std::size_t i = 0; i < std::size(LeafLevels); ++i) {
        SCOPED_TRACE(LeafLevels[i]);
        EXPECT_EQ(PlayerSave::current->customEpisodeData[Leaves[i]], 0);
        startProgram(levelSceneName(LeafLevels[i]));
        play(LeafLevels[i]);
        EXPECT_EQ(PlayerSave::current->customEpisodeData[Leaves[i]], 1) << "its walkthrough took no leaf";
    }

    startProgram(HomeScene);
    player.wait(3);
    for (const char* symbol : {"SSSymbol_1", "SSSymbol_2", "SSSymbol_3"})
        EXPECT_TRUE(SceneObject::find(symbol) && SceneObject::find(symbol)->activeInHierarchy()) << symbol;
    const SceneObject& button = *SceneObject::find("SupaSecretButton");
    const Camera& camera = *SceneObject::find("SceneCamera")->get<Camera>();
    dragOnScreen(camera.worldToScreenPoint(button.position()).xy(), camera.worldToScreenPoint(button.position()).xy());
    awaitScene(levelSceneName(Menu::TOLVANE_4_SECRET_LEVEL));
    walkthroughOf(Menu::TOLVANE_4_SECRET_LEVEL)(player);
    player.finish();
    // A first visit leads on to the first place of the episode, as any level outside its order does; from there the
    // in-level menu leads home.
    const std::string first = levelSceneName(Menu::playedLevels()[0]);
    awaitScene(first);
    player.wait(1);
    player.pressControl("MenuButton");
    player.pressControl("ExitButton");
    awaitScene(HomeScene);
    player.wait(1.5f);
    EXPECT_TRUE(isEarned(GameServices::achievementSecretLevel));
    const std::vector<std::string> loaded = scenesLoadedThroughAds();
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ((std::vector(loaded.end() - 2, loaded.end())),
              (std::vector<std::string>{levelSceneName(Menu::TOLVANE_4_SECRET_LEVEL), first}));
    EXPECT_EQ(log.problems(), "");
}

// The lagoon's three tiles, given here as the beach below the three rocks, the place that keeps the second and the
// rainy cove give them, open the secret door of the oasis in the fog. Behind it the hidden court opens the secret
// portal, which leads through the loading scene into the court of two worlds; there the door, the button and the
// handle are moved, and the in-level menu leads home.
TEST_F(Episode, TheOasisSecretPortalLeadsToTheCourtOfTwoWorldsAndBackHome) {
    startProgram(HomeScene);
    player.wait(1.5f);
    for (const int tile :
         {LagoonTiles::T5_CUSTOM_DATA_TILE_1, LagoonTiles::T5_CUSTOM_DATA_TILE_2, LagoonTiles::T5_CUSTOM_DATA_TILE_3})
        PlayerSave::current->customEpisodeData[std::size_t(tile)] = 1;
    PlayerSave::flush();

    startProgram(levelSceneName(147));
    awaitScene(levelSceneName(147));
    OasisSecret detour;
    Player oasis({&detour});
    try {
        walkthroughOf(147)(oasis);
        ADD_FAILURE() << "the way of the oasis went on past its secret portal";
    } catch (const OasisSecret::Entered&) {
    }
    awaitScene(levelSceneName(Menu::TOLVANE_5_SECRET_LEVEL));
    walkthroughOf(Menu::TOLVANE_5_SECRET_LEVEL)(player);
    player.finish();
    awaitScene(HomeScene);
    player.wait(1.5f);
    EXPECT_TRUE(isEarned(GameServices::achievementSecretLevel));
    EXPECT_EQ(scenesLoadedThroughAds(), std::vector<std::string>{levelSceneName(Menu::TOLVANE_5_SECRET_LEVEL)});
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
