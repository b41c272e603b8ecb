#pragma once

#include "Platform/Cloud/CloudLink.h"
#include "Platform/Cloud/IAuthentication.h"

namespace Platform {

class LocalGamesService;

/// Sign-in to the local cloud. The user is remembered in a file of its own in the data folder, so that even an
/// anonymous player whose saves are damaged gets their cloud copy back.
class LocalAuthentication final : public Engine::Object, public IAuthentication {
public:
    static constexpr const char* FileName = "session.json";

    LocalAuthentication(const std::filesystem::path& dataFolder, CloudLink& link, LocalGamesService& games);

    std::optional<CloudUser> CurrentUser() const override { return _user; }
    Engine::Task<CloudUser> SignInAnonymouslyAsync() override;
    Engine::Task<CloudUser> SignInAsync(GamesCredential credential) override;
    void SignOut() override { SetUser(std::nullopt); }
    Engine::Task<> LinkCurrentUserAsync(GamesCredential credential) override;
    Engine::Task<> DeleteCurrentUserAsync() override;

    /// Sends a request that takes the store and the current user's id. A user whom the cloud turns out not to know is
    /// signed out, and so starts afresh at the next launch.
    template <class Request, class Answer = std::invoke_result_t<Request, CloudStore&, const std::string&>>
    Engine::Task<Answer> SendAsUserAsync(Request request) {
        if (!_user) {
            throw std::runtime_error("UNAUTHENTICATED: nobody is signed in");
        }
        const std::string userId = _user->id;
        try {
            co_return co_await _link->SendAsync(
                [request, userId](CloudStore& store) { return request(store, userId); });
        } catch (const UnknownUser&) {
            if (_user && _user->id == userId) {
                SignOut();
            }
            throw;
        }
    }

private:
    std::string Redeem(const GamesCredential& credential);
    void RestoreUser();
    void SetUser(std::optional<CloudUser> user);

    std::filesystem::path _file;
    CloudLink* _link;
    LocalGamesService* _games;
    std::optional<CloudUser> _user;
};

} // namespace Platform
