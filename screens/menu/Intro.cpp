/*
 * Builds the menu's first screen and the credits. Both store their screens in `Menu` and send
 * their buttons to its handlers; the credits start switched off. The first screen also carries two
 * less obvious controls, one on the logo and one on a star. The credits' sliding mark fills a
 * different pair of sliders from the one on the level selector's info page.
 */
#include "puzzles/behaviours/LightFade.h"
#include "screens/menu/Emblems.h"
#include "screens/menu/MenuParts.h"
#include "shell/menu/Widgets.h"

namespace tolvane {

using namespace style;

namespace {

// One star of the evening sky twinkles, and can be pressed.
void addSecretStar(SceneObject& screen, Menu& menu) {
    // The clear square of 90 takes the press, since the visible light of 16 would be a small
    // target for a finger.
    Image& star = shape(screen, "SecretStar", spot(TopRight, {-90, -60}, 90), Color::clear);
    star.blocksPointer = true;
    star.object().add<Button>(calls(menu, &Menu::runSecretLevel));
    Image& light = shape(star.object(), "Light", spot(Center, {}, 16), Color::white);
    light.softness = 6;
    light.object().add<LightFade>();
}

} // namespace

void buildIntro(SceneObject& canvas, Menu& menu) {
    SceneObject& screen = group(canvas, "PlayScreen");
    menu.playScreen = &screen;

    SceneObject& logo = emblems::logo(screen, 190);
    logo.add<Image>(Color::clear);
    logo.add<EnterSecret>();
    addSecretStar(screen, menu);

    // The larger caption is reached through the child named "Label" that `textButton` makes, so a
    // new name there has to be followed here.
    textButton(screen, "PlayButton", icon::Play, "%play%", {Bottom, {0, 220}, {480, 150}}, calls(menu, &Menu::play),
               Tone::Primary)
        .findChild("Label")
        ->get<Text>()
        ->size = TitleSize;
    // The banner opposite is as high as this round button and has the same margin, so the two line
    // up along the bottom edge.
    iconButton(screen, "CreditsButton", icon::Info, spot(BottomLeft, {Margin, Margin}), calls(menu, &Menu::credits));
    menu.moreGameFront = &addBanner(screen, "MoreGameFront", {BottomRight, {-Margin, Margin}, {400, RoundButtonSize}},
                                    calls(menu, &Menu::moreGamesStart));
}

void buildCredits(SceneObject& canvas, Menu& menu) {
    // Slightly transparent, so the world behind the menu still shows through.
    SceneObject& screen = fill(canvas, "CreditsScreen", Night.withAlpha(0.9f)).object();
    menu.creditsScreen = &screen;
    screen.setActive(false);

    addHeader(screen, calls(menu, &Menu::creditsBack));
    SceneObject& heading =
        title(screen, "CreditsTitle", "%credits%", below(Margin, {0, HeaderHeight - 2 * Margin})).object();
    // Replaces the placement given above, whose width is 0. Anchored to both upper corners, the
    // heading is as wide as the screen less a margin on either side, whatever the screen's width.
    rectOf(heading).setAnchors(TopLeft, TopRight).setSizeDelta({-2 * Margin, HeaderHeight - 2 * Margin});

    SceneObject& body = group(screen, "Body", {Center, {0, -60}, {DialogWidth, 1500}});
    // The depths from here on are fixed by hand: the mark ends at 300, the studio's name spans 330
    // to 420, the text 450 to 870 and the thanks 880 to 960. A taller part means moving those
    // below it.
    emblems::studioMark(body, below(0, {300, 300}));
    title(body, "Studio", "%studioName%", below(330, {DialogWidth, 90})).letterSpacing = 0.2f;
    label(body, "Credits", "%creditsText%", below(450, {DialogWidth, 420}), 38, Mist).lineSpacing = 1.25f;
    label(body, "Thanks", "%thankYou%", below(880, {DialogWidth, 80})).font = Font::SerifItalic;
    addSlidingMark(body, below(970, {520, RoundButtonSize}), menu, menu.leftSlider, menu.rightSlider);
    textButton(body, "HomepageButton", icon::Globe, "%studioSite%", below(1170),
               calls(menu, &Menu::openOstrinHomepage));
    textButton(body, "MoreGamesButton", icon::Games, "%moreGames%", below(1170 + RowPitch),
               calls(menu, &Menu::moreGamesCredits));
}

} // namespace tolvane
