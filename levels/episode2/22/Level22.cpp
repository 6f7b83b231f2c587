/*
 * Runs one level as a chain of puzzles, from the table of camera moves through setup, touches and
 * per-frame checks to the portal at the end. A drag moves an element's current value and commits
 * it when the finger lifts; the update that follows reads those values, and once a puzzle's answer
 * is met it stamps the door, cover or lid that the puzzle opens. Those stamps are the shared
 * state: they let later buttons move, ways open and items be taken, and they keep a reward from
 * being given twice. Setup has to come first, because it fills the hotspots, the particle handles
 * and the portal ending that the update uses.
 */
#include "levels/episode2/22/Level22.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {
namespace {

using Items = Level22::Items;
using Quest = Level22::Quest;
using Type = InteractionEventType;
using L = Level22;

// Null comes back when the scene has no object at that path, so users of the result test it first,
// and a missing effect is simply left out.
Ref<ParticleSystem> particlesOf(std::string_view path) {
    const SceneObject* object = SceneObject::find(path);
    return object ? object->get<ParticleSystem>() : nullptr;
}

// Called in every frame while the water runs, so a system that already emits is left alone instead
// of being told to play again.
void play(const Ref<ParticleSystem>& particles) {
    if (particles && !particles->isEmitting()) particles->play();
}

/// The sounds of most things here play once each time that they move.
void sounds(Elements elements, const SoundEffect& effect, float maxDistance = 70) {
    for (Element* element : elements) element->soundSlide = soundOnce(effect, 50, maxDistance);
}

/// Whether the one on which the running touch began is among them.
bool anyFocused(Elements elements) {
    return elements.focusedIndex() >= 0;
}

/// The three walls of turning plates: where each is seen from, its rotators and plates, its answer, and what stands
/// open once it is solved.
struct Wall {
    // The members are references to the level's own pointers and lists, so a row shows what those
    // hold when it is used, not what they held when the table was built. The answer is a span and
    // owns nothing; its array must outlive the table.
    Element*& camera;
    const ElementList& rotators;
    const ElementList& plates;
    std::span<const float> answer;
    Element*& finished;
    // When false, turnTheWalls ignores the rotators once the finished element is stamped. When
    // true the plates can still be turned afterwards, but checkTheWalls skips a stamped wall, so
    // nothing more comes of it.
    bool turnsWhenSolved;
};

// The order of the rows carries no meaning: the one wall with a fuller reward is recognised in
// checkTheWalls by its finished element, not by its place here.
const Wall walls[] = {
    {L::camLeftTempleInsideBackRoom, L::leftTemplePuzzle2RotatorPartList, L::leftTemplePuzzle2PartList,
     L::spinPuzzle1Correct, L::leftFrontCover, false},
    {L::camRightTempleDownstairsPuzzle1, L::rightTemplePuzzle1RotatorPartList, L::rightTemplePuzzle1PartList,
     L::spinPuzzle2Correct, L::rightCover, false},
    {L::camRightTempleUpstairsMiddle, L::rightTempleTopPuzzleRotatorList, L::rightTempleTopPuzzlePartList,
     L::spinPuzzle3Correct, L::rightTempleUpstairsWaterfallDoor, true},
};

} // namespace

