#include "levels/episode4/122/Level122.h"

#include "core/Note.h"
#include "core/SaveBlock.h"
#include "levels/common/LeafSecret.h"
#include "levels/common/Mechanics.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>
#include <climits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The plants and the rock are heard across the whole garden.
constexpr float GardenFar = 1000;

/// A tile or a stopper that can be picked darkens while it is; the flip buttons and the channels' buttons glow as they
/// go down.
constexpr float PickShade = -0.6f, FlipGlow = 1.8f, ButtonShade = 0.8f;
/// A tile turns to its new turn at three quarters of a turn a second.
constexpr float TileTurnSpeed = 270;
/// Both cranks and the winch take a whole turn of the finger round them for a whole turn.
constexpr float CrankDeadZone = 20;

std::uint8_t& leafByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(MainMenuT4::CUSTOM_DATA_LEAF_2)];
}

void removeOne(std::vector<int>& list, int piece) {
    if (const auto found = std::ranges::find(list, piece); found != list.end()) list.erase(found);
}

bool contains(const std::vector<int>& list, int piece) {
    return std::ranges::find(list, piece) != list.end();
}

void scaleBetween(Element* element, Vec3 at0, Vec3 at1) {
    element->gameObject->setLocalScale(lerp(at0, at1, element->current));
}

void scaleBetween(Element* element, float at0, float at1) {
    const float scale = lerp(at0, at1, element->current);
    element->gameObject->setLocalScale({scale, scale, scale});
}

/// A tile's turn about one of its axes: none or a half turn.
void turnField(SaveBlock& block, std::span<int> turns) {
    block.array(turns, [&block](int& turn) {
        block.ranged(turn, 0, 180);
        block.require(turn == 0 || turn == 180, "a tile stands at neither of its turns");
    });
}

} // namespace

const Level122::Board Level122::boards[3] = {
    {B1Tile_List, B1Values, B1PuzzleCurrentPos, B1PuzzleCurrentRotX, B1PuzzleCurrentRotZ, B1pot, keyPickup02, 0},
    {B2Tile_List, B2Values, B2PuzzleCurrentPos, B2PuzzleCurrentRotX, B2PuzzleCurrentRotZ, B2pot, keyPickup03, 0},
    {B3Tile_List, B3Values, B3PuzzleCurrentPos, B3PuzzleCurrentRotX, B3PuzzleCurrentRotZ, B3pot, keyLeafPickup1, 90},
};

const Level122::Flip Level122::flips[5] = {
    {0, B1flipHorizontal, B1FlipSlots, false},       {1, B2flipHorizontal, B2FlipHorizontalSlots, false},
    {1, B2flipVertical, B2FlipVerticalSlots, true},  {2, B3flipHorizontal, B3FlipHorizontalSlots, true},
    {2, B3flipVertical, B3FlipVerticalSlots, false},
};

const Level122::Channels Level122::channels[3] = {
    {A1waterList,
     A1plugList,
     A1button,
     A1flower,
     sword,
     A1PuzzleValues,
     A1PuzzleBlocksIndex,
     {},
     A1PuzzlePaths,
     A1PuzzlePathDependencies,
     A1PuzzlePathDependencyBlockers,
     A1PuzzleMaxLength,
     A1DrainSpeed,
     false,
     A1PuzzleCurrent,
     A1PuzzleLengths,
     A1CurrentSum,
     A1CurrentWaterList,
     A1BacktrackWaterList,
     A1WaterInProgress,
     A1WaterOn,
     A1WaterOffTime},
    {A2waterList,
     A2plugList,
     A2button,
     A2flower,
     keyPickup01,
     A2PuzzleValues,
     A2PuzzleBlocksIndex,
     A2PuzzleBlocksIndexAlt,
     A2PuzzlePaths,
     A2PuzzlePathDependencies,
     A2PuzzlePathDependencyBlockers,
     A2PuzzleMaxLength,
     A2DrainSpeed,
     false,
     A2PuzzleCurrent,
     A2PuzzleLengths,
     A2CurrentSum,
     A2CurrentWaterList,
     A2BacktrackWaterList,
     A2WaterInProgress,
     A2WaterOn,
     A2WaterOffTime},
    {A3waterList,
     A3plugList,
     A3button,
     A3flower,
     keyLeafPickup0,
     A3PuzzleValues,
     A3PuzzleBlocksIndex,
     A3PuzzleBlocksIndexAlt,
     A3PuzzlePaths,
     A3PuzzlePathDependencies,
     A3PuzzlePathDependencyBlockers,
     A3PuzzleMaxLength,
     A3DrainSpeed,
     true,
     A3PuzzleCurrent,
     A3PuzzleLengths,
     A3CurrentSum,
     A3CurrentWaterList,
     A3BacktrackWaterList,
     A3WaterInProgress,
     A3WaterOn,
     A3WaterOffTime},
};

