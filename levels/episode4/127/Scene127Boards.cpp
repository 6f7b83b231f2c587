#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <algorithm>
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

/// A carrier: a lacquered tile with cut corners, an amber rim, a grip across its top and a gold hollow for each blob
/// that it takes, so that it reads as a piece to lift. An empty slot tile is plain square stone under a thin dark
/// rim, as it can be sent to but never picked first; its corners are square so that a blob at a crossing reaches them.
Shape tileShape(int capacity) {
    if (capacity < 0) {
        const Outline square = rectangle(TileSize, TileSize);
        return plate(square, TileDepth, theme().stone.shaded(1.05f), 0.02f) +
               rim(square, 0.08f, TileDepth + 0.015f, theme().trim);
    }
    const Outline cut = rectangle(TileSize, TileSize, 0.15f);
    Shape shape = plate(cut, TileDepth, Lacquer, 0.05f) + rim(cut, 0.16f, TileDepth + 0.02f, Accent) +
                  box({1.1f, 0.22f, 0.12f}, Accent, 0.04f).at(0, 0.45f, -TileDepth - 0.06f);
    for (int hollow = 0; hollow < capacity; ++hollow) {
        const float x = (float(hollow) - float(capacity - 1) / 2) * 0.6f;
        shape += disc(0.2f, 0.015f, Gold, 10).at(x, -0.35f, -TileDepth);
    }
    return shape;
}

/// A blob that lies off its slots, on a line or at a crossing, is a gold drop this wide, with a lobe reaching over the
/// edge of each slot whose carrier takes it, so that it is seen to touch every slot that it counts for.
constexpr float SharedBlobRadius = 0.42f, LobeRadius = 0.22f, LobeInside = 0.12f;

Shape blobShape(const L::BlobBoard& board, const BlobBoardLayout& layout, int blob) {
    const Vec2 at = layout.blobs[std::size_t(blob)];
    Shape lobes;
    bool shared = false;
    for (std::size_t slot = 0; slot < board.slotBlobs.size() && slot < layout.slots.size(); ++slot) {
        if (std::ranges::find(board.slotBlobs[slot], blob) == board.slotBlobs[slot].end()) continue;
        const Vec2 centre = layout.slots[slot];
        const Vec2 nearest{std::clamp(at.x, centre.x - TileSize / 2, centre.x + TileSize / 2),
                           std::clamp(at.y, centre.y - TileSize / 2, centre.y + TileSize / 2)};
        const Vec2 toward = nearest - at;
        const float distance = maths::hypot(toward.x, toward.y);
        if (distance < 0.05f) continue;
        shared = true;
        const Vec2 lobe = at + toward * ((distance + LobeInside) / distance);
        lobes += ball(LobeRadius, shining(Gold)).at(lobe.x - at.x, lobe.y - at.y, BlobRadius - LobeRadius);
    }
    if (!shared) return ball(BlobRadius, shining(Gold));
    // A wide drop is flattened to a blob's usual depth, so that it stands no further out of the board.
    return ball(SharedBlobRadius, shining(Gold)).scaled({1, 1, BlobRadius / SharedBlobRadius}) + lobes;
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
                   blobShape(board, layout, int(blob)).at(at.x - start.x, at.y - start.y, -TileDepth - BlobRadius),
                   spot)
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
