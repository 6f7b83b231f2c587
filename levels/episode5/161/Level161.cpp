#include "levels/episode5/161/Level161.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

constexpr float Unset = std::numeric_limits<float>::quiet_NaN();
/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;
/// Buttons, pegs and turning tiles go over in a quarter of a second.
constexpr float Press = 4;
/// The cliff and the huge clam are heard from the whole shore.
constexpr float Shore = 100000;

/// Sends it to its other end: a peg up or down, a tile turned over.
void toggle(Element* part, float speed = Press) {
    LevelBase::stampNow(part, part->current < 0.5f ? speed : -speed);
}

bool isSet(const Element* tile) {
    return LevelBase::closeEnough(tile->current, 1);
}

} // namespace

PortalEnding Level161::portalEnding() {
    return PortalEnding::lagoonOf<Level161>();
}

Level161::Island Level161::islandA1() {
    return {A1ButtonList, A1TileList, A1TileExtractor, A1GoButton, A1Reset, A1PuzzleCurrent, A1PuzzleCorrect, false};
}

Level161::Island Level161::islandA2() {
    return {A2ButtonList, A2TileList, A2TileExtractor, A2GoButton, A2Reset, A2PuzzleCurrent, A2PuzzleCorrect, false};
}

Level161::Island Level161::islandA3() {
    return {A3ButtonList, A3TileList, A3TileExtractor, A3GoButton, A3Reset, A3PuzzleCurrent, A3PuzzleCorrect, true};
}

bool Level161::Island::solved() const {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        if (isSet(tiles[t]) != (correct[t] == 1)) return false;
    return true;
}

Level161::DropPanel Level161::panelB1() {
    return {B1TileList, B1ClickerList, B1PuzzleRows, B1Button, B1Reset, B1PuzzleCorrect};
}

Level161::DropPanel Level161::panelB2() {
    return {B2TileList, B2ClickerList, B2PuzzleRows, B2Button, B2Reset, B2PuzzleCorrect};
}

Level161::DropPanel Level161::panelB3() {
    return {B3TileList, B3ClickerList, B3PuzzleRows, B3Button, B3Reset, B3PuzzleCorrect};
}

// A tile on its way down already fills its cell, and one leaving after a reset fills it until it is half gone.
bool Level161::DropPanel::blocked(int cell) const {
    return tiles[std::size_t(cell)]->current > 0.5f || pegs[std::size_t(cell)]->current > 0.5f;
}

bool Level161::DropPanel::solved() const {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        if (isSet(tiles[t]) != (correct[t] == 0)) return false;
    return true;
}

int Level161::finalLayer() {
    return pickHotspotIndex(Big2Handle, hotspots3);
}

void Level161::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camCross1, camCross2, camCaveHigh, camCaveLow, camValley}, CameraType::LookX50);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level161::initState() {
    DiscsPuzzleArrowCurrent = 0;
    DiscsPuzzleCurrent.assign(std::begin(DiscsPuzzleStart), std::end(DiscsPuzzleStart));
    CoordsPuzzleCurrentX = CoordsPuzzleCurrentY = 0;
    FinalPuzzleCurrent.assign(std::size(FinalPuzzleCorrect), 0);
    A1PuzzleCurrent = A2PuzzleCurrent = A3PuzzleCurrent = 0;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
}

