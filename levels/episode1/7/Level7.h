#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/7/LevelBase7.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The sunken islands: four rock islands in a gorge, joined by bridges. A turning drum carries the button that runs
/// out the second bridge; on the second island a drum of four rings and two columns of ten buttons raise the third; a
/// pickaxe breaks the two stone posts that bar the third; on the fourth, four drums turned to one of three settings
/// bring out the stair to the key in the wall and the portal.
class Level7 : public LevelBase7 {
public:
    enum class Items { Pickaxe, Key };

    struct Quest {
        static constexpr QuestName OpenFirstBridge{"OpenFirstBridge"}, SolvePillar4{"SolvePillar4"},
            SolvePillar6{"SolvePillar6"}, SolvePillar5{"SolvePillar5"}, GetPickaxe{"GetPickaxe"},
            UsePickaxe{"UsePickaxe"}, OpenLadder{"OpenLadder"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenFirstBridge, Quest::SolvePillar4, Quest::SolvePillar6,
                                                  Quest::SolvePillar5,    Quest::GetPickaxe,   Quest::UsePickaxe,
                                                  Quest::OpenLadder,      Quest::GetKey,       Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Pickaxe, "Pickaxe", {-0.17f, 0.53f, -0.2567689f, -70.146f, -42.682f, -315.782f, 10}, item_pickaxe},
        {Items::Key, "Key", {-0.0148f, 0.01f, 0.003214f, -35.36f, 11.227f, 175.805f, 26}, item_chestKeyWall},
    };

    /// Every way is walked at the pace of one unit of its length a second. The two button columns are their own tap
    /// targets; from one of them the other takes its place, so that going back returns to the island.
    static inline const Zooms zooms{
        {bridgeOneZoom, camBridgeOne, {}, 1},
        {bridgeTwoZoom, camIslandTwo, {}, 1},
        {pillarFourZoom, camPillarFour, {}, 1},
        {pillarFive, camPillarFive, {}, 1},
        {pillarSix, camPillarSix, {}, 1},
        {pillarNine, camPillarNine, {}, 1},
        {bridgeThreeZoom, camIslandThreeOne, {}, 1},
        {islandThreeOneZoom, camIslandFour, {}, 1},
        {islandFourOneZoom, camIslandFourPillars, {}, 1},
        {islandFourStairsZoom, camIslandFourUp, {camIslandFourUpVia}, 1},
        {chestZoom, camChest, {}, 1},
    };

    static constexpr int PillarStops = 4;
    static constexpr float Stop = 1.0f / PillarStops;
    /// The settings of (`pillarOne`, `pillarTwo`, `pillarSeven`, `pillarEight`) that bring out the stair.
    static constexpr std::array<std::array<float, 4>, 3> pillarAnswers{{
        {0, 0.5f, 0.75f, 0.25f},
        {0.5f, 0, 0.75f, 0.25f},
        {0.5f, 0.25f, 0, 0.75f},
    }};
    /// The bridge runs out once the button has been let go past this.
    static constexpr float BridgeButtonOpensAt = 0.6f;
    /// A tap on a ring or a button that slid further sideways than this turned the view instead.
    static constexpr float SidewaysSlip = 0.5f;
    static constexpr int ButtonsPerColumn = 10;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The drums of the fourth island, in the order of `pillarAnswers`.
    static inline ElementList islandFourPillars;
    static inline ElementList pillarFourPieces, pillarSixbuttons, pillarFivebuttons;
    /// The number, from 1, of the button of each column that is expected next.
    static inline int currentPillarFiveButton = 1, currentPillarSixButton = 1;
    static inline bool pillar4Solved = false, pillar5Solved = false, pillar6Solved = false;

    /// The stop a tap turns a drum to: the one after the stop it rests on, or after the value it stands at.
    static const Hotspot* getNextPillarHotspot(const Element* pillar);
    /// One press on a column of buttons, numbered from 1. True when it completes the column.
    static bool handleSequenceButton(int buttonIndex, const ElementList& buttons, int& currentButton);
    /// Whether a drum rests on one of its stops.
    static bool onAStop(float value);

private:
    static void initSounds();
    static void initPortal();

    static void pressColumn(const ElementList& buttons, int& current, bool& solved, QuestName quest);
    static void tapDrums();
    static void useThePickaxe();
    static void placeTheKey();
    static void followWays();

    static void rotatePillars();
    static bool turn(Element* pillar, const Hotspot*& next);
    static void settleTurns();
    static void raiseThirdBridge();
    static void checkIfIslandTwoSolved();
    static void checkIfIslandThreeSolved();
    static void checkIfPillarsSolved();

    static inline Hotspots pillarHotspots;
    static inline const Hotspot *pillarOneNextHotspot = nullptr, *pillarTwoNextHotspot = nullptr,
                                *pillarThreeNextHotspot = nullptr, *pillarSevenNextHotspot = nullptr,
                                *pillarEightNextHotspot = nullptr;
    static inline std::array<const Hotspot*, 4> pillarFourNextHotspots{};
    static inline Ref<ParticleSystem> pParticlesSand, pParticlesSand1;
    static inline bool didParticle = false, didParticle1 = false;
    /// A restored level may have been saved while a drum turned: it finishes that turn.
    static inline bool turnsToSettle = false;
};

} // namespace tolvane
