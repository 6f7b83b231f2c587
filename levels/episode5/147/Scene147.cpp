#include "core/Element.h"
#include "engine/math/Functions.h"
#include "engine/render/Renderer.h"
#include "levels/episode5/147/Level147.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <string>

// The hub of the fog, on the fourth morning, as a sea fog lifts off the lagoon. The beach forks: on the left two
// stones hold a dial and a panel of bonded pieces, each guarding a key; on the right the chest that the keys open
// keeps an axe, whose blows fell a palm across the channel. Beyond it the saw's temple opens to a dial on its door; its
// panel frees the saw, which fells a second palm over the stream to the waterfall, where a plank mends the broken
// bridge to the oasis. There a third panel frees the scissors; the risers lower the drawbridge to the island, where the
// button panel raises the portal's key from its hatch and the scissors' machine fells the last palm before the portal.
// In the cliff of the oasis a palm hides a door with three sockets, for the three tiles of the lagoon; behind it, a
// hidden court of nine rotators and a lever opens the way into the lagoon's secret.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level147;

/// A sea fog lifting on the fourth morning: a pearl sky, the pale sun low in the east, soft light and a thick haze.
constexpr Theme fog = lagoonAt({.zenith = Color::hex(0x9fb0bb),
                                .horizon = Color::hex(0xe4e6e1),
                                .sun = {0.95f, 0.9f, 0.82f},
                                .skyLight = {0.62f, 0.66f, 0.7f},
                                .groundLight = {0.66f, 0.62f, 0.56f},
                                .sunDirection = {0.78f, 0.3f, -0.3f},
                                .fogDensity = 0.0052f,
                                .clouds = 0.9f});

constexpr float Water = -3;
constexpr float StartZ = 60;
constexpr float PiecePitch = 2.5f, PieceSize = 2;

/// A stone with a face of the builders' dark panel, on which a puzzle stands; its face is `face` wide and high, and
/// its middle `height` above the ground.
Shape slabStone(Vec2 face, float height) {
    return stele(face.x + 2, height + face.y / 2 + 2) + props::panel(face).at(0, height, -0.8f);
}

/// A finished panel's figure: the marked cells as shells, the plain ones as dark squares, and the bonds that stay as
/// bars between the cells.
Shape solvedFigure(std::span<const L::Row> correct) {
    Shape figure;
    const int rows = int(correct.size()) / L::Columns;
    for (int cell = 0; cell < int(correct.size()); ++cell) {
        const Vec2 at = gridCell(cell, L::Columns, rows, {1.2f, 1.2f});
        const L::Row& row = correct[std::size_t(cell)];
        figure += row[0] == 1 ? shellMark(0.8f, Shell).at(at.x, at.y)
                              : plate(0.7f, 0.7f, 0.05f, theme().ink.shaded(0.35f), 0).at(at.x, at.y);
        if (row[L::Right] == 1) figure += box({0.5f, 0.22f, 0.08f}, Ochre, 0).at(at.x + 0.6f, at.y);
        if (row[L::Down] == 1) figure += box({0.22f, 0.5f, 0.08f}, Ochre, 0).at(at.x, at.y - 0.6f);
    }
    return figure;
}

/// The arm that shows a piece's bond on one side: a bar of brass that meets its neighbour's half way.
Shape bondArm(int side) {
    const Vec2 toward = side == L::Up      ? Vec2{0, 1}
                        : side == L::Right ? Vec2{1, 0}
                        : side == L::Down  ? Vec2{0, -1}
                                           : Vec2{-1, 0};
    // It stops short of the middle of the gap, so that a touch on it never lands on the neighbour.
    const float Reach = PieceSize / 2 + (toward.x != 0 ? 0.1f : 0.02f);
    const Vec3 size = toward.x != 0 ? Vec3{Reach, 0.36f, 0.12f} : Vec3{0.36f, Reach, 0.12f};
    // Laid over the piece's face, so that the whole bar is seen from the middle of the piece to its edge.
    return box(size, Ochre, 0.04f).at(toward.x * Reach / 2, toward.y * Reach / 2, -0.42f);
}

/// How far a piece stands off its panel while the pieces change places: the plain pieces that make way clear the
/// pieces at rest, and the shells that were moved pass over them both. No piece is deeper than 0.65, shell and arms
/// included.
constexpr float MakingWayLift = 0.8f, MovedLift = 1.6f;
/// A piece is up within four frames, before it meets the neighbour with which it changes places, and comes down as
/// fast once every piece of its panel has come to its cell.
constexpr float LiftsPerSecond = 15;

/// Carries the pieces of a panel off its face while they change places, so that the shells glide over the plain
/// pieces that make way for them and both pass over the pieces at rest, and sets them down together once the last one
/// stands on its cell. The logic moves each piece in the panel's plane; what rises is the picture that the piece
/// carries, its body and its arms, and the picked shells darken on the body as they would on the piece. A move is read
/// from the pieces' own places, so that the panel on which hints play lifts its pieces too.
class LiftsPiecesOnTheMove : public Component {
public:
    struct Piece {
        std::string name;
        bool marked = false;
    };
    explicit LiftsPiecesOnTheMove(std::vector<Piece> pieces) : wanted(std::move(pieces)) {}
    /// A copy finds the pieces of its own panel.
    LiftsPiecesOnTheMove(const LiftsPiecesOnTheMove& other) : Component(other), wanted(other.wanted) {}

    void onLateFrame() override {
        if (pieces.empty()) find();
        bool anyMoving = false;
        for (Moving& piece : pieces) {
            const Vec3 at = piece.object->localPosition();
            if (!(at == piece.last)) piece.moved = anyMoving = true;
            piece.last = at;
        }
        for (Moving& piece : pieces) {
            if (!anyMoving) piece.moved = false;
            piece.share = moveTowards(piece.share, piece.moved ? 1.0f : 0.0f, LevelTime::deltaTime * LiftsPerSecond);
            // The body and the arms stand on the piece's own origin, their shapes laid out within them; the pieces
            // share their panel's axes, whose z runs into the panel.
            const Vec3 lift{0, 0, -piece.height * piece.share};
            for (SceneObject* part : piece.object->children()) part->setLocalPosition(lift);
            showPick(piece);
        }
    }

private:
    struct Moving {
        SceneObject* object;
        MeshRenderer* body;
        float height;
        Vec3 last;
        bool moved = false;
        float share = 0;
    };

    void find() {
        for (const Piece& piece : wanted)
            if (SceneObject* found = object().findChild(piece.name)) {
                SceneObject* body = found->findChild("Body");
                pieces.push_back({found, body ? body->get<MeshRenderer>() : nullptr,
                                  piece.marked ? MovedLift : MakingWayLift, found->localPosition()});
            }
    }

    /// The core darkens a picked piece's own mesh, which the piece has handed to its body.
    static void showPick(const Moving& piece) {
        const Element* element = ElementReference::of(*piece.object);
        MeshRenderer* renderer = piece.body;
        if (!element || !renderer || element->animateMaterialTo == 0) return;
        for (int i = 0; i < renderer->materialCount(); ++i)
            renderer->ownMaterial(i).highlight =
                lerp(renderer->sharedMaterial(i)->highlight, element->animateMaterialTo, element->current);
    }

    std::vector<Piece> wanted;
    std::vector<Moving> pieces;
};

struct PanelNames {
    std::string_view prefix; ///< "P1"
    int digits;
    L::Panel (*panel)();
    int cutRow;      ///< The row above which the first splitter cuts.
    float below = 0; ///< Room under the panel that its view shows, for what the panel frees there.
    float rise = 0;  ///< How far the panel rises once solved.
};

