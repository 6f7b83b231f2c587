/*
 * Checks layout, pointer input, controls, text and drawing on a canvas of 200 by 400 units. The
 * input tests post raw pointer changes and step the loop, so events pass through the ray cast and
 * the bubbling to parents before a control reacts. The drawing tests add an offscreen window,
 * capture a frame and compare pixels. Coordinates have their origin at the lower left, with y
 * upwards.
 */
#include "engine/io/Picture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int Width = 200, Height = 400;
constexpr Color Red{1, 0, 0}, Green{0, 1, 0};

/// A canvas of one unit to the pixel.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::resize(Width, Height);
        // The canvas member is built before this body runs, under the old screen size, so it has
        // to be refreshed after the resize.
        Canvas::refreshAll();
    }
    ~UiTest() override { Screen::resize(720, 1280); }

    static UiRect& place(SceneObject& parent, std::string name, Rect rect) {
        return addUiChild(parent, std::move(name)).pin({0, 0}, rect.min(), rect.size());
    }
    static SceneObject& box(SceneObject& parent, std::string name, Rect rect, Color color = Color::white) {
        return place(parent, std::move(name), rect).object().add<Image>(color).object();
    }
    static std::vector<std::string> hitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const SceneObject* hit : PointerEvents::rayCast(point)) names.push_back(hit->name);
        return names;
    }
    static void touch(Vec2 from, Vec2 to) {
        // Press, move and release each get their own step, so the controls see them in three
        // successive frames.
        Input::postMove(from);
        Input::postButton(true);
        Loop::step();
        Input::postMove(to);
        Loop::step();
        Input::postButton(false);
        Loop::step();
    }
    static void tap(Vec2 point) { touch(point, point); }

    Canvas& canvas = Canvas::create("Canvas", {Width, Height});
    SceneObject& root = canvas.object();
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsAndKeepAMoveOfTheirObject) {
    // The bar hangs from the whole top edge: x runs from 0 + 10 to 200 - 10, y from 400 - 50 to
    // 400.
    UiRect& bar = addUiChild(root, "Bar").setAnchors({0, 1}, {1, 1}).setOffsets({10, -50}, {-10, 0});
    UiRect& knob = addUiChild(bar.object(), "Knob").pin({1, 0}, {-5, 5}, {20, 20});
    EXPECT_EQ(bar.screenRect(), (Rect{10, 350, 180, 50}));
    EXPECT_EQ(knob.screenRect(), (Rect{165, 355, 20, 20}));

    knob.object().setLocalPosition(knob.object().localPosition() + Vec3{-10, 0, 0});
    EXPECT_EQ(knob.anchoredPosition(), (Vec2{-15, 5}));

    // The scale becomes 800 / 400 = 2, which makes the canvas 500 units wide. The bar then takes
    // 480 units, or 960 pixels.
    Screen::resize(1000, 2 * Height);
    Loop::step();
    EXPECT_EQ(bar.screenRect(), (Rect{20, 700, 960, 100}));
    EXPECT_EQ(knob.screenRect(), (Rect{910, 710, 40, 40}));

    // The clone keeps its anchors and offset but measures them from the root: (500 - 15 - 20) * 2
    // = 930.
    const SceneObject& copy = knob.object().clone(&root);
    EXPECT_EQ(copy.get<UiRect>()->screenRect(), (Rect{930, 10, 40, 40}));
}

TEST_F(UiTest, TheScaleBlendsWidthAndHeightInTheLogarithm) {
    Screen::resize(Width, 4 * Height);
    // The width ratio is 1 and the height ratio 4. Halfway in the logarithm is sqrt(1 * 4) = 2,
    // where a plain mean would give 2.5.
    for (const auto& [match, scale] : {std::pair{0.0f, 1.0f}, {0.5f, 2}, {1, 4}}) {
        canvas.matchHeight = match;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), scale);
    }
    // matchHeight is still 1 from the loop and would give 4; fitInside takes the smaller ratio
    // instead.
    canvas.fitInside = true;
    EXPECT_EQ(canvas.scaleFactor(), 1);
}

TEST_F(UiTest, RayCastsListWhatIsDrawnTopmostFirst) {
    Canvas& over = Canvas::create("Over", {Width, Height});
    box(over.object(), "Other", {0, 0, 50, 50});
    SceneObject& first = box(root, "First", {0, 0, 100, 100});
    SceneObject& second = box(root, "Second", {0, 0, 100, 100});
    // Inner is created last but drawn with its parent, so it stays below Second, the later sibling
    // of First.
    box(first, "Inner", {0, 0, 150, 150});
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre("Other", "Second", "Inner", "First"));
    over.order = -1;
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre("Second", "Inner", "First", "Other"));

    EXPECT_THAT(hitsAt({120, 120}), ElementsAre("Inner"));
    first.add<ClipRect>();
    EXPECT_THAT(hitsAt({120, 120}), ElementsAre());
    first.add<CanvasGroup>().blocksPointer = false;
    second.setActive(false);
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre("Other"));
}

