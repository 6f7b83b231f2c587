#include "levels/episode3/47/Level47.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, volume);
}

void playCustom(Element* element) {
    if (element->soundCustom) AudioPlayer::play(element->soundCustom);
}

/// Plays an element from 0 again, even when the same stamp already ran.
void restart(Element* element, float direction, float delay = 0) {
    LevelBase::unstamp(element);
    LevelBase::stateSet(element, 0);
    LevelBase::stampNow(element, direction, delay);
}

bool eitherAnimating(const Element* first, const Element* second) {
    return LevelBase::isAnimating(first) || LevelBase::isAnimating(second);
}

SequencePuzzle peal(const ElementList& buttons, int forgetAfter, const std::array<int, 4>& presses) {
    SequencePuzzle puzzle(buttons, forgetAfter);
    puzzle.registerSolution({presses.begin(), presses.end()});
    return puzzle;
}

} // namespace

std::array<std::pair<Element*, Element*>, 4> Level47::ringPairs() {
    return {{{bellLevel1Mover, bellLevel1},
             {bellLevel2Mover, bellLevel2},
             {bellLevel3Mover, bellLevel3},
             {bellLevel4Mover, bellLevel4}}};
}

SequencePuzzle& Level47::controllerPuzzle(Shape of) {
    switch (of) {
    case Shape::Circle: return *sequencePuzzleCircleRight;
    case Shape::Triangle: return *sequencePuzzleTriangleRight;
    default: return *sequencePuzzleSquareRight;
    }
}

void Level47::init() {
    initLevel();
    setUpRules();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore. The ring
    // itself stays usable: a tap on it leads through only once the key shows in its socket.
    closePortalWithItsEffect(portalGate, zadnji, "portalT3Effect");
    portalGate->usable = true;
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    CameraControls::pushCamera(camMain, {}, 1);
    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::snowWalkDeep},
                             {camMain, camFirstMid, AudioLib::snowRockWalk},
                             {camFirstMid, camBells, AudioLib::rockWalk},
                             {camBells, camPlatform1, AudioLib::rockWalk},
                             {camPlatform1, camGate1, AudioLib::rockRun},
                             {camGate1, camBigDoor, AudioLib::rockRun},
                             {camBigDoor, camTopPlatform, AudioLib::rockRun},
                             {camTopPlatform, camBigGatePuzzle, AudioLib::rockWalk},
                             {camBigGatePuzzle, camRingBell, AudioLib::rockWalk},
                             {camTopPlatform, camLeftGateTemple, AudioLib::rockRun},
                             {camLeftGateTemple, camLeftbellRotator, AudioLib::rockRun},
                             {camTopPlatform, camRightGateTemple, AudioLib::rockRun},
                             {camRightGateTemple, camRightTempleInside, AudioLib::rockWalk},
                             {camRightTempleInside, camRightTempleHint, AudioLib::rockWalk},
                             {camRightTempleInside, camRightTempleInsidePuzzle, AudioLib::rockWalk},
                             {camRingBell, camPortal, AudioLib::rockWalk},
                             {camPortal, camThroughPortal, AudioLib::snowWalk},
                         });
}

