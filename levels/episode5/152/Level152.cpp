#include "levels/episode5/152/Level152.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the house's doors and the tiki head are heard from
/// anywhere on the beach.
constexpr float Near = 50, Far = 70, AcrossTheBeach = 1000;

/// The buttons and shards of a shard panel move in a fifth of a second; the buttons follow a newly chosen base in a
/// tenth.
constexpr float ShardSpeed = 5, FollowSpeed = 10;
/// A mode button changes over in a fifth of a second, and its lamps in a quarter.
constexpr float ModeSpeed = 5, LampSpeed = 4;
/// A released pie piece settles at five times its travel a second.
constexpr float PieceSettle = 5;

bool up(const Element* shard) {
    return shard->current > 0.5f;
}

bool listed(std::span<const int> pattern, int index) {
    return std::ranges::find(pattern, index) != pattern.end();
}

/// Every shard of the pattern up and every other down, or the other way round.
bool showsShards(const ElementList& shards, std::span<const int> pattern) {
    bool raised = true, lowered = true;
    for (int s = 0; s < int(shards.size()); ++s) {
        const float v = shards[std::size_t(s)]->current;
        if (listed(pattern, s)) {
            raised = raised && v > 0.5f;
            lowered = lowered && v < 0.5f;
        } else {
            raised = raised && v <= 0.5f;
            lowered = lowered && v >= 0.5f;
        }
    }
    return raised || lowered;
}

} // namespace

PortalEnding Level152::portalEnding() {
    return PortalEnding::lagoonOf<Level152>();
}

// The panels, made from the bindings whenever they are asked for.

Level152::ShardPanel Level152::panelB1() {
    return {B1HexButton_List, B1HexBase_List, B1HexHighlightList,  B1HexShard_List, {B1PuzzleCorrect}, Brko2, 1,
            camB1Cinema,      zoomB2,         Quest::SolvePuzzleB1};
}

Level152::ShardPanel Level152::panelB2() {
    return {B2HexButton_List,
            B2HexBase_List,
            B2HexHighlightList,
            B2HexShard_List,
            {B2PuzzleCorrect1, B2PuzzleCorrect2},
            Brko3,
            1,
            camB2Cinema,
            zoomB3,
            Quest::SolvePuzzleB2};
}

Level152::ShardPanel Level152::panelB3() {
    return {B3HexButton_List,
            B3HexBase_List,
            B3HexHighlightList,
            B3HexShard_List,
            {B3PuzzleCorrect},
            B3HexButtonBase,
            0.5f,
            nullptr,
            EyePickUp2,
            {}};
}

bool Level152::ShardPanel::solved() const {
    return std::ranges::any_of(patterns, [this](std::span<const int> pattern) { return showsShards(shards, pattern); });
}

int Level152::ShardPanel::selectedBase() const {
    int selected = -1;
    for (int b = 0; b < int(highlights.size()); ++b)
        if (closeEnough(highlights[std::size_t(b)]->current, 1)) selected = b;
    return selected;
}

Level152::MirrorPanel Level152::panelI1() {
    return {I1Pie_List,     I1PuzzleCorrect, [](int) { return true; }, Door2,
            camTiki1Cinema, zoomTiki2,       Quest::SolvePuzzleI1};
}

Level152::MirrorPanel Level152::panelI2() {
    return {I2Pie_List, I2PuzzleCorrect,     [](int piece) { return piece < 6; }, Door3, camTiki2Cinema,
            zoomTiki3,  Quest::SolvePuzzleI2};
}

// The pieces marked 0 out and those marked 1 in, or the other way round.
bool Level152::MirrorPanel::solved() const {
    bool outIn = true, inOut = true;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const float v = pieces[p]->current;
        if (pattern[p] == 0) {
            outIn = outIn && v > 0.5f;
            inOut = inOut && v < 0.5f;
        } else {
            outIn = outIn && v <= 0.5f;
            inOut = inOut && v >= 0.5f;
        }
    }
    return outIn || inOut;
}

namespace {

template <std::size_t Rows, std::size_t Columns>
std::vector<std::span<const int>> rowsOf(const int (&table)[Rows][Columns]) {
    std::vector<std::span<const int>> rows;
    for (const auto& row : table) rows.emplace_back(row);
    return rows;
}

} // namespace

Level152::TilePanel Level152::panelA1() {
    return {A1Hex_List,
            A1PuzzleCurrent,
            A1PuzzleCurrentRot,
            A1Button,
            A1RotateSigl,
            A1SwapSigl,
            rowsOf(A1PuzzleCorrect),
            rowsOf(A1PuzzleCorrectRot),
            A1TileTilt,
            {A2PuzzleDoorL, A2PuzzleDoorR},
            zoomA2,
            Quest::SolvePuzzleA1,
            camA1Cinema};
}

