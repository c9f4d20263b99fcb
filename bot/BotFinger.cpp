/*
 * Drives the game for the bot and reads back what its screen shows. Frequent operations make the
 * world current and call the engine's finger and lookup functions directly, while the rest go as
 * JSON requests through Do to the session. Apart from a wait that gives up, steps that may run
 * frames end by refreshing the cached time, frame number and quit flag, from the answer on the
 * JSON path and from the engine on the direct one. When other hands are set, taps, pointer moves
 * and ad closing go to them, and the reads stay the same.
 */
#include "bot/BotFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/FingerActions.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/Application.h"
#include "engine_api/GameObject.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "platform/ServiceCommands.h"

using nlohmann::json;

namespace {
kw::automation::CommandRegistry BotCommands() {
  kw::automation::CommandRegistry registry = kw::automation::MakeDefaultCommands();
  AddServiceCommands(registry);
  return registry;
}
}  // namespace

// The session is built from registry_, so registry_ has to stay declared before session_ in the
// class.
BotFinger::BotFinger(kw::World& world)
    : world_(world), registry_(BotCommands()), session_(world, registry_) {
  // The clock is the world's from the start: a bot called again on a world that has played for a
  // while times its first level from now, not from the world's first frame.
  Direct();
  TrackClock();
}

void BotFinger::SetHands(BotHands* hands) {
  hands_ = hands;
  // The callback holds the bare pointer, so the hands must live until they are replaced here. Null
  // installs an empty function, which also stops the old hands from being called.
  session_.context().beforeFrame = hands ? std::function<void()>([hands] { hands->BeforeFrame(); })
                                         : std::function<void()>();
}

// The bot's frequent commands skip the round trip through JSON: they call what the command
// handlers call (the same finger actions, the same object lookup, the same UI reads) and keep
// the clock as the command answers would have set it.
void BotFinger::Direct() { world_.MakeCurrent(); }

// These reads name no world, so callers run Direct first to make world_ the current one.
void BotFinger::TrackClock() {
  gameTime_ = kw::Time::time();
  frame_ = kw::Time::frameCount();
  quit_ = kw::Application::quitRequested();
}

kw::GameObject* BotFinger::Live(const std::string& path) {
  return kw::automation::FindByPath(world_, path);
}

template <class T>
T* BotFinger::UiPart(const std::string& path) {
  Direct();
  kw::GameObject* go = kw::automation::FindObjectAt(world_, path);
  // A missing object and a missing component both give null, which the readers below turn into an
  // empty, zero or false result.
  return go ? go->GetComponent<T>() : nullptr;
}

json BotFinger::Do(const json& request) {
  json answer = session_.Handle(request);
  // Refused answers are tracked too, before the caller looks at "ok".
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
  // A field that is absent or of another type leaves the cached value as it was.
  if (auto t = answer.find("time"); t != answer.end() && t->is_number()) gameTime_ = t->get<double>();
  if (auto f = answer.find("frame"); f != answer.end() && f->is_number_integer())
    frame_ = f->get<long long>();
  if (auto q = answer.find("quit"); q != answer.end() && q->is_boolean()) quit_ = q->get<bool>();
}

void BotFinger::ReadClock() {
  Direct();
  TrackClock();
}

void BotFinger::Frames(int n) {
  if (n <= 0) return;
  Direct();
  session_.context().StepFrames(n);
  TrackClock();
}

bool BotFinger::WaitSeconds(double gameSeconds) {
  // Bounded, so a paused game (time scale 0) gives the turn back instead of spinning here.
  const int maxFrames = static_cast<int>(gameSeconds * 60.0 * 8.0) + 2;
  // Written as a negation so that NaN is turned away along with negative times.
  if (!(gameSeconds >= 0)) return false;
  Direct();
  // The frame cap above is 480 frames per game second plus 2: a wait of 2 seconds gives up after
  // 962 frames. The small tolerance below keeps a rounding error in the sum from costing an extra
  // frame.
  const double until = kw::Time::time() + gameSeconds;
  const bool reached = session_.context().StepUntil(
      [&] { return kw::Time::time() >= until - 1e-9; }, maxFrames);
  // A wait cut short by a quit request still counts as true, so callers check quit() afterwards.
  // On false the cached clock keeps its value from before the wait.
  if (!reached && !kw::Application::quitRequested()) return false;  // answered as an error
  TrackClock();
  return true;
}

int BotFinger::Scene() {
  Direct();
  return kw::SceneManager::GetActiveSceneBuildIndex();
}

bool BotFinger::Exists(const std::string& path) {
  Direct();
  return Live(path) != nullptr;
}

bool BotFinger::Active(const std::string& path) {
  Direct();
  kw::GameObject* go = Live(path);
  return go && go->activeInHierarchy();
}

