#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

bool lit(const Element* lamp) {
    return LevelBase::closeEnough(lamp->current, 1);
}

bool full(const Element* gauge) {
    return LevelBase::closeEnough(gauge->current, 1);
}

} // namespace

// The valve on the pipe feeds the channel whose lamp is lit; the channels must be filled from the last to the first,
// and any filled too early lets all three run dry.

int Level157::I3FedChannel() {
    for (std::size_t k = 0; k < I3HighlightList.size(); ++k)
        if (lit(I3HighlightList[k])) return int(k);
    return -1;
}

void Level157::placeValve() {
    placeItem(Items::Valve, I3ValveTarget, valvePlaced);
}

float Level157::dragValve(InteractionEventType type) {
    if (!valvePlaced->focused) return 0;
    const float turned = dragRotate(type, I3ValveTarget, true, 1, 20);
    if (const int channel = I3FedChannel(); channel >= 0)
        stateOffset(I3ProgressList[std::size_t(channel)], turned * I3FillPerTurn, true);
    return turned;
}

void Level157::updateI3() {
    // The first channel's lamp lights as the level starts.
    stampOnce(I3Highlight0, 1, 0);
    springBack(I3Button);
    const ElementList& gauge = I3ProgressList;
    if (full(gauge[0])) {
        if (full(gauge[1]) && full(gauge[2]))
            releaseCannonball();
        else
            I3ResetTime = LevelTime::time;
    }
    if (full(gauge[1]) && !full(gauge[2])) I3ResetTime = LevelTime::time;
    if (LevelTime::time < I3ResetTime + I3DrainTime)
        for (Element* each : gauge) stateOffset(each, -LevelTime::deltaTime, true);
    for (Element* each : gauge) each->gameObject->setLocalScale(lerp(Vec3{1, 1, 0}, Vec3{1, 1, 1}, each->current));
}

void Level157::releaseCannonball() {
    if (!stampOnce(CannonballPickup, 1, 0.5f)) return;
    CannonballPickup->usable = true;
}

// The button moves the light on to the next channel, round to the first.
void Level157::tapI3Button() {
    if (wasStamped(CannonballPickup) || !pressButton(I3Button)) return;
    const int channel = I3FedChannel();
    if (channel < 0) return;
    stampNow(I3HighlightList[std::size_t(channel)], -4, 0);
    stampNow(I3HighlightList[std::size_t((channel + 1) % 3)], 4, 0);
}

bool Level157::takeCannonball() {
    return pickUp(CannonballPickup, Items::CannonBall, Quest::PlaceValve_SolvePuzzleI3_GetCannonBall);
}

} // namespace tolvane
