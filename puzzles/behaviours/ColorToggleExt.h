/*
 * Polls the toggle every frame and repaints the image, so a colour set from elsewhere is soon
 * overwritten; an object without a toggle is painted only once, at the start, in the normal
 * colour.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Colours its object's image by the state of its toggle.
class ColorToggleExt : public Component {
public:
    ColorToggleExt(Color pressed, Color normal) : PressedColor(pressed), NormalColor(normal) {}

    void onStart() override { paint(NormalColor); }
    void onFrame() override {
        if (const auto* toggle = object().get<Toggle>()) paint(toggle->isOn ? PressedColor : NormalColor);
    }

    Color PressedColor, NormalColor;

private:
    void paint(Color color) const {
        if (auto* image = object().get<Image>()) image->color = color;
    }
};

} // namespace tolvane
