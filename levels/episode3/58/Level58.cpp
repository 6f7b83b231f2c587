/*
 * Runs a level in which laser boards, drag boards and turnable beams open the way to one another
 * and at last to a portal. Constant plans describe the boards, and the init functions turn them
 * into puzzles by composing element names and looking them up among the level's bindings. Events
 * go to the puzzles, drags move levers, setters and the temple door, and taps move the camera and
 * use keys. onUpdate then polls the outcome each frame and opens doors and bridges; a stamp on the
 * opened element usually records that the step is done. init must run before events, updates or
 * saving, since the puzzles sit in optionals that are dereferenced unchecked.
 */
#include "levels/episode3/58/Level58.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

using enum LaserReflectionPuzzle::Direction;
using L = Level58;

using Mark = LaserReflectionPuzzle::GridMark;
/// A cell of a board's table that also takes taps: its target is numbered in reading order with the others.
constexpr int Tapped = 0x100;
constexpr int W = Mark::Wall, S = Mark::Start, E = Mark::End, O = Mark::Empty;
/// A cell where mirrors may stand, and one where a frozen mirror stands.
constexpr int P = Mark::Placable | Tapped, F = Mark::Placable | Mark::Frozen | Tapped;
/// Board 4's one cell where mirrors may stand by its mark but no target lets them; board 8's open cell that has one.
constexpr int Untapped = Mark::Placable, TappedOpen = Mark::Empty | Tapped;

// Splits one table into two of the same shape: the marks the puzzle works with and the numbers of
// the tap targets. Counting runs along each row and then on to the next. Board 1's first inner row
// gets targets 1, 2, 3; its second, with the start in the middle, gets 4, 0, 5, where 0 means no
// target.
L::LaserBoardPlan laserPlan(int number, const Grid<int>& cells, std::vector<L::Mirror> mirrors,
                            LaserReflectionPuzzle::ShooterElement start, LaserReflectionPuzzle::ShooterElement end,
                            bool usable, int areaRows = 0) {
    L::LaserBoardPlan plan{number, {}, {}, std::move(mirrors), start, end, usable, areaRows};
    int area = 0;
    for (const std::vector<int>& row : cells) {
        plan.marks.emplace_back();
        plan.areas.emplace_back();
        for (int cell : row) {
            // Tapped is this file's own bit, so it is stripped before the mark is stored. It works
            // only while no GridMark value uses 0x100.
            plan.marks.back().push_back(cell & ~Tapped);
            plan.areas.back().push_back(cell & Tapped ? ++area : 0);
        }
    }
    // An areaRows of 0 stands for all the rows. Board 9 passes 5 for its six rows, which leaves
    // out just the bottom wall row, where no cell has a target.
    if (plan.areaRows == 0) plan.areaRows = int(cells.size());
    return plan;
}

// Fills in the near distance, so that callers give only the effect and, for things that must carry
// further than the default, a larger maximum distance such as 1000.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

// Gives null when the scene has no object of that name or the object has no particle system. The
// result can be kept as it is, because play() accepts null.
Ref<ParticleSystem> stoppedParticles(std::string_view name) {
    const SceneObject* object = SceneObject::find(name);
    Ref<ParticleSystem> particles = object ? object->get<ParticleSystem>() : nullptr;
    if (particles) particles->stop();
    return particles;
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

Element* currentView() {
    return CameraControls::getCurrentCamera();
}

} // namespace

// Entry i must describe board i + 1, because markerName() indexes the array by board - 1. The
// first coordinate is the row of the table and the second the position within it: board 1's start
// {2, 2} is the S in its third row. The order of the mirrors matters too, as it gives them their
// element names; adding one in the middle would shift the names of those after it.
const std::array<L::LaserBoardPlan, 9> Level58::laserBoards{
    laserPlan(1, {{W, W, W, W, W}, {W, P, P, P, W}, {W, P, S, P, W}, {W, P, P, E, W}, {W, W, W, W, W}},
              {{1, 1, Down | Right}, {1, 2, Down | Left}, {1, 3, Up | Right}}, {2, 2, Up}, {3, 3, Left}, true),
    laserPlan(2,
              {{W, W, W, W, W, W},
               {W, S, P, P, P, W},
               {W, W, W, P, P, W},
               {W, P, P, E, P, W},
               {W, P, P, P, P, W},
               {W, W, W, W, W, W}},
              {{1, 2, Down | Left}, {2, 3, Up | Left}, {3, 1, Up | Right}, {4, 4, Down | Right}}, {1, 1, Right},
              {4, 4, Left}, true),
    laserPlan(3,
              {{W, W, W, W, W, W, W},
               {W, W, W, F, P, S, W},
               {W, P, P, W, P, P, W},
               {W, P, P, W, P, W, W},
               {W, P, P, P, P, P, W},
               {W, P, O, P, E, P, W},
               {W, W, W, W, W, W, W}},
              {{2, 1, Down | Right},
               {2, 5, Up | Left},
               {4, 1, Down | Left},
               {4, 4, Up | Left},
               {5, 5, Up | Right},
               {1, 3, Down | Right}},
              {1, 5, Down}, {5, 4, Left}, false),
    laserPlan(4,
              {{W, W, W, W, W, W},
               {W, S, P, P, P, W},
               {W, W, W, P, P, W},
               {W, P, P, O, Untapped, E},
               {W, P, P, P, P, W},
               {W, W, W, W, W, W}},
              {{1, 2, Down | Left}, {2, 3, Up | Left}, {4, 1, Up | Right}, {4, 4, Down | Right}}, {1, 1, Right},
              {3, 5, Left}, true),
    laserPlan(5,
              {{W, W, W, W, W, W},
               {W, F, P, P, P, W},
               {W, P, P, P, P, W},
               {S, O, P, W, P, W},
               {W, P, P, P, E, W},
               {W, W, W, W, W, W}},
              {{1, 4, Up | Left}, {4, 2, Down | Left}, {1, 1, Down | Right}}, {3, 0, Right}, {4, 4, Up}, false),
    laserPlan(6,
              {{W, W, W, W, W, W},
               {W, P, P, P, P, W},
               {W, W, P, W, P, W},
               {W, S, O, O, P, W},
               {W, P, P, P, O, E},
               {W, W, W, W, W, W}},
              {{1, 4, Down | Left}, {2, 2, Up | Right}, {3, 4, Up | Left}, {4, 1, Down | Right}}, {3, 1, Right},
              {4, 5, Left}, true),
    laserPlan(7,
              {{W, W, W, W, W, W},
               {W, P, W, P, O, E},
               {S, O, P, P, P, W},
               {W, P, P, W, P, W},
               {W, P, P, P, F, W},
               {W, W, W, W, W, W}},
              {{1, 1, Down | Left}, {3, 1, Up | Left}, {4, 4, Down | Right}}, {2, 0, Right}, {1, 5, Left}, false),
    laserPlan(8,
              {{W, W, W, W, W, W},
               {W, P, P, W, TappedOpen, W},
               {W, P, O, P, P, W},
               {W, P, O, O, O, E},
               {S, O, P, P, P, W},
               {W, W, W, W, W, W}},
              {{4, 4, Down | Right}, {4, 2, Down | Left}, {1, 4, Up | Right}, {2, 3, Up | Left}}, {4, 0, Right},
              {3, 5, Left}, false),
    laserPlan(9,
              {{W, W, W, W, W, W},
               {S, O, P, P, P, W},
               {W, P, P, O, W, W},
               {W, P, P, P, P, W},
               {W, F, P, W, E, W},
               {W, W, W, W, W, W}},
              {{1, 3, Down | Left}, {3, 3, Up | Right}, {3, 4, Up | Left}, {4, 1, Down | Left}}, {1, 0, Right},
              {4, 4, Up}, true, 5),
};

