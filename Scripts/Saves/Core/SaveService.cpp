/*
 * Keeps the run's registered records in step with their JSON and revisions in the preference
 * store, and merges in what the cloud holds. Record and entry saves go through TryWrite, which
 * refuses them while saving is suspended or the key is protected, and which notices when the store
 * starts or stops failing. Loads that the game goes on from pass through Read, which protects a
 * key it could not read. Revisions are cached in State, and run ahead of the store while saving is
 * suspended. Register has to come first for a record, since it captures the defaults and settles
 * whether the cloud copy is awaited.
 */
#include "Scripts/Saves/Core/SaveService.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Store/IPreferenceStore.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

#include <limits>
#include <map>
#include <set>

namespace Corvane::Saves {

using namespace Engine;
using Platform::IPreferenceStore;

namespace {

// The defaults are the JSON that the record gave when it was registered, which RevertAllInSession
// reads back. A slot can hold an empty Ref, so whoever walks the list tests the record first.
struct Registration {
    std::string key;
    Ref<ISavable> record;
    Json defaults;
};

struct State {
    std::vector<Registration> saves;
    // Filled by reads and by successful or suspended writes. A key that is absent here makes
    // GetRevision ask the store.
    SaveService::RevisionByKey revisions;
    std::map<std::string, std::string, std::less<>> protectedKeys; ///< Why what these hold is unknown, and must stay.
    std::set<std::string, std::less<>> reportedKeys;               ///< Of those, the ones whose loss has been told.
    bool isSavingSuspended = false;
    bool isStoreFailing = false;             ///< Since the last write, which failed.
    std::optional<bool> isAwaitingCloudCopy; ///< Decided at the first registration, before anything is saved.
};

/// A plain entry, kept until the device's saves have met the account's cloud copy.
constexpr std::string_view AwaitingCloudCopyKey = "AwaitingCloudCopy";

State& GetState() {
    return PerRun<State>();
}

IPreferenceStore& Store() {
    return SceneManager::ProjectContainer().Resolve<IPreferenceStore>();
}

void LogError(std::string_view message) {
    Log::Error(LoggerExtensions::LogFormat(message, "SaveService", Color::Red));
}

/// Why the key must not be written, if it must not.
const std::string* FindProtection(std::string_view key) {
    const auto& keys = GetState().protectedKeys;
    auto found = keys.find(key);
    if (found == keys.end()) {
        // A record is written together with its revision, so an unreadable "Zones_rev" must block
        // writes to "Zones" as well.
        found = keys.find(SaveService::RevisionKey(key));
    }
    // The pointer leads into a map node, so it stays valid when further keys are protected.
    return found != keys.end() ? &found->second : nullptr;
}

bool IsProtected(std::string_view key) {
    return FindProtection(key) != nullptr;
}

void Protect(std::string_view key, std::string_view reason) {
    // An existing entry is left alone by emplace, so the first reason is the one that gets logged.
    GetState().protectedKeys.emplace(key, reason);
}

void LogReadError(std::string_view key, std::string_view typeName, const std::exception& error) {
    LogError(fmt::format("Exception while reading {} key '{}': {}", typeName, key, error.what()));
}

/// The game goes on from what it reads, so a failure leaves it with a default in place of what the player has.
template <class T>
T Read(std::string_view key, T defaultValue, std::string_view typeName) {
    IPreferenceStore& store = Store();
    try {
        return store.GetOr(key, defaultValue);
    } catch (const std::exception& error) {
        // Without this, the next save would overwrite the unread value with one built from the
        // default.
        Protect(key, error.what());
        LogReadError(key, typeName, error);
        return defaultValue;
    }
}

std::optional<int64_t> ParseRevision(std::string_view text) {
    const auto revision = Strings::ParseInt64(text);
    // An empty optional compares less than 0, so text that is no number and a negative number both
    // end as nullopt.
    return revision >= 0 ? revision : std::nullopt;
}

void NoteStoreFailing(bool isFailing) {
    // The exchange returns the former state, so listeners hear of changes alone: three failed
    // writes and then a good one raise true once and false once.
    if (std::exchange(GetState().isStoreFailing, isFailing) != isFailing) {
        SaveEvents::OnStoreFailing().Raise(isFailing);
    }
}

/// Writes, all or none, the entries that belong to a key.
bool TryWrite(std::string_view key, std::initializer_list<IPreferenceStore::Entry> entries) {
    // Tested first, so that a suspended save logs nothing and does not count as a failure of the
    // store.
    if (GetState().isSavingSuspended) {
        return false;
    }
    if (const std::string* reason = FindProtection(key)) {
        // The insertion succeeds the first time only, which keeps a record that is saved often
        // from filling the log.
        if (GetState().reportedKeys.emplace(key).second) {
            LogError(fmt::format(
                "'{}' is not saved in this run, since what the store holds of it could not be read: {}", key, *reason));
        }
        return false;
    }
    IPreferenceStore& store = Store();
    try {
        store.Write(entries);
    } catch (const std::exception& error) {
        LogError(fmt::format("Could not save '{}', its last save is kept: {}", key, error.what()));
        NoteStoreFailing(true);
        return false;
    }
    // Reached only after a real write. The refusals above say nothing about the store's health and
    // leave the flag as it was.
    NoteStoreFailing(false);
    return true;
}

void CacheRevision(std::string_view key, int64_t revision) {
    GetState().revisions.insert_or_assign(std::string(key), revision);
}

// JSON and revision go into a single Write, so the store cannot end up with new JSON under an old
// revision. The cache follows only once the store has taken both.
bool TryWriteRecord(std::string_view key, std::string json, int64_t revision) {
    if (!TryWrite(key, {{key, std::move(json)}, {SaveService::RevisionKey(key), std::to_string(revision)}})) {
        return false;
    }
    CacheRevision(key, revision);
    return true;
}

std::optional<int64_t> ReadRevision(std::string_view key) {
    // A failed read yields "0" and protects the revision's own entry, which FindProtection then
    // finds for the record too. Text that holds no valid revision yields nullopt instead.
    return ParseRevision(SaveService::LoadString(SaveService::RevisionKey(key), "0"));
}

JsonReader Parse(std::string_view key, std::string_view json) {
    return {Json::Parse(json, key), std::string(key)};
}

void SetAside(std::string_view key, std::string text) {
    constexpr IPreferenceStore::Absent absent;
    // Moving the text and erasing both entries is one write: the player's data is at every moment
    // under one key or the other.
    if (TryWrite(key, {{std::string(key) + "_corrupt", std::move(text)},
                       {key, absent},
                       {SaveService::RevisionKey(key), absent}})) {
        CacheRevision(key, 0);
    } else {
        // The text is still under its old key, so later saves of the record must not replace it.
        Protect(key, "it could not be understood, nor set aside");
    }
}

/// A store that holds no record yet, and has never been told to wait, has just begun: on a new install, or in
/// place of one that was damaged. One that cannot be read is taken to hold saves, which then keep their revisions.
bool DecideAwaitingCloudCopy() {
    // Asks the store directly and not through Read, so that a failure here protects no key.
    IPreferenceStore& store = Store();
    try {
        if (store.GetOr(AwaitingCloudCopyKey, 0) != 0) {
            return true;
        }
        const bool isEmpty = std::ranges::all_of(
            SavesKeys::All, [&](std::string_view key) { return store.GetOr<std::string>(key, "").empty(); });
        if (isEmpty) {
            // Stored at once, because after the first save the store is no longer empty and a
            // later run could not tell that it still has to wait.
            store.Set(AwaitingCloudCopyKey, 1);
        }
        return isEmpty;
    } catch (const std::exception& error) {
        Log::Warning(LoggerExtensions::LogFormat(
            fmt::format("Could not tell whether the saves are new, so they keep their revisions: {}", error.what()),
            "SaveService"));
        return false;
    }
}

void ApplyCloudRecord(ISavable& record, const std::string& json, int64_t revision) {
    const std::string_view key = record.Key();
    try {
        const JsonReader reader = Parse(key, json);
        // Checked before anything is written, so that JSON which does not fit the record replaces
        // neither the stored copy nor the one in memory.
        RecordFields::Check(reader, record);
        // The store goes first: if it refuses, the record in memory keeps its values and no event
        // is raised.
        if (!TryWriteRecord(key, json, revision)) {
            return;
        }
        RecordFields::Read(reader, record);
    } catch (const DataError& error) {
        LogError(fmt::format("The cloud's '{}' cannot be read and is ignored: {}", key, error.what()));
        return;
    }
    SaveEvents::RaiseCloudDataApplied(key);
}

// Gives 8 after 7. The cap is applied before the addition, so the largest int64_t gives itself
// again and does not overflow.
int64_t NextRevision(std::string_view key) {
    // The cloud can hand us any number. At the very top the count stands still, and the device wins the tie.
    return std::min(SaveService::GetRevision(key), std::numeric_limits<int64_t>::max() - 1) + 1;
}

} // namespace

void SaveEvents::RaiseCloudDataApplied(std::string_view key) {
    // The record is already overwritten, and the walk over the cloud's records goes on: one listener's fault must not
    // keep the others, or the records still to come, from the cloud's data.
    OnCloudDataApplied().RaiseToEach(
        [key](const std::exception& fault) {
            LogError(fmt::format("A listener failed on the cloud's '{}': {}", key, fault.what()));
        },
        key);
}

std::vector<ISavable*> SaveService::GetAll() {
    std::vector<ISavable*> records;
    for (const Registration& registration : GetState().saves) {
        // An empty Ref is passed over, while its registration stays in the list.
        if (registration.record) {
            records.push_back(registration.record.Get());
        }
    }
    return records;
}

void SaveService::Register(ISavable& record) {
    std::vector<Registration>& saves = GetState().saves;
    const auto existing = std::ranges::find(saves, record.Key(), &Registration::key);
    // Has to run before the first save of the run, which would make an empty store look used. The
    // optional keeps the answer, so later registrations do not ask again.
    if (!GetState().isAwaitingCloudCopy) {
        GetState().isAwaitingCloudCopy = DecideAwaitingCloudCopy();
    }
    Registration& place = existing != saves.end() ? *existing : saves.emplace_back();
    // Writing the record out here fixes its defaults, so a record must be registered before stored
    // data is read into it.
    place = {std::string(record.Key()), record, RecordFields::Write(record)};
}

bool SaveService::IsSavingSuspended() {
    return GetState().isSavingSuspended;
}

void SaveService::SetSavingSuspended(bool isSuspended) {
    GetState().isSavingSuspended = isSuspended;
}

void SaveService::SaveString(std::string_view key, std::string value) {
    // The outcome is not passed on to the caller. A store failure shows in the log and through
    // OnStoreFailing.
    TryWrite(key, {{key, std::move(value)}});
}

void SaveService::SaveInt(std::string_view key, int value) {
    TryWrite(key, {{key, value}});
}

void SaveService::DeleteEntry(std::string_view key) {
    TryWrite(key, {{key, IPreferenceStore::Absent()}});
}

std::string SaveService::LoadString(std::string_view key, std::string defaultValue) {
    return Read(key, std::move(defaultValue), "string");
}

int SaveService::LoadInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue, "int");
}

