#include "bot/BotFinger.h"

#include "platform/ServiceCommands.h"

using nlohmann::json;

namespace {
kw::automation::CommandRegistry BotCommands() {
  kw::automation::CommandRegistry registry = kw::automation::MakeDefaultCommands();
  AddServiceCommands(registry);
  return registry;
}
}  // namespace

BotFinger::BotFinger(kw::World& world)
    : registry_(BotCommands()), session_(world, registry_) {}

json BotFinger::Do(const json& request) {
  json answer = session_.Handle(request);
  Track(answer);
  return answer;
}

json BotFinger::Must(const json& request) {
  json answer = Do(request);
  if (!answer.value("ok", false))
    throw BotCommandError(request.dump() + " answered: " + answer.value("error", "no reason"));
  return answer;
}

void BotFinger::Track(const json& answer) {
  if (auto t = answer.find("time"); t != answer.end() && t->is_number()) gameTime_ = t->get<double>();
  if (auto f = answer.find("frame"); f != answer.end() && f->is_number_integer())
    frame_ = f->get<long long>();
  if (auto q = answer.find("quit"); q != answer.end() && q->is_boolean()) quit_ = q->get<bool>();
}

void BotFinger::ReadClock() { Do({{"cmd", "timeScale"}}); }

void BotFinger::Frames(int n) {
  if (n > 0) Must({{"cmd", "step"}, {"frames", n}});
}

bool BotFinger::WaitSeconds(double gameSeconds) {
  // Bounded, so a paused game (time scale 0) gives the turn back instead of spinning here.
  const int maxFrames = static_cast<int>(gameSeconds * 60.0 * 8.0) + 2;
  return Do({{"cmd", "wait"}, {"seconds", gameSeconds}, {"maxFrames", maxFrames}}).value("ok", false);
}

int BotFinger::Scene() { return Must({{"cmd", "scene"}}).value("index", -1); }

bool BotFinger::Exists(const std::string& path) {
  return Must({{"cmd", "find"}, {"path", path}}).value("count", 0) > 0;
}

bool BotFinger::Active(const std::string& path) {
  json answer = Must({{"cmd", "find"}, {"path", path}});
  const json& objects = answer["objects"];
  return !objects.empty() && objects[0].value("activeInHierarchy", false);
}

std::optional<json> BotFinger::Field(const std::string& path, const std::string& field) {
  json answer = Do({{"cmd", "get"}, {"path", path}, {"field", field}});
  if (!answer.value("ok", false)) return std::nullopt;
  return answer["value"];
}

std::string BotFinger::Text(const std::string& path) {
  auto v = Field(path, "text");
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::string BotFinger::Sprite(const std::string& path) {
  auto v = Field(path, "sprite");
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

double BotFinger::Fill(const std::string& path) {
  auto v = Field(path, "fill");
  return v && v->is_number() ? v->get<double>() : 0.0;
}

bool BotFinger::Interactable(const std::string& path) {
  auto v = Field(path, "interactable");
  return v && v->is_boolean() && v->get<bool>();
}

std::optional<BotRect> BotFinger::ScreenRect(const std::string& path) {
  auto v = Field(path, "screenRect");
  if (!v || !v->is_array() || v->size() != 4) return std::nullopt;
  return BotRect{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                 (*v)[3].get<float>()};
}

std::string BotFinger::Tap(const std::string& path) {
  json answer = Do({{"cmd", "click"}, {"path", path}});
  ReadClock();
  return answer.value("ok", false) ? std::string() : answer.value("error", "refused");
}

std::string BotFinger::PointerAt(const char* action, BotPoint p, int frames) {
  json answer = Must({{"cmd", "pointer"}, {"action", action}, {"x", p.x}, {"y", p.y}, {"frames", frames}});
  ReadClock();
  const json& under = answer["under"];
  return under.is_string() ? under.get<std::string>() : std::string();
}

std::string BotFinger::Down(BotPoint p, int frames) { return PointerAt("down", p, frames); }
std::string BotFinger::Move(BotPoint p, int frames) { return PointerAt("move", p, frames); }
std::string BotFinger::Up(BotPoint p, int frames) { return PointerAt("up", p, frames); }

std::optional<int> BotFinger::PrefInt(const std::string& key) {
  json answer = Must({{"cmd", "prefs"}, {"key", key}});
  if (answer.value("absent", true)) return std::nullopt;
  const json& v = answer["value"];
  return v.is_number() ? std::optional<int>(v.get<int>()) : std::nullopt;
}

std::size_t BotFinger::LogMark() {
  // A read from the end gives the mark without copying old lines.
  json answer = Must({{"cmd", "log"}, {"since", 1LL << 60}});
  return answer.value("mark", std::size_t{0});
}

json BotFinger::LogSince(std::size_t mark) {
  return Must({{"cmd", "log"}, {"since", mark}})["lines"];
}

json BotFinger::Ad() {
  json answer = Do({{"cmd", "ad"}});
  if (!answer.value("ok", false)) return json{{"onScreen", false}};
  return answer;
}

bool BotFinger::CloseAd() {
  return Do({{"cmd", "adClose"}}).value("ok", false);
}

std::string BotFinger::Toast() {
  json answer = Do({{"cmd", "toast"}});
  return answer.value("ok", false) && answer.value("showing", false) ? answer.value("text", "") : std::string();
}
