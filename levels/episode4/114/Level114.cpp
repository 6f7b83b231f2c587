/*
 * Runs level 114: three grids of arrow pieces on the left, three grids of magnets on the right,
 * and between them a grove gate, boulders and a panel whose small stones move big pillars. Taps
 * change the logical state at once and start a motion, and the update of each later frame carries
 * that motion on and checks for a solution. A solved wall opens the next way or pickup. Nothing of
 * this is written to the save block: running steps are finished on saving, and after loading the
 * state is read back from where the elements stand.
 */
#include "levels/episode4/114/Level114.h"

#include "core/SaveBlock.h"
#include "engine/math/Scalar.h"
#include "levels/common/Mechanics.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace tolvane {
namespace {

using islands::Far;
using islands::Near;
using Types = Level114::MagnetPuzzleTypes;

constexpr float ArrowStepSpeed = 8;
constexpr float MagnetStepSpeed = 1.5f;
// An exchange stands still until its clock reads 0.1, glides for one unit and ends past 1.1. The
// panel's clock runs in seconds, while the magnets' clock runs 1.5 times as fast, so their step
// takes about 0.73 seconds.
constexpr float StepStart = 0.1f, StepEnd = 1.1f;
constexpr float FloorShardDelay = 4.5f;

Vec3 where(const Element* element) {
    return element->gameObject->position();
}
void put(Element* element, Vec3 at) {
    element->gameObject->setPosition(at);
}

bool isMagnet(Types type) {
    return type == Types::MovableMagnet || type == Types::StaticMagnet;
}

/// For each piece the place nearest to it, when no two share one: a piece caught gliding is put down where it was
/// nearer to, and a layout that no play leaves is none.
std::optional<std::vector<int>> nearestPlaces(std::span<Element* const> pieces, std::span<const Vec3> places) {
    // Entry i is the place of piece i. Callers rely on this order when they write the result into
    // their own tables.
    std::vector<int> found;
    std::vector<bool> taken(places.size(), false);
    for (const Element* piece : pieces) {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t q = 0; q < places.size(); ++q)
            if (const float d = distance(where(piece), places[q]); d < bestDistance) {
                bestDistance = d;
                best = int(q);
            }
        // Gives up when there are no places or when the nearest place is already taken; the next
        // nearest is not tried. Two pieces both closest to place 3 therefore yield nullopt, and
        // the caller falls back to its start layout.
        if (best < 0 || taken[std::size_t(best)]) return std::nullopt;
        taken[std::size_t(best)] = true;
        found.push_back(best);
    }
    return found;
}

/// Stamped to move forwards, and not yet sent back.
bool pressed(const Element* element) {
    return LevelBase::wasStamped(element) && element->direction > 0;
}

} // namespace

// Static records outlive a single run of the level, so initState assigns each of them afresh.
Level114::MagnetPuzzle Level114::magnetPuzzleOne, Level114::magnetPuzzleTwo, Level114::magnetPuzzleThree;

// The table current maps an element to its position, and this searches it the other way round.
// Empty cells are elements too, of type Grid, so on a complete board each position has an occupant
// and -1 means that the position is not on the board.
int Level114::MagnetPuzzle::elementOn(int position) const {
    const auto found = std::ranges::find(current, position);
    return found == current.end() ? -1 : int(found - current.begin());
}

// Gathers the parts of one grid so that the same code can serve all three. The play state in it
// refers to the level's own members, so writes through the returned value reach them. The
// initialisers go by position and must keep the order of the struct's fields. Any number other
// than 0 or 1 gives the third grid.
Level114::ArrowGrid Level114::arrowGrid(int which) {
    switch (which) {
    case 0:
        return {ArrowGrid1_List,
                ArrowSet1_List,
                CircleButton1,
                CubeButton1,
                ResetTile1_List,
                PuzzleWallL_1,
                StairsL2,
                Quest::SolveLeftPuzzleOne,
                leftPuzzleOneGridCorrect,
                leftPuzzleOneGridStart,
                leftPuzzleOneGridPath,
                leftPuzzleOneRotationStart,
                leftPuzzleOneGridCurrent,
                leftPuzzleOneRotationCurrent,
                leftPuzzleOneMoved,
                leftPuzzleOneCurrentMovingIndex,
                leftPuzzleOneRestartPhase};
    case 1:
        return {ArrowGrid2_List,
                ArrowSet2_List,
                CircleButton2,
                CubeButton2,
                ResetTile2_List,
                PuzzleWallL_2,
                StairsL3,
                Quest::SolveLeftPuzzleTwo,
                leftPuzzleTwoGridCorrect,
                leftPuzzleTwoGridStart,
                leftPuzzleTwoGridPath,
                leftPuzzleTwoRotationStart,
                leftPuzzleTwoGridCurrent,
                leftPuzzleTwoRotationCurrent,
                leftPuzzleTwoMoved,
                leftPuzzleTwoCurrentMovingIndex,
                leftPuzzleTwoRestartPhase};
    default:
        // The third wall uncovers the key instead of a stair. Its quest is left empty because
        // onTap closes that quest when the key is picked up.
        return {ArrowGrid3_List,
                ArrowSet3_List,
                CircleButton3,
                CubeButton3,
                ResetTile3_List,
                PuzzleWallL_3,
                keyPickUp,
                {},
                leftPuzzleThreeGridCorrect,
                leftPuzzleThreeGridStart,
                leftPuzzleThreeGridPath,
                leftPuzzleThreeRotationStart,
                leftPuzzleThreeGridCurrent,
                leftPuzzleThreeRotationCurrent,
                leftPuzzleThreeMoved,
                leftPuzzleThreeCurrentMovingIndex,
                leftPuzzleThreeRestartPhase};
    }
}

// The counterpart of arrowGrid for the magnets. Here too the record is a reference to the static
// one, and the third grid has no quest of its own, as picking up the portal key solves it.
Level114::MagnetGrid Level114::magnetGrid(int which) {
    switch (which) {
    case 0:
        return {magnetPuzzleOne,
                PuzzleWallR_1,
                StairsR2,
                Quest::SolveRightPuzzleOne,
                false,
                false,
                magnetPuzzleOneRotationStart};
    case 1:
        return {magnetPuzzleTwo,
                PuzzleWallR_2,
                StairsR3,
                Quest::SolveRightPuzzleTwo,
                false,
                true,
                magnetPuzzleTwoRotationStart};
    default: return {magnetPuzzleThree, PuzzleWallR_3, portalKeyPickUp, {}, true, true, magnetPuzzleThreeRotationStart};
    }
}

