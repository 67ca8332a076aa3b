/*
 * Turns one benchmark figure into a line of text. A caller starts it with Figure, fills in the
 * value and reference, and may set a target, before or after the value, since MeetsTarget compares
 * them only when FormatResultLine runs. A recorded failure replaces all the numbers.
 */
#include "result_line.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

namespace numbra::bench {

// An empty referenceKind leaves the bracketed reference and ratio out of the printed line.
ResultLine Figure(std::string name, std::string unit, std::string referenceKind) {
  ResultLine line;
  line.name = std::move(name);
  line.unit = std::move(unit);
  line.referenceKind = std::move(referenceKind);
  return line;
}

void SetTarget(ResultLine& line, Target target, double value) {
  line.target = target;
  line.targetValue = value;
}

bool MeetsTarget(const ResultLine& line) {
  switch (line.target) {
    case Target::None:
      return true;
    case Target::AtMost:
      return line.value <= line.targetValue;
    case Target::Below:
      return line.value < line.targetValue;
    case Target::AtLeast:
      return line.value >= line.targetValue;
  }
  // Reached only by a value outside the enumerators, which counts as met.
  return true;
}

// The decimals are chosen before rounding, so 12.34 gives "12.3" but 9.996 gives "10.00".
std::string FormatFigure(double value) {
  if (value == 0) return "0";
  const double magnitude = std::fabs(value);
  int decimals = 0;
  if (magnitude < 0.01) {
    decimals = 4;
  } else if (magnitude < 0.1) {
    decimals = 3;
  } else if (magnitude < 10) {
    decimals = 2;
  } else if (magnitude < 100) {
    decimals = 1;
  }
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

namespace {

std::string WithUnit(double value, const std::string& unit) {
  return unit.empty() ? FormatFigure(value) : FormatFigure(value) + " " + unit;
}

std::string TargetText(const ResultLine& line) {
  const char* relation = "";
  switch (line.target) {
    case Target::None:
      return "";
    case Target::AtMost:
      relation = "<=";
      break;
    case Target::Below:
      relation = "<";
      break;
    case Target::AtLeast:
      relation = ">=";
      break;
  }
  // The verdict uses unrounded values: 20.04 ms against "<= 20.0 ms" prints as 20.0 ms, yet
  // missed.
  return std::string(" [target ") + relation + " " + WithUnit(line.targetValue, line.unit) + ": " +
         (MeetsTarget(line) ? "met" : "missed") + "]";
}

}  // namespace

std::string FormatResultLine(const ResultLine& line) {
  // Tested first, because a failed figure's value may still be the initial 0 and would read as
  // measured.
  if (line.failure) return line.name + ": failed (" + *line.failure + ")";
  std::string text = line.name + ": " + WithUnit(line.value, line.unit);
  if (!line.referenceKind.empty()) {
    text += " (" + line.referenceKind + ": " + WithUnit(line.reference, line.unit) + ", ";
    // A limit of zero (no CPU at all while idle) has no ratio.
    text += line.reference == 0 ? std::string("no ratio")
                                : FormatFigure(line.value / line.reference) + "x";
    text += ")";
  }
  return text + TargetText(line);
}

}  // namespace numbra::bench
