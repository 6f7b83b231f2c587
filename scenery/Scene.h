#pragma once

#include "core/Binding.h"
#include "core/Zoom.h"
#include "scenery/Theme.h"
#include "scenery/View.h"

#include <memory>

namespace tolvane {

/// Builds a level's scene: the hierarchy that its bindings name, its level data and the controller's rig.
/// Its own frame is the world. A mistake in the description throws `std::logic_error`.
class Scene final : public Place {
public:
    Scene(int levelId, Bindings bindings, const Theme& theme);
    /// For a level with ways from view to view: the scene lays them out as the logic's table says.
    Scene(int levelId, Bindings bindings, const Zooms& zooms, const Theme& theme);
    ~Scene() override;

    /// A view for someone who stands on `ground` and looks at a point.
    View& view(std::string_view camera, Vec3 ground, Vec3 lookAt);
    /// A view from any place: the camera looks along the spot's z axis.
    View& view(std::string_view camera, const Spot& eye);
    /// A waypoint of a camera move, or a camera position from which nothing is touched.
    Prop& via(std::string_view name, Vec3 eye, Vec3 lookAt);
    Prop& via(std::string_view name, const Spot& eye);
    /// The waypoint `index` of the way on which a tap on `zoom` leads.
    Prop& via(std::string_view zoom, int index, Vec3 eye, Vec3 lookAt);
    Prop& via(std::string_view zoom, int index, const Spot& eye);
    /// The view to which a tap on `zoom` leads. It must have been made by now.
    const View& destination(std::string_view zoom);

    /// For a scene that asks for no view: where the player stands, and what they look at, when it loads.
    void seenFrom(Vec3 eye, Vec3 lookAt);

    /// Bound objects that have nothing to show.
    void unseen(std::initializer_list<std::string_view> names);

    /// The path of the object that a field of the logic is bound to.
    std::string_view pathOf(const Element* const& field) const;

    Prop& operator[](std::string_view name);
    bool has(std::string_view name) const;

    /// Sets every transform and makes the meshes. Every bound object must have been placed by now.
    void finish();

private:
    friend class Place;

    Prop& addProp(std::string_view name, Prop* parent);
    Prop& propAtPath(std::string_view path);
    std::vector<Prop*> propsNamed(std::string_view name) const;
    View& addView(std::string_view camera, const Spot& eye, const Pose& viewFrame);
    /// Gathers the shape, placed so, into the decor's cells, without a placed copy of it, which for a level's
    /// shell would be as large as the rest of its decor.
    void addDecor(const Shape& shape, const Affine& placed);
    void requireAllPlaced() const;
    const Zoom& way(std::string_view zoom) const;

    struct Data;
    std::unique_ptr<Data> data;
};

/// The scene of a level; each level's folder defines its own.
template <int LevelId>
void buildLevelScene();

} // namespace tolvane
