/*
 * Builds the menu's dialogs: the options, the two questions about continuing and erasing, the
 * rating request and two posters for promotions. Each builder stores its screen, and the controls
 * that change later, in the fields of `Menu`, while the buttons call back into the menu's
 * handlers. Those actions hold the menu by reference, so it must outlive the canvas. Heights are
 * added up from rows of `RowPitch`, so a new row also needs a taller dialog.
 */
#include "screens/menu/MenuParts.h"
#include "screens/menu/RatingRequest.h"
#include "shell/menu/MainMenuT4.h"

namespace tolvane {

using namespace style;

namespace {

constexpr float QuestionHeight = 200;

// `index` counts from 0, so row 2 starts two pitches below `top`.
Place row(float index, float top = Dialog::ContentTop) {
    return below(top + index * RowPitch);
}

/// A dialog that asks something and has room for two answers, placed with `answer`.
Dialog question(SceneObject& canvas, std::string name, std::string heading, std::string text, Action close) {
    // Heading, question, two answers and a margin, from top to bottom. The text starts 20 above
    // `ContentTop` and so ends 20 above the first answer.
    const float height = Dialog::ContentTop + QuestionHeight + 2 * RowPitch + Margin;
    const Dialog made = dialog(canvas, std::move(name), std::move(heading), height, std::move(close));
    label(made.panel, "Question", std::move(text), below(Dialog::ContentTop - 20, {ButtonSize.x, QuestionHeight}), 38,
          Mist);
    return made;
}

// Uses `QuestionHeight` just as `question` does, so the answers stay below the text when that
// height changes.
Place answer(float index) {
    return row(index, Dialog::ContentTop + QuestionHeight);
}

void addOptions(SceneObject& canvas, Menu& menu) {
    const auto [screen, body] = dialog(canvas, "OptionsScreen", "%options%", Dialog::ContentTop + 5 * RowPitch + Margin,
                                       calls(menu, &Menu::optionsBack));
    menu.optionsScreen = &screen;
    // Returns a pointer, so that the result can go straight into a field of the menu or be
    // dereferenced for `buttonValue`.
    const auto add = [&, &parent = body](std::string name, const char* glyph, std::string text, float index,
                                         void (Menu::*handler)()) {
        return &textButton(parent, std::move(name), glyph, std::move(text), row(index), calls(menu, handler));
    };
    menu.musicSetting = &buttonValue(*add("MusicButton", icon::Music, "%music%", 0, &Menu::optionsMusic));
    menu.soundSetting = &buttonValue(*add("SoundButton", icon::Bell, "%sound%", 1, &Menu::optionsSound));
    // Signed out, the row of the achievements says how to get them.
    label(body, "SignInHint", "%signInHint%", row(2), SmallSize, Mist);
    menu.achievementsButton = add("AchievementsButton", icon::Trophy, "%achievements%", 2, &Menu::showAchievements);
    // Signing in and signing out share row 3, which is why six buttons fit into the five rows
    // counted in the dialog's height.
    menu.googlePlayButton = add("SignInButton", icon::SignIn, "%signIn%", 3, &Menu::googlePlayLogin);
    menu.googlePlayButtonLogout = add("SignOutButton", icon::SignOut, "%signOut%", 3, &Menu::googlePlayLogout);
    add("EraseButton", icon::Trash, "%eraseProgress%", 4, &Menu::eraseWarning);
}

void addContinue(SceneObject& canvas, Menu& menu) {
    const auto [screen, body] =
        question(canvas, "ContinueScreen", "%continueTitle%", "%continueText%", calls(menu, &Menu::continueBack));
    menu.continueScreen = &screen;
    textButton(body, "ContinueButton", icon::Play, "%continue%", answer(0), calls(menu, &Menu::continueLevel),
               Tone::Primary);
    textButton(body, "StartOverButton", icon::Again, "%startOver%", answer(1), calls(menu, &Menu::startOver));
}

// `secret` may be null. The confirming action keeps a copy of the pointer and tests it at each
// press, so the object behind it has to live as long as the button.
void addEraseWarning(SceneObject& canvas, Menu& menu, MainMenuT4* secret) {
    const auto [screen, body] = question(canvas, "EraseWarningScreen", "%eraseTitle%", "%eraseText%", {});
    menu.eraseWarningScreen = &screen;
    textButton(body, "ConfirmButton", icon::Trash, "%eraseConfirm%", answer(0), [&menu, secret] {
        menu.eraseWarningConfirm();
        menu.resetAchievements();
        if (secret) secret->saveReset();
    });
    // The primary tone marks the harmless answer here, whereas the continue dialog gives it to the
    // first one.
    textButton(body, "KeepButton", nullptr, "%eraseCancel%", answer(1), calls(menu, &Menu::eraseWarningBack),
               Tone::Primary);
}

/// A dialog around one picture, with a spinner behind it for the wait.
Image& addPoster(SceneObject& canvas, std::string name, Menu& menu) {
    const auto [screen, body] = dialog(canvas, std::move(name), "%moreGames%", 1500, calls(menu, &Menu::promoAdBack));
    // Added before the picture, so that it lies behind. The picture starts switched off, which
    // leaves the spinner in view until the menu shows it.
    addSpinner(body);
    return addBanner(body, "Picture", below(Dialog::ContentTop, {DialogWidth - 2 * Margin, 1260}),
                     calls(menu, &Menu::promoAdClicked));
}

} // namespace

void buildMenuDialogs(SceneObject& canvas, Menu& menu, MainMenuT4* secret) {
    addOptions(canvas, menu);
    addContinue(canvas, menu);
    addEraseWarning(canvas, menu, secret);
    menu.rateNowScreen = &addRatingRequest(canvas, calls(menu, &Menu::rateNowRate), calls(menu, &Menu::rateNowBack));
    menu.promoImage = &addPoster(canvas, "PromoAdScreen", menu);
    // `addPoster` returns the picture and not its screen, so the screen is looked up by name. The
    // name must match the one passed in the line before.
    menu.promoAdScreen = canvas.findChild("PromoAdScreen");
    menu.adImage = &addPoster(canvas, "AdScreen", menu);
    menu.adScreen = canvas.findChild("AdScreen");
}

} // namespace tolvane
