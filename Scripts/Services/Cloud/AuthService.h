#pragma once

#include "Platform/Cloud/IAuthentication.h"

namespace Platform {
class IGamesService;
}

namespace Corvane::Services::Cloud {

class CloudService;

/// Signs the player in to the cloud, with the device's games account or else anonymously. Its tasks never fault: they
/// answer whether they succeeded.
class AuthService final : public Engine::Object {
public:
    AuthService(CloudService& cloudService, Platform::IGamesService& gamesService);

    std::optional<Platform::CloudUser> CurrentUser() const;
    bool IsLoggedIn() const { return CurrentUser().has_value(); }

    /// Empty while nobody is signed in.
    std::string UserId() const;

    /// Also true while nobody is signed in.
    bool IsAnonymous() const;

    /// Ties the current user to the games account, or changes to the user who already is.
    Engine::Task<bool> SignInWithPlatformAsync() { return SignInWithGamesServiceAsync(false); }
    Engine::Task<bool> SignInWithPlatformManuallyAsync() { return SignInWithGamesServiceAsync(true); }
    Engine::Task<bool> SignInAnonymouslyAsync();
    void SignOut();

    /// Deletes the cloud document and the user. The saves on this device are the caller's business.
    Engine::Task<bool> DeleteAccountAsync();

    /// A name for a player who has none yet.
    std::string GetPlayerName() const;

private:
    Engine::Task<bool> SignInWithGamesServiceAsync(bool manually);
    Engine::Task<bool> AuthenticateGamesServiceAsync(bool manually);
    Engine::Task<std::string> GetServerAuthCodeAsync();
    Engine::Task<bool> TryLinkAsync(std::string code);
    Engine::Task<bool> ReauthenticateAsync();

    /// Throws when the platform has not started.
    Platform::IAuthentication& Auth() const;

    CloudService* _cloudService;
    Platform::IGamesService* _gamesService;
    std::optional<std::string> _displacedUserId; ///< Signed out by a failed deletion, and still to be deleted.
};

} // namespace Corvane::Services::Cloud
