#include "levels/episode3/58/Level58.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough58 : Level58 {
    static void play(Player& player) {
        player.aside();
        player.settle();
    }
};

} // namespace

template <>
void walkThrough<58>(Player& player) {
    Walkthrough58::play(player);
}

} // namespace tolvane
