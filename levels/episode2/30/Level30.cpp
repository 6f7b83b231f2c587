/*
 * Runs a level in which three rings turn round a hub, columns rise, and stations of lasers, risers
 * and buttons gate two temples and a portal door. Setup comes first: init builds the station
 * lists, camera lists and stops that the later steps read. After that, onTap deals with items,
 * buttons and camera ways, while onUpdate moves the rings and checks the gates and doors. The two
 * meet in shared state: stamps on columns and doors open pick-ups, and the rings' stops decide
 * where a climb leads. What cannot be read back from the elements themselves, such as the blocking
 * of the rings, goes through fields.
 */
#include "levels/episode2/30/Level30.h"

#include "core/SaveBlock.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Sounds.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace tolvane {
namespace {

using Items = Level30::Items;
using Type = InteractionEventType;

// NaN equals nothing, not even itself, so code that receives this value has to test for it with
// isnan and not with ==.
constexpr float Keep = std::numeric_limits<float>::quiet_NaN();

/// The members of a numbered family, by the numbers that their names end in.
ElementList byNumber(const ElementList& family, std::span<const int> numbers) {
    // The result follows the order of the numbers, not that of the family. Lists built from the
    // same stations therefore line up, entry by entry, as long as each number has exactly one
    // member in each family; a number without a match leaves no gap, and the entries after it move
    // up.
    ElementList members;
    for (int number : numbers)
        for (Element* member : family) {
            const std::string digits = std::to_string(number);
            const std::string_view name = member->name;
            // The character before the digits must not be a digit too, or number 1 would also pick
            // the members 11 and 21. For number 1, a name ending in "n1" is taken and one ending
            // in "11" is refused. Each name needs some character in front of its number, since
            // that one is read.
            if (name.ends_with(digits) &&
                !std::isdigit(static_cast<unsigned char>(name[name.size() - digits.size() - 1])))
                members.push_back(member);
        }
    return members;
}

Sound stoneSound(const SoundEffect& effect, float maxDistance = 70, float volume = 1) {
    return soundOnce(effect, 50, maxDistance, volume);
}

} // namespace

