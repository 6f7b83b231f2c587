#include "levels/episode5/144/Level144.h"

#include "core/SaveBlock.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>
#include <cstdint>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;
/// The stairs to the second page grind on far across the beach.
constexpr float StairsFar = 1000;
/// Paddles flip in a third of a second, buttons and hint buttons travel in a quarter.
constexpr float PaddleSpeed = 3, ButtonSpeed = 4;
/// A board's buttons rise and sink at this speed, and the covers over them shrink and grow at this.
constexpr float ButtonsRise = 0.8f, CoverSpeed = 4;

/// Every paddle stands the other way from the figure: none rests below a tenth where its entry is 0, nor above nine
/// tenths where it is 1. One on its way passes.
bool standsAgainst(Elements paddles, std::span<const int> figure) {
    for (std::size_t i = 0; i < paddles.size(); ++i) {
        const float value = paddles[i]->commited;
        if (figure[i] == 0 ? value < 0.1f : value > 0.9f) return false;
    }
    return true;
}

/// Whether every paddle is down exactly where the figure has `down`: a paddle counts as down only while it rests at 0.
bool downExactlyAt(Elements paddles, std::span<const int> figure, int down) {
    for (std::size_t i = 0; i < paddles.size(); ++i)
        if (LevelBase::closeEnough(paddles[i]->current, 0) != (figure[i] == down)) return false;
    return true;
}

/// A press button goes down only from its rest, and then springs back on its own.
void springBack(Element* button) {
    if (LevelBase::closeEnough(button->current, 1) && LevelBase::closeEnough(button->direction, ButtonSpeed))
        LevelBase::stampNow(button, -ButtonSpeed, 0);
}

bool pressed(Element* button) {
    if (!button->focused || !LevelBase::closeEnough(button->current, 0)) return false;
    LevelBase::stampNow(button, ButtonSpeed, 0);
    return true;
}

float stepped(float value, float change) {
    return std::clamp(value + change, 0.0f, 1.0f);
}

void moveCovers(Elements covers, Vec3 target) {
    for (Element* cover : covers) {
        SceneObject& object = *cover->gameObject;
        object.setLocalScale(moveTowards(object.localScale(), target, CoverSpeed * LevelTime::deltaTime));
    }
}

/// A bar that sits in the notch cut for it glows, so that the door shows from afar which of its bars are home.
constexpr float BarHomeGlow = 1.6f;
void glowWhenHome(Element* bar, float opensAt) {
    MeshRenderer* renderer = bar->gameObject ? bar->gameObject->get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    const bool home = LevelBase::closeEnough(bar->current, opensAt);
    for (int i = 0; i < renderer->materialCount(); ++i) {
        const float atRest = i < std::ssize(bar->originalHighlight) ? bar->originalHighlight[std::size_t(i)] : 0.0f;
        const float wanted = home ? BarHomeGlow : atRest;
        if (renderer->ownMaterial(i).highlight != wanted) renderer->ownMaterial(i).highlight = wanted;
    }
}

} // namespace

PortalEnding Level144::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

std::uint8_t& Level144::secretTileByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(LagoonTiles::T5_CUSTOM_DATA_TILE_1)];
}

void Level144::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::LookX100;
    setCameraType({camMiddle, camPetraL2, camPetraRhint}, CameraType::LookX50);
    CameraControls::pushCamera(camIntro);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level144::initState() {
    swap.reset();
    leftPuzzleCurrent1 = {0, 1};
    leftPuzzleCurrent2 = {0, 1, 2};
    startCameraMovementDone = tableHandleFlag = false;
    leftPuzzleMoverCurrent = leftPuzzleMoverCurrentL = leftPuzzleMoverCurrentR = 0;
    note3LastHitTime = 0;
    secretPhase = 0;
    hotspots1 = regularHotspots(1);
}

