#include "levels/episode5/159/Scene159.h"

#include "scenery/Accent.h"
#include "scenery/Reveal.h"

#include <algorithm>
#include <string>

namespace tolvane::scene159 {
namespace {

using L = Level159;

/// The islands lie one behind the other south of the landing, a ferry's crossing apart.
constexpr float Crossing = 70, FerryRun = 30;

Vec3 islandAt(int island) {
    return Landing + Vec3{0, 0, -Crossing * float(island - 1)};
}

Shape isleLand(float width, float depth) {
    return taperedBlock({width, 2.4f, depth}, 0.96f, Sandstone, 0.3f).at(0, -2.4f) +
           taperedBlock({width + 4, 4, depth + 4}, 0.9f, Coral, 0.4f).at(0, -6.2f);
}

/// The figure of the cells to light, as the grid stands, a dot for each cell and a full one for those to light.
Shape cellFigure(int columns, int rows, std::span<const int> lit) {
    Shape figure =
        plate(rectangle(1.1f * float(columns) + 0.8f, 1.1f * float(rows) + 0.8f), 0.1f, theme().panel, 0.05f);
    for (int c = 0; c < columns * rows; ++c) {
        const Vec3 at{1.1f * (float(c % columns) - float(columns - 1) / 2),
                      1.1f * (float(rows - 1) / 2 - float(c / columns)), -0.08f};
        const bool on = std::ranges::find(lit, c) != lit.end();
        figure += on ? disc(0.4f, 0.06f, Brass, 14).at(at) : ring(0.3f, 0.4f, 0.06f, Shell, 14).at(at);
    }
    return figure;
}

/// A cell of a grid with tiles answers as the tile that lies over it while that tile can be taken: what the finger
/// finds through a tile's frame is that tile. While no tile can be taken, the cell under it takes its own touches
/// again. Like the scene's other behaviours it cannot be copied, so that the level on which hints play follows its
/// recording.
class CellsUnderTiles : public Component {
public:
    CellsUnderTiles(const ElementList& cells, const ElementList& tiles, const std::vector<int>& cellOfTile)
        : cells(cells), tiles(tiles), cellOfTile(cellOfTile) {}
    CellsUnderTiles(const CellsUnderTiles&) = delete;

