/*
 * Drives one tab button of the bottom bar. A click is passed on to the bar with this button's id,
 * and the look changes through Select and Unselect. The lock is worked out again whenever the
 * button is enabled.
 */
#include "game/menu/MenuButton.h"

#include <fmt/core.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/Stored.h"
#include "game/menu/BottomBarUI.h"
#include "game/shell/widgets/ButtonShineEffect.h"

namespace Telvaro {

void MenuButton::Select() {
    if (_isSelected) return;
    Animate(true);
    m_ButtonShine->StartEffect(1);
}

void MenuButton::Unselect() {
    if (_isSelected) Animate(false);
}

void MenuButton::ShowLockMsg() {
    Tween::Alpha(*m_LockMsgAlpha, 1, 0.25f);
    // Counted from the call, so the message starts to fade out 2 seconds after it began to fade
    // in.
    Delay(2, [this] { Tween::Alpha(*m_LockMsgAlpha, 0, 0.25f); });
}

void MenuButton::OnCreate() {
    // Both sizes are taken before any animation changes the rect; read later, the "normal" size
    // could be a grown one.
    _mainRectSize = m_MainRect->SizeDelta;
    _selectRectSize = _mainRectSize + Vec2(0, 20);
}

void MenuButton::OnEnable() {
    // The current level is not yet completed, hence the - 1. With a requirement of 5, level 5 is
    // still locked (4 < 5) and level 6 is open.
    _isLocked = Stored::LevelNumber() - 1 < m_MinimumRequiredLevel;
    if (_isLocked) {
        m_LockImage->SetEnabled(true);
        m_MainIcon->m_Color = m_IconLockTint;
    }
    m_LockMsgText->m_Text = fmt::format("UNLOCKS AT\nLVL {}", m_MinimumRequiredLevel);
    // Comes after the tint, which replaces the whole colour and its alpha with it.
    m_MainIcon->m_Color.a = _isLocked ? 0.5f : 1;
}

void MenuButton::OnFirstFrame() {
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(this, [this] { m_BottomBar->BarClick(m_Id); });
}

void MenuButton::Animate(bool selected) {
    NewSequence()
        .Then(Tween::To(*m_Layout, m_Layout->m_FlexibleWidth, selected ? 1.3f : 1, 0.2f))
        .With(Tween::SizeDelta(*m_MainRect, selected ? _selectRectSize : _mainRectSize, 0.1f))
        .With(Tween::Tint(*m_BgImage, selected ? m_SelectColor : m_UnselectColor, 0.2f))
        .With(Tween::Alpha(*m_MainText, selected ? 1 : 0, 0.2f))
        .With(Tween::Scale(*m_MainIconRect, selected ? 1.5f : 1, 0.2f).Eased(selected ? Ease::OutBack : Ease::OutQuad))
        .With(Tween::LocalPositionY(*m_MainIconRect, selected ? 60 : 0, 0.2f));
    // Set as the animation starts, not when it ends, so a Select or Unselect that comes midway
    // already sees the new state.
    _isSelected = selected;
}

}  // namespace Telvaro
