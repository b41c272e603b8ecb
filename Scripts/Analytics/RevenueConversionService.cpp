/*
 * Turns ad payments in many currencies into one running US dollar total, and that total into a
 * small integer for the attribution service. Each payment is converted with the rate table, added
 * to the total in the preference store, and the new total is mapped to its band and sent on. The
 * table comes from built-in text at construction, so conversion works at once, and
 * ApplyRemoteConfig later swaps in the remote one.
 */
#include "Scripts/Analytics/RevenueConversionService.h"

#include "Engine/Core/JsonReader.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Store/IPreferenceStore.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Services/Cloud/RemoteConfigKeys.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"

namespace Analytics {

using namespace Engine;
using namespace Corvane::Services::Cloud;

namespace {

// The running total lives under this key. Under another key GetOr would answer 0 and the count
// would start again.
constexpr std::string_view RevenueKey = "revenue_ad";
constexpr std::string_view Tag = "Revenue";

// Each number is the worth of one unit in US dollars, so 10 EUR become 11.6118125. The text serves
// at construction, when the remote value is absent and when it can't be parsed, so it must itself
// stay parsable.
constexpr const char* ExchangeRatesJsonStatic =
    R"({"USD":1,"EUR":1.16118125,"GBP":1.3420513,"JPY":0.00629263,"AUD":0.71423164,"CAD":0.72729388,)"
    R"("CHF":1.26867328,"CNY":0.14680063,"INR":0.01032798,"BRL":0.19873758,"KRW":0.00066593,"SGD":0.78191707,)"
    R"("MXN":0.05769921,"NZD":0.58620908,"ZAR":0.06065304,"HKD":0.12767562,"SEK":0.10687676,"NOK":0.10787634,)"
    R"("DKK":0.15557347,"PLN":0.27327504,"TRY":0.02191521,"THB":0.0306469,"MYR":0.25185466,"IDR":0.00005667,)"
    R"("PHP":0.01624108,"AED":0.27229408,"ARS":0.00071488,"EGP":0.01872996,"VND":0.00003811,"TWD":0.03163839,)"
    R"("ILS":0.34381948,"HUF":0.00322255,"CZK":0.04775133,"RON":0.22170201,"UAH":0.02261887,"CLP":0.00110276,)"
    R"("PKR":0.00358391,"BDT":0.008142,"KWD":3.24267884,"SAR":0.26666667,"QAR":0.27472527,"OMR":2.60080053,)"
    R"("LKR":0.00298889,"NGN":0.00072914,"MAD":0.10835255,"PEN":0.29245418,"COP":0.00026397})";

/// US dollars. Each opens the next conversion value.
constexpr std::array<float, 60> RevenueThresholds = {
    0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.10f, 0.12f, 0.15f, 0.18f, 0.22f,
    0.27f, 0.33f,  0.40f, 0.50f,  0.60f, 0.75f, 0.90f, 1.10f, 1.30f, 1.60f, 2.0f,  2.5f,  3.0f,  3.75f, 4.5f,
    5.5f,  6.5f,   8,     10,     12,    15,    18,    22,    27,    33,    40,    50,    65,    80,    100,
    125,   160,    200,   250,    320,   400,   500,   650,   800,   1000,  1300,  1600,  2000,  2500,  3000};

std::unordered_map<std::string, double> ParseRates(std::string_view text) {
    const std::string source(RemoteConfigKeys::CurrencyExchangeRates);
    const JsonReader table(Json::Parse(text, source), source);
    std::unordered_map<std::string, double> rates;
    for (const std::string& currency : table.Keys()) {
        rates[currency] = table.Get<double>(currency);
    }
    return rates;
}

void LogError(std::string_view message) {
    Log::Error(LoggerExtensions::LogFormat(message, Tag, Color::Red));
}

} // namespace

// The rates are parsed here, so a payment can be tracked before any remote config arrives. The
// store and the attribution service are kept as plain pointers and must outlive this object.
RevenueConversionService::RevenueConversionService(Platform::IPreferenceStore& store,
                                                   Platform::IAttribution& attribution)
    : _exchangeRates(ParseRates(ExchangeRatesJsonStatic)), _store(&store), _attribution(&attribution) {}

void RevenueConversionService::TrackRevenue(double revenue, const std::string& currency) {
    try {
        // An unknown currency converts to 0, so the total stays as it was but is still stored and
        // sent again.
        const double usd = ConvertToUSD(revenue, currency);
        Log(fmt::format("Tracking {} {} as {} USD", revenue, currency, usd));
        const float total = _store->GetOr(RevenueKey, 0.0f) + static_cast<float>(usd);
        // The total is stored before it is sent, so if the update throws, the payment is already
        // counted and goes out with the next one.
        _store->Set(RevenueKey, total);
        _attribution->UpdateConversionValue(MapRevenueToConversionValue(total));
    } catch (const std::exception& error) {
        LogError(fmt::format("Failed to track revenue: {}", error.what()));
    }
}

double RevenueConversionService::ConvertToUSD(double value, const std::string& currency) const {
    const auto rate = _exchangeRates.find(currency);
    if (rate == _exchangeRates.end()) {
        // Inside this class a bare Log means the member function, so the engine's needs its full
        // name. This message doesn't depend on _debug.
        Engine::Log::Info("No such currency found in exchange rates table: " + currency);
        return 0.0;
    }
    const double usd = value * rate->second;
    Log(fmt::format("Converted {} {} to {} USD using rate {}", value, currency, usd, rate->second));
    return usd;
}

int RevenueConversionService::MapRevenueToConversionValue(double revenueUSD) {
    if (revenueUSD <= 0.0) {
        return 0;
    }
    // The thresholds ascend, so the number of them at or below the revenue tells the band.
    // TrackRevenue passes a widened float and the thresholds are widened floats too, so a total
    // equal to an entry counts as having reached it.
    const auto reached =
        std::ranges::count_if(RevenueThresholds, [revenueUSD](double threshold) { return threshold <= revenueUSD; });
    // The first threshold shares the lowest value with all smaller revenue: 0.005 reaches none and
    // 0.012 reaches one, and both give 4. At 1.00, 22 are reached, which gives 4 + 21 = 25. At
    // 3000 all 60 are, which gives 63, so another threshold would raise the top value.
    return RevenueCvStart + std::max(0, static_cast<int>(reached) - 1);
}

void RevenueConversionService::ApplyRemoteConfig(const RemoteConfigService& service) {
    try {
        // The new table is built in full before it is assigned, so a parse that throws never
        // leaves a half-filled one.
        _exchangeRates =
            ParseRates(service.TryGetString(RemoteConfigKeys::CurrencyExchangeRates).value_or(ExchangeRatesJsonStatic));
    } catch (const std::exception& error) {
        LogError(fmt::format("Failed to parse currency exchange rates: {}", error.what()));
        // A remote text that fails to parse brings back the built-in rates, not those that were in
        // use before the call.
        _exchangeRates = ParseRates(ExchangeRatesJsonStatic);
    }
}

RemoteConfigDefaults RevenueConversionService::GetRemoteConfigDefaults() const {
    return {{RemoteConfigKeys::CurrencyExchangeRates, ExchangeRatesJsonStatic}};
}

void RevenueConversionService::Log(std::string_view message) const {
    if (_debug) {
        Engine::Log::Info(LoggerExtensions::LogFormat(message, Tag, Color::Green));
    }
}

} // namespace Analytics
