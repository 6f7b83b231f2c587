/*
 * Builds a full-page list of achievements and a small toast card, each on its own canvas measured
 * for a page of 1080 by 1920. Both are put together by `addBox` and `addLine`, and both return the
 * canvas's object, whose destruction ends them. The list is closed by its button; the toast
 * carries a component that animates it and destroys it when its time is up.
 */
#include "engine/services/AchievementsScreen.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int AboveEverything = 1000;
constexpr Vec2 PageSize{1080, 1920}, Middle{0.5f, 0.5f}, Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f};
constexpr float ListTop = 270, ListHeight = 1400, RowWidth = 960, MaxRowPitch = 140, RowGap = 14;

constexpr Color Backdrop = Color::hex(0x16222c), Card = Color::hex(0x233442), Accent = Color::hex(0xf2b45a);
constexpr Color Bright = Color::hex(0xf6f1e7), Dim = Color::hex(0x9aabb8);
constexpr const char *TrophyIcon = "\uf091", *LockIcon = "\uf023";

/// Below the row of items that a level shows at the top.
constexpr Vec2 ToastOffset{0, -250}, ToastSize{820, 150};
// Times are in seconds from the toast's start, and the fade out is part of `ToastShown`: the card
// is fully opaque from 0.3 to 3.2 - 0.6 = 2.6.
constexpr float ToastFadeIn = 0.3f, ToastShown = 3.2f, ToastFadeOut = 0.6f, ToastDrop = 40;

SceneObject& addBox(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    return addUiChild(parent, std::move(name)).pin(anchor, offset, size).object();
}

// The box is always 960 - 160 = 800 wide and as high as 1.3 times the type size, so 54.6 for a
// size of 42.
void addLine(SceneObject& row, const std::string& line, float y, float size, Color color, Font font) {
    Text& text = addBox(row, "Line", Left, {130, y}, {RowWidth - 160, size * 1.3f}).add<Text>(line, size, color);
    text.font = font;
    text.alignment = Alignment::MiddleLeft;
    text.shrinkToFit = true;
}

void fillRow(SceneObject& row, const AchievementRow& achievement) {
    const bool earned = achievement.earned;
    row.add<Image>(Card).cornerRadius = 24;
    addBox(row, "Icon", Left, {20, 0}, {90, 90}).add<Text>(earned ? TrophyIcon : LockIcon, 56, earned ? Accent : Dim);
    addLine(row, achievement.title, 23, 42, earned ? Bright : Dim, Font::SansBold);
    addLine(row, achievement.description, -26, 32, Dim, Font::Sans);
}

/// Drops in, waits and fades away.
class Toast : public Component {
public:
    // The resting place is read once, so the card must be pinned before this component is added.
    // Every frame measures from it; moving on from the current position would add up the offsets.
    explicit Toast(UiRect& card) : card(&card), rest(card.anchoredPosition()) {}
    Toast(const Toast&) = delete;

    void onFrame() override {
        shown += Time::delta();
        const float in = std::clamp(shown / ToastFadeIn, 0.0f, 1.0f);
        const float out = std::clamp((ToastShown - shown) / ToastFadeOut, 0.0f, 1.0f);
        // The lower of the two ramps decides: at 0.15 seconds `in` gives 0.5, at 2.9 seconds `out`
        // does.
        object().get<CanvasGroup>()->alpha = std::min(in, out);
        // Squaring makes the drop fast at first and gentle at its end: halfway in, the card is 40
        // * 0.25 = 10 above its rest.
        card->setAnchoredPosition(rest + Vec2{0, ToastDrop * (1 - in) * (1 - in)});
        // This component sits on the canvas's object, so the card goes with it.
        if (shown >= ToastShown) object().destroy();
    }

private:
    Ref<UiRect> card;
    Vec2 rest;
    float shown = 0;
};

} // namespace

SceneObject& openAchievementToast(const std::string& label, const std::string& title) {
    Canvas& canvas = Canvas::create("AchievementToast", PageSize);
    canvas.fitInside = true;
    // One higher than the list, as an achievement can be earned while that is open.
    canvas.order = AboveEverything + 1;
    SceneObject& screen = canvas.object();
    screen.keepAcrossScenes();
    CanvasGroup& group = screen.add<CanvasGroup>();
    // Starts unseen, or the card could flash at full strength before the first `onFrame`.
    group.alpha = 0;
    group.interactable = group.blocksPointer = false;

    UiRect& card = addUiChild(screen, "Card").pin(Top, ToastOffset, ToastSize);
    Image& ground = card.object().add<Image>(Card);
    ground.cornerRadius = ToastSize.y / 2;
    ground.blocksPointer = false;
    addBox(card.object(), "Icon", Left, {30, 0}, {90, 90}).add<Text>(TrophyIcon, 60, Accent);
    addLine(card.object(), label, 28, 32, Accent, Font::Sans);
    addLine(card.object(), title, -22, 44, Bright, Font::SansBold);
    screen.add<Toast>(card);
    Canvas::refreshAll();
    return screen;
}

SceneObject& openAchievementsScreen(const std::string& title, std::span<const AchievementRow> rows,
                                    const std::string& closeLabel) {
    Canvas& canvas = Canvas::create("Achievements", PageSize);
    canvas.fitInside = true;
    canvas.order = AboveEverything;
    SceneObject& screen = canvas.object();
    addUiChild(screen, "Backdrop").object().add<Image>(Backdrop);

    SceneObject& page = addBox(screen, "Page", Middle, {}, PageSize);
    const auto earned = std::ranges::count(rows, true, &AchievementRow::earned);
    addBox(page, "Title", Top, {0, -70}, {RowWidth, 110}).add<Text>(title, 76, Bright).font = Font::SansBold;
    addBox(page, "Count", Top, {0, -180}, {RowWidth, 60})
        .add<Text>(fmt::format("{} / {}", earned, rows.size()), 42, Accent);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Up to ten rows keep the full pitch, as 1400 / 10 = 140. Twenty rows get a pitch of 70,
        // which leaves each 56 high after the gap. Without rows the loop never runs, so nothing is
        // divided by zero.
        const float pitch = std::min(MaxRowPitch, ListHeight / float(rows.size()));
        fillRow(addBox(page, "Row", Top, {0, -ListTop - pitch * float(i)}, {RowWidth, pitch - RowGap}), rows[i]);
    }

    SceneObject& close = addBox(page, "Close", Bottom, {0, 70}, {460, 140});
    close.add<Image>(Accent).cornerRadius = 70;
    // The capture refers to the object itself and not to the local reference, so it holds after
    // this function has returned.
    close.add<Button>([&screen] { screen.destroy(); });
    addUiChild(close, "Label").object().add<Text>(closeLabel, 52, Backdrop).font = Font::SansBold;
    Canvas::refreshAll();
    return screen;
}

} // namespace engine