void Level122::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCross1, camCross2, camCross3, camCrossPool, camCrossGarden}, CameraType::LookX50);
    camCrossWell->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level122::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    swap.reset();
    B1Values = B1StartValues;
    B1PuzzleCurrentPos = B1StartPos;
    B1PuzzleCurrentRotX = B1StartRotX;
    B1PuzzleCurrentRotZ = B1StartRotZ;
    B2Values = B2StartValues;
    B2PuzzleCurrentPos = B2StartPos;
    B2PuzzleCurrentRotX = B2StartRotX;
    B2PuzzleCurrentRotZ = B2StartRotZ;
    B3Values = B3StartValues;
    B3PuzzleCurrentPos = B3StartPos;
    B3PuzzleCurrentRotX = B3StartRotX;
    B3PuzzleCurrentRotZ = B3StartRotZ;
    for (const Channels& channel : channels) {
        for (std::size_t plug = 0; plug < channel.current.size(); ++plug) channel.current[plug] = int(plug);
        std::ranges::fill(channel.lengths, 0.0f);
        channel.currentSum = 0;
        channel.currentWaterList.clear();
        channel.backtrackWaterList.clear();
        channel.waterInProgress = channel.waterOn = false;
        channel.waterOffTime = 0;
    }
    hotspots8 = regularHotspots(8);
    hotspots1 = regularHotspots(1);
    // A visit that starts afresh starts the winch's count afresh: a count left by an earlier visit in the same run
    // would open the hatch after fewer turns than the note's riddle asks.
    note3Phase = 0;
    shovelClickFlag = true;
}

void Level122::arrange() {
    setVisible({portalKeyPlaced, bucket2Placed, keyLeafPlaced0, keyLeafPlaced1, keyPlaced01, keyPlaced02, keyPlaced03,
                wellHandlePlaced},
               false);
    setUsable({portalKeyPickup, keyLeafPickup0, keyLeafPickup1, keyPickup01, keyPickup02, keyPickup03, seedling,
               bucket1Placed, bucket2Placed, sword},
              false);
    setUsable({zoomB3, zoomA2, zoomS1, zoomA3, zoomPool}, false);

    setVisible(garden1PlantList, false);
    stateSet(garden2Rotate, 0.5f, true);
    garden2Rotate->repeatMode = RepeatMode::Repeat;

    // Slot k of a board is where its tile k stands in the scene, all taken before any tile moves; then each tile goes
    // to the slot on which it starts.
    for (const Board& board : boards) {
        std::vector<Vec3> slots;
        slots.reserve(board.tiles.size());
        for (const Element* tile : board.tiles) slots.push_back(tile->gameObject->position());
        for (std::size_t i = 0; i < board.tiles.size(); ++i) {
            board.tiles[i]->gameObject->setPosition(slots[std::size_t(board.pos[i])]);
            if (board.values[i] != -1) board.tiles[i]->animateMaterialTo = PickShade;
        }
    }
    for (const Flip& flip : flips) flip.button->animateMaterialTo = FlipGlow;

    // A channel piece is as long as the scene draws it full, along its own z.
    for (const Channels& channel : channels) {
        for (std::size_t piece = 0; piece < channel.water.size(); ++piece)
            channel.lengths[piece] = channel.water[piece]->gameObject->localScale().z;
        for (std::size_t plug = 0; plug < channel.plugs.size(); ++plug)
            if (channel.values[plug] != -1) channel.plugs[plug]->animateMaterialTo = PickShade;
        channel.button->animateMaterialTo = ButtonShade;
    }

    setUsable({note2, note3}, false);
    // A leaf found in any play stays found.
    SSSymbol_2->visible = leafByte() == 0;
}

