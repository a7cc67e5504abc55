// Spell checking in the imprint preview, read from the underline gspell
// puts on a misspelt word in the preview's buffer.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "imprint/Templates.h"
#include "testing/WindowFixture.h"
#include "ui/controls/DimmedPlaceholders.h"
#include "ui/controls/PreviewSpelling.h"

using testing_env::pumpFor;
using testing_env::waitUntil;

namespace {

// The words of the preview under gspell's underline for a misspelt word:
// gspell 1.12 marks them with a tag of no name that underlines (in red).
std::set<std::string> underlinedWords(Gtk::TextView& view) {
  auto buffer = view.get_buffer();
  std::set<std::string> words;
  buffer->get_tag_table()->foreach([&](const Glib::RefPtr<Gtk::TextTag>& tag) {
    if (!tag->property_name().get_value().empty() || !tag->property_underline_set() ||
        tag->property_underline() == Pango::UNDERLINE_NONE)
      return;
    Glib::ustring run;
    for (auto at = buffer->begin();; at.forward_char()) {
      if (!at.is_end() && at.has_tag(tag)) {
        run += at.get_char();
      } else if (!run.empty()) {
        words.insert(run);
        run.clear();
      }
      if (at.is_end()) break;
    }
  });
  return words;
}

class PreviewSpellingTest : public testing_env::MainWindowTest {
 protected:
  // Underlines come as gspell checks the text in view, on an idle turn.
  std::set<std::string> underlinedOnceChecked(const std::string& expectedWord) {
    // The dictionary is read on a worker thread, a second or more on a busy machine.
    waitUntil([&] { return underlinedWords(window->taPreview).contains(expectedWord); }, 30000);
    pumpFor(100);
    return underlinedWords(window->taPreview);
  }
  void showTemplate(int segment) { window->imprintLanguageChosen(segment); }
};

// Only what the user typed is judged, in the language of the template in
// force: the template's own words and the placeholders of empty fields are
// never underlined.
TEST_F(PreviewSpellingTest, AMisspeltWordIsUnderlinedInTheImprintsLanguage) {
  struct Case {
    const char* language;
    int segment;
    const char* code;
    const char* misspelt;  // typed into the company field with a right word
    const char* right;
    const char* foreign;   // right in the other language, so wrong in this one
  } cases[] = {
      {"English", 1, "en_US", "Bakerry", "Bakery", "Sonne"},
      {"German", 0, "de_DE", "Bäckerrei", "Sonne", "Bakery"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    showTemplate(c.segment);
    ASSERT_TRUE(waitUntil([&] { return ui::spellingLanguage(window->taPreview) == c.code; }, 30000));
    window->tfCompany.set_text(std::string(c.right) + " " + c.misspelt + " " + c.foreign);
    // Nothing else: not the template's words, nor the placeholders of the
    // fields left empty.
    const auto underlined = underlinedOnceChecked(c.misspelt);
    EXPECT_EQ(underlined, (std::set<std::string>{c.misspelt, c.foreign}));
  }
}

// Without a dictionary for the language nothing is underlined, and the
// preview renders and edits as before.
TEST_F(PreviewSpellingTest, AMissingDictionaryCostsOnlyTheUnderlines) {
  showTemplate(1);
  window->tfCompany.set_text("Bakerry");
  ASSERT_TRUE(underlinedOnceChecked("Bakerry").contains("Bakerry"));

  ui::setSpellingLanguage(window->taPreview, "xx_XX");
  ASSERT_TRUE(waitUntil([&] { return ui::spellingLanguage(window->taPreview).empty(); }, 30000));
  window->tfCompany.set_text("Bakerry Compnay");
  pumpFor(300);
  EXPECT_EQ(underlinedWords(window->taPreview), std::set<std::string>{});
  EXPECT_NE(previewText().find("Bakerry Compnay"), std::string::npos);

  // The language switch brings the dictionary back.
  showTemplate(1);
  EXPECT_TRUE(underlinedOnceChecked("Compnay").contains("Compnay"));
}

}  // namespace
