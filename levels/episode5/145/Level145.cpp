#include "levels/episode5/145/Level145.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;
/// The circles, the slabs' buttons and their resets go down in a third of a second and come back in half of one.
constexpr float PressSpeed = 3, SpringSpeed = 2, CircleSpeed = 2;
/// Gear buttons travel in a third of a second, the door's and the panel's last buttons in a quarter.
constexpr float ChoiceSpeed = 3, ButtonSpeed = 4;
/// Lit targets and the receiver light or darken in a third of a second.
constexpr float LightSpeed = 3;
/// The temple turns a quarter in 1.25 s.
constexpr float TempleSpeed = 0.2f;

/// A slab of circles under a sliding blocker: a press of its button flips every circle that the blocker leaves bare.
struct Slab {
    Element* blocker;
    std::span<const Hotspot> stops;
    const ElementList& circles;
    Element* button;
    Element* reset;
    std::span<const int> correct;
    /// Where the blocker stands, in stops: counted from its far end where the value rises towards the circles' start.
    bool countsFromTheTop;
    /// The circles that a blocker at stop p covers are those whose number plus one of these offsets is p.
    int firstOffset, lastOffset;

    float position() const {
        const float steps = float(stops.size() - 1);
        return (countsFromTheTop ? 1 - blocker->current : blocker->current) * steps;
    }
    bool covers(int circle) const {
        const float p = position();
        for (int offset = firstOffset; offset <= lastOffset; ++offset)
            if (LevelBase::closeEnough(p, float(circle + offset))) return true;
        return false;
    }
    bool solved() const {
        for (std::size_t i = 0; i < circles.size(); ++i)
            if (!LevelBase::closeEnough(circles[i]->current, float(correct[i]))) return false;
        return true;
    }
};

/// Every gear stands at its number of quarter turns.
bool gearsAt(const ElementList& gears, std::span<const int> quarters) {
    for (std::size_t i = 0; i < gears.size(); ++i)
        if (!LevelBase::closeEnough(gears[i]->current * 4, float(quarters[i]))) return false;
    return true;
}

bool isOneOfTheRests(float target) {
    return target == 0 || target == 0.25f || target == 0.5f || target == 0.75f;
}

} // namespace

PortalEnding Level145::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

