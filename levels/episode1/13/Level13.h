#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/KnightBoard.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/13/LevelBase13.h"

#include <array>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The twin keeps over the gorge: four dials open the gate, four boards of squares send a knight from mark to mark,
/// six wheels call up the lift, and a machine of three pillars with their rings opens two of the four locks before
/// the inner doors. Six pulls of its levers in an order of their own open a flap over the third note.
class Level13 : public LevelBase13 {
public:
    enum class Items { Key, Block };

    struct Quest {
        static constexpr QuestName OpenFirstDoor{"OpenFirstDoor"}, SolveKnight1{"SolveKnight1"},
            SolveKnight2{"SolveKnight2"}, OpenLiftButton{"OpenLiftButton"}, SolvePillars{"SolvePillars"},
            GetKnightPiece{"GetKnightPiece"}, GetKey{"GetKey"}, SolveKnight4{"SolveKnight4"},
            UseKnightPiece{"UseKnightPiece"}, SolveKnight3{"SolveKnight3"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenFirstDoor,  Quest::SolveKnight1,   Quest::SolveKnight2, Quest::OpenLiftButton,
        Quest::SolvePillars,   Quest::GetKnightPiece, Quest::GetKey,       Quest::SolveKnight4,
        Quest::UseKnightPiece, Quest::SolveKnight3,   Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_portalKeyPickup},
        {Items::Block, "Block", {0, 0, 0, -83.3f, 142.2f, 0, 38}, item_block3},
    };

    /// The ways that a door or the bridge bars are followed only once it has been opened: see `wayIsOpen`.
    static inline const Zooms zooms{
        {frontDoorZoom, camFrontDoor, {}, 1},
        {frontInZoom, camMiddleUp, {}, 1},
        {downMiddleZoom, camDownMiddle, {}, 1},
        {downMiddle2Zoom, camDownMiddle2, {}, 1},
        {rotPuzzleHintZoom, camRotPuzzleHint, {rotPuzzleHintZoomVia}, 1},
        {rotPuzzleZoom, camRotPuzzle, {rotPuzzleZoomVia}, 1},
        {k1Zoom, camk1, {}, 1},
        {k2Zoom, camk2, {}, 1},
        {overTheBridgeZoom, camOverTheBridge, {}, 1},
        {LRotationZoom, camLRotation, {}, 1},
        {chestForwardZoom, camChestForward, {}, 1},
        {chestRoomEnterZoom, camChestsRoomEnter, {}, 1},
        {chestsDownZoom, camChestsDown, {}, 1},
        {chestsStepsLeftZoom, camChestsTop, {camChestsTopVia}, 0.7f},
        {cubesPuzzleEnterZoom, camk3, {}, 1.5f},
        {secretDoorZoom, camEnd, {camEndVia}, 1.5f},
        {chests_2_Zoom, camChest_2, {}, 1},
        {chests_3_Zoom, camChest_3, {}, 1},
        {chests_4_Zoom, camChest_4, {}, 1},
        {k4Zoom, camk4, {}, 1},
    };