/// A panel of bonded pieces on its stone: the pieces on their cells, each bond an arm; the splitters on the edges at
/// the lines they cut, drawn across the panel; the reset below; the finished figure over it.
View& slasherPanel(Prop& face, const PanelNames& names, Prop*& hintAt, std::string_view camera) {
    const L::Panel panel = names.panel();
    const std::string p{names.prefix};
    const int rows = panel.rows();
    const Vec2 pitch{PiecePitch, PiecePitch};
    const float halfWidth = PiecePitch * 1.5f, halfHeight = PiecePitch * float(rows) / 2;
    face.unit(1);
    face.decorate(props::panel({halfWidth * 2 + 3.4f, halfHeight * 2 + 3.4f}), {0, 0, 0.3f});
    // The two lines that the splitters cut, as seams across the board.
    const float cutY = halfHeight - PiecePitch * float(names.cutRow);
    face.decorate(box({halfWidth * 2 + 0.6f, 0.12f, 0.05f}, Shell.shaded(0.8f), 0), {0, cutY, 0.05f});
    face.decorate(box({0.12f, halfHeight * 2 + 0.6f, 0.05f}, Shell.shaded(0.8f), 0),
                  {-halfWidth + PiecePitch, 0, 0.05f});
    std::vector<LiftsPiecesOnTheMove::Piece> lifted;
    for (int k = 0; k < panel.cellCount(); ++k) {
        const Vec2 cell = gridCell(k, L::Columns, rows, pitch);
        const bool marked = panel.marked(k);
        Shape piece = marked ? shellMark(1.1f, Shell).at(0, 0, -0.32f) : Shape{};
        const std::string name = numbered(p + "Slasher", k, names.digits);
        // The piece is touched where it rests; its picture is its body, which rises off the panel as it moves.
        const Model look = props::tile(PieceSize, piece);
        Prop& tile = face.place(name, {}, cell);
        tile.touchShape(look.shape);
        tile.attach("Body", look.shape);
        lifted.push_back({name, marked});
        for (int side = L::Up; side <= L::Left; ++side)
            if (Element** arm = panel.arms[std::size_t(k)][std::size_t(side - 1)]) {
                const std::string_view path = face.scene().pathOf(*arm);
                tile.place(path.substr(path.rfind('.') + 1), bondArm(side)).untouchable();
            }
    }
    face.object().add<LiftsPiecesOnTheMove>(std::move(lifted));
    const auto button = [&](std::string_view base, std::string_view name, const Spot& at, const Shape& sign) {
        Prop& frame = face.place(p + std::string(base), props::buttonFrame(0.7f), at);
        frame.untouchable();
        return &frame.place(p + std::string(name), props::button(0.7f, sign), {0, 0, -0.05f});
    };
    std::vector<Prop*> buttons{
        button("SplitterBase0", "Splitter0", {-halfWidth - 1.2f, cutY, 0}, box({0.8f, 0.16f, 0.05f}, Shell, 0)),
        button("SplitterBase1", "Splitter1", {-halfWidth + PiecePitch, halfHeight + 1.2f, 0},
               box({0.16f, 0.8f, 0.05f}, Shell, 0)),
        button("ResetBase", "Reset", {halfWidth + 1.2f, -halfHeight + 0.4f, 0},
               glyphs::turnArrow(false, Shell).scaled(0.8f)),
    };
    hintAt = &face;
    View& close = face.closeUp(camera, {halfWidth * 2 + 5, halfHeight * 2 + 9 + names.below},
                               Spot(0, 1.6f - names.below / 2, 0), names.rise);
    for (Prop* pressed : buttons) pressed->from(close);
    return close;
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -90}, 260, 47);
    land.pad(ahead(0, 0, StartZ - 10), 60, 40)
        .pad(ahead(-34, 0, 12), 40, 30)
        .pad(ahead(30, 0, 12), 36, 30)
        .pad(ahead(72, 0, -76), 50, 60)
        .pad(ahead(34, 0, -92), 30, 30)
        .pad(ahead(6, 0, -150), 40, 40)
        .pad(ahead(-40, 0, -196), 60, 50)
        .pad(ahead(-40, 0, -262), 60, 40);
    // The channel under the axe's palm, the stream under the saw's, and the moat round the island.
    land.chasm({ahead(50, Water - 8, 60), ahead(50, Water - 8, -20), ahead(54, Water - 8, -300)}, 14);
    land.chasm({ahead(-200, Water - 8, -118), ahead(40, Water - 8, -116), ahead(100, Water - 8, -112)}, 12);
    land.chasm({ahead(-200, Water - 8, -228), ahead(120, Water - 8, -226)}, 14);
    land.path({ahead(0, 0, StartZ), ahead(0, 0, 20)}).path({ahead(72, 0, -40), ahead(72, 0, -96)});
    scene.decorate(episode5::dress(land, 28));
    scene.place("Plane", landforms::water(1400, 1400), onWay(0, Water, -100)).untouchable();
    episode5::sky(scene, south, Water, 47);
    scene.emit(spray(60), onWay(0, Water + 1, -120));
    ambience::birds(scene, onWay(0, 60, -120), 30, Shell);
    for (int i = 2; i <= 3; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(60, 40 + 12 * float(i), 30, 30 + i),
                   onWay(-140 + 120 * float(i - 2), -3, -380 - 20 * float(i)).yawed(25 * float(i)))
            .untouchable();
}

/// The beach where the way forks, the first page on a crate and the barrels of the last storm.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 14), ahead(0, 8, StartZ - 30));
    scene.place("BeachStart", plate(14, 26, 0.2f, theme().path, 0.05f).laidFlat(), onWay(0, 0.03f, StartZ + 8))
        .untouchable();
    scene.decorate(buildings::crate(4), onWay(4, 0, StartZ - 2).yawed(20));
    scene.place("note1", props::note(), onWay(4, 4.1f, StartZ - 2).yawed(30).tilted(80)).from(start);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(-4, 0, StartZ - 4)}, std::pair{"barrel12", onWay(-7, 0, StartZ - 6)},
          std::pair{"barrel13", onWay(-6, 0, StartZ - 10)}, std::pair{"barrel14", onWay(-9, 0, StartZ - 16)}})
        props::barrel(scene, name, at).from(start);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-18, 0, StartZ + 6)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(16, 0, StartZ + 10)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-24, 0, StartZ - 18)}}) {
        Prop& trunk = scene.place(name, palm(int(at.position.z) & 3), at.yawed(at.position.x * 7));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves2", shrub(5), onWay(6, 0, StartZ + 12)).untouchable();
    scene.place("PottedPlant1", shrub(2), onWay(-3, 0, StartZ - 20)).untouchable();
    scene.place("PottedPlant2", shrub(3), onWay(3, 0, StartZ - 20)).untouchable();
    start.zoom("zoomLeft", ahead(-14, 0, StartZ - 26));
    start.zoom("zoomRight", ahead(14, 0, StartZ - 26));
    return start;
}

