/*
 * Sets up Level26, answers its touches, advances it frame by frame and carries its state through
 * saves. All of it works on static members, so init resets them before anything else runs. Drags
 * and taps change pump targets and the pieces on the two boards; onUpdate then moves the pumps and
 * opens whatever the new state allows. The fields routine walks the same state for saving and
 * loading, and rejects values that the play code could not work with.
 */
#include "levels/episode2/26/Level26.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

const Element* currentView() {
    return CameraControls::getCurrentCamera();
}

// Gives null both when the object is missing and when it has no particle system, so a stored
// result must be tested before use.
ParticleSystem* particlesOf(std::string_view objectName) {
    const SceneObject* object = SceneObject::find(objectName);
    return object ? object->get<ParticleSystem>() : nullptr;
}

/// An array that `init` made at its one length: a save that says otherwise is damaged.
template <class Array, class Each>
void fixedArray(SaveBlock& block, Array& items, Each each) {
    int count = int(std::size(items));
    // Lower and upper bound are both the real length, so a single value is accepted, 49 for a
    // board. The elements are then visited in place, without resizing.
    block.ranged(count, count, count);
    for (auto& item : items) each(item);
}

} // namespace

void Level26::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    slidersACurrentTarget.fill(0);
    slidersBCurrentTarget.fill(0);
    slidersCCurrentTarget.fill(0);
    // A target of 0 that counts as reached puts each slider in its sinking phase, with no rise
    // pending.
    slidersATargetReached.fill(true);
    slidersBTargetReached.fill(true);
    slidersCTargetReached.fill(true);
    // The boards cannot be cleared with 0, because 0 is the id of the cube and would put one on
    // each cell.
    buttonSlotsA1.fill(NoPiece);
    buttonSlotsA2.fill(NoPiece);
    invertMarkedSlotsA2.fill(0);

    rotateEnabled = false;
    // Symbols are numbered from 1 and the list from 0, so the first in the order, 5, is
    // floorSymList[4]. The two tables together name 1 to 8 once each, which the duplicate check on
    // loading relies on.
    for (std::size_t i = 0; i < buttonSequence.size(); ++i) buttonSequence[i] = floorSymList[SymbolOrder[i] - 1];
    for (std::size_t i = 0; i < buttonOther.size(); ++i) buttonOther[i] = floorSymList[SymbolsOther[i] - 1];
    currentButtonSequence = 0;
    draggingIndex = -1;
    heldFrom = -1;

    camMain->cameraType = CameraType::LookX100;
    setCameraType({camDoorLeft, camDoorRight}, CameraType::LookX50);
    camTempleMiddle->cameraType = CameraType::LookX360;
    camTempleLadders->cameraType = CameraType::LookX100;

    // These start out of reach and are released as the level opens up; note2, for one, waits for a
    // tap on noteRock.
    setUsable({doorLeftInsideZoom, doorRightInsideZoom, templeEnterZoom, templeLaddersZoom, templeUpEnterZoom,
               item_portalKey, note2, note3},
              false);
    portalEnding =
        PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish, Items::Key);
    portalEnding.exit = PortalEnding::Exit::RingOrLight;
    portalEnding.init();
    setVisible({zadnji, item_portalKeyPlaced}, false);

    // The resting places are recorded before any stone has been raised, since a later reading
    // could take a lifted stone's height for its home. The index k is shared by the stones, the
    // slots and the positions of a board.
    for (int k = 0; k < BoardCells; ++k) {
        buttonsA1OriginalPositions[k] = gList[k]->gameObject->position();
        buttonsA2OriginalPositions[k] = bList[k]->gameObject->position();
        gList[k]->animateMaterialTo = bList[k]->animateMaterialTo = 1;
    }
    constexpr std::string_view fireflies[] = {"T2Fireflies (3)", "T2Fireflies (4)", "T2Fireflies (5)",
                                              "T2Fireflies (6)", "T2Fireflies (2)"};
    // The place in the list of names becomes the light's index, so the name ending in (2) goes to
    // slot 4, not slot 1.
    for (std::size_t i = 0; i < lightParticles.size(); ++i) {
        lightParticles[i] = particlesOf(fireflies[i]);
        if (lightParticles[i]) lightParticles[i]->stop();
    }
    for (Element* piece : {item_buttonCube, item_buttonCyl, item_buttonCyl2}) piece->animateMaterialTo = 1;
    setVisible(lightAnimList, false);
    for (Element* symbol : floorSymList) symbol->animateMaterialTo = 2;

    // The sand waits in the lintels until the doors under them move.
    constexpr std::string_view sand[] = {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)", "FallingSand2 (3)"};
    for (std::size_t i = 0; i < pParticlesSand.size(); ++i) {
        pParticlesSand[i] = particlesOf(sand[i]);
        if (pParticlesSand[i]) pParticlesSand[i]->stop();
    }

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::grassWalk},
                             {doorLeftZoom, AudioLib::stoneGrassRun},
                             {frontDoorZoom, AudioLib::stoneGrassRun},
                             {doorRightZoom, AudioLib::stoneGrassRun},
                             {doorLeftInsideZoom, AudioLib::stoneGrassWalk},
                             {hintLeftZoom, AudioLib::grassWalk},
                             {doorLeftInsideItemZoom, AudioLib::stoneGrassWalk},
                             {doorRightInsideZoom, AudioLib::stoneGrassWalk},
                             {templeEnterZoom, AudioLib::stoneWalk},
                             {templeMiddleZoom, AudioLib::stoneWalk},
                             {templeRightPuzzleA2Zoom, AudioLib::stoneWalk},
                             {templeUpEnterZoom, AudioLib::stoneWalk},
                             {templeLaddersZoom, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level26::initSounds() {
    constexpr float Near = Sound::DEFAULT_MIN_DISTANCE, Far = Sound::DEFAULT_MAX_DISTANCE;
    for (Element* slider : {pumpSliderA1, pumpSliderA2, pumpSliderB1, pumpSliderB2})
        slider->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.5f);
    for (Element* door : {doorLeft, doorRight, frontDoor, doorFinal})
        door->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far);
    // Every second stone gets a click, 25 of the 49. As a row has an odd 7 stones, this makes a
    // checkerboard (0, 2, 4, 6, then 8, 10, 12), so neighbours in a row or column do not both
    // sound when a piece raises them.
    for (const ElementList* board : {&gList, &bList})
        for (std::size_t k = 0; k < board->size(); k += 2)
            (*board)[k]->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far, 0.65f);
    doorCircle->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 70, 160);
    // Matched to the sliders by index, the middle two at half the volume of the outer ones; a
    // longer slider list would need more entries.
    constexpr float pumpVolumes[] = {0.25f, 0.125f, 0.125f, 0.25f};
    for (std::size_t i = 0; i < pumpSliderCList.size(); ++i)
        pumpSliderCList[i]->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, pumpVolumes[i]);
    note3Lid->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    for (Element* light : lightAnimList) light->soundActivate = soundOnce(AudioLib::lightSignalLong, Near, 150, 0.45f);
    gateKeyLid->soundSlide = soundOnce(AudioLib::stoneCaseSlide, Near, Far);
    for (Element* symbol : floorSymList) symbol->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
}

