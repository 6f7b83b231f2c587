#include "core/controller/Steps.h"
#include "engine/platform/Screen.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {

using namespace controller;

namespace {

constexpr float ActiveButtonAlpha = 0.9f, InactiveButtonAlpha = 0.25f;

/// A narrower screen sees more in height, so that it keeps enough in width.
struct Lens {
    float aspect, fieldOfView;
};
constexpr Lens Tall{0.5f, 90}, Usual{0.5625f, 82}, Wide{0.75f, 76};

float between(Lens narrower, Lens wider, float aspect) {
    return lerp(narrower.fieldOfView, wider.fieldOfView, inverseLerp(narrower.aspect, wider.aspect, aspect));
}

/// Whether turning the view straight again turns it to the right on the screen: it looks to the left now.
bool turnsBackRightwards(const View& view) {
    const Element& camera = *view.reference;
    if (const Element* crane = camera.cameraCrane; crane && camera.cameraType == CameraType::LookCraneHorizontal)
        return deltaAngle(0, crane->gameObject->eulerAngles().y) < 0;
    const bool upsideDown = dot(camera.gameObject->up(), Vec3::down) > 0;
    return upsideDown ? view.axisX > 0 : view.axisX < 0;
}

/// A press while the view is turned only turns it straight again, and the button says so, and which way.
void showBackButton() {
    if (Image* image = InGameUI::backButton ? InGameUI::backButton->get<Image>() : nullptr) {
        image->color = Color::white.withAlpha(Controls::isBackButtonActive() ? ActiveButtonAlpha : InactiveButtonAlpha);
        image->overrideSprite = !Controls::canBeRecentered() ? nullptr
                                : turnsBackRightwards(Controls::escapeCamera()) && InGameUI::backRecentresRightwards
                                    ? InGameUI::backRecentresRightwards
                                    : InGameUI::backRecentres;
    }
}

void showItemGroups() {
    const bool hintPlays = WalkthroughSystem::isPlaying();
    if (!hintPlays) Controls::walkthroughSelectedItem = -1;
    setShown(Controls::itemCamera, !Controls::isActionCameraRunning() && !InGameUI::menuActive);
    setShown(Controls::itemsWalkthrough, hintPlays);
    setShown(Controls::itemsGame, !hintPlays && !isNoteShown());
}

} // namespace

float CameraControls::fieldOfViewFor(float aspect) {
    if (std::isnan(aspect)) return Usual.fieldOfView;
    return aspect <= Usual.aspect ? between(Tall, Usual, aspect) : between(Usual, Wide, aspect);
}

void controller::fitFieldOfView() {
    const float fieldOfView = Controls::fieldOfViewFor(Screen::aspect());
    Controls::mainCamera->fieldOfView = fieldOfView;
    Controls::itemCamera->get<Camera>()->fieldOfView = fieldOfView;
}

void controller::fadeGameplay(float towards) {
    if (CanvasGroup* group = InGameUI::gameplay ? InGameUI::gameplay->get<CanvasGroup>() : nullptr)
        group->alpha = moveTowards(group->alpha, towards, InterfaceFadeSpeed * LevelTime::deltaTime);
}

void controller::showInterface(bool overlayShown) {
    showLookHints();
    showBackButton();
    showItemGroups();
    showHintPrompts();
    fadeGameplay(overlayShown ? 0 : 1);
}

} // namespace tolvane
