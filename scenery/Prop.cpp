/*
 * Builds a level's objects from a layout in world units. Placing a prop fixes its world frame at
 * once, while its shape, touch areas, motion, axes and unit are gathered by the chained calls that
 * follow. `finishObject` then turns all this into local transform, mesh and colliders, and
 * `describe` writes the keyframes, tags and view groups of the level's data. Both go through
 * `localPose`, so keyframes and resting pose agree. `describe` also reads the local scale that
 * `finishObject` sets, and an unplaced prop takes its parent's frame there, so parents are
 * finished before children and objects before they are described.
 */
#include "scenery/Prop.h"

#include "core/ControllerRig.h"
#include "core/Item.h"
#include "core/LevelData.h"
#include "core/TurnsUnderTheFinger.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Solids.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tolvane {
namespace {

constexpr float RootUnit = 100;
/// What the narrowest and the squattest screen show to either side of their centre, per unit of distance and
/// without the rows of the interface.
constexpr Vec2 NarrowestView{0.45f, 0.62f};

// How far from the slot's centre an item's farthest corner comes, once the scale of its slot pose
// is applied.
constexpr float SlotRadius = 0.4f;
/// The slots are seen from below. An item leans down to the eye, and turns a little to show its depth.
constexpr Vec3 SlotTurn{-42, 12, 0};

// The margin goes on at both ends of each axis, hence twice; a negative one shrinks the box.
Bounds grown(const Bounds& bounds, float margin) {
    return Bounds::around(bounds.center(), bounds.size() + Vec3::one * (2 * margin));
}

} // namespace

// Pads with zeros but never cuts: 123 with two digits stays "123".
std::string numbered(std::string_view prefix, int number, int digits) {
    return fmt::format("{}{:0{}}", prefix, number, digits);
}

Model touchable(Shape shape, float margin) {
    Model model(std::move(shape));
    // Measured on the model's shape, because the parameter has been moved from by now.
    model.touchBox = grown(model.shape.bounds(), margin);
    return model;
}

Prop& Place::place(std::string_view name, Model model, const Spot& spot) {
    Prop& prop = owner[name];
    prop.put(*this, std::move(model), spot);
    return prop;
}

Prop& Place::attach(std::string_view name, Model model, const Spot& spot) {
    Prop& prop = owner.addProp(name, asProp());
    prop.put(*this, std::move(model), spot);
    return prop;
}

// Only a prop has a mesh of its own to add to, so here the shape goes to the scene with its world
// pose.
void Place::decorate(const Shape& shape, const Spot& spot) {
    const Spot placed = world(spot);
    owner.addDecor(shape, Affine::from(placed.position, placed.rotation));
}

Prop& Place::emit(const ParticleSettings& settings, const Spot& spot) {
    // Own axes and a unit of 1 keep the emitter from inheriting its carrier's, so that the
    // settings stay in world units and up stays up.
    Prop& emitter = attach("Particles", {}, spot).orient(Vec3::up, Vec3::up).unit(1);
    emitter.object().add<ParticleSystem>(settings);
    return emitter;
}

View& Place::closeUp(std::string_view camera, Vec2 size, const Spot& centre, float rise, float leastDistance) {
    // A subject that moves by `rise` sweeps that much more height, whichever way it goes, and the
    // middle of the sweep lies half of it away.
    const Vec2 framed = size + Vec2{0, std::abs(rise)};
    const Spot middle = centre.moved(0, rise / 2);
    // The side that needs more room decides: 9 wide asks for 4.5 / 0.45 = 10, 6.2 high for 3.1 /
    // 0.62 = 5, so the eye stands 10 off.
    const float distance = std::max({framed.x / 2 / NarrowestView.x, framed.y / 2 / NarrowestView.y, leastDistance});
    View& view = owner.addView(camera, world(middle.moved(0, 0, -distance)), world(middle));
    view.subjectSize = framed;
    view.subjectRise = rise;
    // A prop's first view of its own hides those inherited from its carrier, for itself and for
    // what is placed on it. A view of the whole scene is not added to the scene's viewpoints here.
    if (this != &owner) ownViewpoints.push_back(&view);
    return view;
}

