#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// What the device tells about itself and the installed game.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// Two lower-case letters, such as "en" or "uk".
    virtual std::string LanguageCode() const = 0;
    virtual std::string AppVersion() const = 0;

    /// Where the game may keep files.
    virtual std::filesystem::path DataFolder() const = 0;
};

} // namespace Platform