void Level122::initSounds() {
    vinesWall->soundActivate = soundOnce(AudioLib::branchesGrow, Near, Far);
    for (Element* watered : {garden2, vines}) watered->soundCustom = soundOnce(AudioLib::watering, 900, 1000);
    mainPuzzlePetal->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    for (const Board& board : boards)
        for (Element* tile : board.tiles) tile->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    for (const Flip& flip : flips) flip.button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* pot : {B1pot, B2pot, B3pot}) pot->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    garden2Rotate->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* axle : {wellGardenAxle, wellPoolAxle})
        axle->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    seedChestDoor->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* flower : {A1flower, A2flower, A3flower})
        flower->soundActivate = soundOnce(AudioLib::stoneSlideInOut, Near, Far);
    for (Element* placed : {wellHandlePlaced, keyPlaced01, keyPlaced02, keyPlaced03, keyLeafPlaced0, keyLeafPlaced1})
        placed->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    garden2Plant1->soundActivate = soundOnce(AudioLib::liana, Near, GardenFar);
    SSheap->soundActivate = soundOnce(AudioLib::shakeBranch, Near, GardenFar);
    for (const Channels& channel : channels) {
        for (Element* plug : channel.plugs) plug->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
        channel.button->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    }
    handle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    vines_1->soundActivate = soundOnce(AudioLib::branchesBreak, Near, Far);
    rockNote2->soundActivate = soundOnce(AudioLib::rockHit, Near, GardenFar);
    poolWater->soundActivate = soundOnce(AudioLib::waterFill, Near, 300);

    using islands::leaves, islands::stone;
    initMovementSounds({
        stone(nullptr, camMain),
        stone(camMain, camBigFlower),
        stone(camMain, camCross1),
        stone(camCross1, camCross2),
        stone(camCross2, camCrossPool),
        leaves(camCrossPool, camHouse),
        leaves(camCrossPool, camWell1handle),
        stone(camCrossPool, camPool),
        stone(camPool, camPortal),
        stone(camCross1, camCrossB1),
        leaves(camCrossB1, camB1),
        leaves(camCrossB1, camCrossB2),
        leaves(camCrossB2, camB2),
        leaves(camCrossB2, camCrossGarden),
        leaves(camCrossGarden, camCrossWell),
        leaves(camCrossGarden, camSeeds),
        leaves(camCrossGarden, camWell2handle),
        leaves(camCrossGarden, camCrossPlants),
        leaves(camCrossGarden, camPlantRight),
        leaves(camCrossGarden, camPlantLeft),
        leaves(camCrossGarden, camPlantStairs),
        leaves(camPlantStairs, camB3),
        stone(camCross2, camCross3),
        leaves(camCross3, camA1),
        leaves(camCross3, camVines),
        leaves(camVines, camA2),
        leaves(camA2, camS1),
        leaves(camS1, camA3),
        // The way from the first crossing to the first board is heard as stone, as its first entry says; these four
        // are never reached, and are kept so that the table is the level's own.
        leaves(camCross1, camCrossB1),
        leaves(camCross1, camCrossB1),
        leaves(camCross1, camCrossB1),
        leaves(camCross1, camCrossB1),
        stone(camPortal, camThroughPortal),
    });
}

// Taps

void Level122::onTap() {
    followZooms(zooms);
    takePickups();
    ending.placeKey(Quest::PlaceLeafs_GetPortalKey_PlacePortalKey);
    placeKeysAndHandle();
    placeLeafKey(keyLeafTarget0, keyLeafPlaced0, keyLeafPlaced1);
    placeLeafKey(keyLeafTarget1, keyLeafPlaced1, keyLeafPlaced0);
    useItemsOnGardens();
    // Whether the shovel is in hand is judged once for the tap: the tap that digs does not also take the leaf.
    if (usingItem(Items::Shovel))
        digWithShovel(SSplantTarget, SSheap, SpadeInventory, SSSymbol_2, shovelClickFlag);
    else
        takeLeafSymbol();
    tapBuckets();
    tapBoards();
    tapChannels();
    moveNote2Cover();
}