// The order matters: initState creates the ending that ending.init() then works on, and fills the
// magnet records that arrange() reads to note their places.
void Level114::init() {
    initLevel();
    initQuests(quests, quests);
    camCrossroad->cameraType = CameraType::LookX150;
    camEntrance->cameraType = CameraType::Fixed;
    camStairs->cameraType = CameraType::LookX100;
    setCameraType({camUGStart, camUGRock01, camUGRock02}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    initSounds();
    arrange();
}

void Level114::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    ending.keyStamp = 2;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    smallMagnetPullDoor = false;
    floorShardHitTime = 0;

    leftPuzzleOneGridCurrent = leftPuzzleOneGridStart;
    leftPuzzleOneRotationCurrent = leftPuzzleOneRotationStart;
    leftPuzzleOneMoved = {};
    leftPuzzleTwoGridCurrent = leftPuzzleTwoGridStart;
    leftPuzzleTwoRotationCurrent = leftPuzzleTwoRotationStart;
    leftPuzzleTwoMoved = {};
    leftPuzzleThreeGridCurrent = leftPuzzleThreeGridStart;
    leftPuzzleThreeRotationCurrent = leftPuzzleThreeRotationStart;
    leftPuzzleThreeMoved = {};
    // A moving index of -1 means that no sweep is running, and a restart phase of 0 that no reset
    // is. Both must hold before a grid takes a tap.
    leftPuzzleOneCurrentMovingIndex = leftPuzzleTwoCurrentMovingIndex = leftPuzzleThreeCurrentMovingIndex = -1;
    leftPuzzleOneRestartPhase = leftPuzzleTwoRestartPhase = leftPuzzleThreeRestartPhase = 0;

    panelFirstMagnet = panelSecondMagnet = firstBigMagnet = secondBigMagnet = panelHighlighted = nullptr;
    firstMagnetClickCamera = nullptr;
    swapMagnetsTime = 0;
    bigMagnetsValues = bigMagnetsValuesStart;
    // Entry i is the slot in which stone i stands, so at the start each stone is in the slot of
    // its own number.
    bigMagnetsCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    bigMagnetsHighlight = {};
    // Stones 3, 4 and 6 have an icon that lights up when they are selected; the other entries stay
    // null.
    bigMagnetsHighlight[3] = MagnetIcon_H;
    bigMagnetsHighlight[4] = MagnetIcon_L;
    bigMagnetsHighlight[6] = MagnetIcon_M;

    const auto vectorOf = [](const auto& table) { return std::vector(table.begin(), table.end()); };
    // The fixed tables are copied into vectors because play changes some of them. The list in
    // current starts with element i on position i, which is also the numbering that arrange() uses
    // for the places.
    magnetPuzzleOne = {.elements = Magnet1_List,
                       .types = vectorOf(magnetPuzzleOneTypes),
                       .gridPath = vectorOf(magnetPuzzleOneGridPath),
                       .correct = {magnetPuzzleOneCorrect},
                       .blocked = {},
                       .current = {0, 1, 2, 3, 4, 5},
                       .rotationCurrent = vectorOf(magnetPuzzleOneRotationStart)};
    magnetPuzzleTwo = {.elements = Magnet2_List,
                       .types = vectorOf(magnetPuzzleTwoTypes),
                       .gridPath = vectorOf(magnetPuzzleTwoGridPath),
                       .correct = {magnetPuzzleTwoCorrect},
                       .blocked = {},
                       .current = {0, 1, 2, 3, 4, 5, 6, 7},
                       .rotationCurrent = vectorOf(magnetPuzzleTwoRotationStart)};
    magnetPuzzleThree = {.elements = Magnet03_List,
                         .types = vectorOf(magnetPuzzleThreeTypes),
                         .gridPath = vectorOf(magnetPuzzleThreeGridPath),
                         .correct = {magnetPuzzleThreeCorrect},
                         // It names a position that the grid lacks, so no step is ever refused.
                         .blocked = {{9, 6}},
                         .current = {0, 1, 2, 3, 4, 5, 6, 7},
                         .rotationCurrent = vectorOf(magnetPuzzleThreeRotationStart)};
    rebuildDue = false;
}

void Level114::arrange() {
    setVisible({keyPlaced, MagnetPlaced}, false);
    // The pickups and stairs stay out of reach until the wall before them is solved, which makes
    // the matching element usable through grid.opens.
    setUsable({keyPickUp, portalKeyPickUp}, false);
    setUsable({StairsR2, StairsR3, StairsL2, StairsL3, GroveEnter, Underground, PortalZoom}, false);
    // The second stage of each boulder lies inside the first, and is out of reach until the first breaks.
    setVisible({Boulder1_1, Boulder2_1}, false);
    setUsable({Boulder1_1, Boulder2_1}, false);
    note2->usable = false;

    for (const ElementList* pieces : {&ArrowSet1_List, &ArrowSet2_List, &ArrowSet3_List})
        for (Element* piece : *pieces) CameraControls::setElementAxis(piece, {-1, 0, 0}, RepeatMode::Repeat);
    setHighlight(CircleButtonList, -0.6f);
    setHighlight(CubeButtonList, -0.6f);
    setHighlight({Magnet2_0, Magnet03_0}, -0.6f);
    setHighlight({MagnetIcon_H, MagnetIcon_L, MagnetIcon_M}, -0.6f);
    for (int which = 0; which < 3; ++which) {
        const MagnetGrid grid = magnetGrid(which);
        const MagnetPuzzle& record = grid.record;
        // Places are appended below, so a list left from an earlier start has to be emptied first,
        // or its old entries would keep the low numbers.
        magnetPlaces[std::size_t(which)].clear();
        // The places are stored relative to the wall, since a solved wall moves and takes its grid
        // along. This must happen while each element is still on its starting position, so that
        // entry i is the place of position i.
        const Affine onWall = grid.wall->gameObject->worldToLocal();
        for (std::size_t i = 0; i < record.elements.size(); ++i) {
            magnetPlaces[std::size_t(which)].push_back(onWall.point(where(record.elements[i])));
            if (record.types[i] != Types::Blocker)
                CameraControls::setElementAxis(record.elements[i], {0, 0, 1}, RepeatMode::Repeat);
        }
    }
    // Slot k is where stone k and its pillar stand at the start. Both lists are later used by
    // rebuildPanel to find out which stone is in which slot.
    for (std::size_t k = 0; k < 9; ++k) {
        socketSlots[k] = where(MIconTarget_List[k]);
        pillarSlots[k] = where(MagnetPillar_List[k]);
    }
}

