// The local stand-ins that the desktop game ships with in place of the five outside SDKs. None uses a
// network.
#pragma once

#include <array>

#include "engine/core/world.h"
#include "services/stand_ins/local_ads.h"
#include "services/stand_ins/local_purchases.h"
#include "services/stand_ins/local_reporting.h"

class StandIns final : public System {
 public:
  static StandIns& Current() { return WorldState<StandIns>(); }

  void SetBehaviour(StandIn::Behaviour behaviour) {
    for (StandIn* standIn : All()) standIn->behaviour = behaviour;
  }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Begin) return;
    for (StandIn* standIn : All()) standIn->DeliverAnswers();
  }

  EventJournal journal;
  LocalAds ads;
  LocalAnalytics analytics{journal};
  LocalAttribution attribution{journal};
  LocalSocialNetwork social{journal};
  LocalPurchases purchases;

 private:
  std::array<StandIn*, 5> All() { return {&ads, &analytics, &attribution, &social, &purchases}; }
};
