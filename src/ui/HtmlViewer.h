// The page preview: a WebKit web view that starts only when it is first shown.
#pragma once

#include <gtkmm.h>

#include <string>

namespace ui {

class HtmlViewer : public Gtk::Box {
 public:
  // What the Edit menu's Clear asks of the page.
  static constexpr const char* kClearCommand = "Delete";

  HtmlViewer();
  ~HtmlViewer() override;

  // Loads the address; before the engine exists, the last address asked for
  // is kept and loaded once it starts. Every call loads anew.
  void loadAddress(const std::string& address);
  // The address the viewer was last asked to show.
  const std::string& requestedAddress() const { return requested_; }
  // The address of the page the viewer shows (as the engine writes it); empty
  // before the engine starts.
  std::string shownAddress() const;

  // True once the web engine has been started (the viewer has been shown).
  bool hasEngine() const { return webView_ != nullptr; }

  // For the Edit menu: whether the page has the keyboard focus, and running
  // one of WebKit's editing commands (copy, cut, paste, select all, delete).
  bool hasFocus() const;
  void runEditCommand(const char* command);

 protected:
  void on_map() override;

 private:
  bool startEngine();

  GtkWidget* webView_ = nullptr;  // WebKit's view, once started
  std::string requested_;
  sigc::connection pendingStart_;
};

}  // namespace ui