// Takes the world length of a pointer unit at the handle's depth, per unit of value, and stretches
// it by how much the way is foreshortened. A way that leans 60 degrees out of the picture shows
// half its length, so the travel doubles. The first view alone counts, and it must exist before
// this is called.
float Place::fingerTravel(float factor, const Spot& at, Vec3 way) const {
    const std::vector<const View*>& views = viewpoints();
    if (views.empty() || factor == 0) throw std::logic_error("A handle needs a view and a gain to follow the finger");
    const Spot eye = views.front()->camera().world();
    const Vec3 forward = eye.rotation * Vec3::forward, along = normalized(world(at).rotation * way);
    const float depth = dot(world(at).position - eye.position, forward);
    const float seen = length(along - forward * dot(along, forward));
    return worldUnitsPerPointerUnit(depth) / std::abs(factor) / seen;
}

float Place::fingerReach(float factor, float value, const Spot& at, Vec3 way) const {
    const std::vector<const View*>& views = viewpoints();
    if (views.empty() || factor == 0) throw std::logic_error("A handle needs a view and a gain to follow the finger");
    const Spot eye = views.front()->camera().world();
    const Vec3 forward = eye.rotation * Vec3::forward, along = normalized(world(at).rotation * way);
    const Vec3 across = along - forward * dot(along, forward);
    if (length(across) < 1e-4f)
        throw std::logic_error("A handle that comes straight at the eye cannot follow the finger");
    // Where the handle is seen, on a screen one unit before the eye, along the way that it is seen to move.
    const Vec3 seenWay = normalized(across), offset = world(at).position - eye.position;
    // Depth is measured along the eye's forward direction and not as the straight distance, as
    // perspective shrinks things by the former.
    const float side = dot(offset, seenWay), depth = dot(offset, forward);
    const float seen = side / depth, wanted = value / std::abs(factor) * worldUnitsPerPointerUnit(1);
    // Gone `reach` along its way, the handle is seen at (side + reach * sideways) / (depth + reach * towards), which
    // must be where the finger has gone: `seen + wanted`.
    const float sideways = dot(along, seenWay), towards = dot(along, forward);
    // That equation solved for `reach`, with `side` = `seen * depth`. At depth 10, in the middle
    // of the picture, with `wanted` 0.1 and a way of 0.8 sideways and -0.6 towards the eye, it
    // gives 1 / (0.8 + 0.06) = 1.16, where foreshortening alone would give 1.25.
    return wanted * depth / (sideways - (seen + wanted) * towards);
}

// The grip's travel is taken as an arc, and arc over radius is the angle in radians: 5 along an
// arm of 10 is 0.5, or about 28.6 degrees. The grip is taken to move along the frame's up.
float Place::fingerSwing(float factor, float armLength, const Spot& at) const {
    return degrees(fingerTravel(factor, at) / armLength);
}

const std::vector<const View*>& Place::viewpoints() const {
    // Climbs by where things were placed, not by the hierarchy, and stops at the first place with
    // views of its own. The reference may therefore be to another place's list.
    return ownViewpoints.empty() && placedOn ? placedOn->viewpoints() : ownViewpoints;
}

Prop::Prop(Scene& scene, SceneObject& object, Prop* parent) : Place(scene), sceneObject(object), parent(parent) {
    dottedPath = parent ? parent->dottedPath + '.' + object.name : object.name;
    if (parent) parent->childProps.push_back(this);
}

const std::string& Prop::name() const {
    return sceneObject.name;
}

// The world pose is worked out here and not followed later, so a place must itself be placed
// before anything is put on it. Shape, axes and unit replace what was set earlier, while the touch
// box is added to those already there.
void Prop::put(Place& place, Model model, const Spot& spot) {
    if (placed) throw std::logic_error(fmt::format("{} is placed twice", dottedPath));
    placed = true;
    placedOn = &place;
    frame = place.world(spot);
    shape = std::move(model.shape);
    if (model.touchBox) touchBoxes.push_back(*model.touchBox);
    touchedByShape = model.touchedByShape;
    if (model.travel != Vec3::zero) slides(model.travel);
    ownAxes = model.axes;
    ownUnit = model.unit;
}

void Prop::decorate(const Shape& decor, const Spot& spot) {
    // Counts for a later `touch(margin)` or `item`, but boxes made before keep their size.
    shape += decor.at(spot);
}

