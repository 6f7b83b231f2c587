#include "levels/episode4/119/Level119.h"

#include "core/Note.h"
#include "core/SaveBlock.h"
#include "levels/common/LeafSecret.h"
#include "levels/common/Mechanics.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The temple's great doors and the leaf heap are heard across the whole site.
constexpr float SiteFar = 1000;

/// A marked square darkens as it is picked; a button glows as it goes in.
constexpr float PickShade = -0.8f, ButtonShine = 0.8f;
/// A column's buttons are in reach half way out.
constexpr float ColumnOut = 0.5f;
/// How many marked squares can point at one cell: three along its row and three along its column.
constexpr int MostPointers = 6;

std::uint8_t& leafByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(MainMenuT4::CUSTOM_DATA_LEAF_3)];
}

/// Whether each piston stands at its height, counted in `steps` to its whole travel.
bool standAt(Elements pistons, std::span<const int> heights, int steps) {
    for (std::size_t i = 0; i < pistons.size(); ++i)
        if (!LevelBase::closeEnough(pistons[i]->current * float(steps), float(heights[i]))) return false;
    return true;
}

/// A column may be drawn out to half way and no further: let go beyond, it stays there.
void drawColumn(Element* column, InteractionEventType type) {
    const float pull = CameraControls::difference.y * -0.3f;
    if (column->commited + pull < ColumnOut)
        LevelBase::stateOffset(column, pull, type == InteractionEventType::DragEnd);
    else if (type == InteractionEventType::DragEnd)
        LevelBase::stateSet(column, ColumnOut, true);
}

} // namespace

const Level119::Panel Level119::panels[3] = {
    {SquareLow_List, PrismLow_List, squarePuzzleValues1, squarePuzzleCorrect1, squarePuzzleCurrent1, prismValues1, 3,
     &TableLowSlab, TableLowSlab},
    {SquareMid_List, PrismMid_List, squarePuzzleValues2, squarePuzzleCorrect2, squarePuzzleCurrent2, prismValues2, 4,
     &TableMidSlab, TableMidSlab},
    {SquareHigh_List, PrismHigh_List, squarePuzzleValues3, squarePuzzleCorrect3, squarePuzzleCurrent3, prismValues3, 7,
     nullptr, TempleHighDoor},
};

void Level119::init() {
    initLevel();
    initQuests(quests, quests);
    camLowEnter->cameraType = CameraType::LookX100;
    setCameraType({camLowExit, camMidEnter, camMidExit, camPortal}, CameraType::LookX50);
    setCameraType({camLowRoom2, camHighEnter}, CameraType::LookX150);
    camHighLvl2->cameraType = CameraType::LookX360;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level119::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    swap.reset();
    for (Cells* current : {&squarePuzzleCurrent1, &squarePuzzleCurrent2, &squarePuzzleCurrent3})
        for (std::size_t i = 0; i < current->size(); ++i) (*current)[i] = int(i);
    prismValues1 = prismValues2 = prismValues3 = {};
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    shovelClickFlag = true;
}

void Level119::arrange() {
    setVisible({MidKeyPlaced, portalKeyPlaced, HandlePlaced}, false);
    HandlePickUp->usable = false;
    setUsable({LowRoom2Zoom, LowExitZoom, MidRoom2Zoom, MidHiddenZoom, MidExitZoom, TempleHighZoom, HighRoomZoom,
               HighLvl2Zoom, HighExitZoom},
              false);
    // These two are never touched: they only say where the Low stairs lead.
    setVisible({LowRoom2Zoom, LowExitZoom}, false);
    for (const Panel& panel : panels)
        for (std::size_t i = 0; i < panel.squares.size(); ++i)
            if (panel.values[i] != 0) panel.squares[i]->animateMaterialTo = PickShade;
    for (const ElementList* pistons : {&PistonLow_List, &PistonMid_List, &PistonHigh_List}) setUsable(*pistons, false);
    setAxis(PrismLow_List, {0, 0, 1}, RepeatMode::Repeat);
    setAxis(PrismMid_List, {0, 0, -1}, RepeatMode::Repeat);
    setAxis(PrismHigh_List, {0, 0, -1}, RepeatMode::Repeat);
    setHighlight(ButtonMid_List, ButtonShine);
    setHighlight(ButtonHigh_List, ButtonShine);
    setAxis({ColumnsMidBase, ColumnsHighBase}, {0, 0, -1}, RepeatMode::Repeat);
    setUsable({note1, note2, note3}, false);
    // A leaf found in any play stays found.
    SSSymbol_3->visible = leafByte() == 0;
}

