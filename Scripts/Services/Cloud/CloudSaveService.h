#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Container.h"
#include "Engine/Scene/Task.h"
#include "Scripts/Saves/Core/SaveService.h"

namespace Platform {
struct DocumentPath;
}

namespace Corvane::Services::Cloud {

class CloudService;

/// Records as the cloud holds them.
struct CloudRecords {
    Saves::SaveService::JsonByKey data;
    Saves::SaveService::RevisionByKey revisions;
};

/// Keeps the save records in step with the account's cloud document. Record by record the higher revision wins, and
/// the device wins a tie. Its tasks never fault: what fails is logged.
class CloudSaveService final : public Engine::Object, public Engine::IDisposable {
public:
    explicit CloudSaveService(CloudService& cloudService) : _cloudService(&cloudService) {}

    /// Empty while nobody is signed in.
    std::string UserId() const;

    /// From now on every burst of saves is followed by an upload.
    void StartListening();
    void Dispose() override;

    /// Empty when the document cannot be read.
    Engine::Task<CloudRecords> LoadAllFieldsAsync();

    /// Sends what is newer here and takes what is newer there, in one transaction. False when it failed or was
    /// skipped: with nobody signed in, with saving suspended, or while another upload runs.
    Engine::Task<bool> UploadWithRevisionAsync();

    Engine::Task<> UploadRemoteConfigAsync(Engine::Json::Members data);

    static bool IsNetworkError(const std::exception& error);

private:
    bool IsSignedIn() const;
    Platform::DocumentPath AccountDocument() const;
    void OnSaved(std::string_view key, std::string_view json);
    Engine::Task<> DebounceUploadAsync();
    Engine::Task<Engine::Json> LoadAllAsync();
    void LogFailure(std::string_view operation, const std::exception& error) const;

    CloudService* _cloudService;
    std::optional<double> _uploadDue; ///< In real time; none while no upload is waiting.
    bool _isUploading = false;
};

} // namespace Corvane::Services::Cloud
