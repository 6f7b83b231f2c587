#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/EngineNames.h"

namespace tolvane {

class Note;
struct GameUIObjects;

/// The interface over a level. The controller and the levels reach its objects through the statics, which every new
/// interface fills from its scene; the handlers are what the scene's buttons do.
class InGameUI : public Component {
public:
    static inline Ref<SceneObject> canvas;
    static inline Ref<Camera> uiCamera;
    static inline Ref<SceneObject> gameplay; ///< The inventory and the buttons, under one canvas group.
    static inline Ref<SceneObject> backButton, helpButton, noteButton;
    /// Shown on the back button while it would turn the view straight instead of leaving it: leftwards, as a view
    /// turned right turns back, and rightwards.
    static inline SpritePtr backRecentres, backRecentresRightwards;
    static inline Ref<Image> rotationHintXImage, rotationHintYImage;
    static inline Ref<CanvasGroup> hintForHints;
    static inline Ref<SceneObject> hintGlow;
    static inline Ref<SceneObject> actionCameraFrame;
    static inline Ref<Image> screenOverlay, loadingEllipses;
    static inline Ref<Image> tutorialDragDown, tutorialDragLeft, tutorialDragRight, tutorialItem, tutorialPlaceKey;
    static inline Ref<Text> levelName;
    static inline std::vector<Ref<SceneObject>> slots, slotsWalkthrough;
    static inline Ref<Image> pointer; ///< The finger of a hint.
    static inline Ref<Note> note;
    static inline std::vector<Ref<Note>> notesMenu;
    static inline Ref<SceneObject> noteOverlay, noteOverlayBackground;

    /// Presses on the hint button and dismissals of its tip, over the whole run.
    static inline int helpClicked = 0;
    /// Whether the menu or an offer of a hint is open.
    static inline bool menuActive = false;
    /// The picture on each page of the screenshot browser, kept from level to level.
    static inline std::vector<TexturePtr> screenshotTextures;

    /// Shows `note`, which the caller has filled.
    static void noteOpen();
    /// Makes a panel of a notes page show its note, or only that it has not been found.
    static void setupNote(Note& note, bool discovered);
    static void SetInventoryVisibility(bool value);

    explicit InGameUI(GameUIObjects sceneObjects);
    ~InGameUI() override;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void back();
    void noteClose();

    void menu();
    void menuBack();
    void menuMusic();
    void menuSound();
    void menuAchievements();
    void menuNotes();
    void menuNotesBack();
    void menuExitToMenu();
    void rateNow();
    void rateNowBack();
    void moreGamesClick();

    void help();
    void hintsWatchHint();
    void hintsReplay();
    void hintsAllLevelsBack();
    void hintsReplayBack();
    void walkthroughClose();
    void closeHintForHints();

private:
    /// While a note or a close-up shows, the buttons hold still.
    static bool isBusy();

    void onEscape();
    void fitCanvas();
    void showOptions();
    void showNoteCount();
    void showWalkthrough();

    std::unique_ptr<GameUIObjects> objects;
    int noteCountLast = -1;
    bool initedHints = false;
    std::string lastWatchedHint;
};

} // namespace tolvane
