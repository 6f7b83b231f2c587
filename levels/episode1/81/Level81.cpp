/*
 * Runs a level of three cubes with sliding tokens, two doors to drag, a fuse and a portal that
 * needs a key. init builds each cube's track from waypoints; after that onTap presses buttons and
 * opens ways, onDrag moves the doors, and onUpdate carries what takes time: tokens, hovering
 * cubes, the burning fuse and the camera tilt. The parts talk through shared state, chiefly an
 * element's current value and its stamp, which later steps read to see whether an earlier one is
 * done. fields checks a loaded track against the one init built, so init has to come first.
 */
#include "levels/episode1/81/Level81.h"

#include "core/SaveBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

float frameTime() {
    return Time::delta();
}

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

Sound walking(const SoundEffect& effect) {
    return Sound(effect, true);
}

Ref<ParticleSystem> effectOf(std::string_view name) {
    const SceneObject* holder = SceneObject::find(name);
    return holder ? holder->get<ParticleSystem>() : nullptr;
}

/// A stored list of elements that must be the very elements that `init` laid out: a cube's track and its turning
/// points are the level's own, and a save that names others is damaged.
void sameElements(SaveBlock& block, Elements live, std::size_t stored) {
    // Each saved element goes into a local copy, so live itself is never changed by a load. When
    // saving, the copy is the live element and the checks pass.
    block.require(stored == live.size(), "a cube's track has another shape");
    for (Element* const& place : live) {
        Element* element = place;
        block.field(element);
        block.require(element == place, "a cube's track names another waypoint");
    }
}

void elementList(SaveBlock& block, ElementList& list) {
    int count = int(list.size());
    block.field(count);
    // A count of -1 is refused here, before the cast to std::size_t would turn it into a huge
    // number. Other wrong counts fail in sameElements: with 3 turning points in the level, a
    // stored 2 is another shape.
    if (count == -1 && block.loading()) {
        block.require(false, "a cube has lost its turning points");
        return;
    }
    sameElements(block, list, std::size_t(count));
}

} // namespace

Level81::CubePuzzle Level81::cube1, Level81::cube2, Level81::cube3;

void Level81::CubePuzzle::fields(SaveBlock& block) {
    // The track is written as the cube's segments and then all their waypoints, without the length of each: the
    // segments' lengths are those that `init` built.
    int segments = int(paths.size());
    block.field(segments);
    block.require(segments == int(paths.size()), "a cube's track has another number of segments");
    for (ElementList& segment : paths) sameElements(block, segment, segment.size());
    // Each answer names one of the cube's two stones.
    block.ranged(btnSolution, 0, 1);
    // currentPath has to be settled first, because it picks the segment whose length bounds
    // currentPoint.
    block.index(currentPath, int(paths.size()));
    block.index(currentPoint, int(paths[std::size_t(currentPath)].size()));
    block.fields(isMoving, isMovingBack, ballRotating, solved);
}

void Level81::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);

    TNTDustEffect = effectOf("TNTDust");
    TNTFuseEffect = effectOf("PParticlesLaserHit");
    if (TNTDustEffect) TNTDustEffect->stop();
    if (TNTFuseEffect) {
        TNTFuseEffect->stop();
        // The sparks ride on the burning point, from where the cord begins.
        TNTFuseEffect->object().setParent(empTNTLine->gameObject, Keep::WorldPose);
    }
    Renderer* cord = TNTLine->gameObject->get<Renderer>();
    TNTLineMat = cord ? &cord->ownMaterial() : nullptr;

    setVisible(pentaPlacedList, false);
    p1Token->visible = false;

    p1YTilt = p2YTilt = p3YTilt = 0;
    empP1Animating = empP2Animating = true;
    empP3Animating = false;
    // Offset gained per second while the fuse burns: at 60 frames a second each frame adds 0.105 /
    // 60 = 0.00175.
    textureOffsetSpeed = 0.105f;
    textureOffset = 0;
    fuseCurrent = 0;
    // Each play may open its portal once more: the flag keeps a key taken out and put back from counting twice.
    hintCheck = false;

    setUsable(p1bList, false);
    camP1->cameraType = camP2->cameraType = camP3->cameraType = CameraType::LookCraneHorizontal;
    camP1->cameraCrane = empP1Center;
    camP2->cameraCrane = empP2Center;
    camP3->cameraCrane = empP3Center;
    camRight->cameraType = CameraType::LookX100;
    setCameraType({camTemple2, camFork1, camFork3}, CameraType::LookX50);

    // cubes, turns, tracks, solutions and turningPoints all go by the same index c, so a change of
    // order in one has to be made in the others.
    CubePuzzle* cubes[] = {&cube1, &cube2, &cube3};
    ElementList* turns[] = {&cube1RotationPoints, &cube2RotationPoints, &cube3RotationPoints};
    for (int c = 0; c < 3; ++c) {
        std::vector<ElementList> paths;
        for (const std::vector<int>& segment : tracks[c]) {
            ElementList& points = paths.emplace_back();
            for (int number : segment) points.push_back(waypoint(c, number));
        }
        *cubes[c] = CubePuzzle(std::move(paths), solutions[std::size_t(c)], 0, 0, false, false);
        // These lists outlive a play; without the clear a second init would append the same points
        // again.
        turns[c]->clear();
        for (int number : turningPoints[c]) turns[c]->push_back(waypoint(c, number));
    }

    setVisible(hexPlacedList, false);

    CameraControls::pushCamera(camMain);
    closePortalWithItsEffect(portal, portalEnergy);
    portalKeyPlaced->visible = false;
    initSounds();
}

