#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The ceremony that presents the player's move from one league to the next.
class RankUpUi : public Component {
public:
    RectNode* m_MainRect = nullptr;
    ParticleSystem* m_Particle = nullptr;
    Label* m_RankUpText = nullptr;
    RectNode* m_OldLeagueRect = nullptr;
    Label* m_OldLeagueText = nullptr;
    Image* m_OldLeagueImage = nullptr;
    RectNode* m_NewLeagueRect = nullptr;
    Label* m_NewLeagueText = nullptr;
    Image* m_NewLeagueImage = nullptr;
    RectNode* m_UnlockedTextRect = nullptr;

    /// Gives the seconds that a caller should wait for it.
    float Show(std::string oldLeagueName, const Sprite* oldLeagueImage, std::string newLeagueName,
               const Sprite* newLeagueImage);

private:
    void OnFirstFrame() override { Rest(); }
    void Rest() const;

    Sequence _sequence;
};

}  // namespace Telvaro
