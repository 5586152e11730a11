#pragma once

#include <queue>
#include <string>

#include "game/foundation/LazyPool.h"
#include "game/foundation/Singleton.h"

namespace Telvaro {

class PowerToast;

/// Sends power-up toasts rising, one shortly after the other.
class PowerToasterUi : public Singleton<PowerToasterUi> {
public:
    /// The sound of each toast.
    std::string m_BuffPowerup;
    LazyPool<PowerToast> m_PowerToastPool;

    void QueuePowerToast(std::string count, std::string powerName);

private:
    void OnFrame() override;
    void ShowToast(const PowerToast& toast);

    std::queue<PowerToast*> _powerToastQueue;
    /// Until the next toast may start.
    float _delay = 0;
};

}  // namespace Telvaro
