/*
 * Pairs scene names with the addresses of static pointers, and gathers the numbered pointers into
 * lists once registration has run over that table.
 */
#include "levels/episode5/163/LevelBase163.h"

namespace tolvane {

const Bindings LevelBase163::bindings = [] {
    // Static storage keeps the rows alive after the lambda returns, so Bindings may go on
    // referring to them.
    static constexpr Binding table[] = {
        {"Plane", &Plane},
        {"camMain", &camMain},
        {"Portal", &Portal},
        {"Portal.camThroughPortal", &camThroughPortal},
        {"Portal.PortalEnergy", &PortalEnergy},
        {"Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"water", &water},
        {"BGCliff1", &BGCliff1},
        {"BGCliff2", &BGCliff2},
        {"grass1", &grass1},
        {"grass2", &grass2},
        {"leaves1", &leaves1},
        {"leaves2", &leaves2},
        {"Post", &Post},
        {"rockLime1", &rockLime1},
        {"rockLime2", &rockLime2},
        {"rockLime3", &rockLime3},
        {"sandRock1", &sandRock1},
        {"sandRock2", &sandRock2},
        {"sandRock5", &sandRock5},
        {"starFish1", &starFish1},
        {"starFish2", &starFish2},
        {"starFish3", &starFish3},
    };
    return Bindings(table);
}();

void LevelBase163::initLevel() {
    // Must come first: the lists below take what the pointers hold at that moment, not their
    // addresses.
    registerElements(bindings);
    // The beach keeps three of its sand rocks, and their numbers with them.
    sandRockList = {sandRock1, sandRock2, sandRock5};
    // Numbers start at 1 here, so index 0 holds rockLime1.
    rockLimeList = {rockLime1, rockLime2, rockLime3};
    leavesList = {leaves1, leaves2};
    grassList = {grass1, grass2};
    BGCliffList = {BGCliff1, BGCliff2};
    starFishList = {starFish1, starFish2, starFish3};
}

} // namespace tolvane
