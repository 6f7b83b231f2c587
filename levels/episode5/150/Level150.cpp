#include "levels/episode5/150/Level150.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the slabs and the doors of the slab halls carry
/// across the water.
constexpr float Near = 50, Far = 70, AcrossTheWater = 1000;
/// A press takes a quarter of a second each way.
constexpr float ButtonSpeed = 4;
/// The small island's lever swings home at twice its travel in a second, the big island's and the handle at half.
constexpr float SmallLeverSettle = 2, BigLeverSettle = 0.5f, HandleSettle = 0.5f;
/// The gear turns half a turn in a second; its mover goes its whole travel in one.
constexpr float GearTurn = 0.5f, MoverSpeed = 1;
/// Below `Low` the mover's gear drives the lower wheel, above `High` the upper.
constexpr float Low = 0.2f, High = 0.8f;

bool contains(std::span<const int> table, int value) {
    return std::ranges::find(table, value) != table.end();
}

bool anyFocused(const ElementList& elements) {
    return std::ranges::any_of(elements, [](const Element* element) { return element->focused; });
}

/// A press button goes down at a tap, once it is up.
void pressIfTapped(Element* button) {
    if (button->focused && LevelBase::closeEnough(button->current, 0)) LevelBase::stampNow(button, ButtonSpeed);
}

/// A button down sends itself up again, and the press counts: true in that frame.
bool pressedHome(Element* button) {
    if (!LevelBase::closeEnough(button->current, 1)) return false;
    LevelBase::stampNow(button, -ButtonSpeed);
    return true;
}

Sound slideSound(const SoundEffect& effect, float maxDistance = Far) {
    return Sound(effect, false, Near, maxDistance, 1);
}

} // namespace

PortalEnding Level150::portalEnding() {
    return PortalEnding::lagoonOf<Level150>();
}

Level150::PatternSlab Level150::slabA1() {
    return {A1ButtonList,
            A1HighlightList,
            A1PuzzleButtonIndex,
            A1PuzzleCorrect,
            A1Rotator_List,
            A1Slab,
            hotspots2,
            1,
            A1Platform,
            nullptr,
            keyPickup};
}

Level150::PatternSlab Level150::slabA2() {
    return {A2ButtonList, A2TileList, A2PuzzleButtonIndex, A2PuzzleCorrect, A2RotatorList, A2Slab,
            hotspots2,    0.75f,      A2Platform,          nullptr,         key2Pickup};
}

Level150::PatternSlab Level150::slabA3() {
    return {A3ButtonList, A3TileList, A3PuzzleButtonIndex, A3PuzzleCorrect, A3RotatorList, A3Slab,
            hotspots3,    0.5f,       A3Platform,          GearPillar,      GearPickUp};
}

// A tile still on its way between dark and lit is neither, so it spoils the pattern where it must be lit and passes
// where it must not.
bool Level150::PatternSlab::solved() const {
    bool lit = true, dark = true;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const bool wanted = contains(correct, int(i));
        lit = lit && closeEnough(tiles[i]->current, 1) == wanted;
        dark = dark && closeEnough(tiles[i]->current, 0) == wanted;
    }
    return lit || dark;
}

Level150::StickPanel Level150::panelB1() {
    return {B1TileTargetList, B1TileStickList, B1PuzzleCorrect, phaseB1, 2, B1Button, Door2};
}

Level150::StickPanel Level150::panelB2() {
    return {B2TileTargetList, B2TileStickList, B2PuzzleCorrect, phaseB2, 2, B2Button, B3SlabDoorL};
}

Level150::StickPanel Level150::panelB3() {
    return {B3TileTargetList, B3TileStickList, B3PuzzleCorrect, phaseB3, 3, B3Button, FrameLock};
}

bool Level150::StickPanel::solved() const {
    for (std::size_t i = 0; i < sticks.size(); ++i)
        if (sticks[i]->visible != contains(correct, int(i))) return false;
    return true;
}

// Phase 3 is the last step of either route, and passes on to 4 in the next frame whatever the mover does; the solving
// is done there.
int Level150::nextGearPhase(int phase, bool low, bool high, int direction) {
    const bool back = direction == -1;
    switch (phase) {
    case 0: return high ? (back ? 1 : 4) : 0;
    case 1: return low ? (back ? 0 : 2) : high ? (back ? 1 : 0) : 1;
    case 2: return low ? (back ? 0 : 2) : high ? (back ? 0 : 3) : 2;
    case 3: return 4;
    case 4: return low ? (back ? 5 : 0) : high ? (back ? 0 : 4) : 4;
    case 5: return low ? (back ? 5 : 0) : high ? (back ? 3 : 0) : 5;
    default: return phase;
    }
}

