/*
 * Runs a pyramid temple level in which stone boards, turning columns, two gravity machines and a
 * portal open one another step by step. Taps and drags change targets, flags and stored layouts,
 * and the per-frame update eases the visible elements towards them and fires whatever follows. The
 * two sides share the level's static state: a stamped element doubles as the mark that a step is
 * done, so later steps ask for the stamp instead of a flag of their own. `init` has to run first,
 * because it sizes the layout and turn vectors that the other methods index without checking. The
 * save writes and reads those same vectors in a fixed order.
 */
#include "levels/episode2/25/Level25.h"

#include "core/SaveBlock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using L = Level25;

// Takes the volume ahead of the distances, unlike the `Sound` constructor, so that callers can set
// a volume and leave the distances at their defaults.
Sound sound(const SoundEffect& effect, bool loop, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
            float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, loop, minDistance, maxDistance, volume);
}

/// A floor of the pyramid: its stones, its slider and stops, its layouts, the panel it is tested against, and the
/// case or column that it raises once solved.
struct Floor {
    // The members refer to the level's own statics, so writing through a Floor, even a temporary
    // one, changes the level itself.
    const ElementList& tiles;
    Element*& slider;
    // There must be as many stops as layouts in `board`, since a stop's index is used on the board
    // directly.
    const Hotspots& stops;
    L::Layouts& board;
    std::span<const L::Layout> answer;
    // Compared with the stop picked in each frame, so that the stones are stamped again only when
    // the stop changes.
    int& shownStop;
    Element*& reward;
};

// Built anew at each call, which costs little as it only gathers references. The order of the
// floors matters: `tapTiles` pairs the index with its own arrays of cameras and zooms.
std::array<Floor, 3> floors() {
    return {{
        {L::floor1gList, L::sliderFloor1, L::hotspot2, L::floor1BoardLayouts, L::floor1HintLayouts,
         L::lastHotspotSlider1, L::floor1ColumnRevealer},
        // The middle and upper floors answer each other's panels: each floor's panel stands on the other floor.
        {L::floor2gList, L::sliderFloor2, L::hotspot3, L::floor2BoardLayouts, L::floor3HintLayouts,
         L::lastHotspotSlider2, L::level2KeyRiser},
        {L::floor3gList, L::sliderFloor3, L::hotspot3, L::floor3BoardLayouts, L::floor2HintLayouts,
         L::lastHotspotSlider3, L::level3KeyRiser},
    }};
}

int stopCount(const Floor& floor) {
    return int(floor.stops.size());
}

// Brings a running turn into one turn, for negative values too: 1.25 gives 0.25, and -0.25 gives
// -0.25 + 1 = 0.75.
float wrapTurn(float turn) {
    return turn - std::floor(turn);
}

// `cells` says which cell of the layout each button stands for, so a panel with fewer stones than
// cells can still show a layout. A raised cell is stamped with `speed`, a lowered one with its
// negative.
void showLayout(const ElementList& buttons, const L::Layout& layout, std::span<const int> cells, float speed) {
    // Stops at the shorter of the two lists, so surplus buttons or cells are left alone.
    for (std::size_t k = 0; k < cells.size() && k < buttons.size(); ++k)
        LevelBase::stampNow(buttons[k], layout[std::size_t(cells[k])] == 1 ? speed : -speed);
}

constexpr int AllCells[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

/// A list of stored layouts: its count and, for each, its own length and its stones. Both lengths are the temple's
/// own, and a stone is raised or not.
void layoutsField(SaveBlock& block, L::Layouts& layouts) {
    // The count starts as the present size, so a save passes the check below as it is, and a load
    // is held against the size that `resetState` gave. The vector is never resized here.
    int count = int(layouts.size());
    block.field(count);
    block.require(count == int(layouts.size()), "a floor has another number of stops");
    for (L::Layout& layout : layouts) {
        int cells = L::Cells;
        block.field(cells);
        block.require(cells == L::Cells, "a floor has another number of stones");
        // Only 0 and 1 are meaningful: tapping flips a cell modulo 2 and the solution check
        // compares cells for equality.
        for (int& cell : layout) block.ranged(cell, 0, 1);
    }
}

// The turns themselves have no range to check, as they run on past one whole turn. Only their
// number is fixed, because `settleTurns` indexes four of them.
void turnsField(SaveBlock& block, std::vector<float>& turns) {
    int count = int(turns.size());
    block.field(count);
    block.require(count == int(turns.size()), "the pyramid has another number of levels");
    for (float& turn : turns) block.field(turn);
}

} // namespace