// Each row gives the tapped target, an optional condition, the camera to go to, the cameras passed
// on the way and the speed. An empty condition means that the way is open at all times. A target
// may stand in two rows, as rightTempleUpstairsDoorInsideZoom does, provided that their conditions
// exclude each other, since onTap follows each row that fits.
const std::vector<Level22::Way> Level22::ways = [] {
    // Captures the level's pointer by reference and asks for the stamp only when the condition is
    // called, so the pointer may be filled after this table is built.
    const auto stamped = [](Element*& element) { return [&element] { return wasStamped(element); }; };
    return std::vector<Way>{
        {startleftZoom, {}, camLeftOutsideCrossing, {}, 2.5f},
        {startrightZoom, {}, camRightOutsideCrossing, {}, 2.5f},
        {leftTempleOutsideStairsZoom,
         {},
         camLeftTempleUpstairsCliff,
         {camLeftStairsMiddle, camLeftStairsMiddle1, camLeftStairsMiddle2},
         1.5f},
        {leftTempleBottomDoorOutsideZoom, {}, camLeftTempleDownstairsDoor, {}, 2},
        {portalZoom, stamped(leftTempleUpDoor), camPortal, {camPortalVia}, 1},
        {leftTempleGoInsideZoom,
         [] { return leftTempleBottomDoor->commited == 0; },
         camLeftTempleInsideEntranceDownstairs,
         {},
         1},
        {leftTempleInsideBoxKeyZoom, {}, camLeftTempleInsideKeyBox, {camLeftTempleVia1}, 1},
        {leftTempleInsidePuzzleTwoZoom, {}, camLeftTempleInsideBackRoom, {}, 2},
        {leftTempleInsidePuzzleOneZoom, {}, camLeftTempleInsideFisrtPuzzle, {}, 1},
        {leftTempleInsideWaterWheelZoom, {}, camLeftTempleInsideWheelButton, {}, 1},
        {waterWheelPuzzleColumnZoom, {}, camWaterWheelPuzzle, {}, 1},
        {topTempleColumnZoom, {}, camRightTempleUpstairsMiddle, {}, 1},
        {rightTempleLeverZoom, {}, camRightTempleUpstairsInsideWaterfallRoom, {}, 2},
        {rightTempleBottomDoorOutsideZoom, {}, camRightTempleDownstairsDoor, {}, 2},
        {rightTempleOutsideStairsZoom,
         {},
         camRightTempleUpstairsCliff,
         {camRightStairsMiddle, camRightStairsMiddle1},
         1.55f},
        {rightTempleBottomDoorGoInsideZoom,
         [] { return rightTempleBottomDoor->commited == 1; },
         camRightTempleDownstairsInsideMainRoom,
         {},
         1},
        {rightTempleBottomPuzzleRoomZoom, {}, camRightTempleDownstairsPuzzleRoomBorder, {}, 1},
        {rightTempleBottomPuzzleOneZoom, {}, camRightTempleDownstairsPuzzle1, {camRightTempleDownstairsPuzzle1Via1}, 1},
        {rightTempleBottomPuzzleRoomHintZoom,
         {},
         camRightTempleDownstairsPuzzleRoomHint,
         {camRightTempleDownstairsPuzzleRoomHintVia},
         1},
        {rightTempleBottomPuzzleRoomPuzzleZoom, {}, camRightTempleDownstairsPuzzleRoomRotating, {}, 1},
        {rightUpHelpZoom, {}, camRightTempleUpstairsInsideWaterfallRoom, {camTopTempleHelp, camTopTempleVia1}, 1},
        {rightTempleOutsideTopDoorZoom, stamped(rightTempleUpDoor), camRightTempleUpstairsEntrance, {}, 1},
        {rightTempleUpstairsDoorInsideZoom,
         stamped(rightTempleUpstairsWaterfallDoor),
         camRightTempleUpstairsInsideWaterfallRoom,
         {},
         2},
        {rightTempleUpstairsDoorInsideZoom,
         [] { return !wasStamped(rightTempleUpstairsWaterfallDoor); },
         camTopTempleDoorInside,
         {camTopTempleVia1},
         1},
    };
}();

// Must stay below ways: objects in one source file are initialised in the order of their
// definitions, and this one is copied from that table. The conditions are not carried over; only
// onTap asks them.
const Zooms Level22::zooms = [] {
    Zooms laidOut;
    for (const Way& way : ways) laidOut.push_back({way.target, way.camera, way.via, way.speed});
    return laidOut;
}();

