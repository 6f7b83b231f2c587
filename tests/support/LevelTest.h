#pragma once

#include "core/Binding.h"
#include "core/ControllerRig.h"
#include "core/LevelBase.h"
#include "core/LevelData.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "screens/Screens.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDataFolder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace tolvane {

/// A level of a few boxes under the real controller and the real interface, played by pointer.
///
///     addBox("lever", {0, 0, 20});
///     init = [&] { ... };
///     onEvent = [&](InteractionEventType type) { ... };
///     start();
///     tap(element("lever"));
///
/// The first view, "camMain", stands at the origin and looks along z. Unless `init` pushes a camera, that one is
/// pushed.
class LevelTest : public EngineTest, protected LevelBase {
protected:
    /// One object, which is registered as an element. Its pose is local to its parent.
    struct Part {
        std::string path;
        Vec3 position;
        Quat rotation;
        Vec3 size; ///< Of its collider and its mesh; zero for neither.
        std::vector<int> groups{0};
        std::vector<Tag> tags;
        std::vector<ObjectFrame> frames;
    };

    LevelTest() {
        running = this;
        Screen::resize(720, 1280);
        PlayerSave::forget();
        GameServices::forget();
        Menu::forget();
        InGameUI::helpClicked = 0;
        defineScreens();
        for (const char* effect : {"Smoke", "PParticlesLaserHit"}) Templates::define(effect, [](SceneObject&) {});
        addCamera("camMain", {});
    }
    // The objects go first, while the data folder still exists. The level's scene and its row of the level table build
    // and play this fixture's parts, so they give way to what they were before, lest a later test in the same program
    // reach a fixture that is gone.
    ~LevelTest() override {
        Loop::reset();
        for (const auto& [levelId, before] : replacedRows) LevelTable::fill({{levelId, before}});
        for (auto& [scene, before] : replacedScenes) {
            if (before)
                Scenes::define(scene, std::move(before));
            else
                Scenes::undefine(scene);
        }
        if (running == this) running = nullptr;
    }

    // Defining the level

    /// A parent must be added before its children.
    Part& addBox(std::string path, Vec3 position, Vec3 size = {2, 2, 2}) {
        Part& part = parts.emplace_back();
        part.path = std::move(path);
        part.position = position;
        part.size = size;
        return part;
    }
    /// It looks along z, turned to the right by `yaw` degrees.
    Part& addCamera(std::string path, Vec3 position, float yaw = 0) {
        Part& part = addBox(std::move(path), position, {});
        part.rotation = Quat::euler(0, yaw + 90, 0);
        return part;
    }

    /// Where a level's stand-ins go: rows of boxes on a wall ahead of the views, which all stand at the origin and
    /// look along z at it, so that each can be touched from anywhere.
    struct StandInWall {
        int perRow;
        float pitch;    ///< Between neighbours in a row, which is centred on the line of sight.
        float rowPitch; ///< Between rows, downwards from the first.
        float top;      ///< Height of the first row.
        float distance; ///< Of the wall, ahead.
        float size;     ///< Of each box.
    };
    /// Stands a part off the wall: given its path, its name and where its parent stands, it adds the part and returns
    /// where it stands, or it returns nothing and the part goes on the wall.
    using StandApart =
        std::function<std::optional<Vec3>(const std::string& path, const std::string& name, Vec3 parent)>;

