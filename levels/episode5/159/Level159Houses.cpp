#include "levels/episode5/159/Level159.h"

#include "levels/common/Elements.h"
#include "levels/common/TeleportFade.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr float ButtonSpeed = 4;
/// House tiles glide to their cells at a tenth of a unit of their board a second.
constexpr float TileGlide = 0.1f;
/// The fade of a jump stays black until two seconds in.
constexpr float FadeClears = 2;

bool at(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

} // namespace

Level159::HouseBoard Level159::boardH1() {
    return {H1TileList,
            H1HighlightList,
            H1Button,
            H1Reset,
            key0Lock,
            key0Pickup,
            H1PuzzleCurrent,
            H1PuzzleCorrect,
            H1PuzzleValues,
            H1PuzzlePositions,
            {&H1PuzzlePosIndexOrder[0][0], 36},
            H1PuzzlePhase,
            3};
}

Level159::HouseBoard Level159::boardH2() {
    return {H2TileList,
            H2HighlightList,
            H2Button,
            H2Reset,
            key1Lock,
            key1Pickup,
            H2PuzzleCurrent,
            H2PuzzleCorrect,
            H2PuzzleValues,
            H2PuzzlePositions,
            {&H2PuzzlePosIndexOrder[0][0], 36},
            H2PuzzlePhase,
            3};
}

Level159::HouseBoard Level159::boardH3() {
    return {H3TileList,
            H3HighlightList,
            H3Button,
            H3Reset,
            H3Door,
            CrystalRedPickup,
            H3PuzzleCurrent,
            H3PuzzleCorrect,
            H3PuzzleValues,
            H3PuzzlePositions,
            {&H3PuzzlePosIndexOrder[0][0], 64},
            H3PuzzlePhase,
            4};
}

int Level159::HouseBoard::tileOn(int cell) const {
    const auto found = std::ranges::find(current, cell);
    return found == current.end() ? -1 : int(found - current.begin());
}

// Only the sliders have cells of their own to reach; gaps and loose tiles may stand anywhere.
bool Level159::HouseBoard::solved() const {
    for (std::size_t t = 0; t < current.size(); ++t)
        if (correct[t] != -1 && current[t] != correct[t]) return false;
    return true;
}

// A loose tile trades cells with a gap or another loose tile; the reset puts every tile home at once, and the push
// button sends the sliders as far as the gaps let them, then turns the direction a quarter.
void Level159::tapHouseBoard(const HouseBoard& board) {
    if (!wasStamped(board.lock) && at(board.button, 0)) {
        const std::span<const int> kinds = board.kinds;
        swap.tap(board.tiles, board.current,
                 {.mayPick = [kinds](int tile) { return kinds[std::size_t(tile)] == Loose; },
                  .mayPartner = [kinds](int, int tile) { return kinds[std::size_t(tile)] != Slider; }});
    }
    if (board.reset->focused && at(board.reset, 0) && !swap.isExchanging()) {
        stampNow(board.reset, ButtonSpeed);
        for (std::size_t t = 0; t < board.tiles.size(); ++t) {
            board.current[t] = int(t);
            board.tiles[t]->gameObject->setLocalPosition(board.positions[t]);
        }
        board.phase = 0;
        swap.dropPick();
    }
    if (!board.button->focused || !at(board.button, 0) || swap.isExchanging()) return;
    stampNow(board.button, ButtonSpeed);
    swap.dropPick();
    const int dc = HousePuzzleOffsets[board.phase][0], dr = HousePuzzleOffsets[board.phase][1];
    const int cells = board.width * board.width;
    const std::span<const int> order = board.order.subspan(std::size_t(board.phase * cells), std::size_t(cells));
    // Visiting the cells farthest along the push first moves a line of sliders together, one cell a pass.
    for (int pass = 0; pass < board.width; ++pass) {
        for (const int cell : order) {
            const int slider = board.tileOn(cell);
            if (slider < 0 || board.kinds[std::size_t(slider)] != Slider) continue;
            const int column = cell % board.width + dc, row = cell / board.width + dr;
            if (column < 0 || column >= board.width || row < 0 || row >= board.width) continue;
            const int gap = board.tileOn(column + board.width * row);
            if (gap >= 0 && board.kinds[std::size_t(gap)] == Gap)
                std::swap(board.current[std::size_t(slider)], board.current[std::size_t(gap)]);
        }
    }
    board.phase = (board.phase + 1) % 4;
}

