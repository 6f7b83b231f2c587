#pragma once

#include <variant>
#include <vector>

namespace tolvane {

/// Ways to solve each of the drifting islands' boards, found by a search over the level's own tables: the walkthrough
/// plays them with a finger, and the level's tests play them on its rules alone.
struct Solutions128 {
    struct Press {
        int button;
    };
    struct Swap {
        int blocker, with;
    };
    struct Stop {
        int stop;
    };
    struct Walk {
        int piece, emptyTile;
    };
    using WaveMove = std::variant<Press, Swap>;
    using SliderMove = std::variant<Stop, Walk>;

    static inline const std::vector<WaveMove> waves[3] = {
        {Swap{0, 3}, Press{0}, Press{1}},
        {Swap{0, 5}, Press{0}, Press{0}, Press{2}, Press{3}, Press{2}},
        {Press{1}, Press{1}, Swap{2, 3}, Press{2}, Swap{1, 4}, Press{2}, Press{3}, Press{3}, Press{3}, Swap{1, 14},
         Press{1}, Press{2}, Press{0}, Press{0}, Swap{1, 13}, Press{1}},
    };
    static inline const std::vector<SliderMove> sliders[3] = {
        {Stop{1}, Walk{5, 0}, Stop{0}, Walk{3, 0}, Stop{2}, Walk{3, 8}, Walk{5, 8}, Stop{1}, Walk{6, 0}, Stop{0},
         Walk{4, 0}, Stop{2}, Walk{5, 0}},
        {Stop{1}, Walk{5, 3}, Walk{7, 0}, Walk{6, 3}, Walk{4, 0}, Walk{8, 0}},
        {Stop{2},     Walk{10, 3}, Stop{1},    Walk{10, 7}, Stop{2},    Walk{11, 0}, Walk{12, 1},
         Walk{9, 1},  Walk{6, 1},  Walk{8, 1}, Walk{5, 1},  Walk{4, 7}, Stop{0},     Walk{9, 7},
         Walk{12, 7}, Stop{2},     Walk{6, 0}, Walk{8, 0},  Stop{1},    Walk{10, 0}},
    };
};

} // namespace tolvane
