#pragma once

namespace TrackingConsentBridge {

/// Where a platform's answer on tracking consent would be read. This one never asks, which is -1.
constexpr int GetConsentStatus() {
    return -1;
}

} // namespace TrackingConsentBridge
