#include "ui/windows/UpdateWindow.h"

#include <optional>
#include <string>

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "platform/AddressOpener.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/controls/Announce.h"
#include "ui/controls/SinglePress.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/TextScale.h"
#include "ui/layout/WorkArea.h"
#include "ui/look/CairoColour.h"
#include "ui/look/StatusColours.h"
#include "ui/windowing/WindowLifetime.h"
#include "ui/windows/MainWindow.h"
#include "update/ManifestJudge.h"
#include "update/UpdateSettings.h"
#include "update/ReleaseDate.h"
#include "update/ShownOutcome.h"
#include "update/ShownText.h"
#include "update/WebAddress.h"

using ui::B;
using ui::L;
using ui::R;
using ui::T;

namespace {

constexpr ui::Size kDesignWindow{626, 429};
constexpr ui::Size kSmallestWindow{450, 200};
// The window's coordinates and its font sizes come from one design grid in
// which a point is a pixel; sizing the text in pixels keeps it inside the
// controls' rectangles at any screen resolution. Both follow the desktop's
// text scale.
constexpr int kFontPixels = 12;
constexpr int kTitlePixels = 20;
constexpr const char* kLineEnding = "\n";
constexpr const char* kBullet = "\u2022";

struct Colour {
  guint16 red, green, blue;
};

// Red while something is wrong or due; otherwise the theme's own text colour.
std::optional<Colour> statusColour(bool alert) {
  if (!alert) return std::nullopt;
  const ui::Channels c = ui::channelsOf(ui::alertRed());
  return Colour{c.red16(), c.green16(), c.blue16()};
}

// Font size, weight, underline and colour of a label in one attribute list;
// set_text keeps them.
void styleLabel(Gtk::Label& label, bool underline = false,
                std::optional<Colour> colour = std::nullopt, int pixels = kFontPixels,
                bool bold = false) {
  Pango::AttrList attributes = ui::fontAttributes(ui::scaled(static_cast<double>(pixels)), bold);
  if (underline) {
    auto line = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
    attributes.insert(line);
  }
  if (colour) {
    auto fg = Pango::Attribute::create_attr_foreground(colour->red, colour->green, colour->blue);
    attributes.insert(fg);
  }
  label.set_attributes(attributes);
}

void setButtonFont(Gtk::Button& button) {
  if (auto* text = dynamic_cast<Gtk::Label*>(button.get_child())) styleLabel(*text);
}

// Every bullet starts a line of its own.
std::string notesWithLineBreaks(const std::string& notes) {
  std::string result;
  std::size_t from = 0;
  for (std::size_t at; (at = notes.find(kBullet, from)) != std::string::npos; from = at) {
    result.append(notes, from, at - from).append(kLineEnding).append(kBullet);
    at += std::string_view(kBullet).size();
  }
  return result.append(notes, from);
}

// A manifest may only send the desktop to a web page.
void openWebAddress(const std::string& address) {
  if (update::isWebAddress(address)) platform::openAddress(address);
}

}  // namespace

void UpdateWindow::showNewerRelease(update::UpdateState& state, const UpdateClass& release) {
  if (UpdateWindow* open = existing())
    open->present();
  else
    new UpdateWindow(state, &release);  // shows itself, like instance()'s
}

