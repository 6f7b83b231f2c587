#include "levels/episode4/120/Level120.h"

#include "core/SaveBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tolvane {
namespace {

/// The hidden door and the wall's hints are heard across the court, the water further than anything.
using islands::Far, islands::Near;
constexpr float AcrossTheCourt = 1000, TheStand = 150, TheFountain = 250;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
/// A button or a line goes in in a fifth of a second and comes back in a quarter.
constexpr float Press = 5, Release = -4;
/// The glide from the first view waits this long into the level.
constexpr float GlideAfter = 1;
/// The fountain's spray dies this long after its water is shut off.
constexpr float SprayDies = 1;

bool at(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

} // namespace

PortalEnding Level120::portalEnding() {
    return PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                 Items::PortalKey);
}

Level120::Board Level120::board(int number) {
    switch (number) {
    case 1:
        return {p1ButtonList, p1lineList, p1Reset, puzzle1LinePairs, puzzle1CurrentButtonIndex, puzzle1LastButtonIndex};
    case 2:
        return {p2ButtonList, p2lineList, p2Reset, puzzle2LinePairs, puzzle2CurrentButtonIndex, puzzle2LastButtonIndex};
    default:
        return {p3ButtonList, p3lineList, p3Reset, puzzle3LinePairs, puzzle3CurrentButtonIndex, puzzle3LastButtonIndex};
    }
}

void Level120::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::LookX50;
    camBuilding->cameraType = CameraType::LookX150;
    camCenter->cameraType = CameraType::LookX200;
    camWall->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camIntro);
    initItems(itemKinds);
    // The portal stays dark and deaf until its key is in; its light is a template under its energy, which follows the
    // placed key in every frame, so that a restored level with the key in shows it lit.
    portalEnding().init();
    setUsable({zoomFountain, zoomLkey, zoomPortal, zoomWallPuzzle}, false);
    initSounds();
    initState();
}

void Level120::initState() {
    setVisible({keyPlaced01, keyPlaced02, portalKeyPlaced, portalEnergy}, false);
    setUsable({key1PickUp, key2PickUp, keyTarget01, keyTarget02}, false);
    startCameraMovementDone = false;
    fountainParticleTimer = 0;
    noteCounter = 0;
    isFountainSoundPlaying = puzzle3Particle1Active = false;
    waterfallSoundDue = false;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    stateSet(p3Frame, 1, true);
    symbolTarget->usable = false;
    for (const ElementList* buttons : {&p1ButtonList, &p2ButtonList, &p3ButtonList, &buttonList})
        setHighlight(*buttons, 0.8f);
    for (const ElementList* lines : {&p1lineList, &p2lineList, &p3lineList}) setHighlight(*lines, -1.5f);
    setHighlight({p1Reset, p2Reset, p3Reset}, 0.8f);
    puzzle1CurrentButtonIndex = puzzle2CurrentButtonIndex = puzzle3CurrentButtonIndex = -1;
    puzzle1LastButtonIndex = puzzle2LastButtonIndex = puzzle3LastButtonIndex = -1;

    puzzle3Particle1 = SceneObject::find("T2WaterfallBig (4)");
    fountainParticle = SceneObject::find("FountainParticles");
    particleSetActive(puzzle3Particle1, false);
    puzzle3Particle1Active = false;
    // The fountain keeps the spray that the scene gives it.
    fountainParticleActive = true;

    symbolsPlaced = {symbol1Placed, symbol2Placed, symbol3Placed};
    for (std::size_t i = 0; i < symbolsPlaced.size(); ++i) {
        CameraControls::setElementAxis(symbolsPlaced[i], Vec3::down, RepeatMode::Repeat, NaN, NaN);
        stateSet(symbolsPlaced[i], float(SymbolStart[i]) / 4, true);
    }
    setVisible(symbolsPlaced, false);
    setUsable({symbol2PickUp, note1, note2, note3}, false);
}

