#include "levels/episode3/57/Level57.h"

#include "core/SaveBlock.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A telescope sees this narrow a cone: a sign across the sound fills its lens.
constexpr float TelescopeFieldOfView = 9;

/// A telescope's picture, and all that the renderer keeps of it, belong to the Observatory: when its scene goes, so
/// does the picture, unless a later start has already made its own.
class LetsGoOfItsPicture final : public engine::Component {
public:
    LetsGoOfItsPicture(std::size_t index, const engine::Texture* picture) : index(index), picture(picture) {}
    void onDestroy() override {
        if (Level57::textures[index].get() == picture) Level57::textures[index].reset();
    }

private:
    std::size_t index;
    const engine::Texture* picture;
};

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, volume);
}

/// The buttons' clicks are quieter than the slabs that they move.
Sound click() {
    return Sound(AudioLib::buttonActivate, 0.5f);
}

/// One step of a ring or a handle towards its nearest stop, unless it is held.
void settle(Element* element, LevelBase::HotspotSpan stops, float speed) {
    if (element->focused) return;
    LevelBase::moveTowardsHotspot(element, LevelBase::pickHotspot(element, stops), LevelTime::deltaTime * speed);
}

} // namespace

const std::array<Element* const*, 4> Level57::pictureCameras{&camTele2View, &camTele2ViewUp, &camTele1ViewDown,
                                                             &camTele1View};

const ElementList& Level57::buttonsOf(int index) {
    const ElementList* lists[] = {&p1BList, &obsP1BList, &obsP2BList, &obsP3BList};
    return *lists[index];
}

ButtonAdjacencyPuzzle& Level57::board(int index) {
    std::optional<ButtonAdjacencyPuzzle>* puzzles[] = {&adjacencyPuzzle1, &adjacencyPuzzleObs1, &adjacencyPuzzleObs2,
                                                       &adjacencyPuzzleObs3};
    return **puzzles[index];
}

void Level57::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camFork1, camObsInside, camPlatform1}, CameraType::LookX50);
    setCameraType(camFork2, CameraType::LookX100);
    for (auto [camera, crane] : {std::pair{camObsP1, empObsP1}, {camObsP2, empObsP2}, {camObsP3, empObsP3}}) {
        camera->cameraType = CameraType::LookCraneHorizontal;
        camera->cameraCrane = crane;
    }
    // The frames of the three boards in the observatory turn slowly for as long as one stays.
    for (Element* frame : {obsP1Skeleton, obsP2Skeleton, obsP3Skeleton}) {
        frame->repeatMode = RepeatMode::Repeat;
        stampNow(frame, 0.4f);
    }
    initPictures();
    initItems(itemKinds);
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    hidePortalEnergyWithItsEffect(zadnji, "portalT3Effect");
    portalEffect = LevelBase::portalParticles;
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    CameraControls::pushCamera(camMain);
    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    const auto steps = CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::snowWalk),
        steps(camMain, camFork1, AudioLib::rockWalk),
        steps(camFork1, camP1, AudioLib::snowWalk),
        steps(camFork1, camGate, AudioLib::snowWalk),
        steps(camGate, camFork2, AudioLib::snowWalk),
        steps(camFork2, camTele1Via2, AudioLib::snowWalk),
        steps(camTele1Via2, camTele1Puzzle, AudioLib::snowRockWalk),
        steps(camTele1Via2, camTele1Look, AudioLib::rockWalk),
        steps(camFork2, camSundial, AudioLib::snowWalk),
        steps(camFork2, camTele2Via3, AudioLib::snowWalk),
        steps(camTele2Via3, camTele2Puzzle, AudioLib::snowRockWalk),
        steps(camTele2Via3, camTele2Look, AudioLib::rockWalk),
        steps(camFork2, camObsDoor, AudioLib::rockRun),
        steps(camObsDoor, camObsInside, AudioLib::rockWalk),
        steps(camObsInside, camPlatform1, AudioLib::rockWalk),
        steps(camPlatform1, camObsP1, AudioLib::rockWalk),
        steps(camPlatform1, camObsP2, AudioLib::rockWalk),
        steps(camPlatform1, camPortalSmall, AudioLib::rockWalk),
        steps(camPlatform1, camObsP3, AudioLib::rockWalk),
        steps(camPortalSmall, camPortalLook, AudioLib::rockWalk),
        steps(camPlatform1, camPortalLook, AudioLib::rockWalk),
    });
}

