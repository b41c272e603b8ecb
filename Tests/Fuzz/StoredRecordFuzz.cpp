// An entry of the device's store, as whatever a damaged disk or an edited file may leave: the key on the first line,
// the text after it.
#include "Platform/ServiceConditions.h"
#include "Platform/Store/FolderLock.h"
#include "Platform/Store/LocalPreferenceStore.h"
#include "Tests/Fuzz/FuzzGame.h"

using namespace Tests::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Text(data, size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos) {
        return 0;
    }
    const std::string key = input.substr(0, lineEnd);
    const std::string text = input.substr(lineEnd + 1);
    return Run([&] {
        const Folders folders = FreshCopy();
        {
            const Platform::FolderLock lock(folders.data);
            const Platform::ServiceConditions conditions;
            Platform::LocalPreferenceStore(folders.data, conditions).Set(key, text);
        }
        StartAndPlay(folders);
        CheckRecordsSound(folders);

        // What the game could not understand is kept as it was.
        const Platform::FolderLock lock(folders.data);
        const Platform::ServiceConditions conditions;
        const Platform::LocalPreferenceStore store(folders.data, conditions);
        if (const auto kept = store.GetOr<std::string>(key + "_corrupt", text); kept != text) {
            throw std::runtime_error("'" + key + "' was set aside as other than it was: " + kept);
        }
    });
}
