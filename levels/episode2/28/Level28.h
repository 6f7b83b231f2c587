#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode2/28/LevelBase28.h"

#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The sunken lake: a flooded stretch of the forest where ruined temples stand on islands, crossed in a small sailing
/// boat that keeps to the channels the builders staked out. The helm's lever sends the boat forward or back from stake
/// to stake, and its wheel chooses the side channels where they branch. Seven boards of cogs open the temples' doors
/// once exactly the right pairs of neighbours turn against each other, two chains of dials that snap to sixths of a
/// turn raise a riser and open the box of the main door's key, three snap levers open the hidden island, the key
/// temple and the last island's cover, and three gems set round the lighthouse door open it onto the portal.
class Level28 : public LevelBase28 {
public:
    static constexpr float SHIP_RANGE = 70, MIN_BOAT_SPEED = 20, MAX_BOAT_SPEED = 80, MAX_ROT_SPEED = 1;

    enum class Items { Gem1, Gem2, Gem3, DoorKey, RotItem };
    enum class Route { Standard, A, B, C, D };

    struct Quest {
        static constexpr QuestName SolveRotationPuzzle2{"SolveRotationPuzzle2"},
            SolveRotationPuzzle1{"SolveRotationPuzzle1"}, GetKey1{"GetKey1"},
            OpenOuterTemple3Door{"OpenOuterTemple3Door"}, SolveChainPuzzle1{"SolveChainPuzzle1"},
            GetDoorKey{"GetDoorKey"}, UseDoorKey{"UseDoorKey"}, SolveRotationPuzzle5{"SolveRotationPuzzle5"},
            SolveRotationPuzzle7{"SolveRotationPuzzle7"}, GetGear{"GetGear"}, GetGem3{"GetGem3"},
            SolveRotationPuzzle6{"SolveRotationPuzzle6"}, GetKey2{"GetKey2"}, OpenFinalDoor{"OpenFinalDoor"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveRotationPuzzle2,
                                                  Quest::SolveRotationPuzzle1,
                                                  Quest::GetKey1,
                                                  Quest::OpenOuterTemple3Door,
                                                  Quest::SolveChainPuzzle1,
                                                  Quest::GetDoorKey,
                                                  Quest::UseDoorKey,
                                                  Quest::SolveRotationPuzzle5,
                                                  Quest::SolveRotationPuzzle7,
                                                  Quest::GetGear,
                                                  Quest::GetGem3,
                                                  Quest::SolveRotationPuzzle6,
                                                  Quest::GetKey2,
                                                  Quest::OpenFinalDoor};

    static inline const ItemTable itemKinds{
        {Items::Gem1, "Gem1", {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}, gem1},
        {Items::Gem2, "Gem2", {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}, gem2},
        {Items::Gem3, "Gem3", {0, 0, 0, -36.8f, -51.1f, -29.3f, 25}, gem3},
        {Items::DoorKey, "DoorKey", {0, 0, 0, -141.1f, -116.5f, 14.9f, 11}, doorKey},
        {Items::RotItem, "RotItem", {0, 0, 0, -48.7f, -16, -61.4f, 17}, rotItem},
    };

    /// The plain ways from view to view, in the order in which a tap tries them. The three that the logic decides
    /// itself (into the helm, onto the hidden island and through the barrel temple's second door) are in `onTap`.
    static inline const Zooms zooms{
        {startZoom, camShipEnter, {}, 1},
        {wheelShipLeftZoom, camRotPuzz2, {}, 1},
        {islandBarrelsZoom, camIslandBarrels, {}, 1},
        {islandBarrelsBarrels2Zoom, camIslandBarrelBarrel, {}, 1},
        {islandBarrelsBarrels3Zoom, camIslandBarrel2, {}, 1},
        {islandBarrelsBarrels4Zoom, camIslandBarrel5, {}, 1},
        {islandBarrelsBarrels5Zoom, camIslandBarrel4, {}, 1},
        {islandBarrelsTempleZoom, camBarrelPuzzle, {}, 1},
        {housePortalKeyHintZoom, camPortalHint, {}, 1},
        {islandTempleDoorKeyDoorZoom, camIslandTempleDoorKeyDoor, {}, 1},
        {islandPlatoInsideZoom, camislandInsidePlatoKey, {}, 1},
        {hiddenIslandInsideZoom, camInsideHidden, {}, 1},
        {islandMiddleLeftTopZoom, camIslandMiddleLeftTop, {}, 1},
        {islandMiddleLeftTopDoorZoom, camIslandMiddleLeftTopDoor, {camIslandMiddleLeftTopDoorVia0}, 0.8f},
        {islandTempleDoorKeyZoom, camIslandTempleDoorKey, {}, 1},
        {islandBarrelsBarrelsZoom, camIslandBarrel3, {}, 1},
        {keyTempleInsideZoom, camKeyTempleInside, {}, 1},
        {p1Zoom, camRotPuzz, {}, 1},
        {p3Zoom, camRotPuzz3, {}, 1},
        {keyPanelZoom, camKeyPanel, {}, 1},
        {doorMainKeyholezoom, camDoorMainKeyhole, {}, 1},
        {door1PuzzleZoom, camRotPuzz5, {}, 1},
        {door2PuzzleZoom, camRotPuzz7, {}, 1},
        {door3PuzzleZoom, camRotPuzz6, {}, 1},
        {islandInsideZoom, camIslandMain, {}, 1},
        {lighthouseEnterZoom, camLighthouseEnter, {}, 1},
        {lighthouseInsideZoom, camLighthouseInside, {}, 0.2f},
        {houseInsideZoom, camRotPuzz8, {}, 1},
        {housePortalKeyZoom, camHousePortalKey, {}, 1},
    };