void Level161::arrange() {
    setUsable({zoomShellCave, zoomB1, zoomB3, zoomPortal}, false);
    setVisible({PortalKeyPlaced, ClamKnifePlaced, ClamHandle}, false);
    setUsable({PortalKeyPickUp, ClamHandlePickUp, ClamKnifePickUp}, false);
    setHighlight({I2Button0, I2Button1, Big1Button0, Big1Button1, A1GoButton, A2GoButton, A3GoButton, A1Reset, A2Reset,
                  A3Reset, B1Button, B2Button, B3Button, B1Reset, B2Reset, B3Reset},
                 1);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList}) setHighlight(*buttons, 1);
    for (const ElementList* shaded : {&Big1TileList, &Big1ClickerList, &A1TileList, &A2TileList, &A3TileList,
                                      &B1ClickerList, &B2ClickerList, &B3ClickerList, &Big2ClickerList})
        setHighlight(*shaded, -0.8f);
    for (Element* disc : I2CylinderList)
        CameraControls::setElementAxis(disc, Vec3::forward, RepeatMode::Repeat, Unset, Unset);
    // The discs stand at their stored turns from the start. Left at nought, all three would already show the first
    // arrangement, and a first frame shorter than a hundredth of a second would shift the cliff unplayed.
    for (std::size_t i = 0; i < I2CylinderList.size(); ++i) stateSet(I2CylinderList[i], DiscsPuzzleCurrent[i], true);
    setUsable({note1, note2}, false);
    setVisible({PortalKeyTilePickup, PortalKeyTilePlaced, note3}, false);
    setUsable({ClamMain, PortalKeyTileTarget}, false);
}

void Level161::initSounds() {
    const auto once = [](const SoundEffect& effect, float near = Near) { return soundOnce(effect, near, Far); };
    sandRockMover->soundActivate = once(AudioLib::shakeBranch);
    NotePostMover->soundSlide = once(AudioLib::dragM);
    for (Element* door : {B2DoorL, B3DoorL}) door->soundSlide = once(AudioLib::dragM, Everywhere);
    Big2Puzzle->soundSlide = once(AudioLib::dragL);
    for (Element* slides : {Big2Handle, ClamHandle, Big1Arrow_H, Big1Arrow_V, SpinnerHandle, B3Hatch, A3BoxDoor})
        slides->soundSlide = once(AudioLib::dragS);
    for (Element* disc : I2CylinderList) disc->soundSlide = once(AudioLib::rotS);
    ClamTop->soundSlide = once(AudioLib::dragM);
    for (Element* heavy : {BigHintCliff, HugeClam}) heavy->soundSlide = once(AudioLib::dragXL, Shore);
    SpinnerShield->soundSlide = once(AudioLib::rotS);
    for (Element* button : {B1Button, B2Button, B3Button, B1Reset, B2Reset, B3Reset, I2Button0, I2Button1, Big1Button0,
                            Big1Button1, A1Reset, A2Reset, A3Reset, A1GoButton, A2GoButton, A3GoButton})
        button->soundActivate = once(AudioLib::press);
    for (const ElementList* tiles : {&B1TileList, &B2TileList, &B3TileList, &A1TileList, &A2TileList, &A3TileList})
        for (Element* tile : *tiles) tile->soundSlide = once(AudioLib::dragS);
    for (const ElementList* pressed :
         {&B1ClickerList, &B2ClickerList, &B3ClickerList, &A1ButtonList, &A2ButtonList, &A3ButtonList})
        for (Element* button : *pressed) button->soundActivate = once(AudioLib::press);
    // The window's clickers click as the finger goes down on them.
    for (const ElementList* grabbed : {&Big1ClickerList, &Big2ClickerList})
        for (Element* clicker : *grabbed) clicker->soundGrab = once(AudioLib::press);

    const auto sand = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::sandW); };
    initMovementSounds({
        sand(nullptr, camMain),
        sand(camMain, camCross1),
        sand(camCross1, camCross2),
        sand(camCross2, camBig1),
        sand(camCross2, camBeach),
        sand(camBeach, camShellCave),
        sand(camShellCave, camShellUnder),
        sand(camShellUnder, camASet),
        sand(camCross1, camValley),
        sand(camValley, camCaveHigh),
        sand(camCaveHigh, camI2),
        sand(camCaveHigh, camClam),
        sand(camValley, camCaveLow),
        sand(camCaveLow, camB1),
        sand(camCaveLow, camB2),
        sand(camCaveLow, camB3),
        sand(camCaveLow, camBig2),
        sand(camBig2, camPortal),
        sand(camPortal, camThroughPortal),
    });
}