void Level114::initSounds() {
    for (const ElementList* buttons : {&CircleButtonList, &CubeButtonList})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (const ElementList* pieces : {&ArrowSet1_List, &ArrowSet2_List, &ArrowSet3_List})
        for (Element* piece : *pieces) piece->soundSlide = soundOnce(AudioLib::rockSlide_07_T3, Near, Far);
    for (const ElementList* magnets : {&Magnet1_List, &Magnet2_List, &Magnet03_List})
        for (Element* magnet : *magnets) magnet->soundSlide = soundOnce(AudioLib::gear, Near, Far);
    GroveMagnetHandle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    MagnetSliderBase->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, 1000, 0.5f);
    GroveGate->soundSlide = loopingSound(AudioLib::stoneDoor, Near, Far, 0.5f);
    GroveEnter->soundCustom = soundOnce(AudioLib::iceExplosion, 900, 1000);
    BigMagnetBase->soundActivate = soundOnce(AudioLib::hugeStoneSlide, 1000, 1000, 0.7f);
    for (Element* icon : {MagnetIcon_H, MagnetIcon_M, MagnetIcon_L})
        icon->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    FloorShard->soundCustom = soundOnce(AudioLib::iceExplosion, Everywhere, Everywhere);
    for (Element* rock : {rockNote2, rockNote2alt}) rock->soundActivate = soundOnce(AudioLib::crowbar, Near, 1000);
    for (Element* wall : {PuzzleWallL_1, PuzzleWallL_2, PuzzleWallL_3, PuzzleWallR_1, PuzzleWallR_2, PuzzleWallR_3})
        wall->soundSlide = loopingSound(AudioLib::rockSlide_05_T3, Near, 1000);
    // The code plays custom sounds itself: this one at each blow that breaks a stage of a boulder,
    // the next one when the third note is tapped.
    MagnetMovePanel->soundCustom = soundOnce(AudioLib::icePick_T3, Near, Everywhere);
    MagnetFloater_H->soundCustom = soundOnce(AudioLib::shakeBranch, Near, Everywhere);

    std::vector<CameraPairSound> steps;
    const auto stone = [&steps](Element* from, Element* to) { steps.push_back(islands::stone(from, to)); };
    stone(nullptr, camMain);
    stone(camMain, camEntrance);
    steps.push_back(islands::leaves(camEntrance, camStairs));
    stone(camStairs, camStairsL1);
    stone(camStairsL1, camStairsL2);
    stone(camStairsL2, camStairsL3);
    stone(camStairs, camCrossroad);
    stone(camCrossroad, camGrove01);
    stone(camStairs, camStairsR1);
    stone(camStairsR1, camStairsR2);
    stone(camStairsR2, camStairsR3);
    stone(camCrossroad, camMagnet02);
    stone(camCrossroad, camUGStart);
    stone(camUGStart, camUGPanel);
    stone(camGrove01, camGrove03);
    stone(camUGPanel, camUGRock01);
    stone(camUGRock01, camUGRock02);
    stone(camCrossroad, camPortal);
    stone(camCrossroad, camNote);
    stone(camPortal, camThroughPortal);
    initMovementSounds(std::move(steps));
}

// The steps of each event run in the order in which the level has always taken them: the ways and the items first,
// then the arrow grids, the panel and the magnet grids.
void Level114::processEvent(InteractionEventType type) {
    switch (type) {
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(); break;
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type); break;
    }
}

void Level114::onUpdate() {
    // Has to come first, since everything below reads state that is stale after a load. The
    // exchange clears the flag, so the scene is read back once per load.
    if (std::exchange(rebuildDue, false)) rebuild();
    ending.update();
    if (portal->focused) ending.leave();
    updateGrove();
    for (int which = 0; which < 3; ++which) updateArrowGrid(which);
    updatePanel();
    for (int which = 0; which < 3; ++which) updateMagnetGrid(which);
}

void Level114::onTap() {
    followZooms(zooms);
    // Picking up the portal key and the key closes the quests of the third magnet grid and the
    // third arrow grid.
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::SolveRightPuzzleThree_GetPortalKey);
    pickUp(keyPickUp, Items::Key, Quest::SolveLeftPuzzleThree_GetKey);
    pickUp(MagnetPickUp, Items::SmallMagnet, Quest::GetSmallMagnet);
    pickUp(PickAxePickUp, Items::Pickaxe, Quest::SolveSmallMagnetPuzzle_GetPickaxe);
    ending.placeKey(Quest::PlacePortalKey);
    useItems();
    for (int which = 0; which < 3; ++which) tapArrowGrid(which);
    tapPanel();
    for (int which = 0; which < 3; ++which) tapMagnetGrid(which);
    notes();
}

void Level114::onDrag(InteractionEventType type) {
    if (GroveMagnetHandle->focused) dragGroveHandle(type);
}

// Turning pieces and magnets.

int Level114::directionOf(const Element* piece, int startDirection) {
    // Works from target rather than current, so a piece still turning already counts as turned,
    // just as its direction changes at the tap. With a start direction of 3 and a target of 0.5
    // there are 2 quarters, giving (3 + 2 + 4) % 4 = 1. A target of 1 is a whole turn and counts
    // as none.
    const int quarters = int(std::lround(piece->target * 4)) % 4;
    return (startDirection + quarters + 4) % 4;
}

// A piece turns at a full turn a second until it reaches its stop; one that lands exactly on it has arrived too, or
// its next quarter would be measured from the stop before.
void Level114::turnOnward(Element* piece) {
    if (piece->current >= piece->target) return;
    piece->current += LevelTime::deltaTime;
    if (piece->current < piece->target) return;
    // A target of 1 is the same pose as 0, so all three values go back to 0 and the next quarter
    // starts from there. Any other stop is set exactly, which removes what the last frame
    // overshot.
    if (piece->target != 1) {
        piece->current = piece->commited = piece->target;
    } else {
        piece->target = piece->current = piece->commited = 0;
    }
}

void Level114::turnAQuarter(Element* piece) {
    // Only sets the target; turnOnward does the turning. With hotspots at 0, 0.25, 0.5, 0.75 and
    // 1, a piece at 0.25 gets 0.5, and one at 0.75 gets 1, which turnOnward then folds back to 0.
    // Callers make sure that the piece is at rest first.
    const int h = pickHotspotIndex(piece, hotspots4);
    piece->target = h + 1 < int(hotspots4.size()) - 1 ? hotspots4[std::size_t(h + 1)].position : 1;
}

// The arrow grids.

