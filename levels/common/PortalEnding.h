#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

/// The slot pose of keys and of most other items.
inline ItemTransformOffset keyPose(float scale = 14) {
    return {0, 0, 0, -28, -22, -144, scale};
}

/// The end of a level: the key goes into the portal's socket, the portal lights up, and the open portal leads out. The
/// portals of the episodes differ only in the settings below, whose defaults are the planets'; `valley`, `forest` and
/// `coast` give the other worlds' portals.
struct PortalEnding {
    /// What leads out of the level once the key is in.
    enum class Exit {
        Ring,        ///< a tap on the ring, which answers nothing until then
        OpenRing,    ///< a tap on the ring, which answers from the start but leads out only once the key is in
        Light,       ///< a tap on the light in the ring
        RingOrLight, ///< a tap on either
        FrontLight,  ///< a tap on the light, and not on its second face
    };

    Element* gate;         ///< The ring. It hums while the level runs.
    Element* energy;       ///< The light that the key switches on; its effect lies under it. None for a dark ring.
    Element* keyTarget;    ///< The socket.
    Element* keyPlaced;    ///< The key as it stands in the socket, hidden until it goes in.
    Element* cameraBeyond; ///< Where the way out leads.

    int keyItem = 0;
    /// The effect, a template, that lights the open portal.
    std::string_view effect = "PortalParticlesT6";
    /// The planets' effect is sunk into the ring at this scale; the other worlds' keep the pose that their template
    /// gives them.
    bool effectSunk = true;
    float effectScale = 1;
    /// The islands' effect lies at the light's centre, turned a quarter about its x axis, as their template expects.
    bool effectTurned = false;
    /// The stamp that sends the key home, 0 for none: then only its leaving the hand keeps it from going in twice.
    float keyStamp = 1;
    /// Whether the ring answers no tap until the key is in.
    bool ringCloses = true;
    /// Whether the socket is spent once the key is in.
    bool socketCloses = true;
    /// Whether the key goes in where the tap lands on the socket, or only where the touch began.
    bool keyOnHit = true;
    /// Whether the key clicks home, a stone set in stone.
    bool keyClicks = false;
    /// Lit with the key and dark until then, as a second face of the light.
    ElementList alsoLit;
    Exit exit = Exit::Ring;
    /// Whether the ring hums at all, and whether the hum stops as the player leaves.
    bool hums = true;
    bool hushOnLeaving = true;
    /// What hums, what clicks as the key goes in and what sounds as the light comes on, where that is not the ring,
    /// the placed key and the light; a ring with no light sounds no opening of its own.
    Element* humming = nullptr;
    Element* clicking = nullptr;
    Element* opening = nullptr;
    /// Whether the key opens the ring to taps; a portal left through its light may keep its ring shut for good.
    bool keyOpensRing = true;
    /// Whether the socket goes out of sight once the key is in.
    bool socketHides = false;
    /// For a portal that needs no key: its light stands from the start, and its effect comes on as this shows.
    const Element* lightsWith = nullptr;

    /// For a level whose bindings have the planets' names.
    template <class Bindings>
    static PortalEnding of() {
        return {Bindings::Portal, Bindings::PortalEnergy, Bindings::PortalKeyTarget, Bindings::PortalKeyPlaced,
                Bindings::camThroughPortal};
    }

