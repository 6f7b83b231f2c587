#pragma once

#include "scenery/Prop.h"

#include <functional>

namespace tolvane {

/// A camera position with its camera group. What is placed in it can be touched from it.
///
/// The frame of a standing view lies on the ground under the eye and looks the same way, so `{-5, 0, 25}` is 25 ahead
/// and 5 to the left; on the narrowest screen one sees 0.45 of the distance to either side. The frame of a close-up is
/// the face that it shows.
class View final : public Place {
public:
    static constexpr float EyeHeight = 12;

    View(Scene& scene, Prop& camera, int group);

    /// Places the tap target that leads from here along its way, to the view that the logic's table names: over the
    /// subject of a close-up, or a waymark where one will stand.
    Prop& zoom(std::string_view name);
    /// A waymark on the ground at a spot of the world, for a view whose own place cannot be seen from here.
    Prop& zoom(std::string_view name, Vec3 waymark) { return zoom(name, waymark, eye()); }
    /// The same from a camera that is carried, and will be at `seenFrom` by then. A mark on open ground where nothing
    /// else is touched may be `grown` larger than the usual, ring, gem and touch.
    Prop& zoom(std::string_view name, Vec3 waymark, Vec3 seenFrom, float grown = 1);
    /// A waymark that stands before something touched as itself, over which the usual box round a mark would reach:
    /// touched on its gem and its ring and on the ground inside the ring, and nowhere else.
    Prop& closeZoom(std::string_view name);
    /// The same at a spot of the world, for a mark that must stand clear of what it stands before.
    Prop& closeZoom(std::string_view name, Vec3 waymark);
    /// An unmarked box at a spot of the world.
    Prop& zoomArea(std::string_view name, const Spot& centre, Vec3 size);
    /// Shows a waymark only while `leads`, which reads the level's state, says that its way leads somewhere: for a
    /// mark whose element answers every tap, though its way is sometimes shut.
    static Prop& offeredWhile(Prop& mark, std::function<bool()> leads);

    Vec3 eye() const;
    Prop& camera() const { return cameraProp; }
    int group() const { return cameraGroup; }

private:
    friend class Place;
    friend class Scene;

    Prop& zoom(std::string_view name, const View& target);

    Prop& cameraProp;
    int cameraGroup;
    /// What a close-up shows of its frame; zero for a standing view.
    Vec2 subjectSize;
    /// How far the subject rises, at the top of what is shown.
    float subjectRise = 0;
};

} // namespace tolvane