TEST_F(UiTest, AButtonIsClickedByAPressAndAReleaseOnIt) {
    int clicks = 0;
    SceneObject& button = box(root, "Button", {0, 0, 100, 100});
    box(button, "Icon", {0, 0, 30, 30});
    button.add<Button>([&] { clicks++; });

    // The press lands on the icon and the release beside it. Both points belong to the button, so
    // this is a click.
    touch({10, 10}, {80, 80});
    EXPECT_EQ(clicks, 1);
    touch({10, 10}, {150, 10});
    touch({150, 10}, {10, 10});
    root.add<CanvasGroup>().interactable = false;
    tap({10, 10});
    PointerEvents::submit(button);
    EXPECT_EQ(clicks, 1);

    root.get<CanvasGroup>()->interactable = true;
    // The action destroys the button that is still running it, so the click has to survive the
    // loss of its own component.
    button.get<Button>()->action = [&] { button.destroy(); };
    tap({10, 10});
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre());
}

TEST_F(UiTest, PointerAndDragCallbacksComeInTheirOrder) {
    struct Listener : Component, PointerListener, DragListener {
        void onPointerEnter(const PointerEvent&) override { heard += "enter "; }
        void onPointerExit(const PointerEvent&) override { heard += "exit "; }
        void onPointerDown(const PointerEvent&) override { heard += "down "; }
        void onPointerUp(const PointerEvent&) override { heard += "up "; }
        void onClick(const PointerEvent&) override { heard += "click "; }
        void onDragStart(const PointerEvent&) override { heard += "start "; }
        void onDrag(const PointerEvent& event) override { heard += "drag" + std::to_string(int(event.delta.x)) + " "; }
        void onDragEnd(const PointerEvent&) override { heard += "end "; }
        std::string heard;
    };
    Listener& listener = box(root, "Pad", {0, 0, 100, 100}).add<Listener>();
    // Hands over what was heard and clears it, so each expectation covers just the events since
    // the one before.
    const auto heard = [&] { return std::exchange(listener.heard, {}); };

    tap({50, 50});
    EXPECT_EQ(heard(), "enter down up click ");
    Input::postMove({50, 50});
    Input::postButton(true);
    Loop::step();
    // Five pixels are not yet a drag. The first drag then reports the whole 20 from the press, not
    // the 15 since the last step, so no movement is lost.
    for (const float x : {55, 70, 90}) {
        Input::postMove({x, 50});
        Loop::step();
    }
    EXPECT_EQ(heard(), "down start drag20 drag20 ");
    // The drag goes on outside the box, by 150 - 90 = 60, and its release gives no click.
    Input::postMove({150, 50});
    Loop::step();
    Input::postButton(false);
    Loop::step();
    EXPECT_EQ(heard(), "exit drag60 up end ");

    tap({60, 60});
    tap({150, 150});
    EXPECT_EQ(heard(), "enter down up click exit ");
}

TEST_F(UiTest, DraggingAScrollViewDoesNotClickTheToggleUnderTheFinger) {
    SceneObject& window = box(root, "Window", {0, 0, 100, 100});
    ScrollView& view = window.add<ScrollView>();
    view.content = &place(window, "Content", {0, 0, 300, 100});
    const Toggle& toggle = box(view.content->object(), "Toggle", {0, 0, 300, 100}).add<Toggle>();

    touch({90, 50}, {40, 60});
    // The content is 200 wider than the window, so a drag of 50 gives 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(view.horizontalPosition(), 0.25f);
    EXPECT_FALSE(toggle.isOn || toggle.isPressed());
    touch({10, 50}, {190, 50});
    EXPECT_EQ(view.horizontalPosition(), 0);
    touch({50, 50}, {53, 50});
    EXPECT_TRUE(toggle.isOn);

    // Dragging stops at 0, but a position set in code is not clamped: 1.5 * 200 = 300 to the left.
    view.setHorizontalPosition(1.5f);
    EXPECT_EQ(view.content->screenRect(), (Rect{-300, 0, 300, 100}));
}

TEST_F(UiTest, ASliderFollowsTheFingerInItsDirection) {
    SceneObject& track = box(root, "Track", {0, 0, 20, 200});
    Slider& slider = track.add<Slider>();
    slider.direction = Slider::Direction::TopToBottom;
    slider.handle = &addUiChild(track, "Handle");
    std::vector<float> values;
    slider.changed = [&](float value) { values.push_back(value); };

    // y 150 lies 50 below the top of a track of 200, which gives 0.25; -40 is beyond its end and
    // is clamped to 1. Leaving the track sideways does not end the drag.
    touch({10, 150}, {90, -40});
    EXPECT_THAT(values, ElementsAre(0.25f, 1));
    EXPECT_EQ(slider.handle->screenRect().y, 0);
}