void Level25::resetState() {
    templeRotationTarget.assign(StartTurns.begin(), StartTurns.end());
    templeRotationCurrent.assign(StartTurns.begin(), StartTurns.end());
    pieceCheck = pieceCheckTwo = true;
    // No stop has index -1, so the first pass of `settleSliders` sees a change on every floor and
    // stamps the stones from the stored layout.
    lastHotspotSlider1 = lastHotspotSlider2 = lastHotspotSlider3 = -1;
    // One empty layout per slider stop. `CheckBoardSolution` takes the number of stops from these
    // sizes, and a loaded save has to match them.
    floor1BoardLayouts.assign(3, Layout{});
    floor2BoardLayouts.assign(4, Layout{});
    floor3BoardLayouts.assign(4, Layout{});
    lastSliderTargetPos = 0;
    handleMovingRight = true;
    isGravMachine1Enabled = isGravMachine2Enabled = false;
    hotspot2 = regularHotspots(2);
    hotspot3 = regularHotspots(3);
    timer = -1;
    // With -1 the one-second wait in `ShowNextHint` is already over as soon as the level's clock
    // passes 0.
    hintTimestamp = -1;
}

void Level25::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    resetState();
    CameraControls::cameraDistanceThreshold = 100;

    setCameraType({camTempleFloor1InsideMid, camTempleFloor2InsideMid, camTempleFloor3InsideMid, cam1GravityRoom2,
                   cam1GravityRoom5},
                  CameraType::LookX50);
    setCameraType({cam1GravityRoom4, cam2GravityRoom4, cam1GravityRoom8, cam2GravityRoom8}, CameraType::LookX360);

    // The machines' waterfalls run only while the second machine does.
    waterfall1 = SceneObject::find("Waterfall35 (2)");
    waterfall2 = SceneObject::find("Waterfall35 (3)");
    for (SceneObject* fall : {waterfall1, waterfall2})
        if (fall) fall->setActive(false);

    // These show up in play: the gate keys when `setGateKey` seats them, the second centre pieces
    // when `placePieces` does.
    setVisible({key1InPlace, key2InPlace, gravityMachine2CenterPiece2, gravityMachine1CenterPiece2}, false);
    // Each of these zooms is opened by `tapTiles` when the board of its floor is solved.
    setUsable({floor1InsideMiddleZoom, floor2InsideMidZoom, floor3InsideMiddleZoom}, false);
    setAxis({gravityMachine1CenterPiece1, gravityMachine1CenterPiece2, gravityMachine2CenterPiece1,
             gravityMachine2CenterPiece2},
            {0, 0, 1}, RepeatMode::Repeat);
    // Each is released by its own step: the gate keys by the boards of the middle and upper
    // floors, the portal's key by the handle, the portal by placing that key, and the note by the
    // secret.
    setUsable({key1, key2, Portal, item_portalKey, note3}, false);
    closePortalWithItsEffect(Portal, prednji);
    setVisible({prednji, zadnji, item_portalKeyPlaced}, false);

    pyramidLevels = pyramidLevelList;
    // Indexed by the result of `climbTo`: three floors, then the top. The list of via cameras is
    // one shorter because the top is entered without one.
    pyramidCameras = {camTempleFloor1InsideMid, camTempleFloor2InsideMid, camTempleFloor3InsideMid, camTempleTopLevel};
    pyramidViaCameras = {camTempleFloor1, camTempleFloor2, camTempleFloor3};
    setAxis(columnFloorRotateList, {0, 0, 1}, RepeatMode::Repeat);
    setAxis(pyramidLevelList, {0, 0, 1}, RepeatMode::Repeat);

    setHighlight({gravityMachine1ButtonNormal, gravityMachine1ButtonReverse, gravityMachine2ButtonNormal,
                  gravityMachine2ButtonReverse},
                 2);
    for (const Floor& floor : floors()) setHighlight(floor.tiles, 2);
    for (const ElementList* panel :
         {&level1HintPanelButtonList, &level2HintPanelButtonList, &level3HintPanelButtonList}) {
        setHighlight(*panel, 2);
        stampAll(*panel, 2);
    }
    for (Element* lamp : floor3ActivePuzzleList) {
        stampNow(lamp, 0);
        lamp->animateMaterialTo = 2;
    }

    // Finds an effect by its holder's name and stops it, so that it stays quiet until play starts
    // it. The result is null when the holder is not found, which is why each later use tests it.
    const auto effect = [](std::string_view name) -> Ref<ParticleSystem> {
        const SceneObject* holder = SceneObject::find(name);
        Ref<ParticleSystem> system = holder ? holder->get<ParticleSystem>() : nullptr;
        if (system) system->stop();
        return system;
    };
    pParticlesOrange = {effect("L25ParticlesOrange1"), effect("L25ParticlesOrange2")};
    pParticlesRed = {effect("L25ParticlesRed1"), effect("L25ParticlesRed2")};
    pFallingSand = effect("FallingSand");

    // Begins at 1 because the first level's start turn is 0. Column and level get the same offset,
    // in step with the target and current turns set by `resetState`.
    for (int i = 1; i < 4; ++i) {
        stateOffset(columnFloorRotateList[std::size_t(i)], StartTurns[std::size_t(i)], true);
        stateOffset(pyramidLevelList[std::size_t(i)], StartTurns[std::size_t(i)], true);
    }
    // Puts the reverse buttons in the opposite state to the normal ones. `flipButtons` later
    // toggles both of a pair, so they stay opposite.
    stampAll({gravityMachine1ButtonReverse, gravityMachine2ButtonReverse}, 2);
    setHighlight(barList, 2);

    initSounds();
    registerPortalSounds(Portal, item_portalKeyPlaced, prednji);
    CameraControls::pushCamera(camMain);
}

