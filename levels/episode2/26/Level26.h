#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/26/LevelBase26.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// The sunken temple, half under the forest's water. Two pump banks drain the side chambers, where the stone cube and
/// a cylinder lie; stood on the front door's board of 7 x 7 stones they raise the figure that opens it. Inside, a
/// second board opens the round door to the ladders and, with another figure, wakes a ring of light that the symbols
/// in the floor turn, step by step, until the lid over the portal key lifts. A last bank of four pumps drains the
/// stair to the portal. Two further figures on the inner board open the casket of the third note.
class Level26 : public LevelBase26 {
public:
    enum class Items { Cube, Cylinder, Cylinder2, Key };

    struct Quest {
        static constexpr QuestName LeftPumpPuzzle{"LeftPumpPuzzle"}, GetCylinder{"GetCylinder"},
            RightPumpPuzzle{"RightPumpPuzzle"}, GetCube{"GetCube"}, OpenTempleDoor{"OpenTempleDoor"},
            OpenTempleDoor2{"OpenTempleDoor2"}, GetCylinder2{"GetCylinder2"}, TurnOnLight{"TurnOnLight"},
            GetPortalKey{"GetPortalKey"}, OpenPortalDoor{"OpenPortalDoor"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::LeftPumpPuzzle, Quest::GetCylinder,    Quest::RightPumpPuzzle,
                                                  Quest::GetCube,        Quest::OpenTempleDoor, Quest::OpenTempleDoor2,
                                                  Quest::GetCylinder2,   Quest::TurnOnLight,    Quest::GetPortalKey,
                                                  Quest::OpenPortalDoor, Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Cube, "Cube", {0, 0, 0, 554.73f, -445.9f, 35.1f, 40}, item_buttonCube},
        {Items::Cylinder, "Cylinder", {0, 0, 0, -28.3f, 203.48f, -28.64f, 40}, item_buttonCyl},
        {Items::Cylinder2, "Cylinder2", {0, 0, 0, -28.3f, 203.48f, -28.64f, 40}, item_buttonCyl2},
        {Items::Key, "Key", {-0.013f, 0.011f, 0, -29.612f, -34.187f, -65.027f, 15}, item_portalKey},
    };

    /// The temple middle's own zoom steps back when it is tapped from the middle itself; the logic does that before
    /// the table is followed.
    static inline const Zooms zooms{
        {doorLeftZoom, camDoorLeft, {}, 1},
        {doorRightZoom, camDoorRight, {}, 1.5f},
        {doorLeftInsideZoom, camDoorLeftInside, {}, 1},
        {doorLeftInsideItemZoom, camDoorLeftInsideItem, {}, 1},
        {doorRightInsideZoom, camDoorRightInside, {camDoorRightInsideVia1}, 0.8f},
        {frontDoorZoom, camFrontDoor, {}, 1},
        {templeEnterZoom, camTempleEnter, {}, 1},
        {hintLeftZoom, camLeftHint, {}, 1},
        {insideHintLeft, camInsideHintLeft, {}, 1},
        {insideHintRight, camInsideHintRight, {}, 1},
        {templeRightPuzzleA2Zoom, camTempleRightPuzzleA2, {}, 1},
        {templeMiddleZoom, camTempleMiddle, {}, 1},
        {templeLaddersZoom, camTempleLadders, {camTempleLaddersVia0, camTempleLaddersVia1}, 1.5f},
        {templeUpEnterZoom, camTempleUpEnter, {}, 1},
    };

    // The pumps

    /// A press lifts its slider this far above where it stands.
    static constexpr float pumpMove = 0.25f;
    /// A slider that has reached the height it was lifted to sinks back this much a second.
    static constexpr float PumpDecay = 0.1f;
    /// Each bank's windows, one per slider, both ends included: the marks on the gauges beside the sliders.
    static constexpr std::array<float, 2> slidersACorrectMins{0.6f, 0.6f}, slidersACorrectMaxes{0.97f, 0.97f};
    static constexpr std::array<float, 2> slidersBCorrectMins{0.77f, 0.41f}, slidersBCorrectMaxes{0.96f, 0.52f};
    static constexpr std::array<float, 4> slidersCCorrectMins{0.3f, 0.46f, 0.46f, 0.85f},
        slidersCCorrectMaxes{0.57f, 0.75f, 0.75f, 1.0f};

    /// The height each slider was last lifted to, and whether it has got there since its last press.
    static inline std::array<float, 2> slidersACurrentTarget{}, slidersBCurrentTarget{};
    static inline std::array<float, 4> slidersCCurrentTarget{};
    static inline std::array<bool, 2> slidersATargetReached{}, slidersBTargetReached{};
    static inline std::array<bool, 4> slidersCTargetReached{};

    /// One frame of a bank: each slider rises to its target, or sinks once it has reached it. Returns how many stood
    /// in their windows as the frame began.
    static int ProcessPumpPuzzle(std::span<Element* const> sliders, std::span<const float> mins,
                                 std::span<const float> maxes, std::span<float> targets, std::span<bool> reached,
                                 float decaySpeed);

