// Counts values in equal bins, so that their median can be read off as they come and go.
#pragma once

#include <vector>

namespace Game::Physics {

// A value outside [minValue, maxValue) counts only in the total.
class Histogram {
 public:
  Histogram(int numberOfBins, float minValue, float maxValue);

  void Add(float value) { Count(value, 1); }
  void Remove(float value) { Count(value, -1); }
  void Clear();

  int GetBinCount(int bin) const { return Has(bin) ? bins_[bin] : 0; }
  int GetBinCount(float value) const { return GetBinCount(BinOf(value)); }
  int GetBin(float value) const { return GetBinCount(value); }
  // The upper bound of the bin in which that share, from 0 to 1, of the values is reached.
  float GetThreashold(float percent) const;

 private:
  bool Has(int bin) const { return bin >= 0 && bin < std::ssize(bins_); }
  int BinOf(float value) const;
  void Count(float value, int change);

  std::vector<int> bins_;
  float min_;
  float max_;
  float binSize_;
  int totalCount_ = 0;
};

}  // namespace Game::Physics
