#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace Platform {

enum class SignInStatus { Success, InternalError, Canceled };

/// The device's games account. Every request is answered once, later, on the main thread.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    /// Nobody can sign in before this.
    virtual void Activate() = 0;

    virtual void Authenticate(Engine::Callback<SignInStatus> onAnswer) = 0;

    /// May ask the player.
    virtual void ManuallyAuthenticate(Engine::Callback<SignInStatus> onAnswer) = 0;

    /// A fresh code that proves the account to the cloud; empty when there is none to be had.
    virtual void RequestServerAuthCode(Engine::Callback<const std::string&> onAnswer) = 0;
};

} // namespace Platform
