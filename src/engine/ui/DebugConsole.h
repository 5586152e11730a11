#pragma once

#include <functional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectNode.h"

namespace Engine {

/// A plain list of commands for developers, which the host opens and closes. Place it on a canvas of its own.
class DebugConsole : public Component {
public:
    /// A plain white picture. Set it before adding options.
    const Sprite* m_Background = nullptr;

    /// Adds a button that closes the console and runs the command.
    void AddOption(const std::string& name, std::function<void()> command);
    void Toggle();

private:
    RectNode& List();

    RectNode* _list = nullptr;
};

}  // namespace Engine
