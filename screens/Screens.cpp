/*
 * Ties names to functions and runs none of the builders itself: scenes and note icons are entered
 * under plain strings, so whoever asks for one must spell its name exactly as here. The handler
 * for a refused address is set in the same pass.
 */
#include "screens/Screens.h"

#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "screens/AddressNotice.h"
#include "screens/Ads.h"
#include "screens/GameUI.h"
#include "screens/GameUISprites.h"
#include "screens/MainMenu.h"
#include "screens/Outro.h"
#include "screens/SecretPuzzle.h"
#include "screens/Testing.h"
#include "shell/EngineNames.h"

namespace tolvane {

void defineScreens() {
    Scenes::define("MainMenu", buildMainMenuScene);
    Scenes::define("Ads", buildAdsScene);
    Scenes::define("GameUI", buildGameUIScene);
    Scenes::define("Outro", buildOutroScene);
    Scenes::define("Testing", buildTestingScene);
    Scenes::define("Tolvane2SecretPuzzle", buildSecretPuzzleScene);
    System::onAddressRefused = showAddressRefused;
    // The icons of notes, by the names that the notes' texts give them.
    Sprite::define("icon_shovel", sprites::shovel);
}

} // namespace tolvane
