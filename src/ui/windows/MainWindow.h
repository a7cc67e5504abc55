// The main window: the contact form with its live imprint preview on the
// first tab, the disclaimer link on the second, the company details on the
// third, and the info line.
#pragma once

#include <gtkmm.h>

#include <array>
#include <cstdint>
#include <string>

#include "imprint/ImprintRecord.h"
#include "imprint/Templates.h"
#include "ui/controls/ClickableLabel.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/controls/Pictures.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/StyleTile.h"
#include "ui/controls/cvHighlight.h"
#include "ui/layout/AnchoredLayout.h"
#include "ui/layout/PageScroller.h"
#include "ui/settings/AppState.h"
#include "ui/settings/SettingsForm.h"
#include "ui/tabs/CompanyDetailsTab.h"
#include "ui/tabs/InfoLine.h"
#include "ui/web/HtmlViewer.h"
#include "ui/windowing/WindowLifetime.h"
#include "update/VersionCheckSocket.h"

// The contact and company-detail fields are the form the stored settings
// are edited in (ui::readPrefs and writePrefs).
class MainWindow : public Gtk::ApplicationWindow,
                   public ui::SingleInstance<MainWindow, false>,
                   private ui::SettingsForm {
  // The application's, handed in: the stored record and details, the link
  // colours, the update check's values.
  ui::AppState& state_;

 public:
  ~MainWindow() override;

  // The window size the controls' rectangles were designed for, below the menu bar.
  static constexpr ui::Size kDesignWindow{680, 876};

  // Window-level state.
  // The imprint template in force (German or English); its #PLACEHOLDER#
  // words are replaced by the fields' texts on every rendering.
  imprint::ImprintTemplate ImprintReplace = imprint::ImprintLanguage::English;
  // The imprint as HTML, as last put on the clipboard by ReplaceHTML(true).
  std::string HTMLString;
  // True when the e-mail field is being left with ESC: its check is skipped
  // once, and the address is kept as typed.
  bool EmailEditOFF = false;

  // Rendering: false writes the plain imprint into the preview, true puts
  // the imprint HTML on the clipboard and says so in the info line.
  void ReplaceHTML(bool copy);
  void UpadteControlsForLinux();

  imprint::FieldTexts contactTexts() const;

  // Where a control stands now, in window coordinates below the menu bar.
  ui::Rect rectOf(const Gtk::Widget& control) const;
  ui::Rect designRectOf(const Gtk::Widget& control) const;

  // Controls, named as the program's design names them.
  Gtk::Notebook tabs;
  // At the window's foot: the messages (the copy, a failed save, ...).
  InfoLine infoLine;

  Gtk::Label lbCompany, lbFirstname, lbLastname, lbStreet, lbZip, lbCity, lbCountry, lbPhone,
      lbEmail, lbConsulting, lbHosting;
  Gtk::Entry tfCompany, tfFirstName, tfLastName, tfStreet, tfZIP, tfCity, tfCountry, tfPhone,
      tfEmail, tfConsulting, tfHosting;
  // Under the fields: what they are for, where that is not plain from the
  // label (both name fields share one line).
  Gtk::Label lbNamesHelp, lbEmailHelp, lbConsultingHelp, lbHostingHelp;
  // Above the fields, out of the page's scrolling: what the law still asks
  // for, the Company details tab's list.
  Gtk::Label lbImprintMissing;
  Gtk::ScrolledWindow taPreviewScroll;
  Gtk::TextView taPreview;
  ui::SegmentedControl languageSwitch;
  // Beside the language switch: the same as Edit → Copy HTML.
  Gtk::Button CopyHTMLButton;

  // Handlers.
  void showWholeZipWhenCut();
  void taPreview_Open();
  void tabChanged(int page);
  // Shows the Imprint tab again without counting as the user's tab change.
  void bringImprintTabBack();
  void imprintLanguageChosen(int segment);
  // The preview's spell checking follows the template in force.
  void spellInImprintLanguage();

  // ---- Contact fields: saving and the e-mail check (MainWindowContact.cpp) ----
  void connectContactHandlers();
  void tfEmail_GotFocus() { EmailEditOFF = false; }
  bool tfEmail_KeyDown(GdkEventKey* key);
  void tfEmail_LostFocus();
  void CheckValidEmail(const std::string& address);
  // Renders and saves the address the user left without a rejection.
  void keepAddressAsTyped();
  // Closing the window or quitting counts as leaving the field being edited.
  void saveFieldBeingEdited();

  // ---- Disclaimer tab (MainWindowDisclaimer.cpp) ----
  // Builds the colour list, then the text link, the address and the preview.
  void MakeFarbe();
  // Builds link style 0 (the text link) to 4 (the badges).
  void MakeStyleHTML(int style);
  void buildDisclaimerTab();

  Gtk::Label lbPreview;
  Gtk::DrawingArea pagePreviewFrame;
  ui::HtmlViewer pagePreview;
  Gtk::Label Label1;
  std::array<ui::ColourSwatch, 4> colourSwatches;
  Gtk::Label lbColorBG, lbColorText, lbColorLink, lbColorVisited;
  Gtk::Label lbHTMLCode;
  Gtk::ScrolledWindow taHTMLScroll;
  Gtk::TextView taHTML;
  ui::PictureButton cvClipboard{"Copy32"};
  Gtk::CheckButton cbiFrame;
  Gtk::Entry iFramename;
  Gtk::Frame gbLinkStyle;
  // Inside the group box, behind the samples: the page's background colour
  // (the first link colour), so that the samples show as on the website in either appearance.
  Gtk::DrawingArea cvLinkStyleBackground;
  ui::ClickableLabel lbHaftung;
  // The word all four tiles show: "Haftungs-", or "ausschluss" while the
  // pointer is over any one of them.
  std::string styleTileWord = disclaimer::kTileWordAtRest;
  std::array<ui::StyleTile, 4> styleTiles;
  cvHighlight cvHighlight0, cvHighlight1, cvHighlight2, cvHighlight3, cvHighlight4;
  Gtk::Entry tfURL;
  Gtk::Button openLinkButton;

  void cbiFrame_Action();
  void openLinkInBrowser();
  void iFramename_Open();
  void tfURL_Open();
  void openLinkButton_Open();
  bool cvClipboard_MouseDown();
  // A press on the swatch of colour i (0: page) or on the sample of a style
  // (0: the text link).
  bool pickColour(std::size_t i);
  bool chooseStyle(int style);
  // The link snippet to the clipboard, as HTML and as its source; the info line says so.
  void copyLinkSnippet();
  bool paintPagePreviewFrame(const Cairo::RefPtr<Cairo::Context>& cr);
  bool cvLinkStyleBackground_Paint(const Cairo::RefPtr<Cairo::Context>& cr);
  void showSamplesOnPageColour();

 private:
  void placeLinkColours();
  void placeStyleChooser();
  void placePagePreview();
  void connectDisclaimerHandlers();
  void showLink(int style);
  bool paintTile(const Cairo::RefPtr<Cairo::Context>& cr, int tile);
  bool tilePointer(Gtk::DrawingArea& tile, bool entering);

 public:
  // ---- Company details tab (CompanyDetailsTab.h) ----
  // The window renders the imprint and saves as the tab reports a change.
  CompanyDetailsTab companyTab{kDesignWindow};

  // ---- Menus and appearance (MainWindowMenus.cpp) ----
  // Menu icons and swatch borders for the desktop's light or dark appearance.
  void UpdateItems();
  // Shows the shared menu bar above the window's content and adds the
  // window's own actions (win.copy-html, win.check-for-update); returns the
  // bar's height.
  int installMenuBar();

  // The window's own menu commands (the application owns the rest,
  // ui/commands/ApplicationCommands).
  // Copy HTML copies what the tab in front is about: the link snippet on the
  // Disclaimer tab, the imprint on the others.
  void MnuCopyHTML();

  // ---- Update check (MainWindowUpdate.cpp) ----
  // The window's own manifest client; only a newer release shows anything.
  VersionCheckSocket AppVersionsCheck;
  void AppVersionsCheck_Finished(VersionCheckSocket& client, int outcome);
  void startSilentUpdateCheck();
  void MnuCheckForUpdate();

 protected:
  void on_hide() override;
  // Its close button and Ctrl+W end the program, as Quit does.
  bool on_delete_event(GdkEventAny* event) override;

 private:
  friend class ui::SingleInstance<MainWindow, false>;
  explicit MainWindow(ui::AppState& state);
  // The settings form (MainWindowContact.cpp), over the contact fields and the company tab.
  std::string recordText(std::size_t field) const override;
  void showRecordText(std::size_t field, const std::string& text) override;
  imprint::CompanyDetailTexts companyDetailTexts() const override;
  void showCompanyDetailTexts(const imprint::CompanyDetailTexts& texts) override;
  void tellUser(const std::string& message) override;
  void Event_Open();
  void buildImprintTab();
  void buildCompanyTab();
  void openImprintTab();
  void buildWindowLevelControls();
  // The tabs, above the info line, as designed for a message of one line:
  // a message of more lines takes their height from the tabs.
  static constexpr ui::Rect kTabs{20, 0, 640, 842};
  void connectImprintHandlers();
  void placeImprintHelp();
  // The missing list and the marks of the fields the law demands follow
  // every edit, of the contact fields and of the company details.
  void showImprintMissing();
  void markRequiredFields(const imprint::FieldTexts& fields);
  bool requiredMarksShown_ = false;  // once the labels carry their access keys
  void connectWindowLevelHandlers();
  bool focusIntoShownPage_ = false;  // a page's first showing takes the focus over
  std::array<sigc::connection, 2> tabSwitchWatches_;

  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL};
  ui::AnchoredLayout windowLayout_;
  ui::AnchoredLayout imprintPage_;
  Gtk::Box imprintBox_{Gtk::ORIENTATION_VERTICAL};  // the missing list above the scrolling page
  ui::PageScroller imprintTab_;
  ui::PageScroller disclaimerTab_;
  ui::AnchoredLayout disclaimerPage_;
  std::array<Gtk::Entry*, imprint::kFieldCount> contactFields_;
  int selectedTab_ = 0;

  // ---- Keyboard and screen reader access (MainWindowAccess.cpp) ----
  void makeAccessible();
  void tieLabels();
  void makeDisclaimerControlsKeyboardControls();
  // The style samples in style order (0: the text sample), as radio buttons
  // and as widgets, and the frames that mark the chosen one.
  std::array<ui::KeyboardBehaviour*, 5> styleSamples();
  std::array<Gtk::Widget*, 5> styleSampleWidgets();
  std::array<cvHighlight*, 5> styleFrames();
  bool moveAmongStyles(GdkEventKey* key, int style);
  // The checked style follows the frame; Tab enters the group at the sample
  // given (the focused or the checked one).
  void styleChooserChanged();
  void setDisclaimerFocusChain(Gtk::Widget& styleSample);
  // The layout (window or tab page) that holds the control.
  ui::AnchoredLayout* layoutOf(const Gtk::Widget& control);
  void contactFieldLeft();
  // Saves the field's paste that arrives after the field was left.
  void saveLatePastes(Gtk::Entry& field);
  void checkLeftAddress(const std::string& address);
  // Whether the window's focus is in the e-mail field (GTK's focus also
  // leaves it while the window is not in front).
  bool emailFieldEntered_ = false;
  sigc::connection emailFocusWatch_;
};

namespace ui {
// Shows a one-line message at the foot of the main window until the next
// tick of its 5-second timer.
void showInfoLine(const std::string& text);
}  // namespace ui
