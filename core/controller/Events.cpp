/*
 * Routes touch events to the level's own logic, to breakable objects and notes, or to turning the
 * view. Once a touch has turned the view, a flag keeps its further events from the level until
 * forgetViewTurn clears it; updates pass through regardless.
 */
#include "core/LevelBase.h"
#include "core/LevelTable.h"
#include "core/controller/Steps.h"
#include "engine/scene/Templates.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

constexpr float SmokeHeight = 0.9f;
constexpr int BreakablesThatMayBeMissed = 2;

/// The running touch has turned the view, and is no longer the level's.
bool cameraMovementActive = false;

void countBreak() {
    PlayerSave::LevelBytes& cleared = PlayerSave::current->allBreakablesOnLevel;
    // With 10 breakables the eighth is enough. Later ones pass the test again and merely repeat
    // the same entry.
    if (++Controls::numBreakablesBroken >= Controls::numBreakablesOnLevel - BreakablesThatMayBeMissed) {
        GameServices::saveAchievement(GameServices::achievementClumsy);
        entryOfLevel(cleared) = 1;
        PlayerSave::flush();
    }
    if (std::ranges::all_of(Menu::playedLevels(), [&](int id) { return entryOfLevel(cleared, id) != 0; }))
        GameServices::saveAchievement(GameServices::achievementMasterOfDestruction);
}

void shatter(Element& breakable) {
    AudioPlayer::play(breakable.soundActivate);
    // Only children registered as elements are stamped; others are passed over.
    for (const SceneObject* child : breakable.gameObject->children())
        if (Element* shard = ElementReference::of(*child)) LevelBase::stampNow(shard);
    Templates::instantiate("Smoke", breakable.gameObject->position() + Vec3::up * SmokeHeight);
    // Handling a tap requires a usable element, so this keeps one object from being broken and
    // counted twice.
    breakable.usable = false;
    countBreak();
}

void handleTap() {
    if (Element* focus = Controls::focusObject; focus && focus->usable && focus->breakable) shatter(*focus);
    for (Element* note : Controls::notes)
        if (note && note->focused) Controls::takeNote(note);
}

void tellLevel(InteractionEventType type) {
    const LevelDelegates* level = LevelTable::find(levelId());
    // A level without an entry or without a handler simply ignores events.
    if (level && level->processEvent) level->processEvent(type);
}

} // namespace

void controller::forgetViewTurn() {
    cameraMovementActive = false;
}

void CameraControls::processEvent(InteractionEventType type) {
    if (!escapeCamera().reference) return;
    if (type == InteractionEventType::Update) return tellLevel(type);

    if (type == InteractionEventType::Up) handleTap();
    if (type == InteractionEventType::Up || dragReachesLevel() || isSpinningIn()) {
        if (!cameraMovementActive) tellLevel(type);
    } else if (draggingItemIndex < 0 && focusObject != fakeGuiElement) {
        // The flag only ever gains here: turnView is still called on each event, but a later false
        // doesn't hand the touch back to the level.
        cameraMovementActive |= turnView(type, cameraMovementActive);
    }
}

} // namespace tolvane
