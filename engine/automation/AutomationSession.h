#pragma once
// Drives a world from JSON lines: each line is one command object ({"cmd":"step","frames":10}),
// each answer one JSON line ({"ok":true,...} or {"ok":false,"error":"..."}). Errors are answers,
// never a crash. Blank lines and lines starting with '#' are skipped, so scripts can carry notes.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/automation/CommandRegistry.h"

namespace kw {
class World;
}

namespace kw::automation {

// What a command handler works with.
class CommandContext {
 public:
  CommandContext(World& world, const CommandRegistry& commands)
      : world_(world), commands_(commands) {}
  World& world() { return world_; }
  const CommandRegistry& commands() const { return commands_; }

  // Runs one frame; false (and nothing run) once the game has asked to quit.
  bool StepFrame();
  // Runs up to n frames; returns how many ran.
  long long StepFrames(long long n);
  // Runs frames until `done` holds (checked before each frame) or maxFrames ran; true if it held.
  bool StepUntil(const std::function<bool()>& done, long long maxFrames, long long* ran = nullptr);

  // The log line count at the last "log" answer, for "lines since the last look".
  std::size_t logMark = 0;
  // Runs before each frame a command runs, where other hands than the automation finger feed
  // their input (the bot playing with the keyboard or a gamepad through the window's input layer).
  std::function<void()> beforeFrame;
  // Set by "quit": the session answers, then ends.
  bool endSession = false;

 private:
  World& world_;
  const CommandRegistry& commands_;
};

class AutomationSession {
 public:
  AutomationSession(World& world, const CommandRegistry& commands);

  // Answers one command object.
  nlohmann::json Handle(const nlohmann::json& request);
  // Answers one line of text; empty for a skipped line (blank or comment).
  std::string HandleLine(std::string_view line);
  // Reads lines until the end of input or "quit", writing one answer line per command (flushed
  // at once, so a driver on a pipe can wait for each). Returns the number of failed commands.
  int Run(std::istream& in, std::ostream& out);
  bool ended() const { return context_.endSession; }
  CommandContext& context() { return context_; }

 private:
  World& world_;
  const CommandRegistry& commands_;
  CommandContext context_;
};

// The built-in commands: step, wait, waitReal, waitFor, scene, find, get, click, pointer, prefs,
// setPrefs, deletePrefs, timeScale, log, quit, help.
void AddBuiltinCommands(CommandRegistry& registry);
// `text` cut to at most `max` bytes (on a UTF-8 boundary) with its full length added, for
// answers and messages that quote outside input.
std::string Shortened(std::string_view text, std::size_t max);
// A registry holding the built-in commands.
CommandRegistry MakeDefaultCommands();

}  // namespace kw::automation
