/*
 * Builds the settings popup as one column of cards: switches, the language picker, the links and
 * the version. Each helper adds its part to the frame's body and stores the controls that change
 * in SettingsPopup, whose methods the buttons call. The helpers run in the order in which the
 * parts are to appear.
 */
#include "content/menus/settings/settings_view.h"

#include "content/menus/popups.h"
#include "services/settings.h"

namespace Content {

using namespace Theme;

namespace {

// A named card, with room for its control on the right.
Widget<Shape> AddRow(SceneObject& body, const std::string& name, std::string_view art) {
  const auto row = Panel(body, name).Size(0, 134);
  Picture(row, "Icon", art).At(Anchor::kLeft, {28, 0}, {76, 76});
  // The icon takes the room from 28 to 104, so a name that starts at 128 stands 24 away from it.
  Label(row, "Name", name, kLabel.Sized(40)).Left(260, 128).Aligned(Anchor::kLeft);
  return row;
}

void AddSwitches(SettingsPopup& popup, SceneObject& body) {
  const auto addSwitch = [&](const std::string& name, std::string_view art, void (SettingsPopup::*toggle)()) {
    const auto toggleButton = Switch(AddRow(body, name, art), "Switch").OnClick(popup, toggle);
    // Placing takes a size as well, so the switch is given back the one it was made with.
    return toggleButton.At(Anchor::kRight, {-12, 0}, toggleButton.rect().sizeDelta());
  };
  popup.musicToggleButton = addSwitch("Music", "Icons/Ui/Music", &SettingsPopup::OnClickToggleMusic);
  popup.sfxToggleButton = addSwitch("Sound", "Icons/Ui/Sound", &SettingsPopup::OnClickToggleSFX);
  popup.hapticToggleButton = addSwitch("Haptics", "Icons/Ui/Haptics", &SettingsPopup::OnClickToggleHaptics);
}

void AddLanguagePicker(SettingsPopup& popup, SceneObject& body) {
  const Node picker = Group(AddRow(body, "Language", "Icons/Ui/Flag"), "Picker").Right(440, 16).Row(0);
  const auto previous = IconButton(picker, "Previous", "Icons/Ui/ArrowRight", kBlue);
  // There is no art for a left arrow, so the right one is turned around. This relies on the
  // picture being the first child of the button's content; the button itself isn't turned.
  NodeOf(previous.OnClick(popup, &SettingsPopup::PrevLanguage)->content->child(0)).Turned(180);

  // Cards are named by language code, and a further language needs a card of its own here. The 220
  // taken by the deck leave 220 of the picker's 440 for the two arrows.
  const auto deck = Deck(picker, "Shown", "en").Size(220, kTapSize);
  Label(deck, "en", "English");
  Label(deck, "ru", "Русский");
  popup.languageIconDeck = deck;

  IconButton(picker, "Next", "Icons/Ui/ArrowRight", kBlue).OnClick(popup, &SettingsPopup::NextLanguage);
}

void AddLinks(SettingsPopup& popup, SceneObject& body) {
  // The popup keeps the addresses itself, as its button handlers take no arguments.
  popup.socialPageLink = ServiceSettings::kSocialPageLink;
  popup.communityChatLink = ServiceSettings::kCommunityChatLink;
  popup.ppLink = ServiceSettings::kPrivacyPageLink;

  SectionTitle(body, "Heading", "Stay in touch");
  // Two columns, so the four links make two rows. The height starts at 0 and grows to fit them.
  const Node links = Group(body, "Links").Size(0, 0).Grid({408, kButtonSize.y}, kGap, 2).FitHeight();
  const auto addLink = [&](const char* label, std::string_view art, void (SettingsPopup::*open)()) {
    IconTextButton(links, label, art, label, kBlue).OnClick(popup, open);
  };
  addLink("Follow us", "Icons/Ui/Social", &SettingsPopup::OnSocialPageButtonPressed);
  addLink("Community", "Icons/Ui/Chat", &SettingsPopup::OnCommunityChatButtonPressed);
  addLink("Support", "Icons/Ui/Mail", &SettingsPopup::OnSupportButtonPressed);
  addLink("Privacy", "Icons/Ui/Privacy", &SettingsPopup::OnPPLinkClicked);

  // Starts hidden; the popup holds the button so that it can be shown where consent applies.
  popup.consentButton = TextButton(body, "Consent", "Manage ad consent", kSlate)
                            .OnClick(popup, &SettingsPopup::OnManageConsentPressed)
                            .Hidden();
}

}  // namespace

void BuildSettingsPopup(SceneObject& root, SettingsPopup& popup) {
  // The height of 0 is only a start, since FitToBody takes it from the content.
  const PopupFrame frame = FramedPopup(root, "Settings", {900, 0});
  frame.FitToBody(kGap);
  frame.OnClose(popup, [&popup] { popup.PlayCloseAnimation(); });
  // The close button plays the animation first. As no `onHidden` is given, ClosePopup follows once
  // the fade is over.
  popup.animator = AddHideAnimation(popup);

  AddSwitches(popup, frame.body);
  AddLanguagePicker(popup, frame.body);
  AddLinks(popup, frame.body);
  popup.versionString = Label(frame.body, "Version", "", kCaption).Size(0, 40);
}

}  // namespace Content
