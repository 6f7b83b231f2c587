#include "levels/episode1/10/Level10.h"
#include "tools/player/Player.h"

namespace tolvane {

template <>
void walkThrough<10>(Player& player) {
    player.aside();
}

} // namespace tolvane
