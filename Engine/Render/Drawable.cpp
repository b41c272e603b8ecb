/*
 * Keeps the list of shown drawables, in which each remembers its own index, so that leaving it
 * needs no search. The material methods work on the first entry of materials.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

namespace {

struct ShownDrawables {
    std::vector<Drawable*> all;
};

} // namespace

void Drawable::SetMaterial(MaterialPtr material) {
    // Makes room in an empty list and keeps the materials of further parts.
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

MaterialPtr Drawable::MakeMaterialUnique() {
    if (const MaterialPtr shared = GetMaterial()) {
        SetMaterial(shared->Copy());
    }
    return GetMaterial();
}

std::span<Drawable* const> Drawable::Shown() {
    return PerRun<ShownDrawables>().all;
}

void Drawable::OnEnable() {
    std::vector<Drawable*>& shown = PerRun<ShownDrawables>().all;
    _slot = static_cast<int>(shown.size());
    shown.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& shown = PerRun<ShownDrawables>().all;
    // The last one fills the gap and learns its new slot; if this is the last, both writes change
    // nothing.
    shown.back()->_slot = _slot;
    shown[_slot] = shown.back();
    shown.pop_back();
}

DrawStyle Drawable::Style(const Texture* texture) const {
    return {materials.empty() ? nullptr : materials.front().get(), texture, &overrides};
}

} // namespace Engine
