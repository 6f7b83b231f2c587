/*
 * Runs a level of timed keys, pies to be placed and weighed, and swinging lamps. Drag events time
 * the held keys and set the lamps' phases, taps move pies between hand, table and pans, and the
 * frame update turns the stored phases into motion and checks the pattern of light. These paths
 * meet only in the level's static state, which init must reset before any event arrives. A solved
 * puzzle stamps a door, lock or blocker, and that stamp both keeps the reward from repeating and
 * opens the way beyond. The same state goes through fields to be saved and loaded.
 */
#include "levels/episode1/15/Level15.h"

#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "engine/math/Functions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tolvane {
namespace {

// Fixes the second argument to true for every looping sound, so callers name only the distances
// and the volume they want to change.
Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

float frameTime() {
    return Time::delta();
}

/// A lamp of the hall: its key, its two lights, the presses it remembers, and what its figure moves.
struct Device {
    Element* button;
    // A reference to the level's own signal variable: the start of a press must outlive the
    // Device, which is built anew for each drag event.
    float& start;
    // A span, because the four histories hold four, four, five and six presses.
    std::span<float> history;
    std::span<const Level15::Press> figure;
    Element* shortLight;
    Element* longLight;
    Element* blocker;
    Element* camera;
    QuestName quest;
};

/// A table of the level's own answers: a save must hold the same, since the level reads no other.
template <class T, std::size_t N>
void answerTable(SaveBlock& block, const std::array<T, N>& table) {
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "an answer table has another length");
    for (const T& own : table) {
        // The copy starts as the level's own value, so the check below can fail only if the block
        // has put another one in its place.
        int stored = int(own);
        block.field(stored);
        block.require(stored == int(own), "an answer differs from the level's own");
    }
}

template <class T, std::size_t N>
void counted(SaveBlock& block, const std::array<T, N>&) {
    // Handles the length alone. The caller passes the entries itself, straight after this call.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "a table has another length");
}

template <std::size_t N>
void presses(SaveBlock& block, std::array<float, N>& history) {
    counted(block, history);
    for (float& press : history) {
        block.field(press);
        // Zero is a valid length, as a press may begin and end within one event. A NaN fails both
        // comparisons and is refused too.
        block.require(press == -1 || press >= 0, "a press has a negative length");
    }
}

/// The pies that lie on the table or the pans: no pie lies in two places at once.
bool eachPieOnce(std::span<const int> placed, std::span<const int> scales) {
    // The table stores a pie's number less one and the pans store the number itself, hence the
    // shift below. A 2 on the table and a 3 on a pan are both the third pie, so seen[2] becomes 2
    // and the check fails. The values must already be in range, because they are used as indices.
    std::array<int, Level15::PieCount> seen{};
    for (int pie : placed)
        if (pie >= 0) ++seen[std::size_t(pie)];
    for (int weight : scales)
        if (weight > 0) ++seen[std::size_t(weight - 1)];
    return std::ranges::all_of(seen, [](int count) { return count <= 1; });
}

} // namespace

// Compares press by press, with the lower bound included and the upper one not: 0.55 s counts as
// long, and 8 s fits nothing. Lengths of 0.2, 0.3, 0.1 and 0.9 s fit the first lamp's short,
// short, short, long.
bool Level15::matches(std::span<const float> presses, std::span<const Press> figure) {
    if (presses.size() != figure.size()) return false;
    for (std::size_t i = 0; i < figure.size(); ++i)
        if (!(presses[i] >= lowerBound(figure[i]) && presses[i] < upperBound(figure[i]))) return false;
    return true;
}

bool Level15::scalesValid(std::span<const int> notZero) {
    // The list holds pan indices, not weights, so each entry must lie from 0 to PanCount - 1.
    return std::ranges::none_of(notZero, [](int pan) { return scales[std::size_t(pan)] == 0; });
}

