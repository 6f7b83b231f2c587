#include "levels/episode5/160/Level160.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>
#include <cstdint>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

/// Whether the panel shows the figure: every tile's kind is the one that its slot asks for.
bool showsFigure(std::span<const int> places, std::span<const int> figure) {
    for (std::size_t m = 0; m < places.size(); ++m)
        if (Level160::I1PuzzleValues[m] != figure[std::size_t(places[m])]) return false;
    return true;
}

/// The rows of side markers as the save holds them: their count, and every marker of every row, which must be the
/// bindings' own, since the boards find a tile's markers by its row and a marker's side by its place in it.
template <std::size_t Rows>
void ownMarkerRows(SaveBlock& block, std::array<const ElementList*, Rows>& rows) {
    int count = int(Rows);
    block.field(count);
    block.require(count == -1 || count == int(Rows), "a table of markers has another length");
    if (count == -1) return;
    for (const ElementList* row : rows)
        for (Element* marker : *row) {
            Element* stored = marker;
            block.field(stored);
            block.require(stored == marker, "a tile's markers differ from the level's own");
        }
}

/// Cells of a board that play can have written: each on the grid, and no two alike.
void boardPlaces(SaveBlock& block, std::span<int> places, int cells) {
    block.ranged(places, 0, cells - 1);
    if (!block.loading()) return;
    for (const int place : places) block.require(std::ranges::count(places, place) == 1, "two tiles share a cell");
}

} // namespace

PortalEnding Level160::portalEnding() {
    return PortalEnding::lagoonOf<Level160>();
}

std::uint8_t& Level160::secretTileByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(LagoonTiles::T5_CUSTOM_DATA_TILE_3)];
}

void Level160::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camCross, camHouseInside, camCaveCross, camA2Cross, camB1Cross, camB2Cross, camB3Cross},
                  CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level160::initState() {
    swap.reset();
    I1PuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::ranges::copy(A1PuzzleStart, A1PuzzleCurrent.begin());
    std::ranges::copy(A2PuzzleStart, A2PuzzleCurrent.begin());
    std::ranges::copy(A3PuzzleStart, A3PuzzleCurrent.begin());
    A1PuzzleMasterCurrent = A1PuzzleMasterStart;
    A2PuzzleMasterCurrent = A2PuzzleMasterStart;
    A3PuzzleMasterCurrent = A3PuzzleMasterStart;
    std::ranges::copy(B1PuzzleStartCurrent, B1PuzzleCurrent.begin());
    std::ranges::copy(B2PuzzleStartCurrent, B2PuzzleCurrent.begin());
    std::ranges::copy(B3PuzzleStartCurrent, B3PuzzleCurrent.begin());
    B1PuzzleMasterTiles = {&B1Tile0_List, &B1Tile1_List, &B1Tile2_List, &B1Tile3_List};
    B2PuzzleMasterTiles = {&B2Tile0_List, &B2Tile1_List, &B2Tile2_List, &B2Tile3_List, &B2Tile4_List, &B2Tile5_List};
    B3PuzzleMasterTiles = {&B3Tile0_List, &B3Tile1_List, &B3Tile2_List, &B3Tile3_List, &B3Tile4_List, &B3Tile5_List};
    note3Phase = 0;
    hotspots1 = regularHotspots(1);
}

void Level160::arrange() {
    setUsable(
        {zoomHouseInside, zoomCaveCross, zoomA2Cross, zoomA3, zoomPlank1, zoomCrossbow, zoomB2, zoomB3, zoomPortal},
        false);
    setVisible({PortalKeyPlaced, ArrowPlaced, key0Placed, Plank0Placed, Plank1Placed, key1Placed}, false);
    setUsable({PortalKeyPickup, ArrowPickup, key0Pickup}, false);
    for (std::size_t m = 0; m < I1TileList.size(); ++m)
        if (I1PuzzleValues[m] != 0) I1TileList[m]->animateMaterialTo = TileShade;
    setHighlight(I1HighlightList, TileShade);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList}) setHighlight(*buttons, 1);
    setHighlight({A1ButtonR, A2ButtonR, A3ButtonR}, 1);
    for (const ElementList* buttons : {&B1ButtonList, &B2ButtonList, &B3ButtonList}) setHighlight(*buttons, 1);
    for (const ElementList* tiles : {&B1TileList, &B2TileList, &B3TileList}) setHighlight(*tiles, TileShade);
    setUsable({note2, note3}, false);
    // A tile taken in any earlier play stays gone.
    SStile2->usable = false;
    SStile2->visible = secretTileByte() == 0;
    key1Base->usable = false;
}

