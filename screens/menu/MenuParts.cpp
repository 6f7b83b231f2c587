/*
 * Holds the parts that several of the menu's screens share: the header bar, the promotion banner
 * and the mark made of two sliders. The sliders mirror each other, each running from its outer end
 * towards the middle, and report every change to the same handler of the menu.
 */
#include "screens/menu/MenuParts.h"

namespace tolvane {

using namespace style;

namespace {

Slider& addHalfOfMark(SceneObject& mark, std::string name, Vec2 side, Menu& menu) {
    // Read from the mark's rectangle, so the mark must have its size before its halves are added.
    const Vec2 size = rectOf(mark).size();
    SceneObject& half = group(mark, std::move(name), {side, {}, {size.x / 2, size.y}});

    // Only the dot takes the finger, so that a swipe across the line still turns the page.
    Image& grip = shape(half, "Handle", spot(Center, {}, size.y), Color::clear);
    grip.blocksPointer = true;
    shape(grip.object(), "Dot", spot(Center, {}, 28), Amber);

    Slider& slider = half.add<Slider>();
    // Both values grow towards the middle, so the two dots approach each other as the values rise.
    slider.direction = side == Left ? Slider::Direction::LeftToRight : Slider::Direction::RightToLeft;
    slider.handle = &rectOf(grip.object());
    slider.handle->setAnchors(side, side);
    // The new value is dropped because `sliderMove` takes no argument and serves both halves.
    slider.changed = [&menu](float) { menu.sliderMove(); };
    return slider;
}

} // namespace

SceneObject& addHeader(SceneObject& screen, Action back) {
    SceneObject& header = group(screen, "Header", below(0, {0, HeaderHeight}));
    rectOf(header).setAnchors(TopLeft, TopRight);
    iconButton(header, "BackButton", icon::Back, spot(Left, {Margin, 0}), std::move(back), Tone::Plain);
    return header;
}

Image& addBanner(SceneObject& parent, std::string name, const Place& place, Action action) {
    SceneObject& banner = group(parent, std::move(name), place);
    banner.setActive(false);
    banner.add<Button>(std::move(action));
    Image& picture = banner.add<Image>();
    picture.keepAspect = true;
    return picture;
}

void addSlidingMark(SceneObject& parent, const Place& place, Menu& menu, Ref<Slider>& left, Ref<Slider>& right) {
    SceneObject& mark = group(parent, "Mark", place);
    // Added before the halves, so that the dots lie over the line.
    shape(mark, "Line", {Center, {}, {place.size.x, 3}}, Mist);
    left = &addHalfOfMark(mark, "LeftSlider", Left, menu);
    right = &addHalfOfMark(mark, "RightSlider", Right, menu);
}

} // namespace tolvane
