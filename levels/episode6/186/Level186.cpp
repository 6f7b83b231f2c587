/*
 * Runs a chain of puzzles and the finale that they lead to. onDrag moves the handles; onUpdate
 * snaps them to their stops once released and tests whether a puzzle is solved. The right symbols
 * raise the crystal, the end of that cut-away raises the pillar stand, a closed ring of beams
 * raises the pedestal, and the pedestal's handle starts lasersTimer. Progress is held in the
 * elements' stamps, current values and visibility, while lasersTimer picks the phase of the
 * finale.
 */
#include "levels/episode6/186/Level186.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The symbol of its group that each stop of the upright slider shows.
constexpr int SymbolAtStop[] = {0, 3, 1, 4, 2};
/// The pillar that each stop of the dial brings to the slider.
constexpr int PillarAtStop[] = {0, 3, 2, 1, 0};

/// In turns a second.
constexpr float TopSpinSpeed = 4.77f, SettlingSpeed = 0.25f;

} // namespace

void Level186::init() {
    initLevel();
    setCameraType({camMain, camCross}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    for (Element* laser : {LaserPortal, Laser0, Laser1, Laser2, Laser3}) laser->laserMaxLength = 10000;
    initItems({});
    initSounds();

    // Being static, the timer keeps its value from an earlier run; left non-zero, it would stop
    // updateLastHandle from starting the finale.
    lasersTimer = 0;
    hotspots1 = regularHotspots(1);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);

    setVisible(I1SymbolList, false);
    setVisible({Laser4, Laser5, Laser6, Laser7, LaserPortal}, false);
    PillarRotator->current = FrameLead;
    setAxis(PillarRotator, Vec3::forward, RepeatMode::Repeat);
    setAxis(I2Rotator, Vec3::down, RepeatMode::Repeat);
}

void Level186::initSounds() {
    setSlideSound({DoorTunnel, I2Pillar}, AudioLib::T6_lowLoop02);
    setSlideSound({I2Floor, pedestalLGround}, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound({BigCrystalPillar, PillarRotator}, AudioLib::T6_lowLoop03, Everywhere);
    setSlideSound({I2Rotator, I3Handle, I1Handle0, I1Handle1}, AudioLib::T6_highLoop01);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomFlowers, AudioLib::sandW},
                             {zoomCrystals, AudioLib::sandW},
                             {zoomCross, AudioLib::sandW},
                             {zoomI1Door, AudioLib::sandW},
                             {zoomI1, AudioLib::stoneWalk},
                             {zoomI2, AudioLib::stoneWalk},
                             {zoomI3, AudioLib::sandW},
                             {zoomPortal, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::sandW},
                         });
}

void Level186::onDrag(InteractionEventType type) {
    constexpr Vec2 Lift{0, -0.4f};
    if (dragHandle(type, I2Pillar, Lift)) {
        dragHandle(type, I2Pillar, selectedPillar(), Lift);
        CameraControls::invalidateLaserCache();
    }
    dragHandle(type, I3Handle, {0, 0.7f});
    dragHandle(type, I1Handle0, {-0.4f, 0});
    dragHandle(type, I1Handle1, {0, 0.4f});
    dragHandle(type, DoorTunnel, {0, DoorDrag});
    dragDial(type, I2Rotator);
    // The slider takes over the height of the pillar that the dial now selects; otherwise it would
    // still show the previous pillar's.
    if (I2Rotator->focused && type == InteractionEventType::DragEnd) stateSet(I2Pillar, selectedPillar()->current);
}

void Level186::onUpdate() {
    zoomI1->usable = isAtEnd(DoorTunnel);
    snapReleased(DoorTunnel, hotspots1);
    snapReleased(I2Rotator, hotspots4, 1);
    snapPillars();
    turnFrame();
    raisePedestal();
    updateLastHandle();
    snapReleased(I1Handle0, hotspots3);
    snapReleased(I1Handle1, hotspots4);
    showChosenSymbol();
    raiseCrystal();
    raisePillarStand();
    if (CameraControls::getCurrentCamera() == camPortal && stampOnce(camPortal))
        CameraControls::finishLevel(camThroughPortal);
}

void Level186::onTap() {
    followZooms(zooms);
    if (zoomPortal->focused) {
        CameraControls::limitCameraStackFromHere();
        stampNow(viaPortal0);
    }
    // The controller takes the first three notes itself.
    for (Element* note : {note4, note5, note6})
        if (note->focused) CameraControls::takeNote(note);
}

