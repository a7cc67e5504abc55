#include "ui/web/PrimarySelectionGuard.h"

#include <dlfcn.h>

#include <cstring>

namespace ui {
namespace {

// GTK 3 gives the web engine no say over PRIMARY, and the engine writes it
// through gtk_clipboard_set_with_data, which calls the clipboard class's
// first method (set_contents; GTK 3.24's gtkclipboardprivate.h). That method
// is replaced here by one that asks first. The class's layout is checked
// before: its size, and that the method found there lies in GTK itself.
using SetContents = gboolean (*)(GtkClipboard*, const GtkTargetEntry*, guint, GtkClipboardGetFunc,
                                 GtkClipboardClearFunc, gpointer, gboolean);
constexpr std::size_t kClassMethods = 6;  // set_contents … store, owner_change

SetContents gtkSetContents = nullptr;

// The user's pointer selection: the primary button is down in a web view,
// or was released this recently.
constexpr gint64 kAfterReleaseUs = 250 * 1000;
bool buttonHeld = false;
gint64 releasedUs = 0;

bool userSelecting() {
  return buttonHeld || (releasedUs != 0 && g_get_monotonic_time() - releasedUs < kAfterReleaseUs);
}

bool liesIn(const void* code, const char* library) {
  Dl_info info{};
  return code && dladdr(code, &info) && info.dli_fname && std::strstr(info.dli_fname, library);
}

// The web engine's writes hand it a function of the engine's own library
// that gives the data when another program asks.
bool fromWebEngine(GtkClipboardGetFunc getData) {
  return liesIn(reinterpret_cast<const void*>(getData), "libwebkit2gtk-");
}

gboolean guardedSetContents(GtkClipboard* clipboard, const GtkTargetEntry* targets, guint count,
                            GtkClipboardGetFunc getData, GtkClipboardClearFunc clearData,
                            gpointer data, gboolean haveOwner) {
  if (gtk_clipboard_get_selection(clipboard) == GDK_SELECTION_PRIMARY && fromWebEngine(getData) &&
      !userSelecting())
    return FALSE;  // the engine frees what it offered
  return gtkSetContents(clipboard, targets, count, getData, clearData, data, haveOwner);
}

bool install() {
  GTypeQuery query{};
  g_type_query(GTK_TYPE_CLIPBOARD, &query);
  if (query.class_size != sizeof(GObjectClass) + kClassMethods * sizeof(void*)) return false;
  auto* clipboardClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_CLIPBOARD));
  auto* method = reinterpret_cast<SetContents*>(clipboardClass + 1);
  if (!liesIn(reinterpret_cast<const void*>(*method), "libgtk-3")) {
    g_type_class_unref(clipboardClass);
    return false;
  }
  gtkSetContents = *method;
  *method = guardedSetContents;
  return true;  // the class stays referenced for the run
}

}  // namespace

bool guardPrimarySelection() {
  static const bool installed = install();
  if (!installed) g_warning("PRIMARY selection guard not installed: unexpected GTK clipboard class");
  return installed;
}

void watchPointerSelection(GtkWidget* webView) {
  // Connected before the engine's own handlers run, so that the state is
  // known before the page hears of the press.
  g_signal_connect(webView, "button-press-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventButton* event, gpointer) -> gboolean {
                     if (event->button == GDK_BUTTON_PRIMARY) buttonHeld = true;
                     return FALSE;
                   }),
                   nullptr);
  g_signal_connect(webView, "button-release-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEventButton* event, gpointer) -> gboolean {
                     if (event->button == GDK_BUTTON_PRIMARY) {
                       buttonHeld = false;
                       releasedUs = g_get_monotonic_time();
                     }
                     return FALSE;
                   }),
                   nullptr);
}

}  // namespace ui
