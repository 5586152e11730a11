#pragma once

#include "game/foundation/LazyPool.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;

/// Bursts three coins out of a fallen unit and flies them to the counter, where each adds one to the balance.
class CoinCollector : public Component {
public:
    static inline Ref<CoinCollector> Instance;

    Currency* m_CoinCurrency = nullptr;
    LazyPool<Node> m_CoinPool;
    /// How far a coin bursts out along its main direction, and to the side of it.
    float m_TravelDistance1 = 0;
    float m_TravelDistance2 = 0;
    Vec3 m_FinalDestination;
    /// If set, each drop moves the destination to the point behind this part of a canvas.
    Node* m_Counter = nullptr;
    /// Of the burst and of the final flight.
    float m_TravelDuration1 = 0;
    float m_TravelDuration2 = 0;
    float m_ScaleUpDuration = 0;
    float m_ScaleDownDuration = 0;
    float m_EachShowDelay = 0;
    float m_MiddleShowDelay = 0;

    void CollectCoins(Vec3 position);

private:
    void OnCreate() override;
    void AimAtCounter();
    void ShowSingleCoin(Vec3 position, Vec3 burstPoint);
};

}  // namespace Telvaro
