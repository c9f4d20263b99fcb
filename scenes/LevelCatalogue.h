#pragma once
// The level catalogue as content (assets/catalogue.json): the play order of levels, each naming
// the mode that plays it and its level content in that mode's scene, and how long the loading
// panel stays up at launch. Checked when loaded: a bad file raises LevelCatalogueError naming the
// file and the entry.
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Level.h"

struct LevelCatalogue {
  std::vector<Level> levels;
  int loadingDelayTime = 2000;  // milliseconds
};

class LevelCatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses and checks JSON text; `fileName` only names the source in errors.
LevelCatalogue ParseLevelCatalogue(const std::string& jsonText, const std::string& fileName);
// Reads and checks a catalogue file.
LevelCatalogue LoadLevelCatalogue(const std::string& path);
// The catalogue of the game's content folder (GameAssets), read once per process and kept; for
// tests and tools that build the game's scenes. Throws LevelCatalogueError like the above.
const LevelCatalogue& GameLevelCatalogue();
