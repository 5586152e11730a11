#pragma once

namespace Telvaro {

class Session;

/// Finds the way by touch from any screen of the game into a level, and plays a whole day and night there. False if
/// the game gets stuck on the way.
bool PlayOn(Session& session);

}  // namespace Telvaro
