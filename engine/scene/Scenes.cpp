/*
 * Keeps a table of scene builders by name and changes scenes in two stages. `load` and
 * `loadAdditive` merely note names in `stage`; `applyLoads` later empties the stage and runs the
 * builders through `Lifecycle::assemble`. Names are checked when the request is made, so a builder
 * must stay defined until its load has been applied.
 */
#include "engine/scene/Scenes.h"

#include "engine/io/Log.h"
#include "engine/render/Environment.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct Catalogue {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::string fallback;
} catalogue;

struct Stage {
    std::string active;
    std::vector<std::string> loaded;
    std::optional<std::string> requested;
    std::vector<std::string> requestedAdditions;
} stage;

bool checkExists(std::string_view name) {
    if (Scenes::exists(name)) return true;
    Log::error("There is no scene \"" + std::string(name) + "\"");
    return false;
}

void build(const std::string& name) {
    stage.loaded.push_back(name);
    Lifecycle::assemble(catalogue.builders.at(name));
}

// A builder may itself call `loadAdditive`, so each pass takes the whole list out before walking
// it. What is added meanwhile goes into the fresh list and is built by the next pass.
void buildAdditions() {
    while (!stage.requestedAdditions.empty())
        for (const std::string& name : std::exchange(stage.requestedAdditions, {})) build(name);
}

// Resetting `stage` forgets pending requests too.
void clearStage(bool spareSurvivors) {
    Lifecycle::destroyRoots(spareSurvivors);
    stage = {};
    Environment::current() = {};
}

} // namespace

Scenes::Builder Scenes::define(std::string name, Builder builder) {
    // A new name gets an empty entry first, and that empty function is what the caller receives.
    return std::exchange(catalogue.builders[std::move(name)], std::move(builder));
}

void Scenes::undefine(std::string_view name) {
    if (const auto found = catalogue.builders.find(name); found != catalogue.builders.end())
        catalogue.builders.erase(found);
}

bool Scenes::exists(std::string_view name) {
    return catalogue.builders.contains(name);
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> all;
    for (const auto& [name, builder] : catalogue.builders) all.push_back(name);
    return all;
}

void Scenes::setFallback(std::string name) {
    catalogue.fallback = std::move(name);
}

void Scenes::load(std::string_view name) {
    if (!checkExists(name)) name = catalogue.fallback;
    // When the fallback has no builder either, an earlier request stays in force.
    if (!exists(name)) return;
    stage.requested = name;
    // Order matters: `loadAdditive("B")` and then `load("A")` brings only A, while the other order
    // brings both.
    stage.requestedAdditions.clear();
}

void Scenes::loadAdditive(std::string_view name) {
    auto& additions = stage.requestedAdditions;
    if (checkExists(name) && std::ranges::find(additions, name) == additions.end()) additions.emplace_back(name);
}

bool Scenes::isLoaded(std::string_view name) {
    return std::ranges::find(stage.loaded, name) != stage.loaded.end();
}

bool Scenes::isLoadPending() {
    return stage.requested || !stage.requestedAdditions.empty();
}

const std::string& Scenes::activeName() {
    return stage.active;
}

std::span<SceneObject* const> Scenes::roots() {
    return Lifecycle::roots();
}

void Scenes::broadcast(std::string_view name, std::string_view message) {
    Lifecycle::forEachActive([&](Component& component) { component.onMessage(name, message); });
}

void Scenes::applyLoads() {
    if (!stage.requested) return buildAdditions();

    // The name and the additions are taken out first, because `clearStage` wipes them.
    const std::string name = *stage.requested;
    std::vector<std::string> additions = std::move(stage.requestedAdditions);
    clearStage(true);
    stage.active = name;
    stage.requestedAdditions = std::move(additions);
    // Set before building, so that a builder already sees `sinceSceneLoad()` at 0.
    Time::sceneLoadStep = Time::steps;
    build(name);
    buildAdditions();
    Lifecycle::forEachRunning([&](Component& component) { component.onSceneChange(name); });
}

void Scenes::reset() {
    clearStage(false);
}

} // namespace engine