    /// Two cogs of a board and the mark between them, which glows while they turn against each other; a required mark
    /// must glow in the solution, any other stay dark.
    struct RotPairs {
        RotPairs() = default;
        RotPairs(int first, int second, Element* hint, bool required)
            : first(first), second(second), hint(hint), required(required) {}
        bool operator==(const RotPairs&) const = default;

        int first = 0, second = 0;
        Element* hint = nullptr;
        bool required = false;
    };

    /// One board of cogs: its cogs, the spin of each in turns a second (0 still), the cogs that always run down, those
    /// that must turn one way only, its pairs, and whether it stands solved.
    struct RotContext {
        ElementList elements;
        std::vector<float> directions;
        std::vector<int> slowDownIndexes, rotateLeftIndexes;
        std::vector<RotPairs> pairs;
        bool isFinished;
    };

    /// The boards as the scene builds them and the logic judges them, in the order of `contexts`: the view each is
    /// played from, its cogs, the cogs that run down, and its pairs.
    struct RotBoard {
        Element*& camera;
        std::vector<std::reference_wrapper<Element*>> pieces;
        std::vector<int> slowDown;
        struct Pair {
            int first, second;
            Element*& hint;
            bool required;
        };
        std::vector<Pair> pairs;
    };
    static const std::array<RotBoard, 7> rotBoards;

    // The channels, by the boat's order of travel.
    static inline ElementList docks, wpStandard;
    /// The stake that waits for a door, and that door.
    static inline std::map<Element*, Element*> blockers;
    /// The windows of the lighthouse lamp's turn, as its builders marked them.
    static constexpr std::array<float, 4> lighthouseLightsMins{0.08f, 0.32f, 0.57f, 0.82f},
        lighthouseLightsMaxs{0.19f, 0.44f, 0.68f, 0.94f};

    static inline Element* lastFrameCamera = nullptr;
    static inline Hotspots hotspot1, hotspot3, hotspot6;
    static inline std::array<RotContext, 7> contexts;
    static inline int currentContextIndex = 0;
    static inline int currentStandardWPIndex = 0, currentOffWPIndex = 0;
    static inline float boatSpeed = MIN_BOAT_SPEED;
    static inline Quat camInsideShipPastFrameRot;
    static inline Vec3 camInsideShipPastFramePos;
    static inline bool dockSlowDown = false;
    static inline Route currentRoute = Route::Standard;
    static inline int lastSwitch = -1;
    /// Set by a save that is read, until the first frame tells the lever's last throw from the boat's heading.
    static inline bool restoredAfloat = false;
    /// Where the boat lies as the level starts, before any throw of the lever.
    static inline Vec3 mooring;
    /// Whether the boat moved in the last frame: its wake is heard while it does.
    static inline bool shipMoved = false;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The list of stakes of a route; none for a route that does not exist.
    static const ElementList* routeList(Route route);
    /// The next stake of a list once the boat is near enough the one it heads for, or at once on a reversal.
    static int updateWP(int currentWP, const ElementList& wps, bool repeat);
    static void handleCurrentRotPuzzle();

private:
    static void initSounds();
    static void recallLastThrow();
    static void routeStep();
    static void keepHelmLocked();
    static void carryHelmView();
    static void selectRotPuzzle(const Element* camera);
    static void rotResults(int first, int last, const Element* camera);
    static void chainPuzzle(const ElementList& pieces, bool first);
    static void snapLevers();
    static void shipSound();

    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3, pParticlesSand4;
};

} // namespace tolvane
