#include "ui/controls/PreviewSpelling.h"

#include <gspell/gspell.h>

#include <map>
#include <memory>

namespace ui {

namespace {

constexpr const char* kWantedLanguage = "kalvento-spelling-language";

// Every word of the text, as gspell splits words: letters, digits and the
// apostrophes and hyphens inside a word.
template <typename Each>
void forEachWord(std::string_view text, Each each) {
  const Glib::ustring whole{std::string(text)};
  Glib::ustring word;
  auto flush = [&] {
    while (!word.empty() && (word[word.size() - 1] == '-' || word[word.size() - 1] == '\''))
      word.erase(word.size() - 1);
    if (!word.empty()) each(word);
    word.clear();
  };
  for (gunichar c : whole) {
    if (g_unichar_isalnum(c) || (!word.empty() && (c == '-' || c == '\'')))
      word += c;
    else
      flush();
  }
  flush();
}

// The checkers read so far, by language code, kept for the run; nullptr for
// a language without a dictionary.
std::map<std::string, GspellChecker*>& checkers() {
  static std::map<std::string, GspellChecker*> read;
  return read;
}

// What a view asked for while its dictionary was being read.
struct Request {
  GWeakRef view;
  std::string code;
  std::string ownText;
  ~Request() { g_weak_ref_clear(&view); }
};

void applyChecker(GtkTextView* view, GspellChecker* checker, std::string_view ownText) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  // Without a dictionary every word would read as misspelt: none is checked.
  gspell_text_buffer_set_spell_checker(gspell_text_buffer_get_from_gtk_text_buffer(buffer),
                                       checker);
  if (!checker) return;
  forEachWord(ownText, [checker](const Glib::ustring& word) {
    if (!gspell_checker_check_word(checker, word.c_str(), -1, nullptr))
      gspell_checker_add_word_to_session(checker, word.c_str(), -1);
  });
}

// Reading a dictionary takes a second on a busy machine: it is read on a
// worker thread, one at a time (the spell library's list of dictionaries is
// shared), while the preview works on without underlines.
void readDictionary(GTask* task, gpointer, gpointer data, GCancellable*) {
  static GMutex oneAtATime;
  g_mutex_lock(&oneAtATime);
  const auto* request = static_cast<const Request*>(data);
  const GspellLanguage* language = gspell_language_lookup(request->code.c_str());
  GspellChecker* checker = language ? gspell_checker_new(language) : nullptr;
  g_mutex_unlock(&oneAtATime);
  g_task_return_pointer(task, checker, nullptr);
}

void dictionaryRead(GObject*, GAsyncResult* result, gpointer) {
  auto* request = static_cast<Request*>(g_task_get_task_data(G_TASK(result)));
  auto* checker = static_cast<GspellChecker*>(g_task_propagate_pointer(G_TASK(result), nullptr));
  GspellChecker*& kept = checkers()[request->code];
  if (!kept) kept = checker;
  else if (checker) g_object_unref(checker);  // read twice: the first one stays
  if (auto* view = static_cast<GtkTextView*>(g_weak_ref_get(&request->view))) {
    const auto* wanted = static_cast<const std::string*>(g_object_get_data(G_OBJECT(view), kWantedLanguage));
    if (wanted && *wanted == request->code) applyChecker(view, kept, request->ownText);
    g_object_unref(view);
  }
}

}  // namespace

void checkSpelling(Gtk::TextView& view, const char* skippedTag) {
  GspellTextView* spelling = gspell_text_view_get_from_gtk_text_view(view.gobj());
  gspell_text_view_set_inline_spell_checking(spelling, TRUE);
  // The language follows the imprint's; a menu to choose another would be undone by the next switch.
  gspell_text_view_set_enable_language_menu(spelling, FALSE);

  // gspell leaves text under its no-spell-check tag alone: it goes wherever
  // the skipped tag goes.
  const auto buffer = view.get_buffer();
  auto unchecked = buffer->get_tag_table()->lookup(kNoSpellCheckTag);
  if (!unchecked) unchecked = buffer->create_tag(kNoSpellCheckTag);
  buffer->signal_apply_tag().connect(
      [buffer = buffer.get(), unchecked, skippedTag = std::string(skippedTag)](
          const Glib::RefPtr<Gtk::TextTag>& tag, const Gtk::TextIter& start,
          const Gtk::TextIter& end) {
        if (tag->property_name().get_value() == skippedTag) buffer->apply_tag(unchecked, start, end);
      },
      true);
}

void setSpellingLanguage(Gtk::TextView& view, const std::string& languageCode,
                         std::string_view ownText) {
  g_object_set_data_full(G_OBJECT(view.gobj()), kWantedLanguage, new std::string(languageCode),
                          [](gpointer code) { delete static_cast<std::string*>(code); });
  if (auto read = checkers().find(languageCode); read != checkers().end()) {
    applyChecker(view.gobj(), read->second, ownText);
    return;
  }
  // Not the last language's words judged meanwhile: none until it is read.
  applyChecker(view.gobj(), nullptr, {});
  auto* request = new Request{{}, languageCode, std::string(ownText)};
  g_weak_ref_init(&request->view, view.gobj());
  GTask* task = g_task_new(nullptr, nullptr, dictionaryRead, nullptr);
  g_task_set_task_data(task, request, [](gpointer data) { delete static_cast<Request*>(data); });
  g_task_run_in_thread(task, readDictionary);
  g_object_unref(task);
}

std::string spellingLanguage(Gtk::TextView& view) {
  GspellTextBuffer* buffer = gspell_text_buffer_get_from_gtk_text_buffer(view.get_buffer()->gobj());
  GspellChecker* checker = gspell_text_buffer_get_spell_checker(buffer);
  const GspellLanguage* language = checker ? gspell_checker_get_language(checker) : nullptr;
  return language ? gspell_language_get_code(language) : "";
}

}  // namespace ui