    /// Adds a stand-in for every part that a level binds but "camMain": its views at the origin, the rest on the
    /// wall, each child placed from its parent. Where each stands is left in `standInPlaces`.
    void standOnAWall(Bindings bindings, StandInWall wall, const StandApart& apart = {}) {
        int k = 0;
        for (const Binding& binding : bindings) {
            const std::string path = binding.path;
            if (path == "camMain") continue;
            const std::string name = path.substr(path.rfind('.') + 1);
            const std::size_t dot = path.rfind('.');
            const Vec3 parent = dot == std::string::npos ? Vec3::zero : standInPlaces.at(path.substr(0, dot));
            if (name.starts_with("cam")) {
                standInPlaces[path] = Vec3::zero;
                addCamera(path, -parent);
                continue;
            }
            if (apart) {
                if (const std::optional<Vec3> at = apart(path, name, parent)) {
                    standInPlaces[path] = *at;
                    continue;
                }
            }
            const float left = -0.5f * wall.pitch * float(wall.perRow - 1);
            const Vec3 at{left + wall.pitch * float(k % wall.perRow), wall.top - wall.rowPitch * float(k / wall.perRow),
                          wall.distance};
            ++k;
            standInPlaces[path] = at;
            addBox(path, at - parent, {wall.size, wall.size, wall.size});
        }
    }
    std::map<std::string, Vec3> standInPlaces;

    /// Builds the scene anew, as often as it is called, without running a step.
    void load(int levelId = 171) {
        replacedRows.try_emplace(levelId, *LevelTable::find(levelId));
        LevelTable::fill({{levelId,
                           {initLevel, forwardEvent, forwardFields, saveVersion, std::max(oldestSaveVersion, 0),
                            oldestSaveVersion >= 0}}});
        const std::string scene = "Level" + std::to_string(levelId);
        Scenes::Builder before = Scenes::define(scene, [this, levelId] { buildScene(levelId); });
        replacedScenes.try_emplace(scene, std::move(before));
        enter(scene);
    }
    /// Loads the level, and runs it until the view has arrived.
    void start(int levelId = 171) {
        load(levelId);
        step(2);
        settle();
    }

    static Element* element(std::string_view path) {
        for (Element* candidate : CameraControls::registeredElements())
            if (candidate->name == path) return candidate;
        throw std::out_of_range("No element " + std::string(path));
    }

