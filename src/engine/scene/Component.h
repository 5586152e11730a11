#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// A behaviour on a node. Override the hooks that it needs; one that it leaves alone costs nothing per frame.
class Component : public Object {
public:
    /// Redeclare in a class to move its creation, first frame and frames before (lower) or after other classes'.
    static constexpr int ExecutionOrder = 0;

    Node& GetNode() const { return *_node; }
    /// Only for a component on a canvas.
    RectNode& GetRect() const { return *_node->AsRect(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active node.
    bool IsRunning() const { return _running; }

protected:
    /// A timeline that ends with this component.
    Sequence NewSequence() const { return Sequence::Create(*this); }
    /// Calls back after a time, unless this component is destroyed first.
    Tween Delay(float seconds, Callback<> callback) const { return Tween::Delay(*this, seconds, std::move(callback)); }

    /// Runs once, when the node is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    /// An override must not call this one, which takes the component off the frame loop for good.
    virtual void OnFrame();
    virtual void OnDisable() {}
    /// Runs only if `OnCreate` has.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    /// For the engine's own components, to join and leave their systems whatever a subclass does with the hooks.
    virtual void OnRunningChanged(bool /*running*/) {}
    void UpdateRunning();

    Node* _node = nullptr;
    ListSlot _frameSlot;
    int _order = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _awaitsFirstFrame = false;
    bool _hasFrameHook = true;
    bool _destroyed = false;
};

}  // namespace Engine
