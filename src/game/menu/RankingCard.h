#pragma once

#include <string>

#include "engine/ui/RectNode.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One row of a league table, which can fold away and open up while the rows below make way.
class RankingCard : public Component {
public:
    Label* m_RankText = nullptr;
    Label* m_NameText = nullptr;
    Image* m_AvatarImage = nullptr;
    Image* m_CardBackground = nullptr;
    const Sprite* m_DefaultBg = nullptr;
    const Sprite* m_PlayerBg = nullptr;
    float m_DefaultHeight = 130;
    /// Below zero, to swallow the list's spacing too.
    float m_ShrinkHeight = -30;
    RectNode* m_Rect = nullptr;
    /// The list.
    RectNode* m_ParentRect = nullptr;

    void Setup(int rank, const std::string& username, const Sprite* avatar, bool isPlayer) const;

    void MakeVisible() const;
    void MakeInvisible() const;
    void SetToDefaultSize() const { m_Rect->SizeDelta.y = m_DefaultHeight; }
    void SetToShrinkSize() const { m_Rect->SizeDelta.y = m_ShrinkHeight; }

    /// Both give the seconds that they take. A row that has shrunk is put away, at full height.
    float Expand() const;
    float Shrink(int siblingIndex) const;
    void Deactivate(int siblingIndex) const;

private:
    Tween Resize(float height, float duration) const;
};

}  // namespace Telvaro
