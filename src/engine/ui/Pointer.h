#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Touch.h"

namespace Engine {

class ScrollView;

/// Turns the first finger's touches into presses, drags, releases and clicks: canvases first, top down, then colliders.
class Pointer {
public:
    /// The node that a press here would capture, or null.
    Node* TargetAt(Vec2 screenPosition) const { return HitTest(screenPosition).Target; }

private:
    friend class Runtime;

    struct Hit {
        /// The topmost thing there, whether or not it can be pressed.
        Node* Surface = nullptr;
        Node* Target = nullptr;
    };

    static Hit HitTest(Vec2 screenPosition);
    static Hit HitCanvases(Vec2 screenPosition);
    static Hit HitColliders(Vec2 screenPosition);

    void Cancel();
    void HandleQueue();
    void Press(const Touch& touch);
    void Move(Vec2 position);
    void Release(Vec2 position, bool cancelled);
    void Send(void (PointerHandler::*message)(const PointerEvent&), const PointerEvent& event);

    /// An empty entry cancels whichever finger is down by then.
    std::vector<std::optional<Touch>> _queue;
    std::optional<std::int64_t> _finger;
    Vec2 _pressPosition;
    Vec2 _position;
    Ref<Node> _target;
    Ref<ScrollView> _scrollView;
    bool _scrolling = false;
};

Pointer& GetPointer();

}  // namespace Engine
