#pragma once

#include "Engine/Scene/ComponentClass.h"
#include "Engine/Scene/ComponentLookups.h"
#include "Engine/Scene/LayerMask.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Collider;
class Transform;
struct Collision;

namespace Detail {
struct TemplateData;
}

/// Which list a top-level object, and so all below it, belongs to.
enum class Residence { Scene, Persistent, Prototype };

/// A thing in a scene: a name, a transform and components. The scene owns it; everyone else holds a Ref.
class GameObject final : public Object, public ComponentLookups<GameObject> {
public:
    /// An empty, active object. While a scene or template is being built, it wakes when the building is done.
    static GameObject& Create(std::string name, Ref<Transform> parent = nullptr);

    /// At its parent's origin, on its parent's layer, and with the same kind of transform.
    GameObject& CreateChild(std::string name);

    /// On a finished object the component is injected at once, and on an active one it wakes inside this call. To set
    /// fields before that, add it in a Template's builder.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto* const component = new T(std::forward<Args>(args)...);
        Attach(component, Detail::ComponentClass::Of<T>());
        return *component;
    }

    /// Makes the transform a T, unless it is one. Only for an object that has no children or other components yet.
    template <class T>
    T& UseTransform() {
        if (const Ref<T> existing = GetComponent<T>()) {
            return *existing;
        }
        auto* const transform = new T();
        ReplaceTransform(transform, Detail::ComponentClass::Of<T>());
        return *transform;
    }

    Transform& GetTransform() const { return *_transform; }
    const GameObject& GetGameObject() const { return *this; }

    /// In the order they were added; the first is the transform.
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top down, joined by "/".
    std::string Path() const;

    /// Never 0, and the same in every run with the same input.
    int InstanceId() const { return _instanceId; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// The first active object with this tag.
    static Ref<GameObject> FindWithTag(std::string_view tag);

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerRecursively(Layer layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Takes effect at once: wake, enable and disable hooks run inside this call, parents first.
    void SetActive(bool isActive);

    /// Destroys it and all below it at the end of the frame. Twice is harmless.
    void Destroy();

    /// Moves it to the top level, to outlive every scene.
    void MakePersistent();
    Residence GetResidence() const;

    /// A new object from the template this one was made from. Changes made since are not copied.
    GameObject& Clone(Ref<Transform> parent) const;

    /// For physics: whether any component here may want the contact hook, and its delivery while the object is active.
    bool Wants(Hook hook) const;
    void SendCollision(Hook hook, const Collision& collision);
    void SendTrigger(Hook hook, Collider& other);

    ~GameObject() override;

private:
    friend class Hierarchy;
    friend class Transform;
    friend struct Detail::TemplateData;

    GameObject(std::string name, int instanceId);

    /// These two take ownership.
    void Attach(Component* component, Detail::ComponentClass& componentClass);
    void ReplaceTransform(Transform* transform, Detail::ComponentClass& componentClass);

    /// Whether this or an object above it has the flag.
    bool HasInherited(bool GameObject::*flag) const;

    template <class... Args>
    void Send(Hook hook, void (Component::*method)(Args...), std::type_identity_t<Args>... args);

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    std::shared_ptr<const Detail::TemplateData> _template;
    int _instanceId;
    Layer _layer = Layer::Default;
    Residence _residence = Residence::Scene; ///< Meaningful at the top level only.
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDormant = false; ///< Still being built.
    bool _isEnding = false;  ///< Its destroy hooks are running.
};

} // namespace Engine
