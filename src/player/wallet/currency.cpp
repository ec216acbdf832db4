#include "player/wallet/currency.h"

namespace Ostrel {

Currency::Currency(int amount, CurrencyTypes type, std::string_view subType)
    : ID(TypeToID(type, subType)), amount(amount) {}

std::string Currency::TypeToID(CurrencyTypes type, std::string_view subType) {
  return ToLower(subType.empty() ? EnumName(type) : fmt::format("{}:{}", type, subType));
}

CurrencyTypes Currency::GetCurrencyType() const {
  return TryParseEnum<CurrencyTypes>(ID.substr(0, ID.find(':')), LetterCase::Ignore)
      .value_or(CurrencyTypes::UNKNOWN);
}

}  // namespace Ostrel
