#pragma once

#include <span>

#include "balance/Campaign.h"

namespace Telvaro {

/// A row for each level: its wins, the tries that they took, its nights' lengths and where bases fell.
void PrintLevels(std::span<const NightRecord> nights);
/// A row for each night of each level: its length and what it cost.
void PrintNights(std::span<const NightRecord> nights);

}  // namespace Telvaro
