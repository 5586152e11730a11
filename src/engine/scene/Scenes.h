#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"

namespace Engine {

class Node;

/// The game's scenes by build index. A loaded scene replaces the one before at the end of a frame.
class Scenes {
public:
    /// Adds the scene's objects under the root and wires them.
    using Builder = std::function<void(Node& root)>;

    /// Raised with the index once the old scene is gone, before the new one is built.
    Event<int> OnSceneChange;

    void Register(int index, Builder builder);
    /// -1 before the first scene.
    int ActiveIndex() const { return _activeIndex; }

    /// The scene takes over at the end of this frame. An unknown index is logged as an error.
    void Load(int index);
    /// Prepares the scene and holds it until `AllowActivation`.
    void LoadAsync(int index);
    void AllowActivation();
    /// Of the last load: 0 in the frame of the request, 0.9 while it is ready and held, 1 once it has taken over.
    float Progress() const { return _progress; }

private:
    friend class Runtime;

    void EndFrame();

    std::map<int, Builder> _builders;
    std::optional<int> _pendingIndex;
    int _activeIndex = -1;
    float _progress = 1;
    bool _activationAllowed = false;
};

Scenes& GetScenes();

}  // namespace Engine
