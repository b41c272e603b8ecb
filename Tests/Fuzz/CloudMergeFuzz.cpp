// The cloud's document merged into a device's saves, as a start merges it: loaded, applied, wallets reloaded, and the
// merge uploaded. Whatever the document holds, each record on the device must still read into its kind.
#include "Engine/Core/DataError.h"
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Store/Database.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Tests/Fuzz/FastProject.h"
#include "Tests/Fuzz/Records.h"

using namespace Tests::Fuzz;
using namespace Corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string document = Text(data, size);
    return Run([&] {
        const Folders folders = FreshCopy();
        Platform::Database(folders.cloud / Platform::CloudStore::FileName)
            .Run("UPDATE documents SET fields = ? WHERE collection = 'users' AND id = ?", {document, PlayedUserId()});
        {
            FastProject project(folders, &FastProject::InstallSaves);
            using Services::Cloud::CloudSaveService;
            project.Await(project.Get<Services::Cloud::CloudService>().InitializeAsync());
            const auto records = project.Await(project.Get<CloudSaveService>().LoadAllFieldsAsync());
            Saves::SaveService::ApplyCloudData(records.data, records.revisions);
            project.Get<Economy::CurrencyModel>().Reload();
            project.Get<Economy::WeaponBlueprintsModel>().Reload();
            project.Await(project.Get<CloudSaveService>().UploadWithRevisionAsync());
        }
        CheckRecordsSound(folders);
    });
}