void Level114::updateArrowGrid(int which) {
    const ArrowGrid grid = arrowGrid(which);
    const int cells = grid.cellCount();
    for (Element* piece : grid.pieces) turnOnward(piece);

    // Checked between sweeps and resets, so a layout that is merely passed through does not count.
    // Stamping the wall also keeps this from running a second time.
    if (!wasStamped(grid.wall) && grid.currentMovingIndex == -1 && grid.restartPhase == 0) {
        bool solved = true;
        for (int c = 0; c < cells && solved; ++c) {
            // It matters which cells are filled, not by which piece or how it points. A piece on a
            // cell that should be empty spoils the solution just as a gap does.
            const bool hasPiece = grid.gridCurrent[std::size_t(c)] != -1;
            solved = hasPiece == (grid.correct[std::size_t(c)] == 1);
        }
        if (solved) {
            stampNow(grid.wall, 1);
            grid.opens->usable = true;
            if (!grid.quest.empty()) solveQuest(grid.quest);
        }
    }

    // The cell that the sweep has reached, its piece and where that piece points.
    const auto stepOf = [&](int c) {
        const int p = grid.gridCurrent[std::size_t(c)];
        // The path table gives, for a cell and a direction, the cell next in line. Where it names
        // the cell itself, the step counts as blocked, because the piece is standing there.
        const int t = p == -1 ? c : grid.path[std::size_t(c)][std::size_t(grid.rotationCurrent[std::size_t(p)])];
        return std::pair{p, t};
    };
    // Passes over empty cells, blocked pieces and pieces that have already stepped in this sweep.
    // A piece that steps from cell 0 to cell 1 is met again at cell 1, and without its mark in
    // moved it would be carried on across the grid. A gliding piece is still booked on its old
    // cell, so each frame stops at it again.
    while (grid.currentMovingIndex != -1 && grid.currentMovingIndex != cells) {
        const auto [p, t] = stepOf(grid.currentMovingIndex);
        if (p != -1 && grid.moved[std::size_t(p)] != 1 && grid.gridCurrent[std::size_t(t)] == -1) break;
        ++grid.currentMovingIndex;
    }
    // A sweep with little to move can end before the button is fully in, so its release waits for
    // that. The index stays at the number of cells meanwhile, which keeps the grid from accepting
    // taps.
    if (grid.currentMovingIndex == cells && closeEnough(grid.circleButton->current, 1)) {
        grid.currentMovingIndex = -1;
        stampNow(grid.circleButton, -4);
        std::ranges::fill(grid.moved, 0);
    }
    // The loop above stopped at a piece that may move, so p is a valid index here and the goal
    // cell is empty.
    if (grid.currentMovingIndex != -1 && grid.currentMovingIndex != cells) {
        const int c = grid.currentMovingIndex;
        const auto [p, t] = stepOf(c);
        Element* piece = grid.pieces[std::size_t(p)];
        const Vec3 before = where(piece);
        const Vec3 goal = where(grid.cells[std::size_t(t)]);
        const float left = distance(before, goal);
        const float step = ArrowStepSpeed * LevelTime::deltaTime;
        // Landing on the goal when it is within one step prevents overshooting, and also avoids
        // dividing by a distance of zero. At 60 frames a second a step is about 0.13 units.
        put(piece, left <= step ? goal : before + (goal - before) * (step / left));
        // The distance was measured before this frame's move, so the arrival is normally booked in
        // the frame after the piece has landed. Until then both the save and the sweep see it on
        // its old cell.
        if (left < 0.01f) {
            grid.gridCurrent[std::size_t(t)] = p;
            grid.gridCurrent[std::size_t(c)] = -1;
            grid.moved[std::size_t(p)] = 1;
            ++grid.currentMovingIndex;
        }
    }

    Element* firstTile = grid.resetTiles.front();
    // The tiles move together, so the first one speaks for all. When they are fully out the pieces
    // jump to their starting cells and the tiles are sent back; when they are in again the cube
    // button is released and the grid is free. The pieces keep the directions they have been
    // turned to.
    if (grid.restartPhase == 1 && closeEnough(firstTile->current, 1)) {
        grid.restartPhase = 2;
        for (Element* tile : grid.resetTiles) stampNow(tile, -1);
        for (int c = 0; c < cells; ++c) {
            const int p = grid.start[std::size_t(c)];
            grid.gridCurrent[std::size_t(c)] = p;
            if (p != -1) put(grid.pieces[std::size_t(p)], where(grid.cells[std::size_t(c)]));
        }
    } else if (grid.restartPhase == 2 && closeEnough(firstTile->current, 0)) {
        grid.restartPhase = 0;
        stampNow(grid.cubeButton, -4);
    }
}

void Level114::tapArrowGrid(int which) {
    const ArrowGrid grid = arrowGrid(which);
    const bool idle = grid.currentMovingIndex == -1 && grid.restartPhase == 0;
    if (!wasStamped(grid.wall) && idle) {
        for (std::size_t p = 0; p < grid.pieces.size(); ++p) {
            Element* piece = grid.pieces[p];
            // A piece that is still turning ignores the tap, so the direction in rotationCurrent
            // and the visible turn advance together, one quarter at a time.
            if (!piece->focused || piece->current != piece->target) continue;
            grid.rotationCurrent[p] = (grid.rotationCurrent[p] + 1) % 4;
            turnAQuarter(piece);
        }
        if (grid.circleButton->focused) {
            stampNow(grid.circleButton, 5);
            // The sweep starts at cell 0, and updateArrowGrid takes it on from the next frame.
            grid.currentMovingIndex = 0;
        }
    }
    // Unlike the turns and the sweep, a reset does not ask whether the wall is solved.
    if (grid.cubeButton->focused && idle) {
        stampNow(grid.cubeButton, 5);
        grid.restartPhase = 1;
        for (Element* tile : grid.resetTiles) stampNow(tile, 1);
    }
}

// The magnet grids.

