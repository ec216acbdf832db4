/*
 * Plays a rewarded-ad service with one slot: a load fills it, a show empties it, and the outcomes
 * are raised as events through AnswerLater, after the call has returned.
 */
#include "services/stand_ins/local_ads.h"

#include "services/stand_ins/stand_in_dialog.h"

namespace {

AdInfo InfoOf(const std::string& adUnit) {
  return {.adUnitIdentifier = adUnit, .networkName = "Local", .placement = "Rewarded", .revenue = 0.01};
}

}  // namespace

void LocalAds::Initialize(const std::string&) {
  AnswerLater([this] {
    initialized_ = true;
    onInitialized.Raise();
  });
}

void LocalAds::LoadRewardedAd(const std::string& adUnit) {
  AnswerLater([this, adUnit] {
    // Tested when the answer is given, so a behaviour changed since the call decides. A failed
    // load leaves an ad loaded earlier in place.
    if (!works()) return onLoadFailed.Raise({"NoFill"});
    loaded_ = adUnit;
    onLoaded.Raise(InfoOf(adUnit));
  });
}

void LocalAds::ShowRewardedAd(const std::string& adUnit) {
  // Empties the slot whatever comes of the show, even when another ad unit was loaded, so the next
  // show needs a new load.
  const bool wasReady = std::exchange(loaded_, std::nullopt) == adUnit;
  const AdInfo ad = InfoOf(adUnit);
  const auto clicked = [this, ad] { onClicked.Raise(ad); };
  // The reward waits for the card to go, or a battle would resume underneath it.
  const auto ended = [this, ad](bool watched) {
    AnswerLater([this, ad, watched] {
      if (watched) onRewardReceived.Raise(ad);
      onHidden.Raise(ad);
    });
  };

  // An ad that is not ready opens no card, and then neither the reward nor onHidden follows, just
  // onDisplayFailed.
  const bool shown = wasReady && works() && StandInDialog::PlayAd(kAdSeconds, clicked, ended);
  AnswerLater([this, ad, shown] {
    if (!shown) return onDisplayFailed.Raise({"AdDisplayFailed"});
    onDisplayed.Raise(ad);
    onRevenuePaid.Raise(ad);
  });
}

void LocalAds::ShowConsentFlow() {
  StandInDialog::Ask("Ad Consent",
                     "Allow personalised ads?<br><br>This is a stand-in: no data leaves this device.",
                     "Allow", "Refuse", [this](bool accepted) { consent = accepted; });
}
