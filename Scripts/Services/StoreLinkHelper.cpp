/*
 * Builds links for the store page and for a new mail, and hands both to the link opener in the
 * project container. Nothing is kept between calls: the container is asked each time, so the link
 * opener must be bound before the first one.
 */
#include "Scripts/Services/StoreLinkHelper.h"

#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Device/ILinkOpener.h"
#include "Platform/PlatformSettings.h"

namespace Corvane::Services::StoreLinkHelper {

using namespace Engine;

namespace {

/// Percent-encodes all that is neither reserved nor unreserved in a URI.
std::string EscapeUri(std::string_view text) {
    constexpr std::string_view KeptMarks = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char character : text) {
        // The classic locale keeps the result independent of the global locale.
        const bool isKept =
            std::isalnum(character, std::locale::classic()) || KeptMarks.find(character) != std::string_view::npos;
        // The cast stops a negative char from formatting as a signed number. A space becomes %20,
        // and a percent sign becomes %25, so text that is already encoded would be encoded twice.
        escaped += isKept ? std::string(1, character) : fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return escaped;
}

void Open(std::string_view link) {
    SceneManager::ProjectContainer().Resolve<Platform::ILinkOpener>().OpenLink(link);
}

} // namespace

void OpenStorePage() {
    Open(SceneManager::ProjectContainer().Resolve<Platform::PlatformSettings>().StorePageLink());
}

void OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    Open(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUri(subject), EscapeUri(body)));
}

} // namespace Corvane::Services::StoreLinkHelper