bool Level15::boardHolds(int board) {
    const auto [first, count] = boardPans[std::size_t(board)];
    std::array<int, 4> pans{};
    for (int k = 0; k < count; ++k) pans[std::size_t(k)] = first + k;
    // Only the first count entries are real. The rest are still 0 and would make a board of three
    // pans depend on pan 0. This test must also come first, because an empty board would otherwise
    // balance at 0 = 0.
    if (!scalesValid(std::span(pans).first(std::size_t(count)))) return false;
    const auto weight = [](const std::array<int, 2>& side) {
        int sum = 0;
        for (int pan : side)
            if (pan >= 0) sum += scales[std::size_t(pan)];
        return sum;
    };
    // On the first board, pie 3 on pan 0 against pies 1 and 2 on pans 1 and 2 gives 3 = 3. The
    // third board's difference is written as a sum, so pans 7 and 9 together must equal pan 8.
    return weight(boards[std::size_t(board)].left) == weight(boards[std::size_t(board)].right);
}

float Level15::swing(float t) {
    // The sine sets the rhythm and the divisor, growing with the square of the time, wears it
    // down. The result is odd in t, so a negative time leans the lamp to the other side. At t =
    // 0.35 it is about 0.97, and thousands of seconds from the stamp it is practically 0.
    return maths::sin(SwingPace * t) / (SwingDamping * t * t + 1);
}

void Level15::init() {
    CameraControls::cameraDistanceThreshold = 150;
    initLevel();
    initItems(itemKinds);
    // The help shows the quests in the order of their list, and all are open from the start.
    initQuests(quests, quests);

    // All of this state is static and outlives a visit to the level, so each start has to clear it
    // by hand.
    solvedGetPies = {};
    placed.fill(-1);
    scales.fill(0);
    signal1 = signal2 = signal3 = signal4 = -1;
    for (std::span<float> history : {std::span<float>(signals1), std::span<float>(signals2), std::span<float>(signals3),
                                     std::span<float>(signals4)})
        std::ranges::fill(history, -1.0f);
    // A stamp so far in the past leaves no visible swing, so the lamps hang still without a
    // special case in moveLamps.
    stamps.fill(Resting);
    setAxis(bList, Vec3::up, RepeatMode::Repeat);
    setAxis({rotatorHint1, rotatorHint2, rotatorHint3}, Vec3::up, RepeatMode::Repeat);

    camDeviceD->cameraCrane = deviceDCrane;
    camDeviceD->cameraType = CameraType::LookCraneHorizontal;
    // The crane's view turns while the finger is dragged: the key in its cab must still take the finger.
    button4->dragPriority = true;

    setHighlight(blinkShortList, -1);
    setHighlight(blinkLongList, -1);
    // Each of these is released by its own puzzle: the key by the lamps' light, the fifth pie by
    // the fourth signal, the chest by the last balance and the note by a secret order of the pies.
    setUsable({item_chestKeyPickup, item_pie5, chestZoom, note3}, false);
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
    initSounds();

    const SceneObject* sand = SceneObject::find("PParticlesSand");
    // The particles may be absent, so the pointer can be null and every later use tests it first.
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, looping(effect));
    };
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandWalk),          steps(camMain, camDeviceA, AudioLib::sandWalk),
        steps(camMain, camDeviceB, AudioLib::sandWalk),       steps(camMain, camDeviceC, AudioLib::sandRun),
        steps(camMain, camDeviceD, AudioLib::sandRun),        steps(camMain, camFront, AudioLib::sandWalk),
        steps(camFront, camTablePuzzle, AudioLib::stoneWalk), steps(camFront, camDeviceC, AudioLib::stoneRun),
        steps(camFront, camDeviceD, AudioLib::stoneRun),      steps(camFront, camDown1, AudioLib::stoneRun),
        steps(camDown1, camDown2, AudioLib::stoneWalk),       steps(camDown2, camBoard1, AudioLib::stoneWalk),
        steps(camDown2, camDown3, AudioLib::stoneRun),        steps(camDown3, camBoard2, AudioLib::stoneWalk),
        steps(camDown3, camDown4, AudioLib::stoneRun),        steps(camDown4, camBoard3, AudioLib::stoneWalk),
        steps(camDown4, camDown5, AudioLib::stoneRun),        steps(camDown5, camBoard4, AudioLib::stoneWalk),
        steps(camDown5, camDown6, AudioLib::stoneRun),        steps(camDown6, camBoard5, AudioLib::stoneWalk),
        steps(camDown6, camDown7, AudioLib::stoneRun),        steps(camDown7, camLaserPuzzle, AudioLib::sandRun),
        steps(camDown7, camDown8, AudioLib::sandRun),         steps(camDown7, camChest, AudioLib::sandRun),
    });
    CameraControls::pushCamera(camMain);
}

