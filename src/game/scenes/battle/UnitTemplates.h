#pragma once

#include "engine/scene/World.h"

namespace Telvaro {

class Character;
struct CharacterConfigData;
struct GearDb;

/// How a unit of that kind is put together. A soldier learns the moves for each weapon among `gears`.
Engine::Template<Character> MakeUnitTemplate(const CharacterConfigData& config, const GearDb& gears);

}  // namespace Telvaro
