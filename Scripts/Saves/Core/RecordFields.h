#pragma once

#include "Engine/Core/JsonReader.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Saves {

/// Lets a save record, or an entry of one, name its stored members once for both writing and reading:
///
///     void DeclareFields(RecordFields& fields) { fields("GUID", guid)("level", level); }
///
/// A member is a bool, int, int64_t, float, std::string, an enum (stored as its number), an entry that declares its own
/// fields, or a std::vector or std::shared_ptr of one of these. The names are in players' saves and must never change.
class RecordFields {
public:
    template <class Record>
    static Engine::Json Write(Record& record) {
        RecordFields fields(Pass::Write, nullptr);
        DeclareFieldsOf(record, fields);
        return std::move(fields._written);
    }

    /// Overwrites the members that the JSON holds. If any of them is of the wrong kind, it throws a DataError and
    /// changes nothing.
    template <class Record>
    static void Read(const Engine::JsonReader& json, Record& record) {
        Check(json, record);
        Visit(Pass::Read, json, record);
    }

    /// Throws if Read would.
    template <class Record>
    static void Check(const Engine::JsonReader& json, Record& record) {
        Visit(Pass::Check, json, record);
    }

    template <class T>
    RecordFields& operator()(std::string_view name, T& member) {
        if (_pass == Pass::Write) {
            _written.Set(name, Encode(member));
        } else if (_source->Has(name)) {
            T value{};
            Decode((*_source)[name], value);
            if (_pass == Pass::Read) {
                member = std::move(value);
            }
        }
        return *this;
    }

private:
    enum class Pass { Write, Check, Read };

    template <class T>
    static constexpr bool IsScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

    RecordFields(Pass pass, const Engine::JsonReader* source) : _pass(pass), _source(source) {}

    template <class Record>
    static void Visit(Pass pass, const Engine::JsonReader& json, Record& record) {
        if (json.Value().TryGet<Engine::Json::Members>() == nullptr) {
            json.Fail("expected an object");
        }
        RecordFields fields(pass, &json);
        DeclareFieldsOf(record, fields);
    }

    /// A type that knows nothing of saves can be given a free `DeclareFields(T&, RecordFields&)` in this namespace.
    template <class T>
    static void DeclareFieldsOf(T& entry, RecordFields& fields) {
        if constexpr (requires { entry.DeclareFields(fields); }) {
            entry.DeclareFields(fields);
        } else {
            DeclareFields(entry, fields);
        }
    }

    template <class T>
    static Engine::Json Encode(T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (IsScalar<T>) {
            return value;
        } else {
            return Write(value);
        }
    }

    template <class T>
    static Engine::Json Encode(std::shared_ptr<T>& entry) {
        return entry ? Encode(*entry) : Engine::Json::EmptyObject();
    }

    template <class T>
    static Engine::Json Encode(std::vector<T>& list) {
        Engine::Json::Array items;
        items.reserve(list.size());
        for (T& item : list) {
            items.push_back(Encode(item));
        }
        return items;
    }

    template <class T>
    static void Decode(const Engine::JsonReader& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(json.As<int>());
        } else if constexpr (IsScalar<T>) {
            value = json.As<T>();
        } else {
            Visit(Pass::Read, json, value);
        }
    }

    template <class T>
    static void Decode(const Engine::JsonReader& json, std::shared_ptr<T>& entry) {
        entry = std::make_shared<T>();
        Decode(json, *entry);
    }

    template <class T>
    static void Decode(const Engine::JsonReader& json, std::vector<T>& list) {
        for (const Engine::JsonReader& item : json.Items()) {
            Decode(item, list.emplace_back());
        }
    }

    Pass _pass;
    const Engine::JsonReader* _source;
    Engine::Json _written = Engine::Json::EmptyObject();
};

} // namespace Corvane::Saves
