/*
 * Brings the cards up to date before the panel opens, so that it shows the current state of their
 * rests, and lets both the back button and the background close it.
 */
#include "game/shell/ShopUi.h"

#include "engine/ui/Button.h"
#include "game/shell/ShopCardItem.h"

namespace Telvaro {

void ShopUi::Show(bool animate) {
    for (ShopCardItem* card : m_GemCards) card->Init();
    for (ShopCardItem* card : m_CoinCards) card->Init();
    UiPanel::Show(animate);
}

void ShopUi::HideBackButton() {
    m_BackButton->GetNode().SetActive(false);
}

void ShopUi::OnCreate() {
    FinishFadesOnSceneLoad();
    for (Button* button : {m_BackButton, m_DimedButton}) {
        // Drops handlers added earlier, so that the closing action is not joined by another.
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, [this] { Hide(true); });
    }
}

}  // namespace Telvaro
