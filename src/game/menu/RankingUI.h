#pragma once

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

/// The panel of a league table; filling it with rows is left to its owner.
class RankingUI : public UiPanel {
public:
    static constexpr int SPARE_CARDS_BEFORE_PLAYER = 30;
    static constexpr int SPARE_CARDS_AFTER_PLAYER = 10;
};

}  // namespace Telvaro
