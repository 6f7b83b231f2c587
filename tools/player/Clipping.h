#pragma once

#include "tools/player/Player.h"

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
/// they first show, as a bolt in its door or a slab in its slot does, may go on meeting.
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

    std::map<const MeshRenderer*, Affine> poses;
    std::map<Pair, bool> metAtFirst;
    std::set<Pair> told;
    int frames = 0;
};

} // namespace tolvane
