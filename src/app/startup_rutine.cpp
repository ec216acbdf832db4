/*
 * Takes the player from the loading screen to the menus or the intro battle, as one chain of
 * routines. The services get a limited time to start, then the scenes load together, and the
 * profile's session counter decides what follows. The component lives in the loading scene, so
 * unloading that scene is the last step, and callbacks that may come later hold a Ref to it and
 * test it.
 */
#include "app/startup_rutine.h"

#include "battle/hud/hud_controller.h"
#include "battle/session/game_session_manager.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"
#include "services/ads/rewarded_ads.h"
#include "services/reporting/analytics_service.h"
#include "services/reporting/attribution_service.h"
#include "services/reporting/social_sdk.h"

using namespace Ostrel;

namespace {

constexpr int kFrameRate = 100;
// The game is playable without ads and analytics, so it waits no longer for them than this.
constexpr float kServicesPatience = 3;

}  // namespace

void StartupRutine::OnCreate() {
  Time::SetTargetFrameRate(kFrameRate);
  loadingProgress->fillAmount = 0;
}

void StartupRutine::OnStart() {
  versionNum->text = "v. " + App::platform().appVersion;
  StartRoutine(StartGame());
}

Routine StartupRutine::StartGame() {
  co_await StartServices();
  co_await LoadScenes();
  Scenes::SetActive("MainMenu");
  GameSessionManager::InitInstance();

  ProfileData& profileData = *PlayerProfile::instance().profileData;
  if (profileData.sessionCounter == 0) {
    co_await StartIntroBattle();
  } else {
    co_await FadeOut(false);
  }
  // Raised only after the branch above has read it, since zero is what marks the first run.
  Exchange::Make([&] { profileData.IncreaseSessionCounter(); });
  Scenes::UnloadAsync(kSceneName);
}

Routine StartupRutine::StartServices() {
  // The SDK may answer long after the loading screen has gone.
  RewardedAds::Instance().InitializeSDK([self = Ref(this)] {
    AnalyticsService::Instance().CheckAndFixDependencies();
    SocialSdk::Instance().Initialize();
    AttributionService::Instance().Initialize();
    // The services above start even if this component is gone; only the flag needs it.
    if (self) self->adSdkReady = true;
  });

  // Real time, so the limit doesn't depend on the speed of game time. With both services ready
  // after 1 second the wait ends there; with either one missing it ends after 3.
  const double deadline = Time::RealNow() + kServicesPatience;
  while (!(adSdkReady && AnalyticsService::Instance().AnalyticsEnabled) && Time::RealNow() < deadline) {
    co_await EndOfFrame();
  }
}

Routine StartupRutine::LoadScenes() {
  std::vector<std::shared_ptr<SceneOperation>> loads;
  for (const char* scene : {"MapScene", "HUD", "MainMenu"}) {
    loads.push_back(Scenes::LoadAsync(scene));
    // Keeps each scene from activating until all of them are loaded.
    loads.back()->allowActivation = false;
  }

  const auto isHeld = [](const auto& load) { return load->progress >= SceneOperation::kHeldProgress; };
  while (!std::ranges::all_of(loads, isHeld)) {
    // The bar follows the last scene in the list alone. A held load stops at kHeldProgress, so
    // dividing by that makes the bar full at that point.
    loadingProgress->fillAmount = Clamp01(loads.back()->progress / SceneOperation::kHeldProgress);
    co_await NextFrame();
  }
  loadingProgress->fillAmount = 1;

  // Released together, then awaited, because StartGame goes on to make MainMenu the active scene.
  for (const auto& load : loads) load->allowActivation = true;
  while (!std::ranges::all_of(loads, &SceneOperation::isDone)) co_await NextFrame();
}

Routine StartupRutine::StartIntroBattle() {
  MainMenu::Instance()->HideMenus([self = Ref(this)] {
    if (self) self->menuHidden = true;
  });
  auto& sessions = GameSessionManager::Instance();
  if (!sessions.StartSession(0, 1)) {
    // The session manager has brought the menus back.
    co_await FadeOut(false);
    co_return;
  }

  // The battle stands still until the menus are hidden and the screen has faded, which is why that
  // fade runs on real time.
  sessions.SetActiveSessionPaused(true);
  while (!menuHidden) co_await EndOfFrame();
  HUDController::instance()->HideHUDElementsOnFirstPlay();
  co_await FadeOut(true);
  sessions.SetActiveSessionPaused(false);
}

Routine StartupRutine::FadeOut(bool unscaledTime) {
  return FadeScreenLoadingScreen(1, 0, loadingScreenFadeStartDelay, loadingScreenFadeTime, unscaledTime);
}

Routine StartupRutine::FadeScreenLoadingScreen(float startAlpha, float endAlpha, float startDelay,
                                               float fadeDuration, bool unscaledTime) {
  const TimeBase timeBase = unscaledTime ? TimeBase::Real : TimeBase::Game;
  // Lets at least one frame pass, even with no delay.
  do {
    startDelay -= DeltaOf(timeBase);
    co_await NextFrame();
  } while (startDelay > 0);

  for (float passedTime = 0; passedTime <= fadeDuration;) {
    canvasGroup->alpha = Lerp(startAlpha, endAlpha, passedTime / fadeDuration);
    passedTime += DeltaOf(timeBase);
    co_await NextFrame();
  }
  // The loop rarely lands on the exact end. With a fade of 0.4 and frames of 0.15 seconds it sets
  // alpha to 1, 0.625 and 0.25, then stops at 0.45.
  canvasGroup->alpha = endAlpha;
  co_await NextFrame();
}