void Level25::initSounds() {
    for (Element* button : {gravityMachine1ButtonNormal, gravityMachine1ButtonReverse, gravityMachine2ButtonNormal,
                            gravityMachine2ButtonReverse, gravityMachine1CenterPiece2, gravityMachine2CenterPiece2})
        button->soundActivate = sound(AudioLib::stoneClick, false);
    Portal->soundLoop = sound(AudioLib::portalAmbience, true);
    prednji->soundActivate = sound(AudioLib::portalOpen, false);
    for (Element* heavy : {floor1ColumnRevealer, doorPyramidCenter})
        heavy->soundSlide = sound(AudioLib::hugeStoneSlide, true);
    for (Element* kase : {level2KeyRiser, level3KeyRiser, portalKeyRiser, note3Lid})
        kase->soundSlide = sound(AudioLib::stoneCaseSlide, true);
    for (Element* placed : {key1InPlace, key2InPlace}) placed->soundActivate = sound(AudioLib::stoneScrew, false);
    handle->soundSlide = sound(AudioLib::lever, true, 0.6f);
    for (Element* reveal : {gravityMachine1ButtonReveal1, gravityMachine2ButtonReveal1})
        reveal->soundSlide = sound(AudioLib::stoneSlide, true);
    for (const Floor& floor : floors()) setActivateSound(floor.tiles, AudioLib::stoneClick);
    for (Element* rotator : columnFloorRotateList) rotator->soundSlide = sound(AudioLib::stoneSlide, true, 0.5f);
    sliderFloor1->soundSlide = sound(AudioLib::stoneSlide, false);
    sliderFloor2->soundSlide = sound(AudioLib::stoneSlide, false);
    sliderFloor3->soundSlide = sound(AudioLib::stoneSlide, false, 0.3f);
    for (Element* level : pyramidLevels) level->soundSlide = sound(AudioLib::hugeStoneSlide, false, 1, 100, 350);

    constexpr auto run = &CameraPairSound::steps;
    initMovementSounds({
        run(nullptr, camMain, AudioLib::grassWalk),
        run(camMain, camColumn2, AudioLib::stoneGrassRun),
        run(camMain, camLeftBridgeAcross, AudioLib::stoneGrassRun),
        run(camLeftBridgeAcross, camColumn3, AudioLib::stoneWalk),
        run(camLeftBridgeAcross, camInfrontTemple, AudioLib::stoneWalk),
        run(camInfrontTemple, camTempleFloor2InsideMid, AudioLib::stoneRun),
        run(camTempleFloor2InsideMid, camTempleFloor2InsideMidKey, AudioLib::stoneWalk),
        run(camTempleFloor2InsideMid, camTempleFloor2InsideLeft, AudioLib::stoneWalk),
        run(camTempleFloor2InsideMid, camTempleFloor2InsideRight, AudioLib::stoneWalk),
        run(camInfrontTemple, camTempleFloor1InsideMid, AudioLib::stoneRun),
        run(camTempleFloor1InsideMid, camTempleFloor1InsideLeft, AudioLib::stoneWalk),
        run(camColumn3, camTempleTopLevel, AudioLib::stoneWalk),
        run(camInfrontTemple, camTempleTopLevel, AudioLib::stoneWalk),
        run(camTempleTopLevel, cam1GravityRoom2, AudioLib::stoneRun),
        run(cam1GravityRoom2, cam1GravityRoom3, AudioLib::stoneRun),
        run(cam1GravityRoom2, camGravityRoom1, AudioLib::stoneRun),
        run(cam1GravityRoom2, cam1GravityRoom5, AudioLib::stoneRun),
        run(cam1GravityRoom5, cam1GravityRoom4, AudioLib::stoneRun),
        run(cam1GravityRoom5, cam1GravityRoom6, AudioLib::stoneRun),
        run(cam1GravityRoom5, cam1GravityRoom8, AudioLib::stoneRun),
        run(cam2GravityRoom4, cam3GravityRoom4, AudioLib::stoneRun),
        run(cam2GravityRoom8, camGravityRoom9, AudioLib::stoneRun),
        run(camGravityRoom9, camPortal, AudioLib::stoneRun),
    });
}

