// The remote configuration fetched, activated and handed to everything that it tunes, as a start does.
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Store/TextFile.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"
#include "Tests/Fuzz/FastProject.h"

using namespace Tests::Fuzz;
using namespace Corvane::Services::Cloud;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string config = Text(data, size);
    return Run([&] {
        const Folders folders = FreshCopy();
        Platform::TextFile::Replace(folders.cloud / Platform::CloudStore::RemoteConfigFileName, config);
        {
            FastProject project(folders, &FastProject::InstallAll);
            try {
                project.Await(project.Get<CloudService>().InitializeAsync());
                project.Await(project.Get<RemoteConfigService>().InitializeAsync());
            } catch (const std::exception&) {
                // The start goes on with the values it had, as it does here.
            }
            for (IRemoteConfigReceiver* receiver :
                 Engine::SceneManager::ProjectContainer().ResolveAll<IRemoteConfigReceiver>()) {
                receiver->ApplyRemoteConfig(project.Get<RemoteConfigService>());
            }
        }
        CheckRecordsSound(folders);
    });
}