/// The left of the fork: the dial's stone with the first key behind its lock, and the first panel with the second.
void buildLeft(Scene& scene) {
    View& left = scene.view("camLeft", ahead(-22, 0, 34), ahead(-25, 7, 2));
    // The dial turns a quarter to its end and back, as the two lights over it show.
    const Spot dialAt = onWay(-34, 0, 4).seenFrom(ahead(-22, 0, 34));
    Prop& stoneI1 = scene.place("PuzzleSlabI1", slabStone({8, 9}, 7), dialAt);
    stoneI1.untouchable();
    Prop& panelI1 = stoneI1.place("PanelI1", {}, {0, 7, -1});
    panelI1.untouchable();
    // The dial turns to the left from its start, as the plaque's first picture shows it at its end.
    panelI1.decorate(clues::plaque(clues::dial(4, -1, Shell).scaled(2) + glyphs::arrow(Brass).rolled(90).at(2.1f, 0) +
                                   clues::dial(4, 0, Shell).scaled(2).at(4.2f, 0))
                         .scaled(0.85f),
                     {-1.5f, 4.2f, -0.1f});
    panelI1.place("DialI1", props::dial(2.2f, Vec3::forward, glyphs::arrow(Shell).scaled(1.2f)), {0, 0, -0.2f})
        .swings(90, Vec3::forward);
    for (const auto& [name, x] : {std::pair{"PanelI1dial0", -2.6f}, std::pair{"PanelI1dial1", 2.6f}})
        stoneI1.place(name, props::light(0.45f, Shallows), {x, 10.4f, -1.3f}).glides({0, 0, -0.3f}).untouchable();
    // The key hangs on the stone's side, behind a brass grille that rises.
    stoneI1.place("key1PickUp", props::key(polygon(6, 0.5f)), Spot(0, 2.4f, -1.8f)).item(L::itemKinds[L::Items::Key1]);
    stoneI1.place("KeyLockI1", block({3.2f, 3, 0.3f}, Brass), {0, 2.4f, -2.3f}).glides({0, 3.4f, 0}).untouchable();
    View& closeI1 = stoneI1.closeUp("camSlabI1", {12, 13}, Spot(0, 5.6f, 0));
    scene["DialI1"].from(closeI1);
    scene["key1PickUp"].from(closeI1);
    left.zoom("zoomSlabI1");

    const Spot panelAt = onWay(-15, 0, 2).seenFrom(ahead(-22, 0, 34));
    Prop& stoneP1 = scene.place("PuzzleSlabP1", stele(13, 15), panelAt);
    stoneP1.untouchable();
    Prop& face = stoneP1.place("P1SlashPanel", {}, {0, 8.5f, -0.9f});
    face.untouchable();
    Prop* hintAt = nullptr;
    View& closeP1 = slasherPanel(face, {"P1", 1, L::panel1, 2, 5}, hintAt, "camSlabP1");
    stoneP1.place("P1Hint", clues::plaque(solvedFigure(L::slasherPuzzleCorrect1)).scaled(0.9f), {0, 15.9f, -0.9f})
        .untouchable();
    // The second key lies in a niche at the stone's foot, behind a plate that slides aside.
    stoneP1.decorate(box({3.4f, 2.6f, 0.4f}, theme().panel, 0.05f), {0, 1.6f, -0.85f});
    scene.place("key2PickUp", props::key(polygon(4, 0.55f)), panelAt.moved(0, 1.6f, -1.3f))
        .from(closeP1)
        .item(L::itemKinds[L::Items::Key2]);
    scene.place("KeyLockP1", block({3.4f, 2.6f, 0.3f}, Brass), panelAt.moved(0, 1.6f, -1.9f))
        .glides({0, -2.9f, 0})
        .untouchable();
    left.zoom("zoomSlabP1");
    scene.place("StoneCliff_1", cliff(50, 24, 20, 6), onWay(-70, -1, -6).yawed(80)).untouchable();
}

/// The right of the fork: the chest that both keys open, with the axe in it, and the channel with the axe's palm.
View& buildRight(Scene& scene) {
    View& right = scene.view("camRight", ahead(20, 0, 28), ahead(32, 5, 4));
    const Spot chestAt = onWay(24, 0, 8).seenFrom(ahead(20, 0, 28));
    Prop& chest = scene.place(
        "Chest", block({8, 4, 5}, theme().wood) + box({8.4f, 0.5f, 5.4f}, SeaGreen, 0.05f).at(0, 3.6f), chestAt);
    chest.untouchable();
    // Two keyholes in its front; the lid lifts on its back edge once the handle is free.
    for (const auto& [target, placed, x] :
         {std::tuple{"ChestKey1Target", "key1Placed", -2.0f}, std::tuple{"ChestKey2Target", "key2Placed", 2.0f}}) {
        chest.place(target, props::socket(polygon(6, 0.7f)), {x, 2, -2.6f});
        chest.place(placed, props::key(polygon(6, 0.5f)), Spot(x, 2, -2.9f)).untouchable();
    }
    View& closeChest = chest.closeUp("camChest", {12, 10}, Spot(0, 4, 0), 3);
    // The handle rises towards the viewer as the lid opens, and is seen to go further than its arc across the view.
    const float lidSwing = std::min(chest.fingerSwing(0.7f, 5.6f, {0, 4.3f, 2.6f}) * 0.66f, 110.0f);
    Prop& lid = chest.place("ChestTop", block({8.2f, 1.4f, 5.2f}, theme().wood) + shellMark(1.4f).at(0, 0.7f, -2.65f),
                            {0, 4.3f, 0});
    lid.swings(lidSwing, Vec3::right, {0, 0, 2.6f}).untouchable();
    Prop& grip = lid.place("ChestHandleTarget", box({3.2f, 0.7f, 0.7f}, Accent, 0.1f), {0, 0.2f, -3});
    grip.touch(0.4f);
    lid.place("HandleSegment_1", box({1, 0.5f, 0.5f}, Brass, 0.05f), {0, 0.2f, -2.8f}).untouchable();
    // A hasp over each keyhole holds the lid down; the key turned in its keyhole draws it up against the lid's face.
    for (const auto& [name, x] : {std::pair{"HandleSegment_0", 2.0f}, std::pair{"HandleSegment_2", -2.0f}})
        lid.place(name, box({0.6f, 1.2f, 0.6f}, theme().panel, 0.05f), {x, -0.4f, -2.9f})
            .slides({0, 1, 0})
            .untouchable();
    scene
        .place("Axe", box({0.4f, 4, 0.4f}, theme().wood, 0.05f) + axeHead(1.6f).at(0.2f, 1.5f),
               chestAt.moved(0, 3.8f, 0).rolled(80))
        .item(L::itemKinds[L::Items::Axe])
        .touch(0.3f);
    for (std::string_view touched : {"ChestKey1Target", "ChestKey2Target", "Axe"}) scene[touched].from(closeChest);
    grip.from(closeChest);
    right.zoom("zoomChest");

    // The palm by the channel, which two blows of the axe fell across it into a bridge to the saw's beach.
    View& bridge = scene.view("camAxeBridge", ahead(33, 0, 3), ahead(52, 7, -16));
    right.zoom("zoomAxeBridge", ahead(37, 0, 2));
    const Spot treeAt = onWay(44, 0, -10);
    Prop& stump = scene.place("AxeBridge_0", prism(8, 1.4f, 2.4f, theme().wood.shaded(0.8f)), treeAt);
    stump.untouchable();
    stump.place("AxeBridge_2", box({1, 0.8f, 0.5f}, theme().wood, 0.05f), {0, 2.2f, -1.3f})
        .glides({-0.6f, -2, -1})
        .untouchable();
    stump.place("AxeBridge_3", box({0.8f, 0.6f, 0.5f}, theme().wood, 0.05f), {0.6f, 2.4f, -1.2f})
        .glides({0.8f, -2.2f, -1.2f})
        .untouchable();
    // The trunk falls to the right, across the channel.
    Prop& trunk = stump.place("AxeBridge_1", prism(8, 1.1f, 26, theme().wood).at(0, 0), {0, 2.4f, 0});
    trunk.swings(90, Vec3::back).untouchable();
    for (int leaf = 0; leaf < 6; ++leaf)
        trunk.place(numbered("AxeLeaf_", leaf), palm(leaf, 0.25f).yawed(60 * float(leaf)), {0, 25.5f, 0})
            .swings(10, Vec3::right)
            .untouchable();
    scene.place("AxeTreeTarget", {}, treeAt.moved(0, 2.6f, -1.4f)).from(bridge).touch({3, 3, 1});
    scene.place("AxeHead", axeHead(1.6f).at(-0.8f, 0, 0), treeAt.moved(-0.4f, 2.6f, -1.6f)).untouchable();
    scene.place("AxeHaft", box({0.4f, 4, 0.4f}, theme().wood, 0.05f), treeAt.moved(-0.4f, 2.6f, -3.2f).tilted(70))
        .untouchable();
    scene.place("StoneCliff_2", cliff(50, 26, 20, 7), onWay(56, -1, 40).yawed(-80)).untouchable();
    return bridge;
}