void Level81::initSounds() {
    for (Element* pile : sandList) pile->soundActivate = once(AudioLib::rockHit);
    temple1DoorIn->soundSlide = once(AudioLib::rockSlide_05_T3);
    temp1DoorOut->soundSlide = once(AudioLib::rockSlide_05_T3, 1000);
    empTNTLine->soundSlide = once(AudioLib::fuse);
    for (const ElementList* buttons : {&p1bList, &p2bList, &p3bList})
        for (Element* button : *buttons) button->soundActivate = once(AudioLib::rockDragShort);
    for (Element* token : {p1Token, p2Token, p3Token}) token->soundCustom = once(AudioLib::rockSlide_04_T3);
    pentaPlaced2->soundActivate = once(AudioLib::useSmall_01_T3);
    empP1Part1->soundActivate = once(AudioLib::sfCube);
    p1Part1->soundActivate = once(AudioLib::rockDebries2);
    temple2DoorOut->soundSlide = once(AudioLib::rockSlide_05_T3);
    p2CubeAnim1->soundActivate = once(AudioLib::sfCube);
    item_hex->soundActivate = once(AudioLib::rockHit2);
    hexPlaced2->soundActivate = once(AudioLib::useSmall_01_T3);
    p3Door1->soundSlide = once(AudioLib::rockSlide_04_T3);
    p3Base->soundSlide = once(AudioLib::rockSlide_05_T3);
    temple3DoorIn->soundSlide = once(AudioLib::rockSlide_05_T3);
    p3CubeAnim1->soundActivate = once(AudioLib::sfCube);
    rock1->soundActivate = once(AudioLib::explosion, 1000);
    registerPortalSounds(portalGate, portalKeyPlaced, portalEnergy);

    const auto sand = [] { return walking(AudioLib::sandWalk); };
    const auto stone = [] { return walking(AudioLib::stoneWalk); };
    initMovementSounds({
        {nullptr, camMain, sand()},         {camMain, camRight, sand()},
        {camRight, camTemple1Door, sand()}, {camTemple1Door, camTemple1, stone()},
        {camTemple1, camP1, stone()},       {camP1, camFork1, sand()},
        {camFork1, camRocks, sand()},       {camFork1, camHop1, sand()},
        {camHop1, camHop2, stone()},        {camHop2, camHop3, stone()},
        {camHop3, camTemple2, stone()},     {camTemple2, camP2, stone()},
        {camTemple2, camFork2, stone()},    {camFork2, camFork3, sand()},
        {camFork3, camTemple3Door, sand()}, {camTemple3Door, camTemple3, sand()},
        {camTemple3, camHexPlace, stone()}, {camTemple3, camP3, stone()},
        {camFork3, camPortal, sand()},      {camPortal, camThroughPortal, stone()},
    });
}

// The cubes

Element* Level81::waypoint(int cube, int number) {
    // S9b names a waypoint kept outside empP3SList, so it is caught before the lookup. Other
    // numbers index the cube's list from 0 and must lie inside it, as the access is unchecked.
    if (cube == 2 && number == S9b) return empP3S9b;
    const ElementList* lists[] = {&empP1SList, &empP2SList, &empP3SList};
    return (*lists[cube])[std::size_t(number)];
}