// Both boards see each event. They share draggingIndex and heldFrom, so one piece at most can be
// held at a time across the two.
void Level26::onDrag(InteractionEventType type) {
    dragBoardPuzzle(type, bList, buttonSlotsA2, buttonsA2OriginalPositions);
    dragBoardPuzzle(type, gList, buttonSlotsA1, buttonsA1OriginalPositions);
}

void Level26::onTap() {
    // Taken once, before the camera can move, so that the pumps and boards below judge the tap by
    // the view it was made in. Otherwise a tap that zooms in on a board could also count as a tap
    // on that board.
    const Element* view = currentView();
    if (templeMiddleZoom->focused && view == camTempleMiddle)
        CameraControls::popCamera();
    else
        followZooms(zooms);
    pressPumps(view);
    pickUpPiece(item_buttonCube, Items::Cube, Quest::GetCube);
    if (noteRock->focused) {
        stampNow(noteRock, 1);
        note2->usable = true;
    }
    pickUpPiece(item_buttonCyl, Items::Cylinder, Quest::GetCylinder);
    if (fakeMesh->focused) {
        fakeMesh->visible = false;
        CameraControls::takeItem(Items::Cylinder2);
        solveQuest(Quest::GetCylinder2);
    }
    // A placed cylinder of the second kind has no pick-up of its own: a tap on it is a tap on its cell.
    pickUpPiece(item_buttonCyl2, Items::Cylinder2, {});
    // Each board takes taps from its own close view alone, so a stone touched from farther off
    // does nothing here.
    if (view == camFrontDoor) ProcessBoardPuzzleInput(gList, buttonSlotsA1, buttonsA1OriginalPositions);
    if (view == camTempleRightPuzzleA2) ProcessBoardPuzzleInput(bList, buttonSlotsA2, buttonsA2OriginalPositions);
    if (rotateEnabled) pressFloorSymbols();
    if (item_portalKey->focused) {
        CameraControls::takeItem(Items::Key);
        solveQuest(Quest::GetPortalKey);
    }
    placeTheKey();
    // The ring's energy is touched through the ring itself, which stays unusable until the key is in.
    portalEnding.enterIfTapped();
}

void Level26::onUpdate() {
    runPumps();
    openFrontDoor();
    // Once the light's figure has been made, it is no longer looked for. The pieces can then be
    // moved to form the casket's figures while the ring stays awake, and the reward is not given
    // again on each frame.
    if (rotateEnabled)
        turnLightRing();
    else if (CheckIfButtonsAreSolved(bList, correctIndexesA3)) {
        rotateEnabled = true;
        reward({.camera = camTempleRightPuzzleA2ActionRotatation, .duration = 2.5f, .quest = Quest::TurnOnLight});
    }
    openRoundDoor();
    openCasket();
    portalEnding.update();
}

