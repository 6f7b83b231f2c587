#pragma once

#include "levels/episode4/110/LevelBase110.h"

namespace tolvane {

/// A sandy isle that the builders of the islands dressed and never finished: its scene is bound, and nothing starts
/// it. Its entries do nothing, and it binds nothing either; no menu leads here.
class Level110 : public LevelBase110 {
public:
    static void init() {}
    static void processEvent(InteractionEventType) {}
};

} // namespace tolvane
