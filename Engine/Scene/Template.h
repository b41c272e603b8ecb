#pragma once

#include "Engine/Scene/Transform.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
namespace Detail {

struct TemplateData : std::enable_shared_from_this<TemplateData> {
    struct Built {
        GameObject* root;
        Component* main;
    };

    std::string name;
    std::function<Component&(GameObject&)> build;
    mutable Ref<Component> prototype;

    Built BuildDormant(Transform* parent) const;
    Component& Instantiate(Transform* parent) const;
    Component& Prototype() const;

    /// Injects and wakes a built object, unless it is part of something larger that is still being built.
    static void Finish(GameObject& root);
};

} // namespace Detail

/// A recipe for an object whose main component is a T: `Template<Buoy>("Buoy", BuildBuoy)`, where the builder is
/// `Buoy& BuildBuoy(GameObject&)`. It runs on a dormant object, so nothing is injected or wakes until it returns.
/// Templates are cheap to copy, and copies are equal. T may be only declared wherever one is just held.
template <class T>
class Template {
public:
    Template() = default;

    template <class Builder>
    Template(std::string name, Builder builder) {
        auto data = std::make_shared<Detail::TemplateData>();
        data->name = std::move(name);
        data->build = [builder](GameObject& object) -> Component& { return static_cast<T&>(builder(object)); };
        _data = std::move(data);
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Template(const Template<U>& other) : _data(other._data) {}

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return Data().name; }

    /// Builds a new object at its parent's origin, injects it from the current container, and wakes it.
    T& Instantiate(Ref<Transform> parent = nullptr) const { return static_cast<T&>(Data().Instantiate(parent.Get())); }

    /// One instance that never wakes and is in no scene, for reading what the builder authors.
    const T& Prototype() const { return static_cast<const T&>(Data().Prototype()); }

private:
    template <class>
    friend class Template;
    friend class Container;

    const Detail::TemplateData& Data() const {
        if (_data == nullptr) {
            throw std::logic_error("Used a Template<" + std::string(TypeKeyOf<T>->ShortName()) + "> that is not set");
        }
        return *_data;
    }

    T& BuildDormant(Transform* parent) const { return static_cast<T&>(*Data().BuildDormant(parent).main); }

    std::shared_ptr<const Detail::TemplateData> _data;
};

/// Makes one object from a builder `T&(GameObject&)`, as a Template would.
template <class Builder>
auto& Instantiate(std::string name, Builder builder, Ref<Transform> parent = nullptr) {
    using Main = std::remove_reference_t<std::invoke_result_t<Builder&, GameObject&>>;
    return Template<Main>(std::move(name), std::move(builder)).Instantiate(parent);
}

} // namespace Engine
