#pragma once
// The store's in-app review service: a review flow is requested, then launched. An empty error
// name means success. Answers arrive on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace kw {

struct ReviewInfo {
  int id = 0;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(
      std::function<void(std::shared_ptr<ReviewInfo>, const std::string& error)> done) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                                std::function<void(const std::string& error)> done) = 0;
};

}  // namespace kw
