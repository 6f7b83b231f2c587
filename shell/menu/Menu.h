#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Routine;
class ScrollView;
class Slider;
class Text;
} // namespace engine

namespace tolvane {

class LevelButton;
class Note;
class PageScroll;

/// The controller of the scene "MainMenu". Its statics serve every scene: the play order, the values that carry a level
/// from scene to scene, the timers and the tween queue.
class Menu : public Component {
public:
    enum class Screens {
        None,
        Intro,
        LevelSelector,
        Options,
        RateNow,
        Credits = 6,
        PromoAd,
        Ad,
        AllNotes,
        Continue,
        EraseWarning,
    };

    // The play order

    /// The row of `levelMapping` that this build offers: the episode number, less one. The build chooses it.
    static const int episodeIndex;
    static constexpr int OUTRO_LEVEL_INDEX = 17, BONUS_LEVEL_1 = 18, BONUS_LEVEL_2 = 19;
    static constexpr int TOLVANE_1_SECRET_LEVEL = 102, TOLVANE_2_SECRET_LEVEL = 20, TOLVANE_3_SECRET_LEVEL = 59,
                         TOLVANE_4_SECRET_LEVEL = 133, TOLVANE_5_SECRET_LEVEL = 156, TOLVANE_6_SECRET_LEVEL = 193;
    static constexpr int TOLVANE_3_ENDING = 63, TOLVANE_4_ENDING = 132, TOLVANE_5_ENDING = 158, TOLVANE_6_ENDING = 186;
    static constexpr int LevelsPerPage = 3, NotesPerLevel = 3;
    /// The found notes that open the two bonus levels.
    static constexpr std::array<int, 2> bonusLevelRequirements{12, 21};

    /// The level ids of each episode, in the order of play; the lagoon's row comes back to some of its places.
    static const std::array<std::span<const int>, 6> levelMapping;
    /// Each row of `levelMapping` with its levels at their first entries alone: the places of the episode's menu, in
    /// its order, and so the number that each level shows and the pages of its notes.
    static const std::array<std::span<const int>, 6> levelPlaces;
    static std::span<const int> playedLevels() { return levelPlaces[episodeIndex]; }
    /// From 0 among the places of the played episode; -1 for any other level.
    static int getLevelIndex(int levelId);
    static constexpr bool isSecretLevel(int levelId) {
        return levelId == TOLVANE_1_SECRET_LEVEL || levelId == TOLVANE_2_SECRET_LEVEL ||
               levelId == TOLVANE_3_SECRET_LEVEL || levelId == TOLVANE_4_SECRET_LEVEL ||
               levelId == TOLVANE_5_SECRET_LEVEL || levelId == TOLVANE_6_SECRET_LEVEL;
    }

    // What lasts from scene to scene

    static inline Ref<Menu> currentMenu;
    static inline Screens currentScreen = Screens::Intro;
    static inline Screens screenToReturnToId = Screens::None;
    static inline int currentLevel = -1; ///< The position, from 1, that waits on the `Continue` screen.
    static inline bool goToSecretLevel = false;
    static inline int lastLevel = -1; ///< The id of the level that was started last.
    static inline bool finishedLastLevelSignal = false;
    static inline std::string promoAdImage;

    /// Every scene's start: loads the language and translates the loaded scenes.
    static void commonInit();
    /// As after a restart of the program.
    static void forget();
    static void setActiveArray(std::span<const Ref<SceneObject>> objects, bool active);

    // Timers on the engine's clock. A negative timestamp is a timer that does not run.

    /// True from the timestamp on, for ever; `localTime` goes from 0 to 1 and stays there.
    static bool timerLocalTimeUnclamped(float timestamp, float& localTime, float duration, float delay = 0);
    /// True only while `localTime` is on its way from 0 to 1.
    static bool timerLocalTime(float timestamp, float& localTime, float duration, float delay = 0);
    static bool timerDone(float timestamp, float duration, float delay = 0);

    // Tweens of interface objects

    static constexpr int ANIMATION_BIT_RECT = 1, ANIMATION_BIT_COLOR = 2, ANIMATION_BIT_ACTIVE = 4;

    struct UIAnimation {
        int animationFlag = 0;
        Ref<SceneObject> gameObject;
        Vec3 originalPosition, targetPosition;
        Vec2 originalSize, targetSize;
        Color originalColor, targetColor;
        bool originalActive = false, targetActive = false;
        float timestamp = 0; ///< When it starts.
        float duration = 0;
        bool finished = false;
    };
    static std::vector<UIAnimation> runningAnimations;

