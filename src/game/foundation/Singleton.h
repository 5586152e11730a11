#pragma once

#include "engine/scene/World.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The one `T` of the loaded scene; a later copy destroys its own node. Call this `OnCreate` first in an override.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

protected:
    void OnCreate() override {
        if (Instance) {
            Engine::GetWorld().Destroy(GetNode());
        } else {
            Instance = static_cast<T*>(this);
        }
    }
};

}  // namespace Telvaro
