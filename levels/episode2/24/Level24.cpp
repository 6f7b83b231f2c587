/*
 * Sets up the garden level and carries it through each tap and each frame. init must come first:
 * it fills the static state that the handlers share and readies the scene's elements, sounds and
 * cameras. onTap offers a tap in turn to the ways, the pick-ups, the locks, the puzzle buttons
 * and, last, the cube grid. onUpdate moves rotators and snakes towards their target stops, then
 * tests for solved puzzles. fields stores a few values and leaves the rest to a rebuild in the
 * next onUpdate.
 */
#include "levels/episode2/24/Level24.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <span>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
           float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, minDistance, maxDistance);
}

// Gives each target the stop whose position equals its start exactly, compared as floats. A start
// that equals no stop leaves its target as it was, so an empty target stays empty.
void startAt(Level24::Targets& targets, const std::array<float, 4>& start, const Hotspots& stops) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (const Hotspot& stop : stops)
            if (stop.position == start[i]) targets[i] = stop;
}

} // namespace

void Level24::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);

    // -1 marks a floor holder as free: placeOnFloor refuses any holder with another value here.
    testfloor0.fill(-1);
    cubes = {};
    // Two cubes stand in the grid from the start, at layer 0: item_cube3 in row 0, column 0 and
    // item_cube1 in row 1, column 2, which is holder 1 * 3 + 2 = 5.
    cubes[0][0][0] = item_cube3;
    cubes[0][1][2] = item_cube1;
    elementsOnExtra.fill(nullptr);
    rebuildDue = false;

    CameraControls::cameraDistanceThreshold = 100;
    camMain->cameraType = CameraType::LookX360;
    setCameraType({camHint2, camHint2Behind}, CameraType::LookX100);
    const std::pair<Element*, Element*> cranes[] = {{camHint1, empCamHint1},
                                                    {camTempleInside, empCamTempleInside},
                                                    {camPuzzle1, empCamPuzzle1},
                                                    {camPuzzle2, empCamPuzzle2},
                                                    {camPuzzle3, empCamPuzzle3}};
    for (const auto& [camera, crane] : cranes) {
        camera->cameraType = CameraType::LookCraneHorizontal;
        camera->cameraCrane = crane;
    }

    hotspots5 = regularHotspots(5);
    hotspots4 = regularHotspots(4);
    startAt(firstPuzzleNextHotspots, firstPuzzleStart, hotspots4);
    startAt(secondPuzzleNextHotspots, secondPuzzleStart, hotspots4);
    startAt(thirdPuzzleNextHotspots, thirdPuzzleStart, hotspots4);
    startAt(lastPuzzleNextHotspots, lastPuzzleStart, hotspots4);
    currentLockedSnakeIndex = -1;

    // The first two snakes stand a stop out of the water from the start; the others wait for their pillars.
    for (Element* snake : {snake1, snake2}) snake->current = snake->commited = 0.2f;
    for (Element* snake : {snake3, snake4}) snake->current = snake->commited = 0;

    const std::pair<const ElementList*, const Targets*> pillars[] = {{&puzzle1RotatorList, &firstPuzzleNextHotspots},
                                                                     {&puzzle2RotatorList, &secondPuzzleNextHotspots},
                                                                     {&puzzle3RotatorList, &thirdPuzzleNextHotspots}};
    for (const auto& [rotators, targets] : pillars)
        for (std::size_t i = 0; i < rotators->size(); ++i) {
            // The rotators are set straight to their targets' positions, so the scene and the
            // targets agree before the first frame; the first pillar starts at 0.25, 0.5, 0.25 and
            // 0.5. The target is read without a test, so each start of these three pillars must
            // equal a stop in hotspots4.
            Element* rotator = CameraControls::setElementAxis((*rotators)[i], Vec3::right, RepeatMode::Repeat);
            stateSet(rotator, (*targets)[i]->position, true);
        }

    portalKeyZoom->visible = false;
    // The riser's view is reached only once the riser has come up out of the court's water.
    fourthPuzzleZoom->visible = false;
    for (Element* receiver : receiverList) receiver->animateMaterialTo = -1;
    hiderCheck = false;

    note3->usable = false;
    // The visibility of laserSnake2 and laserSnake3 doubles as game state: while they are hidden,
    // onTap ignores the buttons of the second and third pillars.
    setVisible({laserSnake2, laserSnake3, prednji, zadnji}, false);
    setUsable({Portal, item_PortalKey, portalDoorZoom}, false);
    item_portalKeyPlaced->visible = false;
    // These two are named in the rewards of checkIfCubesCorrect: the mesh figure opens item_cube4
    // and the cross opens item_cube5.
    setUsable({item_cube4, item_cube5}, false);
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::PortalKey);
    portalEnding.init();

    leftTempleCubes = {true, true};
    for (Element* laser : {laserSnake1, laserSnake2, laserSnake3}) laser->laserMaxLength = 100000;

    // The wiring counts from 1 and the lists from 0, so 1 is taken off: {1, 1, 3, true} becomes
    // buttons[0] moving moved[0] and moved[2] forward. A 0 in the wiring would wrap round to a
    // huge index.
    const auto wire = [](std::span<const Wire> wiring, const ElementList& buttons, const ElementList& moved) {
        std::vector<RotButton> row;
        for (const Wire& w : wiring)
            row.push_back({buttons[std::size_t(w.button - 1)], moved[std::size_t(w.rot1 - 1)],
                           moved[std::size_t(w.rot2 - 1)], w.up});
        return row;
    };
    firstPuzzle = wire(firstPuzzleWiring, puzzle1ButtonList, puzzle1RotatorList);
    secondPuzzle = wire(secondPuzzleWiring, puzzle2ButtonList, puzzle2RotatorList);
    thirdPuzzle = wire(thirdPuzzleWiring, puzzle3ButtonList, puzzle3RotatorList);
    lastPuzzleButtons = wire(lastPuzzleWiring, lastPuzzleButtonList, snakeList);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::grassWalk},
                             {camMain, camPuzzle2, AudioLib::grassWalk},
                             {camMain, camPuzzle3, AudioLib::grassWalk},
                             {camMain, camPuzzle1, AudioLib::grassWalk},
                             {camMain, camHint2, AudioLib::stoneGrassRun},
                             {camHint2, camHint2Behind, AudioLib::stoneRun},
                             {camMain, camFourthPuzzle, AudioLib::grassWalk},
                             {camMain, camHint1, AudioLib::stoneGrassRun},
                             {camMain, camTempleFront, AudioLib::stoneGrassRun},
                             {camTempleFront, camTempleInside, AudioLib::stoneRun},
                             {camTempleInside, camRightPiece, AudioLib::stoneWalk},
                             {camTempleInside, camLeftPiece, AudioLib::stoneWalk},
                             {camTempleInside, camPortalDoor, AudioLib::stoneWalk},
                             {camPortalDoor, camPortal, AudioLib::stoneRun},
                         });
    // Pushed last, once the camera types, cranes and footsteps are in place.
    CameraControls::pushCamera(camMain);
}