// A pick-up that finds no room in the hand stays where it is, and so does its quest.
void Level122::takePickups() {
    pickUp(portalKeyPickup, Items::PortalKey);
    pickUp(wellHandlePickup, Items::Handle);
    if (pickUp(keyPickup01, Items::Key1, Quest::SolvePuzzleA2_GetKey1)) {
        stampNow(A2frame);
        zoomS1->usable = true;
    }
    pickUp(keyPickup02, Items::Key2, Quest::SolvePuzzleB1_GetKey2);
    pickUp(keyPickup03, Items::Key3, Quest::SolvePuzzleB2_GetKey3);
    pickUp(keyLeafPickup0, Items::Leaf1, Quest::SolvePuzzleA3_GetLeaf1);
    pickUp(keyLeafPickup1, Items::Leaf2, Quest::SolvePuzzleB3_GetLeaf2);
    pickUp(seedling, Items::LeafSeed, Quest::PlaceKeys_GetSeedling);
    pickUp(sword, Items::Sword, Quest::SolvePuzzleA1_GetSword);
}

// Any key fits any of the chest's three locks.
void Level122::placeKeysAndHandle() {
    if (usingItem(Items::Handle) && wellHandleTarget->hit) {
        CameraControls::removeUsedItem();
        wellHandleTarget->usable = false;
        wellHandlePlaced->visible = true;
    }
    if (!usingItem(Items::Key1) && !usingItem(Items::Key2) && !usingItem(Items::Key3)) return;
    for (auto [target, placed] : {std::pair{keyTarget01, keyPlaced01}, std::pair{keyTarget02, keyPlaced02},
                                  std::pair{keyTarget03, keyPlaced03}}) {
        if (!target->hit || placed->visible) continue;
        CameraControls::removeUsedItem();
        placed->visible = true;
        return;
    }
}

// Either leaf key fits either hollow; with both in, the petal opens on the portal's key.
void Level122::placeLeafKey(Element* target, Element* placed, Element* other) {
    if (!(usingItem(Items::Leaf1) || usingItem(Items::Leaf2)) || !target->hit || placed->visible) return;
    CameraControls::removeUsedItem();
    placed->visible = true;
    if (!other->visible) return;
    portalKeyPickup->usable = true;
    stampNow(mainPuzzlePetal);
}

void Level122::takeEmptyBucketAt(Element* where) {
    bucketEmptyPickup->gameObject->setPosition(where->gameObject->position());
    CameraControls::takeItem(Items::BucketEmpty);
}

void Level122::useItemsOnGardens() {
    if (usingItem(Items::LeafSeed) && garden1seedsWater->hit) {
        CameraControls::removeUsedItem();
        solveQuest(Quest::PlaceSeedling);
        setVisible(garden1PlantList, true);
    }
    // Watered, each bed gives the bucket back empty, into the slot that the full one left.
    if (usingItem(Items::BucketFull) && garden1seedsWater->hit && !wasStamped(garden1water)) {
        CameraControls::removeUsedItem();
        solveQuest(Quest::UseBucketB);
        stampNow(garden1water);
        AudioPlayer::play(garden2->soundCustom);
        takeEmptyBucketAt(garden1water);
    }
    if (usingItem(Items::BucketFull) && S1gardenCol->hit && !wasStamped(vinesWall)) {
        CameraControls::removeUsedItem();
        solveQuest(Quest::UseBucketA);
        stampNow(vinesWall, 0.2f, 1);
        AudioPlayer::play(vines->soundCustom);
        zoomA3->usable = true;
        takeEmptyBucketAt(S1gardenCol);
    }
    if (usingItem(Items::Sword) && vinesCol->hit) {
        CameraControls::removeUsedItem();
        solveQuest(Quest::UseSword);
        vinesCol->usable = false;
        zoomA2->usable = true;
        stampAll(vines_List);
    }
}

// The leaf is kept in the player's save at once, so that it stays found whatever happens to this play. With the hand
// full it stays in the ground, to be taken once there is room.
void Level122::takeLeafSymbol() {
    if (!SSplantTarget->focused || !wasStamped(SSheap)) return;
    if (!CameraControls::takeItem(Items::LeafSymbol)) return;
    SSSymbol_2->stamp = LevelTime::time;
    leafByte() = 1;
    PlayerSave::flush();
    SSplantTarget->usable = false;
}

void Level122::hangBucketIn(Element* placed, Element* water) {
    const bool full = usingItem(Items::BucketFull);
    CameraControls::removeUsedItem();
    placed->visible = true;
    water->visible = full;
}

