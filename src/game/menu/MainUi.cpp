/*
 * Runs the battle screen: its particles play while it is shown and are cleared when it hides, and
 * its button loads the level.
 */
#include "game/menu/MainUi.h"

#include <fmt/core.h>

#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "game/foundation/Saturate.h"
#include "game/foundation/SaveKeys.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

void MainUi::Show(bool animate) {
    UiPanel::Show(animate);
    m_Particle->Play();
}

void MainUi::Hide(bool animate) {
    UiPanel::Hide(animate);
    m_Particle->Clear();
}

void MainUi::OnFirstFrame() {
    // Drops earlier handlers, so that one click loads the level once.
    m_PlayButton->OnClick.Clear();
    m_PlayButton->OnClick.Subscribe(this, &MainUi::OnClickPlayButton);
    const int waveIndex = Engine::GetStore().GetInt(SaveKeys::HighestWaveIndex);
    // The stored index counts from 0, so 4 reads as "Survived 5 / 30 Days". The saturating add
    // keeps the largest int from overflowing.
    m_HighestWaveText->m_Text = fmt::format("Survived {} / 30 Days", SaturatingAdd(waveIndex, 1));
}

void MainUi::OnClickPlayButton() {
    SceneLoader::Instance().LoadLevel();
}

}  // namespace Telvaro
