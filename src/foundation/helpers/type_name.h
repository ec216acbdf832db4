// Readable names of types, for object names and messages.
#pragma once

#include <string>
#include <typeinfo>

// With its namespaces, joined by dots: "Ostrel.AnalyticsService".
std::string FullTypeName(const std::type_info& type);
// Without them: "AnalyticsService".
std::string ShortTypeName(const std::type_info& type);
