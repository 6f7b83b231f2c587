#include "levels/episode2/29/Level29.h"

#include "core/SaveBlock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/PushButtons.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

using L = Level29;

Sound once(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
           float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, minDistance, maxDistance, 1.0f);
}

Ref<ParticleSystem> particlesOf(std::string_view path) {
    const SceneObject* object = SceneObject::find(path);
    return object ? object->get<ParticleSystem>() : nullptr;
}

/// What one side of the gorge is made of: its fall, the wheel's figures that start it, its bridge and its effects.
struct Side {
    Element *water, *firstLogZoom, *soundCarrier, *actionCamera;
    std::span<const L::WheelMask> masks;
    QuestName quest;
    std::array<Ref<ParticleSystem>, 2>& particles;
    float& slowdownTimer;
};

Side side(bool right) {
    if (right)
        return {L::waterRight,
                L::firstLogRZoom,
                L::waterfallGO1,
                L::camRightLogsAction,
                L::rightFallMasks,
                L::Quest::SolveRightPuzzle,
                L::pParticlesWaterfallRight,
                L::waterfallRightSlowdownTimer};
    return {L::waterLeft,
            L::firstLogZoom,
            L::waterfallGO2,
            L::camLeftLogsAction,
            L::leftFallMasks,
            L::Quest::SolveLeftPuzzle,
            L::pParticlesWaterfallLeft,
            L::waterfallLeftSlowdownTimer};
}

/// The loose logs of each bridge, where each is caught in line, and the step that it opens.
struct Log {
    Element*& log;
    Element*& nextStep;
    float inLineFrom;
    float gain;
};

template <std::size_t Count>
bool showsAny(std::span<Element* const> buttons, std::span<const L::Mask<Count>> masks) {
    return std::ranges::any_of(masks, [&](const L::Mask<Count>& mask) { return L::IsCorrect(buttons, mask); });
}

} // namespace

