#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/15/LevelBase15.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The lamp hall at night: four signal lamps that listen to how long their keys are held, five pies that a round table
/// and five balances weigh, and nine swinging lamps whose light frees the portal's key. Two other orders of the pies on
/// the table open a flap over the third note.
class Level15 : public LevelBase15 {
public:
    /// A pie's number is also its weight on the balances.
    enum class Items { Key, Pie1, Pie2, Pie3, Pie4, Pie5 };
    static constexpr int PieCount = 5;

    struct Quest {
        static constexpr QuestName GetPie4{"GetPie4"}, SolveSimon1{"SolveSimon1"}, GetPie3{"GetPie3"},
            SolveSimon2{"SolveSimon2"}, GetPie1{"GetPie1"}, SolveSimon3{"SolveSimon3"}, GetPie2{"GetPie2"},
            SolveSimon4{"SolveSimon4"}, GetPie5{"GetPie5"}, OpenClosed{"OpenClosed"}, SolveBoard1{"SolveBoard1"},
            SolveBoard2{"SolveBoard2"}, SolveBoard3{"SolveBoard3"}, SolveBoard4{"SolveBoard4"},
            SolveBoard5{"SolveBoard5"}, SolveLight{"SolveLight"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetPie4,     Quest::SolveSimon1, Quest::GetPie3,     Quest::SolveSimon2, Quest::GetPie1,
        Quest::SolveSimon3, Quest::GetPie2,     Quest::SolveSimon4, Quest::GetPie5,     Quest::OpenClosed,
        Quest::SolveBoard1, Quest::SolveBoard2, Quest::SolveBoard3, Quest::SolveBoard4, Quest::SolveBoard5,
        Quest::SolveLight,  Quest::GetKey,      Quest::UseKey,
    };
    static constexpr QuestName getPieQuests[PieCount] = {Quest::GetPie1, Quest::GetPie2, Quest::GetPie3, Quest::GetPie4,
                                                         Quest::GetPie5};