void Level22::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    leftBlockableDoorOpening = true;
    rightBlockableDoorOpening = false;

    // The two waters appear when releaseTheWaterfall runs, and keyPosition when the key is used in
    // onTap.
    setVisible({waterSouth, waterNorth, keyPosition, prednji, zadnji, item_portalKeyPlaced}, false);
    // The door's zoom is freed by openTheUpperDoor; the help zoom and the note are listed under
    // opens in the rewards of the third wall and of the column's second answer.
    setUsable({Portal, rightTempleOutsideTopDoorZoom, rightUpHelpZoom, note3}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::PortalKey);
    portalEnding.init();

    setCameraType({camLeftOutsideCrossing, camRightTempleDownstairsInsideMainRoom}, CameraType::LookX50);
    setCameraType({camLeftTempleInsideEntranceDownstairs, camRightOutsideCrossing, camMain}, CameraType::LookX100);
    camRightTempleUpstairsMiddle->cameraType = CameraType::LookCraneHorizontal;
    camRightTempleUpstairsMiddle->cameraCrane = empCameraTopRotate;

    // Everything that turns starts away from its answer: dial k, and plate k of each wall, at (k + 1) fifths of a turn.
    for (std::size_t k = 0; k < leftTemplePuzzle1PieceList.size(); ++k) {
        Element* dial =
            CameraControls::setElementAxis(leftTemplePuzzle1PieceList[k], Vec3::forward, RepeatMode::Repeat);
        stateOffset(dial, float(k + 1) * 0.2f, true);
    }
    for (const Wall& wall : walls)
        for (std::size_t k = 0; k < wall.rotators.size(); ++k) {
            // The rotator is what the finger holds, and only its plate gets a starting offset.
            // Plates are looked up by the rotator's number, so a wall needs at least as many
            // plates as rotators.
            CameraControls::setElementAxis(wall.rotators[k], Vec3::up, RepeatMode::Repeat);
            stateOffset(CameraControls::setElementAxis(wall.plates[k], Vec3::up, RepeatMode::Repeat),
                        float(k + 1) * 0.2f, true);
        }
    for (Element* rotator : rightTempleTopPuzzleRotatorList) rotator->dragPriority = true;
    // Steps of two fifths put the first piece at 0.4 and the second at 0.8, both more than a tenth
    // of a turn from their place. A fifth piece would start at 2.0, which is whole turns and thus
    // already set.
    for (std::size_t k = 0; k < rightTemplePuzzleRoomPuzzleList.size(); ++k)
        stateOffset(CameraControls::setElementAxis(rightTemplePuzzleRoomPuzzleList[k], Vec3::up, RepeatMode::Repeat),
                    float(k + 1) * 0.4f, true);
    // The room and the wheel are turned by onUpdate, which keeps adding to them without end, so
    // they have to repeat instead of stopping at one turn.
    CameraControls::setElementAxis(rightTemplePuzzle2Rotating, Vec3::forward, RepeatMode::Repeat);
    CameraControls::setElementAxis(waterWheel, Vec3::right, RepeatMode::Repeat);

    // The argument counts the gaps, not the stops: one gap gives the buttons their two rests, out
    // and in, and nine give the dials their ten.
    hotspot2 = regularHotspots(1);
    hotspot10 = regularHotspots(9);
    dDoorAction = -1;

    // This silences spray and foam whatever the save says; if the lever is already stamped,
    // keepTheWaterRunning starts them again at the next update.
    findTheWater();
    initSounds();
    // Kept behind initSounds, which lists a walk from no camera to camMain.
    CameraControls::pushCamera(camMain);
}

// The waterfall is dry until its lever is pulled: its spray and the foam where it lands wait for it.
void Level22::findTheWater() {
    // Pointers to the members, so that one loop can fill them all. Entry i takes the object named
    // by entry i of the list below, so the two lists must keep the same order.
    Ref<SceneObject>* foams[] = {&foam1, &foam2, &foam3, &foam4, &foam5};
    const char* foamNames[] = {"Foam", "WaterFoam (1)", "WaterFoam (2)", "WaterFoam", "WaterFoam (3)"};
    for (std::size_t i = 0; i < std::size(foams); ++i) {
        *foams[i] = SceneObject::find(foamNames[i]);
        if (*foams[i]) (*foams[i])->setActive(false);
    }
    pParticlesWaterfal = {particlesOf("Waterfall33/Particle System"), particlesOf("Waterfall33/Particle System (1)")};
    pParticlesWaterfalDown = {particlesOf("WaterfallLong/Particle System"),
                              particlesOf("WaterfallLong/Particle System (1)")};
    pParticlesSand1 = particlesOf("FallingSand");
    pParticlesSand3 = particlesOf("FallingSand (2)");
    pParticlesSand4 = particlesOf("FallingSand (3)");
    for (const Ref<ParticleSystem>& particles :
         {pParticlesWaterfal[0], pParticlesWaterfal[1], pParticlesWaterfalDown[0], pParticlesWaterfalDown[1],
          pParticlesSand1, pParticlesSand3, pParticlesSand4})
        if (particles) particles->stop();
}

