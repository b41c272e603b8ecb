#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// What an install turned out to be worth. Events before Start are dropped. Any call may throw.
class IAttribution {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;

    virtual void Start() = 0;
    virtual void LogEvent(std::string_view name, const Arguments& arguments) = 0;
    virtual void LogTutorialCompleted(std::string_view contentType, std::string_view contentId) = 0;
    virtual void LogAdRevenue(std::string_view adPlatform, std::string_view currency, double revenue) = 0;

    /// 0 to 63.
    virtual void UpdateConversionValue(int value) = 0;
};

} // namespace Platform
