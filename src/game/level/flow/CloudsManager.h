#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The curtain of clouds that opens a level: it shows a text, rises, and parts to both sides.
class CloudsManager : public Component {
public:
    static constexpr int ExecutionOrder = -10;
    /// The world y to which this node rises.
    static constexpr float RisenY = 7;

    Event<> OnCloudsHidden;

    std::vector<Node*> m_CloudsToGoLeft;
    std::vector<Node*> m_CloudsToGoRight;
    float m_LeftDestX = 0;
    float m_RightDestX = 0;
    /// From the text's disappearance to the end of the intro.
    float m_HideActionInvokeDelay = 2;
    float m_StartDelay = 2;
    Label* m_StartingText = nullptr;
    float m_TextShowDuration = 1;
    float m_TextHideDuration = 1;
    std::string m_CloudSfx;

    void StartCloudSequence();

private:
    void HideClouds();
    void SendAway(const std::vector<Node*>& clouds, float destinationX);
    void Finish();
};

}  // namespace Telvaro