// The bucket leaves the well only once the hand has room for it: until then it hangs there as it was.
bool Level122::takeBucketFrom(Element* placed, Element* water) {
    const bool full = water->visible;
    Element* pickup = full ? bucketFullPickup : bucketEmptyPickup;
    SceneObject& object = *pickup->gameObject;
    const Vec3 home = object.position();
    const Quat homeTurn = object.rotation();
    object.setPosition(placed->gameObject->position());
    object.setRotation(placed->gameObject->rotation());
    if (!CameraControls::takeItem(full ? Items::BucketFull : Items::BucketEmpty)) {
        object.setPosition(home);
        object.setRotation(homeTurn);
        return false;
    }
    placed->visible = false;
    return full;
}

void Level122::tapBuckets() {
    const auto holdsBucket = [] { return usingItem(Items::BucketFull) || usingItem(Items::BucketEmpty); };
    if (bucket1Target->focused) {
        if (holdsBucket() && !bucket1Placed->visible)
            hangBucketIn(bucket1Placed, bucket1PlacedWater);
        else if (bucket1Placed->visible && wellPoolAxle->current > 0.75f &&
                 takeBucketFrom(bucket1Placed, bucket1PlacedWater))
            solveQuest(Quest::GetHandle_PlaceHandle_GetBucket);
    }
    if (bucket2Target->focused) {
        if (holdsBucket() && !bucket2Placed->visible)
            hangBucketIn(bucket2Placed, bucket2PlacedWater);
        else if (bucket2Placed->visible && wellGardenAxle->current < 0.25f)
            takeBucketFrom(bucket2Placed, bucket2PlacedWater);
    }
}

void Level122::tapBoards() {
    for (int which = 0; which < 3; ++which) {
        const Board& board = boards[which];
        swap.tap(board.tiles, board.pos,
                 {.mayPick = [&board](int tile) { return board.values[std::size_t(tile)] != -1; }});
        for (const Flip& flip : flips) {
            if (flip.board != which || !flip.button->focused || !closeEnough(flip.button->current, 0)) continue;
            stampNow(flip.button, 3);
            for (int slot : flip.slots) {
                const int tile = PieceSwap::pieceOn(board.pos, slot);
                if (tile < 0) continue;
                const bool aboutZ = which == 2 && tile == 0 ? !flip.aboutZ : flip.aboutZ;
                int& turn = (aboutZ ? board.rotZ : board.rotX)[std::size_t(tile)];
                turn = (turn + 180) % 360;
            }
        }
    }
}

// A channel takes no plug and no press while its water runs, nor once its flower has opened.
void Level122::tapChannels() {
    for (const Channels& channel : channels) {
        if (channel.waterInProgress || wasStamped(channel.flower)) continue;
        swap.tap(channel.plugs, channel.current,
                 {.mayPick = [&channel](int plug) { return channel.values[std::size_t(plug)] != -1; }});
        if (!channel.button->focused) continue;
        channel.waterInProgress = channel.waterOn = true;
        stampNow(channel.button, 3);
        channel.currentWaterList.push_back(0);
        channel.backtrackWaterList.push_back(0);
        swap.dropPick();
    }
}

// The first tap bends the spear plant aside, the second rolls the rock off the note.
void Level122::moveNote2Cover() {
    if (!note2Target->focused) return;
    if (!wasStamped(SpearPlantNote2)) {
        stampNow(SpearPlantNote2, 2);
    } else if (!wasStamped(rockNote2)) {
        stampNow(rockNote2, 2);
        note2Target->usable = false;
        note2->usable = true;
    }
}

// Drags

void Level122::onDrag(InteractionEventType type) {
    dragLeverAndCranks(type);
    dragWinch(type);
}

void Level122::dragLeverAndCranks(InteractionEventType type) {
    if (handle->focused)
        stateOffset(handle, CameraControls::difference.x * -1.4f, type == InteractionEventType::DragEnd);
    // The pool well's bucket hangs in the water at 0, the garden well's at 1; in the water an empty one fills.
    if (wellHandlePlaced->focused) {
        dragRotate(type, wellPoolAxle, true, 1, CrankDeadZone);
        stateSet(wellPoolRope, wellPoolAxle->current, true);
        stateSet(bucket1Placed, wellPoolAxle->current, true);
        if (wellPoolAxle->current < 0.25f && !bucket1PlacedWater->visible) {
            bucket1PlacedWater->visible = true;
            solveQuest(Quest::FillBucket);
        }
    }
    if (wellGardenHandle->focused) {
        dragRotate(type, wellGardenAxle, true, 1, CrankDeadZone);
        stateSet(wellGardenRope, wellGardenAxle->current, true);
        stateSet(bucket2Placed, wellGardenAxle->current, true);
        if (wellGardenAxle->current > 0.75f && !bucket2PlacedWater->visible) {
            bucket2PlacedWater->visible = true;
            solveQuest(Quest::FillBucket);
        }
    }
}