void Level144::arrange() {
    setUsable({zoomPetraL1, zoomPetraL2, zoomMiddle, zoomBeach, zoomB2L, zoomB2R, HammerPickup, B2MasterPaddlePickup,
               PortalKeyPickup},
              false);
    setVisible({PortalKeyPlaced, keyPlaced, B2MasterPaddlePlaced}, false);
    for (Element* paddle : {B1Paddle2, B1Paddle4, B1Paddle7}) stateSet(paddle, 1, true);
    // The winch's handle turns about its up axis, once round from the barrel down to the barrel up.
    CameraControls::setElementAxis(SpinnerHandle, Vec3::up, RepeatMode::Clamp);
    setHighlight({A1ButtonUp, A1ButtonDown, A2ButtonUp, A2ButtonDown}, 0.8f);
    setHighlight({A1Slot1, A2Slot2}, TileShade);
    setHighlight(B2HintButtonList, TileShade);
    setUsable({note2, note3}, false);
    // A beam of the core, cast only while it is shown.
    laserBeam1->visible = false;
    laserBeam1->laserMaxLength = 20;
    // A tile taken in any earlier play stays gone.
    SStile0->usable = false;
    SStile0->visible = secretTileByte() == 0;
}

void Level144::initSounds() {
    for (Element* door : {PuzzleSlabDoorRL, PuzzleSlabDoorLR})
        door->soundActivate = soundOnce(AudioLib::smallDoorWood, Near, Far);
    for (Element* heavy : {DoorR, DoorL, PetraLwallDoor})
        heavy->soundSlide = soundOnce(AudioLib::dragL, Near, Far, 0.4f);
    SpinnerHandle->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.4f);
    for (Element* part : {chestPaddle1, chestPaddle2, chestPaddle3, tableHandle})
        part->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    tableCdoor->soundSlide = soundOnce(AudioLib::treasureChest, Near, Far);
    for (Element* frame : {B2HintFrameDoor, B2HintFrameDoorL, B2HintFrameDoorR, A1buttonDoorL, A2buttonDoorL})
        frame->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.4f);
    for (const ElementList* list : {&B1PaddleList, &B2PaddleLList, &B2PaddleRList, &A1SlotList, &A2SlotList})
        for (Element* paddle : *list) paddle->soundActivate = soundOnce(AudioLib::press, Near, Far);
    barrel1_1->soundActivate = soundOnce(AudioLib::stonePillarsHitCrash2, Near, Far, 0.4f);
    for (Element* plank : {plank0debris, plank1debris, plank2debris})
        plank->soundActivate = soundOnce(AudioLib::barrel, Near, Far);
    B2MasterPaddlePlaced->soundActivate = soundOnce(AudioLib::woodPartDrop, Near, Far, 0.4f);
    for (Element* button : {A1ButtonDown, A1ButtonUp, A2ButtonDown, A2ButtonUp, SSbutton0, SSbutton1, SSbutton2})
        button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    for (Element* stair : {note2Stair0, note2Stair1})
        stair->soundActivate = soundOnce(AudioLib::rockDragShort, Near, StairsFar);
    for (Element* door : {note3Door, SSdoor0}) door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);

    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, AudioLib::sandW),
        CameraPairSound::steps(camIntro, camMain, AudioLib::sandW),
        CameraPairSound::steps(camMain, camPetraRhint, AudioLib::sandW),
        CameraPairSound::steps(camPetraRhint, camPetraR, AudioLib::woodW),
        CameraPairSound::steps(camMain, camPetraL, AudioLib::sandW),
        CameraPairSound::steps(camPetraL, camPetraL1, AudioLib::woodW),
        CameraPairSound::steps(camPetraL1, camPetraL2, AudioLib::woodW),
        CameraPairSound::steps(camPetraL2, camB2M, AudioLib::woodW),
        CameraPairSound::steps(camPetraL2, camB2L, AudioLib::woodW),
        CameraPairSound::steps(camPetraL2, camB2R, AudioLib::woodW),
        CameraPairSound::steps(camMain, camPetraM, AudioLib::sandW),
        CameraPairSound::steps(camPetraM, camMiddle, AudioLib::sandW),
        CameraPairSound::steps(camMiddle, camPuzzleC, AudioLib::sandW),
        CameraPairSound::steps(camMiddle, camPortal, AudioLib::woodW),
        CameraPairSound::steps(camMain, camPetraR, AudioLib::sandW),
        CameraPairSound::steps(camPetraR, camBeach, AudioLib::woodW),
        CameraPairSound::steps(camBeach, camWinch, AudioLib::sandW),
        CameraPairSound::steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

