#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/54/LevelBase54.h"
#include "puzzles/RotatorMazePuzzle.h"

#include <array>
#include <optional>
#include <span>

namespace tolvane {

class SaveBlock;

/// A cave under a glacier, where the builders cut a stair that turns about a copper spindle. Keys set into six shaped
/// slots at the spindle's foot turn the stair: one in the triangle to the upper left gallery, three in the circles back
/// to the middle, two in the squares to the upper right. Two doors at the foot of the stair open on a maze of turning
/// arrows, behind two levers, and on a board of nine stones to be set in their places, behind two columns; a wheel up
/// on each side opens what the next key waits in. The portal stands where the stair rests in the middle. Stopped
/// between the middle and the right, the stair faces a gate in the ice, behind which four more slots keep the third
/// note.
class Level54 : public LevelBase54 {
public:
    enum class Items { Key1, Key2, Key3, KeyDoorBottom, PortalKey };

    struct Quest {
        static constexpr QuestName GetKey1{"GetKey1"}, OpenPuzzle1Hider{"OpenPuzzle1Hider"},
            GetKeyDoorBottom{"GetKeyDoorBottom"}, OpenSwapper1Door{"OpenSwapper1Door"},
            SolveSwapper1AndGetKey2{"SolveSwapper1AndGetKey2"}, OpenSwapper2Hider{"OpenSwapper2Hider"},
            SolveSwapper2AndGetPortalKey{"SolveSwapper2AndGetPortalKey"}, GetKey3{"GetKey3"},
            UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetKey1,
                                                  Quest::OpenPuzzle1Hider,
                                                  Quest::GetKeyDoorBottom,
                                                  Quest::OpenSwapper1Door,
                                                  Quest::SolveSwapper1AndGetKey2,
                                                  Quest::OpenSwapper2Hider,
                                                  Quest::SolveSwapper2AndGetPortalKey,
                                                  Quest::GetKey3,
                                                  Quest::UsePortalKey};
    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -132.19f, 69.3f, -77.3f, 16}, item_key1},
        {Items::Key2, "Key2", {0, 0, 0, -132.19f, 69.3f, -77.3f, 16}, item_key2},
        {Items::Key3, "Key3", {0, 0, 0, -132.19f, 69.3f, -77.3f, 16}, item_key3},
        {Items::KeyDoorBottom, "KeyDoorBottom", {0, 0, 0, 145.3f, 48.6f, -19.11f, 12}, item_DoorBottom},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -8.1f, -6.9f, -55.4f, 12}, item_portalKey},
    };
    /// The ways that always lead to the same view; the way in at the top depends on where the stair stands.
    static inline const Zooms zooms{
        {middleZoom, camStairs, {}, 4},
        {bottomLeftZoom, camDoorLeftBottom, {camLeftVia}, 1.5f},
        {bottomRightZoom, camDoorRightBottom, {camRightVia}, 1.5f},
        {leftDoorInZoom, camP1, {}, 1},
        {rightDoorZoom, camP3, {}, 1},
        {stairsUpZoom, camTopStairs, {camStairsVia}, 2},
        {topLeftZoom, camTopWheel, {}, 1},
        {mine2Zoom, camMine2, {}, 1},
        {topRightZoom, camWheel2, {}, 1},
        {topRightPortZoom, camP5, {}, 1},
        {topRightMidZoom, camTopPortalKey, {}, 1},
    };

    /// The stair's three stops: the upper left gallery, the middle (where it starts, facing the portal) and the upper
    /// right gallery. The two levers of the lower left door rest on the same stops.
    static inline const Hotspots hotspots3 = regularHotspots(2);
    static constexpr int StopLeft = 0, StopMiddle = 1, StopRight = 2;
    /// The stair turns at this much of its way a second.
    static constexpr float StairsSpeed = 0.5f;
    /// Between the middle and the right, the stair faces the hidden gate while it stands strictly within these.
    static constexpr float GateFrom = 0.6304201f, GateTo = 0.7914914f;

    /// Both boards start from this order: entry i is the place on which stone i stands.
    static constexpr std::array<int, 9> StartOrder{4, 5, 1, 0, 8, 3, 6, 2, 7};
    /// The first tapped stone rises this far out of its board, the second this far, in the board's own units.
    static constexpr float FirstLift = 2, SecondLift = 1;
    /// The stones glide at this many units a second, and exchange this long after the second tap.
    static constexpr float SwapperSpeed = 20, SwapDelay = 0.25f;
    /// A stone this near its place, across the board, has arrived over it and may settle.
    static constexpr float SwapperArrival = 0.001f;

    /// Wheels past this open what they drive; the top doors past this open the rest of the way.
    static constexpr float WheelOpensAt = 0.7f, TopDoorOpensAt = 0.7f;
    /// A full circle of the finger turns a wheel by this much.
    static constexpr float WheelGain = -1.2f;
    /// The portal lever is pulled to the left; let go past this, it and its two doors swing open.
    static constexpr float LeverGain = -0.5f, LeverOpensAt = 0.5f;
    /// The lower right door's columns rise by this much of the finger's travel, and each must stand strictly within
    /// its window.
    static constexpr float ColumnGain = 0.7f;
    static constexpr float LeftWindowFrom = 0.2f, LeftWindowTo = 0.45f, RightWindowFrom = 0.55f, RightWindowTo = 0.78f;
    /// The slots of the secret: the first and the last hold a key, the two between are empty.
    static constexpr std::array<bool, 4> SecretPattern{true, false, false, true};

    static inline std::optional<RotatorMazePuzzle> rotatorMazePuzzle1;
    /// The opening flight has been asked for; a restore does not fly again.
    static inline bool startCamWasTriggered = false;
    static inline std::array<int, 9> s1Order = StartOrder, s2Order = StartOrder;
    /// The stones chosen on either board, and the time left before they exchange.
    static inline Element *swapperFirst = nullptr, *swapperSecond = nullptr;
    static inline float countdownToSwap = 0;
    /// The six slots at the spindle's foot (a triangle, three circles, two squares) and the keys shown in them.
    static inline ElementList keySlotAreas, keySlotElements;
    /// The key in each slot, or -1; only the first six are slots.
    static inline std::array<int, 9> keySlotSelections{};
    static inline std::array<int, 4> secretSelections{};
    static inline bool solvedSwapper1Door = false;
    /// How often the maze has refused a step, and a slot a thing in hand that is none of the stair's keys, with the
    /// slot that last did: the scene answers each with a sign where it happened. Counted for the eye alone, and never
    /// saved.
    static inline int mazeRefusals = 0, slotRefusals = 0, refusedSlot = -1;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// One board's share of an event: taps choose stones, frames glide them and exchange a chosen pair.
    static void updateSwapperPositions(InteractionEventType type, const ElementList& elements,
                                       const ElementList& positions, std::span<int> order);
    static bool checkIfSwapCorrect(std::span<const int> order);
    /// The stop that the keys in the slots send the stair to, or -1.
    static int stairsTarget();
    /// Whether the stair stands exactly on this stop.
    static bool stairsOn(int stop);

private:
    static void initSounds();
    static void startFlight();
    static void rewardTheMaze();
    static void rewardTheBoards();
    static void turnTheStairs();
    static void openByTheWheels();
    static void openTheTopDoors();
    static void workTheLeftLevers();
    static void workTheColumns();
    static void tapKeyPlaces(const ElementList& areas, const ElementList& shown, std::span<int> selections);
    static void placeTheDoorKey();
    static void placeThePortalKey();
    static void breakTheIce();
    static void refuse(Element* where, int& count);
    static void openTheSecret();

    static inline Ref<ParticleSystem> pParticlesSnowDrop, pParticlesSnowDrop2;
};

} // namespace tolvane
