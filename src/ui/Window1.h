// The main window: the contact form with its live imprint preview on the
// first tab, the disclaimer link on the second, and the info line.
#pragma once

#include <gtkmm.h>

#include <array>
#include <cstdint>
#include <string>

#include "imprint/ImprintRecord.h"
#include "ui/AnchoredLayout.h"
#include "ui/InfoLine.h"
#include "ui/SegmentedControl.h"

class Window1 : public Gtk::ApplicationWindow {
 public:
  // The one main window, created (and opened) on first reference.
  static Window1& instance();
  // The main window if one exists, without creating it.
  static Window1* existing();

  ~Window1() override;

  // Window-level state.
  std::string ImprintReplace;
  std::string HTMLString;
  bool EmailEditOFF = false;

  // Rendering: false writes the plain imprint into the preview, true puts
  // the imprint HTML on the clipboard and says so in the info line.
  void ReplaceHTML(bool copy);
  void UpadteControlsForLinux();

  // The eleven contact fields in the record's order.
  Gtk::Entry& contactField(std::size_t field) { return *contactFields_.at(field); }
  imprint::FieldTexts contactTexts() const;

  // Where a control stands now, in window coordinates below the menu bar.
  ui::Rect rectOf(const Gtk::Widget& control) const;
  ui::Rect designRectOf(const Gtk::Widget& control) const;
  void setDesignRectOf(const Gtk::Widget& control, ui::Rect rect);

  // Controls, named as the program's design names them.
  Gtk::Notebook TabPanel1;
  InfoLineStrip cvInfoLine;
  Gtk::Label InfoLine;
  InfoLineTimer TimerInfoLine;

  Gtk::Label lbCompany, lbFirstname, lbLastname, lbStreet, lbZip, lbCity, lbCountry, lbPhone,
      lbEmail, lbConsulting, lbHosting;
  Gtk::Entry tfCompany, tfFirstName, tfLastName, tfStreet, tfZIP, tfCity, tfCountry, tfPhone,
      tfEmail, tfConsulting, tfHosting;
  Gtk::ScrolledWindow taPreviewScroll;
  Gtk::TextView taPreview;
  ui::SegmentedControl SegmentedControl1;

  // Handlers.
  void tfCompany_TextChange() { ReplaceHTML(false); }
  void tfFirstName_TextChange() { ReplaceHTML(false); }
  void tfLastName_TextChange() { ReplaceHTML(false); }
  void tfStreet_TextChange() { ReplaceHTML(false); }
  void tfZIP_TextChange();
  void tfCity_TextChange() { ReplaceHTML(false); }
  void tfCountry_TextChange() { ReplaceHTML(false); }
  void tfPhone_TextChange() { ReplaceHTML(false); }
  void tfConsulting_TextChange() { ReplaceHTML(false); }
  void tfHosting_TextChange() { ReplaceHTML(false); }
  void taPreview_Open();
  void TabPanel1_Change(int page);
  void SegmentedControl1_Action(int segment);
  void InfoLine_Open() { InfoLine.set_text(""); }
  void TimerInfoLine_Action();

  // ---- Contact fields: saving and the e-mail check (Window1Contact.cpp) ----
  void connectContactHandlers();

  // ---- Disclaimer tab (Window1Disclaimer.cpp) ----
  void MakeFarbe();
  void buildDisclaimerTab();

  // ---- Menus and appearance (Window1Menus.cpp) ----
  void UpdateItems();
  void RemoveMenuItems();

  // ---- Update check (Window1Update.cpp) ----
  void startSilentUpdateCheck();
  bool MnuCheckForUpdate();

 protected:
  void on_hide() override;

 private:
  Window1();
  void Event_Open();
  void buildImprintTab();
  void buildWindowLevelControls();
  void connectImprintHandlers();
  std::string previewText() const;

  static Window1* current_;

  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL};
  ui::AnchoredLayout windowLayout_;
  ui::AnchoredLayout imprintPage_;
  ui::AnchoredLayout disclaimerPage_;
  std::array<Gtk::Entry*, imprint::kFieldCount> contactFields_;
  int selectedTab_ = 0;
};

namespace Module1 {
// Shows a one-line message at the foot of the main window until the next
// tick of its 5-second timer.
void ShowInfoLine(const std::string& text);
}  // namespace Module1
