#pragma once

#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"

#include <string>
#include <unordered_map>

namespace Platform {
class IAttribution;
class IPreferenceStore;
} // namespace Platform

namespace Analytics {

/// Keeps the total, in US dollars, that ads have paid on this device, and tells the attribution service which of its
/// bands that total has reached.
class RevenueConversionService final : public Corvane::Services::Cloud::IRemoteConfigReceiver,
                                       public Corvane::Services::Cloud::IRemoteConfigDefaultsProvider {
public:
    static constexpr int RevenueCvStart = 4; ///< The conversion value of the lowest band.

    RevenueConversionService(Platform::IPreferenceStore& store, Platform::IAttribution& attribution);

    /// Never throws.
    void TrackRevenue(double revenue, const std::string& currency);
    /// 0 for a currency that has no rate.
    double ConvertToUSD(double value, const std::string& currency) const;
    /// 0 for no revenue, otherwise 4 to 63.
    static int MapRevenueToConversionValue(double revenueUSD);

    void ApplyRemoteConfig(const Corvane::Services::Cloud::RemoteConfigService& service) override;
    Corvane::Services::Cloud::RemoteConfigDefaults GetRemoteConfigDefaults() const override;

private:
    void Log(std::string_view message) const;

    bool _debug = false;
    std::unordered_map<std::string, double> _exchangeRates; ///< US dollars for one unit of each currency.
    Platform::IPreferenceStore* _store;
    Platform::IAttribution* _attribution;
};

} // namespace Analytics
