#pragma once
// A local in-app review service: answers a request and a launch after a short delay, with the
// error name chosen by --review ("ok" for none).
#include <memory>
#include <string>

#include "engine_api/services/ReviewService.h"

namespace kwp {

class ServicePump;

class LocalReview : public kw::ReviewService {
 public:
  LocalReview(ServicePump& pump, std::string answer) : pump_(pump), answer_(std::move(answer)) {}
  void RequestReviewFlow(
      std::function<void(std::shared_ptr<kw::ReviewInfo>, const std::string&)> done) override;
  void LaunchReviewFlow(std::shared_ptr<kw::ReviewInfo> info,
                        std::function<void(const std::string&)> done) override;
  int launches() const { return launches_; }

 private:
  ServicePump& pump_;
  std::string answer_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace kwp
