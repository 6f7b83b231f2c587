#include "levels/episode5/158/Level158.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

namespace tolvane {

void Level158::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
    camBridge->cameraType = CameraType::LookX50;
    camBeach->cameraType = CameraType::LookX50;
    layThePortalLight();
    // The portal stands dark and deaf until the lever wakes it; its hum starts with it.
    PortalEnergy->visible = false;
    Portal->usable = false;
    Portal->soundLoop = loopingSound(AudioLib::portalAmbience, 50, 70);
    note3Count = 0;
    note7->usable = false;
    hotspots1 = regularHotspots(1);
}

// The light lies flat across the ring, as the islands' light always lies, and waits dark for the lever.
void Level158::layThePortalLight() {
    portalParticles = Templates::instantiate("PortalParticlesT4");
    if (SceneObject* light = portalParticles) {
        light->setParent(PortalEnergy->gameObject, Keep::WorldPose);
        light->setLocalPosition(PortalLightAt);
        light->setLocalEulerAngles({90, 0, 0});
        light->setActive(false);
    }
}

void Level158::onDrag(InteractionEventType type) {
    if (Lever->focused)
        stateOffset(Lever, LeverGain * CameraControls::difference.x, type == InteractionEventType::DragEnd);
}

void Level158::onUpdate() {
    springTheLever();
    openThePortal();
    countTheSwings();
    shiftTheRock();
}

void Level158::springTheLever() {
    if (!Lever->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), LevelTime::deltaTime * LeverReturn);
}

// Once thrown, the portal stays awake. Its light is no element and no save keeps it, so it follows the portal's energy
// in every frame: a portal restored awake shows its light too.
void Level158::openThePortal() {
    if (Lever->current > PortalOpensAt && !Portal->usable) {
        Portal->usable = true;
        PortalEnergy->visible = true;
    }
    if (SceneObject* light = portalParticles; light && light->active() != PortalEnergy->visible)
        light->setActive(PortalEnergy->visible);
}

// Held or let go, each crossing counts, up and down by turns; a lever held between the marks counts nothing.
void Level158::countTheSwings() {
    const bool even = note3Count % 2 == 0;
    if ((Lever->current > SwingUpAt && even) || (Lever->current < SwingDownAt && !even)) ++note3Count;
}

void Level158::shiftTheRock() {
    if (note3Count != SwingsToShiftTheRock || wasStamped(SSrock)) return;
    note7->usable = true;
    stampNow(SSrock, 1, 0.5f);
    CameraControls::showActionCamera(note7Cinema, 2, 0, 0.5f);
}

void Level158::onTap() {
    followZooms(zooms);
    for (Element* note : {note4, note5, note6, note7})
        if (note->focused) CameraControls::takeNote(note);
    if (Portal->focused) leaveThroughThePortal();
}

// Only the first tap leads out; the hum is silenced with it.
void Level158::leaveThroughThePortal() {
    CameraControls::finishLevel(camThroughPortal);
    if (Portal->soundLoop && Portal->soundLoop->source) Portal->soundLoop->source->mute = true;
}

} // namespace tolvane
