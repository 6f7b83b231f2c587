#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <string>

// The blob boards. A carrier tile shows in gold hollows how many blobs it takes; each blob lies on the slot whose
// carrier takes it, or on the line between the slots whose carriers may, and a carrier sent to a slot slides in under
// the blobs there and lifts them. The round button beside the board puts everything back.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using L = Level127;

namespace {

/// The tiles are thin slabs with a gap between neighbours: a carrier and the tile that it changes places with ride
/// over each other, and over the tiles between, no higher than the logic lifts them, which is little as they set off
/// and as they settle.
constexpr float TileSize = 1.8f, TileDepth = 0.12f, BlobRadius = 0.32f;

std::string numbered(std::string_view stem, int number, int digits) {
    std::string text = std::to_string(number);
    if (int(text.size()) < digits) text.insert(0, std::size_t(digits) - text.size(), '0');
    return std::string(stem) + text;
}

/// A carrier: a tile with an amber rim and a gold hollow for each blob that it takes. An empty slot tile is plain
/// stone under a thin rim, as it can be sent to but never picked first.
Shape tileShape(int capacity) {
    const Outline square = rectangle(TileSize, TileSize, 0.15f);
    if (capacity < 0)
        return plate(square, TileDepth, theme().stone.shaded(1.05f), 0.05f) +
               rim(square, 0.08f, TileDepth + 0.015f, Accent);
    Shape shape =
        plate(square, TileDepth, theme().stone.shaded(1.2f), 0.05f) + rim(square, 0.16f, TileDepth + 0.02f, Accent);
    for (int hollow = 0; hollow < capacity; ++hollow) {
        const float x = (float(hollow) - float(capacity - 1) / 2) * 0.6f;
        shape += disc(0.2f, 0.015f, Gold, 10).at(x, -0.5f, -TileDepth);
    }
    return shape;
}

} // namespace

void layBlobBoard(const BlobBoardLayout& layout, Prop& face, View& view, Prop* resetOn) {
    const L::BlobBoard& board = L::blobBoards[layout.board];
    const std::string prefix = "A" + std::to_string(layout.board + 1);
    // A board of more than ten slots numbers them in two digits.
    const int digits = layout.slots.size() > 10 ? 2 : 1;
    // A board on a face of its own has a plate round it; one that is its own plate has none.
    if (layout.size.x > 0)
        face.decorate(plate(rectangle(layout.size.x, layout.size.y, 0.4f), 0.2f, theme().panel, 0.05f), layout.centre);
    for (std::size_t slot = 0; slot < layout.slots.size(); ++slot) {
        const Vec2 at = layout.centre.xy() + layout.slots[slot];
        const Spot spot{at.x, at.y, layout.centre.z - 0.2f};
        face.place(numbered(prefix + "Start", int(slot), digits), {}, spot).untouchable();
        // The slot's bed in the board, seen where a tile has left it.
        face.decorate(plate(rectangle(TileSize + 0.2f, TileSize + 0.2f), 0.05f, theme().trim, 0), spot);
        face.place(numbered(prefix + "tile", int(slot), digits), tileShape(board.startValues[slot]), spot)
            .from(view)
            .touchUpright({TileSize, TileSize, 0.6f}, {0, 0, -TileDepth / 2});
    }
    for (std::size_t blob = 0; blob < layout.blobs.size(); ++blob) {
        const Vec2 at = layout.centre.xy() + layout.blobs[blob];
        // Each blob's start lies at the middle of the slot or line under it, in the plane of the tiles' backs, where a
        // carrier that lands there stands; the blob is drawn on the tile's face, where it lies beside that, so that
        // two blobs of one slot are both seen, on the board and on the carrier that lifts them.
        const Vec2 start = layout.centre.xy() + layout.blobStarts[blob];
        const Spot spot{start.x, start.y, layout.centre.z - 0.2f};
        face.place(prefix + "BlobStart" + std::to_string(blob), {}, spot).untouchable();
        face.place(prefix + "Blob" + std::to_string(blob),
                   ball(BlobRadius, shining(Gold)).at(at.x - start.x, at.y - start.y, -TileDepth - BlobRadius), spot)
            .untouchable();
    }
    const Vec2 reset = layout.centre.xy() + layout.reset;
    Prop& button = resetOn ? *resetOn : face;
    button
        .place(prefix + "Reset", props::button(0.55f, glyphs::chevron(theme().ink).rolled(-90).scaled(0.4f)),
               {reset.x, reset.y, layout.centre.z - 0.2f})
        .slides({0, 0, 0.15f})
        .from(view)
        .touch(0.3f);
    button.decorate(props::buttonFrame(0.55f), {reset.x, reset.y, layout.centre.z - 0.2f});
}

} // namespace tolvane::houses127