/// The saw's beach across the channel: the second page behind a rotten post, and the walled court of the saw's temple,
/// whose door turns open with its dial; inside, the second panel, the saw's chest and the post of the third page.
View& buildSawTemple(Scene& scene, View& bridge) {
    View& beach = scene.view("camSawBeach", ahead(70, 0, -40), ahead(78, 7, -84));
    bridge.zoom("zoomSawBeach", ahead(46, 0, -12));
    scene.via("zoomSawBeach", 0, ahead(47, View::EyeHeight + 1, -8), ahead(60, 8, -12));
    scene.via("zoomSawBeach", 1, ahead(60, View::EyeHeight + 1, -14), ahead(68, 8, -40));
    // The post by the water gives way at a touch and lets the page fall out of it.
    const Spot postAt = onWay(71, 0, -54).seenFrom(ahead(70, 0, -40));
    scene.place("note2Post", box({1.2f, 6, 1.2f}, theme().wood.shaded(0.7f), 0.1f).at(0, 3), postAt).untouchable();
    scene.place("note2PostBreak", box({2.4f, 3, 0.5f}, theme().wood, 0.05f), postAt.moved(0, 3.2f, -0.9f))
        .glides({0.4f, -3, -1.4f})
        .from(beach)
        .touch(0.3f);
    scene.place("note2", props::note(), postAt.moved(0, 3.2f, -0.7f).tilted(-10)).from(beach);

    // The court: walls of pale stone round three sides and the front, the door in the front.
    constexpr float DoorZ = -84, DoorWidth = 8, DoorHeight = 12;
    const Spot front = onWay(86, 0, DoorZ);
    scene
        .place("Temple1",
               episode5::wall(14, 14, 3).at(DoorWidth / 2 + 7.2f, 0).withMirror() +
                   episode5::wall(3, 14, 30).at(DoorWidth / 2 + 14.2f - 1.5f, 0, 15).withMirror() +
                   episode5::wall(32, 14, 3).at(0, 0, 30) + shellMark(3).at(0, 16, -1.7f) +
                   block({DoorWidth + 2, 2.4f, 3.2f}, Sandstone).at(0, DoorHeight + 0.2f),
               front)
        .untouchable();
    Prop& footing = scene.place("DoorFooter2", gateway(DoorWidth + 0.4f, DoorHeight), front);
    footing.untouchable();
    Prop& door = footing.place("Door2", block({DoorWidth, DoorHeight, 1}, Sandstone));
    door.glides({0, 0.4f - DoorHeight, 0}).untouchable();
    Prop& dialPanel = door.place("PanelI2", {}, {0, 6.5f, -0.6f});
    dialPanel.untouchable();
    // The dial turns half a turn from one end to the other; the plaque over it shows the three rests in turn, each
    // lighting one light.
    dialPanel.place("DialI2", props::dial(1.8f, Vec3::forward, glyphs::arrow(Shell).scaled(1)), {0, 0, -0.1f})
        .swings(180, Vec3::forward);
    dialPanel.decorate(props::panel({5.6f, 5.6f}), {0, 0, 0.05f});
    for (const auto& [name, x] :
         {std::pair{"PanelI2dial0", -1.6f}, std::pair{"PanelI2dial1", 0.0f}, std::pair{"PanelI2dial2", 1.6f}})
        door.place(name, props::light(0.4f, Shallows), {x, 10.2f, -0.7f}).glides({0, 0, -0.3f}).untouchable();
    door.decorate(clues::plaque(clues::dial(4, 2, Shell).scaled(1.6f) +
                                glyphs::arrow(Brass).rolled(90).scaled(0.8f).at(1.7f, 0) +
                                clues::dial(4, -1, Shell).scaled(1.6f).at(3.4f, 0) +
                                glyphs::arrow(Brass).rolled(90).scaled(0.8f).at(5.1f, 0) +
                                clues::dial(4, 0, Shell).scaled(1.6f).at(6.8f, 0))
                      .scaled(0.85f),
                  {-2.4f, 2.4f, -0.6f});
    View& temple = scene.view("camSawTemple", ahead(86, 0, -70), ahead(86, 6.5f, DoorZ));
    scene["DialI2"].from(temple);
    beach.zoom("zoomSawTemple", ahead(80, 0, -64));
    scene.via("zoomSawTemple", 0, ahead(82, View::EyeHeight, -52), ahead(86, 6, DoorZ));

    // Inside: the second panel on the left, the saw's chest on the right with the post of the third page.
    const Vec3 inside = ahead(86, 0, DoorZ - 8);
    const Spot p2At = onWay(78, 0, DoorZ - 22).seenFrom(inside);
    Prop& slab = scene.place("P2Slab", stele(13, 15), p2At);
    slab.untouchable();
    Prop& face = slab.place("P2SlashPanel", {}, {0, 8.5f, -0.9f});
    face.untouchable();
    Prop* hintAt = nullptr;
    slasherPanel(face, {"P2", 1, L::panel2, 1}, hintAt, "camSlabP2");
    face.place("P2Hint", clues::plaque(solvedFigure(L::slasherPuzzleCorrect2)).scaled(0.9f), {0, 7.4f, 0})
        .untouchable();
    temple.zoom("zoomSlabP2", ahead(82, 0, DoorZ - 6));

    const Spot sawAt = onWay(94, 0, DoorZ - 20).seenFrom(inside);
    Prop& reward =
        scene.place("SawRewardSlab", block({8, 7, 3}, Sandstone) + shellMark(1.6f).at(0, 7.8f, -1.55f), sawAt);
    reward.untouchable();
    reward.decorate(block({6, 4, 0.4f}, theme().panel), {0, 3.5f, -1.4f});
    reward
        .place("SawPickUp",
               box({4.4f, 1.4f, 0.12f}, Shell.shaded(0.85f), 0.02f) +
                   box({1.2f, 1.6f, 0.5f}, theme().wood, 0.05f).at(2.6f, 0),
               {0, 3.5f, -1.9f})
        .item(L::itemKinds[L::Items::Saw])
        .touch(0.3f);
    reward
        .place("SawDoor", block({6, 4, 0.4f}, theme().wood) + glyphs::padlock(Brass).scaled(1.2f).at(0, 0, -0.25f),
               {0, 3.5f, -2.4f})
        .glides({0, 4.2f, 0})
        .untouchable();
    View& saw = reward.closeUp("camSaw", {16, 10}, Spot(3.2f, 4.8f, 0));
    scene["SawPickUp"].from(saw);
    scene.view("camSlabP2Cinema", ahead(86, 0, DoorZ - 6), ahead(94, 3.5f, DoorZ - 20));
    temple.zoom("zoomSaw", ahead(90, 0, DoorZ - 6));

    // The post of the third page beside it: two buttons, pressed three times and twice as their pips say, open its box.
    const Spot post = sawAt.moved(7, 0, 0);
    scene.place("Post", box({2.6f, 8, 2.6f}, Sandstone, 0.1f).at(0, 4) + thatchRoof(4, 4, 1.6f).at(0, 8), post)
        .untouchable();
    for (const auto& [name, pips, y] : {std::tuple{"note3Button0", 3, 6.4f}, std::tuple{"note3Button1", 2, 4.0f}}) {
        scene.decorate(props::buttonFrame(1.05f), post.moved(0, y, -1.35f));
        scene.place(name, props::button(1.05f, glyphs::pips(pips, Shell).scaled(1.1f)), post.moved(0, y, -1.4f))
            .from(saw);
    }
    Prop& box3 = scene.place("note3Door",
                             block({2.4f, 1.8f, 0.4f}, theme().wood) + props::noteSign().scaled(0.7f).at(0, 0, -0.25f),
                             post.moved(0, 2.2f, -1.5f));
    box3.swings(100, Vec3::right, {0, -0.9f, 0}).untouchable();
    scene.place("note3", props::note(), post.moved(0, 2.2f, -1.1f).tilted(80)).from(saw).touch({1.6f, 1.2f, 1});
    return beach;
}

