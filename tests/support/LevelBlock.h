#pragma once

#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Bytes.h"

namespace tolvane {

/// The level's own block of the save, as it writes it now.
template <class Level>
Bytes writtenBlock() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

/// Whether the level takes this block back, rather than refusing it as damaged.
template <class Level>
bool readsBack(const Bytes& bytes) {
    try {
        BinaryReader reader(bytes);
        SaveBlock saved(reader);
        Level::fields(saved);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

} // namespace tolvane
