/*
 * Lets callers copy text without knowing the device behind it.
 */
#pragma once

#include <string_view>

namespace Platform {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void Copy(std::string_view text) = 0;
};

} // namespace Platform
