// The remote configuration, as whatever the cloud's console lets an operator type.
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Store/TextFile.h"
#include "Tests/Fuzz/FuzzGame.h"

using namespace Tests::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string config = Text(data, size);
    return Run([&] {
        const Folders folders = FreshCopy();
        Platform::TextFile::Replace(folders.cloud / Platform::CloudStore::RemoteConfigFileName, config);
        StartAndPlay(folders);
        CheckRecordsSound(folders);
    });
}
