/*
 * Builds up an object's components, passes activation and destruction on to the per-run Hierarchy,
 * and delivers contact hooks. The components live in one vector with the transform at the front.
 * Attach and ReplaceTransform set a component's object and class before CatchUp, and whatever
 * depends on the tree, such as the path, residence and inherited flags, is found by climbing
 * through the transform's parent.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

GameObject::GameObject(std::string name, int instanceId) : _name(std::move(name)), _instanceId(instanceId) {}

GameObject::~GameObject() {
    // The last added goes first, so the transform at the front outlives the other components.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Ref<Transform> parent) {
    return PerRun<Hierarchy>().Create(std::move(name), parent.Get());
}

GameObject& GameObject::CreateChild(std::string name) {
    return Create(std::move(name), _transform);
}

void GameObject::Attach(Component* component, Detail::ComponentClass& componentClass) {
    _components.emplace_back(component);
    component->_object = this;
    component->_class = &componentClass;
    // An object that still awaits injection only stores the component here; catching up before
    // injection would wake it without its services.
    if (!PerRun<Hierarchy>().AwaitsInjection(*this)) {
        component->InjectFrom(SceneManager::ContainerFor(*this));
        component->CatchUp();
    }
}

void GameObject::ReplaceTransform(Transform* transform, Detail::ComponentClass& componentClass) {
    // Takes ownership before the check, so the throw frees the new transform. After the swap it
    // holds the old one, which therefore stays alive through TakePlaceOf and is freed on return.
    std::unique_ptr<Component> owned(transform);
    if (_components.size() > 1 || _transform->ChildCount() > 0) {
        throw std::logic_error("The transform of '" + Path() + "' must be chosen before anything is added to it");
    }
    transform->_object = this;
    transform->_class = &componentClass;
    // The queues hold plain pointers, which would dangle once the old transform is freed.
    PerRun<Hierarchy>().RemoveFromQueues(*_transform);
    _components.front().swap(owned);
    transform->TakePlaceOf(*std::exchange(_transform, transform));
    transform->CatchUp();
}

std::string GameObject::Path() const {
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->GetGameObject().Path() + "/" + _name : _name;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    for (const Ref<Transform>& transform : FindAllInScene<Transform>()) {
        if (transform->GetGameObject().CompareTag(tag)) {
            return transform->GetGameObject();
        }
    }
    return nullptr;
}

void GameObject::SetLayer(Layer layer) {
    // The exchange answers the old layer, so setting the same layer again tells no one.
    if (std::exchange(_layer, layer) != layer) {
        _transform->TellWatchers();
    }
}

void GameObject::SetLayerRecursively(Layer layer) {
    SetLayer(layer);
    for (const Transform* child : _transform->Children()) {
        child->GetGameObject().SetLayerRecursively(layer);
    }
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        PerRun<Hierarchy>().RefreshActivation(*this);
    }
}

void GameObject::Destroy() {
    PerRun<Hierarchy>().DestroyLater(*this);
}

void GameObject::MakePersistent() {
    // Residence is read from the root and MoveRoot edits the lists of roots, so the object must
    // reach the top level first.
    _transform->SetParent(nullptr);
    PerRun<Hierarchy>().MoveRoot(*this, Residence::Persistent);
}

Residence GameObject::GetResidence() const {
    return _transform->Root().GetGameObject()._residence;
}

GameObject& GameObject::Clone(Ref<Transform> parent) const {
    if (_template == nullptr) {
        throw std::logic_error("'" + Path() + "' was not made from a template, so it cannot be cloned");
    }
    GameObject& copy = *_template->BuildDormant(parent.Get()).root;
    Detail::TemplateData::Finish(copy);
    return copy;
}

bool GameObject::HasInherited(bool GameObject::*flag) const {
    const Ref<Transform> parent = _transform->Parent();
    return this->*flag || (parent && parent->GetGameObject().HasInherited(flag));
}

bool GameObject::Wants(Hook hook) const {
    return std::ranges::any_of(_components, [hook](const auto& component) { return component->_class->Has(hook); });
}

template <class... Args>
void GameObject::Send(Hook hook, void (Component::*method)(Args...), std::type_identity_t<Args>... args) {
    // The count is taken up front, so a component added by a hook misses this event, and indexing
    // survives the vector growing. The active flag is read again before each component: if the
    // first of three deactivates the object, the other two get nothing.
    for (size_t index = 0, count = _components.size(); index < count && _isActiveInHierarchy; ++index) {
        Component& component = *_components[index];
        if (component._class->Has(hook) && component._stage == Component::Stage::Awake) {
            component.Guard([&] { (component.*method)(args...); });
        }
    }
}

void GameObject::SendCollision(Hook hook, const Collision& collision) {
    const auto stayOrExit = hook == Hook::CollisionStay ? &Component::OnCollisionStay : &Component::OnCollisionExit;
    Send(hook, hook == Hook::CollisionEnter ? &Component::OnCollisionEnter : stayOrExit, collision);
}

void GameObject::SendTrigger(Hook hook, Collider& other) {
    const auto stayOrExit = hook == Hook::TriggerStay ? &Component::OnTriggerStay : &Component::OnTriggerExit;
    Send(hook, hook == Hook::TriggerEnter ? &Component::OnTriggerEnter : stayOrExit, other);
}

} // namespace Engine
