#pragma once

namespace Telvaro {

/// Puts the foundation's and the shell's static values back to those of a fresh start, for a process that launches
/// the game more than once.
void ResetStatics();

}  // namespace Telvaro