// Drags

void Level144::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // A chest paddle rises with the finger, the handle comes out to the right.
    for (Element* paddle : chestPaddleList)
        if (paddle->focused) stateOffset(paddle, CameraControls::difference.y * ChestGain, commit);
    if (tableHandle->focused) {
        stateOffset(tableHandle, CameraControls::difference.x * ChestGain, commit);
        if (std::ranges::none_of(chestPaddleList, [](const Element* paddle) { return paddle->usable; }))
            tableHandleFlag = true;
    }
    // The winch only winds up: what it has wound stays wound.
    if (SpinnerHandle->focused) {
        dragRotate(type, SpinnerHandle, true, -1, 20);
        SpinnerHandle->min = SpinnerHandle->current;
    }
}

// Frames

void Level144::onUpdate() {
    portalEnding().update();
    moveInFromTheOpening();
    keepTheOpeningBehind();
    swap.update();
    settleChestPaddles();
    limitAndSettleTheHandle();
    openTheRightDoor();
    haulTheBarrel();
    runFirstBoard();
    runSecondBoard();
    // A paddle held down keeps asking for the flip that its side of half way calls for.
    flipPaddles(B2PaddleLList);
    flipPaddles(B2PaddleRList);
    openKeyFrames();
    lightTheBeam();
    timeTheBeam();
    // The paddles move into and out of the beam, which is cast again each frame.
    CameraControls::invalidateLaserCache();
    sendTheSecretTileAway();
    for (Element* button : SSbuttonList) springBack(button);
}

// A second after the start the view walks on from the opening, which is then never shown again.
void Level144::moveInFromTheOpening() {
    if (startCameraMovementDone || LevelTime::time <= 1) return;
    startCameraMovementDone = true;
    if (CameraControls::getCurrentCamera() != camIntro) return;
    CameraControls::pushCamera(camMain, nullptr, 0.6f);
    CameraControls::limitCameraStackFromHere();
}

// The save keeps the views but not the hold on them: a restored stack that still begins at the opening holds the way
// back again above it, where the walk on held it, since no way leads on from there.
void Level144::keepTheOpeningBehind() {
    const auto& stack = CameraControls::cameraStack;
    constexpr int AboveTheOpening = 2;
    if (stack.size() >= std::size_t(AboveTheOpening) && stack.front().reference == camIntro)
        CameraControls::cameraStackLockIndex = std::max(CameraControls::cameraStackLockIndex, AboveTheOpening);
}

void Level144::settleChestPaddles() {
    for (Element* paddle : chestPaddleList) {
        if (paddle->focused) continue;
        moveTowardsHotspot(paddle, pickHotspot(paddle, hotspots1), LevelTime::deltaTime * 0.5f);
        paddle->usable = paddle->current < 0.5f;
    }
}

// The handle comes out only as far as the first paddle still down lets it; with all three raised it comes out whole.
void Level144::limitAndSettleTheHandle() {
    tableHandle->max = chestPaddle1->usable ? 0.1f : chestPaddle2->usable ? 0.4f : chestPaddle3->usable ? 0.75f : 1;
    if (!tableHandle->focused) {
        if (tableHandleFlag) {
            moveTowardsHotspot(tableHandle, pickHotspot(tableHandle, hotspots1), LevelTime::deltaTime);
        } else {
            moveTowardsHotspot(tableHandle, hotspots1.front(), LevelTime::deltaTime);
            tableHandle->commited = tableHandle->current;
        }
    }
    if (closeEnough(tableHandle->current, 1) && stampOnce(tableCdoor)) B2MasterPaddlePickup->usable = true;
}

void Level144::openTheRightDoor() {
    if (!standsAgainst(B1PaddleList, rightPuzzleCorrect) || !stampOnce(DoorR)) return;
    zoomBeach->usable = true;
    solveQuest(Quest::SolveRightPuzzle);
}

