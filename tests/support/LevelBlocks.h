#pragma once

#include "core/CameraControls.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Bytes.h"

namespace tolvane {

/// The level's own block as its save writes it now.
template <class Level>
Bytes writtenBlock() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

/// Reads the bytes as the level's own block, as a load does: it throws where the level could not have written them.
template <class Level>
void readBlock(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

/// Whether the level takes the bytes back as its own block, rather than refusing them as damaged.
template <class Level>
bool readsBack(const Bytes& bytes) {
    try {
        readBlock<Level>(bytes);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// The whole save of the level as it stands now.
inline Bytes levelSave(int levelId) {
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, levelId);
    return writer.bytes();
}

} // namespace tolvane