    /// Each starts from the object's state at the call. The record is valid until the queue next changes.
    static UIAnimation& animate(SceneObject& object, const SceneObject& to, float duration, float delay = 0);
    /// Of an object with a canvas group, only the group's alpha changes.
    static UIAnimation& animateColor(SceneObject& object, float r, float g, float b, float a, float duration,
                                     float delay = 0);
    static UIAnimation& animateActive(SceneObject& object, bool shouldBeActive, float duration, float delay = 0);
    static void updateAnimations();

    // Progress

    static bool isLevelFinished(int levelId);
    static int calculateFoundNoteCount();
    /// `levelIndex` is the level's id minus 1.
    static int foundNotesOnLevel(int levelIndex);
    static int calculateCurrentPercentage();
    static bool isGameSolved();
    /// `level` is a level id when `directLevelId` is set, and otherwise a position from 1.
    static bool canLevelBePlayed(int level, bool directLevelId);
    void loadLevel(int level, bool directLevelId);
    void resetSave();

    // What the scene's controls call

    void play();
    void runSecretLevel();
    void levelSelectorBack();
    void levelSelectorSettings();
    void optionsBack();
    void optionsMusic();
    void optionsSound();
    void credits();
    void creditsBack();
    void rateNow();
    void rateNowRate();
    void rateNowBack();
    void sendFeedback();
    void openOstrinHomepage();
    void moreGamesStart();
    void moreGamesMenu();
    void moreGamesCredits();
    void moreGamesEnd();
    void showAchievements();
    void googlePlayLogin();
    void googlePlayLogout();
    void resetAchievements();
    void openLevel(int level); ///< By its position from 1.
    void continueLevel();
    void startOver();
    void continueBack();
    void allNotes();
    void allNotesSelectLevel(int level); ///< By its position from 0.
    void allNotesBack();
    void eraseWarning();
    void eraseWarningConfirm();
    void eraseWarningBack();
    void sliderMove();
    void promoAdClicked();
    void promoAdBack();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Set by the scene

    Ref<SceneObject> playScreen, levelScreen, optionsScreen, rateNowScreen, creditsScreen, promoAdScreen, adScreen,
        allNotesScreen, continueScreen, eraseWarningScreen;
    Ref<Image> screenOverlay;
    std::array<Ref<SceneObject>, 2> cameras;
    Ref<ScrollView> scrollRect;
    Ref<Text> musicSetting, soundSetting, worldCaption, completed;
    Ref<SceneObject> googlePlayButton, googlePlayButtonLogout, achievementsButton;
    std::vector<Ref<Image>> pages;
    /// The arrows that turn back and on by a page; each fades and rests where there is no page to turn to.
    std::array<Ref<CanvasGroup>, 2> pageArrows;
    std::vector<Ref<LevelButton>> levelButtons;
    std::array<Ref<LevelButton>, 2> bonusLevels;
    Ref<SceneObject> bonusPage;
    std::array<Ref<Text>, 2> noteRequirements;
    Ref<Slider> leftSlider, rightSlider, leftSliderFull, rightSliderFull;
    std::vector<Ref<SceneObject>> allNotesLevelButtons;
    std::array<Ref<Note>, NotesPerLevel> allNotesArray;
    Ref<Image> moreGameFront, moreGameEnd, promoImage, adImage;

    /// The page of the level selector that is in view.
    int page = 0;

private:
    static constexpr int NoLoad = 0, HandedOver = -1;

    PageScroll& pageScroll() const;
    void addVersionText();
    void showProgress();
    void turnToLastLevel();
    void showSignInButtons();
    void handleEscape();
    void showStartAndLoadFades();
    void handOverLoad();
    void showCurrentScreen();
    void refreshLevelSelector();
    void refreshCaption();
    void refreshPageDots();
    void refreshLevelButtons();
    void showSettings();
    void flyIntoPortal();
    void arriveThroughPortal();
    void flyOutOfPortal();
    void fadeIntoSelector();
    void fadeOutOfSelector();
    void pushCameras(float distance);
    void showOverlay(Color color);
    void signalLoad(int levelId);

    Routine loadURLsFromServer();
    Routine offerPromotion(std::string address);
    void openPromotion();
    void showWaitingPromotion();

    int loadLevelSignal = NoLoad; ///< A level id while a load is pending.
    float loadLevelSignalTimestamp = -1;
    bool skipFrame = true; ///< Lets the finished fade be drawn before the load stalls the screen.
    float startTimestamp = 0;
    bool wasLastLevelFinished = false;
    std::array<Vec3, 2> portalOriginals;
    float portalTimestamp = -1, portalReturnTimestamp = -1, menuTimestamp = -1, menuReturnTimestamp = -1;
    float cameraOffset = 0, cameraVelocityIn = 0, cameraVelocityOut = 0;
    int captionPage = -1;              ///< The page that the caption names.
    std::string showPromoImageLastUrl; ///< A promotion that waits for the intro screen.
};

} // namespace tolvane