// The lists and stops are filled before the first camera is pushed at the end, so no view opens on
// a half-built level.
void Level30::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    // The beams, risers and buttons of a gate are picked with one list of stations, so the same
    // index means the same station in all three.
    PortalDoorLasers = byNumber(laserEndList, PortalDoorStations);
    PortalDoorRisers = byNumber(portalBlockerList, PortalDoorStations);
    PortalDoorButtons = byNumber(portalButtonList, PortalDoorStations);
    // The right temple's families are split into a right and a left half by two station lists;
    // whatever concerns the whole temple has to go through both halves, as the developer key O
    // does.
    RightTempleLasersRight = byNumber(rTLaserList, RightTempleRightStations);
    RightTempleRisersRight = byNumber(rTRiserList, RightTempleRightStations);
    RightTempleButtonsRight = byNumber(rTButtonList, RightTempleRightStations);
    RightTempleLasersLeft = byNumber(rTLaserList, RightTempleLeftStations);
    RightTempleRisersLeft = byNumber(rTRiserList, RightTempleLeftStations);
    RightTempleButtonsLeft = byNumber(rTButtonList, RightTempleLeftStations);
    LeftTempleLasers = byNumber(lTLaserList, LeftTempleStations);
    LeftTempleRisers = byNumber(lTRiserList, LeftTempleStations);
    LeftTempleButtons = byNumber(lTButtonList, LeftTempleStations);
    puzzle1cameras = {cam1Puzzle1, cam2Puzzle1, cam3Puzzle1, cam4Puzzle1, cam5Puzzle1, cam6Puzzle1};
    puzzle1areas = {templeLeft1Zoom, templeLeft2Zoom, templeLeft3Zoom,
                    templeLeft4Zoom, templeLeft5Zoom, templeLeft6Zoom};
    // Stations 2 and 5 have no place in these two lists, so an index here is not a station number:
    // index 1 is station 3 in the cameras and in the areas alike. Both lists must be changed
    // together.
    puzzle2cameras = {cam1Puzzle2, cam3Puzzle2, cam4Puzzle2, cam6Puzzle2};
    puzzle2areas = {templeRight1Zoom, templeRight3Zoom, templeRight4Zoom, templeRight6Zoom};
    portalPuzzleareas = {portalPuzzle1Zoom, portalPuzzle2Zoom, portalPuzzle3Zoom,
                         portalPuzzle4Zoom, portalPuzzle5Zoom, portalPuzzle6Zoom};

    // Entries 0 and 1 belong to the second ring and 2 and 3 to the third, as the calls to
    // BlockRotation in onUpdate pass them. The first ring has none.
    canRotate = {true, true, true, true};
    stateSet(secondCircle, SecondCircleStart, true);
    stateSet(circle3, ThirdCircleStart, true);

    setHighlight(lTButtonList, 2);
    setHighlight(rTButtonList, 2);
    setHighlight(portalButtonList, 2);
    setHighlight(rhList, -1);

    // Each set of stops is named by how many it has. The three rings are read against the set of
    // eight when a climb is chosen.
    hotspots8 = regularHotspots(8);
    hotspots6 = regularHotspots(6);
    hotspots5 = regularHotspots(5);
    hotspots4 = regularHotspots(4);

    CameraControls::cameraDistanceThreshold = 100;
    camCenter->cameraType = CameraType::LookCraneHorizontal;
    camCenter->cameraCrane = empCamCenter;

    // A placeholder on the hub and the ring it turns get the same axis and the same repeat mode,
    // as RotateCircles works on them in pairs.
    for (Element* turning :
         {rotator1Placeholder, firstCircle, rotator2Placeholder, secondCircle, rotator3Placeholder, circle3})
        CameraControls::setElementAxis(turning, Vec3::forward, RepeatMode::Repeat, Keep, Keep);
    for (Element* rotator : {rotator1Placeholder, rotator2Placeholder, rotator3Placeholder})
        rotator->dragPriority = true;
    CameraControls::setElementAxis(arrowPuzzle1, {-1, 0, 0}, RepeatMode::Repeat, Keep, Keep);
    // This arrow's axis points the opposite way to those of the other two, so the same value turns
    // it in the other sense.
    CameraControls::setElementAxis(arrowHinftLeft, {1, 0, 0}, RepeatMode::Repeat, Keep, Keep);
    CameraControls::setElementAxis(arrowHintRight, {-1, 0, 0}, RepeatMode::Repeat, Keep, Keep);
    arrowHinftLeft->dragPriority = arrowHintRight->dragPriority = true;

    setCameraType({camInsideLeft, caminsideRight, camCenterDoor}, CameraType::LookX100);
    camMain->cameraType = CameraType::LookX50;

    direction = true;
    // The three rotators stay hidden until their handles are placed on the hub, and
    // takeAndPlaceItems shows them one by one.
    setVisible({LaserCentersecond, rotator1Placeholder, rotator2Placeholder, rotator3Placeholder, zadnji, prednji,
                portalDoorZoom, item_portalKeyPlaced},
               false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::PortalKey);
    // The ending is put together from its elements first and initialised after that; onTap and
    // onUpdate call it from then on.
    portalEnding.init();
    setUsable({Portal, note3}, false);

    LaserCenterfirst->laserMaxLength = LaserCentersecond->laserMaxLength = 1000;
    setHighlight({column2HitArea, column3HitArea, rec1}, -0.6f);

    // The columns' footing blocks stand in the scene for the climb's touch and for the beams, and are never drawn.
    for (Element* block : blockList)
        if (block->gameObject)
            if (MeshRenderer* renderer = block->gameObject->get<MeshRenderer>()) renderer->setEnabled(false);
    // The handles on the hub are touched on their own triangles, never on a hull round them: a mesh collider here is
    // the mesh itself, so there is nothing to switch.

    // What the beams lit in a visit before this one belongs to a scene that is gone.
    lastFrameLaserFirstHit = lastFrameLaserSecondHit = nullptr;
    leftHintUsed = rightHintUsed = false;

    // Each pair holds the address of one of the level's own pointers, so the assignment in the
    // loop fills the member itself. The effects are looked up by scene name.
    for (auto [effect, name] :
         {std::pair{&pParticlesSand1, "FallingSand2"}, std::pair{&pParticlesSand2, "FallingSand2 (1)"},
          std::pair{&pParticlesSand3, "FallingSand2 (2)"}}) {
        const SceneObject* found = SceneObject::find(name);
        *effect = found ? found->get<ParticleSystem>() : nullptr;
        // A name that is not in the scene, or an object without a particle system, leaves the
        // pointer null, so it is tested before use. An effect that is found is stopped, so no sand
        // falls at the start.
        if (*effect) (*effect)->stop();
    }

    // The sounds come before the first camera is pushed, because the list of walks holds a pair
    // that leads from no camera to camMain.
    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level30::initSounds() {
    note3Lid->soundSlide = stoneSound(AudioLib::stoneCaseSlide);
    handle->soundSlide = stoneSound(AudioLib::lever);
    rotator1Placeholder->soundActivate = stoneSound(AudioLib::stoneClickShort);
    // The distance of 70 is the default and is written out only to reach the volume behind it: the
    // rings sound at 0.3, where the other stones use 1.
    for (Element* circle : {firstCircle, secondCircle, circle3})
        circle->soundSlide = stoneSound(AudioLib::moveLogsWater, 70, 0.3f);
    for (Element* rotator : {rotator1Placeholder, rotator2Placeholder, rotator3Placeholder})
        rotator->soundSlide = stoneSound(AudioLib::stoneSlide);
    for (Element* button : lTButtonList) button->soundActivate = stoneSound(AudioLib::stoneClick);
    for (Element* riser : lTRiserList) riser->soundSlide = stoneSound(AudioLib::stoneSlide);
    wallClock->soundSlide = stoneSound(AudioLib::stoneCaseSlide);
    column2->soundSlide = stoneSound(AudioLib::hugeStoneSlide);
    for (Element* button : {rTButton1, rTButton2, rTButton7, rTButton8, rTButton11, rTButton12, rTButton5, rTButton6})
        button->soundActivate = stoneSound(AudioLib::stoneClick);
    for (Element* riser : rTRiserList) riser->soundSlide = stoneSound(AudioLib::stoneSlide);
    // Heard from up to 200 instead of the usual 70, as is the key door below.
    topCover1->soundSlide = topCover2->soundSlide = stoneSound(AudioLib::hugeStoneSlide, 200);
    for (Element* button : portalButtonList) button->soundActivate = stoneSound(AudioLib::stoneClick);
    for (Element* blocker : portalBlockerList) blocker->soundSlide = stoneSound(AudioLib::stoneSlide);
    door->soundSlide = stoneSound(AudioLib::hugeStoneSlide);
    keyDoor->soundSlide = stoneSound(AudioLib::stoneCaseSlide, 200);

    // Builds one entry for a way between two cameras. These sounds loop, unlike those of the
    // stones, which play once.
    const auto walk = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    const SoundEffect &stoneWalk = AudioLib::stoneWalk, &grassWalk = AudioLib::grassWalk;
    initMovementSounds({
        walk(nullptr, camMain, stoneWalk),
        walk(camMain, camCenter, AudioLib::stoneGrassRun),
        walk(camCenter, camLever, AudioLib::stoneGrassWalk),
        walk(camCenter, camPortalPiece, AudioLib::stoneGrassWalk),
        walk(camMain, camLever, AudioLib::stoneGrassRun),
        walk(camCenter, camInsideLeft, AudioLib::stoneRun),
        walk(camInsideLeft, cam4Puzzle1, stoneWalk),
        walk(camInsideLeft, cam1Puzzle1, stoneWalk),
        walk(cam4Puzzle1, cam1Puzzle1, stoneWalk),
        walk(cam4Puzzle1, cam2Puzzle1, stoneWalk),
        walk(camInsideLeft, cam2Puzzle1, stoneWalk),
        walk(camInsideLeft, cam6Puzzle1, stoneWalk),
        walk(camInsideLeft, cam3Puzzle1, stoneWalk),
        walk(cam6Puzzle1, cam3Puzzle1, stoneWalk),
        walk(cam6Puzzle1, cam2Puzzle1, stoneWalk),
        walk(camInsideLeft, camHint1, stoneWalk),
        walk(camCenter, caminsideRight, stoneWalk),
        walk(caminsideRight, cam4Puzzle2, stoneWalk),
        walk(cam4Puzzle2, cam1Puzzle2, stoneWalk),
        walk(caminsideRight, cam6Puzzle2, stoneWalk),
        walk(cam6Puzzle2, cam3Puzzle2, stoneWalk),
        walk(caminsideRight, cam3Puzzle2, stoneWalk),
        walk(camCenter, camCenterDoor, stoneWalk),
        walk(caminsideRight, camItemRightTemple, stoneWalk),
        walk(camCenterDoor, camPortalPuzzle1, grassWalk),
        walk(camCenterDoor, camPortalPuzzle2, stoneWalk),
        walk(camCenterDoor, camPortalPuzzle3, grassWalk),
        walk(camCenterDoor, camPortalPuzzle4, grassWalk),
        walk(camCenterDoor, camPortalPuzzle5, grassWalk),
        walk(camCenterDoor, camPortalPuzzle6, stoneWalk),
        walk(camCenterDoor, camPortal, stoneWalk),
    });
}

