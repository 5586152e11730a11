/*
 * Finds overlaps by testing the world bounds of every box on the layers asked for. Boxes join and
 * leave through Add and Remove; RaiseContacts gathers each trigger's overlaps through
 * FindContacts, compares them with those of the time before, and only then calls handlers.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine {

BoxCollider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    BoxCollider* found = nullptr;
    // A circle of radius 0 touches just the boxes that hold the point, and room for one result
    // keeps the first.
    OverlapCircle(point, 0, layers, {&found, 1});
    return found;
}

int Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<BoxCollider*> results) {
    std::size_t count = 0;
    ForEach(layers, [&](BoxCollider& box) {
        if (count == results.size()) return;
        const Rect bounds = box.WorldBounds();
        // The box's closest point to the centre, or the centre itself if inside. For a box from 0
        // to 2 and a centre at (3, 1) it is (2, 1), so a radius of 1 touches.
        const Vec2 nearest = glm::clamp(centre, bounds.Min, bounds.Max);
        if (SquaredLength(nearest - centre) <= radius * radius) results[count++] = &box;
    });
    return static_cast<int>(count);
}

void Physics::Add(BoxCollider& box) {
    // Kept for Remove, which must find the same list even if the node's layer has changed since.
    box._layer = std::clamp(box.GetNode().Layer, 0, static_cast<int>(_layers.size()) - 1);
    box._contactId = ++_lastContactId;
    _layers[static_cast<std::size_t>(box._layer)].Add(box, box._slot);
    if (box.m_TriggerMask != 0) _triggers.Add(box, box._triggerSlot);
}

void Physics::Remove(BoxCollider& box) {
    _layers[static_cast<std::size_t>(box._layer)].Remove(box._slot);
    _triggers.Remove(box._triggerSlot);
    box._touching.clear();
}

// Contacts are all found before any is raised, since handlers move boxes and switch them off.
void Physics::RaiseContacts() {
    _candidateLayers = 0;
    _triggers.ForEach([this](BoxCollider& trigger) { FindContacts(trigger); });
    // A box that a handler has switched off and on again is in its next life, and has not touched anything yet.
    const auto isAsFound = [lastId = _lastContactId](const BoxCollider* box) {
        return box->IsRunning() && box->_contactId <= lastId;
    };
    for (const auto& [trigger, other] : _contacts) {
        if (isAsFound(trigger) && isAsFound(other)) trigger->OnTriggerEnter.Raise(*other);
    }
    _contacts.clear();
}

void Physics::FindContacts(BoxCollider& trigger) {
    // Triggers in a row with the same mask share one list of bounds.
    if (trigger.m_TriggerMask != _candidateLayers) {
        _candidateLayers = trigger.m_TriggerMask;
        _candidates.clear();
        ForEach(_candidateLayers, [this](BoxCollider& box) { _candidates.push_back({&box, box.WorldBounds()}); });
    }
    if (_candidates.empty()) return trigger._touching.clear();

    const Rect bounds = trigger.WorldBounds();
    _touching.clear();
    for (const Placed& other : _candidates) {
        if (other.Box == &trigger || !other.Bounds.Overlaps(bounds)) continue;
        const std::uint32_t id = other.Box->_contactId;
        _touching.push_back(id);
        const bool isNew = std::find(trigger._touching.begin(), trigger._touching.end(), id) == trigger._touching.end();
        if (isNew) _contacts.push_back({&trigger, other.Box});
    }
    // Replaced as a whole, so a box that leaves and comes back counts as new.
    trigger._touching = _touching;
}

}  // namespace Engine
