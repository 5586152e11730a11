#pragma once

namespace Engine {
class DebugConsole;
}

/// The commands of the debug console.
namespace Telvaro::DebugOptions {

void LoadLevel();
void GoToNextLevel();
/// Deletes all progress and starts again from the splash.
void ResetData();
void EnableFPS();

// Listed, but without effect.
inline void CompleteLevel() {}
inline void Add100Coin() {}
inline void Add100Gem() {}

void AddTo(Engine::DebugConsole& console);

}  // namespace Telvaro::DebugOptions
