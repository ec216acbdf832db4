// The views of signing in. It signs nobody in: a provider would report to OnLoginSuccess or OnLoginFailed.
#pragma once

#include <string_view>

#include "engine/canvas/text.h"
#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_state_button.h"

// The deck chooses one view at a time, while content and loginProgress are switched on and off
// beside it, so a state change alone leaves both as they were.
class LoginScreen final : public Component {
 public:
  // OnLoginAttempted compares its argument with these five names exactly, case included, and warns
  // about anything else.
  static constexpr std::string_view kMethodGC = "GameCenter";
  static constexpr std::string_view kMethodGPS = "GooglePlayServices";
  static constexpr std::string_view kMethodCloud = "CloudAccount";
  static constexpr std::string_view kMethodSocial = "SocialNetwork";
  static constexpr std::string_view kMethodGuest = "Guest";

  void DoAutoLogin();
  // Changes the view only; userIsSignedIn keeps its value.
  void AbortAutoLogin() { GotoLoginPrompt(); }
  void OnLoginMenuButtonPressed();
  void GotoLoginPrompt() { stateDeck->SetState("Login"); }
  void OnLoginAttempted(std::string_view loginMethod);
  void OnLoginSuccess();
  void OnLoginFailed();

  Ref<SceneObject> content;
  Ref<Ostrel::Utils::UI::UIDeck> stateDeck;  // "Login", "AutoLogin", "Success" or "Error"
  Ref<Ostrel::Utils::UIStateButton> loginMenuBtn;
  // Written by the two outcome handlers and read in OnEnable, so the menu button follows a change
  // only at the next enabling.
  bool userIsSignedIn = false;
  Ref<SceneObject> loginMethod_GC;
  Ref<SceneObject> loginMethod_GPS;
  Ref<SceneObject> loginMethod_Cloud;
  Ref<SceneObject> loginMethod_Social;
  Ref<Ostrel::Utils::UIStateButton> loginBtn_Guest;
  // Shown from an attempt until either outcome arrives.
  Ref<SceneObject> loginProgress;
  Ref<Text> errorMessage;
  Ref<Text> profileName;
  Ref<Ostrel::Utils::UIStateButton> cancelAutoLoginBtn;

 protected:
  void OnEnable() override;
  void OnStart() override;
};
