#include "levels/episode5/157/Scene157.h"

namespace tolvane::scene157 {

void buildTemple157(const TempleSites&) {}

} // namespace tolvane::scene157
