#include "levels/common/PortalEnding.h"

#include "engine/scene/Templates.h"

namespace tolvane {

void PortalEnding::init(float effectScale) const {
    if (SceneObject* effect = Templates::instantiate("PortalParticlesT6")) {
        effect->setLocalScale(effect->localScale() * effectScale);
        effect->setParent(energy->gameObject);
        effect->setLocalPosition(Vec3::down * 0.21f);
        effect->setLocalRotation({});
        effect->setActive(false);
        LevelBase::portalParticles = effect;
    }
    energy->visible = false;
    keyPlaced->visible = false;
    gate->usable = false;
    gate->soundLoop = Sound(AudioLib::portalAmbience, true);
    energy->soundActivate = Sound(AudioLib::portalOpen);
}

bool PortalEnding::placeKey(QuestName quest) const {
    if (!LevelBase::usingItem(KeyItem) || !keyTarget->hit || !stampOnce(keyPlaced)) return false;
    gate->usable = true;
    keyTarget->usable = false;
    CameraControls::removeUsedItem();
    setVisible({keyPlaced, energy}, true);
    if (LevelBase::portalParticles) LevelBase::portalParticles->setActive(true);
    LevelBase::solveQuest(quest);
    return true;
}

bool PortalEnding::enterIfTapped() const {
    if (!gate->focused) return false;
    CameraControls::finishLevel(cameraBeyond);
    if (gate->soundLoop->source) gate->soundLoop->source->mute = true;
    return true;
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

void keepPortalEffectLit(const Element* placedKey) {
    SceneObject* effect = LevelBase::portalParticles;
    if (effect && effect->active() != placedKey->visible) effect->setActive(placedKey->visible);
}

} // namespace tolvane
