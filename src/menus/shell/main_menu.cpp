/*
 * Runs the menus' shell: it switches pages, picks the currencies in the top bar, gathers the dots
 * and leads out to a battle and back. HideMenus and ShowMenus only start the change; FullyHidden
 * and FullyVisible complete it and set mainMenuVisible. OnFrame rests while that is false, so
 * popups requested meanwhile wait for the menus to return. Experience reported by the profile adds
 * up in expGainedDuringSession until the level-up popup's callback clears it.
 */
#include "menus/shell/main_menu.h"

#include <algorithm>

#include "engine/input/input.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text.h"
#include "menus/fight/fight_menu.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/rewards/level_up_popup.h"
#include "menus/shell/bottom_navigation_button.h"
#include "menus/shell/currency_entry.h"
#include "menus/store/refill_popups.h"
#include "menus/store/shop_menu.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_payout.h"
#include "services/ads/rewarded_ads.h"

using Ostrel::CurrencyEntry;
using Ostrel::CurrencyTypes;
using Ostrel::PlayerProfile;

namespace {

constexpr const char* kMenuMusic = "MenuMusic";
constexpr const char* kIngameMusic = "IngameMusic";
constexpr float kMusicFadeOut = 0.5f;
constexpr float kMusicFadeIn = 3;
constexpr float kMusicVolume = 0.4f;

constexpr int kPlayerNumbers = 999999;

struct PageCurrencies {
  std::string_view page;
  std::array<CurrencyTypes, 3> shown;
};

// The pages differ only in their first currency. The names are compared exactly with those passed
// to OnNavigationButtonPressed, so a renamed page must change here too.
constexpr PageCurrencies kPageCurrencies[] = {
    {"Shop", {CurrencyTypes::ENERGY, CurrencyTypes::PLATINUM, CurrencyTypes::GOLD}},
    {"Gear", {CurrencyTypes::STAMINA, CurrencyTypes::PLATINUM, CurrencyTypes::GOLD}},
    {"Fight", {CurrencyTypes::STAMINA, CurrencyTypes::PLATINUM, CurrencyTypes::GOLD}},
    {"Base", {CurrencyTypes::TECH, CurrencyTypes::PLATINUM, CurrencyTypes::GOLD}},
};

// A page without a row matches nothing and so shows no currency at all.
bool PageShows(std::string_view page, CurrencyTypes currency) {
  return std::ranges::any_of(kPageCurrencies, [&](const PageCurrencies& row) {
    return row.page == page && std::ranges::count(row.shown, currency) > 0;
  });
}

// The order in which the payout was granted and the result screen counts it up; anything else after it.
int PlaceOnResultScreen(CurrencyTypes currency) {
  constexpr auto& kOrder = StagePayout::kOrder;
  // For a currency that is not listed, find returns the end, so its place is the length of kOrder,
  // one past the last listed place.
  return static_cast<int>(std::ranges::find(kOrder, currency) - std::ranges::begin(kOrder));
}

void UpdateDot(MenuPage& page, SceneObject& dot) {
  // Must come first, so that the tab's dot reflects the page's state of this moment.
  page.UpdateDots();
  dot.SetActive(page.anyDotVisible());
}

}  // namespace

void MainMenu::SetInputEnabled(bool enabled) {
  if (MainMenu* menu = Instance()) menu->eventSystem->SetEnabled(enabled);
}

bool MainMenu::PlayerAllowedToViewAd(const std::string& productID) {
  const auto& caps = PlayerProfile::instance().profileData->adDailyOneTimeFrequencyCaps;
  const auto lastView = caps.find(productID);
  // Compares with the start of the day, not with a span of 24 hours: a view late yesterday no
  // longer counts today. A product without a record is allowed.
  return lastView == caps.end() || lastView->second < DateTime::Today();
}

void MainMenu::OnCreate() {
  Ostrel::PopupManager::CreatePopupManager();
  Ostrel::ProfileData& data = *PlayerProfile::EnsureInitialized().profileData;
  // Fills in a name only where there is none and saves it at once, so the random number is drawn
  // once for a profile and not at every start.
  if (data.playerName.empty()) {
    const Ostrel::Exchange exchange;
    data.playerName = "Commander_" + ToText(Random::Range(0, kPlayerNumbers));
    data.Save();
  }

  InstanceOf<MainMenu>() = this;
  for (auto* entry : currencyContainer->GetAllInChildren<CurrencyEntry>())
    currencyEntries.emplace_back(entry);
  // Has to follow the loop above, since it walks currencyEntries.
  ToggleCurrenciesBasedOnMenu("Fight");
}

