#pragma once

#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Bytes.h"

namespace tolvane {

/// The level's block as its `fields` writes it now.
template <class Level>
Bytes writtenBlockOf() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

/// Reads the bytes back as the level's block; a block that the level did not write throws.
template <class Level>
void readBlockOf(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

} // namespace tolvane
