/*
 * Carries the components of one node tree from creation to destruction. Changed nodes are gathered
 * and settled at once, or when the outermost `Build` ends; running components then go through the
 * first-frame queue and, if they have a frame hook, into the loop for their order. Requests to
 * destroy queue up until `FinishDestruction` runs the hooks, detaches the objects and frees them
 * last. Nested calls share `_batch` as a stack: each works from its own `first` and cuts the list
 * back to it.
 */
#include "engine/scene/World.h"

#include "engine/core/InsertionSort.h"

namespace Engine {

World::World() : _root(std::make_unique<Node>("Root", ++_lastNodeId)) {
    // The root gets id 1, "Kept" 2 and "Scene" 3. "Kept" is the first child, so walks of the tree
    // meet kept objects before the scene's.
    for (Node** top : {&_keptRoot, &_sceneRoot}) {
        *top = _root->_children.emplace_back(new Node(top == &_keptRoot ? "Kept" : "Scene", ++_lastNodeId));
        (*top)->_parent = _root.get();
    }
}

World::~World() = default;

void World::KeepAcrossLoads(Node& node) {
    node.SetParent(*_keptRoot);
}

void World::Build(const std::function<void()>& build) {
    if (_buildDepth++ == 0) _lastIdBeforeBuild = _lastNodeId;
    build();
    if (--_buildDepth > 0) return;

    const std::size_t first = _batch.size();
    for (const Ref<Node>& top : _built) {
        if (top) Gather(*top, false);
    }
    // Emptied before any hook runs, because a hook may start a build that fills the list again.
    _built.clear();
    Settle(first);
}

void World::OnChanged(Node& node) {
    if (_buildDepth == 0) {
        const std::size_t first = _batch.size();
        Gather(node, false);
        Settle(first);
        return;
    }
    // What lies below a new node is reached through that one when the build ends.
    const bool isTop = node._id <= _lastIdBeforeBuild || node._parent->_id <= _lastIdBeforeBuild;
    // If 40 was the last id before the build, node 41 under node 12 is a top, while 42 under 41 is
    // not. Only back-to-back repeats are dropped here; `_created` keeps the others from being
    // created twice.
    if (isTop && (_built.empty() || _built.back() != &node)) _built.emplace_back(&node);
}

void World::Gather(Node& node, bool includeInactive) {
    _batch.insert(_batch.end(), node._components.begin(), node._components.end());
    for (Node* child : node._children) {
        if (includeInactive || child->_active) Gather(*child, includeInactive);
    }
}

// Hooks may start batches of their own and change what this one finds, so each step looks at the state afresh.
void World::Settle(std::size_t first) {
    InsertionSort(_batch.begin() + static_cast<std::ptrdiff_t>(first), _batch.end(),
                  [](const Component* left, const Component* right) { return left->_order < right->_order; });
    // By index, because a nested call can grow `_batch` and move its storage.
    for (std::size_t i = first; i < _batch.size(); ++i) {
        Component& component = *_batch[i];
        if (!component._created && !component._destroyed && component._node->_activeInHierarchy) {
            // Set before the hook, so that a nested `Settle` that meets this component does not
            // create it again.
            component._created = true;
            component.OnCreate();
        }
        component.UpdateRunning();
    }
    _batch.resize(first);
}

void World::OnRunningChanged(Component& component) {
    if (!component._started) {
        // The flag gives a component one place in the queue, even if it stops and runs again
        // before its first frame.
        if (component._running && !std::exchange(component._awaitsFirstFrame, true)) {
            _awaitingFirstFrame.emplace_back(&component);
        }
    } else if (component._hasFrameHook) {
        ActiveList<Component>& loop = _frameLoop[component._order];
        if (component._running) {
            loop.Add(component, component._frameSlot);
        } else {
            loop.Remove(component._frameSlot);
        }
    }
}

void World::RunFirstFrameHooks() {
    while (!_awaitingFirstFrame.empty()) {
        // Hooks can add newcomers to the emptied queue during this round; the outer loop runs
        // those in the same call.
        _starting.swap(_awaitingFirstFrame);
        // A level's pools put thousands away as soon as they are made, and sorting those would be half of its load.
        std::erase_if(_starting, [](Component* component) {
            if (component && !component->_running) component->_awaitsFirstFrame = false;
            return !component || !component->_running;
        });
        InsertionSort(_starting.begin(), _starting.end(),
                      [](const Component* left, const Component* right) { return left->_order < right->_order; });
        for (Component* component : _starting) {
            if (!component) continue;
            component->_awaitsFirstFrame = false;
            if (!component->_running) continue;
            // Set first, so that the next call takes the branch that joins the frame loop, not the
            // queue.
            component->_started = true;
            OnRunningChanged(*component);
            component->OnFirstFrame();
        }
        _starting.clear();
    }
}

void World::RunFrameHooks() {
    for (auto& [order, loop] : _frameLoop) loop.ForEach([](Component& component) { component.OnFrame(); });
}

void World::Destroy(Node& node) {
    _doomedNodes.emplace_back(&node);
}

void World::Destroy(Component& component) {
    _doomedComponents.emplace_back(&component);
}

void World::DestroyNow(Node& node) {
    if (node._destroyed) return;
    const std::size_t first = _batch.size();
    Condemn(node);
    RunDestructionHooks(first);
    Retire(node);
}

void World::FinishDestruction() {
    // Repeats because an `OnDestroy` hook may ask for more destruction, which lands in the emptied
    // lists.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        const std::vector<Ref<Node>> nodes = std::exchange(_doomedNodes, {});
        const std::vector<Ref<Component>> components = std::exchange(_doomedComponents, {});

        const std::size_t first = _batch.size();
        for (Node* node : nodes) {
            if (node) Condemn(*node);
        }
        for (Component* component : components) {
            if (component) _batch.push_back(component);
        }
        RunDestructionHooks(first);

        for (const Ref<Component>& component : components) {
            if (component) Retire(*component);
        }
        for (const Ref<Node>& node : nodes) {
            if (node) Retire(*node);
        }
    }
    _graveyard.clear();
}

