#pragma once
// The level catalogue as content (assets/catalogue.json): the play order of levels, each naming
// the mode that plays it and its level content in that mode's scene, and how long the loading
// panel stays up at launch. Checked when loaded: a bad file raises kw::ContentError naming the
// file and the entry.
//
// Every entry's LevelNo must be one of its mode's level contents: each mode keeps its list in
// <mode folder>/levels.json beside the catalogue (patrol/, story/, stop_search/, speed_scan/), a
// top-level array "levels" whose index is the LevelNo. A mode whose list does not exist yet has
// no levels, so an entry of it is refused too.
//
// The play order (docs/frame.md keeps it with the reasons): a fresh install starts with the
// patrol lesson and meets every mode early, each mode's lesson (its LevelNo 0) before its other
// levels; after that the modes take turns, patrol levels in their own order:
//   patrol 0, patrol 1, stop-and-search 0, speed-scan 0, story 0,
//   patrol 2, stop-and-search 1, speed-scan 1, patrol 3, story 1,
//   patrol 4 (the first chase), stop-and-search 2, speed-scan 2, patrol 5, story 2,
//   patrol 6, stop-and-search 3, speed-scan 3, patrol 7, then the rest of each mode in turn.
// A mode's levels go into these places when they exist; until then the places are left out.
#include <map>
#include <string>
#include <vector>

#include "frame/Level.h"

struct LevelCatalogue {
  std::vector<Level> levels;
  int loadingDelayTime = 2000;  // milliseconds
};

// How many level contents each mode's list holds, by ModeType value; a mode that is not in the
// map has no list.
using ModeLevelCounts = std::map<int, int>;

// Parses and checks JSON text; `fileName` only names the source in errors. The LevelNo check is
// CheckLevelNumbers.
LevelCatalogue ParseLevelCatalogue(const std::string& jsonText, const std::string& fileName);
// Refuses the first entry whose LevelNo is outside its mode's list, or whose mode has no list,
// naming the entry, its mode and the list's size.
void CheckLevelNumbers(const LevelCatalogue& catalogue, const ModeLevelCounts& counts,
                       const std::string& fileName);
// Counts the "levels" array of each mode's levels.json under `contentDir`. A missing file leaves
// its mode out; a file that is not such a list is an error naming it.
ModeLevelCounts ReadModeLevelCounts(const std::string& contentDir);
// Reads a catalogue file and checks it, LevelNos against the mode lists in the same folder.
LevelCatalogue LoadLevelCatalogue(const std::string& path);
// The catalogue of the game's content folder (GameAssets), read once per process and kept; for
// tests and tools that build the game's scenes. Throws kw::ContentError like the above.
const LevelCatalogue& GameLevelCatalogue();