Prop& Prop::touch(float margin) {
    touchBoxes.push_back(grown(shape.bounds(), margin));
    return *this;
}

Prop& Prop::touch(Vec3 size, Vec3 centre) {
    touchBoxes.push_back(Bounds::around(centre, size));
    return *this;
}

Prop& Prop::touchUpright(Vec3 size, Vec3 centre) {
    uprightTouchBoxes.push_back(Bounds::around(centre, size));
    return *this;
}

Prop& Prop::touchShape() {
    touchedByShape = true;
    return *this;
}

Prop& Prop::touchShape(const Shape& outline) {
    touchOutlines.push_back(outline);
    return *this;
}

Prop& Prop::untouchable() {
    touchBoxes.clear();
    uprightTouchBoxes.clear();
    touchOutlines.clear();
    touchedByShape = false;
    return *this;
}

Prop& Prop::from(std::initializer_list<const View*> views) {
    ownViewpoints = views;
    // With an empty list `viewpoints` falls back on the carrier's views, so this flag is what
    // keeps `describe` from listing them.
    seenFromNowhere = ownViewpoints.empty();
    return *this;
}

Prop& Prop::alsoFrom(const View& view) {
    // Copies the inherited views first, since a list with just the new one would hide them.
    ownViewpoints = std::vector(viewpoints());
    ownViewpoints.push_back(&view);
    return *this;
}

Prop& Prop::forwardsTo(std::string_view name) {
    forwardName = name;
    return *this;
}

Prop& Prop::breakable() {
    isBreakable = true;
    return *this;
}

Prop& Prop::slides(Vec3 travel) {
    // `moves` samples the function before it returns, so the captured reference need not outlive
    // this call.
    return moves([&](float value) { return travel * value; });
}

Prop& Prop::slidesThenRuns(Vec3 travel, float pulled, float held) {
    // With a travel of 10, `pulled` 10 and `held` 0.7, `kept` is 7: value 0.5 stands at 5, and
    // 0.85, halfway through the rest, at 8.5. If the pull alone covers the way, the prop stops at
    // its end. With `held` at 1 the division by zero is not reached, as no sampled value exceeds
    // 1.
    const float way = length(travel), kept = pulled * held;
    const Vec3 direction = normalized(travel);
    return moves([=](float value) {
        if (kept >= way) return direction * std::min(pulled * value, way);
        return direction * (value <= held ? pulled * value : lerp(kept, way, (value - held) / (1 - held)));
    });
}

Spot Prop::worldAtEnd(const Spot& spot) const {
    return motion.empty() ? world(spot) : frame * motion.back() * spot;
}

Prop& Prop::glides(Vec3 travel) {
    return moves([&](float value) { return travel * smoothStep(0, 1, value); });
}

Prop& Prop::swings(float angle, Vec3 axis, Vec3 pivot) {
    // Read from the right: shifts the pivot to the origin, turns, and shifts back, so the pivot
    // itself stays put.
    return moves([&](float value) { return Pose{pivot, Quat::angleAxis(angle * value, axis)} * Pose{-pivot, {}}; });
}

Prop& Prop::heldAnywhere(float arm, Vec3 axis, Vec3 pivot, Vec3 reach) {
    lever = Lever{arm, axis, pivot, reach};
    return *this;
}

Prop& Prop::follows(const std::vector<Key>& keys) {
    // Hundredths, thirds and eighths all fall on a frame, so a stop at one of them is met exactly.
    constexpr int FrameCount = 600;
    return moves(
        [&](float value) {
            // Needs at least one key, in rising order of value. With keys at 0, 0.4 and 1, value
            // 0.7 falls between the last two at `t` = 0.5.
            const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.value >= value; });
            const Key& to = next == keys.end() ? keys.back() : *next;
            const Key& from = next == keys.begin() ? to : *(next - 1);
            const float t = inverseLerp(from.value, to.value, value);
            // Keys are world spots but motion is kept relative to the frame, so the prop must be
            // placed before this is called.
            return local(
                Pose{lerp(from.spot.position, to.spot.position, t), slerp(from.spot.rotation, to.spot.rotation, t)});
        },
        FrameCount);
}

