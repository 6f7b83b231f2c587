#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/8/LevelBase8.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The ring building: a hex bed of seven channel stones and a wall of twenty behind a gate of beams, two small balls
/// whose four rings light their lasers once they stand alike, and four receivers for each laser; a pair of receivers of
/// one sign lights the front laser of that sign, and with all four burning the key pillar opens. A screw-like key opens
/// the shelf with the portal key and the cover before the portal; both lasers on one receiver open the flap over the
/// third note.
class Level8 : public LevelBase8 {
public:
    enum class Items { Key, Shelfkey };
    /// Which receiver a laser stands on, by the sign that the pair shares.
    enum LaserHit { None, First, Second, Third, Fourth };

    struct Quest {
        static constexpr QuestName SolvePipes1{"SolvePipes1"}, SolvePipes2{"SolvePipes2"}, GetScrew{"GetScrew"},
            LeftRotationLaser{"LeftRotationLaser"}, RightRotationLaser{"RightRotationLaser"}, LaserSnake{"LaserSnake"},
            LaserRocket{"LaserRocket"}, LaserHang{"LaserHang"}, GetKey{"GetKey"}, PlaceKey{"PlaceKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePipes1,       Quest::SolvePipes2,        Quest::GetScrew,
        Quest::LeftRotationLaser, Quest::RightRotationLaser, Quest::LaserSnake,
        Quest::LaserRocket,       Quest::LaserHang,          Quest::GetKey,
        Quest::PlaceKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyFloor},
        {Items::Shelfkey, "Shelfkey", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_shelfKey},
    };

    static inline const Zooms zooms{
        {firstRingPuzzleZoom, camFirstRingPuzzle, {}, 1},
        {shelfZoom, camShelf, {}, 1},
        {stepsSecondRingZoom, camStepsSecondRing, {}, 1},
        {secondRingPuzzleZoom, camSecondRingPuzzle, {}, 1},
        {finalRingZoom, camFinalRing, {}, 1},
        {finalRingPuzzleLeftZoom, camFinalRingPuzzleLeft, {}, 1},
        {finalRingPuzzleRightZoom, camFinalRingPuzzleRight, {}, 1},
        {rightBallZoom, camRightBall, {}, 1},
        {leftBallZoom, camLeftBall, {}, 1},
        {diamondZoom, camDiamond, {}, 1},
        {portalZoom, camPortal, {camPortalVia}, 1},
    };

    /// The receivers of each sign, the front laser that a pair of them lights and the quest that it closes. The second
    /// burns from the start.
    struct Sign {
        int value;
        Element*& left;
        Element*& right;
        Element*& frontLaser;
        QuestName quest;
    };
    static inline const std::array<Sign, 4> signs{{
        {First, l1, r3, laserFirst, Quest::LaserSnake},
        {Second, l2, r4, laserSecond, {}},
        {Third, l3, r2, laserThird, Quest::LaserRocket},
        {Fourth, l4, r1, laserFourth, Quest::LaserHang},
    }};
    /// The receiver on which both lasers open the flap over the third note.
    static Element*& noteReceiver() { return r2; }

    static constexpr int Stops = 6;
    static constexpr std::array firstStart{0.5f, 0.33f, 0.5f, 0.66f, 0.83f, 0.66f, 0.33f};
    static constexpr std::array secondStart{0.5f,  0.33f, 0.5f,  0.66f, 0.83f, 0.66f, 0.33f, 0.5f,  0.33f, 0.5f,
                                            0.66f, 0.83f, 0.66f, 0.33f, 0.33f, 0.5f,  0.66f, 0.83f, 0.66f, 0.33f};
    static constexpr std::array ballStart{0.5f, 0.33f, 0.5f, 0.66f};
    /// The pieces of the wall, by number, that stand right at a half turn too.
    static constexpr std::array halfTurnPieces{1, 8, 9, 11, 17, 18, 19};

    /// The channel cut in a piece at rest: the two of its six sides that it joins, counted a sixth of a turn at a time.
    /// Laid out from the bed's and the wall's inlets, the channels make one run through every piece only as the logic
    /// wants them; the scene draws them from here.
    struct Channel {
        int from, to;
    };
    /// A hex cell in axial coordinates: a column, and a row down the face.
    struct Cell {
        int column, row;
    };
    struct Bed {
        std::span<const Cell> cells;
        std::span<const Channel> channels;
        Channel inlet, outlet; ///< The piece and the side on which the run enters and leaves.
    };
    static constexpr Cell firstCells[] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    static constexpr Channel firstChannels[] = {{2, 1}, {0, 4}, {4, 0}, {4, 5}, {5, 1}, {0, 2}, {1, 3}};
    static constexpr Cell secondCells[] = {{0, 0}, {1, 0},  {2, 0},  {3, 0},  {4, 0}, {-1, 1}, {0, 1},
                                           {1, 1}, {2, 1},  {3, 1},  {-1, 2}, {0, 2}, {1, 2},  {2, 2},
                                           {3, 2}, {-2, 3}, {-1, 3}, {0, 3},  {1, 3}, {2, 3}};
    static constexpr Channel secondChannels[] = {{1, 4}, {0, 1}, {4, 3}, {0, 4}, {4, 3}, {1, 0}, {3, 4},
                                                 {4, 1}, {1, 4}, {5, 1}, {1, 4}, {0, 1}, {1, 3}, {5, 0},
                                                 {3, 2}, {1, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 2}};
    static constexpr Bed firstBed{firstCells, firstChannels, {1, 0}, {2, 0}};
    static constexpr Bed secondBed{secondCells, secondChannels, {0, 1}, {1, 1}};

    static inline int leftHit = None, rightHit = None;
    static inline float dFirstGate = -1, dSecondGate = -1, dLeftLaser = -1, dRightLaser = -1, dFrontLasers = -1,
                        dPortalKeyholeCover = -1;
    static inline ElementList firstRot, secondRot, p1, p2;

    static inline PortalEnding portalEnding;
    static void init();
    /// The motions of the wall and of the balls' rings run on every event, as they come.
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    static bool checkIfSecondRotElementInGoodPlace(const Element* piece);

private:
    static void initSounds();
    static void initPortal();

    static void onUpdate();
    static void onTap();
    static void always();

    static void followLeftLaser();
    static void followRightLaser();
    static void matchLasers();
    static void turnFirstRing();
    static void turnSecondRing();
    static void turnBall(const ElementList& rings, float& timer, Element* camera, QuestName quest);
    static void lightFrontLaser();
    static void openFlap();
    static void openKeyPillarIfCorrect();

    static void takeShelfKey();
    static void screwIn(Element* keyhole, Element* cover, Element* opened);
    static void placeTheKey();

    static inline Hotspots hotspots6;
};

} // namespace tolvane