    /// The gate's dials, in the order of `fdList`, and the stops at which it opens.
    static constexpr std::array<float, 4> frontDoorAnswer{0, 0.75f, 0.25f, 0.5f};
    /// The pillars `r1`, `r2`, `r3` at their stops: 1 lifts the first ring to the button, 0.5 the second, 0 the third.
    static constexpr std::array<float, 3> pillarAnswer{0, 0.5f, 1};
    /// The rings of each pillar, in the order of their lists; a negative value is a ring that may stand anywhere.
    static constexpr std::array<std::array<float, 3>, 3> ringAnswer{
        {{0.5f, 0.25f, 0.25f}, {0.25f, 0.5f, -1}, {0.25f, -1, -1}}};
    /// The lever that lowers each pillar, the one that raises it, and its button: the machine's front does not
    /// follow the pillars' order.
    static constexpr std::array<std::array<Element* const*, 3>, 3> pillarControlFields{
        {{&l2Down, &l2Up, &b2}, {&l1Down, &l1Up, &b1}, {&l3Down, &l3Up, &b3}}};
    static std::array<std::array<Element*, 3>, 3> pillarControls() {
        std::array<std::array<Element*, 3>, 3> controls{};
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t c = 0; c < 3; ++c) controls[p][c] = *pillarControlFields[p][c];
        return controls;
    }
    /// The six pulls that open the flap.
    static constexpr std::array<Element* const*, 6> secretFields{&l2Down, &l2Up, &l3Down, &l3Up, &l1Up, &l1Down};
    /// A chest lid let go past this stays open.
    static constexpr float LidOpensAbove = 0.6f;

    /// The squares of the boards: 20 in rows of five. A board's knight's first square, its targets and its holes.
    static constexpr int Squares = knights::Squares;
    using BoardPlan = knights::Plan;
    static constexpr std::array<BoardPlan, 4> plans{{
        {19, {1}, {}},
        {8, {3, 18}, {}},
        {16, {8}, {4, 5, 6, 11, 12, 18, 20}},
        {18, {17, 6, 13, 14, 10, 3}, {7}},
    }};
    static const std::array<BoardPlan, 4>& boardPlans() { return plans; }

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    // The knight boards' own words, which every level with such boards uses.
    static int getColNumber(int number) { return knights::getColNumber(number); }
    static void setGlowingPiecesknightBoard(int currentElementNumber, Elements glowElements, Elements kElements,
                                            Elements targetLevelsHintsInactives, Elements targetElements) {
        knights::setGlowingPiecesknightBoard(currentElementNumber, glowElements, kElements, targetLevelsHintsInactives,
                                             targetElements);
    }
    static int handleKnightPuzzle(Elements glowElements, Elements kElements, int& newCurrentElementIndex,
                                  Elements targetElements, Elements targetElementsHints) {
        return knights::handleKnightPuzzle(glowElements, kElements, newCurrentElementIndex, targetElements,
                                           targetElementsHints);
    }

    static inline bool didParticles = false, didTrapdorCameraSwitch = false;
    static inline ElementList rObjects, r1Objects, r2Objects, r3Objects;
    static inline Element *k1CurrentElement, *k2CurrentElement, *k3CurrentElement, *k4CurrentElement;
    static inline ElementList k1TargetElements, k1TargetElementsHints, k1TargetElementsHintsInactive, k1Elements,
        k1GlowElements;
    static inline ElementList k2TargetElements, k2TargetElementsHints, k2TargetElementsHintsInactive, k2Elements,
        k2GlowElements;
    static inline ElementList k3TargetElements, k3TargetElementsHints, k3TargetElementsHintsInactive, k3Elements,
        k3GlowElements;
    static inline ElementList k4TargetElements, k4TargetElementsHints, k4TargetElementsHintsInactive, k4Elements,
        k4GlowElements;
    static inline ElementList secretSequence;
    static inline int currentSecretIndex = 0;

    /// The four boards, as their fields stand.
    static std::array<KnightBoard, 4> boards() { return knights::fourBoards<Level13>(); }

private:
    static void initSounds();
    static void initBoards();
    static bool wayIsOpen();
    static void tapMachine();
    static void tapBoards();
    static void placeTheKey();

    static void setNextRHotspot(int elementIndex, bool up);
    static void setNextRObjectHotspot(int rotationIndex);
    static const Hotspot* getHotspot4(const Element* element);
    static void checkIfRotationsSolved();
    static void showLocks();
    static void settleMachine();
    static void movePillars();

    static inline Hotspots hotspots3, hotspots4;
    static inline std::array<const Hotspot*, 3> rObjectsNextHotspots{};
    static inline std::array<std::array<const Hotspot*, 3>, 3> rPieceNextHotspots{};
    static inline Ref<ParticleSystem> pParticlesSand;
    /// A machine restored in mid-turn finishes its turn on the first frame.
    static inline bool machineToSettle = false;
};

} // namespace tolvane
