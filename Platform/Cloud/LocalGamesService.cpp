/*
 * Plays the part of a games account: authentication sets a flag, and while it is set, codes can be
 * issued. Each code is stored with the account current at that moment, so one issued before a
 * switch still stands for the old account.
 */
#include "Platform/Cloud/LocalGamesService.h"

#include "Platform/LocalServices.h"

namespace Platform {

using namespace Engine;

LocalGamesService::LocalGamesService(const ServiceConditions& conditions, std::string account)
    : _conditions(&conditions), _account(std::move(account)) {}

void LocalGamesService::SwitchAccount(std::string account) {
    _account = std::move(account);
    _isAuthenticated = false;
}

std::optional<std::string> LocalGamesService::Redeem(const std::string& code) {
    // Taking the entry out while looking it up is what makes a code good once; a second try finds
    // nothing.
    auto issued = _accountsByCode.extract(code);
    return issued ? std::optional(std::move(issued.mapped())) : std::nullopt;
}

Task<> LocalGamesService::AuthenticateAsync(Callback<SignInStatus> onAnswer) {
    const bool isReached = co_await _conditions->TryReachAsync(Service::Games);
    if (!isReached || !_isActive) {
        onAnswer(SignInStatus::InternalError);
        co_return;
    }
    _isAuthenticated = !_account.empty() && _account != LocalOptions::NoAccount;
    onAnswer(_isAuthenticated ? SignInStatus::Success : SignInStatus::Canceled);
}

Task<> LocalGamesService::IssueCodeAsync(Callback<const std::string&> onAnswer) {
    std::string code;
    // The flag is read after the wait, so a switch of accounts meanwhile leaves the code empty.
    if (co_await _conditions->TryReachAsync(Service::Games) && _isAuthenticated) {
        code = fmt::format("code-{}", ++_codesIssued);
        _accountsByCode[code] = _account;
    }
    onAnswer(code);
}

} // namespace Platform