void Level47::setUpRules() {
    initQuests(quests, quests);
    setCameraType({camFirstMid, camRightTempleInside}, CameraType::LookX50);
    setCameraType(camTopPlatform, CameraType::LookX150);
    initItems(itemKinds);

    sequencePuzzle1.emplace(peal({doorStartLeft, doorStartRight}, FirstDoorForgetsAfter, FirstDoorPeal));
    for (Element* light : hStartList) light->animateMaterialTo = -1;
    // The second door's three peals share its two bells, and the controller's three share its own two.
    const ElementList doorBells{door2Left, door2Right}, controllerBells{bellGoLeft, bellGoRight};
    sequencePuzzleCircle.emplace(peal(doorBells, -1, CirclePeal));
    sequencePuzzleTriangle.emplace(peal(doorBells, -1, TrianglePeal));
    sequencePuzzleSquare.emplace(peal(doorBells, -1, SquarePeal));
    sequencePuzzleCircleRight.emplace(peal(controllerBells, -1, CirclePeal));
    sequencePuzzleTriangleRight.emplace(peal(controllerBells, -1, TrianglePeal));
    sequencePuzzleSquareRight.emplace(peal(controllerBells, -1, SquarePeal));
    secretSequence.clear();
    matchRotatorPuzzle.emplace(chain2PuzzleList);

    setVisible({circlePlaced, trianglePlaced, circlePlacedTopHint, triPlacedTopHint, squarePlacedTopHint}, false);
    setUsable({circlePlaced, trianglePlaced, circlePlacedTopHint, triPlacedTopHint, squarePlacedTopHint}, false);
    // The key waits behind the controller; the third note lies under its slab, which keeps the touch off it.
    item_portalKeyPickup->usable = false;
    portalKeyPlaced->visible = false;
    bellPlaced->repeatMode = RepeatMode::Repeat;
    bellPlaced->visible = false;
    setUsable({platform1RightZoom, door2Zoom, upPlatformZoom, topPlatformZoom, leftTempleZoom, rightTempleZoom,
               leftTempleInsideZoom, goInsideRightTempleZoom, rightTempleLeftZoom, rightTempleRightZoom, bellRingZoom,
               portalZoom, goThirdGateZoom},
              false);
    bellDoor2Off->visible = true;
    setVisible({circleHint, triangleHint, squareHint}, false);
    bellPassiveInside->visible = true;
    setVisible({belLLeft, bellRight}, false);
    ballsBell->usable = false;
    zadnji->visible = false;

    setVisible({circleOn, triangleOn, circleOn2, triOn2, squareOn2}, false);
    animationCount = -1;
    shape = Shape::Circle;
    setVisible({iceCrack1, iceCrack2, ice1, ice2, ice3}, false);
    setVisible(iceFallList, false);

    bellHotspots = regularHotspots(RingPlaces);
    bellHandleHotspots = regularHotspots(2);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [lever, ring] = ringPairs()[i];
        currentToHotspot(ring, bellHotspots[std::size_t(RingStarts[i])]);
        currentToHotspot(lever, bellHandleHotspots[1]);
        ring->repeatMode = RepeatMode::Repeat;
    }
    // The first layer of snow on the way to the portal starts to slip at once, to show what the bell will do.
    stampNow(snowBell1, 1);
    triHintButton->animateMaterialTo = 1;
    LeftTriangleOn->animateMaterialTo = rightTriangleOn->animateMaterialTo = -1;
}

void Level47::initSounds() {
    ice1->soundActivate = once(AudioLib::iceCracksBig);
    ice2->soundActivate = once(AudioLib::iceCracksBig);
    // The big piece of ice lands a while after it breaks.
    ice3->soundCustom = Sound::delayed(AudioLib::iceBigHit, 1.75f, 1.75f);
    iceFall1->soundActivate = once(AudioLib::iceBigHit);

    setSlideSound({note3Hider, buttonDoor1, leverBig1, leverBig2, lever1Gate2, lever2Gate2}, AudioLib::rockSlide_04_T3);
    setSlideSound({doorFirst, portalKeyHolder}, AudioLib::rockSlide_05_T3);
    setActivateSound({doorStartLeft, doorStartRight, door2Right, door2Left}, AudioLib::rockDragShort);
    setActivateSound({doorSecond, bigDoor1, bigBellGate, doorLeftTemple}, AudioLib::doorLarge_01_T3);
    setSlideSound(chain2PuzzleList, AudioLib::rockSlide_07_T3);
    setActivateSound({snowBell2, snowBell3, snowBell4, snowBell5}, AudioLib::clearSnow);
    for (Element* ring : bellLevelList) ring->soundSlide = once(AudioLib::rockSlide_02_T3, 500);
    bellBody->soundCustom = once(AudioLib::bigBell, 1000);
    ropeBell->soundSlide = once(AudioLib::ropeSlide, 1000, 0.5f);
    triHintButton->soundActivate = once(AudioLib::bells01);
    circlePlaced->soundActivate = once(AudioLib::bellsCircle);
    trianglePlaced->soundActivate = once(AudioLib::bellsTriangle);
    squarePlacedTopHint->soundActivate = once(AudioLib::bellsSquareEnd);
    circlePlacedTopHint->soundActivate = once(AudioLib::bellsCircleEnd);
    triPlacedTopHint->soundActivate = once(AudioLib::bellsTriangleEnd);
    bellGoRight->soundCustom = once(AudioLib::bellsRight);
    bellGoLeft->soundCustom = once(AudioLib::bellsLeft);
}

