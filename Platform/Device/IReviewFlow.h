#pragma once

#include "Engine/Scene/Task.h"

namespace Platform {

/// The store's own way of asking for a rating.
class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;

    /// Answers whether the flow can be launched.
    virtual Engine::Task<bool> RequestAsync() = 0;

    /// Ends when the flow does, without telling whether the player rated.
    virtual Engine::Task<> LaunchAsync() = 0;
};

} // namespace Platform
