/*
 * Closes a portal at the start, opens it when the key goes in, and leaves through it on a tap. The
 * struct holds just settings and element pointers, so these methods are const; the portal's state
 * lives in the elements, above all in whether the placed key is visible. init must run first, as
 * it makes the one shared effect that update then switches with the light. takeKeyBack reverses
 * placeKey.
 */
#include "levels/common/PortalEnding.h"

#include "engine/scene/Templates.h"
#include "levels/common/Gestures.h"

#include <algorithm>

namespace tolvane {
namespace {

// The effect is no element, so it follows what lights it by hand.
void keepPortalEffectLit(const Element* light) {
    SceneObject* effect = LevelBase::portalParticles;
    if (effect && effect->active() != light->visible) effect->setActive(light->visible);
}

} // namespace

void PortalEnding::light(bool lit) const {
    if (energy) energy->visible = lit;
    setVisible(alsoLit, lit);
}

void PortalEnding::init() const {
    // A dark ring has no light for an effect to lie under.
    if (energy) LevelBase::portalParticles = Templates::instantiate(effect);
    // Without a light nothing was instantiated above, so the shared pointer alone does not prove
    // that this portal made an effect.
    if (SceneObject* made = LevelBase::portalParticles; made && energy) {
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
    if (!lightsWith) {
        keyPlaced->visible = false;
        light(false);
    }
    if (ringCloses) gate->usable = false;
    if (hums) (humming ? humming : gate)->soundLoop = Sound(AudioLib::portalAmbience, true);
    if (keyClicks) (clicking ? clicking : keyPlaced)->soundActivate = Sound(AudioLib::gateStoneInsert);
    if (Element* opens = opening ? opening : energy) opens->soundActivate = Sound(AudioLib::portalOpen);
}

bool PortalEnding::placeKey(QuestName quest) const {
    if (!LevelBase::usingItem(keyItem) || !(keyOnHit ? keyTarget->hit : keyTarget->focused)) return false;
    // Tested last because it acts: a tap without the key must not use up the stamp.
    if (keyStamp != 0 && !stampOnce(keyPlaced, keyStamp)) return false;
    if (ringCloses && keyOpensRing) gate->usable = true;
    if (socketCloses) keyTarget->usable = false;
    if (socketHides) keyTarget->visible = false;
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    light(true);
    // Shows the effect in this same frame, without waiting for the next update.
    update();
    if (!quest.empty()) LevelBase::solveQuest(quest);
    return true;
}

void PortalEnding::update() const {
    if (const Element* light = lightsWith ? lightsWith : energy) keepPortalEffectLit(light);
}

bool PortalEnding::enterIfTapped() const {
    const auto lightTapped = [this] {
        return (energy && energy->focused) ||
               std::ranges::any_of(alsoLit, [](const Element* face) { return face->focused; });
    };
    bool tapped = false;
    switch (exit) {
    // Needs ringCloses: the key is not tested here, so the unusable ring is what keeps the way
    // shut.
    case Exit::Ring: tapped = gate->focused; break;
    case Exit::OpenRing: tapped = gate->focused && keyPlaced->visible; break;
    case Exit::Light: tapped = lightTapped(); break;
    case Exit::RingOrLight: tapped = gate->focused || lightTapped(); break;
    case Exit::FrontLight: tapped = energy && energy->focused; break;
    }
    if (tapped) leave();
    return tapped;
}

void PortalEnding::leave() const {
    CameraControls::finishLevel(cameraBeyond);
    // The same fallback as in init, so that what is muted is what was set humming.
    const Element* hum = humming ? humming : gate;
    if (hums && hushOnLeaving && hum->soundLoop && hum->soundLoop->source) hum->soundLoop->source->mute = true;
}

bool PortalEnding::takeKeyBack() const {
    if (!keyPlaced->visible || !(keyOnHit ? keyTarget->hit : keyTarget->focused)) return false;
    // If the key cannot be taken, the portal stays lit and open.
    if (!takeBack(keyItem, keyPlaced)) return false;
    // Frees the stamp, so that placeKey can stamp the key home again.
    if (keyStamp != 0) LevelBase::unstamp(keyPlaced);
    if (ringCloses && keyOpensRing) gate->usable = false;
    light(false);
    update();
    return true;
}

} // namespace tolvane
