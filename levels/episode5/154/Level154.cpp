/*
 * Sets up, drives and saves one beach level whose progress lives in static members shared by its
 * handlers. init resets that state first, then arranges the elements, and lays the chest out last,
 * because the layout is read from the state just reset. From then on onTap, onDrag and onUpdate
 * each pass their event to the separate puzzles' handlers in a fixed order. The prism grids are
 * built once during the reset and then looked up on taps and frames. fields names the state a save
 * carries and states the combinations it must not hold.
 */
#include "levels/episode5/154/Level154.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the slabs and doors that a puzzle opens far off are
/// heard from anywhere on the beach.
constexpr float Near = 50, Far = 70;

} // namespace

// Returned by value and asked for again in init, onUpdate and onTap, so nothing stored in the
// returned object itself lasts from one call to the next.
PortalEnding Level154::portalEnding() {
    return PortalEnding::lagoonOf<Level154>();
}

void Level154::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    camBeach1->cameraType = CameraType::LookX100;
    setCameraType({camBeach2, camPieces, camBeach3, camStrand, camBelowDeck, camStorage}, CameraType::LookX50);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    // Must come before layOutChest, which indexes finalPuzzleCurrent; before the first reset that
    // vector is empty.
    initState();
    arrange();
    layOutChest();
}

void Level154::initSounds() {
    // Only the near distance can be chosen through this helper; the far one is fixed at Far. A
    // sound that needs a different far distance has to call soundOnce directly, as the slabs below
    // do.
    const auto once = [](const SoundEffect& effect, float near = Near) { return soundOnce(effect, near, Far); };
    CannonLeverPlaced->soundSlide = once(AudioLib::dragS);
    Rudder->soundSlide = once(AudioLib::dragS);
    RudderRing->soundSlide = once(AudioLib::dragM);
    ChestTop->soundSlide = once(AudioLib::dragM);
    GateDoorL->soundSlide = once(AudioLib::dragL);
    for (Element* slab : {B2SlabDoorL, B3SlabDoorL, A2Wing1, StorageDoor})
        slab->soundSlide = soundOnce(AudioLib::dragM, Near, Everywhere);
    for (Element* small : {LeverHolderDoor, CrossLever, ChestHandle, NoteCannonHatch})
        small->soundSlide = once(AudioLib::dragS);
    CannonHatch->soundSlide = once(AudioLib::dragM);
    starFishMover->soundSlide = once(AudioLib::shakeBranch);
    note3Cloth->soundSlide = once(AudioLib::dragM, Everywhere);
    ShardAnim_55->soundActivate = once(AudioLib::cannonFire, Everywhere);
    CannonBallLoad->soundActivate = once(AudioLib::cannonBallRoll, Everywhere);
    CannonBallPickUp->soundActivate = once(AudioLib::cannonBallRoll, Everywhere);
    ArrowAnim_6->soundActivate = once(AudioLib::crossbowFire2, Everywhere);
    CargoHoldGate->soundActivate = once(AudioLib::crossbowHit, Everywhere);
    Cannon->soundActivate = once(AudioLib::cannonHit, Everywhere);
    for (const ElementList* gears : {&A1Gear_List, &A2Gear_List, &A3Gear_List})
        for (Element* gear : *gears) gear->soundSlide = once(AudioLib::rotS);
    for (const ElementList* pressed : {&A3ButtonList, &B1Button_List, &B2Button_List, &B3Button_List, &ChestTile_List})
        for (Element* button : *pressed) button->soundActivate = once(AudioLib::press);

    const auto sand = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::sandW); };
    const auto deck = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::woodW); };
    // Steps are on sand as far as camStrand and on wood from there to the crossbow, below deck and
    // the storage.
    initMovementSounds({
        sand(nullptr, camMain),         sand(camMain, camBeach1),   sand(camBeach1, camCannon),
        sand(camBeach1, camBeach2),     sand(camBeach2, camGate),   sand(camGate, camBarrel),
        sand(camBarrel, camPortal),     sand(camBeach2, camBeach3), sand(camBeach3, camPieces),
        sand(camPieces, camB1),         sand(camPieces, camB2),     sand(camPieces, camB3),
        sand(camBeach1, camHideout),    sand(camBeach3, camStrand), deck(camStrand, camCrossbow),
        deck(camStrand, camBelowDeck),  deck(camBelowDeck, camA2),  deck(camBelowDeck, camA1),
        deck(camBelowDeck, camStorage), deck(camStorage, camA3),    sand(camPortal, camThroughPortal),
    });
}

