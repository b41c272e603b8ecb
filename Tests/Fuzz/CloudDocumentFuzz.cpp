// The player's document in the cloud, as whatever another device, an older version or a broken upload may leave.
#include "Platform/Cloud/CloudStore.h"
#include "Tests/Fuzz/FuzzGame.h"

using namespace Tests::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string document = Text(data, size);
    return Run([&] {
        const Folders folders = FreshCopy();
        Platform::Database(folders.cloud / Platform::CloudStore::FileName)
            .Run("UPDATE documents SET fields = ? WHERE collection = 'users' AND id = ?", {document, PlayedUserId()});
        StartAndPlay(folders);
        CheckRecordsSound(folders);
    });
}