// Drags

void Level161::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    if (ClamHandle->focused) stateOffset(ClamHandle, d.y * -0.4f, commit);
    if (SpinnerHandle->focused) dragRotate(type, SpinnerHandle, true, -1, 20);
    if (Big2Handle->focused) stateOffset(Big2Handle, d.y * 0.4f, commit);
}

// Frames

void Level161::onUpdate() {
    portalEnding().update();
    runClam();
    runSpinner();
    runDiscs();
    runCoords();
    runFinalPuzzle();
    for (const Island& island : {islandA1(), islandA2(), islandA3()}) runIsland(island);
    for (const DropPanel& panel : {panelB1(), panelB2(), panelB3()}) runPanel(panel);
    runNote3();
}

// Without the knife the opener only works its hand and the handle sinks back as it is let go; with it, the shell
// follows the handle and rests shut or open. The key can be taken from a shell wide open.
void Level161::runClam() {
    if (!ClamHandle->focused) {
        if (ClamKnifePlaced->visible) {
            moveTowardsHotspot(ClamHandle, pickHotspot(ClamHandle, hotspots1), 2 * LevelTime::deltaTime);
        } else {
            moveTowardsHotspot(ClamHandle, hotspots1.front(), 2 * LevelTime::deltaTime);
            ClamHandle->commited = ClamHandle->current;
        }
    }
    stateSet(ClamOpenerHand, ClamHandle->current, true);
    if (ClamKnifePlaced->visible) stateSet(ClamTop, ClamHandle->current, true);
    PortalKeyPickUp->usable = closeEnough(ClamTop->current, 1);
}

// The handle turns only as far as the shield has opened, and settles on the nearest island.
void Level161::runSpinner() {
    boundsSet(SpinnerHandle, Unset, SpinnerShield->current);
    if (!SpinnerHandle->focused)
        moveTowardsHotspot(SpinnerHandle, pickHotspot(SpinnerHandle, hotspots2), 0.5f * LevelTime::deltaTime);
    stateSet(UnderslabRotator, SpinnerHandle->current, true);
}

// A disc only ever turns forward: one bound for a whole turn arrives at nought and rests there.
void Level161::runDiscs() {
    stateTowards(I2Arrows, DiscsPuzzleArrowCurrent, 2);
    for (std::size_t i = 0; i < I2CylinderList.size(); ++i) {
        Element* disc = I2CylinderList[i];
        float& stored = DiscsPuzzleCurrent[i];
        if (!closeEnough(stored, 1)) {
            stateTowards(disc, stored, 1);
            continue;
        }
        const float next = moveTowards(disc->current, 1.0f, LevelTime::deltaTime);
        if (closeEnough(next, 1)) {
            stored = 0;
            stateSet(disc, 0, true);
        } else {
            stateSet(disc, next, true);
        }
    }
    springBack({I2Button0, I2Button1}, Press);
    const auto showing = [](std::span<const float> arrangement) {
        for (std::size_t i = 0; i < I2CylinderList.size(); ++i)
            if (!closeEnough(I2CylinderList[i]->current, arrangement[i])) return false;
        return true;
    };
    if ((showing(DiscsPuzzleCorrect1) || showing(DiscsPuzzleCorrect2)) && !wasStamped(BigHintCliff)) {
        stampNow(BigHintCliff, 0.5f, 0.5f);
        solveQuest(Quest::SolvePuzzleDiscs);
        CameraControls::showActionCamera(camCross2, 3, 0, 0.5f);
    }
}

