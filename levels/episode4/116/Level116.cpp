/*
 * Runs a level of linked puzzles, where finishing one step makes the next thing visible or
 * touchable. Once init has built the start, processEvent hands taps, drags and updates to small
 * handlers, which share their state through the elements and a few static arrays. Taps take and
 * place items and exchange triangles; updates let released pieces settle and then test whether a
 * puzzle is solved. A stamp on an element often doubles as the record that its step is done, which
 * keeps a solved puzzle from being solved again at the next update. For saving, fields passes on
 * the arrays and the running exchange.
 */
#include "levels/episode4/116/Level116.h"

#include "core/Note.h"
#include "core/SaveBlock.h"
#include "levels/common/LeafSecret.h"
#include "levels/common/Mechanics.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Far, islands::Near;

/// A picked triangle rises, lit, and sinks back as it is dropped.
constexpr float MarkedShade = -0.6f;

// Returns a reference into the player's save, so that arrange can read the byte and takeLeaf can
// write it: 0 while the leaf is unfound, 1 after. PlayerSave::current must be set before either
// runs.
std::uint8_t& leafByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(MainMenuT4::CUSTOM_DATA_LEAF_1)];
}

} // namespace

// The order matters: initState assigns the whole ending, so ending.init must follow it, and
// arrange turns the triangles by rotations that initState computes.
void Level116::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camBeach, camBridge, camTrianglePath}, CameraType::Fixed);
    camHut->cameraType = CameraType::LookX100;
    setCameraType({cam_01, cam_02, camPuzzle1, camPuzzle2}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    initSounds();
    arrange();
}

// What is closed here is opened by a later step: taking the plank opens zoom01, laying it
// TableZoom, the bridge's keyhole BeachZoom and the dock's PortalZoom. Anything added to these
// lists needs such a step too, or it stays closed.
void Level116::arrange() {
    setVisible({keyPlaced, DockKeyPlaced, plankPlaced}, false);
    setUsable({BridgeKeyPickUp, DockKeyPickUp, portalKeyPickUp}, false);
    setUsable({PortalZoom, zoom01, TableZoom, BeachZoom}, false);
    // The pedestal starts at 1 because settleSliders later runs it with direction -1, back from
    // that end.
    stateSet(KeyFountainPedastal, 1, false);
    CameraControls::setElementAxis(tableTopSpinner, Vec3::forward, RepeatMode::Repeat);
    // At 0.4 the table top stands away from 0, the one position where turnTableTop lets the portal
    // key be taken.
    stateSet(tableTopSpinner, 0.4f, false);
    // The triangles take their places' poses in their boards, which the scene must build to fit.
    for (std::size_t i = 0; i < TriangleFlip1_List.size(); ++i) {
        // The index serves as both triangle and place, which holds only because initState has just
        // put triangle i on place i.
        TriangleFlip1_List[i]->gameObject->setLocalRotation(triangleRotations1[i]);
        if (trianglePuzzleValues1[i] == 1) TriangleFlip1_List[i]->animateMaterialTo = MarkedShade;
    }
    for (std::size_t i = 0; i < TriangleFlip2_List.size(); ++i) {
        TriangleFlip2_List[i]->gameObject->setLocalRotation(triangleRotations2[i]);
        // The second board takes no touch until checkTrianglePatterns finds the first one solved.
        TriangleFlip2_List[i]->usable = false;
        if (trianglePuzzleValues2[i] == 1) TriangleFlip2_List[i]->animateMaterialTo = MarkedShade;
    }
    setUsable({note2, note3}, false);
    // A leaf found in any play stays found.
    SSSymbol_1->visible = leafByte() == 0;
}

void Level116::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    trianglePuzzleCurrent1 = trianglePuzzleCurrent2 = {0, 1, 2, 3, 4, 5, 6, 7};
    swap.reset();
    // The sliders rest at thirds of their way, the unit in which slidersPuzzleCorrect is written,
    // so the two must change together.
    hotspots3 = regularHotspots(3);
    hotspots8 = regularHotspots(8);
    keyPlacedCurrent = {0, 0};
    // One pass fills the table for both boards, since triangleRotations2 is a reference to this
    // same array.
    for (std::size_t i = 0; i < trianglePlaceAngles.size(); ++i)
        triangleRotations1[i] = Quat::euler(trianglePlaceAngles[i]);
    shovelClickFlag = true;
}

