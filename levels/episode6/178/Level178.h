#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/178/LevelBase178.h"

namespace tolvane {

/// Two panels of dots that free the portal's key, and three panels of rings that lead through a garden to the portal.
class Level178 : public LevelBase178 {
public:
    enum class Items { PortalKey, Key0, I1Rotator, HandleR };

    struct Quest {
        static constexpr QuestName GetI1Rotator{"GetI1Rotator"},
            PlaceI1Rotator_SolvePuzzleI1{"PlaceI1Rotator-SolvePuzzleI1"},
            SolvePuzzleI2_GetPortalKey{"SolvePuzzleI2-GetPortalKey"}, SolvePuzzleA1_GetKey{"SolvePuzzleA1-GetKey"},
            PlaceKey_PullLeftHandle{"PlaceKey-PullLeftHandle"}, SolvePuzzleA2_GetHandle{"SolvePuzzleA2-GetHandle"},
            PlaceHandle_PullRightHandle{"PlaceHandle-PullRightHandle"}, SolvePuzzleA3{"SolvePuzzleA3"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetI1Rotator,
                                                  Quest::PlaceI1Rotator_SolvePuzzleI1,
                                                  Quest::SolvePuzzleI2_GetPortalKey,
                                                  Quest::SolvePuzzleA1_GetKey,
                                                  Quest::PlaceKey_PullLeftHandle,
                                                  Quest::SolvePuzzleA2_GetHandle,
                                                  Quest::PlaceHandle_PullRightHandle,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::PlacePortalKey};
    static constexpr float HandleFactor = 0.6f;

    static constexpr int Places = 7;
    /// The value at which a dot panel's rotator points at a place.
    static constexpr float placeAngle(int place) { return 0.875f - 0.125f * float(place); }
    /// The tile of each dot panel that can be moved, and that keeps the rotator from lighting its place.
    static constexpr int I1Blocker = 0, I2Blocker = 3;
    /// The dots that must show. The second panel has a dot for one pass of each place, and then one for two or more.
    static constexpr int I1PuzzleCorrect[] = {1, 1, 0, 1, 0, 1, 0};
    static constexpr int I2PuzzleCorrect[] = {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1};

    /// A stop for each of a panel's two rings, either way round.
    struct RingStep {
        int first, second;

        bool holds(int small, int big) const {
            return (small == first && big == second) || (small == second && big == first);
        }
    };
    static constexpr RingStep A1Steps[] = {{0, 1}, {2, 3}, {0, 3}};
    static constexpr RingStep A2Steps[] = {{0, 1}, {1, 3}, {0, 2}};
    static constexpr RingStep A3Steps[] = {{6, 7}, {0, 1}, {0, 2}, {0, 4}, {2, 6}};

    static inline std::array<int, Places> I1PuzzleCurrent, I2PuzzleCurrent;
    static inline int A1PuzzlePhase, A2PuzzlePhase, A3PuzzlePhase;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key0, "Key0", keyPose(22), key0Pickup},
        {Items::I1Rotator, "I1Rotator", {0.1f, -0.3f, 0, -28, -22, -144, 16}, I1RotatorPickup},
        {Items::HandleR, "HandleR", keyPose(24), handleRPickup},
    };
    static inline const Zooms zooms{
        {zoomI1Cross, camI1Cross, {viaI1Cross0}},
        {zoomI2Cross, camI2Cross, {viaI2Cross0}},
        {zoomDoor, camDoor},
        {zoomDoorCross, camDoorCross, {viaDoorCross0, viaDoorCross1}},
        {zoomPKeyCross, camPKeyCross, {viaPKeyCross0}},
        {zoomA1, camA1},
        {zoomI1, camI1},
        {zoomI2, camI2},
        {zoomPKey, camPKey},
        {zoomGardenCross0, camGardenCross0},
        {zoomGardenCross1, camGardenCross1},
        {zoomGardenL, camGardenL},
        {zoomGardenR, camGardenR},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    struct RingPanel;

    static void initSounds();
    static void initDotPanels();
    static void initRingPanels();

    static void updateGates();
    static void followHandle(const ElementList& rocks, const Element* handle);
    static void updateHandles();
    static void placeItems();

    static void turnForward(InteractionEventType type, Element* rotator);
    static void tapDotPanels();
    static void startReset(Element* button, Element* rotator);
    static void runReset(Element* button, Element* rotator, const ElementList& dots);
    static void updateFirstDots();
    static void updateSecondDots();

    static std::array<RingPanel, 3> ringPanels();
    static void turnRings(InteractionEventType type);
    static bool followSteps(const RingPanel& panel);
    static void updateRingPanels();
    static void updateNoteRock();

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1, hotspots4, hotspots8;
    /// The second rotator stood at an open place in the last frame, so that pass is already counted.
    static inline bool I2PuzzleIsNear;
};

} // namespace tolvane
