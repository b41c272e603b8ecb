#include "Engine/Core/Json.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper nesting than this is no data of ours, and would exhaust the stack.
constexpr int MaxDepth = 64;

// Calls itself for each level of nesting, so the stack it needs is bounded by the depth limit that
// Parse enforces first.
Json FromDocument(const Document& document) {
    switch (document.type()) {
    case Document::value_t::boolean:
        return document.get<bool>();
    case Document::value_t::number_integer:
        return document.get<int64_t>();
    case Document::value_t::number_unsigned:
        // The library reports whole numbers without a minus sign as unsigned. One above the
        // int64_t range, such as 9223372036854775808, becomes a double and may lose its last
        // digits.
        return std::in_range<int64_t>(document.get<uint64_t>()) ? Json(document.get<int64_t>())
                                                                : Json(document.get<double>());
    case Document::value_t::number_float:
        return document.get<double>();
    case Document::value_t::string:
        return document.get<std::string>();
    case Document::value_t::array: {
        Json::Array items;
        for (const Document& item : document) {
            items.push_back(FromDocument(item));
        }
        return items;
    }
    case Document::value_t::object: {
        Json::Members members;
        for (const auto& member : document.items()) {
            members.emplace_back(member.key(), FromDocument(member.value()));
        }
        return members;
    }
    default:
        return {};
    }
}

Document ToDocument(const Json& json) {
    Document document;
    if (const auto* flag = json.TryGet<bool>()) {
        document = *flag;
    } else if (const auto* integer = json.TryGet<int64_t>()) {
        document = *integer;
    } else if (const auto* number = json.TryGet<double>()) {
        document = *number;
    } else if (const auto* text = json.TryGet<std::string>()) {
        document = *text;
    } else if (const auto* items = json.TryGet<Json::Array>()) {
        // Set before the loop so that an empty array is written as [] and not as null; objects
        // need the same below.
        document = Document::array();
        for (const Json& item : *items) {
            document.push_back(ToDocument(item));
        }
    } else if (const auto* members = json.TryGet<Json::Members>()) {
        document = Document::object();
        for (const auto& [key, value] : *members) {
            // If a key occurs twice in the members, the later value wins but stays at the first
            // one's place.
            document[key] = ToDocument(value);
        }
    }
    return document;
}

std::string Write(const Json& json, int indent) {
    // Invalid UTF-8 is written as the replacement character, where the library's default would
    // throw.
    return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
// Goes through the shortest text: 0.1f becomes "0.1" and then the double 0.1, where plain widening
// would give 0.10000000149.
Json::Json(float value) : _value(Strings::ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value means it is complete before the old content goes, so a value can be
// assigned from one of its own members.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::EmptyObject() {
    return Members();
}

Json Json::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) {
            throw DataError(fmt::format("{}: nested deeper than {} levels", source, MaxDepth));
        }
        // True keeps the element just parsed; false would drop it from the document.
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

std::string Json::ToText() const {
    return Write(*this, -1);
}

std::string Json::ToPrettyText() const {
    return Write(*this, 4);
}

// The pointer leads into this value's own storage, so adding a member or assigning to this value
// can leave it dangling.
const Json* Json::Find(std::string_view key) const {
    if (const auto* members = TryGet<Members>()) {
        for (const auto& [name, value] : *members) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

Json& Json::Set(std::string_view key, Json value) {
    // Any other kind of content, null included, is discarded here.
    auto& members = TryGet<Members>() != nullptr ? std::get<Members>(_value) : _value.emplace<Members>();
    const auto existing = std::ranges::find(members, key, &Members::value_type::first);
    if (existing != members.end()) {
        // A replaced member keeps its place in the order; a new one goes to the end.
        existing->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Push(Json item) {
    auto& items = TryGet<Array>() != nullptr ? std::get<Array>(_value) : _value.emplace<Array>();
    items.push_back(std::move(item));
    return *this;
}

// Kind and order count: the whole number 1 differs from the double 1.0, and the same members in
// another order are unequal.
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

} // namespace Engine
