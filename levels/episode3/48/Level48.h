#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/48/LevelBase48.h"
#include "puzzles/ShapesPuzzle.h"
#include "puzzles/TetrisPuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A snowbound stronghold of the builders on the coast: two keeps of slate, a lift house over a basement, a tower
/// sunk in the snow between them and a gate of two wings before the portal. Five boards of tiles, counted by the studs
/// beside their rows and columns, open the left keep's doors up to its roof, where the last gives a gear; five boards
/// of bricks open the lift house, lift the basement's cover off a lever that raises the sunken tower, and open the
/// gate from the tower's two faces. Snow heaps hide a plank for the keep's broken stairs, a key opens the lift's
/// middle door, and four drums in the basement raise the portal key. The lift's lever held at the top for five
/// seconds, with the middle gear in place, slides the cover off the third note.
class Level48 : public LevelBase48 {
public:
    enum class Items { Plank, Gear, PortalKey, Key };

    struct Quest {
        static constexpr QuestName PickUpPlank{"PickUpPlank"}, SolvePuzzle1{"SolvePuzzle1"},
            SolvePuzzle2{"SolvePuzzle2"}, PlacePlank{"PlacePlank"}, SolvePuzzle3{"SolvePuzzle3"},
            SolvePuzzle4{"SolvePuzzle4"}, SolvePuzzle5TakeGear{"SolvePuzzle5TakeGear"}, SolveTetris1{"SolveTetris1"},
            PlaceGear{"PlaceGear"}, SolveTetris2{"SolveTetris2"}, SolveTetris3{"SolveTetris3"},
            PullHandlePlaceKey{"PullHandlePlaceKey"}, SolveCypherTakeKey{"SolveCypherTakeKey"},
            SolveTetrisLeft{"SolveTetrisLeft"}, SolveTetrisRight{"SolveTetrisRight"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::PickUpPlank,        Quest::SolvePuzzle1,    Quest::SolvePuzzle2,         Quest::PlacePlank,
        Quest::SolvePuzzle3,       Quest::SolvePuzzle4,    Quest::SolvePuzzle5TakeGear, Quest::SolveTetris1,
        Quest::PlaceGear,          Quest::SolveTetris2,    Quest::SolveTetris3,         Quest::PullHandlePlaceKey,
        Quest::SolveCypherTakeKey, Quest::SolveTetrisLeft, Quest::SolveTetrisRight,     Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Plank, "Plank", {0, 0, 0, -88.8f, -0.6f, -37.9f, 3}, item_Plank},
        {Items::Gear, "Gear", {0, 0, 0, 0, -2.2f, -44.1f, 9}, item_GearPickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 35.8f, -111.7f, -97.8f, 14}, item_PortalKeyPickup},
        {Items::Key, "Key", {0, 0, 0, -59.5f, 223.34f, -67.8f, 15}, item_Key},
    };

    /// The ways from view to view. The sunken tower's two ways lead to its faces once it has risen, and before that
    /// only to the brink of its pit (`towerPitWays`).
    static inline const Zooms zooms{
        {zoomMain, camStart, {camStartVia2}, 3},
        {plankZoom, camPlank, {}, 2},
        {goUpLeftZoom, camUp3, {camUp1, camUp2}, 3},
        {rightHelpZoom, camDoorRight, {}, 3},
        {letHelpZoom, camPuzzle1, {}, 3},
        {goUpRightZoom, camRightVia2, {camRightVia0, camRightVia1}, 4},
        {leftTowerDoorZoom, camPuzzle2, {camTowerDoor1Via}, 3},
        {floor1Zoom, camStairsBroken, {camStairsBrokenVia}, 3},
        {afterPlankZoom, camPuzzle3, {camDoor2InsideVia1, camDoor2InsideVia2}, 3},
        {towerUpZoom, camTop, {camIceVia1, camIceVia2, camIceVia3}, 3},
        {upLeftZoom, camPuzzle4, {}, 1},
        {upMiddleZoom, camGear, {}, 1},
        {upRightZoom, camPuzzle5, {}, 1},
        {goLiftZoom, camElevator, {camDoorRightVia1, camDoorRightVia12, camDoorRightVia2}, 3},
        {basemenMiddletZoom, camMiddleBasement, {camViaLever}, 1},
        {keyLockerZoom, camLeftbasement, {}, 1},
        {keyLockerRightZoom, camRightbasement, {}, 1},
        {basementZoom, camBasement, {camViaBasement}, 1.5f},
        {badementMiddleZoom, camBasementMid, {}, 1},
        {basementLeftZoom, camTetris2, {}, 1},
        {basementRightZoom, camTetris3, {}, 1},
        {towerLeftZoom, camLeftLever, {camLeftVia1, camLeftVia2, camLeftVia3}, 3},
        {towerRightZoom, camRightlever, {camRightViaUp1, camRightViaUp2, camRightViaUp3}, 3},
        {portalZoom, camPortal, {}, 2.5f},
    };
    static inline const Zooms towerPitWays{
        {towerLeftZoom, camLeftVia3, {camLeftVia1, camLeftVia2}, 3},
        {towerRightZoom, camRightViaUp3, {camRightViaUp1, camRightViaUp2}, 3},
    };

    /// A board of tiles: its cells row by row, and for each row and each column the studs on either side, one for each
    /// tile that the line must have pressed. A line without studs may have any number. The first board has no studs
    /// over or under its columns at all.
    using Studs = std::vector<std::vector<Element**>>;
    struct TileBoard {
        int size;
        ElementList* cells;
        Studs top, bottom, left, right;
        bool hasColumnStuds = true;
    };
    static const std::array<TileBoard, 5> tileBoards;

    /// A board of bricks: nodes row by row, and for each brick its element, its handle if it slides, the probes that
    /// stop it turning into another, and the cells that it covers, its pivot first; the bricks together must cover the
    /// solution's cells. A cell is (column, row) from the top left.
    struct Brick {
        Element** brick;
        Element** handle;
        std::vector<Element**> probes;
        std::vector<Cell> cells;
    };
    struct BrickBoard {
        int size;
        ElementList* nodes;
        std::vector<Brick> bricks;
        std::vector<Cell> solution;
    };
    static const std::array<BrickBoard, 5> brickBoards;

    /// The stops at which the four drums of the basement raise the portal key, of their nine.
    static constexpr std::array<int, 4> cypherCode{6, 7, 4, 1};
    /// How long the lift's lever must be held at the top of its travel.
    static constexpr float SecretHold = 5;
    static constexpr float LiftSpeed = 0.2f, GearSpeed = 0.4f;

    static inline Hotspots hotspots3, hotspots7, hotspots8, hotspots9;
    static inline std::optional<ShapesPuzzle> shapePuzzle1, shapePuzzle2, shapePuzzle3, shapePuzzle4, shapePuzzle5;
    static inline std::optional<TetrisPuzzle> tetrisPuzzle1, tetrisPuzzle2, tetrisPuzzle3, tetrisPuzzle4, tetrisPuzzle5;
    /// Where the bricks of each board rest, which its board changes in place.
    static inline std::array<Grid<Cell>, 5> brickCells;
    static inline bool rotatorKey1HintClicked = false, rotatorKey2HintClicked = false, rotatorKey3HintClicked = false,
                       rotatorKey4HintClicked = false;
    static inline float timeGoingLeftLever = 0;

    static ShapesPuzzle& shapePuzzle(int index);
    static TetrisPuzzle& tetrisPuzzle(int index);
    static bool& dialTouched(int index);

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

private:
    static void initBoards();
    static void initSounds();
    static void tapItems();
    static void tapSnow();
    static void dragLift(bool commit);
    static void openWhatBoardsSolve();
    static void liftTheBasementCover();
    static void keepToTheLift();
    static void springBack();
    static void readTheCypher();
    static void openTheGate();
};

} // namespace tolvane
