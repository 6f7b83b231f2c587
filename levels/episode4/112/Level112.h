#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/112/LevelBase112.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A bridge in three spans between the isles. The left span's three gates carry panels of numbered squares, to be
/// exchanged two at a time until the numbers of each panel's first half weigh as much as those of its second; the
/// right span's three gates carry panels of hexagons, turned until each stands as its panel wants. Past the gates,
/// two lasers are aimed at the receivers on two pillars while a lever shows the second of them: the key base rises
/// out of the middle span. The key on its stand by the shore wakes the two lasers by the landing, and with the lever
/// thrown back they raise the middle span, which leads on to the portal. A dial safe on the middle span holds the
/// portal's key; two targets on the middle span's panel, lit by the far lasers together, raise the lever's pedestal
/// and its note.
class Level112 : public LevelBase112 {
public:
    enum class Items { Key, PortalKey };

    struct Quest {
        static constexpr QuestName SolveLeftPuzzleOne{"SolveLeftPuzzleOne"}, SolveLeftPuzzleTwo{"SolveLeftPuzzleTwo"},
            SolveLeftPuzzleThree{"SolveLeftPuzzleThree"}, LaserActivateLeverLeft{"LaserActivateLeverLeft"},
            SolveRightPuzzleOne{"SolveRightPuzzleOne"}, SolveRightPuzzleTwo{"SolveRightPuzzleTwo"},
            SolveRightPuzzleThree{"SolveRightPuzzleThree"}, LaserActivateLeverRight{"LaserActivateLeverRight"},
            GetKey_PlaceKey_RaiseBridge{"GetKey-PlaceKey-RaiseBridge"}, SolveSafe{"SolveSafe"},
            GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveLeftPuzzleOne,          Quest::SolveLeftPuzzleTwo,
                                                  Quest::SolveLeftPuzzleThree,        Quest::LaserActivateLeverLeft,
                                                  Quest::SolveRightPuzzleOne,         Quest::SolveRightPuzzleTwo,
                                                  Quest::SolveRightPuzzleThree,       Quest::LaserActivateLeverRight,
                                                  Quest::GetKey_PlaceKey_RaiseBridge, Quest::SolveSafe,
                                                  Quest::GetPortalKey_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 164, -8, -34, 15.5f}, keyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyFound},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {PortalZoom, camPortal, {}, 2},
        {LaserKeyZoom, camLaserKey, {}, 2},
        {BaseZoom, camBase, {camViaStairs}, 2},
        {LaserL1, camLaserL1, {}, 2},
        {LaserL2, camLaserL2, {}, 2},
        {LaserR1, camLaserR1, {}, 2},
        {LaserR2, camLaserR2, {}, 2},
        {BridgeL01, camBridge_L_01, {camBaseViaLeft}, 2},
        {BridgeL02, camBridge_L_02, {}, 2},
        {BridgeL03, camBridge_L_03, {}, 2},
        {BridgeL04, camBridge_L_04, {camViaPlatoeL1, camViaPlatoeL2, camViaPlatoeL3}, 2},
        {BridgeC01, camBridge_C_01, {}, 2},
        {BridgeC02, camBridge_C_02, {}, 2},
        {BridgeR01, camBridge_R_01, {camBaseViaRight}, 2},
        {BridgeR02, camBridge_R_02, {}, 2},
        {BridgeR03, camBridge_R_03, {}, 2},
        {BridgeR04, camBridge_R_04, {camViaPlatoeR1, camViaPlatoeR2, camViaPlatoeR3}, 2},
        {GroundPath, camBridge01, {camViaGround1, camViaGround2, camViaGround3, camViaGround4}, 3},
        {Bridge03Zoom, camBridge03, {camBridgeLever}, 2},
    };

    // The hexagon panels of the right span: the layouts that each accepts, in sixths of a turn, one value a hexagon in
    // the order of its list, and the turns that they start from.
    static constexpr std::array<std::array<int, 4>, 1> hexagonsFrontCorrect{{{0, 0, 0, 0}}};
    static constexpr std::array<std::array<int, 8>, 3> hexagonsMiddleCorrect{{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 2, 0, 0, 0},
        {0, 0, 0, 0, 4, 0, 0, 0},
    }};
    static constexpr std::array<std::array<int, 12>, 4> hexagonsBackCorrect{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0},
        {0, 0, 0, 3, 0, 0, 3, 0, 0, 0, 0, 0},
    }};
    static constexpr std::array<int, 4> hexagonsFrontStart{3, 2, 4, 1};
    static constexpr std::array<int, 8> hexagonsMiddleStart{3, 2, 4, 1, 3, 2, 4, 1};
    static constexpr std::array<int, 12> hexagonsBackStart{3, 2, 4, 1, 3, 2, 4, 1, 3, 2, 4, 1};

    // The square panels of the left span: the number on each square, in the order of its list (0 for a blank), and
    // the cell on which each starts. Cell k is where square k stands in the scene.
    static constexpr std::array<int, 8> squaresFrontValues{2, 0, 0, 1, 1, 2, 0, 0};
    static constexpr std::array<int, 18> squaresMiddleValues{1, 0, 4, 0, 3, 1, 0, 2, 0, 1, 2, 3, 0, 0, 0, 0, 3, 2};
    static constexpr std::array<int, 24> squaresBackValues{1, 0, 4, 0, 3, 1, 0, 2, 0, 2, 0, 4,
                                                           1, 2, 3, 4, 0, 0, 0, 3, 2, 2, 0, 0};
    static constexpr std::array<int, 8> squaresFrontStart{0, 5, 2, 3, 4, 1, 6, 7};
    static constexpr std::array<int, 18> squaresMiddleStart{0, 1,  9,  3,  13, 5,  6,  7,  8,
                                                            2, 10, 11, 12, 4,  14, 15, 16, 17};
    static constexpr std::array<int, 24> squaresBackStart{15, 1,  2,  3, 4,  19, 6,  7, 8,  9,  14, 11,
                                                          12, 13, 10, 0, 16, 17, 18, 5, 20, 21, 22, 23};

    /// The safe's code, in eighths of a turn of its dial.
    static constexpr std::array<int, 3> safeCorrect{6, 2, 7};

    /// How far a numbered square darkens while it is picked.
    static constexpr float SquareShade = -0.5f;
    /// The lever follows the finger up.
    static constexpr float LeverGain = -0.7f;
    /// Hexagons and the dial glide to their stops at so many turns a second.
    static constexpr float SnapSpeed = 0.2f;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Everything of the start that play changes, once the scene is bound: the fields and the elements.
    static void initState();
    static void arrange();

    static inline Hotspots hotspots8, hotspots6, hotspots1;

    /// The hexagons' start turns, which play never changes: a hexagon's turn lives in its element.
    static inline std::array<int, 4> hexagonsFrontCurrent = hexagonsFrontStart;
    static inline std::array<int, 8> hexagonsMiddleCurrent = hexagonsMiddleStart;
    static inline std::array<int, 12> hexagonsBackCurrent = hexagonsBackStart;
    /// The cell of each square.
    static inline std::array<int, 8> squaresFrontCurrent = squaresFrontStart;
    static inline std::array<int, 18> squaresMiddleCurrent = squaresMiddleStart;
    static inline std::array<int, 24> squaresBackCurrent = squaresBackStart;
    /// The picked square, its partner, both ends of the exchange, its clock and the view of the pick, for all three
    /// panels. The squares leave their panel along their own forward as they pass, the partner twice as far, and an
    /// exchange lasts a little under a fifth of a second.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 6,
         .lift = {.direction = Vec3::forward, .axis = PieceSwap::LiftAxis::OwnForward, .picked = 0.5f, .partner = 1}}};
    /// How many numbers of the code have been entered in a row, and whether the dial was touched since the last entry
    /// was judged.
    static inline int safeCurrent = 0;
    static inline bool safeMoved = false;
    /// The lever was dragged and has not come to rest.
    static inline bool leverMoved = false;
    /// The way in from the landing has been decided.
    static inline bool startCameraMovementDone = false;

    static inline PortalEnding ending;

    /// One panel of hexagons.
    struct Hexagons {
        ElementList& list;
        Element*& door;
        QuestName quest;
        Element*& next;
        std::span<const int> correct; ///< The accepted layouts, row after row.
    };
    static const Hexagons hexagonPanels[3];

    /// One panel of squares.
    struct Squares {
        ElementList& list;
        std::span<int> cells;
        std::span<const int> values;
        Element*& door;
        QuestName quest;
        Element*& next;
        Element*& slider;
    };
    static const Squares squarePanels[3];

    /// Whether the committed turns of a panel's hexagons stand in one of its layouts.
    static bool hexagonsSolved(const Hexagons& panel);
    /// The sums of the numbers on the first half of a panel's cells and on the second.
    static std::pair<int, int> squareSums(const Squares& panel);
    /// The share of the panel's numbers that its first half holds, which its slider shows.
    static float balanceOf(const Squares& panel);

private:
    static void initSounds();
    static void initLaser(Element* ball, Element* beam, Element* lens, Element* camera, Vec2 least, Vec2 most,
                          CameraType type);

    static void takeAndPlaceItems();
    static void clearTheRubble();

    static void dragHexagons(InteractionEventType type);
    static void updateHexagons(const Hexagons& panel);
    static void tapSquares(const Squares& panel);
    static void updateSquares(const Squares& panel);

    /// Drives the two receivers of a pair, and tells whether both beams are on their triggers and both lit.
    static bool checkLasers(Element* beam1, Element* lens1, Element* trigger1, Element* beam2, Element* lens2,
                            Element* trigger2);
    static void updateLasers();
    static void dragLever(InteractionEventType type);
    static void settleLever();
    static void lightNoteTargets();

    static void dragSafe(InteractionEventType type);
    static void updateSafe();
    /// Judges one entry of the dial, and tells whether it completed the code.
    static bool checkSafeSolved();

    static void moveInFromTheLanding();
};

} // namespace tolvane
