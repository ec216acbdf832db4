/*
 * Puts together the text that a tapped reward icon shows, and opens the popup for it. Stars are
 * the special case: their description is a template that takes the quantity and the stage's drop
 * chances, while other currencies use the library's text as it is.
 */
#include "menus/icons/currency_description.h"

#include "foundation/text.h"
#include "menus/gear/currency_description_popup.h"
#include "menus/icons/rarity_info.h"
#include "menus/popups/popup_manager.h"
#include "player/library/item_library.h"
#include "player/stages/stage_economy.h"

std::string GenerateDropChanceString(int stageID) {
  constexpr float kLeastListedChance = 0.01f;

  std::string lines;
  int rank = 0;
  for (const float chance : StageEconomy::GetStarDropChanceForStage(stageID)) {
    // Counted before the skip, so that a rank left out still takes its number: chances of 0.5,
    // 0.005 and 0.2 list rank 1 with 50.00% and rank 3 with 20.00%.
    ++rank;
    if (chance <= kLeastListedChance) continue;
    lines += FormatText("<color=#{0}>{1} Star: </color>{2:F2}%<br>", RarityInfo::HexFromRarity(rank),
                        RarityInfo::RarityNameFromRarity(rank), chance * 100);
  }
  return lines;
}

std::string DescribeCurrency(Ostrel::CurrencyTypes currency, std::string_view subType,
                             std::string_view quantity, int stageID) {
  const auto& library = Ostrel::ItemLibrary::instance();
  if (currency == Ostrel::CurrencyTypes::STARS) {
    return FormatText(library.GetCurrencyInfo(currency).description, quantity,
                      GenerateDropChanceString(stageID));
  }
  return (subType.empty() ? library.GetCurrencyInfo(currency) : library.GetCurrencyInfo(subType)).description;
}

void ShowDescriptionUnder(SceneObject& icon, std::string description) {
  ShowPopup<Ostrel::CurrencyDescriptionPopup>().Setup(icon, std::move(description));
}
