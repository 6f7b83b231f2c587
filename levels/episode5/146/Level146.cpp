#include "levels/episode5/146/Level146.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Openings.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;
/// The rock over the second page grinds on far across the hill.
constexpr float RockFar = 1000;
/// Lamps light and go out in a third of a second.
constexpr float LampSpeed = 3;

using Lane = Level146::Lane;
using LampRule = Level146::LampRule;

// Each box has a centre from which two lanes run up and down and one sideways; the first box turns off that lane once
// more at its end, the other two reach a junction there, from which two lanes run up and down and one on sideways to a
// second junction.
const Lane firstBoxLanes[] = {
    {Level146::P1empty0, Level146::P1empty1, false, -0.9f},
    {Level146::P1empty0, Level146::P1empty2, false, 0.9f},
    {Level146::P1empty0, Level146::P1empty3, true, -1.3f},
    {Level146::P1empty3, Level146::P1empty4, false, -0.9f},
};
const Lane secondBoxLanes[] = {
    {Level146::P2empty1, Level146::P2empty2, false, -1},   {Level146::P2empty1, Level146::P2empty3, false, 1},
    {Level146::P2empty1, Level146::P2empty0, true, -1.3f}, {Level146::P2empty0, Level146::P2empty4, false, -1},
    {Level146::P2empty0, Level146::P2empty5, false, 1},    {Level146::P2empty0, Level146::P2empty6, true, -1.3f},
    {Level146::P2empty6, Level146::P2empty7, false, -1},
};
const Lane thirdBoxLanes[] = {
    {Level146::P3empty1, Level146::P3empty2, false, -1.3f}, {Level146::P3empty1, Level146::P3empty3, false, 1.3f},
    {Level146::P3empty1, Level146::P3empty0, true, -1.5f},  {Level146::P3empty0, Level146::P3empty4, false, -1.3f},
    {Level146::P3empty0, Level146::P3empty5, false, 1.3f},  {Level146::P3empty0, Level146::P3empty6, true, -1.5f},
    {Level146::P3empty6, Level146::P3empty7, false, -1.3f}, {Level146::P3empty6, Level146::P3empty8, false, 1.3f},
};

const LampRule firstBoxLamps[] = {
    {0, Level146::P1highlight0, nullptr},
    {1, Level146::P1highlight1, &Level146::P1highlight0},
    {3, Level146::P1highlight2, &Level146::P1highlight1},
};
const LampRule secondBoxLamps[] = {
    {0, Level146::P2highlight0, nullptr},
    {1, Level146::P2highlight1, &Level146::P2highlight0},
    {6, Level146::P2highlight4, &Level146::P2highlight1},
    {3, Level146::P2highlight2, &Level146::P2highlight4},
    {4, Level146::P2highlight3, &Level146::P2highlight2},
};
const LampRule thirdBoxLamps[] = {
    {0, Level146::P3highlight0, nullptr},
    {6, Level146::P3highlight5, &Level146::P3highlight0},
    {4, Level146::P3highlight4, &Level146::P3highlight5},
    {1, Level146::P3highlight1, &Level146::P3highlight4},
    {3, Level146::P3highlight3, &Level146::P3highlight1},
    {7, Level146::P3highlight6, &Level146::P3highlight3},
};

/// Which way this frame's drag goes: neither where both axes moved alike, or neither moved.
bool horizontalFrame() {
    return std::abs(CameraControls::differenceFrame.x) > std::abs(CameraControls::differenceFrame.y);
}
bool verticalFrame() {
    return std::abs(CameraControls::differenceFrame.x) < std::abs(CameraControls::differenceFrame.y);
}

struct LaneChange {
    int lane;
    float position;
};

/// Where a knob of the first box goes from its lane, as this frame's drag leaves it; the same lane where it stays.
LaneChange firstBoxChange(int lane, float position) {
    const bool across = horizontalFrame(), upDown = verticalFrame();
    switch (lane) {
    case 0:
    case 1:
        if (position <= 0.1f && across) return {2, 0};
        if (position == 0 && upDown) return {1 - lane, 0};
        break;
    case 2:
        if (position == 0 && upDown) return {0, 0};
        if (position == 1 && upDown) return {3, 0};
        break;
    case 3:
        if (position == 0 && across) return {2, 1};
        break;
    default: break;
    }
    return {lane, position};
}