void Level25::onDrag(InteractionEventType type) {
    // Sliders and the handle pass the whole drag as an offset and commit it only when the drag
    // ends.
    const bool commit = type == InteractionEventType::DragEnd;
    const ElementList sliders{sliderFloor1, sliderFloor2, sliderFloor3};
    if (const int s = Elements(sliders).focusedIndex(); s >= 0) {
        stateOffset(sliders[std::size_t(s)], CameraControls::difference.x * -0.3f, commit);
    } else if (const int r = Elements(columnFloorRotateList).focusedIndex(); r >= 0) {
        // A column adds up the movement of each frame instead, so its target can run past a whole
        // turn: a movement of 0.4 adds 0.1 turn. `settleTurns` then carries the target to the
        // column and its level.
        templeRotationTarget[std::size_t(r)] += CameraControls::differenceFrame.x * 0.25f;
    }
    if (handle->focused) stateOffset(handle, CameraControls::difference.x * -0.75f, commit);
}

void Level25::onUpdate() {
    // Comes first because it sets the turns of the pyramid levels, which `checkSecret` reads
    // further down.
    settleTurns();
    spinPieces();
    lockMachineViews();
    raisePortalKey();
    ShowNextHint();
    settleSliders();
    openCentralDoor();
    checkSecret();
    keepPortalEffectLit(item_portalKeyPlaced);
}

void Level25::onTap() {
    // The doorway leads up only once the central door has begun to open; before, a tap on it goes nowhere.
    if (!insideTopFloorZoom->focused || wasStamped(doorPyramidCenter)) followZooms(zooms);
    if (templeClimbZoom->focused) climb();
    if (prednji->focused) CameraControls::finishLevel(camPortalFinish);
    // The key's quest closes only once the key is in hand: with every slot full it stays where it lies, still asked
    // for.
    pickUp(item_portalKey, Items::Key, Quest::GetPortalKey);
    placeTheKey();
    if (pickUp(key1, Items::GateKey1)) solveQuest(Quest::GetKey1);
    if (pickUp(key2, Items::GateKey2)) solveQuest(Quest::GetKey2);
    pickUpPieces();
    setGateKey(keyHolderLeft, key1InPlace, key2InPlace);
    setGateKey(keyHolderRight, key2InPlace, key1InPlace);
    placePieces();
    runMachines();
    // Follows `runMachines`, so that the pools reflect a machine started or stopped by this same
    // tap.
    celingPortalPools->visible = isGravMachine1Enabled || isGravMachine2Enabled;
    tapTiles();
}

// The boards.

void Level25::ShowNextHint() {
    if (LevelTime::time - hintTimestamp <= 1) return;
    // All three panels take their layout from the same whole second. At 5.3 seconds t is 5, so the
    // first panel shows layout 5 % 3 = 2 and the other two show 5 % 4 = 1.
    const int t = int(LevelTime::time);
    showLayout(level1HintPanelButtonList, floor1HintLayouts[t % 3], AllCells, 6);
    // The cell list skips the stones that this panel lacks. Its third layout raises cells 2 and 4,
    // but only cell 4 can be seen on it.
    showLayout(level2HintPanelButtonList, floor2HintLayouts[t % 4], panel2Cells, 6);
    showLayout(level3HintPanelButtonList, floor3HintLayouts[t % 4], AllCells, 6);
    hintTimestamp = LevelTime::time;
}

