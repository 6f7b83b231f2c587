/*
 * Builds a canvas with the component that loads the level, a loading screen, and a rating request
 * whose two answers call back into that component.
 */
#include "screens/Ads.h"

#include "screens/menu/RatingRequest.h"
#include "shell/menu/ShowAdAndLoadLevel.h"

namespace tolvane {

void buildAdsScene() {
    SceneObject& canvas = style::canvas("Canvas").object();
    auto& loader = canvas.add<ShowAdAndLoadLevel>();
    style::loadingScreen(canvas, Color::white);
    loader.rateNowScreen = &addRatingRequest(
        canvas, [&loader] { loader.rateNow(); }, [&loader] { loader.skip(); });
    loader.rateNowScreen->findChild("Background")->get<Image>()->color = style::Night;
}

} // namespace tolvane