// Each subscription here has its counterpart in OnDisable. A new one needs both, or its handler
// would outlast the disabling.
void MainMenu::OnEnable() {
  PlayerProfile& profile = PlayerProfile::instance();
  profile.wallet->onWalletDidChange.Subscribe(*this, &MainMenu::UpdateAllDots);
  profile.wallet->onRegenTimer.Subscribe(*this, [this](const auto& info, const std::string& timeLeft) {
    // A currency that has no entry in the bar gives null, and its tick is dropped.
    if (CurrencyEntry* entry = GetCurrencyEntry(info)) entry->timer->text = timeLeft;
  });
  profile.inventory->onReceivedItem.Subscribe(*this, &MainMenu::UpdateAllDots);
  profile.onGainExp.Subscribe(*this, &MainMenu::OnGainedExp);
}

void MainMenu::OnStart() {
  const Ostrel::ProfileData& data = *PlayerProfile::instance().profileData;
  playerNameText->text = data.playerName;
  StartRoutine(shopMenu->InitializeStoreItems(this, [this] { UpdateAllDots(); }));
  if (SoundManager* sound = SoundManager::Instance()) {
    // Applies the saved switches at the start, so they hold before the settings popup is ever
    // opened.
    sound->ToggleMusicAudio(data.musicOn);
    sound->ToggleSFXAudio(data.soundSFXOn);
  }
}

void MainMenu::OnFrame() {
  if (!mainMenuVisible) return;
  // Each flag is cleared before its call, so a request opens its popup once and not again on every
  // frame.
  if (std::exchange(lookForUnseenRewards_, false)) ShowUnseenRewards();
  if (std::exchange(showLvlUp, false)) ShowLevelUpPopup();
  if (App::platform().hasBackKey && Input::KeyWentDown(Key::Escape)) OnBackKey();
}

void MainMenu::OnDisable() {
  PlayerProfile& profile = PlayerProfile::instance();
  profile.wallet->onWalletDidChange.Unsubscribe(*this);
  profile.wallet->onRegenTimer.Unsubscribe(*this);
  profile.inventory->onReceivedItem.Unsubscribe(*this);
  profile.onGainExp.Unsubscribe(*this);
}

void MainMenu::OnDestroy() { RewardedAds::TearDown(); }

void MainMenu::OnBackKey() {
  const auto& popups = Ostrel::PopupManager::instance()->activePopups;
  if (!popups.empty()) {
    // Closes only the last popup in the list, so several open ones take one press each.
    popups.back()->ForceClose();
  } else if (animator->GetBool("Show")) {
    // Not while the menus slide away: the battle behind them is paid for, and would begin, unpaused, under
    // the question.
    AskYesNo(*this, "Quit?", "Are you sure you want to quit playing?", App::Quit);
  }
}

// Keeps a single callback: a second call before the menus are hidden replaces the first one's.
void MainMenu::HideMenus(std::function<void()> whenFullyHidden) {
  onFullyHidden = std::move(whenFullyHidden);
  animator->SetBool("Show", false);
  FadeOutMusic(kMenuMusic);
}

void MainMenu::ShowMenus() {
  animator->SetBool("Show", true);
  FadeOutMusic(kIngameMusic);
}

void MainMenu::FullyHidden() {
  mainMenuVisible = false;
  // Before the callback, so that a battle which fails to start finds the music to fade out again.
  FadeInMusic(kIngameMusic);
  // The member is emptied before the call, so the callback runs once, and one that calls HideMenus
  // itself does not have its new callback wiped afterwards.
  if (const auto callback = std::exchange(onFullyHidden, nullptr)) callback();
}

void MainMenu::FullyVisible() {
  mainMenuVisible = true;
  FadeInMusic(kMenuMusic);
}

void MainMenu::FadeOutMusic(std::string_view clipName) {
  // The first run hides the menus for the intro battle before they were ever shown, so the menu music has not
  // started; a fade would only end in a warning that it could not be removed.
  SoundManager* sound = SoundManager::Instance();
  if (sound && sound->HasSource(clipName)) sound->FadeMusic(clipName, kMusicFadeOut, 0, true);
}

void MainMenu::FadeInMusic(std::string_view clipName) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlayMusic(clipName, &object(), kMusicFadeIn, kMusicVolume);
  }
}

void MainMenu::OnStageComplete() {
  // Any experience gained is enough, even without a new level, because the popup also shows the
  // bar filling.
  showLvlUp = expGainedDuringSession > 0;
  Log::Info("EXP GAINED: {}", expGainedDuringSession);
  fightMenu->OnStageComplete();
}

void MainMenu::ShowLevelUpPopup() {
  // The total is cleared in the callback and not up front, because Init's argument is read only
  // after ShowPopup has returned; clearing it earlier would hand Init a 0.
  ShowPopup<LevelUpPopup>([self = Ref(this)](const auto&) {
    self->expGainedDuringSession = 0;
  }).Init(expGainedDuringSession);
}

