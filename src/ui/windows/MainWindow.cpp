#include "ui/windows/MainWindow.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "imprint/CopyMessage.h"
#include "imprint/EmptyFields.h"
#include "imprint/PreviewText.h"
#include "imprint/ProviderRules.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "platform/AddressOpener.h"
#include "ui/controls/Announce.h"
#include "ui/controls/DimmedPlaceholders.h"
#include "ui/controls/FieldHistory.h"
#include "ui/controls/HtmlClipboard.h"
#include "ui/controls/PreviewSpelling.h"
#include "ui/controls/RequiredMark.h"
#include "ui/controls/UnlimitedEntryBuffer.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/TextScale.h"
#include "ui/layout/WorkArea.h"
#include "ui/settings/QuitAfterFailedSave.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/web/TabIntent.h"
#include "ui/windowing/AfterFirstFrame.h"
#include "ui/windowing/WindowLifetime.h"

using ui::B;
using ui::L;
using ui::R;
using ui::T;

MainWindow::MainWindow(ui::AppState& state)
    : state_(state),
      languageSwitch({"DE", "EN"}, 38),
      windowLayout_(kDesignWindow),
      imprintPage_(kDesignWindow),
      disclaimerPage_(kDesignWindow),
      contactFields_{&tfCompany, &tfFirstName, &tfLastName, &tfStreet,     &tfZIP,    &tfCity,
                     &tfCountry, &tfPhone,     &tfEmail,    &tfConsulting, &tfHosting} {
  ui::addToApplication(*this);

  set_title("Kalvento");
  set_resizable(true);
  content_.pack_end(windowLayout_, Gtk::PACK_EXPAND_WIDGET);
  add(content_);

  buildWindowLevelControls();
  buildImprintTab();
  buildDisclaimerTab();
  buildCompanyTab();
  connectImprintHandlers();
  connectContactHandlers();
  makeAccessible();
  const int menuHeight = installMenuBar();
  // On a small screen at a large text scale the window fits the screen, and
  // its pages make do with less (PageScroller).
  windowLayout_.setSmallestSize({kDesignWindow.width, 680}, {0, menuHeight});
  ui::keepInsideWorkArea(*this, windowLayout_);
  const ui::Size size = ui::scaledWindowSize(kDesignWindow, {0, menuHeight});
  set_default_size(size.width, size.height);
  show_all_children();
  // The Disclaimer and Company tabs' controls are measured and drawn only
  // once their tab is first shown: the main window's first frame comes sooner.
  disclaimerPage_.hide();
  companyTab.groupsPage().hide();
  // The browser button is the window's default button whenever its tab is in
  // front (connectWindowLevelHandlers).
  set_default(openLinkButton);
  connectWindowLevelHandlers();
  // The page preview's web engine costs several times the window's own
  // memory: it warms up only for a user heading for its tab.
  ui::whenHeadingForTab(tabs, disclaimerTab_, [this] { pagePreview.warmUp(); });
  // Quit, and with it the close button and every other close request of
  // this window, ask first while the last save has failed.
  ui::askBeforeQuittingAfterFailedSave(state_);
  // An address the desktop has no program for (the browser button, the
  // support mails) is said in the info line, to be copied from there.
  platform::setFailureHandler([](const std::string& address) {
    if (MainWindow* window = MainWindow::existing())
      window->infoLine.showLasting(Language::addressNotOpened(address));
  });
  Event_Open();
  // Saving reads the fields from here on, once they show the stored data.
  ui::openSettingsForm(state_, *this);
  // Every field and text area keeps what the user changes from here on, the
  // stored data being where Undo stops.
  ui::keepEditHistories(*this);
}

MainWindow::~MainWindow() {
  // The pages leave the notebook one by one as the window goes, and the
  // notebook reports each change of page: no handler may see them then.
  for (sigc::connection& watch : tabSwitchWatches_) watch.disconnect();
  emailFocusWatch_.disconnect();  // so does the focus, as its field goes
  ui::closeSettingsForm(state_, *this);
}

void MainWindow::on_hide() {
  // Closing destroys the window; the next reference creates a fresh one.
  saveFieldBeingEdited();
  ui::closeSettingsForm(state_, *this);
  Gtk::ApplicationWindow::on_hide();
  releaseInstance();
}

