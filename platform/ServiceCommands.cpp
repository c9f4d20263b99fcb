/*
 * Registers the automation commands that inspect and steer the local services while a run is
 * going. Apart from toast, each handler fetches the installed platform of the command's world,
 * checks the request fields it uses, acts on one service and answers in JSON; a bad request or an
 * absent platform ends in a CommandError. The analytics and analyticsMark commands share one read
 * position kept in the platform, so a read with no "since" continues where the last of either left
 * off. Scripted outcomes are parsed in full before a service sees them.
 */
#include "platform/ServiceCommands.h"

#include "engine/automation/AutomationSession.h"
#include "engine/automation/CommandRegistry.h"
#include "engine_api/Effects.h"
#include "platform/AdSimConfig.h"
#include "platform/AdStage.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/LocalDevice.h"
#include "platform/LocalRemoteConfig.h"

using kw::automation::CommandContext;
using kw::automation::CommandError;
using nlohmann::json;

namespace {
// The analytics pointer stands for the whole installation: when it is null the command is refused.
// Handlers dereference the other services without a check of their own, so an installation has to
// set them along with it.
kwp::InstalledPlatform& Platform(CommandContext& ctx) {
  auto& p = kwp::InstalledOf(ctx.world());
  if (!p.analytics) throw CommandError("the platform services are not installed");
  return p;
}

// The request's "outcomes" list, each text read by `parse` (which throws std::invalid_argument):
// all of them or none, so a bad entry changes nothing.
template <class Parse>
auto Outcomes(const json& req, Parse parse) {
  const json& list = kw::automation::Arg(req, "outcomes");
  if (!list.is_array() || list.empty()) throw CommandError("outcomes must be a non-empty list");
  // The element type is whatever parse returns for a text, worked out without calling it, so one
  // template serves both ad outcomes and remote fetch scenarios.
  std::vector<decltype(parse(std::string()))> out;
  for (const json& o : list) {
    if (!o.is_string()) throw CommandError("each outcome is a text, e.g. \"ok\"");
    try {
      out.push_back(parse(o.get<std::string>()));
    } catch (const std::invalid_argument& e) {
      throw CommandError(e.what());
    }
  }
  return out;
}
}  // namespace