UpdateWindow::UpdateWindow(update::UpdateState& state, const UpdateClass* found)
    : state_(state), layout_(kDesignWindow) {
  ui::reportXmlErrorsInMessageBox();
  ui::addToApplication(*this);

  set_title(UpdateLanguage::langCheckForUpdate());
  const ui::Size size = ui::scaledWindowSize(kDesignWindow);
  set_default_size(size.width, size.height);
  set_resizable(true);
  // A dialog-type window: window managers give it no maximize button.
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  // Over the main window, in its middle; in the screen's without one.
  if (MainWindow* main = MainWindow::existing()) {
    set_transient_for(*main);
    set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  } else {
    set_position(Gtk::WIN_POS_CENTER);
  }
  layout_.setSmallestSize(kSmallestWindow);
  ui::keepInsideWorkArea(*this, layout_);
  add(layout_);

  placeControls();
  openControls();
  connectHandlers();
  makeAccessible();
  show_all_children();
  for (Gtk::Widget* hidden : std::initializer_list<Gtk::Widget*>{
           &AktuelleVersionText, &NewVersionText, &InfoText, &ProduktInfoText, &DownloadBevelButton,
           &Progress, &LabelReleasedDate})
    hidden->hide();
  CheckButton.grab_default();
  Event_Open(found);
  show();
}

void UpdateWindow::on_hide() {
  // Closing destroys the window with its client; the next request makes a
  // fresh window, which checks anew.
  appearanceWatch_.disconnect();
  Gtk::Window::on_hide();
  releaseInstance();
}

void UpdateWindow::placeControls() {
  // Captions grow to their text (a neighbour makes way); what a manifest may
  // make long keeps its rectangle, shortened; a message wraps, never cut.
  enum Length { Caption, Open, Message };
  auto label = [this](Gtk::Label& control, const std::string& text, ui::Rect rect, Length length) {
    control.set_text(text);
    control.set_xalign(0);
    if (length == Open) control.set_ellipsize(Pango::ELLIPSIZE_END);
    if (length == Message) {
      control.set_line_wrap(true);
      control.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    }
    styleLabel(control);
    layout_.place(control, rect, L | T);
  };
  // A button's design rectangle, then the one it shows on Linux: 35 pixels
  // high, lifted so that its bottom edge stays put (openControls).
  auto button = [this](Gtk::Button& control, const std::string& text, ui::Rect rect,
                       ui::Rect onLinux, unsigned anchors) {
    control.set_label(text);
    control.set_can_default(true);
    layout_.place(control, rect, onLinux, anchors);
  };
  using namespace UpdateLanguage;
  label(StaticText2, langVinfoCurrent(), {141, 36, 77, 20}, Caption);
  label(CurVersionsText, "Version", {248, 36, 104, 20}, Open);
  label(AktuelleVersionText, langVinfoNewVersion(), {141, 61, 100, 20}, Caption);
  label(NewVersionText, "Version", {248, 60, 148, 20}, Open);
  label(InfoText, "Info:", {141, 85, 277, 20}, Message);
  button(CheckButton, langAppUpdate(), {430, 36, 174, 20}, {430, 21, 174, 35}, L | T);
  setButtonFont(CheckButton);

  ProduktInfoText.showAsLink();
  ProduktInfoText.label().set_text(langVinfoProductInfo());
  ProduktInfoText.label().set_xalign(0);
  styleLabel(ProduktInfoText.label(), true);
  ProduktInfoText.set_tooltip_text(langVinfoProductInfoHelpTag());
  layout_.place(ProduktInfoText, {141, 109, 277, 20}, L | T);

  label(StaticText4, langVinfoNewVersionsInfo(), {20, 146, 476, 20}, Caption);
  InformationField.set_editable(false);
  InformationField.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  auto css = Gtk::CssProvider::create();
  css->load_from_data(
      "textview, textview text { background-color: #FFFFFF; color: #000000; font-size: " +
      std::to_string(ui::scaled(kFontPixels)) + "px; }");
  InformationField.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  InformationFieldScroll.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
  InformationFieldScroll.set_shadow_type(Gtk::SHADOW_IN);
  InformationFieldScroll.add(InformationField);
  // On Linux 15 pixels shorter, clear of the taller buttons below.
  layout_.place(InformationFieldScroll, {20, 168, 586, 220}, {20, 168, 586, 205}, L | T | R | B);

  button(DownloadBevelButton, langVinfoDownload(), {431, 400, 174, 20}, {431, 385, 174, 35}, R | B);
  setButtonFont(DownloadBevelButton);
  layout_.place(Separator1, {0, 136, 626, 4}, L | R);
  layout_.place(Progress, {408, 39, 16, 16}, L | T);
  button(closeButton, langCloseButton(), {20, 400, 109, 20}, {20, 385, 109, 35}, L | B);

  // Ends short of the check button, which is lifted into its row below.
  label(LabelAppname, "Kalvento", {141, 3, 279, 31}, Caption);
  styleLabel(LabelAppname, false, std::nullopt, kTitlePixels, true);
  label(LabelReleased, langReleased(), {430, 61, 175, 20}, Caption);
  label(LabelReleasedDate, "Datum", {430, 85, 172, 20}, Open);
  layout_.place(updatePicture, {9, 9, 120, 120}, L | T);
}

