/*
 * Runs a puzzle level by turning taps and drags into movements of doors, levers, rings and boards,
 * and by opening the next view when a puzzle is solved. Setup resets the scene, builds the boards
 * on its elements and then assigns sounds. Input handlers move what is focused, while the
 * per-frame update watches for results and opens doors, frees items and credits quests. Progress
 * lives largely in the elements themselves, as stamps, positions, visibility and usability, beside
 * a few counters and flags. The boards are optionals that are dereferenced unchecked, so setup
 * must run before events, updates or saving.
 */
#include "levels/episode3/52/Level52.h"

#include "core/SaveBlock.h"
#include "engine/audio/AudioSource.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tolvane {
namespace {

using Kind = Level52::Orientation;

/// The element bound under this last name.
Element* named(std::string_view name) {
    // Walks the bindings in order, so the first match wins, and yields null when nothing matches.
    // Only the part after the last dot is compared: a path "a.b.door" answers to "door", and a
    // path without a dot is compared whole.
    for (const Binding& binding : Level52::bindings) {
        const std::string_view path = binding.path;
        const std::size_t dot = path.rfind('.');
        if ((dot == std::string_view::npos ? path : path.substr(dot + 1)) == name) return *binding.field;
    }
    return nullptr;
}

// Fixes the minimum distance at the default, so a caller chooses only how far the sound reaches.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

/// Opens what a drag has pulled far enough, and stops it taking the finger.
bool openWhenPast(Element* door, float threshold) {
    // The threshold itself does not count as past. Callers ask only while the element is focused,
    // and success clears that focus, so what they unlock on a true result is unlocked once per
    // pull.
    if (door->current <= threshold) return false;
    LevelBase::stampNow(door, 1);
    door->focused = door->usable = false;
    return true;
}

/// Each board's cells as its numbers run, its lists in their order, and its cubes' kinds.
struct DropNumbering {
    int rows, columns;
    std::string_view cellPrefix, dropperPrefix, cubePrefix;
    std::vector<int> droppers;
    std::vector<std::pair<int, Kind>> cubes;
    std::vector<int> stones;
    std::string_view reset, hider;
    // Rows and columns count from 0, cell numbers from 1. On the fourth board, 9 rows by 4
    // columns, row 0 column 0 is 36 and row 8 column 3 is 1.
    int cellNumber(int row, int column) const {
        // The fourth board's cells are numbered from its lower right corner.
        if (cellPrefix == "empP4_") return rows * columns - columns * row - column;
        // With 3 columns, row 2 column 1 gives 3 * 2 + 1 + 1 = 8.
        return columns * row + column + 1;
    }
};

// Both ends are included, so upTo(4) is 1, 2, 3, 4; a last number below 1 gives an empty list.
std::vector<int> upTo(int last) {
    std::vector<int> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

// Boards are numbered from 1 to 5 and the number is not checked. The table is built on the first
// call and lives on, so the reference stays valid. The names must be spelled exactly as in the
// level's bindings, since they are looked up by plain comparison, and the order within each list
// fixes the index by which a part is later known.
const DropNumbering& numbering(int number) {
    static const DropNumbering boards[] = {
        {4,
         2,
         "empP1_",
         "p1Dropper",
         "p1Solution",
         upTo(4),
         {{1, Kind::LowerRight}, {2, Kind::UpperRight}, {3, Kind::LowerLeft}, {4, Kind::UpperLeft}},
         {},
         "p1Reset",
         "reset1Hider"},
        {5,
         2,
         "empP2_",
         "p2Dropper",
         "p2Solution",
         upTo(5),
         {{1, Kind::LowerRight}, {2, Kind::LowerLeft}, {3, Kind::UpperRight}, {4, Kind::UpperLeft}},
         {10},
         "p2reset",
         "reset2Hider"},
        {6,
         3,
         "empP3_",
         "p3Dropper",
         "p3Solution",
         upTo(10),
         {{1, Kind::Right}, {2, Kind::Left}, {3, Kind::Left}, {4, Kind::Right}, {5, Kind::Middle}},
         {3, 7, 16},
         "p3reset",
         "reset3Hider"},
        {9,
         4,
         "empP4_",
         "p4Dropper",
         "p4Solution",
         {22, 21, 20, 18, 17, 16, 15, 14, 13, 12, 19, 11, 10, 9, 8, 7, 5, 4, 3, 1, 6, 2},
         {{9, Kind::Left},
          {10, Kind::Right},
          {8, Kind::Left},
          {7, Kind::Right},
          {6, Kind::Left},
          {3, Kind::Left},
          {5, Kind::Right},
          {2, Kind::Right},
          {4, Kind::Right},
          {1, Kind::Left}},
         {27, 23, 22, 15},
         "p4reset",
         "reset4Hider"},
        {9,
         6,
         "empP5_",
         "p5Dropper",
         "p5Solution",
         upTo(34),
         {{1, Kind::Left},
          {2, Kind::Middle},
          {3, Kind::Right},
          {4, Kind::Left},
          {5, Kind::Left},
          {6, Kind::Right},
          {7, Kind::Right},
          {8, Kind::Right},
          {9, Kind::Right},
          {10, Kind::Left},
          {11, Kind::Left},
          {12, Kind::Left},
          {13, Kind::Middle},
          {14, Kind::Right},
          {15, Kind::Middle}},
         {12, 19, 22, 38, 47},
         "p5eset",
         "reset5Hider"},
    };
    return boards[number - 1];
}

// Turns the letters behind a cube's number into a step across and a step up: "ur" gives {1, 1},
// "l" gives {-1, 0}. Other letters are passed over, an empty text gives {0, 0}, and of two
// opposite letters the later one wins.
std::pair<int, int> markOf(std::string_view way) {
    int across = 0, up = 0;
    for (char letter : way) {
        if (letter == 'u') up = 1;
        if (letter == 'd') up = -1;
        if (letter == 'l') across = -1;
        if (letter == 'r') across = 1;
    }
    return {across, up};
}

} // namespace

// Reads the plan row by row and counts the ice and stone cells met before the wanted one, so the
// index returned is a place among cells of the same sort and not a cell number. In a first row ".
// # ." the last cell is ice with index 1. A position outside the plan falls through to the end and
// gives a stone with index -1.
Level52::PlannedCell Level52::plannedCell(const DropPlan& plan, int row, int column) {
    int ice = 0, stones = 0;
    for (int r = 0; r < int(plan.rows.size()); ++r)
        for (int c = 0; c < int(plan.rows[std::size_t(r)].size()); ++c) {
            const std::string_view token = plan.rows[std::size_t(r)][std::size_t(c)];
            const bool here = r == row && c == column;
            if (token == ".") {
                if (here) return {PlannedCell::Holds::Ice, ice, {}};
                ++ice;
            } else if (token == "#") {
                if (here) return {PlannedCell::Holds::Stone, stones, {}};
                ++stones;
            } else if (here) {
                // A cube's token is its number followed by its letters: "10ul" has two digits, so
                // the cube is 10 and the mark comes from "ul". The digits must lead, because they
                // are counted over the whole token and then cut from its front. A token without
                // digits makes stoi throw.
                const std::size_t digits = std::size_t(
                    std::ranges::count_if(token, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }));
                const int cube = std::stoi(std::string(token.substr(0, digits)));
                const DropNumbering& names = numbering(plan.number);
                // The result is the cube's place in the board's list, not its number: on the
                // fourth board cube 8 stands third, so its index is 2. A cube missing from the
                // list would give the list's size, one past the last valid index.
                const auto at = std::ranges::find(names.cubes, cube, &std::pair<int, Kind>::first);
                return {PlannedCell::Holds::Cube, int(at - names.cubes.begin()), markOf(token.substr(digits))};
            }
        }
    return {PlannedCell::Holds::Stone, -1, {}};
}

