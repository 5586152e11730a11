#pragma once

#include <string>

namespace Engine {

/// Compiles the one program that draws sprites and text. Returns its GL name, or 0 with the reason in `error`.
unsigned BuildBatchProgram(std::string& error);

}  // namespace Engine