// Does two separate jobs for one cube. Up only presses the focused button and reads neither ball
// nor the rotation points, so onTap may pass nullptr and an empty list. Update moves the token by
// one frame and returns true in one frame only, when the token first comes near the goal. Even
// segments in paths form the right way, and each odd one is a dead end beside it, walked to its
// last point and back again.
bool Level81::runCube(InteractionEventType type, Element* ball, const ElementList& intersectionButtons,
                      CubePuzzle& puzzle, const ElementList& cubeRotationPoints) {
    if (type == InteractionEventType::Up) {
        for (Element* button : intersectionButtons)
            if (button->focused && button->current < 0.1f) stampNow(button, 2);
        return false;
    }
    if (type != InteractionEventType::Update) return false;

    // A press past 0.6 sets the token off. That lies above the 0.5 asked at the fork below, so the
    // button that starts the move also counts there as pressed.
    if (!puzzle.isMoving) {
        for (const Element* button : intersectionButtons)
            if (button->current > 0.6f) puzzle.isMoving = true;
        if (ball->soundCustom && ball->soundCustom->isPlaying()) ball->soundCustom->source->pause();
    }
    if (!puzzle.isMoving) return false;

    SceneObject& token = *ball->gameObject;
    const ElementList& segment = puzzle.paths[std::size_t(puzzle.currentPath)];
    const Element* target = segment[std::size_t(puzzle.currentPoint)];
    // The waypoint the token has come from. On the way to point 3 it is point 2 going forward and
    // point 4 going back; going forward it stays null at the first point of a segment and all
    // through segment 0.
    const Element* left = nullptr;
    if (puzzle.isMovingBack && puzzle.currentPoint + 1 < int(segment.size()))
        left = segment[std::size_t(puzzle.currentPoint + 1)];
    else if (!puzzle.isMovingBack && puzzle.currentPath != 0 && puzzle.currentPoint != 0)
        left = segment[std::size_t(puzzle.currentPoint - 1)];
    // After a turning point the token first turns on the spot to the bearing of its target;
    // ballRotating holds back both the arrival test and the move until the angle is within
    // TurnedWithin.
    if (left && std::ranges::find(cubeRotationPoints, left) != cubeRotationPoints.end()) {
        const Quat bearing = target->gameObject->rotation();
        puzzle.ballRotating = angleBetween(token.rotation(), bearing) > TurnedWithin;
        // The turn is steady in time, whatever the frame rate.
        if (puzzle.ballRotating)
            token.setRotation(rotateTowards(token.rotation(), bearing, TurnDegreesPerSecond * frameTime()));
    }

    // Arrival picks only the next indices. target still names the old waypoint, so the move below
    // ends this frame's step towards it, and the new one counts from the next frame.
    if (!puzzle.ballRotating && length(token.position() - target->gameObject->position()) < ArrivedWithin) {
        const int last = int(segment.size()) - 1;
        if (puzzle.isMovingBack) {
            // Back past the first point of dead end 3, the token drops to segment 2 at its last
            // point and goes forward again, which brings it to the same fork for another choice.
            if (--puzzle.currentPoint < 0) {
                --puzzle.currentPath;
                puzzle.currentPoint = int(puzzle.paths[std::size_t(puzzle.currentPath)].size()) - 1;
                puzzle.isMovingBack = false;
            }
        } else if (puzzle.currentPoint < last) {
            ++puzzle.currentPoint;
        } else if (puzzle.currentPath % 2 == 1) {
            puzzle.isMovingBack = true;
            --puzzle.currentPoint;
        } else if (puzzle.currentPath + 1 < int(puzzle.paths.size())) {
            // One answer belongs to each fork. At the end of segment 2 it is btnSolution[1]; if
            // that is 0, button 0 leads on to segment 4 and button 1 into dead end 3.
            const int way = puzzle.btnSolution[std::size_t(puzzle.currentPath / 2)];
            if (intersectionButtons[std::size_t(way)]->current > 0.5f) {
                puzzle.currentPath += 2;
                puzzle.currentPoint = 0;
            } else if (intersectionButtons[std::size_t(1 - way)]->current > 0.5f) {
                puzzle.currentPath += 1;
                puzzle.currentPoint = 0;
            } else {
                puzzle.isMoving = false;
            }
            // Both buttons are let go after each look at the fork, so one press is good for one
            // choice.
            for (Element* button : intersectionButtons) stampNow(button, -2);
        }
    }
    if (!puzzle.ballRotating)
        token.setPosition(moveTowards(token.position(), target->gameObject->position(), TokenSpeed * frameTime()));
    if (ball->soundCustom && !ball->soundCustom->isPlaying() && !puzzle.solved) AudioPlayer::play(ball->soundCustom);
    // A solved cube still reaches this line while its token runs on, and false here keeps the
    // reward from being given twice.
    if (puzzle.solved) return false;
    if (length(token.position() - puzzle.goal()->gameObject->position()) < GoalWithin) {
        puzzle.solved = true;
        return true;
    }
    return false;
}