/// The same for the second and third boxes, whose second junction leads on up only in the second, and up or down in
/// the third.
LaneChange junctionBoxChange(int lane, float position, bool twoWaysAtTheEnd) {
    const bool across = horizontalFrame(), upDown = verticalFrame();
    const bool downward = CameraControls::differenceFrame.y < 0, leftward = CameraControls::differenceFrame.x < 0;
    switch (lane) {
    case 0:
    case 1:
        if (position <= 0.1f && across) return {2, 0};
        if (position == 0 && upDown) return {1 - lane, 0};
        break;
    case 2:
        if (position == 0 && upDown) return {0, 0};
        if (position == 1 && across) return {5, 0};
        if (position > 0.9f && upDown) return {downward ? 3 : 4, 0};
        break;
    case 3:
    case 4:
        if (position == 0 && upDown) return {7 - lane, 0};
        if (position < 0.1f && across) return leftward ? LaneChange{5, 0} : LaneChange{2, 1};
        break;
    case 5:
        if (position == 0 && across) return {2, 1};
        if (position == 1 && upDown) return {6, 0};
        if (position < 0.1f && upDown) return {downward ? 3 : 4, 0};
        break;
    case 6:
    case 7:
        if (position == 0 && across) return {5, 1};
        if (twoWaysAtTheEnd && position == 0 && upDown) return {13 - lane, 0};
        break;
    default: break;
    }
    return {lane, position};
}

/// Let go, a ball or a knob runs to the nearer end; beyond the hole a ball runs on to the end.
float rolled(float progress, bool onward) {
    const float end = onward || progress >= 0.5f ? 1.0f : 0.0f;
    return moveTowards(progress, end, Level146::RollSpeed * LevelTime::deltaTime);
}

void place(Element* moved, const Element* from, const Element* to, float progress) {
    moved->gameObject->setPosition(lerp(from->gameObject->position(), to->gameObject->position(), progress));
}

/// A group is done once any of its rows has been followed to its end.
template <std::size_t Rows, std::size_t Length>
bool complete(const int (&)[Rows][Length], std::span<const int> progress) {
    for (std::size_t row = 0; row < Rows; ++row)
        if (progress[row] == int(Length)) return true;
    return false;
}

/// Follows a group's rows with this code; true when the code breaks a row that had begun.
template <std::size_t Rows, std::size_t Length>
bool follow(const int (&rows)[Rows][Length], std::span<int> progress, int code) {
    bool broken = false;
    for (std::size_t row = 0; row < Rows; ++row) {
        int& done = progress[row];
        if (done < int(Length) && rows[row][done] == code)
            ++done;
        else if (done >= 1 && rows[row][done - 1] != code)
            broken = true;
    }
    return broken;
}

} // namespace

const std::array<Level146::GearBox, 3> Level146::gearBoxes{{
    {P1knob, firstBoxLanes, firstBoxLamps, P1highlightList},
    {P2knob, secondBoxLanes, secondBoxLamps, P2highlightList},
    {P3knob, thirdBoxLanes, thirdBoxLamps, P3highlightList},
}};

PortalEnding Level146::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

void Level146::init() {
    initLevel();
    initQuests(quests, quests);
    camPlateau2->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camIntro);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level146::initState() {
    startCameraMovementDone = false;
    rotatorPuzzlePhase1 = 0;
    rotatorPuzzleCurrent1 = 0;
    rotatorPuzzlePhase2 = {};
    rotatorPuzzleCurrent2 = {};
    gearShiftPuzzlePhase = {0, 0, 3};
    gearShiftPuzzleCurrent = {};
    note3Phase1 = note3Phase2 = note3Phase3 = {};
    hotspots1 = regularHotspots(1);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots6 = regularHotspots(6);
    hotspots8 = regularHotspots(8);
}

void Level146::arrange() {
    setUsable(
        {zoomI2, zoomPlateau2, zoomI4, zoomPlateau3, zoomP1, zoomStairs3, zoomPortal, PortalKeyPickup, handlePickup},
        false);
    setVisible({PortalKeyPlaced, handlePlaced}, false);
    // The basement's rotators turn on their right axis, the ball rotators on their up axis; all go round and round.
    setAxis(I2rotatorList, Vec3::right, RepeatMode::Repeat);
    setAxis({I3Rotator, I4Rotator}, Vec3::up, RepeatMode::Repeat);
    stateSet(I1Slider10, 0.66f, true);
    stateSet(I1Slider11, 0.33f, true);
    stateSet(I1Slider12, 0.66f, true);
    stateSet(I1Slider13, 0.33f, true);
    stateSet(stair1Step0, 0.7f, true);
    stateSet(stair1Step1, 0.9f, true);
    stateSet(I3Rotator, 0.5f, true);
    stateSet(I4Rotator, 0.125f, true);
    stateSet(I2rotator3, 0.5f, true);
    for (const ElementList* lamps : {&P1highlightList, &P2highlightList, &P3highlightList})
        setHighlight(*lamps, TileShade);
    setUsable({note2, note3}, false);
}

