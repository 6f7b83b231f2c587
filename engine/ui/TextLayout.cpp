/*
 * Text is laid out in three passes over the same vector of letters: append decodes the UTF-8 and
 * scales each glyph's metrics to its size, breakLines gathers the letters into lines and adds up
 * the extent, and place sets each pen on its baseline. The order is fixed, since each pass reads
 * what the one before it stored. Plain text may be shrunk and broken again before it is placed,
 * while rich text is first split at its tags into runs of one style.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/UiRect.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr float ShrinkStep = 0.95f;
constexpr int MaxShrinkSteps = 30;
/// A text in a rectangle made to its own measure must fit, whatever the rounding.
constexpr float FitTolerance = 0.01f;

constexpr std::pair<std::string_view, std::uint32_t> ColorNames[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},   {"grey", 0x808080},   {"gray", 0x808080}, {"red", 0xFF0000},
    {"green", 0x00C000},  {"lime", 0x00FF00},    {"blue", 0x0000FF},   {"cyan", 0x00FFFF}, {"yellow", 0xFFFF00},
    {"orange", 0xFFA500}, {"magenta", 0xFF00FF}, {"purple", 0x800080},
};

// Needs at least one byte. The leading ones of the first byte give the length: E2 82 AC has three,
// so the lead keeps its low four bits, 2, and the next bytes append six bits each, which gives
// 0x20AC.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = std::uint8_t(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; i++) {
        // The byte that does not fit is left in the text, so that decoding goes on with it as the
        // start of the next character.
        if (utf8.empty() || std::countl_one(std::uint8_t(utf8.front())) != 1) return ReplacementCharacter;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

// Reading stops at the first character that is no digit, so "12px" gives 12. No digits at all, or
// a number beyond 32 bits, give nothing.
std::optional<std::uint32_t> parseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<std::uint32_t> parseColor(std::string_view name) {
    if (name.starts_with('#')) return parseNumber(name.substr(1, 6), 16);
    for (const auto& [known, rgb] : ColorNames)
        if (known == name) return rgb;
    return {};
}

/// The styles of the rich-text tags that are open.
class StyleStack {
public:
    explicit StyleStack(TextLayout::Style plain) : styles{plain} {}

    TextLayout::Style current() const { return styles[depth]; }

    /// False for what is no tag.
    bool apply(std::string_view tag) {
        // A closing tag takes off the newest style whatever its name, and without an open tag it
        // changes nothing.
        if (tag == "/b" || tag == "/color" || tag == "/size") {
            depth = std::max(depth - 1, 0);
            return true;
        }
        TextLayout::Style style = current();
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            style.font = Font::SansBold;
        } else if (tag.starts_with("color=")) {
            // An unknown colour keeps the current one, but the style is pushed all the same, so
            // that the closing tag has its own entry to take off.
            if (const auto rgb = parseColor(value)) style.color = Color::hex(*rgb);
        } else if (tag.starts_with("size=")) {
            if (const auto size = parseNumber(value, 10)) style.size = float(*size);
        } else {
            return false;
        }
        // With eight tags open, a further one replaces the top style, which keeps the index inside
        // the array.
        depth = std::min(depth + 1, MaxDepth);
        styles[depth] = style;
        return true;
    }

private:
    static constexpr int MaxDepth = 8;

    TextLayout::Style styles[MaxDepth + 1];
    int depth = 0;
};

} // namespace

Vec2 Text::measure() const {
    static TextLayout layout;
    layout.layOut(*this, object().get<UiRect>()->rect());
    return layout.size();
}

void TextLayout::layOut(const Text& text, Rect rect) {
    placed.clear();
    lineSpacing = text.lineSpacing;
    letterSpacing = text.letterSpacing;
    append(text.text, {text.font, text.size, text.color});

    const Vec2 room = rect.size() + Vec2{FitTolerance, FitTolerance};
    const float maxWidth = text.wrap ? room.x : Infinity;
    breakLines(maxWidth);
    // Thirty steps of 0.95 leave about 0.21 of the size, so text of size 40 goes no lower than
    // about 8.6, even if it still does not fit.
    for (int step = 0; text.shrinkToFit && step < MaxShrinkSteps; step++) {
        if (extent.x <= room.x && extent.y <= room.y && !splitsWord) break;
        shrink(ShrinkStep);
        breakLines(maxWidth);
    }
    place(rect, text.alignment);
}

void TextLayout::layOutRichText(std::string_view richText, Style style, Rect rect, Alignment alignment) {
    placed.clear();
    lineSpacing = 1;
    letterSpacing = 0;
    StyleStack styles(style);
    while (!richText.empty()) {
        const std::size_t tagEnd = richText.starts_with('<') ? richText.find('>') : richText.npos;
        if (tagEnd != richText.npos && styles.apply(richText.substr(1, tagEnd - 1))) {
            richText.remove_prefix(tagEnd + 1);
            continue;
        }
        // The search starts at the second character, so a '<' that opens no tag is laid out as
        // text and the loop still moves on: "1 < 2" becomes the runs "1 " and "< 2".
        const std::string_view run = richText.substr(0, richText.find('<', 1));
        append(run, styles.current());
        richText.remove_prefix(run.size());
    }
    breakLines(rect.width);
    place(rect, alignment);
}

void TextLayout::append(std::string_view text, Style style) {
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        Typeface& typeface = Typeface::of(style.font, character);
        // Control characters borrow the glyph of the space, but the letter keeps the character
        // itself, by which lineFrom knows a line feed.
        const Typeface::Glyph glyph = typeface.glyph(character < U' ' ? U' ' : character);
        // Glyph numbers mean something only within their own font file, so there is no kerning
        // across typefaces.
        const bool canKern = !placed.empty() && placed.back().typeface == &typeface;
        const float gap = letterSpacing + (canKern ? typeface.kerning(placed.back().glyph, glyph.index) : 0);
        placed.push_back(
            {character, &typeface, glyph.index, style.size, style.color, gap * style.size, glyph.advance * style.size});
    }
}

void TextLayout::shrink(float factor) {
    for (Letter& letter : placed) {
        letter.size *= factor;
        letter.kerning *= factor;
        letter.advance *= factor;
    }
}

void TextLayout::breakLines(float maxWidth) {
    lines.clear();
    extent = {};
    splitsWord = false;
    for (std::size_t begin = 0; begin < placed.size(); begin = lines.back().end) {
        const Line line = lineFrom(begin, maxWidth);
        const char32_t last = placed[line.end - 1].character;
        // A line that stops before the text's end, after neither a blank nor a hyphen, has cut a
        // word. layOut then goes on shrinking even if the extent fits.
        splitsWord |= line.end < placed.size() && last > U' ' && last != U'-';
        extent.x = std::max(extent.x, line.width);
        extent.y += line.textSize * Typeface::LineHeight * (lines.empty() ? 1 : lineSpacing);
        lines.push_back(line);
    }
}

/// A line takes the blanks at its end along, but they add nothing to its width. It holds at least one letter.
TextLayout::Line TextLayout::lineFrom(std::size_t begin, float maxWidth) const {
    Line line{begin, begin, 0, 0};
    std::optional<Line> atLastBreak;
    // Cancels the first letter's kerning, which refers to a letter on the line before.
    float pen = -placed[begin].kerning;
    while (line.end < placed.size()) {
        const Letter& letter = placed[line.end];
        const bool isBlank = letter.character <= U' ';
        pen += letter.kerning + letter.advance;
        // Falls back to the last blank or hyphen, or cuts the word if there was none. With letters
        // 20 wide and a limit of 100, "ab cdef" overflows at 'e' and returns "ab ", whose width is
        // 40 without the blank.
        if (!isBlank && pen > maxWidth && line.end > begin) return atLastBreak.value_or(line);

        line.end++;
        line.textSize = std::max(line.textSize, letter.size);
        if (!isBlank) line.width = pen;
        if (letter.character == U'\n') break;
        if (isBlank || letter.character == U'-') atLastBreak = line;
    }
    return line;
}

void TextLayout::place(Rect rect, Alignment alignment) {
    // Relies on the order of Alignment, three to a row from the top: MiddleRight is 5, so 5 % 3
    // gives 1 from the left and 5 / 3 gives 0.5 from the top.
    const float fromLeft = float(int(alignment) % 3) / 2, fromTop = float(int(alignment) / 3) / 2;
    float bottom = rect.max().y - (rect.height - extent.y) * fromTop;
    for (const Line& line : lines) {
        // Must add up heights just as breakLines does, or the block would miss its alignment: at
        // size 40 the first line takes 46, and a second one at a spacing of 1.5 takes 69.
        bottom -= line.textSize * Typeface::LineHeight * (line.begin == 0 ? 1 : lineSpacing);
        Vec2 pen{rect.x + (rect.width - line.width) * fromLeft - placed[line.begin].kerning,
                 bottom + line.textSize * (Typeface::LineHeight - Typeface::Ascent)};
        for (std::size_t i = line.begin; i < line.end; i++) {
            pen.x += placed[i].kerning;
            placed[i].pen = pen;
            pen.x += placed[i].advance;
        }
    }
}

} // namespace engine
