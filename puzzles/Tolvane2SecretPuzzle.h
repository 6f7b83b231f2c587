#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

#include <array>

namespace tolvane {

/// The square of toggles that guards the secret level of episode 2.
class Tolvane2SecretPuzzle : public Component {
public:
    static constexpr int Side = 6, ToggleCount = Side * Side;
    /// The studio's mark, row by row from the top. The menu's credits show it.
    static constexpr std::array<bool, ToggleCount> buttonPuzzleCorrect = {
        0, 1, 1, 1, 0, 1, //
        1, 0, 0, 0, 0, 0, //
        1, 0, 1, 1, 0, 1, //
        1, 0, 1, 1, 0, 1, //
        1, 0, 0, 0, 0, 1, //
        0, 1, 1, 1, 1, 0, //
    };

    void ButtonClicked();
    void Back();

    void onStart() override;
    void onFrame() override;

    std::array<Ref<Toggle>, ToggleCount> buttons;
    Ref<Image> screenOverlay;
    Ref<SceneObject> screenLoading;

private:
    void leave(bool intoLevel);
    void showFade();

    float startTimestamp = 0;
    float loadLevelTimestamp = -1;
    bool loadLevel = false;
};

} // namespace tolvane