void Level145::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType(camTempleIn, CameraType::LookX100);
    setCameraType(camTempleIn2, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until its key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level145::initState() {
    templeTarget = 0;
    buttonPressTime = 1;
    laserGridNextIndex = 0;
    note3LastHitTime = 0;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots8 = regularHotspots(8);
}

void Level145::arrange() {
    setUsable({zoomPortal1, zoomPortal2, zoomTemple, zoomTemple2, zoomTempleIn, zoomTempleIn2}, false);
    setVisible({PortalKeyPlaced, keyPlaced, LaserHandlePlaced}, false);
    setUsable({PortalKeyPickUp, keyPickUp, LaserTargetHandlePickUp, Axe}, false);
    setHighlight(ButtonI2_List, 1);
    setHighlight(ButtonResetPList, 1);
    setHighlight(ButtonPList, 1);
    for (const ElementList* circles : {&P1Circle_List, &P2Circle_List, &P3Circle_List}) setHighlight(*circles, -0.8f);
    setHighlight(ButtonDoor, 1);
    setHighlight(LaserBallTarget_List, -0.8f);
    setHighlight(LaserVTarget, -0.8f);
    // The wheel turns round and round; it takes hold only once the key is in.
    SpinnerHandle->usable = false;
    SpinnerHandle->repeatMode = RepeatMode::Repeat;
    setAxis({KeyGear1, KeyGear2, Key2Gear_0, Key2Gear_2}, Vec3::forward, RepeatMode::Repeat);
    setAxis(Key2Gear_1, Vec3::back, RepeatMode::Repeat);
    setAxis(LaserVTargetPad, Vec3::up, RepeatMode::Repeat);
    // The upper-right slab waits for the upper-left one.
    setUsable({P2Blocker, ButtonP2, ButtonResetP2}, false);
    laserBeam2->visible = false;
    laserBeam1->laserMaxLength = laserBeam2->laserMaxLength = 10000;
    LaserVertical->gameObject->setLocalEulerAngles({0, 15, 0});
    note2->usable = false;
    setHighlight({SwitchSide1Hint, SwitchSide2Hint}, -0.8f);
    setVisible({note3Pedastal, note3}, false);
}

void Level145::initSounds() {
    for (Element* door : {SpinnerDoor1, SpinnerDoor2, Door, Door2})
        door->soundSlide = soundOnce(AudioLib::dragL, Near, Far, 0.7f);
    for (Element* part :
         {SpinnerHandle, LaserHandlePlaced, LaserVertical, P1Blocker, P2Blocker, P3Blocker, KeyLock, PortalKeyPlatform,
          Handle1, Handle2, HandleI2_3, LaserBall, LaserBallStand, AxeHolderLock, HandleLock0})
        part->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.7f);
    for (Element* door : {PuzzleSlabDoorL, PuzzleSlabDoorR})
        door->soundSlide = soundOnce(AudioLib::smallDoorWood, Near, Far);
    Temple->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere, 0.7f);
    LaserHandlePlaced->soundActivate = soundOnce(AudioLib::woodPlace, Near, Far);
    for (const ElementList* buttons : {&ButtonI2_List, &ButtonPList, &ButtonResetPList})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    for (Element* support : {PlankSupport1_1, PlankSupport2_1})
        support->soundActivate = soundOnce(AudioLib::stonePillarsHitCrash2, Near, Far);
    for (Element* emitter : {LaserVertical, LaserBall})
        emitter->soundLoop = loopingSound(AudioLib::laserLoop, 5, 25, 0.3f);

    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, AudioLib::sandW),
        CameraPairSound::steps(camMain, camRotator, AudioLib::sandW),
        CameraPairSound::steps(camRotator, camTemple, AudioLib::sandW),
        CameraPairSound::steps(camMain, camTemple, AudioLib::sandW),
        CameraPairSound::steps(camMain, camTemple2, AudioLib::sandW),
        CameraPairSound::steps(camTemple, camTempleIn, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn, camLaserTarget1, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn, camLaser1, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn, camSlabP1, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn, camSlabP2, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn, camPortalKey, AudioLib::woodW),
        CameraPairSound::steps(camRotator, camTemple2, AudioLib::woodW),
        CameraPairSound::steps(camTemple2, camTempleIn2, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn2, camLaserBall, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn2, camSlabP3, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn2, camSlabI2, AudioLib::woodW),
        CameraPairSound::steps(camTempleIn2, camLaserBallHint, AudioLib::woodW),
        CameraPairSound::steps(camRotator, camPortal, AudioLib::woodW),
        CameraPairSound::steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

// Drags

void Level145::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    // The up-side door opens on the release that leaves it past its middle, and then runs open by itself.
    if (Door->focused) {
        stateOffset(Door, d.y * 0.4f, commit);
        if (Door->commited > 0.45f && stampNow(Door, 1, 0)) {
            Door->usable = false;
            zoomTempleIn->usable = true;
        }
    }
    for (const auto& [blocker, gain] :
         {std::pair{P1Blocker, -0.4f}, std::pair{P2Blocker, -0.4f}, std::pair{P3Blocker, 0.4f}})
        if (blocker->focused) stateOffset(blocker, d.y * gain, commit);
    if (LaserVertical->focused) stateOffset(LaserVertical, d.y * 0.8f, commit);
    // One drag swings the ball on both of its axes.
    if (LaserBall->focused) {
        stateOffset(LaserBall, d.y * -0.7f, commit);
        stateOffset(LaserBallStand, d.x * -0.7f, commit);
    }
    if (SpinnerHandle->focused) dragRotate(type, SpinnerHandle, true, -1, 20);
    if (Handle1->focused) stateOffset(Handle1, d.x * -0.4f, commit);
    if (Handle2->focused) stateOffset(Handle2, d.x * 0.4f, commit);
    if (HandleI2_3->focused) stateOffset(HandleI2_3, d.x * 0.3f, commit);
    // The receiver turns under a beam that stays where it is, so the beam is cast again.
    if (LaserHandlePlaced->focused) {
        stateOffset(LaserHandlePlaced, d.y * -0.3f, commit);
        CameraControls::invalidateLaserCache();
    }
}

