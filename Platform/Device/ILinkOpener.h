#pragma once

#include <string_view>

namespace Platform {

/// Hands web and mail links to the device. One that it cannot open fails silently.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    virtual void OpenLink(std::string_view link) = 0;
};

} // namespace Platform