// Each lens shows what one of the cameras on the other telescope's piers sees. A camera element looks along its own
// x axis and the engine's along z, so each carrier is turned a quarter about its up.
void Level57::initPictures() {
    for (std::size_t i = 0; i < textures.size(); ++i) {
        textures[i] = engine::Texture::drawnInto(PictureSide, PictureSide);
        SceneObject* carrier = (*pictureCameras[i])->gameObject.get();
        if (!carrier) continue;
        Camera& camera = carrier->add<Camera>();
        carrier->setLocalRotation(carrier->localRotation() * Quat::euler(0, -90, 0));
        camera.fieldOfView = TelescopeFieldOfView;
        if (CameraControls::mainCamera) camera.layers = CameraControls::mainCamera->layers;
        camera.targetTexture = textures[i];
        carrier->add<LetsGoOfItsPicture>(i, textures[i].get());
    }
    const auto lensOf = [](const Element* lens) -> Renderer* {
        return lens->gameObject ? lens->gameObject->get<Renderer>() : nullptr;
    };
    tele1LensRenderer = lensOf(tele1Lens);
    tele2LensRenderer = lensOf(tele2Lens);
    for (Renderer* lens : {tele1LensRenderer.get(), tele2LensRenderer.get()})
        if (lens) lens->ownMaterial().shader = engine::Shader::Unlit;
    lastFrameLens1Texture = lens1Pictures[0];
    lastFrameLens2Texture = lens2Pictures[0];
    showLensPictures();
}

void Level57::showLensPictures() {
    if (Renderer* lens = tele1LensRenderer.get())
        lens->ownMaterial().texture = textures[std::size_t(lastFrameLens1Texture)];
    if (Renderer* lens = tele2LensRenderer.get())
        lens->ownMaterial().texture = textures[std::size_t(lastFrameLens2Texture)];
}

void Level57::initState() {
    setVisible({item_keyPlaced, obsHandlePlaced, portalKeyPlaced, keyPlacedLeftTop}, false);
    setUsable({keyPickup, obsHandlePickup}, false);
    setSecretRope = false;
    numOfRopeSwitches = nextExpectedValueForSwitch = 0;
    timeUntilSwitchReset = 0;
    setVisible(placedSecretList, false);
    setVisible(breakList, false);
    Element* const resets[] = {p1Reset, midReset, leftResetButton, rightResetButton};
    std::optional<ButtonAdjacencyPuzzle>* puzzles[] = {&adjacencyPuzzle1, &adjacencyPuzzleObs1, &adjacencyPuzzleObs2,
                                                       &adjacencyPuzzleObs3};
    for (std::size_t i = 0; i < boards.size(); ++i) {
        puzzles[i]->emplace(buttonsOf(int(i)), resets[i]);
        (*puzzles[i])->registerSolution(boards[i].neighbours);
    }
    hotspot2 = regularHotspots(1);
    hotspot6 = regularHotspots(Sixths);
    currentToHotspot(tele1R1, hotspot6[tele1Start[0]]);
    currentToHotspot(tele1R2, hotspot6[tele1Start[1]]);
    currentToHotspot(tele2R1, hotspot6[tele2Start[0]]);
    currentToHotspot(tele2R2, hotspot6[tele2Start[1]]);
    currentToHotspot(sundialR1, hotspot6[sundialStart[0]]);
    currentToHotspot(sundialR2, hotspot6[sundialStart[1]]);
    setUsable({fork2Zoom, tele1LookZoom, tele2LookZoom, KeyItem, portalKeyPickupArea, obsInsideZoom, platform1Zoom},
              false);
    zadnji->visible = false;
    for (Element* ring : {sundialR1, sundialR2, sundialR3, tele1R1, tele1R2, tele2R1, tele2R2})
        ring->repeatMode = RepeatMode::Repeat;
    // A lens ring rolls round its telescope's tube, a whole turn for its whole range.
    setAxis({tele1R1, tele1R2, tele2R1, tele2R2}, LensRingAxis, RepeatMode::Repeat);
    // The first note lies in the sundial's drawer, out of reach until the drawer opens.
    note1->usable = false;
}

