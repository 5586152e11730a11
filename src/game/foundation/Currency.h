#pragma once

#include <string>

#include "engine/scene/World.h"
#include "game/foundation/ICleanupOnExitingPlaymode.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One kind of money and the player's balance of it, which is stored on every change and never falls below 0.
class Currency final : public ICleanupOnExitingPlaymode {
public:
    const Sprite* Icon = nullptr;
    /// Also names the save key.
    std::string Label;
    Engine::Template<Node> Model;
    int StartingAmount = 0;

    /// The previous and the new balance, even if they are equal.
    Event<int, int> CurrencyInAccountUpdated;
    Event<> OnNotEnoughCurrency;

    /// Takes the stored balance, or gives a new player the starting amount.
    void Initialize();

    int CurrencyInAccount() const { return _currencyInAccount; }
    bool IsEmpty() const { return _currencyInAccount <= 0; }
    bool HasEnough(int amount) const { return _currencyInAccount >= amount; }

    /// Both ignore the amount's sign.
    void AddToAccount(int amount);
    void DeductFromAccount(int amount);

    void ResetData();
    void Cleanup() override { ResetData(); }

private:
    std::string DataSaveKey() const { return Label + "_save_data"; }
    void LoadData();
    void SaveData() const;
    void SetCurrencyAmount(int amount);
    void ChangeBy(std::int64_t change);

    int _currencyInAccount = 0;
};

}  // namespace Telvaro
