// Runs the benchmarks as the library's own main does, with one more flag:
//
//   --growth_limit=N   fail when a case at 20,000 took more than N times the same case at 2,000 in this run,
//                      comparing the fastest repetition of each; fail too when a case reports an error.
//
// Cases pair by name: ScriptCloneChainLackingAColumn/20000 is held against
// ScriptCloneChainLackingAColumn/2000, so a new shape is checked as soon as it has both sizes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr std::string_view kGrowthFlag = "--growth_limit=";
constexpr std::string_view kSmall = "2000";
constexpr std::string_view kLarge = "20000";

// The console's report, and the fastest time of each case in seconds, and the errors.
class GrowthReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        errors.push_back(fmt::format("{} failed: {}", run.benchmark_name(), run.error_message));
      } else if (run.run_type == Run::RT_Iteration) {
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto [entry, isNew] =
            fastest.try_emplace({run.run_name.function_name, run.run_name.args}, seconds);
        if (!isNew) entry->second = std::min(entry->second, seconds);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::pair<std::string, std::string>, double> fastest;
  std::vector<std::string> errors;
};

std::string Seconds(double seconds) {
  return seconds < 1 ? fmt::format("{:.1f} ms", seconds * 1e3) : fmt::format("{:.2f} s", seconds);
}

// The faults, one a line; none when every pair grew by at most `limit`.
std::vector<std::string> CheckGrowth(const GrowthReporter& reporter, double limit) {
  std::vector<std::string> faults = reporter.errors;
  int pairs = 0;
  for (const auto& [name, small] : reporter.fastest) {
    if (name.second != kSmall) continue;
    const auto large = reporter.fastest.find({name.first, std::string(kLarge)});
    if (large == reporter.fastest.end()) continue;
    ++pairs;
    const double ratio = large->second / small;
    std::fprintf(stderr, "%s\n",
                 fmt::format("{}: {} at 20,000 lines, {} at 2,000, {:.1f} times", name.first,
                             Seconds(large->second), Seconds(small), ratio)
                     .c_str());
    if (ratio > limit) {
      faults.push_back(
          fmt::format("{} grows too fast: {} at 20,000 lines is {:.1f} times its {} at 2,000, "
                      "more than {} times",
                      name.first, Seconds(large->second), ratio, Seconds(small), limit));
    }
  }
  if (pairs == 0) faults.push_back("No case ran at both 2,000 and 20,000 lines.");
  return faults;
}

// Takes the flag out of the arguments, which the library would refuse.
std::optional<double> TakeGrowthLimit(int& argc, char** argv) {
  std::optional<double> limit;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kGrowthFlag)) {
      limit = std::strtod(argv[i] + kGrowthFlag.size(), nullptr);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return limit;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<double> limit = TakeGrowthLimit(argc, argv);
  if (limit && !(*limit > 0)) {
    std::fprintf(stderr, "The growth limit must be a number above 0.\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  if (!limit) {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const std::vector<std::string> faults = CheckGrowth(reporter, *limit);
  for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}
