#pragma once

namespace Engine {
class Container;
}

namespace Analytics {
class AnalyticsWrapper;
}

/// Binds what reports the player's deeds and the ads' revenue.
class AnalyticsInstaller {
public:
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;

    void InstallBindings(Engine::Container& container);
};