void Level57::initSounds() {
    tele1->soundCustom = Sound(AudioLib::cable, false, 1000, 2000, 0.2f);
    note3Pullout->soundActivate = once(AudioLib::rockHit);
    for (Element* reset : {p1Reset, midReset, leftResetButton, rightResetButton})
        reset->soundActivate = once(AudioLib::rockDragShort);
    for (int index = 0; index < int(boards.size()); ++index)
        for (Element* button : buttonsOf(index)) button->soundCustom = click();
    for (Element* placed : {item_keyPlaced, obsHandlePlaced, keyPlacedLeftTop})
        placed->soundActivate = once(AudioLib::useSmall_01_T3);
    for (Element* door : {doorRight, obsDoor}) door->soundActivate = once(AudioLib::doorLarge_01_T3);
    p1Board->soundSlide = once(AudioLib::rockSlide_05_T3);
    item_keyPlaced->soundSlide = once(AudioLib::rockSlide_03_T3);
    sundialBase->soundSlide = once(AudioLib::rockSlide_02_T3);
    for (Element* ring : sundialRList) ring->soundSlide = once(AudioLib::rockSlide_05_T3);
    for (Element* cover : {tele1Cover, tele2Cover, buttonLeftHolder, buttonRightHolder})
        cover->soundSlide = once(AudioLib::rockSlide_03_T3);
    for (Element* turning : {tele1, tele2, obsHandlePlaced, hider1, keyRiserLeft, keyRiserRight})
        turning->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (Element* ring : {tele1R1, tele1R2, tele2R1, tele2R2}) ring->soundSlide = once(AudioLib::rockSlide_07_T3);
    p2Holder->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    bridgeLeft->soundSlide = once(AudioLib::rockSlide_01_T3, 500);
    bridgeMid->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
}

void Level57::onEveryEvent(InteractionEventType type) {
    for (int index = 0; index < int(boards.size()); ++index) board(index).process(type);
}

// Lens rings turn with an upward drag, the left telescope's one way and the right's the other; the sundial's rings
// with a circle of the finger; the handles with a drag sideways. Each change is committed as the finger lifts.
void Level57::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 difference = CameraControls::difference;
    for (Element* ring : tele1RList)
        if (ring->focused) stateOffset(ring, -difference.y, commit);
    for (Element* ring : tele2RList)
        if (ring->focused) stateOffset(ring, difference.y, commit);
    for (Element* ring : sundialRList)
        if (ring->focused) dragRotate(type, ring, true, 1, 20);
    if (obsHandlePlaced->focused) stateOffset(obsHandlePlaced, -difference.x, commit);
    if (tele2HandlePull->focused) {
        stateOffset(tele2Handle, difference.x, commit);
        stateOffset(tele2, difference.x, commit);
        countRopeSwitches(type);
    }
    if (tele1HandlePull->focused) {
        stateOffset(tele1Handle, -difference.x, commit);
        stateOffset(tele1, -difference.x, commit);
    }
}

// With the rope tied to it, telescope 2 swung from end to end again and again pulls the rock out of the cliff. The
// swings count only while the rope is on: without it the rock could be broken with the rope still in one's pocket.
void Level57::countRopeSwitches(InteractionEventType type) {
    if (type == InteractionEventType::DragEnd) {
        numOfRopeSwitches = 0;
        return;
    }
    if (!setSecretRope || !closeEnough(tele2->current, float(nextExpectedValueForSwitch))) return;
    if (++numOfRopeSwitches == 1) timeUntilSwitchReset = RopeWindow;
    if (numOfRopeSwitches >= RopeSwitches && nextExpectedValueForSwitch == 1) openSecret();
    nextExpectedValueForSwitch = 1 - nextExpectedValueForSwitch;
}

void Level57::openSecret() {
    setSecretRope = false;
    for (Element* piece : breakList) {
        piece->visible = true;
        stampNow(piece, 1);
    }
    setVisible(placedSecretList, false);
    stampNow(note3Pullout, 1);
    secretPlaceZoom->visible = false;
}

void Level57::onTap() {
    followZooms(zooms);
    followConditionalWays();
    takeItems();
    if (portalGate->focused && portalKeyPlaced->visible) {
        for (const std::shared_ptr<engine::Texture>& picture : textures)
            if (picture) picture->release();
        CameraControls::finishLevel(camPortalFinish);
    }
    useItems();
}

void Level57::followConditionalWays() {
    if (platform2Zoom->focused && wasStamped(bridgeLeft)) CameraControls::pushCamera(camObsP2, nullptr, 2);
    if (platform3Zoom->focused && wasStamped(bridgeRight)) CameraControls::pushCamera(camObsP3, nullptr, 2);
    if (portal2Zoom->focused && wasStamped(p2Holder))
        CameraControls::pushCamera(wasStamped(bridgeMid) ? camPortalLook : camPortalSmall, nullptr, 2);
    if (portal2ZoomFromSmall->focused && wasStamped(bridgeMid)) CameraControls::pushCamera(camPortalLook, nullptr, 2);
}