void Level22::initSounds() {
    sounds({note3Lid, leftFrontCover, rightFrontCover, rightCover, leftTempleKeyRisingElement, leftCover},
           AudioLib::stoneCaseSlide);
    waterWheel->soundSlide = soundOnce(AudioLib::watermill, 70, 150);
    sounds({leftTemplePuzzle2Part1, leftTemplePuzzle2Part2, rightTemplePuzzle1Part1, rightTemplePuzzle1Part2,
            rightTemplePuzzle1Part3, leftTemplePuzzle1Piece1, leftTemplePuzzle1Piece2, leftTemplePuzzle1Piece3},
           AudioLib::gear);
    sounds(rightTempleTopPuzzlePartList, AudioLib::gear);
    sounds({frontLeftButton, rightFrontButton, rightButton, leftButton, portalKeyLid2}, AudioLib::stoneSlide);
    sounds(waterWheelPuzzleList, AudioLib::stoneSlide);
    sounds({leftTempleBottomDoor, rightTempleBottomDoor, rightTempleUpDoor, leftTempleUpDoor}, AudioLib::hugeStoneSlide,
           1000);
    for (Element* piece : rightTemplePuzzleRoomPuzzleList) piece->soundSlide = Sound(AudioLib::moveLogsWater, 0.5f);
    keyPosition->soundActivate = soundOnce(AudioLib::stoneScrew, 50, 70);
    rightTempleUpstairsWaterfallDoor->soundSlide = soundOnce(AudioLib::hugeStoneSlide, 50, 300);
    waterfallStartLever->soundSlide = soundOnce(AudioLib::lever, 50, 70);

    const auto walk = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    const SoundEffect &grassWalk = AudioLib::grassWalk, &grassRun = AudioLib::grassRun,
                      &stoneGrassWalk = AudioLib::stoneGrassWalk, &stoneGrassRun = AudioLib::stoneGrassRun,
                      &stoneWalk = AudioLib::stoneWalk;
    initMovementSounds({
        walk(nullptr, camMain, grassWalk),
        walk(camMain, camRightOutsideCrossing, grassRun),
        walk(camRightOutsideCrossing, camWaterWheelPuzzle, grassWalk),
        walk(camRightOutsideCrossing, camRightTempleDownstairsDoor, grassWalk),
        walk(camRightOutsideCrossing, camRightTempleUpstairsCliff, stoneGrassRun),
        walk(camMain, camLeftOutsideCrossing, grassWalk),
        walk(camLeftOutsideCrossing, camLeftTempleDownstairsDoor, grassWalk),
        walk(camLeftTempleDownstairsDoor, camLeftTempleInsideEntranceDownstairs, grassWalk),
        walk(camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideKeyBox, stoneGrassWalk),
        walk(camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideWheelButton, grassWalk),
        walk(camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideFisrtPuzzle, grassWalk),
        walk(camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideBackRoom, grassRun),
        walk(camLeftOutsideCrossing, camLeftTempleUpstairsCliff, stoneGrassRun),
        walk(camRightTempleDownstairsDoor, camRightTempleDownstairsInsideMainRoom, grassWalk),
        walk(camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzle1, stoneGrassWalk),
        walk(camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzleRoomBorder, stoneGrassWalk),
        walk(camRightTempleDownstairsPuzzleRoomBorder, camRightTempleDownstairsPuzzleRoomRotating, stoneWalk),
        // The chamber's picture is walked to from the hall, which sees it.
        walk(camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzleRoomHint, stoneWalk),
        walk(camLeftTempleUpstairsCliff, camPortal, stoneGrassRun),
        walk(camRightTempleUpstairsCliff, camRightTempleUpstairsEntrance, grassWalk),
        walk(camRightTempleUpstairsEntrance, camRightTempleUpstairsMiddle, grassWalk),
        walk(camRightTempleUpstairsEntrance, camTopTempleDoorInside, stoneGrassWalk),
        walk(camRightTempleUpstairsEntrance, camRightTempleUpstairsInsideWaterfallRoom, stoneGrassRun),
    });
}

// Each step decides for itself whether the touch concerns it, by the camera, by the focused
// element or by both. The type is handed on because a value is committed only at DragEnd.
void Level22::onDrag(InteractionEventType type) {
    Element* camera = CameraControls::getCurrentCamera();
    moveTheSliders(type, camera);
    turnTheWalls(type, camera);
    turnTheRoomsPieces(type, camera);
    pullTheLever(type);
    turnTheDials(type);
    pushTheButtons(type);
}