void Level116::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    rockNote2a->soundActivate = soundOnce(AudioLib::shakeBranch, Near, Far);
    plankPlaced->soundActivate = soundOnce(AudioLib::plank, Near, Far);
    for (Element* keyhole : {keyPlaced, DockKeyPlaced})
        keyhole->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    tableTopSpinner->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.3f);
    // The braces hold pointers because a list of ElementList values would copy both boards.
    for (const ElementList* board : {&TriangleFlip1_List, &TriangleFlip2_List})
        for (Element* triangle : *board)
            triangle->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.3f);
    door2->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 50, 1000, 0.6f);
    puzzle2ref->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (Element* swinging : {Bridge_movable, DockMovable})
        swinging->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 900, 1000, 0.7f);
    KeyFountainPedastal->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* slider : puzzle3sliderList) slider->soundSlide = loopingSound(AudioLib::rockSlide_07_T3, Near, Far);
    puzzle2->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    SSHeap->soundActivate = soundOnce(AudioLib::shakeBranch, 50, 1000);

    using islands::stone;
    initMovementSounds({
        stone(nullptr, camMain),
        stone(camMain, cam_01),
        stone(camMain, cam_02),
        stone(cam_01, cam_02),
        stone(cam_02, camPlankHouse),
        stone(camPlankHouse, cam_Table),
        stone(cam_02, camTrianglePath),
        stone(cam_02, camBridge),
        stone(camBridge, camBridgeKey),
        stone(camTrianglePath, camTriangle1),
        stone(camTrianglePath, camTriangle2),
        stone(camBridgeKey, camBeach),
        stone(camBridge, camBeach),
        stone(camBeach, camHut),
        stone(camHut, camSlider),
        stone(camHut, camPuzzle2),
        stone(camHut, camPuzzle1),
        stone(camBeach, camDockKey),
        stone(camDockKey, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

// Drag and DragEnd share a handler but pass their type on, as the end of a gesture is treated
// differently from its middle.
void Level116::processEvent(InteractionEventType type) {
    switch (type) {
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(); break;
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type); break;
    }
}

void Level116::onTap() {
    followZooms(zooms);
    takeItems();
    placeItems();
    useShovel();
    takeLeaf();
    tapTriangles();
    moveRockOffNote();
}

void Level116::onDrag(InteractionEventType type) {
    if (tableTopSpinner->focused) dragRotate(type, tableTopSpinner, true, -1, 20);
    // The sliders run against the finger's x: a difference of 1 shifts the state by -0.3. The last
    // argument is true only at the end of the drag.
    for (Element* slider : puzzle3sliderList)
        if (slider->focused)
            stateOffset(slider, CameraControls::difference.x * -0.3f, type == InteractionEventType::DragEnd);
}

// The exchange moves on before the patterns are tested, so one that ends in this update can be
// judged in the same update.
void Level116::onUpdate() {
    leaveThroughPortal();
    turnTableTop();
    swap.update();
    checkTrianglePatterns();
    settleSliders();
    giveShovelFromNote();
    putLeafAway();
}

void Level116::takeItems() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    pickUp(BridgeKeyPickUp, Items::KeyBridge, Quest::SolveBridgePuzzleTwo_GetBridgeKey);
    pickUp(DockKeyPickUp, Items::KeyDock, Quest::SolveDockPuzzle_GetDockKey);
    // Taking the plank has a further effect, opening zoom01, so it is written out instead of going
    // through pickUp.
    if (plankPickUp->focused) {
        CameraControls::takeItem(Items::Plank);
        solveQuest(Quest::GetPlank);
        zoom01->usable = true;
    }
}

void Level116::placeItems() {
    ending.placeKey(Quest::PlacePortalKey);
    if (usingItem(Items::Plank) && plankTarget->hit && !wasStamped(plankPlaced)) {
        stampNow(plankPlaced);
        CameraControls::removeUsedItem();
        plankPlaced->visible = true;
        TableZoom->usable = true;
        solveQuest(Quest::PlacePlank);
    }
    // Either key fits either keyhole, and the keyhole's quest closes whichever it is.
    const auto keyInHand = [] { return usingItem(Items::KeyBridge) || usingItem(Items::KeyDock); };
    const auto whichKey = [] { return usingItem(Items::KeyBridge) ? 1 : 2; };
    // The placed key's visibility marks the keyhole as filled, so a second key cannot go into the
    // same one.
    if (keyInHand() && keyBase->hit && !keyPlaced->visible) {
        // The key must be noted before it is removed: whichKey looks at the item in use and
        // answers 2 for whatever is not the bridge's key.
        keyPlacedCurrent[0] = whichKey();
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
        BeachZoom->usable = true;
        stampAll({Bridge_movable, BridgeKeyPedestal});
        solveQuest(Quest::PlaceBridgeKey);
    }
    if (keyInHand() && DockKeyBase->hit && !DockKeyPlaced->visible) {
        keyPlacedCurrent[1] = whichKey();
        CameraControls::removeUsedItem();
        DockKeyPlaced->visible = true;
        PortalZoom->usable = true;
        stampAll({DockMovable, DockKeyholePedestal});
        solveQuest(Quest::PlaceDockKey);
    }
}

// The ring leads out while it is touched.
void Level116::leaveThroughPortal() {
    ending.update();
    if (portal->focused) ending.leave();
}

void Level116::turnTableTop() {
    // Once let go, the table top moves to a rest at 0.5 a second; scaling by deltaTime keeps that
    // speed the same at any frame rate.
    if (!tableTopSpinner->focused)
        moveTowardsHotspot(tableTopSpinner, pickHotspot(tableTopSpinner, hotspots8), LevelTime::deltaTime * 0.5f);
    // This is set anew at each update, so turning the table top away from 0 closes the key again.
    portalKeyPickUp->usable = closeEnough(tableTopSpinner->current, 0);
}

// A marked triangle goes to an unmarked neighbouring place. The second board answers only in its closed place.
void Level116::tapTriangles() {
    // The returned rules keep references to both arrays. That holds because the arrays passed in
    // are static members, which outlive the call.
    const auto rules = [](const Marks& values, const Marks& current) {
        return PieceSwap::Rules{
            .mayPick = [&values](int piece) { return values[std::size_t(piece)] == 1; },
            .mayPartner =
                [&values, &current](int picked, int partner) {
                    // On the first board at the start, triangle 1 is marked and stands on place 1,
                    // whose neighbours are 0, 2 and 4. Triangles 0 and 2 may change with it;
                    // triangle 4 may not, being marked itself.
                    if (values[std::size_t(partner)] == 1) return false;
                    // Neighbours are listed by place, not by triangle, so both triangles are first
                    // looked up in current.
                    const std::vector<int>& next = trianglePuzzlePath[std::size_t(current[std::size_t(picked)])];
                    return std::ranges::find(next, current[std::size_t(partner)]) != next.end();
                },
        };
    };
    swap.tap(TriangleFlip1_List, trianglePuzzleCurrent1, rules(trianglePuzzleValues1, trianglePuzzleCurrent1),
             triangleRotations1);
    if (closeEnough(puzzle2->current, 0))
        swap.tap(TriangleFlip2_List, trianglePuzzleCurrent2, rules(trianglePuzzleValues2, trianglePuzzleCurrent2),
                 triangleRotations2);
}

// Compares marks, not triangles, so marked ones are interchangeable. At the start of board 1,
// triangle 1 has mark 1 but stands on place 1, where trianglePuzzleCorrect1 wants 0, so the answer
// is false.
bool Level116::showsPattern(const Marks& values, const Marks& current, const Marks& pattern) {
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k] != pattern[std::size_t(current[k])]) return false;
    return true;
}

