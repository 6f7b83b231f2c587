/*
 * Runs a level in which weight frames, token boards, a turning disc and a hook are solved to open
 * the way to a portal. Input events move or place parts; onUpdate then glides released parts to
 * their stops, tests for solutions and starts the animations. An element's stamp doubles as the
 * record that a step is done, while usable and visible flags gate what can be tapped next.
 * initState has to fill the four frames before an event, an update or a save reaches them through
 * frame().
 */
#include "levels/episode3/45/Level45.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float TokenGlide = 0.5f, DiscTurn = 0.2f, PullGlide = 0.25f;
// The sign gives the direction: tapDiscButtons stamps a button with +3 to press it in, updateDisc
// with -3 to let it out.
constexpr float ButtonPress = 3;

Sound quiet(const SoundEffect& effect, float volume) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, volume);
}

// Reads a token by the same stop list that updateTokens glides it along, so a board's code is
// compared in stop numbers and not in raw positions.
int tokenStop(const Element* token) {
    return LevelBase::pickHotspotIndex(token, Level45::doorSliderHotspots);
}

// Token i is held against code[i], so the order of the list matters. The loop runs over the code's
// length, and the list must hold at least that many tokens.
template <std::size_t N>
bool tokensAt(const ElementList& tokens, const std::array<int, N>& code) {
    for (std::size_t i = 0; i < N; ++i)
        if (tokenStop(tokens[i]) != code[i]) return false;
    return true;
}

} // namespace

// The index must be 0 to 3 and is not checked. The first star follows the pointer, the second
// opens the optional, which must already have been filled by initState.
Level45::WeightsPuzzle& Level45::frame(int index) {
    std::optional<WeightsPuzzle>* frames[] = {&weightsPuzzle1, &weightsPuzzle2, &weightsPuzzle3, &weightsPuzzle4};
    return **frames[index];
}

// Built anew for each call, so nothing kept in the returned object itself lasts from one call to
// the next.
PortalEnding Level45::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalFinish, Items::PortalKey);
}

void Level45::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    for (Element* button : p2aBList) button->animateMaterialTo = 1;
    CameraControls::pushCamera(camMain);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::snowWalk},
                             {camMain, camP1a, AudioLib::snowWalk},
                             {camP1a, camFork1, AudioLib::snowWalk},
                             {camFork1, camP1, AudioLib::snowWalk},
                             {camFork1, camRocks, AudioLib::snowWalk},
                             {camRocks, camBalconyVia1, AudioLib::snowWalk},
                             {camBalconyVia1, camBalcony, AudioLib::rockWalk},
                             {camBalcony, camFork2, AudioLib::rockWalk},
                             {camFork2, camP2, AudioLib::snowWalk},
                             {camFork2, camWallDescent, AudioLib::snowWalk},
                             {camWallDescent, camPick1Spot, AudioLib::climbing1},
                             {camPick1Spot, camFork3, AudioLib::climbing2},
                             {camFork3, camP2a, AudioLib::snowWalk},
                             {camFork3, camP3, AudioLib::snowWalk},
                             {camP3, camFork5, AudioLib::snowWalkDeep},
                             {camFork5, camP4, AudioLib::snowWalkDeep},
                             {camFork5, camGround, AudioLib::snowWalkDeep},
                             {camGround, camPortal, AudioLib::snowWalk},
                             {camPortal, camPortalFinish, AudioLib::snowWalk},
                         });
}