// The checks look at states, not at events, so a solved puzzle still matches in later frames; a
// stamp or a cleared usable flag is what stops its reward from repeating. The camera is read once,
// so a reward that moves it does not change what the later steps of the same frame see. The wheel
// comes after the buttons and the lever, whose stamps it needs.
void Level22::onUpdate() {
    Element* camera = CameraControls::getCurrentCamera();
    checkTheColumn();
    restTheDials();
    restTheButtons();
    turnTheRoom(camera);
    checkTheWalls(camera);
    releaseTheWaterfall();
    keepTheWaterRunning();
    turnTheWheel();
    showTheBackButton(camera);
    openTheUpperDoor();
    portalEnding.update();
}

void Level22::onTap() {
    for (const Way& way : ways)
        if (way.target->focused && (!way.open || way.open()))
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
    portalEnding.enterIfTapped();

    // The inventory has room for both items; should it ever be full, the item stays where it lies and nothing is
    // solved.
    if (wasStamped(leftTempleKeyRisingElement)) pickUp(key1, Items::Key1, Quest::GetKeyForUpstairsRightTemple);
    if (itemUsedOn(Items::Key1, rightTempleTopDoorKeyPlacePosition)) {
        keyPosition->visible = true;
        // openTheUpperDoor watches this element's value and opens the door once it passes 0.9, so
        // nothing is done about the door here.
        stampNow(keyPosition, 1, 0);
        CameraControls::removeUsedItem();
        solveQuest(Quest::UseKeyForUpstairsRightTemple);
    }
    if (wasStamped(portalKeyLid)) pickUp(item_portalKey, Items::PortalKey, Quest::SolveWatermillPuzzle);
    portalEnding.placeKey(Quest::UsePortalKey);
}

// A slider pushes the other of its pair back along their track, and that one is set at once.
void Level22::moveTheSliders(InteractionEventType type, Element* camera) {
    if (camera != camWaterWheelPuzzle) return;
    // The first half of the list holds the left sliders and the second half the right ones, so
    // slider i is paired with i + h. With eight sliders, 1 belongs with 5.
    const std::size_t h = waterWheelPuzzleList.size() / 2;
    for (std::size_t i = 0; i < waterWheelPuzzleList.size(); ++i) {
        Element* slider = waterWheelPuzzleList[i];
        if (!slider->focused) continue;
        const bool left = i < h;
        Element* partner = waterWheelPuzzleList[left ? i + h : i - h];
        const float before = partner->current;
        stateOffset(slider, CameraControls::difference.x * (left ? LeftColumnGain : RightColumnGain),
                    type == Type::DragEnd);
        // Keeps the sum of a pair from exceeding PairTrack. If that were 1, with the partner at
        // 0.5, dragging this slider to 0.7 would pass the 0.5 left over, and the partner would be
        // set to 0.3. The partner is committed even in mid-drag, because it has no DragEnd of its
        // own.
        if (slider->current > PairTrack - before) stateSet(partner, PairTrack - slider->current, true);
    }
}

// Rotator i turns its own plate by the change and each later plate by twice as much, while earlier
// plates stay put. From 0.2, 0.4 and 0.6, a change of 0.1 on the first rotator gives 0.3, 0.6 and
// 0.8. The wall can therefore be solved from the first plate to the last without spoiling what is
// done.
void Level22::HandleWallRotatorPuzzle(const ElementList& rotatorList, const ElementList& puzzlePartsList,
                                      InteractionEventType type) {
    const bool commit = type == Type::DragEnd;
    for (std::size_t i = 0; i < rotatorList.size(); ++i) {
        if (!rotatorList[i]->focused) continue;
        // Here the returned change is needed for the plates; for dials and room pieces dragRotate
        // is called for its turning of the element alone.
        const float change = dragRotate(type, rotatorList[i], true, 1, 20);
        for (std::size_t j = i; j < puzzlePartsList.size(); ++j)
            stateSet(puzzlePartsList[j], puzzlePartsList[j]->current + (j == i ? change : 2 * change), commit);
    }
}

// Compares committed values, so a plate still being turned counts at its last resting place. The
// answer must have a value for each plate, and an empty list would pass as solved.
bool Level22::CheckWallRotatorPuzzle(const ElementList& puzzlePartsList, std::span<const float> puzzleCorrectValues) {
    int count = 0;
    for (std::size_t i = 0; i < puzzlePartsList.size(); ++i)
        if (closeEnough(puzzlePartsList[i]->commited, puzzleCorrectValues[i], PlateMargin)) ++count;
    return count == int(puzzlePartsList.size());
}

