/*
 * Builds the level selector: a header, a strip of pages that turn sideways, and a footer with dots
 * and arrows. The strip holds the pages of regular levels, then the bonus page, then the info
 * page, and the footer's count of dots has to agree with it. Cards, captions and sliders are
 * handed to `Menu`, which fills in the texts left empty here. `Menu::BONUS_LEVEL_1` serves
 * throughout as the number of regular levels, so the first bonus card has the position after it.
 */
#include "engine/io/Picture.h"
#include "screens/menu/Artwork.h"
#include "screens/menu/MenuParts.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/menu/Layouts.h"
#include "shell/menu/LevelButton.h"
#include "shell/menu/PageScroll.h"

namespace tolvane {

using namespace style;

namespace {

constexpr Vec2 CardSize{940, 400};
// Cards are 400 high, which leaves 50 between neighbours.
constexpr float CardPitch = 450;
constexpr float FooterHeight = 320;

/// The pictures that all cards share.
struct CardSprites {
    // A filled picture of 47 by 20, the card's proportions at a twentieth of its size. The cards
    // use it in a clear colour, so it is not seen by itself.
    SpritePtr outline = Sprite::from(Picture::filled(int(CardSize.x) / 20, int(CardSize.y) / 20));
    SpritePtr check = artwork::checkBadge();
    // Indexed by the number of notes found, 0 to 3.
    std::array<SpritePtr, 4> notes{artwork::notes(0), artwork::notes(1), artwork::notes(2), artwork::notes(3)};
};

/// Each episode's cards show views of their own. The last episode's came first, and keep the first numbers.
int firstVista() {
    constexpr int Episodes = 6, CardsPerEpisode = Menu::BONUS_LEVEL_2 + 1;
    return (Menu::episodeIndex + 1) % Episodes * CardsPerEpisode;
}

Image& addPicture(SceneObject& parent, std::string name, const Place& place, SpritePtr sprite) {
    return group(parent, std::move(name), place).add<Image>(Color::white, std::move(sprite));
}

/// `position` counts from 1, and `row` from the middle of the page downwards.
LevelButton& addCard(SceneObject& page, Menu& menu, const CardSprites& sprites, int position, float row) {
    constexpr float TextLeft = 400, TextWidth = 510;
    const std::string number = std::to_string(position);

    // Y grows upwards, so the row is negated: row -1 lies 450 above the middle and row 1 lies 450
    // below it.
    SceneObject& card = group(page, "Level" + number, {Center, {0, -row * CardPitch}, CardSize});
    card.add<Image>(Color::clear, sprites.outline);
    // The position is captured by value, as every card needs its own; the handler receives it
    // counted from 1.
    card.add<Button>([&menu, position] { menu.openLevel(position); });
    LevelButton& button = card.add<LevelButton>();

    button.background = &fill(card, "Background", Slate);
    button.background->cornerRadius = CornerRadius;
    // Whatever belongs to the card's look hangs on this face, so that one `CanvasGroup` can dim it
    // all together.
    SceneObject& face = button.background->object();
    // Just the first level starts out at full strength; the others look locked from the moment
    // they are built.
    face.add<CanvasGroup>().alpha = position == 1 ? 1 : LevelButton::LockedAlpha;
    // Positions count from 1 and views from 0 within the episode's block, hence the 1 taken off.
    addPicture(face, "Vista", spot(Left, {40, 0}, 320), artwork::vista(firstVista() + position - 1));

    Text& caption =
        label(face, "Number", "%levelCaption% " + number, {Left, {TextLeft, 96}, {TextWidth, 50}}, SmallSize, Amber);
    caption.alignment = Alignment::MiddleLeft;
    caption.letterSpacing = 0.16f;
    Text& name = label(face, "Name", position > Menu::BONUS_LEVEL_1 ? "%bonus%" : "%place" + number + "%",
                       {Left, {TextLeft, 20}, {TextWidth, 80}}, 54);
    name.font = Font::Serif;
    name.alignment = Alignment::MiddleLeft;

    button.scrollSprites = sprites.notes;
    button.scrolls = &addPicture(face, "Scrolls", {Left, {TextLeft, -86}, {192, 64}}, sprites.notes[0]);
    // The check and the padlock share this place, as a level is not locked and completed at once.
    const Place badge = spot(Right, {-48, -86}, 76);
    button.check = &addPicture(face, "Check", badge, sprites.check);
    button.padlock = &label(face, "Padlock", icon::Lock, badge, TitleSize);
    return button;
}

SceneObject& addPage(SceneObject& strip, std::string name) {
    return group(strip, std::move(name), {TopLeft});
}

// Pages are filled whole, so the number of regular levels has to be a multiple of `LevelsPerPage`;
// otherwise the last page would also get cards for bonus positions. The rows run from -1, which
// centres a page of three. Cards are appended in the order of their positions, so that order must
// be kept.
void addLevelPages(SceneObject& strip, Menu& menu, const CardSprites& sprites) {
    for (int first = 1; first <= Menu::BONUS_LEVEL_1; first += Menu::LevelsPerPage) {
        SceneObject& page = addPage(strip, "Page" + std::to_string(first / Menu::LevelsPerPage + 1));
        for (int i = 0; i < Menu::LevelsPerPage; ++i)
            menu.levelButtons.emplace_back(&addCard(page, menu, sprites, first + i, float(i - 1)));
    }
}

// The menu switches it off in an episode without bonus levels.
void addBonusPage(SceneObject& strip, Menu& menu, const CardSprites& sprites) {
    SceneObject& page = addPage(strip, "BonusPage");
    menu.bonusPage = &page;
    for (int i = 0; i < int(menu.bonusLevels.size()); ++i) {
        // The rows are -0.6 and 0.6 for the first two cards, 540 apart instead of 450. The 140
        // between them leaves room for the requirement under the upper card.
        menu.bonusLevels[i] = &addCard(page, menu, sprites, Menu::BONUS_LEVEL_1 + 1 + i, 1.2f * float(i) - 0.6f);
        // Hangs on the card and not on its face, so the dimming of a locked card does not reach
        // the text.
        menu.noteRequirements[i] = &label(menu.bonusLevels[i]->object(), "Requirement", "",
                                          {Bottom, {0, -70}, {CardSize.x, 60}}, SmallSize, Mist);
    }
}

void addInfoPage(SceneObject& strip, Menu& menu) {
    // Room for three buttons below `ButtonsTop`. A fourth would need another pitch here.
    constexpr float ButtonsTop = 560, PanelHeight = ButtonsTop + 3 * RowPitch + Margin;
    SceneObject& body = panel(addPage(strip, "InfoPage"), "Panel", {Center, {0, 50}, {CardSize.x, PanelHeight}});
    menu.completed = &title(body, "Completed", "", below(70, {800, 100}));
    addSlidingMark(body, below(160, {420, RoundButtonSize}), menu, menu.leftSliderFull, menu.rightSliderFull);
    label(body, "Info", "%infoText%", below(290, {700, 220}), 38, Mist).lineSpacing = 1.15f;
    textButton(body, "RateButton", icon::Star, "%rateGame%", below(ButtonsTop), calls(menu, &Menu::rateNow));
    textButton(body, "FeedbackButton", icon::Mail, "%sendFeedback%", below(ButtonsTop + RowPitch),
               calls(menu, &Menu::sendFeedback));
    textButton(body, "MoreGamesButton", icon::Games, "%moreGames%", below(ButtonsTop + 2 * RowPitch),
               calls(menu, &Menu::moreGamesMenu));
    // Hangs 24 below the panel, which itself sits 50 above the middle of the page to make room.
    menu.moreGameEnd =
        &addBanner(body, "MoreGameEnd", below(PanelHeight + 24, {CardSize.x, 170}), calls(menu, &Menu::moreGamesEnd));
}

UiRect& addPages(SceneObject& screen, Menu& menu) {
    // The size is left empty: the anchors give the width, and the screen's layout treats this view
    // as its main element.
    SceneObject& view = group(screen, "Pages", below(0, {}));
    rectOf(view).setAnchors(TopLeft, TopRight);
    view.add<Image>(Color::clear);
    view.add<ClipRect>();

    SceneObject& strip = group(view, "Strip", {TopLeft});
    strip.add<ScreenSizedHorizontalLayout>();
    // Made once for all cards, so that the pictures are not painted anew for each.
    const CardSprites sprites;
    addLevelPages(strip, menu, sprites);
    addBonusPage(strip, menu, sprites);
    addInfoPage(strip, menu);

    menu.scrollRect = &view.add<ScrollView>();
    menu.scrollRect->content = &rectOf(strip);
    // The scroll view's own sideways movement is off, and `PageScroll` on the same object turns
    // the pages. The footer's arrows look for it there.
    menu.scrollRect->horizontal = false;
    view.add<PageScroll>();
    return rectOf(view);
}

void addFooter(SceneObject& screen, Menu& menu) {
    SceneObject& footer = group(screen, "Footer", below(0, {0, FooterHeight}));
    rectOf(footer).setAnchors(TopLeft, TopRight);

    // The pages of regular levels, the bonus page when the episode has bonus levels, and the info page.
    const bool hasBonusPage = std::ssize(Menu::playedLevels()) > Menu::BONUS_LEVEL_1;
    // Nine regular levels at three to a page, with a bonus page, would give 3 + 1 + 1 = 5 dots.
    const int pageCount = Menu::BONUS_LEVEL_1 / Menu::LevelsPerPage + (hasBonusPage ? 1 : 0) + 1;
    menu.pages = pageDots(footer, pageCount, below(0, {400, RoundButtonSize}));

    // A mouse has no habit of swiping.
    const auto turn = [&menu](int pages) {
        return [&menu, pages] {
            menu.scrollRect->object().get<PageScroll>()->turn(pages);
            AudioPlayer::click();
        };
    };
    iconButton(footer, "PreviousButton", icon::Back, spot(Top, {-290, 0}), turn(-1), Tone::Quiet);
    iconButton(footer, "NextButton", icon::Next, spot(Top, {290, 0}), turn(1), Tone::Quiet);
    textButton(footer, "NotesButton", icon::Book, "%allNotes%", {Bottom, {0, Margin}, {520, ButtonSize.y}},
               calls(menu, &Menu::allNotes));
}

} // namespace

void buildLevelSelector(SceneObject& canvas, Menu& menu) {
    SceneObject& screen = fill(canvas, "LevelScreen", Night).object();
    menu.levelScreen = &screen;
    screen.setActive(false);
    auto& layout = screen.add<LevelScreenVerticalLayout>();

    SceneObject& header = addHeader(screen, calls(menu, &Menu::levelSelectorBack));
    menu.worldCaption = &title(header, "Caption", "", {Center, {}, {600, 100}});
    iconButton(header, "SettingsButton", icon::Gear, spot(Right, {-Margin, 0}),
               calls(menu, &Menu::levelSelectorSettings), Tone::Plain);
    // The pages must exist before this assignment, and the layout needs them to know which part is
    // its main element.
    layout.mainElement = &addPages(screen, menu);
    addFooter(screen, menu);
}

} // namespace tolvane
