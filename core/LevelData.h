#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class BinaryReader;
}

namespace tolvane {

/// "break" makes an object breakable; "fw" sends its touches to the element that its first property names.
struct Tag {
    std::string name;
    std::vector<std::string> properties;
};

/// A keyframe, local to the object's parent.
struct ObjectFrame {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;
};

/// What the level data says of one scene object.
struct Instance {
    std::string originalName;
    std::string identifier;
    std::string parent; ///< A dotted path; empty directly under the level root.
    std::vector<Tag> tags;
    std::vector<ObjectFrame> frames; ///< Of n frames, frame k is reached at the value k / n.
    std::vector<int> groups;         ///< It can be touched from the cameras with which it shares a group.

    std::string path() const { return parent.empty() ? identifier : parent + '.' + identifier; }
    bool isInAnyOf(std::span<const int> cameraGroups) const;
};

struct Entity {
    std::string originalName;
};

/// An outline of walkable ground.
struct EntityGeometry : Entity {
    std::vector<Vec3> topEdges;
};

struct Sphere {
    Vec3 position;
    float radius = 0;
};

/// One placing of an instance.
struct LevelObject {
    std::string originalName;
    std::string instance;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

/// The description of a level's objects. Play uses only the instances.
struct Level {
    static constexpr float LEVEL_SCALE = 1;

    /// These read the ".sap" format. They throw `DataError` when the data is missing, ends early or makes no sense.
    static Level loadLevelFromStream(BinaryReader& binaryStream, float importerFileScale, std::string_view debugPath);
    static Level loadLevelFromResource(const std::string& resourcePath, float importerFileScale);
    static Level loadLevelFromFile(const std::string& sapPath, float importerFileScale);
    static std::string readFixedSizeString(BinaryReader& binaryReader, int count);

    std::string name;
    std::vector<EntityGeometry> geometry;
    std::vector<Instance> instances;
    std::vector<Sphere> removeEnvironment;
    Vec3 spawnPointPosition;
    Quat spawnPointRotation{0, 0, 0, 0};
    std::vector<LevelObject> objects;
};

/// Sits on the scene's root object tagged "Level", whose children are the roots of all dotted paths.
class LevelContainer : public Component {
public:
    static constexpr const char* RootTag = "Level";

    explicit LevelContainer(int levelId, std::shared_ptr<Level> levelData = std::make_shared<Level>())
        : levelData(std::move(levelData)), levelId(levelId) {}

    /// Shared with the hidden copy of the root. It must not change once the scene is built.
    std::shared_ptr<Level> levelData;
    int levelId;
};

/// Marks an object that recorded hints move.
class LevelObjectId : public Component {
public:
    explicit LevelObjectId(int id = 0) : id(id) {}

    int id;
};

/// Marks an object that is only a region to be touched.
class Area : public Component {};

} // namespace tolvane
