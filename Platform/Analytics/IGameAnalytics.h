#pragma once

#include "Platform/Ads/IAdSdk.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Show, RewardReceived, FailedShow };

/// How far players get, and what ads they see. Events before Start are dropped. Any call may throw.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;

    /// One to three levels, the widest first.
    virtual void LogProgression(ProgressionStatus status, const std::vector<std::string>& levels) = 0;
    virtual void LogAd(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) = 0;

    /// From now on it notes every paid impression by itself.
    virtual void SubscribeToImpressions(IAdSdk& ads) = 0;
};

} // namespace Platform
