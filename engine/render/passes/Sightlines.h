#pragma once

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/Surfaces.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// What each still view cannot show. The player stands only at a level's fixed views, so once a view has stood
/// still for a frame, each opaque cluster of what stands still is drawn once more against the finished depth, and
/// those of which no pixel comes through are left out of its later frames. A thing that moves, turns, changes its
/// mesh or its opacity, or comes and goes, is always drawn and hides nothing; if it hid something before it moved,
/// the view works out its set again. A view that turns or glides is a new view in each frame, and draws everything.
class Sightlines {
public:
    struct View {
        Pose eye;
        Vec2 spread;
        float nearPlane = 0, farPlane = 0;
        int width = 0, height = 0, samples = 0;
        LayerMask layers = 0;
        bool operator==(const View&) const;
    };

    /// Whether this frame of the view should first find what it hides: then call `find` with the depth buffer clear.
    bool needsFinding(const View& view);
    void find(DrawList& list, Surfaces& surfaces, Vec3 eye, bool withShadows);
    /// Takes out of the list what the view has found hidden, or with `showDropped` all else.
    void apply(DrawList& list);
    /// Forgets every view, as when a level leaves.
    void forget();

private:
    struct Stamp {
        Affine toWorld;
        Bounds bounds;
        std::uint64_t mesh = 0;
        unsigned opaqueParts = 0;
        bool operator==(const Stamp&) const;
    };
    struct Seen {
        View view;
        std::unordered_set<std::uint64_t> hidden;
        /// How many changes of the level's things had been seen when it was found, or none while it is not.
        std::optional<std::size_t> foundAt;
        int framesStill = 0;
    };

    static Stamp stampOf(const Renderer& renderer);
    static std::uint64_t keyOf(const Draw& draw);
    /// Notes what has moved, changed or gone since the last frame; the level's things are stamped once for all views.
    void noteChanges();
    /// Whether nothing that could hide has changed since the view was found.
    bool stillHolds(const Seen& seen) const;

    std::unordered_map<const Renderer*, Stamp> stamps;
    /// What has moved, changed or gone, in turn, and whether it could have hidden anything.
    std::vector<std::pair<const Renderer*, bool>> changes;
    std::unordered_set<const Renderer*> moving;

    Seen* current = nullptr;
    std::vector<Seen> seen;
    float level = -1;
};

} // namespace engine