void Level114::updateMagnetGrid(int which) {
    const MagnetGrid grid = magnetGrid(which);
    MagnetPuzzle& record = grid.record;
    for (Element* element : record.elements) turnOnward(element);

    // Both pointers set means that an exchange is running; swap1 alone means that a blocker is in
    // the player's hand.
    if (record.swap1 && record.swap2) {
        record.swapTime += MagnetStepSpeed * LevelTime::deltaTime;
        const float t = clamp01(record.swapTime - StepStart);
        // The names go by who arrives: swapDestPos1 is the goal of swap1 and thus the start of
        // swap2. At a swapTime of 0.6 both are halfway.
        put(record.swap1, lerp(record.swapDestPos2, record.swapDestPos1, t));
        put(record.swap2, lerp(record.swapDestPos1, record.swapDestPos2, t));
        if (record.swapTime > StepEnd) {
            record.swap2 = record.swap1 = nullptr;
        } else if (grid.liftsTheBlocker && record.swap1 == record.elements.front() &&
                   record.types.front() == Types::Blocker) {
            // The lift grows to its full height at half time and is back to nothing at the end: a
            // swapTime of 0.55 gives 1, and 1.1 gives 0. The differing heights keep the two apart
            // where they cross. It is added to the position just set, so it does not pile up from
            // frame to frame.
            const float w = pingPong(record.swapTime / StepEnd * 2, 1);
            for (auto [lifted, height] : {std::pair{record.swap1, 0.5f}, std::pair{record.swap2, 1.0f}})
                put(lifted, where(lifted) + lifted->gameObject->forward() * height * w);
        }
    } else if (record.swap1 && CameraControls::getCurrentCamera() != record.clickCamera) {
        // Moving to another view lets go of the blocker in hand.
        stampNow(record.swap1, -10);
        record.swap1 = nullptr;
    }

    // A blocker in hand also holds this back, so no magnet takes a step while the player is
    // choosing a cell for it.
    if (!record.swap1 && !record.swap2) scanMagnets(grid);

    // Each pair names an element and the position that it must hold.
    const bool solved = std::ranges::all_of(record.correct, [&](const std::array<int, 2>& pair) {
        return record.current[std::size_t(pair[0])] == pair[1];
    });
    // The table current changes as a step begins, so the wall waits for swap1 to clear and the
    // pieces to have arrived. A step that scanMagnets has just started delays it too.
    if (solved && !wasStamped(grid.wall) && !record.swap1) {
        stampNow(grid.wall, 1);
        grid.opens->usable = true;
        if (!grid.quest.empty()) solveQuest(grid.quest);
    }
}

// A movable magnet that looks along a line at another magnet takes one step towards it when both point the same way,
// and one away when they point at or away from each other. One step starts in a frame, and none while one runs.
void Level114::scanMagnets(MagnetGrid grid) {
    MagnetPuzzle& record = grid.record;
    const int positions = int(record.gridPath.size());
    // The neighbour of position q in direction d. At an edge the table gives q itself, which ends
    // the walk below.
    const auto stepFrom = [&](int q, int d) { return record.gridPath[std::size_t(q)][std::size_t(d)]; };
    for (std::size_t i = 0; i < record.elements.size(); ++i) {
        if (record.types[i] != Types::MovableMagnet) continue;
        const int from = record.current[i];
        for (int j = 0; j < 4; ++j) {
            // Along the empty cells to the first thing on the line; a way that leads round in a ring ends where it
            // began.
            int q = from;
            for (int walked = 0; walked < positions && stepFrom(q, j) != q; ++walked) {
                q = stepFrom(q, j);
                // Relies on each position having an element. An empty cell lets the walk go on,
                // while a blocker ends it and so screens a magnet behind it.
                if (record.types[std::size_t(record.elementOn(q))] != Types::Grid) break;
            }
            const int e = record.elementOn(q);
            if (q == from || !isMagnet(record.types[std::size_t(e)])) continue;
            const int r = record.rotationCurrent[i];
            const int s = record.rotationCurrent[std::size_t(e)];
            // The magnet must point along the line, towards the other or straight away from it;
            // one that stands crosswise feels nothing.
            if (r != j && r != (j + 2) % 4) continue;
            int target = 0;
            // With j = 1 and both magnets pointing to 1, the step goes to the neighbour in
            // direction 1. If the other points to 3, the step goes in direction 3. A crosswise
            // neighbour has no effect.
            if (s == r)
                target = stepFrom(from, j);
            else if (s == (r + 2) % 4)
                target = stepFrom(from, (j + 2) % 4);
            else
                continue;
            if (grid.refusesBlockedSteps &&
                std::ranges::find(record.blocked, std::array{from, target}) != record.blocked.end())
                continue;
            const int u = record.elementOn(target);
            // A step needs an empty cell, so magnets that already touch stay where they are.
            if (u < 0 || record.types[std::size_t(u)] != Types::Grid) continue;
            record.swap1 = record.elements[i];
            record.swap2 = record.elements[std::size_t(u)];
            record.swapDestPos1 = where(record.swap2);
            record.swapDestPos2 = where(record.swap1);
            record.swapTime = 0;
            // The magnet trades positions with the cell element, which keeps one element on each
            // position. The table is ahead of the picture until updateMagnetGrid has finished the
            // glide. Lower element numbers and directions are tried first, so they win when
            // several steps are possible.
            std::swap(record.current[i], record.current[std::size_t(u)]);
            return;
        }
    }
}

void Level114::tapMagnetGrid(int which) {
    MagnetPuzzle& record = magnetGrid(which).record;
    for (std::size_t i = 0; i < record.elements.size(); ++i) {
        // Tested for each element, because a tap handled earlier in the loop may itself have
        // started an exchange.
        if (record.swap1 && record.swap2) return;
        Element* element = record.elements[i];
        if (!element->focused) continue;
        switch (record.types[i]) {
        case Types::StaticMagnet:
        case Types::MovableMagnet:
            if (element->current == element->target) {
                record.rotationCurrent[i] = (record.rotationCurrent[i] + 1) % 4;
                turnAQuarter(element);
            }
            // Tapping a magnet also lets go of a blocker in hand, even when the magnet is still
            // turning and ignores the turn.
            if (record.swap1) {
                stampNow(record.swap1, -10);
                record.swap1 = nullptr;
            }
            break;
        case Types::Grid:
            // An empty cell means something only with a blocker in hand. The two need not be
            // neighbours: any cell of the grid can be chosen.
            if (!record.swap1) break;
            record.swap2 = element;
            record.swapDestPos1 = where(element);
            stampNow(record.swap1, -10);
            std::swap(record.current[std::size_t(Elements(record.elements).indexOf(record.swap1))], record.current[i]);
            record.swapTime = 0;
            break;
        case Types::Blocker:
            if (!record.swap1) {
                record.swap1 = element;
                // The blocker's own place is noted now, as the goal of the cell element with which
                // it will be exchanged.
                record.swapDestPos2 = where(element);
                record.clickCamera = CameraControls::getCurrentCamera();
                stampNow(element, 10);
            } else if (record.swap1 == element) {
                stampNow(record.swap1, -10);
                record.swap1 = nullptr;
            }
            break;
        }
    }
}

// The grove gate, the key machine and the boulders.

