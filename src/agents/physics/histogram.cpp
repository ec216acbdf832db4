#include "agents/physics/histogram.h"

#include <algorithm>

#include "foundation/text/rounding.h"

namespace Game::Physics {

Histogram::Histogram(int numberOfBins, float minValue, float maxValue)
    : bins_(std::max(numberOfBins, 0)),
      min_(minValue),
      max_(maxValue),
      binSize_((maxValue - minValue) / numberOfBins) {}

void Histogram::Clear() {
  std::ranges::fill(bins_, 0);
  totalCount_ = 0;
}

float Histogram::GetThreashold(float percent) const {
  const int target = FloorToInt(totalCount_ * percent);
  int sum = 0;
  for (int bin = 0; Has(bin); ++bin) {
    sum += bins_[bin];
    if (sum >= target) return min_ + (bin + 1) * binSize_;
  }
  return max_;
}

int Histogram::BinOf(float value) const { return FloorToInt((value - min_) * (1 / binSize_)); }

void Histogram::Count(float value, int change) {
  if (const int bin = BinOf(value); Has(bin)) bins_[bin] += change;
  totalCount_ += change;
}

}  // namespace Game::Physics
