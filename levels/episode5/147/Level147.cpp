#include "levels/episode5/147/Level147.h"

#include "core/SaveBlock.h"
#include "levels/common/Mechanics.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the drawbridge and the plank over the post are heard
/// across the shore, and the hidden area's doors and lockers from anywhere in it.
constexpr float Near = 50, Far = 70, Across = 10000;

/// Buttons go down and come up in a quarter of a second.
constexpr float ButtonSpeed = 4;
/// The lights of the dials come on and go out in a fifth of a second.
constexpr float LightSpeed = 5;

bool at(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

void sendBackAtBottom(Element* button) {
    if (at(button, 1)) LevelBase::stampNow(button, -ButtonSpeed);
}

/// A riser grows out of its panel along its own depth with its value, shown from nothing to its whole height.
void showRiser(Element* riser) {
    riser->gameObject->setLocalScale(lerp(Vec3{1, 1, 0}, Vec3::one, clamp01(riser->current)));
}

/// The value runs toward what the presses have set, by at most `step`, and may stand above 1.
void riseTowards(Element* riser, float step) {
    const float to = riser->commited;
    riser->current =
        std::abs(to - riser->current) <= step ? to : riser->current + std::copysign(step, to - riser->current);
}

} // namespace

PortalEnding Level147::portalEnding() {
    return PortalEnding::lagoonOf<Level147>();
}

bool Level147::tileFound(int byte) {
    return PlayerSave::current->customEpisodeData[std::size_t(byte)] == 1;
}

// Panels

Level147::Panel Level147::panel1() {
    return {P1SlasherList,
            slasherPuzzleStart1,
            slasherPuzzleCorrect1,
            slasherPuzzleCurrent1,
            slasherPuzzleValues1,
            slasherPuzzleEdges1,
            slasherPuzzlePositions1,
            P1Reset,
            {{{P1Splitter0, {Down, {3, 4, 5}, 3}, {Up, {6, 7, 8}, 3}},
              {P1Splitter1, {Right, {0, 3, 6}, 3}, {Left, {1, 4, 7}, 3}}}},
            KeyLockP1};
}

Level147::Panel Level147::panel2() {
    return {P2SlasherList,
            slasherPuzzleStart2,
            slasherPuzzleCorrect2,
            slasherPuzzleCurrent2,
            slasherPuzzleValues2,
            slasherPuzzleEdges2,
            slasherPuzzlePositions2,
            P2Reset,
            {{{P2Splitter0, {Down, {0, 1, 2}, 3}, {Up, {3, 4, 5}, 3}},
              {P2Splitter1, {Right, {0, 3, 6}, 3}, {Left, {1, 4, 7}, 3}}}},
            SawDoor};
}

Level147::Panel Level147::panel3() {
    return {P3SlasherList,
            slasherPuzzleStart3,
            slasherPuzzleCorrect3,
            slasherPuzzleCurrent3,
            slasherPuzzleValues3,
            slasherPuzzleEdges3,
            slasherPuzzlePositions3,
            P3Reset,
            {{{P3Splitter0, {Down, {0, 1, 2}, 3}, {Up, {3, 4, 5}, 3}},
              {P3Splitter1, {Right, {0, 3, 6, 9}, 4}, {Left, {1, 4, 7, 10}, 4}}}},
            ScissorLock1};
}

int Level147::Panel::cellOf(int piece) const {
    for (int cell = 0; cell < cellCount(); ++cell)
        if (current[std::size_t(cell)][0] == piece) return cell;
    return -1;
}

bool Level147::Panel::solved() const {
    for (std::size_t cell = 0; cell < current.size(); ++cell) {
        const Row& now = current[cell];
        const Row& wanted = correct[cell];
        if (values[std::size_t(now[0])] != wanted[0]) return false;
        if (!std::equal(now.begin() + 1, now.end(), wanted.begin() + 1)) return false;
    }
    return true;
}

bool Level147::Panel::buttonsAtRest() const {
    return at(reset, 0) && at(splitters[0].button, 0) && at(splitters[1].button, 0);
}

Element* Level147::Panel::arm(int piece, int side) const {
    Element** field = arms[std::size_t(piece)][std::size_t(side - 1)];
    return field ? *field : nullptr;
}

// Set-up

