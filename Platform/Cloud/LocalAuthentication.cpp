/*
 * Keeps the signed-in user in memory and in a small JSON file. After the restore at construction,
 * changes pass through SetUser, which writes both. Sign-ins and links first wait for the store's
 * answer over the link, and only then touch the user. Requests made on behalf of the current user
 * go through SendAsUserAsync, which faults when nobody is signed in.
 */
#include "Platform/Cloud/LocalAuthentication.h"

#include "Engine/Core/JsonReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Platform/Cloud/LocalGamesService.h"
#include "Platform/Store/TextFile.h"

namespace Platform {

using namespace Engine;

LocalAuthentication::LocalAuthentication(const std::filesystem::path& dataFolder, CloudLink& link,
                                         LocalGamesService& games)
    : _file(dataFolder / FileName), _link(&link), _games(&games) {
    RestoreUser();
}

Task<CloudUser> LocalAuthentication::SignInAnonymouslyAsync() {
    // Taken before the request is sent and captured by value, so the request needs nothing from
    // this object.
    const int64_t seed = Time::UtcNow().ticks;
    const CloudUser user =
        co_await _link->SendAsync([seed](CloudStore& store) { return store.CreateAnonymousUser(seed); });

    // A slow answer must not displace a sign-in that ended meanwhile.
    if (!_user) {
        SetUser(user);
    }
    co_return *_user;
}

Task<CloudUser> LocalAuthentication::SignInAsync(GamesCredential credential) {
    // This spends the code before the cloud is asked, so a retry after a failed request needs a
    // fresh credential.
    const std::string account = Redeem(credential);
    const int64_t seed = Time::UtcNow().ticks;
    SetUser(co_await _link->SendAsync(
        [account, seed](CloudStore& store) { return store.FindOrCreateUser(account, seed); }));
    co_return *_user;
}

Task<> LocalAuthentication::LinkCurrentUserAsync(GamesCredential credential) {
    const std::string account = Redeem(credential);
    SetUser(co_await SendAsUserAsync(
        [account](CloudStore& store, const std::string& userId) { return store.Link(userId, account); }));
}

Task<> LocalAuthentication::DeleteCurrentUserAsync() {
    co_await SendAsUserAsync([](CloudStore& store, const std::string& userId) { store.DeleteUser(userId); });
    // Reached only once the store has deleted the user. If the request faults, they stay signed
    // in, unless SendAsUserAsync found them unknown and signed them out itself.
    SignOut();
}

std::string LocalAuthentication::Redeem(const GamesCredential& credential) {
    if (std::optional<std::string> account = _games->Redeem(credential.serverAuthCode)) {
        return *account;
    }
    throw std::runtime_error("INVALID_ARGUMENT: the server auth code is unknown or used up");
}

void LocalAuthentication::RestoreUser() {
    try {
        if (const std::optional<std::string> text = TextFile::Read(_file)) {
            const JsonReader json(Json::Parse(*text, _file.string()), _file.string());
            // The user is assigned only after all three reads have succeeded, so a throw leaves
            // nobody signed in rather than half a user.
            _user = CloudUser{json.Get<std::string>("id"), json.Get<std::string>("displayName"),
                              json.Get<bool>("isAnonymous")};
        }
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The last sign-in cannot be restored: {}", error.what()));
    }
}

void LocalAuthentication::SetUser(std::optional<CloudUser> user) {
    // Memory changes first and a file error is only logged, so the change holds for this run even
    // if the next launch cannot see it.
    _user = std::move(user);
    try {
        if (_user) {
            TextFile::Replace(_file, Json()
                                         .Set("id", _user->id)
                                         .Set("displayName", _user->displayName)
                                         .Set("isAnonymous", _user->isAnonymous)
                                         .ToPrettyText());
        } else {
            // Removing a file that does not exist is no error, so signing out twice is harmless.
            std::filesystem::remove(_file);
        }
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The sign-in cannot be remembered: {}", error.what()));
    }
}

} // namespace Platform
