#pragma once

#include "scenery/props/Controls.h"

#include <optional>

/// The furniture that most levels have. The functions that take a place put several bound objects there at once.
namespace tolvane::props {

/// The names of a stand's objects. An empty name stands for an object that the level does not bind.
struct StandNames {
    std::string_view stand, slab, panel, camera, door;
};

/// An upright console, 4.6 deep and about 2 wider than its panel, whose centre is near eye height. The slab carries the
/// panel and rises to show a niche below it; the door is a shutter before the panel that sinks away.
struct Stand {
    Prop& body;
    Prop& slab;
    /// Its frame is the centre of the panel's face, and its local y points out of it, as tile swaps expect.
    Prop& panel;
    View& view;
    /// The middle of the niche on the slab, with room for a note or a key.
    Spot niche;
};
/// How far a stand's slab rises.
inline constexpr float SlabRise = 4.1f;
/// Its close-up shows the panel and `headroom` more above it, for a sign on the slab over the panel, and where the slab
/// is bound, the panel as it stands once the slab has risen.
/// The view leaves room as well for the panel to move by `travel`, up or, below zero, down: by default as far as a
/// bound slab rises.
Stand stand(Place& place, const StandNames& names, const Spot& spot, Vec2 panelSize = {7, 7}, float headroom = 0,
            std::optional<float> travel = {});

/// Where a part of a stand's machine comes out through its panel, round `centre` of the panel's face: a square hole of
/// this size, or a round one of this diameter.
struct Opening {
    Vec2 centre, size;
    bool round = false;
};
/// The same stand, with openings through its panel and a dark hollow behind each, `hollowDepth` behind the face, into
/// which what the machine takes in withdraws.
Stand stand(Place& place, const StandNames& names, const Spot& spot, Vec2 panelSize, std::span<const Opening> openings,
            float hollowDepth);

/// A stone that carries a panel at eye height, for clues. Returns the centre of the panel's face in `face`.
struct Tablet {
    Shape shape;
    Spot face;
};
Tablet tablet(Vec2 panelSize);

/// A door leaf on y = 0 that is 1.2 thick round z = 0, and the posts and lintel round a doorway of that size.
Shape door(float width, float height);
Shape doorFrame(float width, float height);

/// A column whose top is at `height`, to put things on.
Shape pedestal(float height, float radius = 2);

/// Places "Portal" with its energy, key socket and placed key, "camPortal" 27 units before it and "camThroughPortal"
/// behind it. It is 24 wide and 25 high, and its key stand is 11 before it. The ground in front must be level.
struct Portal {
    Prop& gate;
    View& view;
};
Portal portal(Place& place, const Spot& spot);
/// The ring on its base, and the light that fills it round the ring's centre.
Shape portalGate();
Shape portalEnergy();
/// Arms of light that wind out of its middle, to be turned slowly before it.
Shape portalSwirl();
inline constexpr Vec3 PortalCentre{0, 13, 0};
/// Touches a portal on what is seen of it: its gate as drawn and, unless its light is touched as itself, the opening of
/// its ring.
Prop& touchedOnItsGate(Prop& gate, bool acrossItsOpening = true);

/// Keys are modelled round their origin. The portal's is a hexagon of radius 1.2; others have the outline of their
/// socket.
Model portalKey();
Model key(const solids::Outline& outline, const Shape& sign = {});

/// A sheet 1.8 wide and 2.3 high, round its origin.
Model note();

/// The sign that marks a clue to a hidden note; one unit across, like a glyph.
Shape noteSign();

/// A cask of staves about 4.6 high, bound round its belly with a hoop, that a tap breaks into its bound children as a
/// pot does.
Prop& barrel(Place& place, std::string_view name, const Spot& spot, Color hoops = theme().trim);
/// The same cask with something hidden in it, kept as a pot with a find keeps it: the piece that carries it stays
/// standing as the cask's foot, with what it carries lying flat in it, while the rest of the staves fly off above.
Prop& barrelWithFind(Place& place, std::string_view name, const Spot& spot, Color hoops = theme().trim);
/// A pot about 4.5 high that a tap shatters into its bound children. Its form follows from its name.
Prop& pot(Place& place, std::string_view name, const Spot& spot);
/// The same pot gilded all over, its band brighter still.
Prop& gildedPot(Place& place, std::string_view name, const Spot& spot);
/// The same pot in bare clay, with no glazed band: an everyday pot that keeps nothing, where the pots of a place are
/// all empty.
Prop& barePot(Place& place, std::string_view name, const Spot& spot);
/// The same pot with something hidden in it: the piece that carries it stays standing as the pot's foot, with what it
/// carries lying flat in it, while the rest of the wall flies off.
Prop& potWithFind(Place& place, std::string_view name, const Spot& spot);
/// The same pot whose bound child `find` lies loose in it, a child of the pot itself and none of its pieces: all the
/// wall flies off, and the caller lays the find on the pot's floor.
Prop& potHolding(Place& place, std::string_view name, const Spot& spot, std::string_view find);

/// A beam along z for an element with a laser. The controller starts casting it 5 units out.
Model laser(Color color = Energy, float radius = 0.12f);
/// The housing from which a beam leaves along z.
Shape emitter(float size = 1);

/// A round platform with a railing that is open towards the viewer.
Shape lift(float radius = 7);

} // namespace tolvane::props