int Level22::slidersAt(std::span<const float> answer, float margin) {
    const std::size_t h = waterWheelPuzzleList.size() / 2;
    int count = 0;
    for (std::size_t i = 0; i < waterWheelPuzzleList.size(); ++i) {
        // The first pair is judged together below, so the answer's values at 0 and h are not read,
        // though they must be there to keep the other indices right.
        if (i == 0 || i == h) continue;
        const float value = waterWheelPuzzleList[i]->commited;
        if (value > answer[i] - margin && value < answer[i] + margin) ++count;
    }
    // The first pair counts for two or for nothing, by its sum and not by where each slider
    // stands. With eight sliders, six are judged singly and these two bring a full count to 8,
    // which is why callers compare with the size of the list.
    if (waterWheelPuzzleList[0]->commited + waterWheelPuzzleList[h]->commited > FirstPairSum) count += 2;
    return count;
}

void Level22::turnTheWalls(InteractionEventType type, Element* camera) {
    for (const Wall& wall : walls)
        if (camera == wall.camera && (wall.turnsWhenSolved || !wasStamped(wall.finished)))
            HandleWallRotatorPuzzle(wall.rotators, wall.plates, type);
}

void Level22::turnTheRoomsPieces(InteractionEventType type, Element* camera) {
    if (camera != camRightTempleDownstairsPuzzleRoomRotating) return;
    for (Element* piece : rightTemplePuzzleRoomPuzzleList)
        if (piece->focused) dragRotate(type, piece, true, 1, 20);
}

// Only moves the lever; releaseTheWaterfall judges it after the finger is gone. No update step
// brings it back, so a lever let go too early stays where it was left.
void Level22::pullTheLever(InteractionEventType type) {
    if (waterfallStartLever->focused)
        stateOffset(waterfallStartLever, CameraControls::difference.x * LeverGain, type == Type::DragEnd);
}

void Level22::turnTheDials(InteractionEventType type) {
    for (Element* dial : leftTemplePuzzle1PieceList)
        if (dial->focused) dragRotate(type, dial, true, -1, 20);
}

void Level22::pushTheButtons(InteractionEventType type) {
    // Covers, buttons and buttonGains are matched by index, so a change of order must be made in
    // all three. A button does not move until the cover at its index is stamped.
    const Element* covers[] = {leftCover, leftFrontCover, rightCover, rightFrontCover};
    Element* buttons[] = {leftButton, frontLeftButton, rightButton, rightFrontButton};
    for (std::size_t k = 0; k < std::size(buttons); ++k)
        if (buttons[k]->focused && wasStamped(covers[k]))
            stateOffset(buttons[k], CameraControls::difference.y * buttonGains[k], type == Type::DragEnd);
}

void Level22::checkTheColumn() {
    // Two answers are read from the same sliders, each with its own margin. This one opens the
    // key's lids; onTap asks only portalKeyLid, and the quest is handed over there with the key,
    // not here.
    if (slidersAt(waterWheelPuzzleCorrect, WatermillMargin) == int(waterWheelPuzzleList.size()) &&
        !wasStamped(portalKeyLid)) {
        stampNow(portalKeyLid, 1, 0);
        stampNow(portalKeyLid2, 1, 0);
    }
    if (!wasStamped(note3Lid) && slidersAt(waterWheelSecretCorrect, SecretMargin) == int(waterWheelPuzzleList.size())) {
        reward({.door = note3Lid, .camera = camWaterWheelPuzzle, .duration = 0.5f, .opens = {note3}});
    }
}

// A dial let go finds the nearest of its ten stops; the one at a whole turn is the one at none.
void Level22::restTheDials() {
    for (Element* dial : leftTemplePuzzle1PieceList) {
        if (dial->focused) continue;
        // A held dial is left to the finger. The others glide a little in each frame, and
        // committing the value straight after keeps the committed one in step with what is shown.
        moveTowardsHotspot(dial, pickHotspot(dial, hotspot10), LevelTime::deltaTime * DialGlide);
        dial->commited = dial->current;
    }
    // Waits until no dial is held, so one swept past zero under the finger does not solve the
    // puzzle. The stamp on leftCover then lets leftButton be pushed.
    if (wasStamped(leftCover) || anyFocused(leftTemplePuzzle1PieceList)) return;
    for (const Element* dial : leftTemplePuzzle1PieceList)
        if (!closeEnough(dial->current, 0, DialMargin)) return;
    reward({.door = leftCover, .doorDelay = 0.25f, .camera = camActionLeftTemple1});
}

