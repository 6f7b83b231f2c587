#pragma once

#include "levels/common/Elements.h"
#include "levels/episode2/71/LevelBase71.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The drowned temple's shaft: a lift car runs between four landings cut into a flooded well of basalt. The car carries
/// its drive lever, a dial of five signs with four rows of lamps, and two small doors. Each landing leads to the
/// builders' rooms: boards of arrow stones that give up keys, a bolt and key doors, hint levers that uncover the
/// dial's codes, and a wheel that must set three rings spinning. The last code uncovers a lever that opens the way
/// down to the portal at the bottom of the well.
class Level71 : public LevelBase71 {
public:
    enum class Items { Key1, Key2, Key3, PortalKey };

    struct Quest {
        static constexpr QuestName Puzzle1{"Puzzle1"}, Hint1{"Hint1"}, Key1{"Key1"}, Hint2{"Hint2"},
            PortalKey{"PortalKey"}, Circular{"Circular"}, Puzzle3{"Puzzle3"}, Puzzle4{"Puzzle4"}, Hint3{"Hint3"},
            SecretBasement{"SecretBasement"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::Puzzle1, Quest::Hint1,   Quest::Key1,  Quest::Hint2,          Quest::PortalKey,      Quest::Circular,
        Quest::Puzzle3, Quest::Puzzle4, Quest::Hint3, Quest::SecretBasement, Quest::PlacePortalKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -40, 270, 0, 26}, item_key1},
        {Items::Key2, "Key2", {0, 0, 0, -40, 270, 0, 26}, item_key2},
        {Items::Key3, "Key3", {0, 0, 0, -40, 270, 0, 26}, item_key3},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -129.622f, -120.151f, 87.598f, 26}, item_portalKey},
    };

    /// What an arrow stone does when it is pressed: the lamps it lights, or that it ends or starts its board.
    enum ArrowDirection : int { Up = 1, Down = 2, Left = 4, Right = 8, End = 16, Start = 32 };

    /// The three boards, row by row from the top.
    static constexpr std::array<int, 9> puzzle1{Right, Down, Down, Right, Down, Right, Start | Up, Left, End};
    static constexpr std::array<int, 16> puzzle2{Left, Right, Down, Left, Right,      Down, Up,   Down,
                                                 Down, Left,  End,  Up,   Start | Up, Up,   Left, Up};
    static constexpr std::array<int, 25> puzzle3{
        Down, Down,  Down, Right, Left, End,  Right, Right, Right, Down, Right, Left,         Down,
        Up,   Right, Down, Up,    Up,   Left, Left,  Right, Left,  Up,   Left,  Start | Left,
    };

    /// The dial: where each of its five signs stands when it is turned to the stop, in turns, and which lamp of a row
    /// shows that sign.
    static constexpr std::array<float, 5> hintPositions{0.175f, 0.34f, 0.5f, 0.67f, 0.84f};
    static constexpr std::array<int, 5> phoneHintIndexes{1, 4, 0, 3, 2};
    static constexpr float DialCatch = 0.05f;
    using Code = std::array<int, 4>;
    static constexpr Code phoneSolution1{0, 1, 0, 3}, phoneSolution2{3, 1, 1, 4}, phoneSolution3{1, 3, 0, 4},
        phoneSolutionSecret{4, 4, 4, 4};
    /// Let go, the dial runs back to its rest at this many turns a second: what once was a hundred times the frame
    /// time, per frame, at the game's fixed step.
    static constexpr float DialReturnSpeed = 100.0f / 60;
    /// The lift's pace under the lever, and as it settles on a landing, in heights a second.
    static constexpr float LiftSpeed = 0.5f, LiftSettleSpeed = 0.4f;
    /// How brightly a lamp glows once it is lit; dark, it shows its plain jade.
    static constexpr float LampGlow = ButtonGlow;

    // Level state.

    static inline bool activatedPortalLevel = false;
    static inline std::vector<int> selectedPhoneHints;
    static inline float dDoPhone = -1;
    static inline std::array<int, 7> keySlotCurrentKeys{};
    static inline float phoneStampDelay = 0;
    static inline bool phoneStampReset = true;
    static inline Hotspots hotspot4;
    static inline ElementList keyInteractionAreas, keyWorldElements;
    static inline std::array<ElementList, 4> phoneHints;
    static inline bool checkCircular = true;
    static inline float rotoauto1Rotation = 0, rotoauto2Rotation = 0, rotoauto3Rotation = 0;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The landing nearest to which the car stands.
    static int liftStop();
    /// Takes the key in a slot back into the inventory, and empties the slot.
    static void TakeItem(int currentKey);
    /// A tap on one board: true when it pressed the board's end stone.
    static bool handleArrowPuzzle(const ElementList& arrows, const ElementList& hints, std::span<const int> directions,
                                  int size);

private:
    static void initSounds();
    static void followTheWays();
    static void takeItems();
    static void portal();
    static void keySlots();
    static void openKeyDoors();
    static void returnKeys();
    static void tapBoards();

    static void driveLever(InteractionEventType type);
    static void dial(InteractionEventType type);
    static void rotor(InteractionEventType type);
    static void bolt(InteractionEventType type);
    static void hintLevers(InteractionEventType type);
    static void secretLever(InteractionEventType type);
    static void updateRotor();
    static void updateLift();
    static void updateDial();
    static void compareCodes();
};

} // namespace tolvane