void Level15::initSounds() {
    for (Element* marker : rotatorHintList) marker->soundLoop = looping(AudioLib::stoneCaseSlide, 1, 18, 0.8f);
    for (Element* light : blinkShortList) light->soundActivate = Sound(AudioLib::lightSignalShort, 0.35f);
    for (Element* light : blinkLongList) light->soundActivate = Sound(AudioLib::lightSignalLong, 0.35f);
    blockerB->soundSlide = looping(AudioLib::hugeStoneSlide, 150, 350);
    for (Element* blocker : {blockerC, blockerD}) blocker->soundSlide = looping(AudioLib::hugeStoneSlide, 150, 550);
    blockerE->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop, 0.5f);
    setActivateSound(item_pieList, AudioLib::stoneClickShort);
    closed2->soundSlide = looping(AudioLib::hugeStoneSlide, 100, 150);
    for (Element* lock : lockList) lock->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 150);
    doorOne->soundSlide = looping(AudioLib::hugeStoneSlide, 100, 200);
    keyDoorR->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* lamp : bList) lamp->soundCustom = Sound(AudioLib::smallStoneSwing, 0.6f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
}

// Drags

void Level15::onDrag(InteractionEventType type) {
    readPresses(type);
    swingLamps(type);
}

bool Level15::handleTimedSignal(InteractionEventType type, Element* button, float& signal, std::span<float> signals,
                                std::span<const Press> signalKeys, Element* blinkShort, Element* blinkLong) {
    // Events for other keys leave this one's state alone, which lets the caller offer every event
    // to all four.
    if ((type != InteractionEventType::Drag && type != InteractionEventType::DragEnd) || !button->focused) return false;
    stateOffset(button, 4 * frameTime(), true);
    // Taken only on the first event of a hold, so later drag events do not restart the measure. If
    // the release is the first event seen, the duration is 0 and counts as a short press.
    if (signal == -1) signal = Time::now();
    if (type == InteractionEventType::Drag) return false;

    const float duration = Time::now() - signal;
    signal = -1;
    if (!signals.empty()) {
        // Drops the oldest press and makes room at the end: {-1, -1, 0.2, 0.3} followed by 0.9
        // becomes {-1, 0.2, 0.3, 0.9}. A wrong press therefore needs no reset, since it moves out
        // as new ones follow. The guard above matters because back() on an empty span is
        // undefined.
        std::shift_left(signals.begin(), signals.end(), 1);
        signals.back() = duration;
    }
    // A hold of 8 s or more still flashes the long light, though it fits no press in any figure.
    stampNow(duration >= 0 && duration < LongPressFrom ? blinkShort : blinkLong, 5);
    return matches(signals, signalKeys);
}

// A key measures how long it is held, on the application's clock, and its lamp shows the press short or long. A
// figure heard again later moves nothing more: its blocker has gone, and the fifth pie may lie on the table by then.
void Level15::readPresses(InteractionEventType type) {
    const Device devices[] = {
        {button1, signal1, signals1, signals1Keys, blinkShort1, blinkLong1, blockerB, camMain, Quest::SolveSimon1},
        {button2, signal2, signals2, signals2Keys, blinkShort2, blinkLong2, blockerC, camMain, Quest::SolveSimon2},
        {button3, signal3, signals3, signals3Keys, blinkShort3, blinkLong3, blockerD, camMain, Quest::SolveSimon3},
        {button4, signal4, signals4, signals4Keys, blinkShort4, blinkLong4, blockerE, camTablePuzzle,
         Quest::SolveSimon4},
    };
    for (const Device& device : devices) {
        // The order of the two tests matters: the blocker may be stamped only after the figure has
        // been heard, and the short circuit sees to that. A blocker already stamped skips the
        // reward and the quest.
        if (!handleTimedSignal(type, device.button, device.start, device.history, device.figure, device.shortLight,
                               device.longLight) ||
            !stampOnce(device.blocker, 0.5f, 0.25f))
            continue;
        if (device.blocker == blockerE) item_pie5->usable = true;
        reward({.camera = device.camera, .delay = 0.25f});
        solveQuest(device.quest);
    }
}

