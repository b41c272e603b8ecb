/*
 * Plays the real game once through the script driver and keeps the folders and the record keys
 * that it left. A target takes a copy of those folders, spoils it, runs the game or a part of it
 * there, and then has the store checked against the kept keys. Failures travel as exceptions up to
 * Run, which turns them into an abort.
 */
#include "Tests/Fuzz/FuzzGame.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/ServiceConditions.h"
#include "Platform/Store/FolderLock.h"
#include "Platform/Store/LocalPreferenceStore.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Tests/Fuzz/Records.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Script.h"
#include "Tools/Drive/TemporaryFolder.h"
#include "Tools/Drive/Widgets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace Tests::Fuzz {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Ends in a line break, since StartAndPlay appends its own command to it.
constexpr std::string_view Start = "wait 1\nuntil hidden LoadingCurtain 60\n";

// The root is declared first, because the folders are built from its path.
struct Played {
    Drive::TemporaryFolder root;
    Folders folders{root.Path() / "played" / "data", root.Path() / "played" / "cloud"};
    std::string userId;
    std::set<std::string, std::less<>> records;
};

Content::GameOptions OptionsFor(const Folders& folders) {
    return {.platform = {.dataFolder = folders.data, .cloudFolder = folders.cloud}, .skipTutorial = true};
}

void Play(const Folders& folders, std::string_view script) {
    Drive::Driver driver(OptionsFor(folders));
    std::istringstream lines{std::string(script)};
    std::ostringstream answers;
    Drive::RunScript(driver, lines, answers);
    // Quits before returning, so that StoredRecords can take the folder's lock right after.
    driver.Quit();
}

/// The records of the device's store, by key, as they are stored.
std::map<std::string, std::string, std::less<>> StoredRecords(const Folders& folders) {
    const Platform::FolderLock lock(folders.data);
    const Platform::ServiceConditions conditions;
    const Platform::LocalPreferenceStore store(folders.data, conditions);
    std::map<std::string, std::string, std::less<>> records;
    for (const std::string_view key : Corvane::Saves::SavesKeys::All) {
        // A missing key and an empty text look the same here and both are left out, so
        // CheckRecordsSound reports an emptied record as lost.
        if (auto text = store.GetOr<std::string>(key, ""); !text.empty()) {
            records.emplace(key, std::move(text));
        }
    }
    return records;
}

// The first call plays the game, and later ones return the same result, which lives until the
// process ends. Only the first input that needs it pays for a whole game here.
Played& GetPlayed() {
    static Played* const played = [] {
        Log::SetPrintedSeverity(Severity::Error);
        auto* made = new Played;
        Play(made->folders, "cross-gate\nwait 5\n");
        std::ifstream file(made->folders.data / "session.json");
        const std::string session{std::istreambuf_iterator<char>(file), {}};
        made->userId = *Json::Parse(session, "session.json").Find("id")->TryGet<std::string>();
        for (const auto& [key, text] : StoredRecords(made->folders)) {
            // Only the key is kept, as a later game may well change the text.
            made->records.emplace(key);
        }
        return made;
    }();
    return *played;
}

} // namespace

Folders FreshCopy() {
    const Played& played = GetPlayed();
    const Folders copy{played.root.Path() / "copy" / "data", played.root.Path() / "copy" / "cloud"};
    fs::remove_all(played.root.Path() / "copy");
    // fs::copy makes the last folder of its target, but not the ones above it.
    fs::create_directories(played.root.Path() / "copy");
    fs::copy(played.folders.data, copy.data, fs::copy_options::recursive);
    fs::copy(played.folders.cloud, copy.cloud, fs::copy_options::recursive);
    return copy;
}

std::string PlayedUserId() {
    return GetPlayed().userId;
}

void StartAndPlay(const Folders& folders) {
    Drive::Driver driver(OptionsFor(folders));
    std::istringstream lines{std::string(Start) + "wait 3\n"};
    std::ostringstream answers;
    Drive::RunScript(driver, lines, answers);
    const std::string scene = SceneManager::ActiveSceneName();
    // A demand for a newer version stops the start, in front of the button that leads to it.
    const bool isUpdateAsked = scene == "Bootstrap" && Drive::Widgets::TapPoint("Update").has_value();
    if (scene != "Port" && scene != "Tutorial" && !scene.starts_with("Map_") && !isUpdateAsked) {
        throw std::runtime_error("the game did not start, but stayed in the scene \"" + scene + "\"");
    }
    driver.Quit();
}

void CheckRecordsSound(const Folders& folders) {
    const auto records = StoredRecords(folders);
    // Goes by the keys of the played game, so a record that only the input added is not looked at.
    for (const std::string& key : GetPlayed().records) {
        const auto record = records.find(key);
        if (record == records.end()) {
            throw std::runtime_error("the store has lost '" + key + "'");
        }
        try {
            CheckRecordText(key, record->second);
        } catch (const DataError& error) {
            // Only unreadable text is reworded here; a failed round trip already names its key and
            // passes through as it is.
            throw std::runtime_error("the store holds '" + key + "' as what the game cannot read: " + error.what());
        }
    }
}

int Run(const std::function<void()>& input) {
    try {
        input();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAILED: %s\n", error.what());
        // libFuzzer takes the abort signal for a crash and saves the input that led to it.
        std::abort();
    }
}

} // namespace Tests::Fuzz
