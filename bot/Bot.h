#pragma once
// The automated player: plays the levels of the catalogue as a finger would, each with the player
// of its mode (bot/ModePlayer.h), through the automation commands only (clicks on UI objects by
// path, pointer drags, waits), and prints one line per level and a summary. The app calls RunBot
// when `--bot` is given.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace kw {
class World;
}
struct ModePlayerRow;
class BotHands;

// What the bot does with a chase offer at the end of an encounter.
enum class BotChasePolicy {
  Alternate,  // accept every other offer (the first), so both paths are played over a run
  Accept,
  Decline,
};

struct BotOptions {
  int levels = 5;                    // levels to play to completion; 0 = one pass of the catalogue
  double levelTimeoutSeconds = 600;  // game time per level before the bot reports it is stuck
  bool verbose = false;              // also print every decision the bot takes
  BotChasePolicy chase = BotChasePolicy::Alternate;
  std::ostream* out = nullptr;       // where the level lines go; null = standard output
  std::ostream* err = nullptr;       // where "stuck" reports go; null = standard error
  // The players by mode scene (bot/ModePlayer.h); null = the game's own table.
  const std::vector<ModePlayerRow>* players = nullptr;
  // Other hands for the taps and drags (bot/BotFinger.h); null = the automation finger.
  BotHands* hands = nullptr;
};

// Plays on `world` (its first scene already loaded by the caller, or loaded here when none is).
// Returns 0 when every planned level completed, 1 when the bot got stuck (with a message saying
// what it last saw).
int RunBot(kw::World& world, const BotOptions& options);