/// The saw's palm on the beach, which the saw fells across the stream, and the road up to the waterfall beyond it.
View& buildSawTree(Scene& scene, View& beach) {
    beach.zoom("zoomSawTree", ahead(64, 0, -74));
    View& tree = scene.view("camSawTree", ahead(55, 0, -84), ahead(62, 5, -106));
    const Spot treeAt = onWay(60, 0, -102);
    Prop& stump = scene.place("SawTree_0", prism(8, 1.4f, 2.4f, theme().wood.shaded(0.8f)), treeAt);
    stump.untouchable();
    // Falls forward, over the stream.
    Prop& trunk = stump.place("SawTree_1", prism(8, 1.1f, 26, theme().wood), {0, 2.4f, 0});
    trunk.swings(90, Vec3::right).untouchable();
    for (int part = 2; part <= 7; ++part)
        trunk.place(numbered("SawTree_", part), palm(part, 0.25f).yawed(60 * float(part)), {0, 25.5f, 0})
            .swings(8, Vec3::forward)
            .untouchable();
    scene.place("sawTarget", {}, treeAt.moved(0, 3.6f, -1.4f)).from(tree).touch({3, 2, 1});
    // The saw is pushed into the trunk as it is drawn back and forth.
    Prop& pusher = scene.place("SawPusher", {}, treeAt.moved(0, 3.6f, -2.6f));
    pusher.slides({0, 0, 1.2f}).untouchable();
    pusher
        .place("SawPlaced",
               box({4.4f, 1.4f, 0.12f}, Shell.shaded(0.85f), 0.02f).at(0, 0) +
                   box({1.2f, 1.6f, 0.6f}, Accent, 0.05f).at(2.6f, 0),
               Spot(-1, 0, 0))
        .slides({2, 0, 0})
        .from(tree)
        .touch({6, 2, 2});
    return tree;
}

/// The road along the stream to the waterfall, where driftwood lies, and the broken bridge over the gully beyond it.
View& buildWaterfall(Scene& scene, View& sawTree) {
    View& road = scene.view("camWaterfallRoad", ahead(50, 0, -136), ahead(32, 6, -152));
    sawTree.zoom("zoomWaterfallRoad", ahead(59, 0, -126));
    scene.via("zoomWaterfallRoad", 0, ahead(60, View::EyeHeight + 1, -108), ahead(60, 8, -130));
    scene.via("zoomWaterfallRoad", 1, ahead(59, View::EyeHeight + 1, -124), ahead(50, 8, -140));
    scene.place("WaterfallBig", cliff(40, 34, 20, 12), onWay(96, -2, -146).yawed(-70)).untouchable();
    for (const auto& [name, x, z] :
         {std::tuple{"Waterfall2", 78.0f, -140.0f}, std::tuple{"Waterfall3", 80.0f, -148.0f}})
        scene.place(name, plate(4, 26, 0.3f, Shallows.shaded(1.1f), 0.05f), onWay(x, 2, z).yawed(-70)).untouchable();
    scene.place("NaturalStep", block({10, 1.4f, 8}, Coral), onWay(70, 0, -144)).untouchable();
    scene.unseen({"viaCliffRoad1"});
    scene.place("Cave", cliff(30, 20, 16, 14), onWay(-30, -1, -140).yawed(60)).untouchable();
    scene.place("PlankPickUp", block({1.4f, 0.4f, 9}, theme().wood), onWay(40, 0.3f, -150).yawed(30))
        .from(road)
        .item(L::itemKinds[L::Items::Plank])
        .touch(0.3f);
    const int stumps[] = {3, 4, 2, 5, 0};
    for (int i = 0; i < 5; ++i)
        scene
            .place(numbered("TreeStump_", stumps[i]), prism(7, 1.2f, 1.6f + 0.3f * float(i), theme().wood.shaded(0.8f)),
                   onWay(26 + 6 * float(i), 0, -132 - 2 * float(i % 2)))
            .untouchable();
    // The bridge over the gully lacks a plank in its middle.
    View& broken = scene.view("camBrokenBridge", ahead(10, 0, -150), ahead(8, 2, -170));
    road.zoom("zoomBrokenBridge", ahead(30, 0, -153));
    scene.via("zoomBrokenBridge", 0, ahead(36, View::EyeHeight, -146), ahead(20, 8, -152));
    scene.via("zoomBrokenBridge", 1, ahead(22, View::EyeHeight, -150), ahead(10, 6, -166));
    const Spot span = onWay(8, 0, -166);
    scene
        .place("BrokenBridge",
               block({6, 0.6f, 4}, theme().wood).at(0, 0, 5) + block({6, 0.6f, 4}, theme().wood).at(0, 0, -5) +
                   box({0.5f, 3, 0.5f}, theme().wood, 0.05f).at(3, 1.5f, 5).withMirror() +
                   box({0.5f, 3, 0.5f}, theme().wood, 0.05f).at(3, 1.5f, -5).withMirror(),
               span)
        .untouchable();
    scene.place("PlankTarget", {}, span).from(broken).touch({6, 2, 6});
    scene.place("PlankPlaced", block({6, 0.5f, 6.2f}, theme().wood.shaded(1.1f)), span).untouchable();
    return broken;
}

