#pragma once
// The game's quality level ("Low", "Medium", "High"), kept across scene loads.

namespace kw {

class QualitySettings {
 public:
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
  static int levelCount();  // 0 lowest .. levelCount()-1 ("Low", "Medium", "High")
  static const char* LevelName(int level);
};

}  // namespace kw