// Frames

void Level145::onUpdate() {
    portalEnding().update();
    chooseTheFirstGear();
    runSlabs();
    swingTheBeam();
    followTheWheel();
    settleTheTemple();
    turnTheDoorGears();
    turnThePanelGear();
    checkThePanelGears();
    runTheGrid();
    timeTheHiddenHint();
}

// At the very first frame the panel's first gear is chosen; a restored panel keeps the choice its buttons show.
void Level145::chooseTheFirstGear() {
    if (wasStamped(ButtonI2_1)) return;
    stampNow(ButtonI2_1, ChoiceSpeed, 0);
    stampNow(ButtonI2_2, -ChoiceSpeed, 0);
    stampNow(ButtonI2_3, -ChoiceSpeed, 0);
}

void Level145::runSlabs() {
    const Slab slabs[] = {
        {P1Blocker, hotspots2, P1Circle_List, ButtonP1, ButtonResetP1, upLeftPuzzleCorrect, true, 0, 0},
        {P2Blocker, hotspots2, P2Circle_List, ButtonP2, ButtonResetP2, upRightPuzzleCorrect, true, -1, 0},
        {P3Blocker, hotspots8, P3Circle_List, ButtonP3, ButtonResetP3, downLeftPuzzleCorrect, false, 1, 3},
    };
    for (const Slab& slab : slabs) {
        if (!slab.blocker->focused)
            moveTowardsHotspot(slab.blocker, pickHotspot(slab.blocker, slab.stops), LevelTime::deltaTime);
        if (closeEnough(slab.button->current, 1) && stampNow(slab.button, -SpringSpeed, 0))
            for (int i = 0; i < int(slab.circles.size()); ++i) {
                Element* circle = slab.circles[std::size_t(i)];
                if (!slab.covers(i)) stampNow(circle, closeEnough(circle->current, 0) ? CircleSpeed : -CircleSpeed, 0);
            }
        if (closeEnough(slab.reset->current, 1) && stampNow(slab.reset, -SpringSpeed, 0))
            stampAll(slab.circles, -CircleSpeed);
    }
    if (slabs[0].solved() && stampOnce(PuzzleSlabDoorL, 1, 1)) {
        stampNow(PuzzleSlabDoorR, 1, 1);
        setUsable({P2Blocker, ButtonP2, ButtonResetP2}, true);
        solveQuest(Quest::SolveUpLeftPuzzle);
        CameraControls::showActionCamera(camSlabP1Cinema, 1.5f, 0.5f, 0.5f);
    }
    if (slabs[1].solved() && stampOnce(KeyLock)) keyPickUp->usable = true;
    if (slabs[2].solved() && stampOnce(AxeHolderLock)) Axe->usable = true;
}