// The piece number counts from 1 in the order of the plan's mirrors, so the sixth mirror of board
// 3, the one on its frozen cell, is "p3Tri6".
std::string Level58::mirrorName(int board, int piece) {
    return "p" + std::to_string(board) + "Tri" + std::to_string(piece);
}

// The area number is the one laserPlan() counted out, so the cell at {2, 1} of board 1, its fourth
// target, is "p1Swap4".
std::string Level58::areaName(int board, int area) {
    return "p" + std::to_string(board) + "Swap" + std::to_string(area);
}

// Gives the name of the element that marks where a cell lies, with x as the row. Inner cells and
// frame cells are numbered separately, and the four corners get an empty name, for which bound()
// returns null.
std::string Level58::markerName(int board, int x, int y) {
    const int n = int(laserBoards[std::size_t(board - 1)].marks.size()), inner = n - 2;
    const std::string b = std::to_string(board);
    // Inner cells count from 1 in reading order. Board 1 has n = 5 and inner = 3, so its cell {2,
    // 2} is (2 - 1) * 3 + 2 = 5, or "empP1_5".
    if (x > 0 && x < n - 1 && y > 0 && y < n - 1) return "empP" + b + "_" + std::to_string((x - 1) * inner + y);
    // Boards 4 and 5 share a holder, and the second's frame marks are a set of their own.
    const std::string frame =
        board == 5 ? "empRub4_2_" : "empRub" + std::to_string(board <= 5 ? board : board - 1) + "_";
    // Two marks of board 8 break the numbering round the frame. By the rule below, {3, 5} would be
    // 4 + 3 = 7 and {4, 5} would be 8; these lines have to come first to give them "8" and "8fix"
    // instead.
    if (board == 8 && y == n - 1 && x == 3) return frame + "8";
    if (board == 8 && y == n - 1 && x == 4) return frame + "8fix";
    // The frame is counted clockwise from the top left: along the top row, down the right side,
    // back along the bottom and up the left side. With n = 6 and inner = 4, board 4's end at {3,
    // 5} is 4 + 3 = 7, and board 5's start at {3, 0} is 3 * 4 + (5 - 3) = 14, or "empRub4_2_14".
    int k = 0;
    if (x == 0 && y > 0 && y < n - 1)
        k = y;
    else if (y == n - 1 && x > 0 && x < n - 1)
        k = inner + x;
    else if (x == n - 1 && y > 0 && y < n - 1)
        k = 2 * inner + (n - 1 - y);
    else if (y == 0 && x > 0 && x < n - 1)
        k = 3 * inner + (n - 1 - x);
    // Zero is left only for a corner, since each side starts counting at 1 or above.
    return k == 0 ? std::string() : frame + std::to_string(k);
}

// Finds a scene element by the name of the field it is bound to. The field is read at the time of
// the call, so the level's fields must be filled in before the boards are built. An unknown name
// gives null without any warning, so a misspelt name in a plan shows up only as a missing piece,
// target or position.
Element* Level58::bound(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Binding& binding : bindings) {
        const std::string_view path = binding.path;
        const std::size_t dot = path.rfind('.');
        // Only the part after the last dot is compared, so a path "group.p1Tri1" answers to
        // "p1Tri1". If two paths end alike, the first in the list wins.
        if ((dot == std::string_view::npos ? path : path.substr(dot + 1)) == name) return *binding.field;
    }
    return nullptr;
}

// Boards are numbered from 1 to 9 and the number isn't checked.
LaserReflectionPuzzle& Level58::laser(int board) {
    std::optional<LaserReflectionPuzzle>* boards[] = {&laserPuzzle1, &laserPuzzle2, &laserPuzzle3,
                                                      &laserPuzzle4, &laserPuzzle5, &laserPuzzle6,
                                                      &laserPuzzle7, &laserPuzzle8, &laserPuzzle9};
    // The first star reaches the optional and the second the puzzle inside it, which exists only
    // after initLaserPuzzles().
    return **boards[board - 1];
}