    // The stone boards

    static constexpr int BoardSide = 7, BoardCells = BoardSide * BoardSide;
    /// A cell holds -1 or the item id of the piece that stands on it.
    using Slots = std::array<int, BoardCells>;
    using Positions = std::array<Vec3, BoardCells>;
    using Area = std::array<int, BoardCells>;
    static constexpr int NoPiece = -1;
    /// A piece raises the stones within this reach: the cube a square, a cylinder a diamond.
    static constexpr int EnhanceRadius = 1;

    /// The figures, as the cells that stand raised: the front door's, the round door's, the light's, and the two of
    /// the casket.
    static constexpr int correctIndexesA1[] = {0,  1,  2,  3,  4,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 21,
                                               22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40, 46};
    static constexpr int correctIndexesA2[] = {8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 22, 23, 24,
                                               25, 26, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40, 45};
    static constexpr int correctIndexesA3[] = {0,  1,  2,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 22, 23, 24,
                                               25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 46, 47, 48};
    static constexpr int correctIndicesSecret1[] = {9,  11, 15, 16, 17, 18, 19, 21, 22, 23, 24,
                                                    25, 26, 27, 29, 30, 31, 32, 33, 37, 39};
    static constexpr int correctIndicesSecret2[] = {3,  9,  10, 11, 15, 16, 17, 18, 19, 23, 24,
                                                    25, 29, 30, 31, 32, 33, 37, 38, 39, 45};

    static inline Slots buttonSlotsA1{}, buttonSlotsA2{}, invertMarkedSlotsA2{};
    static inline Positions buttonsA1OriginalPositions{}, buttonsA2OriginalPositions{};
    /// The cell whose piece is held under the finger, on either board; -1 for none.
    static inline int draggingIndex = -1;

    /// The stones that a piece raises from its cell: 1 within its reach, 0 elsewhere; nothing for an empty cell.
    static Area CalculateChangeIndexes(int targetIndex, int buttonSlotsLength, int buttonSlotItem, int enhanceRadius);
    static void StampButtons(std::span<Element* const> buttons, const Area& changeIndexes, const Slots& slots,
                             float direction);
    /// Sinks every stone, then raises those that the pieces on the board reach.
    static void ProcessBoardPuzzle(std::span<Element* const> buttons, const Slots& slots);
    /// Whether the stones have come to rest on exactly this figure, with no piece held.
    static bool CheckIfButtonsAreSolved(std::span<Element* const> buttons, std::span<const int> mask);
    /// The piece and its carrier for the content of a cell; none for an empty one.
    static void getBoardElement(const Slots& slots, int index, Element*& element, Element*& elementEmp);
    static void ProcessBoardPuzzleInput(std::span<Element* const> buttons, Slots& slots, const Positions& positions);
    static void dragBoardPuzzle(InteractionEventType type, std::span<Element* const> buttons, Slots& slots,
                                const Positions& positions);

    // The light ring

    static inline bool rotateEnabled = false;
    /// The floor's symbols by their numbers: those pressed in turn, and those that always spring back.
    static constexpr int SymbolOrder[] = {5, 6, 8, 1, 3}, SymbolsOther[] = {2, 4, 7};
    static inline std::array<Element*, 5> buttonSequence{};
    static inline std::array<Element*, 3> buttonOther{};
    static inline int currentButtonSequence = 0;
    /// Where the ring turns to after each accepted symbol, and the windows in which each of its five lights shows.
    static constexpr float lightCurrentsToShine[] = {0, 0.12f, 0.36f, 0.48f, 0.73f};
    static constexpr float lightAnimMins[] = {0.93f, 0.08f, 0.32f, 0.44f, 0.7f};
    static constexpr float lightAnimMaxes[] = {0.04f, 0.16f, 0.4f, 0.52f, 0.76f};
    /// The ring turns this much of a full turn a second.
    static constexpr float RingSpeed = 1.0f / 6;
    /// Whether the ring's value shows light i; the first light's window wraps past a full turn.
    static bool lightShows(int light, float ring);

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void pressPumps(const Element* view);
    static void runPumps();
    static void pickUpPiece(Element* piece, Items item, QuestName quest);
    static void openFrontDoor();
    static void openRoundDoor();
    static void openCasket();
    static void pressFloorSymbols();
    static void turnLightRing();
    static void placeTheKey();
    static void tapCell(std::span<Element* const> buttons, Slots& slots, const Positions& positions, int cell);
    static bool takeBack(Slots& slots, int cell, std::span<Element* const> buttons);
    static void place(Slots& slots, int cell, int piece, std::span<Element* const> buttons, const Positions& positions);
    static void moveCarrier(Element* carrier, int cell, std::span<Element* const> buttons, const Positions& positions);

    /// The cell on which the touch under way took hold of a piece; -1 while no touch holds one.
    static inline int heldFrom = -1;
    static inline std::array<Ref<ParticleSystem>, 4> pParticlesSand;
    static inline std::array<Ref<ParticleSystem>, 5> lightParticles;
};

} // namespace tolvane
