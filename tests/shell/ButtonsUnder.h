#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiRect.h"
#include "shell/EngineNames.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace tolvane {

/// The buttons on the screen, outside `except`, whose rectangles share some of `area`; and how many were looked at. A
/// shade over the whole screen, that a tap beside a panel closes, is no button of the screen's.
struct ButtonsUnder {
    std::vector<std::string> under;
    int looked = 0;
};

inline ButtonsUnder buttonsUnder(const Rect& area, std::string_view except) {
    ButtonsUnder found;
    std::function<void(const SceneObject&)> look = [&](const SceneObject& object) {
        if (!object.activeInHierarchy() || object.name == except) return;
        const Rect button = object.get<UiRect>() ? object.get<UiRect>()->screenRect() : Rect{};
        const bool shade = button.width >= Screen::size().x && button.height >= Screen::size().y;
        if (object.get<engine::Button>() && object.get<UiRect>() && !shade) {
            ++found.looked;
            if (button.max().x > area.x && button.x < area.max().x && button.max().y > area.y &&
                button.y < area.max().y)
                found.under.push_back(object.name);
        }
        for (const SceneObject* child : object.children()) look(*child);
    };
    for (const SceneObject* root : Scenes::roots()) look(*root);
    return found;
}

} // namespace tolvane
