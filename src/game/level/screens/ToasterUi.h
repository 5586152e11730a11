#pragma once

#include <array>
#include <queue>
#include <string>

#include "game/foundation/Singleton.h"

namespace Telvaro {

enum class ToasterType { Info, Negative, Positive };

/// Shows short messages over the level, one at a time and in the order in which they were queued.
class ToasterUi : public Singleton<ToasterUi> {
public:
    struct Toaster {
        std::string Msg;
        ToasterType Type = ToasterType::Info;
        /// The seconds between the two fades.
        float Duration = 0;
    };

    CanvasGroup* m_CanvasGroup = nullptr;
    Label* m_MainText = nullptr;
    Image* m_CenterIconBg = nullptr;
    /// By `ToasterType`.
    std::array<const Sprite*, 3> m_ToasterSprites{};
    float m_PopInDuration = 0.2f;
    float m_PopOutDuration = 0.2f;
    float m_RefreshRateInSeconds = 1;
    bool m_IsRunningSequence = false;

    /// Does nothing in a scene without a toaster.
    static void QueToaster(std::string titleText, float duration, ToasterType type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void RunToasterIfAny();

    std::queue<Toaster> _toasterCache;
    float _currentTimer = 0;
};

}  // namespace Telvaro