void Level45::initState() {
    // The spelled-out return type hands back the table's own row; a plain auto would copy it at
    // each call.
    const auto rules = [](int index) -> const FrameRules& { return frameRules[std::size_t(index)]; };
    const auto build = [&](std::optional<WeightsPuzzle>& frame, int index, ElementList handles,
                           WeightsPuzzle::SlotGrid slots, WeightsPuzzle::WeightGrid weights, ElementList sticks) {
        // emplace destroys a frame that is already there, so running initState again starts each
        // puzzle afresh.
        frame.emplace(std::move(handles), std::move(slots), std::move(weights), std::move(sticks),
                      rules(index).numLevels, rules(index).startingPositions, LargeWeight, rules(index).solution);
    };
    // The first frame has a pull for each stick and no slots, so it is worked without weights. In
    // all four frames nullptr or an empty list marks a place that has no such part.
    build(weightsPuzzle1, 0, {p1Pull1, p1Pull2, p1Pull3, p1Pull4},
          {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}},
          {{{}, {}}, {{}, {}}, {{}, {}}, {{}, {}}}, {p1Stick1, p1Stick2, p1Stick3, p1Stick4});
    // A stick here has either a pull or two slots: the middle one is pulled, the outer two are
    // weighted. Each slot lists two elements, one for each look of a weight.
    build(weightsPuzzle2, 1, {nullptr, p2Pull2, nullptr},
          {{p2Slot11, p2Slot12}, {nullptr, nullptr}, {p2Slot31, p2Slot32}},
          {{{{p2s11w1, p2s11w3}}, {{p2s12w1, p2s12w3}}}, {{}, {}}, {{{p2s31w1, p2s31w3}}, {{p2s32w1, p2s32w3}}}},
          {p2Stick1, p2Stick2, p2Stick3});
    build(weightsPuzzle3, 2, {p3Pull1, nullptr, nullptr},
          {{nullptr, nullptr}, {p3Slot21, p3Slot22}, {p3Slot31, p3Slot32}},
          {{{}, {}}, {{{p3s21w1, p3s21w3}}, {{p3s22w1, p3s22w3}}}, {{{p3s31w1, p3s31w3}}, {{p3s32w1, p3s32w3}}}},
          {p3Stick1, p3Stick2, p3Stick3});
    // The first stick of this frame has neither pull nor slots, but still needs its empty entries
    // so that the rows stay in step with the sticks.
    build(weightsPuzzle4, 3, {nullptr, p4Pull2, nullptr, nullptr},
          {{nullptr, nullptr}, {nullptr, nullptr}, {p4Slot31, p4Slot32}, {p4Slot41, p4Slot42}},
          {{{}, {}},
           {{}, {}},
           {{{p4s31w1, p4s31w3}}, {{p4s32w1, p4s32w3}}},
           {{{p4s41w1, p4s41w3}}, {{p4s42w1, p4s42w3}}}},
          {p4Stick1, p4Stick2, p4Stick3, p4Stick4});
    placedSecretWeights.clear();
    // The outer index is the place on the hook, counted from the first weight hung; the inner one
    // is the look, 1 for LargeWeight and 0 for the others.
    secretVisuals = {secret1_List, secret2_List, secret3_List};
    secretHotspots = regularHotspots(5);

    // These are the gates of the level: each is made usable again by the step that earns it, such
    // as fork5Zoom by the third frame or balconyZoom by the spent stick.
    setUsable({note3, fork1Zoom, balconyZoom, pick1SpotZoom, pick2SpotZoom, fork5Zoom, item_w1, p1RewardPickup,
               p2RewardPickup, p2aRewardPickup, p4RewardPickup},
              false);
    zadnji->visible = false;
    doorSliderHotspots = regularHotspots(4);
    doorRotatorHotspots = regularHotspots(10);
    // The index runs from 0 to 10, with both ends standing for the same pose, so the disc starts
    // at the middle stop.
    doorRotatorPuzzleCurrentHotspot = 5;

    // For the stick, the picks and the key, visible also means "already placed": the tap code
    // reads it to refuse a second one.
    setVisible({stickPlaced, pick1Placed, pick2Placed, keyPlaced, portalKeyPlaced, secret1_1, secret1_2, secret2_1,
                secret2_2, secret3_1, secret3_2},
               false);
}

void Level45::initSounds() {
    setSlideSound({hookSecret, noteHider, p1aToken1, p1aToken2, p1aToken3}, AudioLib::rockSlide_04_T3);
    setActivateSound({p1aBoard, keyDoor}, AudioLib::doorLarge_01_T3);
    setActivateSound({pick1Placed, pick2Placed}, AudioLib::icePick_T3);
    setActivateSound(keyPlaced, AudioLib::useSmall_01_T3);
    setSlideSound(keyPlaced, AudioLib::rockSlide_03_T3);
    setSlideSound(p2aR, AudioLib::rockSlide_07_T3);
    setSlideSound({empP1, empP2, empP3}, AudioLib::rockSlide_02_T3);
    setSlideSound(empP4, AudioLib::rockSlide_01_T3);
    setActivateSound({p2s31w1, p2s32w1, p2s31w3, p2s32w3, p2s11w1, p2s12w1, p2s11w3, p2s12w3,
                      p3s31w1, p3s32w1, p3s31w3, p3s32w3, p3s21w1, p3s22w1, p3s21w3, p3s22w3,
                      p4s41w1, p4s42w1, p4s41w3, p4s42w3, p4s31w1, p4s32w1, p4s31w3, p4s32w3},
                     AudioLib::stoneButtonPress);
    setActivateSound(stickPlaced, AudioLib::crowbar);
    rock->soundActivate = Sound(AudioLib::avalanche, false, Sound::DEFAULT_MIN_DISTANCE, 1000, 0.5f);
    for (const ElementList* sticks : {&p1StickList, &p2StickList, &p3StickList, &p4StickList})
        for (Element* stick : *sticks) stick->soundSlide = quiet(AudioLib::ropeSlide, 0.2f);
    setSlideSound(p2aBList, AudioLib::rockDragShort);
    setSlideSound(p2aTokenList, AudioLib::rockSlide_04_T3);
    setSlideSound(p2aDoor, AudioLib::rockSlide_04_T3);
}

