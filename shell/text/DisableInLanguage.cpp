#include "shell/text/DisableInLanguage.h"

#include "engine/scene/SceneObject.h"
#include "shell/text/Localization.h"

namespace tolvane {

void DisableInLanguage::onStart() {
    // This may start before the scene's controller has, and an empty name would be found in every list.
    Localization::init();
    if ((languages + ',').find(Localization::currentLanguage + ',') != std::string::npos) object().setActive(false);
}

} // namespace tolvane