void Level147::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camIsland, camOasis, camSecretCross}, CameraType::LookX50);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level147::initState() {
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots8 = regularHotspots(8);
    // Copies, row by row: play never changes the start, which a reset copies again.
    std::ranges::copy(slasherPuzzleStart1, slasherPuzzleCurrent1.begin());
    std::ranges::copy(slasherPuzzleStart2, slasherPuzzleCurrent2.begin());
    std::ranges::copy(slasherPuzzleStart3, slasherPuzzleCurrent3.begin());
    lastSwapTime = 0;
    swapElem = swapCamera = nullptr;
    dialPhase1 = dialPhase2 = riser1Phase = 0;
    I4PuzzlePhase1 = I4PuzzlePhase2 = I4PuzzlePhase3 = 0;
    secretLevelLoadTime = 0;
    secretLevelEntered = false;
}

void Level147::arrange() {
    // Each piece stands on the cell of its own number as the place is built.
    const auto takeCells = [](const ElementList& pieces, std::span<Vec3> cells) {
        for (std::size_t piece = 0; piece < pieces.size(); ++piece)
            cells[piece] = pieces[piece]->gameObject->localPosition();
    };
    takeCells(P1SlasherList, slasherPuzzlePositions1);
    takeCells(P2SlasherList, slasherPuzzlePositions2);
    takeCells(P3SlasherList, slasherPuzzlePositions3);

    setUsable({zoomSawBeach, zoomSaw, zoomSlabP2, zoomWaterfallRoad, zoomOasis, zoomIsland, zoomPortal, zoomSecretDoor,
               zoomSecretCross},
              false);
    setVisible({PortalKeyPlaced, key1Placed, key2Placed, PlankPlaced, SawPlaced, ScissorsPlaced, AxeHead, AxeHaft},
               false);
    setUsable({key1PickUp, key2PickUp, PortalKeyPickUp, SawPickUp, ScissorsPickUp}, false);

    for (const Panel& panel : {panel1(), panel2(), panel3()})
        for (std::size_t piece = 0; piece < panel.pieces.size(); ++piece)
            if (panel.values[piece] != 0) panel.pieces[piece]->animateMaterialTo = -0.8f;
    setHighlight({P1Reset, P2Reset, P3Reset, P1Splitter0, P1Splitter1, P2Splitter0, P2Splitter1, P3Splitter0,
                  P3Splitter1, ScissorsButton},
                 1);
    setHighlight(I3Button_List, 1);
    setHighlight(I4Button_List, 1);
    setHighlight({PanelI1dial0, PanelI1dial1, PanelI2dial0, PanelI2dial1, PanelI2dial2}, -0.9f);
    setHighlight({I4Pin0, I4Pin1, I4Pin2, I3Highlight0, I3Highlight1}, -0.8f);
    setUsable({ChestHandleTarget, note2, note3}, false);

    showFoundTiles();
    Lever->dragPriority = true;
    for (Element* rotator : secretRotatorList) {
        CameraControls::setElementAxis(rotator, Vec3::forward, RepeatMode::Repeat);
        rotator->repeatMode = RepeatMode::Repeat;
    }
    PortalSecret->usable = false;
}

// The tiles are found in other places, which may have been played since this one was saved: the player's save, and
// not the level's, tells which are there.
void Level147::showFoundTiles() {
    SStile0->visible = tileFound(T5_CUSTOM_DATA_TILE_1);
    SStile1->visible = tileFound(T5_CUSTOM_DATA_TILE_2);
    SStile2->visible = tileFound(T5_CUSTOM_DATA_TILE_3);
    SSdoorHandle->usable =
        tileFound(T5_CUSTOM_DATA_TILE_1) && tileFound(T5_CUSTOM_DATA_TILE_2) && tileFound(T5_CUSTOM_DATA_TILE_3);
}

