#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value to build, change and write. Objects keep their members in order. To read data with errors that say
/// where the fault is, wrap it in a JsonReader.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value); ///< Written with the fewest digits that give the float back.
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json EmptyObject();

    /// Throws DataError, naming the source, the line and the column.
    static Json Parse(std::string_view text, std::string_view source);

    /// On one line.
    std::string ToText() const;

    /// Indented, one member per line.
    std::string ToPrettyText() const;

    /// Null unless it holds a T: bool, int64_t, double, std::string, Array or Members.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&_value);
    }

    bool IsNull() const { return _value.index() == 0; }

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;

    /// Adds or replaces a member; whatever is not an object becomes one first.
    Json& Set(std::string_view key, Json value);

    /// Appends an item; whatever is not an array becomes one first.
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

} // namespace Engine
