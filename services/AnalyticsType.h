#pragma once
// Custom events of the second analytics service are named after these values; the game sends
// every custom event as GameData.
enum class AnalyticsType { Extras = 0, GameData = 1 };

const char* AnalyticsTypeName(AnalyticsType type);