void World::Condemn(Node& node) {
    node._destroyed = true;
    node.UpdateActivity();
    // Inactive children count too: their components may have been created before they were
    // switched off, and are then owed `OnDestroy`.
    Gather(node, true);
}

void World::RunDestructionHooks(std::size_t first) {
    for (std::size_t i = first; i < _batch.size(); ++i) {
        Component& component = *_batch[i];
        // A component can be listed twice, by itself and through its node; the second time it is
        // skipped.
        if (std::exchange(component._destroyed, true)) continue;
        component.UpdateRunning();
        if (component._created) component.OnDestroy();
    }
    _batch.resize(first);
}

void World::Retire(Node& node) {
    Expire(node);
    // The parent owns the node, so it has to let go before `_graveyard` takes over.
    node.Detach();
    _graveyard.emplace_back(&node);
}

void World::Retire(Component& component) {
    component.Expire();
    std::erase(component._node->_components, &component);
    component._node->OnComponentsChanged();
    _graveyard.emplace_back(&component);
}

void World::Expire(Node& node) {
    node._destroyed = true;
    node.Expire();
    for (Component* component : node._components) component->Expire();
    for (Node* child : node._children) Expire(*child);
}

void World::ReplaceScene(const std::function<void()>& between, const std::function<void(Node&)>& build) {
    Destroy(*_sceneRoot);
    FinishDestruction();
    between();
    Build([&] {
        _sceneRoot = &_root->AddChild("Scene");
        build(*_sceneRoot);
    });
    FinishDestruction();
}

void World::Clear() {
    Destroy(*_sceneRoot);
    Destroy(*_keptRoot);
    FinishDestruction();
}

}  // namespace Engine
