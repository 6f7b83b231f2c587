#pragma once

#include "scenery/Model.h"
#include "scenery/Spot.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
struct ParticleSettings;
}

namespace tolvane {

class Prop;
class Scene;
class View;
struct Instance;
struct ItemTransformOffset;
struct ItemKind;

/// "Tile" and 7 give "Tile7", or "Tile07" with two digits.
std::string numbered(std::string_view prefix, int number, int digits = 1);

/// A frame in which things are put: the whole scene, what a view looks at, or another prop.
///
/// Scenes are laid out in world units, with every frame upright as its viewer sees it. Where a thing is placed says
/// nothing about the hierarchy, which the level's bindings alone decide: a prop moves with its parent there.
class Place {
public:
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    /// Gives a bound object its shape and its place. The name is the end of its path, as much of it as is needed to
    /// tell it from the others.
    Prop& place(std::string_view name, Model model = {}, const Spot& spot = {});
    /// An object that no binding names. It becomes a child of the prop that it is attached to.
    Prop& attach(std::string_view name, Model model = {}, const Spot& spot = {});
    /// Part of the picture and nothing more. On a prop it becomes part of the prop's own mesh.
    virtual void decorate(const Shape& shape, const Spot& spot = {});

    /// An unbound object that gives off particles.
    Prop& emit(const ParticleSettings& settings, const Spot& spot = {});

    /// Places "<prefix>0", "<prefix>1" and so on in rows from the upper left, and returns them.
    template <class ModelOf>
    std::vector<Prop*> grid(std::string_view prefix, int columns, int rows, Vec2 pitch, ModelOf modelOf) {
        std::vector<Prop*> props;
        for (int i = 0; i < columns * rows; ++i)
            props.push_back(&place(numbered(prefix, i), modelOf(i), gridCell(i, columns, rows, pitch)));
        return props;
    }

    /// A view of this frame from the front, near enough that `size` around `centre` just fits every screen.
    /// What is placed here can be touched from it. A subject that rises by `rise`, or sinks by less than zero, is
    /// framed so moved too.
    /// One that must stand at least `leastDistance` off, as one whose handles must keep up with the finger, shows
    /// more round its subject.
    View& closeUp(std::string_view camera, Vec2 size, const Spot& centre = {}, float rise = 0, float leastDistance = 0);

    /// How far a handle at `at` travels for a change of its value by 1, so that it stays under the finger as seen from
    /// its view, when the logic changes that value by `factor` for each pointer unit of the drag. A way that leans
    /// towards the viewer is seen shortened, and is made longer for that.
    float fingerTravel(float factor, const Spot& at = {}, Vec3 way = Vec3::up) const;
    /// How far along `way` a handle at `at` has gone at `value`, so that it stays under the finger all the way as seen
    /// from its view, when the logic changes that value by `factor` for each pointer unit of the drag. A way that
    /// comes towards the viewer is seen longer the nearer it comes, and is made shorter for that as it goes.
    float fingerReach(float factor, float value, const Spot& at = {}, Vec3 way = Vec3::up) const;
    /// The angle by which a lever with its grip `armLength` from the pivot at `at` swings for a change of its value
    /// by 1, so that the grip keeps up with the finger.
    float fingerSwing(float factor, float armLength, const Spot& at = {}) const;

    /// A spot of this frame in the world.
    Spot world(const Spot& spot = {}) const { return frame * spot; }
    /// A spot of the world in this frame.
    Spot local(const Spot& spot) const { return frame.inverse() * spot; }

    Scene& scene() const { return owner; }

protected:
    explicit Place(Scene& scene) : owner(scene) {}
    virtual ~Place() = default;

    /// The views from which things here are touched: its own, or else those of the place on which it was put.
    const std::vector<const View*>& viewpoints() const;
    virtual Prop* asProp() { return nullptr; }

    Scene& owner;
    Pose frame;
    Place* placedOn = nullptr;
    std::vector<const View*> ownViewpoints;

    friend class Prop;
    friend class Scene;
};

/// One object of a level while its scene is being built. Lengths and directions are in the prop's own frame.
class Prop final : public Place {
public:
    Prop(Scene& scene, SceneObject& object, Prop* parent);

    void decorate(const Shape& shape, const Spot& spot = {}) override;

    // Touch. Only what has a collider can be touched, and only from its views; lasers hit every collider.

    /// A box around its shape as it is now.
    Prop& touch(float margin = 0);
    Prop& touch(Vec3 size, Vec3 centre = {});
    /// A box upright in its frame, which stays so whatever axes its object has: for a place that takes the turned axes
    /// of the item that it seats, where a box in those axes would reach over its neighbours.
    Prop& touchUpright(Vec3 size, Vec3 centre = {});
    /// Exactly its shape.
    Prop& touchShape();
    /// Exactly this shape, drawn or not: for a thing whose drawing is spread over parts that it breaks into or that
    /// light up, so that it is touched just where it is seen.
    Prop& touchShape(const Shape& outline);
    Prop& untouchable();
    /// Replaces its views, and those of everything placed on it. With none it is left for lasers alone.
    Prop& from(std::initializer_list<const View*> views);
    Prop& from(const View& view) { return from({&view}); }
    Prop& alsoFrom(const View& view);
    /// Touches on it go to the element of this name.
    Prop& forwardsTo(std::string_view name);
    Prop& breakable();

    // Keyframes, for elements that the logic gives no axis.