int Level30::stopOf(const Element* element, const Hotspots& stops) {
    return pickHotspotIndex(element, stops);
}

// True from the stamp on, even while the column is still on its way up; settled also waits until
// the motion has ended. The climb asks only for raised.
bool Level30::raised(const Element* column) {
    return wasStamped(column);
}

bool Level30::settled(const Element* column) {
    return wasStamped(column) && !isAnimating(column);
}

// Items are dealt with before buttons and camera ways, so a tap that places a handle or takes a
// key is seen by that step first.
void Level30::onTap() {
    portalEnding.enterIfTapped();
    takeAndPlaceItems();
    pressButtons();
    followTheWays();
    climb();
}

// The blocking of the second and third rings is worked out before RotateCircles turns them, so a
// turn in this frame goes by this frame's limits and not by those of the last. The first ring has
// no blocking step.
void Level30::onUpdate() {
    lightTheColumns();
    developerKeys();
    showTheClimb();
    BlockRotation(rotator2Placeholder, secondCircle, 0, 1);
    BlockRotation(rotator3Placeholder, circle3, 2, 3);
    leftTempleGate();
    rightTempleGate();
    turnTheArrows();
    portalDoorGate();
    RotateCircles(rotator1Placeholder, firstCircle);
    RotateCircles(rotator2Placeholder, secondCircle);
    RotateCircles(rotator3Placeholder, circle3);
    pullTheLever();
    openTheKeyDoor();
    openTheTopCovers();
    openTheThirdNote();
    portalEnding.update();
}

