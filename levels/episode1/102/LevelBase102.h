/*
 * Declares the shared pointers, lists and binding table through which the vault's scene objects
 * are reached by name. `buildLevelScene<102>` hands the table to its `Scene`, then places the jars
 * under names made from a running number, so the jar names used there and the names known to the
 * table have to agree. Everything is static: there is one set of objects for the whole program,
 * and no instance is needed. The pointers start out null and the lists start out empty.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the valley's secret vault: 72 pots with their shards, and the one place to look round from.
class LevelBase102 : public LevelBase {
public:
    // The order of declaration says nothing about place; the number does. `buildPots` counts 24
    // jars to a row, so 1 to 24 stand on the floor, 25 to 48 on the middle tier and 49 to 72 on
    // the top one. `pot44` is row 1, i = 19, at heading (19 + 0.5) * 15 = 292.5 degrees. A plain
    // number is the whole jar, and the suffixed names are its shards, from three to five of them.
    static inline Element *pot44, *pot44_2, *pot44_3, *pot44_1, *pot56, *pot56_3, *pot56_2, *pot56_1, *pot56_4, *pot62,
        *pot62_3, *pot62_1;
    static inline Element *pot62_2, *pot62_4, *pot51, *pot51_3, *pot51_2, *pot51_4, *pot51_1, *pot58, *pot58_3,
        *pot58_1, *pot58_2, *pot55;
    static inline Element *pot55_2, *pot55_3, *pot55_1, *pot53, *pot53_3, *pot53_2, *pot53_1, *pot53_4, *pot42,
        *pot42_2, *pot42_1, *pot42_3;
    static inline Element *pot38, *pot38_3, *pot38_2, *pot38_1, *pot59, *pot59_5, *pot59_4, *pot59_3, *pot59_2,
        *pot59_1, *pot65, *pot65_3;
    static inline Element *pot65_2, *pot65_1, *pot40, *pot40_4, *pot40_3, *pot40_2, *pot40_1, *pot66, *pot66_3,
        *pot66_2, *pot66_1, *pot41;
    static inline Element *pot41_4, *pot41_3, *pot41_2, *pot41_1, *pot61, *pot61_4, *pot61_3, *pot61_2, *pot61_1,
        *pot60, *pot60_3, *pot60_2;
    // `pot72` is row 2, i = 23: (23 + 1) * 15 = 360 degrees, a full turn, so it ends up on the
    // same bearing as `pot1`, but 8 higher and 10 further out.
    static inline Element *pot60_1, *pot71, *pot71_3, *pot71_2, *pot71_1, *pot70, *pot70_4, *pot70_3, *pot70_2,
        *pot70_1, *pot72, *pot72_3;
    static inline Element *pot72_2, *pot72_1, *pot46, *pot46_3, *pot46_2, *pot46_1, *pot39, *pot39_3, *pot39_2,
        *pot39_1, *pot54, *pot54_3;
    static inline Element *pot54_2, *pot54_1, *pot67, *pot67_3, *pot67_2, *pot67_1, *pot45, *pot45_3, *pot45_2,
        *pot45_1, *pot63, *pot63_3;
    // `pot49` opens the top tier. Two half bays of turn add up to a whole one, so it stands at 15
    // degrees, in line with `pot2` on the floor.
    static inline Element *pot63_2, *pot63_1, *pot69, *pot69_3, *pot69_2, *pot69_1, *pot49, *pot49_1, *pot49_2,
        *pot49_3, *pot49_4, *pot68;
    static inline Element *pot68_1, *pot68_2, *pot68_3, *pot50, *pot50_3, *pot50_2, *pot50_1, *pot57, *pot57_4,
        *pot57_3, *pot57_2, *pot57_1;
    static inline Element *pot64, *pot64_1, *pot64_2, *pot64_3, *pot64_4, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot37,
        *pot37_1, *pot37_2;
    static inline Element *pot37_3, *pot37_4, *pot52, *pot52_1, *pot52_2, *pot52_3, *pot48, *pot48_1, *pot48_2,
        *pot48_3, *pot48_4, *pot48_5;
    static inline Element *pot43, *pot43_1, *pot43_2, *pot43_3, *pot28, *pot28_3, *pot28_2, *pot28_1, *pot27, *pot27_5,
        *pot27_4, *pot27_3;
    static inline Element *pot27_2, *pot27_1, *pot25, *pot25_3, *pot25_2, *pot25_1, *pot26, *pot26_4, *pot26_3,
        *pot26_2, *pot26_1, *pot19;
    static inline Element *pot19_3, *pot19_2, *pot19_1, *pot18, *pot18_4, *pot18_3, *pot18_2, *pot18_1, *pot16,
        *pot16_1, *pot16_2, *pot16_3;
    static inline Element *pot16_4, *pot17, *pot17_1, *pot17_2, *pot17_3, *pot15, *pot15_3, *pot15_2, *pot15_1, *pot14,
        *pot14_4, *pot14_3;
    // Four objects that are not jars sit among them here. `Roundcube` and `Cylinder` share the
    // spot at z = -10, while `autoCamera` is set at the centre and aimed towards +Z, so the chest
    // and `pot1` at z = -19 begin behind the view.
    static inline Element *pot14_2, *pot14_1, *Roundcube, *Cylinder, *autoCamera, *floorInnerSecretLevel, *pot1,
        *pot1_1, *pot1_2, *pot1_3, *pot10, *pot10_1;
    static inline Element *pot10_2, *pot10_3, *pot11, *pot11_1, *pot11_2, *pot11_3, *pot12, *pot12_1, *pot12_2,
        *pot12_3, *pot24, *pot24_1;
    static inline Element *pot24_2, *pot24_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5,
        *pot5_1;
    static inline Element *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2, *pot7_3,
        *pot8;
    static inline Element *pot8_1, *pot8_2, *pot8_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4, *pot2, *pot2_1, *pot2_2,
        *pot2_3;
    static inline Element *pot2_4, *pot13, *pot13_1, *pot13_2, *pot13_3, *pot21, *pot21_1, *pot21_2, *pot21_3, *pot21_4,
        *pot20, *pot20_1;
    static inline Element *pot20_2, *pot20_3, *pot22, *pot22_1, *pot22_2, *pot22_3, *pot22_4, *pot22_5, *pot23,
        *pot23_1, *pot23_2, *pot23_3;
    static inline Element *pot36, *pot36_3, *pot36_1, *pot36_2, *pot33, *pot33_4, *pot33_1, *pot33_2, *pot33_3, *pot31,
        *pot31_1, *pot31_3;
    static inline Element *pot31_2, *pot34, *pot34_2, *pot34_1, *pot34_3, *pot35, *pot35_1, *pot35_4, *pot35_2,
        *pot35_3, *pot30, *pot30_4;
    static inline Element *pot30_2, *pot30_1, *pot30_3, *pot32, *pot32_4, *pot32_1, *pot32_2, *pot32_3, *pot29,
        *pot29_1, *pot29_3, *pot29_2;

    // One list for each jar number from 1 to 72, beside the unnumbered `potList`. A further jar
    // would need its pointers and list here and also a change to the row counts in `buildPots`,
    // which stops at 3 * 24.
    static inline ElementList potList, pot1_List, pot2_List, pot3_List, pot4_List, pot5_List, pot6_List, pot7_List,
        pot8_List, pot9_List;
    static inline ElementList pot10_List, pot11_List, pot12_List, pot13_List, pot14_List, pot15_List, pot16_List,
        pot17_List, pot18_List, pot19_List;
    static inline ElementList pot20_List, pot21_List, pot22_List, pot23_List, pot24_List, pot25_List, pot26_List,
        pot27_List, pot28_List, pot29_List;
    static inline ElementList pot30_List, pot31_List, pot32_List, pot33_List, pot34_List, pot35_List, pot36_List,
        pot37_List, pot38_List, pot39_List;
    static inline ElementList pot40_List, pot41_List, pot42_List, pot43_List, pot44_List, pot45_List, pot46_List,
        pot47_List, pot48_List, pot49_List;
    static inline ElementList pot50_List, pot51_List, pot52_List, pot53_List, pot54_List, pot55_List, pot56_List,
        pot57_List, pot58_List, pot59_List;
    static inline ElementList pot60_List, pot61_List, pot62_List, pot63_List, pot64_List, pot65_List, pot66_List,
        pot67_List, pot68_List, pot69_List;
    static inline ElementList pot70_List, pot71_List, pot72_List;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