// Gives the item number of the weight in use, or -1 for none. Callers test for zero or more, and
// the hook stores and saves this same number.
int Level45::selectedWeight() {
    for (Items weight : {Items::Weight3, Items::Weight1n2, Items::Weight1})
        if (usingItem(weight)) return int(weight);
    return -1;
}

void Level45::onEveryEvent(InteractionEventType type) {
    routeToFrames(type);
}

// The first frame is done with once it has given its stick; the third hangs behind the key door until it opens.
void Level45::routeToFrames(InteractionEventType type) {
    const int weight = selectedWeight();
    // After empP1 is stamped this frame gets no more events, and onDrag moves its sticks instead.
    bool placed = !wasStamped(empP1) && frame(0).Process(type, weight);
    // Once a frame has taken the weight, the later ones do not see the event, so one weight cannot
    // be placed twice.
    if (!placed) placed = frame(1).Process(type, weight);
    if (!placed && wasStamped(keyDoor)) placed = frame(2).Process(type, weight);
    if (!placed) placed = frame(3).Process(type, weight);
    if (placed) CameraControls::removeUsedItem();
}

void Level45::onDrag(InteractionEventType type) {
    // Only the end of the drag commits the offset; until then it is passed on as provisional.
    const bool commit = type == InteractionEventType::DragEnd;
    for (const ElementList* tokens : {&p1aTokenList, &p2aTokenList})
        for (Element* token : *tokens)
            if (token->focused) stateOffset(token, CameraControls::difference.x * TokenGain, commit);
    // Once the first frame has given its stick, its pulls move its sticks freely again: the hook's pattern.
    if (!wasStamped(empP1)) return;
    // The focus is on the pull but the stick is what moves, so the two lists must keep the same
    // order.
    for (std::size_t i = 0; i < p1PullList.size(); ++i)
        if (p1PullList[i]->focused) stateOffset(p1StickList[i], CameraControls::difference.y * PullGain, commit);
}

void Level45::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();

    // The quest needs both item_w1 and item_w3, in either order: each pick-up checks that the
    // other is already gone.
    if (pickUp(item_w1, Items::Weight1) && !item_w3->visible) solveQuest(Quest::PickUpWeights);
    if (pickUp(p1RewardPickup, Items::Stick)) p1RewardPickup->usable = false;
    // The frame holds two picks, given one a tap; which is left follows from the first one's pick-up.
    if (!firstPickTaken()) {
        // The result is ignored here, so the spot stays usable for the second pick, and the else
        // keeps one tap from giving both.
        pickUp(p2RewardPickup, Items::Pick1);
    } else if (pickUp(p2RewardPickup, Items::Pick2)) {
        p2RewardPickup->usable = false;
    }
    if (pickUp(p4RewardPickup, Items::PortalKey, Quest::GetKey)) p4RewardPickup->usable = false;
    if (pickUp(p2aRewardPickup, Items::Key, Quest::GetDoorKey)) p2aRewardPickup->usable = false;
    if (pickUp(item_w3, Items::Weight3) && !item_w1->visible) solveQuest(Quest::PickUpWeights);
    pickUp(item_w1n2, Items::Weight1n2);

    if (rockInteract->focused) {
        // Moving the rock takes two taps: one with the stick in use sets it in place, and a later
        // one without it works the lever.
        if (usingItem(Items::Stick)) {
            if (!wasStamped(rock) && !stickPlaced->visible) {
                stickPlaced->visible = true;
                CameraControls::removeUsedItem();
            }
        } else if (stickPlaced->visible) {
            stampNow(stickPlaced, 0.95f, 0);
            stampNow(rock, 0.5f, 0.25f);
            rockInteract->usable = false;
            solveQuest(Quest::MoveRock);
        }
    }

    tapPicks();
    if (keyBase->focused && usingItem(Items::Key) && !keyPlaced->visible) {
        keyPlaced->visible = true;
        CameraControls::removeUsedItem();
        // This starts a chain: onUpdate sees the key come to rest and opens keyDoor, whose stamp
        // lets events through to the third frame.
        stampNow(keyPlaced, 1, 0);
    }
    tapDiscButtons();
    portalEnding().placeKey(Quest::UseKey);
    tapSecretSlot();
}