// A pick-up with no room left in the inventory stays where it lies, and its quest stays open for the next tap.
void Level30::takeAndPlaceItems() {
    // The key can be taken only once its door is stamped, and the second and third handles wait in
    // the same way for wallClock and circle2DoorRight. The first handle has no such gate.
    if (wasStamped(keyDoor)) pickUp(item_portalKey, Items::PortalKey, Quest::GetPortalKey);

    // Once the key is placed its touch area is hidden, as there is nothing more to put there.
    if (portalEnding.placeKey(Quest::UsePortalKey)) portalKeyHit->visible = false;

    pickUp(item_rotatingHandle1, Items::Circle1, Quest::GetHandle1);
    if (wasStamped(wallClock)) pickUp(item_rotatingHandle2, Items::Circle2, Quest::GetHandle2);
    if (wasStamped(circle2DoorRight)) pickUp(item_rotatingHandle3, Items::Circle3, Quest::GetHandle3);

    // Every handle fits the one socket of the hub, and turns its own ring.
    const struct {
        Items item;
        Element* rotator;
        QuestName quest;
    } handles[] = {
        {Items::Circle1, rotator1Placeholder, Quest::PlaceHandle1},
        {Items::Circle2, rotator2Placeholder, Quest::PlaceHandle2},
        {Items::Circle3, rotator3Placeholder, Quest::PlaceHandle3},
    };
    // All three handles are used on the same element, so the item alone tells which ring is meant.
    // Using Circle2, for example, shows rotator2Placeholder and solves PlaceHandle2. The item
    // leaves the inventory last, after the use has been recognised.
    for (const auto& placed : handles) {
        if (!itemUsedOn(placed.item, centerPlacer)) continue;
        placed.rotator->visible = true;
        solveQuest(placed.quest);
        CameraControls::removeUsedItem();
    }
}

