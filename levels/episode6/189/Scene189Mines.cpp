#include "levels/episode6/189/Scene189.h"
#include "scenery/world/Weathering.h"

// Side B of the planet: three counting boards along a track that runs into a mine.
namespace tolvane::scene189 {
namespace {

using namespace solids;

constexpr Vec3 Crossing{10, 0, 58}, Adit{16, 0, 128};
constexpr float BoardCentre = 11.6f, BoardHeight = 14.4f;
/// Across a board: the rows between their two number pillars, and the wanted numbers beside it.
constexpr float RowsX = -1, NumberReach = 2.95f, HintX = 4.35f;
constexpr float NumberTravel = 5.2f, RowWidth = 3;
/// How deep a locked board's pillars lie within it, and how deep the hollow is that holds them.
constexpr float LockDepth = 1, HollowDepth = 1.2f;
/// The number pillars' sheaths: their outer width, and the width of the shaft within.
constexpr float SheathWidth = 1.45f, ShaftWidth = 1.16f;

struct Board {
    std::string name;
    std::span<const int> wanted;
    int rows() const { return int(wanted.size()); }
    /// The rows slide past the window by one less than their number.
    float pitch() const { return std::min(2.2f, (BoardHeight - 0.9f) / float(2 * rows() - 1)); }
    /// Where a locked board's pillars come out of its face, round the face's middle: the row bar behind the window,
    /// and for each number pillar its grip and the bar below it, which runs up its sheath's shaft.
    std::vector<Rect> openings() const {
        const float travel = pitch() * float(rows() - 1), barTop = pitch() / 2 + 0.1f, gripTop = 0.65f;
        std::vector<Rect> rects{{-RowWidth / 2 - 0.1f, -travel - barTop, RowWidth + 0.2f, travel + 2 * barTop}};
        for (const float x : {-NumberReach, NumberReach}) {
            rects.push_back({x - 0.76f, -gripTop, 1.52f, 2 * gripTop});
            rects.push_back({x - ShaftWidth / 2 + 0.02f, -5.9f, ShaftWidth - 0.04f, 5.9f - gripTop});
        }
        return rects;
    }
};

Shape wantedNumbers(const Board& board) {
    constexpr float Pitch = 1.3f;
    Shape shape = props::panel({1.4f, Pitch * float(board.rows()) + 0.3f});
    for (int row = 0; row < board.rows(); ++row)
        shape += glyphs::numeral(board.wanted[row], shining(theme().ink))
                     .scaled(0.9f)
                     .at(Spot(gridCell(row, 1, board.rows(), {0, Pitch})));
    return shape;
}

/// A face whose pillars lie locked within the table has openings, and a hollow behind them in the table's stone.
Shape lockedFace(const Board& board) {
    const std::vector<Rect> openings = board.openings();
    Shape shape = props::piercedPanel({8, BoardHeight}, openings);
    for (const Rect& opening : openings)
        shape += plate(opening.width, opening.height, 0.02f, theme().panel.shaded(0.5f), 0)
                     .at(opening.center().x, opening.center().y, HollowDepth);
    // The track up which the row bar slides, above its opening.
    const float trackFrom = openings[0].max().y, trackTo = BoardHeight / 2 - 0.3f;
    shape += plate(openings[0].width, trackTo - trackFrom, 0.02f, theme().panel.shaded(0.45f), 0)
                 .at(0, (trackFrom + trackTo) / 2);
    return shape;
}

/// The table, with its face and its view.
Prop& buildTable(View& cross, const Board& board, const Spot& spot, bool locked = false) {
    const Shape post = block({0.9f, 20, 3.4f}, theme().wood).at(4.9f, 0, 1.5f);
    // The stone behind a locked face is hollowed where its pillars wait, down to the hollow's dark back.
    constexpr float StoneWidth = 9, StoneHeight = 19.2f, StoneFront = 0.2f, StoneDepth = 2.4f, Squeeze = 0.94f;
    Shape stone = block({StoneWidth, StoneHeight, StoneDepth}, theme().stone).at(0, 0, StoneFront + StoneDepth / 2);
    if (locked) {
        const float behind = StoneFront + StoneDepth - HollowDepth;
        stone = block({StoneWidth, StoneHeight, behind}, theme().stone).at(0, 0, HollowDepth + behind / 2);
        std::vector<Rect> openings = board.openings();
        for (Rect& opening : openings) {
            opening.x = (opening.x + RowsX) / Squeeze - RowsX + 0.2f;
            opening.width /= Squeeze;
            opening.y += BoardCentre - StoneHeight / 2;
        }
        stone += piercedPlate({StoneWidth, StoneHeight}, openings, HollowDepth - StoneFront, theme().stone)
                     .at(0, StoneHeight / 2, HollowDepth);
    }
    const Shape body = block({13.5f, 1, 6}, theme().rock).at(0, 0, 1) +
                       block({12, 4.2f, 4}, theme().stone).at(0, 0, 1.2f) +
                       (post.withMirror() + block({12, 1.1f, 4}, theme().wood).at(0, 19.2f, 1.5f) + stone +
                        buildings::lantern().scaled(0.8f).at(0, 20.3f, 1.5f))
                           .at(RowsX - 0.2f, 0)
                           .scaled({Squeeze, 1, 1});
    Prop& table = cross.place("Table" + board.name, body, spot);
    table.closeUp("cam" + board.name, {12.4f, BoardHeight + 1}, {0.75f, BoardCentre, -0.4f});
    cross.zoom("zoom" + board.name);
    if (locked) return table.place("Frame" + board.name, lockedFace(board), {RowsX, BoardCentre}), table;
    Prop& face = table.place("Frame" + board.name, props::panel({8, BoardHeight}), {RowsX, BoardCentre});
    face.decorate(plate(RowWidth + 0.2f, BoardHeight - 0.6f, 0.02f, theme().panel.shaded(0.45f), 0) +
                  glyphs::padlock(theme().metal).scaled(1.2f));
    return table;
}

Shape window(const Board& board) {
    return rim(rectangle(RowWidth + 0.3f, board.pitch() + 0.16f, 0.1f), 0.13f, 0.62f, shining(Energy));
}

/// The sheath from which a number pillar is drawn, and the scale above it. Its shaft is open behind, where a locked
/// board's pillar comes in, and at the top, where the pillar is drawn out.
Shape sheath(int largest, float towardsWindow) {
    constexpr float Length = 6, Depth = 0.75f, Front = 0.3f, Base = 0.2f, Middle = -3.65f;
    const float wall = (SheathWidth - ShaftWidth) / 2;
    Shape shape = plate(wall, Length, Depth, theme().metal).at((SheathWidth - wall) / 2, Middle).withMirror() +
                  plate(ShaftWidth, Base, Depth, theme().metal, 0).at(0, Middle - (Length - Base) / 2) +
                  plate(ShaftWidth, Length - Base, Front, theme().metal).at(0, Middle + Base / 2, Front - Depth);
    // The track that the grip is drawn along starts above the grip's own opening.
    constexpr float TrackFrom = 0.7f, TrackTo = NumberTravel + 0.5f;
    shape += plate(1.1f, TrackTo - TrackFrom, 0.02f, theme().panel.shaded(0.45f), 0).at(0, (TrackFrom + TrackTo) / 2);
    for (int number = 0; number <= largest; ++number)
        shape += glyphs::numeral(number).scaled(0.5f).at(towardsWindow * 0.97f,
                                                         NumberTravel * float(number) / float(largest));
    return shape;
}

/// One box comes out of the sheath for each step that the pillar is raised.
void placeNumberPillar(Place& carrier, const std::string& name, int largest, const Spot& spot) {
    const float step = NumberTravel / float(largest);
    Prop& pillar = carrier.place(name, props::handle({0, NumberTravel}, {1.45f, 1.1f}), spot);
    pillar.decorate(plate(1, NumberTravel + 0.4f, 0.3f, theme().stone).at(0, -NumberTravel / 2 - 0.4f));
    for (int box = 0; box < largest; ++box)
        pillar.place(numbered(name + "Box", box), plate(0.66f, 0.66f, 0.12f, shining(Energy)),
                     {0, -0.55f - step * (float(box) + 0.5f), -0.3f});
}

/// A die face for each row, on a bar that slides behind the window.
Prop& placeRowPillar(Place& carrier, const Board& board, const std::string& name, int dotsPerRow) {
    const float pitch = board.pitch(), travel = pitch * float(board.rows() - 1), die = pitch - 0.3f;
    const Shape bar = plate(RowWidth, travel + pitch, 0.35f, Accent, 0.08f).at(0, -travel / 2);
    Prop& pillar = carrier.place(name, touchable(bar)).slides({0, travel, 0});
    const bool sums = dotsPerRow > 3;
    for (int row = 0; row < board.rows(); ++row) {
        const Spot face{sums ? 0.45f : 0, -pitch * float(row), -0.35f};
        pillar.decorate(plate(die, die, 0.05f, theme().ink, 0), face);
        for (int dot = 0; dot < dotsPerRow; ++dot) {
            const Vec2 at = gridCell(sums ? dot : 4 * dot, 3, 3, Vec2{die, die} * 0.3f);
            pillar
                .place(numbered(board.name + "Dot", row * dotsPerRow + dot, sums ? 2 : 1),
                       disc(die * 0.11f, 0.04f, theme().panel, 10), face.moved(at.x, at.y, -0.05f))
                .castsNoShadow();
        }
        if (!sums) continue;
        const bool last = board.name == "B3";
        pillar.decorate(glyphs::sign(last && Level189::B3Subtracts(row) ? '-' : '+', theme().panel).scaled(0.8f),
                        face.moved(-1.35f, 0));
        pillar.place(numbered(board.name + "Symbol", row), glyphs::sign('?', theme().metal).scaled(die * 0.7f),
                     face.moved(0, 0, -0.05f));
        if (last)
            pillar.place(numbered("B3X", row), glyphs::cross(Color::hex(0xc83c48)).scaled(die * 0.7f),
                         face.moved(0, 0, -0.05f));
    }
    return pillar;
}

void buildFirstBoard(View& cross, const Spot& spot) {
    const Board board{"B1", Level189::B1Correct};
    Prop& table = buildTable(cross, board, spot);
    Prop& face = cross.scene()["FrameB1"];
    placeNumberPillar(face.place("B1PillarFrame0", sheath(board.rows(), 1), {-NumberReach, 0}), "B1Pillar0",
                      board.rows(), {});
    placeRowPillar(face.place("B1PillarFrame2", window(board)), board, "B1Pillar1", 3);
    table.decorate(wantedNumbers(board), {RowsX + NumberReach, BoardCentre, -0.2f});
    cross.scene().unseen({"B1HighlightFrame", "B1Highlight"});
}

/// Its pillars, and the numbers that it wants, come out when the board before it is solved.
Prop& buildSumBoard(View& cross, const Board& board, const Spot& spot) {
    const std::string& name = board.name;
    Prop& table = buildTable(cross, board, spot, true);
    Prop& face = cross.scene()["Frame" + name];
    // Out of the board, its pillars stand a hair before the face, clear of the tracks painted on it.
    constexpr float Clear = 0.03f;
    Prop& lock = face.place(name + "Lock", {}, {0, 0, LockDepth - Clear}).glides({0, 0, -LockDepth});
    for (int side : {0, 1}) {
        const float outwards = side == 0 ? -1 : 1;
        const Spot slot{outwards * NumberReach, 0};
        face.place(numbered(name + "PillarFrame", side), sheath(board.rows(), -outwards), slot);
        placeNumberPillar(lock, numbered(name + "Pillar", side), board.rows(), slot);
        // It stays lit while this side's number waits for the other's.
        const Shape arrow = glyphs::arrow(theme().metal).scaled(0.8f).rolled(-90 * outwards);
        Prop& collar =
            face.place(numbered(name + "HighlightFrame", side),
                       disc(0.58f, 0.02f, theme().panel) + arrow.scaled({1, 1, 0.7f}), slot.moved(0, -1.6f, -0.75f));
        placeLamp(collar, numbered(name + "Highlight", side), arrow.scaled(1.15f), {});
    }
    face.place(name + "PillarFrame2", window(board));
    placeRowPillar(lock, board, name + "Pillar2", 9);

    constexpr float Tucked = 2.6f;
    table.place(name + "Hint", wantedNumbers(board), {HintX + 0.4f - Tucked, BoardCentre + 0.3f, 0.6f})
        .glides({Tucked, 0, 0});
    return table;
}

/// A mast beside the last board, which lifts the key piece out of a box.
void buildReward(Prop& table) {
    constexpr float Rise = 3.4f, X = HintX + 0.3f;
    table.decorate(block({2.7f, 7.4f, 3}, theme().trim), {X, 0, 0.4f});
    Prop& mast = table.place("FrameB3Reward",
                             block({0.4f, 9, 0.4f}, theme().metal).at(0, 3, 1.1f) +
                                 block({2.3f, 0.3f, 2}, theme().metal).at(0, 3.6f),
                             {X, 1, 0.4f});
    mast.glides({0, Rise, 0});
    placeKeyPiece(mast, 3, Level189::Items::PortalKeyPart3, {0.1f, 5.2f, -1});
}

Shape oreCart() {
    const Shape wheel = disc(1.1f, 0.5f, theme().panel, 10).yawed(-90).at(2.3f, 1.9f, 0);
    return taperedBlock({4.4f, 3.6f, 6}, 1.25f, theme().metal).at(0, 2.2f) +
           (wheel.at(0, 0, 2) + wheel.at(0, 0, -2)).withMirror() + nature::crystalPile(5).scaled(0.6f).at(0, 5.4f);
}

/// A timbered mouth in the cliff, under a winding tower.
Shape mineHead() {
    const Shape timbers =
        block({2.2f, 20, 12}, theme().wood).at(8, 0).withMirror() + block({22, 2.6f, 13}, theme().wood).at(0, 20) +
        block({14, 20, 1}, shining(Color::hex(0x1a1020))).at(0, 0, -2) + buildings::lantern().at(0, 16.4f, -5);
    const Shape sheave = ring(5.4f, 6.6f, 1, theme().metal, 16) +
                         ringOf(box({0.5f, 0.5f, 12}, theme().metal), 6).tilted(90).at(0, 0, -0.5f);
    return timbers + landforms::cliff(170, 52, 2).at(0, 0, 4) +
           (buildings::pylon(30, 12, theme().wood) + sheave.at(0, 33)).at(-16, 46, 16);
}

void buildLand(Scene& scene) {
    Terrain land({.center = {0, 70}, .radius = 160, .roughness = 4, .seed = 1892});
    land.pad({}, 10).pad({-10, 0, 40}, 10).pad({12, 0, 102}, 26).pad(Adit, 14).keepClear({0, 0}, {0, -80}, 25);
    land.path({{0, 0, 8}, {6, 0, 36}, Crossing, {12, 0, 100}});
    scene.place("Plane", land.shape(), MinesOrigin);
    scene.decorate(land.stones(0.7f) +
                       land.scatter({nature::crystalPile(1), nature::crystalPile(2).scaled(1.5f), nature::rubble(3),
                                     nature::deadTree(4)},
                                    {.count = 50}) +
                       landforms::skyline(landforms::Skyline::Mesas, 1892) + teleportPad().at(0, 0, 10) +
                       mineHead().at(Adit) + landforms::cliff(120, 44, 5).yawed(-70).at(-48, -2, 80) +
                       landforms::cliff(110, 36, 6).yawed(72).at(66, -2, 84) +
                       buildings::rails({{26, 0, 10}, {19, 0, 50}, {14, 0, 86}, Adit}) +
                       oreCart().yawed(-10).at(20.5f, 0, 42) + buildings::crate().at(-20, 0, 46) +
                       buildings::barrel().at(-3, 0, 82),
                   MinesOrigin);
    scene.place("SteamMound2", nature::steamMound(2), MinesOrigin + land.at(-12, 76)).emit(effects::steam(), {0, 5, 0});
}

} // namespace

void buildMines(Scene& scene) {
    buildLand(scene);
    View& arrival = scene.view("camMines", MinesOrigin, MinesOrigin + Vec3{0, 14, 60});
    View& crossing = scene.view("camCrossB2", MinesOrigin + Crossing, MinesOrigin + Vec3{13, 15, 110});
    arrival.zoom("zoomCrossB2", MinesOrigin + Vec3{7, 0, 42});
    buildFirstBoard(arrival, Spot(-9, 0, 40).yawed(-12));
    const Prop& second = buildSumBoard(crossing, {"B2", Level189::B2Correct}, Spot(-11.5f, 0, 44).yawed(-14));
    Prop& third = buildSumBoard(crossing, {"B3", Level189::B3Correct}, Spot(13, 0, 44).yawed(14));
    buildReward(third);
    scene.via("camB1Cinema", second.world({4, 12, -20}).position, second.world({0, BoardCentre, 0}).position);
    scene.via("camB2Cinema", third.world({4, 12, -20}).position, third.world({0, BoardCentre, 0}).position);
    props::pot(arrival, "Pot31", {12, 0, 33});
    props::pot(crossing, "Pot32", {11, 0, 28});
}

} // namespace tolvane::scene189