// The beam swings 7.5 degrees either way; held on the receiver until it is fully lit, it frees the quarter turns.
void Level145::swingTheBeam() {
    LaserVertical->gameObject->setLocalEulerAngles({0, (0.5f - LaserVertical->current) * 15, 0});
    const bool raised = !closeEnough(LaserHandlePlaced->current, 0);
    if (laserBeam1->laserHit == LaserVTarget && raised) {
        stampNow(LaserVTarget, LightSpeed, 0);
        if (!wasStamped(SwitchSide1) && closeEnough(LaserVTarget->current, 1)) {
            stampNow(SwitchSide1, 1, 0.5f);
            stampNow(SwitchSide2, 1, 0.5f);
            CameraControls::showActionCamera(camRotator, 2, 0, 0.5f);
            solveQuest(Quest::SolveUpLaserPuzzle);
        }
    } else {
        stampNow(LaserVTarget, -LightSpeed, 0);
    }
    stateSet(LaserVTargetPad, LaserHandlePlaced->current * 0.5f, true);
    // The receiver is raised once the placed handle has turned it off its rest.
    if (LaserHandlePlaced->visible && raised) solveQuest(Quest::PlaceHandle_RaiseReceiver);
}

void Level145::followTheWheel() {
    if (SpinnerHandle->focused) return;
    const bool quarters = wasStamped(SwitchSide1);
    moveTowardsHotspot(SpinnerHandle, pickHotspot(SpinnerHandle, quarters ? hotspots4 : hotspots2),
                       LevelTime::deltaTime * 0.5f);
    const float wheel = SpinnerHandle->current;
    const auto newTarget = [&](float rest, bool open) {
        return open && closeEnough(wheel, rest) && !closeEnough(templeTarget, rest);
    };
    float target = -1;
    if ((closeEnough(wheel, 0) || closeEnough(wheel, 1)) && !closeEnough(templeTarget, 0))
        target = 0;
    else if (newTarget(0.5f, true))
        target = 0.5f;
    else if (newTarget(0.25f, quarters))
        target = 0.25f;
    else if (newTarget(0.75f, quarters))
        target = 0.75f;
    if (target < 0) return;
    templeTarget = target;
    // The turn runs from wherever the temple stands, and its bound stops it exactly at the rest.
    const bool forward = Temple->current < target;
    if (forward)
        boundsSet(Temple, 0, target);
    else
        boundsSet(Temple, target, 1);
    unstamp(Temple);
    stampNow(Temple, forward ? TempleSpeed : -TempleSpeed, 0);
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 1.5f, 0, 0.5f);
}

void Level145::settleTheTemple() {
    moveTowardsHotspot(Temple, pickHotspot(Temple, hotspots4), LevelTime::deltaTime * TempleSpeed);
    const float at = Temple->current;
    zoomTemple->usable = closeEnough(at, 0);
    zoomTemple2->usable = closeEnough(at, 0.5f);
    zoomPortal1->usable = closeEnough(at, 0.25f);
    zoomPortal2->usable = closeEnough(at, 0.75f);

    const bool arrived = closeEnough(at, templeTarget);
    const bool quarter = closeEnough(templeTarget, 0.25f) || closeEnough(templeTarget, 0.75f);
    if (quarter && arrived) {
        stampAll(TempleStair_List, 3);
        stampNow(PortalBridge, 1, 0);
    } else {
        stampAll(TempleStair_List, -5);
        stampNow(PortalBridge, -1, 0);
    }
    if (arrived && closeEnough(templeTarget, 0.5f)) solveQuest(Quest::PlaceKey_TurnTempleDown);

    if (!arrived) return;
    const Element* hint = closeEnough(templeTarget, 0.25f)   ? SwitchSide1Hint
                          : closeEnough(templeTarget, 0.75f) ? SwitchSide2Hint
                                                             : nullptr;
    if (!hint) return;
    // Where its side's hint is lit, the third note's pedestal stands in the portal's place.
    const bool lit = wasStamped(hint);
    Portal->visible = !lit;
    note3Pedastal->visible = lit;
    if (!wasStamped(note3Pedastal)) note3->visible = lit;
}

void Level145::turnTheDoorGears() {
    for (Element* handle : {Handle1, Handle2})
        if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspots4), LevelTime::deltaTime);
    stateSet(KeyGear1, Handle1->current, true);
    stateSet(KeyGear2, Handle2->current, true);
    ButtonDoor->usable = gearsAt(KeyGearList, gearsCorrect1);
}

