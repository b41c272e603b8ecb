#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// The device's small, lasting store of texts and numbers by key. A write is on disk when it returns, so there is
/// nothing to flush. Whatever cannot be read or written throws a std::runtime_error, and changes nothing.
class IPreferenceStore {
public:
    struct Absent {};
    using Value = std::variant<Absent, std::string, int, float>;

    struct Entry {
        std::string_view key;
        Value value;
    };

    virtual ~IPreferenceStore() = default;

    virtual Value Read(std::string_view key) const = 0;

    /// All of the entries or, even if the process is killed, none. An absent value deletes its entry.
    virtual void Write(std::initializer_list<Entry> entries) = 0;
    virtual void DeleteAll() = 0;

    /// T is std::string, int or float. An entry of another type counts as absent.
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        Value value = Read(key);
        return std::holds_alternative<T>(value) ? std::get<T>(std::move(value)) : fallback;
    }

    void Set(std::string_view key, Value value) { Write({{key, std::move(value)}}); }
};

} // namespace Platform