void UpdateWindow::openControls() {
  // Taller buttons for this desktop and a shorter notes field (placeControls).
  layout_.useLinuxRects();

  StaticText2.set_text(UpdateLanguage::langVinfoCurrent());
  AktuelleVersionText.set_text(UpdateLanguage::langVinfoNewVersion());
  StaticText4.set_text(UpdateLanguage::langVinfoNewVersionsInfo());
}

void UpdateWindow::connectHandlers() {
  CheckButton.signal_clicked().connect(
      sigc::mem_fun(*this, &UpdateWindow::CheckButton_Action));
  DownloadBevelButton.signal_clicked().connect(
      sigc::mem_fun(*this, &UpdateWindow::DownloadBevelButton_Action));
  closeButton.signal_clicked().connect(
      sigc::mem_fun(*this, &UpdateWindow::closeButton_Action));
  ui::onPress(ProduktInfoText,
              sigc::mem_fun(*this, &UpdateWindow::ProduktInfoText_MouseDown));
  VersionSocket.Finished = [this](VersionCheckSocket& client, int outcome) {
    VersionSocket_Finished(client, outcome);
  };
  appearanceWatch_ = ui::Appearance::instance().signal_changed().connect(
      sigc::mem_fun(*this, &UpdateWindow::showStatusColours));
}

void UpdateWindow::makeAccessible() {
  ui::tieWithAccessKeys({}, {ui::captionOf(CheckButton),
                             ui::captionOf(DownloadBevelButton),
                             ui::captionOf(closeButton),
                             {StaticText4, InformationField}});
  InformationField.set_accepts_tab(false);
  InformationFieldScroll.set_can_focus(false);
  // The result appears as a notification, which a screen reader speaks as
  // it appears (resultShown).
  atk_object_set_role(InfoText.get_accessible()->gobj(), ATK_ROLE_NOTIFICATION);
  ui::closeOnEscape(*this);
}

void UpdateWindow::Event_Open(const UpdateClass* found) {
  state_.restoreBuildValues();
  CurVersionsText.set_text(state_.runningVersion);
  if (found) {
    showRelease(*found, true);
    resultShown();
  } else {
    startCheck();
  }
  set_title(UpdateLanguage::langCheckForUpdate());
  state_.windowShown = true;
}

void UpdateWindow::CheckButton_Action() { startCheck(); }

void UpdateWindow::startCheck() {
  clearResult();
  Progress.show();
  Progress.start();
  VersionSocket.CheckVersion(state_.manifestAddress, state_.runningVersion);
}

void UpdateWindow::clearResult() {
  // Nothing of the last result may pass for this check's while it runs, or
  // stay beside its failure.
  shownRelease_.reset();
  for (Gtk::Widget* shown : std::initializer_list<Gtk::Widget*>{
           &InfoText, &AktuelleVersionText, &NewVersionText, &ProduktInfoText,
           &DownloadBevelButton, &LabelReleasedDate})
    shown->hide();
  InformationField.get_buffer()->set_text("");
  CheckButton.grab_default();
}