// A piece that lies where the temple's builders left it is taken up; one that stands on a board answers as the stone
// under it would.
void Level26::pickUpPiece(Element* piece, Items item, QuestName quest) {
    // Looks for the piece on the boards first, by its item id in the slots. Finding it there ends
    // the call, so a piece on a board is not taken as a first find and its quest is not solved a
    // second time.
    if (!piece->focused) return;
    for (auto [buttons, slots, positions] : {std::tuple{&gList, &buttonSlotsA1, &buttonsA1OriginalPositions},
                                             std::tuple{&bList, &buttonSlotsA2, &buttonsA2OriginalPositions}}) {
        const auto cell = std::ranges::find(*slots, int(item));
        if (cell == slots->end()) continue;
        // A piece carried to another stone by this touch was not tapped: its touch began on a stone now empty.
        const int at = int(cell - slots->begin());
        // With a piece dragged from cell 24 to cell 25, heldFrom is 24 and `at` is 25, so the tap
        // is dropped. It goes through when the touch held nothing (-1) or ended on the cell where
        // it began.
        if (heldFrom == -1 || heldFrom == at) tapCell(*buttons, *slots, *positions, at);
        return;
    }
    // An empty quest means that the piece has no first pick-up through this path, so off the
    // boards nothing happens.
    if (quest.empty()) return;
    CameraControls::takeItem(item);
    solveQuest(quest);
}

void Level26::placeTheKey() {
    portalEnding.placeKey(Quest::UsePortalKey);
}

// Saving and loading run through the same calls, which carry no names, so their order is the
// layout of the save and must not change lightly. The touch state, draggingIndex and heldFrom, is
// left out.
void Level26::fields(SaveBlock& block) {
    const auto heights = [&](float& target) {
        block.field(target);
        // Targets must stay within 0 to 1. A press adds 0.25, so at a height of 0.9 it would ask
        // for 1.15; such a target has to be capped before it is stored, or the save would be
        // refused. A NaN fails the test too.
        block.require(target >= 0 && target <= 1, "a pump is lifted past its gauge");
    };
    const auto flag = [&](bool& reached) { block.field(reached); };
    fixedArray(block, slidersACurrentTarget, heights);
    fixedArray(block, slidersBCurrentTarget, heights);
    fixedArray(block, slidersCCurrentTarget, heights);
    fixedArray(block, slidersATargetReached, flag);
    fixedArray(block, slidersBTargetReached, flag);
    fixedArray(block, slidersCTargetReached, flag);
    // Allows -1 to 2: empty, cube and the two cylinders. The key, 3, cannot stand on a board, so
    // the order of the enum matters here.
    const auto cell = [&](int& content) { block.ranged(content, NoPiece, int(Items::Cylinder2)); };
    fixedArray(block, buttonSlotsA1, cell);
    fixedArray(block, buttonSlotsA2, cell);
    fixedArray(block, invertMarkedSlotsA2, [&](int& mark) { block.field(mark); });
    const auto position = [&](Vec3& at) { block.field(at); };
    fixedArray(block, buttonsA1OriginalPositions, position);
    fixedArray(block, buttonsA2OriginalPositions, position);
    block.field(rotateEnabled);
    // The element must be one of the floor's own symbols, so a null or some other element of the
    // level is refused.
    const auto symbol = [&](Element*& element) {
        block.field(element);
        block.require(std::ranges::find(floorSymList, element) != floorSymList.end(),
                      "a floor symbol is no symbol of the floor");
    };
    fixedArray(block, buttonSequence, symbol);
    fixedArray(block, buttonOther, symbol);
    // The upper end, 5, is one past the last symbol and stands for a finished sequence, so this
    // value must be checked before it is used as an index.
    block.ranged(currentButtonSequence, 0, int(buttonSequence.size()));
    // The checks below compare several arrays with each other, so they wait until everything has
    // been read.
    if (!block.loading()) return;

    // Each of the three pieces may stand on one cell at most, counted over both boards; none is
    // fine for a piece in hand or not yet found. pickUpPiece depends on this, as it acts on the
    // first match. Empty cells, -1, are not counted.
    for (int piece = 0; piece <= int(Items::Cylinder2); ++piece)
        block.require(std::ranges::count(buttonSlotsA1, piece) + std::ranges::count(buttonSlotsA2, piece) <= 1,
                      "one piece stands on two cells");
    std::vector<Element*> symbols(buttonSequence.begin(), buttonSequence.end());
    symbols.insert(symbols.end(), buttonOther.begin(), buttonOther.end());
    // Sorting brings equal pointers side by side, where adjacent_find can see them. A symbol
    // listed in both arrays is caught as well, since they were joined first.
    std::ranges::sort(symbols);
    block.require(std::ranges::adjacent_find(symbols) == symbols.end(), "a floor symbol is listed twice");
}

} // namespace tolvane
