#include "levels/episode4/117/Level117.h"
#include "levels/episode4/117/Scene117.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"

// The memory panels of the tower's upper floors. Each is a board of dark timber: a row of tiles in their niches, each
// behind a door that rises while the lever's sequence plays and a tile is lit; under them the buttons, each marked
// with the sign of a tile; and the lever on the board's right.
namespace tolvane::tower117 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float WidePitch = 2.2f, NarrowPitch = 1.9f, TileSize = 1.6f, TileRow = 1.6f, ButtonRow = -1.8f, DoorRise = 2;
constexpr float LeverRow = -4.9f, BoardHeight = 14, BoardMiddle = 0.4f, ScoreRow = 5.7f;
/// How high the boards stand over their floors, so that their feet are on them.
constexpr float BoardY = 7.2f;
/// The top panel's bar runs under its buttons, between them and the lever's strip.
constexpr float BarRow = -3.55f;

/// The sign of tile k of a panel: its own symbol, so that each tile and the buttons that answer it look alike.
Shape mark(int tile, Paint paint = theme().ink) {
    return glyphs::symbol(tile, paint).scaled(0.9f);
}

struct Panel {
    std::string_view root;   ///< The board, bound under its platform where it has one.
    std::string_view suffix; ///< Of its parts' names: "R", "L" or "Top".
    std::string_view leverPanel, lever;
    std::string_view camera;
    int tiles;
    std::span<const int> buttonMarks; ///< The tile whose sign each button carries; empty for the tiles' own order.
    std::span<const int> hint;        ///< The tiles that the lever lights, in their order.
};

/// The panel's score along its top, as the builders cut it for whoever forgets: a roundel for each step of the lever's
/// sequence, from the left, with the sign of the tile that lights at that step and the step's number under it, and
/// arrows between them.
Shape score(std::span<const int> hint, float width, float size) {
    const float Pitch = 2.1f * size;
    Shape strip = plate(rectangle(width - 1, 2.6f), 0.25f, Lacquer.shaded(0.6f));
    const float first = -float(hint.size() - 1) / 2 * Pitch;
    for (std::size_t step = 0; step < hint.size(); ++step) {
        const float x = first + float(step) * Pitch;
        strip += disc(0.7f * size, 0.15f, theme().panel).at(x, 0.25f, -0.25f) +
                 rim(polygon(20, 0.7f * size), 0.12f, 0.2f, Gold).at(x, 0.25f, -0.25f) +
                 mark(hint[step], Gold).scaled(0.8f * size).at(x, 0.25f, -0.42f) +
                 glyphs::numeral(int(step) + 1, Gold).scaled(0.5f).at(x, -0.95f, -0.3f);
        if (step + 1 < hint.size())
            strip += glyphs::arrow(Gold).rolled(90).scaled(0.4f * size).at(x + Pitch / 2, 0.25f, -0.3f);
    }
    return strip;
}

View& buildPanel(Place& on, const Panel& panel, const Spot& at) {
    // The long panel packs its tiles closer, so that its close-up stands clear of the cabin.
    const float TilePitch = panel.tiles > 4 ? NarrowPitch : WidePitch;
    const float width = float(panel.tiles) * TilePitch + 2;
    // The board reaches below its buttons to the lever's strip.
    Prop& board = on.place(panel.root, props::panel({width, BoardHeight}).at(0, BoardMiddle), at);
    board.untouchable();
    View& view = board.closeUp(panel.camera, {width + 4, BoardHeight + 3}, {0, BoardMiddle + 0.5f, 0});
    // The long panel is seen from further off, and its score is cut larger.
    board.decorate(score(panel.hint, width, panel.tiles > 4 ? 1.3f : 1), {0, ScoreRow, -0.05f});
    const auto across = [&](int k) { return (float(k) - float(panel.tiles - 1) / 2) * TilePitch; };
    const std::string suffix(panel.suffix);
    for (int k = 0; k < panel.tiles; ++k) {
        // A lit tile comes forward in its niche, its sign pale on it.
        board
            .place(numbered("MemoryTile" + suffix + "_", k),
                   plate(rectangle(TileSize, TileSize), 0.3f, Gold) + mark(k, theme().panel).at(0, 0, -0.35f),
                   {across(k), TileRow, -0.1f})
            .slides({0, 0, -0.5f})
            .untouchable();
        board
            .place(numbered("MemoryDoor" + suffix + "_", k),
                   plate(rectangle(TileSize + 0.3f, TileSize + 0.3f), 0.2f, Lacquer), {across(k), TileRow, -0.9f})
            .glides({0, DoorRise, 0})
            .untouchable();
    }
    Prop& buttons = board.place("MemoryPanel" + suffix, plate(rectangle(width - 1, 2.6f), 0.3f, theme().trim),
                                {0, ButtonRow, -0.2f});
    buttons.untouchable();
    for (int n = 0; n < panel.tiles; ++n) {
        const int sign = panel.buttonMarks.empty() ? n : panel.buttonMarks[std::size_t(n)];
        buttons
            .place(numbered("MemoryButton" + suffix + "_", n), props::button(0.75f, mark(sign)), {across(n), 0, -0.4f})
            .from(view);
    }
    // The lever's strip under the buttons: its handle is drawn from the left to the right to play the sequence.
    Prop& leverPanel =
        board.place(panel.leverPanel, plate(rectangle(width - 1, 1.8f), 0.3f, theme().trim), {0, LeverRow, -0.2f});
    leverPanel.untouchable();
    slider(leverPanel, board, panel.lever, {-width / 2 + 1.5f, 0, -0.35f}, Vec3::right, view);
    return view;
}

} // namespace