void Level146::initSounds() {
    handlePlaced->soundActivate = soundOnce(AudioLib::woodPlace, Near, Far);
    I2hintSlider->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    I2puzzleDoor->soundSlide = soundOnce(AudioLib::treasureChest, Near, Far);
    for (Element* rotator : {I3Rotator, I4Rotator}) rotator->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.7f);
    handlePlaced->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.4f);
    pool->soundSlide = soundOnce(AudioLib::waterFill, Near, Everywhere, 0.4f);
    for (Element* door : {Door2, Door3, PuzzleSlabInsideDoor})
        door->soundSlide = soundOnce(AudioLib::dragL, Near, Far, 0.4f);
    for (Element* slider : I1SliderList) slider->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.4f);
    // The first and third flights are heard from anywhere on the hill, the second only near it.
    for (Element* step : stair1StepList) step->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere, 0.4f);
    for (Element* step : stair2StepList) step->soundSlide = soundOnce(AudioLib::dragXL, Near, Far, 0.4f);
    for (Element* step : stair3StepList) step->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere, 0.4f);
    for (Element* rotator : I2rotatorList) rotator->soundSlide = soundOnce(AudioLib::dragM, Near, Far, 0.4f);
    note2Rock0->soundActivate = soundOnce(AudioLib::rockDragShort, Near, RockFar);
    note3Door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);

    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, AudioLib::sandW),
        CameraPairSound::steps(camIntro, camMain, AudioLib::sandW),
        CameraPairSound::steps(camMain, camI1, AudioLib::sandW),
        CameraPairSound::steps(camMain, camStairs1, AudioLib::sandW),
        CameraPairSound::steps(camStairs1, camPlateau2, AudioLib::sandW),
        CameraPairSound::steps(camStairs1, camI2, AudioLib::sandW),
        CameraPairSound::steps(camPlateau2, camI3, AudioLib::sandW),
        CameraPairSound::steps(camPlateau2, camI4, AudioLib::sandW),
        CameraPairSound::steps(camI4, camP1, AudioLib::woodW),
        CameraPairSound::steps(camPlateau2, camStairs2, AudioLib::sandW),
        CameraPairSound::steps(camStairs2, camPlateau3, AudioLib::sandW),
        CameraPairSound::steps(camPlateau3, camP2hint, AudioLib::sandW),
        CameraPairSound::steps(camPlateau3, camP2, AudioLib::sandW),
        CameraPairSound::steps(camPlateau3, camStairs3, AudioLib::sandW),
        CameraPairSound::steps(camStairs3, camP3, AudioLib::sandW),
        CameraPairSound::steps(camP3, camPortal, AudioLib::woodW),
        CameraPairSound::steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

bool Level146::showStops(Elements elements, std::span<const int> code, int intervals) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!closeEnough(elements[i]->current * float(intervals), float(code[i]))) return false;
    return true;
}

// Drags

