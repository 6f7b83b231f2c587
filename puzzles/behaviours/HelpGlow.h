#pragma once

#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// Pulses its image while the player makes no progress: eagerly at first, then more slowly, and at last not at all.
class HelpGlow : public Component {
public:
    void onFrame() override;

private:
    float counter = 0; ///< The pulse's phase.
};

} // namespace tolvane
