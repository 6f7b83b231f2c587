#include "scenery/Scene.h"

#include "core/CameraControls.h"
#include "core/CloseUpSubject.h"
#include "core/ControllerRig.h"
#include "core/LevelData.h"
#include "engine/math/Functions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "scenery/Accent.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace tolvane {
namespace {

/// Decor is merged into one mesh for each square of this size: few enough to draw, small enough to cull.
constexpr float DecorCell = 64;

/// A camera element looks along its own x axis.
Quat cameraAxes() {
    return Quat::euler(0, 90, 0);
}

bool endsInName(std::string_view path, std::string_view name) {
    return path.ends_with(name) && path.size() > name.size() && path[path.size() - name.size() - 1] == '.';
}

std::string_view lastPart(std::string_view path) {
    return path.substr(path.rfind('.') + 1);
}

/// A square of the ground and the kind of surface.
using DecorCellKey = std::tuple<int, int, Surface>;

DecorCellKey decorCellOf(const Shape::Triangle& triangle) {
    // Far from the level everything is seen from a distance, and larger cells do.
    constexpr auto cellOf = [](float coordinate) {
        const float cells = coordinate / DecorCell;
        return int(std::floor(std::abs(cells) < 4 ? cells : sign(cells) * (2 + maths::log2(std::abs(cells)))));
    };
    const Vec3 centre = (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3;
    const Surface kind = triangle.surface == Surface::Shining ? Surface::Matte : triangle.surface;
    return {cellOf(centre.x), cellOf(centre.z), kind};
}

} // namespace

struct Scene::Data {
    int levelId;
    SceneObject& root;
    std::deque<Prop> props; ///< Parents before their children.
    std::deque<View> views;
    std::multimap<std::string, Prop*, std::less<>> propsByName;
    /// By cell, and apart from the opaque where it must be sorted by distance. Each cell gathers pieces of just the
    /// size that each call gave it, so that a large level holds no room to spare while it is built.
    std::map<DecorCellKey, std::vector<Shape>> decor;
    Bindings bindings;
    const Zooms* zooms = nullptr;
    std::optional<Pose> seenFrom;
};

Scene::Scene(int levelId, Bindings bindings, const Theme& theme)
    : Place(*this), data(new Data{levelId, SceneObject::create(numbered("Level", levelId))}) {
    theme.apply();
    data->root.tag = LevelContainer::RootTag;
    data->bindings = bindings;
    // The rig is made with the scene, not placed in it.
    for (const Binding& binding : bindings)
        if (binding.path != ControllerRigName) propAtPath(binding.path).bound = true;
}

Scene::Scene(int levelId, Bindings bindings, const Zooms& zooms, const Theme& theme) : Scene(levelId, bindings, theme) {
    data->zooms = &zooms;
}

Scene::~Scene() = default;

Prop& Scene::addProp(std::string_view name, Prop* parent) {
    SceneObject& object = (parent ? parent->object() : data->root).addChild(std::string(name));
    Prop& prop = data->props.emplace_back(*this, object, parent);
    data->propsByName.emplace(name, &prop);
    return prop;
}

Prop& Scene::propAtPath(std::string_view path) {
    const std::string_view name = lastPart(path);
    for (auto [at, end] = data->propsByName.equal_range(name); at != end; ++at)
        if (at->second->path() == path) return *at->second;
    return addProp(name, name == path ? nullptr : &propAtPath(path.substr(0, path.size() - name.size() - 1)));
}

std::vector<Prop*> Scene::propsNamed(std::string_view name) const {
    std::vector<Prop*> found;
    for (auto [at, end] = data->propsByName.equal_range(lastPart(name)); at != end; ++at) {
        if (at->second->path() == name) return {at->second};
        if (endsInName(at->second->path(), name)) found.push_back(at->second);
    }
    return found;
}

bool Scene::has(std::string_view name) const {
    return !propsNamed(name).empty();
}

Prop& Scene::operator[](std::string_view name) {
    const std::vector<Prop*> found = propsNamed(name);
    if (found.size() != 1)
        throw std::logic_error(fmt::format("Level {} has {} objects named {}", data->levelId, found.size(), name));
    return *found.front();
}

View& Scene::addView(std::string_view camera, const Spot& eye, const Pose& viewFrame) {
    Prop& prop = via(camera, eye);
    View& view = data->views.emplace_back(*this, prop, int(data->views.size()));
    view.frame = viewFrame;
    prop.cameraOf = &view;
    return view;
}

View& Scene::view(std::string_view camera, Vec3 ground, Vec3 lookAt) {
    return view(camera, Spot(ground + Vec3::up * View::EyeHeight).lookingAt(lookAt));
}

View& Scene::view(std::string_view camera, const Spot& eye) {
    const Spot ground = Spot(eye.position - Vec3::up * View::EyeHeight).facing(eye.rotation.eulerAngles().y);
    return addView(camera, eye, ground);
}

void Scene::seenFrom(Vec3 eye, Vec3 lookAt) {
    data->seenFrom = Spot(eye).lookingAt(lookAt);
}

Prop& Scene::via(std::string_view name, Vec3 eye, Vec3 lookAt) {
    return via(name, Spot(eye).lookingAt(lookAt));
}

Prop& Scene::via(std::string_view name, const Spot& eye) {
    Prop& prop = place(name, {}, eye);
    prop.ownAxes = cameraAxes();
    return prop;
}

Prop& Scene::via(std::string_view zoom, int index, Vec3 eye, Vec3 lookAt) {
    return via(zoom, index, Spot(eye).lookingAt(lookAt));
}

Prop& Scene::via(std::string_view zoom, int index, const Spot& eye) {
    const Zoom& route = way(zoom);
    if (index < 0 || index >= int(route.via.size()))
        throw std::logic_error(fmt::format("Level {}: the way of {} has no waypoint {}", data->levelId, zoom, index));
    return via(lastPart(pathOf(route.via[std::size_t(index)].get())), eye);
}

const View& Scene::destination(std::string_view zoom) {
    const std::string_view camera = pathOf(way(zoom).camera);
    const View* view = propAtPath(camera).cameraOf;
    if (!view)
        throw std::logic_error(
            fmt::format("Level {}: {} leads to {}, which is no view yet", data->levelId, zoom, camera));
    return *view;
}

const Zoom& Scene::way(std::string_view zoom) const {
    if (data->zooms)
        for (const Zoom& route : *data->zooms) {
            const std::string_view path = pathOf(route.target);
            if (path == zoom || endsInName(path, zoom)) return route;
        }
    throw std::logic_error(fmt::format("Level {} has no way for {}", data->levelId, zoom));
}

std::string_view Scene::pathOf(const Element* const& field) const {
    for (const Binding& binding : data->bindings)
        if (binding.field == &field) return binding.path;
    throw std::logic_error(fmt::format("Level {} has a way through an object that it does not bind", data->levelId));
}

void Scene::unseen(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        Prop* parent = (*this)[name].parent;
        (parent ? static_cast<Place&>(*parent) : *this).place(name);
    }
}

