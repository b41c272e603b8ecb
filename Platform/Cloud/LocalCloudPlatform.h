/*
 * Owns the link and the three services built on it, and gives the services out as interfaces.
 * Requests for documents pass through the sign-in, which adds the user's id, while remote
 * configuration uses the link directly.
 */
#pragma once

#include "Platform/Cloud/ICloudPlatform.h"
#include "Platform/Cloud/LocalAuthentication.h"
#include "Platform/Cloud/LocalDocumentDatabase.h"
#include "Platform/Cloud/LocalRemoteConfig.h"

namespace Platform {

struct LocalOptions;

/// A cloud that is a folder on this machine.
class LocalCloudPlatform final : public Engine::Object, public ICloudPlatform {
public:
    LocalCloudPlatform(const LocalOptions& options, const ServiceConditions& conditions, LocalGamesService& games);

    Engine::Task<DependencyStatus> CheckDependenciesAsync() override;
    IAuthentication& Authentication() override { return HandOut(_authentication); }
    IDocumentDatabase& Database() override { return HandOut(_database); }
    IRemoteConfig& RemoteConfig() override { return HandOut(_remoteConfig); }

private:
    // The condition is looked up at every call, so a change to Failing refuses later requests but
    // leaves references already given out valid.
    template <class Handle>
    Handle& HandOut(Handle& handle) const {
        if (_conditions->Of(Service::CloudStart) == Condition::Failing) {
            throw std::runtime_error("The cloud platform cannot start");
        }
        return handle;
    }

    const ServiceConditions* _conditions;
    // The order of these members matters: the ones below keep pointers to this link or to
    // _authentication, so they must be built after them and destroyed before them.
    CloudLink _link;
    LocalAuthentication _authentication;
    LocalDocumentDatabase _database{_authentication};
    LocalRemoteConfig _remoteConfig{_link};
};

} // namespace Platform
