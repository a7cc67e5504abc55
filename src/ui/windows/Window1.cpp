#include "ui/windows/Window1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "i18n/Language.h"
#include "i18n/UpdateLanguage.h"
#include "imprint/CopyMessage.h"
#include "imprint/EmptyFields.h"
#include "imprint/Module1.h"
#include "imprint/PreviewText.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "ui/controls/DimmedPlaceholders.h"
#include "ui/controls/FieldHistory.h"
#include "ui/controls/HtmlClipboard.h"
#include "ui/controls/PreviewSpelling.h"
#include "ui/controls/UnlimitedEntryBuffer.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/layout/Fonts.h"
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

Window1::Window1()
    : TimerInfoLine([this] { TimerInfoLine_Action(); }),
      SegmentedControl1({"DE", "EN"}, 38),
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
  set_default(PushButton1);
  connectWindowLevelHandlers();
  // The page preview's web engine costs several times the window's own
  // memory: it warms up only for a user heading for its tab.
  ui::whenHeadingForTab(TabPanel1, disclaimerTab_, [this] { HTMLViewer1.warmUp(); });
  // Quit, and with it the close button and every other close request of
  // this window, ask first while the last save has failed.
  Module1::askBeforeQuittingAfterFailedSave();
  Event_Open();
  // Saving reads the fields from here on, once they show the stored data.
  Module1::openSettingsForm(*this);
  // Every field and text area keeps what the user changes from here on, the
  // stored data being where Undo stops.
  ui::keepEditHistories(*this);
}

Window1::~Window1() {
  // The pages leave the notebook one by one as the window goes, and the
  // notebook reports each change of page: no handler may see them then.
  for (sigc::connection& watch : tabSwitchWatches_) watch.disconnect();
  emailFocusWatch_.disconnect();  // so does the focus, as its field goes
  Module1::closeSettingsForm(*this);
}

void Window1::on_hide() {
  // Closing destroys the window; the next reference creates a fresh one.
  saveFieldBeingEdited();
  Module1::closeSettingsForm(*this);
  Gtk::ApplicationWindow::on_hide();
  releaseInstance();
}

bool Window1::on_delete_event(GdkEventAny* event) {
  if (Gtk::ApplicationWindow::on_delete_event(event)) return true;
  // The document window: closing it quits the program with whatever other
  // window is open, as Quit does (asking first after a failed save; the
  // window stays when the user cancels); what was typed is saved as it hides.
  return !ui::quitProgram();
}

void Window1::buildWindowLevelControls() {
  windowLayout_.place(TabPanel1, kTabs, L | T | R | B);
  imprintPage_.setWindowLayout(&windowLayout_);
  disclaimerPage_.setWindowLayout(&windowLayout_);
  imprintTab_.hold(imprintPage_);
  TabPanel1.append_page(imprintTab_, Language::langImpressum());
  disclaimerTab_.hold(disclaimerPage_);
  TabPanel1.append_page(disclaimerTab_, Language::langDisclaimer());
  TabPanel1.set_current_page(0);

  windowLayout_.place(cvInfoLine, kInfoStrip, L | R | B);
  windowLayout_.place(InfoLine, kInfoText, L | R | B);
  InfoLine.set_xalign(0);
  // A message is never shortened: a long one wraps, and the strip grows
  // upwards into the tabs' room (makeRoomForInfo).
  InfoLine.set_line_wrap(true);
  InfoLine.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  InfoLine.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
    if (allocation.get_width() == infoWidth_) return;
    infoWidth_ = allocation.get_width();
    // Not inside GTK's allocation: the layout is changed once it is done.
    Glib::signal_idle().connect_once(sigc::mem_fun(*this, &Window1::makeRoomForInfo));
  });
  InfoLine.set_selectable(true);
  InfoLine.set_can_focus(false);
  ui::setFont(InfoLine, 10);
  InfoLine_Open();
}

