/*
 * Demangles the name of a type and replaces "::" with dots; the short name is the last dotted
 * part.
 */
#include "foundation/helpers/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "foundation/text/strings.h"

std::string FullTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "string";
  // The demangler allocates with malloc, hence free. Null means failure.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) { return Split(FullTypeName(type), '.').back(); }
