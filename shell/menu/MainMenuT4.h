#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

#include <array>

namespace engine {
class AudioSource;
}

namespace tolvane {

class Menu;

/// The way into episode 4's secret level. The menu's backdrop shows a symbol for each of the episode's three leaves;
/// with all of them a step of the portal rises and bares a button.
class MainMenuT4 : public Component {
public:
    /// Indices into `PlayerSave::customEpisodeData`.
    static constexpr int CUSTOM_DATA_LEAF_1 = 0, CUSTOM_DATA_LEAF_2 = 1, CUSTOM_DATA_LEAF_3 = 2;

    /// Hides it all again, and leaves the save alone.
    void saveReset();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Ref<Menu> menu;

private:
    bool isButtonTapped() const;
    void raiseStep();
    void slideButton();

    Ref<SceneObject> portalStepMover, SupaSecretButton, SceneCamera;
    std::array<Ref<SceneObject>, 3> symbols;
    Ref<AudioSource> stepSound, buttonSound;
    Vec3 portalStepMoverStartPos, SupaSecretButtonStartPos;
    bool portalStepMoverMove = false, SupaSecretButtonMove = false, levelLoaded = false;
};

} // namespace tolvane
