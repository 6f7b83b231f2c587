#include "levels/episode4/133/Level133.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

namespace tolvane {
namespace {

/// The loudness of an even pot's burst before its random share: it falls off along the row, from 0.4 at the first.
float fallingVolume(int index, int count) {
    return (1 - 0.8f * float(index) / float(count)) * 0.4f;
}

constexpr float VolumeSpread = 0.2f;

} // namespace

void Level133::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
    initSounds();
    // Only the first pot and the golden one answer a tap: the rest wait for the cascade.
    setUsable(PotList, false);
    Pot000->usable = true;
    Pot120->usable = true;
    potCount = 0;
    potTime = 0;
    goldPotTime = 0;
    GoldZoom->usable = false;
}

void Level133::initSounds() {
    initMovementSounds({
        islands::leaves(nullptr, camMain),
        islands::leaves(camMain, camPotty),
        islands::stone(camPotty, camInside),
        islands::stone(camInside, camGold),
    });
}

void Level133::onTap() {
    followZooms(zooms);
    if (Pot000->focused) potCount = 1;
    if (Pot120->focused) {
        goldPotTime = LevelTime::time;
        CameraControls::limitCameraStackFromHere();
    }
}

void Level133::onUpdate() {
    if (cascadeRunning()) burstNextPots();
    if (goldPotTime != 0 && LevelTime::time > goldPotTime + GoldenPotLinger) CameraControls::finishLevel(camGoldFinish);
}

bool Level133::cascadeRunning() {
    return potCount > 0 && potCount < std::ssize(PotList) - 1;
}

// After a long frame several pots burst in the same one, in their order along the row.
void Level133::burstNextPots() {
    const int last = int(std::ssize(PotList)) - 1;
    potTime += LevelTime::deltaTime;
    while (potTimeDelay * float(potCount) < potTime && potCount < last) {
        burst(potCount);
        if (++potCount == last) GoldZoom->usable = true;
    }
}

// Every second pot is heard, so that the row does not roar; its shards fly as a tapped pot's would.
void Level133::burst(int index) {
    Element* pot = PotList[std::size_t(index)];
    if (index % 2 == 0 && pot->soundActivate) {
        const float spread = Random::shared().range(-VolumeSpread, VolumeSpread);
        pot->soundActivate->maxVolume = spread + fallingVolume(index, int(std::ssize(PotList)));
        AudioPlayer::play(pot->soundActivate);
    }
    for (const SceneObject* child : pot->gameObject->children())
        if (Element* shard = ElementReference::of(*child)) stampNow(shard, 1);
}

} // namespace tolvane