void Level120::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    for (Element* placed :
         {keyPlaced01, keyPlaced02, symbol1Placed, symbol2Placed, symbol3Placed, p1Reset, p2Reset, p3Reset})
        placed->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    handle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    for (Element* door : {p1FrameDoor, p2FrameDoor})
        door->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.6f);
    p3Frame->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far, 0.6f);
    portalBase->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far, 0.6f);
    portalHiddenDoor->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, AcrossTheCourt);
    for (const ElementList* buttons : {&p1ButtonList, &p2ButtonList, &p3ButtonList, &buttonList})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* symbol : {symbol1Placed, symbol2Placed, symbol3Placed})
        symbol->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    for (Element* hint : {wallHint0, wallHint1, wallHint2})
        hint->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, AcrossTheCourt);
    PlateMover1->soundActivate = soundOnce(AudioLib::stonePillarDrop, Near, AcrossTheCourt);
    note3Door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    keyFrameStand->soundCustom = loopingSound(AudioLib::waterfall_T3, Near, TheStand, 0.7f);
    zoomFountain->soundCustom = loopingSound(AudioLib::waterfall_T3, Near, TheFountain, 0.7f);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camIntro),
        leaves(camIntro, camMain),
        leaves(camMain, camBuilding),
        stone(camBuilding, camBuildingL),
        stone(camBuilding, camBuildingR),
        stone(camBuilding, camRock01),
        leaves(camMain, camWall),
        leaves(camWall, camWallPuzzle),
        leaves(camMain, camLPuzzle),
        leaves(camLPuzzle, camLkey),
        stone(camRock01, camPanel),
        stone(camWallPuzzle, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

// A scene without the effect has nothing to switch.
void Level120::particleSetActive(SceneObject* particleParent, bool isOn) {
    if (!particleParent) return;
    particleParent->visit([&](SceneObject& part) {
        if (!part.activeInHierarchy()) return;
        if (ParticleSystem* particles = part.get<ParticleSystem>()) {
            if (isOn && !particles->isEmitting()) particles->play();
            if (!isOn) particles->stop();
        }
    });
}

void Level120::onDrag(InteractionEventType type) {
    if (handle->focused)
        stateOffset(handle, CameraControls::difference.y * 0.4f, type == InteractionEventType::DragEnd);
}

void Level120::onUpdate() {
    if (portal->focused) portalEnding().leave();
    portalEnding().update();
    introGlide();
    for (int number = 1; number <= 3; ++number) updateBoard(number);
    springTheHandle();
    turnSymbols();
    matchArrangements();
    if (fountainParticleTimer != 0 && LevelTime::time - fountainParticleTimer > SprayDies) {
        particleSetActive(fountainParticle, false);
        fountainParticleActive = false;
        fountainParticleTimer = 0;
    }
    startSounds();
}

// The level opens on the fountain court from afar and walks up to it; the view it walks to is as far back as the
// way back leads.
void Level120::introGlide() {
    if (startCameraMovementDone || LevelTime::time <= GlideAfter) return;
    startCameraMovementDone = true;
    if (CameraControls::getCurrentCamera() != camIntro) return;
    CameraControls::pushCamera(camMain, nullptr, 0.6f);
    CameraControls::limitCameraStackFromHere();
}

// The fountain's roar starts with the level, and the water's in the pool with the third board; a restored level has
// started neither, so each starts again unless its water was shut off or has not been let in.
void Level120::startSounds() {
    if (!isFountainSoundPlaying) {
        isFountainSoundPlaying = true;
        // A restored level may have started it in its first frame, before the save showed the water shut off.
        if (wasStamped(zoomFountain))
            AudioPlayer::stop(zoomFountain->soundCustom);
        else
            AudioPlayer::play(zoomFountain->soundCustom);
    }
    if (std::exchange(waterfallSoundDue, false) && wasStamped(p3Frame)) AudioPlayer::play(keyFrameStand->soundCustom);
}

void Level120::pressBoard(int number) {
    const Board b = board(number);
    // While the reset goes down, or a wrong press waits a frame to undo the board, no press counts: one taken then
    // would leave the undo behind and hold a state that the save cannot keep.
    if (b.current == -2 || b.current == -3) return;
    if (b.current < 0 || at(b.buttons[std::size_t(b.current)], 1)) {
        for (std::size_t i = 0; i < b.buttons.size(); ++i) {
            if (!b.buttons[i]->focused || !at(b.buttons[i], 0)) continue;
            stampNow(b.buttons[i], Press);
            if (b.current >= 0) stampNow(b.buttons[std::size_t(b.current)], Release);
            b.last = b.current;
            b.current = int(i);
        }
    }
    if (b.reset->focused && at(b.reset, 0)) {
        stampNow(b.reset, Press);
        b.current = -2;
    }
}

void Level120::updateBoard(int number) {
    const Board b = board(number);
    if ((b.current == -2 && at(b.reset, 1)) || b.current == -3) {
        b.current = b.last = -1;
        stampNow(b.reset, Release);
        stampAll(b.buttons, Release);
        stampAll(b.lines, Release);
    }
    if (b.last >= 0 && b.current >= 0 && at(b.buttons[std::size_t(b.current)], 1)) {
        int line = -1;
        for (std::size_t i = 0; i < b.pairs.size(); ++i) {
            const auto [one, other] = b.pairs[i];
            if (((one == b.last && other == b.current) || (one == b.current && other == b.last)) && at(b.lines[i], 0))
                line = int(i);
        }
        if (line < 0)
            b.current = -3;
        else
            stampNow(b.lines[std::size_t(line)], Press);
        b.last = -1;
    }
    if (std::ranges::none_of(b.lines, [](const Element* line) { return at(line, 0); })) completeBoard(number);
}

void Level120::completeBoard(int number) {
    if (number == 1 && stampOnce(p1FrameDoor, 1, 0.5f)) key1PickUp->usable = true;
    if (number == 2 && stampOnce(p2FrameDoor, 1, 0.5f)) key2PickUp->usable = true;
    if (number != 3 || !stampOnce(p3Frame, -1)) return;
    stampNow(waterLevel, 0.2f, 1);
    stampNow(keyFrameStand, 0.2f, 1);
    particleSetActive(puzzle3Particle1, true);
    puzzle3Particle1Active = true;
    AudioPlayer::play(keyFrameStand->soundCustom);
    setUsable({keyTarget01, keyTarget02, zoomLkey, note1, symbol2PickUp}, true);
    solveQuest(Quest::SolvePuzzle3);
}

void Level120::springTheHandle() {
    if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspots1), LevelTime::deltaTime);
    if (!closeEnough(handle->current, 1) || wasStamped(portalHiddenDoor)) return;
    reward({.door = portalHiddenDoor,
            .doorDelay = 0.5f,
            .camera = camWall,
            .duration = 2,
            .quest = Quest::PullLever,
            .opens = {symbolTarget, zoomWallPuzzle}});
}