void Level147::initSounds() {
    PortalSecret->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    for (Element* plank : {PlankPlaced, note2PostBreak})
        plank->soundActivate = soundOnce(AudioLib::plank, Near, Across);
    for (Element* placed : {ScissorsPlaced, key1Placed, key2Placed})
        placed->soundActivate = soundOnce(AudioLib::woodPlace, Near, Far);
    for (Element* door : {ScissorLock1, Door2, HatchDoor, note3Door, SSdoor})
        door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    for (Element* dial : {DialI1, DialI2}) dial->soundSlide = soundOnce(AudioLib::rotS, Near, Far);
    for (Element* rotator : secretRotatorList) rotator->soundSlide = soundOnce(AudioLib::rotS, Near, Far);
    for (Element* lock : {KeyLockI1, KeyLockP1, Lever}) lock->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    AxeBridge_1->soundSlide = soundOnce(AudioLib::treeFall2, Near, Far);
    for (Element* tree : {SawTree_1, ScissorTree_1}) tree->soundSlide = soundOnce(AudioLib::treeFall, Near, Far);
    SawDoor->soundSlide = soundOnce(AudioLib::smallDoorWood, Near, Far);
    SawPlaced->soundSlide = soundOnce(AudioLib::saw, Near, Far);
    DrawBridge->soundSlide = soundOnce(AudioLib::dragXL, Near, Across);
    ScissorsGear->soundSlide = soundOnce(AudioLib::rotL, Near, Far);
    ChestTop->soundSlide = soundOnce(AudioLib::treasureChest, Near, Far);
    for (const ElementList* pieces : {&P1SlasherList, &P2SlasherList, &P3SlasherList})
        for (Element* piece : *pieces) piece->soundActivate = soundOnce(AudioLib::press, Near, Far);
    for (Element* button : {P1Splitter0, P1Splitter1, P2Splitter0, P2Splitter1, P3Splitter0, P3Splitter1, P1Reset,
                            P2Reset, P3Reset, I3Button_0, I3Button_1, I3Button_2, I4Button_0, I4Button_1, I4Button_2,
                            I4Button_3, I4ButtonReset, ScissorsButton})
        button->soundActivate = soundOnce(AudioLib::press, Near, Far);
    for (Element* part : {AxeBridge_2, AxeHead}) part->soundActivate = soundOnce(AudioLib::woodPartDrop, Near, Far);
    // The hidden area's stone is heard wherever one stands in it.
    doorBigNote3->soundSlide = soundOnce(AudioLib::dragXL, Across, Far);
    for (Element* locker : secretLockerList) locker->soundSlide = soundOnce(AudioLib::dragM, Across, Far);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camLeft, AudioLib::sandW),
        steps(camLeft, camSlabI1, AudioLib::sandW),
        steps(camLeft, camSlabP1, AudioLib::sandW),
        steps(camMain, camRight, AudioLib::sandW),
        steps(camRight, camChest, AudioLib::sandW),
        steps(camRight, camAxeBridge, AudioLib::sandW),
        steps(camAxeBridge, camSawBeach, AudioLib::woodW),
        steps(camSawBeach, camSawTemple, AudioLib::sandW),
        steps(camSawTemple, camSlabP2, AudioLib::sandW),
        steps(camSawTemple, camSaw, AudioLib::sandW),
        steps(camSawBeach, camSawTree, AudioLib::sandW),
        steps(camSawTree, camWaterfallRoad, AudioLib::woodW),
        steps(camWaterfallRoad, camBrokenBridge, AudioLib::woodW),
        steps(camBrokenBridge, camOasis, AudioLib::woodW),
        steps(camOasis, camSlabP3, AudioLib::sandW),
        steps(camOasis, camDrawBridge, AudioLib::sandW),
        steps(camDrawBridge, camSlabI3, AudioLib::sandW),
        steps(camDrawBridge, camIsland, AudioLib::woodW),
        steps(camIsland, camPortalKey, AudioLib::sandW),
        steps(camIsland, camSlabI4, AudioLib::sandW),
        steps(camIsland, camScissorTree, AudioLib::sandW),
        steps(camScissorTree, camPortal, AudioLib::woodW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Taps

void Level147::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey, Quest::SolveRiserPuzzle2_GetPortalKey);
    pickUp(key1PickUp, Items::Key1, Quest::SolveDialPuzzle1_GetKey);
    pickUp(key2PickUp, Items::Key2, Quest::SolveSlasherPuzzle1_GetKey);
    pickUp(PlankPickUp, Items::Plank);
    pickUp(SawPickUp, Items::Saw, Quest::SolveSlasherPuzzle2_GetSaw);
    pickUp(ScissorsPickUp, Items::Scissors, Quest::SolveSlasherPuzzle3_GetScissors);
    pickUp(Axe, Items::Axe, Quest::PlaceKeys_GetAxe);
    useItems();
    cutSecretTree();
    enterSecretPortal();
    for (const Panel& panel : {panel1(), panel2(), panel3()}) tapPanel(panel);
    pressRisers();
    pressI4Buttons();
    if (ScissorsButton->focused) stampNow(ScissorsButton, ButtonSpeed);
    pressNotePost();
}

