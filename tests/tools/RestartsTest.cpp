/*
 * Checks how a restart choice is read from text and which steps it then picks. Parsing runs
 * through a table of texts, with nullopt for a refused one, and picking is judged by counting over
 * a long run of steps.
 */
#include "tools/dev/Restarts.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(RestartSteps, ReadsAllOrASeedAndAFraction) {
    // A fraction of 1 is allowed and 0 is refused, and "all" reads the same as "0:1".
    const std::pair<std::string_view, std::optional<RestartSteps>> cases[] = {
        {"all", RestartSteps{0, 1}}, {"27:0.25", RestartSteps{27, 0.25}},
        {"0:1", RestartSteps{0, 1}}, {"27:0", std::nullopt},
        {"27:1.5", std::nullopt},    {"27:-0.5", std::nullopt},
        {"27:nan", std::nullopt},    {":0.5", std::nullopt},
        {"27:", std::nullopt},       {"27", std::nullopt},
        {"x:0.5", std::nullopt},     {"27:0.5x", std::nullopt},
        {"-1:0.5", std::nullopt},    {"All", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<RestartSteps> read = parseRestartSteps(text);
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (!read) continue;
        EXPECT_EQ(read->seed, expected->seed) << text;
        EXPECT_EQ(read->fraction, expected->fraction) << text;
    }
}

// A seed picks about its fraction of the steps, the same ones each time, and another seed picks others.
TEST(RestartSteps, ASeedPicksItsShareOfStepsAlwaysTheSame) {
    constexpr int Steps = 4000;
    const RestartSteps some{7, 0.2}, again{7, 0.2}, other{8, 0.2}, all{};
    int picked = 0, shared = 0;
    for (int step = 1; step <= Steps; ++step) {
        EXPECT_EQ(some.picks(step), again.picks(step));
        EXPECT_TRUE(all.picks(step));
        picked += some.picks(step);
        shared += some.picks(step) && other.picks(step);
    }
    // About 800 of the 4000 steps, give or take 120.
    EXPECT_NEAR(picked, Steps * 0.2, Steps * 0.03);
    // Independent picks of a fifth each share a twenty-fifth, about 160 steps; were the seed
    // ignored, all 800 or so would be shared.
    EXPECT_NEAR(shared, Steps * 0.04, Steps * 0.02);
}

} // namespace
} // namespace tolvane