void Level150::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camCross, camInsideBig}, CameraType::LookX50);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level150::initState() {
    moverCurrent = 0.5f;
    phaseB1 = phaseB2 = phaseB3 = 0;
    handlePuzzlePhase = 0;
    gearDirection = 1;
    gearPuzzlePhase = 0;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
}

void Level150::arrange() {
    setUsable({zoomInsideSmall, zoomA1, zoomEntranceBig, zoomInsideBig, zoomB3}, false);
    setVisible({PortalKeyPlaced, key1Placed, key2Placed, Lever2Placed, GearPlaced}, false);
    // The machete lies ready from the start; every other pick-up waits for its puzzle.
    setUsable({PortalKeyPickUp, keyPickup, key2Pickup, Lever2PickUp, GearPickUp}, false);
    I2Handle->usable = false;
    // The gear's mover and the handle start half way.
    stateSet(GearMover, 0.5f, true);
    stateSet(I2Handle, 0.5f, true);
    GearPlaced->repeatMode = RepeatMode::Repeat;
    // A pressed button lights up, and its tile darkens.
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList, &I3Button_List})
        setHighlight(*buttons, 1);
    for (const ElementList* tiles : {&A1HighlightList, &A2TileList, &A3TileList}) setHighlight(*tiles, -0.7f);
    for (Element* slab : {A1Slab, A2Slab, A3Slab})
        CameraControls::setElementAxis(slab, Vec3::forward, RepeatMode::Repeat);
    CameraControls::setElementAxis(GearPlaced, Vec3::right, RepeatMode::Repeat);
    for (Element* wheel : {I3Gear_0, I3Gear_1}) CameraControls::setElementAxis(wheel, Vec3::left, RepeatMode::Repeat);
    for (const ElementList* sticks : {&B1TileStickList, &B2TileStickList, &B3TileStickList}) setVisible(*sticks, false);
    setUsable({note1, note2, note3}, false);
    setVisible({I3Gear_0note3, I3Gear_1note3}, false);
}

void Level150::initSounds() {
    setActivateSound({key1Placed, key2Placed, Lever2Placed}, AudioLib::woodPlace);
    for (Element* moving : {Lever2Holder, Lever_base, Lever}) moving->soundSlide = slideSound(AudioLib::dragXL);
    for (Element* slab : {A1Slab, A2Slab, A3Slab}) slab->soundSlide = slideSound(AudioLib::dragXL, AcrossTheWater);
    // The doors' right halves move with their left, which is heard for both.
    for (Element* door : {PuzzleSlabDoorL, B3SlabDoorL})
        door->soundSlide = slideSound(AudioLib::smallDoorWood, AcrossTheWater);
    GearPlaced->soundSlide = Sound(AudioLib::gear, 0.5f);
    for (Element* door : {Door2, I3PanelNote3Door}) door->soundSlide = slideSound(AudioLib::dragM);
    for (Element* small : {FrameLock, I2Handle, LeverFrameHatch}) small->soundSlide = slideSound(AudioLib::dragS);
    for (Element* reset : {B1Button, B2Button, B3Button}) reset->soundActivate = slideSound(AudioLib::press);
    for (Element* grass : {CuttinGrass1, CuttinGrass3}) grass->soundActivate = slideSound(AudioLib::branchesBreak);
    note1Heap->soundActivate = slideSound(AudioLib::shakeBranch);
    for (Element* stone : {note2Break0, note2Break1})
        stone->soundActivate = slideSound(AudioLib::rockDragShort, AcrossTheWater);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList, &I3Button_List})
        for (Element* button : *buttons) button->soundActivate = slideSound(AudioLib::press);
    for (const ElementList* targets : {&B1TileTargetList, &B2TileTargetList, &B3TileTargetList})
        for (Element* target : *targets) target->soundGrab = slideSound(AudioLib::press);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camCross, AudioLib::sandW),
        steps(camCross, camControl1, AudioLib::woodW),
        steps(camCross, camWeeds, AudioLib::sandW),
        steps(camWeeds, camA1, AudioLib::sandW),
        steps(camCross, camCross2, AudioLib::sandW),
        steps(camCross2, camControl2, AudioLib::woodW),
        steps(camCross2, camBigIsland, AudioLib::sandW),
        steps(camBigIsland, camI2, AudioLib::sandW),
        steps(camBigIsland, camA2, AudioLib::sandW),
        steps(camBigIsland, camI3, AudioLib::sandW),
        steps(camCross, camInsideSmall, AudioLib::sandW),
        steps(camCross2, camEntranceBig, AudioLib::sandW),
        steps(camEntranceBig, camInsideBig, AudioLib::sandW),
        steps(camInsideBig, camB2, AudioLib::sandW),
        steps(camInsideBig, camB3, AudioLib::sandW),
        steps(camInsideBig, camPortal, AudioLib::sandW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Drags

void Level150::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 difference = CameraControls::difference;
    if (Lever2Placed->focused) stateOffset(Lever2Holder, difference.x * LeverGain, commit);
    // The big island's lever is out of reach until its base has risen.
    if (closeEnough(Lever_base->current, 1) && Lever->focused) stateOffset(Lever, difference.x * LeverGain, commit);
    for (const PatternSlab& puzzle : {slabA1(), slabA2(), slabA3()})
        for (const Element* handle : puzzle.handles)
            if (handle->focused) stateOffset(puzzle.slab, difference.x * SlabGain, commit);
    if (I2Handle->focused) stateOffset(I2Handle, difference.y * HandleGain, commit);
}

