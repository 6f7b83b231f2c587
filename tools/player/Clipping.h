#pragma once

#include "tools/player/Player.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

namespace tolvane {

/// Watches a walkthrough for solid parts that pass into one another as they move. Parts that already meet where
/// they first show, as a bolt in its door or a slab in its slot does, may go on meeting. What happens out of the
/// player's sight, off the picture or behind something nearer, is no fault until the view comes to it.
class ClippingWatch : public Player::Observer {
public:
    void afterFrame(Player& player) override;
    /// Looks once at every solid part, and names each pair that has come to meet since the last look.
    void look(const std::string& step);

    /// One line for each pair that met, and the step in which they first did.
    std::vector<std::string> lines;
    /// Told of each pair as it is found, while the two still meet.
    std::function<void(const std::string& line)> found;

private:
    using Pair = std::pair<const SceneObject*, const SceneObject*>;

    /// What of the part is watched: the whole mesh where every piece is solid, else its solid pieces; none where it
    /// has no solid piece.
    std::shared_ptr<const Mesh> solidOf(const MeshRenderer& renderer);
    /// Names the pair where the view shows their meeting; false where it lies out of sight.
    bool tell(const MeshRenderer& part, const MeshRenderer& other, const std::string& step);

    std::map<const MeshRenderer*, Affine> poses;
    struct FirstLook {
        bool met = false;
        Affine apart; ///< Where the second stood in the first's frame.
    };
    std::map<Pair, FirstLook> firstMet;
    std::set<Pair> told;
    /// Every part with a solid piece at the running look, in the order in which they are drawn.
    std::vector<const MeshRenderer*> solids;
    /// And those pieces: a glow, a light shaft or a pane of glass that belongs to the same mesh is not watched, and
    /// hides nothing.
    std::map<const MeshRenderer*, std::shared_ptr<const Mesh>> piecesOf;
    std::map<Pair, std::pair<const MeshRenderer*, const MeshRenderer*>> outOfSight;
    /// The solid pieces cut out of meshes that have others, for each mesh and choice of pieces, while the place stands.
    std::map<std::pair<std::shared_ptr<const Mesh>, std::uint64_t>, std::shared_ptr<const Mesh>> cutOuts;
    int frames = 0;
    /// The step at which the place being watched was built.
    std::int64_t sceneLoadedAt = -1;
    std::int64_t lastLook = 0;
};

} // namespace tolvane
