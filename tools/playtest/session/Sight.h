#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Node;
}

/// What a player could read and touch on the running game's screen. Positions are in screen pixels from the top left.
namespace Telvaro::Sight {

struct Spot {
    Engine::Node* Object = nullptr;
    /// A label's text, on one line and without its tags; a target's name.
    std::string Name;
    Engine::Vec2 Position;
};

/// The labels that are on the screen and neither faded out nor behind an opaque screen, back to front.
std::vector<Spot> Labels();
std::vector<std::string> Texts();
/// Whether a visible label contains the text.
bool Shows(std::string_view text);

/// The objects that a press would reach now, each with a point at which it would.
std::vector<Spot> Targets();
/// The object's rectangle or collider, or just its origin if it has neither.
Engine::Rect ScreenBounds(Engine::Node& node);

/// Where to touch `X,Y`, a `"label"` in its quotes, or an object's name, which may follow ancestors' as in
/// `Shop/Close`. Of several it prefers one that can be pressed. Nothing if there is no such thing on the screen.
std::optional<Engine::Vec2> Locate(std::string_view target);

}  // namespace Telvaro::Sight
