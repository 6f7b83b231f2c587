/*
 * Runs a level whose button starts a timed ending. onTap stamps the button and sets endTime; from
 * then on onUpdate swells the stars frame by frame and times the finale backwards from endTime.
 */
#include "levels/episode6/193/Level193.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

/// Seconds before the finish.
constexpr float CutAwayLead = 2, ExplosionLead = 1;

void swell(const Element* element, float smallScale, float growth, float share) {
    element->gameObject->setLocalScale(Vec3::one * lerp(smallScale, smallScale * growth, share));
}

} // namespace

void Level193::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
    initItems({});
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {zoomHalfway, AudioLib::stoneWalk},
                             {zoomStars, AudioLib::stoneWalk},
                         });
    endTime = 0;
    setHighlight(Button0, ButtonGlow);
    Explosion->visible = false;
}

void Level193::fields(SaveBlock& block) {
    block.field(endTime);
    cameraLockField(block);
}

void Level193::onTap() {
    followZooms(zooms);
    if (Button0->focused && stampOnce(Button0, 4)) startEnding();
}

void Level193::onUpdate() {
    swell(StarCtrl, SmallStarScale, StarGrowth, StarCtrl->current / GrownValue);
    swell(Explosion, SmallExplosionScale, ExplosionGrowth, Explosion->current);
    if (!wasStamped(Button0)) return;
    moveStars();
    playFinale();
}

void Level193::startEnding() {
    camStars->cameraType = CameraType::LookX360;
    CameraControls::limitCameraStackFromHere();
    stampNow(Door2);
    endTime = LevelTime::time + EndingDuration;
}

void Level193::moveStars() {
    float& value = StarCtrl->current;
    // The first 0.1 takes about a second. The drift from there to 1 would take 45 seconds more,
    // longer than the ending lasts.
    value += (value < GrownValue ? GrowthSpeed : DriftSpeed) * LevelTime::deltaTime;
    if (value >= 1) value = GrownValue;
}

void Level193::playFinale() {
    // With the button pressed at 100, endTime is 115: the cut-away below comes after 113, the
    // explosion after 114. The stamps keep each from starting twice.
    if (LevelTime::time > endTime - ExplosionLead && stampOnce(Explosion, 3)) Explosion->visible = true;
    if (LevelTime::time > endTime - CutAwayLead && stampOnce(cinemaExplosion))
        CameraControls::showActionCamera(cinemaExplosion, 2, 0.3f, 0.3f);
    // Without the test for zero, finishLevel would be called again in each later frame.
    if (LevelTime::time > endTime && endTime != 0) {
        endTime = 0;
        CameraControls::finishLevel(camThroughPortal);
    }
}

} // namespace tolvane