void Level147::useItems() {
    portalEnding().placeKey(Quest::UseScissors_PlacePortalKey);
    // Either key fits either keyhole; the handle comes free once both are filled.
    if (placeAnyItem({Items::Key1, Items::Key2}, ChestKey1Target, key1Placed)) {
        stampNow(HandleSegment_2);
        if (key2Placed->visible) ChestHandleTarget->usable = true;
    }
    if (placeAnyItem({Items::Key1, Items::Key2}, ChestKey2Target, key2Placed)) {
        stampNow(HandleSegment_0);
        if (key1Placed->visible) ChestHandleTarget->usable = true;
    }
    if (placeItem(Items::Plank, PlankTarget, PlankPlaced)) {
        zoomOasis->usable = true;
        solveQuest(Quest::GetPlank_UsePlank);
    }
    placeItem(Items::Saw, sawTarget, SawPlaced);
    // The scissors go into the machine only while its gear stands still at the bottom.
    if (at(ScissorsButton, 0) && at(ScissorsGear, 0)) placeItem(Items::Scissors, ScissorsGear, ScissorsPlaced);
    // The first blow only notches the trunk; the second fells it across the water and leaves the axe in it.
    if (itemUsedOn(Items::Axe, AxeTreeTarget) && !AxeHead->visible) {
        if (!wasStamped(AxeBridge_2)) {
            stampNow(AxeBridge_2);
        } else {
            CameraControls::removeUsedItem();
            setVisible({AxeHead, AxeHaft}, true);
            stampAll({AxeHead, AxeHaft});
            stampNow(AxeBridge_3, 1, 0.5f);
            stampNow(AxeBridge_1, 0.5f, 1);
            stampAll({AxeLeaf_0, AxeLeaf_1, AxeLeaf_2, AxeLeaf_3, AxeLeaf_4, AxeLeaf_5}, 0.5f, 1);
            AxeTreeTarget->usable = false;
            solveQuest(Quest::UseAxe);
        }
    }
}

// Each press of a riser's button raises it by a fifth, without end; the reset lets all three sink.
void Level147::pressRisers() {
    for (std::size_t k = 0; k < I3Riser_List.size(); ++k) {
        if (!I3Button_List[k]->focused) continue;
        stampNow(I3Button_List[k], ButtonSpeed);
        I3Riser_List[k]->commited += RiserStep;
    }
    if (I3Button_3->focused) {
        stampNow(I3Button_3, ButtonSpeed);
        for (Element* riser : I3Riser_List) riser->commited = 0;
    }
}

// A riser is complete at its third press. Each pin's order is followed from the first riser completed after a reset:
// a riser out of its order starts that order over.
void Level147::pressI4Buttons() {
    const std::pair<int&, const std::array<int, 4>&> orders[] = {
        {I4PuzzlePhase1, I4PuzzleCorrect1}, {I4PuzzlePhase2, I4PuzzleCorrect2}, {I4PuzzlePhase3, I4PuzzleCorrect3}};
    for (std::size_t k = 0; k < I4Button_List.size(); ++k) {
        if (!I4Button_List[k]->focused) continue;
        stampNow(I4Button_List[k], ButtonSpeed);
        Element* riser = I4Riser_List[k];
        const float before = riser->commited;
        riser->commited += I4RiserStep;
        if (!(riser->commited >= 1 && before < 1)) continue;
        for (const auto& [phase, order] : orders) {
            // A finished order has no next riser, and waits for the reset.
            if (phase < int(order.size()) && int(k) == order[std::size_t(phase)])
                ++phase;
            else if (phase < int(order.size()))
                phase = 0;
        }
    }
    if (I4ButtonReset->focused) {
        stampNow(I4ButtonReset, ButtonSpeed);
        for (std::size_t k = 0; k < I4Button_List.size(); ++k) I4Riser_List[k]->commited = 0;
        I4PuzzlePhase1 = I4PuzzlePhase2 = I4PuzzlePhase3 = 0;
    }
}

// The post's two buttons answer once the saw's door is open: the first at its third press, the second at its second.
void Level147::pressNotePost() {
    if (wasStamped(SawDoor)) {
        if (note3Button0->focused) note3Button0->current += 0.35f;
        if (note3Button1->focused) note3Button1->current += 0.55f;
    }
    if (note3Button0->current >= 1 && note3Button1->current >= 1 && !wasStamped(note3Door)) {
        stampNow(note3Door);
        note3->usable = true;
    }
}

