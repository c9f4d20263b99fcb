/*
 * Maps the event type to its reported name; any value other than Extras gives "GameData".
 */
#include "services/AnalyticsType.h"

const char* AnalyticsTypeName(AnalyticsType type) {
  return type == AnalyticsType::Extras ? "Extras" : "GameData";
}
