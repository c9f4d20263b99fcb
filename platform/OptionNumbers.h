#pragma once
// Numbers on the command line, read strictly. The option library would read "-1" into an unsigned
// seed as 18446744073709551615, take "nan" as a number inside any range, and cut "1e3" to 1; here
// a value is the whole text, finite and inside its range, or the start stops with a message that
// names the option (exit status 2, see docs/command-line.md).
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace kwp {

// Throws CLI::ValidationError("<option>: ...") unless `text` is a whole number in [min, max].
template <class Int>
Int WholeOptionValue(std::string_view option, const std::string& text, Int min, Int max) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  const bool whole = !text.empty() && ptr == end;
  if (!whole || (ec != std::errc() && ec != std::errc::result_out_of_range))
    throw CLI::ValidationError(std::string(option), "needs a whole number, got \"" + text + "\"");
  if (ec == std::errc::result_out_of_range || value < min || value > max)
    throw CLI::ValidationError(std::string(option), "must be from " + std::to_string(min) +
                                                        " to " + std::to_string(max) + ", got " +
                                                        text);
  return value;
}

// Throws CLI::ValidationError unless `text` is a finite number in [min, max].
double FiniteOptionValue(std::string_view option, const std::string& text, double min, double max);

// An option whose value is a whole number in [min, max], read into `into`.
template <class Int>
CLI::Option* AddWholeOption(CLI::App& cli, const char* name, Int& into, Int min, Int max,
                            const std::string& help) {
  return cli
      .add_option_function<std::string>(
          name,
          [&into, name, min, max](const std::string& t) {
            into = WholeOptionValue<Int>(name, t, min, max);
          },
          help)
      ->type_name(min < 0 ? "INT" : "UINT");
}

}  // namespace kwp
