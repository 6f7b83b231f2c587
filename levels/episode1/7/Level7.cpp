/*
 * Turns taps and drags into stamps, solved flags and targets, which the update then acts on. A tap
 * on a drum or ring stores a pointer to its next stop; the updates turn it there, clear the
 * pointer and compare the resting values with the answers. The button columns count presses
 * instead and are judged within the tap. Solved flags set the height of the third bridge and, with
 * the stamps on elements, decide which ways open. init has to run before the handlers.
 */
#include "levels/episode1/7/Level7.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Templates.h"
#include "levels/common/Elements.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Sound looping(const SoundEffect& effect, float maxVolume = Sound::DEFAULT_MAX_VOLUME) {
    return Sound(effect, true, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, maxVolume);
}

template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

// Gives null when the object or its particle system is absent, so tapDrums tests the result before
// playing it.
Ref<ParticleSystem> sandNamed(std::string_view name) {
    const SceneObject* sand = SceneObject::find(name);
    Ref<ParticleSystem> effect = sand ? sand->get<ParticleSystem>() : nullptr;
    if (effect) effect->stop();
    return effect;
}

} // namespace

// The state is static and outlives a visit to the level, so it is put back here. initLevel goes
// first, because the element pointers start out null.
void Level7::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    bridgeButton->dragPriority = true;

    currentPillarSixButton = currentPillarFiveButton = 1;
    pillar4Solved = pillar5Solved = pillar6Solved = false;
    turnsToSettle = false;
    // The next-stop pointers point into this list, so they are cleared once it is rebuilt.
    // getNextPillarHotspot reads entries up to index PillarStops, which takes five.
    pillarHotspots = regularHotspots(PillarStops);
    pillarFourNextHotspots.fill(nullptr);
    pillarOneNextHotspot = pillarTwoNextHotspot = pillarThreeNextHotspot = pillarSevenNextHotspot =
        pillarEightNextHotspot = nullptr;
    pillarFourPieces = {pillarFourPieceOne, pillarFourPieceTwo, pillarFourPieceThree, pillarFourPieceFour};
    pillarSixbuttons = pillarSixButtonList;
    pillarFivebuttons = pillarFiveButtonList;
    islandFourPillars = {pillarOne, pillarTwo, pillarSeven, pillarEight};

    setCameraType({camMain, camIslandTwo}, CameraType::LookX100);
    chestKey->visible = false;
    // The notes open when their rocks move, bridgeTwoZoom with the button, bridgeThreeZoom with
    // the three pillars, islandThreeOneZoom with the two posts and islandFourStairsZoom with the
    // stair.
    setUsable({note2, note3, islandFourStairsZoom, bridgeThreeZoom, bridgeTwoZoom, islandThreeOneZoom}, false);

    // The rings start on the first or the second stop after the answer, never on it. The game's own generator draws
    // them, so that a run from one seed builds the same puzzle.
    for (Element* piece : pillarFourPieces) {
        // Turns only run forward, so a ring put at 0.25 needs three taps to come round to 0, and
        // one at 0.5 needs two.
        const int stop = Random::shared().below(2) + 1;
        currentToHotspot(piece, pillarHotspots[stop]);
    }
    for (Element* button : pillarFivebuttons) button->animateMaterialTo = 1;
    for (Element* button : pillarSixbuttons) button->animateMaterialTo = 1;

    for (auto [camera, crane] : {std::pair{camPillarNine, pillarNineCrane}, std::pair{camPillarFour, pillarFourCrane},
                                 std::pair{camPillarFive, pillarFiveCrane}, std::pair{camPillarSix, pillarSixCrane}}) {
        camera->cameraCrane = crane;
        camera->cameraType = CameraType::LookCraneHorizontal;
    }
    initPortal();
    initSounds();

    pParticlesSand = sandNamed("PParticlesSand");
    pParticlesSand1 = sandNamed("PParticlesSand (1)");
    didParticle = didParticle1 = false;

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandWalk},
                             {bridgeOneZoom, AudioLib::sandWalk},
                             {bridgeTwoZoom, AudioLib::stoneRun},
                             {pillarFourZoom, AudioLib::sandWalk},
                             {pillarSix, AudioLib::sandWalk},
                             {pillarFive, AudioLib::sandRun},
                             {bridgeThreeZoom, AudioLib::stoneRun},
                             {islandThreeOneZoom, AudioLib::sandWalk},
                             {pillarNine, AudioLib::sandRun},
                             {islandFourOneZoom, AudioLib::sandWalk},
                             {islandFourStairsZoom, AudioLib::stoneRun},
                             {chestZoom, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level7::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level7::initSounds() {
    for (Element* drum : islandFourPillars) drum->soundSlide = looping(AudioLib::earthquake, 0.8f);
    for (Element* slider : {pillarThree, bridgeTwo, bridgeThree, stairs})
        slider->soundSlide = looping(AudioLib::hugeStoneSlide);
    bridgeButton->soundSlide = looping(AudioLib::stoneSlide);
    for (Element* piece : {pillarFourPieceFour, pillarFourPieceThree, pillarFourPieceTwo, pillarFourPieceOne})
        piece->soundSlide = Sound(AudioLib::stoneCaseSlide, 0.6f);
    setActivateSound(pillarSixButtonList, AudioLib::stoneClick);
    setActivateSound(pillarFiveButtonList, AudioLib::stoneClick);
    for (Element* part : {islandThreePillarOnePart, islandThreePillarTwoPart})
        part->soundActivate = Sound(AudioLib::stonePillarCrash, 0.35f);
    for (Element* stone : fallingList) stone->soundActivate = Sound(AudioLib::stoneDrop, 0.7f);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop2, 0.7f);
    noteRockPick->soundActivate = Sound(AudioLib::hitStonesDrop, 0.6f);
}

