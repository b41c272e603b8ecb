#pragma once

#include "Platform/Device/ILinkOpener.h"
#include "Platform/Device/IReviewFlow.h"
#include "Platform/PlatformSettings.h"
#include "Platform/ServiceConditions.h"

namespace Platform {

/// A desktop has no rating sheet, so this flow opens the reviews on the game's store page.
class LocalReviewFlow final : public Engine::Object, public IReviewFlow {
public:
    LocalReviewFlow(const PlatformSettings& settings, const ServiceConditions& conditions, ILinkOpener& links)
        : _settings(&settings), _conditions(&conditions), _links(&links) {}

    Engine::Task<bool> RequestAsync() override { return _conditions->TryReachAsync(Service::Review); }

    Engine::Task<> LaunchAsync() override {
        _links->OpenLink(_settings->StorePageLink() + "#reviews");
        co_await Engine::NextFrame();
    }

private:
    const PlatformSettings* _settings;
    const ServiceConditions* _conditions;
    ILinkOpener* _links;
};

} // namespace Platform