// Frames

void Level150::onUpdate() {
    portalEnding().update();
    raiseIslands();
    runSlabs();
    runGear();
    runSticks();
    runHandle();
    uncoverNotes();
    openNote3();
}

// Each island rises with its lever, which swings to the nearer end when let go; the way onto an island is by sea while
// it lies low, and through its door once it is up.
void Level150::raiseIslands() {
    const float frame = LevelTime::deltaTime;
    if (!Lever2Placed->focused)
        moveTowardsHotspot(Lever2Holder, pickHotspot(Lever2Holder, hotspots1), SmallLeverSettle * frame);
    if (!Lever->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), BigLeverSettle * frame);
    stateSet(IslandBig, Lever->current, true);
    stateSet(IslandSmall, Lever2Holder->current, true);
    zoomBigIsland->usable = closeEnough(IslandBig->current, 0);
    zoomEntranceBig->usable = closeEnough(IslandBig->current, 1);
    zoomWeeds->usable = closeEnough(IslandSmall->current, 0);
    zoomInsideSmall->usable = closeEnough(IslandSmall->current, 1);
    if (closeEnough(IslandSmall->current, 1) && isQuestOpen(Quest::PlaceLever_RaiseLeftIsland))
        solveQuest(Quest::PlaceLever_RaiseLeftIsland);
    if (closeEnough(IslandBig->current, 1) && isQuestOpen(Quest::RaiseRightIsland)) solveQuest(Quest::RaiseRightIsland);
}

// The tiles show their buttons; a slab let go turns on to its nearest rest; a slab whose tiles show the pattern raises
// its platform, whose reward can be taken once it is up.
void Level150::runSlabs() {
    const PatternSlab puzzles[] = {slabA1(), slabA2(), slabA3()};
    for (const PatternSlab& puzzle : puzzles)
        for (std::size_t i = 0; i < puzzle.tiles.size(); ++i) {
            Element* tile = puzzle.tiles[i];
            tile->current = puzzle.buttons[std::size_t(puzzle.buttonOfTile[i])]->current;
            syncHighlightMaterial(tile);
        }
    for (const PatternSlab& puzzle : puzzles)
        if (!anyFocused(puzzle.handles))
            moveTowardsHotspot(puzzle.slab, pickHotspot(puzzle.slab, puzzle.stops),
                               puzzle.snapSpeed * LevelTime::deltaTime);
    for (const PatternSlab& puzzle : puzzles) {
        if (puzzle.solved() && !wasStamped(puzzle.platform)) {
            stampNow(puzzle.platform, 1, 0.5f);
            if (puzzle.pillar) stampNow(puzzle.pillar, 1, 0.5f);
        }
        puzzle.reward->usable = closeEnough(puzzle.platform->current, 1);
    }
}

