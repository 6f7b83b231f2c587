#pragma once

#include "engine/ui/UiRect.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Lays its active children side by side, each as wide as the screen and as high as its own parent, and tells the
/// `PageScroll` above it how many they are. It and its children are pinned by their left edges.
class ScreenSizedHorizontalLayout : public Component {
public:
    /// Set it to have the pages laid out again.
    static inline bool dirty = false;

    void onFrame() override;
    void onDisable() override { lastScreenSize = {}; }

private:
    Vec2 lastScreenSize;
};

/// Stacks its active children, which hang from its top edge, and gives `mainElement` the height that is left.
class LevelScreenVerticalLayout : public Component {
public:
    /// Set it to have the children slide to their places.
    static inline bool dirty = false;

    void onFrame() override;
    void onDisable() override { lastScreenSize = {}; }

    Ref<UiRect> mainElement;

private:
    void stretchMainElement();

    Vec2 lastScreenSize;
};

} // namespace tolvane
