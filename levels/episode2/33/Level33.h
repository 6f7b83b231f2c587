#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/33/LevelBase33.h"

#include <array>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The shrine of the laser balls on the black pool: three mosaic boards of triangles (the yard door's, and one on
/// each inner gate), four stone balls whose beams draw their power from key quarters in four slots and open the lids
/// of the balls' hiding places, a middle ball whose four eyes free the portal's key, a key box in the left room and a
/// wheel box in the right, the centre gate dragged open, and the portal. Beams that cross from ball to ball, A with B
/// and C with D, open the lid over the third letter.
class Level33 : public LevelBase33 {
public:
    enum class Items { Laser_Key, Item_Key, Item_PuzzleKey1, Item_PuzzleKey2, Item_Portal_Key };

    struct Quest {
        static constexpr QuestName SolveTrianglesFront{"SolveTrianglesFront"}, GetQuarter4{"GetQuarter4"},
            GetLeftRoomKey{"GetLeftRoomKey"}, SolveTrianglesLeft{"SolveTrianglesLeft"}, GetQuarter2{"GetQuarter2"},
            GetRightRoomKey1{"GetRightRoomKey1"}, GetRightRoomKey2{"GetRightRoomKey2"},
            SolveTrianglesRight{"SolveTrianglesRight"}, GetQuarter3{"GetQuarter3"}, GetPortalKey{"GetPortalKey"},
            OpenPortalDoor{"OpenPortalDoor"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveTrianglesFront, Quest::GetQuarter4,      Quest::GetLeftRoomKey,   Quest::SolveTrianglesLeft,
        Quest::GetQuarter2,         Quest::GetRightRoomKey1, Quest::GetRightRoomKey2, Quest::SolveTrianglesRight,
        Quest::GetQuarter3,         Quest::GetPortalKey,     Quest::OpenPortalDoor,   Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Laser_Key, "Laser_Key", {0, 0, 0, 0, 0, 0, 15}, item_laserKey1},
        {Items::Item_Key, "Item_Key", {0.02f, 0.2f, 0, 22.916f, 9.06f, -10.291f, 30.5f}, item_keyPickup},
        {Items::Item_PuzzleKey1, "Item_PuzzleKey1", {0, 0, 0, 33.3f, -230.2f, -138, 15}, item_wheelSquarePickup},
        {Items::Item_PuzzleKey2, "Item_PuzzleKey2", {0, 0, 0, 33.3f, -230.2f, -138, 15}, item_wheelTriPickup},
        {Items::Item_Portal_Key,
         "Item_Portal_Key",
         {0, 0, 0, 25.185f, -119.876f, -69.019f, 16.305f},
         item_gateKeyPickup},
    };

    /// The ways through the shrine. The way back to the start and the way into the temple keep the look of the view
    /// that they leave; `onTap` gives them that.
    static inline const Zooms zooms{
        {ballAZoom, camBallA, {}, 1},
        {ballAFrontZoom, camBallAFront, {}, 1.5f},
        {ballBZoom, camBallB, {}, 1},
        {ballBFrontZoom, camBallBFront, {}, 1.5f},
        {ballCZoom, camBallC, {}, 1},
        {ballCFrontZoom, camBallCFront, {camBallCVia}, 1.5f},
        {ballDZoom, camBallD, {}, 1},
        {ballDFrontZoom, camBallDFront, {camLeftLaserVia}, 1.5f},
        {ballMiddleFrontZoom, camBallMiddleFront, {}, 1.5f},
        {templeFrontZoom, camTempleFront, {}, 1},
        {templeDoorLeftZoom, camTempleDoorLeft, {}, 1},
        {templeDoorLeftInsideZoom, camTempleDoorLeftInside, {}, 1},
        {templeDoorRightZoom, camTempleDoorRight, {}, 1},
        {templeDoorRightInsideZoom, camTempleDoorRightInside, {}, 1},
        {templeDoorMiddleZoom, camTempleDoorMiddle, {}, 1},
        {gateZoom, camGate, {}, 1},
        {goBackStartZoom, camMain, {}, 1.5f},
        {templeEnterZoom, camTempleEnter, {}, 1},
    };

    // The triangle boards. An arrangement holds, for each tile in its list's order, the place on which it stands; a
    // place is where the scene built that tile, so the scene builds every board solved.
    static constexpr std::array<int, 4> midPuzzleStart{3, 2, 0, 1};
    static constexpr std::array<int, 9> leftPuzzleStart{8, 1, 4, 3, 2, 0, 6, 7, 5},
        rightPuzzleStart{7, 1, 6, 3, 0, 2, 4, 8, 5};
    /// The tiles that are set in the board and never move.
    static constexpr int leftPuzzleFixed[] = {1, 3, 6}, rightPuzzleFixed[] = {1, 3};
    static inline const std::vector<std::vector<int>> midPuzzleCorrect{{0, 1, 2, 3}, {3, 1, 2, 0}},
        leftPuzzleCorrect{{0, 1, 2, 3, 4, 5, 6, 7, 8}},
        rightPuzzleCorrect{{0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 1, 2, 3, 4, 5, 6, 7, 0}};

