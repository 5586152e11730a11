#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ToasterUi;

/// Builds the plate on which the toasts appear.
ToasterUi& BuildToastScreen(RectNode& canvas);

}  // namespace Telvaro
