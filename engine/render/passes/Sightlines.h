#pragma once

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/Surfaces.h"

#include <array>

namespace engine {

/// What each still view cannot show. The player stands only at a level's fixed views, so once a view has stood
/// still for a frame, each opaque cluster of what stands still is drawn once more against the finished depth, and
/// those of which no pixel comes through are left out of its later frames. A thing that moves, turns, changes its
/// mesh or its opacity, or comes and goes, is drawn while it does and hides nothing; a view that it may have helped to
/// hide something in, one whose sight it reached, works out its set again. Once it has stood still for a few frames
/// it is a thing that stands still again, and the views that it stands in work out their sets once more so that it
/// hides and can be hidden. A view that nothing of the kind reached keeps its set, however often the player comes
/// back to it. A view that turns or glides is a new view in each frame, and draws everything.
///
/// Nothing here allocates in a frame once its lists have grown to the level's size: they keep their room from one
/// view and one level to the next.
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
    /// Leaves in the buffers the picture and the depth of the opaque surfaces of what stands still. True when those
    /// are all the opaque surfaces of the list, so that the frame need not draw them again.
    bool find(DrawList& list, Surfaces& surfaces, Vec3 eye, bool withShadows);
    /// Takes out of the list what the view has found hidden, or with `showDropped` all else.
    void apply(DrawList& list);
    /// Forgets every view, as when a level leaves.
    void forget();
    /// Gives the lists their room for a level just loaded, of these many renderers and at most about these many opaque
    /// clusters, so that its views' frames need not grow them.
    void makeRoom(std::size_t renderers, std::size_t clusters);

private:
    struct Stamp {
        Affine toWorld;
        Bounds bounds;
        std::uint64_t mesh = 0;
        unsigned opaqueParts = 0;
        bool operator==(const Stamp&) const;
    };
    /// A thing of the level as last seen, kept in the order of their renderers' addresses.
    struct Thing {
        const Renderer* renderer = nullptr;
        Stamp stamp;
        bool moving = false;
        /// Frames since a moving thing last changed.
        int framesStill = 0;
    };
    struct Seen {
        View view;
        /// The keys of its hidden clusters, sorted.
        std::vector<std::uint64_t> hidden;
        bool used = false, found = false;
        /// Something changed within its sight since it was found: it may show what the set leaves out, or hide more.
        bool stale = false;
        int framesStill = 0;
        std::uint64_t lastUsed = 0;
    };

    static Stamp stampOf(const Renderer& renderer);
    static std::uint64_t keyOf(const Draw& draw);
    /// Notes what has moved, changed, come to rest or gone since the last frame; the level's things are stamped
    /// once for all views.
    void noteChanges();
    void note(Thing& thing, const Stamp& stamp);
    /// Has every view found whose sight reaches these bounds find its set again.
    void touch(const Bounds& bounds);
    /// The thing of a renderer that stands still, or none.
    const Thing* standing(const Renderer* renderer) const;

    std::vector<Thing> things, nextThings;
    /// The running renderers as they were listed in the last frame, and in the order of their addresses.
    std::vector<const Renderer*> listed, running;

    /// Views that the player looks around in make a new one at each rest; the one longest unused is let go.
    std::array<Seen, 48> seen;
    Seen* current = nullptr;
    std::uint64_t frames = 0;
    float level = -1;

    std::vector<Draw> standingDraws;
    std::vector<GLuint> queries;
};

} // namespace engine