void Level160::initSounds() {
    const auto once = [](const SoundEffect& effect, float near = Near) {
        return soundOnce(effect, near, near > Far ? near : Far);
    };
    for (Element* rubble : {note2Debris, note3Rock0, note3Rock1, note3Rock2})
        rubble->soundActivate = once(AudioLib::rockDragShort);
    for (Element* heavy : {DoorI1, trapDoor, Ladder1, PortalDoor, SSchestTop})
        heavy->soundSlide = once(AudioLib::dragM);
    // The slabs of the boards are heard from wherever the board that opens them is.
    for (Element* slab : {A3PuzzleSlabDoorL, B2PuzzleSlabDoorL, B3PuzzleSlabDoorL})
        slab->soundSlide = once(AudioLib::dragM, Everywhere);
    for (Element* lock : {arrowLock0, key0Lock, SSchestDoor}) lock->soundSlide = once(AudioLib::dragS);
    ArrowAnim_6->soundActivate = once(AudioLib::crossbowFire2, Everywhere);
    barrelPkey->soundActivate = once(AudioLib::cannonHit, Everywhere);
    for (const ElementList* pressed :
         {&I1TileList, &A1ButtonList, &A2ButtonList, &A3ButtonList, &B1ButtonList, &B2ButtonList, &B3ButtonList})
        for (Element* button : *pressed) button->soundActivate = once(AudioLib::press);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camCross, AudioLib::sandW),
        steps(camCross, camBarrels, AudioLib::sandW),
        steps(camCross, camHouseDoor, AudioLib::sandW),
        steps(camHouseDoor, camHouseInside, AudioLib::woodW),
        steps(camHouseInside, camI1, AudioLib::sandW),
        steps(camHouseInside, camCaveCross, AudioLib::sandW),
        steps(camCaveCross, camA1Cross, AudioLib::sandW),
        steps(camA1Cross, camA1, AudioLib::sandW),
        steps(camA1Cross, camA2Cross, AudioLib::sandW),
        steps(camA2Cross, camA2, AudioLib::sandW),
        steps(camA2Cross, camA3, AudioLib::sandW),
        steps(camCaveCross, camPlank0, AudioLib::sandW),
        steps(camPlank0, camPlank1, AudioLib::woodW),
        steps(camPlank1, camCrossbow, AudioLib::woodW),
        steps(camCaveCross, camB1Cross, AudioLib::sandW),
        steps(camB1Cross, camB1, AudioLib::sandW),
        steps(camB1Cross, camB2Cross, AudioLib::sandW),
        steps(camB2Cross, camPlankPickup, AudioLib::sandW),
        steps(camB2Cross, camB2, AudioLib::sandW),
        steps(camB2Cross, camB3Cross, AudioLib::sandW),
        steps(camB3Cross, camB3, AudioLib::sandW),
        steps(camB3Cross, camPortalCliff, AudioLib::sandW),
        steps(camPortalCliff, camPortal, AudioLib::sandW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

bool Level160::buttonsAtRest(const ElementList& buttons) {
    return std::ranges::all_of(buttons, [](const Element* button) { return closeEnough(button->current, 0); });
}

// Drags

// The house door swings with the finger on its handle.
void Level160::onDrag(InteractionEventType type) {
    if (doorI1Target->focused)
        stateOffset(DoorI1, CameraControls::difference.y * DoorGain, type == InteractionEventType::DragEnd);
}

// Frames

void Level160::onUpdate() {
    portalEnding().update();
    swap.update();
    runHutPanel();
    for (const MasterBoard& board : {boardA1(), boardA2(), boardA3()}) runMasterBoard(board);
    rewardMasterBoards();
    for (const MasterBoard& board : {boardA1(), boardA2(), boardA3()}) resetMasterBoard(board);
    for (const LinkedBoard& board : {boardB1(), boardB2(), boardB3()}) runLinkedBoard(board);
    rewardLinkedBoards();
    settleHouseDoor();
    sendTheSecretTileAway();
    SStile2->usable = closeEnough(SSchestTop->current, 1);
    springBackRocks();
}

// Each figure that the panel has shown once lights its plaque for good; with all three lit the trapdoor opens.
void Level160::runHutPanel() {
    for (std::size_t k = 0; k < I1Figures.size(); ++k)
        if (showsFigure(I1PuzzleCurrent, I1Figures[k])) stampOnce(I1HighlightList[k], 4);
    if (!std::ranges::all_of(I1HighlightList, [](const Element* plaque) { return wasStamped(plaque); })) return;
    if (!stampOnce(trapDoor, 1, 1)) return;
    reward({.camera = camI1Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleI1, .opens = {zoomCaveCross}});
}

// Let go, the door swings on to open or back to shut, whichever its last hold was nearer; the way in is open only
// while it stands wide.
void Level160::settleHouseDoor() {
    if (!doorI1Target->focused)
        moveTowardsHotspot(DoorI1, pickHotspot(DoorI1, hotspots1), DoorSettle * LevelTime::deltaTime);
    zoomHouseInside->usable = DoorI1->current > DoorOpenEnough;
}

// The secret tile only passes through the hand: its stamp times its stay there.
void Level160::sendTheSecretTileAway() {
    if (!wasStamped(SStile2) || LevelTime::time <= SStile2->stamp + SecretTileShownFor) return;
    SStile2->stamp = -1;
    putAway(Items::SecretTile);
}

// A rock pushed in its turn springs back as soon as it is home.
void Level160::springBackRocks() {
    for (Element* rock : {note3Rock0, note3Rock1, note3Rock2}) {
        if (!closeEnough(rock->current, 1)) continue;
        unstamp(rock);
        rock->current = rock->commited = 0;
    }
}

// Taps

void Level160::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey);
    pickUp(ArrowPickup, Items::Arrow, Quest::SolvePuzzleA3_GetArrow);
    pickUp(key0Pickup, Items::Key, Quest::SolvePuzzleB3_GetKey);
    pickUp(Plank0Pickup, Items::Plank1, Quest::GetPlank1);
    pickUp(Plank1Pickup, Items::Plank2, Quest::GetPlank2);
    placeKeys();
    fireCrossbow();
    layPlanks();
    tapHutPanel();
    for (const MasterBoard& board : {boardA1(), boardA2(), boardA3()}) pressMasterButtons(board);
    for (const MasterBoard& board : {boardA1(), boardA2(), boardA3()})
        if (board.reset->focused && closeEnough(board.reset->current, 0)) stampNow(board.reset, ResetSpeed);
    for (const LinkedBoard& board : {boardB1(), boardB2(), boardB3()}) tapLinkedBoard(board);
    uncoverNotes();
    takeTheSecretTile();
    if (SSchestDoor->focused && stampOnce(SSchestDoor)) key1Base->usable = true;
}