// These are the same boards whose tables hold a frozen cell F. Null says that a board has no ice
// at all, which initLaserPuzzles() passes on as an optional left empty. A new frozen cell on
// another board needs a case here as well.
const ElementList* Level58::iceOf(int board) {
    switch (board) {
    case 3: return &p3IceList;
    case 5: return &p5IceList;
    case 7: return &p7IceList;
    case 9: return &p7Ice1_List;
    }
    return nullptr;
}

// Takes 1 to 3, unchecked, and needs initDragPuzzles() to have run first.
DragMovePuzzle& Level58::drag(int board) {
    std::optional<DragMovePuzzle>* boards[] = {&dragPuzzle1, &dragPuzzle2, &dragPuzzle3};
    return **boards[board - 1];
}

// Built on call and not kept as a constant like the laser boards, because the plans hold the
// level's own element fields, which have to be filled in first.
std::array<Level58::DragBoardPlan, 3> Level58::dragBoards() {
    using Activation = DragMovePuzzle::DragActivation;
    // The columns of the boards, row 0 first: a wall, an open cell, and one that opens later.
    const std::vector<int> A{2, 1, 2, 1, 2}, B{1, 1, 1, 1, 1};
    // A 9 marks the cell that opens later, and the activations below name the same cell. In board
    // 2, D is column 1 with its 9 at row 1, and the activation at column 3, row 6 ends in {1},
    // {1}: column 1, row 1.
    const std::vector<int> C{2, 1, 2, 1, 2, 1, 2}, D{2, 9, 2, 1, 2, 1, 2}, Ecol{1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> Fcol{2, 1, 2, 1, 2, 1, 2, 1, 2}, G{2, 9, 2, 9, 2, 9, 2, 1, 2}, H(9, 1);
    // Layout and anchors are both indexed by column and then row and must keep the same shape,
    // with a null anchor at each wall. An activation's last two lists pair off as columns and
    // rows: {1, 1}, {3, 5} in board 3 stands for cells (1, 3) and (1, 5), both 9 in G. Each slider
    // starts at row 0 of the last column, which is open all the way.
    return {
        DragBoardPlan{1,
                      {A, A, B},
                      {{nullptr, "empEasy3", nullptr, "empEasy5", nullptr},
                       {nullptr, "empEasyFix2", nullptr, "empEasyFix3", nullptr},
                       {"empEasy1", "empEasy2", "empEasyMid", "empEasy4", "empEasy6"}},
                      {Activation{0, 1, {easyColor1}}, Activation{0, 3, {easyColor2}}},
                      moverEasy1,
                      2,
                      0,
                      1},
        DragBoardPlan{2,
                      {C, D, C, Ecol},
                      {{nullptr, "emptyEasy3", nullptr, "emptyEasy5", nullptr, "emptyEasy7", nullptr},
                       {nullptr, "emptyEasy2MId4", nullptr, "emptyEasy2MId5", nullptr, "emptyEasy2MId6", nullptr},
                       {nullptr, "emptyEasy2MId1", nullptr, "emptyEasy2MId2", nullptr, "emptyEasy2MId3", nullptr},
                       {"emptyEasy1", "emptyEasy2", "emptyEasy2Bot1", "emptyEasy4", "emptyEasy2Bot2", "emptyEasy6",
                        "emptyEasy8"}},
                      {Activation{0, 1, {easyColor2_1}}, Activation{0, 3, {easyColor2_2}},
                       Activation{0, 5, {easyColor2_3}}, Activation{3, 6, {easy2Mover}, {1}, {1}}},
                      moverEasy2,
                      3,
                      0,
                      0.4f},
        DragBoardPlan{
            3,
            {Fcol, G, Fcol, H},
            {{nullptr, "empEasy3_3", nullptr, "empEasy3_5", nullptr, "empEasy3_7", nullptr, "empEasy3_9", nullptr},
             {nullptr, "empEasy3Fix5", nullptr, "empEasy3Fix6", nullptr, "empEasy3Fix7", nullptr, "empEasy3Fix8",
              nullptr},
             {nullptr, "empEasy3Fix1", nullptr, "empEasy3Fix2", nullptr, "empEasy3Fix3", nullptr, "empEasy3Fix4",
              nullptr},
             {"empEasy3_1", "empEasy3_2", "empEasy3_bot1", "empEasy3_4", "empEasy3_bot2", "empEasy3_6", "empEasy3_bot3",
              "empEasy3_8", "empEasy3_10"}},
            {Activation{3, 8, {easy3Mover2}, {1}, {1}}, Activation{0, 1, {easyColor3_1, easy3Mover}, {1, 1}, {3, 5}},
             Activation{0, 3, {easyColor3_2}}, Activation{0, 5, {easyColor3_3}}, Activation{0, 7, {easyColor3_4}}},
            moverEasy3,
            3,
            0,
            0.5f},
    };
}

// Builds the puzzles before anything can send them events, and shows the first camera only once
// the camera types are set. A restored save is applied on top of what this sets up.
void Level58::init() {
    initLevel();
    initQuests(quests, quests);
    initLaserPuzzles();
    initDragPuzzles();
    initItems(itemKinds);
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    hidePortalEnergyWithItsEffect(zadnji, "portalT3Effect");
    // Both effects are kept silent until their moment: the snow falls when the laser door opens,
    // and the shock wave plays when the tree bursts.
    pParticlesSnowDrop = stoppedParticles("T3SnowDrop");
    pShockWave = stoppedParticles("ShockWave");
    laserBeamRight->laserMaxLength = laserBeamLeft->laserMaxLength = 500;
    // Setters and column beams are matched by index, so the two lists must run in the same order
    // and there must be at least one beam for each setter.
    for (std::size_t i = 0; i < laserSetterList.size(); ++i) {
        CameraControls::setElementAxis(laserSetterList[i], {0, 0, 1}, RepeatMode::Repeat, NaN, NaN);
        laserBeamColumnList[i]->laserMaxLength = 300;
    }
    setCameraType(camMain, CameraType::LookX50);
    setCameraType(camPlatform1, CameraType::LookX100);
    setCameraType({camTempleInside, camLaserBetwenColumns, camLaser2Look, camInsideTemple2}, CameraType::LookX50);
    setCameraType(camChooseNote, CameraType::LookX100);
    setCameraType(camColumnRotating, CameraType::LookCraneHorizontal);
    camColumnRotating->cameraCrane = empCamColumnCrane;
    CameraControls::pushCamera(camMain);

    initSounds();
    registerPortalSounds(portalGate, pKeyPlaced, zadnji);
    const SoundEffect &rock = AudioLib::rockWalk, &snow = AudioLib::snowWalk;
    // Each row gives the view left, the view entered and the sound of the steps between them. The
    // first row has no view to leave, as it is the entry into the level.
    initFootsteps(zooms, {
                             {nullptr, camMain, rock},
                             {camMain, leftVia1, rock},
                             {leftVia1, camDoor1, snow},
                             {camDoor1, camPlatform1, snow},
                             {camPlatform1, camTempleFront, snow},
                             {camTempleFront, camTempleInside, rock},
                             {camTempleInside, camTemplePuzzle1, rock},
                             {camTempleInside, camTemple1Action1, rock},
                             {camTempleInside, camTempleItem, rock},
                             {camPlatform1, camLaser1, AudioLib::snowRockWalk},
                             {camMain, rightVia1, rock},
                             {rightVia1, rightFrozenStairs, snow},
                             {rightFrozenStairs, frozenStairsUp, snow},
                             {frozenStairsUp, camLaserBetwenColumns, snow},
                             {camLaserBetwenColumns, camLaser2Column, snow},
                             {frozenStairsUp, camLaser1Column, snow},
                             {camLaser1Column, camLaserBetwenColumns, snow},
                             {camLaserBetwenColumns, camTemple2Door, snow},
                             {camLaser2Column, camLaser3Column, snow},
                             {camLaser3Column, cam3DVia1, snow},
                             {camTemple2Door, camInsideTemple2, rock},
                             {camInsideTemple2, camEasy1, rock},
                             {camInsideTemple2, camEasy2, rock},
                             {camInsideTemple2, camPortalKey, rock},
                             {camLaserBetwenColumns, camLaser3Column, snow},
                             {camLaser3Column, camLaser2Look, rock},
                             {camLaser2Look, cam3DMain, snow},
                             {cam3DMain, camColumnLeft, snow},
                             {cam3DMain, camColumnRight, snow},
                             {camLaser2Look, camLaser2, rock},
                             {camMain, middleVia1, rock},
                             {middleVia1, middleVia3, snow},
                             {middleVia3, camColumnRotating, rock},
                             {camColumnRotating, camPortal, rock},
                             {camPortal, camFinish, snow},
                             {cam3DMain, camLaser2, rock},
                             {camChooseNote, camSecretNote, snow},
                             {camLaser2Column, camChooseNote, snow},
                         });
}

void Level58::initState() {
    // The resting places of the column setters. onUpdate() draws a released setter to one of them,
    // which is how the third can come to rest at the setting that opens the laser door.
    hotspot4 = regularHotspots(4);
    // Opened by runTempleBoards() half a second after board 1 is solved.
    firstPlatformZoom->usable = false;
    setVisible({keyLaser1Placed, pKeyPlaced, zadnji}, false);
    portalGateUsable = false;
    lasersTurnedOnAtStart = lasersWereOnForOneFrame = false;
    secretTreeHitAmount = iceStairsHitAmount = 0;
    // -1 is the value of a timer that has not been stamped yet.
    dStampDoor1 = dLastBridge = dRemoveSlipCamera = -1;
    questSolvedLaser4 = questSolvedLaser6 = questSolvedLaser7 = questSolvedLaser8 = false;
    // Raised by fields() when a save is loaded and lowered again by the next runTempleBoards().
    clearSpentBeams = false;
}

void Level58::initLaserPuzzles() {
    std::optional<LaserReflectionPuzzle>* boards[] = {&laserPuzzle1, &laserPuzzle2, &laserPuzzle3,
                                                      &laserPuzzle4, &laserPuzzle5, &laserPuzzle6,
                                                      &laserPuzzle7, &laserPuzzle8, &laserPuzzle9};
    for (const LaserBoardPlan& plan : laserBoards) {
        const int n = int(plan.marks.size());
        LaserReflectionPuzzle::Pieces& pieces = laserPieces[std::size_t(plan.number - 1)];
        // The grid is made full size with every cell empty, and then only the cells named by the
        // plan's mirrors are filled.
        pieces.assign(std::size_t(n), std::vector<std::optional<LaserReflectionPuzzle::SwapElement>>(std::size_t(n)));
        for (std::size_t i = 0; i < plan.mirrors.size(); ++i) {
            const Mirror& mirror = plan.mirrors[i];
            pieces[std::size_t(mirror.x)][std::size_t(mirror.y)] =
                LaserReflectionPuzzle::SwapElement{bound(mirrorName(plan.number, int(i) + 1)), mirror.sides};
        }
        ElementGrid areas(std::size_t(plan.areaRows), ElementList(std::size_t(n), nullptr));
        Grid<Vec3> positions(std::size_t(n), std::vector<Vec3>(std::size_t(n), Vec3{}));
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                const int area = plan.areas[std::size_t(x)][std::size_t(y)];
                // The targets' grid may have fewer rows than the board, so the row is checked
                // before writing. On board 9 row 5 would lie outside it.
                if (area && x < plan.areaRows)
                    areas[std::size_t(x)][std::size_t(y)] = bound(areaName(plan.number, area));
                // A cell without a marker, such as a corner, keeps the default position. The
                // marker's local position is taken, not its place in the world.
                if (const Element* marker = bound(markerName(plan.number, x, y)))
                    positions[std::size_t(x)][std::size_t(y)] = marker->gameObject->localPosition();
            }
        // The list is copied, so the level's own list stays whole when the copy is moved into the
        // puzzle.
        std::optional<ElementList> ice;
        if (const ElementList* frozen = iceOf(plan.number)) ice = *frozen;
        boards[plan.number - 1]->emplace(plan.marks, pieces, std::move(areas), std::move(positions), plan.start,
                                         plan.end, plan.usable, std::move(ice));
    }
    for (const ElementList* mirrors :
         {&p1TriList, &p2TriList, &p3TriList, &p4TriList, &p5TriList, &p6TriList, &p7TriList, &p8TriList, &p9TriList})
        for (Element* mirror : *mirrors) mirror->soundCustom = once(AudioLib::rockDragShort);
}

