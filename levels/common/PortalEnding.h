#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

/// The slot pose of keys and of most other items.
inline ItemTransformOffset keyPose(float scale = 14) {
    return {0, 0, 0, -28, -22, -144, scale};
}

/// The end of a regular level: its key, item 0, opens the portal, and a tap on the open portal leaves.
struct PortalEnding {
    static constexpr int KeyItem = 0;

    /// For a level whose bindings have the usual names.
    template <class Bindings>
    static PortalEnding of() {
        return {Bindings::Portal, Bindings::PortalEnergy, Bindings::PortalKeyTarget, Bindings::PortalKeyPlaced,
                Bindings::camThroughPortal};
    }

    /// Closes the portal, and gives it its effect and its sounds.
    void init(float effectScale = 1) const;
    /// On a tap on the socket with the key selected. True when the key went in.
    bool placeKey(QuestName quest) const;
    bool enterIfTapped() const;

    Element* gate;
    Element* energy;
    Element* keyTarget;
    Element* keyPlaced;
    Element* cameraBeyond;
};

/// Lays a portal's effect, a template, under its energy, and hides both until the key goes in. The ring itself keeps
/// answering: it hums from the start, and its tap waits for the key.
void hidePortalEnergyWithItsEffect(Element* energy, std::string_view effect);

/// Closes a portal whose effect is a template, "PortalParticles" unless the level has one of its own, made under its
/// energy, as the first episode's are.
void closePortalWithItsEffect(Element* portal, Element* energy, std::string_view effect = "PortalParticles");

/// The same, and the portal of the valley as it sounds: the key clicks home, the ring hums while it can be entered, and
/// its energy opens with a rush. The placed key hides until it goes in.
void closeValleyPortal(Element* portal, Element* energy, Element* placedKey,
                       std::string_view effect = "PortalParticles");

/// With the key in use on the valley portal's socket: the key goes in, the socket is done and the portal opens. True
/// in the one tap in which it does.
bool openValleyPortal(Element* socket, Element* placedKey, Element* portal, Element* energy);

/// The portal's effect is no element, so a restored level would leave it dark before an open portal: it follows the
/// placed key.
void keepPortalEffectLit(const Element* placedKey);

} // namespace tolvane
