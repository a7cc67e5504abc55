// The web engine (WebKitGTK 4.1), loaded into the process only after the main
// window's first frame: linking it would cost every start of the program
// about 65 ms and 34 MiB before the first frame.
#pragma once

#include <gtk/gtk.h>
#include <sigc++/sigc++.h>

namespace ui {

class WebEngine {
 public:
  // The engine, loaded on first use; nullptr when the library is missing.
  static const WebEngine* get();
  // Maps the library into the process on a worker thread (the longest part
  // of loading it), then calls `loaded` on the main loop; get() is quick
  // afterwards. A slot bound to a destroyed object is not called.
  static void loadInBackground(sigc::slot<void()> loaded);

  // A new web view in the program's one web context (created with the first
  // view). Every view the program shows is made here.
  GtkWidget* createView() const;

  void (*loadUri)(GtkWidget* webView, const char* uri);
  void (*executeEditingCommand)(GtkWidget* webView, const char* command);

 private:
  friend struct WebEngineLoader;
  GObject* (*newContext)();
  GtkWidget* (*newViewWithContext)(GObject* context);
};

}  // namespace ui