void Level114::dragGroveHandle(InteractionEventType type) {
    Element* handle = GroveMagnetHandle;
    // Once the gate has been stamped, the handle can be pushed no further than half way.
    const float limit = wasStamped(GroveGate) ? 0.5f : 1;
    const float change = CameraControls::difference.x * -0.3f;
    const bool released = type == InteractionEventType::DragEnd;
    // The change is counted from commited. From 0.9, a drag of -1 gives +0.3 and would pass 1:
    // while the finger is down that move is ignored, and on release the handle is set to the
    // limit.
    if (handle->commited + change < limit) {
        stateOffset(handle, change, released);
    } else if (!released) {
        return;
    } else {
        stateSet(handle, limit, true);
    }
    // The slider and the gears copy the handle's value, so they must be set after it has moved.
    for (Element* driven : {MagnetSliderBase, Gear1, Gear2}) stateSet(driven, handle->current, released);
}

void Level114::updateGrove() {
    Element* handle = GroveMagnetHandle;
    if (!handle->focused)
        for (Element* part : {handle, MagnetSliderBase, Gear1, Gear2})
            moveTowardsHotspot(part, pickHotspot(part, hotspots1), LevelTime::deltaTime);
    // The pull begins when the handle is brought to its end with the magnet in place. A gate that
    // has been stamped cannot be caught again.
    if (!smallMagnetPullDoor && closeEnough(handle->current, 1) && wasStamped(MagnetPlaced) && !wasStamped(GroveGate))
        smallMagnetPullDoor = true;
    if (smallMagnetPullDoor) {
        if (handle->current > 0.5f) {
            // The gate opens as far as the handle goes back: with the handle at 0.7 it stands at
            // 0.3. From half way on it is stamped and finishes by itself, and the way into the
            // grove opens.
            stateSet(GroveGate, 1 - handle->current, true);
        } else {
            stampNow(GroveGate, 1);
            smallMagnetPullDoor = false;
            GroveEnter->usable = true;
            AudioPlayer::play(GroveEnter->soundCustom);
        }
    }
    // Zero means that no burst is due, so the time is cleared before the sound plays and the sound
    // is heard once.
    if (floorShardHitTime != 0 && floorShardHitTime < LevelTime::time) {
        floorShardHitTime = 0;
        AudioPlayer::play(FloorShard->soundCustom);
    }
}

void Level114::useItems() {
    // The call to stampNow comes last in the condition, so nothing is set moving unless the key is
    // in use and has hit its target.
    if (usingItem(Items::Key) && keyPlacedTarget->hit && stampNow(BigMagnetBase, 0.2f)) {
        stampNow(BigBlock, 0.2f);
        stampNow(FloorShard, 0.2f);
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
        solveQuest(Quest::PlaceKey);
        CameraControls::showActionCamera(camMagnetCinema, 2, 1, 2);
        Underground->usable = true;
        floorShardHitTime = LevelTime::time + FloorShardDelay;
    }
    // The magnet can be attached only while the handle stands at its start, where the slider is
    // also back.
    if (usingItem(Items::SmallMagnet) && MagnetSliderTarget->hit && closeEnough(GroveMagnetHandle->current, 0) &&
        stampNow(MagnetPlaced, 1)) {
        CameraControls::removeUsedItem();
        MagnetPlaced->visible = true;
        solveQuest(Quest::PlaceSmallMagnet);
    }
    if (!usingItem(Items::Pickaxe)) return;
    // The branches below exclude one another, so one blow breaks one stage, and the stage that it
    // uncovers needs another. The pickaxe is not used up, as the rubble over the second note needs
    // it too.
    const auto breaks = [](Element* stage) { return stage->hit && stampNow(stage, 1); };
    if (breaks(Boulder1_0)) {
        setUsable(Boulder1_0, false);
        setVisible(Boulder1_0, false);
        setUsable(Boulder1_1, true);
        setVisible(Boulder1_1, true);
        AudioPlayer::play(MagnetMovePanel->soundCustom);
    } else if (breaks(Boulder1_1)) {
        breakBoulder(Boulder1_1, StoneIcon1, StoneIcon2, 7);
    } else if (breaks(Boulder2_0)) {
        setUsable(Boulder2_0, false);
        setVisible(Boulder2_0, false);
        setUsable(Boulder2_1, true);
        setVisible(Boulder2_1, true);
        AudioPlayer::play(MagnetMovePanel->soundCustom);
    } else if (breaks(Boulder2_1)) {
        breakBoulder(Boulder2_1, StoneIcon2, StoneIcon1, 1);
    }
}

// The last stage of a boulder frees a stone of the panel; the later of the two closes the quest.
void Level114::breakBoulder(Element* lastStage, Element* icon, Element* otherIcon, int freedObject) {
    lastStage->usable = lastStage->visible = false;
    // An Empty place can be exchanged with a magnet, which a Stone refuses. The hidden icon is
    // what rebuildPanel later reads this from, so the pairing of icon and number must be the same
    // there.
    bigMagnetsValues[std::size_t(freedObject)] = Empty;
    icon->visible = false;
    if (!otherIcon->visible) solveQuest(Quest::BreakBoulders);
    AudioPlayer::play(MagnetMovePanel->soundCustom);
}

// The big-magnet panel.

bool Level114::arrangementHolds(std::span<const int, 9> arrangement) {
    // Entry i of the arrangement is the slot wanted for stone i, and -1 accepts any slot.
    for (std::size_t i = 0; i < 9; ++i)
        if (arrangement[i] != -1 && bigMagnetsCurrent[i] != arrangement[i]) return false;
    return true;
}

void Level114::updatePanel() {
    if (panelFirstMagnet && panelSecondMagnet) {
        swapMagnetsTime += LevelTime::deltaTime;
        const float t = swapMagnetsTime;
        const float f = clamp01(t - StepStart);
        // The small stone and its pillar share the same fraction, so both pairs leave and arrive
        // together. Each destination belongs to the one that arrives there: the first starts from
        // the second's.
        put(panelFirstMagnet, lerp(panelSecondMagnetDestPosition, panelFirstMagnetDestPosition, f));
        put(panelSecondMagnet, lerp(panelFirstMagnetDestPosition, panelSecondMagnetDestPosition, f));
        put(firstBigMagnet, lerp(secondBigMagnetDestPosition, firstBigMagnetDestPosition, f));
        put(secondBigMagnet, lerp(firstBigMagnetDestPosition, secondBigMagnetDestPosition, f));
        if (t > StepEnd) {
            panelSecondMagnet = panelFirstMagnet = nullptr;
        } else {
            const float w = pingPong(t / StepEnd * 2, 1);
            // The bulge is added to the position set above in the same frame, and differs for the
            // two partners so that they pass each other at different heights.
            const auto lift = [w](Element* element, Vec3 along) { put(element, where(element) + along * w); };
            const SceneObject& first = *firstBigMagnet->gameObject;
            lift(panelFirstMagnet, panelFirstMagnet->gameObject->forward() * 0.5f);
            lift(panelSecondMagnet, panelSecondMagnet->gameObject->forward());
            lift(firstBigMagnet, first.forward() * 30 + first.right() * 5);
            lift(secondBigMagnet, secondBigMagnet->gameObject->forward() * 15);
        }
    } else if (panelFirstMagnet && CameraControls::getCurrentCamera() != firstMagnetClickCamera) {
        // Leaving the view in which the magnet was chosen drops the selection.
        stampNow(panelHighlighted, -10);
        panelFirstMagnet = nullptr;
    }

    // Worked out afresh in each frame, so moving a stone away again closes the portal's view. The
    // slots are swapped when an exchange begins, so this can change before the stones have
    // arrived.
    const bool open = arrangementHolds(bigMagnetsCorrect);
    PortalZoom->usable = PortalZoom->visible = open;
    PortalNote->usable = arrangementHolds(bigMagnetsCorrectNote);
    // The panel set right is the quest's end: the way to the portal is open.
    if (open && isQuestOpen(Quest::SolveUndergroundMagnetsPuzzle)) solveQuest(Quest::SolveUndergroundMagnetsPuzzle);
}

