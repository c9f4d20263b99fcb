/*
 * Simulates the store review in two steps: a request yields a ReviewInfo or an error name, and a
 * launch needs a ReviewInfo. Answers arrive through the pump.
 */
#include "platform/LocalReview.h"

#include "engine_api/Debug.h"
#include "platform/ServicePump.h"

namespace kwp {

void LocalReview::RequestReviewFlow(
    std::function<void(std::shared_ptr<kw::ReviewInfo>, const std::string&)> done) {
  const int id = ++requests_;
  // An empty error means success, so an empty answer_ acts like "ok".
  const std::string error = answer_ == "ok" ? std::string() : answer_;
  pump_.Post(0.2, [done = std::move(done), error, id] {
    if (!error.empty()) {
      done(nullptr, error);
      return;
    }
    auto info = std::make_shared<kw::ReviewInfo>();
    info->id = id;
    done(info, "");
  });
}

void LocalReview::LaunchReviewFlow(std::shared_ptr<kw::ReviewInfo> info,
                                   std::function<void(const std::string&)> done) {
  // A null info, as a failed request gives, is answered with an error and not counted as a launch.
  if (!info) {
    pump_.Post(0.0, [done = std::move(done)] { done("InvalidRequest"); });
    return;
  }
  ++launches_;
  kw::Debug::Log("Store review: the review dialog is offered");
  pump_.Post(1.0, [done = std::move(done)] { done(""); });
}

}  // namespace kwp