// Works on names alone and touches no scene element; dropParts turns the result into elements.
Level52::DropNames Level52::dropNames(int number) {
    const DropNumbering& names = numbering(number);
    const auto name = [](std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); };
    DropNames parts;
    for (int row = 0; row < names.rows; ++row) {
        parts.cells.emplace_back();
        for (int column = 0; column < names.columns; ++column)
            parts.cells.back().push_back(name(names.cellPrefix, names.cellNumber(row, column)));
    }
    for (int dropper : names.droppers) parts.breakables.push_back(name(names.dropperPrefix, dropper));
    // Cubes and kinds are filled in the same pass, so one index serves both lists.
    for (auto [cube, kind] : names.cubes) {
        parts.cubes.push_back(name(names.cubePrefix, cube));
        parts.kinds.push_back(kind);
    }
    // Stones carry the cell prefix because a stone is named by the cell it fills. On the second
    // board stone 10 is "empP2_10", the cell at row 4, column 1.
    for (int stone : names.stones) parts.blocks.push_back(name(names.cellPrefix, stone));
    parts.reset = names.reset;
    parts.hider = names.hider;
    return parts;
}

// Looks up each name from dropNames while keeping the lists' order and length, so an index means
// the same part in both results.
Level52::DropParts Level52::dropParts(int number) {
    const DropNames names = dropNames(number);
    const auto list = [](const std::vector<std::string>& of) {
        ElementList elements;
        // An unbound name leaves a null entry instead of being skipped, which keeps the later
        // entries at their index.
        for (const std::string& each : of) elements.push_back(named(each));
        return elements;
    };
    DropParts parts;
    for (const std::vector<std::string>& row : names.cells) parts.cells.push_back(list(row));
    parts.breakables = list(names.breakables);
    parts.cubes = list(names.cubes);
    parts.blocks = list(names.blocks);
    parts.kinds = names.kinds;
    parts.reset = named(names.reset);
    parts.hider = named(names.hider);
    return parts;
}

// Gives a cube's two directions from its kind, its mark and the board's sideways direction. The
// corner kinds take the first axis from the vertical part of the mark and the second from the
// horizontal part, so they need both parts nonzero or an axis collapses to zero. For example,
// LowerRight with mark {-1, 1} gives {up, across}, and so does UpperRight with {1, 1}.
std::pair<Vec3, Vec3> Level52::cubeAxes(Orientation kind, std::pair<int, int> mark, Vec3 across) {
    const Vec3 up = Vec3::up, outOfBoard = cross(across, up);
    const float a = float(mark.first), b = float(mark.second);
    // Normalizing keeps a diagonal mark such as {1, 1} from giving a longer axis than a straight
    // one. A mark of {0, 0} has no direction to normalize, so the side and middle kinds need at
    // least one letter.
    const Vec3 along = normalized(across * a + up * b);
    switch (kind) {
    // Left is turned round against Right: with mark {-1, 0} the two minus signs cancel and its
    // first axis points along across.
    case Orientation::Left: return {-along, outOfBoard};
    case Orientation::Right:
    case Orientation::Middle: return {along, outOfBoard};
    case Orientation::LowerRight: return {up * b, across * -a};
    case Orientation::LowerLeft: return {up * -b, across * -a};
    case Orientation::UpperRight: return {up * b, across * a};
    case Orientation::UpperLeft: return {up * -b, across * a};
    }
    // Reached only by a kind that the switch does not name.
    return {up, outOfBoard};
}

