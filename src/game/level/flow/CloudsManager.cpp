/*
 * Plays the intro as one timed sequence, and tells its listeners when it is over. The clouds slide
 * in sequences of their own, which start 0.1 seconds into the text's fade-out.
 */
#include "game/level/flow/CloudsManager.h"

#include "engine/core/Random.h"
#include "engine/graphics/Label.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

void CloudsManager::StartCloudSequence() {
    m_StartingText->m_Color.a = 0;
    AudioManager::Play(m_CloudSfx);
    NewSequence()
        .Wait(m_StartDelay)
        .Then(Tween::Alpha(*m_StartingText, 1, m_TextShowDuration))
        .Then(Tween::PositionY(GetNode(), RisenY, 3).Eased(Ease::InOutSine))
        .Then(Tween::Alpha(*m_StartingText, 0, m_TextHideDuration))
        .With(Delay(0.1f, [this] { HideClouds(); }))
        .Wait(m_HideActionInvokeDelay)
        .Call([this] { Finish(); });
}

void CloudsManager::HideClouds() {
    SendAway(m_CloudsToGoLeft, m_LeftDestX);
    SendAway(m_CloudsToGoRight, m_RightDestX);
}

void CloudsManager::SendAway(const std::vector<Node*>& clouds, float destinationX) {
    // They all arrive together, so one that sets off late slides faster.
    constexpr float ArrivalTime = 2;
    for (Node* cloud : clouds) {
        // The delay stays below ArrivalTime, so there is always time left to slide: a delay of 1.5
        // leaves 0.5 seconds.
        const float delay = Random::Range(0.5f, 1.5f);
        NewSequence().Wait(delay).Then(
            Tween::LocalPositionX(*cloud, destinationX, ArrivalTime - delay).Eased(Ease::InSine));
    }
}

void CloudsManager::Finish() {
    // Listeners run while this node is still active; GameManager brings the first day from here.
    OnCloudsHidden.Raise();
    GetNode().SetActive(false);
    AudioManager::Play(m_CloudSfx);
}

}  // namespace Telvaro
