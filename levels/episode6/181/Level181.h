#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/181/LevelBase181.h"

namespace tolvane {

class SaveBlock;

/// A lift that is sent by codes to four floors: a drum that needs six tiles, three terrariums, three paths to plan, and
/// the portal.
class Level181 : public LevelBase181 {
public:
    /// A tile's number is also its value on the drum.
    enum class Items { PortalKey, BigTile0, BigTile1, BigTile2, BigTile3 };

    struct Quest {
        static constexpr QuestName GoToFloor2{"GoToFloor2"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3_GetTilesA{"SolvePuzzleA3-GetTilesA"},
            GoToFloor3{"GoToFloor3"}, SelectPuzzleB1{"SelectPuzzleB1"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SelectPuzzleB2{"SelectPuzzleB2"}, SolvePuzzleB2{"SolvePuzzleB2"}, SelectPuzzleB3{"SelectPuzzleB3"},
            SolvePuzzleB3_GetTilesB{"SolvePuzzleB3-GetTilesB"}, GoToFloor1{"GoToFloor1"},
            SolvePuzzleBig_GetPortalKey{"SolvePuzzleBig-GetPortalKey"}, GoToFloor4{"GoToFloor4"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GoToFloor2,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetTilesA,
                                                  Quest::GoToFloor3,
                                                  Quest::SelectPuzzleB1,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SelectPuzzleB2,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SelectPuzzleB3,
                                                  Quest::SolvePuzzleB3_GetTilesB,
                                                  Quest::GoToFloor1,
                                                  Quest::SolvePuzzleBig_GetPortalKey,
                                                  Quest::GoToFloor4,
                                                  Quest::PlacePortalKey};

    struct Floor {
        float elevatorValue;
        QuestName quest;
        std::array<int, 6> code;
        Element*& exit;
    };
    static constexpr Floor floors[] = {
        {0.25f, Quest::GoToFloor1, {1, 1, 0, 0, 1, 1}, zoomF0Cross},
        {0.5f, Quest::GoToFloor2, {1, 1, 1, 0, 1, 0}, zoomF1Cross},
        {0.75f, Quest::GoToFloor3, {0, 1, 1, 1, 1, 0}, zoomF2Cross},
        {1, Quest::GoToFloor4, {0, 1, 1, 1, 0, 1}, zoomF3Cross},
    };
    static constexpr std::array note3Order{0, 1, 3, 5, 4, 2};

    /// Handles are counted at every stop but the two ends. Handle i runs on track i modulo the number of tracks.
    struct Terrarium {
        const ElementList &handles, &symbols;
        const Hotspots& stops;
        std::vector<int> targetCounts;
        int tracks, symbolsPerStop;
        int negativeTrack = -1; ///< Its handles count minus one.
    };
    static const std::array<Terrarium, 3> terrariums;
    /// A handle's value for each pointer unit of the drag.
    static constexpr Vec2 HandleDrag{-0.4f, 0};

    /// What the crank wants before it turns the next path panel to the front.
    struct CrankPhase {
        std::array<int, 4> pattern;
        int turns; ///< To be exceeded in one drag; clockwise above zero.
        float hintValue;
        QuestName quest;
        float panelValue, speed; ///< Of `BRotator`.
    };
    static constexpr CrankPhase crankPhases[] = {
        {{1, 0, 0, 1}, 2, 0, Quest::SelectPuzzleB1, 0.32f, 0.5f},
        {{1, 1, 1, 0}, -1, 0.5f, Quest::SelectPuzzleB2, 0.65f, 0.3f},
        {{0, 1, 0, 1}, 3, 1, Quest::SelectPuzzleB3, 1, 0.3f},
    };

    enum PathButton { Play, Up, Left, Right, Down };
    /// Moves are entered blind, and the mover then runs them. It must pass the symbols in their order.
    struct PathPanel {
        int startCell() const { return width * (width - 1); }

        int width;
        std::vector<int> symbolCells;
        const ElementList &buttons, &cells, &highlights;
        Element*& mover;
        std::span<int> steps; ///< The cells still to be visited, among entries of -1.
        bool& playing;
        int &current, &currentSymbol;
    };
    static const std::array<PathPanel, 3> pathPanels;

    /// A stretch of the beam on the drum lights when its parent is lit and the slot between them holds this tile.
    struct Segment {
        int parent, slot, tile;
    };
    /// The first is the source, which has neither parent nor slot.
    static constexpr Segment segments[] = {
        {},        {0, 0, 3}, {0, 0, 4},  {2, 1, 1},  {3, 2, 1}, {3, 2, 2}, {2, 1, 2},  {6, 3, 4},  {6, 3, 3},
        {8, 4, 1}, {8, 4, 2}, {10, 6, 1}, {10, 6, 2}, {9, 5, 3}, {9, 5, 4}, {14, 7, 3}, {14, 7, 4},
    };
    static constexpr int GoalSegment = 15;
    /// How far the tile of each value is turned; 0 is an empty slot.
    static constexpr float tileAngles[] = {0, 0, 180, 90, -90};

    static inline bool elevatorFlag; ///< A ride is under way.
    static inline std::array<int, 8> bigPuzzleCurrent;
    static inline int I1Phase;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::BigTile0, "BigTile0", {0, 0, 0, 152, -82, -120, 22}, BigTile0Pickup},
        {Items::BigTile1, "BigTile1", {0, 0, 0, -28, -80, -144, 22}, BigTile1Pickup},
        {Items::BigTile2, "BigTile2", {0, 0, 0, -240, -76, -116, 22}, BigTile2Pickup},
        {Items::BigTile3, "BigTile3", {0, 0, 0, -177, -80, -120, 22}, BigTile3Pickup},
    };
    static inline const Zooms zooms{
        {zoomI0, camI0, {}, 100},  {zoomI0Hint, camI0Hint, {}, 100},
        {zoomF0Cross, camF0Cross}, {zoomBig, camBig, {viaBig0, viaBig1}},
        {zoomF1Cross, camF1Cross}, {zoomA1, camA1},
        {zoomA2, camA2},           {zoomA3, camA3},
        {zoomF2Cross, camF2Cross}, {zoomB, camB},
        {zoomI1, camI1},           {zoomI1Hint, camI1Hint},
        {zoomF3Cross, camF3Cross}, {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// How far the crank has been turned in the drag that is under way, in turns; clockwise is positive.
    static float crankTurnInDrag() { return I1Change; }

private:
    static void initSounds();
    static void pickUpTile(const Element* pickup, Items tile, const Element* twin, QuestName quest);

    static void initElevator();
    static void updateElevator();
    static void startRide(const Floor& floor);
    static void holdViewDuringRide();
    static void pressElevatorButton();

    static void initTerrariums();
    static void updateTerrariums();
    static void keepHandlesApart(const Terrarium& terrarium);
    static bool countHandles(const Terrarium& terrarium);

    static void initPaths();
    static void updatePaths();
    static void evaluateCrank();
    static bool isPanelOpen(int panel);
    static void pressPathButton(int panel);
    static void enterMove(const PathPanel& panel, int button);
    static void runMover(int panel);
    static bool stepOn(const PathPanel& panel);
    static void rewardPath(int panel);
    static void resetPath(const PathPanel& panel);

    static void initDrum();
    static void idleDrum();
    static void updateDrum();
    static bool placeTile();
    static void liftTile();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots3, hotspots4, hotspots5;
    static inline float elevatorTarget;
    static inline float I1Change;
    static inline std::array<int, 9> B1Steps, B2Steps;
    static inline std::array<int, 16> B3Steps;
    static inline bool B1Playing, B2Playing, B3Playing;
    static inline int B1Current, B2Current, B3Current;
    static inline int B1CurrentSymbol, B2CurrentSymbol, B3CurrentSymbol; ///< -1 after a wrong symbol.
    static inline int note3Current;                                      ///< -1 after a wrong button.
};

} // namespace tolvane
