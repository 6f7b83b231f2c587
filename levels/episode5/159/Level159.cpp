#include "levels/episode5/159/Level159.h"

#include "core/SaveBlock.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the stone door, the shields and the receivers are
/// heard from anywhere, since what opens them lies far away.
constexpr float Near = 50, Far = 70;

std::vector<Vec3> localPositions(const ElementList& tiles) {
    std::vector<Vec3> positions;
    for (const Element* tile : tiles) positions.push_back(tile->gameObject->localPosition());
    return positions;
}

std::vector<int> identity(std::size_t count) {
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    return places;
}

/// A board's places, which must stay a permutation of its cells for the tiles to stand one on each.
void storedPlaces(SaveBlock& block, std::vector<int>& places) {
    block.storedArray(places);
    std::vector<int> sorted = places;
    std::ranges::sort(sorted);
    block.require(sorted == identity(places.size()), "two tiles share a cell");
}

} // namespace

PortalEnding Level159::portalEnding() {
    return PortalEnding::lagoonOf<Level159>();
}

void Level159::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camControl, camSecond, camPathway, camSkyCross, camSkyscraper, camFerryIsland3},
                  CameraType::LookX50);
    setCameraType({camCliffs, camCliffLvl2}, CameraType::Fixed);
    // The laser ball is aimed by dragging in its view, twenty degrees either way.
    setAimingCrane(camLaser, LaserBall, {-20, -20}, {20, 20});
    initItems(itemKinds);
    // The portal stays dark until its key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initMovementSteps();
    initState();
    arrange();
}

void Level159::initSounds() {
    for (Element* hum : {Teleport1, highlightPortals2, TeleportFerry2, barrel24})
        hum->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    note2Debris->soundActivate = soundOnce(AudioLib::rockDragShort, Near, Far);
    StoneDoor->soundSlide = soundOnce(AudioLib::dragL, Everywhere, Far);
    LaserBall->soundLoop = loopingSound(AudioLib::laserLoop, 5, 25, 0.3f);
    setSlideSound({handleF1Lock, handleF2Lock, handleF3Lock}, AudioLib::dragM, Near);
    for (Element* ferry : FerryList) ferry->soundSlide = soundOnce(AudioLib::waterLoop, Near, Far);
    setSlideSound({HandleF1Placed, HandleF2Placed, HandleF3Placed, HandleHouse}, AudioLib::dragS, Near);
    setSlideSound(DrawBridgeEnd, AudioLib::dragL, Near);
    setSlideSound(houseBlockerList, AudioLib::dragS, Near);
    setSlideSound({key0Lock, key1Lock, H3Door, handleC1Lock, handleC2Lock, handleC3Lock}, AudioLib::dragM, Near);
    setSlideSound({handleC1Placed, handleC2Placed, handleC3Placed}, AudioLib::dragS, Near);
    setSlideSound(elevatorCList, AudioLib::dragL, Near);
    setActivateSound({F1Reset, F2Reset, F3Reset, H1Button, H2Button, H3Button, H1Reset, H2Reset, H3Reset,
                      elevatorC1Reset, elevatorC2Reset, elevatorC3Reset},
                     AudioLib::press, Near);
    setSlideSound(ShieldList, AudioLib::dragL, Everywhere);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList, &buttonControlList})
        setActivateSound(*buttons, AudioLib::press, Near);
    for (const ElementList* receivers : {&shield0ReceiverList, &shield1ReceiverList, &shield2ReceiverList})
        setActivateSound(*receivers, AudioLib::laserDetect, Everywhere);
    for (const ElementList* cells :
         {&F1HighlightList, &F2HighlightList, &F3HighlightList, &F2TileList, &F3TileList, &H1TileList, &H2TileList,
          &H3TileList, &C1HighlightList, &C2HighlightList, &C3HighlightList})
        setActivateSound(*cells, AudioLib::press, Near);
    setActivateSound(note3Receiver, AudioLib::laserDetect, Everywhere);
}