void Level81::doPuzzleCamera(float& tilt) {
    Element* camera = CameraControls::getCurrentCamera();
    if (!camera || !camera->cameraCrane) return;
    const float dy = CameraControls::difference.y;
    if (std::abs(dy) <= 0.2f) return;
    // The limits block only further tilt the same way, so at MAX_UP_TILT a downward drag still
    // works.
    if (!(dy > 0 && tilt < MAX_UP_TILT) && !(dy < 0 && tilt > MAX_DOWN_TILT)) return;
    const float step = dy * frameTime() * 100;
    tilt += step;
    // The eye swings about the cube's centre, round its own line of sight.
    SceneObject& eye = *camera->gameObject;
    const Vec3 pivot = camera->cameraCrane->gameObject->position();
    const Quat turn = Quat::angleAxis(-step, eye.forward());
    // Position and rotation take the same turn about the pivot, so the eye keeps its distance and
    // the cube its place in the view.
    eye.setPosition(pivot + turn * (eye.position() - pivot));
    eye.setRotation(turn * eye.rotation());
}

// A solved cube steps the view back from itself; the core spends a first request on turning a turned view home.
void Level81::solvedCubes() {
    const auto stepBack = [] {
        // Asked before the first pop, since that pop may itself turn the view home and change the
        // answer.
        const bool twice = CameraControls::canBeRecentered();
        CameraControls::popCamera();
        if (twice) CameraControls::popCamera();
    };
    if (runCube(InteractionEventType::Update, p1Token, p1bList, cube1, cube1RotationPoints)) {
        stepBack();
        reward({.door = temp1DoorOut,
                .direction = 0.6f,
                .doorDelay = 1.1f,
                .camera = camTemple1,
                .duration = 2.5f,
                .delay = 0.25f,
                .quest = Quest::SolveCube1});
        stampAll(p1PartList, 0.3f, 0.9f);
        setUsable({p1b1, p1b2, p1Zoom}, false);
        unstamp(empP1);
        stampNow(empP1, -2.5f, 0.4f);
        // The flag has to go off here: solvedCubes runs before swayCube in the same frame, and
        // swayCube would send the container up again as soon as it reached 0.
        empP1Animating = false;
    }
    if (runCube(InteractionEventType::Update, p2Token, p2bList, cube2, cube2RotationPoints)) {
        stepBack();
        reward({.camera = camP2Action, .duration = 4, .delay = 1});
        stampAll({p2CubeAnim2, p2CubeAnim1}, 1, 1.5f);
        stampNow(item_hex, 1, 1.7f);
        stampNow(temple2DoorOut, 1, 3);
        solveQuest(Quest::SolveCube2);
        setUsable({p2b1, p2b2, p2Zoom}, false);
    }
    if (runCube(InteractionEventType::Update, p3Token, p3bList, cube3, cube3RotationPoints)) {
        reward({.camera = camTemple3, .duration = 2.5f, .delay = 0.25f});
        stampAll({p3CubeAnim1, p3CubeAnim2}, 1, 1.5f);
        setUsable(p3bList, false);
    }
}

// Drags

void Level81::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (Element* door : {temple1DoorIn, temple3DoorIn}) {
        if (!door->focused) continue;
        stateOffset(door, CameraControls::difference.y * 0.5f, commit);
        // Let go past the middle, the slab rolls open by itself.
        if (commit && door->current > 0.6f) {
            stampNow(door, 1, 0);
            door->usable = false;
        }
    }
}

// Taps

