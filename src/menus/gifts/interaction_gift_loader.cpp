/*
 * Reads the gift list from its JSON text when the component is created, and answers which gifts
 * the profile has claimed. Each entry is checked while it is read, so that later calls to
 * currencyName and amount can rely on the reward's form. The claims themselves live in the profile
 * and not here.
 */
#include "menus/gifts/interaction_gift_loader.h"

#include <algorithm>

#include "foundation/text.h"
#include "player/profile/player_profile.h"
#include "services/store/catalog_json.h"

namespace {

using Gift = InteractionGiftLoader::Gift;

std::string RewardPart(const Gift& gift, int index) {
  const std::vector<std::string> parts = Split(gift.reward, ',');
  // "platinum,50" splits into "platinum" and "50", while "platinum" or "platinum,5,0" throws.
  if (parts.size() != 2) throw FormatError(fmt::format("'{}' is not a currency and an amount.", gift.reward));
  return parts[index];
}

Gift ReadGift(const nlohmann::json& entry) {
  Gift gift{.id = CatalogJson::Integer(entry, "id"),
            .text = entry.value("text", ""),
            .onetime = CatalogJson::Integer(entry, "onetime"),
            .reward = entry.value("reward", ""),
            .link = entry.value("link", "")};
  // Called only for its check of the name, so the result is dropped. The amount is parsed on the
  // next line for the same reason, and zero is let through.
  ParseEnum<Ostrel::CurrencyTypes>(gift.currencyName(), LetterCase::Ignore);
  if (gift.amount() < 0) throw FormatError(fmt::format("'{}' would take rather than give.", gift.reward));
  return gift;
}

}  // namespace

std::string Gift::currencyName() const { return RewardPart(*this, 0); }

int Gift::amount() const { return ParseInt(RewardPart(*this, 1)); }

const InteractionGiftLoader::InteractioGiftList* InteractionGiftLoader::GetInterActionGifts() {
  return instance() ? &instance()->loadedJSONGifts : nullptr;
}

bool InteractionGiftLoader::IsClaimed(int id) {
  return std::ranges::count(Ostrel::PlayerProfile::instance().profileData->interactionGiftsClaimed, id) > 0;
}

bool InteractionGiftLoader::AnyUnclaimed() {
  const InteractioGiftList* list = GetInterActionGifts();
  // False without a loader, and also for an empty list, since all_of holds when there is nothing
  // to test.
  return list && !std::ranges::all_of(list->interactionGifts, IsClaimed, &Gift::id);
}

void InteractionGiftLoader::OnCreate() {
  InstanceOf<InteractionGiftLoader>() = this;
  // With exceptions turned off, malformed text yields a discarded value. That is no object either,
  // so the one test below covers both cases.
  const auto list = nlohmann::json::parse(InteractiongiftsJSON, nullptr, false);
  if (!list.is_object()) {
    Log::Error("The list of interaction gifts is no JSON object.");
    return;
  }
  CatalogJson::ForEachEntry(list, "interactionGifts", [this](const nlohmann::json& entry) {
    loadedJSONGifts.interactionGifts.push_back(ReadGift(entry));
  });
}
