/*
 * Turns six wheels by six levers until each shows its first glyph, which opens the traps over the
 * portal key. dragLevers moves a lever, updateLevers turns a full pull into one step of
 * BigCurrent, and updateWheels lets the wheels travel to the stops those values name. The hint
 * glyphs drift on their own and change their loop once the third recorder is solved.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/187/Level187.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float LeverRest = 0.5f;
// The paces repeat after six glyphs, so glyph 7 drifts at 1.2 like glyph 1.
constexpr float HintPaces[] = {1.0f, 1.2f, 0.8f, 1.1f, 0.9f, 1.3f};

} // namespace

void Level187::initWheels() {
    BigCurrent = {1, 3, 2, 1, 4, 3};
    hotspots2 = regularHotspots(2);
    hotspots5 = regularHotspots(WheelGlyphs);
    for (Element* lever : Big1HandleList) stateSet(lever, LeverRest);
    for (Element* drum : MatrixList) drum->repeatMode = RepeatMode::Repeat;
}

void Level187::dragLevers(InteractionEventType type) {
    for (Element* lever : Big1HandleList)
        if (lever->focused && (type == InteractionEventType::Drag || !closeEnough(lever->current, LeverRest)))
            stateOffset(lever, CameraControls::differenceFrame.y * 0.6f, true);
}

// At either end a lever slips out of the hand, so one pull is one step.
void Level187::updateLevers() {
    for (int i = 0; i < int(Big1HandleList.size()); ++i) {
        Element* lever = Big1HandleList[i];
        if (!lever->focused) {
            // A lever let go at an end leaves it here in the next frame, before the test below, so
            // it does not step twice.
            moveTowardsHotspot(lever, hotspots2[1], 2 * LevelTime::deltaTime);
            lever->commited = lever->current;
        }
        if (!isAtStart(lever) && !isAtEnd(lever)) continue;
        lever->focused = lever->hit = false;
        stateSet(lever, lever->current);
        stepWheel(i, isAtEnd(lever));
    }
}

void Level187::stepWheel(int wheel, bool forwards) {
    int& value = BigCurrent[wheel];
    if (forwards) {
        // From glyph 4 the value goes to 5, the full turn, which updateWheels replaces with 0 on
        // arrival.
        value = (value + 1) % (WheelGlyphs + 1);
    } else if (value > 0) {
        --value;
    } else {
        // Going back from glyph 0, the wheel is first put at the full turn, so it rolls on to
        // glyph 4 at 0.8 instead of running through the others.
        stateSet(BigGlyphList[wheel], 1);
        value = WheelGlyphs - 1;
    }
}

void Level187::driftHintGlyphs() {
    const bool released = wasStamped(B3Stand);
    const HintLoop loop = released ? HighLoop : LowLoop;
    for (std::size_t i = 0; i < HintGlyphList.size(); ++i) {
        Element* glyph = HintGlyphList[i];
        const float speed = released && glyph->current > 0.6f ? 0.1f : 0.3f;
        stateOffset(glyph, speed * HintPaces[i % std::size(HintPaces)] * LevelTime::deltaTime, true);
        // On the low loop a glyph at 0.31 drops to 0.02; on the high one a glyph just past 0.99
        // drops to about 0.69.
        if (glyph->current > loop.end) stateOffset(glyph, -loop.length, true);
    }
}

void Level187::updateWheels() {
    for (std::size_t i = 0; i < BigGlyphList.size(); ++i) {
        moveTowardsHotspot(BigGlyphList[i], hotspots5[BigCurrent[i]], LevelTime::deltaTime);
        // Wait until the wheel has arrived: taking the value 5 back to 0 earlier would make it run
        // backwards.
        if (BigCurrent[i] != WheelGlyphs || !isAtEnd(BigGlyphList[i])) continue;
        stateSet(BigGlyphList[i], 0);
        BigCurrent[i] = 0;
    }
    const bool allHome = std::ranges::all_of(BigCurrent, [](int value) { return value == 0; });
    if (allHome && stampOnce(BigTrap0, 1, 0.5f)) stampNow(BigTrap1, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(BigTrap0);
}

} // namespace tolvane
