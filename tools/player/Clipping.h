#pragma once

#include "tools/player/Player.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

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

    /// Names the pair where the view shows their meeting; false where it lies out of sight.
    bool tell(const MeshRenderer& part, const MeshRenderer& other, const std::string& step);

    std::map<const MeshRenderer*, Affine> poses;
    struct FirstLook {
        bool met = false;
        Affine apart; ///< Where the second stood in the first's frame.
    };
    std::map<Pair, FirstLook> firstMet;
    std::set<Pair> told;
    /// Every solid part at the running look.
    std::vector<const MeshRenderer*> solids;
    std::map<Pair, std::pair<const MeshRenderer*, const MeshRenderer*>> outOfSight;
    int frames = 0;
    /// The step at which the place being watched was built.
    std::int64_t sceneLoadedAt = -1;
    std::int64_t lastLook = 0;
};

} // namespace tolvane
