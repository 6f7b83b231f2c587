/*
 * Turns recorded steps into text and back, one step to a line: the x and y of each point, then the
 * delay, then the name of a UI element. Both directions drop z, which is read back as 0.
 */
#include "shell/recorder/StepsFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace tolvane {
namespace {

// In the order of `UiElements`, since an index here is cast to that type and back.
constexpr std::array<std::string_view, 3> UiElementNames{"None", "Back", "Note"};

/// Takes what stands before the separator, and the separator, off the text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the limit keeps the removal from running
    // past its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<float> parseNumber(std::string_view field) {
    float number = 0;
    const char* const last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, number);
    // The whole field must be a number, so "1x" and an empty field fail, as do the infinities and
    // NaN that `from_chars` accepts.
    return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<RecordedStep> parseStep(std::string_view line) {
    std::vector<float> numbers;
    while (line.find(',') != line.npos) {
        const std::optional<float> number = parseNumber(takeUntil(line, ','));
        if (!number) return {};
        numbers.push_back(*number);
    }
    const auto name = std::ranges::find(UiElementNames, line);
    const std::size_t points = numbers.size() / 2;
    // A drag has its press, its release and at least one point between them.
    if (name == UiElementNames.end() || numbers.size() % 2 == 0 || points == 0 || points == 2) return {};

    RecordedStep step{{}, numbers.back(), points > 1, UiElements(name - UiElementNames.begin())};
    for (std::size_t i = 0; i < points; i++) step.stepClickLocations.push_back({numbers[2 * i], numbers[2 * i + 1], 0});
    return step;
}

} // namespace

std::string formatStep(const RecordedStep& step) {
    std::string line;
    for (Vec3 point : step.stepClickLocations) line += fmt::format("{},{},", point.x, point.y);
    return line + fmt::format("{},{}\n", step.delay, UiElementNames[std::size_t(step.uiElement)]);
}

// One bad line rejects the whole text, whereas an empty text gives an empty list.
std::optional<std::vector<RecordedStep>> parseSteps(std::string_view text) {
    std::vector<RecordedStep> steps;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        std::optional<RecordedStep> step = parseStep(line);
        if (!step) return {};
        steps.push_back(std::move(*step));
    }
    return steps;
}

} // namespace tolvane