    /// At an even pace, as what follows a finger must.
    Prop& slides(Vec3 travel);
    /// Keeps up with a finger for the first `held` of its value, at `pulled` for each unit of the value, and then runs
    /// on to `travel`: a door that a handle pulls down and that sinks the rest of the way by itself.
    Prop& slidesThenRuns(Vec3 travel, float pulled, float held = 0.7f);
    /// Starting and stopping gently.
    Prop& glides(Vec3 travel);
    /// At an even pace, clockwise as seen from the tip of the axis.
    Prop& swings(float angle, Vec3 axis, Vec3 pivot = {});
    /// For a lever that `swings` about `axis` through `pivot` so that the point `arm` out from its axis keeps up with
    /// the finger: taken anywhere else, it turns so that the point taken keeps up instead. `reach`, the way from the
    /// axis out to that point, is for one that also reaches out on the axis's other side, which a drag there turns
    /// the other way.
    Prop& heldAnywhere(float arm, Vec3 axis, Vec3 pivot = {}, Vec3 reach = {});
    struct Key {
        float value;
        Spot spot;
    };
    /// Through spots of the world, straight from each to the next.
    Prop& follows(const std::vector<Key>& keys);
    /// `spotAt(value)` is where it stands in its own frame.
    template <class SpotAt>
    Prop& moves(SpotAt spotAt, int frameCount = 60) {
        // The controller reaches frame k at k / count and holds the last one, so that one is the end of the way.
        motion.clear();
        for (int k = 0; k < frameCount; ++k)
            motion.push_back(Spot(spotAt(k + 1 < frameCount ? float(k) / float(frameCount) : 1.0f)));
        return *this;
    }

    /// A spot of this frame in the world once it has moved all its way; where it does not move, as it stands.
    Spot worldAtEnd(const Spot& spot = {}) const;

    /// With `moves`: `shareAt(value)` is its size then, as a share of its size at the start.
    template <class ShareAt>
    Prop& scales(ShareAt shareAt) {
        motionScale.clear();
        const int frameCount = int(motion.size());
        for (int k = 0; k < frameCount; ++k)
            motionScale.push_back(shareAt(k + 1 < frameCount ? float(k) / float(frameCount) : 1.0f));
        return *this;
    }

    // The object's local space, which the logic's constants and axes decide. The picture stays the same.

    /// Points the object's `localAxis` in a direction of the frame. Props placed on it get the same axes.
    /// An element turns clockwise as seen from the tip of its axis: `orient(axis, towardsViewer)` for a dial.
    Prop& orient(Vec3 localAxis, Vec3 direction);
    Prop& orient(Vec3 localAxis, Vec3 direction, Vec3 secondAxis, Vec3 secondDirection);
    /// World units in one of its local units. By default that of its parent, and 100 for a root.
    Prop& unit(float worldUnits);
    /// Its local scale at the start, as a share of the scale at which it looks as modelled.
    Prop& startsScaled(Vec3 share);
    /// Chooses axes and unit so that, in this slot pose, it fills its slot and shows its front. Model it round its
    /// origin.
    Prop& item(const ItemTransformOffset& slotPose);
    /// The same in the pose of the logic's table, for the pick-up that the table names.
    Prop& item(const ItemKind& kind);
    /// The same for a long item, whose ends would reach past its slot's ring: it fills this share of its slot.
    Prop& item(const ItemKind& kind, float share);
    /// For a place where the logic sets an item of this shape and slot pose down by giving it this object's pose:
    /// takes the axes and offset that `item` gives the item, so that it stands here as it would stand if placed here.
    /// The picture stays the same.
    Prop& seats(const Shape& itemShape, const ItemTransformOffset& slotPose);
    /// The same for a place that gives the item its scale as well: the item lies here at this share of the size at
    /// which it is modelled.
    Prop& seats(const Shape& itemShape, const ItemTransformOffset& slotPose, float share);

    Prop& castsNoShadow();

    /// For components, layers and activity. Its transform is set when the scene is finished.
    SceneObject& object() const { return sceneObject; }
    /// Its children in the hierarchy.
    const std::vector<Prop*>& children() const { return childProps; }
    const std::string& name() const;
    const std::string& path() const { return dottedPath; }
    /// Whether the scene has put it somewhere yet.
    bool isPlaced() const { return placed; }

private:
    friend class Place;
    friend class Scene;

    Prop* asProp() override { return this; }
    void put(Place& place, Model model, const Spot& spot);
    Quat axes() const;
    float worldUnit() const;
    Pose objectPose() const;
    Affine frameToLocal() const;
    Pose localPose(const Pose& moved) const;

    void finishObject();
    void addColliders();
    void describe(Instance& instance) const;

    SceneObject& sceneObject;
    Prop* parent;
    std::vector<Prop*> childProps;
    std::string dottedPath;
    bool bound = false;
    bool placed = false;

    Shape shape;
    std::vector<Bounds> touchBoxes, uprightTouchBoxes;
    std::vector<Shape> touchOutlines;
    bool touchedByShape = false;
    bool seenFromNowhere = false;
    bool isBreakable = false;
    bool castsShadow = true;
    std::string forwardName;
    const View* cameraOf = nullptr;
    std::vector<Pose> motion;
    std::vector<float> motionScale;
    struct Lever {
        float arm;
        Vec3 axis, pivot, reach;
    };
    std::optional<Lever> lever;
    Vec3 origin; ///< Of the object, in the frame: it makes up for a slot pose that lies off the slot's centre.
    std::optional<Quat> ownAxes;
    std::optional<float> ownUnit;
    Vec3 startScale = Vec3::one;
};

/// The direction from a prop to whoever looks at its front.
inline constexpr Vec3 towardsViewer = Vec3::back;

} // namespace tolvane
