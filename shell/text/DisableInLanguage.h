#pragma once

#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

#include <string>

namespace tolvane {

/// Hides its object in some languages.
class DisableInLanguage : public Component {
public:
    explicit DisableInLanguage(std::string languages = {}) : languages(std::move(languages)) {}

    void onStart() override;

    std::string languages; ///< As "German,French".
};

} // namespace tolvane