// Either pick serves either spot, and a spot that holds one takes no other.
void Level45::tapPicks() {
    if (!usingItem(Items::Pick1) && !usingItem(Items::Pick2)) return;
    if (pick1Spot->focused && !pick1Placed->visible) {
        pick1Placed->visible = true;
        CameraControls::removeUsedItem();
        setUsable({pick2Spot, pick1SpotZoom}, true);
    } else if (pick2Spot->focused && !pick2Placed->visible) {
        pick2Placed->visible = true;
        CameraControls::removeUsedItem();
        pick2SpotZoom->usable = true;
        solveQuest(Quest::UsePicks);
    }
}

// Each button turns the disc a tenth of a turn, one way or the other; a full turn brings it back to the same pose.
void Level45::tapDiscButtons() {
    if (wasStamped(p2aDoor)) return;
    const auto press = [](Element* button) {
        // A button still moving in or out ignores taps, which limits how fast the stop can be
        // advanced.
        if (!button->focused || isAnimating(button)) return false;
        // The stamp of the last press has to go before the button can be run again from 0.
        unstamp(button);
        button->current = 0;
        stampNow(button, ButtonPress, 0);
        // The disc heads for its new stop from where it stands, even when it had not reached the last one.
        p2aR->commited = p2aR->current;
        return true;
    };
    if (press(p2aB1)) {
        // Stop 10 is the same pose as stop 0, so the disc is first put at 0 and then sent to stop
        // 1. Without the jump it would run back through almost the whole turn.
        if (doorRotatorPuzzleCurrentHotspot == 10) {
            doorRotatorPuzzleCurrentHotspot = 0;
            p2aR->current = p2aR->commited = 0;
        }
        ++doorRotatorPuzzleCurrentHotspot;
    }
    if (press(p2aB2)) {
        // The mirror case: from stop 0 the disc is put at 1, which is stop 10, and then sent to
        // stop 9.
        if (doorRotatorPuzzleCurrentHotspot == 0) {
            doorRotatorPuzzleCurrentHotspot = 10;
            p2aR->current = p2aR->commited = 1;
        }
        --doorRotatorPuzzleCurrentHotspot;
    }
}

// The hook takes the three weights one on another, and gives the top one back to an empty hand.
void Level45::tapSecretSlot() {
    if (!secretSlot->focused || hookSecret->current <= 0.5f) return;
    const int weight = selectedWeight();
    const std::size_t placed = placedSecretWeights.size();
    if (weight >= 0) {
        if (placed >= secretVisuals.size()) return;
        secretVisuals[placed][weight == LargeWeight ? 1 : 0]->visible = true;
        placedSecretWeights.push_back(weight);
        CameraControls::removeUsedItem();
        // Without this return the tap would go on to the taking-back below, where placed still
        // holds the count from before this weight was hung.
        return;
    }
    if (placed == 0) return;
    const ElementList& position = secretVisuals[placed - 1];
    const int top = placedSecretWeights.back();
    // With a full inventory the weight stays on the hook.
    if (!takeBack(Items(top), position[top == LargeWeight ? 1 : 0])) return;
    placedSecretWeights.pop_back();
    // Hides both looks of the place, so it does not matter which one was showing.
    setVisible(position, false);
}

void Level45::onUpdate() {
    if (keyPlaced->commited > 0.9f && !isAnimating(keyPlaced)) stampNow(keyDoor, 0.7f, 0);
    updateTokens();
    takeRewards();
    // The stick has finished its swing. Setting current back to 0 keeps this block from running
    // again on the next update.
    if (stickPlaced->current >= 1) {
        unstamp(stickPlaced);
        stickPlaced->current = 0;
        stickPlaced->visible = false;
        balconyZoom->usable = true;
    }
    updateDisc();
    updateSecret();
    portalEnding().update();
}

