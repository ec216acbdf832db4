// Runs the benchmarks as the library's own main does, with one more flag:
//
//   --growth_limit=N   fail when a case at 20,000 took more than N times the same case at 2,000 in this run,
//                      comparing the fastest repetition of each (the medians where only aggregates are
//                      reported); fail too when a case reports an error.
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
#include <unistd.h>

namespace {

constexpr std::string_view kGrowthFlag = "--growth_limit=";
constexpr std::string_view kSmall = "2000";
constexpr std::string_view kLarge = "20000";

// The console's report, and the time of each case in seconds, and the errors.
class GrowthReporter final : public benchmark::ConsoleReporter {
 public:
  using Case = std::pair<std::string, std::string>;  // the name and the size

  GrowthReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const Case name{run.run_name.function_name, run.run_name.args};
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.error_occurred) {
        errors.push_back(fmt::format("{} failed: {}", run.benchmark_name(), run.error_message));
      } else if (run.run_type == Run::RT_Iteration) {
        const auto [entry, isNew] = fastest_.try_emplace(name, seconds);
        if (!isNew) entry->second = std::min(entry->second, seconds);
      } else if (run.aggregate_name == "median") {
        medians_[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The fastest repetition of each case, or its median where only aggregates were reported.
  std::map<Case, double> Times() const {
    std::map<Case, double> times = medians_;
    for (const auto& [name, seconds] : fastest_) times[name] = seconds;
    return times;
  }

  std::vector<std::string> errors;

 private:
  std::map<Case, double> fastest_, medians_;
};

std::string Seconds(double seconds) {
  return seconds < 1 ? fmt::format("{:.1f} ms", seconds * 1e3) : fmt::format("{:.2f} s", seconds);
}

// The faults, one a line; none when every pair grew by at most `limit`.
std::vector<std::string> CheckGrowth(const GrowthReporter& reporter, double limit) {
  std::vector<std::string> faults = reporter.errors;
  const std::map<GrowthReporter::Case, double> times = reporter.Times();
  int pairs = 0;
  for (const auto& [name, small] : times) {
    if (name.second != kSmall) continue;
    const auto large = times.find({name.first, std::string(kLarge)});
    if (large == times.end()) continue;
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