void Level114::tapPanel() {
    // The index is that of the stone tapped, not of the slot it has come to. The values and
    // highlights go by the same number.
    const int i = Elements(MIconTarget_List).focusedIndex();
    if (i < 0) return;
    const std::size_t at = std::size_t(i);
    Element* socket = MIconTarget_List[at];
    if (!panelFirstMagnet) {
        // An exchange has to begin with a magnet; its partner may be another magnet or an empty
        // place.
        if (bigMagnetsValues[at] != Magnet) return;
        panelFirstMagnet = socket;
        panelSecondMagnetDestPosition = where(socket);
        firstBigMagnet = MagnetPillar_List[at];
        secondBigMagnetDestPosition = where(firstBigMagnet);
        panelHighlighted = bigMagnetsHighlight[at];
        stampNow(panelHighlighted, 10);
        firstMagnetClickCamera = CameraControls::getCurrentCamera();
        return;
    }
    // While an exchange runs, taps are ignored. Before that, tapping the chosen magnet again drops
    // it.
    if (panelSecondMagnet || socket == panelFirstMagnet) {
        if (socket == panelFirstMagnet && !panelSecondMagnet) {
            stampNow(panelHighlighted, -10);
            panelFirstMagnet = nullptr;
        }
        return;
    }
    if (bigMagnetsValues[at] == Stone) return;
    panelSecondMagnet = socket;
    panelFirstMagnetDestPosition = where(socket);
    secondBigMagnet = MagnetPillar_List[at];
    firstBigMagnetDestPosition = where(secondBigMagnet);
    stampNow(panelHighlighted, -10);
    const std::size_t f = std::size_t(Elements(MIconTarget_List).indexOf(panelFirstMagnet));
    // If stone 3 is in slot 3 and stone 7 in slot 7, they now hold 7 and 3. The glide in
    // updatePanel follows this table and does not touch it.
    std::swap(bigMagnetsCurrent[at], bigMagnetsCurrent[f]);
    swapMagnetsTime = 0;
}

// The notes: the pickaxe breaks the rubble over the second in two blows, and the third shakes its branch.
void Level114::notes() {
    if (usingItem(Items::Pickaxe) && note2RubbleTarget->focused) {
        if (!wasStamped(rockNote2alt)) {
            stampNow(rockNote2alt, 2);
        } else if (!wasStamped(rockNote2)) {
            stampNow(rockNote2, 2);
            // The target gives way to the note, which arrange() had put out of reach.
            note2RubbleTarget->usable = false;
            note2->usable = true;
        }
    }
    if (note3->focused) AudioPlayer::play(MagnetFloater_H->soundCustom);
}

// The save.

// The level's own block is empty, as it always was: everything that its grids and its panel hold stands in the scene,
// and is read back from there once the core has restored it. Which pieces of a sweep have stepped, and how far an
// exchange has got, the scene cannot tell; so as the game is saved, each step under way is carried to its end at
// once, as it would have ended a moment later, and the scene that is saved is one that play leaves between steps.
void Level114::fields(SaveBlock& block) {
    if (block.loading()) {
        // The elements may not have been restored yet at this point, so the reading back is left
        // to the next update.
        rebuildDue = true;
        return;
    }
    // Saving acts on the running game as well: the player sees these steps jump to their end.
    for (int which = 0; which < 3; ++which) finishSweep(which);
    for (int which = 0; which < 3; ++which) finishMagnetStep(which);
    finishExchange();
}

void Level114::finishSweep(int which) {
    const ArrowGrid grid = arrowGrid(which);
    const int cells = grid.cellCount();
    // The index is taken by reference, so the loop leaves it at the number of cells and
    // updateArrowGrid then releases the button and clears moved. The tests match those of the
    // sweep, so the pieces end up where they would have gone by gliding. An idle grid, at -1, is
    // left alone.
    for (int& c = grid.currentMovingIndex; c != -1 && c < cells; ++c) {
        const int p = grid.gridCurrent[std::size_t(c)];
        if (p == -1 || grid.moved[std::size_t(p)] == 1) continue;
        const int t = grid.path[std::size_t(c)][std::size_t(grid.rotationCurrent[std::size_t(p)])];
        if (grid.gridCurrent[std::size_t(t)] != -1) continue;
        put(grid.pieces[std::size_t(p)], where(grid.cells[std::size_t(t)]));
        grid.gridCurrent[std::size_t(t)] = p;
        grid.gridCurrent[std::size_t(c)] = -1;
        grid.moved[std::size_t(p)] = 1;
    }
}

// The step that it draws after it starts at once, as it would in the frame that ended this one, so that no touch
// slips in between two steps of one pull.
void Level114::finishMagnetStep(int which) {
    const MagnetGrid grid = magnetGrid(which);
    MagnetPuzzle& record = grid.record;
    // A blocker merely held in hand is no step, and stays selected.
    if (!record.swap1 || !record.swap2) return;
    put(record.swap1, record.swapDestPos1);
    put(record.swap2, record.swapDestPos2);
    record.swap1 = record.swap2 = nullptr;
    // This books the next step without moving anything, so the saved scene still shows the
    // elements settled. After a load the positions are read from there, and the scan finds the
    // same step again.
    scanMagnets(grid);
}

void Level114::finishExchange() {
    // The table of slots was already swapped in tapPanel, so what remains is to put the stones and
    // pillars on their goals.
    if (!panelFirstMagnet || !panelSecondMagnet) return;
    put(panelFirstMagnet, panelFirstMagnetDestPosition);
    put(panelSecondMagnet, panelSecondMagnetDestPosition);
    put(firstBigMagnet, firstBigMagnetDestPosition);
    put(secondBigMagnet, secondBigMagnetDestPosition);
    panelFirstMagnet = panelSecondMagnet = nullptr;
}

