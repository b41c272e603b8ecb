#pragma once

#include "Engine/Scene/Task.h"

#include <optional>
#include <string>

namespace Platform {

struct CloudUser {
    std::string id;
    std::string displayName;
    bool isAnonymous = true;
};

/// Proves a games account to the cloud, once.
struct GamesCredential {
    std::string serverAuthCode;
};

/// Who the player is to the cloud. The signed-in user is remembered from one launch to the next.
class IAuthentication {
public:
    virtual ~IAuthentication() = default;

    virtual std::optional<CloudUser> CurrentUser() const = 0;

    virtual Engine::Task<CloudUser> SignInAnonymouslyAsync() = 0;

    /// As the user of that games account, who is created if there is none.
    virtual Engine::Task<CloudUser> SignInAsync(GamesCredential credential) = 0;
    virtual void SignOut() = 0;

    /// Ties the current user to a games account. Faults without a user, or when either is already tied.
    virtual Engine::Task<> LinkCurrentUserAsync(GamesCredential credential) = 0;
    virtual Engine::Task<> DeleteCurrentUserAsync() = 0;
};

} // namespace Platform