void Level30::followTheWays() {
    // The lever is reached straight from the first view, and round the hub from anywhere else.
    if (handleZoom->focused && CameraControls::getCurrentCamera() != camMain)
        CameraControls::pushCamera(camLever, ElementList{camHelpLever1, camHelpLever2}, 0.5f);
    // The listed zooms are followed after the lever's own way, which is the one that needs two
    // cameras in between.
    followZooms(zooms);
}

// Both climbs start from the first ring's column; where the rings stand decides which one it is.
void Level30::climb() {
    // The rest is worked out only on the frame in which the climb area has the focus, and from
    // where the rings stand at that moment.
    if (!climbColumnsZoom->focused) return;
    const int first = stopOf(firstCircle, hotspots8), second = stopOf(secondCircle, hotspots8),
              third = stopOf(circle3, hotspots8);
    // Stays null when no way fits, and then the tap moves no camera. The way to the right temple
    // does not look at the third ring or column3; the way to the portal door needs all three rings
    // and both columns. The right temple is tested first and would win if both fitted.
    const Zoom* way = nullptr;
    if (first == RightTempleStops[0] && second == RightTempleStops[1] && raised(column2))
        way = &climbToRightTemple;
    else if (first == PortalClimbStops[0] && second == PortalClimbStops[1] && third == PortalClimbStops[2] &&
             raised(column2) && raised(column3))
        way = &climbToPortalDoor;
    if (way) CameraControls::pushCamera(way->camera, ElementList(way->via.begin(), way->via.end()), way->speed);
}

// A developer's shortcuts: I, O and P raise every stone of the left temple's gate, the right temple's, and the portal
// door's; L raises the three columns and brings the rings round to their second stop.
void Level30::developerKeys() {
    // Each key acts on the press and not while it is held, so a stamp is not set again in every
    // frame.
    if (Input::wentDown(Key('I'))) stampAll(LeftTempleRisers, 1);
    if (Input::wentDown(Key('O'))) {
        stampAll(RightTempleRisersLeft, 1);
        stampAll(RightTempleRisersRight, 1);
    }
    if (Input::wentDown(Key('P'))) stampAll(PortalDoorRisers, 1);
    if (Input::wentDown(Key('L'))) {
        // Index 2 counts from 0. The columns are stamped outright, while the rings are sent
        // towards their stop from the current level time.
        stampAll({firstColumn, column2, column3}, 1);
        for (Element* circle : {firstCircle, secondCircle, circle3})
            moveTowardsHotspot(circle, hotspots8[2], LevelTime::time);
    }
}

// The block holds exactly the four entries that the rings' blocking reads; the beams' last hits are the level's own
// elements or none.
void Level30::fields(SaveBlock& block) {
    // Copies go through the block and are written back at the end. In saving they return
    // unchanged, in loading they carry what was read. The members are touched only after the
    // length check, so if require leaves the function early they keep their old values.
    std::array<bool, 4> rotate = canRotate;
    bool sweep = direction, left = leftHintUsed, right = rightHintUsed;
    Element *firstHit = lastFrameLaserFirstHit, *secondHit = lastFrameLaserSecondHit;
    int count = int(rotate.size());
    // The length goes first, so that a block with another count is refused before its entries are
    // read as flags. In saving the count is 4 and passes the check.
    block.field(count);
    block.require(count == int(rotate.size()), "the rings' blocking has another length");
    for (bool& entry : rotate) block.field(entry);
    // The order is part of the saved form: the count, four flags, the sweep, the two hits, then
    // the left and right hints. Moving one of them makes blocks saved earlier read wrongly.
    block.fields(sweep, firstHit, secondHit, left, right);
    canRotate = rotate;
    direction = sweep;
    lastFrameLaserFirstHit = firstHit;
    lastFrameLaserSecondHit = secondHit;
    leftHintUsed = left;
    rightHintUsed = right;
}

} // namespace tolvane
