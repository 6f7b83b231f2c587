/*
 * Holds the single environment, made on first use, that callers share.
 */
#include "engine/render/Environment.h"

namespace engine {

Environment& Environment::current() {
    static Environment environment;
    return environment;
}

} // namespace engine