// Sand under foot on the islands and the cliffs, timber on the walkways, the teleport's deck and the houses.
void Level159::initMovementSteps() {
    const auto sand = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::sandW); };
    const auto wood = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::woodW); };
    initMovementSounds({
        sand(nullptr, camMain),
        sand(camMain, camFirst),
        sand(camFirst, camA1),
        sand(camFirst, camSecond),
        sand(camSecond, camA2),
        sand(camSecond, camA3),
        sand(camSecond, camStoneDoor),
        sand(camStoneDoor, camPathway),
        wood(camPathway, camControl),
        wood(camControl, camControlPanel),
        wood(camControl, camLaserCrystal),
        wood(camControl, camLaser),
        wood(camPathway, camTeleport),
        wood(camTeleport, camPortalIsland),
        sand(camPortalIsland, camPortal),
        wood(camTeleport, camFerry),
        sand(camFerry, camF1),
        sand(camFerry, camFerry1),
        sand(camFerry1, camFerryIsland2),
        sand(camFerryIsland2, camF2),
        sand(camFerryIsland2, camFerry2),
        sand(camFerry2, camFerryIsland3),
        sand(camFerryIsland3, camF3),
        sand(camFerryIsland3, camFerry3),
        sand(camFerry3, camCrystalBlue),
        sand(camFerry3, camFerryIsland4),
        wood(camTeleport, camCliffs),
        sand(camCliffs, camC1),
        sand(camCliffs, camCliffElevator1),
        sand(camCliffElevator1, camCliffLvl1),
        sand(camCliffLvl1, camC2),
        sand(camCliffLvl1, camCliffElevator2),
        sand(camCliffElevator2, camCliffLvl2),
        sand(camCliffLvl2, camC3),
        sand(camCliffLvl2, camCliffElevator3),
        sand(camCliffElevator3, camCliffLvl3),
        sand(camCliffLvl3, camCrystalWhite),
        sand(camCliffLvl3, camCliffsEnd),
        wood(camTeleport, camSkyscraper),
        wood(camSkyscraper, camSkyCross),
        wood(camSkyCross, camSkyPanel),
        wood(camSkyCross, camSky1),
        wood(camSkyCross, camSky2),
        wood(camSkyCross, camSky3),
        sand(camPortal, camThroughPortal),
    });
}

void Level159::initState() {
    swap.reset();
    F2PuzzleCurrent = identity(F2TileList.size());
    F3PuzzleCurrent = identity(F3TileList.size());
    H1PuzzleCurrent = identity(H1TileList.size());
    H2PuzzleCurrent = identity(H2TileList.size());
    H3PuzzleCurrent = identity(H3TileList.size());
    // The cells of the house boards lie where their tiles stand as the level begins.
    H1PuzzlePositions = localPositions(H1TileList);
    H2PuzzlePositions = localPositions(H2TileList);
    H3PuzzlePositions = localPositions(H3TileList);
    H1PuzzlePhase = H2PuzzlePhase = H3PuzzlePhase = 0;
    HSetKeysPositions = {-1, -1, -1};
    teleportTime = 0;
    teleportBacktrack = false;
    teleportTarget = nullptr;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
}