// Numbers run from 1 to 5. The second star opens the optional, so buildPuzzles must have filled it
// first.
Level52::DropPuzzle& Level52::dropBoard(int number) {
    std::optional<DropPuzzle>* boards[] = {&dropPuzzle1, &dropPuzzle2, &dropPuzzle3, &dropPuzzle4, &dropPuzzle5};
    return **boards[number - 1];
}

// The ending is put together anew for each call, so init, placeKey, enterIfTapped and update each
// work on their own object. What must last from one frame to the next has to live in the elements
// passed in, not in the returned value.
PortalEnding Level52::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalThrough,
                               Items::PortalKey);
}

void Level52::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType(camCentral, CameraType::LookX150);
    setCameraType({camTopIn, camTempleInsideSmall, camFrontal, camUp1, camUp2, camTemple1Inside}, CameraType::LookX50);
    setCameraType({camColumn, camRisers1, camRisers2}, CameraType::LookCraneHorizontal);
    camColumn->cameraCrane = empCamCenter;
    camRisers1->cameraCrane = empRiserCamCrane;
    camRisers2->cameraCrane = empRiser2CamCrane;
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    laserDoorBig->laserMaxLength = 500;
    // Each pair holds the address of a member, so the loop fills the three snow members directly.
    for (auto [snow, name] : {std::pair{&snowFront, "T3SnowDropFront"}, std::pair{&snowTemple, "T3SnowDropTemple"},
                              std::pair{&snowEnd, "T3SnowDropEnd"}}) {
        // An emitter missing from the scene leaves the member null, which is why each later play
        // is guarded by a test.
        const SceneObject* emitter = SceneObject::find(name);
        *snow = emitter ? emitter->get<ParticleSystem>() : nullptr;
        // The snow is held back until its door moves: the front gate, the first temple's door or
        // the end door.
        if (*snow) (*snow)->stop();
    }
    initItems(itemKinds);
    initState();
    CameraControls::pushCamera(camStart);
    initSounds();
}

// Sets the counters, flags, visibility and locks from which a new run starts. Whatever is locked
// or hidden here is released by a handler further down, so an element added to these lists needs a
// matching release.
void Level52::initState() {
    columnSolved = finishedPillarsPuzzle1 = finishedPillarsPuzzle2 = openedLaserDoors = false;
    solvedSecretCount = bellClickCount = 0;
    zadnji->visible = false;
    // The triangle is freed by the second drop board, the bell key by the second box puzzle and
    // the portal key by its lever.
    setUsable({item_tri, item_keyBell, item_portalKey}, false);
    setVisible({triPlaced, keyBellDoorPlaced}, false);
    buildPuzzles();
    hotspots5 = regularHotspots(4);
    hotspots4 = regularHotspots(3);
    for (Element* turning : {empBoxes, column1, column2, column3, column4}) turning->repeatMode = RepeatMode::Repeat;
    // columnStarts holds indices into hotspots5, one for each entry of columnList, so the stops
    // must be computed before this loop.
    for (std::size_t i = 0; i < columnStarts.size(); ++i) {
        columnList[i]->dragPriority = true;
        currentToHotspot(columnList[i], hotspots5[std::size_t(columnStarts[i])]);
    }
    // The columns' carrier turns for as long as the level runs.
    stampNow(empBoxes, 0.2f);
    setUsable({startLeftInsideZoom, startRightInsideZoom, startMidZoom, templeSideInZoom, t1InsideGoZoom,
               t1PuzzleLeftZoom, insideLaddersZoom, secretZoom, walkway1Zoom, towerZoom, towerInZoom, goInTopZoom,
               goRotators1Zoom, goRotators2Zoom, bellInZoom, goTempleYardZoom, portalZoom},
              false);
    // The visibility of laserDoorBig doubles as the record that the rings are solved: lightRings
    // sets it, and liftLaserGate and the sound muting in onUpdate read it.
    setVisible({laserBeamLeft, laserDoorBig, item_portalKeyPlaced}, false);
    setUsable({note2, leverLaserLeft, hint1TopGoZoom}, false);
    // The lever and the upper temple's west door are dragged in views that a drag would otherwise turn.
    leverLaserLeft->dragPriority = doorTempleLeft->dragPriority = true;
}

