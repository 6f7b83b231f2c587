#pragma once

namespace engine {}

// The game speaks in the engine's types all the time. Its own names, such as a level's field `Camera`, hide them.
namespace tolvane {
using namespace engine;
}
