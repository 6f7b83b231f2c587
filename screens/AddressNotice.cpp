#include "screens/AddressNotice.h"

#include "engine/scene/Time.h"
#include "screens/Style.h"
#include "shell/text/Localization.h"

#include <algorithm>

namespace tolvane {
namespace {

using namespace style;

constexpr int AboveEverything = 1100;
/// Near the top, below the row of items that a level shows there, so that it hides neither the link that was
/// tapped nor the buttons at the foot of a screen.
constexpr Place CardPlace{Top, {0, -250}, {DialogWidth, 190}};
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
    label(card, "Icon", icon::Warning, {Left, {Margin + 30, 0}, {70, 70}}, BodySize, Amber);
    const Vec2 lineSize{DialogWidth - 200, 60};
    label(card, "Message", Localization::translate("%addressRefused%"), {Left, {150, 30}, lineSize}).alignment =
        Alignment::MiddleLeft;
    label(card, "Address", std::string(address), {Left, {150, -40}, lineSize}, SmallSize, Mist).alignment =
        Alignment::MiddleLeft;
    screen.add<Fleeting>();
}

} // namespace tolvane