// Places the pieces at their planned starts and builds every board on them. Since emplace replaces
// an earlier board, calling this again begins the puzzles afresh.
void Level52::buildPuzzles() {
    const std::array<std::pair<ElementList, ElementList>, 2> pillars{
        std::pair{leftPuzzleRotList, startLefttRotatorList}, std::pair{rightPuzzleRotList, startRightRotatorList}};
    std::optional<PillarsPuzzle>* pillarBoards[] = {&pillarsPuzzle1, &pillarsPuzzle2};
    for (std::size_t board = 0; board < pillars.size(); ++board) {
        const auto& [tubes, blocks] = pillars[board];
        const PillarPlan& plan = pillarPlans[board];
        // The starts are matched to the elements by index, so a plan needs at least as many of
        // them as its list has elements.
        for (std::size_t i = 0; i < tubes.size(); ++i) stateSet(tubes[i], plan.tubeStarts[i], true);
        for (std::size_t i = 0; i < blocks.size(); ++i) stateSet(blocks[i], plan.blockStarts[i], true);
        pillarBoards[board]->emplace(tubes, blocks);
        (*pillarBoards[board])->registerSolution(plan.solution);
    }
    std::optional<DropPuzzle>* dropBoards[] = {&dropPuzzle1, &dropPuzzle2, &dropPuzzle3, &dropPuzzle4, &dropPuzzle5};
    for (int number = 1; number <= 5; ++number) {
        // The spacing below dereferences the first cell of the first two rows, so both names must
        // be bound.
        DropParts parts = dropParts(number);
        // The cell spacing is the scene's: the distance between the first cell and the one below it.
        const float spacing =
            distance(parts.cells[0][0]->gameObject->position(), parts.cells[1][0]->gameObject->position());
        // The lists are moved out of parts, so the spacing has to be measured before this call.
        dropBoards[number - 1]->emplace(std::move(parts.cells), std::move(parts.breakables), std::move(parts.cubes),
                                        std::move(parts.blocks), std::move(parts.kinds), parts.reset, parts.hider,
                                        spacing);
    }
    boxPuzzle1.emplace(riserP1_List);
    boxPuzzle1->registerSolution(riserSolutions[0]);
    boxPuzzle2.emplace(riserP2_List);
    boxPuzzle2->registerSolution(riserSolutions[1]);
}

