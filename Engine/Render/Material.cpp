/*
 * Makes materials from loaded shaders, either a fresh one for each call or one for each shader
 * name out of a cache.
 */
#include "Engine/Render/Material.h"

#include "Engine/Render/AssetCache.h"
#include "Engine/Render/Shader.h"

namespace Engine {

// The state is declared before _shader, so it reads the pointer before the move empties it.
Material::Material(std::shared_ptr<const Shader> shader) : state(shader->DefaultState()), _shader(std::move(shader)) {
    // Points into the shader, which _shader keeps alive.
    _defaults = &_shader->Defaults();
}

MaterialPtr Material::Create(std::string_view shader) {
    return MaterialPtr(new Material(Shader::Load(shader)));
}

MaterialPtr Material::Shared(std::string_view shader) {
    return AssetCache<MaterialPtr>::Get(shader, [shader] { return Create(shader); });
}

MaterialPtr Material::Copy() const {
    MaterialPtr copy(new Material(_shader));
    static_cast<ShaderValues&>(*copy) = *this;
    copy->state = state;
    return copy;
}

bool Material::HasProperty(ShaderProperty property) const {
    return std::ranges::count(_shader->Parameters(), property, &Shader::Parameter::property) > 0;
}

} // namespace Engine
