#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading plain text, the same in every locale.
namespace Engine::Strings {

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// Changes only the letters A to Z.
std::string ToLowerAscii(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text, apart from white space around it, must be one finite number within the type's range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace Engine::Strings