void Level58::initDragPuzzles() {
    for (Element* slider : {moverEasy1, moverEasy2, moverEasy3}) slider->soundCustom = once(AudioLib::rockSlide_04_T3);
    const ElementList* colours[] = {&easyColorList, &easyColor2_List, &easyColor3_List};
    std::optional<DragMovePuzzle>* boards[] = {&dragPuzzle1, &dragPuzzle2, &dragPuzzle3};
    // The plans live only as long as this loop and are taken by plain reference, so that their
    // activations can be moved out.
    for (DragBoardPlan& plan : dragBoards()) {
        for (Element* colour : *colours[plan.number - 1]) colour->animateMaterialTo = -1;
        // The layout goes into the level's own dragLayouts first and is passed to the puzzle from
        // there, so it outlives the plan it came from.
        Grid<int>& layout = dragLayouts[std::size_t(plan.number - 1)];
        layout = plan.layout;
        // Walls have a null name, and a string_view must not be made from a null pointer. The null
        // is turned into an empty name, for which bound() gives null back.
        const ElementGrid anchors = mapped(plan.anchors, [](const char* name) { return bound(name ? name : ""); });
        boards[plan.number - 1]->emplace(layout, anchors, std::move(plan.activations), plan.slider, plan.startX,
                                         plan.startY, plan.dragSpeed, true);
    }
}

