#pragma once

#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

#include <array>

namespace tolvane {

/// A level's card in the selector. Its width follows its height, in the proportions of its own image's sprite.
class LevelButton : public Component {
public:
    static constexpr float LockedAlpha = 0.5f;

    /// Call once a frame: the card brightens or dims gradually.
    void show(int levelId, bool open);

    void onStart() override;
    void onFrame() override;
    void onDisable() override { lastHeight = -1; }

    Ref<Image> scrolls, check;
    Ref<Image> background; ///< Its object has a canvas group.
    Ref<Graphic> padlock;
    std::array<SpritePtr, 4> scrollSprites; ///< By the number of notes found.

private:
    float ratio = 1;
    float lastHeight = -1;
};

} // namespace tolvane
