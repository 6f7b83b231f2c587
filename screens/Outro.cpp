/*
 * Puts the farewell together on one canvas, whose own Outro component receives the taps on the
 * buttons. A centred group 1560 units high holds the logo, the text, the links and, at its foot,
 * the way on to the menu. The overlay is added last, in black, and handed to the component by
 * pointer.
 */
#include "screens/Outro.h"

#include "screens/menu/Artwork.h"
#include "screens/menu/Emblems.h"
#include "shell/menu/Outro.h"

namespace tolvane {

using namespace style;

namespace {

void addEarlierEpisodes(SceneObject& body, Outro& outro) {
    constexpr float Pitch = 300, Size = 240;
    const auto episodes = Outro::offeredEpisodes();
    for (int i = 0; i < int(episodes.size()); ++i) {
        const std::string number = std::to_string(episodes[i] + 1);
        // Centres the row for any number of links: three stand at -300, 0 and 300, two at -150 and
        // 150.
        const float x = (float(i) - float(episodes.size() - 1) / 2) * Pitch;
        SceneObject& link = group(body, "Episode" + number, spot(Top, {x, -960}, Size));
        link.add<Image>(Color::white, artwork::vista(5 + 4 * episodes[i]));
        // Passes the place in the offered list, while the picture and the label follow the
        // episode's own number.
        link.add<Button>([&outro, i] { outro.moreGames(i); });
        label(link, "Label", "%episode% " + number, below(Size + 12, {Pitch, 60}), SmallSize);
    }
}

} // namespace

void buildOutroScene() {
    SceneObject& canvas = style::canvas("Canvas").object();
    Outro& outro = canvas.add<Outro>();
    fill(canvas, "Background", Night);

    SceneObject& body = group(canvas, "Body", {Center, {}, {DialogWidth, 1560}});
    emblems::logo(body, 0);
    Text& farewell = label(body, "Farewell", "%endText%", below(400, {DialogWidth, 380}), 50);
    farewell.font = Font::SerifItalic;
    farewell.lineSpacing = 1.2f;
    label(body, "Offer", "%earlierEpisodes%", below(860, {DialogWidth, 60}), SmallSize, Mist);
    addEarlierEpisodes(body, outro);
    textButton(
        body, "ContinueButton", icon::Home, "%continue%", {Bottom, {}, ButtonSize},
        [&outro] { outro.continueToMenu(); }, Tone::Primary);
    outro.screenOverlay = &fill(canvas, "ScreenOverlay", Color::black);
}

} // namespace tolvane