void Level47::onEveryEvent(InteractionEventType type) {
    forwardToPuzzles(type);
}

// The second door listens only with a shape on it, and the controller's peals listen together: the first to be rung
// whole makes the others start again, so that its last strokes begin no other peal.
void Level47::forwardToPuzzles(InteractionEventType type) {
    sequencePuzzle1->process(type);
    matchRotatorPuzzle->process(type);
    if (circlePlaced->visible) sequencePuzzleCircle->process(type);
    if (trianglePlaced->visible) sequencePuzzleTriangle->process(type);
    for (const Shape of : {Shape::Circle, Shape::Triangle, Shape::Square}) {
        SequencePuzzle& puzzle = controllerPuzzle(of);
        if (puzzle.solved) continue;
        puzzle.process(type);
        if (!puzzle.solved) continue;
        for (const Shape other : {Shape::Circle, Shape::Triangle, Shape::Square})
            if (other != of) controllerPuzzle(other).resetProgress();
    }
}

void Level47::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // The portal is entered by the end of the touch, which a tap on it also brings.
    if (portalGate->focused && portalKeyPlaced->visible) CameraControls::finishLevel(camThroughPortal);
    pullLever(leverBig1, LeverGain, commit);
    pullLever(leverBig2, -LeverGain, commit);
    if (commit && wasStamped(leverBig1) && wasStamped(leverBig2)) {
        stampNow(bigDoor1, 1);
        if (stampNow(bigDoor2, 1)) {
            solveQuest(Quest::OpenGate);
            setUsable({upPlatformZoom, topPlatformZoom, leftTempleZoom, rightTempleZoom}, true);
        }
    }
    pullLever(lever1Gate2, LeverGain, commit);
    pullLever(lever2Gate2, -LeverGain, commit);
    if (commit && wasStamped(lever1Gate2) && wasStamped(lever2Gate2)) {
        stampNow(doorLeftTemple, 1);
        leftTempleInsideZoom->usable = true;
    }
    workRingLevers(commit);
}

// A lever follows the finger from where it was last let go, and catches only when let go past its mark.
void Level47::pullLever(Element* lever, float gain, bool commit) {
    if (!lever->focused) return;
    stateOffset(lever, CameraControls::difference.y * gain, commit);
    if (!commit || lever->current <= LeverCatchesAt) return;
    stampNow(lever, 1);
    lever->usable = false;
}

// Held to either side, a ring's lever turns it on and on; in the middle it lets the ring ease onto a place.
void Level47::workRingLevers(bool commit) {
    const float dt = LevelTime::deltaTime;
    for (const auto& [lever, ring] : ringPairs()) {
        if (lever->focused) stateOffset(lever, CameraControls::difference.x * RingLeverGain, commit);
        if (lever->current < RingLeverLow)
            stateSet(ring, ring->current + dt * RingTurn);
        else if (lever->current > RingLeverHigh)
            stateSet(ring, ring->current - dt * RingTurn);
        else
            settleRing(ring);
    }
}

void Level47::settleRing(Element* ring) {
    moveTowardsHotspot(ring, pickHotspot(ring, bellHotspots), LevelTime::deltaTime * RingSettle);
}

void Level47::onTap() {
    followZooms(zooms);
    pickUp(item_CirclePickup, Items::CirclePickup);
    pickUp(item_TriPickup, Items::TriPickup);
    pickUp(item_SquarePickup, Items::SquarePickup);
    pickUp(item_portalKeyPickup, Items::PortalKey);
    ringFirstDoorBell();
    layOnSecondDoor();
    layOnTable();
    lightControllerBell();
    breakIce();
    ringGreatBell();
    placePortalKey();
}

