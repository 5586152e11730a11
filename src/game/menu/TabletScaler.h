#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Gives the canvas beside it a larger reference resolution on a screen that is nearer to square than a phone's.
class TabletScaler : public Component {
public:
    static constexpr float PHONE_THRESHOLD = 1.5f;

private:
    void OnCreate() override;
};

}  // namespace Telvaro
