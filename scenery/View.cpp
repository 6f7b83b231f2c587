#include "scenery/View.h"

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/render/Renderer.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Solids.h"

#include <algorithm>
#include <stdexcept>

namespace tolvane {
namespace {

/// Shows the mark of a tap target only while a tap on it would lead somewhere.
class Waymark : public Component {
public:
    void onStart() override { renderer = object().get<MeshRenderer>(); }
    void onLateFrame() override { renderer->setEnabled(isOffered()); }
    void leadsWhile(std::function<bool()> open) { leads = std::move(open); }

private:
    bool isOffered() {
        if (!zoom) zoom = ElementReference::of(object());
        const Element* camera = CameraControls::getCurrentCamera();
        return zoom && zoom->usable && camera && !CameraControls::isActionCameraRunning() &&
               zoom->instance->isInAnyOf(camera->instance->groups) && (!leads || leads());
    }

    Ref<MeshRenderer> renderer;
    const Element* zoom = nullptr;
    std::function<bool()> leads;
};

constexpr float WaymarkRadius = 2.45f;

/// A ring on the ground, and a gem above it for when the ground is seen edge on.
Shape waymarkRing(float size) {
    return solids::ring(2, WaymarkRadius, 0.1f, shining(Accent)).laidFlat().at(0, 0.35f).scaled(size);
}
Shape waymarkGem(float size) {
    return solids::lathe(4, {{0, 0}, {0.55f, 1.1f}, {0, 1.6f}}, shining(Accent)).at(0, 1.6f).scaled(size);
}

/// Grows a box by `margin` on every side, and touches it there.
void touchWithin(Prop& prop, const Bounds& box, float margin) {
    prop.touch(box.size() + Vec3::one * (2 * margin), box.center());
}

} // namespace

View::View(Scene& scene, Prop& camera, int group) : Place(scene), cameraProp(camera), cameraGroup(group) {
    ownViewpoints = {this};
}

Vec3 View::eye() const {
    return cameraProp.world().position;
}

Prop& View::zoom(std::string_view name) {
    return zoom(name, scene().destination(name));
}

Prop& View::zoom(std::string_view name, const View& target) {
    if (target.subjectSize == Vec2{}) return zoom(name, target.frame.position);
    const float least = distance(eye(), target.frame.position) * 0.15f;
    return zoomArea(name, target.frame,
                    {std::max(target.subjectSize.x, least), std::max(target.subjectSize.y, least), 3});
}

Prop& View::zoom(std::string_view name, Vec3 waymark, Vec3 seenFrom, float grown) {
    // Far marks are larger, so that all are about as easy to see and to hit.
    const float size = std::max(1.0f, distance(seenFrom, waymark) / 40) * grown;
    const Shape ring = waymarkRing(grown), gem = waymarkGem(size);
    Prop& mark = place(name, ring + gem, local(Spot(waymark).seenFrom(seenFrom)));
    // Touched where it is drawn, and not over whatever stands behind it: on the ring, and round the gem and the air
    // under it, with room for a fingertip round the gem however far the mark stands, as the gem grows with the
    // distance.
    Bounds column = gem.bounds();
    column.min.y = ring.bounds().min.y;
    touchWithin(mark, ring.bounds(), 0.3f * size);
    touchWithin(mark, column, 0.6f * size);
    mark.castsNoShadow();
    mark.object().add<Waymark>();
    return mark;
}

namespace {

Prop& touchedOnItsMark(Prop& mark) {
    return mark.untouchable().touchShape().touchShape(
        solids::disc(WaymarkRadius, 0.1f, Accent).laidFlat().at(0, 0.35f));
}

} // namespace

Prop& View::closeZoom(std::string_view name) {
    return touchedOnItsMark(zoom(name));
}

Prop& View::closeZoom(std::string_view name, Vec3 waymark) {
    return touchedOnItsMark(zoom(name, waymark));
}

Prop& View::offeredWhile(Prop& mark, std::function<bool()> leads) {
    Waymark* waymark = mark.object().get<Waymark>();
    if (!waymark) throw std::logic_error(mark.name() + " is no waymark");
    waymark->leadsWhile(std::move(leads));
    return mark;
}

Prop& View::zoomArea(std::string_view name, const Spot& centre, Vec3 size) {
    return place(name, {}, local(centre)).touch(size);
}

} // namespace tolvane
