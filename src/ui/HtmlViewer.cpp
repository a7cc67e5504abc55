#include "ui/HtmlViewer.h"

#include "ui/WebEngine.h"

namespace ui {

HtmlViewer::HtmlViewer() : Gtk::Box(Gtk::ORIENTATION_VERTICAL) {}

HtmlViewer::~HtmlViewer() { pendingStart_.disconnect(); }

void HtmlViewer::loadAddress(const std::string& address) {
  requested_ = address;
  if (webView_) WebEngine::get()->loadUri(webView_, requested_.c_str());
}

std::string HtmlViewer::shownAddress() const {
  return webView_ ? WebEngine::get()->shownUri(webView_) : std::string();
}

bool HtmlViewer::hasFocus() const { return webView_ && gtk_widget_has_focus(webView_); }

void HtmlViewer::runEditCommand(const char* command) {
  if (webView_ && command) WebEngine::get()->executeEditingCommand(webView_, command);
}

void HtmlViewer::on_map() {
  Gtk::Box::on_map();
  // The engine costs time and memory: it starts after the frame that first
  // shows the viewer, never with the window.
  if (!webView_ && !pendingStart_.connected())
    pendingStart_ = Glib::signal_idle().connect(sigc::mem_fun(*this, &HtmlViewer::startEngine));
}

bool HtmlViewer::startEngine() {
  if (!get_mapped()) return false;  // hidden again at once: wait for the next showing
  const WebEngine* engine = WebEngine::get();
  if (!engine) return false;  // no web engine installed: the preview stays empty
  webView_ = engine->newWebView();
  gtk_box_pack_start(GTK_BOX(gobj()), webView_, TRUE, TRUE, 0);
  gtk_widget_show(webView_);
  if (!requested_.empty()) engine->loadUri(webView_, requested_.c_str());
  return false;  // once
}

}  // namespace ui