bool Level81::wayIsOpen(const Zoom& way) {
    // Ways not named here are open from the start. temple1Zoom opens with the stamp that onDrag
    // gives the slab, p1Zoom only when that slab has passed 0.9. For p3Zoom, an entry with camP3
    // is open only while the hexagon is in, and an entry with another camera only while it is not.
    if (way.target == temple1Zoom) return wasStamped(temple1DoorIn);
    if (way.target == p1Zoom) return temple1DoorIn->current > 0.9f;
    if (way.target == fork1Zoom) return temp1DoorOut->current > 0.5f;
    if (way.target == secretZoom) return note3->current > 0.8f;
    if (way.target == fork2Zoom) return temple2DoorOut->current > 0.5f;
    if (way.target == temple3Zoom) return wasStamped(temple3DoorIn);
    // The third cube's plinth takes the hexagon first; once it is in, the way leads to the cube itself.
    if (way.target == p3Zoom) return (way.camera == camP3) == hexPlaced1->visible;
    return true;
}

void Level81::onTap() {
    for (const auto& [buttons, cube] : {std::pair{&p1bList, &cube1}, {&p2bList, &cube2}, {&p3bList, &cube3}})
        runCube(InteractionEventType::Up, nullptr, *buttons, *cube, {});
    for (const Zoom& way : zooms)
        if (way.target->focused && wayIsOpen(way)) {
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
            break;
        }
    // This has to come before portalSocket, which takes the used key out of hand; after that
    // usingItem would be false and the quest would stay open.
    if (usingItem(Items::PortalKey) && portalKeyHit->hit && !hintCheck) {
        hintCheck = true;
        solveQuest(Quest::PlacePortal);
    }
    // The portal key also lights the fuse, and this block does not use it up. The stamp on
    // empTNTLine keeps a second tap from lighting it again.
    if (usingItem(Items::PortalKey) && ignite->focused && !wasStamped(empTNTLine)) {
        stampNow(empTNTLine, FuseSpeed);
        CameraControls::popCamera();
        rocksZoom->usable = false;
        if (TNTFuseEffect) TNTFuseEffect->play();
    }
    takeAndPlace();
    portalSocket();
    if (portal->focused) CameraControls::finishLevel(camThroughPortal);
}

void Level81::takeAndPlace() {
    if (pentaPickup->focused) {
        // Two piles of sand lie over the penta: each tap sweeps one away, and the third lifts the piece.
        if (!wasStamped(sand1))
            stampNow(sand1, 2.1f);
        else if (!wasStamped(sand2))
            stampNow(sand2, 2.3f);
        else {
            CameraControls::takeItem(Items::Penta);
            solveQuest(Quest::TakePenta);
        }
    }
    if (item_hex->focused && wasStamped(item_hex) && !isAnimating(item_hex)) CameraControls::takeItem(Items::Hex);
    if (pentaPlace->focused && usingItem(Items::Penta)) {
        CameraControls::removeUsedItem();
        setVisible(pentaPlacedList, true);
        solveQuest(Quest::PlacePenta);
        stampAll(empP1PartList, 0.5f);
        p1Token->visible = true;
        setUsable(p1bList, true);
        pentaPlace->usable = false;
    }
    if (hexPlace->focused && usingItem(Items::Hex)) {
        setVisible(hexPlacedList, true);
        CameraControls::removeUsedItem();
        stampAll(p3DoorList, 0.6f);
        solveQuest(Quest::TakeSixtaandPlaceSixta);
        CameraControls::popCamera();
    }
    // takeItem comes last in the condition, so it is not tried before p3CubeAnim2 has passed 0.8,
    // and the quest is solved only if it succeeds.
    if (item_portalKey->focused && p3CubeAnim2->current > 0.8f && CameraControls::takeItem(Items::PortalKey))
        solveQuest(Quest::SolveCube3andKey);
}

// The key goes into the portal's socket, and out again on a tap with nothing in hand.
void Level81::portalSocket() {
    // The portal is usable just as long as the key sits in the socket: placing it lights the
    // energy and frees the portal, and a successful takeBack undoes both.
    if (!portalKeyHit->hit) return;
    if (usingItem(Items::PortalKey)) {
        portalKeyPlaced->visible = true;
        stampNow(portalKeyPlaced, 2);
        portalEnergy->visible = true;
        portal->usable = true;
        CameraControls::removeUsedItem();
        keepPortalEffectLit(portalKeyPlaced);
    } else if (portalKeyPlaced->visible && takeBack(Items::PortalKey, portalKeyPlaced)) {
        unstamp(portalKeyPlaced);
        portalEnergy->visible = false;
        portal->usable = false;
        keepPortalEffectLit(portalKeyPlaced);
    }
}