void Level29::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    hotspots6 = regularHotspots(6);
    hotspots16 = regularHotspots(16);
    setCameraType({camliftMain, camMiddle}, CameraType::LookX100);

    for (std::size_t i = 0; i < rightTemplePuzzleList.size(); ++i) {
        Element* ring = rightTemplePuzzleList[i];
        CameraControls::setElementAxis(ring, {1, 0, 0}, RepeatMode::Repeat);
        stateSet(ring, i % 2 == 0 ? RightRingsStartEven : RightRingsStartOdd, true);
    }
    setAxis(leftTemplePuzzleList, {1, 0, 0}, RepeatMode::Repeat);
    camMain->cameraType = CameraType::LookX50;
    setAxis({hintStartLeft, hintStartRight}, {0, 1, 0}, RepeatMode::Repeat);
    setAxis(empGearPuzzle, {0, -1, 0}, RepeatMode::Repeat);

    setVisible({thirdLogZoom, secondLogZoom, thirdLogRZoom, secondLogRZoom}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camFinishLevel,
                                        Items::PortalKey);
    portalEnding.init();
    setUsable({Portal, note2, note3}, false);
    setVisible({zadnji, prednji, floor4Zoom, item_portalKeyPlaced}, false);
    setHighlight(bList, 2);
    setHighlight(blList, 2);
    floors = {floor2Zoom, floor3Zoom, floor4Zoom};
    setUsable({firstLogRZoom, firstLogZoom, rightZiplineSlider}, false);
    setVisible({ziplineSliderPlaceHolder, rightZiplineSliderHandlePosition, ziplineHit}, false);
    liftTimer = -1;
    floor = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) stateSet(leftTemplePuzzleList[i], LeftRingsStart[i], true);
    CameraControls::cameraDistanceThreshold = 75;

    pParticlesWaterfallLeft = {particlesOf("Waterfall33/Particle System"),
                               particlesOf("Waterfall33/Particle System (1)")};
    pParticlesWaterfallRight = {particlesOf("Waterfall33 (1)/Particle System"),
                                particlesOf("Waterfall33 (1)/Particle System (1)")};
    // The falls are dry until the wheel starts them; a scene that lost one loses only the sight.
    for (auto* pair : {&pParticlesWaterfallLeft, &pParticlesWaterfallRight})
        for (const Ref<ParticleSystem>& particles : *pair)
            if (particles) particles->stop();
    waterfallRightSlowdownTimer = waterfallLeftSlowdownTimer = -1;
    fallShown = {};

    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level29::initSounds() {
    hintStartLeft->soundSlide = once(AudioLib::stoneCaseSlide, 10, 30);
    hintStartRight->soundSlide = once(AudioLib::stoneCaseSlide, 10, 35);
    for (const ElementList* panel : {&bList, &blList})
        for (Element* button : *panel) button->soundActivate = once(AudioLib::stoneClick);
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    leftZiplineSlider->soundSlide = once(AudioLib::gear);
    gearPuzzle->soundSlide = once(AudioLib::stoneSlide);
    for (Element* ring : leftTemplePuzzleList) ring->soundSlide = once(AudioLib::gear);
    leftPuzzleRiser->soundSlide = once(AudioLib::stoneSlide);
    leftTempleRiser->soundSlide = once(AudioLib::stoneCaseSlide);
    ziplinePickUp->soundActivate = once(AudioLib::stoneDrop);
    for (Element* log : {logLeft3, logLeft2, logRight3, logRight2}) log->soundSlide = once(AudioLib::moveLogsWater);
    for (Element* ring : rightTemplePuzzleList) ring->soundSlide = once(AudioLib::gear);
    rightTempleRiser->soundSlide = once(AudioLib::stoneCaseSlide);
    rightZiplineSliderHandlePosition->soundActivate = once(AudioLib::stoneClickShort);
    rightZiplineSlider->soundSlide = once(AudioLib::gear);
    for (Element* cable : {ziplineRight, ziplineLeft}) cable->soundActivate = once(AudioLib::cable);
    ziplineSliderPlaceHolder->soundActivate = once(AudioLib::putSliderOnCable);
    lift->soundSlide = Sound(AudioLib::hugeStoneSlide, true, 500, 500, 1.0f);
    handle->soundSlide = once(AudioLib::lever);
    doorPortal->soundSlide = once(AudioLib::hugeStoneSlide);

    constexpr auto walk = &CameraPairSound::steps;
    initMovementSounds({
        walk(nullptr, camMain, AudioLib::grassWalk),
        walk(camMain, camStartLeft, AudioLib::grassWalk),
        walk(camMain, camStartRigt, AudioLib::grassWalk),
        walk(camMain, camMiddle, AudioLib::grassRun),
        walk(camMiddle, camRightLogs, AudioLib::stoneGrassRun),
        walk(camMiddle, camTearPuzzle, AudioLib::grassWalk),
        walk(camMiddle, camLeftLogs, AudioLib::stoneGrassWalk),
        walk(camMiddle, camZiplineOverview, AudioLib::grassWalk),
        walk(camZiplineOverview, camZipline, AudioLib::stoneWalk),
        walk(camZiplineOverview, camZiplineLeft, AudioLib::stoneWalk),
        walk(camZiplineOverview, camZiplineRight, AudioLib::stoneWalk),
        walk(camLeftLogs, camLeftLogs2, AudioLib::logsOnWaterWalk),
        walk(camLeftLogs2, camLeftlogs3, AudioLib::logsOnWaterWalk),
        walk(camLeftlogs3, camLeftLogs4, AudioLib::logsOnWaterWalk),
        walk(camRightLogs, camRightLogs2, AudioLib::logsOnWaterWalk),
        walk(camRightLogs2, camRightLogs3, AudioLib::logsOnWaterWalk),
        walk(camRightLogs3, camRightLogs4, AudioLib::logsOnWaterWalk),
        walk(camLeftLogs4, camLeftTempleInside, AudioLib::stoneRun),
        walk(camRightLogs4, camRightTempleInside, AudioLib::stoneRun),
        walk(camZipline, camZiplineGo, AudioLib::stoneWalk),
        walk(camZiplineGo, camliftMain, AudioLib::stoneWalk),
        walk(camliftMain, camLiftHint, AudioLib::stoneWalk),
        walk(camliftMain, camHandle, AudioLib::stoneWalk),
        walk(camliftMain, camKeyRoom, AudioLib::stoneWalk),
        walk(camliftMain, camPortal, AudioLib::stoneWalk),
        walk(camliftMain, camLiftPuzzle, AudioLib::stoneWalk),
    });
}