// Panels: taps

void Level147::deselectAll(const Panel& panel) {
    stampAll(panel.pieces, -10);
}

void Level147::tapPanel(const Panel& panel) {
    if (!panel.buttonsAtRest()) return;
    if (LevelTime::time > lastSwapTime + 0.5f) {
        if (panel.reset->focused) stampNow(panel.reset, ButtonSpeed);
        for (const Splitter& splitter : panel.splitters) {
            if (!splitter.button->focused) continue;
            stampNow(splitter.button, ButtonSpeed);
            deselectAll(panel);
            swapElem = nullptr;
        }
    }
    if (wasStamped(panel.marker)) return;
    const int piece = Elements(panel.pieces).focusedIndex();
    if (piece < 0) return;
    if (!swapElem) {
        if (panel.marked(piece)) pick(panel, piece);
    } else if (selected(panel.pieces[std::size_t(piece)])) {
        deselectAll(panel);
        swapElem = nullptr;
    } else {
        moveGroup(panel, piece);
    }
}

// A marked piece picked brings along every piece bonded to it, directly or through others; it stands out the most.
void Level147::pick(const Panel& panel, int piece) {
    const ElementList& pieces = panel.pieces;
    Element* picked = pieces[std::size_t(piece)];
    swapElem = picked;
    stampNow(picked, 10);
    swapCamera = CameraControls::getCurrentCamera();
    const int count = panel.cellCount();
    constexpr int steps[] = {0, -Columns, 1, Columns, -1};
    for (int pass = 0; pass < count; ++pass) {
        for (const Row& row : panel.current) {
            if (!selected(pieces[std::size_t(row[0])])) continue;
            for (int side = Up; side <= Left; ++side) {
                const int neighbour = row[0] + steps[side];
                if (row[std::size_t(side)] != 1 || neighbour < 0 || neighbour >= count) continue;
                pieces[std::size_t(neighbour)]->max = 0.6f;
                stampNow(pieces[std::size_t(neighbour)], 10);
            }
        }
    }
    picked->max = 1;
}

// The group moves so that the picked piece lands on the tapped cell, or one step short of it or beyond it along the
// group's line. Moved clear of where it stood it trades places with the plain pieces there; moved over itself it
// shifts, the plain pieces it covers taking the cells it leaves.
void Level147::moveGroup(const Panel& panel, int tapped) {
    const std::span<Row> current = panel.current;
    const int count = panel.cellCount(), rows = panel.rows();
    const int s = panel.cellOf(Elements(panel.pieces).indexOf(swapElem));
    const int t = panel.cellOf(tapped);
    if (s < 0 || t < 0) return;
    const auto pieceIn = [&](int cell) { return current[std::size_t(cell)][0]; };
    const auto isSelected = [&](int cell) { return selected(panel.pieces[std::size_t(pieceIn(cell))]); };

    int minColumn = Columns, maxColumn = -1, minRow = rows, maxRow = -1;
    for (int cell = 0; cell < count; ++cell) {
        if (!isSelected(cell)) continue;
        minColumn = std::min(minColumn, cell % Columns);
        maxColumn = std::max(maxColumn, cell % Columns);
        minRow = std::min(minRow, cell / Columns);
        maxRow = std::max(maxRow, cell / Columns);
    }
    // A pick whose group was lost, as a damaged save may leave it, is dropped.
    if (maxColumn < 0) {
        swapElem = nullptr;
        return;
    }
    const int W = maxColumn - minColumn, H = maxRow - minRow;
    const int dx = t % Columns - s % Columns, dy = t / Columns - s / Columns;

    const auto clear = [&](int ox, int oy) { return ox > W || ox < -W || oy > H || oy < -H; };
    const auto inside = [&](int ox, int oy) {
        return minColumn + ox >= 0 && maxColumn + ox < Columns && minRow + oy >= 0 && maxRow + oy < rows;
    };
    const auto free = [&](int ox, int oy) {
        const int k = ox + Columns * oy;
        for (int cell = 0; cell < count; ++cell)
            if (isSelected(cell) && panel.marked(pieceIn(cell + k))) return false;
        return true;
    };
    const auto acceptable = [&](int ox, int oy) { return inside(ox, oy) && (!clear(ox, oy) || free(ox, oy)); };
    const auto sign = [](int v) { return v < 0 ? -1 : 1; };
    const auto shorter = [&](int v) { return (std::abs(v) - 1) * sign(v); };
    const auto longer = [&](int v) { return (std::abs(v) + 1) * sign(v); };

    std::pair<int, int> candidates[3] = {{dx, dy}, {dx, dy}, {dx, dy}};
    if (W == 0) {
        candidates[1] = {dx, shorter(dy)};
        candidates[2] = {dx, longer(dy)};
    } else if (H == 0) {
        candidates[1] = {shorter(dx), dy};
        candidates[2] = {longer(dx), dy};
    }
    const auto found =
        std::ranges::find_if(candidates, [&](auto offset) { return acceptable(offset.first, offset.second); });
    if (found == std::end(candidates)) return;
    const auto [ox, oy] = *found;
    const int k = ox + Columns * oy;

    if (clear(ox, oy)) {
        const std::vector<Row> copy(current.begin(), current.end());
        for (int cell = 0; cell < count; ++cell) {
            if (!selected(panel.pieces[std::size_t(copy[std::size_t(cell)][0])])) continue;
            current[std::size_t(cell)] = copy[std::size_t(cell + k)];
            current[std::size_t(cell + k)] = copy[std::size_t(cell)];
        }
    } else {
        // Over itself the group may only cover plain pieces, which it pushes into the cells it leaves.
        for (int cell = 0; cell < count; ++cell)
            if (isSelected(cell) && panel.marked(pieceIn(cell + k)) && !isSelected(cell + k)) return;
        // The cells are visited from the side the group moves to, so that no piece of it is passed over twice.
        for (int r = 0; r < rows; ++r) {
            const int row = oy >= 0 ? rows - 1 - r : r;
            for (int c = 0; c < Columns; ++c) {
                const int column = ox >= 0 ? Columns - 1 - c : c;
                const int cell = row * Columns + column;
                if (isSelected(cell)) std::swap(current[std::size_t(cell)], current[std::size_t(cell + k)]);
            }
        }
    }
    deselectAll(panel);
    swapElem = nullptr;
    lastSwapTime = LevelTime::time;
}