bool MainWindow::on_delete_event(GdkEventAny* event) {
  if (Gtk::ApplicationWindow::on_delete_event(event)) return true;
  // The document window: closing it quits the program with whatever other
  // window is open, as Quit does (asking first after a failed save; the
  // window stays when the user cancels); what was typed is saved as it hides.
  return !ui::quitProgram();
}

void MainWindow::buildWindowLevelControls() {
  windowLayout_.place(tabs, kTabs, L | T | R | B);
  imprintPage_.setWindowLayout(&windowLayout_);
  disclaimerPage_.setWindowLayout(&windowLayout_);
  imprintTab_.hold(imprintPage_);
  imprintBox_.pack_start(lbImprintMissing, Gtk::PACK_SHRINK);
  imprintBox_.pack_start(imprintTab_, Gtk::PACK_EXPAND_WIDGET);
  tabs.append_page(imprintBox_, Language::langImpressum());
  disclaimerTab_.hold(disclaimerPage_);
  tabs.append_page(disclaimerTab_, Language::langDisclaimer());
  tabs.set_current_page(0);

  infoLine.place(windowLayout_);
  infoLine.signal_extra_height().connect([this](int extra) {
    ui::Rect tabsRect = kTabs;
    tabsRect.height -= extra;
    windowLayout_.setDesignRect(tabs, tabsRect);
  });
}

void MainWindow::buildImprintTab() {
  // Each control's design rectangle, then the one it shows on Linux, where
  // UpadteControlsForLinux makes the fields 35 pixels high for GTK's entries
  // and moves each row of labels down to 5 pixels below the fields above it.
  struct FieldRow {
    Gtk::Label& label;
    std::string text;
    ui::Rect labelRect, labelOnLinux;
    Gtk::Entry& field;
    ui::Rect fieldRect, fieldOnLinux;
  };
  taPreview.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  taPreview.get_buffer()->set_text(Language::langImprint());
  // Misspelt words underlined; the placeholders of empty fields are no words.
  ui::checkSpelling(taPreview, ui::kPlaceholderTag);
  taPreviewScroll.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
  taPreviewScroll.set_shadow_type(Gtk::SHADOW_IN);
  taPreviewScroll.add(taPreview);
  // On Linux from 20 pixels below the last help line to 10 above the language switch.
  imprintPage_.place(taPreviewScroll, {40, 431, 600, 362}, {40, 489, 600, 306}, L | T | R | B);
  // In a low window the preview still shows eight lines of the user's data
  // (and its frame); the page scrolls rather than give up more.
  int width = 0, eightLines = 0;
  taPreview.create_pango_layout("A\nA\nA\nA\nA\nA\nA\nA")->get_pixel_size(width, eightLines);
  imprintPage_.setSmallestStretchedHeight(
      taPreviewScroll, static_cast<int>(std::ceil((eightLines + 4) / ui::textScale())));

  // Labels and fields in window coordinates, added in their stacking order.
  // The rows stand below the missing list (kMissingListHeight), each with
  // room for the help lines under its fields (placeImprintHelp).
  // clang-format off
  const FieldRow rows[] = {
      {lbFirstname, Language::langFirstName(), {40, 132, 138, 20}, {40, 146, 138, 20},
       tfFirstName, {40, 152, 138, 22}, {40, 166, 138, 35}},
      {lbLastname, Language::langLastName(), {190, 132, 138, 20}, {190, 146, 138, 20},
       tfLastName, {190, 152, 138, 22}, {190, 166, 138, 35}},
      {lbStreet, Language::langStreet(), {40, 198, 288, 20}, {40, 224, 288, 20},
       tfStreet, {40, 218, 288, 22}, {40, 244, 288, 35}},
      {lbZip, Language::langZIPcode(), {40, 280, 84, 20}, {40, 318, 84, 20},
       tfZIP, {40, 300, 84, 22}, {40, 338, 84, 35}},
      {lbCity, Language::langCity(), {136, 280, 192, 20}, {136, 318, 192, 20},
       tfCity, {136, 300, 192, 22}, {136, 338, 192, 35}},
      {lbCountry, Language::langCountry(), {40, 346, 288, 20}, {40, 396, 288, 20},
       tfCountry, {40, 366, 288, 22}, {40, 416, 288, 35}},
      {lbPhone, Language::langPhone(), {350, 132, 288, 20}, {350, 146, 288, 20},
       tfPhone, {350, 152, 288, 22}, {350, 166, 288, 35}},
      {lbEmail, Language::langContactEmail(), {350, 198, 288, 20}, {350, 224, 288, 20},
       tfEmail, {350, 218, 288, 22}, {350, 244, 288, 35}},
      {lbConsulting, Language::langConsulting(), {350, 280, 288, 20}, {350, 318, 288, 20},
       tfConsulting, {350, 300, 288, 22}, {350, 338, 288, 35}},
      {lbHosting, Language::langHosting(), {350, 346, 288, 20}, {350, 396, 288, 20},
       tfHosting, {350, 366, 288, 22}, {350, 416, 288, 35}},
      {lbCompany, Language::langCompany(), {40, 86, 598, 20}, {40, 86, 598, 20},
       tfCompany, {40, 106, 598, 20}, {40, 106, 598, 35}},
  };
  // clang-format on
  auto placeLabel = [this](const FieldRow& row) {
    imprintPage_.place(row.label, row.labelRect, row.labelOnLinux, L | T);
  };
  auto placeField = [this](const FieldRow& row) {
    imprintPage_.place(row.field, row.fieldRect, row.fieldOnLinux, L | T);
  };
  for (const auto& row : rows) {
    row.label.set_text(row.text);
    row.label.set_xalign(0);
    ui::setFont(row.label, 10);
    row.field.set_buffer(ui::makeUnlimitedEntryBuffer());  // pasted text is kept whole
    row.field.set_has_frame(true);
    row.field.set_width_chars(1);                      // the design rectangle decides the width
    const bool labelFirst = &row.label == &lbCompany;  // the company label lies below its field
    if (&row.field != &tfEmail && !labelFirst) placeField(row);
    if (&row.label != &lbEmail) placeLabel(row);
    if (&row.field == &tfEmail || labelFirst) placeField(row);
  }
  placeImprintHelp();
  imprintPage_.place(languageSwitch, {40, 805, 77, 24}, L | B);
  CopyHTMLButton.set_label(Language::langCopyHTML());
  imprintPage_.place(CopyHTMLButton, {127, 800, 150, 35}, L | B);
  for (const auto& row : rows)
    if (&row.label == &lbEmail) placeLabel(row);
  openImprintTab();
}

