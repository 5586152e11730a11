/*
 * Redraws the health display when the player's health event fires. Events are ignored until a
 * short delay after the first frame has passed, when the display dims and draws the current
 * health. Each redraw brightens the display and replaces the running sequence with a new one that
 * ends faint again.
 */
#include "game/prototype/PlayerHealthBar.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/Helper.h"
#include "game/prototype/PlayerMono.h"

namespace Telvaro {

void PlayerHealthBar::OnFirstFrame() {
    if (!PlayerMono::Instance) return;
    PlayerMono::Instance->OnHealthValueUpdate.Subscribe(this, [this](int, int) { OnHealthChange(); });
    // Kept before any flash can tint the bar, since each sequence ends by returning to this
    // colour.
    _spriteBarStartColor = m_PlayerBar->m_Color;
    Delay(0.1f, [this] {
        _isActive = true;
        m_CanvasGroup->m_Alpha = m_EndAlpha;
        OnHealthChange();
    });
}

void PlayerHealthBar::OnHealthChange() {
    const PlayerMono* player = PlayerMono::Instance;
    if (!_isActive || !player) return;

    const float ratio = player->HealthRatio();
    m_CanvasGroup->m_Alpha = 1;
    m_HealthText->m_Text = fmt::format("{:.0f}/{}", player->GetHealth(), player->GetMaxHealth());

    // Otherwise the old sequence could fade the display or reset the colour in the middle of the
    // new one.
    _barSequence.Stop();
    // The text, the main bar and the red flash run together, and the white bar follows. After a
    // pause, the fade and the return of the colour run together.
    _barSequence = NewSequence()
                       .Then(Helper::AnimateText(*m_HealthText, 0.25f))
                       .With(Tween::Fill(*m_MainBar, ratio, 0.2f))
                       .With(Tween::Tint(*m_PlayerBar, Colors::Red, 0.3f))
                       .Then(Tween::Fill(*m_WhiteBar, ratio, 0.4f))
                       .Wait(0.4f)
                       .Then(Tween::Alpha(*m_CanvasGroup, m_EndAlpha, 0.2f))
                       .With(Tween::Tint(*m_PlayerBar, _spriteBarStartColor, 0.2f));
}

}  // namespace Telvaro