void Level159::runHouseBoard(const HouseBoard& board) {
    if (at(board.reset, 1)) stampNow(board.reset, -ButtonSpeed);
    if (at(board.button, 1)) stampNow(board.button, -ButtonSpeed);
    for (std::size_t t = 0; t < board.tiles.size(); ++t) {
        Element* tile = board.tiles[t];
        if (tile == swap.swap1 || tile == swap.swap2) continue;
        SceneObject& object = *tile->gameObject;
        const Vec3 home = board.positions[std::size_t(board.current[t])];
        object.setLocalPosition(moveTowards(object.localPosition(), home, TileGlide * LevelTime::deltaTime));
    }
    for (std::size_t p = 0; p < board.lights.size(); ++p)
        stampNow(board.lights[p], int(p) == board.phase ? ButtonSpeed : -ButtonSpeed);
    if (board.solved() && !wasStamped(board.lock)) {
        stampNow(board.lock, 1, 0.5f);
        board.reward->usable = true;
    }
}

// The house handle swings the drawbridge between three walkways. Its reach follows the keys on the bases: the span
// from the first walkway to the second wants a key on the middle base, the span on to the third keys on both others.
void Level159::runHouseHandle() {
    stampNow(houseBlocker0, keyPlaced1->visible ? 1 : -1);
    stampNow(houseBlocker1, keyPlaced0->visible && keyPlaced2->visible ? 1 : -1);
    const bool outerKeys = keyPlaced0->visible && keyPlaced2->visible;
    const bool middleKey = keyPlaced1->visible;
    switch (pickHotspotIndex(HandleHouse, hotspots2)) {
    case 0:
        HandleHouse->min = 0;
        HandleHouse->max = !middleKey ? 0 : !outerKeys ? 0.5f : 1;
        break;
    case 1:
        HandleHouse->min = middleKey ? 0 : 0.5f;
        HandleHouse->max = outerKeys ? 1 : 0.5f;
        break;
    default:
        HandleHouse->min = !outerKeys ? 1 : !middleKey ? 0.5f : 0;
        HandleHouse->max = 1;
        break;
    }
    if (!HandleHouse->focused)
        moveTowardsHotspot(HandleHouse, pickHotspot(HandleHouse, hotspots2), 2 * LevelTime::deltaTime);
    const int stop = pickHotspotIndex(HandleHouse, hotspots2);
    zoomSky1->usable = stop == 0;
    zoomSky2->usable = stop == 1;
    zoomSky3->usable = stop == 2;
    stateSet(DrawBridgeEnd, HandleHouse->current, true);
}

// The four radio buttons: the one tapped goes down and the others come up, and the cone turns to its shield.
void Level159::tapControlButtons() {
    for (std::size_t j = 0; j < buttonControlList.size(); ++j) {
        Element* button = buttonControlList[j];
        if (!button->focused || !at(button, 0)) continue;
        stampAll(buttonControlList, -ButtonSpeed);
        stampNow(button, ButtonSpeed);
        CameraControls::showActionCamera(camControlPanelCinema, 2 * std::abs(Cone->current - float(j) / 3), 0, 0.5f);
    }
}

