#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class RectNode;

/// An object of a scene: a named transform in the hierarchy that carries components. Its parent owns it.
class Node : public Object {
public:
    Vec3 LocalPosition;
    Vec3 LocalScale{1, 1, 1};
    /// Euler angles in degrees, which may hold whole turns; z turns anticlockwise.
    Vec3 LocalAngles;
    /// The physics layer, 0 to 31.
    int Layer = 0;
    std::string Name;

    Node(std::string name, int id);
    ~Node() override;

    /// Unique in the run, and rising in the order in which nodes are made.
    int Id() const { return _id; }

    Node* Parent() const { return _parent; }
    std::span<Node* const> Children() const { return _children; }
    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// Adds a child with a rectangle, for the canvas.
    RectNode& AddRect(std::string name);
    /// Makes it the parent's last child; its local values stay as they are.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view name);
    virtual RectNode* AsRect() { return nullptr; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// While a scene or a template is being built the component waits for the rest; otherwise it is created at once.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), T::ExecutionOrder);
        return added;
    }
    std::span<Component* const> Components() const { return _components; }

    /// The lookups find inactive objects too; those among children and parents start with this node.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }

    Vec3 Position() const;
    /// Does nothing under a parent that is scaled flat.
    void SetPosition(Vec3 position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::quat LocalRotation() const;
    void SetLocalRotation(const glm::quat& rotation);
    void SetScale(float scale) { LocalScale = Vec3(scale); }
    /// From this node's space to the world's.
    Vec3 TransformPoint(Vec3 local) const;
    Affine LocalToParent() const { return Affine::Compose(_anchor + LocalPosition, LocalAngles, LocalScale); }
    Affine LocalToWorld() const;

protected:
    virtual void OnComponentsChanged() {}

    /// Where `LocalPosition` is measured from; only layout moves it off the parent's origin.
    Vec3 _anchor;

private:
    friend class World;

    Node& Adopt(std::unique_ptr<Node> child);
    void Attach(std::unique_ptr<Component> component, int executionOrder);
    void Detach();
    void UpdateActivity();

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        for (const Node* child : _children) child->Collect(matches);
    }

    Node* _parent = nullptr;
    int _id;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
};

}  // namespace Engine