void AddServiceCommands(kw::automation::CommandRegistry& registry) {
  registry.Add("analytics",
               "analytics lines since a mark: {\"since\":N} (default: the end of the last read), "
               "optional {\"service\":\"events|custom|progression|attribution|native\"}",
               [](CommandContext& ctx, const json& req) -> json {
                 auto& p = Platform(ctx);
                 std::size_t since = p.analyticsMark;
                 if (req.contains("since")) {
                   // The sign is checked on the signed value first: -1 converted straight to
                   // std::size_t would wrap to a huge position instead of being refused.
                   if (!req["since"].is_number_integer() || req["since"].get<long long>() < 0)
                     throw CommandError("since must be a whole number >= 0");
                   since = req["since"].get<std::size_t>();
                 }
                 // A service that is missing or not a text leaves the filter empty, and an empty
                 // filter lets every line through.
                 const std::string service =
                     req.contains("service") && req["service"].is_string() ? req["service"] : "";
                 json lines = json::array();
                 for (auto& line : p.analytics->Since(since))
                   if (service.empty() || line["service"] == service) lines.push_back(line);
                 // The mark moves to the end even if the filter held lines back or "since" named
                 // an older position. With the end at 10, a read from 4 for "native" sets it to
                 // 10, so the next default read skips the other services' lines from that stretch.
                 p.analyticsMark = p.analytics->size();
                 json answer = {{"lines", lines}, {"mark", p.analyticsMark}};
                 if (const std::size_t gone = p.analytics->DroppedSince(since)) answer["dropped"] = gone;
                 return answer;
               });
  registry.Add("analyticsMark", "the current end of the analytics lines, for a later read",
               [](CommandContext& ctx, const json&) -> json {
                 auto& p = Platform(ctx);
                 // Moves the same position that an analytics read uses, without returning the
                 // lines passed over.
                 p.analyticsMark = p.analytics->size();
                 return {{"mark", p.analyticsMark}};
               });
  registry.Add("ad", "the full-screen ad on screen (source, format, network, secondsLeft, "
                     "closable) and whether the banner shows",
               [](CommandContext& ctx, const json&) -> json {
                 auto& p = Platform(ctx);
                 json answer = {{"banner", p.stage->bannerVisible()}};
                 if (auto ad = p.stage->Current()) {
                   answer["onScreen"] = true;
                   answer["ad"] = {{"source", ad->source},         {"format", ad->format},
                                   {"network", ad->network},       {"adUnitId", ad->adUnitId},
                                   {"secondsLeft", ad->secondsLeft}, {"closable", ad->closable},
                                   {"rewardEarned", ad->rewardEarned}};
                 } else {
                   answer["onScreen"] = false;
                 }
                 return answer;
               });
  registry.Add("adClose", "press the close button of the ad on screen (early: no reward)",
               [](CommandContext& ctx, const json&) -> json {
                 auto& p = Platform(ctx);
                 const auto ad = p.stage->Current();
                 if (!ad) throw CommandError("no ad on screen");
                 // Taken before Close, so the answer tells what had been earned at the moment of
                 // the press.
                 const bool earned = ad->rewardEarned;
                 p.stage->Close();
                 return {{"closed", true}, {"rewardEarned", earned}};
               });
  registry.Add("internet", "read, or set with {\"online\":true|false}, the device's reachability",
               [](CommandContext& ctx, const json& req) -> json {
                 auto& p = Platform(ctx);
                 if (req.contains("online")) {
                   if (!req["online"].is_boolean()) throw CommandError("online must be true/false");
                   p.reachability->SetOnline(req["online"].get<bool>());
                 }
                 return {{"online", p.reachability->online()}};
               });
  registry.Add("adScript",
               "queue the outcomes of the next loads of one source and format: {\"source\":"
               "\"mediation\"|\"direct\",\"format\":F,\"outcomes\":[\"fail:3\",\"ok\"]}",
               [](CommandContext& ctx, const json& req) -> json {
                 auto& p = Platform(ctx);
                 const std::string source = kw::automation::StringArg(req, "source");
                 const std::string format = kw::automation::StringArg(req, "format");
                 const bool direct = source == "direct";
                 if (!direct && source != "mediation")
                   throw CommandError("source must be \"mediation\" or \"direct\"");
                 // The direct network knows only the two full-screen formats its ads map to;
                 // mediation adds banner and appopen. Refusing the rest keeps outcomes out of
                 // queues that no load would read.
                 const bool known = format == "rewarded" || format == "interstitial" ||
                                    (!direct && (format == "banner" || format == "appopen"));
                 if (!known) throw CommandError("no format \"" + format + "\" on " + source);
                 const auto outcomes = Outcomes(req, kwp::AdScript::ParseOutcome);
                 // A load takes one outcome when it is requested, so two entries cover the next
                 // two loads that get past their state checks.
                 for (const kwp::AdOutcome& o : outcomes) p.adScript->Push(source, format, o);
                 return {{"pending", p.adScript->Pending(source, format)}};
               });
  registry.Add("remoteFetch",
               "the outcomes of the remote fetches to come, in turn, the last repeating: "
               "{\"outcomes\":[\"error\",\"success\"]}",
               [](CommandContext& ctx, const json& req) -> json {
                 auto& p = Platform(ctx);
                 auto scenarios = Outcomes(req, kwp::LocalRemoteConfig::ParseScenario);
                 p.remote->SetScenarios(std::move(scenarios));
                 return {{"fetches", p.remote->fetchCount()}};
               });
  registry.Add("toast", "the toast on screen now, if any",
               [](CommandContext&, const json&) -> json {
                 // Reads the toast directly, so this works in a world with no platform services
                 // installed.
                 const kw::ToastMessage* t = kw::Toast::Current();
                 if (!t) return {{"showing", false}};
                 return {{"showing", true}, {"text", t->text}};
               });
}
