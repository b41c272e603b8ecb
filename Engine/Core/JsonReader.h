#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A place in a JSON document. Whatever is missing or of the wrong kind throws a DataError such as
/// `Maps/Map_1.json: islands[2].radius: expected a number, found "wide"`.
class JsonReader {
public:
    JsonReader(Json document, std::string source);

    /// Opens an asset, such as "Data/GameSettings.json".
    static JsonReader Load(std::string_view assetName);

    /// A member that must be there.
    JsonReader operator[](std::string_view key) const;

    /// Whether this object has the member, with a value other than null.
    bool Has(std::string_view key) const;

    /// The items of this array.
    std::vector<JsonReader> Items() const;

    /// The items of a member that may be absent.
    std::vector<JsonReader> OptionalItems(std::string_view key) const {
        return Has(key) ? (*this)[key].Items() : std::vector<JsonReader>();
    }

    /// The names of this object's members, in order.
    std::vector<std::string> Keys() const;

    /// T is bool, int, int64_t, float, double, std::string, Vector2 or Vector3 (arrays of numbers), Color
    /// ("#RRGGBB" or "#RRGGBBAA"), an enum (its name), a std::vector of one of these, or an OrderedMap from an enum to
    /// one (an object).
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    /// Overwrites the field if the member is there, and otherwise leaves it at its default.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (Has(key)) {
            field = Get<T>(key);
        }
    }

    /// Throws a DataError about this place.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Value() const { return *_value; }

private:
    struct Document;

    JsonReader(const JsonReader& parent, const Json& value, std::string path);

    [[noreturn]] void FailExpecting(std::string_view expected) const;

    template <class T>
    const T& Expect(std::string_view expected) const;

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vector2& value) const;
    void ReadInto(Vector3& value) const;
    void ReadInto(Color& value) const;

    template <ScopedEnum E>
    void ReadInto(E& value) const {
        const auto* name = _value->TryGet<std::string>();
        const auto parsed = name != nullptr ? ParseEnum<E>(*name) : std::nullopt;
        if (!parsed) {
            FailExpecting("one of " + EnumNameList<E>());
        }
        value = *parsed;
    }

    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const JsonReader& item : Items()) {
            values.push_back(item.As<T>());
        }
    }

    template <ScopedEnum E, class T>
    void ReadInto(OrderedMap<E, T>& values) const {
        for (const std::string& name : Keys()) {
            const std::optional<E> key = ParseEnum<E>(name);
            if (!key) {
                (*this)[name].Fail("expected this name to be one of " + EnumNameList<E>());
            }
            values[*key] = Get<T>(name);
        }
    }

    std::shared_ptr<const Document> _document;
    const Json* _value;
    std::string _path;
};

} // namespace Engine
