/*
 * Plays a level as a polling loop: PlayLevel calls TakeTurn until it returns true, and each turn
 * looks at the screen, does one small thing and returns. On the road PlayRoad asks FindTarget for
 * the marked car, lets Aim steer the beam until the speed text fills, then taps pull over when the
 * distance fits; Judge answers the driver's record. The joystick finger may stay down from one
 * turn to the next, which held_ remembers and Lift ends.
 */
#include "bot/SpeedScanPlayer.h"

#include <cmath>
#include <sstream>

#include "bot/SharedHudPaths.h"
#include "bot/SpeedScanHudPaths.h"

using namespace shared_hud_paths;
using namespace speed_scan_paths;
using nlohmann::json;

namespace {
constexpr int kSpeedScanScene = 4;
constexpr double kPi = 3.14159265358979;
// The scanner turns 1.2 degrees a frame at full stick (the scene's sensitivity).
constexpr double kDegreesPerFrame = 1.2;
// Seconds between the tap and the moment the stopped car reacts (the skid and the drop-in).
constexpr double kReactionSeconds = 1.1;

// Heading in degrees on the ground plane. dx goes first, so 0 points along +z and 90 along +x.
double Yaw(double dx, double dz) { return std::atan2(dx, dz) * 180.0 / kPi; }
// Brings an angle into -180..180 so Aim turns the short way: wanted 170 and present -170 differ by
// 340, which becomes -20.
double Wrap(double a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}
}  // namespace

SpeedScanPlayer::SpeedScanPlayer(BotSeat& seat) : finger_(seat.finger), options_(seat.options), hands_(seat.hands) {}

std::string SpeedScanPlayer::Counts() const {
  std::ostringstream s;
  s << " stops " << stops_ << " spikes " << spikes_ << " letgo " << verdicts_[0] << " fined " << verdicts_[1]
    << " arrested " << verdicts_[2];
  return s.str();
}

std::string SpeedScanPlayer::PlayLevel(int shownLevel) {
  hands_.SetLevel(shownLevel);
  rewardTaken_ = false;
  lastTarget_ = 0;
  const double start = finger_.gameTime();
  const long long startFrame = finger_.frame();
  while (!TakeTurn()) {
    if (finger_.quit()) throw BotStuck("the game quit during speed-scan level " + std::to_string(shownLevel));
    // Two limits: the game clock, and 240 frames for each second allowed, which still ends the
    // loop when game time stands still. A 60 second timeout gives 14400 frames.
    if (finger_.gameTime() - start > options_.levelTimeoutSeconds ||
        finger_.frame() - startFrame > static_cast<long long>(options_.levelTimeoutSeconds * 240)) {
      Lift();
      throw BotStuck("speed-scan level " + std::to_string(shownLevel) + " did not finish; objective bar at " +
                     std::to_string(finger_.Fill(kProgress)));
    }
  }
  Lift();
  return "complete";
}

void SpeedScanPlayer::Lift() {
  if (!held_) return;
  finger_.Up(stickCentre_);
  held_ = false;
}

bool SpeedScanPlayer::TakeTurn() {
  if (rewardTaken_) {
    if (hands_.NextLevelStarted(mark_)) return true;
    if (!hands_.WatchAdOnScreen()) finger_.Frames(10);
    return false;
  }
  if (hands_.WatchAdOnScreen([this] { Lift(); })) return false;
  if (finger_.Scene() != kSpeedScanScene || finger_.Active(kLoading)) {
    finger_.Frames(10);
    return false;
  }
  if (finger_.Active(kLevelComplete)) {
    Lift();
    if (hands_.TakeLevelReward()) {
      rewardTaken_ = true;
      mark_ = hands_.Mark();
    }
    return false;
  }
  if (finger_.Active(kSettingsPanel)) {
    hands_.TapWhenReady(kSettingsClose, 30);
    return false;
  }
  if (finger_.Active(kTapToPlay)) {
    if (hands_.TapWhenReady(kTapToPlay, 120)) hands_.Say("started the shift");
    finger_.Frames(20);
    return false;
  }
  if (finger_.Active(kJudgeBar)) {
    Lift();
    Judge();
    return false;
  }
  if (finger_.Active(kTutorial2)) {
    // The lesson's car has stopped behind: pull over in front of it now.
    Lift();
    if (hands_.TapWhenReady(kPullOver, 60)) {
      ++stops_;
      hands_.Say("pulled over for the lesson");
    }
    return false;
  }
  if (finger_.Active(kActionBar)) {
    PlayRoad();
    return false;
  }
  Lift();
  finger_.Frames(5);
  return false;
}

// The patrol car's place along the road, taken from the first active object tagged Player; 0 when
// there is none.
double SpeedScanPlayer::PatrolZ() {
  const json found = finger_.Must({{"cmd", "find"}, {"tag", "Player"}, {"activeOnly", true}});
  for (const auto& o : found["objects"]) {
    const json p = finger_.Must({{"cmd", "get"}, {"objectId", o["objectId"]}, {"field", "position"}});
    return p["value"][2].get<double>();
  }
  return 0;
}