void Level24::initSounds() {
    for (const ElementList* buttons :
         {&puzzle1ButtonList, &puzzle2ButtonList, &puzzle3ButtonList, &lastPuzzleButtonList, &puzzleLastLockerList})
        for (Element* button : *buttons) button->soundActivate = once(AudioLib::stoneClickShort);
    for (const ElementList* rotators : {&puzzle1RotatorList, &puzzle2RotatorList, &puzzle3RotatorList})
        for (Element* rotator : *rotators) rotator->soundSlide = once(AudioLib::stoneSlide);
    for (Element* door : {rightDoorCube2, leftDoorCube1}) door->soundActivate = once(AudioLib::stoneCaseSlide);
    for (Element* cube : item_cubeList) cube->soundActivate = once(AudioLib::stoneCubePut);
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (Element* door : {rdoor1, rdoor2}) door->soundSlide = once(AudioLib::stoneSlide);
    portalDoor->soundSlide = once(AudioLib::hugeStoneSlide);
    // The snakes and the riser are heard across the whole court.
    for (Element* snake : snakeList) snake->soundSlide = once(AudioLib::hugeStoneSlide, 150, 1000);
    Riser->soundSlide = once(AudioLib::stoneCaseSlide, 100, 300);
}

void Level24::onTap() {
    // The view is read before followTheWays can change it, so a tap that leads into a puzzle is
    // still judged by the view it was made in and cannot press a button there as well.
    const Element* view = CameraControls::getCurrentCamera();
    followTheWays(view);
    portalEnding.enterIfTapped();
    // With a full inventory the key stays where it lies, and so does its quest.
    if (item_PortalKey->focused && CameraControls::takeItem(Items::PortalKey)) solveQuest(Quest::GetPortalKey);
    // Must come before Build, which may take item_cube4 in this same tap, while tapHiders needs to
    // see it focused where it lies.
    tapHiders();
    placeTheKey();
    pressLocks();
    if (view == camPuzzle1) pressRotatorButtons(firstPuzzle, firstPuzzleNextHotspots);
    if (view == camPuzzle2 && laserSnake2->visible) pressRotatorButtons(secondPuzzle, secondPuzzleNextHotspots);
    if (view == camPuzzle3 && laserSnake3->visible) pressRotatorButtons(thirdPuzzle, thirdPuzzleNextHotspots);
    // The riser's stamp gates the buttons here and the snakes' motion in onUpdate alike, so
    // neither works before the riser is up.
    if (view == camFourthPuzzle && wasStamped(Riser)) pressRiserButtons();
    Build();
}