// Panels: frames

void Level147::runPanel(const Panel& panel, int number) {
    const float step = LevelTime::deltaTime * 3;
    for (std::size_t cell = 0; cell < panel.current.size(); ++cell) {
        SceneObject& piece = *panel.pieces[std::size_t(panel.current[cell][0])]->gameObject;
        piece.setLocalPosition(moveTowards(piece.localPosition(), panel.cells[cell], step));
    }
    if (at(panel.reset, 1)) {
        stampNow(panel.reset, -ButtonSpeed);
        deselectAll(panel);
        for (std::size_t piece = 0; piece < panel.pieces.size(); ++piece)
            for (int side = Up; side <= Left; ++side)
                if (Element* arm = panel.arm(int(piece), side)) arm->visible = true;
        swapElem = nullptr;
        std::ranges::copy(panel.start, panel.current.begin());
    }
    for (const Splitter& splitter : panel.splitters) {
        if (!at(splitter.button, 1)) continue;
        stampNow(splitter.button, -ButtonSpeed);
        for (const Cut& cut : {splitter.first, splitter.second}) {
            for (int i = 0; i < cut.count; ++i) {
                Row& row = panel.current[std::size_t(cut.cells[std::size_t(i)])];
                row[std::size_t(cut.side)] = 0;
                if (Element* arm = panel.arm(row[0], cut.side)) arm->visible = false;
            }
        }
    }
    if (!wasStamped(panel.marker) && panel.solved()) rewardPanel(number);
}

void Level147::rewardPanel(int number) {
    switch (number) {
    case 1:
        stampNow(KeyLockP1);
        key2PickUp->usable = true;
        break;
    case 2:
        stampNow(SawDoor, 1, 1);
        SawPickUp->usable = true;
        CameraControls::showActionCamera(camSlabP2Cinema, 1.5f, 0.5f, 0.5f);
        break;
    default:
        stampAll({ScissorLock1, ScissorLock2});
        ScissorsPickUp->usable = true;
        break;
    }
}

// Drags