    static inline const ItemTransformOffset PiePose{-0.02f, 0.07f, 0, -14.25f, 171.8f, -8.9f, 10.85225f};
    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {-0.01f, 0, 0, -11.4f, -56.46f, -137.2f, 25}, item_chestKeyPickup},
        {Items::Pie1, "Pie1", PiePose, item_pie1},
        {Items::Pie2, "Pie2", PiePose, item_pie2},
        {Items::Pie3, "Pie3", PiePose, item_pie3},
        {Items::Pie4, "Pie4", PiePose, item_pie4},
        {Items::Pie5, "Pie5", PiePose, item_pie5},
    };

    /// The ways that a blocker, a gate or a lock bars are followed only once it has moved: see `wayIsOpen`.
    static inline const Zooms zooms{
        {left, camDeviceA, {}, 0.8f},      {right, camDeviceB, {}, 1},
        {backRight, camDeviceC, {}, 1.5f}, {backLeft, camDeviceD, {}, 1.5f},
        {front, camFront, {}, 1},          {table, camTablePuzzle, {}, 1},
        {chestZoom, camChest, {}, 1},      {down1, camDown1, {}, 1},
        {down2, camDown2, {}, 1},          {down3, camDown3, {}, 1},
        {down4, camDown4, {}, 1},          {down5, camDown5, {}, 1},
        {down6, camDown6, {}, 1},          {down7, camDown7, {}, 1},
        {down8, camDown8, {}, 1},          {laserPuzzle, camLaserPuzzle, {}, 1},
        {board1, camBoard1, {}, 1},        {board2, camBoard2, {}, 1},
        {board3, camBoard3, {}, 1},        {board4, camBoard4, {}, 1},
        {board5, camBoard5, {}, 1},
    };

    // How long a press lasts: a short one below `LongPressFrom` seconds, a long one from there until `LongestPress`.
    // A longer hold fits neither.
    static constexpr float ShortestPress = 0, LongPressFrom = 0.55f, LongestPress = 8;
    enum class Press { Short, Long };
    static constexpr float lowerBound(Press press) { return press == Press::Long ? LongPressFrom : ShortestPress; }
    static constexpr float upperBound(Press press) { return press == Press::Long ? LongestPress : LongPressFrom; }

    /// What each lamp listens for, oldest press first.
    static constexpr std::array signals1Keys{Press::Short, Press::Short, Press::Short, Press::Long};
    static constexpr std::array signals2Keys{Press::Short, Press::Short, Press::Long, Press::Short};
    static constexpr std::array signals3Keys{Press::Short, Press::Long, Press::Short, Press::Short, Press::Long};
    static constexpr std::array signals4Keys{Press::Short, Press::Long, Press::Short,
                                             Press::Short, Press::Long, Press::Short};

    /// Whether the presses, oldest first, are those of the figure. A press not yet made (-1) fits none.
    static bool matches(std::span<const float> presses, std::span<const Press> figure);

    /// Which pie (its number less one) lies on each place of the table, c1 to c5: the order that opens the gates, and
    /// the two that open the flap over the third note.
    static constexpr std::array<int, PieCount> correctPlaced{3, 1, 4, 2, 0};
    static constexpr std::array<int, PieCount> correctPlacedSecret{2, 0, 4, 3, 1};
    static constexpr std::array<int, PieCount> correctPlacedSecret2{0, 2, 4, 1, 3};

    /// The balances: which pans, of `ssList`, lie on the left and which on the right. A board is solved once every pan
    /// holds a pie and both sides weigh the same.
    struct Board {
        std::array<int, 2> left;
        std::array<int, 2> right; ///< -1 where the side has a single pan.
    };
    static constexpr std::array<Board, 5> boards{{
        {{0, -1}, {1, 2}},    // s1 = s2 + s3
        {{3, 4}, {5, 6}},     // s4 + s5 = s6 + s7
        {{7, 9}, {8, -1}},    // s8 = s9 - s10
        {{10, 13}, {11, 12}}, // s11 - s12 = s13 - s14
        {{14, 16}, {15, 17}}, // s15 + s17 = s16 + s18
    }};
    /// The first pan of each board and how many it has.
    static constexpr std::array<std::array<int, 2>, 5> boardPans{{{0, 3}, {3, 4}, {7, 3}, {10, 4}, {14, 4}}};
    static constexpr int PanCount = 18;
    static bool boardHolds(int board);
    /// Whether every listed pan holds a pie.
    static bool scalesValid(std::span<const int> notZero);

    /// A swinging lamp: its turn, in turns, t seconds after it was let go.
    static constexpr float SwingReach = 0.17f, SwingPace = 4.5f, SwingDamping = 0.225f;
    static float swing(float t);
    /// While it swings wider than this, its light falls on its lens.
    static constexpr float WideSwing = 0.2f;
    /// The lamps that must swing together, and those that must rest, for the key doors: 1 swings.
    static constexpr std::array<int, 9> lightPattern{0, 0, 1, 0, 1, 0, 1, 0, 1};
    /// A whole period of the swing, in seconds; a gentle release starts that many periods further into the decay.
    static constexpr float SwingPeriod = 1.3962635f;
    static constexpr float Resting = -10000;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// One lamp of the hall: true when a release completes its figure.
    static bool handleTimedSignal(InteractionEventType type, Element* button, float& signal, std::span<float> signals,
                                  std::span<const Press> signalKeys, Element* blinkShort, Element* blinkLong);

    static inline std::array<bool, PieCount> solvedGetPies{};
    /// When the press of each key began on the application's clock, or -1 while none is held.
    static inline float signal1 = -1, signal2 = -1, signal3 = -1, signal4 = -1;
    /// The last presses of each key in seconds, oldest first; -1 where there has been none.
    static inline std::array<float, 4> signals1{-1, -1, -1, -1}, signals2{-1, -1, -1, -1};
    static inline std::array<float, 5> signals3{-1, -1, -1, -1, -1};
    static inline std::array<float, 6> signals4{-1, -1, -1, -1, -1, -1};
    /// For each swinging lamp, the time on the application's clock from which its swing is measured.
    static inline std::array<float, 9> stamps{};
    /// The pie on each place of the table, its number less one, or -1.
    static inline std::array<int, PieCount> placed{};
    /// The pie on each pan, by its number, or 0.
    static inline std::array<int, PanCount> scales{};

private:
    static void initSounds();
    static bool wayIsOpen();
    static void readPresses(InteractionEventType type);
    static void swingLamps(InteractionEventType type);
    static void takePies();
    static bool takeBack(int pie);
    static void layOnTable(int pie);
    static void layOnPans(int pie);
    static void weighBoards();
    static void moveLamps();
    static void openKeyDoors();

    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