    static inline std::array<int, 4> midPuzzleCurrent{};
    static inline std::array<int, 9> leftPuzzleCurrent{}, rightPuzzleCurrent{};
    static inline std::array<bool, 9> leftPuzzleStatic{}, rightPuzzleStatic{};
    /// The chosen tile, or the first of an exchange; the second of an exchange.
    static inline Element *firstTriangle = nullptr, *secondTriangle = nullptr;
    /// Where each of the exchanged tiles goes: where the other stood.
    static inline Vec3 firstTriangleDestPosition, secondTriangleDestPosition;
    static inline Quat firstTriangleDestRotation, secondTriangleDestRotation;
    /// Runs at 2 a second from the second tap; the exchange is over past `SwapEnd`.
    static inline float swapTrianglesTime = 0;
    static constexpr float SwapEnd = 1.1f;

    // The laser balls.
    /// For each slot, in `laserKeySlotList`'s order: -1 empty, 1 a key quarter in it.
    static inline std::array<int, 4> laserKeySlots{-1, -1, -1, -1};
    static constexpr int KeySlotEmpty = -1, KeySlotFilled = 1;
    /// The slots that must all hold quarters for each ball's beam to shine, by the index of `laserKeySlots`.
    struct Power {
        Element*& laser;
        std::vector<int> slots;
    };
    static inline const std::vector<Power> laserPower{
        {ballALaser, {1}}, {ballBLaser, {0, 1, 3}}, {ballCLaser, {2}}, {ballDLaser, {0, 3}}};
    /// Each ball's crane: its view, the ball, and how far it turns, in degrees about the vertical.
    struct Crane {
        Element*& camera;
        Element*& ball;
        Element*& laser;
        float least, most;
    };
    static inline const std::vector<Crane> cranes{{camBallA, ballA, ballALaser, 125, 280},
                                                  {camBallB, ballB, ballBLaser, 110, 312},
                                                  {camBallC, ballC, ballCLaser, 47, 250},
                                                  {camBallD, ballD, ballDLaser, 65, 232}};
    static constexpr float CraneTilt = 270, LaserReach = 500;
    /// The beams of the balls A to D, by their places in `cranes`.
    static Element* laserOf(int ball) { return cranes[std::size_t(ball)].laser; }

    /// A target of a casket: the beams that light it, and those that count for the casket's lid, by ball.
    struct Target {
        Element*& target;
        std::vector<int> litBy, counts;
    };
    /// A ball's casket, or the altar's (no ball): its lid rises while every one of its targets is met by a beam that
    /// counts for it, and sinks back otherwise.
    struct Casket {
        Element*& lid;
        int ball;
        std::vector<Target> targets;
    };
    static constexpr int Altar = -1;
    static inline const std::vector<Casket> caskets{
        {ballALid, 0, {{ballAHit, {0, 1}, {0, 1, 3}}}},
        {ballBLid, 1, {{ballBHitLeft, {0, 2, 3}, {0, 2, 3}}, {ballBHitRight, {0, 2, 3}, {0, 2, 3}}}},
        {ballDLid, 3, {{ballDHitLeft, {0, 2, 3}, {2, 3, 0}}, {ballDHitRight, {0, 2, 3}, {2, 3, 0}}}},
        {ballCLid, 2, {{ballCHitLeft, {1, 3}, {1, 3}}, {ballCHitRight, {1, 3}, {1, 3}}}},
        {ballMiddleLid,
         Altar,
         {{ballMiddleHit1, {1, 3}, {3}},
          {ballMiddleHit2, {1, 2}, {2, 1}},
          {ballMiddleHit3, {1, 2}, {2, 1}},
          {ballMiddleHit4, {0, 1, 2}, {0}}}},
    };
    /// Whether a beam that counts for its casket meets the target now.
    static bool isMetByCountingBeam(const Target& target);

    /// Only written back and read: kept for the save.
    static inline bool square = false, triangle = false, startTransitionDone = false;
    static inline float dStartTransition = 0;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Moves a board's tiles from where the scene built them to the places of the arrangement.
    static void initTriangles(const ElementList& triangles, std::span<const int> triangleCurrent);
    /// A tap on tile `i` of a board.
    static void SetTriangleForSwitch(const ElementList& triangles, std::span<int> current, int i);
    /// One frame of a running exchange.
    static void UpdateTrianglePuzzle();
    static bool CheckTrianglePuzzle(std::span<const int> puzzleCurrent,
                                    const std::vector<std::vector<int>>& puzzleCorrect);
    /// Lights the target while one of the beams meets it, and dims it when none does.
    static void LaserHit(std::initializer_list<Element*> lasers, Element* target);
    static void LaserHit(std::span<Element* const> lasers, Element* target);

    /// The dust that each door shakes down as it opens.
    static inline Ref<ParticleSystem> pParticlesSandLeft, pParticlesSandRight, pParticlesSandUpstairs,
        pParticlesSandMid;

private:
    static void initSounds();
    static void initBoards();
    static void followWays();
    static void tapTiles();
    static void takeNamedItems();
    static void placeWheel(Element* place, Element* wheel);
    static void checkWheelBox();
    static void tapKeySlots();
    static void openCentreGate();
    static void turnKeyBox();
    static void checkBoards();
    static void openLids();
    static void powerLasers();
    static void lightTargets();
    static void lidStep(Element* lid, bool lit);
    static void crossBeams();
};

} // namespace tolvane