// The window's clickers mirror the four tiles under it; the board is right as the pattern or as its inverse.
void Level161::runCoords() {
    springBack({Big1Button0, Big1Button1}, Press);
    stateTowards(Big1Arrow_H, float(CoordsPuzzleCurrentX), 2);
    stateTowards(Big1Arrow_V, float(1 - CoordsPuzzleCurrentY), 2);
    for (int d = 0; d < int(Big1ClickerList.size()); ++d)
        stampNow(Big1ClickerList[std::size_t(d)],
                 Big1TileList[std::size_t(coordsTile(d))]->current > 0.5f ? Press : -Press);
    bool direct = true, inverse = true;
    for (std::size_t t = 0; t < Big1TileList.size(); ++t) {
        const bool set = isSet(Big1TileList[t]);
        direct = direct && set == (CoordsPuzzleCorrect[t] == 1);
        inverse = inverse && set == (CoordsPuzzleCorrect[t] == 0);
    }
    if ((direct || inverse) && !wasStamped(HugeClam)) {
        stampNow(HugeClam, 1, 0.5f);
        zoomShellCave->usable = true;
        solveQuest(Quest::SolvePuzzleCoords);
        CameraControls::showActionCamera(camBeach, 2, 0, 0.5f);
    }
}

void Level161::runFinalPuzzle() {
    if (!Big2Handle->focused)
        moveTowardsHotspot(Big2Handle, pickHotspot(Big2Handle, hotspots3), 2 * LevelTime::deltaTime);
    const int layer = finalLayer();
    for (int i = 0; i < FinalCells; ++i)
        stampNow(Big2ClickerList[std::size_t(i)],
                 FinalPuzzleCurrent[std::size_t(FinalCells * layer + i)] == 1 ? Press : -Press);
    bool direct = true, inverse = true;
    for (std::size_t i = 0; i < FinalPuzzleCurrent.size(); ++i) {
        direct = direct && FinalPuzzleCurrent[i] == FinalPuzzleCorrect[i];
        inverse = inverse && FinalPuzzleCurrent[i] != FinalPuzzleCorrect[i];
    }
    if ((direct || inverse) && !wasStamped(Big2Puzzle)) {
        stampNow(Big2Puzzle, 1, 0.5f);
        solveQuest(Quest::SolveFinalPuzzle);
    }
    zoomPortal->usable = closeEnough(Big2Puzzle->current, 1);
}

// The holder slides out a quarter for each row set, and back twice as fast after a reset.
void Level161::runIsland(const Island& island) {
    springBack({island.go, island.reset}, Press);
    const float target = float(island.rowsSet) * 0.25f;
    stateTowards(island.extractor, target, island.extractor->current < target ? 1.0f : 2.0f);
    if (island.rowsSet != ARows || !island.solved()) return;
    if (&island.tiles == &A1TileList && !wasStamped(SpinnerShield)) {
        SpinnerShield->max = 0.5f;
        stampNow(SpinnerShield, 0.5f, 1);
        solveQuest(Quest::SolvePuzzleA1);
        CameraControls::showActionCamera(camSpinerCinema, 1.5f, 0.5f, 0.5f);
    } else if (&island.tiles == &A2TileList && SpinnerShield->max == 0.5f) {
        // The shield goes on from where the first island left it, to its full opening.
        SpinnerShield->max = 1;
        SpinnerShield->current = SpinnerShield->commited = 0.5f;
        unstamp(SpinnerShield);
        stampNow(SpinnerShield, 0.5f, 1);
        solveQuest(Quest::SolvePuzzleA2);
        CameraControls::showActionCamera(camSpinerCinema, 1.5f, 0.5f, 0.5f);
    } else if (&island.tiles == &A3TileList && !wasStamped(A3BoxDoor)) {
        stampNow(A3BoxDoor, 1, 0.5f);
        ClamHandlePickUp->usable = true;
    }
}

