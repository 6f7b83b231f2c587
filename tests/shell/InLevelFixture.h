#pragma once

#include "engine/ui/PointerEvents.h"
#include "tests/support/LevelTest.h"

#include <gmock/gmock.h>

namespace tolvane {

/// A level with a lever, a key and a note, whose interface is worked by the names of its controls.
class InLevelFixture : public LevelTest {
protected:
    static constexpr std::string_view Quests[] = {"Pull", "Leave"};
    static constexpr Vec3 LeverPosition{0, 0, 20};

    InLevelFixture() {
        addBox("lever", LeverPosition);
        addBox("key", {-6, 0, 20});
        addBox("note2", {6, 0, 20});
        addCamera("camNear", {0, 0, 5});
        init = [] {
            initQuests(Quests, "Pull");
            initItems({"Key"}, {}, {element("key")});
        };
    }

    static bool shows(std::string_view path) {
        const SceneObject* object = SceneObject::find(path);
        return object && object->activeInHierarchy();
    }
    static SceneObject& shown(std::string_view path) {
        if (!shows(path)) throw std::runtime_error(std::string(path) + " does not show");
        return *SceneObject::find(path);
    }
    static const std::string& textOf(std::string_view path) { return shown(path).get<Text>()->text; }
    static void push(std::string_view control) { tap(shown(control)); }
    /// Whether a finger would reach it.
    static bool isInReach(std::string_view control) {
        const auto hits = PointerEvents::rayCast(onScreen(shown(control)));
        return !hits.empty() && hits.front()->isWithin(shown(control));
    }
};

} // namespace tolvane
