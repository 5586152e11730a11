/*
 * Fills in a row of the league table and animates its height. Expand and Shrink start a tween and
 * return at once with its length, so that the caller can time what follows.
 */
#include "game/menu/RankingCard.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"

namespace Telvaro {

void RankingCard::Setup(int rank, const std::string& username, const Sprite* avatar, bool isPlayer) const {
    m_RankText->m_Text = std::to_string(rank);
    m_NameText->m_Text = isPlayer ? "You" : username;
    m_AvatarImage->m_Sprite = avatar;
    m_CardBackground->m_Sprite = isPlayer ? m_PlayerBg : m_DefaultBg;
}

void RankingCard::MakeVisible() const {
    m_CardBackground->GetNode().SetActive(true);
}

void RankingCard::MakeInvisible() const {
    m_CardBackground->GetNode().SetActive(false);
}

float RankingCard::Expand() const {
    constexpr float Duration = 0.8f;
    // Opens from the present height, so the row must be active and set to the shrunken size
    // beforehand for the movement to be seen.
    Resize(m_DefaultHeight, Duration);
    return Duration;
}

float RankingCard::Shrink(int siblingIndex) const {
    constexpr float Duration = 1;
    Resize(m_ShrinkHeight, Duration).OnComplete([this, siblingIndex] {
        // Full height is restored just before the row is moved and deactivated, ready for its next
        // use.
        SetToDefaultSize();
        Deactivate(siblingIndex);
    });
    return Duration;
}

void RankingCard::Deactivate(int siblingIndex) const {
    GetNode().SetSiblingIndex(siblingIndex);
    GetNode().SetActive(false);
}

Tween RankingCard::Resize(float height, float duration) const {
    return Tween::Custom(*this, m_Rect->SizeDelta.y, height, duration, [this](float value) {
        m_Rect->SizeDelta.y = value;
        // Repeated at every step, so that the rows below follow the changing height.
        m_ParentRect->RebuildLayout();
    });
}

}  // namespace Telvaro