// The bell by the first door swings the door's peal.
void Level47::ringFirstDoorBell() {
    if (!triHintButton->focused) return;
    stampNow(triHintButton, 2);
    bell1->visible = true;
}

void Level47::layOnSecondDoor() {
    if (circlePlaced->visible && placeKey2->focused && takeBack(Items::CirclePickup, circlePlaced)) {
        circleHint->visible = false;
        bellDoor2Off->visible = true;
    }
    if (trianglePlaced->visible && placeKey2->focused && takeBack(Items::TriPickup, trianglePlaced)) {
        triangleHint->visible = false;
        bellDoor2Off->visible = true;
    }
    if (!circlePlaced->visible && !trianglePlaced->visible && placeKey2->focused) {
        // A shape whose peal the door has heard is not taken again.
        if (usingItem(Items::CirclePickup) && !sequencePuzzleCircle->solved)
            placeOnSecondDoor(Items::CirclePickup, circlePlaced, circleHint, triangleHint);
        else if (usingItem(Items::TriPickup) && !sequencePuzzleTriangle->solved)
            placeOnSecondDoor(Items::TriPickup, trianglePlaced, triangleHint, circleHint);
    }
    if (!isAnimating(circleHint) && !isAnimating(triangleHint) && !isAnimating(squareHint)) {
        bellDoor2Off->visible = true;
        setVisible({circleHint, triangleHint, squareHint}, false);
    }
}

// Laid on the door, a shape makes it forget what was rung before, and its bell swings the shape's peal once.
void Level47::placeOnSecondDoor(Items item, Element* placed, Element* hint, Element* otherHint) {
    CameraControls::removeUsedItem();
    (item == Items::CirclePickup ? sequencePuzzleCircle : sequencePuzzleTriangle)->selections.clear();
    stampNow(buttonDoor1, 1);
    stampNow(buttonDoor2, 1);
    restart(hint, 0.3f, 1);
    bellDoor2Off->visible = false;
    setVisible({hint, placed}, true);
    otherHint->visible = false;
}

// The table of peals plays the peal of the shape laid on it on its two bell keys.
void Level47::layOnTable() {
    struct Place {
        Element* placed;
        Items item;
        Shape shape;
        char letter;
    };
    const Place places[] = {
        {circlePlacedTopHint, Items::CirclePickup, Shape::Circle, 'c'},
        {triPlacedTopHint, Items::TriPickup, Shape::Triangle, 't'},
        {squarePlacedTopHint, Items::SquarePickup, Shape::Square, 's'},
    };
    if (!hintPlacement->focused) return;
    for (const Place& place : places)
        if (place.placed->visible) takeBack(place.item, place.placed);
    if (std::ranges::any_of(places, [](const Place& place) { return place.placed->visible; }) ||
        eitherAnimating(leftButtonHint, rightButtonHint))
        return;
    for (const Place& place : places) {
        if (!usingItem(place.item)) continue;
        CameraControls::removeUsedItem();
        animationCount = 0;
        shape = place.shape;
        place.placed->visible = true;
        checkSecret(place.letter);
        return;
    }
}

void Level47::lightControllerBell() {
    const bool allSolved =
        sequencePuzzleCircleRight->solved && sequencePuzzleTriangleRight->solved && sequencePuzzleSquareRight->solved;
    if (allSolved || eitherAnimating(belLLeft, bellRight)) return;
    Element* light = bellGoLeft->focused ? belLLeft : bellGoRight->focused ? bellRight : nullptr;
    if (!light) return;
    restart(light, 2);
    bellPassiveInside->visible = false;
    light->visible = true;
    playCustom(light == belLLeft ? bellGoLeft : bellGoRight);
}

// Three blows break the fall of ice before the right chapel.
void Level47::breakIce() {
    if (!iceBreak->focused) return;
    if (iceCrack->visible) {
        setVisible({iceStart, iceCrack}, false);
        ice1->visible = true;
    } else if (ice1->visible) {
        ice1->visible = false;
        ice2->visible = true;
    } else if (ice2->visible) {
        ice2->visible = false;
        ice3->visible = true;
        playCustom(ice3);
        setVisible(iceFallList, true);
        stampAll({iceFall1, iceFall2, iceFall3});
        stampNow(iceFall4, 1.5f);
        iceBreak->usable = false;
        setUsable({goInsideRightTempleZoom, rightTempleLeftZoom, rightTempleRightZoom}, true);
        solveQuest(Quest::BreakIce);
        CameraControls::pushCamera(camRightTempleInside, {}, 0.8f);
    }
}

