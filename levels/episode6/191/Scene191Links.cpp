/*
 * Builds the three boards on which a ball is led across hexagonal tiles, and the desk whose handle
 * picks the ship's berth. buildLinkPanel takes a board's row from Layouts, works out where its
 * tiles lie, and fills each place with a model for every link, then adds the start, the goal or
 * turning stops, the ball and the buttons. buildConsole stands apart from this. Edges, stops and
 * blocked positions are read from LinkPanel191 and Level191, so the models follow the puzzle's own
 * tables.
 */
#include "levels/episode6/191/Scene191.h"

// The link panels on the ship's side, and the console that sends the ship from berth to berth.
namespace tolvane::scene191 {
namespace {

using namespace solids;
using Board = LinkPanel191;

constexpr float TileRadius = 1.15f, TilePitch = 2.08f;
/// At the usual scale a ball would cross its board before the eye could follow.
constexpr float PanelUnit = 25;

// The default length reaches the middle of the neighbour across that edge, and half of it ends on
// the border between the two. Edges are 60 degrees apart, so the opposite edge is three further
// on.
Vec2 towardsEdge(int edge, float length = TilePitch) {
    return onCircle(length, 60 * float(edge));
}

/// A tile of a board lies at an edge of an earlier one.
struct Neighbour {
    // The index must name a place already worked out, because buildLinkPanel extends its list
    // while it reads these entries.
    int tile, edge;
};
struct Layout {
    const Board& board;
    Vec2 firstTile;
    std::vector<Neighbour> furtherTiles;
    int entryEdge;
    Vec2 buttons;
};
// Rows are picked by panel number less one. In the second row, {0, 0}, {0, 1}, {1, 1} put tile 1
// at edge 0 of the first tile, tile 2 at edge 1 of the first tile, and tile 3 at edge 1 of tile 1.
const Layout Layouts[] = {
    {Level191::A1, {-0.9f, 1.8f}, {{0, 1}}, 5, {0, -3}},
    {Level191::A2, {-0.9f, 0.9f}, {{0, 0}, {0, 1}, {1, 1}}, 5, {0, -3.2f}},
    {Level191::A3, {-0.9f, 3.3f}, {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {3, 3}, {3, 2}, {4, 3}}, 4, {2.1f, -3.5f}},
};

/// A channel from the middle of a tile to one of its edges.
Shape channel(int edge) {
    return stroke({{}, towardsEdge(edge, TilePitch / 2)}, 0.36f, 0.08f, shining(Energy.shaded(0.85f)));
}

Model linkTile(int link) {
    Shape face = disc(0.3f, 0.1f, link == 0 ? Paint(theme().metal) : shining(Energy.shaded(0.85f)), 12);
    // The wider strip is half as high as the channel, 0.04 against 0.08, so it borders the light
    // without covering it.
    for (int edge : Board::links[link])
        if (edge != Board::NoEdge)
            face += channel(edge) + stroke({{}, towardsEdge(edge, TilePitch / 2 - 0.1f)}, 0.54f, 0.04f, theme().panel);
    return props::tile(hexagon(TileRadius), face);
}

/// Where the ball starts or stops. It can be left or reached by one edge only.
Shape cup(int edge, bool isGoal) {
    Shape face = channel(edge) + disc(0.5f, 0.1f, theme().panel, 12);
    if (isGoal) face += ring(0.5f, 0.74f, 0.14f, shining(Energy), 16);
    return plate(hexagon(TileRadius), props::TileDepth, theme().trim, 0.05f) + face.at(0, 0, -props::TileDepth);
}

/// The buttons stand round a picture of the selected tile, each at its edge.
void buildButtons(Prop& panel, const std::string& name, Vec2 middle) {
    Prop& control = panel.place(name + "Control", rim(hexagon(0.8f), 0.12f, 0.08f, shining(Color::white)), middle);
    for (int edge = 0; edge < Board::EdgeCount; ++edge) {
        const Spot spot = towardsEdge(edge, 1.35f);
        control.decorate(props::buttonFrame(0.5f), spot);
        const Shape dash = plate(0.16f, 0.6f, 0.04f, theme().panel, 0).rolled(60 * float(edge));
        control.place(numbered(name + "Button", edge), props::button(0.5f, dash), spot);
    }
}

/// It shows a stop, and turns over to show the tile on its back.
Prop& buildRotator(Prop& panel, int leg, Vec2 place) {
    // The names follow the order of A3Stops and not their own numbers: leg 1 is A3HexStart3.
    constexpr const char* Stops[] = {"A3HexStart1", "A3HexStart3", "A3HexStart2"};
    // A stop packs two values into one number, tile * LinkCount + link. The remainder gives the
    // link, whose second edge is where the cup opens; buildLinkPanel divides to get the tile.
    const int edge = Board::links[Level191::A3Stops[leg] % Board::LinkCount][1];
    Prop& rotator = panel.place(numbered("A3Rotator", leg), {}, place).swings(180, Vec3::up);
    rotator.place(Stops[leg], cup(edge, true));
    return rotator;
}

Shape wire(const std::vector<Vec2>& points) {
    return stroke(points, 0.14f, 0.03f, theme().ink);
}

} // namespace

void buildLinkPanel(Prop& panel, int number) {
    const std::string name = numbered("A", number);
    const Layout& layout = Layouts[number - 1];
    std::vector<Vec2> places{layout.firstTile};
    for (const auto& [tile, edge] : layout.furtherTiles) places.push_back(places[tile] + towardsEdge(edge));
    panel.unit(PanelUnit);

    Shape beds;
    for (int tile = 0; tile < std::ssize(places); ++tile) {
        Prop* carrier = &panel;
        Spot spot = places[tile];
        // Only the third board has turning stops. A tile that holds one hangs on its rotator,
        // yawed by 180 degrees to lie on the back of the cup, and its spot then counts from the
        // rotator instead of the panel.
        for (int leg = 0; number == 3 && leg < std::ssize(Level191::A3Stops); ++leg) {
            if (Level191::A3Stops[leg] / Board::LinkCount != tile) continue;
            carrier = &buildRotator(panel, leg, places[tile]);
            spot = Spot().yawed(180);
        }
        // All link models of a tile share one spot and would cover each other if shown together.
        // Their numbers start at 1 and run on through the tiles, so link 0 of tile 1 is LinkCount
        // + 1.
        for (int link = 0; link < Board::LinkCount; ++link)
            carrier->place(numbered(name + "Hex", tile * Board::LinkCount + link + 1, number == 3 ? 3 : 2),
                           linkTile(link), spot);
        beds += props::tileBed(hexagon(TileRadius)).at(Spot(places[tile]));
        const Shape marker = rim(hexagon(TileRadius + 0.05f), 0.15f, props::TileDepth + 0.05f, shining(Color::white));
        showWhile(panel.attach("Marker", marker, places[tile]), layout.board.SelectedTile, tile, tile);
    }
    if (number == 2)
        panel.place("A2Path00", beds);
    else
        panel.decorate(beds);

    // The start lies one pitch outside the first tile and opens on the edge facing it: entry edge
    // 5 gives (5 + 3) % 6 = 2, and entry edge 4 gives 1.
    const Vec2 entry = places.front() + towardsEdge(layout.entryEdge);
    panel.place(name + "HexStart0", cup((layout.entryEdge + 3) % Board::EdgeCount, false), entry);
    panel.place(name + "Ball", ball(0.46f, Color::hex(0xfff6ee), 2).at(0, 0, -0.7f), entry);
    // The goal lies across edge 2 of the last tile listed and opens back towards it at edge 5, so
    // a tile appended to a row also moves the goal. The third board has the rotators' cups
    // instead.
    if (number < 3) panel.place(name + "HexStart1", cup(5, true), places.back() + towardsEdge(2));
    buildButtons(panel, name, layout.buttons);
}

Outline berthKeyOutline() {
    return polygon(3, 1.15f);
}

Model berthKey() {
    return props::key(berthKeyOutline());
}

// One key draws back the upper block, and two together the lower.
void buildConsole(View& from, const Spot& spot) {
    constexpr Vec2 Size{9.4f, 8}, Top{-1.6f, 2.9f}, Grip{1.5f, 0.8f};
    constexpr Vec2 Bases[] = {{3, 2.1f}, {-1.6f, -2.6f}, {3, -2.6f}};
    Prop& pedestal = from.place("pedestalL", prism(6, 5.2f, 0.8f, Obsidian) + cone(6, 3.2f, 2, 5, theme().trim), spot);
    const Shape desk = plate(rectangle(Size.x + 1.6f, Size.y + 1.6f, 1), 1.2f, theme().stone, 0.2f).at(0, 0, 1.3f);
    Prop& console = pedestal.place("ShipControl", desk + props::panel(Size), Spot(0, 6.6f, -1.6f).tilted(38));
    console.closeUp("camI2", {11.4f, 14}, Spot(0, 1.6f).tilted(-14));
    from.zoom("zoomI2");

    const Vec2 travel{0, -console.fingerTravel(Level191::ControlDrag, Spot(Top).moved(0, -1.6f))};
    console.decorate(props::groove(travel, Level191::BerthCount), Top);
    console.place("HandleControl", props::handle(travel, Grip), Top);
    // Halving puts three numerals at 0, 0.5 and 1 of the travel; another berth count would need
    // another divisor.
    for (int berth = 0; berth < Level191::BerthCount; ++berth)
        console.decorate(glyphs::numeral(berth + 1).scaled(0.9f), Top + travel * (float(berth) / 2) - Vec2{1.8f, 0});

    Vec2 blocks[2];
    for (int i = 0; i < 2; ++i) {
        // With the handle at BlockedAt[i], the grip's lower edge is 0.4 below its middle and the
        // block's upper edge 0.58 - 0.17 = 0.41, so the handle stops just short of touching.
        blocks[i] = Top + travel * Level191::BlockedAt[i] - Vec2{0, Grip.y / 2 + 0.18f};
        // Drawn back by 1.7, the block's near end moves from -0.8 to 0.9, past the grip's half
        // width of 0.75, and most of it enters the metal housing.
        console.place(numbered("ControlBlock", i), plate(2.2f, 0.34f, 0.5f, theme().blossom), blocks[i] + Vec2{0.3f, 0})
            .glides({1.7f, 0, 0});
        console.decorate(plate(1.9f, 0.75f, 0.62f, theme().metal), blocks[i] + Vec2{2.2f, 0});
    }
    // The wires show the rule: socket 0 leads straight to the upper block, while sockets 1 and 2
    // meet at a plus sign midway, at x = 0.7, before going up to the lower one.
    const float forkX = (Bases[1].x + Bases[2].x) / 2;
    console.decorate(wire({{forkX, blocks[0].y}, {Bases[0].x, blocks[0].y}}) +
                     wire({{forkX, blocks[1].y}, {forkX, Bases[1].y}}) + wire({Bases[1], Bases[2]}) +
                     (disc(0.5f, 0.06f, theme().ink) + glyphs::sign('+', theme().panel).scaled(0.7f).at(0, 0, -0.06f))
                         .at(forkX, Bases[1].y));
    for (int i = 0; i < 3; ++i)
        console.place(numbered("KeyBase", i), props::socket(berthKeyOutline()), Bases[i])
            .place(numbered("KeyPlaced", i), berthKey(), {0, 0, -0.3f})
            .item(Level191::itemKinds[Level191::Items::Key0].pose);
}

} // namespace tolvane::scene191