void Level58::initSounds() {
    explode1->soundActivate = once(AudioLib::iceExplosion, 1000);
    for (Element* slab : {door1, doorTemple, laserHider, leverLaser1, leverLaser2, doorTemple2, temple2Hider})
        slab->soundSlide = once(AudioLib::rockSlide_05_T3);
    handleDoor1->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (Element* ice : {p3Ice1, p5Ice1, p7Ice1, p7Ice1_1}) ice->soundCustom = once(AudioLib::iceCracks);
    keyLaser1Placed->soundActivate = once(AudioLib::useSmall_01_T3);
    keyLaser1Placed->soundSlide = once(AudioLib::rockSlide_03_T3);
    // The lasers hum while they shine.
    laserBeamRight->soundLoop = laserBeamLeft->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    for (Element* far : {laserDoor, bridgeLaser2, bridgeLastPuzzle, bridgePortal})
        far->soundSlide = once(AudioLib::rockSlide_05_T3, 1000);
    iceStairs->soundActivate = once(AudioLib::iceMelting, 1000);
    // Not tied to the melting: followConditionalWays() plays it when the player tries the stairs
    // while they are still frozen.
    iceStairs->soundCustom = once(AudioLib::iceWalkSlide);
    for (Element* setter : laserSetterList) setter->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (Element* colour : {easyColor1, easyColor2, easyColor2_1, easyColor2_2, easyColor2_3, easyColor3_1,
                            easyColor3_2, easyColor3_3, easyColor3_4})
        colour->soundActivate = once(AudioLib::buttonActivate);
    for (Element* mover : {easy2Mover, easy3Mover2, easy3Mover}) mover->soundSlide = once(AudioLib::rockSlide_03_T3);
    portalGate1->soundSlide = once(AudioLib::rockSlide_04_T3);
}

void Level58::onEveryEvent(InteractionEventType type) {
    // Every board gets every event, whichever view is shown. dropPicksElsewhere() is what keeps a
    // pick from lasting on a board the player has left.
    for (int board = 1; board <= 9; ++board) laser(board).process(type);
    for (int board = 1; board <= 3; ++board) drag(board).process(type);
}

// The temple door is pushed up by hand, and once past its catch it runs open by itself; the levers turn their lasers
// with them, and the setters turn their columns' lenses.
void Level58::onDrag(InteractionEventType type) {
    // True only for the event that ends the drag. Until then the offsets follow the finger without
    // being committed.
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 finger = CameraControls::difference;
    if (doorTemple->focused) {
        stateOffset(doorTemple, finger.y * DoorGain, commit);
        // Tested on release only, after the final offset is in, so the door doesn't run off while
        // it is still held. Below the catch it stays where it was let go and can be pushed again;
        // above it, it is stamped open and can no longer be used.
        if (commit && doorTemple->current > DoorOpensAbove) {
            stampNow(doorTemple, 1);
            doorTemple->usable = false;
        }
    }
    // Lever and rotator get the same offset and the same commit, so that the two stay in step.
    for (auto [lever, rotator] : {std::pair{leverLaser1, laser1Rotator}, std::pair{leverLaser2, laser2Rotator}}) {
        if (!lever->focused) continue;
        stateOffset(lever, finger.x * LeverGain, commit);
        stateOffset(rotator, finger.x * LeverGain, commit);
    }
    for (Element* setter : laserSetterList)
        if (setter->focused) stateOffset(setter, finger.x * SetterGain, commit);
}

void Level58::onTap() {
    followZooms(zooms);
    followConditionalWays();
    useKeys();
}