// The key comes back out of the chest, which shuts its lid; or the portal key lights the portal; or the key opens
// the portal's door, or the chest's lid, for good or until it is taken back.
void Level160::placeKeys() {
    if (key1Base->focused && key1Placed->visible && takeBack(Items::Key, key1Placed)) stampNow(SSchestTop, -1);
    portalEnding().placeKey(Quest::GetPortalKey_PlaceKey_PlacePortalKey);
    if (!usingItem(Items::Key)) return;
    if (key0Target->hit) {
        CameraControls::removeUsedItem();
        key0Placed->visible = true;
        stampNow(PortalDoor, 1, 0.5f);
        zoomPortal->usable = true;
    } else if (key1Base->hit) {
        CameraControls::removeUsedItem();
        key1Placed->visible = true;
        stampNow(SSchestTop, 1, 0.5f);
    }
}

// The arrow flies, and the barrel bursts with the portal's key in it, while the view holds still.
void Level160::fireCrossbow() {
    if (!itemUsedOn(Items::Arrow, ArrowTarget)) return;
    CameraControls::removeUsedItem();
    ArrowPlaced->visible = true;
    stampAll({ArrowPlaced, ArrowAnim_6, ArrowAnim_7}, 2, 0.2f);
    stampNow(barrelPkey, 1, 0.8f);
    stampAll({barrelPkey_0, barrelPkey_1A, barrelPkey_3A, barrelPkey_8A, barrelPkey_2B, barrelPkey_3B, barrelPkey_9B,
              barrelPkey_7, PortalKeyPickup},
             1, 1.8f);
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2.5f, 0, 0.5f);
    solveQuest(Quest::PlacePlanks_FireCrossbow);
    PortalKeyPickup->usable = true;
}

