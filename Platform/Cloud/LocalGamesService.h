#pragma once

#include "Engine/Scene/Task.h"
#include "Platform/Cloud/IGamesService.h"

#include <map>
#include <optional>

namespace Platform {

class ServiceConditions;

/// A games service on which one named account is signed in, or nobody (LocalOptions::NoAccount).
class LocalGamesService final : public Engine::Object, public IGamesService {
public:
    LocalGamesService(const ServiceConditions& conditions, std::string account);

    void Activate() override { _isActive = true; }
    void Authenticate(Engine::Callback<SignInStatus> onAnswer) override { AuthenticateAsync(onAnswer); }
    void ManuallyAuthenticate(Engine::Callback<SignInStatus> onAnswer) override { AuthenticateAsync(onAnswer); }
    void RequestServerAuthCode(Engine::Callback<const std::string&> onAnswer) override { IssueCodeAsync(onAnswer); }

    /// As if the player changed accounts in the device's settings.
    void SwitchAccount(std::string account);

    /// The account that a code was issued for. Each code is good once.
    std::optional<std::string> Redeem(const std::string& code);

private:
    Engine::Task<> AuthenticateAsync(Engine::Callback<SignInStatus> onAnswer);
    Engine::Task<> IssueCodeAsync(Engine::Callback<const std::string&> onAnswer);

    const ServiceConditions* _conditions;
    std::string _account;
    std::map<std::string, std::string> _accountsByCode;
    int _codesIssued = 0;
    bool _isActive = false;
    bool _isAuthenticated = false;
};

} // namespace Platform