// The ways that depend on what has happened: the stairs hold only once melted, the columns lead to the page once the
// tree has burst, and the doors and bridges lead on once they are open.
void Level58::followConditionalWays() {
    if (stairsRightIceZoom->focused) {
        // The melting stamp decides between going up and slipping back.
        if (wasStamped(iceStairs)) {
            CameraControls::pushCamera(frozenStairsUp, rightSlipBack, 1);
        } else {
            CameraControls::pushCamera(rightSlipBack, nullptr, 2);
            // Starts the slip: onUpdate() takes the pushed camera off again 0.4 seconds later. The
            // stamp has to go with the push, or the player would be left in the slip view.
            stampTimer(dRemoveSlipCamera);
            AudioPlayer::play(iceStairs->soundCustom);
        }
    }
    for (Element* zoom : {column3Zoom, column2MoveForwardZoom})
        if (zoom->focused) CameraControls::pushCamera(secretOpen() ? camChooseNote : camLaser3Column, nullptr, 2.1f);
    if (secretNoteZoom->focused && secretOpen()) CameraControls::pushCamera(camSecretNote, nullptr, 2);
    if (column3DZoom->focused) {
        if (wasStamped(laserDoor))
            CameraControls::pushCamera(camLaser2Look, {camViaDorvik, cam3DVia1}, 2);
        else
            CameraControls::pushCamera(cam3DVia1, nullptr, 2.1f);
    }
    if (goOverBridgeZoom->focused && wasStamped(bridgeLaser2))
        CameraControls::pushCamera(camLaser2, camLaser2Via, 2.1f);
    if (portalColumnZoom->focused && wasStamped(bridgeLastPuzzle))
        CameraControls::pushCamera(camColumnRotating, middleVia4, 2.1f);
    if (portalZoom->focused && wasStamped(bridgePortal)) CameraControls::pushCamera(camPortal, nullptr, 1);
    if (temple2InZoom->focused && wasStamped(doorTemple2)) CameraControls::pushCamera(camInsideTemple2, nullptr, 1);
}

void Level58::useKeys() {
    // The key can be taken only after board 3 has opened handleDoor1, and the quest is solved by
    // taking it, not by solving the board.
    if (wasStamped(handleDoor1)) pickUp(item_Key1, Items::Key1, Quest::SolveLaser3AndGetKey);
    if (itemUsedOn(Items::Key1, keyLaser1Placement)) {
        CameraControls::removeUsedItem();
        keyLaser1Placed->visible = true;
        // The beam isn't lit here. onUpdate() waits until this animation has ended and then shows
        // the right beam.
        stampNow(keyLaser1Placed, 1);
    }
    if (wasStamped(portalGate2)) pickUp(item_portalKey, Items::Key, Quest::SolveMove3AndGetPortalKey);
    if (itemUsedOn(Items::Key, portalKey)) {
        pKeyPlaced->visible = true;
        CameraControls::removeUsedItem();
        // This flag, and not the placed key's visibility, lets the gate finish the level. It is
        // saved, so the gate stays usable after a restore.
        portalGateUsable = true;
        zadnji->visible = true;
        keepPortalEffectLit(pKeyPlaced);
        solveQuest(Quest::UsePortalKey);
    }
    if (portalGateUsable && portalGate->focused) CameraControls::finishLevel(camFinish);
}

void Level58::onUpdate() {
    if (wasStamped(keyLaser1Placed) && !isAnimating(keyLaser1Placed)) laserBeamRight->visible = true;
    burstTheTree();
    showFirstFrameBeams();
    dropPicksElsewhere();
    runTempleBoards();
    meltTheStairs();
    // Setters nobody holds move a little each frame towards their hotspot. This comes before
    // runColumnBeams(), so the beams are judged by this frame's angles.
    for (Element* setter : laserSetterList)
        if (!setter->focused) moveTowardsHotspot(setter, pickHotspot(setter, hotspot4), LevelTime::deltaTime);
    runColumnBeams();
    runColumnBoards();
    chargeTheBridge();
    runRotatingColumn();
    // Takes off the view that was pushed when the player slipped on the frozen stairs.
    if (waitForTimer(dRemoveSlipCamera, 0.4f, true)) CameraControls::popCamera();
    runMarkerBoards();
    keepPortalEffectLit(pKeyPlaced);
    // Comes last, after the steps above have turned setters and switched beams, both of which
    // change what the beams hit.
    CameraControls::invalidateLaserCache();
}

// Both beams must rest on the tree, on any of its parts, without a break; once burst it shrinks to nothing.
void Level58::burstTheTree() {
    // The stamp on explode1 ends the counting for good. It is set by stampAll() on explodeList, so
    // explode1 has to stay in that list; otherwise the burst would start again every frame.
    if (wasStamped(explode1)) {
        for (Element* part : explodeList) {
            SceneObject& object = *part->gameObject;
            // All three axes are set from x, so a part shrinks evenly. The clamp stops it at 0, as
            // a negative scale would turn it inside out.
            const float shrunk = std::clamp(object.localScale().x - TreeShrink * LevelTime::deltaTime, 0.0f, TreeScale);
            object.setLocalScale({shrunk, shrunk, shrunk});
        }
        return;
    }
    const auto onTree = [](const Element* beam) {
        // A beam that hits nothing has a null laserHit, and that must not count as the tree.
        return beam->laserHit && std::ranges::find(explodeList, beam->laserHit) != explodeList.end();
    };
    if (!onTree(laserBeamLeft) || !onTree(laserBeamRight)) {
        // One frame with either beam off the tree starts the count again, unlike the stairs and
        // the bridge's receiver, which keep what they have gathered.
        secretTreeHitAmount = 0;
        return;
    }
    secretTreeHitAmount += LevelTime::deltaTime;
    if (secretTreeHitAmount < TreeBursts) return;
    stampAll(explodeList, 0.7f);
    play(pShockWave);
    CameraControls::shakeCamera(0.5f);
}

