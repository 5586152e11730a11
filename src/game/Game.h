#pragma once

#include <string>
#include <string_view>

namespace Telvaro {

/// The game's one entry point: loads its data and asks for its first scene, which the runtime's next step builds.
/// Call it once per `Engine::Runtime`. `sceneName` is empty for an ordinary launch, or what `--scene` was given.
/// Returns false, with the reason in `error`, for an unknown scene or faulty data.
bool Launch(std::string_view sceneName, std::string& error);

}  // namespace Telvaro
