/*
 * Uploads and downloads save records, stored in the account document as a JSON text and a revision
 * each. OnSaved sets a deadline, DebounceUploadAsync waits for it, and UploadWithRevisionAsync
 * merges both sides in a transaction and then applies the newer cloud records locally.
 * LoadAllFieldsAsync only reads and leaves applying to its caller. Suspended saving blocks uploads
 * and is tested again after the waits, because it can begin while one is running.
 */
#include "Scripts/Services/Cloud/CloudSaveService.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Platform/Cloud/IDocumentDatabase.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Services/Cloud/CloudService.h"

namespace Corvane::Services::Cloud {

using namespace Engine;
using namespace Saves;
using Fields = Platform::IDocumentDatabase::Fields;

namespace {

constexpr double UploadDelaySeconds = 1.0;
// Records under these keys stay on the device: they are left out of loading and merging, and
// saving them schedules no upload.
constexpr std::array Blacklist{SavesKeys::Settings, SavesKeys::Hold, SavesKeys::RewardCooldowns};
// Matched as case-sensitive parts of the exception's text. Within this service a match only lowers
// the log entry from error to warning.
constexpr std::array NetworkErrorMarks{
    "UNAVAILABLE",           "Unable to resolve host", "DEADLINE_EXCEEDED", "Network is unreachable",
    "hostname lookup error", "Domain name not found",  "errors resolving"};

/// A record's two fields of the account document.
struct RecordInDocument {
    std::optional<std::string> json;
    std::optional<int64_t> revision;
};

bool IsSynced(std::string_view key) {
    return std::ranges::find(Blacklist, key) == Blacklist.end();
}

/// If either field is of the wrong type both count as absent, so that the next upload repairs them.
RecordInDocument ReadRecord(const Json& document, std::string_view key) {
    // A missing field is fine and gives an empty optional; only a field that is present with
    // another type discards the pair.
    const Json* const json = document.Find(key);
    const Json* const revision = document.Find(SaveService::RevisionKey(key));
    if ((json != nullptr && json->TryGet<std::string>() == nullptr) ||
        (revision != nullptr && revision->TryGet<int64_t>() == nullptr)) {
        Log::Warning(LoggerExtensions::LogFormat(
            fmt::format("The cloud's '{}' has a field of the wrong type and is ignored", key), "CloudSaveService"));
        return {};
    }
    return {json != nullptr ? std::optional(*json->TryGet<std::string>()) : std::nullopt,
            revision != nullptr ? std::optional(*revision->TryGet<int64_t>()) : std::nullopt};
}

/// Answers the fields to upload, and notes the records of which the document holds a newer revision.
Fields MergeByRevision(const Json& document, CloudRecords& newer) {
    Fields upload;
    for (const ISavable* record : SaveService::GetAll()) {
        const std::string key(record->Key());
        if (!IsSynced(key)) {
            continue;
        }
        const RecordInDocument server = ReadRecord(document, key);
        // A record without a revision counts as 0, so any copy stored on the device wins over it.
        const int64_t serverRevision = server.revision.value_or(0);
        // While the cloud copy is awaited, it wins even against a higher local revision: with 7
        // here and 3 there, the cloud's record is taken, where normally ours would be uploaded.
        const bool isAwaited = SaveService::IsAwaitingCloudCopy() && server.json && serverRevision > 0;
        // With 4 here and 5 there the cloud's record is noted; with 5 and 5 ours is uploaded. A
        // higher cloud revision without its JSON does neither, so the device keeps its record and
        // the cloud its revision. The upload branch compares the stored revision again, since it
        // can be lower than the one GetRevision answers.
        if (SaveService::GetRevision(key) < serverRevision || isAwaited) {
            if (server.json) {
                newer.data[key] = *server.json;
                newer.revisions[key] = serverRevision;
            }
        } else if (auto stored = SaveService::ReadStored(key); stored && stored->revision >= serverRevision) {
            // Under its own revision, which saves made during a suspension have not raised.
            upload.emplace_back(key, std::move(stored->json));
            // Text and revision come from the same stored read and go up together, so the document
            // never pairs one save's text with another's number.
            upload.emplace_back(SaveService::RevisionKey(key), stored->revision);
        }
    }
    return upload;
}

} // namespace

std::string CloudSaveService::UserId() const {
    return _cloudService->UserId();
}

void CloudSaveService::StartListening() {
    SaveEvents::OnSaved().Add(this, &CloudSaveService::OnSaved);
}

void CloudSaveService::Dispose() {
    SaveEvents::OnSaved().RemoveAll(this);
    _uploadDue.reset();
}

Task<CloudRecords> CloudSaveService::LoadAllFieldsAsync() {
    const Json document = co_await LoadAllAsync();
    CloudRecords records;
    for (const std::string_view key : SavesKeys::All) {
        const RecordInDocument server = IsSynced(key) ? ReadRecord(document, key) : RecordInDocument();
        // An empty text is left out of the data, yet its revision is still passed on below. The
        // two maps can therefore hold different keys.
        if (server.json && !server.json->empty()) {
            records.data.emplace(key, *server.json);
        }
        if (server.json && server.revision) {
            records.revisions.emplace(key, *server.revision);
        }
    }
    co_return records;
}

Task<bool> CloudSaveService::UploadWithRevisionAsync() {
    // The flag is tested and set with no wait in between, so a second call cannot slip in while
    // the first is suspended in the transaction.
    if (!IsSignedIn() || _isUploading || SaveService::IsSavingSuspended()) {
        co_return false;
    }
    _isUploading = true;
    bool isUploaded = false;
    try {
        // Shared with the callback, which fills it while this coroutine waits, and read once the
        // transaction is over.
        const auto newer = std::make_shared<CloudRecords>();
        co_await _cloudService->Database()->RunTransactionAsync(AccountDocument(), [newer](const Json& document) {
            // An account that began to be deleted since the upload started must not get its document back.
            return SaveService::IsSavingSuspended() ? Fields() : MergeByRevision(document, *newer);
        });
        // Applied only after the transaction has succeeded; if it throws, the local records stay
        // as they were.
        SaveService::ApplyCloudData(newer->data, newer->revisions);
        // If saving was suspended during the wait, the callback may have sent nothing, so the
        // upload is not reported as done.
        isUploaded = !SaveService::IsSavingSuspended();
        if (isUploaded) {
            SaveService::NoteCloudCopyMet();
        }
    } catch (const std::exception& error) {
        LogFailure("UploadWithRevision", error);
    }
    // Placed after the catch so that a failure also clears it; otherwise each later upload would
    // be skipped.
    _isUploading = false;
    co_return isUploaded;
}

Task<> CloudSaveService::UploadRemoteConfigAsync(Json::Members data) {
    if (!IsSignedIn() || SaveService::IsSavingSuspended()) {
        co_return;
    }
    try {
        Fields fields;
        fields.emplace_back("remote_config", std::move(data));
        // Merges a single field without a revision, so the save records beside it take no part in
        // this write.
        co_await _cloudService->Database()->MergeAsync(AccountDocument(), std::move(fields));
    } catch (const std::exception& error) {
        LogFailure("UploadRemoteConfig", error);
    }
}

bool CloudSaveService::IsNetworkError(const std::exception& error) {
    const std::string_view message = error.what();
    return std::ranges::any_of(NetworkErrorMarks,
                               [message](const char* mark) { return message.find(mark) != std::string_view::npos; });
}

bool CloudSaveService::IsSignedIn() const {
    return _cloudService->IsInitialized() && !UserId().empty();
}

Platform::DocumentPath CloudSaveService::AccountDocument() const {
    // Callers build the path inside their try blocks, so a sign-out just before the request ends
    // as a logged failure.
    if (_cloudService->Database() == nullptr || UserId().empty()) {
        throw std::runtime_error("Nobody is signed in");
    }
    return {CloudService::UsersCollection, UserId()};
}

void CloudSaveService::OnSaved(std::string_view key, std::string_view /*json*/) {
    if (IsSignedIn() && IsSynced(key)) {
        // Each save moves the deadline, but only the first starts a wait. Saves at 10.0 and 10.6
        // seconds move it from 11.0 to 11.6, and one upload follows.
        const bool wasWaiting = std::exchange(_uploadDue, Time::RealTime() + UploadDelaySeconds).has_value();
        if (!wasWaiting) {
            DebounceUploadAsync();
        }
    }
}

Task<> CloudSaveService::DebounceUploadAsync() {
    // Dispose empties the deadline, which ends this wait without an upload.
    co_await Until([this] { return !_uploadDue || Time::RealTime() >= *_uploadDue; });
    // Cleared before the upload starts, so a save made meanwhile sets a new deadline and begins
    // its own wait.
    if (std::exchange(_uploadDue, std::nullopt)) {
        co_await UploadWithRevisionAsync();
    }
}

Task<Json> CloudSaveService::LoadAllAsync() {
    // A first start without a network has nobody to load for: the game is new, which is no failure.
    if (!IsSignedIn()) {
        Log::Warning(LoggerExtensions::LogFormat("LoadAll skipped: nobody is signed in", *this));
        co_return Json();
    }
    try {
        // The path is held in a local across the wait, so the read keeps to the account that was
        // signed in when it began.
        const Platform::DocumentPath document = AccountDocument();
        co_return co_await _cloudService->Database()->ReadAsync(document);
    } catch (const std::exception& error) {
        LogFailure("LoadAll", error);
        co_return Json();
    }
}

void CloudSaveService::LogFailure(std::string_view operation, const std::exception& error) const {
    if (IsNetworkError(error)) {
        Log::Warning(LoggerExtensions::LogFormat(
            fmt::format("{} skipped (network unavailable): {}", operation, error.what()), *this));
    } else {
        Log::Error(LoggerExtensions::LogFormat(fmt::format("{} failed: {}", operation, error.what()), *this));
    }
}

} // namespace Corvane::Services::Cloud
