#pragma once
// Reading the window's look tables (assets/looks/*.json): the file's text, and the colours and
// flags their entries carry. Every failure is a message that starts with the file and names the
// entry and field ("sprites.json: sprites.Coin.badge: ..."), so a damaged table says where.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine_api/Math.h"

namespace kw::desktop::look_file {

// The whole text of `path`, or nothing (with `error` set) when it cannot be read.
std::optional<std::string> ReadText(const std::string& path, std::string& error);

// A colour written "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColour(const nlohmann::json& value);

// The object `field` at the top of `doc` whose members are the table's entries.
const nlohmann::json* EntriesOf(const nlohmann::json& doc, const char* field);

}  // namespace kw::desktop::look_file
