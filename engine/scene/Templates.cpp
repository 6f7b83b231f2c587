/*
 * Finds a fill function by name, creates a root object of that name, then poses and fills it
 * within `Lifecycle::assemble`.
 */
#include "engine/scene/Templates.h"

#include "engine/io/Log.h"
#include "engine/scene/Lifecycle.h"

#include <map>

namespace engine {
namespace {

// Being local to the function, the map exists from its first use, whichever file defines a
// template first.
auto& builders() {
    static std::map<std::string, Templates::Builder, std::less<>> byName;
    return byName;
}

} // namespace

void Templates::define(std::string name, Builder builder) {
    builders()[std::move(name)] = builder;
}

SceneObject* Templates::instantiate(std::string_view name, Vec3 position, Quat rotation) {
    const auto builder = builders().find(name);
    if (builder == builders().end()) {
        Log::error("There is no template \"" + std::string(name) + "\"");
        return nullptr;
    }
    const Ref<SceneObject> object = &SceneObject::create(std::string(name));
    Lifecycle::assemble([&] {
        object->setPose({position, rotation});
        builder->second(*object);
    });
    return object;
}

} // namespace engine