TEST_F(UiTest, TextWrapsAtWordsAndShrinksOnRequest) {
    Text& text = place(root, "Text", {0, 0, 100, 30}).object().add<Text>("Grüße", 20);
    const Vec2 word = text.measure();
    EXPECT_NEAR(word.x, 56, 2);

    // One word of about 56 fits the width of 100 but two do not, which gives three lines. The
    // trailing space adds no width.
    text.text = "Grüße Grüße\nGrüße ";
    EXPECT_EQ(text.measure(), (Vec2{word.x, 3 * word.y}));
    text.wrap = false;
    EXPECT_EQ(text.measure().y, 2 * word.y);
    text.shrinkToFit = true;
    EXPECT_LE(text.measure().y, 30);

    // Broken UTF-8: a lead byte without its successor, a byte that is never valid, and a sequence
    // cut short. Measuring must still give a width.
    text.text = "\xC3 \xFF\xE2\x82";
    EXPECT_GT(text.measure().x, 0);
}

TEST_F(UiTest, AnImmediateButtonTakesTheReleaseOnce) {
    struct Overlay : Component {
        void onImmediatePass() override {
            for (int& count : clicks) count += Immediate::button({0, 0, 50, 20}, "Go");
        }
        int clicks[2]{};
    };
    const Overlay& overlay = root.add<Overlay>();
    // The two taps lie ten pixels from the bottom and from the top, and one of them hits the
    // rectangle that both buttons share. Its release counts once, for the button asked first.
    tap({10, 10});
    tap({10, Height - 10});
    EXPECT_THAT(overlay.clicks, ElementsAre(1, 0));
}

class UiDrawingTest : public UiTest {
protected:
    // Picture rows count from the top while the tests count y from the bottom: y 0 is row 399.
    static Color32 pixel(const Picture& frame, int x, int y) { return frame.at(x, Height - 1 - y); }

    Window window{"Test", Width, Height, Window::Kind::Offscreen};
};

TEST_F(UiDrawingTest, ShapesSpritesGroupsAndClipsShow) {
    box(root, "Ground", {0, 0, Width, Height}, Color::black);
    box(root, "Round", {0, 0, 100, 100}, Red).get<Image>()->cornerRadius = 30;
    box(root, "Rim", {100, 0, 100, 100}, Red).get<Image>()->outline = 10;
    box(root, "Faded", {0, 100, 100, 100}, Green).add<CanvasGroup>().alpha = 0.6f;
    SceneObject& clip = place(root, "Clip", {100, 100, 50, 100}).object();
    clip.add<ClipRect>();
    box(clip, "Clipped", {0, 0, 100, 100}, Green);
    box(root, "Sprite", {0, 200, 100, 100}).get<Image>()->overrideSprite =
        Sprite::from({1, 2, {Color32::from(Red), Color32::from(Green)}});

    const Picture frame = Graphics::captureFrame();
    // With a corner radius of 30, (15, 15) is 21 from the arc's centre at (30, 30) and filled,
    // while (3, 3) is 38 away and bare. The clip ends at x 150, so 149 is the last green column.
    const std::tuple<int, int, Color> expected[] = {
        {50, 50, Red},
        {0, 50, Red},
        {15, 15, Red},
        {3, 3, Color::black},
        {105, 50, Red},
        {150, 50, Color::black},
        {149, 150, Green},
        {150, 150, Color::black},
        {50, 150, Green.shaded(0.6f)},
        {50, 290, Red},
        {50, 210, Green},
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixel(frame, x, y), Color32::from(color)) << x << ", " << y;
}

TEST_F(UiDrawingTest, TextStaysRightWhenItsGlyphsOutgrowTheAtlas) {
    box(root, "Ground", {0, 0, Width, Height}, Color::black);
    Text& text = addUiChild(root, "Text").object().add<Text>("W\uf005", 90, Green);
    const Picture first = Graphics::captureFrame();
    EXPECT_GT(std::ranges::count(first.pixels, Color32::from(Green)), 3000);

    // Forty new sizes, 200 to 239, push fresh glyphs into the atlas; back at 90, the frame must
    // match the first pixel for pixel. The count above keeps two blank frames from passing.
    for (text.size = 200; text.size < 240; text.size++) Graphics::drawFrame();
    text.size = 90;
    EXPECT_TRUE(Graphics::captureFrame() == first);
}

} // namespace
} // namespace engine
