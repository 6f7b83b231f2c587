/*
 * Runs one level as a single state machine driven by interaction events. init resets the whole
 * level, builds the puzzles and enters the first camera; after that every input passes through
 * processEvent, which feeds the puzzles first and then the drag, tap or update handler. The
 * handlers share little beyond element state: a drag or a solved puzzle stamps a door, and the
 * stamp is what later opens a zoom, lets the next puzzle listen or keeps a reward from repeating.
 * Springs, moving tracks, the elevator and the cart advance on Update, and fields lists the state
 * that goes through the save block.
 */
#include "levels/episode3/60/Level60.h"

#include "core/SaveBlock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Differs from the defaults only in the far limit, so a caller states a distance just where a
// sound needs its own reach.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

void slideSound(Elements elements, const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    for (Element* element : elements) element->soundSlide = once(effect, maxDistance);
}

void activateSound(Elements elements, const SoundEffect& effect) {
    for (Element* element : elements) element->soundActivate = once(effect);
}

bool held(const Element* element) {
    return element->focused;
}

} // namespace

// The camera is pushed last, once setUp has registered the movement sound that leads from no
// camera to camMain.
void Level60::init() {
    initLevel();
    setUp();
    CameraControls::pushCamera(camMain);
}

void Level60::setUp() {
    initQuests(quests, quests);
    // moveElevator takes hotspot3[1] as its lever's resting place, so the hotspots must be filled
    // before the first update.
    hotspot3 = regularHotspots(2);
    hotspot6 = regularHotspots(6);
    questCartSet = false;
    initItems(itemKinds);

    // The start track turns under the cart shed until the cart first moves; the drive lever rests in the middle.
    CameraControls::setElementAxis(roPlatformStart, Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    stateSet(leverStartRotator2, 0.5f);
    // The cart stays unusable until the second block puzzle is solved: the reward in puzzleResults
    // lists it under opens. The developer key is the other way to enable it here.
    cart->usable = false;
    cartControl->dragPriority = true;
    stateSet(cartControl, 0.5f);

    // This is an index into the route held by currentCartRoute, so the two are reset together. An
    // index left from a longer route could lie past the end of the standard one.
    currentCartWP = 0;
    // A new play of the mine starts as the first one did, whatever way the last play's cart was going.
    lastMove = -1;
    cartFallingState = 0;
    currentCartRoute = Route::Standard;
    cartInitialMoved = false;
    camInsideCartPastFrameRot = {};
    camInsideCartPastFramePos = {};
    slowDownForDock = false;
    docks = {wp14, wp38, wp58};

    for (Element* track : roPlatformList)
        CameraControls::setElementAxis(track, Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    // Tracks and handles are paired by index, here and in rotateTracks, so platforms2rotatorList
    // needs a handle for each entry of ro2PlatformList, in the same order.
    for (std::size_t i = 0; i < ro2PlatformList.size(); ++i) {
        CameraControls::setElementAxis(ro2PlatformList[i], Vec3::forward, RepeatMode::Repeat, NaN, NaN);
        platforms2rotatorList[i]->dragPriority = true;
    }
    goPortZoom->usable = true;
    stateSet(gatePortOut, 1, false);
    stateSet(doorBig2, 1, false);

    // processEvent and fields dereference the puzzle optionals without testing them, so all six
    // must be filled before the first event or save.
    initPuzzles();

    // The fifth track's handle is missing until the player brings one.
    platforms2rotator5->visible = false;
    // Both the live and the committed value are set, so the track starts halfway with no pending
    // difference between them.
    ro2Platform5->commited = ro2Platform5->current = 0.5f;

    portalGateUsable = false;
    setVisible({portalKeyPlaced, zadnji}, false);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    hidePortalEnergyWithItsEffect(zadnji, "portalT3Effect");
    portalEffect = LevelBase::portalParticles;
    // The object may be absent from the scene. The pointer is then null and has to be tested
    // before each use, as it is below.
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();

    cameraRotateAnimationShown = false;
    // Holds -1 until cameraFlight stamps it; onUpdate then waits on it to bring the back button
    // back.
    dEnableBackButton = -1;
    secretHintRenderer = secretHint->gameObject ? secretHint->gameObject->get<Renderer>() : nullptr;
    secretLookingAtHint = 0;

    for (Element* handle : {rotatorPlatform1, rotatorPlatform2, platforms2rotator1, platforms2rotator2,
                            platforms2rotator3, platforms2rotator4, platforms2rotator5, goBackUpLever})
        handle->dragPriority = true;
    setCameraType({camMain, camTopPlatformVia2, camTemple1Inside, camTemple2In}, CameraType::LookX50);
    setCameraType({camPlatforms2, camFirstRotators, camCartLook}, CameraType::LookX100);
    camCart->cameraType = CameraType::LookX200;

    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    // A pair sounds like steps on rock unless it names another effect, so only the snowy paths
    // pass a third argument.
    const auto steps = [](Element* from, Element* to, const SoundEffect& effect = AudioLib::rockWalk) {
        return CameraPairSound::steps(from, to, effect);
    };
    initMovementSounds({
        steps(nullptr, camMain),
        steps(camMain, camPuzzle1),
        steps(camMain, camPuzzle2),
        steps(camMain, camCartLook),
        steps(camCartLook, camCart),
        steps(camCartLook, camCartLeft, AudioLib::snowWalk),
        steps(camCartLook, camCartRight, AudioLib::snowWalk),
        steps(camCart, camPuzzleDoor1),
        steps(camCart, camTopPlatformVia2, AudioLib::snowWalk),
        steps(camTopPlatformVia2, camFirstRotators),
        steps(camTopPlatformVia2, camTemple1),
        steps(camTemple1, camTemple1Inside),
        steps(camTemple1Inside, camTemplePuzzle1),
        steps(camTemple1Inside, camRightTemple1),
        steps(camTemple1Inside, camTemple1IItem),
        steps(camCart, camRisingTrack1),
        steps(camCart, camTemple2Door),
        steps(camTemple2Door, camTemple2In),
        steps(camTemple2In, camTemple2Puzzle),
        steps(camTemple2In, camPlatforms2),
        steps(camCart, camBigGate2),
        steps(camBigGate2, camBigGateInside),
        steps(camCart, camRisingTrack2),
        steps(camCart, camElevator),
        steps(camElevator, camElevatorOut),
        steps(camElevatorOut, camPortal),
        steps(camPortal, camFinish),
        steps(camCart, camCartLeft, AudioLib::snowRockWalk),
    });
}

namespace {

// The tables hold addresses of Element pointers, not the elements themselves, so they are resolved
// only here, when the level is set up. A null entry stays in its row as a null element: dropping
// it would shift the later columns and break the match with the puzzle's grid.
ElementGrid elementsOf(const Level60::Fields& fields) {
    ElementGrid grid;
    for (const auto& row : fields) {
        ElementList& elements = grid.emplace_back();
        for (Element** field : row) elements.push_back(field ? *field : nullptr);
    }
    return grid;
}

// Unlike elementsOf, this dereferences each entry without a test, so a piece table must not
// contain null. x and y are the piece's starting cell.
std::vector<DragObject> piecesOf(const std::vector<Level60::PieceStart>& starts) {
    std::vector<DragObject> pieces;
    for (const auto& [piece, x, y] : starts) pieces.emplace_back(*piece, x, y);
    return pieces;
}

} // namespace

// Layouts and pieces are refilled from their start tables before each emplace, and emplace
// destroys the puzzle of the last play. Calling this again therefore starts the boards afresh
// instead of continuing from where the blocks were left.
void Level60::initPuzzles() {
    slide1Layout = Slide1Layout;
    slide1Pieces = piecesOf(Slide1Pieces);
    slide1.emplace(slide1Layout, elementsOf(Slide1Anchors), slide1Pieces, puzzle1GoalMover, 1);
    slide2Layout = Slide2Layout;
    slide2Pieces = piecesOf(Slide2Pieces);
    slide2.emplace(slide2Layout, elementsOf(Slide2Anchors), slide2Pieces, puzzle2GoalMover, 1);
    slide3Layout = Slide3Layout;
    slide3Pieces = piecesOf(Slide3Pieces);
    CameraControls::setElementAxis(puzzle3RotatingPlaster, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    slide3.emplace(slide3Layout, elementsOf(Slide3Anchors), slide3Pieces, puzzle3GoalMover,
                   ElementList{puzzle3RotatingPlaster}, 1);
    // Has to follow the three piecesOf calls, since it walks the finished piece lists.
    for (auto* pieces : {&slide1Pieces, &slide2Pieces, &slide3Pieces})
        for (DragObject& piece : *pieces) piece.dragElement->soundCustom = once(AudioLib::rockSlide_04_T3);

    // Resolves a dial table and gives every row a repeating turn about the forward axis before the
    // puzzle receives it. The button grids need no axis and go through elementsOf directly.
    const auto dials = [](const Fields& fields) {
        ElementGrid rows = elementsOf(fields);
        for (const ElementList& row : rows) setAxis(row, Vec3::forward, RepeatMode::Repeat);
        return rows;
    };
    rot1.emplace(rot1Grid, dials(Rot1Dials), elementsOf(Rot1Buttons), rot1Targets);
    rot2.emplace(rot2Grid, dials(Rot2Dials), elementsOf(Rot2Buttons), rot2Targets);
    rot3.emplace(rot3Grid, dials(Rot3Dials), elementsOf(Rot3Buttons), rot3Targets);
}

// Where a call gives a number, it is the largest distance at which that sound is heard; the others
// use the default. Big doors and tracks that move far from the camera get their own limit.
void Level60::initSounds() {
    platformDownSecret->soundSlide = once(AudioLib::weirdMotor);
    slideSound({goBackUpLever, cartControl}, AudioLib::rockSlide_04_T3);
    cart->soundCustom = once(AudioLib::train);
    slideSound({puzzle2Hider, doorBig0}, AudioLib::rockSlide_05_T3);
    slideSound(leverStartRotator, AudioLib::rockSlide_04_T3);
    slideSound(doorTemple, AudioLib::rockSlide_05_T3, 500);
    slideSound(doorBig1, AudioLib::rockSlide_05_T3, 1500);
    plankBridge1->soundActivate = once(AudioLib::lever_01_T3, 500);
    slideSound(plankBridge2, AudioLib::rockSlide_05_T3, 1000);
    slideSound(puzzleDoor1, AudioLib::rockSlide_05_T3, 500);
    for (const ElementList* buttons : {&p1bRightList, &p1bTopList, &p1bLeftList, &p1bBotList})
        activateSound(*buttons, AudioLib::rockDragShort);
    slideSound(temple1p2Blocker, AudioLib::rockSlide_05_T3);
    for (const ElementList* buttons : {&p2bRightList, &p2bTopList, &p2bLeftList, &p2bBotList})
        activateSound(*buttons, AudioLib::rockDragShort);
    slideSound(handleDoor2, AudioLib::rockSlide_04_T3);
    for (const ElementList* buttons : {&p3bRightList, &p3bTopList, &p3bLeftList, &p3bBotList})
        activateSound(*buttons, AudioLib::rockDragShort);
    slideSound(doorBig2, AudioLib::rockSlide_05_T3, 500);
    slideSound(portalOpenHandle, AudioLib::rockSlide_04_T3);
    for (const ElementList* buttons : {&p4bRightList, &p4bTopList, &p4bLeftList, &p4bBotList})
        activateSound(*buttons, AudioLib::rockDragShort);
    slideSound(puzzle4RotatingPlasterList, AudioLib::rockSlide_03_T3);
    gatePortOut->soundActivate = once(AudioLib::doorLarge_01_T3);
    slideSound({lever1Gate1, lever2Gate1}, AudioLib::rockSlide_04_T3);
    gateTemple2->soundActivate = once(AudioLib::doorLarge_01_T3);
    slideSound(puzzle3RotatingPlaster, AudioLib::rockSlide_03_T3);
    slideSound(ladderDoor2, AudioLib::rockSlide_04_T3);
    slideSound(laddersRise, AudioLib::rockSlide_05_T3);
    slideSound(leverElevator, AudioLib::lever_01_T3);
    slideSound(elevator, AudioLib::weirdMotor);
    slideSound({leverStartRotator2, rotatorPlatform1, rotatorPlatform2, riserTrackHandle1}, AudioLib::rockSlide_04_T3);
    slideSound(risingPlatform1, AudioLib::rockSlide_05_T3, 500);
    slideSound(riserTrackHandle2, AudioLib::rockSlide_04_T3);
    slideSound(risingPlatform2, AudioLib::rockSlide_05_T3, 500);
    platforms2rotator1->soundActivate = once(AudioLib::useSmall_01_T3);
    slideSound(platforms2rotatorList, AudioLib::rockSlide_04_T3);
    slideSound(roPlatformStart, AudioLib::rockSlide_05_T3, 500);
    slideSound(roPlatformList, AudioLib::rockSlide_05_T3, 1000);
    slideSound(ro2PlatformList, AudioLib::rockSlide_05_T3, 350);
}

void Level60::processEvent(InteractionEventType type) {
    // Taken before the puzzles and handlers run, because puzzleResults may pop or push a camera.
    // onUpdate thus works throughout with the camera that was current when the event arrived.
    const Element* top = CameraControls::getCurrentCamera();
    // One board of blocks and one of dials at a time, in the order in which the player meets them.
    for (std::optional<SlidePuzzle>* slide : {&slide1, &slide2, &slide3})
        if (!(*slide)->isSolved()) {
            (*slide)->process(type);
            // Stops after the first unsolved board, so later ones get no events yet. With slide1
            // solved and slide2 open, only slide2 is processed and slide3 stays still.
            break;
        }
    // The third set of dials also waits for its blocker to be stamped, which puzzleResults does
    // once rot2 is solved. Until then no dial puzzle receives the event.
    if (!rot1->isSolved())
        rot1->process(type);
    else if (!rot2->isSolved())
        rot2->process(type);
    else if (!rot3->isSolved() && wasStamped(temple1p2Blocker))
        rot3->process(type);

    switch (type) {
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: return onDrag(type);
    case InteractionEventType::Up: return onTap();
    case InteractionEventType::Update: return onUpdate(top);
    }
}

void Level60::onDrag(InteractionEventType type) {
    // Intermediate drag events move an element provisionally; only the final one commits the
    // offset.
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 travel = CameraControls::difference;
    // The factor turns hand travel into state, and its sign picks the direction: 0.5 units upward
    // give +0.4 at 0.8 and -0.4 at -0.8. The result tells whether the element is held, so that
    // callers can chain the release test after the move.
    const auto drag = [&](Element* element, float input, float factor) {
        if (held(element)) stateOffset(element, input * factor, commit);
        return held(element);
    };
    // A lever that opens when it is let go past its mark, and then is done.
    const auto releasedPast = [&](Element* lever, float mark) {
        // The mark itself is not enough: a lever let go at exactly 0.6 is not taken as open. It
        // must be called after drag, so that it judges the position including this last movement.
        if (!commit || !held(lever) || lever->current <= mark) return false;
        stampNow(lever, 1, 0);
        lever->usable = false;
        return true;
    };

    // The shed's big door rises while its lever is held up, and opens for good when let go high enough.
    if (drag(leverStartRotator, travel.y, 0.8f)) {
        // The lever sets the door's speed, not its position. Held at 0.5, it raises the door by
        // 0.5 * 0.4 = 0.2 per second of drag events.
        if (leverStartRotator->current > 0 && !wasStamped(doorBig1)) {
            stateOffset(doorBig1, leverStartRotator->current * 0.4f * LevelTime::deltaTime, true);
        }
        // Letting go at 0.6 or lower leaves the door where it is, to be raised further by another
        // pull. While the lever is still held, onUpdate takes over at 0.85 and also disables the
        // lever.
        if (commit && doorBig1->current > 0.6f) stampNow(doorBig1, 1, 0);
    }
    // These handles only change their own state here; the tracks they turn are moved by
    // rotateTracks on each update.
    drag(leverStartRotator2, travel.y, 0.8f);
    for (Element* handle : rotatorPlatformList) drag(handle, travel.y, 0.8f);
    for (Element* handle : platforms2rotatorList) drag(handle, travel.y, 0.8f);
    drag(cartControl, travel.y, -0.8f);
    drag(riserTrackHandle1, travel.y, 0.8f);
    drag(riserTrackHandle2, travel.y, 0.8f);
    // The small factor makes the temple door heavy: from 0 it takes more than 2 units of travel to
    // pass 0.6, while the gate levers below pass it after 0.75.
    if (drag(doorTemple, travel.y, 0.3f)) releasedPast(doorTemple, 0.6f);
    if (drag(lever2Gate1, travel.x, -0.8f)) releasedPast(lever2Gate1, 0.6f);
    if (drag(lever1Gate1, travel.x, 0.8f)) releasedPast(lever1Gate1, 0.6f);
    if (held(portalOpenHandle)) {
        // The two halves of the portal's housing move by exactly the handle's offset.
        const float change = travel.x * -0.5f;
        stateOffset(portalOpenHandle, change, commit);
        for (Element* half : handlePortList) stateOffset(half, change, commit);
        // All three parts are stamped together so that the housing stays aligned with its handle.
        // The item inside can be taken only above 0.9, a point the stamped handle still has to
        // reach after a release at, say, 0.75.
        if (commit && portalOpenHandle->current > 0.7f) {
            stampAll({portalOpenHandle, handlePort1, handlePort2}, 1, 0);
            portalOpenHandle->usable = false;
        }
    }
    drag(leverElevator, travel.x, -0.8f);
    if (drag(goBackUpLever, travel.y, -0.8f) && commit && goBackUpLever->current > 0.8f) {
        // The secret platform rises back, carrying the cart.
        unstamp(platformDownSecret);
        // The stamp from the way down is cleared first, then the platform is stamped in the
        // opposite direction, -1.
        stampNow(platformDownSecret, -1, 0);
    }
}

bool Level60::startsInTheCart(const Element* zoom) {
    for (const Element* inCart : {bigDoor1Zoom, firstPlatformZoom, firstRiserZoom, temple2OutZoom, secondRiserZoom,
                                  bigGateOutZoom, elevatorZoom})
        if (zoom == inCart) return true;
    return false;
}

// A zoom without a door of its own counts as open. A stamp is set when a door starts to move, so
// the way is free before its animation has ended.
bool Level60::isOpen(const Element* zoom) {
    if (zoom == firstRoomZoom) return wasStamped(doorBig0);
    if (zoom == templeZoomInside) return wasStamped(doorTemple);
    if (zoom == temple2InZoom) return wasStamped(gateTemple2);
    if (zoom == temple2LaddersZoom) return wasStamped(laddersRise);
    return true;
}

void Level60::onTap() {
    for (const Zoom& way : zooms) {
        if (!way.target->focused || !isOpen(way.target)) continue;
        if (way.target == temple2LaddersZoom) {
            cameraFlight();
        } else if (startsInTheCart(way.target)) {
            // Only the first via camera is handed on, or null if there is none, and the zoom's own
            // speed is not used. Further vias in the table have no effect for these zooms.
            moveFromCart(way.target, way.camera, way.via.empty() ? nullptr : way.via[0].get());
        } else {
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
        }
        // The test keeps a second visit from starting the animation again.
        if (way.target == cartRightZoom && !wasStamped(startRoParent)) stampNow(startRoParent, 1, 0);
    }
    if (backToCartZoom->focused) CameraControls::popCamera();
    if (portalGate->focused && portalGateUsable) CameraControls::finishLevel(camFinish);
    // takeItem stands last because it changes the inventory: it runs only when the handle is in
    // focus and uncovered, and the quest is solved only if it succeeds.
    if (item_handle->focused && portalOpenHandle->current > 0.9f &&
        CameraControls::takeItem(item_handle, Items::Handle))
        solveQuest(Quest::GetHandle);
    if (portalKeyPickup->focused && wasStamped(handleDoor1) && CameraControls::takeItem(portalKeyPickup, Items::Key))
        solveQuest(Quest::SolveRotation3AndGetPortalKey);
    // Placing the handle shows the fifth rotator and uses up both the item and its place, so this
    // cannot happen twice.
    if (handlePlace->hit && usingItem(Items::Handle)) {
        CameraControls::removeUsedItem();
        platforms2rotator5->visible = true;
        handlePlace->usable = false;
        rightThing->visible = false;
    }
    // The key is made visible before keepPortalEffectLit is called on it. portalGateUsable is
    // saved, and it alone decides whether a tap on the gate ends the level.
    if (portalKeyPlace->hit && usingItem(Items::Key)) {
        portalGateUsable = true;
        CameraControls::removeUsedItem();
        portalKeyPlaced->visible = true;
        portalKeyPlace->usable = false;
        zadnji->visible = true;
        keepPortalEffectLit(portalKeyPlaced);
        solveQuest(Quest::UsePortalKey);
    }
}

// The first way up the ladders is a long flight round the galleries, during which there is no way back.
void Level60::cameraFlight() {
    // The flag is saved with the level, so the long flight is not repeated after a restore; later
    // climbs go straight to the camera.
    if (cameraRotateAnimationShown) {
        CameraControls::pushCamera(camPlatforms2);
        return;
    }
    CameraControls::pushCamera(camPlatforms2, ElementList{camLaddersVia2, camPlatforms2Via1, camPlatforms2Via2}, 0.85f);
    if (InGameUI::backButton) InGameUI::backButton->setActive(false);
    // Starts the wait after which onUpdate shows the back button again. Without it the button
    // hidden above would stay away.
    stampTimer(dEnableBackButton);
    cameraRotateAnimationShown = true;
}

void Level60::onUpdate(const Element* top) {
    // Needs both the start track at its stop and the second puzzle's door open, in either order.
    // The flag makes the quest fire once, even if the track is turned away and back.
    if (!questCartSet && stopOf(roPlatformStart) == StartTrackStop && wasStamped(doorBig0)) {
        questCartSet = true;
        solveQuest(Quest::OpenCartDoorAndSetCart);
    }
    cameraLockAndSecret(top);
    // The released lever falls at 2 per second, so from fully up it is back at 0 after half a
    // second.
    if (!held(leverStartRotator)) stateOffset(leverStartRotator, -2 * LevelTime::deltaTime, true);
    if (!held(goBackUpLever)) stateTowards(goBackUpLever, 0, 1);
    if (doorBig1->current > 0.85f) {
        stampNow(doorBig1, 1, 0);
        leverStartRotator->usable = false;
    }
    puzzleResults();
    if (waitForTimer(dEnableBackButton, 7, true)) {
        // Relies on the newest record being the one cameraFlight pushed, which is why the back
        // button was hidden meanwhile. Its return path is replaced by a very short one, so going
        // back does not retrace the whole flight.
        CameraControls::EscapeCamera& record = CameraControls::cameraStack.back();
        record.viaBack = {camPlatforms2};
        record.distance = record.distanceOriginal = 0.02f;
        if (InGameUI::backButton) InGameUI::backButton->setActive(true);
    }
    cartStep(top);
    riseTracks();
    developerKey();
    if (!cartInitialMoved) rotateTracks(leverStartRotator2, roPlatformStart);
    rotateTracks(rotatorPlatformList, roPlatformList);
    rotateTracks(platforms2rotatorList, ro2PlatformList);
    // Both levers must be committed above 0.9. releasedPast helps here: a lever let go beyond 0.6
    // is stamped towards 1 and so gets there by itself.
    if (!wasStamped(gateTemple2) && lever1Gate1->commited > 0.9f && lever2Gate1->commited > 0.9f) {
        stampNow(gateTemple2, 1, 0);
        solveQuest(Quest::OpenTempleGate);
    }
    moveElevator();
    // Repeated on every update so that the effect also returns after a restore, when the tap that
    // placed the key is not replayed.
    keepPortalEffectLit(portalKeyPlaced);
}

// A solved puzzle stays solved, so each block is guarded by the stamp on the door it opens.
// Without that guard the reward and its camera move would start again on every update.
void Level60::puzzleResults() {
    if (!wasStamped(puzzle2Hider) && slide1->isSolved()) {
        reward({.door = puzzle2Hider,
                .doorDelay = 1,
                .camera = camPuzzle1Action,
                .duration = 1,
                .delay = 0.2f,
                .transition = 1.2f,
                .quest = Quest::SolveSlide1});
    }
    if (!wasStamped(doorBig0) && slide2->isSolved()) {
        reward({.door = doorBig0,
                .doorDelay = 0.9f,
                .camera = camPuzzle2Action,
                .duration = 1.2f,
                .delay = 0.5f,
                .quest = Quest::SolveSlide2,
                .opens = {cart}});
    }
    // No reward camera is used here: the door is stamped directly and the player is taken back
    // from the puzzle, whose zoom is then closed.
    if (!wasStamped(puzzleDoor1) && rot1->isSolved()) {
        stampNow(puzzleDoor1, 1, 0.25f);
        bigDoor1Zoom->usable = false;
        CameraControls::popCamera();
        solveQuest(Quest::SolveRotation1);
    }
    if (!wasStamped(temple1p2Blocker) && rot2->isSolved()) {
        reward({.door = temple1p2Blocker,
                .doorDelay = 0.5f,
                .camera = camRightTemple1,
                .duration = 1.6f,
                .quest = Quest::SolveRotation2});
    }
    // Two doors open at once, so they are stamped directly and the reward only shows them. The
    // quest is left for onTap, when the key behind them is taken.
    if (!wasStamped(handleDoor1) && rot3->isSolved()) {
        stampAll({handleDoor1, handleDoor2}, 1, 0.5f);
        reward({.camera = camActionItem, .duration = 1.6f});
    }
    // The guard watches ladderDoor1, while the reward stamps laddersRise. The doors start after
    // 0.5 and the ladders after 1, so the way is clear when they rise; that second stamp opens the
    // ladder zoom.
    if (!wasStamped(ladderDoor1) && slide3->isSolved()) {
        stampAll({ladderDoor1, ladderDoor2}, 1, 0.5f);
        reward({.door = laddersRise,
                .doorDelay = 1,
                .camera = camTemple2Action,
                .duration = 2,
                .delay = 0.2f,
                .quest = Quest::SolveSlide3});
    }
}

// A rising track follows its handle up, and sinks again when let go, until it has passed the mark and stays.
void Level60::riseTracks() {
    // Handles and tracks are matched by index, and the quest below depends on it too: index 0 is
    // the first track, any other the second.
    for (std::size_t i = 0; i < riserTrackHandleList.size(); ++i) {
        Element* handle = riserTrackHandleList[i];
        Element* track = risingPlatformList[i];
        if (!held(handle)) {
            stateTowards(handle, 0, 1);
            if (!wasStamped(track)) stateTowards(track, 0, 1);
        } else if (handle->current > 0.1f && !wasStamped(track)) {
            // The track climbs at a fixed 1 per second whenever the handle is above 0.1, however
            // far it is pulled. From 0 it passes 0.8 after about 0.8 seconds, and the stamp then
            // exempts it from sinking.
            stateOffset(track, LevelTime::deltaTime, true);
            if (track->current > 0.8f) {
                stampNow(track, 1, 0);
                solveQuest(i == 0 ? Quest::RiseTrack1 : Quest::RiseTrack2);
            }
        }
    }
}

// A developer's shortcut: O makes the cart usable and opens the doors on its way.
void Level60::developerKey() {
    // The stamps are the same ones puzzleResults tests, so for doors opened this way the rewards
    // and their quests no longer run.
    if (!Input::wentDown(Key('O'))) return;
    stampAll({temple1p2Blocker, doorBig1, cart}, 1, 0);
    cart->usable = true;
    stampAll({ladderDoor1, ladderDoor2, laddersRise}, 1, 0);
}

// The elevator climbs or sinks while its lever is held to one side; let go, the lever returns to the middle.
void Level60::moveElevator() {
    if (!held(leverElevator)) {
        moveTowardsHotspot(leverElevator, hotspot3[1], LevelTime::deltaTime);
        return;
    }
    // Between 0.4 and 0.6 the elevator stands still, which keeps small movements about the middle
    // from starting it. At 0.2 per second a full climb from 0 to 1 takes 5 seconds.
    if (leverElevator->current > 0.6f) stateOffset(elevator, 0.2f * LevelTime::deltaTime, true);
    if (leverElevator->current < 0.4f) stateOffset(elevator, -0.2f * LevelTime::deltaTime, true);
}

// The fields carry no names, so their order is the format: a field inserted or moved shifts
// everything after it in blocks already stored.
void Level60::fields(SaveBlock& block) {
    for (std::optional<SlidePuzzle>* slide : {&slide1, &slide2, &slide3}) (*slide)->fields(block);
    for (std::optional<JoinedRotationPuzzle>* rot : {&rot1, &rot2, &rot3}) (*rot)->fields(block);
    block.field(cartInitialMoved);
    // The waypoint goes through a local and is assigned only after the check below. The route has
    // to come before that check, as its length sets the limit: a route of 20 points admits 0 to
    // 19.
    int wp = currentCartWP;
    block.field(wp);
    block.choice(currentCartRoute, Route::B);
    // The target must lie on the route that was read with it.
    block.require(wp >= 0 && wp < int(routeList(currentCartRoute).size()), "the cart's waypoint is off its route");
    currentCartWP = wp;
    block.fields(camInsideCartPastFrameRot, camInsideCartPastFramePos);
    block.array(docks);
    block.fields(slowDownForDock, cameraRotateAnimationShown);
    block.fields(dEnableBackButton, portalGateUsable);
    // The bounds are part of the rule for this state: a new falling stage needs a higher limit
    // here, or its saved value falls outside the range.
    block.ranged(cartFallingState, 0, 2);
    block.fields(secretLookingAtHint, questCartSet);
    block.ranged(lastMove, -1, 1);
}

} // namespace tolvane