// Gives the moving parts their sounds. It runs last in init because it also adjusts sounds that
// must already be there.
void Level52::initSounds() {
    for (Element* button : {note2Button, p1Reset, p2reset, p3reset, p4reset, p5eset})
        button->soundActivate = once(AudioLib::rockDragShort);
    for (Element* slide : {note2Hider, handle2door1, leverLaserLeft, handle3door1, portalKeyLever})
        slide->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (const ElementList* blocks : {&startLefttRotatorList, &startRightRotatorList})
        for (Element* block : *blocks) block->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (Element* laser : {laserBeamLeft, laserDoorBig}) laser->soundActivate = Sound(AudioLib::laserTurnOn, 0.2f);
    // The holder gets the humming loop but no switch-on sound; onUpdate keeps that loop muted
    // until the beam is lit.
    for (Element* laser : {laserBeamLeft, laserDoorBig, laserDoorHolder})
        laser->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    for (Element* slab : {gateStartLeft, gateStartRight, doorT1left, towerOutDoors, doorSecret1})
        slab->soundSlide = once(AudioLib::rockSlide_05_T3);
    for (const ElementList* risers : {&riserP1_List, &riserP2_List})
        for (Element* riser : *risers) riser->soundSlide = once(AudioLib::rockSlide_05_T3);
    for (Element* gate : {gateFront, doorTempleInRight}) gate->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    // The end door is given a reach of 1000, twice that of the gates above.
    doorEnd->soundSlide = once(AudioLib::rockSlide_05_T3, 1000);
    for (Element* cover : {reset1Hider, reset2Hider, reset3Hider, reset4Hider, reset5Hider})
        cover->soundSlide = Sound(AudioLib::rockSlide_05_T3, 0.5f);
    for (const ElementList* tubes : {&leftPuzzleRotList, &rightPuzzleRotList})
        for (Element* tube : *tubes) tube->soundSlide = once(AudioLib::rockSlide_07_T3);
    column4->soundLoop = Sound(AudioLib::rockSlide_02_T3, 0.5f);
    doorTempleLeft->soundSlide = once(AudioLib::rockSlide_02_T3);
    for (Element* ring : {empR1, empR2, empR3}) ring->soundSlide = once(AudioLib::rockSlide_03_T3);
    for (Element* handle : empShaker1_List) handle->soundSlide = once(AudioLib::rockSlide_03_T3);
    for (Element* grip : shaker1_List) grip->soundSlide = once(AudioLib::smallMechanism_01);
    for (Element* door : {doorTempleFront, doorT1Right, doorTempleSide1, doorTempleSideInterior, doorOutside,
                          doorOutTemple, frontDoorRight, doorBell})
        door->soundActivate = once(AudioLib::doorLarge_01_T3);
    largeGateMid->soundActivate = once(AudioLib::doorLarge_01_T3, 500);
    for (Element* placed : {triPlaced, keyBellDoorPlaced}) placed->soundActivate = once(AudioLib::useSmall_01_T3);
    bell->soundActivate = once(AudioLib::bigBell2);

    // These three sounds are changed in place through their optionals, so each must already hold a
    // sound here. Only the distances are touched, and the chosen effects stay.
    for (std::optional<Sound>* sound :
         {&portalGate->soundLoop, &item_portalKeyPlaced->soundActivate, &zadnji->soundActivate}) {
        (*sound)->minDistance = 100;
        (*sound)->maxDistance = 200;
    }

    // Each entry ties a footstep sound to a move from one view to another; the null start stands
    // for arriving at camStart with no view before it.
    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound::steps(from, to, effect);
    };
    initMovementSounds({
        steps(nullptr, camStart, AudioLib::snowWalkDeep),
        steps(camStart, camBridge, AudioLib::snowRunDeep),
        steps(camBridge, camBridge2, AudioLib::rockRun),
        steps(camBridge2, camGates, AudioLib::snowRockRun),
        steps(camGates, camFrontal, AudioLib::rockWalk),
        steps(camFrontal, camFrontLeft, AudioLib::rockWalk),
        steps(camFrontLeft, camPuzzleStartLeft, AudioLib::rockWalk),
        steps(camFrontal, camFrontRight, AudioLib::rockRun),
        steps(camFrontRight, camPuzzleStartRight, AudioLib::rockWalk),
        steps(camFrontal, camCentral, AudioLib::rockWalk),
        steps(camCentral, camColumn, AudioLib::rockWalk),
        steps(camCentral, camTemple1Door, AudioLib::rockWalk),
        steps(camTemple1Door, camTemple1Inside, AudioLib::rockWalk),
        steps(camTemple1Inside, camt1InsideLeftVia, AudioLib::rockWalk),
        steps(camt1InsideLeftVia, camt1InsideLeft, AudioLib::rockWalk),
        steps(camTemple1Inside, camt1InsideRight, AudioLib::rockWalk),
        steps(camTemple1Inside, camHandle2, AudioLib::rockWalk),
        steps(camCentral, camRightDoor, AudioLib::rockRun),
        steps(camLaddersUp2, camDoorSecret, AudioLib::rockWalk),
        steps(camDoorSecret, camPortalKey, AudioLib::rockWalk),
        steps(camCentral, camTempleSideFront, AudioLib::rockRun),
        steps(camTempleSideFront, camTempleInsideSmall, AudioLib::rockWalk),
        steps(camTempleInsideSmall, camWindowsInside, AudioLib::rockWalk),
        steps(camTempleInsideSmall, camPuzzle3, AudioLib::rockWalk),
        steps(camTempleInsideSmall, camOutVia1, AudioLib::rockRun),
        steps(camOutVia1, camOutVia3, AudioLib::rockRun),
        steps(camOutVia3, camPuzzle4, AudioLib::rockRun),
        steps(camPuzzle4, camTowerOut, AudioLib::rockRun),
        steps(camTowerOut, camTowerInterior, AudioLib::rockWalk),
        steps(camTowerInterior, camLaserTower, AudioLib::rockWalk),
        steps(camTowerInterior, camGrabbers, AudioLib::rockWalk),
        steps(camCentral, camUp1, AudioLib::rockRun),
        steps(camUp1, camTempleInside, AudioLib::rockRun),
        steps(camTempleInside, camTopIn, AudioLib::rockWalk),
        steps(camTopIn, camInsideTop, AudioLib::rockWalk),
        steps(camInsideTop, camRisers1, AudioLib::rockWalk),
        steps(camTopIn, camRisers2, AudioLib::rockWalk),
        steps(camTopIn, camTopKey, AudioLib::rockWalk),
        steps(camUp1, camUp2, AudioLib::rockRun),
        steps(camUp2, camBellDoor, AudioLib::rockRun),
        steps(camBellDoor, camBell, AudioLib::rockRun),
        steps(camUp2, camBigDoor, AudioLib::rockRun),
        steps(camBigDoor, camPortal, AudioLib::rockWalk),
        steps(camPortal, camPortalThrough, AudioLib::rockWalk),
        steps(camBigDoor, camPrePortal, AudioLib::rockWalk),
        steps(camPrePortal, camBell, AudioLib::rockWalk),
        steps(camPrePortal, camPortal, AudioLib::rockWalk),
        steps(camPortal, camPortalThrough, AudioLib::rockWalk),
        steps(camRightDoor, camLaddersUp2, AudioLib::rockRun),
    });
}

// Every board hears every event, whether or not it is in view or solved, so ignoring what does not
// concern it is left to the board.
void Level52::onEveryEvent(InteractionEventType type) {
    pillarsPuzzle1->process(type);
    pillarsPuzzle2->process(type);
    for (int number = 1; number <= 5; ++number) dropBoard(number).process(type);
    boxPuzzle1->process(type);
    boxPuzzle2->process(type);
}