// `buttons` must hold no more cells than a layout, and `sliderPosition` must not be negative,
// since both are used as indices.
bool Level25::CheckBoardSolution(std::span<const Layout> board, std::span<const Layout> hints,
                                 std::span<const int> buttons, int sliderPosition) {
    const auto matches = [&](const Layout& hint) {
        for (std::size_t k = 0; k < buttons.size(); ++k)
            if (hint[k] != buttons[k]) return false;
        return true;
    };
    const auto first = std::ranges::find_if(hints, matches);
    // The current layout has to be one of the panel's before the others are looked at. An empty
    // board also ends here, ahead of the division by its size.
    if (first == hints.end() || board.empty()) return false;
    const int i = int(first - hints.begin()), stops = int(board.size());
    for (int j = 1; j < int(hints.size()); ++j) {
        // Steps through both lists together and wraps at the end. With three stops, the slider at
        // 2 and the first hint showing there, stop 0 must hold hint 1 and stop 1 hint 2. The
        // solution may therefore begin at any stop, as long as the order is kept.
        const std::size_t h = std::size_t((i + j) % stops), s = std::size_t((sliderPosition + j) % stops);
        if (h >= hints.size() || board[s] != hints[h]) return false;
    }
    return true;
}

int Level25::stopIndex(float value, int stops) {
    // Keeps the range valid for zero stops or one, both of which give index 0.
    const int last = std::max(stops - 1, 0);
    // With four stops, 0.4 becomes 1.2 and falls to stop 1, while 0.5 becomes 1.5 and rounds up to
    // stop 2.
    return std::clamp(int(std::lround(std::clamp(value, 0.0f, 1.0f) * float(last))), 0, last);
}

void Level25::settleSliders() {
    for (const Floor& floor : floors()) {
        // A slider in the player's hand is left alone, and its stones keep their layout until it
        // is let go.
        if (floor.slider->focused) continue;
        const int h = pickHotspotIndex(floor.slider, floor.stops);
        moveTowardsHotspot(floor.slider, floor.stops[std::size_t(h)], LevelTime::deltaTime * 0.5f);
        if (h == floor.shownStop) continue;
        floor.shownStop = h;
        // The layout is looked up by the stop's position and not by its place in the list.
        // `tapTiles` gets its index from the slider's target with the same function, so a tap
        // edits the layout that is on show.
        const Layout& layout =
            floor.board[std::size_t(stopIndex(floor.stops[std::size_t(h)].position, stopCount(floor)))];
        showLayout(floor.tiles, layout, AllCells, 2);
    }
}

// A stone answers the layout of the stop that the slider is bound for, which is the one that the stones show.
void Level25::tapTiles() {
    // Both arrays run parallel to `floors()`: the camera that shows the reward, and the middle
    // zoom that the solved board opens.
    const std::array<Element*, 3> actions{camActionColumn, camTempleFloor2InsideLeftAction,
                                          camTempleFloor3InsideLeftAction};
    const std::array<Element*, 3> middles{floor1InsideMiddleZoom, floor2InsideMidZoom, floor3InsideMiddleZoom};
    const auto all = floors();
    for (std::size_t f = 0; f < all.size(); ++f) {
        const Floor& floor = all[f];
        // Once its reward is stamped the floor is finished, and its stones no longer answer.
        if (wasStamped(floor.reward)) continue;
        const int p = stopIndex(floor.slider->target, stopCount(floor));
        for (std::size_t k = 0; k < floor.tiles.size(); ++k) {
            Element* tile = floor.tiles[k];
            if (!tile->focused) continue;
            // The stone moves according to where it stands now, while the stored cell flips
            // separately below. The solution check reads only the stored cells.
            stampNow(tile, tile->current < 0.5f ? 2 : -2);
            int& cell = floor.board[std::size_t(p)][k];
            cell = (cell + 1) % 2;
            // Runs after the flip, so the tap that completes the last layout solves the floor at
            // once.
            if (!CheckBoardSolution(floor.board, floor.answer, floor.board[std::size_t(p)], p)) continue;
            reward({.door = floor.reward, .camera = actions[f]});
            middles[f]->usable = true;
            if (f == 0) solveQuest(Quest::SolveFloor1Puzzle);
            if (f == 1) key1->usable = true;
            if (f == 2) key2->usable = true;
        }
    }
}

// The pyramid.

float Level25::settledTurn(float turn) {
    // Quarters are whole numbers of a four-times turn; the midpoint between two goes to the even one.
    return std::nearbyint(turn * 4) / 4;
}

