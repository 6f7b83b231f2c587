#include "screens/AddressNotice.h"

#include "engine/scene/Time.h"
#include "screens/Style.h"
#include "shell/text/Localization.h"

#include <algorithm>
#include <string>

namespace tolvane {
namespace {

using namespace style;

constexpr int AboveEverything = 1100;
constexpr float RowBetweenCorners = 1080 - 2 * (Margin + RoundButtonSize + 16);
/// In the band over the top of the screen's panels, where a level keeps its row of items, and between the round
/// buttons that a screen keeps in its top corners: a dialog of any height leaves that much free above it, so the card
/// hides none of the buttons of the screen that it is over.
constexpr Place CardPlace{Top, {0, -10}, {RowBetweenCorners, 116}};
/// An address longer than this is cut at its end: the site that it leads to is what the player can check.
constexpr std::size_t AddressShown = 48;
constexpr float FadeIn = 0.25f, Shown = 3.5f, FadeOut = 0.5f;

/// Fades in, stays a while, fades out and goes. It lets every touch through.
class Fleeting : public Component {
public:
    void onFrame() override {
        shown += Time::delta();
        const float in = std::clamp(shown / FadeIn, 0.0f, 1.0f);
        const float out = std::clamp((Shown - shown) / FadeOut, 0.0f, 1.0f);
        object().get<CanvasGroup>()->alpha = std::min(in, out);
        if (shown >= Shown) object().destroy();
    }

private:
    float shown = 0;
};

} // namespace

std::string shownAddress(std::string_view address) {
    if (address.size() <= AddressShown) return std::string(address);
    std::size_t cut = AddressShown - 1;
    // Never in the middle of a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(address[cut]) & 0xc0) == 0x80) --cut;
    return std::string(address.substr(0, cut)) + "...";
}

void showAddressRefused(std::string_view address) {
    if (SceneObject* earlier = SceneObject::find("AddressRefused")) earlier->destroy();
    Canvas& made = canvas("AddressRefused");
    made.order = AboveEverything;
    SceneObject& screen = made.object();
    screen.keepAcrossScenes();
    CanvasGroup& group = screen.add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksPointer = false;

    SceneObject& card = shape(screen, "Card", CardPlace, Slate, CornerRadius).object();
    label(card, "Icon", icon::Warning, {Left, {28, 0}, {56, 56}}, BodySize, Amber);
    const float textWidth = CardPlace.size.x - 120;
    label(card, "Message", Localization::translate("%addressRefused%"), {Left, {96, 24}, {textWidth, 52}}, 36)
        .alignment = Alignment::MiddleLeft;
    Text& shown = label(card, "Address", shownAddress(address), {Left, {96, -28}, {textWidth, 40}}, 28, Mist);
    shown.alignment = Alignment::MiddleLeft;
    // An address has no spaces to break at: it is shortened, and shrinks if it must, on one line.
    shown.wrap = false;
    screen.add<Fleeting>();
}

} // namespace tolvane