void Level159::arrange() {
    for (Element* beam : {laserBeamW, laserBeamB, laserBeamR}) beam->laserMaxLength = 1000;
    setVisible({laserBeamB, laserBeamR}, false);
    setUsable({zoomPathway, zoomPortalIsland, zoomFerryIsland, zoomSky, zoomCliffs, zoomFerryIsland2, zoomFerryIsland3,
               zoomFerryIsland4, zoomSky1, zoomSky2, zoomSky3, zoomCliffLvl1, zoomCliffLvl2, zoomCliffLvl3},
              false);
    setVisible({PortalKeyPlaced, CrystalBluePlaced, CrystalRedPlaced, handleC1Placed, handleC2Placed, handleC3Placed,
                HandleF1Placed, HandleF2Placed, HandleF3Placed, keyPlaced0, keyPlaced1, keyPlaced2},
               false);
    setUsable({CrystalRedPickup, HandleC1Pickup, HandleC2Pickup, HandleC3Pickup, HandleF1Pickup, HandleF2Pickup,
               HandleF3Pickup, key0Pickup, key1Pickup, CrystalBluePlaced, CrystalRedPlaced},
              false);

    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList}) setHighlight(*buttons, 1);
    for (const ElementList* lasers : {&A1LaserList, &A2LaserList, &A3LaserList}) setHighlight(*lasers, -0.6f);
    setHighlight({A1Highlight, A2Highlight, A3Highlight}, -0.6f);
    for (const ElementList* cells : {&F1HighlightList, &F2HighlightList, &F3HighlightList}) setHighlight(*cells, -0.6f);
    setHighlight({F1Reset, F2Reset, F3Reset}, 1);
    setHighlight({F2Tile12, F3Tile15, F3Tile16}, -0.6f);
    for (const ElementList* cells : {&C1HighlightList, &C2HighlightList, &C3HighlightList}) setHighlight(*cells, -0.6f);
    setHighlight({H1Button, H2Button, H3Button, H1Reset, H2Reset, H3Reset}, 1);
    for (const HouseBoard& board : {boardH1(), boardH2(), boardH3()}) {
        setHighlight(board.lights, -0.6f);
        // The loose tiles, which the hand moves, are marked from the start.
        for (std::size_t t = 0; t < board.tiles.size(); ++t)
            if (board.kinds[t] == Loose) setHighlight(board.tiles[t], -0.6f);
    }
    setHighlight(buttonControlList, 1);
    setHighlight(highlightPortalsList, -0.6f);
    setHighlight({elevatorC1Reset, elevatorC2Reset, elevatorC3Reset}, 1);

    teleportParticle1 = SceneObject::find("TeleportParticles1");
    for (const ElementList* receivers : {&shield0ReceiverList, &shield1ReceiverList, &shield2ReceiverList})
        setHighlight(*receivers, -0.8f);
    setHighlight(note3Receiver, -0.8f);
    // The cranks turn about the up axis, a whole turn being 1, and go no further than one turn either way.
    for (Element* crank : {HandleF1Placed, HandleF2Placed, HandleF3Placed}) {
        CameraControls::setElementAxis(crank, Vec3::up, RepeatMode::Repeat);
        crank->repeatMode = RepeatMode::Clamp;
    }
    note2->usable = false;
}

// Taps run from the ways and the things taken, through what is placed, to the puzzles, and the pads come last.
void Level159::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    tapPickUps();
    portalEnding().placeKey(Quest::PlacePortalKey);
    tapSockets();
    tapCrystals();
    tapKeys();
    uncoverNote(note2Debris, note2);
    tapLinePanels();
    tapIslands();
    tapCliffs();
    for (const HouseBoard& board : {boardH1(), boardH2(), boardH3()}) tapHouseBoard(board);
    tapControlButtons();
    tapPads();
}

void Level159::onUpdate() {
    // Island tiles trade places half as fast again as the houses' tiles.
    const Element* picked = swap.swap1;
    const bool islandTile = Elements(F2TileList).indexOf(picked) >= 0 || Elements(F3TileList).indexOf(picked) >= 0;
    swap.settings.speed = islandTile ? 3 : 2;
    swap.update();
    runLinePanels();
    runIslands();
    runCliffChecks();
    for (const HouseBoard& board : {boardH1(), boardH2(), boardH3()}) runHouseBoard(board);
    runControlPanel();
    runFerries();
    runElevators();
    runCameraStack();
    runHouseHandle();
    runTeleport();
    runNote3();
    if (!PortalKeyPickup->visible && zoomPortalIsland->usable && CameraControls::getCurrentCamera() == camTeleport &&
        isQuestOpen(Quest::OpenTeleportToPortal))
        solveQuest(Quest::OpenTeleportToPortal);
    portalEnding().update();
}

