/*
 * Gives the hall of pots one program-wide set of object pointers and lists, which Level133
 * inherits and uses by bare name. Scene133.cpp passes `bindings` to its Scene and builds its
 * objects under the same spellings, and Level133::init calls initLevel before it reads a field.
 * After that the level works chiefly through PotList, whose positions double as the cascade's
 * counter, and through single fields for the cameras, the zooms, the first pot and the golden one.
 * Because the fields are static, all code that derives from this class shares the same hall.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the islands' secret room of pots, in the order of the level's element table, and their
/// numbered families as lists. Each pot's shards hang in it, so that a pot bursts into its own pieces.
class LevelBase133 : public LevelBase {
public:
    // A pot's place in the cascade cannot be read from this order: Pot118 stands near the head,
    // Pot120 far down and Pot000 close to the end. Shard numbers run on from pot to pot, but the
    // share varies: Pot001 has 003 to 005, Pot002 has 006 to 009, and Pot070 just 237 and 238. A
    // shard's number therefore does not follow from its pot's by a fixed step, and Level133::burst
    // finds the shards as children of the pot's gameObject instead. With static storage and no
    // initialiser, the pointers start out null.
    static inline Element *camGoldFinish, *GoldZoom, *camGold, *Pot118, *PotShard402, *PotShard401, *PotShard400,
        *PotShard399, *Pot114, *PotShard389, *PotShard388, *PotShard387, *Pot112, *PotShard383, *PotShard382,
        *PotShard381, *PotShard380, *Pot108, *PotShard369, *PotShard368, *PotShard367, *Pot113, *PotShard386,
        *PotShard385, *PotShard384, *Pot095, *PotShard322, *PotShard323, *PotShard324, *Pot106, *PotShard361,
        *PotShard362, *PotShard363, *Pot090, *PotShard304, *PotShard305, *PotShard306, *PotShard307, *Pot088,
        *PotShard298, *PotShard299, *PotShard300, *Pot100, *PotShard340, *PotShard341, *PotShard342, *PotShard343,
        *Pot099, *PotShard339, *PotShard338, *PotShard337, *PotShard336, *Pot103, *PotShard353, *PotShard352,
        *PotShard351, *Pot077, *PotShard265, *PotShard264, *PotShard263, *PotShard262, *Pot101, *PotShard346,
        *PotShard345, *PotShard344, *Pot087, *PotShard297, *PotShard296, *PotShard295, *Pot111, *PotShard377,
        *PotShard378, *PotShard379, *Pot116, *PotShard393, *PotShard394, *PotShard395, *Pot110, *PotShard373,
        *PotShard374, *PotShard375, *PotShard376, *Pot117, *PotShard396, *PotShard397, *PotShard398, *Pot119,
        *PotShard403, *PotShard404, *PotShard405, *PotShard406, *Pot097, *PotShard332, *PotShard331, *PotShard330,
        *PotShard329, *Pot085, *PotShard291, *PotShard290, *PotShard289, *Pot096, *PotShard328, *PotShard327,
        *PotShard326, *PotShard325, *Pot107, *PotShard366, *PotShard365, *PotShard364, *Pot094, *PotShard321,
        *PotShard320, *PotShard319, *Pot109, *PotShard370, *PotShard371, *PotShard372, *Pot115, *PotShard390,
        *PotShard391, *PotShard392, *Pot083, *PotShard282, *PotShard283, *PotShard284, *PotShard285, *Pot105,
        *PotShard358, *PotShard359, *PotShard360, *Pot104, *PotShard354, *PotShard355, *PotShard356, *PotShard357,
        *Pot091, *PotShard311, *PotShard310, *PotShard309, *PotShard308, *Pot074, *PotShard253, *PotShard252,
        *PotShard251, *Pot058, *PotShard200, *PotShard199, *PotShard198, *PotShard197, *Pot078, *PotShard268,
        *PotShard267, *PotShard266, *Pot084, *PotShard288, *PotShard287, *PotShard286, *Pot067, *PotShard228,
        *PotShard229, *PotShard230, *Pot089, *PotShard301, *PotShard302, *PotShard303, *Pot073, *PotShard247,
        *PotShard248, *PotShard249, *PotShard250, *Pot054, *PotShard185, *PotShard186, *PotShard187, *Pot071,
        *PotShard239, *PotShard240, *PotShard241, *PotShard242, *Pot092, *PotShard315, *PotShard314, *PotShard313,
        *PotShard312, *Pot081, *PotShard278, *PotShard277, *PotShard276, *Pot079, *PotShard272, *PotShard271,
        *PotShard270, *PotShard269, *Pot093, *PotShard318, *PotShard317, *PotShard316, *Pot080, *PotShard275,
        *PotShard274, *PotShard273, *Pot045, *PotShard154, *PotShard155, *PotShard156, *Pot034, *PotShard115,
        *PotShard116, *PotShard117, *Pot031, *PotShard105, *PotShard106, *PotShard107, *PotShard108, *Pot066,
        *PotShard225, *PotShard226, *PotShard227, *Pot048, *PotShard164, *PotShard165, *PotShard166, *PotShard167,
        *Pot072, *PotShard246, *PotShard245, *PotShard244, *PotShard243, *Pot065, *PotShard224, *PotShard223,
        *PotShard222, *Pot053, *PotShard184, *PotShard183, *PotShard182, *PotShard181, *Pot056, *PotShard193,
        *PotShard192, *PotShard191, *Pot060, *PotShard206, *PotShard205, *PotShard204, *Pot086, *PotShard292,
        *PotShard293, *PotShard294, *Pot069, *PotShard234, *PotShard235, *PotShard236, *Pot076, *PotShard258,
        *PotShard259, *PotShard260, *PotShard261, *Pot098, *PotShard333, *PotShard334, *PotShard335, *Pot102,
        *PotShard347, *PotShard348, *PotShard349, *PotShard350, *Pot062, *PotShard213, *PotShard212, *PotShard211,
        *PotShard210, *Pot059, *PotShard203, *PotShard202, *PotShard201, *Pot037, *PotShard128, *PotShard127,
        *PotShard126, *PotShard125, *Pot049, *PotShard170, *PotShard169, *PotShard168, *Pot050, *PotShard173,
        *PotShard172, *PotShard171, *Pot032, *PotShard109, *PotShard110, *PotShard111, *Pot041, *PotShard140,
        *PotShard141, *PotShard142, *Pot027, *PotShard091, *PotShard092, *PotShard093, *PotShard094, *Pot026,
        *PotShard088, *PotShard089, *PotShard090, *Pot040, *PotShard136, *PotShard137, *PotShard138, *PotShard139,
        *Pot035, *PotShard121, *PotShard120, *PotShard119, *PotShard118, *Pot030, *PotShard104, *PotShard103,
        *PotShard102, *Pot024, *PotShard084, *PotShard083, *PotShard082, *PotShard081, *Pot039, *PotShard135,
        *PotShard134, *PotShard133, *Pot016, *PotShard056, *PotShard055, *PotShard054, *Pot052, *PotShard178,
        *PotShard179, *PotShard180, *Pot082, *PotShard279, *PotShard280, *PotShard281, *Pot063, *PotShard214,
        *PotShard215, *PotShard216, *PotShard217, *Pot061, *PotShard207, *PotShard208, *PotShard209, *Pot075,
        *PotShard254, *PotShard255, *PotShard256, *PotShard257, *Pot051, *PotShard177, *PotShard176, *PotShard175,
        *PotShard174, *Pot044, *PotShard153, *PotShard152, *PotShard151, *Pot047, *PotShard163, *PotShard162,
        *PotShard161, *PotShard160, *Pot070, *PotShard238, *PotShard237, *Pot057, *PotShard196, *PotShard195,
        *PotShard194, *Pot055, *PotShard188, *PotShard189, *PotShard190, *Pot068, *PotShard231, *PotShard232,
        *PotShard233, *Pot043, *PotShard147, *PotShard148, *PotShard149, *PotShard150, *Pot046, *PotShard157,
        *PotShard158, *PotShard159, *Pot064, *PotShard218, *PotShard219, *PotShard220, *PotShard221, *Pot042,
        *PotShard146, *PotShard145, *PotShard144, *PotShard143, *Pot033, *PotShard114, *PotShard113, *PotShard112,
        *Pot038, *PotShard132, *PotShard131, *PotShard130, *PotShard129, *Pot020, *PotShard069, *PotShard068,
        *PotShard067, *Pot028, *PotShard097, *PotShard096, *PotShard095, *Pot012, *PotShard042, *PotShard043,
        *PotShard044, *Pot025, *PotShard085, *PotShard086, *PotShard087, *Pot007, *PotShard024, *PotShard025,
        *PotShard026, *PotShard027, *Pot009, *PotShard031, *PotShard032, *PotShard033, *Pot017, *PotShard057,
        *PotShard058, *PotShard059, *PotShard060, *Pot021, *PotShard073, *PotShard072, *PotShard071, *PotShard070,
        *Pot019, *PotShard066, *PotShard065, *PotShard064, *Pot010, *PotShard037, *PotShard036, *PotShard035,
        *PotShard034, *Pot018, *PotShard063, *PotShard062, *PotShard061, *Pot013, *PotShard047, *PotShard046,
        *PotShard045, *Pot014, *PotShard048, *PotShard049, *PotShard050, *Pot036, *PotShard122, *PotShard123,
        *PotShard124, *Pot022, *PotShard074, *PotShard075, *PotShard076, *PotShard077, *Pot023, *PotShard078,
        *PotShard079, *PotShard080, *Pot029, *PotShard098, *PotShard099, *PotShard100, *PotShard101, *Pot005,
        *PotShard020, *PotShard019, *PotShard018, *PotShard017, *Pot120, *PotShard409, *PotShard408, *PotShard407,
        *Pot011, *PotShard041, *PotShard040, *PotShard039, *PotShard038, *Pot015, *PotShard053, *PotShard052,
        *PotShard051, *Pot006, *PotShard023, *PotShard022, *PotShard021, *GoldenPotPedestal, *Empty, *camInside,
        *InsideZoom, *PottyZoom, *PottyBreak, *PottyShards00, *PottyShards01, *PottyShards02, *PottyShards03,
        *PottyShards04, *PottyShards05, *PottyShards06, *PottyShards07, *PottyShards08, *PottyShards09, *PottyShards10,
        *PottyShards11, *PottyShards12, *PottyShards13, *PottyShards14, *PottyShards15, *PottyShards16, *PottyShards17,
        *PottyShards18, *PottyShards19, *PottyShards20, *PottyShards21, *PottyShards22, *PottyShards23, *PottyShards24,
        *PottyShards25, *PottyShards26, *PottyShards27, *PottyShards28, *PottyShards29, *PottyShards30, *PottyShards31,
        *PottyShards32, *PottyShards33, *PottyShards34, *PottyShards35, *PottyShards36, *PottyShards37, *PottyShards38,
        *PottyShards39, *camPotty, *ThePottyBreak, *ThePotty, *Cube, *Plane, *camMain, *Pot000, *PotShard000,
        *PotShard001, *PotShard002, *Pot003, *PotShard010, *PotShard011, *PotShard012, *Pot008, *PotShard028,
        *PotShard029, *PotShard030, *Pot002, *PotShard006, *PotShard007, *PotShard008, *PotShard009, *Pot001,
        *PotShard003, *PotShard004, *PotShard005, *Pot004, *PotShard013, *PotShard014, *PotShard015, *PotShard016,
        *SpadeInventory;

    // Level133 takes an index into PotList as the place in the row, so the order must be Pot000 up
    // to Pot120, the golden one last. With 121 entries the tap on Pot000 sets potCount to 1, the
    // cascade bursts 1 to 119, and on reaching 120 it makes GoldZoom usable. An entry added after
    // Pot120 would make the golden pot burst with the rest. Parity matters too, since burst sounds
    // even indexes only: index 60 gets (1 - 0.8 * 60 / 121) * 0.4, about 0.24, before its random
    // share.
    static inline ElementList PottyShardsList, PotList, PotShardList;

    // Only declared here, so exactly one source file must define it. The scene's names are strings
    // that have to match the fields above: the coil formats its index with three digits, so 7
    // becomes Pot007 and the last of its 120 pots Pot119, while Pot120 is built apart, on the
    // pedestal. Renaming a field or changing the padding on one side alone breaks that match, and
    // the type system does not check it.
    static const Bindings bindings;

    // Level133::init calls this before anything else, because its next steps use the fields: it
    // pushes camMain, switches off the whole of PotList, then switches Pot000 and Pot120 back on.
    // Writing `usable` through a pointer that is still null would be undefined behaviour, so new
    // setup code belongs after this call. The counters potCount, potTime and goldPotTime are
    // declared in Level133, which sets them to 0 itself on each init.
    static void initLevel();
};

} // namespace tolvane