Level152::TilePanel Level152::panelA2() {
    return {A2Hex_List,
            A2PuzzleCurrent,
            A2PuzzleCurrentRot,
            A2Button,
            A2RotateSigl,
            A2SwapSigl,
            rowsOf(A2PuzzleCorrect),
            rowsOf(A2PuzzleCorrectRot),
            A23TileTilt,
            {A3PuzzleDoorL, A3PuzzleDoorR},
            zoomA3,
            Quest::SolvePuzzleA2,
            camA2Cinema};
}

Level152::TilePanel Level152::panelA3() {
    return {A3Hex_List,
            A3PuzzleCurrent,
            A3PuzzleCurrentRot,
            A3Button,
            A3RotateSigl,
            A3SwapSigl,
            rowsOf(A3PuzzleCorrect),
            rowsOf(A3PuzzleCorrectRot),
            A23TileTilt,
            {EyePanel_0, EyePanel_1, EyePanel_2, EyePickUp1},
            EyePickUp1,
            {},
            camA3Cinema};
}

// Some layout of the panel's table holds for every tile: its slot, and its rotation unless any is taken.
bool Level152::TilePanel::solved() const {
    for (std::size_t r = 0; r < layouts.size(); ++r) {
        bool all = true;
        for (std::size_t i = 0; i < tiles.size() && all; ++i) {
            const int rotation = layoutRotations[r][i];
            all = slots[i] == layouts[r][i] && (rotation == AnyRotation || rotations[i] == rotation);
        }
        if (all) return true;
    }
    return false;
}

Vec3 Level152::TilePanel::angles(int rotation) const {
    return tilt + Vec3{0, 60.0f * float(rotation), 0};
}

void Level152::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    setCameraType({camTikiHouse, camTikiGround, camRight}, CameraType::LookX50);
    camTiki3->cameraType = CameraType::LookX100;
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
    layOutTiles();
}

void Level152::gatherPanels() {
    shardPanels.clear();
    for (const ShardPanel& panel : {panelB1(), panelB2(), panelB3()}) shardPanels.push_back(panel);
    mirrorPanels.clear();
    for (const MirrorPanel& panel : {panelI1(), panelI2()}) mirrorPanels.push_back(panel);
    tilePanels.clear();
    for (const TilePanel& panel : {panelA1(), panelA2(), panelA3()}) tilePanels.push_back(panel);
}

void Level152::initState() {
    gatherPanels();
    // The ends of the last glide go too, so that a place played again starts as it first did, its save and all.
    swap.reset();
    A1PuzzleCurrent.assign(std::begin(A1PuzzleStart), std::end(A1PuzzleStart));
    A2PuzzleCurrent.assign(std::begin(A2PuzzleStart), std::end(A2PuzzleStart));
    A3PuzzleCurrent.assign(std::begin(A3PuzzleStart), std::end(A3PuzzleStart));
    A1PuzzleCurrentRot.assign(std::begin(A1PuzzleStartRot), std::end(A1PuzzleStartRot));
    A2PuzzleCurrentRot.assign(std::begin(A2PuzzleStartRot), std::end(A2PuzzleStartRot));
    A3PuzzleCurrentRot.assign(std::begin(A3PuzzleStartRot), std::end(A3PuzzleStartRot));
    hotspots1 = regularHotspots(1);
}

void Level152::arrange() {
    setUsable({zoomPortal, zoomB2, zoomB3, zoomTiki2, zoomTiki3, zoomA2, zoomA3}, false);
    setVisible({PortalKeyPlaced, EyePlaced_L, EyePlaced_R, Map1Placed, Map2Placed}, false);
    // The spade lies on the beach from the start; the rest is won.
    setUsable({PortalKeyPickUp, EyePickUp1, EyePickUp2, Map1PickUp, Map2PickUp}, false);
    for (const ElementList* glows : {&B1HexButton_List, &B2HexButton_List, &B3HexButton_List, &B1HexShard_List,
                                     &B2HexShard_List, &B3HexShard_List})
        setHighlight(*glows, 1.5f);
    setHighlight({A1Button, A2Button, A3Button}, 1);
    for (const ElementList* tiles : {&A1Hex_List, &A2Hex_List, &A3Hex_List}) setHighlight(*tiles, TileShade);
    for (const ElementList* highlights : {&B1HexHighlightList, &B2HexHighlightList, &B3HexHighlightList})
        setHighlight(*highlights, -0.8f);
    setHighlight({A1RotateSigl, A1SwapSigl, A2RotateSigl, A2SwapSigl, A3RotateSigl, A3SwapSigl}, -0.9f);
    setUsable({note1, note2, note3}, false);
}