void Level114::rebuild() {
    for (int which = 0; which < 3; ++which) rebuildArrowGrid(which);
    for (int which = 0; which < 3; ++which) rebuildMagnetGrid(which);
    rebuildPanel();
    // The magnet holds the gate for as long as the gate stands ajar and unstamped; a shard's burst still to come is
    // heard when it is due.
    smallMagnetPullDoor = !wasStamped(GroveGate) && wasStamped(MagnetPlaced) && GroveGate->current > 0;
    // If the shard was stamped at time 100, its burst is due at 104.5: a game resumed at 102 still
    // plays it, while one resumed at 105 does not.
    const float burst = FloorShard->stamp + FloorShardDelay;
    floorShardHitTime = wasStamped(FloorShard) && burst > LevelTime::time ? burst : 0;
}

// Each piece stands on the cell nearest to it and points as its turn says. A sweep that was under way was carried to
// its end as the game was saved, and only lets its button out; a reset goes on from where its tiles stand.
void Level114::rebuildArrowGrid(int which) {
    const ArrowGrid grid = arrowGrid(which);
    std::vector<Vec3> places;
    for (const Element* cell : grid.cells) places.push_back(where(cell));
    // The search gives a cell for each piece, while gridCurrent holds a piece for each cell, so
    // the table is emptied and filled the other way round.
    std::ranges::fill(grid.gridCurrent, -1);
    if (const auto cells = nearestPlaces(grid.pieces, places)) {
        for (std::size_t p = 0; p < grid.pieces.size(); ++p) grid.gridCurrent[std::size_t((*cells)[p])] = int(p);
    } else {
        // If two pieces claim one cell, the whole grid returns to its starting layout rather than
        // keeping part of what was found.
        std::ranges::copy(grid.start, grid.gridCurrent.begin());
    }
    for (int c = 0; c < grid.cellCount(); ++c)
        if (const int p = grid.gridCurrent[std::size_t(c)]; p != -1)
            put(grid.pieces[std::size_t(p)], places[std::size_t(c)]);
    for (std::size_t p = 0; p < grid.pieces.size(); ++p)
        grid.rotationCurrent[p] = directionOf(grid.pieces[p], grid.rotationStart[p]);
    std::ranges::fill(grid.moved, 0);
    // A pressed cube button means that a reset was under way, and the tiles' direction tells its
    // half: going out is phase 1, coming back phase 2.
    grid.restartPhase = !pressed(grid.cubeButton) ? 0 : grid.resetTiles.front()->direction > 0 ? 1 : 2;
    grid.currentMovingIndex = grid.restartPhase == 0 && pressed(grid.circleButton) ? grid.cellCount() : -1;
}

// Each element stands on the position nearest to it, and a magnet points as its turn says; a blocker that shines is
// still in hand, in the view that the player comes back to.
void Level114::rebuildMagnetGrid(int which) {
    const MagnetGrid grid = magnetGrid(which);
    MagnetPuzzle& record = grid.record;
    // The places lie on the wall, which may have slid aside since.
    std::vector<Vec3> places;
    // Applies the wall's present transform to the places that arrange() noted in the wall's own
    // space, so they follow a wall that has moved.
    const Affine& fromWall = grid.wall->gameObject->localToWorld();
    for (const Vec3 place : magnetPlaces[std::size_t(which)]) places.push_back(fromWall.point(place));
    if (const auto positions = nearestPlaces(record.elements, places)) {
        record.current = *positions;
    } else {
        for (std::size_t i = 0; i < record.current.size(); ++i) record.current[i] = int(i);
    }
    for (std::size_t i = 0; i < record.elements.size(); ++i) {
        // Sets each element exactly on its place, empty cells included, which removes any offset
        // left from a glide.
        put(record.elements[i], places[std::size_t(record.current[i])]);
        record.rotationCurrent[i] = directionOf(record.elements[i], grid.rotationStart[i]);
    }
    // No step is resumed. With both pointers null, updateMagnetGrid scans again and starts
    // whatever step the layout calls for.
    record.swap1 = record.swap2 = nullptr;
    record.swapTime = 0;
    Element* blocker = record.elements.front();
    if (record.types.front() == Types::Blocker && pressed(blocker)) {
        record.swap1 = blocker;
        // These are the same values that tapMagnetGrid notes when a blocker is picked up, so a tap
        // on an empty cell can complete the exchange.
        record.swapDestPos2 = where(blocker);
        record.clickCamera = CameraControls::getCurrentCamera();
    }
}

// The sockets and their pillars stand in the slots nearest to them; a broken boulder's stone is gone, and a magnet
// whose icon shines is still selected.
void Level114::rebuildPanel() {
    // Only the sockets are matched to slots. Each pillar is then put into the slot of its socket,
    // so the two cannot disagree.
    if (const auto slots = nearestPlaces(MIconTarget_List, socketSlots)) {
        std::ranges::copy(*slots, bigMagnetsCurrent.begin());
    } else {
        bigMagnetsCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    for (std::size_t i = 0; i < 9; ++i) {
        put(MIconTarget_List[i], socketSlots[std::size_t(bigMagnetsCurrent[i])]);
        put(MagnetPillar_List[i], pillarSlots[std::size_t(bigMagnetsCurrent[i])]);
    }
    bigMagnetsValues = bigMagnetsValuesStart;
    // The numbers 7 and 1 are those that useItems frees for the two boulders.
    if (!StoneIcon1->visible) bigMagnetsValues[7] = Empty;
    if (!StoneIcon2->visible) bigMagnetsValues[1] = Empty;
    panelFirstMagnet = panelSecondMagnet = firstBigMagnet = secondBigMagnet = panelHighlighted = nullptr;
    swapMagnetsTime = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        Element* icon = bigMagnetsHighlight[i];
        // Restores the selection as tapPanel would have made it, for a stone that is a magnet and
        // whose icon is still lit. The first one found is taken, as one magnet at most can be in
        // hand.
        if (!icon || !pressed(icon) || bigMagnetsValues[i] != Magnet) continue;
        panelFirstMagnet = MIconTarget_List[i];
        panelSecondMagnetDestPosition = where(panelFirstMagnet);
        firstBigMagnet = MagnetPillar_List[i];
        secondBigMagnetDestPosition = where(firstBigMagnet);
        panelHighlighted = icon;
        firstMagnetClickCamera = CameraControls::getCurrentCamera();
        break;
    }
}

} // namespace tolvane