void Level57::takeItems() {
    const auto take = [](Element* target, Items item, QuestName quest, bool ready = true) {
        if (!ready || !pickUp(target, item, quest)) return;
        target->visible = false;
    };
    take(keyPickup, Items::ItemKey, Quest::SolvePuzzle1AndGetKey);
    take(obsHandlePickup, Items::obsHandle, Quest::SolveSundialAndGetHandle);
    take(KeyItem, Items::Key1, Quest::SolvePuzzleObs2AndGetKey, keyRiserLeft->current > 0.9f);
    take(portalKeyPickupArea, Items::PortalKey, Quest::SolvePuzzleObs3AndGetPortalKey, keyRiserRight->current > 0.9f);
    take(portalKeyPlace, Items::Rope, {}, portalKeyPlaced->visible);
}

void Level57::useItems() {
    const auto using_ = [](Items item, const Element* target) {
        if (!usingItem(item) || !target->focused) return false;
        CameraControls::removeUsedItem();
        return true;
    };
    if (using_(Items::ItemKey, keyPlace)) {
        stampNow(item_keyPlaced, 1);
        item_keyPlaced->visible = true;
    }
    if (using_(Items::obsHandle, obsHandlePlace)) {
        obsHandlePlace->usable = false;
        obsHandlePlaced->visible = true;
    }
    if (using_(Items::PortalKey, portalKeyPlace)) {
        setVisible({portalKeyPlaced, zadnji}, true);
        if (portalEffect) portalEffect->setActive(true);
        solveQuest(Quest::UseKeyAndPortalKey);
    }
    if (using_(Items::Key1, leftTopPlacement)) {
        keyPlacedLeftTop->visible = true;
        stampNow(keyPlacedLeftTop, 1);
    }
    if (using_(Items::Rope, secretPlaceZoom)) {
        setSecretRope = true;
        AudioPlayer::play(tele1->soundCustom);
        updateSecretRope();
    }
}

void Level57::onUpdate() {
    if (setSecretRope) updateSecretRope();
    openBoards();
    openDoors();
    settleLensRings();
    openLenses();
    settleTelescopes();
    settleSundial();
    raiseWhatBoardsFreed();
    keepPortalEffectLit(portalKeyPlaced);
}

void Level57::openBoards() {
    const auto opens = [](int index) { return board(index).solved && !board(index).animating; };
    if (opens(0) && !wasStamped(p1Board)) {
        p1Reset->usable = false;
        stampNow(p1Board, 1);
        keyPickup->usable = true;
    }
    if (opens(1) && !wasStamped(p2Holder)) {
        stampNow(p2Holder, 1);
        CameraControls::popCamera();
        obsP1Zoom->visible = false;
        setUsable({platform2Zoom, platform3Zoom, portal2Zoom}, true);
        solveQuest(Quest::SolvePuzzleObs1);
    }
    if (opens(2) && !wasStamped(keyRiserLeft)) stampNow(buttonLeftHolder, 1);
    if (opens(3) && !wasStamped(keyRiserRight)) stampNow(buttonRightHolder, 1);
}

void Level57::openDoors() {
    if (item_keyPlaced->commited > 0.9f && !isAnimating(item_keyPlaced) && !wasStamped(doorLeft)) {
        if (pParticlesSnowDrop) pParticlesSnowDrop->play();
        stampNow(doorLeft, 0.7f);
        stampNow(doorRight, 0.7f);
        fork2Zoom->usable = true;
        solveQuest(Quest::UseKey);
    }
    // The handle's click is heard as it goes in, not again when the door takes it up.
    if (obsHandlePlaced->commited > 0.8f) {
        if (obsHandlePlaced->soundActivate && obsHandlePlaced->soundActivate->source)
            obsHandlePlaced->soundActivate->source->mute = true;
        if (!wasStamped(obsDoor)) {
            stampNow(obsHandlePlaced, 1);
            stampNow(obsDoor, 1);
            // Wound home, it rides up with the door and has nothing more to do.
            obsHandlePlaced->usable = false;
            setUsable({obsInsideZoom, platform1Zoom}, true);
            solveQuest(Quest::UseHandle);
        }
    }
    if (wasStamped(keyPlacedLeftTop) && !isAnimating(keyPlacedLeftTop)) {
        stampNow(bridgeMid, 1);
        stampNow(portalDowner, 1);
    }
}

// A lens ring let go glides to its nearest sixth; the sixth sixth is its mark again, where it counts as 0.
void Level57::settleLensRings() {
    for (Element* ring : {tele1R1, tele1R2, tele2R1, tele2R2}) {
        if (ring->focused) continue;
        if (selectedHotspot(ring, hotspot6) == Sixths) stateSet(ring, 0, true);
        settle(ring, hotspot6, RingSettle);
    }
}