void Level122::dragWinch(InteractionEventType type) {
    if (!winchGarden2->focused) return;
    dragRotate(type, garden2Rotate, true, -1, CrankDeadZone);
    countNote3Steps();
}

// Each turn of the winch one way passes three marks in order; a turn back past the mark before undoes the count.
void Level122::countNote3Steps() {
    const float v = garden2Rotate->current;
    bool step = false, back = false;
    switch (note3Phase % 3) {
    case 0:
        step = v < 0.2f;
        back = v > 0.6f;
        break;
    case 1:
        step = v > 0.7f && v < 0.8f;
        back = v > 0.3f && v < 0.4f;
        break;
    default:
        step = v < 0.5f;
        back = v > 0.9f;
        break;
    }
    if (step)
        ++note3Phase;
    else if (back)
        note3Phase = 0;
    if (note3Phase >= 10 && !wasStamped(NoteHatch)) {
        stampNow(NoteHatch);
        note3->usable = true;
    }
}

// Frames

void Level122::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    showScales();
    drainOrFillPool();
    swap.update();
    for (int board = 0; board < 3; ++board) updateBoard(board);
    updateGardens();
    for (const Channels& channel : channels) updateChannel(channel);
    giveShovelFromNote();
    putLeafSymbolAway();
}

void Level122::showScales() {
    scaleBetween(wellPoolRope, {100, 100, 233.45f}, {100, 100, 70});
    scaleBetween(wellGardenRope, {100, 100, 100}, {100, 100, 300});
    for (Element* plant : garden1PlantList) scaleBetween(plant, 0.4f, 1);
    scaleBetween(garden2Plant1, 0.62f, 0.8f);
    scaleBetween(garden2Plant2, 0.42f, 1.05f);
    scaleBetween(garden2Plant3, 0.4f, 1);
    scaleBetween(garden2Plant4, 0.39f, 0.95f);
    scaleBetween(seedChestDoor, {1, 1, 1}, {1, 0.144f, 1});
}

// The lever, let go, swings to the nearer end; the pool follows it out and back at a fifth a second.
void Level122::drainOrFillPool() {
    if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspots1), LevelTime::deltaTime * 0.5f);
    stampNow(poolWater, handle->current < 0.5f ? -0.2f : 0.2f);
    zoomPool->usable = closeEnough(poolWater->current, 1);
    if (zoomPool->usable && isQuestOpen(Quest::DrainPool)) solveQuest(Quest::DrainPool);
}

bool Level122::isSolved(int which) {
    const Board& board = boards[which];
    const auto accepts = [&board](const auto& pos, const auto& rotX, const auto& rotZ, std::size_t row) {
        for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
            if (pos[row][tile] == -1) continue;
            if (board.pos[tile] != pos[row][tile] || board.rotX[tile] != rotX[row][tile] ||
                board.rotZ[tile] != rotZ[row][tile])
                return false;
        }
        return true;
    };
    if (which == 0) {
        for (std::size_t row = 0; row < B1PuzzleCorrectPos.size(); ++row)
            if (accepts(B1PuzzleCorrectPos, B1PuzzleCorrectRotX, B1PuzzleCorrectRotZ, row)) return true;
        return false;
    }
    if (which == 1) {
        for (std::size_t row = 0; row < B2PuzzleCorrectPos.size(); ++row)
            if (accepts(B2PuzzleCorrectPos, B2PuzzleCorrectRotX, B2PuzzleCorrectRotZ, row)) return true;
        return false;
    }
    // The third board: its first two tiles on their own slots, the first right way up; the other four turned as the
    // slots that they stand on want.
    if (board.pos[0] != B3PuzzleCorrectPos[0] || board.rotX[0] != B3PuzzleCorrectRotX[0] ||
        board.pos[1] != B3PuzzleCorrectPos[1])
        return false;
    for (std::size_t tile = 2; tile < board.tiles.size(); ++tile) {
        const std::size_t slot = std::size_t(board.pos[tile]);
        if (board.rotX[tile] != B3PuzzleCorrectRotX[slot] || board.rotZ[tile] != B3PuzzleCorrectRotZ[slot])
            return false;
    }
    return true;
}

