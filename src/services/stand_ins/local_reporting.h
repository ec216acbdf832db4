// Stand-ins for the analytics, attribution and social SDKs: what they are sent goes to a file in the save
// folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "services/sdk/reporting_sdks.h"
#include "services/stand_ins/stand_in.h"

// One JSON object a line, as {"service":...,"event":...,"parameters":{...}}, begun afresh at each start.
class EventJournal {
 public:
  static constexpr const char* kFileName = "service-events.jsonl";

  EventJournal();

  // A line that cannot be written is lost, as it would be without a network.
  void Append(std::string_view service, std::string_view event,
              const std::vector<EventParameter>& parameters);

 private:
  std::filesystem::path path_;
};

// One that fails or stalls loses what it is sent.
class ReportingStandIn : public StandIn {
 public:
  ReportingStandIn(EventJournal& journal, std::string_view service) : journal_(journal), service_(service) {}

 protected:
  void Record(std::string_view event, const std::vector<EventParameter>& parameters = {});

 private:
  EventJournal& journal_;
  std::string_view service_;
};

class LocalAnalytics final : public ReportingStandIn, public AnalyticsSdk {
 public:
  explicit LocalAnalytics(EventJournal& journal) : ReportingStandIn(journal, "analytics") {}

  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
  void ReportUncaughtExceptionsAsFatal() override { Record("crash_reporting_on"); }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    Record(name, parameters);
  }
};

class LocalAttribution final : public ReportingStandIn, public AttributionSdk {
 public:
  explicit LocalAttribution(EventJournal& journal) : ReportingStandIn(journal, "attribution") {}

  void Start() override { Record("start"); }
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void LogEvent(const std::string& name) override { Record(name); }
};

class LocalSocialNetwork final : public ReportingStandIn, public SocialNetworkSdk {
 public:
  explicit LocalSocialNetwork(EventJournal& journal) : ReportingStandIn(journal, "social") {}

  void Initialize(std::function<void(bool initialized)> done) override;
  void ActivateApp() override { Record("activate_app"); }
  void LogAppEvent(const std::string& name) override { Record(name); }
};