// Touches

void Level29::onDrag(InteractionEventType type) {
    const bool end = type == InteractionEventType::DragEnd;
    for (Element* ring : rightTemplePuzzleList)
        if (ring->focused) dragRotate(type, ring, true, -1, 20);
    if (gearPuzzle->focused) stateOffset(gearPuzzle, CameraControls::difference.x * DialGain, end);
    if (handle->focused) stateOffset(handle, CameraControls::difference.x * LeverGain, end);
    // A bridge's logs move only on the water of a running fall.
    const Log logs[] = {
        {logLeft2, secondLogZoom, LogInLineFrom, LogGain},
        {logLeft3, thirdLogZoom, LeftThirdLogFrom, -LogGain},
        {logRight2, secondLogRZoom, LogInLineFrom, -LogGain},
        {logRight3, thirdLogRZoom, LogInLineFrom, LogGain},
    };
    for (const Log& log : logs) {
        const bool afloat = (log.log == logLeft2 || log.log == logLeft3 ? firstLogZoom : firstLogRZoom)->usable;
        if (log.log->focused && afloat) stateOffset(log.log, CameraControls::difference.x * log.gain, end);
    }
    if (leftZiplineSliderHandlePosition->focused) dragRotate(type, leftZiplineSlider, true, -1, 20);
    if (rightZiplineSliderHandlePosition->focused) dragRotate(type, rightZiplineSlider, true, -1, 20);
}

void Level29::onTap() {
    if (item_portalKey->focused && CameraControls::takeItem(Items::PortalKey)) solveQuest(Quest::GetPortalKey);
    portalEnding.placeKey(Quest::UsePortalKey);
    // The handle and the trolley can be taken once their risers have lifted them out of the floor.
    if (handleItem->focused && wasStamped(rightTempleRiser) && CameraControls::takeItem(Items::Handle))
        solveQuest(Quest::GetHandle);
    if (noteRock->focused) {
        stampNow(noteRock, 1);
        note2->usable = true;
    }
    if (usingItem(Items::Handle) && sliderRightHit->hit) {
        sliderRightHit->usable = false;
        rightZiplineSlider->usable = true;
        rightZiplineSliderHandlePosition->visible = true;
        CameraControls::removeUsedItem();
    }
    if (ziplinePickUp->focused && wasStamped(leftTempleRiser) && CameraControls::takeItem(Items::Zipline))
        solveQuest(Quest::GetZipLine);
    // The tap that hangs the trolley does not also send it off: the next one does.
    if (ziplineHit->hit && ziplineSliderPlaceHolder->visible) {
        CameraControls::pushCamera(camZiplineGo);
        stampNow(ziplineSliderPlaceHolder, RideSpeed, RideDelay);
        solveQuest(Quest::UseZipLine);
        AudioPlayer::play2D(once(AudioLib::cableRide));
    }
    if (usingItem(Items::Zipline) && ziplineHit->hit) {
        ziplineSliderPlaceHolder->visible = true;
        CameraControls::removeUsedItem();
    }
    for (const ElementList* panel : {&bList, &blList})
        for (Element* button : *panel)
            if (button->focused) stampNow(button, button->current < 0.5f ? ButtonSpeed : -ButtonSpeed);
    followZooms(zooms);
    portalEnding.enterIfTapped();
}

