/*
 * Builds the dialog that asks for a rating, with five moving stars above the request. The caller
 * supplies both answers as actions and receives the screen, which it has to keep in order to show
 * it.
 */
#include "screens/menu/RatingRequest.h"

#include "shell/menu/Widgets.h"

namespace tolvane {

using namespace style;

SceneObject& addRatingRequest(SceneObject& canvas, Action rate, Action skip) {
    const auto [screen, body] = dialog(canvas, "RateNowScreen", "%rateTitle%", 900);
    for (int i = -2; i <= 2; ++i) {
        Text& star = label(body, "Star", icon::Star, spot(Center, {120 * float(i), 190}, 110), 84, Amber);
        // The remainder is -1 or 1 for odd `i`, so both count as true and neighbouring stars move
        // in opposite directions.
        star.object().add<ShowOff>().direction = i % 2 ? -1 : 1;
    }
    label(body, "Request", "%rateText%", below(340, {ButtonSize.x, 180}));
    textButton(body, "RateButton", icon::Star, "%rateGame%", below(560), std::move(rate), Tone::Primary);
    textButton(body, "SkipButton", nullptr, "%notNow%", below(560 + RowPitch), std::move(skip));
    return screen;
}

} // namespace tolvane