// A lamp held stands at the phase that the sideways drag gives it; let go, it swings from there and dies down. A
// gentle release starts it whole periods further into its decay, so it swings lower.
void Level15::swingLamps(InteractionEventType type) {
    const float now = Time::now();
    for (std::size_t i = 0; i < bList.size(); ++i) {
        if (!bList[i]->focused) continue;
        const float drag = CameraControls::difference.x * 0.5f;
        // Moves the stamp so that the time elapsed equals the drag itself. At the limit of 0.3 the
        // phase is 4.5 * 0.3 = 1.35, just short of the sine's peak at about 1.57, so the lamp
        // follows the finger without turning back.
        stamps[i] = now - std::clamp(drag, -0.3f, 0.3f);
        if (type != InteractionEventType::DragEnd) continue;
        // Uses the unclamped drag, so it can exceed 1; everything from 0.7 up keeps the full
        // swing. A drag of 0.06 gives 0.2 and starts two periods in. Whole periods leave the sine
        // unchanged, so the lamp does not jump to another phase. Three periods in, about 4.2 s,
        // the swing no longer exceeds WideSwing, so such a release never lights the lens.
        const float strength = std::abs(drag) / 0.3f;
        if (strength < 0.1f)
            stamps[i] -= 3 * SwingPeriod;
        else if (strength < 0.4f)
            stamps[i] -= 2 * SwingPeriod;
        else if (strength < 0.7f)
            stamps[i] -= SwingPeriod;
    }
}

// Taps

bool Level15::wayIsOpen() {
    const std::pair<const Element*, const Element*> barred[] = {
        {right, blockerB}, {backRight, blockerC}, {backLeft, blockerD}, {down1, closed2},
        {board2, lock1},   {board3, lock2},       {board4, lock3},      {board5, lock4},
    };
    // The first focused target decides by whether its bar has been stamped. Targets not listed
    // here, such as the way to the first lamp, have no bar and fall through to true.
    for (const auto& [target, bar] : barred)
        if (target->focused) return wasStamped(bar);
    return true;
}

void Level15::onTap() {
    if (noteRock->focused) stampNow(noteRock, 1);
    portalEnding.enterIfTapped();
    if (item_chestKeyPickup->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey);
    portalEnding.placeKey(Quest::UseKey);
    // The bar holds back only the camera's move. Pies are still handled by the call below,
    // whatever the answer.
    if (wayIsOpen()) followZooms(zooms);
    takePies();
}

void Level15::takePies() {
    for (int k = 1; k <= PieCount; ++k) {
        Element* pie = item_pieList[std::size_t(k - 1)];
        if (!pie->focused || !CameraControls::takeItem(pie, k)) continue;
        // A pie can be taken up many times, but its quest is solved only on the first.
        if (!solvedGetPies[std::size_t(k - 1)]) {
            solvedGetPies[std::size_t(k - 1)] = true;
            solveQuest(getPieQuests[k - 1]);
        }
    }
    int inUse = 0;
    for (int k = 1; k <= PieCount; ++k)
        if (usingItem(Items(k))) inUse = k;

    // Taking a pie away needs no check of the puzzles, because it leaves a -1 on the table or a 0
    // on a pan, and neither fits a solution.
    if (inUse == 0) {
        // With empty hands, a tap on a place or a pan takes its pie back.
        for (std::size_t i = 0; i < cList.size(); ++i)
            if (cList[i]->focused && placed[i] >= 0 && takeBack(placed[i] + 1)) placed[i] = -1;
        for (std::size_t i = 0; i < ssList.size(); ++i)
            if (ssList[i]->hit && scales[i] != 0 && takeBack(scales[i])) scales[i] = 0;
        return;
    }
    layOnTable(inUse);
    layOnPans(inUse);
    weighBoards();
}