// Takes the first active traffic car whose isPullOverTarget reads true and fills out with its id,
// position and meter text. A car whose reply is not ok is skipped.
bool SpeedScanPlayer::FindTarget(Target& out) {
  const json found = finger_.Must({{"cmd", "find"}, {"tag", "TrafficCar"}, {"activeOnly", true}});
  for (const auto& o : found["objects"]) {
    const json id = o["objectId"];
    const json target =
        finger_.Do({{"cmd", "get"}, {"objectId", id}, {"component", "TrafficAI_Cs"}, {"field", "isPullOverTarget"}});
    if (!target.value("ok", false) || !target.value("value", false)) continue;
    const json p = finger_.Must({{"cmd", "get"}, {"objectId", id}, {"field", "position"}});
    out.id = id.get<long long>();
    out.x = p["value"][0].get<double>();
    out.y = p["value"][1].get<double>();
    out.z = p["value"][2].get<double>();
    const std::string meter = o.value("path", "") + "/Overhead/SpeedMeter/SpeedText";
    // Left empty while the meter is hidden or its text can't be read; PlayRoad takes empty as not
    // yet scanned.
    out.speedText.clear();
    if (finger_.Active(meter)) {
      const json t = finger_.Do({{"cmd", "get"}, {"path", meter}, {"component", "TextMesh"}, {"field", "text"}});
      if (t.value("ok", false)) out.speedText = t.value("value", "");
    }
    return true;
  }
  return false;
}

// Makes one stick correction per call: the heading from beamStart to beamEnd is compared with the
// heading from beamStart to the car, and the finger moves in proportion to the difference. Height
// plays no part. The finger stays down so the next turn carries on from there.
void SpeedScanPlayer::Aim(const Target& target) {
  const json start = finger_.Must({{"cmd", "get"}, {"path", kScanner}, {"component", "PlayerController_CS"},
                                   {"field", "beamStart"}})["value"];
  const json end = finger_.Must({{"cmd", "get"}, {"path", kScanner}, {"component", "PlayerController_CS"},
                                 {"field", "beamEnd"}})["value"];
  const double sx = start[0].get<double>(), sz = start[2].get<double>();
  const double want = Yaw(target.x - sx, target.z - sz);
  const double have = Yaw(end[0].get<double>() - sx, end[2].get<double>() - sz);
  const double turn = Wrap(want - have);
  if (!held_) {
    const auto rect = finger_.ScreenRect(kJoystick);
    if (!rect) {
      finger_.Frames(5);
      return;
    }
    stickCentre_ = rect->At(0.5f, 0.5f);
    stickRadius_ = rect->width * 0.5f;
    finger_.Down(stickCentre_);
    held_ = true;
  }
  // Full stick turns 1.2 degrees a frame; ease off near the car so the beam rests on it.
  double axis = turn / (kDegreesPerFrame * 2.0);
  // Half the angle left is asked of one frame: 1.2 degrees gives axis 0.5, and 2.4 or more is held
  // at full stick.
  axis = axis > 1 ? 1 : (axis < -1 ? -1 : axis);
  finger_.Move({stickCentre_.x + static_cast<float>(axis * stickRadius_), stickCentre_.y}, 1);
}

void SpeedScanPlayer::PlayRoad() {
  const std::string objective = finger_.Text(kObjectiveText);
  if (objective.find("spike") != std::string::npos) {
    // Only the strip stops the over-speeder.
    Lift();
    if (finger_.Interactable(kSpike) && hands_.TapWhenReady(kSpike, 30)) {
      ++spikes_;
      ++stops_;
      hands_.Say("laid the spike strip");
    }
    finger_.Frames(10);
    return;
  }
  if (finger_.Active(kTutorial1)) {
    // The lesson starts in slow motion; its scan button lets the road run at speed.
    hands_.TapWhenReady(kTutorialScan, 30);
    return;
  }
  Target target;
  if (!FindTarget(target)) {
    Lift();
    finger_.Frames(5);
    return;
  }
  if (target.speedText.empty()) {
    Aim(target);
    return;
  }
  // The speed is parsed once per car, by id; later turns for the same car reuse lastSpeed_ even if
  // the meter changes.
  if (target.id != lastTarget_) {
    lastTarget_ = target.id;
    lastSpeed_ = std::atof(target.speedText.c_str());
    hands_.Say("scanned a car at " + target.speedText);
  }
  Lift();
  // Distance the car still covers before it reacts, reckoned at half a unit per second for each
  // unit of shown speed: 30 gives 30 * 0.5 * 1.1 = 16.5.
  const double travel = lastSpeed_ * 0.5 * kReactionSeconds;
  const double gap = PatrolZ() + 5.0 - target.z;
  // The tap is made only while 16 to 22 units would remain after that travel. At speed 30 the
  // window is a gap above 32.5 and up to 38.5; a wider gap is waited out just like one too small.
  if (gap <= kWantedGap + travel && gap > 16.0 + travel) {
    if (hands_.TapWhenReady(kPullOver, 10)) {
      ++stops_;
      hands_.Say("pulled over " + std::to_string(static_cast<int>(gap - travel)) + " units ahead of the car");
    }
    return;
  }
  // Too close already: let it pass and wait for the next car.
  finger_.Frames(2);
}

void SpeedScanPlayer::Judge() {
  if (!finger_.Active(kRecord)) {
    finger_.Frames(5);
    return;
  }
  const std::string look = finger_.Sprite(kRecordLine0);
  // Stays at arrest when the sprite matches none of the three prompts.
  int verdict = 2;
  for (int i = 0; i < 3; ++i)
    if (look == kPromptSprites[i]) verdict = i;
  if (hands_.TapWhenReady(kVerdicts[verdict], 60)) {
    ++verdicts_[verdict];
    hands_.Say(std::string("judged ") + finger_.Text(kRecordName) + ": " +
               (verdict == 0 ? "let go" : verdict == 1 ? "fined" : "arrested"));
    finger_.Frames(30);
  }
}