// The barrel, its rope and its bottom stave rise with the winch; let go near the top, the winch winds itself home.
void Level144::haulTheBarrel() {
    for (Element* follower : {barrelHammerEmpty, rockRope, barrel1_0})
        stateTowards(follower, SpinnerHandle->current, 1);
    if (!SpinnerHandle->focused && SpinnerHandle->current > 0.9f) stateTowards(SpinnerHandle, 1, 0.5f);
    barrelTarget->usable = closeEnough(barrelHammerEmpty->current, 1) && !wasStamped(barrel1_1);
}

// The first board's buttons rise once its first tile stands on the second place.
void Level144::runFirstBoard() {
    const bool set = leftPuzzleValues1[leftPuzzleCurrent1[0]] == 1;
    const bool shut = !set && closeEnough(A1buttons->current, 0);
    moveCovers({A1buttonDoorL, A1buttonDoorR}, shut ? Vec3::one : Vec3{0, 1, 1});
    setUsable({A1ButtonUp, A1ButtonDown}, closeEnough(A1buttons->current, 1));
    stateTowards(A1buttons, set ? 1 : 0, ButtonsRise);
    stateTowards(DoorHousePuzzle, leftPuzzleMoverCurrent, 1);
    glowWhenHome(DoorHousePuzzle, FirstMoverOpensAt);
    if (closeEnough(DoorHousePuzzle->current, FirstMoverOpensAt) && stampOnce(DoorL)) {
        zoomPetraL1->usable = true;
        solveQuest(Quest::SolveLeftPuzzle1);
    }
    springBack(A1ButtonUp);
    springBack(A1ButtonDown);
}

// The second board's buttons rise as long as its last tile stands off its own place.
void Level144::runSecondBoard() {
    constexpr float k = SecondCoverScale;
    const bool set = leftPuzzleValues2[leftPuzzleCurrent2[2]] == 0;
    const bool shut = !set && closeEnough(A2buttons->current, 0);
    moveCovers({A2buttonDoorL, A2buttonDoorR}, shut ? Vec3{k, k, k} : Vec3{0, k, k});
    setUsable({A2ButtonUp, A2ButtonDown}, closeEnough(A2buttons->current, 1));
    stateTowards(A2buttons, set ? 1 : 0, ButtonsRise);
    stateTowards(DoorHousePuzzleL, leftPuzzleMoverCurrentL, 1);
    stateTowards(DoorHousePuzzleR, leftPuzzleMoverCurrentR, 1);
    glowWhenHome(DoorHousePuzzleL, SecondMoverLOpensAt);
    glowWhenHome(DoorHousePuzzleR, SecondMoverROpensAt);
    if (closeEnough(DoorHousePuzzleL->current, SecondMoverLOpensAt) &&
        closeEnough(DoorHousePuzzleR->current, SecondMoverROpensAt) && stampOnce(PetraLwallDoor)) {
        zoomPetraL2->usable = true;
        solveQuest(Quest::SolveLeftPuzzle2);
    }
    springBack(A2ButtonUp);
    springBack(A2ButtonDown);
}

// Each side frame opens on its figure or the figure's complement; the second to open brings the key's frame with it.
void Level144::openKeyFrames() {
    struct Side {
        const ElementList& paddles;
        std::span<const int> figure;
        Element* frame;
        Element* other;
        Element* camera;
    };
    for (const Side& side :
         {Side{B2PaddleLList, portalKeyPuzzleCorrectLeft, B2HintFrameDoorL, B2HintFrameDoorR, camB2LCinema},
          Side{B2PaddleRList, portalKeyPuzzleCorrectRight, B2HintFrameDoorR, B2HintFrameDoorL, camB2RCinema}}) {
        if (wasStamped(side.frame) || !showsPatternOrInverse(side.paddles, side.figure)) continue;
        stampNow(side.frame, 1, 1);
        if (wasStamped(side.other)) {
            stampNow(B2HintFrameDoor, 1, 1.5f);
            CameraControls::showActionCamera(side.camera, 2, 0.5f, 0.5f);
            PortalKeyPickup->usable = true;
        } else {
            CameraControls::showActionCamera(side.camera, 1.5f, 0.5f, 0.5f);
        }
    }
}

