/*
 * Raises the portal's step and works the hidden button in the menu's backdrop. `onStart` notes
 * where both rest and reads the leaves from the save; `portalStepMoverMove` then lets the step
 * rise and the button be tapped. A tap sets `SupaSecretButtonMove`, the button slides in, and its
 * arrival loads the secret level once.
 */
#include "shell/menu/MainMenuT4.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"

namespace tolvane {
namespace {

// The order matches `symbols`, since one index serves both arrays.
constexpr std::array Leaves = {MainMenuT4::CUSTOM_DATA_LEAF_1, MainMenuT4::CUSTOM_DATA_LEAF_2,
                               MainMenuT4::CUSTOM_DATA_LEAF_3};
// The step needs 8 / 5 = 1.6 seconds for its way, after the delay; the button needs 0.01 / 0.05 =
// 0.2 seconds.
constexpr Vec3 StepTravel{0, 8, 0}, ButtonTravel{0.01f, 0, 0};
constexpr float StepDelay = 1, StepSpeed = 5, StepAtRest = 0.1f;
constexpr float ButtonSpeed = 0.05f, ButtonAtRest = 0.0001f;

// In the effects' group, so that the player's sound switch holds for these too.
AudioSource& addSource(SceneObject& object, SoundEffect effect, float volume) {
    AudioSource& source = object.add<AudioSource>();
    source.minDistance = 100;
    source.maxDistance = 1000;
    source.volume = volume;
    // An effect without entries leaves the source without a clip, as `front` must not be called on
    // an empty container.
    source.setClip(effect.empty() ? nullptr : effect.front().clip);
    AudioPlayer::assignSourceToGroup(source, AudioPlayer::GROUP_SFX);
    return source;
}

} // namespace

void MainMenuT4::onCreate() {
    portalStepMover = SceneObject::find("portalStepMover");
    SupaSecretButton = SceneObject::find("SupaSecretButton");
    SceneCamera = SceneObject::find("SceneCamera");
    symbols = {SceneObject::find("SSSymbol_1"), SceneObject::find("SSSymbol_2"), SceneObject::find("SSSymbol_3")};
}

void MainMenuT4::onStart() {
    // Both positions must be taken before anything moves: the travel is measured from them and
    // `saveReset` returns to them. The step's is in world space, the button's is local.
    portalStepMoverStartPos = portalStepMover->position();
    SupaSecretButtonStartPos = SupaSecretButton->localPosition();
    portalStepMoverMove = true;
    for (std::size_t i = 0; i < Leaves.size(); ++i) {
        const bool found = PlayerSave::current->customEpisodeData[Leaves[i]] == 1;
        symbols[i]->setActive(found);
        // The flag starts true and a single missing leaf clears it.
        portalStepMoverMove &= found;
    }

    // The sliding sound loops from the start, and `raiseStep` makes it heard or not through `mute`
    // alone.
    stepSound = &addSource(*portalStepMover, AudioLib::stoneCaseSlide, 0.2f);
    stepSound->setLoop(true);
    stepSound->play();
    buttonSound = &addSource(*SupaSecretButton, AudioLib::stoneClickShort, 0.5f);
}

void MainMenuT4::onFrame() {
    // Once the button moves, further taps are ignored, so the click is not played again.
    if (portalStepMoverMove && !SupaSecretButtonMove && isButtonTapped()) {
        buttonSound->play();
        SupaSecretButtonMove = true;
    }
    raiseStep();
    if (SupaSecretButtonMove) slideButton();
}

bool MainMenuT4::isButtonTapped() const {
    if (!Input::wentDown()) return false;
    // With both cameras off, as `showCurrentScreen` leaves them on the level selector, a tap is
    // not tested against the button.
    if (!menu->cameras[0]->activeInHierarchy() && !menu->cameras[1]->activeInHierarchy()) return false;
    const auto hit = Physics::rayCast(SceneCamera->get<Camera>()->screenPointToRay(Input::pointer()));
    return hit && hit->object == SupaSecretButton;
}

void MainMenuT4::raiseStep() {
    const Vec3 raised = portalStepMoverStartPos + StepTravel;
    if (portalStepMoverMove && Time::sinceSceneLoad() > StepDelay)
        portalStepMover->setPosition(moveTowards(portalStepMover->position(), raised, StepSpeed * Time::delta()));

    const Vec3 position = portalStepMover->position();
    // The sound is heard only between the two ends, more than 0.1 away from each, and not while
    // the level screen is up.
    stepSound->mute = menu->levelScreen->activeInHierarchy() ||
                      distance(position, portalStepMoverStartPos) < StepAtRest ||
                      distance(position, raised) < StepAtRest;
}

void MainMenuT4::slideButton() {
    const Vec3 before = SupaSecretButton->localPosition(), pressed = SupaSecretButtonStartPos + ButtonTravel;
    SupaSecretButton->setLocalPosition(moveTowards(before, pressed, ButtonSpeed * Time::delta()));
    // The distance is that from before this frame's move, so the button gets to its end before the
    // load begins. This runs on every later frame too, and `levelLoaded` lets only the first
    // arrival load.
    if (distance(before, pressed) < ButtonAtRest && !std::exchange(levelLoaded, true))
        menu->loadLevel(Menu::TOLVANE_4_SECRET_LEVEL, true);
}

void MainMenuT4::saveReset() {
    Menu::setActiveArray(symbols, false);
    portalStepMover->setPosition(portalStepMoverStartPos);
    SupaSecretButton->setLocalPosition(SupaSecretButtonStartPos);
    // With the flag down the step stays at rest; the leaves are read again only in `onStart`.
    portalStepMoverMove = SupaSecretButtonMove = levelLoaded = false;
}

} // namespace tolvane
