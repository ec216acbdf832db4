#include "services/stand_ins/local_reporting.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/platform.h"

EventJournal::EventJournal() {
  // Without a save folder path_ stays empty, so the stream in Append fails to open and its output
  // is silently dropped.
  if (App::platform().saveFolder.empty()) return;
  path_ = App::platform().saveFolder / kFileName;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void EventJournal::Append(std::string_view service, std::string_view event,
                          const std::vector<EventParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json line = {{"service", service}, {"event", event}, {"parameters", Json::object()}};
  for (const EventParameter& parameter : parameters) {
    // The variant is unpacked so that a number stays a number in the JSON. A repeated parameter
    // name keeps its last value.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  }
  // Opened and closed for each event, so earlier lines are already handed over if the game ends
  // abruptly. The replace handler swaps invalid UTF-8 for a substitute character, where the
  // default would throw.
  std::ofstream(path_, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void ReportingStandIn::Record(std::string_view event, const std::vector<EventParameter>& parameters) {
  if (works()) journal_.Append(service_, event, parameters);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) {
  AnswerLater([this, done = std::move(done)] { done({works(), works() ? "Available" : "Unavailable"}); });
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  Record("ad_revenue", {{"ad_platform", revenue.adPlatform},
                        {"currency", revenue.currency},
                        {"revenue", revenue.ad.revenue},
                        {"ad_unit", revenue.ad.adUnitIdentifier},
                        {"network", revenue.ad.networkName},
                        {"placement", revenue.ad.placement}});
}

void LocalSocialNetwork::Initialize(std::function<void(bool initialized)> done) {
  AnswerLater([this, done = std::move(done)] { done(works()); });
}