// A symbol turns a quarter in a quarter of a second; come round to the full turn, it reads naught again.
void Level120::turnSymbols() {
    for (Element* symbol : symbolsPlaced) {
        symbol->current = moveTowards(symbol->current, symbol->target, LevelTime::deltaTime);
        if (!closeEnough(symbol->current, symbol->target)) continue;
        symbol->commited = symbol->target;
        if (symbol->target == 1) symbol->current = symbol->target = symbol->commited = 0;
    }
}

bool Level120::symbolsShow(const Arrangement& arrangement) {
    for (std::size_t l = 0; l < symbolsPlaced.size(); ++l) {
        const Element* symbol = symbolsPlaced[l];
        if (symbol->current * 4 != float(arrangement[l]) || symbol->current != symbol->target) return false;
    }
    return true;
}

void Level120::matchArrangements() {
    if (wasStamped(portalBase) || !allVisible(symbolsPlaced)) return;
    const struct {
        const Arrangement &one, &other;
        Element* hint;
        Element* camera;
    } hints[] = {
        {portalPuzzleCorrect1, portalPuzzleCorrectAlt1, wallHint0, camWallPuzzleCinematicR},
        {portalPuzzleCorrect2, portalPuzzleCorrectAlt2, wallHint1, camWallPuzzleCinematicL},
        {portalPuzzleCorrect3, portalPuzzleCorrectAlt3, wallHint2, camWallPuzzleCinematicL},
    };
    for (const auto& [one, other, hint, camera] : hints) {
        if (!(symbolsShow(one) || symbolsShow(other)) || wasStamped(hint)) continue;
        const int moved = int(std::ranges::count_if(wallHintList, wasStamped));
        // The last hint raises the base at once, and the view stays on it.
        if (moved < 2) CameraControls::showActionCamera(camera, 1.5f, 0, 0.5f);
        stampNow(hint, 1, 0.5f);
    }
    if (std::ranges::all_of(wallHintList, wasStamped)) {
        stampNow(portalBase, 1, 0.5f);
        solveQuest(Quest::SolvePortalPuzzle);
        zoomPortal->usable = true;
    }
}