// Slot k of a panel is where its tile k stands as the place is built; each tile goes to the slot that the start gives
// it, and turns to its rotation in the first frames.
void Level152::layOutTiles() {
    for (const TilePanel& panel : {panelA1(), panelA2(), panelA3()}) {
        std::vector<Vec3> slots;
        for (const Element* tile : panel.tiles) slots.push_back(tile->gameObject->position());
        for (std::size_t i = 0; i < panel.tiles.size(); ++i)
            panel.tiles[i]->gameObject->setPosition(slots[std::size_t(panel.slots[i])]);
    }
}

void Level152::initSounds() {
    const auto once = [](const SoundEffect& effect, float far = Far) { return soundOnce(effect, Near, far); };
    Portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    PortalEnergy->soundActivate = once(AudioLib::portalOpen);
    for (Element* eye : {EyePlaced_L, EyePlaced_R}) eye->soundActivate = once(AudioLib::woodPlace);
    for (Element* map : {Map2Placed, Map1Placed}) map->soundActivate = once(AudioLib::paper);
    for (Element* frame : {Brko2, Brko3}) frame->soundSlide = once(AudioLib::dragXL);
    B3HexButtonBase->soundSlide = once(AudioLib::dragM);
    for (Element* door : {Door2, Door3}) door->soundSlide = once(AudioLib::dragM, AcrossTheBeach);
    for (Element* door : {A2PuzzleDoorL, A3PuzzleDoorR}) door->soundSlide = once(AudioLib::smallDoorWood);
    for (Element* panel : {EyePanel_0, EyePanel_1}) panel->soundSlide = once(AudioLib::dragM);
    TikiShock->soundSlide = once(AudioLib::dragXL, AcrossTheBeach);
    PottedPlant2->soundSlide = once(AudioLib::dragS);
    for (Element* button : {A1Button, A2Button, A3Button}) button->soundActivate = once(AudioLib::press);
    for (Element* shard : {NoseShard_0, NoseShard_1}) shard->soundActivate = once(AudioLib::rockDragShort);
    PottedPlant2Dirt->soundActivate = once(AudioLib::shakeBranch);
    for (const ElementList* pieces : {&I1Pie_List, &I2Pie_List})
        for (Element* piece : *pieces) piece->soundSlide = once(AudioLib::dragM);
    for (Element* heap : DigHeap_List) heap->soundActivate = once(AudioLib::diggSand, AcrossTheBeach);
    for (const ElementList* buttons : {&B1HexButton_List, &B2HexButton_List, &B3HexButton_List})
        for (Element* button : *buttons) button->soundActivate = once(AudioLib::press);
    // The bases and tiles click as the finger lands on them.
    for (const ElementList* grabbed :
         {&B1HexBase_List, &B2HexBase_List, &B3HexBase_List, &A1Hex_List, &A2Hex_List, &A3Hex_List})
        for (Element* part : *grabbed) part->soundGrab = once(AudioLib::press);

    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, Near, Far));
    };
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),        steps(camMain, camLeft, AudioLib::sandW),
        steps(camLeft, camTikiGround, AudioLib::sandW),  steps(camTikiGround, camB1, AudioLib::sandW),
        steps(camTikiGround, camB2, AudioLib::sandW),    steps(camTikiGround, camB3, AudioLib::sandW),
        steps(camLeft, camTikiHouse, AudioLib::sandW),   steps(camTikiHouse, camTiki1, AudioLib::sandW),
        steps(camTikiHouse, camTiki2, AudioLib::sandW),  steps(camTikiHouse, camTiki3, AudioLib::sandW),
        steps(camTiki3, camA1, AudioLib::woodW),         steps(camTiki3, camA2, AudioLib::woodW),
        steps(camTiki3, camA3, AudioLib::woodW),         steps(camMain, camRight, AudioLib::sandW),
        steps(camRight, camDigBeach, AudioLib::sandW),   steps(camDigBeach, camDigMap, AudioLib::sandW),
        steps(camDigBeach, camDigSite, AudioLib::sandW), steps(camRight, camTikiShock, AudioLib::sandW),
        steps(camTikiShock, camPortal, AudioLib::woodW), steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

// Drags

