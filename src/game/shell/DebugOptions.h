#pragma once

namespace Engine {
class DebugConsole;
}

/// The commands of the debug console.
namespace Telvaro::DebugOptions {

void LoadLevel();
void GoToNextLevel();
/// Empties the store and goes to the splash. Balances, stats and ladders keep their values in memory.
void ResetData();
void EnableFPS();

// Listed, but without effect.
inline void CompleteLevel() {}
inline void Add100Coin() {}
inline void Add100Gem() {}

void AddTo(Engine::DebugConsole& console);

}  // namespace Telvaro::DebugOptions
