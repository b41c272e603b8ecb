#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Saves {

class ISavable;

/// The save store: the run's records, and their JSON and revisions in the project's IPreferenceStore. Nothing here
/// throws for a store that fails. The failure is logged, a failed write leaves the old entries, and a key that could
/// not be read is never written in this run, since what it holds may be all the player has.
class SaveService {
public:
    using JsonByKey = std::map<std::string, std::string, std::less<>>;
    using RevisionByKey = std::map<std::string, int64_t, std::less<>>;

    struct StoredRecord {
        std::string json;
        int64_t revision = 0;
    };

    /// In the order they were registered.
    static std::vector<ISavable*> GetAll();

    /// Takes the place of any record of the same key. What the record holds now counts as its defaults.
    static void Register(ISavable& record);

    /// While it is, records are saved in memory only and nothing reaches the store or the cloud.
    static bool IsSavingSuspended();
    static void SetSavingSuspended(bool isSuspended);

    static void SaveString(std::string_view key, std::string value);
    static void SaveInt(std::string_view key, int value);
    static void DeleteEntry(std::string_view key);
    static std::string LoadString(std::string_view key, std::string defaultValue = {});
    static int LoadInt(std::string_view key, int defaultValue = 0);

    /// The name of the entry, and of the cloud's field, that holds a record's revision.
    static std::string RevisionKey(std::string_view key) { return std::string(key) + "_rev"; }

    static int64_t GetRevision(std::string_view key);
    static void SetRevision(std::string_view key, int64_t revision);
    /// One more than the stored revision, standing still at the largest number.
    static void IncrementRevision(std::string_view key);

    /// Stores a record's JSON together with its next revision. False when the store kept the old pair.
    static bool SaveWithNextRevision(std::string_view key, std::string json);

    /// The pair that is in the store, whatever was saved in memory since. None unless both can be read.
    static std::optional<StoredRecord> ReadStored(std::string_view key);

    /// Overwrites the record from its stored JSON, and answers whether there was any. Text that cannot be understood
    /// is moved to the key + "_corrupt", which leaves the record at revision 0 for the cloud to restore.
    static bool TryRestore(ISavable& record);

    /// Whether the device's saves began empty, on a new install or after a damaged store was set aside, and have not
    /// met the account's cloud copy since. Until they have, what the cloud holds of a record takes the place of the
    /// device's whatever the revisions, so that a fresh start never outranks the progress that the cloud kept.
    static bool IsAwaitingCloudCopy();

    /// The account's cloud copy has been read and merged.
    static void NoteCloudCopyMet();

    /// Overwrites every record of which the cloud holds a higher revision, or any that it holds while the device
    /// awaits its cloud copy.
    static void ApplyCloudData(const JsonByKey& jsonData, const RevisionByKey& serverRevisions);

    static void SaveAll();

    /// Takes every record back to what is stored, or to its defaults when nothing is.
    static void RevertAllInSession();

    /// Forgets the records, without changing them, and empties the whole store.
    static void DeleteAll();
};

} // namespace Corvane::Saves
