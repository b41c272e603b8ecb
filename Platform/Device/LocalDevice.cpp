/*
 * Implements the device services on SDL, and touches the desktop only when the options allow it.
 * Without it, haptics still raise their event, and links and copied text are still recorded.
 */
#include "Platform/Device/LocalDevice.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Version.h"
#include "Platform/LocalServices.h"

#include <SDL.h>

namespace Platform {

using namespace Engine;

namespace {

struct Rumble {
    float strength;
    uint32_t milliseconds;
};

// Indexed by the preset's number, so the order must follow HapticPreset: MediumImpact is 1 and
// gives strength 0.55 for 40 milliseconds.
constexpr std::array<Rumble, EnumCount<HapticPreset>> Rumbles{{{0.25f, 20}, {0.55f, 40}, {1.0f, 80}}};

/// The desktop would just as readily open a file or run a program.
bool IsWebOrMailLink(std::string_view link) {
    // Refuses control characters such as line breaks. The letter must be unsigned: where char is
    // signed, the bytes of non-ASCII text would be negative and count as less than a space.
    const bool isPrintable = std::ranges::none_of(link, [](unsigned char letter) { return letter < ' '; });
    return isPrintable && (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:"));
}

std::string DesktopLanguage() {
    // SDL leaves it to the caller to free this list, which may be null. Only the first entry, the
    // most preferred language, is used.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language != nullptr ? Strings::ToLowerAscii(locales->language) : std::string();
}

} // namespace

void LocalDevice::Initialize() {
    // The test for an open rumbler comes before any SDL call, so a repeated call does not open the
    // device twice.
    if (_options->usesDesktop && _rumbler == nullptr && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 &&
        SDL_NumHaptics() > 0) {
        SDL_Haptic* const rumbler = SDL_HapticOpen(0);
        _rumbler = rumbler != nullptr && SDL_HapticRumbleInit(rumbler) == 0 ? rumbler : nullptr;
    }
}

void LocalDevice::Play(HapticPreset preset) {
    if (_rumbler != nullptr) {
        const Rumble& rumble = Rumbles.at(static_cast<size_t>(preset));
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_rumbler), rumble.strength, rumble.milliseconds);
    }
    // Raised whether or not a device shook.
    OnHapticPlayed.Raise(preset);
}

void LocalDevice::OpenLink(std::string_view link) {
    if (!IsWebOrMailLink(link)) {
        return;
    }
    // Copied first because SDL needs a terminated string, which a string_view does not promise.
    _lastOpenedLink = link;
    if (_options->usesDesktop) {
        SDL_OpenURL(_lastOpenedLink.c_str()); // As one argument of the desktop's opener, not as a command line.
    }
}

void LocalDevice::Copy(std::string_view text) {
    _lastCopiedText = text;
    if (_options->usesDesktop) {
        SDL_SetClipboardText(_lastCopiedText.c_str());
    }
}

std::string LocalDevice::LanguageCode() const {
    // A language in the options wins over the desktop's; when neither gives one, the answer is
    // "en".
    const std::string code =
        _options->language.empty() && _options->usesDesktop ? DesktopLanguage() : _options->language;
    return code.empty() ? "en" : code;
}

std::string LocalDevice::AppVersion() const {
    return _options->version.empty() ? std::string(ProgramVersion()) : _options->version;
}

std::filesystem::path LocalDevice::DataFolder() const {
    return _options->dataFolder;
}

} // namespace Platform