void Level146::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 drag = CameraControls::difference, frame = CameraControls::differenceFrame;
    for (Element* slider : I1SliderList)
        if (slider->focused) stateOffset(slider, drag.y * SliderGain, commit);
    for (Element* rotator : I2rotatorList)
        if (rotator->focused) stateOffset(rotator, drag.y * RotatorGain, commit);
    if (I2hintSlider->focused) stateOffset(I2hintSlider, drag.x * HintSliderGain, commit);

    // A ball's channel is lined up at a turn of the rotator that is its own: the first ball's at none, the others' at
    // three and five eighths. Against the finger's drag, the one ball's channel runs up to its hole, the first of the
    // three's down, the second's up and to the right, the third's up and to the left.
    if (I3Rotator->focused) dragRotate(type, I3Rotator, true, 1, 20);
    const auto atNoTurn = [](const Element* rotator) {
        return closeEnough(rotator->current, 0) || closeEnough(rotator->current, 1);
    };
    dragBall(I3Ball0, rotatorPuzzlePhase1, rotatorPuzzleCurrent1, atNoTurn(I3Rotator), frame.y * -0.7f);
    if (I4Rotator->focused) dragRotate(type, I4Rotator, true, 1, 20);
    const float turn = I4Rotator->current;
    const struct {
        bool linedUp;
        float change;
    } balls[] = {
        {atNoTurn(I4Rotator), frame.y * 0.7f},
        {closeEnough(turn, 0.375f), frame.x * -0.7f - frame.y * 0.7f},
        {closeEnough(turn, 0.625f), frame.x * 0.7f - frame.y * 0.7f},
    };
    for (std::size_t i = 0; i < I4BallList.size(); ++i)
        dragBall(I4BallList[i], rotatorPuzzlePhase2[i], rotatorPuzzleCurrent2[i], balls[i].linedUp, balls[i].change);

    for (int box = 0; box < int(gearBoxes.size()); ++box) dragKnob(box);

    // Once the second flight rises, the handle on it is no longer the finger's.
    if (handlePlaced->focused && !wasStamped(stair2Step0)) stateOffset(handlePlaced, drag.y * HandleGain, commit);
}

// Past the hole the ball is out of reach; before it, a channel not lined up lets it only a little way in.
void Level146::dragBall(Element* ball, int phase, float& progress, bool linedUp, float change) {
    if (!ball->focused || phase != 0) return;
    progress = std::clamp(progress + change, 0.0f, linedUp ? 1.0f : BlockedAt);
}

void Level146::dragKnob(int box) {
    const GearBox& gears = gearBoxes[std::size_t(box)];
    if (!gears.knob->focused) return;
    int& lane = gearShiftPuzzlePhase[std::size_t(box)];
    float& position = gearShiftPuzzleCurrent[std::size_t(box)];
    const Lane& along = gears.lanes[std::size_t(lane)];
    const float frame = along.horizontal ? CameraControls::differenceFrame.x : CameraControls::differenceFrame.y;
    position = std::clamp(position + frame * along.gain, 0.0f, 1.0f);
    const LaneChange next = box == 0 ? firstBoxChange(lane, position) : junctionBoxChange(lane, position, box == 2);
    lane = next.lane;
    position = next.position;
}

// Frames

void Level146::onUpdate() {
    portalEnding().update();
    makeTheOpeningMove();
    holdTheWayBackAboveTheOpening(startCameraMovementDone, camIntro, camMain);
    settleStairSliders();
    moveTheFirstStairs();
    settleBasementRotators();
    openTheChest();
    if (!I2hintSlider->focused) snapToHotspot(I2hintSlider, hotspots3, SettleSpeed);
    runOneBallPuzzle();
    runThreeBallPuzzle();
    for (int box = 0; box < int(gearBoxes.size()); ++box) {
        runGearBox(box);
        gearBoxResult(box);
    }
    pullTheHandle();
    pushTheRock();
    followTheThirdPage();
}

// A second after the start the view walks on from the opening, which is then never shown again. A player who has
// already left it keeps the way they took.
void Level146::makeTheOpeningMove() {
    if (startCameraMovementDone || LevelTime::time <= OpeningMoveAt) return;
    startCameraMovementDone = true;
    if (CameraControls::getCurrentCamera() != camIntro) return;
    CameraControls::pushCamera(camMain, ElementList{viaMain0}, OpeningMoveSpeed);
    CameraControls::limitCameraStackFromHere();
}

void Level146::settleStairSliders() {
    for (Element* slider : I1SliderList)
        if (!slider->focused) snapToHotspot(slider, hotspots3, SettleSpeed);
}

// The sliders set one way raise the first flight to the second plateau, the other way lower it and open the way down
// to the basement; either may be set again and again. A slider held at a stop counts.
void Level146::moveTheFirstStairs() {
    constexpr int SliderIntervals = 3;
    if (showStops(I1SliderList, stairsUpCorrect, SliderIntervals) && !zoomPlateau2->usable) {
        zoomPlateau2->usable = true;
        zoomI2->usable = false;
        CameraControls::showActionCamera(camI1cinema, 1.5f, 0.5f, 0.5f);
        stampAll(stair1StepList, -1, 1);
    }
    if (showStops(I1SliderList, stairsDownCorrect, SliderIntervals) && !zoomI2->usable) {
        zoomI2->usable = true;
        zoomPlateau2->usable = false;
        CameraControls::showActionCamera(camI1cinema, 1.5f, 0.5f, 0.5f);
        stampAll(stair1StepList, 1, 1);
        // The door under the first step only ever opens.
        stampNow(stair1StepDoor, 1, 1);
    }
}

