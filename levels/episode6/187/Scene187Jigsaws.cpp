/*
 * Builds the three jigsaw puzzles: two stands at the crossing, the door of the temple, and a
 * shrine that hints at a further answer for the stands. A piece is described by two flags for each
 * side, and every picture of a wanted piece is drawn from the level's own answers, so hints follow
 * when an answer changes. The pieces on the boards are built instead from a body and eight
 * separate cells, whose numbers match those of the buttons. fillPanel does this for a square of
 * pieces, and fillFirstPanel for the single one.
 */
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

using Piece = Level187::Piece;

// A piece is one unit across. These are for its top side, from left to right.
const Outline Tab{{-0.1f, 0.5f}, {-0.19f, 0.72f}, {0.19f, 0.72f}, {0.1f, 0.5f}};
const Outline Socket{{-0.1f, 0.5f}, {-0.19f, 0.28f}, {0.19f, 0.28f}, {0.1f, 0.5f}};
/// Pieces lie so far apart that two tabs have room between them.
constexpr float Pitch = 1.54f;
constexpr float Thickness = 0.14f;

Color clay() {
    return lerp(theme().trim, theme().stone, 0.12f).shaded(1.15f);
}

Outline outlineOf(const Piece& piece) {
    Outline outline;
    for (int side = 0; side < 4; ++side) {
        // The first flag of a side makes a tab, whatever the second says; the second alone makes
        // the side flat; with neither it is a socket. A flat side adds no points but its corner.
        Outline edge = piece[2 * side] ? Tab : piece[2 * side + 1] ? Outline{} : Socket;
        edge.push_back({0.5f, 0.5f});
        // A turn of -90 degrees a side takes the corner {0.5, 0.5} to {0.5, -0.5} for side 1, so
        // the points run clockwise from the top. Each side adds only its end corner, as its start
        // is the end of the side before.
        for (Vec2 point : edge)
            outline.push_back((Quat::euler(0, 0, -90.0f * float(side)) * Vec3{point.x, point.y, 0}).xy());
    }
    return outline;
}

Shape flatPiece(const Piece& piece, Paint paint) {
    return plate(outlineOf(piece), 0.03f, paint, 0);
}

Prop& placePiece(Prop& panel, const std::string& name, const std::string& cells, Vec2 at, float size, Color color) {
    const Vec3 scale{size, size, 1};
    // With no flag set the body has a socket on all four sides. The cells are laid over it: an
    // even one adds a tab, an odd one is the plug that fills the socket and makes the side flat.
    Prop& piece = panel.place(name, plate(outlineOf({}), Thickness, color, 0).scaled(scale), at);
    for (int cell = 0; cell < 8; ++cell) {
        const Shape shape = plate(cell % 2 == 0 ? Tab : Socket, Thickness, color.shaded(0.9f), 0);
        piece.place(numbered(cells, cell), shape.scaled(scale).rolled(90.0f * float(cell / 2)));
    }
    return piece;
}

/// Two buttons at each side of the board, which show the cell that they govern.
void placeButtons(Prop& panel, const std::string& name, Vec2 centre, float reach) {
    constexpr float Radius = 0.52f;
    const auto sign = [](const Outline& cell) {
        return (plate(0.6f, 0.3f, 0.03f, theme().panel, 0).at(0, 0.35f) + plate(cell, 0.05f, Color::white, 0))
            .at(0, -0.44f)
            .scaled(1.1f);
    };
    const Shape signs[] = {sign(Tab), sign(Socket)};
    for (int side = 0; side < 4; ++side) {
        // The move comes after the roll and so goes outwards from the board on each side. Button 2
        // * side + i governs the cell of the same number: button 5 is the plug of the bottom side.
        const Spot spot = Spot(centre).rolled(90.0f * float(side)).moved(0, reach);
        Prop& base =
            panel.place(numbered(name + "JigBBase", side), props::buttonFrame(Radius).at(0.7f, 0).withMirror(), spot);
        for (int i = 0; i < 2; ++i)
            base.place(numbered(name + "JigButton", 2 * side + i), props::button(Radius, signs[i]),
                       {i == 0 ? -0.7f : 0.7f, 0});
    }
}