void Level7::onDrag(InteractionEventType type) {
    if (!dragHandle(type, bridgeButton, {0, 1})) return;
    // stampOnce stands last because it leaves a mark: tried earlier, it would be spent on a pull
    // that fell short. Exactly 0.6 is still short.
    if (bridgeButton->commited <= BridgeButtonOpensAt || !stampOnce(bridgeButton)) return;
    reward({.door = bridgeTwo,
            .doorDelay = 0.5f,
            .camera = camActionBridgeOne,
            .duration = 2,
            .quest = Quest::OpenFirstBridge});
    setUsable({bridgeButton, pillarThree}, false);
    bridgeTwoZoom->usable = true;
}

void Level7::onTap() {
    // A rock once moved keeps its stamp, so another tap on it starts nothing.
    if (noteRock->focused && stampOnce(noteRock)) note2->usable = true;
    if (noteRockPick->focused && usingItem(Items::Pickaxe) && stampOnce(noteRockPick)) note3->usable = true;
    followWays();
    portalEnding.enterIfTapped();
    placeTheKey();
    if (item_pickaxeArea->focused && CameraControls::takeItem(Items::Pickaxe)) {
        item_pickaxeArea->usable = false;
        solveQuest(Quest::GetPickaxe);
    }
    // Only the two stones over the key count. takeItem comes last, so the key is not taken while
    // either is in place.
    if (item_chestKeyWall->focused && wasStamped(falling1) && wasStamped(falling2) &&
        CameraControls::takeItem(Items::Key))
        solveQuest(Quest::GetKey);
    tapDrums();
    // A finished column leaves its counter at the last button, so without the solved test another
    // press on that button would give the reward again.
    if (!pillar6Solved) pressColumn(pillarSixbuttons, currentPillarSixButton, pillar6Solved, Quest::SolvePillar6);
    if (!pillar5Solved) pressColumn(pillarFivebuttons, currentPillarFiveButton, pillar5Solved, Quest::SolvePillar5);
    useThePickaxe();
}

// From one column of buttons the other replaces it, so that going back returns to the island.
void Level7::followWays() {
    for (const Zoom& way : zooms) {
        if (!way.target->focused) continue;
        const bool fromOtherColumn =
            (way.target == pillarFive || way.target == pillarSix) &&
            CameraControls::getCurrentCamera() == (way.target == pillarFive ? camPillarSix : camPillarFive);
        if (fromOtherColumn)
            CameraControls::replaceCamera(way.camera, nullptr, way.speed);
        else
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
    }
}

