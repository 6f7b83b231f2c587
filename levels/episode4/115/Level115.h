#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/115/LevelBase115.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The island of the three temples, along one road. A gate held by two spears opens when both are drawn to their ends.
/// The left temple's door carries a shield that, turned to its marks, frees its spears; inside, a ring of six shields
/// turned back onto their marks raises a pillar with a shield on it. That shield goes into the right temple's door,
/// whose marks free one spear at a time. Inside it two handles, each dragging the other, unlock two wheels, and the
/// wheels let a traveller down its track to where a stand gives up a sword. In the hall at the road's end the sword
/// cuts the rope of a hanging rock, which breaks and lets the portal's key fall, and it prises open a rock with a page.
class Level115 : public LevelBase115 {
public:
    enum class Items { Shield, Sword, PortalKey };

    struct Quest {
        static constexpr QuestName SolveFirstPuzzle{"SolveFirstPuzzle"}, SolveLeftPuzzleDoor{"SolveLeftPuzzleDoor"},
            SolveLeftPuzzleIndoor_GetShield{"SolveLeftPuzzleIndoor-GetShield"},
            PlaceShield_SolveRightPuzzleDoor{"PlaceShield-SolveRightPuzzleDoor"},
            SolveRightPuzzleIndoorLeft{"SolveRightPuzzleIndoorLeft"},
            SolveRightPuzzleIndoorRight_GetSword{"SolveRightPuzzleIndoorRight-GetSword"}, CutTheRope{"CutTheRope"},
            GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveFirstPuzzle,
                                                  Quest::SolveLeftPuzzleDoor,
                                                  Quest::SolveLeftPuzzleIndoor_GetShield,
                                                  Quest::PlaceShield_SolveRightPuzzleDoor,
                                                  Quest::SolveRightPuzzleIndoorLeft,
                                                  Quest::SolveRightPuzzleIndoorRight_GetSword,
                                                  Quest::CutTheRope,
                                                  Quest::GetPortalKey_PlacePortalKey};

    /// The left temple's shield, in eighths of a turn: the mark that frees both spears, the left one alone, the right
    /// one alone.
    static constexpr int leftPuzzleBothCorrect = 4, leftPuzzleLeftCorrect = 6, leftPuzzleRightCorrect = 2;
    /// The quarter on which each shield of the ring must rest.
    static constexpr std::array<int, 6> leftPuzzleIndoorCorrect{0, 0, 0, 0, 0, 0};
    /// The right temple's shield, in eighths: two marks free the left spear and two others the right one, none both.
    static constexpr int rightPuzzleLeftCorrect = 3, rightPuzzleLeftCorrectAlt = 7, rightPuzzleRightCorrect = 1,
                         rightPuzzleRightCorrectAlt = 5;
    /// The quarter on which each handle must rest.
    static constexpr std::array<int, 2> rightPuzzleIndoorCorrect{1, 1};
    /// The traveller's stations 2, 4, 6, 8 and 10 in the world, from where it starts (station 0). The track is laid
    /// along the world's own axes, whatever stands around it.
    static constexpr std::array<Vec3, 5> travelerOffsets{
        {{0, -2.9f, 0}, {1, -2.9f, 2.8f}, {1, -8, 2.8f}, {0, -8, 0}, {0, -12.1f, 0}}};
    /// Where the ring's shields and the handles start, in quarters.
    static constexpr std::array<int, 6> ringStarts{0, 3, 2, 1, 3, 1};
    static constexpr std::array<int, 2> handleStarts{3, 2};

    /// Drag gains: a spear follows the finger along its slant, a handle up and down, a wheel round.
    static constexpr float SpearGain = 0.7f, HandleGain = -0.4f, WheelGain = -0.4f;
    /// The traveller runs this many world units a second for each pointer unit the finger moves in a frame.
    static constexpr float TravelerSpeed = 200;
    /// Within this of a station, the traveller has arrived there.
    static constexpr float StationReach = 0.2f;
    static constexpr int LastStation = 10;

    static inline const ItemTable itemKinds{
        {Items::Shield, "Shield", {0, 0, 0, 270, 265, -83, 7.5f}, templeBshieldPickUp},
        {Items::Sword, "Sword", {-0.28f, -0.36f, 0, -40, 70, 110, 6.5f}, sword},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 15, -40, -52, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {firstGate, cam_firstGate, {}, 2},
        {zoomRoad01, cam_road01, {}, 4},
        {zoomRoad02, cam_road02, {}, 4},
        {zoomRoad03, cam_road03, {}, 4},
        {zoomPortal, cam_Portal, {}, 4},
        {zoomTempleB, cam_templeB, {cam_templeBvia01, cam_templeBvia02}, 2},
        {zoomTempleC, cam_templeC, {cam_templeCvia01}, 2},
        {zoomTempleD, cam_templeD, {cam_templeDvia01, cam_templeDvia02}, 2},
        {zoomTempleDfloor, cam_templeDfloorMid, {}, 2},
        {zoomTempleDright, cam_templeDmid, {cam_templeDviaR00, cam_templeDviaR01, cam_templeDviaR02}, 1.7f},
        {zoomTempleDleft, cam_templeDmid, {cam_templeDviaL00, cam_templeDviaL01, cam_templeDviaL02}, 1.7f},
        {zoomTempleCinside, cam_templeCinside, {}, 2},
        {zoomTempleCpuzzle, cam_templeCpuzzle, {}, 2},
        {zoomTempleBinside, cam_templeBinside, {}, 2},
        {zoomTempleBleft, cam_templeBleft, {}, 2},
        {zoomTempleBright, cam_templeBright, {}, 2},
    };

    static PortalEnding portalEnding();
    static void init();
    /// What `init` sets after the scene is bound, its views and sounds aside.
    static void initState();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline Hotspots hotspots8, hotspots4, hotspots1;
    /// The start quarters of the ring's shields and of the handles; play never changes them.
    static inline std::array<int, 6> leftPuzzleIndoorCurrent{};
    static inline std::array<int, 2> rightPuzzleIndoorCurrent{};
    /// When the rope was cut, on the level's clock, while the rock is still breaking; -1 otherwise.
    static inline float ropeCutTime = -1;
    /// An even number is the station the traveller stands at, an odd one the stretch between its two neighbours.
    static inline int travelerPhase = 0;
    static inline Vec3 travelerStartPosition{};

    /// Where station `phase` (an even number from 0 to 10) lies in the world.
    static Vec3 station(int phase);
    /// The shield's mark, in eighths of a turn, as it was last let go.
    static float mark(const Element* shield) { return shield->commited * 8; }
    /// Which spears of a door the shield's mark frees.
    static bool freesLeftSpearOfC(float m);
    static bool freesRightSpearOfC(float m);
    static bool freesLeftSpearOfB(float m);
    static bool freesRightSpearOfB(float m);

private:
    static void initSounds();
    static void dragSpearsAndShields(InteractionEventType type);
    static void dragHandles();
    static void turnWheels();
    static void settleSpears(Element* leftTarget, Element* left, Element* rightTarget, Element* right, Element* door,
                             QuestName quest, Element* opens);
    static void settleShield(Element* shield);
    static void settleRing();
    static void settleHandles();
    static void freeTheSword();
    static void breakTheRock();
    static void returnTheSword();
    static void placeShield();
    static void cutTheRope();
    static void openTheNoteRock();
};

} // namespace tolvane
