/*
 * Hands the level table one row for each level from 170 to 193, which ties a level's class to its
 * number. A level of this episode needs both its header above and its row below.
 */
#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode6/170/Level170.h"
#include "levels/episode6/171/Level171.h"
#include "levels/episode6/172/Level172.h"
#include "levels/episode6/173/Level173.h"
#include "levels/episode6/174/Level174.h"
#include "levels/episode6/175/Level175.h"
#include "levels/episode6/176/Level176.h"
#include "levels/episode6/177/Level177.h"
#include "levels/episode6/178/Level178.h"
#include "levels/episode6/179/Level179.h"
#include "levels/episode6/180/Level180.h"
#include "levels/episode6/181/Level181.h"
#include "levels/episode6/182/Level182.h"
#include "levels/episode6/183/Level183.h"
#include "levels/episode6/184/Level184.h"
#include "levels/episode6/185/Level185.h"
#include "levels/episode6/186/Level186.h"
#include "levels/episode6/187/Level187.h"
#include "levels/episode6/188/Level188.h"
#include "levels/episode6/189/Level189.h"
#include "levels/episode6/190/Level190.h"
#include "levels/episode6/191/Level191.h"
#include "levels/episode6/192/Level192.h"
#include "levels/episode6/193/Level193.h"

namespace tolvane {

// The rows do not run by number: 176 comes before 175, 183 and 181 follow 187, and 170 and 192
// close the list as the two rows without a second argument. Sorting them would hand
// LevelTable::fill a different sequence. Class and number are written out separately in each row,
// so a copied row needs both changed. The formatter is switched off to keep one row to a line.
void registerEpisode6() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level171>(171, 1),
        levelRow<Level172>(172, 1),
        levelRow<Level173>(173, 1),
        levelRow<Level174>(174, 1),
        levelRow<Level176>(176, 1),
        levelRow<Level175>(175, 1),
        levelRow<Level177>(177, 1),
        levelRow<Level178>(178, 1),
        levelRow<Level179>(179, 1),
        levelRow<Level180>(180, 1),
        levelRow<Level182>(182, 1),
        levelRow<Level184>(184, 1),
        levelRow<Level185>(185, 1),
        levelRow<Level186>(186, 1),
        levelRow<Level187>(187, 1),
        levelRow<Level183>(183, 1),
        levelRow<Level181>(181, 1),
        levelRow<Level188>(188, 1),
        levelRow<Level189>(189, 1),
        levelRow<Level190>(190, 1),
        levelRow<Level191>(191, 1),
        levelRow<Level193>(193, 1),
        levelRow<Level170>(170),
        levelRow<Level192>(192),
    });
    // clang-format on
}

} // namespace tolvane
