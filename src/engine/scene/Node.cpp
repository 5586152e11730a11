/*
 * Keeps the node tree: ownership, activity and transforms. Nodes own their children and components
 * through raw pointers, and every new or moved child passes through Adopt, which settles its
 * activity before the world is told. World positions and rotations are not stored but worked out
 * by walking up the parents.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Rotation.h"
#include "engine/scene/World.h"
#include "engine/ui/RectNode.h"

namespace Engine {

Node::Node(std::string name, int id) : Name(std::move(name)), _id(id) {}

Node::~Node() {
    for (const Component* component : _components) delete component;
    for (const Node* child : _children) delete child;
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name), ++GetWorld()._lastNodeId));
    child.LocalPosition = localPosition;
    return child;
}

RectNode& Node::AddRect(std::string name) {
    return *Adopt(std::make_unique<RectNode>(std::move(name), ++GetWorld()._lastNodeId)).AsRect();
}

void Node::SetParent(Node& parent) {
    Detach();
    // Detach has left the node without an owner; this takes it up again for the new parent. Its
    // local values stay, so it moves in the world if the parents' spaces differ.
    parent.Adopt(std::unique_ptr<Node>(this));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(child.release());
    adopted._parent = this;
    adopted.UpdateActivity();
    GetWorld().OnChanged(adopted);
    return adopted;
}

void Node::Detach() {
    // The node must have a parent. Nothing is deleted here.
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Node::Attach(std::unique_ptr<Component> component, int executionOrder) {
    component->_node = this;
    component->_order = executionOrder;
    _components.push_back(component.release());
    OnComponentsChanged();
    GetWorld().OnChanged(*this);
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const std::vector<Node*>& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = _parent->_children;
    // Taken out first, so the index counts among the other siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view name) {
    for (Node* child : _children) {
        if (child->Name == name) return child;
        // Depth first: everything below one child is searched before the next child.
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    const bool wasActiveInHierarchy = _activeInHierarchy;
    UpdateActivity();
    // Switching a node under an inactive parent changes nothing in effect, so the world is not
    // told.
    if (_activeInHierarchy != wasActiveInHierarchy) GetWorld().OnChanged(*this);
}

void Node::UpdateActivity() {
    const bool active = _active && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this node only through this flag, so an unchanged one ends the walk.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (Node* child : _children) child->UpdateActivity();
}

Vec3 Node::Position() const {
    const Vec3 inParent = _anchor + LocalPosition;
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

void Node::SetPosition(Vec3 position) {
    const std::optional<Vec3> inParent = _parent ? _parent->LocalToWorld().ToLocal(position) : position;
    // Without a result from ToLocal, the node stays where it is.
    if (inParent) LocalPosition = *inParent - _anchor;
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * LocalRotation() : LocalRotation();
}

void Node::SetRotation(const Quat& rotation) {
    // Undoes the parent's turn: for 120 degrees in the world under a parent at 90, about the same
    // axis, 30 remain.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Quat Node::LocalRotation() const {
    return FromEuler(LocalAngles);
}

void Node::SetLocalRotation(const Quat& rotation) {
    LocalAngles = ToEuler(rotation);
}

Vec3 Node::TransformPoint(Vec3 local) const {
    for (const Node* node = this; node; node = node->_parent) {
        // Without angles, scaling and shifting is enough: x = 1 at scale 2 and position 5 gives 7.
        local = node->LocalAngles == Vec3(0) ? node->_anchor + node->LocalPosition + local * node->LocalScale
                                             : node->LocalToParent().Point(local);
    }
    return local;
}

Affine Node::LocalToWorld() const {
    Affine space = LocalToParent();
    for (const Node* node = _parent; node; node = node->_parent) {
        // Most ancestors only group or shift their children.
        if (node->LocalAngles == Vec3(0) && node->LocalScale == Vec3(1)) {
            // A pure shift leaves the axes alone, so adding to the origin equals the full product.
            space.Origin += node->_anchor + node->LocalPosition;
        } else {
            space = node->LocalToParent() * space;
        }
    }
    return space;
}

}  // namespace Engine
