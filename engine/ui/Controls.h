#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

#include <functional>

namespace engine {

/// What the player can press. While it is held, it and its descendants are drawn a little darker.
class Control : public Component, public PointerListener {
public:
    bool isPressed() const { return pressed; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onDisable() override;

    bool interactable = true;

protected:
    /// Whether it runs and is interactable, as are all the groups around it.
    bool responds() const;

private:
    bool pressed = false;
};

class Button : public Control {
public:
    explicit Button(std::function<void()> action = {}) : action(std::move(action)) {}

    void onClick(const PointerEvent&) override;

    std::function<void()> action;
};

class Toggle : public Control {
public:
    void onClick(const PointerEvent&) override;

    bool isOn = false;
    std::function<void(bool)> changed;
};

/// A value from 0 to 1 along its rectangle.
class Slider : public Control, public DragListener {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return current; }
    /// Moves the handle and reports a change.
    void setValue(float value);

    void onStart() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    Direction direction = Direction::LeftToRight;
    Ref<UiRect> handle; ///< A child, whose anchors follow the value.
    std::function<void(float)> changed;

private:
    void follow(Vec2 pointer);
    void placeHandle();

    float current = 0;
};

/// Slides its content within its own rectangle. Add a `ClipRect` to hide the rest.
class ScrollView : public Component, public DragListener {
public:
    /// 0 shows the content's left or bottom edge and 1 the opposite one; values beyond them are allowed.
    float horizontalPosition() const;
    float verticalPosition() const;
    void setHorizontalPosition(float position);
    void setVerticalPosition(float position);

    void onDrag(const PointerEvent& event) override;

    Ref<UiRect> content;
    /// The directions in which a drag moves the content; neither, when another component does the moving.
    bool horizontal = true, vertical = false;

private:
    /// On the screen: how far the content reaches beyond the view, and how much of that lies left of and below it.
    Vec2 overhang() const;
    Vec2 scrolled() const;
    void scrollTo(Vec2 pixels);
};

} // namespace engine
