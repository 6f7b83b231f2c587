#include "levels/common/PortalEnding.h"

#include "engine/scene/Templates.h"

#include <algorithm>

namespace tolvane {

void PortalEnding::init() const {
    LevelBase::portalParticles = Templates::instantiate(effect);
    if (SceneObject* made = LevelBase::portalParticles) {
        if (effectSunk) {
            made->setLocalScale(made->localScale() * effectScale);
            made->setParent(energy->gameObject);
            made->setLocalPosition(Vec3::down * 0.21f);
            made->setLocalRotation({});
        } else if (effectTurned) {
            made->setParent(energy->gameObject, Keep::LocalPose);
            made->setLocalPosition({});
            made->setLocalEulerAngles({90, 0, 0});
        } else {
            made->setParent(energy->gameObject, Keep::LocalPose);
        }
        made->setActive(false);
    }
    setVisible({energy, keyPlaced}, false);
    setVisible(alsoLit, false);
    if (ringCloses) gate->usable = false;
    gate->soundLoop = Sound(AudioLib::portalAmbience, true);
    if (keyClicks) keyPlaced->soundActivate = Sound(AudioLib::gateStoneInsert);
    energy->soundActivate = Sound(AudioLib::portalOpen);
}

bool PortalEnding::placeKey(QuestName quest) const {
    if (!LevelBase::usingItem(keyItem) || !(keyOnHit ? keyTarget->hit : keyTarget->focused)) return false;
    if (keyStamp != 0 && !stampOnce(keyPlaced, keyStamp)) return false;
    if (ringCloses) gate->usable = true;
    if (socketCloses) keyTarget->usable = false;
    CameraControls::removeUsedItem();
    setVisible({keyPlaced, energy}, true);
    setVisible(alsoLit, true);
    update();
    LevelBase::solveQuest(quest);
    return true;
}

void PortalEnding::update() const {
    keepPortalEffectLit(energy);
}

bool PortalEnding::enterIfTapped() const {
    const auto lightTapped = [this] {
        return energy->focused || std::ranges::any_of(alsoLit, [](const Element* face) { return face->focused; });
    };
    bool tapped = false;
    switch (exit) {
    case Exit::Ring: tapped = gate->focused; break;
    case Exit::OpenRing: tapped = gate->focused && keyPlaced->visible; break;
    case Exit::Light: tapped = lightTapped(); break;
    case Exit::RingOrLight: tapped = gate->focused || lightTapped(); break;
    }
    if (tapped) leave();
    return tapped;
}

void PortalEnding::leave() const {
    CameraControls::finishLevel(cameraBeyond);
    if (hushOnLeaving && gate->soundLoop && gate->soundLoop->source) gate->soundLoop->source->mute = true;
}

void keepPortalEffectLit(const Element* placedKey) {
    SceneObject* effect = LevelBase::portalParticles;
    if (effect && effect->active() != placedKey->visible) effect->setActive(placedKey->visible);
}

void hidePortalEnergyWithItsEffect(Element* energy, std::string_view effect) {
    LevelBase::portalParticles = Templates::instantiate(effect);
    if (SceneObject* made = LevelBase::portalParticles) {
        made->setParent(energy->gameObject, Keep::LocalPose);
        made->setActive(false);
    }
    energy->visible = false;
}

void closePortalWithItsEffect(Element* portal, Element* energy, std::string_view effect) {
    hidePortalEnergyWithItsEffect(energy, effect);
    portal->usable = false;
}

void closeValleyPortal(Element* portal, Element* energy, Element* placedKey, std::string_view effect) {
    placedKey->visible = false;
    closePortalWithItsEffect(portal, energy, effect);
    placedKey->soundActivate = Sound(AudioLib::gateStoneInsert);
    portal->soundLoop = Sound(AudioLib::portalAmbience, true);
    energy->soundActivate = Sound(AudioLib::portalOpen);
}

bool openValleyPortal(Element* socket, Element* placedKey, Element* portal, Element* energy) {
    if (!stampOnce(placedKey, 2)) return false;
    portal->usable = true;
    socket->usable = false;
    CameraControls::removeUsedItem();
    setVisible({placedKey, energy}, true);
    keepPortalEffectLit(placedKey);
    return true;
}

} // namespace tolvane
