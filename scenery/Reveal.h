#pragma once

#include "core/Binding.h"
#include "scenery/Prop.h"

#include <functional>
#include <limits>

// Unbound props that show what the logic knows but has no element for. They only ever read its state.
namespace tolvane {

/// The prop is there only while `shown` says so; `shown` reads the level's state.
void showWhile(Prop& prop, std::function<bool()> shown);

/// The prop is there only while the level's counter is from `low` to `high`.
void showWhile(Prop& prop, const int& counter, int low, int high = std::numeric_limits<int>::max());

/// The prop appears when the element's value passes `from`, and has grown from `startScale` to its full size at `to`.
/// `element` is the field of the bindings, which is filled only when the level starts.
void growWith(Prop& prop, Element* const& element, float from, float to, Vec3 startScale = {});

/// The prop shows while `share`, which reads the level's state, is above 0, and has grown from `startScale` to its full
/// size once it reaches 1: a gauge of something that the logic counts.
void growWith(Prop& prop, std::function<float()> share, Vec3 startScale = {});

/// The prop grows between `from` and `to` seconds after a moment of the level's clock, which is zero until it comes.
void growAfter(Prop& prop, const float& moment, float from, float to);

/// The prop is there only while the beam ends on the target. Both are fields of the bindings.
void showWhileHit(Prop& prop, Element* const& laser, Element* const& target);

/// The prop blinks for `seconds` from the last frame in which `asked` said so: a sign that answers a gesture which
/// changes nothing, such as a handle dragged against the end of its groove or a lever tried before it is whole.
void flashWhen(Prop& prop, std::function<bool()> asked, float seconds = 1.2f);

/// True in the frame in which a touch on the element ends as a tap. `element` is the field of the bindings.
std::function<bool()> tappedOn(Element* const& element);

/// The prop, a sign of the way the element is dragged, shows for a moment and beats while it does, each time that the
/// element is tapped: what only a drag moves answers a finger that taps it with the way that it wants to be drawn.
void showOnTap(Prop& prop, Element* const& element, float seconds = 1.6f);
/// The same for an element that takes the touches of another, which they move: a lever's zone, say, and its lever.
void showOnTap(Prop& prop, Element* const& touched, Element* const& moved, float seconds = 1.6f);
/// The same for a handle that a tap might take for a button: rather than beat where it stands, the sign sets off from
/// there at each beat and rides `travel`, in its own frame, as the finger that draws the element would.
void showOnTap(Prop& prop, Element* const& touched, Element* const& moved, Vec3 travel, float seconds = 1.6f);

} // namespace tolvane
