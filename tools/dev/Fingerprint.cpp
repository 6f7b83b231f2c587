/*
 * Reduces scenes and folders of files to short lines of text that can be compared between runs.
 * For a scene, each object visited from the roots feeds its path, state, local pose and known
 * components into two hashes at once, one for the whole scene and one for that object alone.
 * Hashes depend on the order in which values are added, so changing that order or adding a field
 * gives new fingerprints for unchanged content.
 */
#include "tools/dev/Fingerprint.h"

#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "tools/dev/Run.h"
#include "tools/synth/Synth.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <unordered_map>

namespace tolvane {

// The length is not mixed in here, so a caller that joins several runs of bytes has to add their
// counts itself, as addMesh() does.
void Fingerprint::add(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
}

// The size goes first to mark where a text ends: without it "ab" then "c" would hash the same as
// "a" then "bc".
void Fingerprint::add(std::string_view text) {
    add(std::uint32_t(text.size()));
    add(asBytes(text));
}

// Byte by byte from the lowest, so that the order of a number's bytes in memory does not matter.
void Fingerprint::add(std::uint32_t number) {
    const std::uint8_t bytes[] = {std::uint8_t(number), std::uint8_t(number >> 8), std::uint8_t(number >> 16),
                                  std::uint8_t(number >> 24)};
    add(bytes);
}

// The exact bits count, so 0.0 and -0.0 give different hashes though they compare equal.
void Fingerprint::add(float number) {
    add(std::bit_cast<std::uint32_t>(number));
}

std::string Fingerprint::hex() const {
    return fmt::format("{:016x}", hash);
}

namespace {

// Padding bytes have no set value, so with them two equal meshes could hash differently.
static_assert(sizeof(Vertex) == 24, "a vertex is hashed as its bytes, which must then have no padding");

/// The hash of the whole scene, and that of the object being read.
struct Both {
    template <class... Values>
    void add(Values... values) {
        whole.add(values...);
        own.add(values...);
    }
    template <class... Values>
    void addAll(Values... values) {
        whole.addAll(values...);
        own.addAll(values...);
    }

    Fingerprint whole, own;
};

class SceneFingerprint {
public:
    explicit SceneFingerprint(bool listObjects) : listObjects(listObjects) {}

    void addObject(SceneObject& object) {
        ++objects;
        // Only the object's own hash starts afresh; the whole one runs on, so a change in one
        // object leaves the lines of the others alone.
        out.own = {};
        out.add(object.path());
        out.add(std::uint32_t(object.active()));
        // The pose is relative to the parent, so moving a parent does not change the hashes of its
        // children's poses.
        const Vec3 position = object.localPosition(), scale = object.localScale();
        const Quat rotation = object.localRotation();
        out.addAll(position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, scale.x, scale.y,
                   scale.z);
        for (Component* component : object.components()) addComponent(*component);
        if (listObjects) objectLines += fmt::format("  {} {}\n", object.path(), out.own.hex());
    }

    std::string line(std::string_view name) const {
        return fmt::format("{} objects {} vertices {} hash {}\n{}", name, objects, vertices, out.whole.hex(),
                           objectLines);
    }

private:
    void addComponent(Component& component) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
            out.add(std::string_view("renderer"));
            for (int index = 0; index < renderer->materialCount(); ++index) addMaterial(renderer->material(index));
        }
        // This is a separate test, not an else, so that a component whose materials were added
        // above still has its shape added here. A component that matches no test adds nothing.
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&component)) {
            addMesh(meshRenderer->mesh.get());
            // Vertices are counted for each use: a mesh of 24 shared by three objects adds 72.
            // Those of mesh colliders are not counted.
            vertices += meshRenderer->mesh ? meshRenderer->mesh->vertices().size() : 0;
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
            for (const Vec3 point : line->points) out.addAll(point.x, point.y, point.z);
            out.addAll(line->startWidth, line->endWidth);
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(&component)) {
            out.add(std::string_view("box"));
            out.addAll(box->size.x, box->size.y, box->size.z, box->center.x, box->center.y, box->center.z);
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&component)) {
            out.add(std::string_view("sphere"));
            out.addAll(sphere->radius, sphere->center.x, sphere->center.y, sphere->center.z);
        } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&component)) {
            out.add(std::string_view("mesh collider"));
            addMesh(meshCollider->mesh.get());
        }
    }

    void addMaterial(const Material& material) {
        out.add(material.name);
        out.add(std::uint32_t(material.shader));
        out.addAll(material.color.r, material.color.g, material.color.b, material.color.a, material.tint.r,
                   material.tint.g, material.tint.b, material.tint.a, material.highlight, material.fog);
    }

    // A mesh that many objects share is read once.
    void addMesh(const Mesh* mesh) {
        if (!mesh) return out.add(std::string_view("no mesh"));
        // The address serves only to find a mesh already read and never enters a hash, so results
        // do not depend on where meshes lie in memory. The meshes must stay unchanged while this
        // object is in use.
        auto [known, isNew] = meshes.try_emplace(mesh);
        if (isNew) {
            Fingerprint part;
            part.add(std::uint32_t(mesh->vertices().size()));
            part.add({reinterpret_cast<const std::uint8_t*>(mesh->vertices().data()), mesh->vertices().size_bytes()});
            part.add(std::uint32_t(mesh->indices().size()));
            for (const std::uint32_t index : mesh->indices()) part.add(index);
            for (const Mesh::Part& range : mesh->parts()) part.addAll(range.first, range.count);
            known->second = part.value();
        }
        // The 64-bit hash goes in as two halves, the lower first, since add() takes 32 bits at a
        // time.
        out.add(std::uint32_t(known->second));
        out.add(std::uint32_t(known->second >> 32));
    }

    Both out;
    bool listObjects;
    std::string objectLines;
    std::unordered_map<const Mesh*, std::uint64_t> meshes;
    std::size_t objects = 0, vertices = 0;
};

} // namespace

std::string fingerprintScenes(std::string_view name, bool listObjects) {
    SceneFingerprint fingerprint(listObjects);
    for (SceneObject* root : Scenes::roots()) root->visit([&](SceneObject& object) { fingerprint.addObject(object); });
    std::string lines = fingerprint.line(name);
    // line() ends in a newline with or without listed objects, so there is always one to take off.
    lines.pop_back();
    return lines;
}

std::string fingerprintLevel(int levelId, bool listObjects) {
    startLevel(levelId);
    return fingerprintScenes(fmt::format("Level{}", levelId), listObjects);
}

std::string fingerprintFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).generic_string());
    // The directory iterator promises no order, so sorting keeps the lines the same from run to
    // run.
    std::ranges::sort(names);
    std::string lines;
    for (const std::string& name : names) {
        const std::optional<Bytes> content = Files::read(Files::join(folder, name));
        // An unreadable file stops the whole run, as leaving it out would look like a file that is
        // not there.
        if (!content) throw std::runtime_error("cannot read " + name);
        Fingerprint fingerprint;
        fingerprint.add(*content);
        lines += fmt::format("{} bytes {} hash {}\n", name, content->size(), fingerprint.hex());
    }
    return lines;
}

std::string fingerprintSounds() {
    const TempFolder scratch;
    if (!synthesiseSounds(scratch.path())) throw std::runtime_error("the sounds cannot be written");
    // The names in the lines are relative to the folder, so the scratch folder's own path does not
    // show in the result.
    return fingerprintFiles(scratch.path());
}

} // namespace tolvane
