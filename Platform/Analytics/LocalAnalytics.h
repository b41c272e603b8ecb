/*
 * Declares three analytics services built alike: each owns an EventFile and a flag that decides
 * whether its events are written. No event is held back in memory, so a call has written or
 * dropped its event by the time it returns, or has thrown.
 */
#pragma once

#include "Platform/Analytics/EventFile.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/IGameAnalytics.h"
#include "Platform/Analytics/IProductAnalytics.h"

namespace Platform {

/// Product analytics that goes no further than a file.
class LocalProductAnalytics final : public IProductAnalytics {
public:
    // The file is taken by value, but it points to its ServiceConditions, which must outlive this
    // object.
    explicit LocalProductAnalytics(EventFile file) : _file(std::move(file)) {}

    void SetCollectionEnabled(bool isEnabled) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    EventFile _file;
    // On from the start, so events are written until collection is turned off.
    bool _isCollecting = true;
};

/// Game analytics that goes no further than a file.
class LocalGameAnalytics final : public Engine::Object, public IGameAnalytics {
public:
    explicit LocalGameAnalytics(EventFile file) : _file(std::move(file)) {}

    void Start() override;
    bool IsStarted() const override { return _isStarted; }
    void LogProgression(ProgressionStatus status, const std::vector<std::string>& levels) override;
    void LogAd(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;
    void SubscribeToImpressions(IAdSdk& ads) override;

private:
    // Handles OnRevenuePaid for both ad types, and logs a std::exception from the write instead of
    // passing it on to the ad.
    void LogImpression(const AdInfo& info);
    // The one way to the file for this class's events, so the check for Start is made here alone.
    void Append(std::string_view event, Engine::Json::Members details) const;

    EventFile _file;
    bool _isStarted = false;
};

/// Install attribution that goes no further than a file.
class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(EventFile file) : _file(std::move(file)) {}

    void Start() override;
    void LogEvent(std::string_view name, const Arguments& arguments) override;
    void LogTutorialCompleted(std::string_view contentType, std::string_view contentId) override;
    void LogAdRevenue(std::string_view adPlatform, std::string_view currency, double revenue) override;
    void UpdateConversionValue(int value) override;

private:
    // Like its namesake above, it drops events before Start, but it nests the arguments under one
    // key.
    void Append(std::string_view event, Engine::Json::Members arguments) const;

    EventFile _file;
    bool _isStarted = false;
};

} // namespace Platform
