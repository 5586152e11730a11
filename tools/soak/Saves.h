#pragma once

#include <string>
#include <vector>

#include "engine/services/Store.h"

namespace Engine {
class RandomStream;
}

/// Progress for a run to start from. The keys come from the catalogue, so the game has been launched before.
namespace Telvaro::Saves {

/// A seasoned player's, in any level up to some past the last that is authored.
Engine::Store::Values LateGame(Engine::RandomStream& random);
/// Every key with a value picked from the absurd ones.
Engine::Store::Values Absurd(Engine::RandomStream& random);

/// Every key that the game reads while it is in the first level.
std::vector<std::string> Keys();
/// Of each type what no play could have led to.
const std::vector<Engine::Store::Value>& AbsurdValues();

}  // namespace Telvaro::Saves