void Level159::runControlPanel() {
    Element* const pads[] = {zoomPortalIsland, zoomCliffs, zoomSky, zoomFerryIsland};
    const bool anyOpen = std::ranges::any_of(pads, [](const Element* pad) { return pad->usable; });
    for (std::size_t p = 0; p < highlightPortalsList.size(); ++p)
        stampNow(highlightPortalsList[p], at(buttonControlList[p], 1) && anyOpen ? ButtonSpeed : -ButtonSpeed);
    // On a fresh level the first button goes down by itself, opening the pad to the portal's island.
    if (!wasStamped(buttonControl0)) stampNow(buttonControl0, 1);
    zoomPortalIsland->usable = at(buttonControl0, 1);
    zoomCliffs->usable = at(buttonControl1, 1) && wasStamped(Shield2);
    zoomSky->usable = at(buttonControl2, 1) && wasStamped(Shield1);
    zoomFerryIsland->usable = at(buttonControl3, 1) && wasStamped(Shield0) && LevelTime::time > Shield0->stamp + 2;

    const float coneWas = Cone->current;
    for (std::size_t j = 0; j < buttonControlList.size(); ++j) {
        if (!at(buttonControlList[j], 1)) continue;
        stateTowards(Cone, ConeStops[j], 0.5f);
        break;
    }
    if (crystalSettled()) {
        laserBeamW->visible = !CrystalBluePlaced->visible && !CrystalRedPlaced->visible;
        laserBeamB->visible = CrystalBluePlaced->visible;
        laserBeamR->visible = CrystalRedPlaced->visible;
        if (teleportParticle1)
            teleportParticle1->setActive(std::ranges::any_of(pads, [](const Element* pad) { return pad->usable; }));
    }

    const ElementList* receivers[] = {&shield0ReceiverList, &shield1ReceiverList, &shield2ReceiverList};
    const Element* const beams[] = {laserBeamW, laserBeamB, laserBeamR};
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t r = 0; r < 3; ++r) {
            Element* receiver = (*receivers[s])[r];
            const Element* beam = beams[int(ShieldColours[s][r])];
            if (!beam->visible || beam->laserHit != receiver) continue;
            stampNow(receiver, 2);
            break;
        }
    }
    const QuestName opened[] = {Quest::SolveLaserPuzzleForIslands, Quest::PlaceBlueCrystal_SolveLaserPuzzleForHouse,
                                Quest::PlaceRedCrystal_SolveLaserPuzzleForCliffs};
    for (std::size_t s = 0; s < 3; ++s) {
        Element* shield = ShieldList[s];
        const ElementList& lit = *receivers[s];
        if (!std::ranges::all_of(lit, [](const Element* receiver) { return at(receiver, 1); }) || wasStamped(shield))
            continue;
        stampNow(shield, 1);
        solveQuest(opened[s]);
        // The first shield opens the way to the islands: the teleport is shown as its pad wakes.
        if (s == 0) CameraControls::showActionCamera(camTeleport, 1.5f, 1.5f, 0.5f);
    }
    bool shieldsChanged = false;
    for (Element* shield : ShieldList) {
        const bool shown = !at(shield, 1);
        shieldsChanged = shieldsChanged || shown != shield->visible;
        shield->visible = shown;
    }
    // A beam at rest is cast again only when it moves; the cone turning or a shield vanishing under it changes what
    // it ends on all the same.
    if (Cone->current != coneWas || shieldsChanged) CameraControls::invalidateLaserCache();
}

// The jump hides behind the screen going black; a step back from where a pad led also fades, so that the way back
// to the teleport is never seen.
void Level159::runTeleport() {
    if (teleportTime != 0 && teleportTarget && LevelTime::time - teleportTime > 0.2f) {
        CameraControls::pushCamera(teleportTarget, nullptr, 200, false, true);
        teleportTarget = nullptr;
    }
    TeleportFade::update(teleportTime, FadeClears);
    Element* const view = CameraControls::getCurrentCamera();
    const Element* const destinations[] = {camSkyscraper, camPortalIsland, camFerry, camCliffs, camNote3};
    if (std::ranges::find(destinations, view) != std::end(destinations)) {
        teleportBacktrack = true;
        return;
    }
    if (teleportBacktrack && view == camTeleport) teleportTime = LevelTime::time;
    teleportBacktrack = false;
}

// Any beam on the page's receiver lights it, and while it is lit its pad alone is open.
void Level159::runNote3() {
    const bool onIt =
        std::ranges::any_of(std::initializer_list<const Element*>{laserBeamW, laserBeamR, laserBeamB},
                            [](const Element* beam) { return beam->visible && beam->laserHit == note3Receiver; });
    stampNow(note3Receiver, onIt ? 2 : -2);
    zoomNote3->usable = at(note3Receiver, 1);
    if (zoomNote3->usable) setUsable({zoomFerryIsland, zoomSky, zoomCliffs, zoomPortalIsland}, false);
}

} // namespace tolvane
