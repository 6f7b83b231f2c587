#pragma once

#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace tolvane {

/// A panel that shows one note. `CameraControls::assignNoteData` fills it.
class Note : public Component {
public:
    static constexpr int PerLevel = 3;

    static inline std::string clickedIconId;

    /// The icon that was tapped since the last call; empty for none.
    static std::string pollIconClicked();

    /// For the icon's button.
    void iconClick() { clickedIconId = iconId; }
    void onCreate() override { clickedIconId.clear(); }

    Ref<Text> date, count, text, footer, notFound;
    Ref<Image> border; ///< A drawing replaces its sprite.
    Ref<Image> icon;
    std::string iconId;
};

} // namespace tolvane