// Frames

void Level29::onUpdate() {
    developerRide();
    const Element* view = CameraControls::getCurrentCamera();
    lockTheRide(view);
    releaseTheWheel(view);
    pullTheLever();
    windTheWinches();
    if (wasStamped(leftZiplineSlider) && wasStamped(rightZiplineSlider)) ziplineHit->visible = true;
    rideTimer();
    moveTheLift();
    startTheFall(true);
    placeTheLogs(true);
    placeTheLogs(false);
    startTheFall(false);
    settleTheFalls();
    showTheFalls();
    turnLeftTemple(view);
    turnRightTemple();
    stateOffset(hintStartLeft, -LevelTime::deltaTime * 0.1f, true);
    stateOffset(hintStartRight, LevelTime::deltaTime * 0.1f, true);
    openTheSecret();
    portalEnding.update();
}

// A developer's shortcut over the gorge: P sends the trolley off as though it had been hung and tapped, without the
// quest. Once the ride has begun it does nothing, lest the view be sent back onto a cable that has already been ridden.
void Level29::developerRide() {
    if (!Input::wentDown(Key('P')) || liftTimer != -1) return;
    ziplineSliderPlaceHolder->visible = true;
    CameraControls::pushCamera(camZiplineGo);
    stampNow(ziplineSliderPlaceHolder, RideSpeed, RideDelay);
}

// On the cable, and standing on the lift, there is no stepping back into the air; views entered from the lift lead
// back only to it.
void Level29::lockTheRide(const Element* view) {
    if (view == camliftMain || view == camZiplineGo)
        CameraControls::limitCameraStackFromHere();
    else
        CameraControls::unlockCameraStackLimit();
}

void Level29::releaseSilently(Elements buttons) {
    // A stone already up says nothing as it is let up, so that leaving the wheel clicks only what was pressed.
    for (Element* button : buttons) {
        if (button->current == 0 && !wasStamped(button))
            stampSilently(button, -ButtonSpeed);
        else
            stampNow(button, -ButtonSpeed);
    }
}

void Level29::releaseTheWheel(const Element* view) {
    if (view != camTearPuzzle) releaseSilently(bList);
}

// Held past its catch, the lever opens the portal's door; let go short of it, it springs back at twice its value a
// second, and never slower than a fifth of its travel.
void Level29::pullTheLever() {
    if (!handle->focused && !wasStamped(handle)) {
        stateOffset(handle, -2 * std::max(0.1f, handle->current) * LevelTime::deltaTime, true);
        return;
    }
    if (handle->current <= LeverHome || !stampNow(handle, 1)) return;
    reward({.door = doorPortal,
            .direction = 0.6f,
            .doorDelay = 0.5f,
            .camera = camPortalAction,
            .duration = 2,
            .quest = Quest::OpenPortalDoor});
    handle->usable = false;
    floor4Zoom->visible = true;
}

void Level29::windTheWinches() {
    struct Winch {
        Element *winch, *grip, *cable, *actionCamera;
    };
    for (const Winch& w :
         {Winch{leftZiplineSlider, leftZiplineSliderHandlePosition, ziplineLeft, camZiplineLeftAction},
          Winch{rightZiplineSlider, rightZiplineSliderHandlePosition, ziplineRight, camZiplineRightAction}}) {
        if (w.winch->commited <= WinchWound) continue;
        w.grip->usable = false;
        if (!stampNow(w.winch, 1)) continue;
        reward({.door = w.cable, .camera = w.actionCamera});
        if (w.winch == rightZiplineSlider) solveQuest(Quest::UseHandle);
    }
}

void Level29::rideTimer() {
    if (liftTimer == -1 && wasStamped(ziplineSliderPlaceHolder)) stampTimer(liftTimer);
    if (!waitForTimer(liftTimer, RideArrives, true)) return;
    CameraControls::pushCamera(camliftMain);
    liftTimer = -2;
}