// A button let go springs back out, or on in once it is past half way; in, it does its work once.
void Level22::restTheButtons() {
    for (Element* button : {rightFrontButton, rightButton, frontLeftButton, leftButton}) {
        if (!button->focused) moveTowardsHotspot(button, pickHotspot(button, hotspot2), LevelTime::deltaTime);
        // Asked of held buttons too, so a button acts as soon as it is pushed far enough, even
        // before it is let go.
        if (button->current <= ButtonFires) continue;
        // The stamp on this door is also the condition on portalZoom in the table of ways.
        if (button == rightFrontButton && !wasStamped(leftTempleUpDoor)) {
            reward({.door = leftTempleUpDoor, .camera = camPortalDoorAction});
            button->usable = false;
            solveQuest(Quest::SolveRightTemplePuzzleRotating);
        } else if (button == rightButton && !wasStamped(leftTempleKeyRisingElement)) {
            reward(
                {.door = leftTempleKeyRisingElement, .doorDelay = 0.15f, .camera = camLeftTempleVia1, .delay = 0.25f});
            button->usable = false;
            solveQuest(Quest::SolveRightTemplePuzzle1);
        } else if (button == frontLeftButton && wasStamped(leftFrontCover) && button->usable) {
            // The reward names the button itself as its door, while the door that really opens is
            // stamped on the next line. That is why this branch is guarded by usable instead of by
            // a door's stamp.
            reward({.door = frontLeftButton, .camera = camRightDoorAction, .duration = 0.2f, .delay = 0.2f});
            stampNow(rightTempleBottomDoor, 1, 0);
            button->usable = false;
            solveQuest(Quest::SolveLeftTemplePuzzle2);
        } else if (button == leftButton && !wasStamped(waterWheelUnblockLeft)) {
            reward({.door = waterWheelUnblockLeft, .doorDelay = 0.5f, .camera = camUnblockWheel, .delay = 0.25f});
            // Both blocks start after the same delay of 0.5, and turnTheWheel waits for both
            // stamps before the wheel turns.
            stampNow(waterWheelUnblockRight, 1, 0.5f);
            play(pParticlesSand3);
            play(pParticlesSand4);
            button->usable = false;
            solveQuest(Quest::SolveLeftTemplePuzzle1);
        }
    }
}

// The room turns slowly while it is watched and its pieces are not yet set; the pieces are set when each lies within
// a tenth of a whole turn.
void Level22::turnTheRoom(Element* camera) {
    if (wasStamped(rightFrontCover) || camera != camRightTempleDownstairsPuzzleRoomRotating) return;
    int set = 0;
    // A full turn looks the same as none, so a piece is right near either end of its range: with a
    // margin of 0.1, both 0.05 and 0.95 count and 0.4 does not. A piece still held does not count.
    for (const Element* piece : rightTemplePuzzleRoomPuzzleList)
        if (!piece->focused && (piece->commited < RoomPieceMargin || piece->commited > 1 - RoomPieceMargin)) ++set;
    if (set == int(rightTemplePuzzleRoomPuzzleList.size())) {
        // Takes the pieces out of play, so that they cannot be turned away again behind the opened
        // cover.
        setUsable(rightTemplePuzzleRoomPuzzleList, false);
        reward({.door = rightFrontCover, .camera = camRightTempleDownstairsPuzzleRoomHint});
    }
    stateOffset(rightTemplePuzzle2Rotating, LevelTime::deltaTime * RoomTurn, true);
}

void Level22::checkTheWalls(Element* camera) {
    for (const Wall& wall : walls) {
        // Only the wall being looked at is judged, and only with no rotator held, so a plate
        // passing its answer in mid-turn does not count.
        if (camera != wall.camera || wasStamped(wall.finished) || anyFocused(wall.rotators) ||
            !CheckWallRotatorPuzzle(wall.plates, wall.answer))
            continue;
        if (wall.finished == rightTempleUpstairsWaterfallDoor) {
            reward({.door = rightTempleUpstairsWaterfallDoor,
                    .doorDelay = 0.25f,
                    .camera = camRightTempleUpstairsEntrance,
                    .duration = 2,
                    .delay = 0.15f,
                    .quest = Quest::SolveUpstairsRightTemplePuzzle,
                    .opens = {rightUpHelpZoom}});
        } else {
            // The two lower walls need only their cover's stamp, which lets pushTheButtons move
            // the button behind it; the quest is solved by that button.
            stampNow(wall.finished, 1, 0);
        }
    }
}

