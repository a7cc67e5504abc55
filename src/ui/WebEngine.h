// The web engine (WebKitGTK 4.1), loaded into the process only when the
// first page preview starts: linking it would cost every start of the
// program about 65 ms and 34 MiB before the first frame.
#pragma once

#include <gtk/gtk.h>

namespace ui {

class WebEngine {
 public:
  // The engine, loaded on first use; nullptr when the library is missing.
  static const WebEngine* get();

  GtkWidget* (*newWebView)();
  void (*loadUri)(GtkWidget* webView, const char* uri);
  void (*executeEditingCommand)(GtkWidget* webView, const char* command);
};

}  // namespace ui