// The patterns count only while no triangle is picked, which also waits out a running exchange.
void Level116::checkTrianglePatterns() {
    if (swap.isPicked()) return;
    // The pattern may go on standing for many updates; the door's stamp lets the quest, the camera
    // and the unlocking happen once.
    if (showsPattern(trianglePuzzleValues1, trianglePuzzleCurrent1, trianglePuzzleCorrect1) && !wasStamped(door2)) {
        solveQuest(Quest::SolveBridgePuzzleOne);
        stampNow(door2, 1, 0.5f);
        CameraControls::showActionCamera(camTriangleCinema, 2);
        setUsable(TriangleFlip2_List, true);
    }
    // Six of this board's triangles are marked, and both its patterns ask for six, which exchanges
    // cannot alter. The patterns differ in where the two unmarked ones go: places 2 and 3 free the
    // key, 4 and 6 bare the note.
    if (showsPattern(trianglePuzzleValues2, trianglePuzzleCurrent2, trianglePuzzleCorrect2) &&
        !wasStamped(puzzle2ref)) {
        stampNow(puzzle2ref, 1, 0.5f);
        BridgeKeyPickUp->usable = true;
    }
    if (showsPattern(trianglePuzzleValues2, trianglePuzzleCurrent2, trianglePuzzleNote) && !wasStamped(puzzle2)) {
        // This moves the board away from 0, and tapTriangles ignores its triangles until it is
        // back there.
        stampNow(puzzle2, 1, 0.5f);
        note3->usable = true;
    }
    // Once the note is taken the board comes back, and the note's pattern cannot send it away again.
    if (!note3->visible) stampNow(puzzle2, -1, 0.5f);
}