void Level29::moveTheLift() {
    // The way off the lift shows while it stands on a stop; the top's only once the portal's door is open.
    const float at = lift->current;
    if (at == LiftStops[1])
        LiftArea(floor2Zoom);
    else if (at == LiftStops[2])
        LiftArea(floor3Zoom);
    else
        LiftArea(nullptr);
    if (at == LiftStops[3]) floor4Zoom->visible = wasStamped(doorPortal);

    for (int stop = 0; stop < int(stopMasks.size()); ++stop) {
        if (!checkButtonsTemplate(blList, stopMasks[stop])) continue;
        floor = stop;
        ResetLiftButtons();
        break;
    }
    stateTowards(lift, LiftStops[floor], LiftSpeed, true, true);
}

void Level29::startTheFall(bool right) {
    const Side s = side(right);
    if (!checkButtonsTemplate(bList, s.masks) || !stampNow(s.water, 1, 1.9f)) return;
    reward({.camera = s.actionCamera, .duration = 2, .quest = s.quest});
    stampTimer(s.slowdownTimer);
    stampAll(bList, -ButtonSpeed);
    s.firstLogZoom->usable = true;
    AudioPlayer::play2D(once(AudioLib::waterfallDrop));
    showTheFalls();
}

// A fall that has been started pours, and is heard, for the rest of the level: also in a level restored from its save,
// where only the water's stamp tells that it was started. One restored after it has settled pours at its settled pace.
void Level29::showTheFalls() {
    for (const bool right : {false, true}) {
        const Side s = side(right);
        if (!wasStamped(s.water)) continue;
        bool& shown = fallShown[right ? 1 : 0];
        if (!shown) {
            shown = true;
            for (const Ref<ParticleSystem>& particles : s.particles)
                if (particles && !particles->isEmitting()) particles->play();
            s.soundCarrier->soundLoop = once(AudioLib::waterfallLoop, 30, 140);
            AudioPlayer::create3DSource(*s.soundCarrier->soundLoop, *s.soundCarrier->gameObject);
        }
        if (s.slowdownTimer < 0 && s.particles[0]) s.particles[0]->speed = 1;
    }
}

// The first rush of a fall settles after a while.
void Level29::settleTheFalls() {
    for (const bool right : {true, false}) {
        const Side s = side(right);
        if (waitForTimer(s.slowdownTimer, FallSettles, true) && s.particles[0]) s.particles[0]->speed = 1;
    }
}

void Level29::placeTheLogs(bool right) {
    const Side s = side(right);
    const Log logs[] = {
        {right ? logRight2 : logLeft2, right ? secondLogRZoom : secondLogZoom, LogInLineFrom, 0},
        {right ? logRight3 : logLeft3, right ? thirdLogRZoom : thirdLogZoom, right ? LogInLineFrom : LeftThirdLogFrom,
         0},
    };
    if (!s.firstLogZoom->usable) return;
    for (const Log& log : logs) {
        const float at = log.log->commited;
        if (!log.log->usable || at <= log.inLineFrom || at >= LogInLineTo) continue;
        log.nextStep->visible = true;
        log.log->usable = false;
        if (&log == &logs[1]) solveQuest(right ? Quest::MoveTrunksRight : Quest::MoveTrunksLeft);
    }
}