    // Time

    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) Loop::step();
    }
    static void wait(float seconds) { step(int(std::lround(seconds * Time::StepsPerSecond))); }
    /// Runs until every camera move and close-up is over.
    static void settle() {
        for (int left = 60 * Time::StepsPerSecond; left > 0 && !CameraControls::isViewAtRest(); --left) step();
        ASSERT_TRUE(CameraControls::isViewAtRest());
    }

    // The finger, in screen pixels

    static Vec2 onScreen(Vec3 point) { return CameraControls::mainCamera->worldToScreenPoint(point).xy(); }
    static Vec2 onScreen(const Element* target) { return onScreen(target->gameObject->position()); }
    /// The middle of an object of the interface.
    static Vec2 onScreen(const SceneObject& control) { return control.get<UiRect>()->screenRect().center(); }
    /// The pixels that make up so many pointer units.
    static Vec2 units(float x, float y) {
        return Vec2{x, y} / (CameraControls::pointerPointAt({1000, 0}) - CameraControls::pointerPointAt({})).x * 1000;
    }

    static void press(Vec2 point) {
        Input::postMove(point);
        Input::postButton(true);
        step();
    }
    static void moveTo(Vec2 point, int steps = 10) {
        const Vec2 from = Input::pointer();
        for (int i = 1; i <= steps; ++i) {
            Input::postMove(lerp(from, point, float(i) / float(steps)));
            step();
        }
    }
    /// Includes the step after the release, in which the touch is over.
    static void release() {
        Input::postButton(false);
        step(2);
    }
    static void tap(Vec2 point) {
        press(point);
        release();
    }
    static void tap(const Element* target) { tap(onScreen(target)); }
    static void tap(const SceneObject& control) { tap(onScreen(control)); }
    static void drag(Vec2 from, Vec2 by, int steps = 10) {
        press(from);
        moveTo(from + by, steps);
        release();
    }
    static void drag(const Element* target, Vec2 by, int steps = 10) { drag(onScreen(target), by, steps); }
    /// Circles of the finger about an element, `radius` pixels out, by so many turns; positive turns run
    /// counter-clockwise on the screen.
    static void circle(const Element* centreOf, float turns, int steps = 48, float radius = 60) {
        const Vec2 centre = onScreen(centreOf);
        press(centre);
        moveTo(centre + Vec2{radius, 0}, 4);
        for (int i = 1; i <= steps; ++i) {
            const float angle = 2 * float(M_PI) * turns * float(i) / float(steps);
            Input::postMove(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
            step();
        }
        release();
    }
    static void tapSlot(int slot) { tap(*InGameUI::slots[slot]); }
    static void tapBack() { tap(*InGameUI::backButton); }
    static void hitKey(Key key) {
        for (const bool down : {true, false}) {
            Input::postKey(key, down);
            step();
        }
    }

    std::deque<Part> parts;
    /// The level's logic. `init` runs once all parts are registered, in the order in which they were added.
    std::function<void()> init;
    std::function<void(InteractionEventType)> onEvent;
    std::function<void(SaveBlock&)> onFields;
    int saveVersion = 1;
    /// The oldest save version that the level still reads, or -1 for its own alone.
    int oldestSaveVersion = -1;
    /// For a level's own logic on stand-in parts: its start registers them from its bindings, so the fixture does not.
    bool levelBindsItsParts = false;
    /// Runs when the parts' objects exist, with the level root.
    std::function<void(SceneObject&)> decorate;

    TempDataFolder dataFolder;
    Log::Capture log;

private:
    static void initLevel() {
        if (!running->levelBindsItsParts)
            for (const Part& part : running->parts) CameraControls::registerElement(part.path);
        if (running->init) running->init();
        CameraControls::pushCamera(element("camMain"));
    }
    static void forwardEvent(InteractionEventType type) {
        if (running->onEvent) running->onEvent(type);
    }
    static void forwardFields(SaveBlock& block) {
        if (running->onFields) running->onFields(block);
    }

    static MeshPtr ballFilling(Vec3 size) {
        const MeshPtr ball = Mesh::sphere();
        std::vector<Vertex> vertices(ball->vertices().begin(), ball->vertices().end());
        for (Vertex& vertex : vertices) vertex.position = scaled(vertex.position, size);
        return std::make_shared<Mesh>(vertices, std::vector(ball->indices().begin(), ball->indices().end()));
    }

    static SceneObject& buildPart(const Part& part, SceneObject& root, Instance& instance) {
        const std::size_t dot = part.path.rfind('.');
        instance.identifier = part.path.substr(dot + 1);
        instance.parent = dot == std::string::npos ? "" : part.path.substr(0, dot);
        instance.groups = part.groups;
        instance.tags = part.tags;
        instance.frames = part.frames;

        std::string parentPath = instance.parent;
        std::ranges::replace(parentPath, '.', '/');
        SceneObject& object = (parentPath.empty() ? root : *root.findChild(parentPath)).addChild(instance.identifier);
        object.setLocalPosition(part.position);
        object.setLocalRotation(part.rotation);
        if (part.size != Vec3::zero) {
            object.add<BoxCollider>(part.size);
            object.add<MeshRenderer>(ballFilling(part.size), std::make_shared<const Material>());
        }
        return object;
    }

    void buildScene(int levelId) {
        SceneObject& root = SceneObject::create("Level");
        root.tag = LevelContainer::RootTag;
        std::vector<Instance>& instances = root.add<LevelContainer>(levelId).levelData->instances;
        int id = 0;
        for (const Part& part : parts) buildPart(part, root, instances.emplace_back()).add<LevelObjectId>(id++);
        if (decorate) decorate(root);
        buildControllerRig();
    }

    static inline LevelTest* running = nullptr;
    /// What each scene that this fixture defined was before it.
    std::map<std::string, Scenes::Builder> replacedScenes;
    std::map<int, LevelDelegates> replacedRows;
};

} // namespace tolvane
