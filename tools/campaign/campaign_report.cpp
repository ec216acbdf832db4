/*
 * Turns the battles that a CampaignPlayer has recorded into printed figures and changes nothing in
 * the player. PrintReport writes the sections in a fixed order: tries, battle lengths, weapons,
 * tabs and rest. Each section gathers its own sums from battles(), in maps where the order
 * matters, so the rows come out sorted by stage or by name.
 */
#include "campaign/campaign_report.h"

#include <fmt/format.h>

namespace {

// Each level adds 12% of a weapon's first damage, so this brings a weapon's damage back to its first level.
float LevelFactor(int level) { return 1 + 0.12f * static_cast<float>(level - 1); }

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the mean of the
// middle two: 4, 1, 3, 2 gives 2.5. No values give 0.
float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Minutes(float seconds) {
  const int whole = static_cast<int>(std::lround(seconds));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void PrintTries(const CampaignPlayer& player, std::ostream& out) {
  // Keeps the highest attempt of each stage and not its number of battles, so replays, which carry
  // attempt 0, add nothing.
  std::map<int, int> tries;
  for (const auto& battle : player.battles())
    tries[battle.stage] = std::max(tries[battle.stage], battle.attempt);
  int worst = 0;
  int worstStage = 0;
  std::string perStage;
  for (const auto& [stage, count] : tries) {
    perStage += fmt::format(" {}", count);
    // Strictly greater, so among equals the earliest stage is named.
    if (count > worst) {
      worst = count;
      worstStage = stage;
    }
  }
  out << fmt::format("tries per stage:{}\n", perStage);
  out << fmt::format("most tries: {} at stage {}\n", worst, worstStage + 1);
}

// A lost battle ends when the wall falls, so only the won ones tell how long a battle lasts.
void PrintLengths(const CampaignPlayer& player, std::ostream& out) {
  const auto& battles = player.battles();
  if (battles.empty()) return;
  std::vector<float> won;
  std::vector<float> lost;
  // Starts at 1 because the first battle is printed on a line of its own.
  for (std::size_t i = 1; i < battles.size(); ++i)
    (battles[i].won ? won : lost).push_back(battles[i].seconds);
  const auto range = [](const std::vector<float>& lengths) {
    if (lengths.empty()) return std::string("none");
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    return fmt::format("{} to {}, median {}", Minutes(shortest), Minutes(longest), Minutes(Median(lengths)));
  };
  out << fmt::format("intro battle: {}, {}\n", battles.front().won ? "won" : "lost",
                     Minutes(battles.front().seconds));
  out << fmt::format("later battles won: {}; lost: {}\n", range(won), range(lost));
}

// Damage a second while equipped, at the first level, and as a share of all damage.
void PrintWeapons(const CampaignPlayer& player, std::ostream& out) {
  struct Sum {
    double damage = 0;
    double levelledDamage = 0;
    double seconds = 0;
  };
  std::map<std::string, Sum> sums;
  double total = 0;
  for (const auto& battle : player.battles()) {
    for (const auto& weapon : battle.weapons) {
      Sum& sum = sums[weapon.weapon];
      sum.damage += static_cast<double>(weapon.damage);
      // Damage of 1600 at level 6 counts as 1000, since the factor is 1 + 0.12 * 5 = 1.6. Divided
      // battle by battle, as the level may rise between them.
      sum.levelledDamage += static_cast<double>(weapon.damage) / LevelFactor(weapon.level);
      sum.seconds += weapon.secondsEquipped;
      total += static_cast<double>(weapon.damage);
    }
  }
  std::vector<float> rates;
  for (const auto& [name, sum] : sums) {
    // Weapons with no time equipped are left out, as their rate would divide by zero and they
    // would distort the median.
    if (sum.seconds > 0) rates.push_back(static_cast<float>(sum.levelledDamage / sum.seconds));
  }
  const float median = Median(rates);
  out << "weapon                  share  damage/s at level 1  of median  unlocked at stage\n";
  for (const auto& [name, sum] : sums) {
    const float rate = sum.seconds > 0 ? static_cast<float>(sum.levelledDamage / sum.seconds) : 0;
    // A weapon without a noted stage prints 0.
    const auto unlocked = player.weaponUnlockStage().find(name);
    out << fmt::format("{:<24}{:4.0f}%  {:19.0f}  {:8.2f}  {}\n", name,
                       total > 0 ? 100 * sum.damage / total : 0, rate, median > 0 ? rate / median : 0,
                       unlocked == player.weaponUnlockStage().end() ? 0 : unlocked->second);
  }
  // Lists the weapons that were unlocked but appear in no battle's figures.
  for (const auto& [name, stage] : player.weaponUnlockStage()) {
    if (!sums.contains(name)) out << fmt::format("{:<24}never fired, unlocked at stage {}\n", name, stage);
  }
  out << fmt::format("weapons unlocked: {}\n", player.weaponUnlockStage().size());
}

}  // namespace

void PrintReport(const CampaignPlayer& player, std::ostream& out) {
  PrintTries(player, out);
  PrintLengths(player, out);
  PrintWeapons(player, out);
  std::string tabs;
  for (const auto& [tab, battle] : player.tabUnlockBattle()) tabs += fmt::format(" {} {}", tab, battle);
  out << fmt::format("tabs open after battle:{}\n", tabs);
  out << fmt::format("rested {:.1f} hours for stamina\n", player.hoursRested());
}
