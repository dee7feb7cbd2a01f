/*
 * Finds where a curve crosses one row or column of a ShareField. It scans expected ± reach for
 * runs of pixels of the colour, keeps the run nearest to expected, lets it grow past that window,
 * and gives its share-weighted centre. A run longer than longestRun is reported as a junction
 * instead.
 */
#include "extract/curve_cut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "extract/colour_match.h"

namespace mnx {

CutFinding FindOnCut(const ShareField& shares, CurveCut cut, double expected,
                     double reach, double longestRun) {
  const int end = cut.column ? shares.Height() : shares.Width();
  const auto at = [&](int i) {
    return cut.column ? shares.Share(cut.index, i) : shares.Share(i, cut.index);
  };
  const auto of = [&](int i) { return at(i) >= kMatchShare; };

  // The value is clamped to -1..end before the conversion to int, so huge or infinite values stay
  // in range; lo and hi then clamp to valid indices.
  const auto index = [end](double v) {
    return int(std::clamp(std::floor(v), -1.0, double(end)));
  };
  const int lo = std::max(index(expected - reach), 0);
  const int hi = std::min(index(expected + reach), end - 1);
  int first = -1, last = -1;
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = lo; i <= hi; ++i) {
    if (!of(i)) continue;
    int e = i;
    while (e < hi && of(e + 1)) ++e;
    // The distance is 0 when expected lies between the run's end pixel centres. For example, run
    // 10..12 with expected 14 gives 14−12.5=1.5. A tie keeps the earlier run.
    const double distance =
        std::max({0.0, i + 0.5 - expected, expected - (e + 0.5)});
    if (distance < nearest) {
      nearest = distance;
      first = i;
      last = e;
    }
    i = e;
  }
  CutFinding finding;
  if (first < 0) return finding;
  // The run may go on beyond the part looked at.
  const int longest = int(std::min(longestRun, double(end)));
  while (first > 0 && last - first < longest && of(first - 1)) --first;
  while (last < end - 1 && last - first < longest && of(last + 1)) ++last;
  if (last - first + 1 > longestRun) {
    finding.kind = CutFinding::Kind::kJunction;
    return finding;
  }
  double sum = 0, moment = 0;
  // The run has a pixel at kMatchShare or more, so sum > 0. For example, shares 0.5 at 10 and 11
  // give (5.25+5.75)/1 = 11.
  for (int i = std::max(first - 1, 0); i <= std::min(last + 1, end - 1); ++i) {
    const double share = at(i);
    sum += share;
    moment += share * (i + 0.5);
  }
  finding.kind = CutFinding::Kind::kFound;
  finding.centre = moment / sum;
  finding.coverage = sum;
  return finding;
}

}  // namespace mnx