bool Level15::takeBack(int pie) {
    // The result tells the caller whether the pie really went to hand. Only then may the caller
    // clear the place or the pan, or the pie would be lost from both.
    return CameraControls::takeItem(item_pieList[std::size_t(pie - 1)], pie);
}

namespace {

/// The pie's own piece goes where the place is, as it lies.
void layOn(Element* pie, const Element* place) {
    SceneObject& piece = *pie->gameObject;
    const SceneObject& spot = *place->gameObject;
    piece.setPosition(spot.position());
    piece.setRotation(spot.rotation());
    piece.setLocalScale(spot.localScale());
    pie->visible = true;
    // A pie that has been laid down no longer answers taps itself. It is taken back through its
    // place or pan, which keeps placed and scales in step with what is seen.
    pie->usable = false;
    CameraControls::removeUsedItem();
}

} // namespace

void Level15::layOnTable(int pie) {
    for (std::size_t i = 0; i < cList.size(); ++i) {
        if (!cList[i]->hit) continue;
        // A pie already there comes back to hand first; should there be no room for it, nothing moves.
        if (placed[i] >= 0 && !takeBack(placed[i] + 1)) continue;
        layOn(item_pieList[std::size_t(pie - 1)], cList[i]);
        placed[i] = pie - 1;
        Log::info(fmt::format("placed[{}] = {}", i, placed[i]));
    }
    // The order {3, 1, 4, 2, 0} means pies 4, 2, 5, 3 and 1 from the first place to the last. It
    // has no -1, so all five pies must lie on the table, including the one that the fourth lamp
    // frees. The comparison comes first, so closed1 is stamped only when the order is right.
    if (placed == correctPlaced && stampNow(closed1, 1)) {
        reward({.door = closed2, .camera = camActionDoorOpen});
        if (pParticlesSand) pParticlesSand->play();
        solveQuest(Quest::OpenClosed);
    }
    // Either of the two orders will do, and both share the flap's stamp.
    if ((placed == correctPlacedSecret || placed == correctPlacedSecret2) && stampNow(flap, 1, 0.5f)) {
        reward({.camera = camDeviceB, .duration = 2, .delay = 0.25f, .opens = {note3}});
    }
}

void Level15::layOnPans(int pie) {
    for (std::size_t j = 0; j < ssList.size(); ++j) {
        if (!ssList[j]->hit) continue;
        if (scales[j] != 0 && !takeBack(scales[j])) continue;
        layOn(item_pieList[std::size_t(pie - 1)], ssList[j]);
        // Stored without the shift used for the table, so that boardHolds can add the entries up
        // directly as weights.
        scales[j] = pie;
    }
}

// Each balance that weighs even opens the lock of the next once, and shows it; the last opens the vault's door.
void Level15::weighBoards() {
    constexpr QuestName solved[] = {Quest::SolveBoard1, Quest::SolveBoard2, Quest::SolveBoard3, Quest::SolveBoard4,
                                    Quest::SolveBoard5};
    for (int board = 0; board < 5; ++board) {
        // All the boards are weighed after each placing, whichever pan was touched. Five pies
        // cannot fill eighteen pans, so they have to be carried from board to board; a lock once
        // stamped does not depend on its board staying balanced.
        if (!boardHolds(board)) continue;
        Element* opens = board < 4 ? lockList[std::size_t(board)] : doorOne;
        if (!stampOnce(opens, 1, 0.5f)) continue;
        // The chest opens to taps only with the fifth board, for example with 1 + 4 = 2 + 3.
        if (board == 4) chestZoom->usable = true;
        reward({.camera = camActionBoardList[std::size_t(board)], .duration = 2, .delay = 0.25f});
        solveQuest(solved[board]);
    }
}

// Frames

