#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// Named events with typed parameters. Any call may throw.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

} // namespace Platform