/// The oasis: the third panel under the palms, the drawbridge to the island, and in the cliff on the right a palm
/// before a door.
View& buildOasis(Scene& scene, View& broken) {
    View& oasis = scene.view("camOasis", ahead(-6, 0, -186), ahead(-26, 6, -206));
    broken.zoom("zoomOasis", ahead(6, 0, -180));
    const Spot p3At = onWay(-34, 0, -204).seenFrom(ahead(-26, 0, -192));
    Prop& slab = scene.place("PuzzleSlabP3", stele(13, 18), p3At);
    slab.untouchable();
    // The panel itself is the lock: solved, it rises and bares the scissors on the stone behind it.
    Prop& face = slab.place("ScissorLock1", {}, {0, 9.5f, -0.9f});
    face.glides({0, 7, 0}).untouchable();
    Prop* hintAt = nullptr;
    slasherPanel(face, {"P3", 2, L::panel3, 1, 0, 7}, hintAt, "camSlabP3");
    face.place("P3Hint", clues::plaque(solvedFigure(L::slasherPuzzleCorrect3)).scaled(0.8f), {0, 8.2f, 0})
        .untouchable();
    slab.decorate(block({4, 3, 0.3f}, theme().panel), {0, 9, -0.3f});
    slab.place("ScissorsPickUp",
               box({0.3f, 3.6f, 0.2f}, Shell.shaded(0.85f), 0.02f).rolled(15) +
                   box({0.3f, 3.6f, 0.2f}, Shell.shaded(0.85f), 0.02f).rolled(-15) +
                   disc(0.5f, 0.3f, Brass, 10).at(0, -1.6f),
               {0, 9, -0.5f})
        .from(scene.destination("zoomSlabP3"))
        .item(L::itemKinds[L::Items::Scissors])
        .touch(0.3f);
    scene.place("ScissorLock2", block({4.4f, 3.4f, 0.2f}, Brass), p3At.moved(0, 9, -0.6f))
        .glides({0, 5, 0})
        .untouchable();
    oasis.zoom("zoomSlabP3", ahead(-24, 0, -198));
    scene.via("zoomSlabP3", 0, ahead(-18, View::EyeHeight, -190), ahead(-34, 9, -204));
    return oasis;
}

View& buildSecretDoor(Scene& scene, View& oasis) {
    // The cliff on the oasis' right, and in it a door of sea-green timber with three empty sockets.
    const Spot doorAt = onWay(-62, 0, -186).facing(east);
    // The cliff is no deeper than the way through it, so that the hidden court behind it is seen whole from its way in.
    scene.place("wallDoor5", cliff(40, 26, 10, 9).at(25, 0, 3).withMirror(), doorAt).untouchable();
    Prop& footing = scene.place("DoorFooter", gateway(9, 12) + block({13, 1, 4}, Coral), doorAt);
    footing.untouchable();
    Prop& door = footing.place("SSdoor", block({8.6f, 11.6f, 1}, SeaGreen));
    door.slides({0, -11.2f, 0}).untouchable();
    for (const auto& [name, x] :
         {std::pair{"SStile0", -2.4f}, std::pair{"SStile1", 0.0f}, std::pair{"SStile2", 2.4f}}) {
        door.decorate(rim(rectangle(1.8f, 1.8f), 0.2f, 0.1f, Brass), {x, 8, -0.55f});
        door.place(name, plate(1.6f, 1.6f, 0.2f, Shallows, 0.03f) + shellMark(0.9f, Shell).at(0, 0, -0.12f),
                   {x, 8, -0.6f})
            .untouchable();
    }
    Prop& handle = door.place("SSdoorHandle", props::handle({0, -4}), {0, 4.4f, -0.7f});
    View& close = door.closeUp("camSecretDoor", {12, 14}, Spot(0, 6, 0));
    handle.from(close);
    // A palm stands before it, which the scissors cut.
    const Spot stumpAt = doorAt.moved(-5, 0, -7);
    Prop& stump = scene.place("secretTreeStump", prism(8, 1.2f, 2, theme().wood.shaded(0.8f)), stumpAt);
    stump.from(oasis).touch(0.6f);
    Prop& tree = stump.place("secretTree", prism(8, 1, 18, theme().wood), {0, 2, 0});
    tree.swings(85, Vec3::forward).from(oasis).touch(0.4f);
    for (int leaf = 0; leaf < 6; ++leaf)
        tree.place(numbered("secretTree", leaf), palm(10 + leaf, 0.25f).yawed(60 * float(leaf)), {0, 17.5f, 0})
            .swings(6, Vec3::right)
            .untouchable();
    oasis.zoom("zoomSecretDoor", ahead(-46, 0, -188));
    scene.via("zoomSecretDoor", 0, ahead(-24, View::EyeHeight, -188), ahead(-50, 8, -186));
    scene.via("zoomSecretDoor", 1, ahead(-40, View::EyeHeight, -186), ahead(-62, 6, -186));
    return close;
}

/// The drawbridge over the moat and the stone of the three risers beside it.
View& buildDrawBridge(Scene& scene, View& oasis) {
    View& view = scene.view("camDrawBridge", ahead(-6, 0, -202), ahead(-3, 5, -222));
    oasis.zoom("zoomDrawBridge", ahead(-10, 0, -205));
    const Spot base = onWay(-8, 0, -220);
    Prop& posts = scene.place("DrawBridgeBase", box({1, 8, 1}, theme().wood, 0.08f).at(4, 4).withMirror(), base);
    posts.untouchable();
    // Upright until it falls across the moat.
    Prop& deck = posts.place("DrawBridge", block({7, 16, 0.8f}, theme().wood).at(0, 8), {0, 0.4f, 0});
    deck.swings(90, Vec3::left).untouchable();
    posts.place("DrawBridgeEnd", block({8, 1, 3}, Sandstone), {0, 0, -17}).untouchable();

    // Three risers of the builders, to show two sets of heights in turn; the lights over them mark the sets.
    const Spot stoneAt = onWay(3, 0, -218).seenFrom(ahead(-6, 0, -202));
    Prop& stone = scene.place("PuzzleSlabI3", slabStone({9, 10}, 7), stoneAt);
    stone.untouchable();
    Prop& panel = stone.place("I3Panel", {}, {0, 7, -0.9f});
    panel.untouchable();
    constexpr float RiserHeight = 5, Pitch = 2.6f;
    const auto heights = [](std::span<const float> of) {
        Shape bars;
        for (std::size_t k = 0; k < of.size(); ++k)
            bars += box({0.5f, 2 * of[k], 0.05f}, Shell, 0).at(0.8f * float(k), of[k]);
        return bars;
    };
    stone.decorate(clues::plaque(heights(L::riserPuzzle1Correct1) +
                                 glyphs::arrow(Brass).rolled(90).scaled(0.6f).at(2.6f, 1) +
                                 heights(L::riserPuzzle1Correct2).at(3.6f, 0))
                       .scaled(0.9f),
                   {-2.4f, 12.6f, -0.9f});
    for (const auto& [name, x] : {std::pair{"I3Highlight0", -1.5f}, std::pair{"I3Highlight1", 1.5f}})
        stone.place(name, props::light(0.4f, Shallows), {x, 15.6f, -1}).glides({0, 0, -0.3f}).untouchable();
    for (int k = 0; k < 3; ++k) {
        const float x = Pitch * float(k - 1);
        // Five notches up the riser's slot, one for each press.
        Shape slot = plate(1.2f, RiserHeight, 0.05f, theme().panel.shaded(0.7f), 0).at(0, RiserHeight / 2);
        for (int notch = 1; notch <= 5; ++notch)
            slot += box({1.6f, 0.08f, 0.05f}, Shell.shaded(0.7f), 0).at(0, RiserHeight * 0.2f * float(notch));
        panel.decorate(slot, {x, -1.6f, 0});
        panel
            .place(numbered("I3Riser_", k), box({1, 1, RiserHeight}, Brass, 0.04f).at(0, 0, RiserHeight / 2),
                   {x, -1.6f, -0.1f})
            .orient(Vec3::forward, Vec3::up)
            .untouchable();
        Prop& frame = panel.place(numbered("I3ButtonBase_", k), props::buttonFrame(0.6f), {x, -3, 0});
        frame.untouchable();
        frame.place(numbered("I3Button_", k), props::button(0.6f, glyphs::chevron(Shell).scaled(0.4f)), {0, 0, -0.05f});
    }
    scene["I3ButtonBase_1"].place("I3Button_3", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
                                  {Pitch * 1.5f + 0.4f, 0, -0.05f});
    View& close = stone.closeUp("camSlabI3", {11, 17.5f}, Spot(0, 9.4f, 0));
    for (std::string_view button : {"I3Button_0", "I3Button_1", "I3Button_2", "I3Button_3"}) scene[button].from(close);
    view.zoom("zoomSlabI3");
    return view;
}

