#include "levels/episode1/9/Level9.h"
#include "tools/player/Player.h"

namespace tolvane {

template <>
void walkThrough<9>(Player& player) {
    (void)player;
}

} // namespace tolvane