    void onLateFrame() override {
        for (std::size_t t = 0; t < tiles.size() && t < cellOfTile.size(); ++t) {
            const int cell = cellOfTile[t];
            if (cell < 0 || std::size_t(cell) >= cells.size() || !cells[std::size_t(cell)] || !tiles[t]) continue;
            const std::string_view own = std::string_view(tiles[t]->name).substr(tiles[t]->name.rfind('.') + 1);
            std::string& forward = cells[std::size_t(cell)]->forwardId;
            if (forward != own) forward = own;
        }
    }

private:
    const ElementList& cells;
    const ElementList& tiles;
    const std::vector<int>& cellOfTile;
};

/// A light grid of an island: the cells, the tiles over them (a frame on each cell, the blockers solid), the reset, the
/// lock and its crank.
void buildIslandGrid(Scene& scene, View& from, int number, const Spot& at, int columns, std::span<const int> correct,
                     std::string_view slabName, std::string_view hintName) {
    const std::string id = "F" + std::to_string(number);
    slab(scene, slabName, {14, 12, 1.4f}, at);
    Prop& frame =
        scene.place(id + "Frame", props::panel({2.2f * float(columns) + 1, 9.8f}), at.moved(-1.6f, 7.6f, -0.8f));
    // The board's local y points into it, so that a tile on its way to another cell rises off it over the others.
    // Three hundred to a unit lifts an exchanged tile high enough over the others to clear them all the way, even over
    // the last cell before it lands, where its lift is almost spent.
    frame.orient(Vec3::up, -towardsViewer).unit(300).untouchable();
    View& close = frame.closeUp("cam" + id, {2.2f * float(columns) + 9, 13}, Spot(1, -1.4f, 0));
    from.zoom("zoom" + id, at.moved(0, 0.3f, -4).position);
    const ElementList& cells = number == 1 ? L::F1HighlightList : number == 2 ? L::F2HighlightList : L::F3HighlightList;
    constexpr float Pitch = 2.2f;
    const auto cellAt = [columns](int c) {
        return Vec3{Pitch * (float(c % columns) - float(columns - 1) / 2), Pitch * (1.5f - float(c / columns)), -0.1f};
    };
    for (int c = 0; c < columns * L::IslandRows; ++c) {
        frame.place(numbered(id + "Highlight", c, 2), lens(0.8f), Spot(cellAt(c))).from(close).touch({2, 2, 0.6f});
        glowsWhen(frame, numbered(id + "Lit", c, 2), 0.75f, Spot(cellAt(c)).moved(0, 0, -0.25f), litAt(cells, c),
                  Color::hex(0xfff0b0));
        if (number == 1) continue;
        const bool blocker = number == 2 ? c == L::F2Blocker : c == L::F3Blockers[0] || c == L::F3Blockers[1];
        const Shape tile = blocker ? box({1.9f, 1.9f, 0.4f}, Accent, 0.08f) + shellMark(1.2f, Brass).at(0, 0, -0.22f)
                                   : rim(rectangle(1.9f, 1.9f), 0.22f, 0.16f, Accent);
        frame.place(numbered(id + "Tile", c, 2), tile, Spot(cellAt(c)).moved(0, 0, -0.4f))
            .from(close)
            .touch({2, 2, 0.6f});
    }
    if (number == 2) frame.object().add<CellsUnderTiles>(L::F2HighlightList, L::F2TileList, L::F2PuzzleCurrent);
    if (number == 3) frame.object().add<CellsUnderTiles>(L::F3HighlightList, L::F3TileList, L::F3PuzzleCurrent);
    const Vec3 resetAt{Pitch * float(columns) / 2 + 1.4f, -3.3f, -0.1f};
    frame.decorate(props::buttonFrame(0.55f), resetAt);
    Prop& resetFrame = scene.place(id + "ResetFrame", {}, frame.world(Spot(resetAt)));
    resetFrame.untouchable();
    resetFrame
        .place(id + "Reset", props::button(0.55f, glyphs::turnArrow(false, Shell).scaled(0.5f)), Spot(0, 0, -0.05f))
        .from(close);
    // The figure of the cells to light, on the slab beside the grid, or on its rock.
    const Spot figureAt = at.moved(5.6f, 8.6f, -0.8f);
    if (hintName.empty()) {
        scene.decorate(cellFigure(columns, L::IslandRows, correct).scaled(0.7f), figureAt);
    } else {
        Prop& rock = scene.place(std::string(hintName) + "Rock", taperedBlock({5.6f, 7, 1.6f}, 0.9f, Sandstone, 0.2f),
                                 at.moved(5.8f, 1.2f, 0));
        rock.untouchable();
        rock.place(hintName, cellFigure(columns, L::IslandRows, correct).scaled(0.7f), Spot(0, 4.6f, -0.85f))
            .untouchable();
    }
    // The crank behind its little brass door, beside the slab, the door's top below the grid's last row, which the
    // tiles sweep as they lift to trade cells.
    const std::string handle = "Handle" + id + "Pickup";
    scene
        .place(handle, rod({0, 0, 0}, {0, 2.4f, 0}, 0.25f, Brass, 8) + ball(0.45f, SeaGreen, 1).at(0, 2.4f),
               at.moved(-7, 2, -0.9f).rolled(80))
        .from(close)
        .touch(0.1f)
        .item(L::itemKinds[number == 1   ? L::Items::HandleF1
                           : number == 2 ? L::Items::HandleF2
                                         : L::Items::HandleF3]);
    scene.place("handle" + id + "Lock", block({3.4f, 2.6f, 0.4f}, Brass), at.moved(-7, 0.4f, -1.4f))
        .glides({0, -3, 0})
        .untouchable();
}

/// Each island's frame: z runs south from where the ferry from the north lands, x to the right of one who steps off.
Spot isle(int island) {
    return Spot(islandAt(island)).facing(south);
}

/// A ferry at the south shore of its island, its wheel at the stern, and the view from its deck.
void buildFerry(Scene& scene, View& from, int number, View*& deck) {
    const std::string id = std::to_string(number);
    const Spot at = isle(number).moved(0, Water + 1, 40);
    Prop& boat = scene.place("Ferry" + id, ferry(16, 7), at);
    boat.glides({0, 0, FerryRun}).untouchable();
    from.zoomArea("zoomFerry" + id, at.moved(0, 3, 0), {7, 5, 16});
    Prop& wheel = boat.place("SpinnerWheelF" + id, props::socket(polygon(16, 1.6f)), Spot(0, 5, -5).tilted(-40));
    deck = &scene.view("camFerry" + id, boat.world(Spot(0, 8.4f, -13)).position, boat.world(Spot(0, 3, 12)).position);
    wheel.from(*deck).touch({4, 4, 1});
    const std::string crank = "HandleF" + id + "Placed";
    wheel.place(crank, props::dial(1.6f, towardsViewer, ball(0.4f, Accent, 1).at(1.1f, 0, -0.5f)), Spot(0, 0, -0.3f))
        .orient(Vec3::up, towardsViewer)
        .from(*deck)
        .touchUpright({3.8f, 3.8f, 1});
}

void buildFerryIsles(Scene& scene) {
    View* previous = nullptr;
    for (int island = 1; island <= 4; ++island) {
        const Spot base = isle(island);
        scene.decorate(isleLand(44, 40), base.moved(0, 0, 16));
        const Vec3 eye = base.moved(0, 0, 2).position;
        const std::string name = island == 1 ? "camFerry" : "camFerryIsland" + std::to_string(island);
        View& view = scene.view(name, eye, base.moved(-4, 5, 24).position);
        if (previous) previous->zoom("zoomFerryIsland" + std::to_string(island), base.moved(0, 0.3f, 5).position);
        for (const float x : {-16.0f, 17.0f}) scene.decorate(palm(island + int(x)), base.moved(x, 0, 30));
        if (island == 1) {
            scene.place("Dock", jetty(8, 12, 4), base.moved(0, 0.2f, 36)).untouchable();
            scene.place("TeleportFerry1", ring(4, 5, 0.6f, Brass, 24).laidFlat(), base.moved(8, 0.3f, 4)).untouchable();
            scene.place("PuzzleSlabF1", {}, base).untouchable();
        }
        if (island == 4) {
            // The last island: the blue crystal on its pedestal, and the pad home.
            View& close = scene.view("camCrystalBlue", base.moved(0, 0, 8).position, base.moved(0, 3, 20).position);
            view.zoom("zoomCrystalBlue", base.moved(-1, 0.3f, 18).position);
            scene.decorate(taperedBlock({3, 2.4f, 3}, 0.85f, Sandstone, 0.2f), base.moved(0, 0, 20));
            crystalOn(scene, "CrystalBluePickup", Color::hex(0x3f8cff), base.moved(0, 2.4f, 20))
                .from(close)
                .item(L::itemKinds[L::Items::CrystalBlue])
                .touch(0.3f);
            scene.place("TeleportFerry2", ring(3, 4, 0.6f, Brass, 24).laidFlat(), base.moved(-9, 0.3f, 25))
                .untouchable();
            padMark(scene, "zoomFerryReturn", base.moved(-9, 0.5f, 25).tilted(90), 2).from(view).touch({5, 5, 1});
            break;
        }
        const int columns = island == 3 ? L::F3Width : L::F2Width;
        const std::span<const int> correct = island == 1   ? std::span<const int>(L::F1PuzzleCorrect)
                                             : island == 2 ? std::span<const int>(L::F2PuzzleCorrect)
                                                           : std::span<const int>(L::F3PuzzleCorrect);
        buildIslandGrid(scene, view, island, base.moved(-9, 0, 22).seenFrom(eye), columns, correct,
                        island == 2 ? "PuzzleSlabF2" : "", island == 3 ? "F3Hint" : "");
        View* deck = nullptr;
        buildFerry(scene, view, island, deck);
        previous = deck;
    }
}

} // namespace

Prop& crystalOn(Place& on, std::string_view name, Color color, const Spot& at) {
    return on.place(name, prism(6, 0.7f, 2.2f, shining(color)) + cone(6, 0.7f, 0, 0.8f, shining(color)).at(0, 2.2f),
                    at);
}

void buildFerries(Scene& scene) {
    buildFerryIsles(scene);
}

} // namespace tolvane::scene159