void Level7::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// A drum takes no tap while it turns.
void Level7::tapDrums() {
    // The stored pointer does two jobs: rotatePillars turns the drum towards it, and a tap is
    // ignored while it is set.
    const auto tapDrum = [](Element* drum, const Hotspot*& next) {
        if (drum->focused && !next) next = getNextPillarHotspot(drum);
    };
    // Has to precede tapDrum, which fills the pointer tested here. The exchange follows the other
    // tests, so only a tap that starts a turn spends the flag.
    if (pillarOne->focused && !pillarOneNextHotspot && !std::exchange(didParticle, true) && pParticlesSand)
        pParticlesSand->play();
    tapDrum(pillarOne, pillarOneNextHotspot);
    tapDrum(pillarTwo, pillarTwoNextHotspot);
    tapDrum(pillarThree, pillarThreeNextHotspot);
    tapDrum(pillarSeven, pillarSevenNextHotspot);
    if (pillarEight->focused && !pillarEightNextHotspot && !std::exchange(didParticle1, true) && pParticlesSand1)
        pParticlesSand1->play();
    tapDrum(pillarEight, pillarEightNextHotspot);
    if (std::abs(CameraControls::difference.x) >= SidewaysSlip) return;
    for (std::size_t i = 0; i < pillarFourPieces.size(); ++i) tapDrum(pillarFourPieces[i], pillarFourNextHotspots[i]);
}

void Level7::pressColumn(const ElementList& buttons, int& current, bool& solved, QuestName quest) {
    const int pressed = Elements(buttons).focusedIndex();
    if (pressed < 0 || !handleSequenceButton(pressed + 1, buttons, current)) return;
    // Set before checkIfIslandTwoSolved, which reads the same flag; set later, the last pillar
    // would leave the bridge's way shut.
    solved = true;
    reward({.camera = camActionBridgeIslandTwo, .duration = 2});
    checkIfIslandTwoSolved();
    solveQuest(quest);
}

// With 4 expected, button 4 is stamped and the count moves to 5; another button, even one already
// down, sends the count back to 1. A wrong press on button 1 is no fresh start: it has to be
// pressed again.
bool Level7::handleSequenceButton(int buttonIndex, const ElementList& buttons, int& currentButton) {
    if (std::abs(CameraControls::difference.x) > SidewaysSlip) return false;
    if (buttonIndex == currentButton) {
        stampNow(buttons[buttonIndex - 1], 1);
        if (buttonIndex == int(buttons.size())) return true;
        ++currentButton;
        return false;
    }
    // A wrong button lets go of every button that is down or on its way down, even one pressed a moment ago.
    for (Element* button : buttons)
        if (button->current >= 0.1f || (wasStamped(button) && button->direction > 0)) stampNow(button, -1);
    currentButton = 1;
    return false;
}

void Level7::useThePickaxe() {
    if (!usingItem(Items::Pickaxe)) return;
    for (auto [whole, part] : {std::pair{islandThreePillarOneWhole, islandThreePillarOnePart},
                               std::pair{islandThreePillarTwoWhole, islandThreePillarTwoPart}}) {
        if (!whole->hit || !whole->usable) continue;
        whole->usable = false;
        stampNow(part, 1);
        checkIfIslandThreeSolved();
    }
    for (Element* stone : fallingList)
        if (stone->hit) stampOnce(stone);
}

// At 0.25 the product is 1, so the result is stop 2, at 0.5; 0.3 gives 1.2 and the same stop. The
// small addend lets 0.49999 count as 0.5 and go on to 0.75 instead of turning by a sliver. The
// clamp keeps a value of 1 on the last entry.
const Hotspot* Level7::getNextPillarHotspot(const Element* pillar) {
    const int after = int(std::floor(pillar->current * PillarStops + 1e-4f)) + 1;
    return &pillarHotspots[std::clamp(after, 1, PillarStops)];
}

// The exact comparison works because quarters are held exactly in a float: 0.75 leaves no
// remainder, 0.3 leaves about 5. A turn must therefore land on the stop itself, not near it.
bool Level7::onAStop(float value) {
    return std::fmod(value * 100, 25) == 0;
}

// settleTurns goes first, so that a restored drum has its target before rotatePillars steps it.
void Level7::onUpdate() {
    settleTurns();
    rotatePillars();
    raiseThirdBridge();
    portalEnding.update();
}

// The save keeps where a drum stood, not where it was going: one saved in the middle of a turn finishes it.
void Level7::settleTurns() {
    // Reading the flag clears it, so this happens once after a load. A drum saved at 0.4 gets the
    // stop at 0.5.
    if (!std::exchange(turnsToSettle, false)) return;
    const auto settle = [](Element* drum, const Hotspot*& next) {
        if (!onAStop(drum->current)) next = getNextPillarHotspot(drum);
    };
    settle(pillarOne, pillarOneNextHotspot);
    settle(pillarTwo, pillarTwoNextHotspot);
    settle(pillarThree, pillarThreeNextHotspot);
    settle(pillarSeven, pillarSevenNextHotspot);
    settle(pillarEight, pillarEightNextHotspot);
    for (std::size_t i = 0; i < pillarFourPieces.size(); ++i) settle(pillarFourPieces[i], pillarFourNextHotspots[i]);
}