// Each stroke of the great bell shakes the next layer of snow from the way down to the portal; the fourth clears it.
void Level47::ringGreatBell() {
    if (!ballsBell->focused || isAnimating(empRope)) return;
    resetRope();
    if (wasStamped(snowBell4)) {
        stampNow(snowBell5, 0.35f);
        ballsBell->usable = false;
        portalZoom->usable = true;
    } else {
        Element* const layers[] = {snowBell1, snowBell2, snowBell3, snowBell4};
        Element* next = snowBell1;
        for (int i = 2; i >= 0; --i)
            if (wasStamped(layers[i])) {
                next = layers[i + 1];
                break;
            }
        stampNow(next, 0.35f);
    }
    stampNow(empRope, 0.45f);
    stampNow(bellBody, 0.45f);
    playCustom(bellBody);
}

// The rope and the bell swing again from rest.
void Level47::resetRope() {
    for (Element* swinging : {empRope, bellBody}) {
        unstamp(swinging);
        swinging->current = 0;
    }
}

void Level47::placePortalKey() {
    if (!usingItem(Items::PortalKey) || !portalKeyPlace->focused) return;
    bellPlaced->visible = true;
    stampNow(bellPlaced, 0.25f);
    portalKeyPlaced->visible = true;
    CameraControls::removeUsedItem();
    zadnji->visible = true;
    keepPortalEffectLit(portalKeyPlaced);
    solveQuest(Quest::RingBellUseKey);
}

void Level47::onUpdate() {
    if (matchRotatorPuzzle->solved && stampNow(bigBellGate, 1)) {
        bellRingZoom->usable = true;
        solveQuest(Quest::SolveDoorPuzzle);
    }
    answerSecondDoor();
    answerController();
    replayPeal();
    if (sequencePuzzleCircleRight->solved && sequencePuzzleTriangleRight->solved && sequencePuzzleSquareRight->solved) {
        stampNow(bellControlerHolder, 1);
        stampNow(portalKeyHolder, 1);
        item_portalKeyPickup->usable = true;
    }
    answerFirstDoor();
    if (triHintButton->current > 0.9f && bell1->visible && !isAnimating(bell1) && wasStamped(triHintButton)) {
        restart(bell1, 0.4f);
        stampNow(triHintButton, -1);
    }
    settleRingsAndLevers();
    alignRings();
    keepPortalEffectLit(portalKeyPlaced);
}

// A shape whose peal is rung comes back to hand, and the door shows it lit.
void Level47::answerSecondDoor() {
    if (sequencePuzzleCircle->solved) {
        if (circlePlaced->visible) takeBack(Items::CirclePickup, circlePlaced);
        if (!circleOn->visible) {
            solveQuest(Quest::SolveBell2Circle);
            circleOn->visible = true;
        }
        circleOff->visible = false;
    }
    if (sequencePuzzleTriangle->solved) {
        if (trianglePlaced->visible) takeBack(Items::TriPickup, trianglePlaced);
        triangleOff->visible = false;
        if (!triangleOn->visible) {
            triangleOn->visible = true;
            solveQuest(Quest::SolveBell2Triangle);
        }
    }
    if (sequencePuzzleCircle->solved && sequencePuzzleTriangle->solved && stampNow(doorSecond, 1)) {
        setUsable({door2Zoom, goThirdGateZoom}, true);
    }
    if (!circlePlaced->visible && !trianglePlaced->visible) {
        stampNow(buttonDoor1, -1);
        stampNow(buttonDoor2, -1);
    }
}

