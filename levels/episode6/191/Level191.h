#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/191/LevelBase191.h"
#include "levels/episode6/191/LinkPanel191.h"

namespace tolvane {

/// Three panels of lights start a laser, the laser calls a ship through a ring, and the ship carries three link panels.
class Level191 : public LevelBase191 {
public:
    enum class Items { PortalKey, Key0, Key1 };

    struct Quest {
        static constexpr QuestName SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3{"SolvePuzzleB3"}, SolvePuzzleI1{"SolvePuzzleI1"},
            SolvePuzzleA1_GetKey0{"SolvePuzzleA1-GetKey0"}, PlaceKey0_SelectPuzzleA2{"PlaceKey0-SelectPuzzleA2"},
            SolvePuzzleA2_GetKey1{"SolvePuzzleA2-GetKey1"}, PlaceKey1_SelectPuzzleA3{"PlaceKey1-SelectPuzzleA3"},
            SolvePuzzleA3_GetPortalKey{"SolvePuzzleA3-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleA1_GetKey0,
                                                  Quest::PlaceKey0_SelectPuzzleA2,
                                                  Quest::SolvePuzzleA2_GetKey1,
                                                  Quest::PlaceKey1_SelectPuzzleA3,
                                                  Quest::SolvePuzzleA3_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static constexpr int LightsInRow = 3;
    static constexpr float LightHandleFactor = 0.6f;
    static constexpr int B1Correct[] = {1, 0, 1};
    static constexpr int B2Correct[] = {1, 1, 1, 1, 1, 0};
    static constexpr int B3Correct[] = {1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1};
    /// The targets in the order in which the laser must hit them.
    static constexpr int I1Correct[] = {0, 4, 3, 1, 5, 2};
    static constexpr int TargetCount = std::size(I1Correct);
    static constexpr int BerthCount = 3;
    /// The console's handle's value for each pointer unit of the drag.
    static constexpr float ControlDrag = 0.8f;
    /// How far the control handle goes before it meets each block.
    static constexpr float BlockedAt[] = {0.2f, 0.7f};
    /// The nodes at which the three legs of the last panel end.
    static constexpr int A3Stops[] = {45, 157, 135};

    static inline int B1Selected, B2Selected, B3Selected;
    static inline int I1Current;
    static inline int spaceshipTarget; ///< The berth; 0 until the ship is called.
    static inline LinkPanel191 A1, A2, A3;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key0, "Key0", keyPose(22), KeyPickup0},
        {Items::Key1, "Key1", keyPose(22), KeyPickup1},
    };
    static inline const Zooms zooms{
        {zoomA, camA, {viaA0, viaA1}},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomCross, camCross},
        {zoomCrossB1, camCrossB1},
        {zoomCrossB2, camCrossB2, {viaCrossB2_0, viaCrossB2_1}},
        {zoomCrossI2, camCrossI2},
        {zoomCrossLaser, camCrossLaser, {viaCrossLaser0, viaCrossLaser1}},
        {zoomCrossPortal, camCrossPortal},
        {zoomCrossShip, camCrossShip},
        {zoomI2, camI2},
        {zoomLaser, camLaser, {viaLaser0}},
        {zoomShip, camShip},
        {zoomInterior, camInterior},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    /// Rows of lights. The selector picks one light of the selected row, and the switch puts it on or out.
    struct LightPanel {
        const ElementList& lights;
        const ElementList& handles;
        int& selectedRow;

        Element* selector() const { return handles[0]; }
        Element* lightSwitch() const { return handles[1]; }
        Element* pickedLight() const;
        void matchSwitchToLight() const;
        void drag(InteractionEventType type) const;
        void snapHandles() const;
        void tapRows(Elements frames) const;
        /// True while the lights show the answer.
        bool switchLight(std::span<const int> answer) const;
    };

    static void initSounds();

    static void updateLightPanels();
    static void followLaser();
    static void steerShip();
    static void moveKeys();
    static void tapNoteSecrets();

    static void updateKeyPanels();
    static void rollBall(LinkPanel191& board, Element* ball, Elements targets, int stride, Element* exit,
                         Element* panel);
    static void updateDoorPanel();
    static void endLeg(int leg);
    static bool isTileLocked(int tile);
    static void tapLinkPanels();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots3;
    static inline const LightPanel B1{B1HighlightList, B1HandleList, B1Selected},
        B2{B2HighlightList, B2HandleList, B2Selected}, B3{B3HighlightList, B3HandleList, B3Selected};
};

} // namespace tolvane
