/*
 * Builds objects in two stages: the builder fills a dormant root, which is then injected and woken
 * or, for a prototype, set apart still dormant.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine::Detail {

TemplateData::Built TemplateData::BuildDormant(Transform* parent) const {
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    GameObject& root = hierarchy.Create(name, parent);
    root._template = shared_from_this();
    root._isDormant = true;
    hierarchy.RefreshActivation(root);
    try {
        return {&root, &build(root)};
    } catch (...) {
        // A builder that throws must not leave its half-built root in the hierarchy.
        root.Destroy();
        throw;
    }
}

Component& TemplateData::Instantiate(Transform* parent) const {
    const Built built = BuildDormant(parent);
    Finish(*built.root);
    return *built.main;
}

Component& TemplateData::Prototype() const {
    if (!prototype) {
        const Built built = BuildDormant(nullptr);
        PerRun<Hierarchy>().MoveRoot(*built.root, Residence::Prototype);
        prototype = built.main;
    }
    return *prototype;
}

void TemplateData::Finish(GameObject& root) {
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    const Ref<Transform> parent = root.GetTransform().Parent();
    // Applies to top-level roots only; an object with a parent goes on even during a scene build.
    if (!parent && hierarchy.IsBuildingScene()) {
        return;
    }
    // Injection is skipped under a parent that still awaits its own, but Wake runs either way.
    if (!parent || !hierarchy.AwaitsInjection(parent->GetGameObject())) {
        SceneManager::ContainerFor(root).InjectGameObject(root);
    }
    hierarchy.Wake(root);
}

} // namespace Engine::Detail