// A battle's payout is the player's from its outcome on; when the game ended before its result screen had
// counted it up, the next start shows it here, once, in the screen's order with the stars last.
void MainMenu::ShowUnseenRewards() {
  Ostrel::ProfileData& data = *PlayerProfile::instance().profileData;
  if (data.rewardsToShow.empty()) return;
  auto& popup = Ostrel::ClaimItemsPopup::ShowOrAddToOpen();
  // Sorts a copy, which leaves the profile's list as it is; the stable sort keeps entries of the
  // same currency in their saved order.
  std::vector<Ostrel::Currency> currencies = data.rewardsToShow.currencies;
  std::ranges::stable_sort(currencies, {}, [](const Ostrel::Currency& currency) {
    return PlaceOnResultScreen(currency.GetCurrencyType());
  });
  for (const Ostrel::Currency& currency : currencies) {
    if (currency.GetCurrencyType() == CurrencyTypes::EXPERIENCE) {
      popup.AddExp(currency.amount);
      // Joins the session's total but leaves showLvlUp alone, so this by itself opens no level-up
      // popup.
      expGainedDuringSession += currency.amount;
    } else {
      popup.AddCurrency(currency.GetCurrencyType(), currency.amount, currency.GetSubType());
    }
  }
  for (const std::string& uid : data.rewardsToShow.items) {
    popup.AddItem(PlayerProfile::instance().inventory->GetItemWithUID(uid));
  }
  // Comes after the popup has been filled, since this empties the very lists it was filled from.
  // The save makes the next start find nothing left to show.
  Ostrel::Exchange::Make([&] {
    data.rewardsToShow = {};
    data.Save();
  });
}

void MainMenu::UpdateAllDots() {
  UpdateDot(*shopMenu, *shopDot);
  UpdateDot(*gearMenu, *gearDot);
  // Called for the fight menu's own flags, among them the one the hamburger popup reads; the tab's
  // dot stays off whatever they say.
  fightMenu->UpdateDots();
  fightDot->SetActive(false);
  UpdateDot(*baseMenu, *baseDot);
}

Routine MainMenu::UpdateStartingDotsRoutine() {
  co_await Seconds(1);
  UpdateAllDots();
}

void MainMenu::OnNavigationButtonPressed(const std::string& menuName) {
  menuDeck->SetState(menuName);
  ToggleCurrenciesBasedOnMenu(menuName);
}

void MainMenu::ToggleCurrenciesBasedOnMenu(std::string_view menuName) {
  for (const auto& entry : currencyEntries)
    entry->object().SetActive(PageShows(menuName, entry->currencyType));
}

// Returns the first entry of that currency, or null when the bar has none, which callers must
// check.
CurrencyEntry* MainMenu::GetCurrencyEntry(const Ostrel::CurrencyInfo& info) const {
  for (const auto& entry : currencyEntries) {
    if (entry->currencyType == info.currencyType) return entry;
  }
  return nullptr;
}

void MainMenu::PlayClickSound() { PlayMenuClick(); }

void MainMenu::TestShowProfilePopup() { Log::Info("Open Profile Popup"); }

void MainMenu::BuyMoreCurrency(CurrencyTypes currencyType) {
  switch (currencyType) {
    case CurrencyTypes::GOLD: return BuyMoreGold();
    case CurrencyTypes::PLATINUM: return BuyMorePlatinum();
    case CurrencyTypes::STAMINA: return BuyMoreStamina();
    case CurrencyTypes::CRYSTALS: return BuyMoreCrystals();
    // Currencies with no way to buy more, such as TECH and ENERGY, end here and the press does
    // nothing.
    default: return;
  }
}

void MainMenu::BuyMoreCrystals() {
  // Goes to the shop's IAP item rather than to a currency item, but behind the same lock as
  // OpenShopAt.
  if (RequireShopUnlocked()) StartRoutine(shopMenu->ScrollToIAPStoreItem());
}

void MainMenu::BuyMoreStamina() {
  // Opens its own popup and skips RequireShopUnlocked, so it works while the shop is still locked.
  ShowPopup<BuyStaminaPopup>().Initialize("platinum,50", "Stamina Refill", 10);
}

void MainMenu::OpenShopAt(CurrencyTypes currencyType) {
  if (RequireShopUnlocked()) StartRoutine(shopMenu->ScrollToCurrencyStoreItem(currencyType));
}

// Reads the lock from the shop tab's button, which BottomNavigationButton keeps up to date. The
// message is shown in here, so a caller only has to stop on false.
bool MainMenu::RequireShopUnlocked() {
  const bool locked = shopMenu->mainButton->isDisabled();
  if (locked) ShowShopLockedMessage();
  return !locked;
}

void MainMenu::ShowShopLockedMessage() {
  const Ref tab = shopMenu->mainButton->object().Get<BottomNavigationButton>();
  // Uses the tab's own unlockLevel, the value its lock is tested against, so message and lock
  // agree: a level of 3 gives "Complete Battle 3 to unlock Shop".
  ShowToast("Complete Battle " + ToText(tab->unlockLevel) + " to unlock Shop");
}