void Level146::settleBasementRotators() {
    for (Element* rotator : I2rotatorList)
        if (!rotator->focused) snapToHotspot(rotator, hotspots6, SettleSpeed);
}

void Level146::openTheChest() {
    constexpr int RotatorIntervals = 6;
    if (showStops(I2rotatorList, stairsUnderCorrect, RotatorIntervals) && stampOnce(I2puzzleDoor))
        PortalKeyPickup->usable = true;
}

// A ball let go before its hole rolls back unless it is more than half way in; in the hole it changes to its way on,
// and beyond it rolls to its end by itself. A ball under the finger stays where it is held.
void Level146::rollBall(const Element* ball, int& phase, float& progress) {
    if (ball->focused) return;
    progress = rolled(progress, phase == 1);
    if (phase == 0 && progress == 1) {
        phase = 1;
        progress = 0;
    }
}

void Level146::runOneBallPuzzle() {
    if (!I3Rotator->focused) snapToHotspot(I3Rotator, hotspots4, SettleSpeed);
    rollBall(I3Ball0, rotatorPuzzlePhase1, rotatorPuzzleCurrent1);
    if (rotatorPuzzlePhase1 == 0)
        place(I3Ball0, I3Start, I3Hole, rotatorPuzzleCurrent1);
    else
        place(I3Ball0, I3Hole, I3End, rotatorPuzzleCurrent1);
    if (rotatorPuzzlePhase1 != 1 || rotatorPuzzleCurrent1 != 1 || !stampOnce(pool, 0.5f, 1)) return;
    zoomI4->usable = true;
    CameraControls::showActionCamera(camPlateau2, 2.5f, 0.5f, 0.5f);
    solveQuest(Quest::MakeStairsUp_SolveRotatorPuzzle1);
}

// Beyond the hole the balls make for the end point of the newest arrival, so that those already there move up to it.
void Level146::runThreeBallPuzzle() {
    if (!I4Rotator->focused) snapToHotspot(I4Rotator, hotspots8, SettleSpeed);
    for (std::size_t i = 0; i < I4BallList.size(); ++i) {
        int& phase = rotatorPuzzlePhase2[i];
        float& progress = rotatorPuzzleCurrent2[i];
        rollBall(I4BallList[i], phase, progress);
        if (phase == 0) {
            place(I4BallList[i], I4StartList[i], I4Hole, progress);
        } else {
            const auto arrived = std::ranges::count(rotatorPuzzlePhase2, 1);
            place(I4BallList[i], I4Hole, I4EndList[std::size_t(arrived - 1)], progress);
        }
    }
    for (std::size_t i = 0; i < I4BallList.size(); ++i)
        if (rotatorPuzzlePhase2[i] != 1 || rotatorPuzzleCurrent2[i] != 1) return;
    if (!stampOnce(Door2)) return;
    zoomP1->usable = true;
    solveQuest(Quest::SolveRotatorPuzzle2);
}

// A knob let go slides to the nearer end of its lane. Resting at a lamp's end it lights that lamp, if the lamp before
// it is lit; if not, every lamp of the box goes out. It asks again in every frame that it rests there.
void Level146::runGearBox(int box) {
    const GearBox& gears = gearBoxes[std::size_t(box)];
    const int lane = gearShiftPuzzlePhase[std::size_t(box)];
    float& position = gearShiftPuzzleCurrent[std::size_t(box)];
    if (!gears.knob->focused) position = rolled(position, false);
    const Lane& along = gears.lanes[std::size_t(lane)];
    place(gears.knob, along.from, along.to, position);
    if (position != 1) return;
    for (const LampRule& rule : gears.lamps) {
        if (rule.lane != lane) continue;
        if (rule.before && closeEnough((*rule.before)->current, 0))
            stampAll(gears.allLamps, -LampSpeed);
        else
            stampNow(rule.lamp, LampSpeed, 0);
    }
}