void Level119::initSounds() {
    for (const Panel& panel : panels)
        for (Element* square : panel.squares)
            square->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.3f);
    for (Element* slab : {TableLowSlab, TableMidSlab})
        slab->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far, 0.6f);
    for (const ElementList* pistons : {&PistonLow_List, &PistonMid_List, &PistonHigh_List})
        for (Element* piston : *pistons) piston->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (Element* box : {MidBoxSegment, MidBox}) box->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (Element* door : {TempleMidDoor, TempleHighDoor, HandleDoor})
        door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, SiteFar, 0.6f);
    LeverHandle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    StairBridge_1->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far, 0.6f);
    ColumnsMidBase->soundSlide = loopingSound(AudioLib::rockSlide_05_T3, Near, Far);
    for (const ElementList* columns : {&ColumnMid_List, &ColumnHigh_List})
        for (Element* column : *columns) column->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    rockNote1->soundActivate = soundOnce(AudioLib::rockDragShort, Near, Far);
    for (Element* cover : {StairsMidNoteDoor, SquareRefHigh})
        cover->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    for (Element* petal : petalList) petal->soundActivate = soundOnce(AudioLib::shakeBranch, Near, Far, 0.6f);
    HandlePlaced->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    SSheap->soundActivate = soundOnce(AudioLib::shakeBranch, Near, SiteFar);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camLowEnter),
        stone(camLowEnter, camLowSquares),
        stone(camLowEnter, camLowStairCtrl),
        stone(camLowEnter, camLowRoom2),
        stone(camLowEnter, camLowExit),
        leaves(camLowExit, camMidEnter),
        stone(camMidEnter, camMidSquares),
        stone(camMidEnter, camMidStairCtrl),
        stone(camMidEnter, camMidStairs),
        stone(camMidStairs, camMidHidden),
        stone(camMidStairs, camMidRoom2),
        stone(camMidRoom2, camMidColumns),
        stone(camMidColumns, camMidExit),
        leaves(camMidExit, camLever),
        stone(camLever, camPathHigh3),
        stone(camPathHigh3, camHighEnter),
        stone(camHighEnter, camHighStairs),
        stone(camHighEnter, camHighStairCtrl),
        stone(camHighEnter, camHighLvl2),
        stone(camHighLvl2, camHighColumns),
        stone(camHighLvl2, camHighExit),
        stone(camHighExit, camPortal),
        stone(camPortal, camThroughPortal),
    });
    for (const ElementList* buttons : {&ButtonMid_List, &ButtonHigh_List})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
}

// Taps

void Level119::onTap() {
    followZooms(zooms);
    followStairs();
    takePickups();
    ending.placeKey(Quest::PlacePortalKey);
    placeKeyAndHandle();
    if (usingItem(Items::Shovel)) digWithShovel(SSheap, SSheap, SpadeInventory, SSSymbol_3, shovelClickFlag);
    takeLeafSymbol();
    for (const Panel& panel : panels) {
        if (panel.locksTaps && wasStamped(*panel.locksTaps)) continue;
        // A tap on the picked square while it is on its way is ignored by the swap: taken as a drop, it would stop
        // the two squares half way and leave every prism as it stood until some later exchange ended.
        swap.tap(panel.squares, panel.current,
                 {.mayPick = [&panel](int square) { return panel.values[std::size_t(square)] != 0; }});
    }
    pressButtons();
    uncoverNotes();
}

void Level119::followStairs() {
    if (!LowStairsZoom->focused) return;
    const Zoom* way = LowExitZoom->usable ? &lowStairsWays[0] : LowRoom2Zoom->usable ? &lowStairsWays[1] : nullptr;
    if (way)
        CameraControls::pushCamera(way->camera, ElementList(way->via.begin(), way->via.end()), way->speed, false,
                                   way->removeLoops);
}

void Level119::takePickups() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    pickUp(MidKeyPickUp, Items::Key, Quest::GetKey);
    pickUp(HandlePickUp, Items::Handle, Quest::SolveButtonsPuzzle2_GetHandle);
}