void Level147::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 difference = CameraControls::difference;
    if (ChestHandleTarget->focused) stateOffset(ChestTop, difference.y * -0.7f, commit);
    if (DialI1->focused) dragRotate(type, DialI1, true, 4, 20);
    if (DialI2->focused) dragRotate(type, DialI2, true, 2, 20);
    // The saw cuts deeper with every stroke, whichever way it goes.
    if (SawPlaced->focused) {
        stateOffset(SawPlaced, difference.x * -0.7f, commit);
        stateOffset(SawPusher, std::abs(CameraControls::differenceFrame.x) * 0.02f, true);
    }
    dragSecretArea(type);
}

// Frames

void Level147::onUpdate() {
    portalEnding().update();
    runChest();
    runDials();
    zoomSawBeach->usable = at(AxeBridge_1, 1);
    runSaw();
    runRisers();
    runI4();
    runScissors();
    zoomPortal->usable = at(ScissorTree_1, 1);
    // A pick is dropped once the player leaves the view in which it was made.
    if (swapElem && swapCamera != CameraControls::getCurrentCamera()) {
        for (const Panel& panel : {panel1(), panel2(), panel3()}) deselectAll(panel);
        swapElem = nullptr;
    }
    runPanel(panel1(), 1);
    runPanel(panel2(), 2);
    runPanel(panel3(), 3);
    breakNote2Post();
    runSecretArea();
}

void Level147::runChest() {
    if (!ChestHandleTarget->focused) snapToHotspot(ChestTop, hotspots1, 0.5f);
    Axe->usable = ChestTop->current > 0.9f;
}

// The first dial must rest at its end and then at its start; the second at its end, its middle and its start, each
// stop lighting one light, and a wrong stop putting them all out.
void Level147::runDials() {
    if (!DialI1->focused) {
        snapToHotspot(DialI1, hotspots1, 1);
        if (at(DialI1, 1)) {
            dialPhase1 = 1;
            stampNow(PanelI1dial0, LightSpeed);
        } else if (at(DialI1, 0) && dialPhase1 == 1 && !wasStamped(KeyLockI1)) {
            stampNow(KeyLockI1);
            key1PickUp->usable = true;
            stampNow(PanelI1dial1, LightSpeed);
        }
    }
    if (DialI2->focused) return;
    snapToHotspot(DialI2, hotspots2, 0.5f);
    const auto allOff = [] {
        stampAll({PanelI2dial0, PanelI2dial1, PanelI2dial2}, -LightSpeed);
        dialPhase2 = 0;
    };
    if (at(DialI2, 1)) {
        if (dialPhase2 == 0) {
            dialPhase2 = 1;
            stampNow(PanelI2dial0, LightSpeed);
        } else if (dialPhase2 >= 2) {
            stampNow(PanelI2dial0, LightSpeed);
            stampAll({PanelI2dial1, PanelI2dial2}, -LightSpeed);
            dialPhase2 = 1;
        }
    } else if (at(DialI2, 0.5f)) {
        if (dialPhase2 == 1) {
            dialPhase2 = 2;
            stampNow(PanelI2dial1, LightSpeed);
        } else if (dialPhase2 != 2) {
            allOff();
        }
    } else if (at(DialI2, 0)) {
        if (dialPhase2 == 2) {
            dialPhase2 = 3;
            stampNow(PanelI2dial2, LightSpeed);
            if (!wasStamped(Door2)) {
                stampNow(Door2);
                setUsable({zoomSaw, zoomSlabP2}, true);
                solveQuest(Quest::SolveDialPuzzle2);
            }
        } else if (dialPhase2 != 3) {
            allOff();
        }
    }
}

void Level147::runSaw() {
    if (at(SawPusher, 1)) {
        stampAll({SawTree_1, SawTree_2, SawTree_3, SawTree_4, SawTree_5, SawTree_6, SawTree_7});
        SawPlaced->visible = false;
    }
    if (at(SawTree_1, 1) && !zoomWaterfallRoad->usable) {
        zoomWaterfallRoad->usable = true;
        solveQuest(Quest::UseSaw);
    }
}