// A pie piece follows the finger along its direction on the screen, and takes its reflection along by as much.
void Level152::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    for (const MirrorPanel& panel : {panelI1(), panelI2()}) {
        for (int p = 0; p < int(panel.pieces.size()); ++p) {
            Element* piece = panel.pieces[std::size_t(p)];
            if (!piece->focused) continue;
            const std::size_t way = std::size_t(p % 6);
            const float change = -PieceDragGain * (IPuzzleDirX[way] * d.x + IPuzzleDirY[way] * d.y);
            stateOffset(piece, change, commit);
            if (panel.dragsPartner(p)) stateOffset(panel.pieces[std::size_t(IPuzzleMirrorIndex[p])], change, commit);
        }
    }
}

// Frames

void Level152::onUpdate() {
    portalEnding().update();
    // Every shard panel starts with its first base chosen.
    if (!wasStamped(B1HexHighlight0)) stampAll({B1HexHighlight0, B2HexHighlight0, B3HexHighlight0}, 1);
    for (const ShardPanel& panel : shardPanels) runShardPanel(panel);
    for (const MirrorPanel& panel : mirrorPanels) runMirrorPanel(panel);
    for (const TilePanel& panel : tilePanels) {
        stampNow(panel.rotateLamp, panel.mode->current < 0.5f ? LampSpeed : -LampSpeed);
        stampNow(panel.swapLamp, panel.mode->current > 0.5f ? LampSpeed : -LampSpeed);
    }
    swap.update();
    for (const TilePanel& panel : tilePanels) runTilePanel(panel);
}

void Level152::runShardPanel(const ShardPanel& panel) {
    for (Element* highlight : panel.highlights) highlight->visible = !closeEnough(highlight->current, 0);
    if (!panel.solved() || wasStamped(panel.mark)) return;
    reward({.door = panel.mark,
            .doorDelay = panel.markDelay,
            .camera = panel.camera,
            .delay = 0.5f,
            .quest = panel.quest,
            .opens = {panel.opens}});
}

// A released piece settles in or out; one that its reflection's drag moves waits until that drag ends.
void Level152::runMirrorPanel(const MirrorPanel& panel) {
    for (int p = 0; p < int(panel.pieces.size()); ++p) {
        Element* piece = panel.pieces[std::size_t(p)];
        const int partner = IPuzzleMirrorIndex[p];
        const bool carried = panel.dragsPartner(partner) && panel.pieces[std::size_t(partner)]->focused;
        if (piece->focused || carried) continue;
        moveTowardsHotspot(piece, pickHotspot(piece, hotspots1), PieceSettle * LevelTime::deltaTime);
    }
    if (!panel.solved() || wasStamped(panel.door)) return;
    reward({.door = panel.door,
            .doorDelay = 1,
            .camera = panel.camera,
            .delay = 0.5f,
            .quest = panel.quest,
            .opens = {panel.opens}});
}

void Level152::runTilePanel(const TilePanel& panel) {
    for (std::size_t i = 0; i < panel.tiles.size(); ++i)
        moveTowardsLocalRotation(panel.tiles[i], panel.angles(panel.rotations[i]), TileTurnSpeed / 90);
    if (!panel.solved() || panel.isSolvedMarked()) return;
    stampAll(panel.opened, 1, 1);
    reward({.camera = panel.camera, .delay = 0.5f, .quest = panel.quest, .opens = {panel.opens}});
}

// Taps

void Level152::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUpItems();
    useItems();
    for (const ShardPanel& panel : {panelB1(), panelB2(), panelB3()}) tapShardPanel(panel);
    for (const TilePanel& panel : {panelA1(), panelA2(), panelA3()}) {
        if (!panel.mode->focused) continue;
        stampNow(panel.mode, panel.inSwapMode() ? -ModeSpeed : ModeSpeed);
        swap.dropPick();
    }
    for (const TilePanel& panel : {panelA1(), panelA2(), panelA3()}) tapTilePanel(panel);
    uncoverNotes();
}

void Level152::pickUpItems() {
    if (pickUp(PortalKeyPickUp, Items::PortalKey, Quest::DigPortalKey_GetPortalKey))
        solveIfOpen(Quest::GetSpade_DigMapPieces_PutMapPieces);
    pickUp(EyePickUp1, Items::Eye1, Quest::SolvePuzzleA3_GetEyePart1);
    pickUp(EyePickUp2, Items::Eye2, Quest::SolvePuzzleB3_GetEyePart2);
    pickUp(Map1PickUp, Items::Map1);
    pickUp(Map2PickUp, Items::Map2);
    pickUp(SpadePickUp, Items::Spade);
}