void Level161::runPanel(const DropPanel& panel) {
    springBack({panel.reset, panel.drop}, Press);
    if (!panel.solved()) return;
    if (&panel.tiles == &B1TileList && !wasStamped(B3DoorL)) {
        stampAll({B3DoorL, B3DoorR}, 1, 1);
        zoomB3->usable = true;
        solveQuest(Quest::SolvePuzzleB2);
        CameraControls::showActionCamera(camB1Cinema, 1.5f, 0.5f, 0.5f);
    } else if (&panel.tiles == &B2TileList && !wasStamped(B2DoorL)) {
        stampAll({B2DoorL, B2DoorR}, 1, 1);
        zoomB1->usable = true;
        solveQuest(Quest::SolvePuzzleB1);
        CameraControls::showActionCamera(camB2Cinema, 1.5f, 0.5f, 0.5f);
    } else if (&panel.tiles == &B3TileList && !wasStamped(B3Hatch)) {
        stampNow(B3Hatch, 1, 0.5f);
        ClamKnifePickUp->usable = true;
    }
}

// The portal's tile, shut into the clam, lifts its lid on the third page.
void Level161::runNote3() {
    if (!closeEnough(ClamTop->current, 0) || !PortalKeyTilePlaced->visible || wasStamped(PortalKeyTilePlacedTop))
        return;
    stampNow(PortalKeyTilePlacedTop, 5);
    note3->visible = true;
}

// Taps

void Level161::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUps();
    useItems();
    uncoverNotes();
    pressDiscButtons();
    pressCoordsButtons();
    pressFinalClickers();
    for (const Island& island : {islandA1(), islandA2(), islandA3()}) pressIsland(island);
    for (const DropPanel& panel : {panelB1(), panelB2(), panelB3()}) pressPanel(panel);
}

void Level161::pickUps() {
    if (pickUp(PortalKeyPickUp, Items::PortalKey, Quest::PlaceHandleAndKnife_OpenShell_GetPK)) ClamMain->usable = true;
    pickUp(ClamHandlePickUp, Items::Handle, Quest::SolvePuzzleA3_GetHandle);
    pickUp(ClamKnifePickUp, Items::Knife, Quest::SolvePuzzleB3_GetKnife);
    if (PortalKeyTileTarget->focused && PortalKeyTilePickup->visible) CameraControls::takeItem(Items::PKTile);
}

void Level161::useItems() {
    if (portalEnding().placeKey(Quest::PlacePortalKey)) {
        PortalKeyTilePickup->visible = true;
        PortalKeyTileTarget->usable = true;
    }
    if (itemUsedOn(Items::Handle, ClamOpener)) {
        CameraControls::removeUsedItem();
        ClamHandle->visible = true;
        ClamOpener->usable = false;
    }
    if (usingItem(Items::Knife) && (ClamOpener->hit || ClamKnifeTarget->hit)) {
        CameraControls::removeUsedItem();
        ClamKnifePlaced->visible = true;
        ClamKnifeTarget->usable = false;
    }
    if (itemUsedOn(Items::PKTile, ClamMain) && closeEnough(ClamTop->current, 1)) {
        CameraControls::removeUsedItem();
        ClamMain->usable = false;
        PortalKeyTilePlaced->visible = true;
    }
}

void Level161::uncoverNotes() {
    if (sandRockMover->focused) {
        stampNow(sandRockMover, 2);
        sandRockMover->usable = false;
        note1->usable = true;
    }
    if (NotePostMover->focused) {
        stampNow(NotePostMover, 2);
        NotePostMover->usable = false;
        note2->usable = true;
    }
}

// The first button moves the arrow to the next disc, the second turns the disc it points at a third forward.
void Level161::pressDiscButtons() {
    if (pressButton(I2Button0, Press)) {
        float& arrow = DiscsPuzzleArrowCurrent;
        if (closeEnough(arrow, 0))
            arrow = 0.5f;
        else if (closeEnough(arrow, 0.5f))
            arrow = 1;
        else if (closeEnough(arrow, 1))
            arrow = 0;
    }
    if (!pressButton(I2Button1, Press)) return;
    const float arrow = DiscsPuzzleArrowCurrent;
    const int disc = closeEnough(arrow, 0) ? 0 : closeEnough(arrow, 0.5f) ? 1 : closeEnough(arrow, 1) ? 2 : -1;
    if (disc < 0) return;
    float& turn = DiscsPuzzleCurrent[std::size_t(disc)];
    if (closeEnough(turn, 0))
        turn = 0.333f;
    else if (closeEnough(turn, 0.333f))
        turn = 0.666f;
    else if (closeEnough(turn, 0.666f))
        turn = 1;
}

