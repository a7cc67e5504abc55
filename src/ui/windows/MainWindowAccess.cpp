// The main window for keyboard and screen reader users: labels tied to their
// controls with access keys, the custom-drawn controls as buttons and a radio
// group, Tab leaving the text areas, and the info line spoken.
#include <atk/atk.h>

#include "i18n/AccessKeys.h"
#include "i18n/AccessibleText.h"
#include "imprint/Labels.h"
#include "ui/controls/AccessKeyLabels.h"
#include "ui/controls/Announce.h"
#include "ui/controls/FocusFrame.h"
#include "ui/controls/FocusWithoutSelecting.h"
#include "ui/windows/MainWindow.h"

namespace {

void nameFor(Gtk::Widget& control, const std::string& name) {
  control.get_accessible()->set_name(name);
}

}  // namespace

void MainWindow::makeAccessible() {
  tieLabels();
  makeDisclaimerControlsKeyboardControls();
  // Tab moves on from the text areas instead of typing a tab; the focus
  // lands in the text, never on the scrolled frame round it.
  taPreview.set_accepts_tab(false);
  taHTML.set_accepts_tab(false);
  taPreviewScroll.set_can_focus(false);
  taHTMLScroll.set_can_focus(false);
  // The theme draws no focus ring round a text view: its frame shows it.
  ui::showFocusOnFrame(taPreviewScroll, taPreview);
  ui::showFocusOnFrame(taHTMLScroll, taHTML);
  nameFor(taPreview, AccessibleText::langImprintPreview());
  nameFor(tfURL, AccessibleText::langLinkAddress());
  nameFor(iFramename, AccessibleText::langIFrameName());
  // No label beside them says what they are: their names must be heard.
  ui::focusWithoutSelecting(tfURL);
  ui::focusWithoutSelecting(iFramename);
  // The help lines under the contact fields describe them; the names' line
  // both name fields.
  const std::pair<Gtk::Label*, Gtk::Entry*> described[] = {
      {&lbNamesHelp, &tfFirstName},       {&lbNamesHelp, &tfLastName},  {&lbEmailHelp, &tfEmail},
      {&lbConsultingHelp, &tfConsulting}, {&lbHostingHelp, &tfHosting},
  };
  for (const auto& [help, field] : described) {
    AtkObject* control = field->get_accessible()->gobj();
    AtkObject* line = help->get_accessible()->gobj();
    atk_object_add_relationship(control, ATK_RELATION_DESCRIBED_BY, line);
    atk_object_add_relationship(line, ATK_RELATION_DESCRIPTION_FOR, control);
    atk_object_set_description(control, help->get_text().c_str());
  }
  // The missing list is spoken whenever it changes (showImprintMissing).
  atk_object_set_role(lbImprintMissing.get_accessible()->gobj(), ATK_ROLE_NOTIFICATION);
  // The fields the law demands are marked once their labels carry their
  // access keys, and then with every edit.
  requiredMarksShown_ = true;
  markRequiredFields(contactTexts());
  tfZIP.signal_size_allocate().connect([this](Gtk::Allocation&) { showWholeZipWhenCut(); });
  companyTab.describe(tabs);
  // The page preview is named, but Tab passes the page by: it only shows it.
  // Tab reaches only the button of what the preview shows in place of a
  // page it could not show (HtmlViewer's notice).
  nameFor(pagePreview, AccessibleText::langDisclaimerPagePreview());
  atk_object_set_role(pagePreview.get_accessible()->gobj(), ATK_ROLE_PANEL);
  pagePreview.setTabNeighbours(tabs, colourSwatches[0]);
  // The language switch's two buttons are spoken with the group's name.
  nameFor(languageSwitch, AccessibleText::langImprintLanguage());
  atk_object_set_role(languageSwitch.get_accessible()->gobj(), ATK_ROLE_PANEL);
}

void MainWindow::tieLabels() {
  // The tab captions take access keys first, free of the menu titles.
  std::vector<Gtk::Label*> tabCaptions;
  for (int page = 0; page < tabs.get_n_pages(); ++page)
    if (auto* caption = dynamic_cast<Gtk::Label*>(tabs.get_tab_label(*tabs.get_nth_page(page))))
      tabCaptions.push_back(caption);
  const std::vector<std::string> menus = i18n::menuBarTitles();
  std::vector<ui::LabelTie> tabTies;
  // A tab caption's key switches to its page (the notebook answers it).
  for (Gtk::Label* caption : tabCaptions) tabTies.push_back({*caption, *caption});
  const std::vector<std::string> beside = ui::tieWithAccessKeys(menus, tabTies);

  using ui::LabelTie;
  ui::tieWithAccessKeys(beside, {{lbCompany, tfCompany},
                                 {lbFirstname, tfFirstName},
                                 {lbLastname, tfLastName},
                                 {lbStreet, tfStreet},
                                 {lbZip, tfZIP},
                                 {lbCity, tfCity},
                                 {lbCountry, tfCountry},
                                 {lbPhone, tfPhone},
                                 {lbEmail, tfEmail},
                                 {lbConsulting, tfConsulting},
                                 {lbHosting, tfHosting},
                                 ui::captionOf(CopyHTMLButton)});

  companyTab.tieLabels(beside);

  std::vector<LabelTie> disclaimerTies = {{lbColorBG, colourSwatches[0]},
                                          {lbColorText, colourSwatches[1]},
                                          {lbColorLink, colourSwatches[2]},
                                          {lbColorVisited, colourSwatches[3]},
                                          {lbHTMLCode, taHTML},
                                          ui::captionOf(cbiFrame),
                                          ui::captionOf(openLinkButton)};
  if (auto* styleCaption = dynamic_cast<Gtk::Label*>(gbLinkStyle.get_label_widget()))
    disclaimerTies.push_back({*styleCaption, lbHaftung});
  ui::tieWithAccessKeys(beside, disclaimerTies);
}

