#pragma once

#include "core/CameraControls.h"
#include "core/LevelBase.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tolvane {

/// The portal's effect is no element, so nothing in the save brings it back: the level must light it for the key that
/// the save shows in place. This plays the level, keeps its save as the quest that sets the key ends (the quest may
/// end as the portal is entered, so the save is taken then, whatever follows), restores it and looks at the portal.
inline testing::AssertionResult portalSparklesAfterRestore(int levelId, std::string_view placesTheKey) {
    struct KeepSave : Player::Observer {
        void afterQuest(Player&, std::string_view quest) override {
            if (quest != key) return;
            BinaryWriter writer;
            CameraControls::writeLevelSave(writer, level);
            save = writer.bytes();
        }
        int level;
        std::string_view key;
        Bytes save;
    } keeper;
    keeper.level = levelId;
    keeper.key = placesTheKey;
    const PlayResult played = playLevel(levelId, {.observer = &keeper});
    if (!played.won) return testing::AssertionFailure() << played.report;
    if (keeper.save.empty()) return testing::AssertionFailure() << "no quest " << placesTheKey << " ended";

    resumeLevel(levelId, keeper.save);
    Loop::step();
    if (!LevelBase::portalParticles) return testing::AssertionFailure() << "the level has no portal effect";
    if (!LevelBase::portalParticles->active()) return testing::AssertionFailure() << "the portal is dark";
    return testing::AssertionSuccess();
}

} // namespace tolvane
