#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Device/IClipboard.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Device/IHaptics.h"
#include "Platform/Device/ILinkOpener.h"

namespace Platform {

struct LocalOptions;

/// The desktop as the game's device; or, for a run without one, a device that only remembers what it was asked.
class LocalDevice final : public IHaptics, public ILinkOpener, public IClipboard, public IDeviceInfo {
public:
    Engine::Event<HapticPreset> OnHapticPlayed;

    explicit LocalDevice(const LocalOptions& options) : _options(&options) {}

    void Initialize() override;
    void Play(HapticPreset preset) override;
    void OpenLink(std::string_view link) override;
    void Copy(std::string_view text) override;
    std::string LanguageCode() const override;
    std::string AppVersion() const override;
    std::filesystem::path DataFolder() const override;

    const std::string& LastOpenedLink() const { return _lastOpenedLink; }
    const std::string& LastCopiedText() const { return _lastCopiedText; }

private:
    const LocalOptions* _options;
    void* _rumbler = nullptr; ///< An SDL_Haptic, which SDL closes when it quits.
    std::string _lastOpenedLink;
    std::string _lastCopiedText;
};

} // namespace Platform