void UpdateWindow::VersionSocket_Finished(VersionCheckSocket& client, int outcome) {
  Progress.stop();
  Progress.hide();
  // A manifest that named no version (refused as malformed, or empty) is a
  // failed check: it never reads as "up to date".
  outcome = update::shownOutcome(outcome, client.UClass());
  if (outcome == update::kNoNewVersion || outcome == update::kNewVersion)
    showRelease(*client.UClass(), outcome == update::kNewVersion);
  else
    showError(outcome);
  resultShown();
}

void UpdateWindow::resultShown() {
  // Hidden while the check ran, it now appears: a screen reader says it.
  ui::announceAnew(InfoText);
}

void UpdateWindow::showRelease(const UpdateClass& record, bool newer) {
  using namespace UpdateLanguage;
  shownRelease_ = record;
  InfoText.set_text(newer ? langVersionsCheck5() : langVersionsCheck0());
  infoAlert_ = newer;

  DownloadBevelButton.set_visible(newer);
  if (newer) {
    const std::string& notes =
        UpdateLanguage::germanInForce() ? record.pReleaseNotesDE : record.pReleaseNotesEN;
    InformationField.get_buffer()->set_text(
        update::shownManifestText(notesWithLineBreaks(notes), update::kShownNotesCharacters));
    DownloadBevelButton.grab_default();
  } else {
    InformationField.get_buffer()->set_text("");
    CheckButton.grab_default();
  }

  NewVersionText.set_text(
      update::shownManifestText(record.pVersion, update::kShownLabelCharacters));
  versionAlert_ = newer;
  showStatusColours();
  NewVersionText.show();
  LabelReleased.show();
  // One form for the running and a newer release: the abbreviated one,
  // whose month no reader can take for the day.
  LabelReleasedDate.set_text(update::shownManifestText(
      update::displayDate(record, /*abbreviated=*/true), update::kShownLabelCharacters));
  LabelReleasedDate.show();
  ProduktInfoText.show();
  AktuelleVersionText.show();
}

void UpdateWindow::showError(int outcome) {
  using namespace UpdateLanguage;
  std::string message;
  switch (outcome) {
    case update::kNotGiven:
      message = langVersionsCheck1();
      break;
    case update::kSocketError:
      // A refused certificate in words a user can act on, not the library's.
      message = VersionSocket.refusedCertificateHost().empty()
                    ? langVersionsCheck2()
                    : " " + Language::connectionNotSecure(VersionSocket.refusedCertificateHost());
      break;
    case update::kNotFoundOrNotXml:
      message = langVersionsCheck3();
      break;
    case update::kNoProductData:
      message = langVersionsCheck4();
      break;
  }
  InfoText.set_text(langError() + message);
  infoAlert_ = true;
  showStatusColours();
}

void UpdateWindow::showStatusColours() {
  styleLabel(InfoText, false, statusColour(infoAlert_));
  styleLabel(NewVersionText, false, statusColour(versionAlert_));
}

bool UpdateWindow::ProduktInfoText_MouseDown(GdkEventButton* event) {
  if (!ui::isSinglePress(event)) return false;  // one page for a double click
  if (const auto& record = shownRelease_)
    openWebAddress(UpdateLanguage::germanInForce() ? record->productPageURLde
                                                   : record->productPageURLen);
  return false;
}

void UpdateWindow::DownloadBevelButton_Action() {
  if (const auto& record = shownRelease_) openWebAddress(record->productDownloadURLlinux);
  DownloadBevelButton.hide();
}

std::string UpdateWindow::informationText() const {
  return InformationField.get_buffer()->get_text();
}

void ui::reportXmlErrorsInMessageBox() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Reported from inside the client's network callback: the box is shown
  // without waiting, and the check goes on to its outcome.
  VersionCheckSocket::setXmlErrorReporter(
      [](const std::string& text) { showMessageBoxWithoutWaiting(text); });
}