// Either plank fits either gap; the first laid opens the way over it to the second, the second the way to the bow.
void Level160::layPlanks() {
    if (!usingItem(Items::Plank1) && !usingItem(Items::Plank2)) return;
    if (plank0Target->hit && !Plank0Placed->visible) {
        CameraControls::removeUsedItem();
        Plank0Placed->visible = true;
        plank0Target->usable = false;
        zoomPlank1->usable = true;
    } else if (plank1Target->hit && !Plank1Placed->visible) {
        CameraControls::removeUsedItem();
        Plank1Placed->visible = true;
        plank1Target->usable = false;
        zoomCrossbow->usable = true;
    }
}

// Until the trapdoor has opened, a tile with a sign may be picked, and then exchanged with any other of the panel.
void Level160::tapHutPanel() {
    if (wasStamped(trapDoor)) return;
    swap.tap(I1TileList, I1PuzzleCurrent, {.mayPick = [](int tile) { return I1PuzzleValues[tile] != 0; }});
}

// The second page lies under rubble; the third behind a door that three rocks, pushed in their order, open. A rock out
// of turn starts the count again and stays where it is.
void Level160::uncoverNotes() {
    if (note2Debris->focused) {
        stampNow(note2Debris, 2);
        note2Debris->usable = false;
        note2->usable = true;
    }
    Element* const rocks[] = {note3Rock0, note3Rock1, note3Rock2};
    for (int rock = 0; rock < Note3Rocks; ++rock) {
        if (!rocks[rock]->focused) continue;
        if (note3Phase == rock) {
            note3Phase = rock + 1;
            stampNow(rocks[rock], 4);
        } else {
            note3Phase = 0;
        }
        break;
    }
    if (note3Phase == Note3Rocks && stampOnce(note3Door)) note3->usable = true;
}

// The tile is recorded in the player's save at once, so that it counts however the level is left.
void Level160::takeTheSecretTile() {
    if (!SStile2->focused) return;
    SStile2->stamp = LevelTime::time;
    CameraControls::takeItem(Items::SecretTile);
    secretTileByte() = 1;
    PlayerSave::flush();
}

// The save.

void Level160::fields(SaveBlock& block) {
    swap.fields(block, {I1TileList});
    block.permutation(I1PuzzleCurrent);
    boardPlaces(block, A1PuzzleCurrent, boardA1().grid.cells());
    boardPlaces(block, A2PuzzleCurrent, boardA2().grid.cells());
    boardPlaces(block, A3PuzzleCurrent, boardA3().grid.cells());
    block.index(A1PuzzleMasterCurrent, boardA1().grid.cells());
    block.index(A2PuzzleMasterCurrent, boardA2().grid.cells());
    block.index(A3PuzzleMasterCurrent, boardA3().grid.cells());
    if (block.loading())
        for (const MasterBoard& board : {boardA1(), boardA2(), boardA3()})
            block.require(std::ranges::count(board.places, board.master) == 0, "a tile under the master tile");
    boardPlaces(block, B1PuzzleCurrent, boardB1().grid.cells());
    boardPlaces(block, B2PuzzleCurrent, boardB2().grid.cells());
    boardPlaces(block, B3PuzzleCurrent, boardB3().grid.cells());
    ownMarkerRows(block, B1PuzzleMasterTiles);
    ownMarkerRows(block, B2PuzzleMasterTiles);
    ownMarkerRows(block, B3PuzzleMasterTiles);
    block.ranged(note3Phase, 0, Note3Rocks);
}

} // namespace tolvane