void Window1::makeRoomForInfo() {
  const int width = InfoLine.get_allocated_width();
  if (width <= 1) return;  // not laid out yet: its allocation calls again
  int needed = 0, natural = 0;
  InfoLine.get_preferred_height_for_width(width, needed, natural);
  const double scale = windowLayout_.scale();
  const int beyondOneLine = std::max(0, needed - ui::scaleLength(kInfoText.height, scale));
  const int extra = static_cast<int>(std::ceil(beyondOneLine / scale));  // in design pixels
  if (extra == infoExtraHeight_) return;
  infoExtraHeight_ = extra;
  ui::Rect tabs = kTabs, strip = kInfoStrip, text = kInfoText;
  tabs.height -= extra;
  for (ui::Rect* grown : {&strip, &text}) {
    grown->y -= extra;
    grown->height += extra;
  }
  windowLayout_.setDesignRect(TabPanel1, tabs);
  windowLayout_.setDesignRect(cvInfoLine, strip);
  windowLayout_.setDesignRect(InfoLine, text);
}

void Window1::buildImprintTab() {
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
  // On Linux from 20 pixels below the last fields to 10 above the language switch.
  imprintPage_.place(taPreviewScroll, {40, 295, 600, 498}, {40, 353, 600, 442}, L | T | R | B);

  // Labels and fields in window coordinates, added in their stacking order.
  // clang-format off
  const FieldRow rows[] = {
      {lbFirstname, Language::langFirstName(), {40, 84, 138, 20}, {40, 98, 138, 20},
       tfFirstName, {40, 104, 138, 22}, {40, 118, 138, 35}},
      {lbLastname, Language::langLastName(), {190, 84, 138, 20}, {190, 98, 138, 20},
       tfLastName, {190, 104, 138, 22}, {190, 118, 138, 35}},
      {lbStreet, Language::langStreet(), {40, 132, 288, 20}, {40, 158, 288, 20},
       tfStreet, {40, 152, 288, 22}, {40, 178, 288, 35}},
      {lbZip, Language::langZIPcode(), {40, 180, 84, 20}, {40, 218, 84, 20},
       tfZIP, {40, 200, 84, 22}, {40, 238, 84, 35}},
      {lbCity, Language::langCity(), {136, 180, 192, 20}, {136, 218, 192, 20},
       tfCity, {136, 200, 192, 22}, {136, 238, 192, 35}},
      {lbCountry, Language::langCountry(), {40, 228, 288, 20}, {40, 278, 288, 20},
       tfCountry, {40, 248, 288, 22}, {40, 298, 288, 35}},
      {lbPhone, Language::langPhone(), {350, 84, 288, 20}, {350, 98, 288, 20},
       tfPhone, {350, 104, 288, 22}, {350, 118, 288, 35}},
      {lbEmail, Language::langContactEmail(), {350, 132, 288, 20}, {350, 158, 288, 20},
       tfEmail, {350, 152, 288, 22}, {350, 178, 288, 35}},
      {lbConsulting, Language::langConsulting(), {350, 180, 288, 20}, {350, 218, 288, 20},
       tfConsulting, {350, 200, 288, 22}, {350, 238, 288, 35}},
      {lbHosting, Language::langHosting(), {350, 228, 288, 20}, {350, 278, 288, 20},
       tfHosting, {350, 248, 288, 22}, {350, 298, 288, 35}},
      {lbCompany, Language::langCompany(), {40, 38, 598, 20}, {40, 38, 598, 20},
       tfCompany, {40, 58, 598, 20}, {40, 58, 598, 35}},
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
  tfEmail.set_tooltip_text(Language::langEmailCueText());
  tfEmail.set_placeholder_text(Language::langEmailCueText());
  imprintPage_.place(SegmentedControl1, {40, 805, 77, 24}, L | B);
  CopyHTMLButton.set_label(Language::langCopyHTML());
  imprintPage_.place(CopyHTMLButton, {127, 800, 150, 35}, L | B);
  for (const auto& row : rows)
    if (&row.label == &lbEmail) placeLabel(row);
  openImprintTab();
}

void Window1::openImprintTab() {
  // The fields open with the stored record.
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i)
    contactFields_[i]->set_text(*Module1::recordGlobal(i));
  taPreview_Open();

  std::vector<Gtk::Widget*> focusOrder(contactFields_.begin(), contactFields_.end());
  focusOrder.push_back(&taPreviewScroll);
  focusOrder.push_back(&SegmentedControl1);
  focusOrder.push_back(&CopyHTMLButton);
  imprintPage_.set_focus_chain(focusOrder);
}

