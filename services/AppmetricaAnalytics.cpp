/*
 * Builds custom events and ad-revenue records and passes them to the custom-event service, doing
 * nothing when that service is absent. Custom events carry a nested JSON payload made by
 * GetJsonFromParams. The two revenue reporters fill the same record from different ad sources and
 * share GetAdType and PlacementFor, so both classify formats and placements alike.
 */
#include "services/AppmetricaAnalytics.h"

#include <algorithm>
#include <cctype>

#include "engine_api/World.h"
#include "services/AdmobRevenue.h"
#include "services/ServiceAccess.h"

namespace {
// The one text buffer the payloads are built in, cleared before each use.
struct JsonBuffer {
  std::string text;
};
}  // namespace

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type,
                                            const std::vector<std::string>& data) {
  if (data.empty()) return;
  auto& events = svc::Get().customEvents;
  if (!events) return;
  events->ReportEvent(AnalyticsTypeName(type), GetJsonFromParams(data));
}

// Nests the entries so that each is the key of the next and the last is the value: a, b, c becomes
// {"a":{"b":"c"}}, with two braces opened by the loop and two appended at the end. A single entry
// gives just the quoted string.
std::string AppmetricaAnalytics::GetJsonFromParams(const std::vector<std::string>& data) {
  std::string& sb = kw::World::Current().Statics<JsonBuffer>().text;
  sb.clear();
  // Needed before the code below: with no entries, back() is undefined and size() - 1 wraps to a
  // huge count.
  if (data.empty()) return sb;
  for (std::size_t i = 0; i + 1 < data.size(); ++i) sb += "{\"" + data[i] + "\":";
  sb += "\"" + data.back() + "\"";
  sb.append(data.size() - 1, '}');
  return sb;
}

kw::RevenueAdType AppmetricaAnalytics::GetAdType(AdFormat format) {
  // Indexed by the numeric value of the format, so the entries must stay in the order of AdFormat.
  // Values outside 0 to 5 give Other.
  static constexpr kw::RevenueAdType table[] = {
      kw::RevenueAdType::Banner,       kw::RevenueAdType::Mrec,  kw::RevenueAdType::Interstitial,
      kw::RevenueAdType::Rewarded,     kw::RevenueAdType::Other, kw::RevenueAdType::Native};
  const int i = static_cast<int>(format);
  if (i < 0 || i >= static_cast<int>(std::size(table))) return kw::RevenueAdType::Other;
  return table[i];
}

bool AppmetricaAnalytics::isValidPlacementName(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

namespace {
// Only interstitial and rewarded formats carry a placement, in lower case; other formats or an
// empty name give an empty string.
std::string PlacementFor(AppmetricaAnalytics::AdFormat format, const std::string& name) {
  if (name.empty() || !AppmetricaAnalytics::isValidPlacementName(format)) return {};
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}
}  // namespace

void AppmetricaAnalytics::ReportRevenue_Applovin(const kw::MediatedAdInfo* maxAd, AdFormat format,
                                                 const std::string& PlacementName) {
  if (!maxAd) return;
  auto& events = svc::Get().customEvents;
  if (!events) return;
  kw::AdRevenueRecord r;
  r.revenue = maxAd->revenue;
  r.currency = "USD";
  r.adType = GetAdType(format);
  r.adNetwork = maxAd->networkName;
  r.adUnitId = maxAd->adUnitIdentifier;
  r.adPlacementName = PlacementFor(format, PlacementName);
  events->ReportAdRevenue(r);
}

void AppmetricaAnalytics::ReportRevenue_Admob(const kw::AdValue* admobAd, AdFormat format,
                                              const std::string& adUnit,
                                              const std::string& PlacementName) {
  if (!admobAd) return;
  auto& events = svc::Get().customEvents;
  if (!events) return;
  kw::AdRevenueRecord r;
  r.revenue = AdmobRevenue(*admobAd);
  r.currency = "USD";
  r.adType = GetAdType(format);
  r.adNetwork = "Admob_Native";
  r.adUnitId = adUnit;
  r.adPlacementName = PlacementFor(format, PlacementName);
  events->ReportAdRevenue(r);
}
