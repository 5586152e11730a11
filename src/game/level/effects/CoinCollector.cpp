/*
 * Turns one drop into three coins, started one after another, that burst outwards, pause, fly to
 * the destination and pay in one unit on landing. The burst points are drawn at the drop, but a
 * coin is taken from the pool when its delay ends.
 */
#include "game/level/effects/CoinCollector.h"

#include <array>

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Currency.h"

namespace Telvaro {

namespace {

float EitherWay(float distance) {
    return Random::Range(0, 2) == 0 ? distance : -distance;
}

}  // namespace

void CoinCollector::CollectCoins(Vec3 position) {
    // One coin goes up, one down and one sideways; the random signs vary the side that each takes.
    std::array<Vec3, 3> offsets;
    offsets[0] = {EitherWay(m_TravelDistance2), m_TravelDistance1, 0};
    offsets[1] = {EitherWay(m_TravelDistance2), -m_TravelDistance1, 0};
    offsets[2].x = EitherWay(m_TravelDistance1);
    offsets[2].y = EitherWay(m_TravelDistance2);

    if (m_Counter) AimAtCounter();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // With a show delay of 0.1 the coins start after 0.001, 0.101 and 0.201 seconds.
        Delay(m_EachShowDelay * static_cast<float>(i) + 0.001f,
              [this, position, burstPoint = position + offsets[i]] { ShowSingleCoin(position, burstPoint); });
    }
}

void CoinCollector::OnCreate() {
    Instance = this;
    // Scale zero hides the waiting coins, and each flight ends there again, so a reused coin can
    // grow from nothing.
    for (Node* coin : m_CoinPool.Items()) coin->SetScale(0);
}

void CoinCollector::AimAtCounter() {
    const Vec2 onScreen = m_Counter->GetInParent<Engine::Canvas>()->CanvasToScreen(m_Counter->Position());
    m_FinalDestination = Camera::Main()->ScreenToPlane(onScreen);
}

void CoinCollector::ShowSingleCoin(Vec3 position, Vec3 burstPoint) {
    Node& coin = *m_CoinPool.GetItem();
    coin.SetPosition(position);
    NewSequence()
        .Then(Tween::Position(coin, burstPoint, m_TravelDuration1))
        .With(Tween::Scale(coin, 1, m_ScaleUpDuration))
        .Wait(m_MiddleShowDelay)
        .Then(Tween::Position(coin, m_FinalDestination, m_TravelDuration2))
        .With(Tween::Scale(coin, 0, m_ScaleDownDuration))
        .OnComplete([this] { m_CoinCurrency->AddToAccount(1); });
}

}  // namespace Telvaro
