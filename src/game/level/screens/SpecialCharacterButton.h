#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/data/BattleTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Calls a hero into the fight, once a night. Until the hero is revealed it shows the day on which that happens.
class SpecialCharacterButton : public Component {
public:
    SpecialCharacterType m_SpecialCharacterType = SpecialCharacterType::None;
    Button* m_Button = nullptr;
    Label* m_Text = nullptr;
    CanvasGroup* m_Alpha = nullptr;
    Label* m_QuestionText = nullptr;
    Image* m_MainImage = nullptr;
    Image* m_DimImage = nullptr;
    Image* m_RayImage = nullptr;
    Image* m_HandImage = nullptr;
    RectNode* m_HandTransform = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool IsGrimholt() const { return m_SpecialCharacterType == SpecialCharacterType::Grimholt; }
    bool IsRevealStored() const;
    void Lock(int dayToUnlock);
    void Reveal();
    void SetRevealed(bool revealed);

    void OnClick();
    void OnPreBattleEnd();
    void OnCombatStart();
    void OnCombatEnd();
    void ShowHand();
    void HideHand();

    bool _isRevealed = false;
    std::string_view _revealKey;
    Tween _waitTween;
    Sequence _handPunchSeq;
};

}  // namespace Telvaro
