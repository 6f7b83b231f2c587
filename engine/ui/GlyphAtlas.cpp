/*
 * Paints glyphs on demand and packs them into one single-channel texture, shelf by shelf from its
 * first row. A known key is answered from the map; a new one is painted, placed, uploaded and
 * recorded. Space is never reclaimed singly: when find returns null, only clear makes room, and it
 * ends the life of all entries handed out before.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// Keeps a turned glyph from picking up its neighbours.
constexpr int Gap = 1;

} // namespace

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Side, Side);
    share.set((long long)Side * Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    clear();
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) {
    if (const auto known = entries.find(key); known != entries.end()) return &known->second;

    const auto bitmap = key.typeface->paint(key.glyph, float(key.size) / SizeSteps, float(key.shift) / ShiftSteps);
    // With shelfX at 1000, a glyph 30 wide would end at 1030, past 1024. If the shelf is 20 high,
    // the next one starts 21 further on.
    if (shelfX + bitmap.width > Side) {
        shelfY += std::exchange(shelfHeight, 0) + Gap;
        shelfX = 0;
    }
    if (bitmap.width > Side || shelfY + bitmap.height > Side) return nullptr;
    // A bitmap without pixels uploads nothing but still gets an entry, so it is not painted again.
    if (bitmap.pixels) upload(shelfX, shelfY, bitmap.width, bitmap.height, bitmap.rowLength, bitmap.pixels);

    // The top row went in first, so the source runs downwards.
    const float width = float(bitmap.width), height = float(bitmap.height);
    const Entry entry{{float(bitmap.left), float(bitmap.top) - height, width, height},
                      {float(shelfX) / Side, (float(shelfY) + height) / Side, width / Side, -height / Side}};
    shelfX += bitmap.width + Gap;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    // Map nodes do not move, so this pointer outlasts later insertions.
    return &entries.emplace(key, entry).first->second;
}

void GlyphAtlas::clear() {
    entries.clear();
    shelfX = shelfY = shelfHeight = 0;
    upload(0, 0, Side, Side, Side, std::vector<std::uint8_t>(Side * Side).data());
}

void GlyphAtlas::upload(int x, int y, int width, int height, int rowLength, const std::uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture());
    // Rows of single bytes may have any length, while the default alignment of 4 would expect
    // padded ones.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace engine
