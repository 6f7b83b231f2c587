/*
 * Fills the level selector and the page of all notes from the player's progress. At the menu's
 * start `showProgress` settles which bonus cards and pages exist, and `turnToLastLevel` then needs
 * that to work out scroll positions. After that `refreshLevelSelector` runs every frame: it takes
 * the page in view from the scroll, and the caption, dots, arrows and cards follow from it.
 */
#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/io/Log.h"
#include "engine/ui/Controls.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/LevelButton.h"
#include "shell/menu/Menu.h"
#include "shell/menu/PageScroll.h"
#include "shell/save/PlayerSave.h"
#include "shell/text/Localization.h"

#include <fmt/format.h>

#include <cctype>

namespace tolvane {
namespace {

/// The pages of regular levels. The bonus page, if there is one, and the info page follow.
constexpr int LevelPages = Menu::BONUS_LEVEL_1 / Menu::LevelsPerPage;
constexpr float NoSlideDelay = 0.01f, NextPageDelay = 1;

std::string heading(std::string_view key) {
    std::string text = Localization::lookupInDictionary(key);
    // Without the cast, a byte above 127 could reach `std::toupper` as a negative number, which is
    // undefined.
    for (char& letter : text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

PageScroll& Menu::pageScroll() const {
    return *scrollRect->object().get<PageScroll>();
}

void Menu::showProgress() {
    if (!completed || !noteRequirements[0] || !noteRequirements[1])
        return Log::error("You need to connect note connection texts in the menu");

    completed->text =
        fmt::format("{}: {}%", Localization::lookupInDictionary("completed"), calculateCurrentPercentage());
    const int found = calculateFoundNoteCount();
    // An episode with 20 places has 2 bonus levels; one with 18 or fewer gives zero or less, and
    // hides both cards and the page.
    const int bonusCount = int(playedLevels().size()) - BONUS_LEVEL_1;
    for (int i = 0; i < int(bonusLevels.size()); ++i) {
        const int required = bonusLevelRequirements[i];
        noteRequirements[i]->text =
            fmt::format("{}: {}/{}", Localization::lookupInDictionary("collectNotes"), found, required);
        // The requirement goes away once it is met: with 12 needed, it shows at 11 found and not
        // at 12.
        noteRequirements[i]->object().setActive(i < bonusCount && found < required);
        bonusLevels[i]->object().setActive(i < bonusCount);
    }
    bonusPage->setActive(bonusCount > 0);
}

// Back from a level, the selector opens on its page, and moves on if the level has just opened the next one.
void Menu::turnToLastLevel() {
    PageScroll& scroll = pageScroll();
    scroll.delay = NoSlideDelay;
    if (lastLevel < 0) return;

    currentScreen = Screens::LevelSelector;
    // The level pages are 0 to 5, so the info page, the last, is 6, or 7 when the bonus page
    // stands before it.
    const float lastPage = LevelPages + (bonusPage->active() ? 1 : 0);
    const auto positionOf = [lastPage](int pageIndex) { return clamp01(float(pageIndex) / lastPage); };
    const int index = getLevelIndex(lastLevel);
    // Index 4 is on page 1, at 1/6 of the way without a bonus page. A level outside the places has
    // index -1, and -1 / 3 truncates to the first page.
    scroll.unitPosition = scroll.endPosition = positionOf(index / LevelsPerPage);
    if (finishedLastLevelSignal && !CameraControls::levelAlreadyCompleted) {
        scroll.delay = NextPageDelay;
        // Only the last level of a page moves the scroll on: index 5 leads to page 2, index 4
        // stays on page 1. For the second bonus level, index 19, the division would give the bonus
        // page again, so the info page is named outright.
        scroll.endPosition = positionOf(index == BONUS_LEVEL_2 ? LevelPages + 1 : (index + 1) / LevelsPerPage);
    }
}

void Menu::refreshLevelSelector() {
    page = pageScroll().nearestPage();
    refreshCaption();
    refreshPageDots();
    refreshLevelButtons();
}

void Menu::refreshCaption() {
    // The text is built only when the page changes; `captionPage` starts at -1, so the first frame
    // always fills it.
    if (std::exchange(captionPage, page) == page) return;
    // Page 1 reads "4 - 6".
    if (page < LevelPages)
        worldCaption->text = fmt::format("{} - {}", LevelsPerPage * page + 1, LevelsPerPage * (page + 1));
    else
        worldCaption->text = heading(page == LevelPages && bonusPage->active() ? "bonus" : "info");
}

void Menu::refreshPageDots() {
    for (int i = 0; i < int(pages.size()); ++i) {
        SceneObject& dot = pages[i]->object();
        dot.setActive(float(i) < pageScroll().pageCount);
        pages[i]->color = Color::white.withAlpha(i == page ? 0.9f : 0.5f);
        dot.children().front()->get<Image>()->color = Color::white.withAlpha(i == page ? 0.7f : 0);
    }
    constexpr float RestingAlpha = 0.3f;
    for (int i = 0; i < 2; ++i) {
        CanvasGroup* arrow = pageArrows[i].get();
        if (!arrow) continue;
        // The first arrow turns back and the second on; an arrow left unset in the scene is
        // skipped above.
        arrow->interactable = pageScroll().canTurn(i == 0 ? -1 : 1);
        arrow->alpha = arrow->interactable ? 1 : RestingAlpha;
    }
}

void Menu::refreshLevelButtons() {
    const auto levels = playedLevels();
    // The first level is always open, and each other one opens when the level before it is
    // finished. The buttons must stand in the order of play and not outnumber the places.
    for (std::size_t i = 0; i < levelButtons.size(); ++i)
        levelButtons[i]->show(levels[i], i == 0 || isLevelFinished(levels[i - 1]));
    // An episode without bonus levels has no entries at these places; its cards were hidden by
    // `showProgress`, so this test also keeps the index within `levels`.
    for (std::size_t i = 0; i < bonusLevels.size(); ++i)
        if (bonusLevels[i]->object().activeInHierarchy())
            bonusLevels[i]->show(levels[BONUS_LEVEL_1 + i], calculateFoundNoteCount() >= bonusLevelRequirements[i]);
}

void Menu::allNotesSelectLevel(int level) {
    constexpr Color Chosen = Color::hex(0xe9e9e9), Other = Color::hex(0x696969);
    for (int i = 0; i < int(allNotesLevelButtons.size()); ++i) {
        allNotesLevelButtons[i]->get<Image>()->setEnabled(i == level);
        allNotesLevelButtons[i]->findChild("Text")->get<Text>()->color = i == level ? Chosen : Other;
    }
    // The found notes are bits, lowest first: a value of 5 marks the first and third notes as
    // found. The position is turned into a level id, and the save is indexed by id minus 1.
    const int found = PlayerSave::current->notesCollected[playedLevels()[level] - 1];
    for (int i = 0; i < NotesPerLevel; ++i) {
        CameraControls::assignNoteData(*allNotesArray[i], level + 1, i + 1);
        InGameUI::setupNote(*allNotesArray[i], found >> i & 1);
    }
}

} // namespace tolvane
