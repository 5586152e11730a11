/*
 * Draws one upgrade ladder and handles its purchase. Setup fills in the whole card, while a
 * successful click refreshes only the stars and leaves the cost and the button to a later
 * SyncButtonState. Level, cost and affordability are read from the upgrade data each time, so the
 * card holds no copy that could go stale.
 */
#include "game/menu/UpgradeCardUi.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/PermaUpgradeSO.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {

bool UpgradeCardUi::CanBuyNextUpgrade() const {
    return m_PermaUpgrade->CanBuyNextUpgrade();
}

void UpgradeCardUi::Setup() {
    m_TitleText->m_Text = m_PermaUpgrade->Name;
    m_MainImage->m_Sprite = m_PermaUpgrade->Icon;
    SyncStars();
    SyncButtonState();
}

void UpgradeCardUi::SyncButtonState() {
    const bool maxed = m_PermaUpgrade->IsMaxed();
    m_BuyButton->GetNode().SetActive(!maxed);
    m_MaxedButton->GetNode().SetActive(maxed);
    // A finished ladder has no next step, so its cost is not asked for.
    if (maxed) return;
    m_CostText->m_Text = std::to_string(m_PermaUpgrade->GetCurrentCost());
    m_BuyButton->m_Interactable = CanBuyNextUpgrade();
    m_CostText->m_Color = CanBuyNextUpgrade() ? Colors::White : Colors::Red;
}

void UpgradeCardUi::ClickCard() {
    // Checked here as well as through the button's interactable flag, because the tutorial calls
    // this method directly.
    if (!CanBuyNextUpgrade()) {
        AudioManager::DefaultClick();
        SystemRoot::ShowShopUi(false);
        return;
    }
    AudioManager::Play(m_UpgradeSound, 1);
    HapticManager::Play(2);
    m_PermaUpgrade->Upgrade();
    SyncStars();
    Tween::PunchScale(m_MainImage->GetNode(), Vec3(0.5f), 0.25f, 1);
}

void UpgradeCardUi::OnFirstFrame() {
    m_BuyButton->OnClick.Clear();
    m_BuyButton->OnClick.Subscribe(this, &UpgradeCardUi::ClickCard);
}

void UpgradeCardUi::SyncStars() {
    for (int step = 0; step < std::ssize(m_StarImages); ++step) {
        Image& star = *m_StarImages[step];
        // With three steps and a level of 2, the first two stars are lit, the third is unlit and
        // the last two are hidden.
        star.GetNode().SetActive(step < std::ssize(m_PermaUpgrade->Upgrades));
        star.m_Sprite = step < m_PermaUpgrade->CurrentLevel() ? m_ActiveStarSprite : m_InactiveStarSprite;
    }
}

}  // namespace Telvaro