void Level24::followTheWays(const Element* view) {
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        // Popping here instead of pushing camHint2 again keeps the camera stack from growing with
        // every walk round the wall.
        if (zoom.target == hint2Zoom && view == camHint2Behind)
            CameraControls::popCamera();
        else
            CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed);
    }
    if (hint2LeftBackZoom->focused || hint2RightBackZoom->focused) CameraControls::popCamera();
}

void Level24::tapHiders() {
    if (!item_cube4->focused || !wasStamped(rightDoorCube2) || !wasStamped(leftDoorCube1) || hiderCheck) return;
    // Set before the reward and stored by fields, so the hiders answer once only, even after a
    // load.
    hiderCheck = true;
    stampAll(hiderList, 1);
    reward({.camera = camHidersAction, .duration = 1});
}

void Level24::placeTheKey() {
    portalEnding.placeKey(Quest::UsePortalKey);
}

void Level24::onUpdate() {
    // Comes before anything moves: after a load the targets are still those of init, and the
    // stones would set off towards them. The exchange clears the flag, so one load causes one
    // rebuild.
    if (std::exchange(rebuildDue, false)) rebuildFromTheScene();
    rotateRotators(puzzle1RotatorList, firstPuzzleNextHotspots);
    rotateRotators(puzzle2RotatorList, secondPuzzleNextHotspots);
    rotateRotators(puzzle3RotatorList, thirdPuzzleNextHotspots);
    if (wasStamped(Riser))
        for (std::size_t i = 0; i < snakeList.size(); ++i)
            if (lastPuzzleNextHotspots[i])
                moveTowardsHotspot(snakeList[i], *lastPuzzleNextHotspots[i], 0.5f * LevelTime::deltaTime);

    // Tested after this frame's turning, so the check sees the rotators where they now stand.
    solvePillar(puzzle1RotatorList, rotator1Solutions, puzzle1Button1, puzzle1ButtonList, camActionPuzzle1, laserSnake2,
                Quest::RotatorPuzzle1, snake3);
    solvePillar(puzzle2RotatorList, rotator2Solutions, puzzle2Button1, puzzle2ButtonList, camActionPuzzle2, laserSnake3,
                Quest::RotatorPuzzle2, snake4);
    raiseTheRiser();
    portalEnding.update();
    // Rotators and snakes may have moved, and with them what the lasers meet.
    CameraControls::invalidateLaserCache();
}

void Level24::fields(SaveBlock& block) {
    block.array(leftTempleCubes);
    block.field(hiderCheck);
    block.array(testfloor0);
    block.optionalIndex(currentLockedSnakeIndex, int(snakeList.size()));
    // Only a flag is set here, because the rebuild reads the cubes' positions and visibility from
    // the scene, and that waits for the next onUpdate.
    if (block.loading()) rebuildDue = true;
}

} // namespace tolvane