void Level47::answerController() {
    struct Result {
        Shape shape;
        Element *on, *off;
        QuestName quest;
    };
    const Result results[] = {
        {Shape::Circle, circleOn2, circleOff2, Quest::Bell3Circle},
        {Shape::Triangle, triOn2, triOff2, Quest::Bell3Triangle},
        {Shape::Square, squareOn2, squareOff2, Quest::Bell3Square},
    };
    for (const Result& result : results) {
        if (result.on->visible || !controllerPuzzle(result.shape).solved) continue;
        result.off->visible = false;
        result.on->visible = true;
        solveQuest(result.quest);
    }
    if (!eitherAnimating(belLLeft, bellRight)) {
        setVisible({belLLeft, bellRight}, false);
        bellPassiveInside->visible = true;
    }
}

// The table presses its keys one after the other: each goes in for half a second and comes back for as long.
void Level47::replayPeal() {
    if (animationCount < 0 || animationCount > 3 || eitherAnimating(leftButtonHint, rightButtonHint)) return;
    const int bell = controllerPuzzle(shape).solution[std::size_t(animationCount)];
    Element* key = bell == 1 ? rightButtonHint : leftButtonHint;
    Element* light = bell == 1 ? rightTriangleOn : LeftTriangleOn;
    if (key->current == 0) {
        stampNow(key, 2);
        stampNow(light, 2);
    }
    if (key->current == 1) {
        stampNow(key, -2);
        ++animationCount;
        stampNow(light, -2);
    }
}

// The door's four lights count the strokes rung so far; once the peal is whole, the door rises.
void Level47::answerFirstDoor() {
    if (!sequencePuzzle1->solved || sequencePuzzle1->animating) {
        for (int i = 0; i < 4; ++i) stampNow(hStartList[std::size_t(i)], i < sequencePuzzle1->selectedCount ? 10 : -10);
        return;
    }
    if (!stampNow(doorFirst, 1)) return;
    bells1Zoom->usable = false;
    setUsable({platform1RightZoom, door2Zoom}, true);
    solveQuest(Quest::SolveBell1);
}

void Level47::settleRingsAndLevers() {
    for (const auto& [lever, ring] : ringPairs()) {
        if (lever->focused) continue;
        settleRing(ring);
        moveTowardsHotspot(lever, bellHandleHotspots[1], LevelTime::deltaTime * RingLeverReturn);
    }
}

// Only rings that rest on their places can stand in a line: four rings on the move are not aligned.
void Level47::alignRings() {
    if (ballsBell->usable || wasStamped(ropeBell)) return;
    const int place = selectedHotspot(bellLevel1, bellHotspots);
    if (place < 0) return;
    for (Element* ring : {bellLevel2, bellLevel3, bellLevel4})
        if (selectedHotspot(ring, bellHotspots) != place) return;
    if (pParticlesSnowDrop) pParticlesSnowDrop->play();
    stampNow(ropeBell, 0.6f);
    solveQuest(Quest::SolveBigBellColor);
    setUsable({bellLevel1Mover, bellLevel2Mover, bellLevel3Mover, bellLevel4Mover}, false);
    ballsBell->usable = true;
}

// Three squares laid in a row on the table move the slab beside the controller. The count is not kept in the save.
void Level47::checkSecret(char newChar) {
    if (note3Hider->current > 0.1f) return;
    std::string sequence = secretSequence + newChar;
    if (SecretSequence.find(sequence) == std::string_view::npos)
        sequence = newChar == SecretSequence.front() ? std::string(1, newChar) : std::string();
    secretSequence = sequence;
    if (secretSequence != SecretSequence) return;
    reward(
        {.door = note3Hider, .doorDelay = 0.5f, .camera = camRightTempleInsidePuzzle, .duration = 2, .delay = 0.25f});
}

void Level47::fields(SaveBlock& block) {
    for (std::optional<SequencePuzzle>* puzzle :
         {&sequencePuzzle1, &sequencePuzzleCircle, &sequencePuzzleTriangle, &sequencePuzzleSquare,
          &sequencePuzzleCircleRight, &sequencePuzzleTriangleRight, &sequencePuzzleSquareRight})
        (*puzzle)->fields(block);
    matchRotatorPuzzle->fields(block);
    block.ranged(animationCount, -1, 4);
    block.choice(shape, Shape::Square);
}

} // namespace tolvane