Element* Level145::chosenGear() {
    for (std::size_t i = 0; i < Key2Gear_List.size(); ++i) {
        const Element* button = ButtonI2_List[i + 1];
        if (!closeEnough(button->current, 0) && button->direction > 0) return Key2Gear_List[i];
    }
    return nullptr;
}

// Just after a choice the handle goes to where the chosen gear stands; after that it drives the gear.
void Level145::turnThePanelGear() {
    const bool driving = Time::now() > buttonPressTime;
    HandleI2_3->usable = driving;
    Element* gear = chosenGear();
    if (!HandleI2_3->focused) {
        if (driving)
            moveTowardsHotspot(HandleI2_3, pickHotspot(HandleI2_3, hotspots4), LevelTime::deltaTime);
        else if (gear)
            moveTowardsHotspot(HandleI2_3, pickHotspot(gear, hotspots4), LevelTime::deltaTime * 3);
    }
    if (driving && gear) stateSet(gear, HandleI2_3->current, true);
}

void Level145::checkThePanelGears() {
    ButtonI2_0->usable = gearsAt(Key2Gear_List, gearsCorrect2);
}

// The beam must visit the targets in the grid's order; one out of order lights and counts for nothing, and only a swing
// of the ball into the outer tenth of either axis puts the lights out and starts again.
void Level145::runTheGrid() {
    laserBeam2->visible = closeEnough(laserBeam2->current, 1);
    LaserBall->gameObject->setLocalEulerAngles(
        {(0.5f - LaserBall->current) * 30 - 2.5f, 0, (0.5f - LaserBallStand->current) * 30 + 90});
    constexpr int Last = int(std::size(laserGridCorrect)) - 1;
    for (int l = 0; l < int(LaserBallTarget_List.size()); ++l) {
        Element* target = LaserBallTarget_List[std::size_t(l)];
        if (laserBeam2->laserHit != target) continue;
        stampNow(target, LightSpeed, 0);
        if (l != laserGridCorrect[laserGridNextIndex]) continue;
        if (laserGridNextIndex < Last) {
            ++laserGridNextIndex;
        } else if (!wasStamped(HandleLock0) && !wasStamped(HandleLock1)) {
            stampNow(HandleLock0, 1, 1);
            stampNow(HandleLock1, 1, 1);
            LaserTargetHandlePickUp->usable = true;
            CameraControls::showActionCamera(camLaserBallHint, 1.5f, 0.5f, 0.5f);
        }
    }
    const auto outer = [](const Element* axis) { return axis->current < 0.1f || axis->current > 0.9f; };
    if (outer(LaserBall) || outer(LaserBallStand)) {
        stampAll(LaserBallTarget_List, -LightSpeed);
        laserGridNextIndex = 0;
    }
}

// Released, the wheel snaps to a stop, so only a hand holding it inside the window keeps it there.
void Level145::timeTheHiddenHint() {
    const float wheel = SpinnerHandle->current;
    if (wheel < 0.8f || wheel > 0.9f) note3LastHitTime = LevelTime::time;
    if (LevelTime::time <= note3LastHitTime + HiddenHintHold || wasStamped(SwitchSide1Hint) ||
        wasStamped(SwitchSide2Hint))
        return;
    stampNow(closeEnough(templeTarget, 0.75f) ? SwitchSide1Hint : SwitchSide2Hint, 4, 0);
}

// Taps

void Level145::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey, Quest::UseAxe_GetPortalKey);
    pickUp(keyPickUp, Items::Key, Quest::SolveUpRightPuzzle_GetKey);
    pickUp(LaserTargetHandlePickUp, Items::Handle, Quest::SolveDownLaserPuzzle_GetHandle);
    pickUp(Axe, Items::Axe, Quest::SolveDownLeftPuzzle_GetAxe);
    useItems();
    pressSlabButtons();
    pressDoorAndGearButtons();
    tapNotes();
}