// The scene shows the beams as it is built; the first frame puts them out until they are lit.
void Level58::showFirstFrameBeams() {
    // Both flags are set together and saved, so this happens once in a playthrough and not again
    // after a restore. The left beam isn't in the list and keeps the state the scene gives it.
    if (lasersTurnedOnAtStart || lasersWereOnForOneFrame) return;
    setVisible({laserBeamRight, laserBeamColumn1, laserBeamColumn2, laserBeamColumn3}, false);
    lasersTurnedOnAtStart = lasersWereOnForOneFrame = true;
}

// A pick is dropped as soon as the player leaves its board.
void Level58::dropPicksElsewhere() {
    const Element* view = currentView();
    // One view for each board, in board order. Boards 6 to 9 share the rotating column's view, so
    // a pick on one of them survives while the player stays there.
    Element* const stands[] = {camDoor1,          camTemplePuzzle1,  camTemple1Action1,
                               camColumnLeft,     camColumnRight,    camColumnRotating,
                               camColumnRotating, camColumnRotating, camColumnRotating};
    for (int board = 1; board <= 9; ++board)
        if (view != stands[board - 1]) laser(board).resetSelected();
}

void Level58::runTempleBoards() {
    // A restored level may draw again a beam that the level had put out once the door had opened.
    if (clearSpentBeams) {
        // While the timer still runs, the lines are left alone, because the ordinary step below
        // will delete them when it runs out. Only a door opened longer ago needs the clearing
        // here.
        if (wasStamped(door1) && !timerActive(dStampDoor1)) laserPuzzle1->deleteLines();
        if (wasStamped(bridgePortal) && !timerActive(dLastBridge))
            for (int board = 6; board <= 9; ++board) laser(board).deleteLines();
        clearSpentBeams = false;
    }
    // The board stays solved from frame to frame, so the stamp on the door is what makes this
    // happen once. The other rewards in this function are guarded in the same way.
    if (laserPuzzle1->isSolved() && !wasStamped(door1)) {
        stampNow(door1, 1, 0.5f);
        // The solved beam stays in sight for the half second before the door moves; then its lines
        // go and the way on is opened.
        stampTimer(dStampDoor1);
        solveQuest(Quest::SolveLaser1);
    }
    if (waitForTimer(dStampDoor1, 0.5f, true)) {
        laserPuzzle1->deleteLines();
        firstPlatformZoom->usable = true;
    }
    if (laserPuzzle2->isSolved() && !wasStamped(laserHider)) {
        reward({.door = laserHider, .doorDelay = 1.2f, .camera = camTemple1Action1, .delay = 0.5f, .transition = 1});
        // Board 3 starts unusable in its plan and is switched on here, while board 2 is switched
        // off so that its solution can't be disturbed.
        laserPuzzle3->enablePuzzle(true, true);
        laserPuzzle2->enablePuzzle(false, false);
        solveQuest(Quest::SolveLaser2);
    }
    if (laserPuzzle3->isSolved() && !wasStamped(handleDoor1)) {
        // Solves no quest, as that comes with taking the key. The stamp on handleDoor1 is also
        // what useKeys() waits for.
        reward({.door = handleDoor1, .doorDelay = 1, .camera = camTempleAction2, .delay = 0.5f});
        stampNow(handleDoor2, 1, 1);
        laserPuzzle3->enablePuzzle(false, false);
    }
}

// Every moment that the right beam rests on the frozen stairs counts, however often it is turned away.
void Level58::meltTheStairs() {
    if (laserBeamRight->laserHit != iceStairs || wasStamped(iceStairs)) return;
    // Time is only added, never taken back. Once it passes StairsMelt the reward's stamp on the
    // stairs stops the counting and opens the way up in followConditionalWays().
    iceStairsHitAmount += LevelTime::deltaTime;
    if (iceStairsHitAmount <= StairsMelt) return;
    reward({.door = iceStairs,
            .direction = 0.5f,
            .doorDelay = 0.8f,
            .camera = rightFrozenStairs,
            .duration = 2.7f,
            .delay = 0.3f,
            .quest = Quest::UseKeyAndMeltIce});
}

// Each column throws its beam on to the next only while its setter stands within its window and its own lens is lit;
// the last one, set exactly at its quarter and let go, opens the laser door.
void Level58::runColumnBeams() {
    const float s1 = laserSetter1->current, s2 = laserSetter2->current, s3 = laserSetter3->current;
    // The first window runs across the end of the setter's range, so it is two open ends joined by
    // "or"; the other two lie between a lower and an upper bound and use "and".
    laserBeamColumn1->visible = (s1 > Setter1Above || s1 < Setter1Below) && laserBeamRight->laserHit == laserSetter1;
    // Each beam depends on the one before, so they are worked out in order. Turning the first
    // setter out of its window puts out all three in the same frame.
    laserBeamColumn2->visible =
        s2 > Setter2From && s2 < Setter2To && laserBeamColumn1->visible && laserBeamColumn1->laserHit == laserSetter2;
    if (!(s3 > Setter3From && s3 < Setter3To && laserBeamColumn2->visible &&
          laserBeamColumn2->laserHit == laserSetter3)) {
        laserBeamColumn3->visible = false;
        return;
    }
    laserBeamColumn3->visible = true;
    // Any held setter keeps the door shut, so sweeping the third one past the right angle during a
    // drag doesn't open it.
    const bool held = std::ranges::any_of(laserSetterList, [](const Element* setter) { return setter->focused; });
    if (closeEnough(s3, DoorSetting) && !held && !wasStamped(laserDoor)) {
        stampNow(laserDoor, 1, 0.5f);
        play(pParticlesSnowDrop);
        solveQuest(Quest::OpenLaserDoor);
    }
}