void MainWindow::placeImprintHelp() {
  // The missing list, as on the Company details tab: up to three lines, kept
  // that high so that nothing below moves as it changes; in line with the
  // fields. Its height is in the rows' window coordinates (kMissingListHeight).
  const double scale = ui::textScale();
  auto margin = [scale](int designPixels) { return ui::scaleLength(designPixels, scale); };
  lbImprintMissing.set_xalign(0);
  lbImprintMissing.set_yalign(0);
  lbImprintMissing.set_margin_start(margin(20));
  lbImprintMissing.set_margin_end(margin(22));
  lbImprintMissing.set_margin_top(margin(6));
  lbImprintMissing.set_margin_bottom(margin(2));
  lbImprintMissing.set_size_request(-1, margin(40));
  lbImprintMissing.set_line_wrap(true);
  lbImprintMissing.set_lines(3);
  lbImprintMissing.set_ellipsize(Pango::ELLIPSIZE_END);
  ui::setFont(lbImprintMissing, 10, true);

  // The help lines in italics, as on the Company details tab; the e-mail
  // field's, its ESC hint, takes two lines.
  const std::tuple<Gtk::Label*, std::string, ui::Rect> helpLines[] = {
      {&lbNamesHelp, Language::langHelpNames(), {40, 203, 288, 16}},
      {&lbEmailHelp, Language::langEmailCueText(), {350, 281, 288, 32}},
      {&lbConsultingHelp, Language::langHelpConsulting(), {350, 375, 288, 16}},
      {&lbHostingHelp, Language::langHelpHosting(), {350, 453, 288, 16}},
  };
  for (const auto& [help, text, rect] : helpLines) {
    help->set_xalign(0);
    help->set_yalign(0);
    Pango::AttrList font = ui::fontAttributes(ui::scaled(10));
    auto italic = Pango::Attribute::create_attr_style(Pango::STYLE_ITALIC);
    font.insert(italic);
    help->set_attributes(font);
    help->set_text(text);
    if (help == &lbEmailHelp) help->set_line_wrap(true);
    imprintPage_.place(*help, rect, L | T);
  }
}

