/*
 * Keeps a stat's base value in step with the store and adds a temporary bonus that is never saved.
 * Initialize needs Cleanup before LoadData: Cleanup stores the default if no usable number is
 * there, and the load then picks it up.
 */
#include "game/data/StatData.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/services/Store.h"

namespace Telvaro {

void StatData::Initialize() {
    Cleanup();
    LoadData();
}

void StatData::UpgradeStatPermanently(float newAmount) {
    const float old = std::exchange(BaseValue, newAmount);
    SaveData();
    // Listeners run after the new base is stored, and get base values without the bonus.
    OnStatUpdated.Raise(old, newAmount);
}

void StatData::TemporaryAddToStat(float bonus) {
    const float old = Value();
    // Bonuses add up: on a base of 10, adding 2 and then 3 raises (10, 12) and (12, 15).
    _extra += bonus;
    OnTemporaryBonusAdd.Raise(old, Value());
}

void StatData::Cleanup() {
    _extra = 0;
    OnStatUpdated.Clear();
    // A value that is no usable number counts as absent.
    const float stored = Engine::GetStore().GetFloat(DataSaveKey(), std::numeric_limits<float>::quiet_NaN());
    if (!std::isfinite(stored)) ResetData();
}

void StatData::ResetData() {
    Engine::GetStore().DeleteKey(DataSaveKey());
    OnStatUpdated.Clear();
    BaseValue = DefaultValue;
    SaveData();
}

void StatData::ResetToDefault() {
    OnStatUpdated.Clear();
    ResetData();
    SaveData();
}

void StatData::LoadData() {
    BaseValue = Engine::GetStore().GetFloat(DataSaveKey(), BaseValue);
}

void StatData::SaveData() const {
    Engine::GetStore().SetFloat(DataSaveKey(), BaseValue);
}

}  // namespace Telvaro
