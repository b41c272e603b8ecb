/*
 * Walks a parsed Json tree and turns its values into typed ones, throwing a DataError that names
 * the source and the path when something does not match. Each reader holds a pointer into the
 * tree, its path so far, and a share of the document that owns both tree and source. A child
 * therefore stays usable after its parent reader is gone. The ReadInto overloads do the
 * conversions behind As, mostly by way of Expect.
 */
#include "Engine/Core/JsonReader.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"

namespace Engine {

struct JsonReader::Document {
    Json root;
    std::string source;
};

// _value points into the document, so _document must stay declared before it and be initialised
// first.
JsonReader::JsonReader(Json document, std::string source)
    : _document(new Document{std::move(document), std::move(source)}), _value(&_document->root) {}

// Keeps only the address of value, which must therefore belong to the parent's document.
JsonReader::JsonReader(const JsonReader& parent, const Json& value, std::string path)
    : _document(parent._document), _value(&value), _path(std::move(path)) {}

JsonReader JsonReader::Load(std::string_view assetName) {
    return {Json::Parse(AssetFiles::Read(assetName), assetName), std::string(assetName)};
}

// Matches the stored kind exactly and converts nothing; a whole number is not accepted as a double
// here.
template <class T>
const T& JsonReader::Expect(std::string_view expected) const {
    const T* value = _value->TryGet<T>();
    if (value == nullptr) {
        FailExpecting(expected);
    }
    return *value;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    // Called only for its check; otherwise a key looked up in, say, an array would be reported as
    // missing.
    Expect<Json::Members>("an object");
    const Json* member = _value->Find(key);
    // The reader is built even for a missing member, so that the error carries the full path, such
    // as "islands[2].radius". It then borrows this object's value and never leaves the function.
    JsonReader reader(*this, member != nullptr ? *member : *_value,
                      fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key));
    if (member == nullptr) {
        reader.Fail("is missing");
    }
    return reader;
}

bool JsonReader::Has(std::string_view key) const {
    Expect<Json::Members>("an object");
    const Json* member = _value->Find(key);
    // Null counts as absent, so GetOr and Read fall back to the default, while operator[] still
    // accepts such a member.
    return member != nullptr && !member->IsNull();
}

std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> items;
    for (const Json& item : Expect<Json::Array>("an array")) {
        // The size before the push is the index of the item: the first gets "[0]".
        items.push_back({*this, item, fmt::format("{}[{}]", _path, items.size())});
    }
    return items;
}

std::vector<std::string> JsonReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Expect<Json::Members>("an object")) {
        keys.push_back(key);
    }
    return keys;
}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", _document->source, _path, _path.empty() ? "" : ": ", problem));
}

void JsonReader::FailExpecting(std::string_view expected) const {
    // Shows the value as JSON text, cut to 60 characters so that a large object cannot flood the
    // message.
    Fail(fmt::format("expected {}, found {:.60}", expected, _value->ToText()));
}

void JsonReader::ReadInto(bool& value) const {
    value = Expect<bool>("true or false");
}

void JsonReader::ReadInto(int& value) const {
    const auto wide = As<int64_t>();
    // 3000000000 is a valid int64_t but is refused here instead of wrapping.
    if (!std::in_range<int>(wide)) {
        FailExpecting("a whole number that fits 32 bits");
    }
    value = static_cast<int>(wide);
}

void JsonReader::ReadInto(int64_t& value) const {
    value = Expect<int64_t>("a whole number");
}

void JsonReader::ReadInto(float& value) const {
    value = static_cast<float>(As<double>());
    // A double such as 1e39 turns into infinity when narrowed.
    if (!std::isfinite(value)) {
        FailExpecting("a number that fits single precision");
    }
}

void JsonReader::ReadInto(double& value) const {
    // Parsing stores 3 as int64_t and 3.0 as double; both are accepted.
    const auto* whole = _value->TryGet<int64_t>();
    value = whole != nullptr ? static_cast<double>(*whole) : Expect<double>("a number");
}

void JsonReader::ReadInto(std::string& value) const {
    value = Expect<std::string>("a text");
}

void JsonReader::ReadInto(Vector2& value) const {
    // Items are converted before they are counted, so a wrong item is reported under its own
    // index.
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 2) {
        FailExpecting("two numbers");
    }
    value = {numbers[0], numbers[1]};
}

void JsonReader::ReadInto(Vector3& value) const {
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 3) {
        FailExpecting("three numbers");
    }
    value = {numbers[0], numbers[1], numbers[2]};
}

void JsonReader::ReadInto(Color& value) const {
    constexpr std::string_view expected = "a colour such as \"#1E90FF\"";
    const auto color = Color::Parse(Expect<std::string>(expected));
    if (!color) {
        FailExpecting(expected);
    }
    value = *color;
}

} // namespace Engine
