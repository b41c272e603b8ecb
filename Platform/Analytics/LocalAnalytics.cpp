/*
 * Turns analytics calls into JSON members and hands them to an EventFile, which adds the time and
 * the event's name. Product events are written while collection is on; game and attribution events
 * pass through an Append that drops them until Start has succeeded. What the file throws reaches
 * the caller, except for ad impressions.
 */
#include "Platform/Analytics/LocalAnalytics.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"

namespace Platform {

using namespace Engine;

void LocalProductAnalytics::SetCollectionEnabled(bool isEnabled) {
    // Throws before the flag changes, so a failing service leaves collection as it was.
    _file.CheckWorking();
    _isCollecting = isEnabled;
}

void LocalProductAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_isCollecting) {
        return;
    }
    Json::Members values;
    for (const AnalyticsParameter& parameter : parameters) {
        // The value goes into JSON by the type it holds, so the integer 5 and the string "5" stay
        // distinct.
        values.emplace_back(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    // Under a key of their own, a parameter named "time" cannot clash with the file's.
    _file.Append(name, {{"parameters", std::move(values)}});
}

void LocalGameAnalytics::Start() {
    // If this throws, _isStarted keeps its value, and a first Start that failed can be tried
    // again.
    _file.CheckWorking();
    _isStarted = true;
}

void LocalGameAnalytics::LogProgression(ProgressionStatus status, const std::vector<std::string>& levels) {
    Append("progression", {{"status", EnumName(status)}, {"levels", Json::Array(levels.begin(), levels.end())}});
}

void LocalGameAnalytics::LogAd(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
    Append("ad", {{"action", EnumName(action)}, {"type", EnumName(type)}, {"sdk", sdkName}, {"placement", placement}});
}

void LocalGameAnalytics::SubscribeToImpressions(IAdSdk& ads) {
    for (const AdType type : EnumValues<AdType>) {
        // Removing first keeps a repeated subscription from noting an impression twice.
        // Subscribing before Start works too: Append drops the impressions until then.
        ads.Events(type).OnRevenuePaid.RemoveAll(this);
        ads.Events(type).OnRevenuePaid.Add(this, &LocalGameAnalytics::LogImpression);
    }
}

void LocalGameAnalytics::LogImpression(const AdInfo& info) {
    // This runs inside the showing of an ad, which must go on.
    try {
        Append("impression", {{"unit", info.unitId}, {"network", info.networkName}, {"revenue", info.revenue}});
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("An ad impression was not noted: {}", error.what()));
    }
}

void LocalGameAnalytics::Append(std::string_view event, Json::Members details) const {
    if (_isStarted) {
        _file.Append(event, std::move(details));
    }
}

void LocalAttribution::Start() {
    _file.CheckWorking();
    _isStarted = true;
}

void LocalAttribution::LogEvent(std::string_view name, const Arguments& arguments) {
    Append(name, Json::Members(arguments.begin(), arguments.end()));
}

void LocalAttribution::LogTutorialCompleted(std::string_view contentType, std::string_view contentId) {
    Append("tutorial_complete", {{"content_type", contentType}, {"content_id", contentId}});
}

void LocalAttribution::LogAdRevenue(std::string_view adPlatform, std::string_view currency, double revenue) {
    Append("ad_revenue", {{"ad_platform", adPlatform}, {"currency", currency}, {"revenue", revenue}});
}

void LocalAttribution::UpdateConversionValue(int value) {
    Append("conversion_value", {{"value", value}});
}

void LocalAttribution::Append(std::string_view event, Json::Members arguments) const {
    if (_isStarted) {
        // The names in LogEvent's arguments are the caller's, so they too are kept apart from
        // "time" and "event".
        _file.Append(event, {{"arguments", std::move(arguments)}});
    }
}

} // namespace Platform