// The left temple's rings turn only while someone watches them from inside, driven by the dial through the gear; a
// riser in the floor shows how many, counted from the first, stand on the mark. All three on it, the riser lifts the
// trolley.
void Level29::turnLeftTemple(const Element* view) {
    const float dt = LevelTime::deltaTime;
    const auto onMark = [](const Element* ring) { return pickHotspotIndex(ring, hotspots16) == LeftRingMark; };
    if (std::ranges::all_of(leftTemplePuzzleList, onMark)) {
        for (Element* ring : leftTemplePuzzleList) moveTowardsHotspot(ring, pickHotspot(ring, hotspots16), 0.5f * dt);
        stampNow(leftPuzzleRiser, 1);
        if (!stampNow(leftTempleRiser, 1)) return;
        gearPuzzle->usable = false;
        reward({.camera = camLeftTempleInside, .duration = 1});
        return;
    }
    if (view != camLeftTempleInside) return;
    const float target = !onMark(leftTemplePuzzle1)   ? RiserSteps[0]
                         : !onMark(leftTemplePuzzle2) ? RiserSteps[1]
                                                      : RiserSteps[2];
    stateTowards(leftPuzzleRiser, target, 5, true);
    stateOffset(empGearPuzzle, dt * 0.4f, true);
    for (const Drive& drive : drives) Rotator(drive.ring, drive.forward, drive.backward);
}

void Level29::Rotator(Element* first, float value1, float value2) {
    const float d = LevelTime::deltaTime * 0.2f, dial = gearPuzzle->current;
    if (dial > value1 - DialWindow && dial < value1 + DialWindow)
        stateOffset(first, d, true);
    else if (dial > value2 - DialWindow && dial < value2 + DialWindow)
        stateOffset(first, -d, true);
    else
        moveTowardsHotspot(first, pickHotspot(first, hotspots16), 0.5f * LevelTime::deltaTime);
}

// A ring let go glides to its nearest sixth; all ten at home, the riser lifts the handle.
void Level29::turnRightTemple() {
    for (Element* ring : rightTemplePuzzleList)
        if (!ring->focused) moveTowardsHotspot(ring, pickHotspot(ring, hotspots6), 0.5f * LevelTime::deltaTime);
    if (!std::ranges::all_of(rightTemplePuzzleList, [](const Element* ring) { return ring->current == 0; })) return;
    if (!stampNow(rightTempleRiser, 1)) return;
    reward({.camera = camRightTempleInside, .duration = 1});
    setUsable(rightTemplePuzzleList, false);
}

void Level29::openTheSecret() {
    if (wasStamped(note3Lid) || !checkButtonsTemplate(blList, secretMasks)) return;
    reward({.door = note3Lid, .camera = camLiftPuzzle, .duration = 0.6f, .opens = {note3}});
    stampAll(blList, -ButtonSpeed);
}

// The panels

bool Level29::IsCorrect(std::span<Element* const> buttons, std::span<const int> correctList) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float value = buttons[i]->current;
        if (!(value > PressedAbove && correctList[i] == 1) && !(value < UpBelow && correctList[i] == 0)) return false;
    }
    return true;
}

bool Level29::checkButtonsTemplate(std::span<Element* const> buttons, std::span<const PanelMask> masks) {
    return showsAny<22>(buttons, masks);
}

bool Level29::checkButtonsTemplate(std::span<Element* const> buttons, std::span<const WheelMask> masks) {
    return showsAny<24>(buttons, masks);
}

void Level29::ResetLiftButtons() {
    releaseSilently(blList);
    CameraControls::pushCamera(camliftMain);
}

void Level29::LiftArea(Element* floor) {
    setVisible(floors, false);
    if (floor) floor->visible = true;
}

void Level29::fields(SaveBlock& block) {
    // Read into copies, so that a refused block leaves the level as its start made it.
    float ride = liftTimer, right = waterfallRightSlowdownTimer, left = waterfallLeftSlowdownTimer;
    int stop = floor;
    block.fields(ride, right, left);
    block.index(stop, int(LiftStops.size()));
    block.require(ride == -1 || ride == -2 || ride >= 0, "the ride's time is not on the level's clock");
    for (float timer : {right, left})
        block.require(timer == -1 || timer >= 0, "a fall's time is not on the level's clock");
    liftTimer = ride;
    waterfallRightSlowdownTimer = right;
    waterfallLeftSlowdownTimer = left;
    floor = stop;
}

} // namespace tolvane