void Level45::updateTokens() {
    for (const ElementList* tokens : {&p1aTokenList, &p2aTokenList})
        for (Element* token : *tokens)
            if (!token->focused)
                moveTowardsHotspot(token, pickHotspot(token, doorSliderHotspots), LevelTime::deltaTime * TokenGlide);

    if (!wasStamped(p1aBoard) && tokensAt(p1aTokenList, firstBoardCode)) {
        stampNow(p1aBoard, 1, 0.25f);
        stampNow(item_w1, 1.5f, 0.25f);
        setUsable({item_w1, fork1Zoom}, true);
        solveQuest(Quest::OpenDoor);
    }
    // Only the tokens are tested, not the stop of the disc. The door's stamp also switches off the
    // disc buttons.
    if (!wasStamped(p2aDoor) && tokensAt(p2aTokenList, discCode)) {
        stampNow(p2aDoor, 1, 0.25f);
        p2aRewardPickup->usable = true;
        setUsable(p2aTokenList, false);
    }
}

void Level45::takeRewards() {
    struct Reward {
        Element* frameElement;
        Element* reward;
        bool givesWeightsBack;
        QuestName quest;
    };
    // The rows must stand in the order of the frame numbers, since i picks both. The last has no
    // quest here because GetKey is solved when the key is picked up.
    const Reward rewards[] = {
        {empP1, p1RewardPickup, false, Quest::SolvePuzzle1},
        {empP2, p2RewardPickup, true, Quest::SolvePuzzle2},
        {empP3, fork5Zoom, true, Quest::SolvePuzzle3},
        {empP4, p4RewardPickup, true, {}},
    };
    for (int i = 0; i < 4; ++i) {
        const Reward& reward = rewards[i];
        if (!frame(i).IsSolved() || wasStamped(reward.frameElement)) continue;
        stampNow(reward.frameElement, 1, 0.25f);
        reward.reward->usable = true;
        // The same few weights serve three frames and the hook, so a solved frame gives back what
        // it holds.
        if (reward.givesWeightsBack) frame(i).TakeAllWeights();
        if (!reward.quest.empty()) solveQuest(reward.quest);
    }
}

void Level45::updateDisc() {
    // The stop number changes at once on a press and the disc follows over later updates, so
    // further presses can move the goal while it is still turning.
    moveTowardsHotspot(p2aR, doorRotatorHotspots[std::size_t(doorRotatorPuzzleCurrentHotspot)],
                       LevelTime::deltaTime * DiscTurn);
    for (Element* button : p2aBList)
        if (!isAnimating(button) && button->current == 1) {
            unstamp(button);
            stampNow(button, -ButtonPress, 0);
        }
}

void Level45::updateSecret() {
    if (!wasStamped(empP1)) return;
    bool set = true;
    // The loop does not stop at the first wrong stick, because the others must still glide to
    // their stops. A held pull counts as unset, so the hook waits for its release.
    for (std::size_t i = 0; i < p1StickList.size(); ++i) {
        Element* stick = p1StickList[i];
        if (p1PullList[i]->focused) {
            set = false;
            continue;
        }
        moveTowardsHotspot(stick, pickHotspot(stick, secretHotspots), LevelTime::deltaTime * PullGlide);
        // A true entry wants the stick at 0.9 or more, a false one at 0.1 or less; a stick at 0.5
        // fails either way.
        if (hookPattern[i] ? stick->current < 0.9f : stick->current > 0.1f) set = false;
    }
    if (set) stampOnce(hookSecret, 1, 0);
    // Only the number of weights on the hook counts, not their order. The size is tested first, so
    // the hider's single stamp is not spent early.
    if (placedSecretWeights.size() == secretVisuals.size() && stampOnce(noteHider, 1, 0)) note3->usable = true;
}

// Saving and loading both run through these calls, so their order is the layout of the save:
// moving one would make existing saves read wrongly.
void Level45::fields(SaveBlock& block) {
    for (int i = 0; i < 4; ++i) frame(i).fields(block);
    block.list(placedSecretWeights, int(secretVisuals.size()),
               [&](int& weight) { block.ranged(weight, int(Items::Weight1), int(Items::Weight3)); });
    // Both ends are allowed because the disc can rest at either, and the limit keeps the index
    // inside doorRotatorHotspots.
    block.ranged(doorRotatorPuzzleCurrentHotspot, 0, 10);
    if (!block.loading()) return;
    // Each weight exists once: on one slot, on the hook, or in hand.
    std::vector<int> onShow(placedSecretWeights);
    for (int i = 0; i < 4; ++i)
        for (const auto& row : frame(i).placedWeights)
            for (int weight : row)
                if (weight >= 0) onShow.push_back(weight);
    // Sorting brings equal numbers side by side, which is all adjacent_find can see: 1, 3, 1
    // becomes 1, 1, 3 and is refused.
    std::ranges::sort(onShow);
    block.require(std::ranges::adjacent_find(onShow) == onShow.end(), "a weight lies in two places");
}

} // namespace tolvane