void Level22::releaseTheWaterfall() {
    // stampNow stands last because it changes the lever: it is reached only when the lever has
    // been let go beyond LeverPulled, and what follows happens only if it reports success.
    if (waterfallStartLever->focused || waterfallStartLever->commited <= LeverPulled ||
        !stampNow(waterfallStartLever, 1, 0))
        return;
    setVisible({waterNorth, waterSouth}, true);
    doorHideWaterfall->visible = false;
    keepTheWaterRunning();
    reward({.camera = camRightTempleUpstairsInsideWaterfallRoom});
    waterfallStartLever->usable = false;
    solveQuest(Quest::PullLever);
    AudioPlayer::play2D(Sound(AudioLib::waterStart, false, 50, 70, 1));
}

// Once the lever is pulled the fall pours and foams for the rest of the level; in a level restored from its save only
// the lever's stamp tells so, and the spray and the foam, which are no elements, follow it. The lower fall's second
// spray stays dry: the water leaves by the first.
void Level22::keepTheWaterRunning() {
    if (!wasStamped(waterfallStartLever)) return;
    for (const Ref<ParticleSystem>& particles :
         {pParticlesWaterfal[0], pParticlesWaterfal[1], pParticlesWaterfalDown[0]})
        play(particles);
    // Foam that was not found is skipped, and foam already showing is not switched on again in
    // each frame.
    for (const Ref<SceneObject>* foam : {&foam1, &foam2, &foam3, &foam4, &foam5})
        if (*foam && !(*foam)->active()) (*foam)->setActive(true);
}

// Needs water and a free wheel, in whichever order the player brings them about.
void Level22::turnTheWheel() {
    if (wasStamped(waterfallStartLever) && wasStamped(waterWheelUnblockLeft) && wasStamped(waterWheelUnblockRight))
        stateOffset(waterWheel, LevelTime::deltaTime * WheelTurn, true);
}

// The lower rooms lock the way back while their door stands in the way of it; with this level's doors that never
// happens, and the button is shown again in every frame, whatever hid it.
void Level22::showTheBackButton(Element* camera) {
    if (!InGameUI::backButton) return;
    // The two doors count in opposite directions: the left one stands open at 0 and the right one
    // at 1, as the conditions in the table of ways also have it.
    const bool leftShut = camera == camLeftTempleInsideEntranceDownstairs && leftTempleBottomDoor->current > 0.5f;
    const bool rightShut = camera == camRightTempleDownstairsInsideMainRoom && rightTempleBottomDoor->current <= 0.5f;
    InGameUI::backButton->setActive(!((leftShut || rightShut) && !CameraControls::canBeRecentered()));
}

// The key turns home in the upper door's lock, and the door opens soon after.
void Level22::openTheUpperDoor() {
    // The key's value runs towards 1 after onTap stamps it, so the door waits for the last tenth
    // of the turn. Its own stamp keeps this from happening again.
    if (keyPosition->current <= 0.9f || wasStamped(rightTempleUpDoor)) return;
    reward({.door = rightTempleUpDoor, .doorDelay = 0.3f, .camera = camRightTempleUpstairsCliff, .duration = 0.4f});
    play(pParticlesSand1);
    // Being usable is not enough for this zoom: its way also asks for the door's stamp, so both
    // must be kept.
    rightTempleOutsideTopDoorZoom->usable = true;
}

// Read into copies first, so that a block refused halfway leaves the level as its start made it.
void Level22::fields(SaveBlock& block) {
    bool left = leftBlockableDoorOpening, right = rightBlockableDoorOpening;
    float action = dDoorAction;
    // No result is tested, so a refusal has to leave by an exception to skip the assignments
    // below.
    block.fields(left, right, action);
    leftBlockableDoorOpening = left;
    rightBlockableDoorOpening = right;
    dDoorAction = action;
}

} // namespace tolvane
