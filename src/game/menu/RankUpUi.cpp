/*
 * Plays the league promotion as one sequence that starts and ends in the same resting pose, with
 * everything off screen or scaled to nothing. The texts and images are set first, and the panel
 * then slides in, presents the old league, the title and the new league, and slides out again.
 */
#include "game/menu/RankUpUi.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

namespace {

constexpr float CeremonyAwayY = -4000;
constexpr float NewsAwayY = -2000;

}  // namespace

float RankUpUi::Show(std::string oldLeagueName, const Sprite* oldLeagueImage, std::string newLeagueName,
                     const Sprite* newLeagueImage) {
    m_OldLeagueText->m_Text = std::move(oldLeagueName);
    m_OldLeagueImage->m_Sprite = oldLeagueImage;
    m_NewLeagueText->m_Text = std::move(newLeagueName);
    m_NewLeagueImage->m_Sprite = newLeagueImage;

    // Stopped before the pose is reset; a ceremony still running would go on moving the same
    // nodes.
    _sequence.Stop();
    Rest();
    _sequence = NewSequence()
                    .Then(Tween::LocalPositionY(*m_MainRect, 0, 1))
                    .Then(Tween::Scale(*m_OldLeagueRect, 1, 0.5f).Eased(Ease::OutBack))
                    .Then(Helper::AnimateText(*m_RankUpText, 1))
                    .Call([this] { m_Particle->Play(); })
                    .Then(Tween::LocalPositionY(*m_UnlockedTextRect, -350, 0.5f).Eased(Ease::OutBack))
                    .Then(Tween::LocalPositionY(*m_NewLeagueRect, -550, 0.5f).Eased(Ease::OutBack))
                    .Wait(3)
                    .Then(Tween::LocalPositionY(*m_MainRect, CeremonyAwayY, 1))
                    .OnComplete([this] { Rest(); });
    // Counting 1 for the title, the steps take 1 + 0.5 + 1 + 0.5 + 0.5 + 3 + 1 = 7.5 seconds, so
    // this leaves half a second to spare.
    return 8;
}

// Also run on the first frame, so that nothing of the ceremony shows before it is asked for.
void RankUpUi::Rest() const {
    m_Particle->Clear();
    m_UnlockedTextRect->SetAnchoredPosition({0, NewsAwayY});
    m_NewLeagueRect->SetAnchoredPosition({0, NewsAwayY});
    m_OldLeagueRect->SetScale(0);
    m_MainRect->SetAnchoredPosition({0, CeremonyAwayY});
}

}  // namespace Telvaro
