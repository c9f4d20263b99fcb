/*
 * Reads a floating-point option value strictly and rejects numbers outside an inclusive range.
 */
#include "platform/OptionNumbers.h"

namespace kwp {

double FiniteOptionValue(std::string_view option, const std::string& text, double min,
                         double max) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "1.5x" leaves ptr before end. It
  // accepts "nan", which would pass both range comparisons below.
  if (text.empty() || ptr != end || ec != std::errc() || !std::isfinite(value))
    throw CLI::ValidationError(std::string(option), "needs a number, got \"" + text + "\"");
  if (value < min || value > max)
    throw CLI::ValidationError(std::string(option), "must be from " + CLI::detail::to_string(min) +
                                                        " to " + CLI::detail::to_string(max) +
                                                        ", got " + text);
  return value;
}

}  // namespace kwp
