/*
 * Lifts the chosen planetoid and rolls it so that another of its six faces comes to the front. A
 * tap on the pedestal either selects a planetoid or starts a turn, which sets the new face and a
 * target angle at once. Later calls of updatePlanetoids carry the movement through its phases and
 * offer only the zoom that belongs to the face of a fully raised planetoid.
 */
#include "engine/scene/Time.h"
#include "levels/episode6/179/Level179.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

// In the order RollUp, RollRight, RollLeft, RollDown, the same as the columns of the table below;
// startTurn uses one index for both.
constexpr Vec3 planetTurnAngles[] = {{90, 0, 0}, {0, -90, 0}, {0, 90, 0}, {-90, 0, 0}};
/// The face that each direction brings round, from each face.
constexpr int planetTurnTable[Level179::FaceCount][4] = {{4, 3, 1, 5}, {4, 0, 2, 5}, {4, 1, 3, 5},
                                                         {4, 2, 0, 5}, {2, 3, 1, 0}, {0, 3, 1, 2}};
constexpr float LiftSpeed = 0.3f;
// A phase that misses its angle for this long is ended anyway. Otherwise the planetoid would not
// get back to Idle and would take no more turns.
constexpr float LongestPhase = 2;

} // namespace

const Level179::Planetoid Level179::planetoids[] = {
    {ACntrl, planetA, APlanetCurrentRot, APlanetRotPhase, APlanetTargetRot},
    {planetoidPControl, planetoidP, PPlanetCurrentRot, PPlanetRotPhase, PPlanetTargetRot},
    {BControl, planetoidB, BPlanetCurrentRot, BPlanetRotPhase, BPlanetTargetRot},
};

void Level179::initPlanetoids() {
    lastPlanetRotateTime = LevelTime::time;
    APlanetCurrentRot = PPlanetCurrentRot = 0;
    BPlanetCurrentRot = 2;
    APlanetRotPhase = BPlanetRotPhase = PPlanetRotPhase = Phase::Idle;
    APlanetTargetRot = BPlanetTargetRot = PPlanetTargetRot = {};
    // B starts on face 2, so the model has to be turned to match; A and P start on face 0.
    planetoidB->gameObject->setLocalRotation(Quat::euler(planetFaceAngles[BPlanetCurrentRot]));
}

void Level179::tapPedestal() {
    const int button = Elements(I0buttonList).focusedIndex();
    if (button < 0 || !tappedAtRest(I0buttonList[button])) return;
    if (button < RollUp) return lift(button);
    stampNow(I0buttonList[button], 4);
    startTurn(button - RollUp);
}

// The selector stays down for as long as its planetoid is the chosen one.
void Level179::lift(int selector) {
    // All selectors and planetoids are sent down first and the chosen ones up afterwards, so the
    // loop over names needs no exception for the selector.
    stampAll({I0button0, I0button1, I0button2}, -4);
    stampAll({ACntrl, planetoidPControl, BControl}, -LiftSpeed, 0.5f);
    showResult(camI0Cross, 2.5f);
    stampNow(I0buttonList[selector], 4);
    stampNow(planetoids[selector].control, LiftSpeed, 0.75f);
}

void Level179::startTurn(int direction) {
    for (const Planetoid& planetoid : planetoids) {
        if (!isAtEnd(planetoid.control) || planetoid.phase != Phase::Idle) continue;
        lastPlanetRotateTime = LevelTime::time;
        planetoid.phase = Phase::Turning;
        // From face 0, RollRight is direction 1 and gives face 3. The face is stored before the
        // movement starts, so offerPlaces works with the new one from then on.
        planetoid.face = planetTurnTable[planetoid.face][direction];
        planetoid.target =
            (Quat::euler(planetTurnAngles[direction]) * planetoid.planet->gameObject->rotation()).eulerAngles();
        return;
    }
}

// A quarter turn brings the new face round, perhaps on its side; settling rolls it upright.
void Level179::advanceTurn(const Planetoid& planetoid) {
    if (planetoid.phase == Phase::Idle) return;
    Element* planet = planetoid.planet;
    // The value moves nothing, but the rumble is heard while it changes.
    planet->current = wrap(Time::now(), 1);
    const bool overdue = timeElapsedTimer(lastPlanetRotateTime) > LongestPhase;

    if (planetoid.phase == Phase::Turning) {
        moveTowardsRotation(planet, planetoid.target, 1.5f);
        if (!closeEnoughRotation(planet, planetoid.target, 1) && !overdue) return;
        // Settling gets a time limit of its own. With the old stamp, an overdue turn would end the
        // settling on the next call too.
        lastPlanetRotateTime = LevelTime::time;
        planetoid.phase = Phase::Settling;
    } else {
        const Vec3 upright = planetFaceAngles[planetoid.face];
        moveTowardsLocalRotation(planet, upright, 2);
        if (closeEnoughLocalRotation(planet, upright, 1) || overdue) planetoid.phase = Phase::Idle;
    }
}

// The position in each list is the face number, and nullptr keeps the count for a face without a
// zoom. For A, zoomA1 belongs to face 4; face 5 lies past the end of the list and offers nothing.
void Level179::offerPlaces() {
    const auto offer = [](const Planetoid& planetoid, Elements zoomOfFace) {
        for (int face = 0; Element * zoom : zoomOfFace) {
            if (zoom) zoom->usable = isAtEnd(planetoid.control) && planetoid.face == face;
            ++face;
        }
    };
    offer(planetoids[SelectA], {zoomA2, zoomAPickup, zoomNote2, nullptr, zoomA1});
    offer(planetoids[SelectB], {zoomB2, zoomBPickup, nullptr, zoomB1});
    offer(planetoids[SelectP], {zoomPortalEntrance, zoomPBat0, zoomI1, zoomPBat1, zoomPBat2});
}

// Finding a door counts only once its key has been won.
void Level179::closeArrivalQuests() {
    const auto arrive = [](const Element* camera, QuestName quest, QuestName after = {}) {
        if (CameraControls::getCurrentCamera() == camera && isQuestOpen(quest) && !isQuestOpen(after))
            solveQuest(quest);
    };
    arrive(camA1, Quest::RotateSphereToA1);
    arrive(camA2, Quest::RotateSphereToA2, Quest::SolvePuzzleA1_GetSquare);
    arrive(camB1, Quest::RotateSphereToB1);
    arrive(camB2, Quest::RotateSphereToB2, Quest::SolvePuzzleB1_GetCircle);
}

void Level179::updatePlanetoids() {
    springBack(Elements(I0buttonList).subspan(RollUp));
    for (int selector : {SelectA, SelectB, SelectP}) advanceTurn(planetoids[selector]);
    offerPlaces();
    closeArrivalQuests();
}

} // namespace tolvane