// Moves at a quarter turn per second and lands exactly on the goal. With a frame of 0.02 s the
// step is 0.005: a turn of 0.3 goes to 0.295, and 0.253 goes straight to 0.25.
float Level25::settleStep(float turn, float deltaTime) {
    const float goal = settledTurn(turn), step = deltaTime * 0.25f;
    return std::abs(goal - turn) <= step ? goal : turn + std::copysign(step, goal - turn);
}

// Each level has two turns: the target, which its column shows at once, and the current one, with
// which the heavy pyramid level trails behind.
void Level25::settleTurns() {
    for (std::size_t i = 0; i < 4; ++i) {
        Element* rotator = columnFloorRotateList[i];
        float& target = templeRotationTarget[i];
        float& current = templeRotationCurrent[i];
        if (!rotator->focused) {
            target = settleStep(target, LevelTime::deltaTime);
            // The fourth column locks when it comes home. It starts at 0.75, so if let go at 0.9
            // it settles towards 1 and is taken out of use there. That also keeps the quest from
            // being solved again.
            if (i == 3 && rotator->usable && (std::abs(target) < 0.01f || std::abs(target - 1) < 0.01f)) {
                rotator->usable = false;
                solveQuest(Quest::MoveRotator4);
            }
        }
        const float d = std::abs(current - target);
        if (d > 0.001f) {
            // The speed falls with the distance, so the level eases in: half a turn away, a frame
            // of 0.02 s moves it 0.05. Beyond a whole turn the factor is capped at 1.
            const float step = LevelTime::deltaTime * std::min(1.0f, d) * 5;
            // A frame of 0.2 s or longer would carry the level past its target, so it is set to
            // the target instead.
            current = d <= step ? target : current + std::copysign(step, target - current);
        } else {
            current = target;
        }
        // Wrapped only for the elements. The stored turns stay unwrapped, so a column dragged from
        // 0.95 to 1.05 takes its level forwards and not back round through zero.
        stateSet(rotator, wrapTurn(target), true);
        stateSet(pyramidLevelList[i], wrapTurn(current), true);
    }
}

// Reads the levels from the bottom up. A level at half a turn is the way in, a level at home lets
// the climb go on, and any other turn blocks it. The start turns 0, 0.5, 0.25, 0.75 give 1,
// whatever the levels above do.
int Level25::climbTo(std::span<const float> targets) {
    const int last = int(targets.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const float r = wrapTurn(targets[std::size_t(i)]);
        // The last level has no floor to enter, so half a turn there counts as blocked. It has to
        // be at home for the top to be reached.
        if (i < last && std::abs(r - 0.5f) < 0.1f) return i;
        if (std::abs(r) >= 0.1f && std::abs(r - 1) >= 0.1f) return -1;
        if (i == last) return last;
    }
    return -1;
}

void Level25::climb() {
    // Judges by the targets, so the way is open as soon as the columns are right, even while the
    // levels are still moving.
    const int to = climbTo(templeRotationTarget);
    if (to < 0) return;
    if (to < int(pyramidViaCameras.size()))
        CameraControls::pushCamera(pyramidCameras[std::size_t(to)], pyramidViaCameras[std::size_t(to)], 1);
    else
        CameraControls::pushCamera(pyramidCameras.back(), nullptr, 1);
}

// Expects turns wrapped into one turn, where home may read as 0 or as 1.
bool Level25::othersAtHome(std::span<const float> turns) {
    for (std::size_t i = 0; i < turns.size(); ++i)
        if (i != 1 && !closeEnough(turns[i], 0) && !closeEnough(turns[i], 1)) return false;
    return true;
}

bool Level25::secretHeld(std::span<const float> turns) {
    // The size is tested before the second turn is read, because an empty list passes
    // `othersAtHome`.
    return othersAtHome(turns) && turns.size() > 1 && closeEnough(turns[1], SecretTurn);
}

void Level25::checkSecret() {
    if (wasStamped(note3Lid)) return;
    std::array<float, 4> shown{};
    // Uses the turns that the pyramid levels show and not the targets, so a level that is still
    // trailing does not count yet.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = pyramidLevelList[i]->current;
    if (!othersAtHome(shown)) {
        stampAll(barList, -1);
        timer = -1;
        return;
    }
    if (secretHeld(shown)) {
        // The column must be held here. Once released, its target is back from 0.04 to 0 in about
        // 0.16 s, and the level follows it out of the secret turn.
        stampTimer(timer);
        stampAll(barList, 0.25f);
    } else {
        // Leaving the secret turn drops the hold, so the next attempt starts from the beginning.
        timer = -1;
        stampAll(barList, -1);
    }
    if (!waitForTimer(timer, 2, true)) return;
    reward({.door = note3Lid, .camera = camColumn3, .opens = {note3}});
}

