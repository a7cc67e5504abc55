// The update window: runs its own manifest check and shows the running and
// the newest version, the release date and notes, and leads to the product
// page and the download.
#pragma once

#include <gtkmm.h>

#include <optional>

#include "ui/controls/ClickableLabel.h"
#include "ui/controls/Pictures.h"
#include "ui/layout/AnchoredLayout.h"
#include "ui/windowing/WindowLifetime.h"
#include "update/UpdateSettings.h"
#include "update/VersionCheckSocket.h"

class UpdateWindow : public Gtk::Window, public ui::SingleInstance<UpdateWindow> {
 public:
  // Opens the window on a newer release that the main window's check has
  // just found, showing it without a check of its own; an open window only
  // comes to the front. (instance() opens the window with a check of its own.)
  static void showNewerRelease(update::UpdateState& state, const UpdateClass& release);

  // Controls, in creation order.
  Gtk::Label StaticText2;
  Gtk::Label CurVersionsText;
  Gtk::Label AktuelleVersionText;
  Gtk::Label NewVersionText;
  Gtk::Label InfoText;
  Gtk::Button CheckButton;
  ui::ClickableLabel ProduktInfoText;
  Gtk::Label StaticText4;
  Gtk::ScrolledWindow InformationFieldScroll;
  Gtk::TextView InformationField;
  Gtk::Button DownloadBevelButton;
  VersionCheckSocket VersionSocket;
  Gtk::Separator Separator1{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Spinner Progress;
  Gtk::Button closeButton;
  Gtk::Label LabelAppname;
  Gtk::Label LabelReleased;
  Gtk::Label LabelReleasedDate;
  ui::PictureCanvas updatePicture{"KalventoUpdate120"};

  // Handlers.
  void CheckButton_Action();
  void VersionSocket_Finished(VersionCheckSocket& client, int outcome);
  bool ProduktInfoText_MouseDown(GdkEventButton* event);
  void DownloadBevelButton_Action();
  void closeButton_Action() { close(); }

  // The text shown in the release-notes field.
  std::string informationText() const;
  // Where a control stands now, in window coordinates.
  ui::Rect rectOf(const Gtk::Widget& control) const { return layout_.placedRect(control); }

 protected:
  void on_hide() override;

 private:
  friend class ui::SingleInstance<UpdateWindow>;
  explicit UpdateWindow(update::UpdateState& state) : UpdateWindow(state, nullptr) {}
  // Shows `found` as the newest release, or checks when there is none.
  UpdateWindow(update::UpdateState& state, const UpdateClass* found);
  update::UpdateState& state_;  // the application's, for the run
  void placeControls();
  void openControls();
  void connectHandlers();
  void makeAccessible();
  void Event_Open(const UpdateClass* found);
  // Clears the last result, then starts the window's own check.
  void startCheck();
  void clearResult();
  // Presents the result line to a screen reader once a result is shown.
  void resultShown();
  void showRelease(const UpdateClass& record, bool newer);
  void showError(int outcome);
  // The result's text and the newest version in red while they tell of an
  // update or an error, in the red of the appearance in force.
  void showStatusColours();

  ui::AnchoredLayout layout_;
  // The release the window shows, whose page and download its controls open.
  std::optional<UpdateClass> shownRelease_;
  bool infoAlert_ = false, versionAlert_ = false;
  sigc::connection appearanceWatch_;
};

namespace ui {
// Lets the manifest clients report a malformed manifest ("XML error: " and
// the parser's message) in the modal message box. Safe to call repeatedly.
void reportXmlErrorsInMessageBox();
}  // namespace ui
