#pragma once
// The designer settings of a stop-and-search level that read as choices: whether the licence ID
// and photo match, whether a wrong ID opens the body search, whether the trunk holds a bomb, and
// what an arrest shows before the level-complete panel. The values are stored with the level
// content, so they never change.

enum class SearchSuspect : int { no = 0, yes = 1 };
enum class BombLevel : int { no = 0, yes = 1 };
enum class LevelCompleteCustomizationType : int { none = 0, policeLady = 1 };
enum class LicenseIDAttributes : int { rightID = 0, wrongID = 1 };
enum class LicenseCharPicAttributes : int { rightPic = 0, wrongPic = 1 };
