/*
 * Compares the stored version with the running one. HasVersionChanged has to be asked before
 * UpdateVersion, which overwrites the old text and makes the two equal.
 */
#include "Scripts/Saves/VersionSave.h"

#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

namespace {

std::string RunningVersion() {
    return SceneManager::ProjectContainer().Resolve<Platform::IDeviceInfo>().AppVersion();
}

} // namespace

void VersionSave::DeclareFields(RecordFields& fields) {
    fields("version", _version);
}

bool VersionSave::HasVersionChanged() const {
    // Any difference counts, a step back to an older version too.
    return _version != RunningVersion();
}

void VersionSave::UpdateVersion() {
    _version = RunningVersion();
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
