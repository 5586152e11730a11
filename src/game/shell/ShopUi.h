#pragma once

#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class ShopCardItem;

/// The shop of timed gem and coin packs, which every scene shares.
class ShopUi : public UiPanel {
public:
    /// The dimmed background around the panel.
    Button* m_DimedButton = nullptr;
    Button* m_BackButton = nullptr;
    std::vector<ShopCardItem*> m_GemCards;
    std::vector<ShopCardItem*> m_CoinCards;

    void Show(bool animate) override;
    /// For the rest of the run.
    void HideBackButton();

private:
    void OnCreate() override;
};

}  // namespace Telvaro
