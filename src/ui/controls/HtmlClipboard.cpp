#include "ui/controls/HtmlClipboard.h"

#include <gtkmm/clipboard.h>
#include <gtkmm/selectiondata.h>
#include <gtkmm/targetlist.h>

#include <vector>

namespace ui {
namespace {

constexpr const char* kHtmlTarget = "text/html";

// Without a declared encoding some word processors read a fragment as
// Latin-1 and garble every umlaut; browsers write the same line ahead of
// what they copy.
constexpr const char* kCharsetDeclaration =
    "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">";

}  // namespace

void copyHtmlToClipboard(const std::string& html) {
  std::vector<Gtk::TargetEntry> targets{Gtk::TargetEntry(kHtmlTarget)};
  // The text targets GTK offers for plain text, text/plain among them.
  Glib::RefPtr<Gtk::TargetList> textTargets = Gtk::TargetList::create({});
  textTargets->add_text_targets(0);
  int count = 0;
  GtkTargetEntry* table = gtk_target_table_new_from_list(textTargets->gobj(), &count);
  for (int i = 0; i < count; ++i) targets.emplace_back(table[i]);
  gtk_target_table_free(table, count);

  const std::string fragment = kCharsetDeclaration + html;
  Gtk::Clipboard::get()->set(
      targets,
      [fragment, html](Gtk::SelectionData& data, guint) {
        const std::string target = data.get_target();
        // GTK would write text/plain without a charset in ASCII, with "\u00a7"
        // for "§"; today's programs read it as UTF-8, as they read the HTML.
        const std::string& bytes = target == kHtmlTarget ? fragment : html;
        if (target == kHtmlTarget || target.starts_with("text/plain"))
          data.set(target, 8, reinterpret_cast<const guint8*>(bytes.data()),
                   static_cast<int>(bytes.size()));
        else
          data.set_text(html);
      },
      [] {});
}

}  // namespace ui
