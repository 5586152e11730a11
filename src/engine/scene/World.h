#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A function that builds one more copy of something under a parent, and returns the copy's main component.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// Holds every node, and runs their components' hooks in the promised order.
class World {
public:
    World();
    ~World();

    /// The parent of the loaded scene's top objects.
    Node& SceneRoot() { return *_sceneRoot; }
    /// Moves the node out of its scene, to stay for the rest of the run.
    void KeepAcrossLoads(Node& node);

    /// Runs `build` with creation held back, then creates what it made: by class order, then hierarchy order.
    /// Inside another build, what it makes waits for that one to finish.
    void Build(const std::function<void()>& build);

    /// A copy of a template, created before this returns.
    template <class T>
    T& Instantiate(const Template<T>& original, Node& parent) {
        T* copy = nullptr;
        Build([&] { copy = &original(parent); });
        return *copy;
    }

    /// Takes effect at the end of the frame.
    void Destroy(Node& node);
    void Destroy(Component& component);
    /// Runs the hooks and takes the node out of the hierarchy at once; only its memory waits for the end of the frame.
    void DestroyNow(Node& node);

    /// Every component of the type on an active node, in hierarchy order, the kept objects first.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found = _root->GetAllInChildren<T>();
        std::erase_if(found, [](const T* component) { return !component->GetNode().IsActiveInHierarchy(); });
        return found;
    }
    template <class T>
    T* Find() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The parent of the kept objects' root and of the scene's.
    Node& Root() { return *_root; }

private:
    friend class Component;
    friend class Node;
    friend class Runtime;
    friend class Scenes;

    void RunFirstFrameHooks();
    void RunFrameHooks();
    void FinishDestruction();
    /// Destroys the scene, calls `between`, and builds the next one.
    void ReplaceScene(const std::function<void()>& between, const std::function<void(Node&)>& build);
    void Clear();

    void OnChanged(Node& node);
    void OnRunningChanged(Component& component);
    void Gather(Node& node, bool includeInactive);
    void Settle(std::size_t first);
    void Condemn(Node& node);
    void RunDestructionHooks(std::size_t first);
    void Retire(Node& node);
    void Retire(Component& component);
    static void Expire(Node& node);

    int _lastNodeId = 0;
    std::unique_ptr<Node> _root;
    Node* _keptRoot = nullptr;
    Node* _sceneRoot = nullptr;

    int _buildDepth = 0;
    /// Nodes up to this one were there before the build under way.
    int _lastIdBeforeBuild = 0;
    std::vector<Ref<Node>> _built;
    /// The components that the calls under way are working through, innermost last.
    std::vector<Component*> _batch;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<Component>> _starting;
    std::map<int, ActiveList<Component>> _frameLoop;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

World& GetWorld();

}  // namespace Engine
