#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// A portal's landing on the coast as a place without logic: the new key and the old, the place of the key in the
/// gate, the gate and its energy. Nothing starts it, and it says where it is seen from itself.
class LevelBase62 : public LevelBase {
public:
    static inline Element *t3KeyNew, *portalKeyPlace, *portalGate, *zadnji, *t3KeyOld;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