void Level154::initState() {
    // Cleared and refilled rather than assigned over, since a Grid has reference members and so
    // cannot be copy-assigned. The order B1, B2, B3 matters: onUpdate derives each grid's number
    // from its index here. A Grid reaches its prisms' cells and turns through int pointers, so it
    // holds no copy of those values.
    grids.clear();
    for (const Grid& grid : {gridB1(), gridB2(), gridB3()}) grids.push_back(grid);
    swapElem1 = swapElem2 = swapCamera = nullptr;
    swapTime = 0;
    // Where the last exchange of an earlier play ran is nothing to this one, whose save would otherwise carry it.
    swapElemDestPos1 = swapElemDestPos2 = {};
    // Entry t is the place where tile t lies, not the tile lying at place t. The start has 7 at
    // entry 0, so tile 0, with sign 0, lies at place 7, which wants sign 5. Tiles 0 and 5 share
    // sign 0, so either one suits place 0 or place 5.
    finalPuzzleCurrent.assign(std::begin(finalPuzzleStart), std::end(finalPuzzleStart));
    // Cells count from 0 and turns are quarters from 0 to 3. The prisms of one grid must start on
    // different cells, as fields demands of a loaded save; B3 starts on 0, 5 and 8 and is solved
    // on 2, 4 and 6.
    B1PuzzleCurrentPos = 3;
    B1PuzzleCurrentRot = 0;
    B2PuzzleCurrentPos0 = 3;
    B2PuzzleCurrentRot0 = 3;
    B2PuzzleCurrentPos1 = 5;
    B2PuzzleCurrentRot1 = 0;
    B3PuzzleCurrentPos0 = 0;
    B3PuzzleCurrentRot0 = 2;
    B3PuzzleCurrentPos1 = 5;
    B3PuzzleCurrentRot1 = 0;
    B3PuzzleCurrentPos2 = 8;
    B3PuzzleCurrentRot2 = 1;
    A3PuzzleGearCurrentPos.assign(std::begin(A3CarrierStart), std::end(A3CarrierStart));
    // A slot of the third table is where its own carrier was set down.
    A3PuzzleGearStartPos.clear();
    // Positions are local to the carrier's parent and have to be read while the carriers still
    // stand where they were laid. The vector is static and outlives a play, so without the clear a
    // second init would append three more slots.
    for (const Element* carrier : A3Carriers()) A3PuzzleGearStartPos.push_back(carrier->gameObject->localPosition());
    A3SwapTime = 0;
    note3Counter = 0;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
}

void Level154::arrange() {
    // zoomA1 and zoomB1 are not in this list, while the second and third grids' zooms are.
    setUsable({zoomBarrel, zoomB2, zoomB3, zoomA2, zoomBelowDeck, zoomStorage, zoomHideout}, false);
    setVisible({PortalKeyPlaced, CannonLeverPlaced, ArrowAnim_5, CannonBallLoad}, false);
    setUsable({PortalKeyPickUp, CannonBallPickUp, CannonLeverPickUp}, false);
    // A lamp and its base light up together; a chest tile or a prism darkens while it is chosen; a button glows.
    setHighlight({RudderHint_0, RudderHint_1, RudderHint_2, RudderHintBase_0, RudderHintBase_1, RudderHintBase_2},
                 -0.7f);
    setHighlight(ChestTile_List, TileShade);
    setHighlight({B1Prism, B2Prism_0, B2Prism_1, B3Prism_0, B3Prism_1, B3Prism_2}, TileShade);
    for (const ElementList* buttons : {&A3ButtonList, &B1Button_List, &B2Button_List, &B3Button_List})
        setHighlight(*buttons, 1);
    // The cells of a grid only mark where a prism may stand.
    for (const ElementList* cells : {&B1Tile_List, &B2Tile_List, &B3Tile_List}) setUsable(*cells, false);
    // The start table is read by the gear's index with no bounds check, so it needs at least as
    // many entries as the list has gears. Home is 0 and no table contains a 0, so each gear starts
    // out of place.
    const auto turnGears = [](const ElementList& gears, std::span<const float> start) {
        setAxis(gears, Vec3::forward, RepeatMode::Repeat);
        for (std::size_t g = 0; g < gears.size(); ++g) stateSet(gears[g], start[g], true);
    };
    turnGears(A1Gear_List, A1GearStart);
    turnGears(A2Gear_List, A2GearStart);
    turnGears(A3Gear_List, A3GearStart);
    setAxis({Rudder, RudderRing}, Vec3::forward, RepeatMode::Repeat);
    // Only the wheel is given a turn here. It starts on the 0.5 mark of one lamp row, but that row
    // also asks for the ring at 0.5.
    stateSet(Rudder, RudderStart, true);
    // uncoverNotes makes the first two usable again; the third is not among its pairs, as it comes
    // with the crossbow shots.
    setUsable({note1, note2, note3}, false);
}

// The places are taken from where the tiles were laid, all before any of them moves.
void Level154::layOutChest() {
    // Works only on tiles that still lie where they were laid. A second run would take the
    // shuffled positions for the places and shuffle them once more. With the starting order, tile
    // 0 moves to where tile 7 was laid and tile 7 to where tile 0 was.
    std::vector<Vec3> places;
    for (const Element* tile : ChestTile_List) places.push_back(tile->gameObject->position());
    for (std::size_t t = 0; t < ChestTile_List.size(); ++t)
        ChestTile_List[t]->gameObject->setPosition(places[std::size_t(finalPuzzleCurrent[t])]);
}

// Drags: the cannon's lever, the crossbow's, the wheel, the chest's handle, then the gears.