/// The picture that the pieces make together. Every other one is left out, and is known by its neighbours.
Shape assembly(std::span<const Piece> pieces, int columns) {
    const float width = float(columns);
    Shape picture = rim(rectangle(width + 0.2f, width + 0.2f), 0.05f, 0.04f, theme().metal);
    // Column and row are added, so that the gaps form a chequerboard for even widths too. In a
    // square of 3 the pieces 1, 3, 5 and 7 are drawn; in a square of 2, the pieces 1 and 2.
    for (int i = 0; i < int(pieces.size()); ++i)
        if ((i % columns + i / columns) % 2 == 1)
            picture += flatPiece(pieces[i], theme().ink).at(Spot(gridCell(i, columns, columns, {1, 1})));
    return picture;
}

/// A square of pieces between their buttons, with their picture above and the handle that selects one below.
void fillPanel(Prop& panel, const std::string& name, std::span<const Piece> pieces, int firstNumber, float boardSize) {
    // The number of pieces has to be a square: 9 would give 3 columns, while 8 would also round to
    // 3 and leave a hole.
    const int count = int(pieces.size()), columns = int(std::round(std::sqrt(float(count))));
    const float pitch = boardSize / float(columns), reach = boardSize / 2 + 0.8f, hintSize = boardSize * 0.52f;
    const Vec2 board{0, -1};
    panel.decorate(plate(boardSize, boardSize, 0.02f, theme().stone, 0), board);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = board + gridCell(i, columns, columns, {pitch, pitch});
        // The piece is numbered from firstNumber but its cells from 0: on the second stand piece
        // 38 has the cells of A2JigSaw0_. The size leaves a gap of 0.54 between pieces one unit
        // wide, and two tabs take 0.44 of it.
        Prop& piece = placePiece(panel, numbered(name + "JigSaw", firstNumber + i), numbered(name + "JigSaw", i) + '_',
                                 at, pitch / Pitch, clay());
        addLight(piece, plate(pitch, pitch, 0.01f, Energy, 0));
    }
    placeButtons(panel, name, board, reach);
    panel.place(name + "Hint", assembly(pieces, columns).scaled(hintSize / float(columns)),
                {0, board.y + reach + 1 + hintSize / 2});

    const Vec2 travel{props::fingerTravel(0.4f, 12), 0};
    panel
        .place(name + "HandleBase", props::groove(travel, count).scaled({1, 0.7f, 1}),
               {-travel.x / 2, board.y - reach - 1.45f})
        .place(name + "Handle", props::handle(travel, {0.9f, 0.9f}));
}

/// The first piece lies between four neighbours that it must fit.
void fillFirstPanel(Prop& panel) {
    constexpr float Size = 1.9f;
    placePiece(panel, "A1JigSaw", "JigSaw1_", {}, Size, clay());
    Shape neighbours;
    for (int side = 0; side < 4; ++side) {
        // A neighbour's outline starts with the very edge that the piece should have, so a wanted
        // tab shows as a notch in it. The other points go round its far side, at 0.89, beyond a
        // tab's end at 0.72.
        Outline edge = Level187::A1Correct[2 * side] ? Tab : Socket;
        edge.insert(edge.end(), {{0.5f, 0.5f}, {0.5f, 0.89f}, {-0.5f, 0.89f}, {-0.5f, 0.5f}});
        neighbours += plate(edge, Thickness, Slate, 0).at(0, 0.5f).scaled({Size, Size, 1}).rolled(90.0f * float(side));
    }
    panel.place("JigSawFrame", plate(5.3f, 5.3f, 0.02f, theme().stone, 0) + neighbours);
    const Shape inwards = glyphs::chevron(theme().metal).rolled(225).scaled(0.6f).at(1.8f, 1.8f, -0.02f);
    panel.place("A1Hint", inwards.withMirror() + inwards.withMirror().rolled(180));
    placeButtons(panel, "A1", {}, 3.4f);
}

