/*
 * Works out the values behind a level's objects as they are dragged, animated by the clock or
 * pulled to stops. Offsets, timed animation and steps towards a stop end in `stateSet`, which fits
 * the value to its bounds and moves the target with it. `stampNow` records when and from where an
 * animation starts, and `stateAnimate01` derives the value from that in later frames. Offsets are
 * measured from the committed value and `pickHotspot` chooses by it, so the moment of committing
 * decides both.
 */
#include "core/LevelBase.h"

#include "core/controller/Steps.h"
#include "engine/render/Renderer.h"

namespace tolvane {
namespace {

// `Repeat` treats the maximum as the minimum: with bounds 0 and 1, 1.25 becomes 0.25 and 1 becomes
// 0.
float fitted(const ConstraintState& state, float value) {
    if (state.repeatMode == RepeatMode::Clamp) return clamp(value, state.min, state.max);
    return state.min + wrap(value - state.min, state.max - state.min);
}

int nearestHotspot(float value, LevelBase::HotspotSpan hotspots) {
    int nearest = hotspots.empty() ? -1 : 0;
    float bestScore = Infinity;
    for (int i = 0; i < std::ssize(hotspots); ++i) {
        const float gap = std::abs(value - hotspots[i].position);
        // Without the test for zero, a value exactly on a stop of radius 0 would score NaN, which
        // never compares as smaller.
        const float score = gap == 0 ? 0 : gap / hotspots[i].radius;
        if (score < bestScore) {
            nearest = i;
            bestScore = score;
        }
    }
    return nearest;
}

} // namespace

void LevelBase::stateSet(ConstraintState* state, float current, bool commit) {
    state->current = state->target = fitted(*state, current);
    if (commit) state->commited = state->current;
}

// `change` is the whole offset since the last commit, not this frame's share: from a committed
// 0.5, uncommitted calls with 0.1 and then 0.3 lead to 0.6 and 0.8, and the second returns 0.2.
float LevelBase::stateOffset(ConstraintState* state, float change, bool commit) {
    const float before = state->current;
    stateSet(state, state->commited + change, commit);
    return state->current - before;
}

// Unless `exact`, it reports arrival from less than 0.01 away, so a caller that stops then leaves
// the value slightly short.
bool LevelBase::stateTowards(Element* element, float target, float speed, bool commit, bool exact) {
    stateSet(element, moveTowards(element->current, target, speed * LevelTime::deltaTime), commit);
    return exact ? element->current == target : closeEnough(element->current, target);
}

// The committed value is not refitted, so it can lie outside the new bounds until the next commit.
void LevelBase::boundsSet(ConstraintState* state, float min, float max) {
    if (!std::isnan(min)) state->min = min;
    if (!std::isnan(max)) state->max = max;
    state->current = fitted(*state, state->current);
    state->target = fitted(*state, state->target);
}

// A repeated call with the same speed changes nothing, so it can be made in every frame. Another
// speed restarts the clock from the value reached so far, which lets an animation reverse midway
// without a jump.
bool LevelBase::stampNow(Element* element, float direction, float delay) {
    if (wasStamped(element) && element->direction == direction) return false;
    element->direction = direction;
    element->delay = delay;
    element->stamp = LevelTime::time;
    element->currentAtStamp = element->current;
    if (element->soundSkipPlays > 0)
        --element->soundSkipPlays;
    else
        controller::playUnlessPlaying(element->soundActivate);
    return true;
}

bool LevelBase::unstamp(Element* element) {
    if (!wasStamped(element)) return false;
    element->stamp = -1;
    return true;
}

bool LevelBase::isAnimating(const Element* element) {
    if (element->stamp <= 0) return false;
    if (element->repeatMode == RepeatMode::Repeat) return true;
    // The end is one unit on, fitted: from 0.25 within 0 and 1 it is 1, not 1.25. A delay still
    // running counts as animating, as the value has not left its start.
    return element->current != fitted(*element, element->currentAtStamp + sign(element->direction));
}

void LevelBase::stateAnimate01(Element* element, bool commit) {
    if (!wasStamped(element)) return;
    if (element->paused) {
        // Moving the stamp along with the clock freezes the elapsed time, so the value resumes
        // where it paused.
        element->stamp += LevelTime::deltaTime;
        return;
    }
    const float before = element->current;
    // During the delay the difference is negative and would move the value backwards. Stamped at
    // 10 with delay 1 and speed 0.5, a value from 0 stays there until 11 and reaches 1 at 13.
    const float movingFor = std::max(LevelTime::time - element->stamp - element->delay, 0.0f);
    stateSet(element, element->currentAtStamp + movingFor * element->direction, commit);
    if (element->animateMaterialTo != 0 && element->current != before) syncHighlightMaterial(element);
}

void LevelBase::syncHighlightMaterial(Element* element) {
    MeshRenderer* renderer = element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    const std::vector<float>& original = element->originalHighlight;
    for (int i = 0; i < renderer->materialCount(); ++i) {
        // Blending starts from the stored highlight, so repeated calls do not add up: 0.2 at rest
        // and a goal of 1 give 0.6 at a value of 0.5.
        const float atRest = i < std::ssize(original) ? original[i] : renderer->sharedMaterial(i)->highlight;
        renderer->ownMaterial(i).highlight = lerp(atRest, element->animateMaterialTo, element->current);
    }
}

void LevelBase::stampTimer(float& timestamp) {
    if (!timerActive(timestamp)) timestamp = LevelTime::time;
}

bool LevelBase::waitForTimer(float& timestamp, float waitTime, bool once) {
    if (!timerActive(timestamp) || timeElapsedTimer(timestamp) <= waitTime) return false;
    if (once) timestamp = -1;
    return true;
}

Hotspots LevelBase::regularHotspots(int count) {
    const float spacing = 1 / float(count);
    Hotspots hotspots;
    for (int i = 0; i < count; ++i) hotspots.push_back({float(i) * spacing, spacing / 2});
    // Exactly 1, whatever the rounding, so that a turning value wraps there.
    hotspots.push_back({1, spacing / 2});
    return hotspots;
}

int LevelBase::pickHotspotIndex(const ConstraintState* state, HotspotSpan hotspots) {
    return nearestHotspot(state->commited, hotspots);
}

int LevelBase::pickCurrentHotspotIndex(const ConstraintState* state, HotspotSpan hotspots) {
    return nearestHotspot(state->current, hotspots);
}

const Hotspot* LevelBase::pickHotspot(const ConstraintState* state, HotspotSpan hotspots) {
    return hotspots.empty() ? nullptr : &hotspots[pickHotspotIndex(state, hotspots)];
}

// Exact comparison works because arriving stores the stop's own position. A turning value that
// arrives at 1 is stored as 0 and so selects the stop at 0.
int LevelBase::selectedHotspot(const ConstraintState* state, HotspotSpan hotspots) {
    if (state->commited != state->current) return -1;
    for (int i = 0; i < std::ssize(hotspots); ++i)
        if (hotspots[i].position == state->commited) return i;
    return -1;
}

void LevelBase::currentToHotspot(ConstraintState* state, const Hotspot& hotspot) {
    state->current = state->commited = hotspot.position;
}

void LevelBase::currentToHotspot(ConstraintState* state, const Hotspot* hotspot) {
    if (hotspot) currentToHotspot(state, *hotspot);
}

// The early return looks at the committed value, so a drag must be committed before a stop can
// pull it back.
void LevelBase::moveTowardsHotspot(Element* element, const Hotspot& hotspot, float delta) {
    if (element->commited == hotspot.position || delta == 0) return;
    // Landing exactly counts as arriving: at 1 a turning value would otherwise wrap and go round again.
    const float next = moveTowards(element->current, hotspot.position, std::abs(delta));
    const bool arrived = next == hotspot.position;
    stateSet(element, next, arrived);
    if (arrived) controller::playUnlessPlaying(element->soundHotspot);
}

void LevelBase::moveTowardsHotspot(Element* element, const Hotspot* hotspot, float delta) {
    if (hotspot) moveTowardsHotspot(element, *hotspot, delta);
}

// The committed value stays put until arrival, so the same stop is picked in each frame of the
// way.
void LevelBase::snapToHotspot(Element* element, HotspotSpan hotspots, float speed) {
    moveTowardsHotspot(element, pickHotspot(element, hotspots), speed * LevelTime::deltaTime);
}

void LevelBase::registerPortalSounds(Element* portal, Element* insertedKey, Element* energy) {
    portal->soundLoop = Sound(AudioLib::portalAmbience, true);
    insertedKey->soundActivate = Sound(AudioLib::gateStoneInsert);
    energy->soundActivate = Sound(AudioLib::portalOpen);
}

} // namespace tolvane