void Scene::addDecor(const Shape& shape, const Affine& placed) {
    const bool mirrors = placed.determinant() < 0;
    std::map<DecorCellKey, std::size_t> counts;
    for (const Shape::Triangle& triangle : shape.triangles())
        ++counts[decorCellOf(Shape::transformed(triangle, placed, mirrors))];
    std::map<DecorCellKey, Shape*> pieces;
    for (const auto& [key, count] : counts) {
        Shape& piece = data->decor[key].emplace_back();
        piece.reserve(count);
        pieces.emplace(key, &piece);
    }
    auto piece = pieces.end();
    for (const Shape::Triangle& face : shape.triangles()) {
        const Shape::Triangle triangle = Shape::transformed(face, placed, mirrors);
        const DecorCellKey key = decorCellOf(triangle);
        if (piece == pieces.end() || piece->first != key) piece = pieces.find(key);
        piece->second->add(triangle);
    }
}

void Scene::requireAllPlaced() const {
    std::string missing;
    for (const Prop& prop : data->props)
        if (prop.bound && !prop.placed) missing += ' ' + prop.path();
    if (!missing.empty()) throw std::logic_error(fmt::format("Level {} does not place:{}", data->levelId, missing));
}

void Scene::finish() {
    requireAllPlaced();

    auto level = std::make_shared<Level>();
    level->name = data->root.name;
    int nextId = 0;
    for (Prop& prop : data->props) {
        prop.finishObject();
        prop.object().add<LevelObjectId>(nextId++);
        if (prop.bound) prop.describe(level->instances.emplace_back());
    }
    for (Prop& prop : data->props)
        if (prop.bound) accentFollowsUse(prop);

    // Nothing touches the decor or casts a ray at it in play, so it lives in the renderer alone. A large cell goes
    // there as soon as it is welded: the cabin's decor, its walls and floors, is nine tenths of its vertices, and held
    // all at once by the program until the first frame it made the highest peak of any level. Small cells wait for
    // the first frame, which hands them over while the renderer's threads are busy drawing what came before.
    constexpr std::size_t HandedOverFromVertices = 16384;
    SceneObject& decor = data->root.addChild("Decor");
    for (auto& [cell, pieces] : data->decor) {
        SceneObject& part = decor.addChild("Decor");
        {
            Shape whole;
            std::size_t size = 0;
            for (const Shape& piece : pieces) size += piece.triangles().size();
            whole.reserve(size);
            for (Shape& piece : pieces) whole += std::exchange(piece, {});
            pieces = {};
            whole.attachTo(part, Mesh::Use::DrawingOnly);
        }
        const auto* drawn = part.get<MeshRenderer>();
        if (drawn && drawn->mesh->vertices().size() >= HandedOverFromVertices) Graphics::upload(*drawn->mesh);
    }

    for (const View& view : data->views)
        if (view.subjectSize != Vec2{})
            view.camera().object().add<CloseUpSubject>(view.subjectSize, distance(view.eye(), view.frame.position),
                                                       view.subjectRise);

    data->root.add<LevelContainer>(data->levelId, std::move(level));
    CameraControls& rig = buildControllerRig();
    if (data->seenFrom) rig.object().setPose(*data->seenFrom);
}

} // namespace tolvane