// The gear turns from the start, placed or not; the buttons move its mover a step or turn it the other way once they
// are fully down; at the bottom it drives the lower wheel, at the top the upper. Visiting the top and the bottom in the
// right directions raises the big island's lever base.
void Level150::runGear() {
    stateSet(GearPlaced, GearPlaced->current + LevelTime::deltaTime * float(gearDirection) * GearTurn, true);
    stateTowards(GearMover, moverCurrent, MoverSpeed, true, false);
    if (pressedHome(I3Button_0)) {
        if (closeEnough(moverCurrent, 0.5f))
            moverCurrent = 1;
        else if (closeEnough(moverCurrent, 0))
            moverCurrent = 0.5f;
    }
    if (pressedHome(I3Button_1)) gearDirection = gearDirection == 1 ? -1 : 1;
    if (pressedHome(I3Button_2)) {
        if (closeEnough(moverCurrent, 0.5f))
            moverCurrent = 0;
        else if (closeEnough(moverCurrent, 1))
            moverCurrent = 0.5f;
    }
    if (!GearPlaced->visible) return;
    const bool low = GearMover->current<Low, high = GearMover->current> High;
    if (low) stateSet(I3Gear_1, GearPlaced->current, true);
    if (high) stateSet(I3Gear_0, GearPlaced->current, true);
    const int before = gearPuzzlePhase;
    gearPuzzlePhase = nextGearPhase(gearPuzzlePhase, low, high, gearDirection);
    // Either route may be walked again after the base is up; it rises, and is shown rising, once.
    if (before == 3 && !wasStamped(Lever_base)) {
        stampNow(Lever_base, 1, 1);
        CameraControls::showActionCamera(camControl2, 1.5f, 0.5f, 0.5f);
        solveQuest(Quest::PlaceGear_SolveGearPuzzle);
    }
}

// A reset once fully down hides its panel's sticks and starts its phase over; a panel showing its pattern opens what
// it locks, once.
void Level150::runSticks() {
    const StickPanel panels[] = {panelB1(), panelB2(), panelB3()};
    for (const StickPanel& panel : panels) {
        if (!pressedHome(panel.reset)) continue;
        setVisible(panel.sticks, false);
        panel.phase = 0;
    }
    if (panels[0].solved() && !wasStamped(Door2)) {
        stampNow(Door2, 1, 0.5f);
        zoomInsideBig->usable = true;
        solveQuest(Quest::SolvePuzzleB1);
    }
    if (panels[1].solved() && !wasStamped(B3SlabDoorL)) {
        stampNow(B3SlabDoorL, 1, 1);
        stampNow(B3SlabDoorR, 1, 1);
        zoomB3->usable = true;
        solveQuest(Quest::SolvePuzzleB2);
        CameraControls::showActionCamera(camB2Cinema, 1.5f, 0.5f, 0.5f);
    }
    if (panels[2].solved() && !wasStamped(FrameLock)) {
        stampNow(FrameLock, 1, 0.5f);
        PortalKeyPickUp->usable = true;
    }
}

// The handle rests at the bottom, the middle or the top. Up, down, part way up, down and up again frees the lever; a
// full pull where only part of one is wanted starts the count over.
void Level150::runHandle() {
    if (!I2Handle->focused)
        moveTowardsHotspot(I2Handle, pickHotspot(I2Handle, hotspots2), HandleSettle * LevelTime::deltaTime);
    const float at = I2Handle->current;
    const bool top = closeEnough(at, 1), bottom = closeEnough(at, 0);
    switch (handlePuzzlePhase) {
    case 0:
        if (top) handlePuzzlePhase = 1;
        break;
    case 1:
        if (bottom) handlePuzzlePhase = 2;
        break;
    case 2:
        if (at > 0.1f) handlePuzzlePhase = 3;
        break;
    case 3:
        if (bottom)
            handlePuzzlePhase = 4;
        else if (top)
            handlePuzzlePhase = 0;
        break;
    case 4:
        if (!top) break;
        handlePuzzlePhase = 5;
        stampNow(LeverFrameHatch, 1);
        Lever2PickUp->usable = true;
        break;
    default: break;
    }
}

// The heap and the two stones give way as soon as they are touched; the second page lies under both stones.
void Level150::uncoverNotes() {
    if (note1Heap->focused) {
        stampNow(note1Heap, 2);
        note1Heap->usable = false;
        note1->usable = true;
    }
    for (const auto& [stone, other] : {std::pair{note2Break0, note2Break1}, std::pair{note2Break1, note2Break0}}) {
        if (!stone->focused) continue;
        stampNow(stone, 2);
        stone->usable = false;
        if (wasStamped(other)) note2->usable = true;
    }
}

// Once the big island's lever base is up, marks show on the two wheels; both wheels turned to their marks open the
// door before the third page. The marks that count are those of the frame before.
void Level150::openNote3() {
    const float lower = I3Gear_1->current, upper = I3Gear_0->current;
    if (I3Gear_0note3->visible && (lower > 1 - LowerMarkReach || lower < LowerMarkReach) && upper > UpperMarkFrom &&
        upper < UpperMarkTo && !wasStamped(I3PanelNote3Door)) {
        stampNow(I3PanelNote3Door, 1);
        note3->usable = true;
    }
    const bool marked = closeEnough(Lever_base->current, 1);
    I3Gear_0note3->visible = I3Gear_1note3->visible = marked;
}

