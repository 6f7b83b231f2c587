/*
 * Shows one level's progress on its card and keeps the card's width in step with its height.
 * `show` moves the fade on by one frame's share at each call, while `onFrame` resizes the card.
 */
#include "shell/menu/LevelButton.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/Menu.h"

namespace tolvane {

void LevelButton::show(int levelId, bool open) {
    const bool finished = Menu::isLevelFinished(levelId);
    // Notes are looked up by id minus 1, and the count, 0 to 3, picks the sprite.
    scrolls->sprite = scrollSprites[Menu::foundNotesOnLevel(levelId - 1)];
    check->color = finished ? Color::white : Color::clear;
    padlock->setEnabled(!open && !finished);
    float& alpha = background->object().get<CanvasGroup>()->alpha;
    // At 1 per second, the way from 0.5 to 1 takes half a second.
    alpha = moveTowards(alpha, open ? 1 : LockedAlpha, Time::delta());
}

void LevelButton::onStart() {
    const Texture& texture = *object().get<Image>()->sprite->texture;
    ratio = float(texture.width()) / float(texture.height());
}

void LevelButton::onFrame() {
    UiRect& rect = *object().get<UiRect>();
    const float height = rect.size().y;
    // The new height is stored as it is compared, so the width is set only after a change or a
    // disabling, which resets it to -1.
    if (std::exchange(lastHeight, height) != height) rect.setSizeDelta({height * ratio, rect.sizeDelta().y});
}

} // namespace tolvane