// The key opens the box of the Mid columns, whose turntable and columns move from then on; the handle fits the last
// piston of the High stairs, which can then be drawn up.
void Level119::placeKeyAndHandle() {
    if (usingItem(Items::Key) && MidKeyBase->hit && !wasStamped(MidKeyPlaced)) {
        stampNow(MidKeyPlaced);
        CameraControls::removeUsedItem();
        MidKeyPlaced->visible = true;
        solveQuest(Quest::PlaceKey);
        stampNow(MidBoxSegment, 1, 0.5f);
        stampNow(MidBox, 1, 0.5f);
    }
    if (usingItem(Items::Handle) && PistonHigh_1->hit && !wasStamped(HandlePlaced)) {
        stampNow(HandlePlaced);
        CameraControls::removeUsedItem();
        HandlePlaced->visible = true;
        solveQuest(Quest::PlaceHandle_PullHandleUp);
    }
}

// The leaf lies under the heap, and only a dug heap gives it up: the leaf answers touches from the start, so a tap on
// it through an undug heap would take it without the shovel. It goes into the player's save at once.
void Level119::takeLeafSymbol() {
    if (!SSSymbol_3->focused || !wasStamped(SSheap)) return;
    SSSymbol_3->stamp = LevelTime::time;
    CameraControls::takeItem(Items::LeafSymbol);
    leafByte() = 1;
    PlayerSave::flush();
}

// A column's buttons answer only while it stands drawn out half way.
void Level119::pressButtons() {
    const auto press = [](const ElementList& buttons, const ElementList& columns, std::size_t perColumn) {
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            Element* button = buttons[b];
            if (!button->focused || !closeEnough(columns[b / perColumn]->current, ColumnOut)) continue;
            stampNow(button, button->current < 0.5f ? 4.0f : -4.0f);
        }
    };
    press(ButtonMid_List, ColumnMid_List, 4);
    press(ButtonHigh_List, ColumnHigh_List, 8);
}

// The rock rolls off the first note; five taps shake the plant's petals down one by one, and the fifth opens the
// little door over the second.
void Level119::uncoverNotes() {
    if (rockNote1->focused && !wasStamped(rockNote1)) {
        stampNow(rockNote1, 2);
        note1->usable = true;
    }
    if (!note2RubbleTarget->focused) return;
    const auto petal = std::ranges::find_if(petalList, [](const Element* p) { return !wasStamped(p); });
    if (petal == petalList.end()) return;
    stampNow(*petal, 2);
    if (*petal != petal4) return;
    stampNow(StairsMidNoteDoor, 1, 0.5f);
    note2RubbleTarget->usable = false;
    note2->usable = true;
}

// Drags

void Level119::onDrag(InteractionEventType type) {
    dragPistons(type);
    dragColumns(type);
    // The lever is held by its grip, which moves with it.
    if (LeverTarget->focused && !wasStamped(StairBridge_1))
        stateOffset(LeverHandle, CameraControls::difference.x * -LeverGain, type == InteractionEventType::DragEnd);
}

void Level119::dragPistons(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float dy = CameraControls::difference.y;
    for (const ElementList* pistons : {&PistonLow_List, &PistonMid_List})
        for (Element* piston : *pistons)
            if (piston->focused) stateOffset(piston, dy * -PistonGain, commit);
    for (std::size_t k = 2; k <= 4; ++k)
        if (PistonHigh_List[k]->focused) stateOffset(PistonHigh_List[k], dy * -HighPistonGain, commit);
    if (PistonHigh_1->focused && wasStamped(HandlePlaced)) stateOffset(PistonHigh_1, dy * -HighPistonGain, commit);
}

void Level119::dragColumns(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float dx = CameraControls::difference.x;
    if (wasStamped(MidBoxSegment))
        for (Element* column : ColumnMid_List)
            if (column->focused && !wasStamped(column)) drawColumn(column, type);
    if (ColumnsMidBase->focused && wasStamped(MidKeyPlaced)) stateOffset(ColumnsMidBase, dx * -0.15f, commit);
    for (Element* column : ColumnHigh_List)
        if (column->focused && !wasStamped(column)) drawColumn(column, type);
    if (ColumnsHighBase->focused) stateOffset(ColumnsHighBase, dx * -0.15f, commit);
}