void Level15::onUpdate() {
    // Speeds are per second and scaled by the frame's length, so they do not depend on the frame
    // rate. The middle marker turns against the other two.
    stateOffset(rotatorHint1, 0.2f * frameTime(), true);
    stateOffset(rotatorHint2, -0.2f * frameTime(), true);
    stateOffset(rotatorHint3, 0.2f * frameTime(), true);
    // A lamp flares when it is stamped and dies down as soon as it has reached its brightest.
    for (const ElementList* lights : {&blinkShortList, &blinkLongList})
        for (Element* light : *lights)
            if (light->current == 1) stampNow(light, -3);
    // Must run before openKeyDoors, which reads the visibility that this call sets for the same
    // frame.
    moveLamps();
    openKeyDoors();
    // A key that is let go rises at 8 a second, twice as fast as it sinks under the finger.
    for (Element* key : buttonList)
        if (!key->focused) stateOffset(key, -8 * frameTime(), true);
    portalEnding.update();
}

void Level15::moveLamps() {
    const float now = Time::now();
    for (std::size_t i = 0; i < bList.size(); ++i) {
        Element* lamp = bList[i];
        // Each frame starts from the resting look and changes it below if the swing is wide, so no
        // lamp keeps its light from an earlier frame.
        rsList[i]->visible = true;
        rList[i]->visible = false;
        const float before = lamp->current;
        // The position is worked out from the stamp each time rather than added up, so a changed
        // stamp takes effect at once and no error builds up.
        const float v = swing(now - stamps[i]);
        stateSet(lamp, SwingReach * v, true);
        // The lamp creaks on its way back from a wide swing.
        const float after = lamp->current;
        // The test for a playing sound keeps the creak from starting again on each frame of the
        // way back.
        if (((v > 0.4f && after < before) || (v < -0.4f && after > before)) && !lamp->soundCustom->isPlaying())
            AudioPlayer::play(lamp->soundCustom);
        if (std::abs(v) > WideSwing) {
            rsList[i]->visible = false;
            rList[i]->visible = true;
        }
    }
}

void Level15::openKeyDoors() {
    // One lamp out of step is enough to stop here. The lamps at indices 2, 4, 6 and 8 must be
    // beyond WideSwing in the same frame while the other five are not. As a swing passes through
    // the middle its light goes out, so the four have to move nearly together.
    for (std::size_t i = 0; i < rList.size(); ++i)
        if (rList[i]->visible != (lightPattern[i] == 1)) return;
    if (!stampNow(keyDoorR, 0.5f)) return;
    reward({.door = keyDoorL,
            .direction = 0.5f,
            .camera = camActionLaserPuzzle,
            .quest = Quest::SolveLight,
            .opens = {item_chestKeyPickup}});
}

// The calls carry no names, so their order and types are the layout of the save. Changing either
// changes what a stored save means.
void Level15::fields(SaveBlock& block) {
    int count = PieCount;
    block.field(count);
    block.require(count == PieCount, "another number of pies");
    for (bool& got : solvedGetPies) block.field(got);

    // Generic in its parameters because the histories and figures differ in length from key to
    // key.
    const auto device = [&](float& start, auto& history, const auto& figure) {
        block.field(start);
        block.require(start == -1 || start >= 0, "a press began before the program");
        presses(block, history);
        answerTable(block, figure);
    };
    device(signal1, signals1, signals1Keys);
    device(signal2, signals2, signals2Keys);
    device(signal3, signals3, signals3Keys);
    device(signal4, signals4, signals4Keys);

    counted(block, stamps);
    for (float& stamp : stamps) block.field(stamp);

    counted(block, placed);
    // The range checks on placed and scales come before eachPieOnce, which uses the values as
    // indices.
    for (int& pie : placed) block.ranged(pie, -1, PieCount - 1);
    answerTable(block, correctPlaced);
    answerTable(block, correctPlacedSecret);
    answerTable(block, correctPlacedSecret2);
    counted(block, scales);
    for (int& weight : scales) block.ranged(weight, 0, PieCount);
    block.require(eachPieOnce(placed, scales), "a pie lies in two places");

    // Presses and swings were timed on the application's clock, which starts again with the program: a key held when
    // the game was left is let go with it, and every lamp hangs still.
    if (block.loading()) {
        // The histories are kept, since they hold lengths of presses and not moments on the clock.
        // A figure begun before saving can be finished after loading.
        signal1 = signal2 = signal3 = signal4 = -1;
        stamps.fill(Resting);
    }
}

} // namespace tolvane