// The pick-ups close their quests whether or not a slot was free: the thing stays where it lies and can be taken later.
void Level159::tapPickUps() {
    const auto take = [](Element* pickup, Items item, QuestName quest) {
        if (!pickup->focused) return;
        CameraControls::takeItem(item);
        solveQuest(quest);
    };
    take(PortalKeyPickup, Items::PortalKey, Quest::PlaceHandle3_GetPortalKey);
    take(CrystalBluePickup, Items::CrystalBlue, Quest::PlaceHandle3_GetBlueCrystal);
    take(CrystalRedPickup, Items::CrystalRed, Quest::PlaceKey2_SolvePuzzleHouse3_GetRedCrystal);
    take(HandleC1Pickup, Items::HandleC1, Quest::SolvePuzzleCliffs1_GetHandle1);
    take(HandleC2Pickup, Items::HandleC2, Quest::PlaceHandle1_SolvePuzzleCliffs2_GetHandle2);
    take(HandleC3Pickup, Items::HandleC3, Quest::PlaceHandle2_SolvePuzzleCliffs3_GetHandle3);
    take(HandleF1Pickup, Items::HandleF1, Quest::SolvePuzzleIsland1_GetHandle1);
    take(HandleF2Pickup, Items::HandleF2, Quest::PlaceHandle1_SolvePuzzleIsland2_GetHandle2);
    take(HandleF3Pickup, Items::HandleF3, Quest::PlaceHandle2_SolvePuzzleIsland3_GetHandle3);
    take(key0Pickup, Items::Key0, Quest::SolvePuzzleHouse1_GetKey1);
    take(key1Pickup, Items::Key1, Quest::PlaceKey1_SolvePuzzleHouse2_GetKey2);
}

// Every crank fits every socket of the other kind, and its own socket besides.
void Level159::tapSockets() {
    placeAnyItem({Items::HandleC1, Items::HandleF1, Items::HandleF2, Items::HandleF3}, elevatorC1Frame, handleC1Placed);
    placeAnyItem({Items::HandleC2, Items::HandleF1, Items::HandleF2, Items::HandleF3}, elevatorC2Frame, handleC2Placed);
    placeAnyItem({Items::HandleC3, Items::HandleF1, Items::HandleF2, Items::HandleF3}, elevatorC3Frame, handleC3Placed);
    placeAnyItem({Items::HandleF1, Items::HandleC1, Items::HandleC2, Items::HandleC3}, SpinnerWheelF1, HandleF1Placed);
    placeAnyItem({Items::HandleF2, Items::HandleC1, Items::HandleC2, Items::HandleC3}, SpinnerWheelF2, HandleF2Placed);
    placeAnyItem({Items::HandleF3, Items::HandleC1, Items::HandleC2, Items::HandleC3}, SpinnerWheelF3, HandleF3Placed);
}

// One crystal at a time sits in the holder; a tap on it with none to set takes the set one back. The beam takes its
// colour a second later, while the close-up shows the ball.
void Level159::tapCrystals() {
    if (!crystalTarget->hit) return;
    const auto set = [](Items item, Element* own, const Element* other) {
        if (!usingItem(item) || other->visible) return false;
        CameraControls::removeUsedItem();
        own->visible = true;
        return true;
    };
    const bool placed = set(Items::CrystalBlue, CrystalBluePlaced, CrystalRedPlaced) ||
                        set(Items::CrystalRed, CrystalRedPlaced, CrystalBluePlaced);
    if (!placed) {
        // With every slot full the crystal stays in the holder.
        const bool takenBack =
            (CrystalBluePlaced->visible && takeBack(Items::CrystalBlue, CrystalBluePlaced)) ||
            (!CrystalBluePlaced->visible && CrystalRedPlaced->visible && takeBack(Items::CrystalRed, CrystalRedPlaced));
        if (!takenBack) return;
    }
    CameraControls::showActionCamera(camLaserCrystalCinema, 1, 0.5f, 0.5f);
    crystalTarget->stamp = LevelTime::time;
}

bool Level159::crystalSettled() {
    // The level's clock, which a save keeps, so that a restored level goes on as it was; a stamp ahead of the clock
    // can only come from a damaged or foreign save, and counts as long past.
    const float since = LevelTime::time - crystalTarget->stamp;
    return since > 1 || since < 0;
}

