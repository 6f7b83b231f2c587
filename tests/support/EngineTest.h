/*
 * Gives tests a base that loads scenes: enter() requests a scene and applies the request at once,
 * without a step of the loop, and the destructor resets the loop.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

namespace engine {

/// Leaves no object behind.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { Loop::reset(); }

    static void enter(std::string_view scene) {
        Scenes::load(scene);
        Loop::applyLoads();
    }
};

// A NaN distance fails too, since no comparison with it holds.
inline testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace engine
