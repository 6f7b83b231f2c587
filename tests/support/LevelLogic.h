#pragma once

#include "app/Game.h"
#include "core/CameraControls.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"

#include <cstdint>
#include <cstring>

namespace tolvane {

/// What the tests of one level's logic do to it without a finger: tap an element as though it were touched, and write
/// and read back the level's own block of the save.
template <class Level>
struct LevelLogic {
    static void tapOn(Element* element) {
        element->focused = true;
        Level::onTap();
        element->focused = false;
    }

    static Bytes writtenBlock() {
        BinaryWriter writer;
        SaveBlock block(writer);
        Level::fields(block);
        return writer.bytes();
    }

    static void readBlock(const Bytes& bytes) {
        BinaryReader reader(bytes);
        SaveBlock saved(reader);
        Level::fields(saved);
    }
};

/// Loads a level's scene anew with the game's generator at this seed, and runs its first frame.
inline void reloadLevelWithSeed(int levelId, std::uint64_t seed) {
    Random::shared() = Random(seed);
    Scenes::load(levelSceneName(levelId));
    Loop::applyLoads();
    Loop::step();
}

/// Writes an int32 into a block at a byte offset, as a damaged save would carry it.
inline void putInt(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

} // namespace tolvane
