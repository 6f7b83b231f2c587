/*
 * A sine of the common clock, brought from -1..1 to 0..1, picks an alpha between 0.2 and 0.9; with
 * no state of their own, such images pulse in step.
 */
#pragma once

#include "engine/math/Functions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Makes its object's image pulse.
class LightFade : public Component {
public:
    void onFrame() override {
        const float pulse = maths::sin(Speed * Time::now()) * 0.5f + 0.5f;
        object().get<Image>()->color = Color::white.withAlpha(lerp(Faintest, Brightest, pulse));
    }

private:
    static constexpr float Speed = 3, Faintest = 0.2f, Brightest = 0.9f;
};

} // namespace tolvane
