#pragma once

#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Bytes.h"

namespace tolvane {

/// A level's save block as its `fields` write it now: what the game would store for the level as it stands.
template <class Level>
Bytes blockOf() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

/// A save block made of the values given, in their order: a block as a player's file may hold it, sound or not.
template <class... Values>
Bytes blockFrom(Values... values) {
    BinaryWriter writer;
    SaveBlock block(writer);
    block.fields(values...);
    return writer.bytes();
}

} // namespace tolvane
