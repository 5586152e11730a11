/*
 * Keeps one currency's account and writes each change to the store at once. Deposits and
 * deductions both pass through ChangeBy, which limits the sum, saves it and then tells listeners.
 */
#include "game/foundation/Currency.h"

#include <cstdlib>

#include "engine/services/Store.h"
#include "game/foundation/Saturate.h"

namespace Telvaro {

void Currency::Initialize() {
    LoadData();
    // Saved amounts are never below 0, so the -1 for a missing key marks a first start. An account
    // spent down to 0 gets no new starting amount.
    if (_currencyInAccount < 0) SetCurrencyAmount(StartingAmount);
}

void Currency::AddToAccount(int amount) {
    ChangeBy(std::abs(std::int64_t{amount}));
}

void Currency::DeductFromAccount(int amount) {
    ChangeBy(-std::abs(std::int64_t{amount}));
}

void Currency::ResetData() {
    Engine::GetStore().DeleteKey(DataSaveKey());
    SetCurrencyAmount(StartingAmount);
    CurrencyInAccountUpdated.Clear();
}

void Currency::LoadData() {
    _currencyInAccount = Engine::GetStore().GetInt(DataSaveKey(), -1);
}

void Currency::SaveData() const {
    Engine::GetStore().SetInt(DataSaveKey(), _currencyInAccount);
}

void Currency::SetCurrencyAmount(int amount) {
    _currencyInAccount = std::max(0, amount);
    SaveData();
}

// The 64-bit sum cannot overflow before it is limited. Deducting 30 from 20 leaves 0.
void Currency::ChangeBy(std::int64_t change) {
    const int previous = _currencyInAccount;
    SetCurrencyAmount(Saturate(previous + change));
    CurrencyInAccountUpdated.Raise(previous, _currencyInAccount);
}

}  // namespace Telvaro
