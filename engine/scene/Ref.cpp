#include "engine/scene/Ref.h"

namespace engine {
namespace {

// Lives are never freed, so a reference in a static may be read at any time, even while the process exits.
constinit Referent::Life* freeLives = nullptr;

} // namespace

Referent::Referent() : life(freeLives ? freeLives : new Life) {
    freeLives = life->nextFree;
}

Referent::~Referent() {
    expire();
}

void Referent::expire() {
    if (!life) return;
    ++life->generation;
    life->nextFree = freeLives;
    freeLives = life;
    life = nullptr;
}

} // namespace engine