// The gravity machines.

void Level25::pickUpPieces() {
    pickUp(item_gravityMachinePiecePickup1, Items::CenterPiece1);
    pickUp(item_gravityMachinePiecePickup2, Items::CenterPiece2);
}

// A centre piece set back in its machine brings up the machine's two buttons.
void Level25::placePieces() {
    const auto place = [](Element* seat, Items piece, Element* revealA, Element* revealB, Element* spin) {
        // The piece leaves the player's hand only when it is the one that belongs to this seat.
        if (!seat->hit || !usingItem(piece)) return;
        CameraControls::removeUsedItem();
        // These stamps are what `runMachines` asks for, so the buttons do nothing until the piece
        // is seated.
        stampAll({revealA, revealB}, 1);
        spin->visible = true;
    };
    place(gravityMachine1CenterPiecePosition, Items::CenterPiece1, gravityMachine1ButtonReveal1,
          gravityMachine1ButtonReveal2, gravityMachine1CenterPiece2);
    place(gravityMachine2CenterPiecePosition, Items::CenterPiece2, gravityMachine2ButtonReveal1,
          gravityMachine2ButtonReveal2, gravityMachine2CenterPiece2);
}

void Level25::runMachines() {
    // A view of one machine that lets both share the code below. The flags and effects are
    // references, so changes reach the level's own state.
    struct Machine {
        Element *start, *stop, *revealStart, *revealStop, *room, *tipped;
        ElementList stones;
        bool& running;
        bool& firstStart;
        QuestName quest;
        std::array<Ref<ParticleSystem>, 2>& effects;
        bool second;
    };
    Machine machines[] = {
        {gravityMachine1ButtonNormal, gravityMachine1ButtonReverse, gravityMachine1ButtonReveal1,
         gravityMachine1ButtonReveal2, cam1GravityRoom4, cam2GravityRoom4,
         ElementList{gravityStone1, gravityStone2, gravityStone3}, isGravMachine1Enabled, pieceCheck,
         Quest::UseGravityMachine1Piece, pParticlesOrange, false},
        {gravityMachine2ButtonNormal, gravityMachine2ButtonReverse, gravityMachine2ButtonReveal1,
         gravityMachine2ButtonReveal2, cam1GravityRoom8, cam2GravityRoom8, ElementList{gravityStone4, gravityStone5},
         isGravMachine2Enabled, pieceCheckTwo, Quest::UseGravitymachine2Piece, pParticlesRed, true},
    };
    const auto flipButtons = [](const Machine& m) {
        for (Element* button : {m.start, m.stop}) stampNow(button, button->current < 0.5f ? 2 : -2);
    };
    const auto falls = [](bool on) {
        for (SceneObject* fall : {waterfall1, waterfall2})
            if (fall) fall->setActive(on);
    };
    for (Machine& m : machines) {
        if (m.start->focused && wasStamped(m.revealStart)) {
            AudioPlayer::play2D(sound(AudioLib::gravityStart, false));
            m.running = true;
            // Goes on top of the camera stack, where `lockMachineViews` finds it and keeps the
            // player until the machine is stopped.
            CameraControls::pushCamera(m.tipped, nullptr, 1);
            flipButtons(m);
            stampAll(m.stones, 2);
            if (m.second) falls(true);
            // The quest belongs to the first start alone. The flag is saved, so starting the
            // machine again after a restore does not solve it twice.
            if (m.firstStart) {
                m.firstStart = false;
                solveQuest(m.quest);
            }
            // The ceiling doors follow the second machine in the reverse sense: stamped down when
            // it starts and up when it stops.
            if (m.second) stampAll(cellinngDoorList, -1);
            for (auto& effect : m.effects)
                if (effect) effect->play();
        }
        if (m.stop->focused && wasStamped(m.revealStop)) {
            AudioPlayer::play2D(sound(AudioLib::gravityEnd, false));
            m.running = false;
            // Undoes the push made at the start: the tipped view on top is exchanged for the
            // room's, and then one entry is popped.
            CameraControls::replaceCamera(m.room, nullptr, 1);
            CameraControls::popCamera();
            flipButtons(m);
            stampAll(m.stones, -2);
            if (m.second) {
                falls(false);
                stampAll(cellinngDoorList, 1);
            }
            for (auto& effect : m.effects)
                if (effect) effect->stop();
        }
    }
}

