#pragma once

#include "engine/scene/World.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The one `T` of the whole run; a later copy destroys its own node. Call this `OnCreate` first in an override.
template <class T>
class SingletonPersistent : public Component {
public:
    /// If no scene holds one, it is made with its defaults, on a node named `T::ClassName`.
    static T& Instance() {
        Engine::World& world = Engine::GetWorld();
        if (!instance) instance = world.Find<T>();
        if (!instance) instance = &world.SceneRoot().AddChild(T::ClassName).template Add<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        // An access from an earlier creation hook may already have found this very copy.
        if (instance && instance.Get() != this) {
            SetEnabled(false);
            Engine::GetWorld().Destroy(GetNode());
            return;
        }
        instance = static_cast<T*>(this);
        Engine::GetWorld().KeepAcrossLoads(GetNode());
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Telvaro
