#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode2/34/LevelBase34.h"

#include <array>
#include <functional>

namespace tolvane {

class SaveBlock;

/// The flooded temples: a field of nine stone pillars before three temples by the river. Ten key slots before the
/// temples open their doors, each door when exactly its own slots are filled. Inside, three rings of turning stones
/// lift a key and open a hatch and a stair up to a stone ball; its beam falls on buttons on three turning columns
/// across the flooded hall, and each button raises or lowers one pillar, until the pillars make two staircases: one to
/// the door of the portal key, the other to the portal.
class Level34 : public LevelBase34 {
public:
    enum class Items { Item_Key, Item_PortalKey };

    struct Quest {
        static constexpr QuestName GetKey1{"GetKey1"}, GetKey5{"GetKey5"}, GetKey3{"GetKey3"}, GetKey4{"GetKey4"},
            OpenMiddleGate{"OpenMiddleGate"}, SolveLeftPuzzle{"SolveLeftPuzzle"}, SolveRightPuzzle{"SolveRightPuzzle"},
            AdjustStairs{"AdjustStairs"}, GetKey2{"GetKey2"}, OpenPortalKeyDoor{"OpenPortalKeyDoor"},
            GetPortalKey{"GetPortalKey"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetKey1,        Quest::GetKey5,           Quest::GetKey3,          Quest::GetKey4,
        Quest::OpenMiddleGate, Quest::SolveLeftPuzzle,   Quest::SolveRightPuzzle, Quest::AdjustStairs,
        Quest::GetKey2,        Quest::OpenPortalKeyDoor, Quest::GetPortalKey,     Quest::UsePortalKey};
    /// The quest of each key of `item_KeyList`, key 1 first.
    static constexpr QuestName keyQuests[] = {Quest::GetKey1, Quest::GetKey2, Quest::GetKey3, Quest::GetKey4,
                                              Quest::GetKey5};

    static inline const ItemTable itemKinds{
        {Items::Item_Key, "Item_Key", {0, 0, 0, -151.9f, 17, -24.9f, 35}, item_Key1},
        {Items::Item_PortalKey, "Item_PortalKey", {0, 0, 0, -31.039f, -22.468f, 117.382f, 16.305f}, item_PortalKey},
    };

    /// One way of the camera table: a tap on `target`, from the view `from` or from any view where it is none, moves to
    /// `camera` through `via`. Ways that keep their look carry the heading that the player faces between the views
    /// round the pillar field, and cut the stack back to an earlier visit.
    struct Way {
        Element** from;
        Element*& target;
        Element*& camera;
        std::vector<std::reference_wrapper<Element*>> via;
        float speed;
        bool keep;
    };
    /// Tried in order; within one tap the first move that the camera takes wins.
    static const std::vector<Way> ways;
    /// The same ways for the scene to lay out: a target that leads two ways is laid out by its first.
    static const Zooms zooms;

    /// The slots that must hold a key, slot 1 first; every other slot must be empty.
    using SlotMask = std::array<bool, 10>;
    static constexpr SlotMask middleDoorCorrect{1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    static constexpr SlotMask leftDoorCorrect{0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
    static constexpr SlotMask rightDoorCorrect{0, 0, 1, 0, 0, 1, 0, 0, 1, 1};
    static constexpr SlotMask portalKeyDoorCorrect{0, 0, 1, 1, 1, 0, 1, 1, 0, 1};
    static constexpr SlotMask secretCorrect{1, 1, 1, 0, 1, 1, 0, 0, 1, 1};

    /// Start and solution stops (eighths of a turn) of each rotation puzzle's stones, stone One first.
    static constexpr std::array<float, 3> firstRotStart{0, 0.75f, 0.5f}, secondRotStart{0, 0.75f, 0.25f},
        thirdRotStart{0, 0.7f, 0.5f};
    static constexpr std::array<int, 3> firstRotSolution{6, 2, 0}, secondRotSolution{4, 2, 7},
        thirdRotSolution{3, 6, 0};

    /// The stops (sixths of the rise) of each staircase's pillars, top step first.
    static constexpr std::array<int, 3> StairStops{6, 4, 2};
    /// Above this the pillar that carries key 2, and the one that carries note 2, stand high enough to reach.
    static constexpr float PillarReach = 0.8f;
    static constexpr float ColumnFlipTime = 2;

    static inline Hotspots hotspots8, hotspots6;
    static inline ElementList firstRot, secondRot, thirdRot, pillars, columnRotate;
    static inline std::array<bool, 10> blockSlots{};
    static inline std::array<float, 9> pillarsTargetPositions{};
    static inline bool up = false;
    static inline float numb = -1;
    static inline Element* currentCamera = nullptr;
    static inline Element* lastThingLaserHit = nullptr;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static bool CheckKeys(std::span<const bool> keyCurrent, std::span<const bool> keyCorrect);
    /// The staircases as the pillars stand: the left one to the portal key's door, the right one to the portal.
    static bool leftStairsStand();
    static bool rightStairsStand();

private:
    static void initSounds();
    static void turnTheStones(InteractionEventType type);
    static void pullTheInnerKey(InteractionEventType type);
    static void followTheWays();
    static void takeAndPlaceKeys();
    static void takeTheInnerKey();
    static void flipTheColumns();
    static void moveThePillars();
    static void adjustStairsWhenTheyStand();
    static void restTheStones();
    static void openTheDoors();
    static void solveTheRings();
    static void climbTheStairs();
    static void openDoor(Element* door, const SlotMask& mask, Element* action, std::function<void()> opened);

    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
};

} // namespace tolvane
