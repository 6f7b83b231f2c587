#include "levels/episode4/129/Level129.h"

#include "engine/audio/AudioSource.h"

namespace tolvane {
namespace {

/// A sphere turns 20 degrees for each pointer unit of sideways travel, rests on twentieths of a turn, and glides to
/// its rest at 90 degrees a second. Its mark stands straight at 0, within 2 degrees.
constexpr float TurnGain = 20, SettleSpeed = 90, StraightWithin = 2;
constexpr int RestStep = 20;
/// The grinding stops this long after the last turn.
constexpr float GrindingLasts = 0.2f;
/// The big sphere's three parts roll off half a second apart, each at half a turn a second, once the button is down.
constexpr float ButtonDown = 5, PartRoll = 0.5f;
constexpr float PartDelays[] = {1, 1.5f, 2};
/// The cinema of the rolling sphere.
constexpr float CinemaLength = 2.5f, CinemaDelay = 0.5f, CinemaBlend = 0.5f;

void wrapOnce(float& angle) {
    if (angle < 0)
        angle += 360;
    else if (angle >= 360)
        angle -= 360;
}

} // namespace

int Level129::sphereRest(float angle) {
    return RestStep * ((int(angle) + RestStep / 2) / RestStep);
}

// A held sphere turns with the finger's sideways travel in this frame.
void Level129::dragSpheres() {
    const float travel = CameraControls::differenceFrame.x;
    for (const auto& [sphere, angle] :
         {std::pair{miniTowerSphere1, &sphereRot1}, std::pair{miniTowerSphere2, &sphereRot2}}) {
        if (!sphere->focused) continue;
        angle->z += travel * TurnGain;
        if (travel != 0) lastSphereMoveTime = LevelTime::time;
    }
}

// A released sphere glides to its rest; the first resting straight locks and frees the second, and the second the
// button.
void Level129::settleSphere(Element* sphere, float& angle, Element* next) {
    if (sphere->focused) return;
    wrapOnce(angle);
    angle = moveTowards(angle, float(sphereRest(angle)), LevelTime::deltaTime * SettleSpeed);
    if (closeEnough(angle, 0, StraightWithin) && sphere->usable) {
        sphere->usable = false;
        next->usable = true;
    }
}

void Level129::updateSpheres() {
    settleSphere(miniTowerSphere1, sphereRot1.z, miniTowerSphere2);
    settleSphere(miniTowerSphere2, sphereRot2.z, miniTowerButton);
    miniTowerSphere1->gameObject->setEulerAngles(sphereRot1);
    miniTowerSphere2->gameObject->setEulerAngles(sphereRot2);
    if (miniTowerSphere1->soundLoop && miniTowerSphere1->soundLoop->source)
        miniTowerSphere1->soundLoop->source->mute = LevelTime::time - lastSphereMoveTime > GrindingLasts;
}

// The button sets the big sphere's parts rolling one after another and shows them; pressed again it shows them once
// more, and the parts roll on as they were.
void Level129::tapMiniTowerButton() {
    if (!miniTowerButton->focused) return;
    stampNow(miniTowerButton, ButtonDown);
    for (std::size_t part = 0; part < bigSphereList.size(); ++part)
        stampNow(bigSphereList[part], PartRoll, PartDelays[part]);
    CameraControls::showActionCamera(camMiniTowerCinema, CinemaLength, CinemaDelay, CinemaBlend);
    solveQuest(Quest::SolveSpherePuzzle);
}

} // namespace tolvane