void Window1::buildCompanyTab() {
  companyTab.build(windowLayout_, Module1::companyDetails);
  TabPanel1.append_page(companyTab, Language::langCompanyDetails());
  // A choice is saved at once, a typed detail when its field is left, as a
  // contact field is.
  companyTab.signal_changed().connect([this](bool save) {
    ReplaceHTML(false);
    if (save) Module1::writePrefs();
  });
  companyTab.signal_field_left().connect([this] { contactFieldLeft(); });
  companyTab.signal_hint().connect([](const std::string& hint) { Module1::ShowInfoLine(hint); });
  for (Gtk::Entry* field : companyTab.textFields())
    if (field) saveLatePastes(*field);
  companyTab.showMissingDetails(contactTexts());
}

void Window1::connectImprintHandlers() {
  const std::pair<Gtk::Entry*, void (Window1::*)()> changeHandlers[] = {
      {&tfCompany, &Window1::tfCompany_TextChange},
      {&tfFirstName, &Window1::tfFirstName_TextChange},
      {&tfLastName, &Window1::tfLastName_TextChange},
      {&tfStreet, &Window1::tfStreet_TextChange},
      {&tfZIP, &Window1::tfZIP_TextChange},
      {&tfCity, &Window1::tfCity_TextChange},
      {&tfCountry, &Window1::tfCountry_TextChange},
      {&tfPhone, &Window1::tfPhone_TextChange},
      {&tfConsulting, &Window1::tfConsulting_TextChange},
      {&tfHosting, &Window1::tfHosting_TextChange},
  };
  for (const auto& [field, handler] : changeHandlers)
    field->signal_changed().connect(sigc::mem_fun(*this, handler));
  SegmentedControl1.signal_action().connect(
      sigc::mem_fun(*this, &Window1::SegmentedControl1_Action));
  CopyHTMLButton.signal_clicked().connect(sigc::mem_fun(*this, &Window1::CopyHTMLButton_Action));
}

void Window1::connectWindowLevelHandlers() {
  // A page held back is shown before the notebook's own handler runs. That
  // handler moves a keyboard focus held in the old page into the new one,
  // but not always at a first showing (the controls may not be realized
  // yet): then the focus is moved once the page is in front.
  tabSwitchWatches_[0] = TabPanel1.signal_switch_page().connect(
      [this](Gtk::Widget*, guint page) {
        ui::AnchoredLayout* held = page == 1   ? &disclaimerPage_
                                   : page == 2 ? &companyTab.groupsPage()
                                               : nullptr;
        if (!held || held->get_visible()) return;
        const Gtk::Widget* focus = get_focus();
        focusIntoShownPage_ = focus && focus != &TabPanel1 && focus->is_ancestor(TabPanel1);
        held->show();
      },
      false);
  // The Imprint tab copies the imprint; the Disclaimer tab makes the browser
  // button the default one again, since GTK takes the default away each
  // time the tab is hidden.
  tabSwitchWatches_[1] =
      TabPanel1.signal_switch_page().connect([this](Gtk::Widget* page, guint number) {
        const Gtk::Widget* focus = get_focus();
        const bool focusLeftBehind = !focus || !focus->is_ancestor(*page);
        if (std::exchange(focusIntoShownPage_, false) && focusLeftBehind)
          page->child_focus(Gtk::DIR_TAB_FORWARD);
        TabPanel1_Change(static_cast<int>(number));
        if (number == 1) set_default(PushButton1);
      });
}

void Window1::Event_Open() {
  const bool german = UpdateLanguage::germanInForce();
  SegmentedControl1.select(german ? 0 : 1);
  ImprintReplace = imprint::templateForSegment(german ? 0 : 1);
  // A dictionary is read from disk: not before the first frame.
  ui::runAfterFirstFrame(*this, [this] { spellInImprintLanguage(); });
  UpdateItems();
  startSilentUpdateCheck();
  RemoveMenuItems();
  UpadteControlsForLinux();
  // The preview shows the fields as they open, stored data included.
  ReplaceHTML(false);
  MakeFarbe();
  // A new user starts typing the company name: the typing lands there.
  tfCompany.grab_focus();
}

