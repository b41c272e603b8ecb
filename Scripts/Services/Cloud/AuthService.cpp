/*
 * Moves the player between anonymous and games-account users, and deletes accounts. A games
 * sign-in authenticates on the device, fetches a server code and tries to link it to the current
 * user; if that fails, it signs in with a second code, which can change the user. Deletion depends
 * on the same path to re-authenticate, so it compares user ids before and after. Failures end as a
 * logged message and a false answer.
 */
#include "Scripts/Services/Cloud/AuthService.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Random.h"
#include "Platform/Cloud/IDocumentDatabase.h"
#include "Platform/Cloud/IGamesService.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Services/Cloud/CloudService.h"

namespace Corvane::Services::Cloud {

using namespace Engine;
using namespace Platform;

namespace {

constexpr size_t NameSuffixLength = 8;

std::string Tagged(std::string_view message, Color color) {
    return LoggerExtensions::LogFormat(message, "Auth", color);
}

} // namespace

AuthService::AuthService(CloudService& cloudService, IGamesService& gamesService)
    : _cloudService(&cloudService), _gamesService(&gamesService) {
    gamesService.Activate();
}

std::optional<CloudUser> AuthService::CurrentUser() const {
    // Auth() throws on a missing handle, so the null test here lets callers ask for the user
    // before the platform has started.
    return _cloudService->Auth() != nullptr ? Auth().CurrentUser() : std::nullopt;
}

std::string AuthService::UserId() const {
    return _cloudService->UserId();
}

bool AuthService::IsAnonymous() const {
    const std::optional<CloudUser> user = CurrentUser();
    return !user || user->isAnonymous;
}

Task<bool> AuthService::SignInAnonymouslyAsync() {
    if (_cloudService->Auth() == nullptr) {
        Log::Warning(Tagged("Anonymous sign in skipped: Auth is not initialized.", Color::Yellow));
        co_return false;
    }
    try {
        const CloudUser user = co_await Auth().SignInAnonymouslyAsync();
        Log::Info(Tagged("Signed in anonymously: " + user.id, Color::Green));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Tagged(fmt::format("Anonymous sign in failed: {}", error.what()), Color::Red));
        co_return false;
    }
}

void AuthService::SignOut() {
    if (_cloudService->Auth() == nullptr) {
        Log::Info(Tagged("Sign out skipped: Auth is not initialized.", Color::Green));
        return;
    }
    Auth().SignOut();
}

Task<bool> AuthService::DeleteAccountAsync() {
    try {
        // After a failed deletion has signed the player out, IsAnonymous is true because nobody is
        // signed in. The displaced id therefore has to force re-authentication by itself, or a
        // retry would find no user id and report success with the account still there.
        if ((!IsAnonymous() || _displacedUserId) && !co_await ReauthenticateAsync()) {
            Log::Warning("[Auth] DeleteAccount: re-auth failed");
            co_return false;
        }
        const std::string userId = UserId();
        // With no user there is nothing to delete, which counts as success.
        if (userId.empty()) {
            co_return true;
        }
        // The document goes first, while its owner is still signed in. If this throws, the user is
        // left in place and the deletion can be tried again.
        co_await _cloudService->Database()->DeleteAsync({CloudService::UsersCollection, userId});
        Log::Info(Tagged("Deleted the account document of " + userId, Color::Green));
        co_await Auth().DeleteCurrentUserAsync();
        Log::Info(Tagged("Deleted the authentication user", Color::Green));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Tagged(fmt::format("DeleteAccount failed: {}", error.what()), Color::Red));
        co_return false;
    }
}

std::string AuthService::GetPlayerName() const {
    const std::optional<CloudUser> user = CurrentUser();
    if (!user) {
        // Drawn anew on each call, so a caller that needs a stable name has to keep the first
        // answer.
        return fmt::format("Player_{}", Random::Range(10'000'000, 99'999'999));
    }
    if (!user->isAnonymous && !user->displayName.empty()) {
        return user->displayName;
    }
    // Takes the last eight characters of the id. The min keeps the start from wrapping below zero:
    // an id of 5 characters gives 5 - 5 = 0 and is used whole.
    return "Player_" + user->id.substr(user->id.size() - std::min(user->id.size(), NameSuffixLength));
}

Task<bool> AuthService::SignInWithGamesServiceAsync(bool manually) {
    try {
        // Each step needs the one before it: without authentication no code is requested, and an
        // empty code ends the attempt with the current user unchanged.
        if (!co_await AuthenticateGamesServiceAsync(manually)) {
            co_return false;
        }
        const std::string code = co_await GetServerAuthCodeAsync();
        if (code.empty()) {
            co_return false;
        }
        if (co_await TryLinkAsync(code)) {
            co_return true;
        }
        // The attempt to link has used up the first code.
        const std::string secondCode = co_await GetServerAuthCodeAsync();
        if (secondCode.empty()) {
            co_return false;
        }
        // Reached only when linking failed, for example because the games account already belongs
        // to another user. UserId may differ afterwards.
        co_await Auth().SignInAsync({secondCode});
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Tagged(fmt::format("Games service sign in failed: {}", error.what()), Color::Red));
        co_return false;
    }
}

Task<bool> AuthService::AuthenticateGamesServiceAsync(bool manually) {
    // Turns the callback into a task. The lambda holds its own copy of the source, so an answer
    // that comes after this function has returned still completes the task.
    const TaskSource<bool> answer;
    const Callback<SignInStatus> onAnswer{
        this, [answer](SignInStatus status) { answer.SetResult(status == SignInStatus::Success); }};
    if (manually) {
        _gamesService->ManuallyAuthenticate(onAnswer);
    } else {
        _gamesService->Authenticate(onAnswer);
    }
    return answer.GetTask();
}

Task<std::string> AuthService::GetServerAuthCodeAsync() {
    const TaskSource<std::string> answer;
    _gamesService->RequestServerAuthCode({this, [answer](const std::string& code) { answer.SetResult(code); }});
    return answer.GetTask();
}

Task<bool> AuthService::TryLinkAsync(std::string code) {
    try {
        // A failure is caught here and not in the caller, because it is an expected outcome that
        // sends the sign-in on to its second code.
        co_await Auth().LinkCurrentUserAsync({code});
        co_return true;
    } catch (const std::exception& error) {
        Log::Info(Tagged(fmt::format("Games link skipped: {}", error.what()), Color::Green));
        co_return false;
    }
}

Task<bool> AuthService::ReauthenticateAsync() {
    // The device may have changed to someone else's games account since this user signed in.
    const std::string userId = std::exchange(_displacedUserId, {}).value_or(UserId());
    const bool isSignedIn = co_await SignInWithPlatformAsync();
    // A matching id is not enough, since a failed sign-in leaves the same user signed in; the
    // result of the sign-in decides.
    if (UserId() == userId) {
        co_return isSignedIn;
    }
    // Staying signed in as them would upload this player's saves to their document, and a second try would delete it.
    SignOut();
    _displacedUserId = userId;
    co_return false;
}

IAuthentication& AuthService::Auth() const {
    // The callers either test the handle first or call this inside a try block, which turns the
    // exception into a false answer.
    if (_cloudService->Auth() == nullptr) {
        throw std::runtime_error("Auth is not initialized.");
    }
    return *_cloudService->Auth();
}

} // namespace Corvane::Services::Cloud
