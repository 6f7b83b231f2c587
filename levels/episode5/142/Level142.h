#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/142/LevelBase142.h"

namespace tolvane {

class SaveBlock;

/// The lagoon's second isle, the palm house: a house whose door two handles open in two settings, a key that calls a
/// ladder up to a lever on the rocks, a bridge that the lever lays over to the second isle, and there a panel of ten
/// buttons whose two figures raise five hint stones and a second ladder, and a dial that answers a row of indicators
/// four times over to free the portal's key. In the house two potted palms, touched in the right order, open the
/// pedestal of the third page.
class Level142 : public LevelBase142 {
public:
    enum class Items { PortalKey, Key };

    struct Quest {
        static constexpr QuestName SolveHandles_GetKey{"SolveHandles-GetKey"}, PlaceKey_ClimbUp{"PlaceKey-ClimbUp"},
            PullHandle_CrossBridge{"PullHandle-CrossBridge"}, SolveLeftPuzzle{"SolveLeftPuzzle"},
            SolveRightPuzzle_GetPortalKey{"SolveRightPuzzle-GetPortalKey"},
            ClimbUp_PlacePortalKey{"ClimbUp-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveHandles_GetKey,           Quest::PlaceKey_ClimbUp,
                                                  Quest::PullHandle_CrossBridge,        Quest::SolveLeftPuzzle,
                                                  Quest::SolveRightPuzzle_GetPortalKey, Quest::ClimbUp_PlacePortalKey};

    /// The handles' stops, in ninths: first both at 9, then handle 0 at 3 and handle 1 at 1.
    static constexpr int handlesCorrect[] = {9, 9, 3, 1};
    static constexpr int HandleStops = 9;
    /// Entry i belongs to button i of `D1ButtonList`; 1 is a button pressed in. Each figure is also taken as its
    /// complement. The first raises the hint stones, the second the ladder to the portal.
    static constexpr int buttonsCorrect1[] = {1, 0, 0, 1, 1, 0, 0, 1, 1, 0};
    static constexpr int buttonsCorrect2[] = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    /// The left panel's buttons stand in two rows of five, the first row at the top, each row from the left.
    static constexpr int ButtonsPerRow = 5;
    /// At each step of the right panel the indicator of this number is lit, and the dial must come to rest on this
    /// stop, in eighths of a turn.
    static constexpr int buttonsRightCorrect[] = {3, 0, 6, 2};
    static constexpr int rotatorRightCorrect[] = {7, 4, 2, 6};
    static constexpr int RightSteps = 4, RotatorStops = 8;
    /// The palms' orders: 0 is the palm on the left, 1 the one on the right. Either order opens the pedestal.
    static constexpr int Note3Correct1[] = {0, 1, 0, 0, 1, 1};
    static constexpr int Note3Correct2[] = {1, 1, 0, 0, 1, 0};
    static constexpr int PlantTaps = 6;

    /// Drag gains: the lever follows the finger to the right, a handle down.
    static constexpr float LeverGain = -0.7f, HandleGain = 0.25f;
    static constexpr float LeverPulledAt = 0.9f;
    /// Speeds at which a let-go part settles on its stop, per second.
    static constexpr float LeverReturn = 0.5f, HandleReturn = 0.2f, RotatorReturn = 0.2f;
    /// Until the first setting the handles can't be raised above half their travel.
    static constexpr float HandlesLockedBelow = 0.5f;
    /// The turning window goes round this much in a second.
    static constexpr float WindowTurn = 0.15f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickup},
        {Items::Key, "Key", {0, 0, 0, 208, -202, 36, 5.5f}, keyPickup},
    };
    static inline const Zooms zooms{
        {zoomCross1, camCross1, {viaCross1}, 4},
        {zoomHouseDoor, camHouseDoor, {viaHouseDoor0}, 3},
        {zoomPuzzleB, camPuzzleB, {}, 2},
        {zoomLever, camLever, {viaLever0}, 2},
        {zoomCross2, camCross2, {}, 2},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 2},
        {zoomPuzzleD1, camPuzzleD1, {}, 2},
        {zoomPuzzleD2, camPuzzleD2, {}, 2},
        {zoomHouse, camHouse, {}, 2},
    };

    /// The lever's two rests, the dial's eight stops round its turn and the handles' ten stops down their slots.
    static inline Hotspots hotspots1, hotspots8, hotspots9;
    /// The step that the right panel has reached, 4 once it is solved, and how many taps of each palm order have
    /// matched so far.
    static inline int rightPuzzleIndex = 0, note3Phase1 = 0, note3Phase2 = 0;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways not yet open, the handles' lock, the first indicator lit.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the handles stand on these stops.
    static bool handlesAt(int handle0, int handle1);

private:
    static void initSounds();
    static void springTheLever();
    static void layTheBridge();
    static void noteWhereThePlayerStands();
    static void settleTheHandles();
    static void unlockTheHouseDoor();
    static void openTheHouseDoor();
    static void placeTheKey();
    static void raiseTheHintStones();
    static void closeTheWindowMaster();
    static void raiseTheSecondLadder();
    static void answerTheIndicators();
    static void tapThePalms();
};

} // namespace tolvane