void Level120::onTap() {
    followZooms(zooms);
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    pickUp(key1PickUp, Items::Key1, Quest::SolvePuzzle1_GetKey1);
    pickUp(key2PickUp, Items::Key2, Quest::SolvePuzzle2_GetKey2);
    pickUp(symbol1PickUp, Items::Symbol1, Quest::GetSymbol1);
    pickUp(symbol2PickUp, Items::Symbol2, Quest::GetSymbol2);
    pickUp(symbol3PickUp, Items::Symbol3, Quest::GetSymbol3);
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeKeys();
    placeSymbols();
    for (int number = 1; number <= 3; ++number) pressBoard(number);
    countNoteTaps();
    tapTurningButtons();
    if (PlateBreak->focused && stampOnce(PlateMover1, 2)) {
        note2->usable = true;
        PlateBreak->usable = false;
    }
}

// Either key fits either place of the stand; the second shuts the fountain's water off.
void Level120::placeKeys() {
    if (!usingItem(Items::Key1) && !usingItem(Items::Key2)) return;
    const struct {
        Element *target, *placed, *other;
    } places[] = {{keyTarget01, keyPlaced01, keyPlaced02}, {keyTarget02, keyPlaced02, keyPlaced01}};
    for (const auto& [target, placed, other] : places) {
        if (!target->hit || wasStamped(placed)) continue;
        stampNow(placed, 1);
        CameraControls::removeUsedItem();
        placed->visible = true;
        if (other->visible) solveQuest(Quest::PlaceKeys);
        if (wasStamped(other)) stopTheFountain();
    }
}

void Level120::stopTheFountain() {
    if (!stampOnce(zoomFountain)) return;
    fountainParticleTimer = LevelTime::time;
    CameraControls::showActionCamera(camLkeyCinematic, 3, 0, 0.5f);
    zoomFountain->usable = true;
    AudioPlayer::stop(zoomFountain->soundCustom);
}

void Level120::placeSymbols() {
    constexpr Items symbols[] = {Items::Symbol1, Items::Symbol2, Items::Symbol3};
    constexpr QuestName placed[] = {Quest::PlaceSymbol1, Quest::PlaceSymbol2, Quest::PlaceSymbol3};
    for (std::size_t i = 0; i < std::size(symbols); ++i) {
        if (!usingItem(symbols[i]) || !symbolTarget->hit) continue;
        CameraControls::removeUsedItem();
        symbolsPlaced[i]->visible = true;
        solveQuest(placed[i]);
    }
}

void Level120::tapTurningButtons() {
    if (wasStamped(portalBase)) return;
    Element* symbol = nullptr;
    int step = 0;
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        Element* button = buttonList[i];
        Element* turned = symbolsPlaced[std::size_t(buttonSymbol[i])];
        if (!button->focused || button->current != button->target || !turned->visible) continue;
        symbol = turned;
        step = buttonStep[i];
    }
    if (!symbol) return;
    const int last = int(hotspots4.size()) - 1;
    const int index = pickHotspotIndex(symbol, hotspots4) + step;
    if (index < 0) {
        symbol->current = 1;
        symbol->target = hotspots4[std::size_t(last - 1)].position;
    } else if (index > last) {
        symbol->current = 0;
        symbol->target = hotspots4[1].position;
    } else {
        symbol->target = hotspots4[std::size_t(index)].position;
    }
}

void Level120::countNoteTaps() {
    const int tapped = Elements(p1ButtonList).focusedIndex();
    if (tapped < 0) return;
    if (p1ButtonList[std::size_t(tapped)] != p1Button5) {
        noteCounter = 0;
        return;
    }
    ++noteCounter;
    if (noteCounter >= NoteTaps && stampOnce(note3Door)) note3->usable = true;
}

void Level120::fields(SaveBlock& block) {
    block.field(startCameraMovementDone);
    for (int number = 1; number <= 3; ++number)
        block.ranged(board(number).current, -3, int(board(number).buttons.size()) - 1);
    for (int number = 1; number <= 3; ++number)
        block.optionalIndex(board(number).last, int(board(number).buttons.size()));
    block.field(fountainParticleTimer);
    block.require(fountainParticleTimer >= 0, "the fountain's timer is negative");
    block.ranged(noteCounter, 0, std::numeric_limits<int>::max());
    block.fields(isFountainSoundPlaying, puzzle3Particle1Active, fountainParticleActive);
    // The way back is locked at the main view once the level has glided there from the first, and nowhere else.
    block.ranged(CameraControls::cameraStackLockIndex, 1, 2);
    if (!block.loading()) return;
    // The file tells of the sounds of the program that wrote it; this one has started none.
    isFountainSoundPlaying = false;
    waterfallSoundDue = true;
    particleSetActive(puzzle3Particle1, puzzle3Particle1Active);
    particleSetActive(fountainParticle, fountainParticleActive);
}

} // namespace tolvane