Prop& Prop::orient(Vec3 localAxis, Vec3 direction) {
    ownAxes = Quat::fromTo(localAxis, direction);
    return *this;
}

Prop& Prop::orient(Vec3 localAxis, Vec3 direction, Vec3 secondAxis, Vec3 secondDirection) {
    // Carries the local pair of axes onto a common forward and up, then out to the wanted pair.
    // The first axis is met exactly; the second just settles the turn about it.
    ownAxes = Quat::lookRotation(direction, secondDirection) * Quat::lookRotation(localAxis, secondAxis).inverse();
    return *this;
}

Prop& Prop::unit(float worldUnits) {
    ownUnit = worldUnits;
    return *this;
}

Prop& Prop::startsScaled(Vec3 share) {
    startScale = share;
    return *this;
}

namespace {

// Measured from the frame's origin, not the shape's middle, so an off-centre shape counts as
// larger. An empty one gives 0.
float radiusOf(const Shape& shape) {
    float radius = 0;
    for (const Shape::Triangle& triangle : shape.triangles())
        for (Vec3 corner : triangle.corners) radius = std::max(radius, length(corner));
    return radius;
}

} // namespace

Prop& Prop::item(const ItemTransformOffset& slotPose) {
    const float radius = radiusOf(shape);
    seats(shape, slotPose);
    // A radius of 8 with slot scale 2 gives a unit of 40: the shape is 0.2 in local units and 0.4
    // in the slot.
    return unit(radius * slotPose.scale.x / SlotRadius);
}

Prop& Prop::item(const ItemKind& kind) {
    if (scene().pathOf(kind.pickup) != path())
        throw std::logic_error(fmt::format("{} is placed as the pick-up of {}", path(), kind.name));
    return item(kind.pose);
}

Prop& Prop::item(const ItemKind& kind, float share) {
    item(kind);
    // Replaces the unit just set. A larger unit makes the item smaller in local units, hence the
    // division.
    return unit(radiusOf(shape) * kind.pose.scale.x / SlotRadius / share);
}

Prop& Prop::seats(const Shape& itemShape, const ItemTransformOffset& slotPose) {
    // The slot's rotation cancels against its inverse in the local space, which leaves the shape
    // turned by `SlotTurn` alone. The origin below cancels the slot's offset likewise, scaled from
    // slot size to the size as modelled, so the frame's origin lands on the slot's centre.
    ownAxes = Quat::euler(SlotTurn).inverse() * slotPose.rotation;
    origin = Quat::euler(SlotTurn).inverse() * slotPose.position * (radiusOf(itemShape) / SlotRadius);
    return *this;
}

Prop& Prop::seats(const Shape& itemShape, const ItemTransformOffset& slotPose, float share) {
    seats(itemShape, slotPose);
    // Multiplied here where `item` divides: this unit is the scale that the item receives. With
    // radius 8, slot scale 2 and share 0.5 it is 20, and the item's local 0.2 becomes 4, half its
    // modelled size.
    return unit(radiusOf(itemShape) * slotPose.scale.x / SlotRadius * share);
}

Prop& Prop::castsNoShadow() {
    castsShadow = false;
    return *this;
}

Quat Prop::axes() const {
    if (ownAxes) return *ownAxes;
    // Axes come from what the prop stands on, whereas the unit comes from its parent in the
    // hierarchy.
    const Prop* carrier = placedOn ? placedOn->asProp() : nullptr;
    return carrier ? carrier->axes() : Quat{};
}

float Prop::worldUnit() const {
    return ownUnit ? *ownUnit : parent ? parent->worldUnit() : RootUnit;
}

Pose Prop::objectPose() const {
    return frame * Pose{origin, axes()};
}

Affine Prop::frameToLocal() const {
    // The inverse of `objectPose` with the unit divided out: a point p of the frame goes to the
    // inverse axes applied to (p - origin) / unit.
    return Affine::from(axes().inverse() * -origin / worldUnit(), axes().inverse(), Vec3::one / worldUnit());
}

/// The object's pose in its parent when its frame has moved by `moved`.
Pose Prop::localPose(const Pose& moved) const {
    const Pose inWorld = frame * moved * Pose{origin, axes()};
    if (!parent) return inWorld;
    // The parent counts at its unmoved frame, without its own keyframes. Its scale is its unit, so
    // the position is divided by that.
    const Pose inParent = parent->objectPose().inverse() * inWorld;
    return {inParent.position / parent->worldUnit(), normalized(inParent.rotation)};
}

