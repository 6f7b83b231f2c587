#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "shell/EngineNames.h"

namespace tolvane {

class Note;

/// The look that all screens share: slate panels, warm white text and one amber accent. Sizes are canvas units, of
/// which at least 1080 by 1920 are always on the screen.
namespace style {

inline constexpr Color Night = Color::hex(0x141c29); ///< Behind everything.
inline constexpr Color Slate = Color::hex(0x212e41); ///< Panels.
inline constexpr Color Steel = Color::hex(0x35475f); ///< Controls on a panel.
inline constexpr Color Ivory = Color::hex(0xf4eddf); ///< Text.
inline constexpr Color Mist = Color::hex(0xa3b1c4);  ///< Text that matters less.
inline constexpr Color Amber = Color::hex(0xf2b04e); ///< The one thing to press.
inline constexpr Color Paper = Color::hex(0xf1e6cd), Ink = Color::hex(0x3b3328);
inline constexpr Color Glass = Night.withAlpha(0.62f); ///< Controls over a scene, be it bright or dark.
inline constexpr Color Dim = Color::hex(0x080c14, 0.72f);

inline constexpr float TitleSize = 60, BodySize = 42, SmallSize = 32;
inline constexpr float Margin = 48, CornerRadius = 40;
inline constexpr float RoundButtonSize = 132;
inline constexpr Vec2 ButtonSize{720, 132};
inline constexpr float RowPitch = 160; ///< From one button of a column to the next.
inline constexpr float DialogWidth = 900;
inline constexpr Vec2 NoteSize{940, 400}; ///< The least that holds a whole note.

/// Characters of the icon font.
namespace icon {
inline constexpr const char *Back = "\uf053", *Next = "\uf054", *Close = "\uf00d", *Check = "\uf00c", *Play = "\uf04b",
                            *Again = "\uf01e", *Bars = "\uf0c9", *Gear = "\uf013", *Info = "\uf129", *Lock = "\uf023",
                            *Hint = "\uf0eb", *Camera = "\uf030", *Pictures = "\uf03e", *Note = "\uf0f6",
                            *Book = "\uf02d", *Star = "\uf005", *Trophy = "\uf091", *Trash = "\uf014", *Home = "\uf015",
                            *Music = "\uf001", *Bell = "\uf0f3", *Games = "\uf11b", *Globe = "\uf0ac", *Mail = "\uf0e0",
                            *SignIn = "\uf090", *SignOut = "\uf08b", *Leaf = "\uf06c", *Warning = "\uf071";
}

/// Points of a parent's rectangle.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1}, Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f},
    BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// Where something goes: its own `anchor` point lies at that of its parent, moved by `offset`.
struct Place {
    Vec2 anchor = Center;
    Vec2 offset;
    Vec2 size;
};

/// A round button's place.
constexpr Place spot(Vec2 anchor, Vec2 offset, float diameter = RoundButtonSize) {
    return {anchor, offset, {diameter, diameter}};
}
/// Centred, and hanging `depth` below the parent's top edge.
constexpr Place below(float depth, Vec2 size = ButtonSize) {
    return {Top, {0, -depth}, size};
}

using Action = std::function<void()>;

enum class Tone {
    Plain,
    Primary,   ///< What the player most likely wants.
    Quiet,     ///< No more than its label.
    OverScene, ///< Not on a panel.
};

Canvas& canvas(std::string name);

/// An empty rectangle: one that fills its parent, and one at a place.
SceneObject& group(SceneObject& parent, std::string name);
SceneObject& group(SceneObject& parent, std::string name, const Place& place);
UiRect& rectOf(const SceneObject& object);

/// Covers its parent, and keeps the pointer from what lies beneath.
Image& fill(SceneObject& parent, std::string name, Color color);
/// A rounded shape that lets the pointer through. By default its short sides are half circles.
Image& shape(SceneObject& parent, std::string name, const Place& place, Color color, float cornerRadius = 1e4f);
SceneObject& panel(SceneObject& parent, std::string name, const Place& place);

/// Texts shrink when they would not fit.
Text& label(SceneObject& parent, std::string name, std::string text, const Place& place, float size = BodySize,
            Color color = Ivory);
Text& title(SceneObject& parent, std::string name, std::string text, const Place& place);

/// A round button. Its child "Icon" holds the text.
SceneObject& iconButton(SceneObject& parent, std::string name, const char* glyph, const Place& place, Action action,
                        Tone tone = Tone::OverScene);
/// A button with the child "Label" and, unless `glyph` is null, the child "Icon" at its left end.
SceneObject& textButton(SceneObject& parent, std::string name, const char* glyph, std::string text, const Place& place,
                        Action action, Tone tone = Tone::Plain);
/// Gives a text button a second text at its right end, for the state of a setting or a count.
Text& buttonValue(SceneObject& button);

/// Covers its parent with a shade that fades in. `dismiss`, if there is one, is called by a tap on it.
Image& dimmer(SceneObject& parent, Action dismiss = {});

struct Dialog {
    /// Where the content begins, below the panel's top edge.
    static constexpr float ContentTop = 190;

    SceneObject& screen; ///< Switch this on and off. It starts switched off.
    SceneObject& panel;
};
/// A titled panel over a dimmer. With `close` it has a "CloseButton", and a tap beside the panel closes it too.
Dialog dialog(SceneObject& parent, std::string name, std::string heading, float height, Action close = {});

/// A row of rings around the place's centre, each with a dot as its first child.
std::vector<Ref<Image>> pageDots(SceneObject& parent, int count, const Place& place);

/// A sheet of paper under a canvas group, whose content follows its size.
Note& notePanel(SceneObject& parent, std::string name, const Place& place);

/// In the middle of its parent.
void addSpinner(SceneObject& parent);
/// Covers the screen in the colour of a scene change, with a spinner.
SceneObject& loadingScreen(SceneObject& parent, Color background);

} // namespace style
} // namespace tolvane