// Frames

void Level119::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    swap.update();
    for (int panel = 0; panel < 3; ++panel) updatePanel(panel);
    updateStairs();
    updateColumns(false);
    updateColumns(true);
    updateLever();
    openNote3();
    giveShovelFromNote();
    putLeafSymbolAway();
}

Level119::Cells Level119::countPointers(int which) {
    const Panel& panel = panels[which];
    Cells count{};
    for (std::size_t i = 0; i < panel.squares.size(); ++i) {
        const int v = panel.values[i];
        if (v == 0) continue;
        const int r = panel.current[i] / 4, k = panel.current[i] % 4;
        if (k - v >= 0) ++count[std::size_t(r * 4 + k - v)];
        if (k + v <= 3) ++count[std::size_t(r * 4 + k + v)];
        if (r - v >= 0) ++count[std::size_t((r - v) * 4 + k)];
        if (r + v <= 3) ++count[std::size_t((r + v) * 4 + k)];
    }
    return count;
}

bool Level119::isSolved(int which) {
    const Panel& panel = panels[which];
    for (std::size_t i = 0; i < panel.squares.size(); ++i)
        if (panel.values[i] != panel.correct[std::size_t(panel.current[i])]) return false;
    return true;
}

// Each prism turns to its count, one face a pointing square: at once where a marked square stands on its cell, and
// at two turns a second elsewhere. While two squares trade places no prism counts.
void Level119::updatePanel(int which) {
    const Panel& panel = panels[which];
    if (!swap.isExchanging()) {
        panel.prismValues = countPointers(which);
        for (std::size_t j = 0; j < panel.prisms.size(); ++j) {
            Element* prism = panel.prisms[j];
            const float target = float(panel.prismValues[j]) / float(panel.faces);
            const int square = PieceSwap::pieceOn(panel.current, int(j));
            if (square >= 0 && panel.values[std::size_t(square)] != 0)
                prism->current = target;
            else
                prism->current = moveTowards(prism->current, target, 2 * LevelTime::deltaTime);
        }
    }
    if (!isSolved(which) || wasStamped(panel.solvedBy) || swap.isPicked()) return;
    switch (which) {
    case 0:
        solveQuest(Quest::SolveSquarePuzzle1);
        stampNow(TableLowSlab, 1, 1.5f);
        stampNow(TableLowMiddle, 1, 1.5f);
        CameraControls::showActionCamera(camLowCinema, 2, 0.5f, 0.5f);
        setUsable(PistonLow_List, true);
        break;
    case 1:
        solveQuest(Quest::SolveSquarePuzzle2);
        stampNow(TableMidSlab, 1, 1.5f);
        stampNow(TableMidMiddle, 1, 1.5f);
        CameraControls::showActionCamera(camMidCinema, 2, 0.5f, 0.5f);
        setUsable(PistonMid_List, true);
        break;
    default:
        solveQuest(Quest::SolveSquarePuzzle3);
        stampNow(TempleHighDoor, 1, 1);
        CameraControls::showActionCamera(camHighSquaresCinema, 1.5f, 0.5f, 0.5f);
        HighRoomZoom->usable = true;
        setUsable(PistonHigh_List, true);
        break;
    }
}

// Let go, a piston glides to its nearest stop and the pillars over it follow; the heights say where each storey's
// ways lead.
void Level119::updateStairs() {
    const auto follow = [](const ElementList& pistons, const ElementList& pillars) {
        snapReleased(pistons, hotspots4, 1);
        for (std::size_t i = 0; i < pistons.size(); ++i) stateSet(pillars[i], pistons[i]->current, true);
    };
    follow(PistonLow_List, PillarLow_List);
    LowRoom2Zoom->usable = standAt(PistonLow_List, stairsPuzzleCorrect1, 4);
    LowExitZoom->usable =
        std::ranges::all_of(PistonLow_List, [](const Element* p) { return closeEnough(p->current, 0); });
    follow(PistonMid_List, PillarMid_List);
    MidRoom2Zoom->usable = standAt(PistonMid_List, stairsPuzzleCorrect2, 4);
    MidHiddenZoom->usable = standAt(PistonMid_List, stairsPuzzleCorrectHidden2, 4);

    snapReleased(std::span<Element* const>(PistonHigh_List).subspan(1, 4), hotspots3, 1);
    for (std::size_t pillar = 0; pillar < PillarHigh_List.size(); ++pillar)
        if (const int piston = highPillarPiston[pillar]; piston >= 0)
            stateSet(PillarHigh_List[pillar], PistonHigh_List[std::size_t(piston)]->current, true);
    const bool stairs = standAt({PistonHigh_List[2], PistonHigh_List[3], PistonHigh_List[4]},
                                std::span(stairsPuzzleCorrect3).first(3), 3);
    HighLvl2Zoom->usable = stairs;
    HighExitZoom->usable = closeEnough(PistonHigh_1->current * 3, float(stairsPuzzleCorrect3[3]));
    if (stairs && isQuestOpen(Quest::MakeStairs)) solveQuest(Quest::MakeStairs);
}

