/*
 * Switches the sign-in views between prompt, automatic sign-in, success and error. An attempt
 * shows the progress object, and either outcome hides it, picks the next state and records whether
 * the player is signed in. The next OnEnable reads that record to hide the menu button and start
 * the automatic sign-in.
 */
#include "menus/settings/login_screen.h"

#include <algorithm>

void LoginScreen::OnEnable() {
  loginMenuBtn->object().SetActive(!userIsSignedIn);
  if (userIsSignedIn) DoAutoLogin();
}

void LoginScreen::OnStart() {
  loginMethod_GC->SetActive(true);
  loginMethod_GPS->SetActive(true);
  loginMethod_Cloud->SetActive(false);
  loginMethod_Social->SetActive(false);
  content->SetActive(false);
}

void LoginScreen::DoAutoLogin() {
  profileName->text = "---ProfileName---";
  stateDeck->SetState("AutoLogin");
}

void LoginScreen::OnLoginMenuButtonPressed() {
  content->SetActive(true);
  GotoLoginPrompt();
}

void LoginScreen::OnLoginAttempted(std::string_view loginMethod) {
  constexpr std::string_view kMethods[] = {kMethodGC, kMethodGPS, kMethodCloud, kMethodSocial, kMethodGuest};

  loginProgress->SetActive(true);
  // An unknown name is only logged; the progress object is showing by then in either case.
  if (std::ranges::count(kMethods, loginMethod) == 0) Log::Warning("LoginMethod not set correctly");
}

void LoginScreen::OnLoginSuccess() {
  loginProgress->SetActive(false);
  stateDeck->SetState("Success");
  userIsSignedIn = true;
}

void LoginScreen::OnLoginFailed() {
  loginProgress->SetActive(false);
  errorMessage->text = "Something happened";
  stateDeck->SetState("Error");
  userIsSignedIn = false;
}