int64_t SaveService::GetRevision(std::string_view key) {
    const RevisionByKey& cache = GetState().revisions;
    if (const auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    const std::optional<int64_t> revision = ReadRevision(key);
    // Text that is no valid revision counts as 0 but is not cached, so the next call reads the
    // entry again.
    if (revision) {
        CacheRevision(key, *revision);
    }
    return revision.value_or(0);
}

void SaveService::SetRevision(std::string_view key, int64_t revision) {
    // While saving is suspended the number changes in the cache alone. Otherwise it is cached only
    // if the store took it, so a failed write does not advance the revision.
    if (IsSavingSuspended() || TryWrite(key, {{RevisionKey(key), std::to_string(revision)}})) {
        CacheRevision(key, revision);
    }
}

void SaveService::IncrementRevision(std::string_view key) {
    SetRevision(key, NextRevision(key));
}

bool SaveService::SaveWithNextRevision(std::string_view key, std::string json) {
    if (IsSavingSuspended()) {
        // Counts as success, so the caller still announces the save, though only the cached
        // revision has moved.
        IncrementRevision(key);
        return true;
    }
    return TryWriteRecord(key, std::move(json), NextRevision(key));
}

std::optional<SaveService::StoredRecord> SaveService::ReadStored(std::string_view key) {
    if (IsProtected(key)) {
        return std::nullopt;
    }
    // A copy for the cloud or a check, which the game does not go on from: a failure here leaves the key free.
    IPreferenceStore& store = Store();
    const std::string revisionKey = RevisionKey(key);
    // Follows which of the two entries is being read, so that the log names the one that failed.
    std::string_view reading = key;
    try {
        StoredRecord stored{store.GetOr<std::string>(key, "")};
        reading = revisionKey;
        stored.revision = ParseRevision(store.GetOr<std::string>(revisionKey, "0")).value_or(0);
        return stored.json.empty() ? std::nullopt : std::optional(std::move(stored));
    } catch (const std::exception& error) {
        LogReadError(reading, "string", error);
        return std::nullopt;
    }
}

bool SaveService::TryRestore(ISavable& record) {
    const std::string_view key = record.Key();
    std::string json = LoadString(key);
    // Covers both a missing entry and one that could not be read, as LoadString gives the empty
    // default for each. In the second case the key is now protected.
    if (json.empty()) {
        return false;
    }
    try {
        RecordFields::Read(Parse(key, json), record);
        return true;
    } catch (const DataError& error) {
        LogError(fmt::format("The saved '{0}' cannot be read and is kept as '{0}_corrupt': {1}", key, error.what()));
        SetAside(key, std::move(json));
        return false;
    }
}

bool SaveService::IsAwaitingCloudCopy() {
    return GetState().isAwaitingCloudCopy.value_or(false);
}

void SaveService::NoteCloudCopyMet() {
    // The entry is erased before the flag drops. If the write is refused, this run goes on
    // waiting, and so does the next one, which finds the entry still there.
    if (IsAwaitingCloudCopy() && TryWrite(AwaitingCloudCopyKey, {{AwaitingCloudCopyKey, IPreferenceStore::Absent()}})) {
        GetState().isAwaitingCloudCopy = false;
    }
}

void SaveService::ApplyCloudData(const JsonByKey& jsonData, const RevisionByKey& serverRevisions) {
    if (IsSavingSuspended()) {
        return;
    }
    for (ISavable* record : GetAll()) {
        const std::string_view key = record->Key();
        const auto json = jsonData.find(key);
        const auto revision = serverRevisions.find(key);
        // A record needs both its JSON and its revision from the cloud. With either one missing,
        // the device's copy stays.
        if (json == jsonData.end() || json->second.empty() || revision == serverRevisions.end()) {
            continue;
        }
        // A tie goes to the device: at revision 5 it keeps its copy against the cloud's 5 and
        // gives way to 6.
        const bool isNewer = GetRevision(key) < revision->second;
        // While the cloud copy is awaited, a cloud revision of 3 replaces even a device revision
        // of 9, unless the stored JSON is already the same. Revision 0 does not count as cloud
        // progress.
        const bool isAwaited = IsAwaitingCloudCopy() && revision->second > 0 && LoadString(key) != json->second;
        if (isNewer || isAwaited) {
            ApplyCloudRecord(*record, json->second, revision->second);
        }
    }
}

void SaveService::SaveAll() {
    for (ISavable* record : GetAll()) {
        SerializationExtensions::Save(*record);
    }
}

void SaveService::RevertAllInSession() {
    // A copy, as a listener may register a record.
    for (const auto& [key, record, defaults] : std::vector(GetState().saves)) {
        if (record) {
            // Defaults go in first, so that a record with nothing stored, or with text that cannot
            // be parsed, does not keep its session values.
            RecordFields::Read(JsonReader(defaults, key), *record);
            TryRestore(*record);
            SaveEvents::RaiseCloudDataApplied(key);
        }
    }
    // Drops the numbers that were counted up in memory while saving was suspended. The next
    // GetRevision reads the stored ones.
    GetState().revisions.clear();
}

void SaveService::DeleteAll() {
    // The registrations go too, so a later SaveAll finds no records to write back into the emptied
    // store.
    GetState().saves.clear();
    GetState().revisions.clear();
    IPreferenceStore& store = Store();
    try {
        store.DeleteAll();
    } catch (const std::exception& error) {
        LogError(fmt::format("Could not delete the saves: {}", error.what()));
    }
}

} // namespace Corvane::Saves