/// The island: the stone of the four risers and their pins, the hatch of the portal's key, and the scissors' machine at
/// the foot of the palm that stands before the portal's isle.
View& buildIsland(Scene& scene, View& drawBridge) {
    View& island = scene.view("camIsland", ahead(-8, 0, -240), ahead(-8, 6, -262));
    drawBridge.zoom("zoomIsland", ahead(-8, 0, -234));
    scene.via("zoomIsland", 0, ahead(-8, View::EyeHeight + 0.6f, -224), ahead(-8, 8, -240));

    const Spot stoneAt = onWay(-26, 0, -254).seenFrom(ahead(-8, 0, -240));
    Prop& stone = scene.place("PuzzleSlabI4", slabStone({11, 11}, 7), stoneAt);
    stone.untouchable();
    Prop& panel = stone.place("I4Panel", {}, {0, 7, -0.9f});
    panel.untouchable();
    constexpr float RiserHeight = 3, Pitch = 2.5f, RiserBase = -3.4f;
    for (int k = 0; k < 4; ++k) {
        const float x = Pitch * (float(k) - 1.5f);
        Shape slot = plate(1.1f, RiserHeight, 0.05f, theme().panel.shaded(0.7f), 0).at(0, RiserHeight / 2) +
                     glyphs::symbol(k, Shell).scaled(0.7f).at(0, RiserHeight + 0.6f, -0.05f);
        panel.decorate(slot, {x, RiserBase, 0});
        panel
            .place(numbered("I4Riser_", k), box({0.9f, 0.9f, RiserHeight}, Brass, 0.04f).at(0, 0, RiserHeight / 2),
                   {x, RiserBase, -0.1f})
            .orient(Vec3::forward, Vec3::up)
            .untouchable();
        Prop& frame = panel.place(numbered("I4ButtonBase_", k), props::buttonFrame(0.6f), {x, RiserBase - 1.3f, 0});
        frame.untouchable();
        frame.place(numbered("I4Button_", k), props::button(0.6f, glyphs::symbol(k, Shell).scaled(0.45f)),
                    {0, 0, -0.05f});
    }
    Prop& resetFrame = panel.place("I4ButtonRBase", props::buttonFrame(0.5f), {Pitch * 2.3f, RiserBase - 1.3f, 0});
    resetFrame.untouchable();
    resetFrame.place("I4ButtonReset", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
                     {0, 0, -0.05f});
    // Each pin rises for one order of the risers, which the plaque beside it shows, the first riser full on the left.
    for (int pin = 0; pin < 3; ++pin) {
        const std::array<int, 4>& order = pin == 0   ? L::I4PuzzleCorrect1
                                          : pin == 1 ? L::I4PuzzleCorrect2
                                                     : L::I4PuzzleCorrect3;
        Shape figure;
        for (int i = 0; i < 4; ++i) figure += glyphs::symbol(order[std::size_t(i)], Shell).at(1.2f * float(i), 0);
        const float y = 4.5f - 1.45f * float(pin);
        panel.decorate(clues::plaque(figure).scaled(0.55f), {-1.6f, y, 0});
        panel.decorate(rim(polygon(10, 0.5f), 0.15f, 0.1f, Brass), {2.6f, y, 0});
        panel.place(numbered("I4Pin", pin), prism(10, 0.4f, 1, Shallows).tilted(-90), {2.6f, y, 0.4f})
            .glides({0, 0, -1})
            .untouchable();
    }
    View& close = stone.closeUp("camSlabI4", {14, 15}, Spot(0, 8, 0));
    for (std::string_view button : {"I4Button_0", "I4Button_1", "I4Button_2", "I4Button_3", "I4ButtonReset"})
        scene[button].from(close);
    island.zoom("zoomSlabI4");

    // The hatch in the sand, out of which a tall pedestal rises with the portal's key. The shaft under its door is
    // dark, out of the sun's reach. The door is drawn aside first, and only then does the pedestal come up, the key on
    // it deep enough below the door until then.
    const Spot hatchAt = onWay(10, 0, -262);
    constexpr float PedestalRise = 7.4f;
    scene
        .place("Hatch",
               rim(rectangle(5, 5), 0.6f, 0.4f, Sandstone).laidFlat() +
                   plate(4.6f, 4.6f, 0.1f, shining(theme().ink.shaded(0.25f)), 0).laidFlat().at(0, 0.05f),
               hatchAt)
        .untouchable();
    scene.place("HatchDoor", block({4.6f, 0.3f, 4.6f}, theme().wood), hatchAt.moved(0, 0.2f, 0))
        .moves([](float t) { return Spot(smoothStep(0, 5, inverseLerp(0, 0.5f, t)), 0, 0); })
        .untouchable();
    Prop& pedestal = scene.place("PedastalTall", props::pedestal(5, 1.6f), hatchAt.moved(0, -PedestalRise, 0));
    pedestal.moves([](float t) { return Spot(0, smoothStep(0, PedestalRise, inverseLerp(0.45f, 1, t)), 0); })
        .untouchable();
    View& keyView = scene.view("camPortalKey", ahead(8, 0, -248), ahead(10, 4, -262));
    pedestal.place("PortalKeyPickUp", props::portalKey(), Spot(0, 5.8f, 0).tilted(-30))
        .from(keyView)
        .item(L::itemKinds[L::Items::PortalKey]);
    island.zoom("zoomPortalKey", ahead(5, 0, -250));
    return island;
}

/// The palm before the portal's isle, with the scissors' machine at its foot, and the portal beyond the gap.
void buildPortal(Scene& scene, View& island) {
    View& view = scene.view("camScissorTree", ahead(-8, 0, -264), ahead(-8, 4, -280));
    island.zoom("zoomScissorTree", ahead(-8, 0, -256));
    const Spot treeAt = onWay(-14, 0, -280);
    Prop& stump = scene.place("ScissorTree_0", prism(8, 1.4f, 2.4f, theme().wood.shaded(0.8f)), treeAt);
    stump.untouchable();
    // Falls ahead, across the gap to the portal's isle.
    Prop& trunk = stump.place("ScissorTree_1", prism(8, 1.1f, 26, theme().wood), {0, 2.4f, 0});
    trunk.swings(90, Vec3::right).untouchable();
    for (int part = 2; part <= 7; ++part)
        trunk.place(numbered("ScissorTree_", part), palm(20 + part, 0.25f).yawed(60 * float(part)), {0, 25.5f, 0})
            .swings(8, Vec3::forward)
            .untouchable();
    // The machine: a gear on a frame, which the button runs down and up; the scissors set on it cut the trunk.
    const Spot machineAt = onWay(-8, 0, -276).seenFrom(ahead(-8, 0, -264));
    Prop& machine = scene.place(
        "ScissorMachine", block({6, 2, 3}, SeaGreen) + box({0.6f, 6, 0.6f}, Brass, 0.05f).at(2.6f, 4).withMirror(),
        machineAt);
    machine.untouchable();
    Prop& gear = machine.place("ScissorsGear", props::dial(2, Vec3::forward).shape, {0, 5, -0.4f});
    gear.swings(180, Vec3::forward).from(view).touch(0.4f);
    gear.place("ScissorsPlaced",
               box({0.3f, 3.6f, 0.2f}, Shell.shaded(0.85f), 0.02f).rolled(15) +
                   box({0.3f, 3.6f, 0.2f}, Shell.shaded(0.85f), 0.02f).rolled(-15),
               {0, 1.6f, -0.6f})
        .untouchable();
    machine.place("ScissorsBottom", box({4, 0.6f, 0.8f}, Brass, 0.05f), {0, 2.4f, -1.6f})
        .slides({0, 1, 0})
        .untouchable();
    machine.decorate(props::buttonFrame(0.6f), {-2, 1.2f, -1.55f});
    machine.place("ScissorsButton", props::button(0.6f, glyphs::triangle(Shell).scaled(0.4f)), {-2, 1.2f, -1.6f})
        .from(view);

    View& portalView = scene.view("camPortal", ahead(-8, 0, -300), ahead(-8, 8, -322));
    view.zoom("zoomPortal", ahead(-10, 0, -290));
    scene.via("zoomPortal", 0, ahead(-12, View::EyeHeight + 1, -282), ahead(-12, 8, -296));
    scene.via("zoomPortal", 1, ahead(-10, View::EyeHeight, -294), ahead(-8, 8, -322));
    episode5::portal(portalView, onWay(-8, 0, -322));
}