void buildMemoryPanels(Scene& scene, const Spot& firstFloor, const Spot& secondFloor) {
    const std::span<const int> ownOrder;
    View& right = buildPanel(scene,
                             {"MemoryPuzzleR", "R", "MemoryLeverPanelR", "MemoryLeverR", "camMemoryR", 4, ownOrder,
                              Level117::memoryFirstPuzzleHint},
                             firstFloor.moved(14, BoardY, 0).yawed(90));
    (void)right;
    Prop& platformL =
        scene.place("MemoryPuzzlePlatformL", block({28, 0.6f, 4}, theme().stone), firstFloor.moved(0, 0, 16));
    platformL.untouchable();
    View& left = buildPanel(platformL,
                            {"MemoryPuzzleL", "L", "MemoryLeverPanelL", "MemoryLeverL", "camMemoryL", 9, ownOrder,
                             Level117::memorySecondPuzzleHint},
                            {0, BoardY, 0});
    // The left panel is barred until the right one is solved; the board then slides aside and bares the second gear.
    scene["MemoryPuzzleL"].slides({-30, 0, 0});
    platformL.place("MemoryPuzzleLock", box({26, 1, 1}, Bronze), {0, BoardY + 0.15f, -2})
        .slides({0, 9, 0})
        .untouchable();
    platformL.place("MemoryTileL", plate(rectangle(3, 3), 0.2f, theme().panel), {0, BoardY - 0.6f, 1.5f}).untouchable();
    platformL.place("GearPickUp_2", gear(1.4f, 10), {0, BoardY - 1, 1})
        .from(left)
        .item(Level117::itemKinds[Level117::Items::GearTwo])
        .touch(0.4f);
    scene.view("camMemoryAction", firstFloor.moved(6, 0, -4).position, firstFloor.moved(0, 6, 16).position);

    Prop& platformTop = scene.place("MemoryPuzzleTop_platform", block({14, 0.6f, 4}, theme().stone), secondFloor);
    platformTop.untouchable();
    View& top = buildPanel(platformTop,
                           {"MemoryPuzzleTop", "Top", "MemoryLeverPanel3", "MemoryLever3", "camMemoryTop", 4,
                            Level117::memoryTopButtonMarks, Level117::memoryThirdPuzzleHint},
                           {0, BoardY, 0});
    scene["MemoryPuzzleTop"].slides({26, 0, 0});
    // The key's base stands at the end of a bolt that runs under the buttons, in sight of them, and holds them until
    // the key is in; then the bolt is drawn aside.
    Prop& unlock =
        platformTop.place("MemoryPuzzleTopUnlock", box({9, 0.6f, 0.6f}, Bronze), {-0.5f, BoardY + BarRow, -1.4f});
    unlock.slides({22, 0, 0}).untouchable();
    Prop& base = unlock.place("keyBase", props::socket(polygon(4, 0.6f)), {4.5f, 0, -0.4f});
    base.from(top);
    base.place("keyPlaced", props::key(polygon(4, 0.6f)).shape, {0, 0, -0.2f}).untouchable();
    platformTop.place("GearPickUp_3", gear(1.4f, 10), {0, BoardY - 1, 1})
        .from(top)
        .item(Level117::itemKinds[Level117::Items::GearThree])
        .touch(0.4f);
}

} // namespace tolvane::tower117