// Adds half a turn per second for as long as a machine runs. The sum may grow freely because
// `init` gave these pieces a repeating axis.
void Level25::spinPieces() {
    if (isGravMachine1Enabled)
        for (Element* piece : {gravityMachine1CenterPiece1, gravityMachine1CenterPiece2})
            stateOffset(piece, LevelTime::deltaTime * 0.5f, true);
    if (isGravMachine2Enabled)
        for (Element* piece : {gravityMachine2CenterPiece1, gravityMachine2CenterPiece2})
            stateOffset(piece, LevelTime::deltaTime * 0.5f, true);
}

// From a machine's running view the only way out is its stop button.
void Level25::lockMachineViews() {
    // Worked out from the camera in every frame, so the lock needs no flag of its own. With no
    // current camera the stack is unlocked.
    const Element* at = CameraControls::getCurrentCamera();
    if (at && (at == cam2GravityRoom4 || at == cam2GravityRoom8))
        CameraControls::limitCameraStackFromHere();
    else
        CameraControls::unlockCameraStackLimit();
}

// The keys and the portal.

// A holder takes one key. A second key dropped on a holder that already shows one stays in hand, since it could
// otherwise only be lost there and the door would never open.
void Level25::setGateKey(Element* holder, Element* shown, Element* other) {
    if (!holder->hit || shown->visible || !(usingItem(Items::GateKey1) || usingItem(Items::GateKey2))) return;
    CameraControls::removeUsedItem();
    shown->visible = true;
    // The first key only becomes visible. The second one stamps both, and their movement is what
    // `openCentralDoor` waits for. Either key fits either holder.
    if (!other->visible) return;
    stampNow(key1InPlace, 1);
    stampNow(key2InPlace, 1);
    solveQuest(Quest::UseKey);
}

void Level25::openCentralDoor() {
    // The stamp comes last in the condition because it acts on the door: it must not happen before
    // both keys have nearly finished turning. Its result lets the reward through.
    if (key1InPlace->current <= 0.9f || key2InPlace->current <= 0.9f || !stampNow(doorPyramidCenter, 1)) return;
    reward({.camera = camTempleTopLevel, .duration = 0.4f});
    if (pFallingSand) pFallingSand->play();
}

void Level25::raisePortalKey() {
    // The case rises while the handle is off its rest by more than 0.1, and nothing here lowers it
    // again. At 0.3 per second it takes about 1.7 s to reach the halfway mark.
    if (handle->current > 0.1f) stateOffset(portalKeyRiser, LevelTime::deltaTime * 0.3f, true);
    // The handle's own usable flag marks this step as done, so the part below runs once.
    if (portalKeyRiser->current <= 0.5f || !handle->usable) return;
    stampNow(portalKeyRiser, 1);
    handle->usable = false;
    item_portalKey->usable = true;
}

void Level25::placeTheKey() {
    if (!usingItem(Items::Key) || !portalKeyHit->hit) return;
    setVisible({item_portalKeyPlaced, prednji, zadnji}, true);
    Portal->usable = true;
    CameraControls::removeUsedItem();
    // Lights the effect within the tap itself. `onUpdate` repeats the call in each frame to keep
    // it lit.
    keepPortalEffectLit(item_portalKeyPlaced);
    solveQuest(Quest::UsePortalKey);
}

// The save: the boards' layouts with their own lengths, the pyramid's turns, and the machines' flags.
void Level25::fields(SaveBlock& block) {
    // Saving and loading both go through this one sequence, so its order is the save format.
    // Moving, adding or dropping a field makes existing saves read wrongly.
    layoutsField(block, floor1BoardLayouts);
    layoutsField(block, floor2BoardLayouts);
    layoutsField(block, floor3BoardLayouts);
    block.fields(lastSliderTargetPos, handleMovingRight, isGravMachine1Enabled, isGravMachine2Enabled, pieceCheck,
                 pieceCheckTwo);
    turnsField(block, templeRotationTarget);
    turnsField(block, templeRotationCurrent);
    block.field(timer);
    // The secret's hold runs on the level's clock, and after a restore no rotator is held: it starts again.
    if (block.loading()) timer = -1;
}

} // namespace tolvane
