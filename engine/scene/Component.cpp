/*
 * Passes a component's switch on to `Lifecycle`; the default frame callbacks mark their phase as
 * idle, so that `run` drops the component after one call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    if (owner) Lifecycle::settle(*this);
}

void Component::onFrame() {
    idlePhases |= Lifecycle::bit(Phase::Frame);
}

void Component::onLateFrame() {
    idlePhases |= Lifecycle::bit(Phase::LateFrame);
}

void Component::onImmediatePass() {
    idlePhases |= Lifecycle::bit(Phase::ImmediatePass);
}

} // namespace engine
