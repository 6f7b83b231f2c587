#include "levels/episode4/126/Scene126.h"
#include "scenery/Scene.h"

// The walled garden of the library under a frosty dawn, laid out in Scene126Place.cpp.
namespace tolvane {

template <>
void buildLevelScene<126>() {
    garden126::buildPlace();
}

} // namespace tolvane
