#include "levels/episode4/132/Level132.h"

#include "engine/scene/Templates.h"
#include "levels/common/Gestures.h"
#include "shell/audio/AudioLib.h"

namespace tolvane {

void Level132::init() {
    initLevel();
    camRocks->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    openThePortal();
    initSounds();
}

// The way out needs no key: the light stands in the ring from the first moment, laid flat across it as the islands'
// light always lies.
void Level132::openThePortal() {
    portalParticles = Templates::instantiate("PortalParticlesT4");
    if (SceneObject* light = portalParticles) {
        light->setParent(portalEnergy->gameObject, Keep::WorldPose);
        light->setLocalPosition(PortalLightAt);
        light->setLocalEulerAngles({90, 0, 0});
    }
}

void Level132::initSounds() {
    portal->soundLoop = Sound(AudioLib::portalAmbience, true);
    const auto ground = [](Element* from, Element* to) {
        return CameraPairSound::steps(from, to, AudioLib::footstepsGround);
    };
    initMovementSounds({
        ground(nullptr, camMain),
        ground(camMain, camCam1),
        ground(camCam1, camCam3),
        ground(camCam3, camCam4),
        ground(camCam4, camRocks),
        ground(camRocks, camPillars),
        ground(camPillars, camPortal),
        ground(camPortal, camThroughPortal),
    });
}

void Level132::onTap() {
    followZooms(zooms);
    for (Element* note : {note4, note5, note6})
        if (note->focused) CameraControls::takeNote(note);
    if (portal->focused) leaveThroughThePortal();
}

// Only the first tap leads out; the hum is silenced with it, though the ring still answers.
void Level132::leaveThroughThePortal() {
    CameraControls::finishLevel(camThroughPortal);
    if (portal->soundLoop && portal->soundLoop->source) portal->soundLoop->source->mute = true;
}

} // namespace tolvane
