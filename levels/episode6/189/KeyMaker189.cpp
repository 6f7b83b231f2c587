/*
 * Assembles a key from three pieces, lets the player choose one of eight symbols for each of its
 * four tiles, and reacts to the key in the portal. The third piece laid sends the tray in, where
 * updateKeyMaker swaps the pieces for the key and copies the wheel's position into pkCurrent. The
 * button brings the tray out again. pkCurrent describes the one key wherever it is, so it can be
 * tried, returned and set anew.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

constexpr QuestName MakerQuest = Level189::Quest::PlacePortalPieces_SolvePuzzlePK_GetPK;
constexpr float FlashTime = 0.5f;

} // namespace

// Finds the first flag of the tile: in pkPuzzleCorrect, tile 1 has its flag at index 13 = 1 * 8 +
// 5, so the result is 5. A tile without a flag reads as symbol 0.
int Level189::symbolOn(const KeyPattern& pattern, int tile) {
    for (int symbol = 0; symbol < KeySymbols; ++symbol)
        if (pattern[tile * KeySymbols + symbol] == 1) return symbol;
    return 0;
}

void Level189::initKeyMaker() {
    pkCurrent = {};
    // Each tile starts with exactly one flag, on symbol 0.
    for (int tile = 0; tile < KeyTiles; ++tile) pkCurrent[tile * KeySymbols] = 1;
    pkSelectedTile = 0;
    setVisible({PortalKeyPartPlaced0, PortalKeyPartPlaced1, PortalKeyPartPlaced3, PortalKeyPickup}, false);
    setUsable(PortalKeyPartPickupList, false);
    setHighlight(PkeyTileList, TileShade);
    setHighlight(PortalMakerButton, ButtonGlow);
    setAxis(PortalHexWheel, Vec3::left, RepeatMode::Repeat);
}

void Level189::tapKeyAndPieces() {
    pickUp(PortalKeyPartPickup0, Items::PortalKeyPart1, Quest::SolvePuzzleC3_GetPortalPiece0);
    pickUp(PortalKeyPartPickup1, Items::PortalKeyPart2, Quest::SolvePuzzleA3_GetPortalPiece1);
    pickUp(PortalKeyPartPickup3, Items::PortalKeyPart3, Quest::SolvePuzzleB3_GetPortalPiece3);
    // Taking the key makes the tray usable, so the tap ends here and is not also tested for
    // putting the key back.
    if (takeKeyFromTray()) return;
    takeKeyFromPortal();
    returnKeyToTray();
    placeKeyInPortal();
    layPiece(Items::PortalKeyPart1, PortalKeyPartPlaced0);
    layPiece(Items::PortalKeyPart2, PortalKeyPartPlaced1);
    layPiece(Items::PortalKeyPart3, PortalKeyPartPlaced3);
}

bool Level189::takeKeyFromTray() {
    if (!pickUp(PortalKeyPickup, Items::PortalKey)) return false;
    if (pkCurrent == pkPuzzleCorrect) solveIfOpen(MakerQuest);
    PortalTray->usable = true;
    return true;
}

void Level189::takeKeyFromPortal() {
    if (!PortalKeyTarget->focused || !PortalKeyPlaced->visible) return;
    if (!takeBack(Items::PortalKey, PortalKeyPlaced)) return;
    Portal->usable = false;
    showPortalEnergy(false);
}

void Level189::returnKeyToTray() {
    if (!usingItem(Items::PortalKey) || !PortalTray->focused || PortalKeyPickup->visible) return;
    CameraControls::removeUsedItem();
    PortalKeyPickup->visible = true;
    sendTrayIn();
}

// Any key fits the socket; its symbols decide what happens.
void Level189::placeKeyInPortal() {
    if (!usingItem(Items::PortalKey) || !PortalKeyTarget->hit || PortalKeyPlaced->visible) return;
    CameraControls::removeUsedItem();
    PortalKeyPlaced->visible = true;
    solveQuest(Quest::PlacePortalKey);
    // The right key opens the portal each time it is placed. The note's pattern works only once,
    // because stampOnce is part of the condition.
    if (pkCurrent == pkPuzzleCorrect) {
        Portal->usable = true;
        showPortalEnergy(true);
    } else if (pkCurrent == note3Correct && stampOnce(note3, 0.4f)) {
        stampNow(Note3Hint0);
        showPortalEnergy(true);
    }
}

void Level189::layPiece(Items piece, Element* placed) {
    if (!usingItem(piece) || !PortalTray->hit || placed->visible) return;
    CameraControls::removeUsedItem();
    placed->visible = true;
    if (allVisible({PortalKeyPartPlaced0, PortalKeyPartPlaced1, PortalKeyPartPlaced3})) sendTrayIn();
}

void Level189::sendTrayIn() {
    PortalTray->usable = false;
    stampAll({PortalMakerDoor, PortalTray}, 1, 0.5f);
    stampNow(PortalMakerButtonDoor, 0.5f, 0.5f);
}

void Level189::tapKeyMaker() {
    if (pressButton(PortalMakerButton)) {
        stampNow(PortalMakerDoor, -1, 0.5f);
        stampNow(PortalTray, -1, 1);
        stampNow(PortalMakerButtonDoor, -0.5f);
    }

    // The wheel has to jump to the new tile's symbol at once, since updateKeyMaker writes the
    // wheel's position into the selected tile and would otherwise overwrite it with the previous
    // tile's symbol. Symbol 5 puts the wheel at 5 / 8 = 0.625.
    if (selectTapped(PkeyTileList, pkSelectedTile))
        stateSet(PortalHexWheel, float(symbolOn(pkCurrent, pkSelectedTile)) / KeySymbols);
}

void Level189::updateKeyMaker() {
    stampOnce(PkeyTile0);
    const bool trayIn = isAtEnd(PortalTray);
    PortalHexWheel->usable = trayIn;
    setUsable(PkeyTileList, trayIn);
    snapReleased(PortalHexWheel, hotspots8, 1);
    const int chosen = pickHotspotIndex(PortalHexWheel, hotspots8) % KeySymbols;
    for (int symbol = 0; symbol < KeySymbols; ++symbol)
        pkCurrent[pkSelectedTile * KeySymbols + symbol] = symbol == chosen;

    PortalMakerButton->usable = isAtEnd(PortalMakerButtonDoor);
    springBack(PortalMakerButton);
    // Pieces travel in only when all three have been laid, so the first one stands for the whole
    // set.
    if (trayIn && PortalKeyPartPlaced0->visible) {
        setVisible(PortalKeyPartPlacedList, false);
        PortalKeyPickup->visible = true;
    }
    for (const ElementList* symbols : {&PkeySymbolList, &PkeyActualSymbolList, &PkeyPSymbolList})
        for (std::size_t i = 0; i < pkCurrent.size(); ++i) (*symbols)[i]->visible = pkCurrent[i] == 1;
    // The direction tells a tray that has come back out from one that is still at its start but
    // about to go in.
    PortalKeyPickup->usable = isAtStart(PortalTray) && PortalTray->direction < 0;
}

void Level189::showPortalEnergy(bool shown) {
    PortalEnergy->visible = shown;
    if (portalParticles) portalParticles->setActive(shown);
}

// The portal only flashes for the note, which then hovers by repeating the second half of its way.
void Level189::updateNote3() {
    note3->usable = note3->current > 0.2f;
    // The hint's stamp serves as the timer of the flash. Removing it makes the light go out once;
    // left in place, it would also darken the portal for a right key placed later.
    if (wasStamped(Note3Hint0) && LevelTime::time > Note3Hint0->stamp + FlashTime) {
        showPortalEnergy(false);
        unstamp(Note3Hint0);
    }
    if (isAtEnd(note3)) {
        unstamp(note3);
        stateSet(note3, 0.5f);
        stampNow(note3, 0.3f);
    }
}

} // namespace tolvane