imprint::FieldTexts Window1::contactTexts() const {
  imprint::FieldTexts texts;
  for (std::size_t i = 0; i < imprint::kFieldCount; ++i) texts[i] = contactFields_[i]->get_text();
  return texts;
}

void Window1::ReplaceHTML(bool copy) {
  using imprint::RenderMode;
  const imprint::FieldTexts fields = contactTexts();
  // A copy renders the preview too: the two always show the same, an
  // e-mail address not yet checked included.
  const std::string shown = imprint::shortenLongLines(
      imprint::renderImprint(ImprintReplace, fields, companyTab.detailTexts(), RenderMode::Preview));
  ui::showWithDimmedPlaceholders(taPreview, shown, imprint::placeholderSpans(shown, fields));
  companyTab.showMissingDetails(fields);  // it follows every edit, of a contact field too
  if (!copy) return;
  HTMLString =
      imprint::renderImprint(ImprintReplace, fields, companyTab.detailTexts(), RenderMode::Copy);
  ui::copyHtmlToClipboard(HTMLString);
  Module1::ShowInfoLine(imprint::copiedMessage(fields, companyTab.detailTexts()));
}

void Window1::tfZIP_TextChange() {
  ReplaceHTML(false);
  showWholeZipWhenCut();
}

void Window1::showWholeZipWhenCut() {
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

void Window1::taPreview_Open() { imprintPage_.useLinuxRect(taPreviewScroll); }

void Window1::TabPanel1_Change(int page) {
  // GTK also reports the page it already shows (when the notebook is first
  // mapped); only a real change of tab counts.
  if (page == selectedTab_) return;
  selectedTab_ = page;
  if (page == 0) ReplaceHTML(true);
  if (page == 1) HTMLViewer1.retryIfUnreachable();
}

void Window1::bringImprintTabBack() {
  selectedTab_ = 0;  // not the user's change of tab: nothing is copied
  TabPanel1.set_current_page(0);
}

void Window1::SegmentedControl1_Action(int segment) {
  ImprintReplace = imprint::templateForSegment(segment);
  ReplaceHTML(true);  // the preview shows the language the clipboard gets
  // The copy first; the dictionary, read the first time, comes after.
  Glib::signal_idle().connect_once(sigc::mem_fun(*this, &Window1::spellInImprintLanguage));
}

void Window1::spellInImprintLanguage() {
  const bool german = ImprintReplace.language == imprint::ImprintLanguage::German;
  // The template's own wording is right as it stands (its "Project
  // Consulting" in German too): only what was typed is judged.
  ui::setSpellingLanguage(taPreview, german ? "de_DE" : "en_US", ImprintReplace.text);
}

void Window1::TimerInfoLine_Action() { Module1::ShowInfoLine(""); }

void Window1::UpadteControlsForLinux() {
  // Every control of the Imprint tab to its rectangle on Linux (buildImprintTab).
  imprintPage_.useLinuxRects();
}

ui::AnchoredLayout* Window1::layoutOf(const Gtk::Widget& control) {
  for (auto* layout : {&windowLayout_, &imprintPage_, &disclaimerPage_})
    if (layout->holds(control)) return layout;
  return companyTab.layoutOf(control);
}

ui::Rect Window1::rectOf(const Gtk::Widget& control) const {
  const auto* layout = const_cast<Window1*>(this)->layoutOf(control);
  return layout ? layout->placedRect(control) : ui::Rect{};
}

ui::Rect Window1::designRectOf(const Gtk::Widget& control) const {
  const auto* layout = const_cast<Window1*>(this)->layoutOf(control);
  return layout ? layout->designRect(control) : ui::Rect{};
}

void Module1::ShowInfoLine(const std::string& text) {
  Window1* window = Window1::existing();
  if (!window) return;
  window->showInfo(text);
  window->TimerInfoLine.start();
}
