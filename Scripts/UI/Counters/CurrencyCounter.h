#pragma once

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/UI/Counters/ResourceCounter.h"

namespace Corvane::UI::Counters {

/// The counter of coins, gems, ore or steel. Hidden, it gives up its place in the row.
class CurrencyCounter final : public ResourceCounter<Economy::CurrencyType> {
public:
    Economy::CurrencyType currencyType = Economy::CurrencyType::Coins;

    void Construct(Economy::CurrencyModel& currencyModel) { _currencyModel = &currencyModel; }

    void Show(bool /*immediately*/) override { GetGameObject().SetActive(true); }
    void Hide(bool /*immediately*/) override { GetGameObject().SetActive(false); }

private:
    Economy::CurrencyType ResourceType() const override { return currencyType; }
    Economy::CurrencyModel& Model() const override { return *_currencyModel; }
    std::string FormatValue(int value) const override;

    Economy::CurrencyModel* _currencyModel = nullptr;
};

} // namespace Corvane::UI::Counters