// Taps

void Level150::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey, Quest::SolvePuzzleB3_GetPortalKey);
    pickUp(keyPickup, Items::Key1, Quest::SolvePuzzleA1_GetKey1);
    pickUp(key2Pickup, Items::Key2, Quest::SolvePuzzleA2_GetKey2);
    pickUp(Lever2PickUp, Items::Lever, Quest::PlaceKeys_SolveLeverPuzzle_GetLever);
    pickUp(MachettePickUp, Items::Machette);
    pickUp(GearPickUp, Items::Gear, Quest::SolvePuzzleA3_GetGear);
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeKeys();
    placeLever();
    cutGrass();
    placeItem(Items::Gear, GearTarget, GearPlaced);
    pressSlabButtons();
    pressMoverButtons();
    tapSticks();
}

// Either key fits either hole, one key a hole; the doors open half a second after the second goes in.
void Level150::placeKeys() {
    const bool key = usingItem(Items::Key1) || usingItem(Items::Key2);
    for (const auto& [hole, shown, partner] :
         {std::tuple{keyBase1, key1Placed, key2Placed}, std::tuple{keyBase2, key2Placed, key1Placed}}) {
        if (!key || !hole->hit || shown->visible) continue;
        CameraControls::removeUsedItem();
        shown->visible = true;
        if (!partner->visible) return;
        stampAll({PuzzleSlabDoorL, PuzzleSlabDoorR}, 1, 0.5f);
        I2Handle->usable = true;
        return;
    }
}

void Level150::placeLever() {
    if (!usingItem(Items::Lever) || !Lever2PlaceTarget->hit || Lever2Placed->visible) return;
    CameraControls::removeUsedItem();
    Lever2Placed->visible = true;
    Lever2PlaceTarget->visible = false;
}

// The grass falls in two cuts; the second opens the way to the first slab. The machete is kept.
void Level150::cutGrass() {
    if (!usingItem(Items::Machette) || !GrassCutterTarget->hit) return;
    if (CuttinGrass2->visible) {
        stampNow(CuttinGrass1, 1);
        CuttinGrass2->visible = false;
    } else if (CuttinGrass4->visible) {
        zoomA1->usable = true;
        stampNow(CuttinGrass3, 1);
        CuttinGrass4->visible = false;
        GrassCutterTarget->usable = false;
        solveQuest(Quest::GetMachette_UseMachette);
    }
}

// A slab's buttons toggle until its platform has risen.
void Level150::pressSlabButtons() {
    for (const PatternSlab& puzzle : {slabA1(), slabA2(), slabA3()}) {
        if (wasStamped(puzzle.platform)) continue;
        for (Element* button : puzzle.buttons)
            if (button->focused) stampNow(button, button->current < 0.5f ? ButtonSpeed : -ButtonSpeed);
    }
}

void Level150::pressMoverButtons() {
    for (Element* button : I3Button_List) pressIfTapped(button);
}

// Each tap on a target of a panel not yet spent shows one stick of its group, the one that the panel's phase picks,
// and moves the phase on; a stick already shown stays so.
void Level150::tapSticks() {
    for (Element* reset : {B1Button, B2Button, B3Button}) pressIfTapped(reset);
    for (const StickPanel& panel : {panelB1(), panelB2(), panelB3()}) {
        if (wasStamped(panel.lock)) continue;
        const int target = Elements(panel.targets).focusedIndex();
        if (target < 0) continue;
        const int size = panel.groupSize;
        // The phase shows the group's second stick first, then its third where it has one, then its first.
        const int stick = size * target + (panel.phase + 1) % size;
        panel.sticks[std::size_t(stick)]->visible = true;
        panel.phase = (panel.phase + 1) % size;
    }
}

void Level150::fields(SaveBlock& block) {
    block.field(moverCurrent);
    block.require(moverCurrent == 0 || moverCurrent == 0.5f || moverCurrent == 1, "the gear's mover between steps");
    block.ranged(phaseB1, 0, 1);
    block.ranged(phaseB2, 0, 1);
    block.ranged(phaseB3, 0, 2);
    block.ranged(handlePuzzlePhase, 0, 5);
    block.field(gearDirection);
    block.require(gearDirection == 1 || gearDirection == -1, "the gear turning neither way");
    block.ranged(gearPuzzlePhase, 0, 5);
}

} // namespace tolvane