// The risers must show one set of heights and then, once they have sunk, the other.
void Level147::runRisers() {
    for (std::size_t k = 0; k < I3Riser_List.size(); ++k) {
        sendBackAtBottom(I3Button_List[k]);
        riseTowards(I3Riser_List[k], LevelTime::deltaTime);
        showRiser(I3Riser_List[k]);
    }
    sendBackAtBottom(I3Button_3);
    const auto showing = [](std::span<const float> heights) {
        for (std::size_t k = 0; k < I3Riser_List.size(); ++k)
            if (!at(I3Riser_List[k], heights[k])) return false;
        return true;
    };
    if (riser1Phase == 0 && showing(riserPuzzle1Correct1)) {
        riser1Phase = 1;
        for (Element* riser : I3Riser_List) riser->commited = 0;
        stampNow(I3Highlight0, 3);
    }
    if (riser1Phase == 1 && showing(riserPuzzle1Correct2) && !wasStamped(DrawBridge)) {
        stampNow(DrawBridge, 1, 1);
        CameraControls::showActionCamera(camDrawBridge, 1.5f, 0.5f, 0.5f);
        zoomIsland->usable = true;
        solveQuest(Quest::SolveRiserPuzzle1);
        stampNow(I3Highlight1, 4);
    }
}

// Each order followed to its end raises its pin; the three pins open the hatch and raise the portal's key.
void Level147::runI4() {
    for (std::size_t k = 0; k < I4Button_List.size(); ++k) {
        sendBackAtBottom(I4Button_List[k]);
        riseTowards(I4Riser_List[k], LevelTime::deltaTime * 1.5f);
        showRiser(I4Riser_List[k]);
    }
    const std::pair<int, Element*> pins[] = {
        {I4PuzzlePhase1, I4Pin0}, {I4PuzzlePhase2, I4Pin1}, {I4PuzzlePhase3, I4Pin2}};
    for (const auto& [phase, pin] : pins)
        if (phase == int(I4Riser_List.size()) && !wasStamped(pin)) stampNow(pin, 4);
    if (wasStamped(I4Pin0) && wasStamped(I4Pin1) && wasStamped(I4Pin2) && !wasStamped(HatchDoor)) {
        stampNow(HatchDoor, 1, 1);
        stampNow(PedastalTall, 1, 1);
        CameraControls::showActionCamera(camPortalKey, 1.5f, 0.5f, 0.5f);
        PortalKeyPickUp->usable = true;
    }
    sendBackAtBottom(I4ButtonReset);
}

// The button runs the gear down and up again; with the scissors on it, the first run cuts the tree before the portal.
void Level147::runScissors() {
    if (at(ScissorsButton, 1) && at(ScissorsGear, 0)) {
        stampAll({ScissorsGear, ScissorsBottom});
        stampNow(ScissorsButton, -ButtonSpeed);
    }
    if (!at(ScissorsGear, 1)) return;
    stampAll({ScissorsGear, ScissorsBottom}, -1);
    if (ScissorsPlaced->visible && !wasStamped(ScissorTree_1))
        stampAll(
            {ScissorTree_1, ScissorTree_2, ScissorTree_3, ScissorTree_4, ScissorTree_5, ScissorTree_6, ScissorTree_7});
}

// The post breaks as soon as it is touched, before the finger is lifted.
void Level147::breakNote2Post() {
    if (!note2PostBreak->focused) return;
    stampNow(note2PostBreak, 2);
    note2PostBreak->usable = false;
    note2->usable = true;
}

// Save

namespace {

/// A layout read back must hold each piece once, and bonds that are there or not.
void layoutField(SaveBlock& block, std::span<Level147::Row> layout) {
    block.jagged(layout, [&block](int& value) { block.field(value); });
    if (!block.loading()) return;
    std::vector<int> pieces;
    for (const Level147::Row& row : layout) {
        pieces.push_back(row[0]);
        block.require(std::all_of(row.begin() + 1, row.end(), [](int bond) { return bond == 0 || bond == 1; }),
                      "a bond is neither there nor cut");
    }
    std::ranges::sort(pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) block.require(pieces[i] == int(i), "a panel holds a piece twice");
}

} // namespace

void Level147::fields(SaveBlock& block) {
    layoutField(block, slasherPuzzleCurrent1);
    layoutField(block, slasherPuzzleCurrent2);
    layoutField(block, slasherPuzzleCurrent3);
    block.field(lastSwapTime);
    elementAmong(block, swapElem, {P1SlasherList, P2SlasherList, P3SlasherList});
    block.field(swapCamera);
    block.ranged(dialPhase1, 0, 1);
    block.ranged(dialPhase2, 0, 3);
    block.ranged(riser1Phase, 0, 1);
    for (int* phase : {&I4PuzzlePhase1, &I4PuzzlePhase2, &I4PuzzlePhase3})
        block.ranged(*phase, 0, int(I4PuzzleCorrect1.size()));
}

} // namespace tolvane