void Level122::updateBoard(int which) {
    const Board& board = boards[which];
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
        SceneObject& object = *board.tiles[tile]->gameObject;
        const float y = tile == 0 ? 0 : board.turnedY;
        const Quat wanted = Quat::euler(float(board.rotX[tile]), y, float(board.rotZ[tile]));
        object.setLocalRotation(rotateTowards(object.localRotation(), wanted, TileTurnSpeed * LevelTime::deltaTime));
    }
    if (isSolved(which) && !wasStamped(board.pot)) {
        stampNow(board.pot);
        board.reward->usable = true;
    }
    for (const Flip& flip : flips)
        if (flip.board == which && closeEnough(flip.button->current, 1)) stampNow(flip.button, -5);
}

void Level122::updateGardens() {
    if (allVisible(keyPlacedList) && !wasStamped(seedChestDoor)) {
        stampNow(seedChestDoor);
        seedling->usable = true;
    }
    // The first garden grows once it is both sown and watered, in either order.
    if (wasStamped(garden1water) && garden1Plant1->visible && !wasStamped(garden1Plant1)) stampAll(garden1PlantList);
    zoomB3->usable = wasStamped(garden1Plant1) && wasStamped(garden2Plant1);
    if (winchGarden2->focused) return;
    moveTowardsHotspot(garden2Rotate, pickHotspot(garden2Rotate, hotspots8), LevelTime::deltaTime * 0.5f);
    if (closeEnough(garden2Rotate->current, 0) && !wasStamped(garden2Plant1)) {
        stampAll(garden2PlantList, 1, 1);
        CameraControls::showActionCamera(camPlantStairs, 1.5f, 0.5f, 0.5f);
        solveQuest(Quest::SolveSecondStairPuzzle);
    }
}

int Level122::gateOf(const Channels& channel, int piece) {
    for (const std::span<const int> gates : {channel.blocksIndex, channel.blocksIndexAlt})
        if (const auto found = std::ranges::find(gates, piece); found != gates.end()) return int(found - gates.begin());
    return -1;
}

bool Level122::mayEnter(const Channels& channel, int piece) {
    const int slot = gateOf(channel, piece);
    if (slot < 0) return true;
    const int plug = PieceSwap::pieceOn(channel.current, slot);
    return plug < 0 || channel.values[std::size_t(plug)] != 0;
}

void Level122::updateChannel(const Channels& channel) {
    for (std::size_t piece = 0; piece < channel.water.size(); ++piece) {
        SceneObject& object = *channel.water[piece]->gameObject;
        const Vec3 scale = object.localScale();
        object.setLocalScale({scale.x, scale.y, channel.water[piece]->current * channel.lengths[piece]});
    }
    if (!channel.waterInProgress) return;
    if (channel.waterOn)
        fillChannel(channel);
    else if (LevelTime::time > channel.waterOffTime + 1)
        drainChannel(channel);
}

// The water runs on from every full piece into those after it, as far as the spring gives; what the spring has left
// sets how fast it runs. The pass goes through the pieces that were filling as the frame began, so that those it
// reaches now start in the next frame.
void Level122::fillChannel(const Channels& channel) {
    const float left = channel.maxLength - channel.currentSum;
    const float rate = std::clamp(channel.slowSpring ? left / 3 : left, 0.5f, 5.0f) * 1.5f;
    float added = 0;
    bool changed = false;
    const std::vector<int> filling = channel.currentWaterList;
    for (const int c : filling) {
        Element* piece = channel.water[std::size_t(c)];
        const bool waited = std::ranges::all_of(channel.dependencies[std::size_t(c)], [&](int before) {
            return channel.water[std::size_t(before)]->current == 1;
        });
        const bool stopped = std::ranges::all_of(channel.blockers[std::size_t(c)], [&](int slot) {
            const int plug = PieceSwap::pieceOn(channel.current, slot);
            return plug >= 0 && channel.values[std::size_t(plug)] == 0;
        });
        if (!waited && !stopped) continue;
        const float before = piece->current;
        stateSet(piece, std::min(1.0f, before + rate / channel.lengths[std::size_t(c)] * LevelTime::deltaTime), true);
        const float change = piece->current - before;
        channel.currentSum += change;
        added += change;
        if (change != 0) continue;
        removeOne(channel.currentWaterList, c);
        changed = true;
        for (const int g : channel.paths[std::size_t(c)]) {
            if (g == -1) {
                channel.waterInProgress = false;
                stampNow(channel.button, -5);
                stampNow(channel.flower);
                channel.reward->usable = true;
            } else if (!contains(channel.currentWaterList, g) && mayEnter(channel, g)) {
                channel.currentWaterList.push_back(g);
                channel.backtrackWaterList.push_back(g);
                removeOne(channel.backtrackWaterList, c);
            }
        }
    }
    if (channel.currentWaterList.empty() || (added == 0 && !changed) || channel.currentSum > channel.maxLength) {
        channel.waterOn = false;
        channel.waterOffTime = LevelTime::time;
    }
}

