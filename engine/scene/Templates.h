#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Objects that can be made by resource name.
class Templates {
public:
    /// Fills a new object, whose components are created once it has returned.
    using Builder = void (*)(SceneObject&);

    static void define(std::string name, Builder builder);
    /// A new root object of the active scene; none, and an error in the log, for an unknown name.
    static SceneObject* instantiate(std::string_view name, Vec3 position = {}, Quat rotation = {});
};

} // namespace engine
