#include "levels/episode5/157/Scene157.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

namespace tolvane {
namespace {

using namespace episode5;

} // namespace

template <>
void buildLevelScene<157>() {
    Scene scene(157, Level157::bindings, Level157::zooms, lagoon);
    View& start = scene.view("camMain", ahead(0, 0, 66), ahead(0, 7, 30));
    scene157::buildTemple157({scene, start, start, start, {}, {}, {}, {}});
    scene.finish();
}

} // namespace tolvane
