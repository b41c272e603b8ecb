#pragma once

#include "Platform/Store/IPreferenceStore.h"
#include "Scripts/Installers/Project/CloudInstaller.h"
#include "Scripts/Installers/Project/SavesInstaller.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Tests/Platform/PlatformTest.h"

namespace Tests {

/// The save records and the cloud services, on the real local store and cloud.
class SavesTest : public PlatformTest {
protected:
    void Install(Engine::Container& project) override {
        SavesInstaller().InstallBindings(project);
        CloudInstaller().InstallBindings(project);
    }

    static Platform::IPreferenceStore& Store() { return Get<Platform::IPreferenceStore>(); }

    /// An entry of the store, on one line if it is JSON; empty when there is none.
    static std::string Stored(std::string_view key) {
        std::string text = Store().GetOr<std::string>(key, "");
        std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
        return text;
    }
};

} // namespace Tests