void Level144::lightTheBeam() {
    const bool figure = downExactlyAt(B2PaddleLList, Note3PuzzleCorrectLeft, 0) &&
                        downExactlyAt(B2PaddleRList, Note3PuzzleCorrectRight, 0);
    const bool complement = downExactlyAt(B2PaddleLList, Note3PuzzleCorrectLeft, 1) &&
                            downExactlyAt(B2PaddleRList, Note3PuzzleCorrectRight, 1);
    if (figure || complement) laserBeam1->visible = true;
}

// Any frame in which the lit beam meets anything but the middle paddle of the right frame starts its wait again.
void Level144::timeTheBeam() {
    if (!laserBeam1->visible) return;
    if (laserBeam1->laserHit != B2PaddleR2) note3LastHitTime = LevelTime::time;
    if (LevelTime::time > note3LastHitTime + BeamRestTime && stampOnce(note3Door)) note3->usable = true;
}

// The secret tile only passes through the hand: its stamp times its stay there.
void Level144::sendTheSecretTileAway() {
    if (!wasStamped(SStile0) || LevelTime::time <= SStile0->stamp + SecretTileShownFor) return;
    SStile0->stamp = -1;
    putAway(Items::SecretTile);
}

// Taps

void Level144::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePortalKeyPuzzle_GetPortalKey);
    pickUp(B2MasterPaddlePickup, Items::Paddle, Quest::OpenChest_GetPaddle);
    pickUp(HammerPickup, Items::Hammer, Quest::PullBarrel_GetHammer);
    portalEnding().placeKey(Quest::PlacePortalKey);
    strikeThePlanks();
    layTheMasterPaddle();
    flipPaddles(B1PaddleList);
    breakTheBarrel();
    flipPaddles(B2PaddleLList);
    flipPaddles(B2PaddleRList);
    flipTheMasterPaddle();
    tapBoard(A1SlotList, leftPuzzleCurrent1, leftPuzzleValues1, DoorL);
    pressFirstBoardButtons();
    tapBoard(A2SlotList, leftPuzzleCurrent2, leftPuzzleValues2, PetraLwallDoor);
    pressSecondBoardButtons();
    drawOutTheStairs();
    takeTheSecretTile();
    pressHiddenButtons();
}

void Level144::flipPaddles(Elements paddles) {
    for (Element* paddle : paddles)
        if (paddle->focused) stampNow(paddle, paddle->current < 0.5f ? PaddleSpeed : -PaddleSpeed, 0);
}

// Three blows, one plank each; the hammer stays in the hand.
void Level144::strikeThePlanks() {
    if (!itemUsedOn(Items::Hammer, hammerTarget)) return;
    if (stampOnce(plank2debris, 2) || stampOnce(plank0debris, 2)) return;
    if (!stampOnce(plank1debris, 2)) return;
    zoomMiddle->usable = true;
    hammerTarget->usable = false;
    solveQuest(Quest::BreakPlanksWithHammer);
}

// On its stand the master paddle shows the right frame's figure, and the slabs before both side frames swing open.
void Level144::layTheMasterPaddle() {
    if (!itemUsedOn(Items::Paddle, B2MasterPaddleTarget)) return;
    CameraControls::removeUsedItem();
    B2MasterPaddlePlaced->visible = true;
    B2MasterPaddleTarget->usable = false;
    solveQuest(Quest::PlacePaddle);
    showOnHintButtons(portalKeyPuzzleCorrectRight);
    setUsable({zoomB2L, zoomB2R}, true);
    stampNow(PuzzleSlabDoorRL, 1, 1);
    stampNow(PuzzleSlabDoorLL, 1, 2.5f);
    stampNow(PuzzleSlabDoorRR, 1, 1);
    stampNow(PuzzleSlabDoorLR, 1, 2.5f);
    stampNow(camB2McinemaControl, 1, 2);
    CameraControls::showActionCamera(camB2Mcinema, 2.5f, 0.5f, 0.5f);
}

void Level144::showOnHintButtons(std::span<const int> figure) {
    for (std::size_t k = 0; k < figure.size(); ++k) {
        const float first = figure[k] == 1 ? ButtonSpeed : -ButtonSpeed;
        stampNow(B2HintButtonList[2 * k], first, 0);
        stampNow(B2HintButtonList[2 * k + 1], -first, 0);
    }
}