    /// The valley's portal: the key is stamped home and clicks, the ring and its light wake together, and the hum
    /// stops as the player steps through.
    static PortalEnding valley(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                               Element* cameraBeyond, ItemId auto keyItem,
                               std::string_view effect = "PortalParticles") {
        PortalEnding portal = ofTheWorlds(gate, energy, keyTarget, keyPlaced, cameraBeyond, int(keyItem), effect);
        portal.keyStamp = 2;
        return portal;
    }
    /// The forest's: the key clicks into a socket that stays as it is, and both faces of the light wake; a tap on the
    /// light leads out.
    static PortalEnding forest(Element* gate, Element* front, Element* back, Element* keyTarget, Element* keyPlaced,
                               Element* cameraBeyond, ItemId auto keyItem) {
        PortalEnding portal =
            ofTheTemples(gate, front, keyTarget, keyPlaced, cameraBeyond, int(keyItem), "PortalParticles");
        portal.alsoLit = {back};
        portal.exit = Exit::Light;
        return portal;
    }
    /// The coast's: the ring answers from the start and its light lies behind it; the key goes in where the touch
    /// began, and the ring leads out once it is in.
    static PortalEnding coast(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                              Element* cameraBeyond, ItemId auto keyItem) {
        PortalEnding portal =
            ofTheTemples(gate, energy, keyTarget, keyPlaced, cameraBeyond, int(keyItem), "portalT3Effect");
        portal.ringCloses = false;
        portal.keyOnHit = false;
        portal.exit = Exit::OpenRing;
        return portal;
    }
    /// The islands': the key goes in once where the tap lands on the socket, silently, and the ring, dark and deaf
    /// until then, leads out while it is touched; its hum stops as the player leaves.
    static PortalEnding islands(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                                Element* cameraBeyond, ItemId auto keyItem) {
        return {.gate = gate,
                .energy = energy,
                .keyTarget = keyTarget,
                .keyPlaced = keyPlaced,
                .cameraBeyond = cameraBeyond,
                .keyItem = int(keyItem),
                .effect = "PortalParticlesT4",
                .effectSunk = false,
                .effectTurned = true};
    }

    /// The lagoon's: as the islands', but its ring leads out on a tap, and its light is the lagoon's own.
    static PortalEnding lagoon(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                               Element* cameraBeyond, ItemId auto keyItem) {
        PortalEnding portal = islands(gate, energy, keyTarget, keyPlaced, cameraBeyond, keyItem);
        portal.effect = "PortalParticlesT5";
        return portal;
    }

    /// The lagoon's, for a level whose bindings and items have the usual names.
    template <class Level>
    static PortalEnding lagoonOf() {
        return lagoon(Level::Portal, Level::PortalEnergy, Level::PortalKeyTarget, Level::PortalKeyPlaced,
                      Level::camThroughPortal, Level::Items::PortalKey);
    }

    /// Closes the portal, and gives it its effect and its sounds; a ring with no light has no effect to give.
    void init() const;
    /// On a tap on the socket with the key selected, closing the quest; a key that was taken out again closes none the
    /// next time, where it is given the empty name. True when the key went in.
    bool placeKey(QuestName quest) const;
    /// The effect is no element, so a restored level would leave it dark before an open portal: in every frame it
    /// follows the light that it lies under, which the key switches on.
    void update() const;
    /// Leaves through the open portal if this tap asks to. True when it did.
    bool enterIfTapped() const;
    /// Leaves through the portal, for a level whose way out is its own: a timer, a finger lifted, a ride.
    void leave() const;
    /// On a tap on the socket that puts no key in, for a portal whose key comes out again: the key goes back into the
    /// hand and the portal darkens and closes. True when it did.
    bool takeKeyBack() const;

private:
    /// Lights or darkens the light and its second faces together.
    void light(bool lit) const;

    /// The worlds before the planets: the key clicks home, and the effect keeps the pose that its template gives it.
    static PortalEnding ofTheWorlds(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                                    Element* cameraBeyond, int keyItem, std::string_view effect) {
        return {.gate = gate,
                .energy = energy,
                .keyTarget = keyTarget,
                .keyPlaced = keyPlaced,
                .cameraBeyond = cameraBeyond,
                .keyItem = keyItem,
                .effect = effect,
                .effectSunk = false,
                .keyClicks = true};
    }
    /// The forest's and the coast's: the key goes in unstamped, its socket stays as it is, and the hum goes on.
    static PortalEnding ofTheTemples(Element* gate, Element* energy, Element* keyTarget, Element* keyPlaced,
                                     Element* cameraBeyond, int keyItem, std::string_view effect) {
        PortalEnding portal = ofTheWorlds(gate, energy, keyTarget, keyPlaced, cameraBeyond, keyItem, effect);
        portal.keyStamp = 0;
        portal.socketCloses = false;
        portal.hushOnLeaving = false;
        return portal;
    }
};

} // namespace tolvane