void Level58::runColumnBoards() {
    // With the bridge open both boards have been switched off for good, and leaving here keeps the
    // lines below from enabling board 5 again.
    if (wasStamped(bridgeLaser2)) return;
    // Board 4 can be solved, undone and solved again while board 5 is still open, so a saved flag
    // of its own keeps its quest from being solved twice.
    if (laserPuzzle4->isSolved() && !questSolvedLaser4) {
        questSolvedLaser4 = true;
        solveQuest(Quest::SolveLaser3DLeft);
    }
    // Set anew every frame: board 5 can be worked only while board 4 stands solved, and closes
    // again if the player moves one of board 4's mirrors out of place.
    laserPuzzle5->enablePuzzle(laserPuzzle4->isSolved(), true);
    if (!laserPuzzle5->isSolved()) return;
    reward({.door = bridgeLaser2, .doorDelay = 0.5f, .camera = camLaser2Action, .duration = 1.4f, .delay = 0.3f});
    laserPuzzle4->enablePuzzle(false, false);
    laserPuzzle5->enablePuzzle(false, false);
    solveQuest(Quest::SolveLaser3DRight);
}

// The receiver charges while the left beam rests on it, and keeps what it has when the beam turns away.
void Level58::chargeTheBridge() {
    const Element* hit = laserBeamLeft->laserHit;
    // Either of the two elements counts as a hit, but the charge is always kept on bridgeReciver.
    if ((hit != bridgeHitter && hit != bridgeReciver) || wasStamped(bridgeLastPuzzle)) return;
    // The receiver's own state is the charge, so there is no separate counter, and the time passed
    // is added to whatever it already holds.
    stateTowards(bridgeReciver, bridgeReciver->current + LevelTime::deltaTime, 1);
    if (bridgeReciver->current <= ReceiverCharged) return;
    reward({.door = bridgeLastPuzzle,
            .doorDelay = 0.6f,
            .camera = camBigIceAction,
            .delay = 0.3f,
            .quest = Quest::OpenLaserBridge});
}

// The rotating column's four boards light one another in turn, and the last lowers the way to the portal.
void Level58::runRotatingColumn() {
    const std::tuple<int, bool*, QuestName> boards[] = {
        {6, &questSolvedLaser6, Quest::SolveLaser6},
        {7, &questSolvedLaser7, Quest::SolveLaser7},
        {8, &questSolvedLaser8, Quest::SolveLaser8},
    };
    // The flags keep each quest from being solved again, since these boards can be undone and
    // solved anew. Board 9 is left out because its quest comes with the reward below.
    for (const auto& [board, flag, quest] : boards)
        if (laser(board).isSolved() && !*flag) {
            *flag = true;
            solveQuest(quest);
        }
    // Disturbing one board switches off the next, in the same way as with boards 4 and 5.
    laserPuzzle7->enablePuzzle(laserPuzzle6->isSolved(), true);
    laserPuzzle8->enablePuzzle(laserPuzzle7->isSolved(), true);
    laserPuzzle9->enablePuzzle(laserPuzzle8->isSolved(), true);

    // The first target's usable flag serves as the once-only guard, cleared with the rest of
    // p9SwapList two lines down. Without it the timer would be stamped again each frame and never
    // reach its 1.1 seconds.
    if (laserPuzzle9->isSolved() && p9Swap1->usable) {
        stampTimer(dLastBridge);
        setUsable(p9SwapList, false);
        reward({.camera = camColumnRotatingAction, .duration = 2.5f, .delay = 1, .quest = Quest::SolveLaser9});
    }
    // The column stays as it is until the timer runs out. Then its safe area is switched off, the
    // bridge comes down and the lines of all four boards go together.
    if (!waitForTimer(dLastBridge, 1.1f, true)) return;
    rotationSafeArea->usable = false;
    stampNow(bridgePortal, 1, 0.6f);
    stampNow(empLast3DPuzzle, 1, 0.6f);
    for (int board = 6; board <= 9; ++board) laser(board).deleteLines();
}

void Level58::runMarkerBoards() {
    // Each drag board is guarded by the stamp on what it opens, and is switched off first so that
    // the slider can't leave its solved place.
    if (dragPuzzle1->isSolved() && !wasStamped(doorTemple2)) {
        dragPuzzle1->enablePuzzle(false);
        stampNow(doorTemple2, 1);
        solveQuest(Quest::SolveMove1);
    }
    if (dragPuzzle2->isSolved() && !wasStamped(temple2Hider)) {
        dragPuzzle2->enablePuzzle(false);
        reward({.door = temple2Hider,
                .doorDelay = 0.6f,
                .camera = camEasyAction,
                .delay = 0.5f,
                .quest = Quest::SolveMove2});
    }
    if (dragPuzzle3->isSolved() && !wasStamped(portalGate2)) {
        dragPuzzle3->enablePuzzle(false);
        // Both parts of the gate get the same 0.6 delay and so move together. portalGate2 carries
        // the stamp that guards this step and lets useKeys() hand out the portal key, which is
        // also when the quest is solved.
        stampNow(portalGate1, 1, 0.6f);
        reward({.door = portalGate2, .doorDelay = 0.6f, .camera = camActionPKey, .delay = 0.5f});
    }
}

// The same calls both save and load, and the values carry no names, so their order is part of the
// save's layout. Adding, removing or moving one changes how existing saves are read.
void Level58::fields(SaveBlock& block) {
    for (int board = 1; board <= 9; ++board) laser(board).fields(block);
    for (int board = 1; board <= 3; ++board) drag(board).fields(block);
    block.fields(cameraRotateAnimationShown, dEnableBackButton, dStampDoor1, dLastBridge, iceStairsHitAmount,
                 secretTreeHitAmount, dRemoveSlipCamera);
    block.fields(lasersTurnedOnAtStart, lasersWereOnForOneFrame, portalGateUsable, questSolvedLaser4, questSolvedLaser6,
                 questSolvedLaser7, questSolvedLaser8);
    // Nothing is deleted during the load itself; the next runTempleBoards() does it, when stamps
    // and timers have their restored values. The flag itself isn't saved.
    if (block.loading()) clearSpentBeams = true;
}

} // namespace tolvane