// A key goes onto the first free base under the finger; a base that holds one gives it back instead.
void Level159::tapKeys() {
    for (int k = 0; k < 2; ++k) {
        if (!usingItem(k == 0 ? Items::Key0 : Items::Key1)) continue;
        for (std::size_t b = 0; b < keyBaseList.size(); ++b) {
            if (!keyBaseList[b]->hit || keyPlacedList[b]->visible) continue;
            CameraControls::removeUsedItem();
            keyPlacedList[b]->visible = true;
            HSetKeysPositions[b] = k;
            return;
        }
        break;
    }
    for (std::size_t b = 0; b < keyBaseList.size(); ++b) {
        if (!keyBaseList[b]->hit || !keyPlacedList[b]->visible) continue;
        const int key = HSetKeysPositions[b];
        if (key != 0 && key != 1) {
            keyPlacedList[b]->visible = false;
            HSetKeysPositions[b] = -1;
            return;
        }
        // With every slot full the key stays on its base.
        if (takeBack(key == 0 ? Items::Key0 : Items::Key1, keyPlacedList[b])) HSetKeysPositions[b] = -1;
        return;
    }
}

void Level159::onDrag(InteractionEventType type) {
    const bool ends = type == InteractionEventType::DragEnd;
    if (HandleHouse->focused) stateOffset(HandleHouse, -0.4f * CameraControls::difference.x, ends);
    // A whole turn clockwise carries a ferry across.
    for (Element* crank : {HandleF1Placed, HandleF2Placed, HandleF3Placed})
        if (crank->focused) dragRotate(type, crank, true, -1, 20);
    // A pull down raises the pump handle; only a pull lifts the elevator, and not while it is being let down.
    const Element* const resets[] = {elevatorC1Reset, elevatorC2Reset, elevatorC3Reset};
    Element* const pumps[] = {handleC1Placed, handleC2Placed, handleC3Placed};
    for (std::size_t c = 0; c < 3; ++c) {
        Element* pump = pumps[c];
        if (!pump->focused) continue;
        const float pulled = stateOffset(pump, 0.7f * CameraControls::difference.y, ends);
        if (CameraControls::differenceFrame.y > 0 && closeEnough(resets[c]->current, 0))
            stateOffset(elevatorCList[c], 0.38f * pulled, true);
    }
}

// The pads of the control panel, and those that lead back from the islands and the cliffs, fade the screen to black
// and move the view behind it. Four share the teleport's deck, so the one under the finger is the one taken.
void Level159::tapPads() {
    const std::pair<Element*, Element*> pads[] = {
        {zoomCliffReturn, camTeleport}, {zoomFerryReturn, camTeleport}, {zoomPortalIsland, camPortalIsland},
        {zoomSky, camSkyscraper},       {zoomCliffs, camCliffs},        {zoomFerryIsland, camFerry},
        {zoomNote3, camNote3},
    };
    for (const auto& [pad, destination] : pads) {
        if (!pad->hit || teleportTime != 0) continue;
        teleportTime = LevelTime::time;
        teleportTarget = destination;
        CameraControls::limitCameraStackFromHere();
    }
}

void Level159::fields(SaveBlock& block) {
    swap.fields(block, {F2TileList, F3TileList, H1TileList, H2TileList, H3TileList});
    for (std::vector<int>* places :
         {&F2PuzzleCurrent, &F3PuzzleCurrent, &H1PuzzleCurrent, &H2PuzzleCurrent, &H3PuzzleCurrent})
        storedPlaces(block, *places);
    for (std::vector<Vec3>* positions : {&H1PuzzlePositions, &H2PuzzlePositions, &H3PuzzlePositions})
        block.storedArray(*positions);
    for (int* phase : {&H1PuzzlePhase, &H2PuzzlePhase, &H3PuzzlePhase}) block.index(*phase, 4);
    block.storedArray(HSetKeysPositions, [&](int& key) { block.ranged(key, -1, 1); });
    block.field(teleportTime);
    block.require(teleportTime >= 0, "a fade that began before the level");
    block.field(teleportBacktrack);
    elementAmong(block, teleportTarget, {{camTeleport, camPortalIsland, camSkyscraper, camCliffs, camFerry, camNote3}});
    cameraLockField(block);
}

} // namespace tolvane
