// One figure of a benchmark as it goes to the terminal and to the results file:
//
//   name: value unit (peer: value unit, ratio) [target ...: met]
//
// The reference is the peer (a trivial program doing the same job) or the limit
// (the least the job can cost); the ratio is value / reference. The target, if
// any, says what the figure should reach; missing it is reported, not judged.
#pragma once

#include <optional>
#include <string>

namespace numbra::bench {

enum class Target { None, AtMost, Below, AtLeast };

struct ResultLine {
  std::string name;
  double value = 0;
  std::string unit;
  std::string referenceKind;  // "peer", "limit" or "target"
  double reference = 0;
  Target target = Target::None;
  double targetValue = 0;
  // A figure that could not be measured carries the reason instead of a value.
  std::optional<std::string> failure;
};

// A figure with no value yet.
ResultLine Figure(std::string name, std::string unit, std::string referenceKind);
// Sets the target the figure should reach.
void SetTarget(ResultLine& line, Target target, double value);

// Whether the figure reaches its target (always true without one).
bool MeetsTarget(const ResultLine& line);
std::string FormatResultLine(const ResultLine& line);
// A number with about three significant digits, no exponent.
std::string FormatFigure(double value);

}  // namespace numbra::bench