void Level145::useItems() {
    portalEnding().placeKey(Quest::TurnTempleMiddle_PlacePortalKey);
    // The key in the wheel's socket opens the wheel's doors and lets the wheel be turned.
    if (placeItem(Items::Key, keyBase, keyPlaced)) {
        stampAll({SpinnerDoor1, SpinnerDoor2});
        SpinnerHandle->usable = true;
    }
    placeItem(Items::Handle, HandleSlot, LaserHandlePlaced);
    cutPlankSupport();
}

// Each blow of the axe cuts one support; with both cut the portal key's platform comes down and the axe is spent.
void Level145::cutPlankSupport() {
    if (!usingItem(Items::Axe)) return;
    Element* other = nullptr;
    if (PlankSupport1Target->hit) {
        stampAll({PlankSupport1_1, PlankSupport1_2}, 1.5f);
        PlankSupport1Target->usable = false;
        other = PlankSupport2Target;
    } else if (PlankSupport2Target->hit) {
        stampAll({PlankSupport2_1, PlankSupport2_2}, 1.5f);
        PlankSupport2Target->usable = false;
        other = PlankSupport1Target;
    }
    if (!other || other->usable) return;
    stampNow(PortalKeyPlatform, 1.5f, 0);
    PortalKeyPickUp->usable = true;
    CameraControls::removeUsedItem();
}

// A slab's button and its reset each go down only while both rest.
void Level145::pressSlabButtons() {
    for (std::size_t i = 0; i < ButtonPList.size(); ++i) {
        Element* button = ButtonPList[i];
        Element* reset = ButtonResetPList[i];
        const bool resting = closeEnough(button->current, 0) && closeEnough(reset->current, 0);
        if (!resting) continue;
        if (button->focused)
            stampNow(button, PressSpeed, 0);
        else if (reset->focused)
            stampNow(reset, PressSpeed, 0);
    }
}

void Level145::pressDoorAndGearButtons() {
    if (ButtonDoor->focused && !wasStamped(Door2)) {
        stampNow(ButtonDoor, ButtonSpeed, 0);
        stampNow(Door2, 1, 0);
        zoomTempleIn2->usable = true;
        solveQuest(Quest::SolveDownDoorPuzzle);
    }
    // A choice lights its own button and puts out the other two.
    for (std::size_t chosen = 1; chosen < ButtonI2_List.size(); ++chosen) {
        if (!ButtonI2_List[chosen]->focused) continue;
        for (std::size_t other = 1; other < ButtonI2_List.size(); ++other)
            stampNow(ButtonI2_List[other], other == chosen ? ChoiceSpeed : -ChoiceSpeed, 0);
        buttonPressTime = Time::now() + GearChoiceTime;
        break;
    }
    if (ButtonI2_0->focused && !wasStamped(laserBeam2)) {
        stampNow(ButtonI2_0, ButtonSpeed, 0);
        stampNow(laserBeam2, 1, 0);
        CameraControls::showActionCamera(camLaserBall, 1, 0.5f, 0.5f);
        solveQuest(Quest::SolveDownRightPuzzle);
    }
}

void Level145::tapNotes() {
    if (note2wall->focused) {
        stampNow(note2wall, 2, 0);
        note2wall->usable = false;
        note2->usable = true;
    }
    if (note3->focused) stampNow(note3Pedastal, 1, 0);
}

void Level145::fields(SaveBlock& block) {
    block.field(templeTarget);
    block.require(isOneOfTheRests(templeTarget), "the temple turns to no rest");
    block.field(buttonPressTime);
    // The application's clock begins again with the program: a choice of gear made in an earlier run waits no longer
    // than a fresh one.
    if (block.loading()) buttonPressTime = std::min(buttonPressTime, Time::now() + GearChoiceTime);
    block.ranged(laserGridNextIndex, 0, int(std::size(laserGridCorrect)) - 1);
    block.field(note3LastHitTime);
}

} // namespace tolvane
