#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {

/// The scenes that exist by name, and those that are loaded.
class Scenes {
public:
    /// Makes a scene's objects. Their components are created once it has returned.
    using Builder = std::function<void()>;

    /// Gives the builder that the name had before, or none.
    static Builder define(std::string name, Builder builder);
    /// The name no longer names a scene.
    static void undefine(std::string_view name);
    static bool exists(std::string_view name);
    static std::vector<std::string> names();
    /// Where a request for a scene that does not exist leads, after an error in the log.
    static void setFallback(std::string name);

    /// Replaces all loaded scenes at the end of this step. Of several requests the last holds.
    static void load(std::string_view name);
    /// Adds a scene at the end of this step. Asked for while a scene is being created, it arrives with that scene,
    /// before anything of it starts.
    static void loadAdditive(std::string_view name);
    static bool isLoaded(std::string_view name);
    static bool isLoadPending();
    static const std::string& activeName();

    /// The root objects of all loaded scenes and those that outlive scenes, oldest first.
    static std::span<SceneObject* const> roots();
    /// Sends `onMessage` to every component of every active object.
    static void broadcast(std::string_view name, std::string_view message);

private:
    friend class Loop;

    static void applyLoads();
    static void reset();
};

} // namespace engine
