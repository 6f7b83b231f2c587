/*
 * Hands the level table the rows of episode 1, pairing each level's number with the class that
 * runs it, so this is where the level classes included below are tied to their numbers. Some
 * numbers get an empty row instead of a class, and one of those, 102, is also entered as a room.
 */
#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode1/1/Level1.h"
#include "levels/episode1/10/Level10.h"
#include "levels/episode1/102/LevelBase102.h"
#include "levels/episode1/11/Level11.h"
#include "levels/episode1/12/Level12.h"
#include "levels/episode1/13/Level13.h"
#include "levels/episode1/14/Level14.h"
#include "levels/episode1/15/Level15.h"
#include "levels/episode1/16/Level16.h"
#include "levels/episode1/17/Level17.h"
#include "levels/episode1/18/Level18.h"
#include "levels/episode1/19/Level19.h"
#include "levels/episode1/2/Level2.h"
#include "levels/episode1/3/Level3.h"
#include "levels/episode1/4/Level4.h"
#include "levels/episode1/5/Level5.h"
#include "levels/episode1/6/Level6.h"
#include "levels/episode1/7/Level7.h"
#include "levels/episode1/8/Level8.h"
#include "levels/episode1/81/Level81.h"
#include "levels/episode1/82/Level82.h"
#include "levels/episode1/9/Level9.h"

namespace tolvane {

// Rows don't run in number order: 10 follows 7, and 6 comes after 9, so look a level up by its
// number, not by its place in the list. A further level needs its header included above as well as
// its row here. Number 102 appears twice: its row in the list is empty, and the room entry after
// it supplies the bind function and the view, both from LevelBase102.
void registerEpisode1() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level1>(1, 1),
        levelRow<Level2>(2, 1),
        levelRow<Level3>(3, 1),
        levelRow<Level4>(4, 1),
        levelRow<Level5>(5, 1),
        levelRow<Level7>(7, 1),
        levelRow<Level10>(10, 1),
        levelRow<Level13>(13, 1),
        levelRow<Level15>(15, 1),
        levelRow<Level11>(11, 1),
        levelRow<Level12>(12, 1),
        levelRow<Level14>(14, 1),
        levelRow<Level16>(16, 1),
        levelRow<Level8>(8, 1),
        levelRow<Level9>(9, 1),
        levelRow<Level6>(6, 2),
        levelRow<Level17>(17, 1),
        levelRow<Level18>(18, 1),
        levelRow<Level19>(19),
        levelRow<Level81>(81, 2),
        levelRow<Level82>(82, 2),
        // Places with their scenes bound and no logic at all; the secret vault is started by the controller itself.
        {39, {}},
        {100, {}},
        {101, {}},
        {102, {}},
        {103, {}},
        {104, {}},
    });
    // clang-format on
    LevelTable::fillRoom({.id = 102, .bind = LevelBase102::initLevel, .view = &LevelBase102::autoCamera});
}

} // namespace tolvane
