#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/50/LevelBase50.h"
#include "puzzles/MultiMovePuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A hall of seven doors on the frozen coast. The first door is pulled down by hand; each of the others opens to keys
/// set in its slots, and gives them back once it stands open, so that three keys open them all. Behind the doors four
/// boards of stones that move together give the keys and the portal's key. Up the ladders behind the two lower doors,
/// two lasers wait for keys of their own; aimed at the relays high in the hall, they light the two receivers on the
/// columns, which turn their beams onto the laser door before the third board or onto the floor stones before the
/// portal's door. The portal's key, held over the drift in the middle of the hall, melts it down to the third note.
class Level50 : public LevelBase50 {
public:
    enum class Items { Key1, Key2, Key3, PortalKey };

    struct Quest {
        static constexpr QuestName TakeKey1{"TakeKey1"}, TakeKey2{"TakeKey2"}, OpenLaserDoor{"OpenLaserDoor"},
            TakeKey3{"TakeKey3"}, TakePortalKey{"TakePortalKey"}, OpenPortalDoor{"OpenPortalDoor"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::TakeKey1, Quest::TakeKey2,      Quest::OpenLaserDoor,
                                                  Quest::TakeKey3, Quest::TakePortalKey, Quest::OpenPortalDoor,
                                                  Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -117.47f, 48.5f, -69.1f, 20}, item_Key1},
        {Items::Key2, "Key2", {0, 0, 0, -117.47f, 48.5f, -69.1f, 20}, item_Key2},
        {Items::Key3, "Key3", {0, 0, 0, -117.47f, 48.5f, -69.1f, 20}, item_Key3},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29.746f, 92.742f, -144.399f, 23}, item_portalKey},
    };

    /// Every way of the hall, each from the view in which its target is touched. The ladders are climbed by their
    /// rungs.
    static inline const Zooms zooms{
        {leftZoom, camDoorLeft, {}, 1.6f},
        {leftBottomZoom, camDoorLeftDown, {}, 1.6f},
        {leftTopZoom, camDoorLeftTop, {}, 1.6f},
        {topRightZoom, camDoorRightTop, {}, 1.5f},
        {rightZoom, camDoorRight, {}, 1.6f},
        {rightBottomZoom, camDoorRightDown, {}, 1.6f},
        {leftBottomInsideZoom, camLaddersLeft, {}, 1},
        {rightBottomInsideZoom, camLaddersRight, {}, 1},
        {leftTopReciverZoom, camLaserLeftControl, {}, 1},
        {rightTopReciverZoom, camLaserRightControl, {}, 1},
        {leftTopLaserZoom, camLeftLaser, {}, 1},
        {rightTopLaserZoom, camRightLaser, {}, 1},
        {leftZoomInside, camPuzzle1, {}, 1},
        {leftTopInsideZoom, camPuzzle2, {}, 1},
        {rightZoomInside, camPuzzle3, {}, 1},
        {rightTopBottomInsideZoom, camPuzzle4, {}, 1},
        {leftBottomLaddersZoom, camLaddersLeftVia3, {camLaddersLeftVia1, camLaddersLeftVia2}, 0.6f},
        {rightBottomLaddersZoom, camLaddersRightVia3, {camLaddersRightVia1, camLaddersRightVia2}, 0.6f},
        {portalZoom, camPortal, {}, 1},
    };

    /// The twelve key slots: the place tapped, the key shown in it, and which door or laser it serves.
    static constexpr int SlotCount = 12, NoKey = -1;
    static constexpr std::array<int, 2> LeftLaserSlots{9, 10};
    static constexpr int RightLaserSlot = 11;
    /// The slots of each door, and the door, the way behind it and the places tapped, in the order of the doors.
    struct SlotDoor {
        std::vector<int> slots;
        Element*& door;
        Element*& zoom;
    };
    static inline const std::vector<SlotDoor> slotDoors{
        {{0}, doorTopLeft, leftTopInsideZoom},
        {{1, 2}, doorLeftBottom, leftBottomInsideZoom},
        {{3, 4, 5}, doorRightBottom, rightBottomInsideZoom},
        {{6, 7, 8}, doorTopRight, rightTopBottomInsideZoom},
    };

    /// A board, its door, and the item that its solving frees.
    struct Board {
        std::optional<MultiMovePuzzle>& puzzle;
        Element*& door;
        Element*& item;
        Items kind;
        QuestName quest;
    };

    /// The boards' cells, [row][column]: 0 open, 1 a wall, 2 a dot for a stone to rest on.
    static inline const Grid<int> Board1{{0, 0, 2}, {0, 1, 0}, {0, 0, 0}};
    static inline const Grid<int> Board2{{0, 0, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    static inline const Grid<int> Board3{
        {0, 1, 0, 0, 2}, {0, 0, 0, 1, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}};
    static inline const Grid<int> Board4{
        {0, 0, 0, 1, 2}, {2, 0, 0, 0, 0}, {0, 1, 2, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}};
    /// Where each board's stones start, {column, row}.
    static inline const std::vector<Cell> Stones1{{0, 2}}, Stones2{{0, 3}, {3, 3}}, Stones3{{3, 4}, {0, 0}},
        Stones4{{0, 0}, {3, 1}, {2, 4}};

    /// An emitter lights its relay while its value is within `EmitterReach` of `EmitterAim`.
    static constexpr float EmitterAim = 0.3f, EmitterReach = 0.05f;
    /// A receiver at the laser door's stop, or at the floor stones' stop.
    static constexpr float LaserDoorStop = 0.5f, FloorStop = 1;
    /// Levers and the first door follow the finger up and down by this much; that door opens once let go above
    /// `DoorLeftOpensAbove`.
    static constexpr float DragGain = 0.5f, DoorLeftOpensAbove = 0.75f;
    /// The floor stones have risen far enough to take a beam.
    static constexpr float FloorStoneRisen = 0.1f;
    /// The portal's door rises this far while only one side is lit.
    static constexpr float PortalDoorAjar = 0.25f;

    static inline Ref<SceneObject> portalEffect;
    static inline bool startCamWasTriggered = false, laserDoorActionCamShown = false, lasersWereOnForOneFrame = false,
                       laserTurnedOnAtStart = false, qSmallCheck = false, qBigChecK = false;
    static inline std::array<Element*, SlotCount> keyInteractionAreas{}, keyWorldElements{};
    static inline std::array<int, SlotCount> keySlotCurrentKeys{};
    static inline float laserReceiverSnapSpeed = 0.75f;
    static inline std::optional<MultiMovePuzzle> multiMovePuzzle1, multiMovePuzzle2, multiMovePuzzle3, multiMovePuzzle4;
    static inline bool leftPortalDoorCameraShown = false, rightPortalDoorCameraShown = false;
    static inline const Hotspots laserReceiverHotspots3 = regularHotspots(2),
                                 laserReceiverHotspots2 = regularHotspots(1);

    static PortalEnding portalEnding();
    static void init();
    /// All that the start sets up once the scene is bound.
    static void build();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void onDrag(InteractionEventType type);
    static void fields(SaveBlock& block);

    static std::array<Board, 4> boards();
    /// Whether every slot of the list holds a key.
    static bool filled(const std::vector<int>& slots);

private:
    /// Made as the place starts, so that a frame does not build its list of lit things anew.
    static inline PortalEnding portal;
    static void buildBoards();
    static void initSounds();
    static void initMovement();

    static void takeItems();
    static void useKeySlots();
    static void openSlotDoors();
    static void switchEmitters();
    static void meltTheDrift();
    static void TakeItem(int currentKey);

    static void flashLasersAtStart();
    static void openSolvedBoards();
    static void lightRelays();
    static void settleReceivers();
    static void openLaserDoor();
    static void openPortalDoor();
    static void showPortalDoorFrom();
    static void giveKeysBack();
    static void pulseFlame();
};

} // namespace tolvane
