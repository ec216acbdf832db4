/*
 * Packs a currency's type and optional sub-type into one text ID, and takes them apart again at
 * the first colon.
 */
#include "player/wallet/currency.h"

namespace Ostrel {

Currency::Currency(int amount, CurrencyTypes type, std::string_view subType)
    : ID(TypeToID(type, subType)), amount(amount) {}

std::string Currency::TypeToID(CurrencyTypes type, std::string_view subType) {
  return ToLower(subType.empty() ? EnumName(type) : fmt::format("{}:{}", type, subType));
}

CurrencyTypes Currency::GetCurrencyType() const {
  // Without a colon, find gives npos and substr keeps the whole ID. Case is ignored because IDs
  // are in lower case.
  return TryParseEnum<CurrencyTypes>(ID.substr(0, ID.find(':')), LetterCase::Ignore)
      .value_or(CurrencyTypes::UNKNOWN);
}

std::string Currency::GetSubType() const {
  const std::size_t colon = ID.find(':');
  return colon == std::string::npos ? std::string() : ID.substr(colon + 1);
}

}  // namespace Ostrel
