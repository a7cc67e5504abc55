#include "ui/controls/PreviewSpelling.h"

#include <gspell/gspell.h>

#include <map>

namespace ui {

namespace {

GspellTextBuffer* spellingBuffer(Gtk::TextView& view) {
  return gspell_text_buffer_get_from_gtk_text_buffer(view.get_buffer()->gobj());
}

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

bool setSpellingLanguage(Gtk::TextView& view, const std::string& languageCode,
                         std::string_view ownText) {
  GspellTextBuffer* buffer = spellingBuffer(view);
  const GspellLanguage* language = gspell_language_lookup(languageCode.c_str());
  if (!language) {
    // Without a dictionary every word would read as misspelt: none is checked.
    gspell_text_buffer_set_spell_checker(buffer, nullptr);
    return false;
  }
  // Loading a dictionary takes a moment: each language's checker is made
  // once and kept for the run.
  static std::map<std::string, GspellChecker*> checkers;
  GspellChecker*& checker = checkers[languageCode];
  if (!checker) checker = gspell_checker_new(language);
  gspell_text_buffer_set_spell_checker(buffer, checker);
  forEachWord(ownText, [checker](const Glib::ustring& word) {
    if (!gspell_checker_check_word(checker, word.c_str(), -1, nullptr))
      gspell_checker_add_word_to_session(checker, word.c_str(), -1);
  });
  return true;
}

}  // namespace ui
