#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/131/LevelBase131.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Three plateaus over falling water, joined by three lifts. On each plateau a maze of pipe plates, exchanged two at a
/// time, lets the water through once its pipe runs from the entry below to the outlet above; the water then opens the
/// way to a door whose board of buttons hides two or three paths, drawn one after another. Behind each door a lift
/// whose panel of nine numbered buttons, exchanged like the plates, sends it up once the right numbers stand on the
/// right places. The third lift also answers a lever, once its handle is found, and then carries the fourth maze, which
/// frees the portal's key. The second note lies under a rock, the third behind a hatch on the second lift's panel that
/// another arrangement of its numbers opens.
class Level131 : public LevelBase131 {
public:
    enum class Items { Handle, PortalKey };
    /// How far a drag of the finger moves the lever and the rock.
    static constexpr float DragGain = -0.6f;

    struct Quest {
        static constexpr QuestName SolvePuzzleA{"SolvePuzzleA"}, SolvePuzzleB{"SolvePuzzleB"},
            SolvePuzzleBElevator{"SolvePuzzleBElevator"}, SolvePuzzleC{"SolvePuzzleC"}, SolvePuzzleD{"SolvePuzzleD"},
            SolvePuzzleDElevator{"SolvePuzzleDElevator"}, SolvePuzzleE{"SolvePuzzleE"}, SolvePuzzleF{"SolvePuzzleF"},
            SolvePuzzleFElevator{"SolvePuzzleFElevator"}, GetHandle{"GetHandle"}, PlaceHandle{"PlaceHandle"},
            SolvePuzzleG_GetPortalKey{"SolvePuzzleG-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePuzzleA,  Quest::SolvePuzzleB, Quest::SolvePuzzleBElevator,
        Quest::SolvePuzzleC,  Quest::SolvePuzzleD, Quest::SolvePuzzleDElevator,
        Quest::SolvePuzzleE,  Quest::SolvePuzzleF, Quest::SolvePuzzleFElevator,
        Quest::GetHandle,     Quest::PlaceHandle,  Quest::SolvePuzzleG_GetPortalKey,
        Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Handle, "Handle", {-0.2f, -0.46f, 0, 244, -90, -37, 12.5f}, leverHandlePickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 8}, portalKeyPickUp},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {zoomPlateau00, camPlateau00},
        {zoomA, camA},
        {zoomBdoor, camBdoor},
        {zoomBroom, camBroom},
        {zoomBlift, camBlift},
        {zoomC, camC},
        {zoomDdoor, camDdoor},
        {zoomDroom, camDroom},
        {zoomDlift, camDlift},
        {zoomE, camE},
        {zoomFdoor, camFdoor},
        {zoomFlever, camFlever},
        {zoomFlift, camFlift},
        {zoomG, camG},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}},
    };

    // The pipe mazes. The kind of each plate: a bent pipe (0), a straight one (1), or none (-1).
    static constexpr int Bent = 0, Straight = 1;
    static constexpr std::array<int, 6> APuzzleValues{0, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 8> CPuzzleValues{0, 0, 0, 0, 0, 0, 1, -1};
    static constexpr std::array<int, 12> EPuzzleValues{0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0};
    static constexpr std::array<int, 24> GPuzzleValues{1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1,
                                                       0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0};
    /// Where each plate starts, and its quarter turns.
    static constexpr std::array<int, 6> AStartPlaces{4, 3, 5, 1, 0, 2}, AStartTurns{0, 2, 3, 1, 0, 2};
    static constexpr std::array<int, 8> CStartPlaces{4, 3, 5, 1, 6, 2, 0, 7}, CStartTurns{0, 1, 2, 3, 3, 2, 1, 0};
    static constexpr std::array<int, 12> EStartPlaces{10, 3, 7, 1, 6, 11, 0, 5, 8, 9, 4, 2},
        EStartTurns{0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3};
    static constexpr std::array<int, 24> GStartPlaces{10, 20, 14, 23, 21, 11, 18, 5,  8, 9, 4,  2,
                                                      12, 13, 7,  15, 16, 17, 0,  19, 3, 6, 22, 1},
        GStartTurns{3, 0, 1, 2, 0, 0, 1, 1, 3, 2, 1, 0, 0, 1, 1, 0, 3, 1, 3, 2, 1, 2, 1, 2};
    /// The places that turn a plate a quarter as it arrives on them.
    static constexpr std::array<int, 1> CTurningPlaces{7};
    static constexpr std::array<int, 2> ETurningPlaces{3, 8}, GTurningPlaces{20, 23};

    /// One maze: its plates, their kinds, places and turns, its shape and the columns by which the water enters below
    /// and leaves above; the fourth has two pipes, the second pair -1 in the others.
    struct Maze {
        ElementList& plates;
        std::span<const int> values;
        std::span<int> places, turns;
        int rows, columns;
        int entry, exit, entry2, exit2;
        std::span<const int> turningPlaces;
        /// Stamped once the maze is solved: its mark of having given its reward.
        Element*& solvedMark;
    };
    static const Maze mazes[4];
    enum MazeName { MazeA, MazeC, MazeE, MazeG };

    // The lifts' panels: the number each button shows, and the number each place wants, -1 for any.
    static constexpr std::array<int, 9> BElevatorPuzzleValues{4, 5, 4, 5, 2, 0, 4, 2, 3},
        DElevatorPuzzleValues{0, 1, 4, 3, 5, 2, 5, 4, 4}, FElevatorPuzzleValues{4, 2, 4, 0, 5, 0, 2, 1, 5};
    static constexpr std::array<int, 9> BElevatorPuzzleCorrect{-1, 0, -1, -1, 4, -1, -1, 4, -1},
        DElevatorPuzzleCorrect{-1, 0, -1, -1, 1, -1, -1, 3, -1},
        FElevatorPuzzleCorrect{-1, 0, -1, -1, 4, -1, -1, 0, -1};
    /// The second lift's numbers that open the hatch over the third note.
    static constexpr std::array<int, 9> noteValuesCorrect{2, 5, 3, 4, -1, 4, 1, 5, 0};

    /// One lift: what carries it, its panel, its flag of having set off upward, its views and its quest.
    struct Lift {
        Element*& car;
        ElementList& buttons;
        std::span<const int> values, code;
        std::span<int> places;
        bool& arriving;
        Element*& inside;
        /// Pushed when it arrives at the top; the third lift leaves the player in it.
        Element** top;
        QuestName quest;
    };
    static const Lift lifts[3];
    enum LiftName { LiftB, LiftD, LiftF };

    // The doors' boards: the paths that each hides, and the two buttons that each line joins. The second and third
    // boards are grids, of 4 rows of 3 buttons and 5 rows of 4, whose lines run row by row: those along the row, then
    // those down to the next.
    using Paths = std::vector<std::vector<int>>;
    using LineEnd = std::array<int, 2>;
    static inline const Paths BPuzzleCorrect{{0, 3, 5, 6}, {1, 2, 4, 7}};
    static constexpr std::array<LineEnd, 6> BPuzzleLines{{{1, 2}, {0, 3}, {2, 4}, {3, 5}, {4, 7}, {5, 6}}};
    static inline const Paths DPuzzleCorrect{{2, 1, 0, 3, 6, 7, 8}, {9, 10, 11}, {4, 5}};
    static constexpr std::array<LineEnd, 17> DPuzzleLines{{{0, 1},
                                                           {1, 2},
                                                           {0, 3},
                                                           {1, 4},
                                                           {2, 5},
                                                           {3, 4},
                                                           {4, 5},
                                                           {3, 6},
                                                           {4, 7},
                                                           {5, 8},
                                                           {6, 7},
                                                           {7, 8},
                                                           {6, 9},
                                                           {7, 10},
                                                           {8, 11},
                                                           {9, 10},
                                                           {10, 11}}};
    static inline const Paths FPuzzleCorrect{
        {4, 0, 1, 2, 3}, {12, 13, 14, 10}, {8, 9, 5, 6, 7, 11, 15, 19, 18, 17, 16}};
    static constexpr std::array<LineEnd, 31> FPuzzleLines{
        {{0, 1},   {1, 2},   {2, 3},   {0, 4},   {1, 5},   {2, 6},   {3, 7},   {4, 5},   {5, 6},   {6, 7},   {4, 8},
         {5, 9},   {6, 10},  {7, 11},  {8, 9},   {9, 10},  {10, 11}, {8, 12},  {9, 13},  {10, 14}, {11, 15}, {12, 13},
         {13, 14}, {14, 15}, {12, 16}, {13, 17}, {14, 18}, {15, 19}, {16, 17}, {17, 18}, {18, 19}}};

    /// One door's board: its buttons and lines, its paths, how far each is drawn and from which end, the button
    /// pressed last, and the door with what it opens.
    struct LineBoard {
        ElementList& buttons;
        ElementList& lines;
        std::span<const LineEnd> lineEnds;
        const Paths& paths;
        std::span<int> current, direction;
        int& lastIndex;
        Element*& door;
        Element*& opens;
        QuestName quest;
    };
    static const LineBoard boards[3];
    enum BoardName { BoardB, BoardD, BoardF };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, and where the plates stand.
    static void arrange();

    /// Whether a pipe runs from the entry column below the last row to the exit column above the first.
    static bool IsMazeSolved(std::span<const int> squarePuzzleCurrent, std::span<const int> squareValues,
                             std::span<const int> squareRotations, int rowsNum, int colsNum, int startColumnIndex,
                             int exitColumnIndex);
    static bool isSolved(const Maze& maze);
    /// The local turn toward which a plate of the maze goes, by its turns.
    static Vec3 restTurn(MazeName maze, int plate);
    /// The same for a plate of this kind and these turns.
    static Vec3 restTurn(MazeName maze, int kind, int turns);
    /// Whether the buttons on the places that the table names show its numbers.
    static bool showsNumbers(const Lift& lift, std::span<const int> wanted);
    static bool atAnEnd(const Element* car);
    static bool isComplete(const LineBoard& board, int path) {
        return board.current[std::size_t(path)] == -1 && board.direction[std::size_t(path)] != 0;
    }

    static inline Hotspots hotspots1;
    /// As an exchange ends, a plate that has come onto a turning place turns a quarter.
    static void turnArrivals(Element* picked, Element* partner);
    /// One exchange for the plates of the four mazes and the buttons of the three panels. The two glide in the world
    /// and hop off their board toward its face, the picked one twice as far, for a little over half a second.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 2,
         .lift = {.direction = {1, 0, 1}, .picked = 1, .partner = 0.5f},
         .finished = [](Element* picked, Element* partner) { turnArrivals(picked, partner); }}};

    static inline std::array<int, 6> APuzzleCurrent{}, APuzzleCurrentRot{};
    static inline std::array<int, 8> CPuzzleCurrent{}, CPuzzleCurrentRot{};
    static inline std::array<int, 12> EPuzzleCurrent{}, EPuzzleCurrentRot{};
    static inline std::array<int, 24> GPuzzleCurrent{}, GPuzzleCurrentRot{};
    static inline std::array<int, 9> BElevatorPuzzleCurrent{}, DElevatorPuzzleCurrent{}, FElevatorPuzzleCurrent{};
    static inline bool BElevatorCamSwap = false, DElevatorCamSwap = false, FElevatorCamSwap = false;
    static inline std::array<int, 2> BPuzzleCurrent{}, BPuzzleDirection{};
    static inline int BPuzzleLastIndex = -1;
    static inline std::array<int, 3> DPuzzleCurrent{}, DPuzzleDirection{};
    static inline int DPuzzleLastIndex = -1;
    static inline std::array<int, 3> FPuzzleCurrent{}, FPuzzleDirection{};
    static inline int FPuzzleLastIndex = -1;

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void takeAndPlaceItems();
    static void tapPlatesAndButtons();
    static void pressLineButtons(const LineBoard& board);
    static void clearBoard(const LineBoard& board);

    static void dragLever(InteractionEventType type);
    static void dragRock(InteractionEventType type);

    static void updateMazes();
    static void rideLift(LiftName which);
    static void bringHome(LiftName which);
    static void updateLever();
    static void updateRock();
    static void openNoteHatch();
};

} // namespace tolvane
