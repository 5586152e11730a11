#pragma once

#include <string>

#include "game/foundation/ICleanupOnExitingPlaymode.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One number of the player's: a stored base value with a temporary bonus on top.
class StatData final : public ICleanupOnExitingPlaymode {
public:
    /// Also names the save key.
    std::string Id;
    float DefaultValue = 1;
    float BaseValue = 1;

    /// The old and the new base value.
    Event<float, float> OnStatUpdated;
    /// The old and the new total.
    Event<float, float> OnTemporaryBonusAdd;

    /// Takes the stored value, or gives a new player the default.
    void Initialize();

    float Value() const { return BaseValue + _extra; }
    float TemporaryBonus() const { return _extra; }

    void UpgradeStatPermanently(float newAmount);
    void TemporaryAddToStat(float bonus);

    void Cleanup() override;
    void ResetData();
    void ResetToDefault();

private:
    std::string DataSaveKey() const { return Id + "_save_data"; }
    void LoadData();
    void SaveData() const;

    float _extra = 0;
};

}  // namespace Telvaro