// Either eye fits either socket, and the head turns once both are in; either half of the map lies down first.
void Level152::useItems() {
    portalEnding().placeKey(Quest::PutEyeParts_PlacePortalKey);
    const struct {
        Element* target;
        Element* placed;
        Element* other;
    } sockets[] = {{EyeBallTarget_L, EyePlaced_L, EyePlaced_R}, {EyeBallTarget_R, EyePlaced_R, EyePlaced_L}};
    for (const auto& socket : sockets) {
        if (!placeAnyItem({Items::Eye1, Items::Eye2}, socket.target, socket.placed) || !socket.other->visible) continue;
        stampNow(TikiShock, 1, 0.5f);
        zoomPortal->usable = true;
    }
    for (const auto& [placed, other] : {std::pair{Map1Placed, Map2Placed}, std::pair{Map2Placed, Map1Placed}}) {
        if (!itemUsedOn(Items::Map1, Pedastal) && !itemUsedOn(Items::Map2, Pedastal)) continue;
        if (placed->visible) continue;
        CameraControls::removeUsedItem();
        placed->visible = true;
        if (other->visible) solveQuest(Quest::GetSpade_DigMapPieces_PutMapPieces);
    }
    dig();
}

// The spade stays in the hand. Three heaps hide something and three nothing; the plant's pot hides the third page.
void Level152::dig() {
    if (!usingItem(Items::Spade)) return;
    for (const auto& [heap, frees] : digFinds) {
        if (!heap->hit || wasStamped(heap)) continue;
        stampNow(heap, 1);
        if (!frees) continue;
        frees->usable = true;
        heap->usable = false;
    }
    if (PottedPlant2Dirt->hit && !wasStamped(PottedPlant2Dirt)) {
        stampNow(PottedPlant2Dirt, 1);
        stampNow(note3, 1);
        PottedPlant2Dirt->usable = false;
        note3->usable = true;
    }
}

// The button of a shard panel goes up or down with the shard it stands for on the chosen base; a base tapped is
// chosen, and the buttons show its shards.
void Level152::tapShardPanel(const ShardPanel& panel) {
    for (int g = 0; g < int(panel.buttons.size()); ++g) {
        Element* button = panel.buttons[std::size_t(g)];
        if (!button->focused) continue;
        const float d = button->current < 0.5f ? ShardSpeed : -ShardSpeed;
        stampNow(button, d);
        const int base = panel.selectedBase();
        if (base >= 0) stampNow(panel.shards[std::size_t(ShardsPerBase * base + g)], d);
    }
    for (int b = 0; b < int(panel.bases.size()); ++b) {
        if (!panel.bases[std::size_t(b)]->focused) continue;
        stampAll(panel.highlights, -ShardSpeed);
        stampNow(panel.highlights[std::size_t(b)], ShardSpeed);
        for (int g = 0; g < int(panel.buttons.size()); ++g)
            stampNow(panel.buttons[std::size_t(g)],
                     up(panel.shards[std::size_t(ShardsPerBase * b + g)]) ? FollowSpeed : -FollowSpeed);
    }
}

// In swap mode a tap picks a tile and a second sends the two to each other's slots; in rotate mode a tap turns the
// tile a sixth. A solved panel takes no more taps on its tiles.
void Level152::tapTilePanel(const TilePanel& panel) {
    const int g = Elements(panel.tiles).focusedIndex();
    if (g < 0 || panel.isSolvedMarked()) return;
    if (swap.isPicked() || panel.inSwapMode()) {
        swap.tap(panel.tiles, panel.slots);
        return;
    }
    int& rotation = panel.rotations[std::size_t(g)];
    rotation = (rotation + 1) % Sixths;
}

void Level152::uncoverNotes() {
    uncoverNote(PottedPlant2, note1);
    if (Note2Target->focused) {
        if (!wasStamped(NoseShard_0)) {
            stampNow(NoseShard_0, 2);
        } else {
            stampNow(NoseShard_1, 2);
            Note2Target->usable = false;
            note2->usable = true;
        }
    }
}

void Level152::fields(SaveBlock& block) {
    swap.fields(block, {A1Hex_List, A2Hex_List, A3Hex_List});
    block.permutation(A1PuzzleCurrent);
    block.permutation(A2PuzzleCurrent);
    block.permutation(A3PuzzleCurrent);
    block.ranged(A1PuzzleCurrentRot, 0, Sixths - 1);
    block.ranged(A2PuzzleCurrentRot, 0, Sixths - 1);
    block.ranged(A3PuzzleCurrentRot, 0, Sixths - 1);
}

} // namespace tolvane
