#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/10/LevelBase10.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The signal terraces: four stone keys that listen to how long they are held, a board of nine stones that two
/// pullers set to the figures of three tile grids, a beam that a shut gate throws up to a receiver, and a pole and a
/// plank that tip the portal key out of its pit. The fourth key, in the portal gate, opens a flap over the third note.
class Level10 : public LevelBase10 {
public:
    enum class Items { Key, Pole, Plank, Conductor };

    struct Quest {
        static constexpr QuestName OpenRightDoor1{"OpenRightDoor1"}, OpenRightDoor2{"OpenRightDoor2"},
            GetPlank{"GetPlank"}, GetScrew{"GetScrew"}, UseScrew{"UseScrew"}, GetPole{"GetPole"},
            OpenPoleAndPlankDoor{"OpenPoleAndPlankDoor"}, UsePole{"UsePole"}, UsePlank{"UsePlank"},
            OpenKeyDoor{"OpenKeyDoor"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenRightDoor1,
        Quest::OpenRightDoor2,
        Quest::GetPlank,
        Quest::GetScrew,
        Quest::UseScrew,
        Quest::GetPole,
        Quest::OpenPoleAndPlankDoor,
        Quest::UsePole,
        Quest::UsePlank,
        Quest::OpenKeyDoor,
        Quest::GetKey,
        Quest::UseKey,
    };
    /// The order in which they open, which is the order of their hints: the ramp's door before the pole.
    static constexpr std::string_view openOrder[] = {
        Quest::OpenRightDoor1, Quest::OpenRightDoor2,       Quest::GetPlank, Quest::GetScrew,
        Quest::UseScrew,       Quest::OpenPoleAndPlankDoor, Quest::GetPole,  Quest::UsePole,
        Quest::UsePlank,       Quest::OpenKeyDoor,          Quest::GetKey,   Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 12}, item_chestKeyFloor},
        {Items::Pole, "Pole", {0.03f, 0.1f, 0, -124.247f, -138.624f, -3.96499f, 26}, item_pole},
        {Items::Plank, "Plank", {0, 0, 0, -64, 136.09f, -85.3f, 16}, item_plank},
        {Items::Conductor, "Conductor", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_conductor},
    };

    /// The ways that a door bars are followed only once it stands open: see `wayIsOpen`.
    static inline const Zooms zooms{
        {insideTurnAround, camInsideTurn, {}, 1},
        {step1, camStep1, {}, 1},
        {lookoutZoom, camLookout, {}, 1},
        {step2, camStep2, {}, 1},
        {step3, camStep3, {}, 1},
        {zoomC1, camC1, {}, 1},
        {zoomC2, camC2, {}, 1},
        {sim1, camSimon1, {}, 1},
        {sim2, camSimon2, {}, 1},
        {sim3, camSimon3, {}, 1},
        {zoomHint, camHint, {}, 1},
        {stepLeft1, camLeft2, {camLeft1}, 0.8f},
        {stepRight1, camRight1, {}, 1},
        {stepRight2, camRight2, {}, 1},
        {step4, camStep4, {}, 1},
        {stepRight3, camRight3, {}, 0.8f},
        {zoomLeft3, camLeftB, {camLeftBVia}, 0.9f},
        {zoomC3, camC3, {}, 1},
        {zoomLeft5, camTop, {camLeft6}, 0.8f},
        {stepRight5, camBack2, {camBackVia1, camBackVia2}, 1},
        {zoomLeft4, camLeft4, {}, 1},
        {stepRight4, camRamp, {}, 1},
    };

    // How long a press lasts: a short signal below `LongPressFrom` seconds, a long one from there until
    // `LongestPress`. A longer hold fits no signal at all.
    static constexpr float ShortestPress = 0, LongPressFrom = 0.55f, LongestPress = 8;

    enum class Signal { Short, Long };
    /// The figures that the keys listen for, oldest press first. `signals2A` and `signals2B` are both the middle
    /// key's: its last four presses, and its last five.
    static constexpr std::array signals1Key{Signal::Short, Signal::Long, Signal::Short, Signal::Short};
    static constexpr std::array signals3Key{Signal::Short, Signal::Short, Signal::Long, Signal::Short};
    static constexpr std::array signals2AKey{Signal::Short, Signal::Long, Signal::Long, Signal::Short};
    static constexpr std::array signals2BKey{Signal::Long, Signal::Short, Signal::Short, Signal::Short, Signal::Long};
    static constexpr std::array signals4Key{Signal::Long,  Signal::Long, Signal::Short, Signal::Short,
                                            Signal::Short, Signal::Long, Signal::Long};

    /// Each press's bounds: from the lower, included, to the upper, not.
    static constexpr float lowerBound(Signal signal) { return signal == Signal::Long ? LongPressFrom : ShortestPress; }
    static constexpr float upperBound(Signal signal) { return signal == Signal::Long ? LongestPress : LongPressFrom; }
    /// Whether the presses, oldest first, are those of the figure.
    static bool matches(std::span<const float> presses, std::span<const Signal> figure);

    /// Four figures of nine stones, +1 raised and -1 sunk: row 2 x `puller1`'s stop + `puller2`'s stop is the
    /// board's. Rows 1, 2 and 3 are the figures of the grids `jList`, `gList` and `hList`.
    static constexpr int BoardRows = 4, BoardStones = 9;
    static constexpr std::array<float, BoardRows * BoardStones> hintMap{
        1,  1,  1,  1,  1,  1,  1,  1,  1,  //
        -1, -1, -1, -1, 1,  -1, -1, -1, -1, //
        1,  -1, 1,  -1, -1, -1, 1,  -1, 1,  //
        1,  -1, 1,  -1, 1,  -1, 1,  -1, 1,
    };
    static int boardRow(int puller1Stop, int puller2Stop) { return 2 * puller1Stop + puller2Stop; }
    /// The pullers' stops that show a grid's figure, in the order of the grids `gList`, `jList`, `hList`.
    static constexpr std::array<std::array<int, 2>, 3> gridPullers{{{1, 0}, {0, 1}, {1, 1}}};
    /// The grids, in that order, and the doors that they open.
    static std::array<const ElementList*, 3> grids() { return {&gList, &jList, &hList}; }
    static std::array<Element*, 3> gridDoors() { return {doorStraight, doorLeft, doorLeft4}; }
    /// Whether the grid stands as the figure of that row: sunk where it is -1, out where it is +1.
    static bool showsRow(const ElementList& grid, int row);

    /// The gate throws the beam up to the receiver only while it is down to here.
    static constexpr float GateShutBelow = 0.075f;
    /// The gate, let go, opens by itself above the first and shuts below the second.
    static constexpr float GateOpensAbove = 0.5f, GateShutsBelow = 0.2f;
    /// How far the finger's drag moves each: a pull upwards is a negative y.
    static constexpr float ReceiverFactor = -0.5f, GateFactor = 0.2f, PullerFactor = 1;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// When the laser was switched on, on the level's clock, or -1.
    static inline float showLaser = -1;
    /// When the press of each key began on the application's clock, or -1 while none is held.
    static inline float signal1 = -1, signal2 = -1, signal3 = -1, signal4 = -1;
    /// The last presses of each key in seconds, oldest first; -1 fits no signal.
    static inline std::array<float, 4> signals1, signals3, signals2A;
    static inline std::array<float, 5> signals2B;
    static inline std::array<float, 7> signals4;

private:
    static void initSounds();

    static bool wayIsOpen();
    static void readPresses(InteractionEventType type);
    static void takeAndPlace();
    static void placeTheKey();

    static void fadeLights();
    static void moveGate();
    static void showBeam();
    static void openClamps();
    static void openGridDoors();
    static void raiseButtons();
    static void snapPullers();
    static void setBoard();

    static inline Hotspots pullerHotspots;
};

} // namespace tolvane