void Level154::onDrag(InteractionEventType type) {
    // The offset is passed on during the whole drag, but the commit flag is true only for the
    // event that ends it.
    const bool commit = type == InteractionEventType::DragEnd;
    // The sign is reversed: a horizontal difference of -0.5 gives a pull of +0.3. The wheel and
    // the gears do not use this value; their handlers get the event type instead.
    const float pull = -0.6f * CameraControls::difference.x;
    if (CannonLeverPlaced->focused) stateOffset(CannonLeverPlaced, pull, commit);
    if (CrossLever->focused) stateOffset(CrossLever, pull, commit);
    if (Rudder->focused) dragRudder(type);
    if (ChestHandle->focused) stateOffset(ChestHandle, pull, commit);
    dragGears(type);
}

// Frames

void Level154::onUpdate() {
    portalEnding().update();
    runChestExchange();
    runCannon();
    runCrossbow();
    runRudder();
    runChest();
    // Indices count from 0 and grid numbers from 1, so B1 is passed as 1 and B3 as 3.
    for (std::size_t g = 0; g < grids.size(); ++g) runGrid(grids[g], int(g) + 1);
    runGears();
    runRepeatedShots();
}

// Taps

void Level154::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey, Quest::SolveFinalPuzzle_GetPortalKey);
    // The arrow has two handlers of its own instead of a pickUp line, because it is taken from the
    // barrel once and then fetched back after shots.
    fetchArrowFromBarrel();
    pickUp(CannonBallPickUp, Items::Ball, Quest::SolvePuzzleA3_GetCannonball);
    pickUp(CannonLeverPickUp, Items::Lever, Quest::SolvePuzzleB3_GetLever);
    fetchShotArrow();
    portalEnding().placeKey(Quest::PlacePortalKey);
    loadCrossbow();
    loadCannon();
    tapChestTiles();
    for (const Grid& grid : grids) tapGrid(grid);
    pressA3Buttons();
    uncoverNotes();
}

void Level154::uncoverNotes() {
    for (const auto& [cover, note] : {std::pair{starFishMover, note1}, {NoteCannonHatch, note2}}) {
        if (!cover->focused) continue;
        stampNow(cover, 2);
        // The cover is retired as its note becomes usable, so each cover gives way to exactly one
        // note.
        cover->usable = false;
        note->usable = true;
    }
}

// The save.

void Level154::fields(SaveBlock& block) {
    // An exchange can be saved halfway: the two tiles, their destinations, the time and the camera
    // go in together.
    elementAmong(block, swapElem1, {ChestTile_List});
    elementAmong(block, swapElem2, {ChestTile_List});
    // A first tile chosen alone passes, and so does no choice at all. A second tile without a
    // first, or the same tile twice, is refused.
    block.require(!swapElem2 || (swapElem1 && swapElem1 != swapElem2), "a chest exchange with one tile");
    block.field(swapElemDestPos1);
    block.field(swapElemDestPos2);
    block.field(swapTime);
    block.field(swapCamera);
    // Has to stay a permutation of the nine places, since two equal entries would put two tiles on
    // one place and leave another bare.
    block.permutation(finalPuzzleCurrent);
    block.index(B1PuzzleCurrentPos, 4);
    block.index(B1PuzzleCurrentRot, 4);
    for (int* value : {&B2PuzzleCurrentPos0, &B2PuzzleCurrentRot0, &B2PuzzleCurrentPos1, &B2PuzzleCurrentRot1,
                       &B3PuzzleCurrentPos0, &B3PuzzleCurrentRot0, &B3PuzzleCurrentPos1, &B3PuzzleCurrentRot1,
                       &B3PuzzleCurrentPos2, &B3PuzzleCurrentRot2}) {
        // Told apart by address, not by value: at the start B2PuzzleCurrentPos0 and
        // B2PuzzleCurrentRot0 both hold 3. A cell may be 0 to 8, a turn 0 to 3. A further cell
        // counter added to the loop must be named here too, or it would be limited to 4.
        const bool isCell = value == &B2PuzzleCurrentPos0 || value == &B2PuzzleCurrentPos1 ||
                            value == &B3PuzzleCurrentPos0 || value == &B3PuzzleCurrentPos1 ||
                            value == &B3PuzzleCurrentPos2;
        block.index(*value, isCell ? 9 : 4);
    }
    // The bounds above test one value at a time, so two prisms could each be in range and still
    // share a cell. B1 has a single prism and needs no such test.
    if (block.loading()) {
        block.require(B2PuzzleCurrentPos0 != B2PuzzleCurrentPos1, "two prisms on one cell");
        block.require(B3PuzzleCurrentPos0 != B3PuzzleCurrentPos1 && B3PuzzleCurrentPos0 != B3PuzzleCurrentPos2 &&
                          B3PuzzleCurrentPos1 != B3PuzzleCurrentPos2,
                      "two prisms on one cell");
    }
    block.array(A3PuzzleGearStartPos);
    block.permutation(A3PuzzleGearCurrentPos);
    block.field(A3SwapTime);
    block.field(note3Counter);
    // Only the lower bound is tested here; a count beyond the two fetches that precede the third
    // shot is accepted.
    block.require(note3Counter >= 0, "the arrow fetched back fewer than no times");
}

} // namespace tolvane
