#pragma once
// The automation commands by name. Each layer that wants commands of its own (the UI, the
// services, the bot) adds them to the registry the app builds; a command is a handler that reads
// its arguments from the request object and returns the fields of its answer.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw::automation {

class CommandContext;

// Thrown by a handler to answer {"ok":false,"error":message}.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using CommandHandler = std::function<nlohmann::json(CommandContext&, const nlohmann::json& request)>;

class CommandRegistry {
 public:
  // Adds or replaces a command; `help` is one line shown by the "help" command.
  void Add(std::string name, std::string help, CommandHandler handler);
  const CommandHandler* Find(const std::string& name) const;
  std::vector<std::pair<std::string, std::string>> Help() const;  // (name, help), by name

 private:
  struct Entry {
    std::string help;
    CommandHandler handler;
  };
  std::map<std::string, Entry> commands_;
};

// Argument readers that answer a clear error for a missing or mistyped argument.
const nlohmann::json& Arg(const nlohmann::json& request, const char* name);
std::string StringArg(const nlohmann::json& request, const char* name);
long long IntArg(const nlohmann::json& request, const char* name, long long fallback, long long min,
                 long long max);
double NumberArg(const nlohmann::json& request, const char* name);
double NumberArg(const nlohmann::json& request, const char* name, double fallback);

}  // namespace kw::automation
