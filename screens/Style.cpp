/*
 * Builds the widgets of all screens from a few layers: group makes a rectangle, fill and shape put
 * an image on it, label puts a text on it, and the buttons, panels, dialogs and notes are composed
 * of these. The functions keep no state; the parent gets the new objects, and the caller gets a
 * reference to set up further. What is added later is meant to lie over what came before, so
 * shades go in ahead of panels. Pointer blocking decides where a tap ends: shape turns it off, and
 * buttons and panels turn it on again.
 */
#include "screens/Style.h"

#include "core/Note.h"
#include "puzzles/behaviours/Spinner.h"
#include "shell/menu/Widgets.h"

#include <algorithm>

namespace tolvane::style {
namespace {

constexpr float IconShare = 0.42f; ///< Of a round button's diameter.
constexpr float ButtonEnd = 132;   ///< The room for an icon or a value at either end of a text button.
constexpr float DotSize = 22, DotPitch = 46;

struct Colors {
    Color surface, content;
};

// The surface and what stands on it are chosen as a pair, so that they contrast. Plain takes the
// default case.
Colors colorsOf(Tone tone) {
    switch (tone) {
    case Tone::Primary: return {Amber, Night};
    case Tone::Quiet: return {Color::clear, Mist};
    case Tone::OverScene: return {Glass, Ivory};
    default: return {Steel, Ivory};
    }
}

SceneObject& button(SceneObject& parent, std::string name, const Place& place, Action action, Tone tone) {
    Image& surface = shape(parent, std::move(name), place, colorsOf(tone).surface);
    // Half the height rounds the ends fully: a place of 132 by 132 becomes a circle, one of 720 by
    // 132 a bar with half circles of radius 66.
    surface.cornerRadius = place.size.y / 2;
    surface.blocksPointer = true;
    surface.object().add<Button>(std::move(action));
    return surface.object();
}

// Between two shares of the sheet's height.
Text& noteLine(SceneObject& sheet, std::string name, float bottom, float top, float size, Alignment alignment) {
    constexpr float Side = 0.05f;
    Text& text = label(sheet, std::move(name), "", {}, size, Ink.withAlpha(0.7f));
    // Replaces the empty place given to label: with zero offsets the text spans its shares exactly
    // and follows the sheet's size.
    rectOf(text.object()).setAnchors({Side, bottom}, {1 - Side, top}).setOffsets({}, {});
    text.font = Font::SerifItalic;
    text.alignment = alignment;
    return text;
}

} // namespace

Canvas& canvas(std::string name) {
    Canvas& made = Canvas::create(std::move(name));
    made.fitInside = true;
    // Comes after fitInside, so that the refresh already works with that setting.
    Canvas::refreshAll();
    return made;
}

SceneObject& group(SceneObject& parent, std::string name) {
    return addUiChild(parent, std::move(name)).object();
}

SceneObject& group(SceneObject& parent, std::string name, const Place& place) {
    return addUiChild(parent, std::move(name)).pin(place.anchor, place.offset, place.size).object();
}

UiRect& rectOf(const SceneObject& object) {
    // The object must have a UiRect, as those made by group do, because the result is dereferenced
    // without a test.
    return *object.get<UiRect>();
}

Image& fill(SceneObject& parent, std::string name, Color color) {
    return group(parent, std::move(name)).add<Image>(color);
}

Image& shape(SceneObject& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    Image& image = group(parent, std::move(name), place).add<Image>(color);
    image.cornerRadius = cornerRadius;
    image.blocksPointer = false;
    return image;
}

SceneObject& panel(SceneObject& parent, std::string name, const Place& place) {
    Image& image = shape(parent, std::move(name), place, Slate, CornerRadius);
    // A tap on the panel must end here; otherwise it would reach the dimmer behind a dialog and
    // dismiss it.
    image.blocksPointer = true;
    return image.object();
}

Text& label(SceneObject& parent, std::string name, std::string text, const Place& place, float size, Color color) {
    Text& made = group(parent, std::move(name), place).add<Text>(std::move(text), size, color);
    made.shrinkToFit = true;
    return made;
}

Text& title(SceneObject& parent, std::string name, std::string text, const Place& place) {
    Text& made = label(parent, std::move(name), std::move(text), place, TitleSize);
    made.font = Font::Serif;
    made.letterSpacing = 0.04f;
    return made;
}

SceneObject& iconButton(SceneObject& parent, std::string name, const char* glyph, const Place& place, Action action,
                        Tone tone) {
    SceneObject& made = button(parent, std::move(name), place, std::move(action), tone);
    group(made, "Icon").add<Text>(glyph, place.size.y * IconShare, colorsOf(tone).content);
    return made;
}

SceneObject& textButton(SceneObject& parent, std::string name, const char* glyph, std::string text, const Place& place,
                        Action action, Tone tone) {
    SceneObject& made = button(parent, std::move(name), place, std::move(action), tone);
    const Color color = colorsOf(tone).content;
    // The inset is taken off both sides, so the label stays centred even with an icon at one end
    // only. At 720 units it leaves 720 - 264 = 456 with an icon, which also spares the right end
    // for buttonValue, and 720 - 48 = 672 without.
    const float inset = glyph ? ButtonEnd : Margin / 2;
    label(made, "Label", std::move(text), {Center, {}, place.size - Vec2{2 * inset, 0}}, BodySize, color);
    if (glyph) label(made, "Icon", glyph, {Left, {8, 0}, {ButtonEnd, place.size.y}}, BodySize, color);
    return made;
}

Text& buttonValue(SceneObject& button) {
    return label(button, "Value", "", {Right, {-16, 0}, {ButtonEnd, ButtonSize.y}}, BodySize, Amber);
}

Image& dimmer(SceneObject& parent, Action dismiss) {
    Image& shade = fill(parent, "Background", Dim);
    shade.object().add<FadeInBackground>();
    if (dismiss) shade.object().add<Button>(std::move(dismiss));
    return shade;
}

Dialog dialog(SceneObject& parent, std::string name, std::string heading, float height, Action close) {
    SceneObject& screen = group(parent, std::move(name));
    screen.setActive(false);
    // Takes a copy of the action, since the close button below still needs it and then takes it by
    // move. An empty action gives a shade that cannot be tapped.
    dimmer(screen, close);
    SceneObject& body = panel(screen, "Panel", {Center, {}, {DialogWidth, height}});
    // Leaves 150 units free at either side, about what the close button takes at the right, and so
    // keeps the heading in the middle.
    title(body, "Title", std::move(heading), below(40, {DialogWidth - 2 * 150, 100}));
    shape(body, "Rule", below(146, {72, 4}), Amber);
    if (close) iconButton(body, "CloseButton", icon::Close, spot(TopRight, {-20, -24}), std::move(close), Tone::Quiet);
    return {screen, body};
}

std::vector<Ref<Image>> pageDots(SceneObject& parent, int count, const Place& place) {
    SceneObject& row = group(parent, "PageDots", place);
    std::vector<Ref<Image>> dots;
    for (int i = 0; i < count; ++i) {
        // Spreads the dots evenly about the centre: three lie at -46, 0 and 46. A count of zero
        // gives an empty row and an empty list.
        const float x = (float(i) - float(count - 1) / 2) * DotPitch;
        Image& ring = shape(row, "Dot" + std::to_string(i), spot(Center, {x, 0}, DotSize), Ivory);
        ring.outline = 3;
        // Has to stay the ring's first child, because callers find the dot by that position.
        shape(ring.object(), "Fill", spot(Center, {}, DotSize), Ivory);
        dots.emplace_back(&ring);
    }
    return dots;
}

Note& notePanel(SceneObject& parent, std::string name, const Place& place) {
    /// The text stands over this share of the panel's height, the footer and the icon under it.
    constexpr float TextBottom = 0.17f;
    Image& paper = shape(parent, std::move(name), place, Paper, 18);
    SceneObject& sheet = paper.object();
    sheet.add<CanvasGroup>();

    // The note's parts are plain pointers into its own sheet, so they live as long as the sheet's
    // children do.
    Note& note = sheet.add<Note>();
    note.border = &paper;
    note.date = &noteLine(sheet, "Date", 0.82f, 0.96f, SmallSize, Alignment::MiddleLeft);
    note.count = &noteLine(sheet, "Count", 0.82f, 0.96f, SmallSize, Alignment::MiddleRight);
    note.footer = &noteLine(sheet, "Footer", 0.04f, TextBottom, SmallSize, Alignment::MiddleRight);
    // The larger type needs a panel more than 1.25 * 400 = 500 units high; one of NoteSize gets
    // 38.
    note.text =
        &noteLine(sheet, "Text", TextBottom, 0.82f, place.size.y > 1.25f * NoteSize.y ? 46 : 38, Alignment::MiddleLeft);
    note.text->font = Font::Serif;
    note.text->color = Ink;
    // Shares its band with the text, so only one of the two should show at a time; this one starts
    // disabled.
    note.notFound = &noteLine(sheet, "NotFound", TextBottom, 0.82f, BodySize, Alignment::MiddleCenter);
    note.notFound->text = "%noteNotFound%";
    note.notFound->setEnabled(false);

    // The icon sits in the band under the text, beside the footer, so that it never lies over the words: on a small
    // panel, as in the list of a level's notes, it is smaller.
    constexpr float IconLift = 8, IconMost = 110;
    // At a height of 400 this gives 0.17 * 400 - 16 = 52 units. The cap of 110 takes hold from a
    // height of about 741.
    const float iconSize = std::min(IconMost, TextBottom * place.size.y - 2 * IconLift);
    note.icon = &group(sheet, "Icon", spot(BottomLeft, {32, IconLift}, iconSize)).add<Image>();
    note.icon->keepAspect = true;
    note.icon->setEnabled(false);
    note.icon->object().add<Button>([&note] { note.iconClick(); });
    return note;
}

void addSpinner(SceneObject& parent) {
    Image& ring = shape(parent, "Spinner", spot(Center, {}, 96), Mist.withAlpha(0.6f));
    ring.outline = 4;
    // As a child of the ring it goes round when the ring turns. Raised by 10 with a radius of 12,
    // its middle lies 2 units inside the ring's top edge, on the line.
    shape(ring.object(), "Bead", spot(Top, {0, 10}, 24), Amber);
    ring.object().add<Spinner>();
}

SceneObject& loadingScreen(SceneObject& parent, Color background) {
    SceneObject& screen = fill(parent, "LoadingScreen", background).object();
    addSpinner(screen);
    return screen;
}

} // namespace tolvane::style