// Moves whatever the finger holds, choosing by focus. Offsets are passed as provisional during the
// drag and as committed on DragEnd, which matters to code such as pullHandles that reads the
// committed position instead of the current one.
void Level52::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float dx = CameraControls::difference.x, dy = CameraControls::difference.y;
    if (shaker1_1->focused) stateOffset(empShaker1_1, dy * HandleGain, commit);
    // The minus sign makes the two handles answer to opposite vertical drags.
    if (shaker1_2->focused) stateOffset(empShaker1_2, dy * -HandleGain, commit);
    const std::pair<Element*, Element*> gates[] = {{gateStartLeft, startLeftInsideZoom},
                                                   {gateStartRight, startRightInsideZoom},
                                                   {towerOutDoors, towerInZoom},
                                                   {doorT1left, t1PuzzleLeftZoom}};
    for (auto [gate, way] : gates) {
        // A gate that has opened has lost its focus, so later events of the same drag pass it by
        // here.
        if (!gate->focused) continue;
        stateOffset(gate, dy * GateGain, commit);
        if (openWhenPast(gate, OpensAt)) way->usable = true;
    }
    // A held column turns with the carrier's pace, and stops where it is let go.
    for (Element* column : columnList) {
        // Once the columns are solved a held one no longer turns, so they stay aligned.
        if (!column->focused || columnSolved) continue;
        stampNow(column, 0.2f);
        if (commit) unstamp(column);
    }
    const std::pair<Element*, Element*> rings[] = {{rG1, empR1}, {rG2, empR2}, {rG3, empR3}};
    for (auto [grip, ring] : rings)
        if (grip->focused) stateOffset(ring, dx * RingGain, commit);
    if (doorTempleLeft->focused) {
        stateOffset(doorTempleLeft, dy * TempleDoorGain, commit);
        // One door unlocks two views at once.
        if (openWhenPast(doorTempleLeft, OpensAt)) setUsable({goRotators1Zoom, hint1TopGoZoom}, true);
    }
    // The lever and the laser's holder take the same offset, so the beam's mount travels with the
    // lever.
    if (leverLaserLeft->focused) {
        stateOffset(leverLaserLeft, dx * LeverGain, commit);
        stateOffset(laserDoorHolder, dx * LeverGain, commit);
    }
    // Past this mark the drag lets go, and openSecretDoor carries the slabs the rest of the way.
    if (doorSecret1->focused && doorSecret1->current < SecretLayerOpen) dragSecretDoor(commit);
    if (portalKeyLever->focused) {
        stateOffset(portalKeyLever, dy * PortalLeverGain, commit);
        stateOffset(portalRiser, dy * PortalLeverGain, commit);
        // Lever and riser finish together, and only then can the key be taken. Dropping the focus
        // ends the drag, so this block is not entered again by the same pull.
        if (portalKeyLever->current > OpensAt) {
            stampNow(portalKeyLever, 1);
            stampNow(portalRiser, 1);
            portalKeyLever->focused = portalKeyLever->usable = false;
            item_portalKey->usable = true;
        }
    }
}

// The four slabs rise together, but only while the finger moves clearly upwards; otherwise they stay where they are.
void Level52::dragSecretDoor(bool commit) {
    // This frame's movement decides whether to act, while the offset applied below is the drag's
    // whole difference.
    if (CameraControls::differenceFrame.y <= 0.01f) return;
    for (Element* slab : doorSecretList) stateOffset(slab, CameraControls::difference.y, commit);
}

// Handles changes of view, picked up items and items used on their places. Each use tests both the
// item in hand and the focused place, so tapping the place without the item does nothing here.
void Level52::onTap() {
    followZooms(zooms);
    // The way from the bell to the portal depends on how far the end door has really opened, not
    // on a zoom's usable flag.
    if (portalFromBell.target->focused && doorEnd->current > EndDoorPassable)
        CameraControls::pushCamera(portalFromBell.camera, nullptr, portalFromBell.speed);
    pickUp(item_tri, Items::Triangle, Quest::SolveDropPuzzle2AndGetTriangle);
    pickUp(item_keyBell, Items::BellKey, Quest::SolveBoxPuzzle2AndGetBellKey);
    pickUp(item_portalKey, Items::PortalKey, Quest::GetPortalKey);
    if (usingItem(Items::Triangle) && triPlace->focused) {
        CameraControls::removeUsedItem();
        // The reward opens the side temple's door, shows it and unlocks the view inside.
        reward({.door = doorTempleSide1,
                .direction = 0.8f,
                .camera = camTempleSideFront,
                .duration = 0.6f,
                .opens = {templeSideInZoom}});
        triPlaced->visible = true;
    }
    if (usingItem(Items::BellKey) && placeKeyBell->focused) {
        CameraControls::removeUsedItem();
        stampNow(doorBell, 1);
        bellInZoom->usable = true;
        keyBellDoorPlaced->visible = true;
    }
    ringBell();
    portalEnding().placeKey(Quest::UseKey);
    portalEnding().enterIfTapped();
}

// The bell swings back before it can be rung again, and after its third ring it has done its work.
void Level52::ringBell() {
    // The swing must be over before the next tap counts, so fast tapping cannot use up the rings.
    if (!bell->focused || bellClickCount >= BellRings || isAnimating(bell)) return;
    // Both parts go back to 0 and lose their old stamps first, so that the new stamps below play
    // the swing again from its start.
    stateSet(bell, 0, true);
    stateSet(bellBell, 0, true);
    unstamp(bellBell);
    unstamp(bell);
    stampNow(bell, 0.3f);
    stampNow(bellBell, 0.3f);
    // openEndDoor reads this count once the swing has ended, so the door answers after the ring
    // and not during it.
    ++bellClickCount;
}

// Checks every puzzle once per frame. Muting comes before lightRings, so in the frame that lights
// the beam the loop ends up audible, and liftLaserGate can already see the beam.
void Level52::onUpdate() {
    openFrontGate();
    pullHandles();
    openSolvedBoards();
    if (note2Button->focused && stampOnce(note2Button, 1)) {
        stampNow(note2Hider, 1);
        note2->usable = true;
    }
    turnColumns();
    // The source is tested as well as the sound, since a loop may not have one at this point.
    if (!laserDoorBig->visible && laserDoorHolder->soundLoop && laserDoorHolder->soundLoop->source)
        laserDoorHolder->soundLoop->source->mute = true;
    lightRings();
    liftLaserGate();
    openEndDoor();
    openSecretDoor();
    portalEnding().update();
}

