// The page preview: a WebKit web view that is warmed up while hidden and
// loads pages only once it has been shown.
#pragma once

#include <gtkmm.h>

#include <string>

#include "ui/web/PreviewNotice.h"

namespace ui {

class HtmlViewer : public Gtk::Box {
 public:
  // What the Edit menu's Clear asks of the page.
  static constexpr const char* kClearCommand = "Delete";

  HtmlViewer();
  ~HtmlViewer() override;

  // Loads the address; until the viewer has been shown, the last address
  // asked for is kept and loaded at its first showing. Every call loads anew.
  void loadAddress(const std::string& address);
  // The address the viewer was last asked to show.
  const std::string& requestedAddress() const { return requested_; }
  // The address of the page the viewer shows (as the engine writes it); empty
  // before the engine starts.
  std::string shownAddress() const;
  // The shown page's title; empty before the engine starts.
  std::string shownTitle() const;
  // True while the viewer shows its notice because the address could not
  // be loaded (no connection, no answer, a refused certificate).
  bool showsUnreachable() const { return unreachable_; }
  // Loads the address again if it could not be loaded before: the tab that
  // shows the viewer calls it when it is shown again.
  void retryIfUnreachable();
  // What the viewer shows in place of a page it could not load or whose web
  // process ended, with a button that loads it again.
  PreviewNotice& notice() { return notice_; }

  // Starts the web engine while the viewer is still hidden, for a user who
  // is heading for it: in short steps on the main loop (library, view, web
  // process), each once the user has paused typing, so that the first
  // showing only attaches the view and loads. Requests no page from any
  // server. Does nothing once the viewer has been shown.
  void warmUp();
  // Whether the viewers of this run warm up (on by default); turned off
  // only to measure the cold start against the warmed one.
  static void setWarmUpEnabled(bool enabled);

  // True once the web engine has been started (warmed up or shown).
  bool hasEngine() const { return webView_ != nullptr; }
  // True once the warm-up has started the view's web process.
  bool isWarm() const { return warmUpStage_ == Stage::Warm; }
  // True once the viewer has been shown and may load pages.
  bool hasBeenShown() const { return shown_; }

  // For the Edit menu: whether the page has the keyboard focus, and running
  // one of WebKit's editing commands (copy, cut, paste, select all, delete).
  bool hasFocus() const;
  void runEditCommand(const char* command);
  // The viewer is out of the Tab order, but a click puts the focus into the
  // page: one Tab then goes on to next, Shift+Tab back to previous.
  void setTabNeighbours(Gtk::Widget& previous, Gtk::Widget& next);

 protected:
  void on_map() override;
  // A hidden page is unloaded, its web process ended: it can run no script,
  // timer or animation while the user does not see it, and what it holds
  // (blobs in the network process among others) is let go. The next
  // showing loads it again in a new web process.
  void on_unmap() override;

 private:
  void startEngine();
  void createView();
  void attachView();
  void watchInput();
  void scheduleWarmUpStep();
  bool warmUpStep();
  void loadRequested();
  bool leaveOnTab(const GdkEventKey* key);
  bool loadFailed(const GError* error);
  void certificateRefused(const char* uri);
  void webProcessEnded(int reason);
  void showNotice(const std::string& title, const std::string& text, const std::string& button);
  // The page asked for from the notice's button has come: it replaces the
  // notice, and takes the focus the button held.
  void pageArrived();

  GtkWidget* webView_ = nullptr;  // WebKit's view, once started
  std::string requested_;
  bool unreachable_ = false;
  bool unloaded_ = false;  // hidden after it was shown: loads again when shown
  bool noticeUntilPageComes_ = false;  // the notice's button pressed, holding the focus
  bool endingOnPurpose_ = false;  // the hidden page's web process is being ended
  bool ownLoadUncommitted_ = false;  // the requested page is loading, not yet committed
  PreviewNotice notice_;
  Gtk::Widget* tabPrevious_ = nullptr;
  Gtk::Widget* tabNext_ = nullptr;
  bool shown_ = false;
  enum class Stage { Idle, MapLibrary, CreateView, StartProcess, Warm };
  Stage warmUpStage_ = Stage::Idle;
  gint64 lastInputUs_ = 0;  // the user's last key or button press
  sigc::connection pendingWarmUp_, inputWatch_;
};

}  // namespace ui
