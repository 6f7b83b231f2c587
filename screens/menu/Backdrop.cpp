#include "engine/render/Camera.h"
#include "screens/menu/MenuParts.h"

namespace tolvane {

void buildMenuBackdrop(Menu& menu) {
    menu.cameras = {&SceneObject::create("PortalCamera"), &SceneObject::create("SceneCamera")};
    for (SceneObject* camera : menu.cameras) camera->add<Camera>();
    for (const char* name : {"portalStepMover", "SupaSecretButton", "SSSymbol_1", "SSSymbol_2", "SSSymbol_3"})
        SceneObject::create(name);
}

} // namespace tolvane
