/*
 * Builds the sign-in screen and the button that opens it, and wires both to a LoginScreen placed
 * on the root. What the player sees is a deck with a card for each stage: choosing an account,
 * automatic sign-in, success and error. The deck, the texts that change and the progress row are
 * handed to the screen, which drives them from then on.
 */
#include "content/menus/settings/login_view.h"

#include "content/ui/kit.h"

namespace Content {

using namespace Theme;

namespace {

constexpr Vec2 kEntrySize{700, 124};

// A method's constant is both the name of its button and the value passed to OnLoginAttempted. The
// click handler keeps a view of that text and no copy, so the text must outlive the button.
void AddPrompt(LoginScreen& screen, SceneObject& deck) {
  const Node prompt = Group(deck, "Login").Column(kMargin);
  const auto addEntry = [&](std::string_view method, std::string label, Color color) {
    return TextButton(prompt, std::string(method), std::move(label), color)
        .Centered(kEntrySize)
        .OnClick(screen, [&screen, method] { screen.OnLoginAttempted(method); });
  };
  screen.loginMethod_GC = addEntry(LoginScreen::kMethodGC, "Device account", kBlue);
  screen.loginMethod_GPS = addEntry(LoginScreen::kMethodGPS, "Store account", kBlue);
  screen.loginMethod_Cloud = addEntry(LoginScreen::kMethodCloud, "Cloud account", kBlue);
  screen.loginMethod_Social = addEntry(LoginScreen::kMethodSocial, "Social network", kBlue);
  screen.loginBtn_Guest = addEntry(LoginScreen::kMethodGuest, "Play as guest", kAmber);
}

// A view with a picture above a line of text, which it gives.
Widget<Text> AddNotice(Node view, std::string_view art, std::string text) {
  // The view becomes a column, so what a caller adds later, such as "Cancel" or "Try again", lands
  // below the message.
  view.Column(kMargin);
  Picture(view, "Icon", art).Size(180, 180);
  return Label(view, "Message", std::move(text), kHeading).Centered(kEntrySize);
}

}  // namespace

LoginScreen& BuildLoginScreen(SceneObject& root, SceneObject& buttonPlace) {
  auto& screen = NodeOf(root).Fill().Add<LoginScreen>();
  screen.loginMenuBtn = IconTextButton(buttonPlace, "Button", "Icons/Ui/Avatar", "Sign in", kBlue)
                            .Fill()
                            .OnClick(screen, &LoginScreen::OnLoginMenuButtonPressed);

  // The window lives in a child of the root, because closing switches off only this child. The
  // root, with the LoginScreen on it, stays active.
  const Node content = Group(root, "Content");
  screen.content = content;
  const PopupFrame frame = FramedPopup(content, "Account", {880, 860});
  frame.OnClose(screen, [&screen] { screen.content->SetActive(false); });

  // The strip left free at the bottom is as high as the progress row, which lies outside the deck
  // and can thus be shown along with any card.
  const auto deck = Deck(frame.body, "State", "Login").Fill({.bottom = kTapSize});
  screen.stateDeck = deck;
  AddPrompt(screen, deck);

  const Node autoLogin = Group(deck, "AutoLogin");
  screen.profileName = AddNotice(autoLogin, "Icons/Ui/Avatar", "");
  screen.cancelAutoLoginBtn =
      TextButton(autoLogin, "Cancel", "Cancel", kSlate).OnClick(screen, &LoginScreen::AbortAutoLogin);

  // This text is fixed, so unlike the other two notices its label isn't kept.
  AddNotice(Group(deck, "Success"), "Icons/Ui/Check", "You are signed in");

  const Node error = Group(deck, "Error");
  screen.errorMessage = AddNotice(error, "Icons/Ui/Warning", "");
  TextButton(error, "Retry", "Try again").OnClick(screen, &LoginScreen::GotoLoginPrompt);

  const IconText progress = IconWithText(frame.body, "Progress", "Icons/Ui/Clock", "Signing in...");
  Motion::Pulse(progress.icon);
  screen.loginProgress = progress.row.Bottom(kTapSize).Hidden();
  return screen;
}

}  // namespace Content