/// The hidden court behind the secret door: nine rotators on four frames and the big door, the lever before five
/// lockers, and behind the big door the secret portal.
void buildSecretCourt(Scene& scene, View& door) {
    const Vec3 crossEye = ahead(-78, 0, -186);
    View& cross = scene.view("camSecretCross", crossEye, ahead(-100, 7, -186));
    door.zoom("zoomSecretCross", ahead(-70, 0, -186));
    scene.decorate(cliff(120, 30, 16, 30), onWay(-136, -1, -188).facing(east));
    // The court's stones stand in an arc before the way in, all within a turn of its view: `angle` degrees to the
    // left of straight ahead, `distance` out, each facing the way in.
    const auto around = [crossEye](float angle, float distance) {
        const float turn = radians(angle);
        return onWay(-78 - distance * maths::cos(turn), 0, -186 + distance * maths::sin(turn)).seenFrom(crossEye);
    };
    // The code of the rotators, on a low stone before the way in: each dial's hand at its stop of eight.
    Shape code;
    for (int i = 0; i < 9; ++i)
        code += clues::dial(8, float(L::SecretPuzzleCorrect[i]), Shell).at(1.1f * float(i % 3), -1.1f * float(i / 3));
    scene.decorate(stele(6, 6.4f) + clues::plaque(code).scaled(1.2f).at(-1.2f, 4.4f, -0.8f),
                   around(-20, 13).tilted(55));

    const auto rotatorFrame = [&](std::string_view frameName, std::string_view camera,
                                  std::initializer_list<int> rotators, const Spot& at, std::string_view zoom) {
        Prop& frame = scene.place(frameName, stele(float(rotators.size()) * 3.6f + 2, 9), at);
        frame.untouchable();
        View& close = frame.closeUp(camera, {float(rotators.size()) * 3.6f + 3, 8}, Spot(0, 5, 0));
        float x = -1.8f * float(rotators.size() - 1);
        for (const int rotator : rotators) {
            frame.decorate(clues::ticks(8, 1.7f, Shell), {x, 5, -0.85f});
            frame.place(numbered("secretRotator", rotator), props::dial(1.4f, Vec3::forward), Spot(x, 5, -0.9f))
                .orient(Vec3::forward, towardsViewer)
                .from(close);
            x += 3.6f;
        }
        cross.zoom(zoom);
        return &close;
    };
    rotatorFrame("rotatorFrame0", "camSecret0", {0, 1, 2}, around(40, 40), "zoomSecret0");
    rotatorFrame("rotatorFrame1", "camSecret1", {3, 5, 6}, around(19, 40), "zoomSecret1");
    rotatorFrame("rotatorFrame2", "camSecret3", {7, 8}, around(-21, 40), "zoomSecret3");
    scene.place("rotatorFrame3", stele(4, 3), around(0, 50)).untouchable();

    // The lever before the five lockers, which rise one by one as it is pulled.
    const Spot leverAt = around(0, 40);
    Prop& frame = scene.place("LeverFrame", block({5, 6, 1.6f}, Sandstone), leverAt);
    frame.untouchable();
    View& leverView = frame.closeUp("camSecret2", {14, 14}, Spot(0, 5, 0));
    Prop& base = frame.place("Lever_base", {}, {0, 3, -0.9f});
    base.untouchable();
    const float swing = std::min(base.fingerSwing(0.7f, 4, {}), 80.0f);
    base.place("Lever", props::leverArm(4) + props::leverGrip().at(0, 4), Spot(0, 0, 0).rolled(-swing / 2))
        .swings(swing, towardsViewer)
        .from(leverView)
        .touchShape();
    for (int i = 0; i < 5; ++i)
        scene.place(numbered("secretLocker", i), block({2, 3, 2}, Brass), leverAt.moved(-5 + 2.5f * float(i), 7, 2))
            .glides({0, 4, 0})
            .untouchable();
    cross.zoom("zoomSecret2");

    // The big door, with the fifth rotator on it, and the secret portal behind.
    const Spot bigAt = around(-39, 40);
    Prop& big =
        scene.place("doorBigNote3", block({12, 16, 1.2f}, SeaGreen) + shellMark(3, Brass).at(0, 13, -0.65f), bigAt);
    big.glides({0, 15.6f, 0}).untouchable();
    big.decorate(clues::ticks(8, 1.7f, Shell), {0, 7, -0.65f});
    big.place("secretRotator4", props::dial(1.4f, Vec3::forward), Spot(0, 7, -0.7f))
        .orient(Vec3::forward, towardsViewer);
    View& bigView = big.closeUp("camSecret4", {16, 18}, Spot(0, 8, 0));
    scene["secretRotator4"].from(bigView);
    cross.zoom("zoomSecret4");
    Prop& secret = scene.place("PortalSecret", props::portalGate().scaled(0.6f), bigAt.moved(0, 0, 8));
    secret.from(bigView).touch(0.4f);
    secret.place("PortalEnergySecret", props::portalEnergy().scaled(0.6f)).untouchable();
}

} // namespace

template <>
void buildLevelScene<147>() {
    Scene scene(147, Level147::bindings, Level147::zooms, fog);
    buildLand(scene);
    buildBeach(scene);
    buildLeft(scene);
    View& bridge = buildRight(scene);
    View& beach = buildSawTemple(scene, bridge);
    View& sawTree = buildSawTree(scene, beach);
    View& broken = buildWaterfall(scene, sawTree);
    View& oasis = buildOasis(scene, broken);
    View& secretDoor = buildSecretDoor(scene, oasis);
    View& drawBridge = buildDrawBridge(scene, oasis);
    View& island = buildIsland(scene, drawBridge);
    buildPortal(scene, island);
    buildSecretCourt(scene, secretDoor);
    for (const auto& [name, at] :
         {std::pair{"barrel21", onWay(-20, 0, -178)}, std::pair{"barrel22", onWay(-23, 0, -176)},
          std::pair{"barrel23", onWay(12, 0, -248)}, std::pair{"barrel24", onWay(15, 0, -245)}})
        props::barrel(scene, name, at).untouchable();
    scene.finish();
}

} // namespace tolvane
