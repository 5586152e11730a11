/*
 * Works out whether a component runs, and calls its hooks only when the answer changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::OnFrame() {
    _hasFrameHook = false;
    GetWorld()._frameLoop[_order].Remove(_frameSlot);
}

void Component::UpdateRunning() {
    const bool running = _created && _enabled && !_destroyed && _node->IsActiveInHierarchy();
    if (running == _running) return;
    // Set before the hooks, so that a hook which leads back here compares with the new state.
    _running = running;
    GetWorld().OnRunningChanged(*this);
    OnRunningChanged(running);
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace Engine