// A whole turn of the dial comes back to the same pillar: index 0 and index 4 both give Pillar0,
// while index 1 gives Pillar3.
Element* Level186::selectedPillar() {
    return PillarList[PillarAtStop[pickHotspotIndex(I2Rotator, hotspots4)]];
}

void Level186::snapPillars() {
    if (I2Pillar->focused) return;
    snapReleased(I2Pillar, hotspots4);
    snapReleased(PillarList, hotspots4);
    // A beam that stands still is not cast again by itself when a crystal glides into it or out of it.
    const auto hasJustMoved = [](const Element* pillar) { return pillar->slideStoppedTime == LevelTime::time; };
    if (std::ranges::any_of(PillarList, hasJustMoved)) CameraControls::invalidateLaserCache();
}

void Level186::turnFrame() {
    float& turn = PillarRotator->current;
    const float elapsed = timeElapsedTimer(lasersTimer);
    if (lasersTimer == 0)
        turn = wrap(I2Rotator->current + FrameLead, 1.0f);
    else if (elapsed < SpinTime)
        spinFrame(elapsed);
    else if (elapsed < SettledTime)
        turn = moveTowards(turn, I2Rotator->current, SettlingSpeed * LevelTime::deltaTime);
    else
        turn = I2Rotator->current;
}

void Level186::spinFrame(float elapsed) {
    constexpr float Ramp = SpinTime / 2;
    // The pace climbs evenly to 1 at 2.5 seconds and falls back to 0 at 5, so 1.25 and 3.75
    // seconds both give 0.5. The whole spin makes about 4.77 * 2.5 = 11.9 turns.
    const float pace = elapsed < Ramp ? elapsed / Ramp : 1 - (elapsed - Ramp) / Ramp;
    PillarRotator->current = wrap(PillarRotator->current + LevelTime::deltaTime * TopSpinSpeed * pace, 1.0f);
    if (elapsed > ExchangeTime) {
        setVisible({Laser0, Laser1, Laser2, Laser3}, false);
        setVisible({Laser4, Laser5, Laser6, Laser7}, true);
    }
    if (elapsed > PortalLaserTime) LaserPortal->visible = true;
}

bool Level186::isRingOfLightClosed() {
    for (int i = 0; i < PillarCount; ++i)
        if (LaserList[i]->laserHit != CrystalList[(i + 1) % PillarCount]) return false;
    return true;
}

void Level186::raisePedestal() {
    // stampOnce stands last because it leaves its mark when asked; tested earlier, it would be
    // spent before the ring is closed and the slider let go.
    if (!isRingOfLightClosed() || I2Pillar->focused || !stampOnce(pedestalLGround, 1, 1)) return;
    stampNow(pedestalL, 1, 1);
    showResult(camI2Cinema);
}

void Level186::updateLastHandle() {
    snapReleased(I3Handle, hotspots1);
    const bool pulled = isAtEnd(I3Handle);
    zoomPortal->usable = pulled;
    I3Handle->usable = !pulled;
    if (!pulled || lasersTimer != 0) return;
    lasersTimer = LevelTime::time;
    showResult(camI2, 6.5f);
}

void Level186::showChosenSymbol() {
    const int group = pickHotspotIndex(I1Handle0, hotspots3);
    const int chosen = SymbolAtStop[pickHotspotIndex(I1Handle1, hotspots4)];
    // Only the group under I1Handle0 is rewritten, so the others keep their symbol. Group 2 with
    // I1Handle1 at stop 1 picks symbol 3 and shows index 2 * 5 + 3 = 13, hiding 10, 11, 12 and 14.
    for (int i = 0; i < SymbolsInGroup; ++i) I1SymbolList[group * SymbolsInGroup + i]->visible = i == chosen;
}

// The value of the first cut-away's camera times the second.
void Level186::raiseCrystal() {
    const auto isShown = [](int symbol) { return I1SymbolList[symbol]->visible; };
    if (!std::ranges::all_of(targetSymbols, isShown) || !stampOnce(BigCrystalPillar, 1, 1)) return;
    stampNow(camI1Cinema0, 0.3f);
    showResult(camI1Cinema0);
}

void Level186::raisePillarStand() {
    // unstamp takes back the stamp that raiseCrystal left, so the stand rises once, when the
    // camera's value has run to its end.
    if (!isAtEnd(camI1Cinema0) || !unstamp(camI1Cinema0)) return;
    stampAll({I2Floor, PuzzleStandI3}, 1, 1);
    showResult(camI1Cinema1);
}

void Level186::fields(SaveBlock& block) {
    block.field(lasersTimer);
}

} // namespace tolvane
