/*
 * Fonts are looked up by file name and opened with FreeType, which then serves two needs: measures
 * in ems for the layout, and painted coverage at a pixel size. The measures are read unscaled, so
 * the size and shift that paint leaves set on the face do not affect them. All typefaces are
 * opened together when one is first asked for, and stay open until the program ends.
 */
#include "engine/ui/Typeface.h"

#include "engine/io/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char32_t FirstIcon = 0xF000, LastIcon = 0xF2FF;
constexpr float FixedPointOne = 64;

/// The usual places come first, which spares the search through all fonts.
constexpr const char* FontFolders[] = {"/usr/share/fonts/truetype/liberation2",
                                       "/usr/share/fonts/truetype/font-awesome", "/usr/share/fonts",
                                       "/usr/local/share/fonts"};

fs::path findFontFile(std::string_view fileName) {
    for (const char* folder : FontFolders) {
        std::error_code error;
        // With an error code nothing is thrown: a folder that is missing or cannot be read ends
        // its own search, and the next one is tried.
        for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
            if (at->path().filename() == fileName) return at->path();
    }
    return {};
}

FT_Library library() {
    struct Owner {
        Owner() { FT_Init_FreeType(&handle); }
        ~Owner() { FT_Done_FreeType(handle); }

        FT_Library handle = nullptr;
    };
    // Complete before the first typeface is, as that one's constructor calls this. Statics are
    // destroyed in reverse order, so the faces are closed while the library still exists.
    static Owner owner;
    return owner.handle;
}

} // namespace

Typeface& Typeface::of(Font font, char32_t character) {
    static Typeface icons("fontawesome-webfont.ttf");
    static Typeface letters[] = {Typeface("LiberationSans-Regular.ttf"), Typeface("LiberationSans-Bold.ttf"),
                                 Typeface("LiberationSerif-Regular.ttf"), Typeface("LiberationSerif-Italic.ttf")};
    return character >= FirstIcon && character <= LastIcon ? icons : letters[int(font)];
}

Typeface::Typeface(std::string_view fileName) {
    if (FT_New_Face(library(), findFontFile(fileName).c_str(), 0, &face) == 0) return;
    // Null marks the missing font, and the other methods test for it before they call FreeType.
    face = nullptr;
    Log::error("Font not installed: " + std::string(fileName));
}

Typeface::~Typeface() {
    if (face) FT_Done_Face(face);
}

Typeface::Glyph Typeface::glyph(char32_t character) {
    // Without a face the entry stays at index 0 and advance 0, so such text takes no width of its
    // own.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew && face) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // From font units to ems: an advance of 1024 in a font of 2048 units is 0.5.
        entry->second = {index, float(advance) / face->units_per_EM};
    }
    return entry->second;
}

float Typeface::kerning(unsigned leftGlyph, unsigned rightGlyph) const {
    FT_Vector offset{};
    if (!face || FT_Get_Kerning(face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &offset) != 0) return 0;
    return float(offset.x) / face->units_per_EM;
}

Typeface::Bitmap Typeface::paint(unsigned glyphIndex, float pixelSize, float shift) {
    // FreeType counts in 64ths, so 16.5 pixels are passed as 1056. With both resolutions zero it
    // assumes 72 dpi, where a point is a pixel.
    if (!face || FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * FixedPointOne), 0, 0) != 0) return {};
    FT_Vector offset{FT_Pos(shift * FixedPointOne), 0};
    // The face keeps its transform, so it is set for every glyph, even for a shift of zero.
    FT_Set_Transform(face, nullptr, &offset);
    // Light hinting sharpens only vertically, and so leaves the advances as they were laid out.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    return {int(bitmap.width), int(bitmap.rows), slot->bitmap_left, slot->bitmap_top, bitmap.pitch, bitmap.buffer};
}

} // namespace engine