void Prop::finishObject() {
    // The unbound middle of a path stands where its parent does.
    if (!placed && parent) frame = parent->objectPose();

    // A moving prop starts at its first keyframe, which need not be the spot where it was placed.
    const Pose pose = localPose(motion.empty() ? Pose{} : motion.front());
    sceneObject.setLocalPosition(pose.position);
    sceneObject.setLocalRotation(pose.rotation);
    // Makes the scales down the hierarchy multiply to the prop's own unit: 25 under a parent of
    // 100 gives 0.25.
    sceneObject.setLocalScale(startScale * (parent ? worldUnit() / parent->worldUnit() : worldUnit()));

    if (touchedByShape && shape.empty())
        throw std::logic_error(fmt::format("{} has no shape to be touched by", dottedPath));
    // The shape as placed is let go before its mesh is welded: a storey of the forest's pyramid holds over a hundred
    // thousand triangles, and three copies of it at once were the largest load of all.
    const Shape localShape = std::exchange(shape, {}).transformed(frameToLocal());
    if (!localShape.empty()) {
        // What is touched by its own shape needs its triangles for that; the rest is only drawn.
        localShape.attachTo(sceneObject, touchedByShape ? Mesh::Use::Everything : Mesh::Use::DrawingOnly);
        // Can switch the shadow off but not on, so a renderer that already casts none stays that
        // way.
        sceneObject.get<MeshRenderer>()->castsShadow &= castsShadow;
    }
    // Comes after the mesh is attached, because a prop touched by its shape takes its collider
    // from the renderer.
    addColliders();
    if (lever) {
        // The pivot is a point and shifts with the origin, while axis and reach are directions and
        // do not. The axis is normalised again because the unit has scaled it.
        const Affine toLocal = frameToLocal();
        sceneObject.add<TurnsUnderTheFinger>(toLocal.point(lever->pivot), normalized(toLocal.vector(lever->axis)),
                                             lever->arm / worldUnit(), toLocal.vector(lever->reach));
    }
}

void Prop::addColliders() {
    for (const Bounds& box : touchBoxes) sceneObject.add<BoxCollider>(box.transformed(frameToLocal()));
    // Built as a mesh, so that the box keeps the frame's directions when the object's axes are
    // turned.
    for (const Bounds& box : uprightTouchBoxes)
        sceneObject.add<MeshCollider>(
            solids::box(box.size(), {}, 0).at(box.center()).transformed(frameToLocal()).touchMesh());
    for (const Shape& outline : touchOutlines)
        sceneObject.add<MeshCollider>(outline.transformed(frameToLocal()).touchMesh());
    if (!touchedByShape) return;
    // Shares the drawn mesh, which was attached with its triangles kept for this. The check for an
    // empty shape in `finishObject` ensures that there is a renderer.
    sceneObject.add<MeshCollider>(sceneObject.get<MeshRenderer>()->mesh);
}

void Prop::describe(Instance& instance) const {
    instance.originalName = instance.identifier = name();
    if (parent) instance.parent = parent->dottedPath;
    if (isBreakable) instance.tags.push_back({"break", {}});
    if (!forwardName.empty()) instance.tags.push_back({"fw", {forwardName}});

    for (std::size_t k = 0; k < motion.size(); ++k) {
        const Pose pose = localPose(motion[k]);
        // Frames without a scale of their own keep the starting size. `scales` samples as many as
        // `motion` holds when it is called, so it comes after `moves`.
        const float share = k < motionScale.size() ? motionScale[k] : 1;
        instance.frames.push_back({pose.position, pose.rotation, sceneObject.localScale() * share});
    }

    // A camera's object belongs to its own view. Others are listed under their views only if
    // something on them can be touched.
    if (cameraOf)
        instance.groups.push_back(cameraOf->group());
    else if (!seenFromNowhere &&
             (touchedByShape || !touchBoxes.empty() || !uprightTouchBoxes.empty() || !touchOutlines.empty()))
        for (const View* view : viewpoints()) instance.groups.push_back(view->group());
}

} // namespace tolvane