// One board solved lifts the front gate a little; both open it.
void Level52::openFrontGate() {
    int solvedBoards = 0;
    const std::array<std::pair<std::optional<PillarsPuzzle>*, bool*>, 2> boards{
        std::pair{&pillarsPuzzle1, &finishedPillarsPuzzle1}, std::pair{&pillarsPuzzle2, &finishedPillarsPuzzle2}};
    for (std::size_t i = 0; i < boards.size(); ++i) {
        auto [board, finished] = boards[i];
        // A solved board counts only when its last movement has ended.
        if (!(*board)->solved || (*board)->animating) continue;
        ++solvedBoards;
        if (*finished) continue;
        *finished = true;
        solveQuest(i == 0 ? Quest::SolveFirstDoorLeftPuzzle : Quest::SolveFirstDoorRightPuzzle);
    }
    if (solvedBoards == 2) {
        // The stamp on the gate keeps the reward, the snow and the unlocking from repeating on
        // later frames.
        if (wasStamped(gateFront)) return;
        reward({.door = gateFront, .camera = camFrontal, .duration = 0.6f});
        if (snowFront) snowFront->play();
        startMidZoom->usable = true;
    } else if (solvedBoards == 1) {
        // A gate still at 0 has not begun to rise, so the view is shown at the start only. The
        // test must come before the call that moves the gate.
        if (gateFront->current == 0) reward({.camera = camFrontal, .duration = 0.6f});
        stateTowards(gateFront, 0.2f, 0.7f, true, false);
    }
}

// A handle counts once it has been let go past its mark; the door opens on the frame after both have.
void Level52::pullHandles() {
    // Testing before the loop stamps the handles is what puts the door one frame behind them.
    if (wasStamped(empShaker1_2) && wasStamped(empShaker1_1) && !wasStamped(frontDoorRight)) {
        stampNow(frontDoorRight, 1);
        insideLaddersZoom->usable = true;
    }
    const std::pair<Element*, Element*> handles[] = {{empShaker1_2, shaker1_2}, {empShaker1_1, shaker1_1}};
    for (auto [handle, grip] : handles) {
        // The committed position is read, so a handle still held past the mark is not yet
        // accepted.
        if (handle->commited <= HandlePulledAt) continue;
        stampNow(handle, 1);
        grip->usable = false;
    }
}

// Pays out each solved board once, using the stamp of a door it opens as the record. The door
// named in the test must therefore be one that its own branch opens, or the reward would repeat
// every frame.
void Level52::openSolvedBoards() {
    const auto opens = [](const auto& board, const Element* guard) {
        return board->solved && !board->animating && !wasStamped(guard);
    };
    if (opens(dropPuzzle1, doorT1Right)) {
        reward({.door = doorT1Right, .camera = camInsideLeftAction, .duration = 2, .quest = Quest::SolveDropPuzzle1});
    }
    // No quest is credited here: it belongs to picking up the triangle in onTap. The second box
    // puzzle and its bell key work the same way.
    if (opens(dropPuzzle2, handle2door1)) {
        reward({.door = handle2door1, .camera = camHandle2, .duration = 2});
        stampNow(handle2door2, 1);
        item_tri->usable = true;
    }
    if (opens(dropPuzzle3, doorTempleSideInterior)) {
        reward({.door = doorTempleSideInterior,
                .camera = camPuzzle3Action,
                .duration = 1,
                .quest = Quest::SolveDropPuzzle3,
                .opens = {walkway1Zoom}});
    }
    if (opens(dropPuzzle4, doorOutside)) {
        stampNow(doorOutside, 1);
        towerZoom->usable = true;
        solveQuest(Quest::SolveDropPuzzle4);
    }
    // This board and the upper temple's west door both unlock goRotators1Zoom, so either order of
    // play reaches it.
    if (opens(dropPuzzle5, doorOutTemple)) {
        stampNow(doorOutTemple, 1);
        setUsable({goInTopZoom, goRotators1Zoom}, true);
        solveQuest(Quest::SolveDropPuzzle5);
    }
    if (opens(boxPuzzle1, doorTempleInRight)) {
        // The door's own view is asked for first, and the view of the turning room wins.
        reward({.door = doorTempleInRight,
                .direction = 0.8f,
                .camera = camViaInsideTop,
                .duration = 2,
                .opens = {goRotators2Zoom}});
        reward({.camera = camActionRot, .duration = 1, .quest = Quest::SolveBoxPuzzle1});
    }
    if (opens(boxPuzzle2, handle3door1)) {
        reward({.door = handle3door1, .direction = 0.8f, .camera = camTopKey, .duration = 2});
        stampNow(handle3door2, 0.8f);
        item_keyBell->usable = true;
    }
}

