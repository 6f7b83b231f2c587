/*
 * Hands out what a solved puzzle gives by stamping doors, cutting to cameras, closing quests and
 * freeing controls; openAndShow builds on solveAndShow, which builds on showResult.
 */
#include "levels/common/Rewards.h"

namespace tolvane {

void reward(const Reward& reward) {
    if (reward.door) LevelBase::stampNow(reward.door, reward.direction, reward.doorDelay);
    if (reward.camera)
        CameraControls::showActionCamera(reward.camera, reward.duration, reward.delay, reward.transition);
    if (!reward.quest.empty()) LevelBase::solveQuest(reward.quest);
    setUsable(reward.opens, true);
}

void showResult(Element* camera, float duration) {
    CameraControls::showActionCamera(camera, duration, 0.5f);
}

void solveAndShow(QuestName quest, Element* camera, float duration) {
    LevelBase::solveQuest(quest);
    showResult(camera, duration);
}

bool openAndShow(Element* door, QuestName quest, Element* camera) {
    // The stamp is the guard: once it is refused, neither the quest nor the camera is touched
    // again.
    if (!stampOnce(door, 1, 1)) return false;
    solveAndShow(quest, camera);
    return true;
}

void solveIfOpen(QuestName quest) {
    if (LevelBase::isQuestOpen(quest)) LevelBase::solveQuest(quest);
}

void uncoverNote(Element* target, Element* cover, Element* note) {
    if (!target->focused) return;
    LevelBase::stampNow(cover, 2);
    // Stops a second tap from stamping the cover again.
    target->usable = false;
    note->usable = true;
}

} // namespace tolvane
