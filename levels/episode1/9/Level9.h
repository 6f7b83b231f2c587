#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/9/LevelBase9.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// The stone stack: a box of six turning tiles holds the screw of a door; behind it, a door of three locks frees the
/// levers of a carriage of buttons beside a stack of turning drums, which the player climbs drum by drum with sticks
/// pushed into their sockets. Two pairs of rings open the main door to the chest; another setting of them, a flap over
/// the third note.
class Level9 : public LevelBase9 {
public:
    enum class Items { DoorKey, Key, Sticks };

    struct Quest {
        static constexpr QuestName OpenBoxDoor{"OpenBoxDoor"}, GetScrew{"GetScrew"}, UseScrew{"UseScrew"},
            OpenLeverDoor{"OpenLeverDoor"}, SolveButton2{"SolveButton2"}, SolveButton3{"SolveButton3"},
            SolveButton4{"SolveButton4"}, SolveButton6{"SolveButton6"}, SolveButton7{"SolveButton7"},
            GetSticks{"GetSticks"}, UseSticks{"UseSticks"}, GetKey{"GetKey"}, SolveRings{"SolveRings"},
            UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenBoxDoor,  Quest::GetScrew,     Quest::UseScrew,     Quest::OpenLeverDoor, Quest::SolveButton2,
        Quest::SolveButton3, Quest::SolveButton4, Quest::SolveButton6, Quest::SolveButton7,  Quest::GetSticks,
        Quest::UseSticks,    Quest::GetKey,       Quest::SolveRings,   Quest::UseKey};
    /// The quest that each slot's stick closes once its drum is turned right, or none.
    static constexpr std::array<QuestName, 7> slotQuests{{{},
                                                          Quest::SolveButton2,
                                                          Quest::SolveButton3,
                                                          Quest::SolveButton4,
                                                          {},
                                                          Quest::SolveButton6,
                                                          Quest::SolveButton7}};

    static inline const ItemTable itemKinds{
        {Items::DoorKey, "DoorKey", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_doorKey},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyPickup},
        {Items::Sticks, "Sticks", {-0.36f, -0.61f, 0.353f, -43.79f, 508.524f, -63.501f, 25}, item_Sticks},
    };

    /// The way up the stack is not in the table: `leftMonolithZoom` leads to the landing last reached.
    static inline const Zooms zooms{
        {boxPuzzleZoom, camBoxPuzzle, {}, 1},
        {boxPuzleHintsZoom, camBoxPuzzleHints, {}, 1},
        {doorWithKeyZoom, camDoorWithKey, {}, 1},
        {innerZoom, camInner, {}, 1},
        {RightSideZoom, camRightSideLevelrs, {}, 1},
        {firstRotationPuzzleZoom, cam1stRotationPuzzle, {}, 1.5f},
        {secondRotationPuzzleZoom, cam2ndRotationPuzzle, {}, 1.5f},
        {secondDoorRotationHintZoom, camSecondDoorRotHint, {}, 1},
        {stepsZoom, camSteps, {}, 1.5f},
        {chestZoom, camChest, {}, 2},
        {boxPuzzleZoomInside, camBoxPuzzleInside, {}, 1},
    };

    /// The box's answer, tile by tile in the order of `boxPuzzle`, in quarter turns.
    static constexpr std::array boxPuzzleCorrectMask{0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 0.0f};
    /// The second door's answer in the order of `secondDoorLocks`, in sixths of a turn.
    static constexpr std::array secondDoorLockAnswers{3 / 6.0f, 5 / 6.0f, 5 / 6.0f};
    /// The setting of the rings, in the order of `rotationPuzzle`, that opens the flap over the third note.
    static constexpr std::array flapRingPattern{0.125f, 0.375f, 0.75f, 0.25f};
    /// The number of the drum that each button turns; the eighth button turns none.
    static constexpr std::array buttonMonoliths{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21};
    static constexpr int DeadButton = 7;
    /// For each slot, its drum's number and the turn at which a stick fits into it.
    static constexpr std::array slotMonoliths{2, 6, 7, 11, 14, 18, 19};
    static constexpr std::array slotRotations{0.0f, 0.5f, 0.75f, 0.5f, 0.0f, 0.75f, 0.25f};
    static constexpr int Slots = 7;

    /// The carriage: its rows of three buttons from the bottom, each row by the band of drums whose buttons it carries,
    /// and the band that its bottom row stands beside at each of its five stops. Band 4 is the fixed drum's, whose row
    /// turns nothing.
    static constexpr std::array carriageRows{1, 2, 4, 0, 3, 6, 5};
    static constexpr std::array carriageBottomBand{2, 1, 0, -1, -2};
    static constexpr int CarriageStops = 4;

    static inline std::array<Element*, 6> boxPuzzle;
    static inline std::array<Element*, 3> secondDoorLocks;
    static inline std::array<Element*, 18> monolithButtons, monolithRotations;
    static inline std::array<Element*, Slots> monolithRotationsWithSlots, allPlacedSticks, floorCameras;
    static inline std::array<Element*, 4> rotationPuzzle;
    static inline Element* currentRotationsCamera = nullptr;
    static inline std::array<int, Slots> monolithRotationsWithPlacedSticks;
    static inline std::array<bool, Slots> buttonsQuestSolved;
    static inline std::array<bool, 2> rotationQuestSolved;

    /// Where each turning part is going, while it turns.
    static inline std::array<std::optional<Hotspot>, 6> boxPuzzleNextHotspots;
    static inline std::array<std::optional<Hotspot>, 3> secondDoorLocksNextHotspots;
    static inline std::array<std::optional<Hotspot>, 18> monolithRotationsNextHotsposts;
    static inline std::optional<Hotspot> monolithButtonsNextHotspot;
    static inline std::array<std::optional<Hotspot>, 4> rotationPuzzleNextHotspots;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static bool canStickBePlaced(int rotationIndex);
    /// The number that a drum's element name carries.
    static int monolithNumber(const Element* monolith);
    /// Whether a part rests on a stop of `count` to the turn.
    static bool restsOnStop(const Element* element, int count);

private:
    static void initSounds();
    static void initPortal();

    static void takeItems();
    static void turnLocks();
    static void pullLevers();
    static void pressMonolithButtons();
    static void placeSticks();
    static void placeTheKey();

    static void rotate();
    static void turnBoxTiles();
    static void moveCarriage();
    static void solveSlots();
    static void checkIfBoxPuzzleSolved();
    static void checkIfRotationPuzzleIsSolved();
    static void openFlap();
    static void settleAfterRestore();

    static Hotspot getNextRotationHotspot4(const Element* rotObject, bool forward);
    static Hotspot getNextRotationHotspot6(const Element* rotObject);
    static Hotspot getNextRotationHotspot8(const Element* rotObject);

    static inline Hotspots rotObjects4Hotspots, rotObjects6Hotspots, rotObjects8Hotspots;
    static inline std::array<float, 3> secondDoorLocksLastFrameCurrent;
    static inline std::array<float, 4> rotationPuzzleLastFrameCurrent;
    /// A save taken while parts turned leaves them between their stops, and what they turned to is not saved.
    static inline bool restoredBetweenStops = false;
};

} // namespace tolvane