// A column is done once its buttons show its pattern or the very opposite; it then runs home and its buttons stay as
// they are. With all four done the storey's door opens.
void Level119::updateColumns(bool high) {
    const ElementList& columns = high ? ColumnHigh_List : ColumnMid_List;
    const ElementList& buttons = high ? ButtonHigh_List : ButtonMid_List;
    const std::span<const int> pattern =
        high ? std::span<const int>(buttonsPuzzleCorrect2) : std::span<const int>(buttonsPuzzleCorrect1);
    const std::size_t perColumn = high ? 8 : 4;
    snapReleased(columns, hotspots2, 1);
    std::array<bool, 4> done{};
    for (std::size_t c = 0; c < columns.size(); ++c)
        done[c] = showsPatternOrInverse(std::span<Element* const>(buttons).subspan(c * perColumn, perColumn),
                                        pattern.subspan(c * perColumn, perColumn));
    if (std::ranges::all_of(done, [](bool d) { return d; })) {
        if (!high && !wasStamped(TempleMidDoor)) {
            stampNow(TempleMidDoor, 1, 0.5f);
            MidExitZoom->usable = true;
            solveQuest(Quest::SolveButtonsPuzzle1_PullLever);
        } else if (high && !wasStamped(HandleDoor)) {
            stampNow(HandleDoor, 1, 1);
            HandlePickUp->usable = true;
            CameraControls::showActionCamera(camHighDoorCinema, 2, 0.5f, 0.5f);
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!done[c] || wasStamped(columns[c])) continue;
        stampNow(columns[c], 1, 0.5f);
        setUsable(std::span<Element* const>(buttons).subspan(c * perColumn, perColumn), false);
    }
}

// Let go past half way, the lever swings over, and the bridge goes out for good.
void Level119::updateLever() {
    if (!LeverTarget->focused) snapToHotspot(LeverHandle, hotspots1, 0.5f);
    if (LeverHandle->commited > 0.9f && !wasStamped(StairBridge_1)) stampNow(StairBridge_1, 0.5f, 0.5f);
    TempleHighZoom->usable = closeEnough(StairBridge_1->current, 1);
}

// The High panel's reference square opens on the third note once the prism of cell ten shows six.
void Level119::openNote3() {
    if (!closeEnough(PrismHigh_10->current, 6.0f / 7.0f) || wasStamped(SquareRefHigh)) return;
    stampNow(SquareRefHigh);
    stampNow(note3, 1, 0.5f);
    note3->usable = true;
}

void Level119::giveShovelFromNote() {
    const std::string icon = Note::pollIconClicked();
    if (icon.empty() || wasStamped(SpadeInventory) || icon != ShovelIcon) return;
    CameraControls::takeItem(Items::Shovel);
    stampNow(SpadeInventory);
    shovelClickFlag = true;
}

void Level119::putLeafSymbolAway() {
    if (SSSymbol_3->stamp == -1 || LevelTime::time <= SSSymbol_3->stamp + LeafShownFor) return;
    SSSymbol_3->stamp = -1;
    putAway(Items::LeafSymbol);
}

// The save

void Level119::fields(SaveBlock& block) {
    swap.fields(block, {SquareLow_List, SquareMid_List, SquareHigh_List});
    for (const Panel& panel : panels) block.permutation(panel.current);
    for (const Panel& panel : panels) block.ranged(panel.prismValues, 0, MostPointers);
}

} // namespace tolvane