// Water stopped short runs back from its far ends: a piece empties once all after it are empty.
void Level122::drainChannel(const Channels& channel) {
    const std::vector<int> draining = channel.backtrackWaterList;
    for (const int c : draining) {
        const bool afterEmpty = std::ranges::all_of(channel.paths[std::size_t(c)], [&](int after) {
            return after == -1 || channel.water[std::size_t(after)]->current == 0;
        });
        if (!afterEmpty) continue;
        Element* piece = channel.water[std::size_t(c)];
        const float before = piece->current;
        stateSet(piece,
                 std::max(0.0f, before - channel.drainSpeed / channel.lengths[std::size_t(c)] * LevelTime::deltaTime),
                 true);
        if (piece->current != before) continue;
        removeOne(channel.backtrackWaterList, c);
        for (std::size_t p = 0; p < channel.paths.size(); ++p)
            if (contains(channel.paths[p], c) && channel.water[p]->current != 0 &&
                !contains(channel.backtrackWaterList, int(p)))
                channel.backtrackWaterList.push_back(int(p));
    }
    if (!channel.backtrackWaterList.empty()) return;
    channel.waterInProgress = false;
    channel.currentWaterList.clear();
    channel.currentSum = 0;
    stampNow(channel.button, -5);
}

// The shovel comes out of its note only into a hand with room for it; until then the note keeps giving it.
void Level122::giveShovelFromNote() {
    const std::string icon = Note::pollIconClicked();
    if (icon.empty() || wasStamped(SpadeInventory) || icon != ShovelIcon) return;
    if (!CameraControls::takeItem(Items::Shovel)) return;
    stampNow(SpadeInventory);
    shovelClickFlag = true;
}

void Level122::putLeafSymbolAway() {
    if (SSSymbol_2->stamp == -1 || LevelTime::time <= SSSymbol_2->stamp + 0.5f) return;
    SSSymbol_2->stamp = -1;
    putAway(Items::LeafSymbol);
}

// The save

void Level122::fields(SaveBlock& block) {
    swap.fields(block, {B1Tile_List, B2Tile_List, B3Tile_List, A1plugList, A2plugList, A3plugList});
    for (const Board& board : boards) {
        block.ranged(board.values, -1, 0);
        block.permutation(board.pos);
        turnField(block, board.rotX);
        turnField(block, board.rotZ);
    }
    for (const Channels& channel : channels) {
        const int pieces = int(channel.water.size());
        // A piece may be reached again by a second way once it has filled, so the pieces to drain from may name it
        // more than once; never more often than the ways into it.
        const int mostListed = 4 * pieces;
        block.permutation(channel.current);
        block.array(channel.lengths, [&block](float& length) {
            block.field(length);
            block.require(length > 0, "a channel piece has no length");
        });
        block.field(channel.currentSum);
        block.require(channel.currentSum >= 0, "a channel holds less than no water");
        block.list(channel.currentWaterList, mostListed, [&](int& piece) { block.index(piece, pieces); });
        block.list(channel.backtrackWaterList, mostListed, [&](int& piece) { block.index(piece, pieces); });
        block.fields(channel.waterInProgress, channel.waterOn, channel.waterOffTime);
    }
    block.ranged(note3Phase, 0, INT_MAX);
}

} // namespace tolvane