void Level57::openLenses() {
    const auto onMark = [](const ElementList& rings) {
        return std::ranges::all_of(rings, [](const Element* ring) { return selectedHotspot(ring, hotspot6) == 0; });
    };
    if (onMark(tele1RList) && !wasStamped(tele1Cover)) {
        reward({.door = tele1Cover,
                .direction = 0.5f,
                .camera = camTele1PuzzleAction,
                .duration = 1,
                .opens = {tele1LookZoom}});
        setUsable(tele1RList, false);
        solveQuest(Quest::SolveLeftLens);
    }
    if (onMark(tele2RList) && !wasStamped(tele2Cover)) {
        reward({.door = tele2Cover,
                .direction = 0.5f,
                .camera = camTele2PuzzleAction,
                .duration = 1,
                .opens = {tele2LookZoom}});
        setUsable(tele2RList, false);
        solveQuest(Quest::SolveRightLens);
    }
}

// A telescope let go swings on to whichever end is nearer, lowered or raised, and its lens changes picture as it
// passes the middle.
void Level57::settleTelescopes() {
    const auto follow = [](Element* pull, Element* handle, Element* telescope) {
        if (pull->focused) return;
        settle(handle, hotspot2, TelescopeSettle);
        telescope->commited = telescope->current = handle->current;
    };
    const auto choose = [](const Element* telescope, int& shown, const std::array<int, 2>& pictures) {
        const int wanted = pictures[telescope->current > 0.5f ? 1 : 0];
        if (shown == wanted) return;
        shown = wanted;
        showLensPictures();
    };
    // A capped lens shows nothing, and its telescope's camera need not draw for it.
    for (auto [lens, cover] : {std::pair{tele1LensRenderer.get(), tele1Cover}, {tele2LensRenderer.get(), tele2Cover}})
        if (lens && lens->enabled() != wasStamped(cover)) lens->setEnabled(wasStamped(cover));
    follow(tele2HandlePull, tele2Handle, tele2);
    choose(tele2, lastFrameLens2Texture, lens2Pictures);
    follow(tele1HandlePull, tele1Handle, tele1);
    choose(tele1, lastFrameLens1Texture, lens1Pictures);
}

void Level57::settleSundial() {
    for (Element* ring : sundialRList) settle(ring, hotspot6, RingSettle);
    const bool held = std::ranges::any_of(sundialRList, [](const Element* ring) { return ring->focused; });
    for (std::size_t i = 0; i < sundialRList.size(); ++i)
        if (selectedHotspot(sundialRList[i], hotspot6) != sundialSixths[i]) return;
    if (held || wasStamped(sundialBase)) return;
    reward({.door = sundialBase, .direction = 0.5f, .camera = camSundial});
    setUsable(sundialRList, false);
    setUsable({obsHandlePickup, note1}, true);
}

void Level57::raiseWhatBoardsFreed() {
    if (p2Holder->current > 0.8f) stampAll({hider2, hider1, bridgeLeft, bridgeRight}, 1);
    if (buttonLeftHolder->current > 0.9f) {
        stampNow(keyRiserLeft, 1);
        KeyItem->usable = true;
    }
    if (buttonRightHolder->current > 0.9f) {
        stampNow(keyRiserRight, 1);
        portalKeyPickupArea->usable = true;
    }
}

// The rope hangs from telescope 2 to its peg on the cliff: of its twelve lengths, the one that shows is the one that
// reaches from where the telescope stands, and at the top of its swing it is drawn up out of sight.
void Level57::updateSecretRope() {
    const int count = int(placedSecretList.size());
    bool shown = false;
    for (int i = count - 1; i >= 0; --i) {
        Element* piece = placedSecretList[std::size_t(i)];
        piece->visible = false;
        if (!shown && tele2->current < 1.0f / float(count) * float(count - i)) piece->visible = shown = true;
    }
    if (timeUntilSwitchReset <= 0) return;
    timeUntilSwitchReset -= LevelTime::deltaTime;
    if (timeUntilSwitchReset <= 0) numOfRopeSwitches = 0;
}

void Level57::fields(SaveBlock& block) {
    block.ranged(lastFrameLens1Texture, lens1Pictures[0], lens1Pictures[1]);
    block.ranged(lastFrameLens2Texture, lens2Pictures[0], lens2Pictures[1]);
    if (block.loading()) showLensPictures();
    for (int index = 0; index < int(boards.size()); ++index) board(index).fields(block);
    block.fields(setSecretRope, numOfRopeSwitches);
    block.ranged(nextExpectedValueForSwitch, 0, 1);
    block.fields(timeUntilSwitchReset);
}

} // namespace tolvane
