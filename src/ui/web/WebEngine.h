// The web engine (WebKitGTK 4.1), loaded into the process only when the
// first page preview starts: linking it would cost every start of the
// program about 65 ms and 34 MiB before the first frame.
#pragma once

#include <gtk/gtk.h>
#include <sigc++/sigc++.h>

#include <string>

namespace ui {

// Why the preview's own page was not shown though its server answered.
enum class PageRefusal {
  None,
  Download,  // an attachment or a type the engine cannot show
};

class WebEngine {
 public:
  // The engine, loaded on first use; nullptr when the library is missing.
  static const WebEngine* get();
  // Maps the library into the process on a worker thread (the longest part
  // of loading it), then calls `loaded` on the main loop; get() is quick
  // afterwards. A slot bound to a destroyed object is not called.
  static void loadInBackground(sigc::slot<void()> loaded);

  // Makes the web context the program's views share, if not made yet;
  // newWebView makes it otherwise. Starts no process.
  void prepareContext() const;

  // Every web view of the program comes from here, made for showing an
  // outside page safely: its web context is ephemeral (no cache, cookies,
  // storage or HSTS data on disk), downloads, printing, new windows, full
  // screen and file choosers are refused, the page's alert, confirm and
  // prompt are answered without showing anything, logins and permissions
  // are refused, and the page cannot take the view away from the address
  // given to loadUri, nor open the browser but from the user's click on a
  // link, once per click (disclaimer::PreviewPolicy); it has no WebGL and no
  // clipboard, and its web process is ended beyond its memory limit or when
  // it stops answering (ui/web/WebProcessLeash).
  GtkWidget* newWebView() const;
  // Loads the address; it and the server's redirects of it may be shown.
  void loadUri(GtkWidget* webView, const char* uri) const;
  // The address of the page shown; empty when there is none.
  std::string shownUri(GtkWidget* webView) const;
  // Why the last load of the view's own page (the address given to
  // loadUri, or the server's redirect of it) was stopped, if it was.
  PageRefusal ownPageRefusal(GtkWidget* webView) const;
  // The title of the page shown; empty when it has none.
  std::string shownTitle(GtkWidget* webView) const;
  void executeEditingCommand(GtkWidget* webView, const char* command) const;
  // Ends the view's web process, and with it all the page holds, in the
  // network process too (its blobs); the next load starts a new one. The
  // view reports it as ended by the program.
  void endWebProcess(GtkWidget* webView) const;
};

}  // namespace ui