/// A little shrine, whose plaque asks for plain squares on both stands.
void buildNoteShrine(View& cross) {
    const Shape square = flatPiece(Level187::note3Piece, theme().ink).scaled(0.5f);
    // One square stands for the first stand, with its single piece, and four in a block for the
    // second.
    Shape wanted = square.at(-1.05f, 0) + props::noteSign().scaled(0.6f);
    wanted += clues::arranged(clues::gridPoints(2, 2), std::vector(4, flatPiece(Level187::note3Piece, theme().ink)))
                  .scaled(0.6f)
                  .at(1.15f, 0);
    const Shape house = block({0.4f, 3.2f, 2.2f}, theme().trim).at(1.5f, 0).withMirror() +
                        block({3, 3.2f, 0.3f}, theme().panel).at(0, 0, 0.9f) +
                        roof(4.8f, 3.8f, 1.4f).scaled({1, 0.5f, 1}).at(0, 3.2f);
    const Shape shape =
        block({4.2f, 4, 2.8f}, theme().stone) + house.at(0, 4) + clues::plaque(wanted, 0.2f).at(0, 2.4f, -1.4f);
    // The small door sinks by 3.05 into the stone base, which is 4 high, so its top goes from 7.1
    // to 4.05 and bares the note.
    Prop& shrine = cross.place("pedestalTall0", shape, Spot(6.3f, 0, 20).yawed(15));
    shrine.place("note3", props::note(), {0, 5.5f, 0});
    shrine
        .place("note3Door",
               block({2.6f, 3.1f, 0.3f}, theme().metal) + ring(0.4f, 0.6f, 0.06f, theme().panel, 4).at(0, 1.6f, -0.15f),
               {0, 4, -0.85f})
        .glides({0, -3.05f, 0});
}

} // namespace

void buildJigsawStands(View& cross) {
    const props::Stand first =
        props::stand(cross, {"A1Stand", "A1Slab", "A1Panel", "camA1"}, Spot(-12.6f, 0, 41).yawed(-12), {8.4f, 8.4f});
    // The first stand is given no name for a door above, so its A1Door is an element without a
    // shape.
    first.body.place("A1Door");
    fillFirstPanel(first.panel);
    cross.zoom("zoomA1");

    const props::Stand second = props::stand(cross, {"A2Stand", "A2Slab", "A2Panel", "camA2", "A2Door"},
                                             Spot(12.6f, 0, 41).yawed(12), {7.8f, 12.4f});
    fillPanel(second.panel, "A2", Level187::A2Correct, 38, 4.6f);
    second.slab.place("keyPickup0", props::key(polygon(5, 1.15f)), second.niche)
        .item(Level187::itemKinds[Level187::Items::Key]);
    cross.zoom("zoomA2");
    cross.scene().via("camA1Cinema", second.body.world({-7, 12, -21}).position, second.body.world({0, 11}).position);
    buildNoteShrine(cross);
}

View& buildJigsawDoor(Scene& scene) {
    Prop& footer = scene.place("DoorFooterA3", block({13, 0.4f, 3.6f}, Slate), TempleDoor);
    // The door is as high as the temple's doorway, 22, and glides down by 21.8. The 0.2 that is
    // left stays hidden in the threshold, which is 0.4 high; the panel is mounted on the door and
    // sinks with it.
    Prop& door = footer.place("DoorA3", props::door(12.8f, 22)).glides({0, -21.8f, 0});
    Prop& panel = door.place("A3Panel", props::panel({9, 14}), {0, 12, -0.95f});
    View& view = panel.closeUp("camA3", {10.2f, 15});
    fillPanel(panel, "A3", Level187::A3Correct, 0, 5.8f);
    return view;
}

} // namespace tolvane::mistTemple
