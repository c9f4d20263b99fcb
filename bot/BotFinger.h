#pragma once
// The bot's only way into the game: automation commands answered in-process, as a script on a
// pipe would send them; the frequent ones (frames, taps, drags, screen reads) call the commands'
// own finger actions and reads directly, without building and reading JSON. It taps and drags on screen points and UI objects, waits, and reads
// what is on screen (which panels show, texts, fills, sprites, positions), the store and the log.
#include <nlohmann/json.hpp>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/automation/AutomationSession.h"
#include "engine/automation/CommandRegistry.h"
#include "engine/automation/FingerActions.h"

namespace kw {
class GameObject;
class World;
}

// A command the game refused where the bot cannot go on (an answer with "ok": false that the bot
// did not expect).
class BotCommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BotPoint {
  float x = 0, y = 0;
};

struct BotRect {
  float x = 0, y = 0, width = 0, height = 0;
  BotPoint At(float fx, float fy) const { return {x + width * fx, y + height * fy}; }
};

// Other hands for the bot's touches than the automation finger: the keyboard or a gamepad
// through the window's input layer, so the same player shows a level can be played with them.
// The bot still reads the screen and decides; only its presses and drags go through these.
class BotHands {
 public:
  virtual ~BotHands() = default;
  // Presses the control at `path` as these hands can, running the frames that takes through
  // `c`; "" when it was pressed, else why not (the bot tries again later, as after a refused tap).
  virtual std::string Press(kw::automation::CommandContext& c, const std::string& path) = 0;
  // The finger down, moved or lifted at a screen point as these hands can, then `frames` frames.
  virtual void Pointer(kw::automation::CommandContext& c, kw::automation::PointerMove move,
                       BotPoint p, int frames) = 0;
  // Presses the close button of the ad on screen as these hands can; false when nothing closed.
  virtual bool CloseAd(kw::automation::CommandContext& c) = 0;
  // Before every frame the bot runs: where held keys and sticks reach the game.
  virtual void BeforeFrame() = 0;
};

class BotFinger {
 public:
  explicit BotFinger(kw::World& world);
  // From now on taps and drags go through `hands` (null: the automation finger again). The
  // hands outlive the finger's use of them.
  void SetHands(BotHands* hands);

  // One command; the answer as the game gave it (errors are answers with "ok": false).
  nlohmann::json Do(const nlohmann::json& request);
  // One command that must succeed; throws BotCommandError with the game's reason otherwise.
  nlohmann::json Must(const nlohmann::json& request);

  // Time.
  void Frames(int n);
  bool WaitSeconds(double gameSeconds);  // false when game time does not move (paused)
  double gameTime() const { return gameTime_; }
  long long frame() const { return frame_; }
  bool quit() const { return quit_; }

  // Reading the screen.
  int Scene();
  bool Exists(const std::string& path);
  bool Active(const std::string& path);  // shown: active with every parent
  std::string Text(const std::string& path);
  std::string Sprite(const std::string& path);
  double Fill(const std::string& path);
  bool Interactable(const std::string& path);
  std::optional<BotRect> ScreenRect(const std::string& path);
  // The object's world position as the "get" command's "position" field gives it (each
  // coordinate the shortest decimal of its float; NaN where that field would hold null).
  std::optional<std::array<double, 3>> Position(const std::string& path);
  std::optional<nlohmann::json> Field(const std::string& path, const std::string& field);

  // Touching the screen. Tap returns "" when the tap landed, or the game's reason why it could
  // not (inactive, covered, not interactable, no area yet).
  std::string Tap(const std::string& path);
  // Finger down/move/up at a point, then `frames` frames; answers the path under the finger.
  std::string Down(BotPoint p, int frames = 1);
  std::string Move(BotPoint p, int frames = 1);
  std::string Up(BotPoint p, int frames = 1);
  // A finger move that does not ask what is under it (a drag in progress).
  void Slide(BotPoint p, int frames = 1);

  // The store and the log, for the report.
  std::optional<int> PrefInt(const std::string& key);
  std::size_t LogMark();
  nlohmann::json LogSince(std::size_t mark);

  // The full-screen ad on screen, if any.
  nlohmann::json Ad();
  bool CloseAd();
  // The toast message on screen now, or "".
  std::string Toast();

 private:
  void Track(const nlohmann::json& answer);
  // Taps and drags answer no clock; the bot reads it after them.
  void ReadClock();
  void TrackClock();
  void Direct();
  kw::GameObject* Live(const std::string& path);
  template <class T>
  T* UiPart(const std::string& path);
  void Press(kw::automation::PointerMove move, BotPoint p, int frames);
  std::string PointerAt(kw::automation::PointerMove move, BotPoint p, int frames);

  kw::World& world_;
  kw::automation::CommandRegistry registry_;
  kw::automation::AutomationSession session_;
  BotHands* hands_ = nullptr;
  double gameTime_ = 0;
  long long frame_ = 0;
  bool quit_ = false;
};