void Level116::settleSliders() {
    for (Element* slider : puzzle3sliderList)
        if (!slider->focused) moveTowardsHotspot(slider, pickHotspot(slider, hotspots3), LevelTime::deltaTime * 0.5f);
    // With the targets 3, 0, 2, 1 the sliders must stand near 1, 0, 2/3 and 1/3. The first one out
    // of place ends the check.
    for (std::size_t j = 0; j < puzzle3sliderList.size(); ++j)
        if (!closeEnough(puzzle3sliderList[j]->current * 3, float(slidersPuzzleCorrect[j]))) return;
    // Sliders left in place pass the check at every update, so the stamp keeps the pedestal and
    // the camera from starting again.
    if (wasStamped(KeyFountainPedastal)) return;
    stampNow(KeyFountainPedastal, -1, 0.5f);
    CameraControls::showActionCamera(camSliderCinema, 2);
    DockKeyPickUp->usable = true;
}

void Level116::giveShovelFromNote() {
    const std::string icon = Note::pollIconClicked();
    // The stamp on SpadeInventory means that the shovel has been given, so clicking the icon again
    // while it stands gives no second one.
    if (icon != ShovelIcon || wasStamped(SpadeInventory)) return;
    CameraControls::takeItem(Items::Shovel);
    stampNow(SpadeInventory);
    // A shovel newly taken brings its one forgiven miss with it.
    shovelClickFlag = true;
}

// Dug once, the heap uses the shovel up; a miss is forgiven once, and the next puts the shovel back in its note.
void Level116::useShovel() {
    if (usingItem(Items::Shovel)) digWithShovel(SSHeap, SSHeap, SpadeInventory, SSSymbol_1, shovelClickFlag);
}

// The leaf is kept in the player's save at once, so that it stays found whatever happens to this play.
void Level116::takeLeaf() {
    if (!SSSymbol_1->focused) return;
    // Starts the half second that putLeafAway waits for.
    SSSymbol_1->stamp = LevelTime::time;
    CameraControls::takeItem(Items::LeafSymbol);
    leafByte() = 1;
    PlayerSave::flush();
}

void Level116::putLeafAway() {
    // A stamp of -1 means that no leaf is waiting. One taken at time 10 is put away at the first
    // update later than 10.5, and setting the stamp back to -1 makes that happen once.
    if (SSSymbol_1->stamp == -1 || LevelTime::time <= SSSymbol_1->stamp + 0.5f) return;
    SSSymbol_1->stamp = -1;
    putAway(Items::LeafSymbol);
}

void Level116::moveRockOffNote() {
    // Without the stamp test, another tap on the rock would start its motion and sound again.
    if (!rockNote2a->focused || wasStamped(rockNote2a)) return;
    stampNow(rockNote2a, 2);
    note2->usable = true;
}

void Level116::fields(SaveBlock& block) {
    swap.fields(block, {TriangleFlip1_List, TriangleFlip2_List});
    block.permutation(trianglePuzzleCurrent1);
    block.permutation(trianglePuzzleCurrent2);
    // Both fields hold the one table, which the start builds: a save holds it twice and can hold nothing else.
    for (int copy = 0; copy < 2; ++copy) {
        // The block works on a copy, so the table built by initState stays as it is whatever the
        // save holds. The comparison allows for small rounding differences.
        std::array<Quat, 8> stored = triangleRotations1;
        block.array(stored);
        block.require(std::ranges::equal(stored, triangleRotations1, [](Quat a, Quat b) { return nearlyEqual(a, b); }),
                      "the triangles' rest poses differ");
    }
    // These are the only values written to it: 0 by initState, 1 or 2 by placeItems.
    block.ranged(keyPlacedCurrent, 0, 2);
}

} // namespace tolvane
