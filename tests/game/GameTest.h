#pragma once

#include <string>

#include "engine/services/Store.h"
#include "game/data/Catalogue.h"
#include "game/shell/ResetStatics.h"
#include "support/EngineTest.h"

namespace Telvaro {

/// A fresh run with the shipped catalogue and no scene, for trying the game's classes alone.
class GameTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        ResetStatics();
        std::string error;
        ASSERT_TRUE(LoadCatalogue(error)) << error;
    }

    static Engine::Store& Progress() { return Engine::GetStore(); }

    /// Builds under the scene's root as a scene would, so that creation waits until all is wired.
    template <class Builder>
    auto& Build(Builder builder) {
        decltype(&builder(Root())) built = nullptr;
        Engine::GetWorld().Build([&] { built = &builder(Root()); });
        return *built;
    }

    /// A component with its defaults, on a node of its own.
    template <class T>
    T& Place() {
        return Root().AddChild("Subject").Add<T>();
    }

    /// Subscribes to events on the test's behalf.
    Engine::Object Listener;
};

}  // namespace Telvaro