void Level161::pressCoordsButtons() {
    if (pressButton(Big1Button0, Press)) CoordsPuzzleCurrentY = (CoordsPuzzleCurrentY + 1) % 2;
    if (pressButton(Big1Button1, Press)) CoordsPuzzleCurrentX = (CoordsPuzzleCurrentX + 1) % 2;
    for (int d = 0; d < int(Big1ClickerList.size()); ++d)
        if (Big1ClickerList[std::size_t(d)]->focused) toggle(Big1TileList[std::size_t(coordsTile(d))]);
}

void Level161::pressFinalClickers() {
    const int layer = finalLayer();
    for (int i = 0; i < FinalCells; ++i) {
        if (!Big2ClickerList[std::size_t(i)]->focused) continue;
        int& cell = FinalPuzzleCurrent[std::size_t(FinalCells * layer + i)];
        cell = cell == 0 ? 1 : 0;
    }
}

// Go copies the toggles into the next row in a tenth of a second; the third island also turns the row before over.
void Level161::pressIsland(const Island& island) {
    const int width = island.width();
    if (pressButton(island.go, Press) && island.rowsSet <= ARows - 1) {
        const int k = island.rowsSet;
        for (int j = 0; j < width; ++j)
            stampNow(island.tiles[std::size_t(width * k + j)],
                     island.buttons[std::size_t(j)]->current < 0.5f ? -10.0f : 10.0f);
        if (island.turnsPreviousRow && k >= 1)
            for (int j = 0; j < width; ++j) {
                Element* tile = island.tiles[std::size_t(width * (k - 1) + j)];
                stampNow(tile, tile->current < 0.5f ? Press : -Press, 0.3f);
            }
        island.rowsSet = k + 1;
    }
    if (pressButton(island.reset, Press)) {
        island.rowsSet = 0;
        stampAll(island.tiles, -Press);
    }
    for (Element* button : island.buttons)
        if (button->focused) toggle(button);
}

// A drop lets one tile into every column that is open at its top; each comes to rest on what stands below it.
void Level161::pressPanel(const DropPanel& panel) {
    for (Element* peg : panel.pegs)
        if (peg->focused) toggle(peg);
    if (pressButton(panel.reset, Press)) {
        stampAll(panel.tiles, -2);
        stampAll(panel.pegs, -Press);
    }
    if (!pressButton(panel.drop, Press)) return;
    for (const std::vector<int>& column : panel.columns) {
        if (panel.blocked(column.front())) continue;
        int landing = column.back();
        for (std::size_t c = 1; c < column.size(); ++c)
            if (panel.blocked(column[c])) {
                landing = column[c - 1];
                break;
            }
        stampNow(panel.tiles[std::size_t(landing)], 1.5f);
    }
}

// The save. The quadrant and the row counts are read back only where the boards have room for them.

void Level161::fields(SaveBlock& block) {
    block.field(DiscsPuzzleArrowCurrent);
    block.array(DiscsPuzzleCurrent);
    block.ranged(CoordsPuzzleCurrentX, 0, 1);
    block.ranged(CoordsPuzzleCurrentY, 0, 1);
    block.ranged(FinalPuzzleCurrent, 0, 1);
    block.ranged(A1PuzzleCurrent, 0, ARows);
    block.ranged(A2PuzzleCurrent, 0, ARows);
    block.ranged(A3PuzzleCurrent, 0, ARows);
}

} // namespace tolvane