// Frames

// A waiting cube hovers up and down over its plinth, four seconds each way.
void Level81::swayCube(Element* container, bool animating) {
    if (!animating) return;
    if (container->current == 0) stampNow(container, 0.25f);
    if (container->current == 1) stampNow(container, -0.25f);
}

void Level81::onUpdate() {
    solvedCubes();
    swayCube(empP1, empP1Animating);
    if (p1Token->visible && p1Part1->current > 0.2f) p1Token->visible = false;
    if (p3Token->visible && p3CubeAnim1->current > 0.3f) p3Token->visible = false;
    swayCube(empP2, empP2Animating);
    swayCube(empP3, empP3Animating && !isAnimating(p3Base));
    burnFuse();
    if (empP1Part1->current > 0.9f && pentaPlaced1->visible) {
        setVisible(pentaPlacedList, false);
        setVisible(pentaHoldList, false);
    }
    if (Element* camera = CameraControls::getCurrentCamera(); camera == camP1)
        doPuzzleCamera(p1YTilt);
    else if (camera == camP2)
        doPuzzleCamera(p2YTilt);
    else if (camera == camP3)
        doPuzzleCamera(p3YTilt);
    // The base moves only after its door is nearly open, and the hover waits in turn until the
    // base is at rest, by the isAnimating test above.
    if (p3Door1->current > 0.95f && stampOnce(p3Base)) empP3Animating = true;

    keepPortalEffectLit(portalKeyPlaced);
}

void Level81::burnFuse() {
    if (!wasStamped(empTNTLine) || wasStamped(rock1)) return;
    // fuseCurrent follows the burning point while it moves. If the fuse is lit but its element
    // stands still, the motion is set up again from that place: last seen at 0.4, it goes on from
    // 0.4 and not from 0.
    if (isAnimating(empTNTLine)) {
        fuseCurrent = empTNTLine->current;
    } else {
        unstamp(empTNTLine);
        stateSet(empTNTLine, fuseCurrent, true);
        stampNow(empTNTLine, FuseSpeed);
        if (TNTFuseEffect && !TNTFuseEffect->isPlaying()) TNTFuseEffect->play();
    }
    // The cord's offset, not the sparks' motion, decides when the charge goes off.
    if (textureOffset <= FuseBurntAt) {
        textureOffset += textureOffsetSpeed * frameTime();
        showCordOffset();
        return;
    }
    stampAll(rockList, 0.8f);
    // At a rate of 0.2 a second note3 passes 0.8 after about four seconds, and wayIsOpen then
    // opens secretZoom.
    stampNow(note3, 0.2f);
    setVisible({dynamite, TNTLine}, false);
    if (TNTFuseEffect) TNTFuseEffect->stop();
    if (TNTDustEffect) TNTDustEffect->play();
    CameraControls::shakeCamera(1);
}

void Level81::showCordOffset() {
    if (TNTLineMat) TNTLineMat->textureOffset = {textureOffset, 0};
}

// One list serves both saving and loading, so the order here is the layout of the save.
void Level81::fields(SaveBlock& block) {
    block.fields(p1YTilt, p2YTilt, p3YTilt);
    for (CubePuzzle* cube : {&cube1, &cube2, &cube3}) cube->fields(block);
    for (ElementList* points : {&cube1RotationPoints, &cube2RotationPoints, &cube3RotationPoints})
        elementList(block, *points);
    block.fields(empP1Animating, empP2Animating, empP3Animating, textureOffsetSpeed, textureOffset, hintCheck,
                 fuseCurrent);
    if (!block.loading()) return;
    // With a speed of 0 or less textureOffset could not climb past FuseBurntAt, and the rocks
    // would never go.
    block.require(textureOffsetSpeed > 0, "the fuse's cord does not burn");
    block.require(fuseCurrent >= 0 && fuseCurrent <= 1, "the fuse burns past its ends");
    // The cord's glow is no element: a burning fuse shows again as far as it had burnt, and its sparks ride on.
    showCordOffset();
    if (TNTFuseEffect && wasStamped(empTNTLine) && !wasStamped(rock1)) TNTFuseEffect->play();
}

} // namespace tolvane