void MainWindow::openImprintTab() {
  // The fields open with the stored record.
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    contactFields_[i]->set_text(state_.record[i]);
  taPreview_Open();

  std::vector<Gtk::Widget*> focusOrder(contactFields_.begin(), contactFields_.end());
  focusOrder.push_back(&taPreviewScroll);
  focusOrder.push_back(&languageSwitch);
  focusOrder.push_back(&CopyHTMLButton);
  imprintPage_.set_focus_chain(focusOrder);
}

void MainWindow::buildCompanyTab() {
  companyTab.build(windowLayout_, state_.companyDetails);
  tabs.append_page(companyTab, Language::langCompanyDetails());
  // A choice is saved at once, a typed detail when its field is left, as a
  // contact field is.
  companyTab.signal_changed().connect([this](bool save) {
    ReplaceHTML(false);
    if (save) ui::writePrefs(state_);
  });
  companyTab.signal_field_left().connect([this] { contactFieldLeft(); });
  companyTab.signal_hint().connect([](const std::string& hint) { ui::showInfoLine(hint); });
  for (Gtk::Entry* field : companyTab.textFields())
    if (field) saveLatePastes(*field);
  companyTab.showMissingDetails(contactTexts());
}

void MainWindow::connectImprintHandlers() {
  // Every edit of a contact field renders the preview anew.
  for (Gtk::Entry* field : contactFields_)
    if (field != &tfEmail) field->signal_changed().connect([this] { ReplaceHTML(false); });
  tfZIP.signal_changed().connect(sigc::mem_fun(*this, &MainWindow::showWholeZipWhenCut));
  languageSwitch.signal_action().connect(sigc::mem_fun(*this, &MainWindow::imprintLanguageChosen));
  CopyHTMLButton.signal_clicked().connect(sigc::mem_fun(*this, &MainWindow::MnuCopyHTML));
}

void MainWindow::connectWindowLevelHandlers() {
  // A page held back is shown before the notebook's own handler runs. That
  // handler moves a keyboard focus held in the old page into the new one,
  // but not always at a first showing (the controls may not be realized
  // yet): then the focus is moved once the page is in front.
  tabSwitchWatches_[0] = tabs.signal_switch_page().connect(
      [this](Gtk::Widget*, guint page) {
        ui::AnchoredLayout* held = page == 1   ? &disclaimerPage_
                                   : page == 2 ? &companyTab.groupsPage()
                                               : nullptr;
        if (!held || held->get_visible()) return;
        const Gtk::Widget* focus = get_focus();
        focusIntoShownPage_ = focus && focus != &tabs && focus->is_ancestor(tabs);
        held->show();
      },
      false);
  // The Imprint tab copies the imprint; the Disclaimer tab makes the browser
  // button the default one again, since GTK takes the default away each
  // time the tab is hidden.
  tabSwitchWatches_[1] = tabs.signal_switch_page().connect([this](Gtk::Widget* page, guint number) {
    const Gtk::Widget* focus = get_focus();
    const bool focusLeftBehind = !focus || !focus->is_ancestor(*page);
    if (std::exchange(focusIntoShownPage_, false) && focusLeftBehind)
      page->child_focus(Gtk::DIR_TAB_FORWARD);
    tabChanged(static_cast<int>(number));
    if (number == 1) set_default(openLinkButton);
  });
}

void MainWindow::Event_Open() {
  const bool german = UpdateLanguage::germanInForce();
  languageSwitch.select(german ? 0 : 1);
  ImprintReplace = imprint::templateForSegment(german ? 0 : 1);
  // A dictionary is read from disk: not before the first frame.
  ui::runAfterFirstFrame(*this, [this] { spellInImprintLanguage(); });
  UpdateItems();
  startSilentUpdateCheck();
  UpadteControlsForLinux();
  // The preview shows the fields as they open, stored data included.
  ReplaceHTML(false);
  MakeFarbe();
  // A new user starts typing the company name: the typing lands there.
  tfCompany.grab_focus();
}

imprint::FieldTexts MainWindow::contactTexts() const {
  imprint::FieldTexts texts;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) texts[i] = contactFields_[i]->get_text();
  return texts;
}

