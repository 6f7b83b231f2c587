#pragma once

#include "core/Element.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolvane {

/// The places of the screen that the interface keeps for itself while a level is played.
struct InterfaceRows {
    struct Keep {
        std::string name; ///< As a player would call it: "the item slots", "the back button".
        Rect rect;
    };
    /// The row of item slots, up to the top edge, and each button at the foot, down to the bottom edge.
    std::vector<Keep> keeps;

    /// As the interface lies on the screen now.
    static InterfaceRows now();
};

/// Which ways a view may be turned, to show what its edges cut.
struct Turning {
    bool sideways = false, upAndDown = false;
};

/// How a view frames what a player must see of it: neither the rows of the interface nor the edges of the screen
/// may cover any of it, though it may lie wholly beyond an edge, out of the picture, and the edges of a view that can
/// be turned that way may cut it. Empty when all is well, and else says where it goes wrong.
std::string misfit(const Rect& seen, Vec2 screen, const InterfaceRows& rows, Turning turning = {});

struct Misframing {
    const Element* element;
    std::string problem;
    std::optional<Rect> seen; ///< Where it lies on the screen.
};

/// In the view at rest: each element that it offers to a touch, and each moving part of a close-up's subject, that an
/// edge of the screen cuts or the interface covers. A view that has been turned from its rest is not judged, and nor
/// is a piece of the place so large that it is seen well enough when cut.
/// Where each element stood as the level began: in the world, and within its parent.
struct RestPose {
    Affine world;
    Vec3 local;
};
using RestPoses = std::unordered_map<const Element*, RestPose>;
RestPoses restPoses();

/// A large moving part, such as a slab of which only the panel is framed, is judged by where it has carried what it
/// covered of the close-up's face at rest, when that is known.
std::vector<Misframing> misframings(const RestPoses* rests = nullptr);

/// The opaque solid that the camera of the view at rest stands inside, as a panel that a device raised into it: the
/// player would see the inside of its wall, or through it. None when the eye stands in the open.
const SceneObject* solidAroundEye();

} // namespace tolvane
