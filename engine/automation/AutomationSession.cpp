#include "engine/automation/AutomationSession.h"

#include <exception>
#include <istream>
#include <ostream>

#include "engine_api/Application.h"
#include "engine_api/World.h"

namespace kw::automation {

bool CommandContext::StepFrame() {
  if (Application::quitRequested()) return false;
  world_.MakeCurrent();
  if (beforeFrame) beforeFrame();
  world_.Frame();
  return true;
}

long long CommandContext::StepFrames(long long n) {
  long long ran = 0;
  while (ran < n && StepFrame()) ++ran;
  return ran;
}

bool CommandContext::StepUntil(const std::function<bool()>& done, long long maxFrames,
                               long long* ran) {
  long long count = 0;
  bool held = done();
  while (!held && count < maxFrames && StepFrame()) {
    ++count;
    held = done();
  }
  if (ran) *ran = count;
  return held;
}

AutomationSession::AutomationSession(World& world, const CommandRegistry& commands)
    : world_(world), commands_(commands), context_(world, commands) {}

namespace {
// The answer echoes "id" and "cmd"; an echo must stay small and flat, or a hostile line (an id of
// 100,000 nested brackets, a megabyte of name) would make the answer itself the problem.
constexpr std::size_t kMaxEcho = 256;

bool EchoableId(const nlohmann::json& id) {
  if (id.is_number()) return true;
  return id.is_string() && id.get_ref<const std::string&>().size() <= kMaxEcho;
}
}  // namespace

std::string Shortened(std::string_view text, std::size_t max) {
  if (text.size() <= max) return std::string(text);
  // Cut on a character boundary, so the shortened text stays valid UTF-8.
  std::size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

nlohmann::json AutomationSession::Handle(const nlohmann::json& request) {
  nlohmann::json answer;
  if (!request.is_object()) return {{"ok", false}, {"error", "a command is a JSON object"}};
  if (auto id = request.find("id"); id != request.end()) {
    if (!EchoableId(*id)) {
      answer["ok"] = false;
      answer["error"] = "\"id\" must be a number or a string of at most " +
                        std::to_string(kMaxEcho) + " bytes";
      return answer;
    }
    answer["id"] = *id;
  }
  auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string()) {
    answer["ok"] = false;
    answer["error"] = "missing \"cmd\" (a command name)";
    return answer;
  }
  const std::string& name = cmd->get_ref<const std::string&>();
  const CommandHandler* handler = commands_.Find(name);
  if (!handler) {
    answer["cmd"] = Shortened(name, kMaxEcho);
    answer["ok"] = false;
    answer["error"] = "unknown command \"" + Shortened(name, kMaxEcho) + "\" (\"help\" lists them)";
    return answer;
  }
  answer["cmd"] = name;
  world_.MakeCurrent();
  try {
    nlohmann::json fields = (*handler)(context_, request);
    answer["ok"] = true;
    if (fields.is_object())
      for (auto& [k, v] : fields.items()) answer[k] = v;
  } catch (const std::exception& e) {
    answer["ok"] = false;
    answer["error"] = Shortened(e.what(), 16 * kMaxEcho);
  } catch (...) {
    answer["ok"] = false;
    answer["error"] = "the command failed";
  }
  return answer;
}

namespace {
// The answer to one line, or null for a skipped line.
nlohmann::json AnswerLine(AutomationSession& session, std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || line[first] == '#') return nullptr;
  nlohmann::json request;
  try {
    request = nlohmann::json::parse(line);
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number beyond a double's range (1e309) is an error of its own kind.
    return {{"ok", false}, {"error", "not valid JSON: " + Shortened(e.what(), kMaxEcho)}};
  }
  return session.Handle(request);
}

// Invalid UTF-8 in a string (an object's name, a log line) must not throw while answering.
std::string Dump(const nlohmann::json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string AutomationSession::HandleLine(std::string_view line) {
  nlohmann::json answer = AnswerLine(*this, line);
  return answer.is_null() ? std::string() : Dump(answer);
}

int AutomationSession::Run(std::istream& in, std::ostream& out) {
  int failures = 0;
  std::string line;
  while (!context_.endSession && std::getline(in, line)) {
    nlohmann::json answer = AnswerLine(*this, line);
    if (answer.is_null()) continue;
    if (!answer.value("ok", false)) ++failures;
    out << Dump(answer) << '\n';
    out.flush();
  }
  return failures;
}

CommandRegistry MakeDefaultCommands() {
  CommandRegistry registry;
  AddBuiltinCommands(registry);
  return registry;
}

}  // namespace kw::automation