void MainWindow::ReplaceHTML(bool copy) {
  using imprint::RenderMode;
  const imprint::FieldTexts fields = contactTexts();
  // A copy renders the preview too: the two always show the same, an
  // e-mail address not yet checked included.
  const std::string shown = imprint::shortenLongLines(imprint::renderImprint(
      ImprintReplace, fields, companyTab.detailTexts(), RenderMode::Preview));
  ui::showWithDimmedPlaceholders(taPreview, shown, imprint::placeholderSpans(shown, fields));
  companyTab.showMissingDetails(fields);  // it follows every edit, of a contact field too
  showImprintMissing();
  if (requiredMarksShown_) markRequiredFields(fields);
  if (!copy) return;
  HTMLString =
      imprint::renderImprint(ImprintReplace, fields, companyTab.detailTexts(), RenderMode::Copy);
  ui::copyHtmlToClipboard(HTMLString);
  ui::showInfoLine(imprint::copiedMessage(fields, companyTab.detailTexts()));
}

void MainWindow::showImprintMissing() {
  // One list, made in one place: the Imprint tab shows the Company details
  // tab's.
  ui::showListAnew(lbImprintMissing, companyTab.lbMissingDetails.get_text());
}

void MainWindow::markRequiredFields(const imprint::FieldTexts& fields) {
  const std::vector<imprint::Field> required =
      imprint::requiredFields(fields, companyTab.detailTexts());
  const std::array<Gtk::Label*, imprint::kFieldCount> labels = {
      &lbCompany, &lbFirstname, &lbLastname, &lbStreet,     &lbZip,    &lbCity,
      &lbCountry, &lbPhone,     &lbEmail,    &lbConsulting, &lbHosting};
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    ui::markRequired(*labels[i], *contactFields_[i],
                     std::ranges::find(required, imprint::Field(i)) != required.end());
}

void MainWindow::showWholeZipWhenCut() {
  // The ZIP code as tooltip only while the narrow field cannot show it whole:
  // a screen reader would speak a tooltip that repeats the text after every key.
  int width = 0, height = 0;
  tfZIP.get_layout()->get_pixel_size(width, height);
  GdkRectangle area{};
  gtk_entry_get_text_area(tfZIP.gobj(), &area);
  if (width > area.width)
    tfZIP.set_tooltip_text(tfZIP.get_text());
  else
    tfZIP.set_has_tooltip(false);
}

void MainWindow::taPreview_Open() { imprintPage_.useLinuxRect(taPreviewScroll); }

void MainWindow::tabChanged(int page) {
  // GTK also reports the page it already shows (when the notebook is first
  // mapped); only a real change of tab counts.
  if (page == selectedTab_) return;
  selectedTab_ = page;
  if (page == 0) ReplaceHTML(true);
  if (page == 1) pagePreview.retryIfUnreachable();
}

void MainWindow::bringImprintTabBack() {
  selectedTab_ = 0;  // not the user's change of tab: nothing is copied
  tabs.set_current_page(0);
}

void MainWindow::imprintLanguageChosen(int segment) {
  ImprintReplace = imprint::templateForSegment(segment);
  ReplaceHTML(true);  // the preview shows the language the clipboard gets
  // The copy first; the dictionary, read the first time, comes after.
  Glib::signal_idle().connect_once(sigc::mem_fun(*this, &MainWindow::spellInImprintLanguage));
}

void MainWindow::spellInImprintLanguage() {
  const bool german = ImprintReplace.language == imprint::ImprintLanguage::German;
  // The template's own wording is right as it stands (its "Project
  // Consulting" in German too): only what was typed is judged.
  ui::setSpellingLanguage(taPreview, german ? "de_DE" : "en_US", ImprintReplace.text);
}

void MainWindow::UpadteControlsForLinux() {
  // Every control of the Imprint tab to its rectangle on Linux (buildImprintTab).
  imprintPage_.useLinuxRects();
}

ui::AnchoredLayout* MainWindow::layoutOf(const Gtk::Widget& control) {
  for (auto* layout : {&windowLayout_, &imprintPage_, &disclaimerPage_})
    if (layout->holds(control)) return layout;
  return companyTab.layoutOf(control);
}

ui::Rect MainWindow::rectOf(const Gtk::Widget& control) const {
  const auto* layout = const_cast<MainWindow*>(this)->layoutOf(control);
  return layout ? layout->placedRect(control) : ui::Rect{};
}

ui::Rect MainWindow::designRectOf(const Gtk::Widget& control) const {
  const auto* layout = const_cast<MainWindow*>(this)->layoutOf(control);
  return layout ? layout->designRect(control) : ui::Rect{};
}

void ui::showInfoLine(const std::string& text) {
  MainWindow* window = MainWindow::existing();
  if (!window) return;
  window->infoLine.showForAWhile(text);
}
