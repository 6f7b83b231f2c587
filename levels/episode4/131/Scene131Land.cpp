#include "levels/episode4/131/Scene131.h"
#include "scenery/episodes/Episode4.h"

// The land of the falls: the lake, the three plateaus that climb from it and the water that falls between them, under
// a washed sky.
namespace tolvane::falls131 {

using namespace episode4;

Theme afterRain() {
    return islesUnder({.zenith = Color::hex(0x4f79b0),
                       .horizon = Color::hex(0xe8e2d0),
                       .sun = {1.0f, 0.9f, 0.74f},
                       .skyLight = {0.56f, 0.62f, 0.74f},
                       .groundLight = {0.46f, 0.44f, 0.36f},
                       .sunDirection = {0.7f, 0.36f, 0.62f},
                       .fogDensity = 0.0042f,
                       .clouds = 0.45f});
}

} // namespace tolvane::falls131
