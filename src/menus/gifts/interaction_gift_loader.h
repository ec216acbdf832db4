// Holds the list of the gifts that reward a visit to an outside page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "player/wallet/currency.h"

class InteractionGiftLoader final : public Component {
 public:
  static constexpr std::string_view kDataPath = "Menus/InteractionGifts.json";

  struct Gift {
    // The two halves of `reward`. They throw FormatError for a malformed one, which a loaded gift never has.
    std::string currencyName() const;
    int amount() const;

    int id = 0;
    std::string text;
    int onetime = 0;
    std::string reward;  // as in "platinum,50"
    std::string link;
  };

  struct InteractioGiftList {
    std::vector<Gift> interactionGifts;
  };

  // The one created last.
  static InteractionGiftLoader* instance() { return InstanceOf<InteractionGiftLoader>(); }
  // Null while there is no loader.
  static const InteractioGiftList* GetInterActionGifts();
  static bool IsClaimed(int id);
  static bool AnyUnclaimed();

  std::string InteractiongiftsJSON;
  // A gift that could never be paid is left out, so that it does not keep the gift dots on either.
  InteractioGiftList loadedJSONGifts;

 protected:
  void OnCreate() override;
};
