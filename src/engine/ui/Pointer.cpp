/*
 * Turns queued touches into messages for the handlers of one captured node, following one finger
 * at a time. HandleQueue passes each touch to Press, Move or Release. Press runs the hit test and
 * remembers the target and any scroll view around it; Move may give the press up to that scroll
 * view; Release ends it and decides whether it was a click.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/WorldView.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

/// How far, as a share of the screen's height, a finger moves before a press becomes a scroll.
constexpr float ScrollThreshold = 0.012f;

PointerHandler* AsHandler(Component* component) {
    return component->IsEnabled() ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

enum class Response { None, Swallows, Accepts };

// One enabled handler that refuses makes the whole node swallow the press, whatever its other
// handlers say. Disabled handlers count for nothing.
Response ResponseOf(const Node& node) {
    Response response = Response::None;
    for (Component* component : node.Components()) {
        const PointerHandler* handler = AsHandler(component);
        if (handler && !handler->AcceptsPresses()) return Response::Swallows;
        if (handler) response = Response::Accepts;
    }
    return response;
}

}  // namespace

// A surface on a canvas hides the colliders behind it even when it has no target.
Pointer::Hit Pointer::HitTest(Vec2 screenPosition) {
    const Hit hit = HitCanvases(screenPosition);
    return hit.Surface ? hit : HitColliders(screenPosition);
}

Pointer::Hit Pointer::HitCanvases(Vec2 screenPosition) {
    Hit hit;
    // The walk runs back to front and each hit replaces the last, so the topmost one remains.
    for (const Canvas* canvas : Canvas::All()) {
        const Vec2 point = canvas->ScreenToCanvas(screenPosition);
        const auto test = [&](RectNode& rect, const Affine& localToCanvas, const Inherited& state) {
            // False skips the children too. A miss on the rectangle itself returns true below,
            // because children may reach beyond their parent.
            if (!state.BlocksInput || (state.Clip && !state.Clip->Contains(point))) return false;
            const std::optional<Vec3> local = localToCanvas.ToLocal({point, 0});
            if (!local || !rect.LocalBounds().Contains(*local)) return true;

            const Response response = state.Tint.a > 0 ? ResponseOf(rect) : Response::None;
            if (response != Response::None || rect.BlocksInput) {
                hit = {&rect, response == Response::Accepts && state.Interactable ? &rect : nullptr};
            }
            return true;
        };
        canvas->Visit(std::cref(test));
    }
    return hit;
}

Pointer::Hit Pointer::HitColliders(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    Hit hit;
    if (!camera) return hit;

    GetPhysics().ForEach(~LayerMask{0}, [&](const BoxCollider& box) {
        Node& node = box.GetNode();
        // The finger is projected onto the plane at the node's own z, so boxes at different depths
        // are each tested where they appear.
        if (!box.WorldBounds().Contains(camera->ScreenToPlane(screenPosition, node.Position().z))) return;
        const Response response = ResponseOf(node);
        if (response == Response::None) return;
        if (hit.Surface && WorldView::DepthOf(node) < WorldView::DepthOf(*hit.Surface)) return;
        hit = {&node, response == Response::Accepts ? &node : nullptr};
    });
    return hit;
}

void Pointer::Cancel() {
    _queue.emplace_back();
}

void Pointer::HandleQueue() {
    // An index and a copied entry stay valid if the queue grows while a handler runs; what is
    // added then is handled in this same pass.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        const std::optional<Touch> touch = _queue[i];
        if (!touch) {
            if (_finger) Release(_position, true);
        } else if (touch->State == Touch::Phase::Began) {
            // The same finger going down again means that its release was lost.
            if (_finger == touch->Finger) Release(_position, true);
            // While one finger is down, others are ignored.
            if (!_finger) Press(*touch);
        } else if (_finger == touch->Finger) {
            if (touch->State == Touch::Phase::Moved) {
                Move(touch->Position);
            } else {
                Release(touch->Position, touch->State == Touch::Phase::Cancelled);
            }
        }
    }
    _queue.clear();
}

void Pointer::Press(const Touch& touch) {
    const Hit hit = HitTest(touch.Position);
    _finger = touch.Finger;
    _position = _pressPosition = touch.Position;
    _scrollView = hit.Surface ? hit.Surface->GetInParent<ScrollView>() : nullptr;
    // This must be asked before Grab, which sets the speed to zero. A touch that stops a coast
    // counts as a scroll from the start and has no target.
    _scrolling = _scrollView && _scrollView->IsCoasting();
    _target = _scrolling ? nullptr : hit.Target;
    if (_scrollView) _scrollView->Grab();
    Send(&PointerHandler::OnPointerDown, {_position});
}

void Pointer::Move(Vec2 position) {
    const Vec2 previous = std::exchange(_position, position);
    // Only vertical travel counts: on a screen 2400 pixels high, the press becomes a scroll beyond
    // 28.8 pixels.
    if (_scrollView && !_scrolling &&
        std::abs(position.y - _pressPosition.y) > ScrollThreshold * GetScreen().Size().y) {
        _scrolling = true;
        Send(&PointerHandler::OnPointerUp, {position, true});
        // The handlers have just had their release, so clearing the target keeps Release from
        // sending a second one or a click.
        _target = nullptr;
    }
    if (_scrollView && _scrolling) _scrollView->DragBy(position.y - previous.y);
    Send(&PointerHandler::OnDrag, {position});
}

void Pointer::Release(Vec2 position, bool cancelled) {
    _finger.reset();
    if (_scrollView) _scrollView->LetGo();
    // Tested before the release is sent, since a handler may move or hide the node.
    const bool clicks = !cancelled && _target && HitTest(position).Target == _target;
    Send(&PointerHandler::OnPointerUp, {position, cancelled});
    if (clicks) Send(&PointerHandler::OnPointerClick, {position});
    _target = nullptr;
}

void Pointer::Send(void (PointerHandler::*message)(const PointerEvent&), const PointerEvent& event) {
    // The target and the component count are read anew on each turn, because a handler may change
    // them.
    for (std::size_t i = 0; _target && i < _target->Components().size(); ++i) {
        if (PointerHandler* handler = AsHandler(_target->Components()[i])) (handler->*message)(event);
    }
}

}  // namespace Engine
