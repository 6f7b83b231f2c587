#pragma once

#include "engine/scene/SceneObject.h"
#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"
#include "shell/EngineNames.h"

/// The world behind the menu's intro and credits: the portal, and around it a place of the episode's worlds. The two
/// menu cameras look at the portal from `Eye`, so every place frames it alike.
namespace tolvane::backdrop {

inline constexpr Vec3 Eye{0, 9, -64};
/// Where the portal's foot meets the ground, and where the stone step before it stands.
inline constexpr float IslandTop = -0.5f;
inline constexpr Vec3 StepFoot{0, -2.6f, -11};

/// What makes an episode's menu its own. Each episode keeps its look in a file of its own.
struct Look {
    /// The palette of the episode's first level.
    Theme palette;
    /// Everything but the portal, in that palette: ground for the portal and a skyline.
    void (*place)();
    /// A stone step before the portal, which rises when the episode's three leaves are found and bares a button.
    bool hidesTheLeafSecret = false;
};

Look episode1();
Look episode2();
Look episode3();
Look episode4();
Look episode5();
Look episode6();

SceneObject& addShape(std::string name, const Shape& shape, Vec3 position = {}, SceneObject* parent = nullptr);

} // namespace tolvane::backdrop