std::array<ui::KeyboardBehaviour*, 5> MainWindow::styleSamples() {
  return {&lbHaftung, &styleTiles[0], &styleTiles[1], &styleTiles[2], &styleTiles[3]};
}

std::array<Gtk::Widget*, 5> MainWindow::styleSampleWidgets() {
  return {&lbHaftung, &styleTiles[0], &styleTiles[1], &styleTiles[2], &styleTiles[3]};
}

std::array<cvHighlight*, 5> MainWindow::styleFrames() {
  return {&cvHighlight0, &cvHighlight1, &cvHighlight2, &cvHighlight3, &cvHighlight4};
}

void MainWindow::makeDisclaimerControlsKeyboardControls() {
  const std::pair<ui::ColourSwatch*, Gtk::Label*> swatches[] = {
      {&colourSwatches[0], &lbColorBG},
      {&colourSwatches[1], &lbColorText},
      {&colourSwatches[2], &lbColorLink},
      {&colourSwatches[3], &lbColorVisited}};
  for (auto [swatch, label] : swatches) swatch->setAccessibleName(label->get_text());
  cvClipboard.setAccessibleName(cvClipboard.get_tooltip_text());

  const std::string names[] = {
      AccessibleText::langStyleTextLink(), AccessibleText::langStyleWhiteBadge(),
      AccessibleText::langStyleBlackBadge(), AccessibleText::langStyleOutlineBadge(),
      AccessibleText::langStyleGoldBadge()};
  lbHaftung.setRole(ATK_ROLE_RADIO_BUTTON);
  styleTiles[1].setFocusOnDark(true);  // the black badge
  for (int style = 0; style < 5; ++style) {
    styleSamples()[style]->setAccessibleName(names[style]);
    Gtk::Widget& sample = *styleSampleWidgets()[style];
    // Keyboard controls take the focus for the keyboard; a click still does not.
    sample.set_focus_on_click(false);
    sample.signal_key_press_event().connect(
        [this, style](GdkEventKey* key) { return moveAmongStyles(key, style); }, false);
    sample.signal_focus_in_event().connect([this, &sample](GdkEventFocus*) {
      setDisclaimerFocusChain(sample);
      return false;
    });
  }
  styleChooserChanged();
}

bool MainWindow::moveAmongStyles(GdkEventKey* key, int style) {
  int step = 0;
  if (key->keyval == GDK_KEY_Left || key->keyval == GDK_KEY_Up || key->keyval == GDK_KEY_KP_Left ||
      key->keyval == GDK_KEY_KP_Up)
    step = -1;
  else if (key->keyval == GDK_KEY_Right || key->keyval == GDK_KEY_Down ||
           key->keyval == GDK_KEY_KP_Right || key->keyval == GDK_KEY_KP_Down)
    step = 1;
  if (step == 0) return false;
  styleSampleWidgets()[(style + step + 5) % 5]
      ->grab_focus();  // moves only; Space or Return chooses
  return true;
}

void MainWindow::styleChooserChanged() {
  const auto frames = styleFrames();
  const auto samples = styleSampleWidgets();
  Gtk::Widget* checked = samples[0];
  for (int style = 0; style < 5; ++style) {
    styleSamples()[style]->setChecked(frames[style]->isHighlighted);
    if (frames[style]->isHighlighted) checked = samples[style];
  }
  if (auto* caption = dynamic_cast<Gtk::Label*>(gbLinkStyle.get_label_widget()))
    caption->set_mnemonic_widget(*checked);
  Gtk::Widget* focus = get_focus();
  const bool sampleFocused = std::find(samples.begin(), samples.end(), focus) != samples.end();
  setDisclaimerFocusChain(sampleFocused ? *focus : *checked);
}

void MainWindow::setDisclaimerFocusChain(Gtk::Widget& styleSample) {
  disclaimerPage_.set_focus_chain(
      {&pagePreview, &colourSwatches[0], &colourSwatches[1], &colourSwatches[2], &colourSwatches[3],
       &taHTMLScroll, &cvClipboard, &cbiFrame, &iFramename, &styleSample, &tfURL, &openLinkButton});
}