void Level144::breakTheBarrel() {
    if (!barrelTarget->focused || wasStamped(barrel1_1)) return;
    stampAll(barrel1_List);
    HammerPickup->usable = true;
}

// Turned over, the master paddle shows the left frame's figure; turned back, the right frame's.
void Level144::flipTheMasterPaddle() {
    if (!B2MasterPaddlePlaced->focused) return;
    const bool turningOver = B2MasterPaddlePlaced->current < 0.5f;
    stampNow(B2MasterPaddlePlaced, turningOver ? PaddleSpeed : -PaddleSpeed, 0);
    stampAll(B2HintButtonList, -ButtonSpeed);
    showOnHintButtons(turningOver ? portalKeyPuzzleCorrectLeft : portalKeyPuzzleCorrectRight);
}

// Until its door has opened, a tile worth something may be picked, and then exchanged with any other of its board.
void Level144::tapBoard(Elements tiles, std::span<int> places, std::span<const int> values, const Element* door) {
    if (wasStamped(door)) return;
    swap.tap(tiles, places, {.mayPick = [values](int tile) { return values[std::size_t(tile)] != 0; }});
}

void Level144::pressFirstBoardButtons() {
    if (pressed(A1ButtonUp)) leftPuzzleMoverCurrent = stepped(leftPuzzleMoverCurrent, -FirstMoverStep);
    if (pressed(A1ButtonDown)) leftPuzzleMoverCurrent = stepped(leftPuzzleMoverCurrent, FirstMoverStep);
}

// With the last tile on the first place the buttons move both parts of the door; elsewhere only the right one.
void Level144::pressSecondBoardButtons() {
    for (const auto& [button, step] :
         {std::pair{A2ButtonUp, -SecondMoverStep}, std::pair{A2ButtonDown, SecondMoverStep}}) {
        if (!pressed(button)) continue;
        if (leftPuzzleCurrent2[2] == SecondBoardBothPartsPlace)
            leftPuzzleMoverCurrentL = stepped(leftPuzzleMoverCurrentL, step);
        leftPuzzleMoverCurrentR = stepped(leftPuzzleMoverCurrentR, step);
    }
}

void Level144::drawOutTheStairs() {
    if (!note2Target->focused) return;
    if (stampOnce(note2Stair0, 2)) return;
    if (!stampOnce(note2Stair1, 2)) return;
    note2Target->usable = false;
    note2->usable = true;
}

// The tile is recorded in the player's save at once, so that it counts however the level is left.
void Level144::takeTheSecretTile() {
    if (!SStile0->focused) return;
    SStile0->stamp = LevelTime::time;
    CameraControls::takeItem(Items::SecretTile);
    secretTileByte() = 1;
    PlayerSave::flush();
}

// A wrong press starts the count again from nothing, even where it would begin the sequence. Each button sinks
// and clicks under the finger whether or not the press counts, so that a wrong one is not taken for a miss.
void Level144::pressHiddenButtons() {
    for (Element* button : SSbuttonList)
        if (button->focused && closeEnough(button->current, 0)) stampNow(button, ButtonSpeed, 0);
    constexpr int Presses = int(std::size(SecretPuzzleCorrect));
    if (secretPhase >= Presses) return;
    for (int button = 0; button < int(SSbuttonList.size()); ++button)
        if (SSbuttonList[std::size_t(button)]->focused)
            secretPhase = button == SecretPuzzleCorrect[secretPhase] ? secretPhase + 1 : 0;
    if (secretPhase == Presses && stampOnce(SSdoor0)) {
        stampNow(SSdoor1, 1, 0);
        SStile0->usable = true;
    }
}

void Level144::fields(SaveBlock& block) {
    swap.fields(block, {A1SlotList, A2SlotList});
    block.permutation(leftPuzzleCurrent1);
    block.permutation(leftPuzzleCurrent2);
    block.field(startCameraMovementDone);
    block.fields(leftPuzzleMoverCurrent, leftPuzzleMoverCurrentL, leftPuzzleMoverCurrentR);
    block.field(tableHandleFlag);
    block.field(note3LastHitTime);
    block.ranged(secretPhase, 0, int(std::size(SecretPuzzleCorrect)));
}

} // namespace tolvane