std::optional<json> BotFinger::Field(const std::string& path, const std::string& field) {
  json answer = Do({{"cmd", "get"}, {"path", path}, {"field", field}});
  if (!answer.value("ok", false)) return std::nullopt;
  return answer["value"];
}

std::string BotFinger::Text(const std::string& path) {
  auto* t = UiPart<kw::Text>(path);
  return t ? t->text : std::string();
}

std::string BotFinger::Sprite(const std::string& path) {
  auto* i = UiPart<kw::Image>(path);
  return i ? i->sprite : std::string();
}

double BotFinger::Fill(const std::string& path) {
  auto* i = UiPart<kw::Image>(path);
  if (!i) return 0.0;
  // Widening a float directly would show its rounding, as 0.3f becomes 0.300000012; the shortest
  // decimal gives 0.3, and NaN becomes 0 on the next line.
  const double fill = kw::automation::ShortestDecimal(i->fillAmount());
  return std::isnan(fill) ? 0.0 : fill;
}

bool BotFinger::Interactable(const std::string& path) {
  auto* s = UiPart<kw::Selectable>(path);
  return s && s->IsInteractable();
}

std::optional<BotRect> BotFinger::ScreenRect(const std::string& path) {
  auto* rt = UiPart<kw::RectTransform>(path);
  if (!rt) return std::nullopt;
  const kw::Rect r = rt->GetScreenRect();
  // A rectangle with one infinite or NaN number would give unusable tap points, so it counts as no
  // rectangle.
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
      !std::isfinite(r.height))
    return std::nullopt;
  return BotRect{r.x, r.y, r.width, r.height};
}

std::optional<std::array<double, 3>> BotFinger::Position(const std::string& path) {
  Direct();
  kw::GameObject* go = kw::automation::FindObjectAt(world_, path);
  if (!go) return std::nullopt;
  const kw::Vec3 p = go->transform().position();
  using kw::automation::ShortestDecimal;
  return std::array<double, 3>{ShortestDecimal(p.x), ShortestDecimal(p.y), ShortestDecimal(p.z)};
}

std::string BotFinger::Tap(const std::string& path) {
  Direct();
  std::string refusal;
  // An exception from either route becomes the refusal text, so a failed tap is an ordinary result
  // that the caller can retry. The clock is read on that path as well, since frames may have run
  // before the throw.
  try {
    if (hands_) {
      refusal = hands_->Press(session_.context(), path);
      TrackClock();
      return refusal;
    }
    kw::automation::Tap(session_.context(), kw::automation::ObjectAt(world_, path));
  } catch (const std::exception& e) {
    refusal = e.what();
  }
  TrackClock();
  return refusal;
}

void BotFinger::Press(kw::automation::PointerMove move, BotPoint p, int frames) {
  Direct();
  // A negative frame count becomes 0, and the upper bound keeps one call from running without end.
  if (hands_) hands_->Pointer(session_.context(), move, p, std::clamp(frames, 0, 1'000'000));
  else kw::automation::Pointer(session_.context(), move, {p.x, p.y}, std::clamp(frames, 0, 1'000'000));
  TrackClock();
}

std::string BotFinger::PointerAt(kw::automation::PointerMove move, BotPoint p, int frames) {
  Press(move, p, frames);
  // Looked up after the frames have run, so it names what is under the point then, not at the
  // moment of the touch.
  return kw::automation::PathUnder(world_, {p.x, p.y});
}

std::string BotFinger::Down(BotPoint p, int frames) {
  return PointerAt(kw::automation::PointerMove::Down, p, frames);
}
std::string BotFinger::Move(BotPoint p, int frames) {
  return PointerAt(kw::automation::PointerMove::Move, p, frames);
}
std::string BotFinger::Up(BotPoint p, int frames) {
  return PointerAt(kw::automation::PointerMove::Up, p, frames);
}
void BotFinger::Slide(BotPoint p, int frames) {
  Press(kw::automation::PointerMove::Move, p, frames);
}

std::optional<int> BotFinger::PrefInt(const std::string& key) {
  json answer = Must({{"cmd", "prefs"}, {"key", key}});
  // An answer without the "absent" flag counts as absent. A stored value that is not a number also
  // gives nothing, and a fractional one loses its fraction.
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
  // A refused command is given the shape of "no ad showing", so callers can read "onScreen" either
  // way.
  if (!answer.value("ok", false)) return json{{"onScreen", false}};
  return answer;
}

bool BotFinger::CloseAd() {
  // The hands work outside the session, so the world is made current and the clock read here; on
  // the other route Do takes the clock from the answer.
  if (hands_) {
    Direct();
    const bool closed = hands_->CloseAd(session_.context());
    TrackClock();
    return closed;
  }
  return Do({{"cmd", "adClose"}}).value("ok", false);
}

std::string BotFinger::Toast() {
  json answer = Do({{"cmd", "toast"}});
  return answer.value("ok", false) && answer.value("showing", false) ? answer.value("text", "") : std::string();
}