// One step of a turning drum. True when it moved.
bool Level7::turn(Element* pillar, const Hotspot*& next) {
    const bool moving = next != nullptr;
    moveTowardsHotspot(pillar, next, LevelTime::deltaTime * 0.5f);
    // Tested after the move: a drum about to leave also rests on a stop and would lose its target
    // here.
    if (onAStop(pillar->current)) {
        // A full turn is the same heading as none, but the answers hold 0 and never 1, so the
        // value wraps.
        if (pillar->current == 1) stateSet(pillar, 0, false);
        next = nullptr;
    }
    return moving;
}

void Level7::rotatePillars() {
    bool shaking = false;
    // The |= always evaluates its right side; with || the drums after the first moving one would
    // stand still.
    shaking |= turn(pillarOne, pillarOneNextHotspot);
    shaking |= turn(pillarTwo, pillarTwoNextHotspot);
    turn(pillarThree, pillarThreeNextHotspot);
    shaking |= turn(pillarSeven, pillarSevenNextHotspot);
    shaking |= turn(pillarEight, pillarEightNextHotspot);

    if (!pillar4Solved) {
        bool allAtZero = true;
        for (std::size_t i = 0; i < pillarFourPieces.size(); ++i) {
            turn(pillarFourPieces[i], pillarFourNextHotspots[i]);
            allAtZero &= pillarFourPieces[i]->current == 0;
        }
        if (allAtZero) {
            reward({.camera = camActionBridgeIslandTwo, .duration = 2});
            setUsable(pillarFourPieces, false);
            pillar4Solved = true;
            checkIfIslandTwoSolved();
            solveQuest(Quest::SolvePillar4);
        }
    }
    if (shaking) CameraControls::shakeCamera(0.1f);
    // Skipped once the stair is stamped, or drums left standing at an answer would give the reward
    // on every update.
    if (!wasStamped(stairs)) checkIfPillarsSolved();
}

void Level7::raiseThirdBridge() {
    // Indexed by how many pillars are solved, in whatever order. The deck starts 36 below its
    // place, so it stands 27 below after one, 18 after two and level after three.
    constexpr float rise[] = {0, 0.25f, 0.5f, 1};
    const int solved = int(pillar4Solved) + int(pillar5Solved) + int(pillar6Solved);
    stateTowards(bridgeThree, rise[solved], 0.5f, true, false);
}

void Level7::checkIfIslandTwoSolved() {
    if (pillar4Solved && pillar5Solved && pillar6Solved) bridgeThreeZoom->usable = true;
}

void Level7::checkIfIslandThreeSolved() {
    if (!wasStamped(islandThreePillarOnePart) || !wasStamped(islandThreePillarTwoPart)) return;
    islandThreeOneZoom->usable = true;
    solveQuest(Quest::UsePickaxe);
}

// Comparing floats for equality holds here, as both the stops and the answers are quarters. From
// 0, the first answer takes two taps on pillarTwo, three on pillarSeven and one on pillarEight.
void Level7::checkIfPillarsSolved() {
    const bool matches = std::ranges::any_of(pillarAnswers, [](const std::array<float, 4>& answer) {
        for (std::size_t i = 0; i < answer.size(); ++i)
            if (islandFourPillars[i]->current != answer[i]) return false;
        return true;
    });
    if (!matches) return;
    // rotatePillars has just shaken the camera for the drum that arrived, so the shake is stopped
    // before the stair is shown.
    CameraControls::stopShake();
    reward({.door = stairs,
            .camera = camActionStairs,
            .duration = 2.5f,
            .quest = Quest::OpenLadder,
            .opens = {islandFourStairsZoom}});
}

// Serves saving and loading alike. The next-stop pointers are not stored; settleTurns works them
// out again from where the drums stand.
void Level7::fields(SaveBlock& block) {
    block.field(didParticle);
    block.field(didParticle1);
    ownElementList(block, pillarFourPieces);
    ownElementList(block, pillarSixbuttons);
    ownElementList(block, pillarFivebuttons);
    block.ranged(currentPillarFiveButton, 1, ButtonsPerColumn);
    block.ranged(currentPillarSixButton, 1, ButtonsPerColumn);
    block.field(pillar4Solved);
    block.field(pillar5Solved);
    block.field(pillar6Solved);
    if (block.loading()) turnsToSettle = true;
}

} // namespace tolvane
