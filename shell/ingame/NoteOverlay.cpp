/*
 * Shows a found note over the level and sends it into the menu button when closed. Opening and
 * closing both queue timed animations of the background, the exit overlay and the panel, whose
 * delays and lengths must agree. The panel's button doubles as the state: enabled while the note
 * may be closed, disabled from closing until the next opening.
 */
#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/ui/Controls.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/ingame/GameUIObjects.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/recorder/TestRecorder.h"

namespace tolvane {
namespace {

constexpr float BackgroundAlpha = 0.4117647f;
constexpr float FlightSeconds = 0.5f; ///< Of a note to the screen, and from there into the menu button.
constexpr float Pause = 0.1f;
constexpr float PanelFadeDelay = 0.4f, PanelFadeSeconds = 0.3f;

void showTexts(Note& note, bool shown) {
    for (Text* text : {note.date, note.count, note.text, note.footer}) text->setEnabled(shown);
}

// A note whose border has a sprite of its own is a picture, and its texts stay hidden.
bool isDrawing(const Note& note) {
    return note.border->overrideSprite != nullptr;
}

SceneObject& exitOverlay() {
    return *InGameUI::noteOverlay->findChild("ExitOverlay");
}

} // namespace

void InGameUI::setupNote(Note& note, bool discovered) {
    // The sprite must go first, or an undiscovered note would still pass for a drawing.
    // `showTexts` then hides all four texts, and the count alone is switched on again.
    if (!discovered) note.border->overrideSprite = nullptr;
    showTexts(note, discovered && !isDrawing(note));
    if (!discovered) note.count->setEnabled(true);
    note.notFound->setEnabled(!discovered);
}

void InGameUI::noteOpen() {
    noteOverlay->setActive(true);
    // Darkens over 0.4 + 0.3 = 0.7 seconds, to finish together with the panel's own delayed fade.
    Menu::animateColor(*noteOverlayBackground, 0, 0, 0, BackgroundAlpha, PanelFadeDelay + PanelFadeSeconds);
    exitOverlay().setActive(false);
    Menu::animateActive(exitOverlay(), true, FlightSeconds, Pause);

    SceneObject& panel = note->object();
    panel.setActive(false);
    Menu::animateActive(panel, true, FlightSeconds);
    // The last closing may have left the panel opaque or faded, so each opening starts from
    // transparent.
    panel.get<CanvasGroup>()->alpha = 0;
    panel.get<Button>()->setEnabled(true);
    showTexts(*note, !isDrawing(*note));
    Menu::animateColor(panel, 1, 1, 1, 1, PanelFadeSeconds, PanelFadeDelay);
}

void InGameUI::noteClose() {
    SceneObject& panel = note->object();
    // Closed again in mid-flight, the panel would take that place and size for its own.
    if (!panel.get<Button>()->enabled()) return;

    exitOverlay().setActive(false);
    Menu::animateActive(*noteOverlay, false, FlightSeconds, Pause);
    Menu::animateColor(*noteOverlayBackground, 0, 0, 0, 0, Pause + FlightSeconds);

    // From here a second press returns at the check above, until `noteOpen` enables the button
    // again.
    panel.get<Button>()->setEnabled(false);
    showTexts(*note, false);
    Menu::animateActive(panel, false, FlightSeconds, Pause);
    Menu::animateColor(panel, 1, 1, 1, 0, FlightSeconds, Pause);
    // The flight takes 0.5 seconds and starts at once, while the fade starts after 0.1 and ends at
    // 0.6, when the panel is put back. Changing one of these times means checking the others.
    Menu::animate(panel, *objects->menuButtonRef, FlightSeconds);
    // Once out of sight it returns to where it is now, ready for the next note.
    Menu::animate(panel, panel, 0, Pause + FlightSeconds);
    AudioPlayer::play2D(Sound(AudioLib::noteStore));

    if (TestRecorder::isRecording) {
        TestRecorder::uiElement = UiElements::Note;
        TestRecorder::RecordStep(CameraControls::timeToRecord);
    }
}

} // namespace tolvane