// The columns left alone settle on their stops; standing alike, they open the first temple.
void Level52::turnColumns() {
    if (wasStamped(doorTempleFront) || std::ranges::any_of(columnList, [](const Element* c) { return c->focused; }))
        return;
    // The step follows the frame time, half a unit per second, so the pace does not depend on the
    // frame rate: a frame of 0.02 seconds allows 0.01.
    for (Element* column : columnList)
        moveTowardsHotspot(column, pickHotspot(column, hotspots5), LevelTime::deltaTime * 0.5f);
    // Comparing neighbours is enough to find them all alike. No particular stop is asked for, only
    // that they agree.
    for (std::size_t i = 0; i + 1 < columnList.size(); ++i)
        if (!closeEnough(columnList[i]->current, columnList[i + 1]->current)) return;
    reward({.door = doorTempleFront, .camera = camTemple1Door, .duration = 2});
    if (snowTemple) snowTemple->play();
    t1InsideGoZoom->usable = true;
    laserBeamLeft->visible = true;
    columnSolved = true;
    solveQuest(Quest::SolveRotatingPillar);
}

// Three rings at the middle of their travel let the beam through to the gate's lever.
void Level52::lightRings() {
    // Waits until all rings are let go, so a ring merely swept through the middle does not count.
    // A visible beam means this is already done.
    if (rG1->focused || rG2->focused || rG3->focused || laserDoorBig->visible) return;
    for (const Element* ring : {empR1, empR2, empR3})
        if (!closeEnough(ring->current, 0.5f, RingsMeet)) return;
    reward({.camera = camLaserTower, .duration = 2});
    // The rings were only within RingsMeet of the middle, so they are set to exactly 0.5 and then
    // locked.
    for (Element* ring : {empR1, empR2, empR3}) stateSet(ring, 0.5f, true);
    setUsable({rG1, rG2, rG3}, false);
    laserDoorBig->visible = true;
    leverLaserLeft->usable = true;
    if (laserDoorHolder->soundLoop && laserDoorHolder->soundLoop->source)
        laserDoorHolder->soundLoop->source->mute = false;
}

// The great gate stands open while the lever is pushed home, and drops again once it is pulled back.
void Level52::liftLaserGate() {
    if (leverLaserLeft->current > LeverOpensAt && laserDoorBig->visible) {
        stampNow(largeGateMid, 1);
        goTempleYardZoom->usable = true;
        // The gate may open many times, but the flag lets the quest be credited only once.
        if (!openedLaserDoors) {
            openedLaserDoors = true;
            solveQuest(Quest::OpenLaserDoor);
        }
    }
    // The stamp is tested so that a lever still at rest does not send down a gate that was never
    // raised.
    if (leverLaserLeft->current < LeverClosesBelow && wasStamped(largeGateMid)) {
        stampNow(largeGateMid, -1);
        goTempleYardZoom->usable = false;
    }
}

// The first ring brings the door to 0.1, the second to 0.2, and the last opens it fully, frees the
// portal view and starts the snow.
void Level52::openEndDoor() {
    if (isAnimating(bell)) return;
    if (bellClickCount == 1) stateTowards(doorEnd, 0.1f, 0.5f, true, false);
    if (bellClickCount == 2) stateTowards(doorEnd, 0.2f, 0.5f, true, false);
    if (bellClickCount == BellRings && !wasStamped(doorEnd)) {
        stampNow(doorEnd, 0.7f);
        if (snowEnd) snowEnd->play();
        portalZoom->usable = true;
        solveQuest(Quest::OpenPortalDoor);
    }
}

// Each time the slabs have run fully open, the outermost stays hidden, and the rest fall shut for the next try; the
// fourth opening clears the way.
void Level52::openSecretDoor() {
    // After a reset the slabs are back at 0, so this ends the method each frame until they are
    // dragged open again.
    if (doorSecret1->current < SecretLayerOpen) return;
    stampAll(doorSecretList, 1);
    doorSecret1->focused = false;
    // The slabs may need several frames to arrive; nothing is counted until the first one stands
    // committed at 1.
    if (doorSecret1->commited != 1) return;
    ++solvedSecretCount;
    Element* const hiddenFirst[] = {doorSecret4, doorSecret3, doorSecret2};
    // The first opening hides doorSecret4, the second doorSecret3 and the third doorSecret2. The
    // bound keeps the index inside the three entries, and doorSecret1 is hidden below on the final
    // opening.
    if (solvedSecretCount <= 3) hiddenFirst[solvedSecretCount - 1]->visible = false;
    if (solvedSecretCount != SecretOpenings) {
        for (Element* slab : doorSecretList) {
            // Clearing the stamp and the position together lets the next drag start from a closed
            // door.
            unstamp(slab);
            stateSet(slab, 0, true);
        }
        return;
    }
    doorSecret1->visible = doorSecret1->usable = false;
    secretZoom->usable = true;
}

// Passes the boards' own values and the level's counters and flags to the block. The boards must
// have been built before this is called.
void Level52::fields(SaveBlock& block) {
    pillarsPuzzle1->fields(block);
    pillarsPuzzle2->fields(block);
    for (int number = 1; number <= 5; ++number) dropBoard(number).fields(block);
    boxPuzzle1->fields(block);
    boxPuzzle2->fields(block);
    // ringBell refuses taps at BellRings, so the count never rises above this range.
    block.ranged(bellClickCount, 0, BellRings);
    block.field(columnSolved);
    // The range runs one past SecretOpenings because the final opening leaves the slabs open: the
    // next update can find them so, count once more and only then close them.
    block.ranged(solvedSecretCount, 0, SecretOpenings + 1);
    // Keeping these flags with the rest stops quests that were already credited from being
    // credited again.
    block.fields(finishedPillarsPuzzle1, finishedPillarsPuzzle2, openedLaserDoors);
}

} // namespace tolvane
