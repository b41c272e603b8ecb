/*
 * Keeps named values in a short list that is searched in order, with at most one entry for each
 * property. Setters go through FindOrAdd and getters through Find.
 */
#include "Engine/Render/ShaderValues.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

ShaderValues& ShaderValues::Global() {
    return PerRun<ShaderValues>();
}

void ShaderValues::SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture) {
    // An entry holds a vector and a texture side by side; setting one leaves the other as it was.
    FindOrAdd(property).texture = std::move(texture);
}

Color ShaderValues::GetColor(ShaderProperty property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Vector4 ShaderValues::GetVector(ShaderProperty property) const {
    if (const Entry* entry = Find(property)) {
        // An entry made by SetTexture alone also ends the search here, so its vector hides the one
        // in the defaults.
        return entry->value;
    }
    return _defaults != nullptr ? _defaults->GetVector(property) : Vector4();
}

std::shared_ptr<Texture> ShaderValues::GetTexture(ShaderProperty property) const {
    const Entry* entry = Find(property);
    // Unlike vectors, textures are not looked up in the defaults.
    return entry != nullptr ? entry->texture : nullptr;
}

void ShaderValues::Remove(ShaderProperty property) {
    std::erase_if(_entries, [property](const Entry& entry) { return entry.property == property; });
}

const ShaderValues::Entry* ShaderValues::Find(ShaderProperty property) const {
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    return found != _entries.end() ? &*found : nullptr;
}

ShaderValues::Entry& ShaderValues::FindOrAdd(ShaderProperty property) {
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    return found != _entries.end() ? *found : _entries.emplace_back(Entry{property});
}

} // namespace Engine
