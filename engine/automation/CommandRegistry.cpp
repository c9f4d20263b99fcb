/*
 * Keeps the automation commands in a map from name to help text and handler, and supplies the
 * readers with which handlers take typed arguments from a request. A reader throws CommandError
 * for an argument that is missing or of the wrong type or range, so the handler code after it can
 * use the value without further checks. Because the map is ordered, the help list comes out sorted
 * by name.
 */
#include "engine/automation/CommandRegistry.h"

#include <cmath>

namespace kw::automation {

void CommandRegistry::Add(std::string name, std::string help, CommandHandler handler) {
  commands_[std::move(name)] = Entry{std::move(help), std::move(handler)};
}

const CommandHandler* CommandRegistry::Find(const std::string& name) const {
  auto it = commands_.find(name);
  // The pointer leads into the map, where adding other commands does not move it.
  return it == commands_.end() ? nullptr : &it->second.handler;
}

std::vector<std::pair<std::string, std::string>> CommandRegistry::Help() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [name, entry] : commands_) out.emplace_back(name, entry.help);
  return out;
}

// The reference points into the request, which has to outlive it.
const nlohmann::json& Arg(const nlohmann::json& request, const char* name) {
  auto it = request.find(name);
  if (it == request.end()) throw CommandError(std::string("missing \"") + name + "\"");
  return *it;
}

std::string StringArg(const nlohmann::json& request, const char* name) {
  const auto& v = Arg(request, name);
  if (!v.is_string()) throw CommandError(std::string("\"") + name + "\" must be a string");
  return v.get<std::string>();
}

long long IntArg(const nlohmann::json& request, const char* name, long long fallback, long long min,
                 long long max) {
  auto it = request.find(name);
  // The fallback is returned as it is, without the range check.
  if (it == request.end()) return fallback;
  if (!it->is_number_integer())
    throw CommandError(std::string("\"") + name + "\" must be a whole number");
  // An unsigned number above the signed range would wrap to a negative one if read as signed.
  const bool beyond = it->is_number_unsigned() &&
                      it->get<unsigned long long>() > static_cast<unsigned long long>(max);
  const long long v = beyond ? max : it->get<long long>();
  if (beyond || v < min || v > max)
    throw CommandError(std::string("\"") + name + "\" must be from " + std::to_string(min) +
                       " to " + std::to_string(max));
  return v;
}

double NumberArg(const nlohmann::json& request, const char* name) {
  const auto& v = Arg(request, name);
  if (!v.is_number() || !std::isfinite(v.get<double>()))
    throw CommandError(std::string("\"") + name + "\" must be a number");
  return v.get<double>();
}

double NumberArg(const nlohmann::json& request, const char* name, double fallback) {
  // Only a missing argument takes the fallback; one present with a wrong type still throws.
  return request.contains(name) ? NumberArg(request, name) : fallback;
}

}  // namespace kw::automation
