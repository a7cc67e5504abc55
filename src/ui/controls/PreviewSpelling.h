// Spell checking in the imprint preview: misspelt words underlined, with
// suggestions in the context menu, in the language of the imprint.
#pragma once

#include <gtkmm/textview.h>

#include <string>
#include <string_view>

namespace ui {

// Turns inline spell checking on for the view. Text under `skippedTag` (the
// placeholders of empty fields) is never checked.
void checkSpelling(Gtk::TextView& view, const char* skippedTag);

// Checks the view's text in the language of that code ("de_DE", "en_US"),
// and takes the words of `ownText` (the template's fixed wording) as spelt
// right. A dictionary is read once, on a worker thread; until then, and for
// good when none is installed for the language, nothing is underlined and the
// view works as before.
void setSpellingLanguage(Gtk::TextView& view, const std::string& languageCode,
                         std::string_view ownText = {});

// The code of the language the view is checked in now; empty for none.
std::string spellingLanguage(Gtk::TextView& view);

// The name of the tag gspell leaves unchecked, for tests.
inline constexpr const char* kNoSpellCheckTag = "gtksourceview:context-classes:no-spell-check";

}  // namespace ui