// Each box's last lamp opens its way once; the lamps may go out and light again later, to no further effect.
void Level146::gearBoxResult(int box) {
    const GearBox& gears = gearBoxes[std::size_t(box)];
    if (!closeEnough(gears.lamps.back().lamp->current, 1)) return;
    switch (box) {
    case 0:
        if (stampOnce(PuzzleSlabInsideDoor)) handlePickup->usable = true;
        break;
    case 1:
        if (wasStamped(stair3Step0)) break;
        stampAll(stair3StepList, 1, 1);
        zoomStairs3->usable = true;
        CameraControls::showActionCamera(camP2cinema, 1.5f, 0.5f, 0.5f);
        solveQuest(Quest::SolveGearShiftPuzzle2);
        break;
    default:
        if (stampOnce(Door3)) zoomPortal->usable = true;
        break;
    }
}

// The handle pulled more than nine tenths of the way raises the second flight, which carries it up; held or not.
void Level146::pullTheHandle() {
    if (!handlePlaced->focused)
        moveTowardsHotspot(handlePlaced, pickHotspot(handlePlaced, hotspots1), LevelTime::deltaTime * SettleSpeed);
    if (handlePlaced->current <= 0.9f || wasStamped(stair2Step0)) return;
    stampAll(stair2StepList, 1, 0.5f);
    zoomPlateau3->usable = true;
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 1.5f, 0, 0.5f);
}

// The rock moves as soon as it is pressed, before the finger lifts.
void Level146::pushTheRock() {
    if (!note2Rock0->focused || !note2Rock0->usable) return;
    stampNow(note2Rock0, 2, 0);
    note2Rock0->usable = false;
    note2->usable = true;
}

int Level146::note3Code() {
    constexpr std::size_t SecondBox = 1;
    if (gearShiftPuzzleCurrent[SecondBox] != 1) return -1;
    const int lane = gearShiftPuzzlePhase[SecondBox];
    return lane >= 0 && lane < int(std::size(note3Codes)) ? note3Codes[lane] : -1;
}

// The second knob's rests are read against the page's groups in turn. The door opens at the first rest after the last
// group is done; a rest that breaks the group being followed starts all three again.
void Level146::followTheThirdPage() {
    const int code = note3Code();
    if (code < 0) return;
    const bool group1 = complete(note3Correct1, note3Phase1), group2 = complete(note3Correct2, note3Phase2),
               group3 = complete(note3Correct3, note3Phase3);
    if (group1 && group2 && group3) {
        if (stampOnce(note3Door)) note3->usable = true;
        return;
    }
    const bool broken = !group1   ? follow(note3Correct1, note3Phase1, code)
                        : !group2 ? follow(note3Correct2, note3Phase2, code)
                                  : follow(note3Correct3, note3Phase3, code);
    if (broken) note3Phase1 = note3Phase2 = note3Phase3 = {};
}

// Taps

void Level146::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey);
    pickUp(handlePickup, Items::Handle, Quest::SolveGearShiftPuzzle1_GetHandle);
    portalEnding().placeKey(Quest::SolveGearShiftPuzzle3_PlacePortalKey);
    placeTheHandle();
}

void Level146::placeTheHandle() {
    if (!placeItem(Items::Handle, handleTarget, handlePlaced)) return;
    solveQuest(Quest::PlaceHandle_ClimbUp);
}

// Every lane, stage and row is read back within what play can reach: the logic looks lanes up in their box, and rows
// by how far they have been followed.
void Level146::fields(SaveBlock& block) {
    const auto progress = [&block](float& value) {
        block.field(value);
        block.require(value >= 0 && value <= 1, "a ball or a knob is off its way");
    };
    block.field(startCameraMovementDone);
    block.ranged(rotatorPuzzlePhase1, 0, 1);
    progress(rotatorPuzzleCurrent1);
    block.ranged(rotatorPuzzlePhase2, 0, 1);
    block.array(rotatorPuzzleCurrent2, progress);
    std::size_t box = 0;
    block.array(gearShiftPuzzlePhase,
                [&block, &box](int& lane) { block.index(lane, int(gearBoxes[box++].lanes.size())); });
    block.array(gearShiftPuzzleCurrent, progress);
    block.ranged(note3Phase1, 0, int(std::size(note3Correct1[0])));
    block.ranged(note3Phase2, 0, int(std::size(note3Correct2[0])));
    block.ranged(note3Phase3, 0, int(std::size(note3Correct3[0])));
}

} // namespace tolvane
