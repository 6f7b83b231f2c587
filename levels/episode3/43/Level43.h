#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/43/LevelBase43.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Three snowy temples on the far side of frozen inlets. Three shaped stones fit three holders on the near shore:
/// each, set in, opens the holder's door and frees its lever, and the lever pulled over raises a way of ice to one
/// temple. Each temple is shut by a gate with two levers. Inside the first two, four boards of shapes, pushed a cell at
/// a time by the buttons round their edges, open doors and the compartments that keep the square and the pentagon. The
/// ice beside the second board cracks open over a lever's missing handle, which the third temple's gate lacks; the
/// portal's key lies under the snow by the second temple, and the third temple leads to the portal. The three holders'
/// levers left half way uncover the third note.
class Level43 : public LevelBase43 {
public:
    enum class Items { Triangle, Square, Penta, Key2, PortalKey };

    struct Quest {
        static constexpr QuestName PlaceTriangle{"PlaceTriangle"}, ReachPuzzle1{"ReachPuzzle1"},
            SolvePuzzle1{"SolvePuzzle1"}, SolvePuzzle2{"SolvePuzzle2"}, PlaceSquare{"PlaceSquare"},
            ReachPuzzle3{"ReachPuzzle3"}, SolvePuzzle3{"SolvePuzzle3"}, SolvePuzzle4{"SolvePuzzle4"},
            PlacePenta{"PlacePenta"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::PlaceTriangle, Quest::ReachPuzzle1, Quest::SolvePuzzle1,
                                                  Quest::SolvePuzzle2,  Quest::PlaceSquare,  Quest::ReachPuzzle3,
                                                  Quest::SolvePuzzle3,  Quest::SolvePuzzle4, Quest::PlacePenta,
                                                  Quest::GetKey,        Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Triangle, "Triangle", {0, 0, 0, 21.963f, -81.541f, -147.201f, 16}, item_Triangle},
        {Items::Square, "Square", {0, 0, 0, 154.425f, 79.45999f, 31.75699f, 17.5f}, item_Square},
        {Items::Penta, "Penta", {0, 0, 0, -46.9f, 27.8f, -183.271f, 14.5f}, item_Penta},
        {Items::Key2, "Key2", {0, 0, 0, -3.216f, -52.681f, 22.837f, 33}, item_Key2},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 15.811f, -96.44701f, -64.701f, 18}, item_portalKey},
    };

    /// The ways from view to view. The ways across the inlets wait for their levers, the temples' halls for their
    /// gates, and the rooms behind the doors and compartments for what opens them.
    static inline const Zooms zooms{
        {rotator1Zoom, camLookTemple1, {}, 1.3f},
        {t2InsideLeftZoom, camTemple2LeftDoor, {}, 1},
        {t2OpenZoom, camt2InsideLeft, {}, 1},
        {rotator2Zoom, camLookTemple2, {}, 1.3f},
        {t2InsideRightZoom, camt2InsideRight, {}, 1},
        {t1HandleZoom, camHandle2, {}, 1},
        {note3Zoom, camNote3, {}, 1},
        {temple3InsideZoom, camPortalGo, {}, 1},
        {t3HandleZoom, camHandle3, {}, 1},
        {rotator3Zoom, camLookTemple3, {}, 1.3f},
        {temple2InsideZoom, camTemple2Inside, {}, 1},
        {temple1InsideZoom, camTemple1Inside, {}, 1},
        {temple2HZoom, camHLever, {}, 1},
        {t1InsideLeftZoom, camt1InsideLeftVia, {}, 1},
        {t1OpenZoom, camt1InsideLeft, {}, 1},
        {t1InsideRightZoom, camt1InsideRight, {camt1InsideRightVia}, 1},
        {acrossTemple1Zoom, camTemple1Door, {camTemple1AcVia1, camTemple1AcVia2, camTemple1AcVia3}, 1.5f},
        {acrossTemple2Zoom, camTemple2Base, {camTemple2AcVia1, camTemple2AcVia2, camTemple2AcVia3}, 1.45f},
        {temple2UpZoom, camTemple2Door, {camTemple2DoorVia1, camTemple2DoorVia2, camTemple2DoorVia3}, 1.4f},
        {acrossTemple3Zoom, camTemple3Door, {camTemple3AcVia1, camTemple3AcVia2, camTemple3AcVia}, 2},
    };

    /// What a cell of a shape board holds: nothing, a wall, or the sign of the one shape that may rest there.
    enum class GridMark { Empty, Wall, Circle, Triangle, Fingers, T };

    /// A board of shapes, each on a cell of a small grid. A button at the end of each column and row pushes every
    /// shape of that line one cell on, as far as the cells ahead let it; a shape that cannot go knocks against the way
    /// and comes back. A shape enters only free cells and the cell of its own sign, and the board is solved when every
    /// shape rests on its own.
    class SokobanPuzzle {
    public:
        class Shape {
        public:
            Shape(Element* element, GridMark targetMark, int x, int y)
                : x(x), y(y), targetMark(targetMark), element(element) {}
            /// Where on the board it stands, and how far it is knocked out of its cell; as a board's save holds it.
            void fields(SaveBlock& block, int width, int height);

            int x, y;
            Vec3 tempPos;
            bool wasMoved = false;
            bool isMoving = false;
            GridMark targetMark;
            Element* element;
        };

        static constexpr bool buttonAnimationOverride = false;
        /// World units a second.
        static constexpr float shapeMoveSpeed = 10;
        /// How far a blocked shape knocks against the way, in world units.
        static constexpr float shapeInvalidMoveOffset = 0.5f;
        /// A button's press runs through its value at this speed.
        static constexpr float buttonAnimationSpeed = 2;

        using Marks = std::vector<std::vector<GridMark>>;
        using Positions = std::vector<std::vector<Vec3>>;

        /// Both grids by [row][column]; each button list by its column or row.
        SokobanPuzzle(Marks initialGrid, Positions gridPositions, ElementList topButtons, ElementList botButtons,
                      ElementList leftButtons, ElementList rightButtons);

        void registerShape(Element* shapeTransform, GridMark shapeTargetMark, int x, int y);
        void process(InteractionEventType type);
        bool isSolved() const;
        void fields(SaveBlock& block);

        /// A press towards row 0 of this column; a negative count goes the other way.
        void moveColUp(int colNum, int numberOfMoves);
        void moveColDown(int colNum, int numberOfMoves) { moveColUp(colNum, -numberOfMoves); }
        /// A press towards column 0 of this row; a negative count goes the other way.
        void moveRowLeft(int rowNum, int numberOfMoves);
        void moveRowRight(int rowNum, int numberOfMoves) { moveRowLeft(rowNum, -numberOfMoves); }
        void updateShapePositions(float deltaTime);
        bool canMoveTo(const Shape& movingShape, int x, int y) const;

        std::vector<Shape> shapes;
        int width, height;
        Marks grid;
        Positions gridWorldSpacePositions;
        ElementList topButtons, botButtons, leftButtons, rightButtons;

    private:
        /// Moves every shape of one line a cell along `step`, those in front first, and knocks the rest along `bump`.
        template <class OnLine>
        void moveLine(OnLine onLine, int stepX, int stepY, Vec3 (*bumpAxis)(const Shape&), int numberOfMoves);
        void press(Element* button);
    };

    /// A shape as a board starts: its piece, its sign and its cell.
    struct ShapeStart {
        Element*& piece;
        GridMark mark;
        int x, y;
    };
    /// A board as the builders left it, which its scene draws too: the marks row by row from the top, its shapes, the
    /// buttons of its top, bottom, left and right edges by their line, and its cells' spots row by row.
    struct Board {
        int rows, columns;
        std::vector<GridMark> marks;
        std::vector<ShapeStart> shapes;
        const ElementList &top, &bottom, &left, &right, &spots;

        GridMark at(int x, int y) const { return marks[std::size_t(y * columns + x)]; }
    };
    static inline const std::array<Board, 4> boards = [] {
        using enum GridMark;
        return std::array<Board, 4>{
            Board{2,
                  2,
                  {Empty, Circle, Triangle, Empty},
                  {{p1Circle, Circle, 0, 0}, {p1Triangle, Triangle, 1, 1}},
                  p1bTopList,
                  p1bBotList,
                  p1bLeftList,
                  p1bRightList,
                  empP1spotList},
            Board{3,
                  3,
                  {Wall, Fingers, Triangle, Circle, Empty, Empty, Empty, Empty, Empty},
                  {{p2Circle, Circle, 2, 1}, {p2Triangle, Triangle, 1, 1}, {p2Fingers, Fingers, 0, 2}},
                  p2bTopList,
                  p2bBotList,
                  p2bLeftList,
                  p2bRightList,
                  empP2spotList},
            Board{4,
                  4,
                  {T, Empty, Empty, Empty, Empty, Wall, Empty, Circle, Empty, Wall, Empty, Wall, Triangle, Empty, Empty,
                   Fingers},
                  {{p3Circle, Circle, 1, 3}, {p3Triangle, Triangle, 2, 1}, {p3Fingers, Fingers, 2, 0}, {p3T, T, 3, 0}},
                  p3bTopList,
                  p3bBotList,
                  p3bLeftList,
                  p3bRightList,
                  empP3spotList},
            Board{4,
                  4,
                  {Wall, Empty, Empty, Empty, Wall, Empty, T, Empty, Empty, Empty, Circle, Fingers, Wall, Empty, Empty,
                   Triangle},
                  {{p4Circle, Circle, 3, 0}, {p4Triangle, Triangle, 2, 0}, {p4Fingers, Fingers, 1, 3}, {p4T, T, 2, 3}},
                  p4bTopList,
                  p4bBotList,
                  p4bLeftList,
                  p4bRightList,
                  empP4spotList},
        };
    }();

    /// Drag gains: a holder's lever follows the finger sideways, the first gate's levers apart, the second gate's up
    /// and down, and the inner doors upwards.
    static constexpr float ShapeLeverGain = -0.75f, GateLeverGain = 1.25f, InnerDoorGain = 0.25f;
    /// A holder's lever let go past this raises its way of ice.
    static constexpr float ShapeLeverRaisesAt = 0.9f;
    /// A gate's lever let go past this runs to its end by itself.
    static constexpr float GateLeverCatchesAt = 0.7f;
    /// An inner door let go past this opens the rest of its way.
    static constexpr float InnerDoorOpensAt = 0.7f;
    /// The three holders' levers, each left strictly within this, uncover the third note.
    static constexpr float SecretLow = 0.4f, SecretHigh = 0.6f;
    /// The third gate's levers turn with a circle of the finger, by this much a turn, and not within this many pixels
    /// of their hub.
    static constexpr float GateDialTurn = 2, GateDialDeadZone = 20;

    static inline std::optional<SokobanPuzzle> sokobanPuzzle1, sokobanPuzzle2, sokobanPuzzle3, sokobanPuzzle4;
    static inline bool startCamWasTriggered = false;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    /// The boards by their number, from 1.
    static SokobanPuzzle& board(int number);

    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

private:
    static void initSounds();
    static void buildBoards();
    static void tapSnowAndCrack();
    static void placeShapes();
    static void raiseTheIce();
    static void openTheGates();
    static void openTheInnerDoors();
    static void rewardTheBoards();
    static void uncoverTheSecret();

    /// The snow that each holder's lever shakes down from the cliff over its way of ice.
    static inline Ref<ParticleSystem> pParticlesSnowDrop, pParticlesSnowDropL, pParticlesSnowDropR;
};

} // namespace tolvane
