/*
 * Drives EditHistory through Field, a simulated text field that applies each TextEdit to a UTF-8
 * string, moves its cursor and records the edits of one action together. Undo and redo apply
 * whatever edits the history hands back, so each test can compare the visible text after every
 * step. The table-driven test undoes one step at a time against an expected list, then redoes
 * until nothing is left and expects the finished text again. The remaining tests cover how a new
 * change discards redo, how seal splits typing, the step and byte bounds, and clear.
 */
#include "editing/EditHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editing::EditHistory;
using editing::TextEdit;
using Kind = TextEdit::Kind;

// The byte offset of a character position in UTF-8 text.
std::size_t byteAt(const std::string& text, long position) {
  // Counts only bytes that start a character, skipping 10xxxxxx continuation bytes, and stops at
  // the start of character number position. For "Straße" and position 5 the ß takes bytes 4 and 5,
  // so this returns 6. A position at or past the end gives text.size().
  std::size_t byte = 0;
  for (long seen = 0; byte < text.size(); ++byte)
    if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80 && seen++ == position) break;
  return byte;
}

// A text field as the user edits it: each action changes the text and is
// recorded as GTK's fields report it; undo and redo apply what the history
// gives back.
struct Field {
  std::string text;
  long cursor = 0;
  EditHistory history;

  // Counts characters, not bytes: "ö" adds 1 even though it is two bytes.
  static long length(const std::string& s) {
    long n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  }
  // Insert leaves the cursor after the inserted characters and Erase leaves it where the erased
  // text began. Both use character positions converted to bytes, so an edit from the history must
  // carry positions in characters.
  void apply(const TextEdit& edit) {
    const std::size_t at = byteAt(text, edit.position);
    if (edit.kind == Kind::Insert) {
      text.insert(at, edit.text);
      cursor = edit.position + length(edit.text);
    } else {
      // Fails the test if the history's edit does not match the text actually at that place. The
      // ASSERT returns from apply early and leaves the text unchanged.
      ASSERT_EQ(text.substr(at, edit.text.size()), edit.text) << "erases what is there";
      text.erase(at, edit.text.size());
      cursor = edit.position;
    }
  }
  // Applies the edits before recording them, so the field's text already matches the history when
  // record runs.
  void change(std::vector<TextEdit> edits) {
    for (const TextEdit& edit : edits) apply(edit);
    history.record(std::move(edits));
  }
  // Keys typed one by one at the cursor.
  void type(const std::string& keys) {
    // Advances past continuation bytes so each key is one whole character: "ö" is inserted as its
    // two bytes in one edit, never split.
    for (std::size_t i = 0; i < keys.size();) {
      std::size_t next = i + 1;
      while (next < keys.size() && (static_cast<unsigned char>(keys[next]) & 0xC0) == 0x80) ++next;
      change({{Kind::Insert, cursor, keys.substr(i, next - i)}});
      i = next;
    }
  }
  void backspace(int times = 1) {
    for (int i = 0; i < times; ++i) {
      // Takes the whole character before the cursor, which may be several bytes, so the erase
      // records exactly what disappears.
      const std::size_t from = byteAt(text, cursor - 1), to = byteAt(text, cursor);
      change({{Kind::Erase, cursor - 1, text.substr(from, to - from)}});
    }
  }
  // A paste over the characters [from, to), as one change.
  void paste(long from, long to, const std::string& pasted) {
    std::vector<TextEdit> edits;
    // An empty range adds no erase. The insert is always added, even when pasted is empty, which
    // is how a cut is made.
    if (to > from) {
      const std::size_t a = byteAt(text, from), b = byteAt(text, to);
      edits.push_back({Kind::Erase, from, text.substr(a, b - a)});
    }
    edits.push_back({Kind::Insert, from, pasted});
    change(std::move(edits));
  }
  void moveTo(long position) { cursor = position; }
  // Returns false when the history had nothing to undo.
  bool undo() {
    const auto edits = history.undo();
    for (const TextEdit& edit : edits) apply(edit);
    return !edits.empty();
  }
  bool redo() {
    const auto edits = history.redo();
    for (const TextEdit& edit : edits) apply(edit);
    return !edits.empty();
  }
};

// After the actions, each undo in turn gives the next text; then redo walks
// forwards again to where the actions ended.
TEST(EditHistory, StepsAsTheUserMadeThem) {
  struct Case {
    const char* name;
    void (*actions)(Field&);
    std::vector<std::string> afterEachUndo;
  };
  // In the backspace case, the expected list shows the erasures of "r", "a", "b" and the blank
  // undone as one step and the erasure of "o" as a separate, later step.
  const Case cases[] = {
      {"one step per word typed", [](Field& f) { f.type("Hello big world"); },
       {"Hello big ", "Hello ", ""}},
      {"blanks stay with the word before", [](Field& f) { f.type("a  b"); }, {"a  ", ""}},
      {"a paste is one step, typing after it another",
       [](Field& f) {
         f.type("Acme");
         f.paste(4, 4, " GmbH & Co. KG");
         f.type("!");
       },
       {"Acme GmbH & Co. KG", "Acme", ""}},
      {"a paste over the company name comes back whole",
       [](Field& f) {
         f.type("Acme GmbH");
         f.paste(0, 9, "Impressum\nAngaben gemäß § 5 DDG");
       },
       {"Acme GmbH", "Acme ", ""}},
      {"a cut is one step",
       [](Field& f) {
         f.type("Müller Bau");
         f.paste(6, 10, "");
       },
       {"Müller Bau", "Müller ", ""}},
      {"Backspace by word, leftwards",
       [](Field& f) {
         f.type("foo bar");
         f.backspace(5);
       },
       {"foo", "foo bar", "foo ", ""}},
      {"typing elsewhere is a new step",
       [](Field& f) {
         f.type("Berlin");
         f.moveTo(0);
         f.type("10115 ");
       },
       {"Berlin", ""}},
      {"umlauts count as one character each", [](Field& f) { f.type("Straße öä"); },
       {"Straße ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field field;
    c.actions(field);
    const std::string done = field.text;
    // Each undo must produce the next expected text, and the number of expected texts is the exact
    // number of undo steps.
    for (const std::string& expected : c.afterEachUndo) {
      ASSERT_TRUE(field.history.canUndo());
      field.undo();
      EXPECT_EQ(field.text, expected);
    }
    EXPECT_FALSE(field.history.canUndo());
    EXPECT_FALSE(field.undo());
    // Redoes until the history gives nothing back, then expects the text as the actions left it.
    while (field.redo()) {
    }
    EXPECT_EQ(field.text, done);
    EXPECT_FALSE(field.history.canRedo());
  }
}

// After "two" is undone, typing "three" clears the redo. The next undo then takes back only
// "three".
TEST(EditHistory, ANewChangeEndsWhatCouldBeRedone) {
  Field field;
  field.type("one two");
  field.undo();
  EXPECT_TRUE(field.history.canRedo());
  field.type("three");
  EXPECT_FALSE(field.history.canRedo());
  EXPECT_EQ(field.text, "one three");
  field.undo();
  EXPECT_EQ(field.text, "one ");
}

// Without the seal, "ab" and "cd" would form one word. After the undo, "x" and "y" join each other
// but not the older "ab".
TEST(EditHistory, TypingAfterAnUndoOrASealIsAStepOfItsOwn) {
  Field field;
  field.type("ab");
  field.history.seal();  // the field was left and entered again
  field.type("cd");
  field.undo();
  EXPECT_EQ(field.text, "ab");
  field.type("x");
  field.type("y");
  field.undo();
  EXPECT_EQ(field.text, "ab");
}

// With five steps sealed one by one, only three can be undone.
TEST(EditHistory, BoundedByStepsAndBytesButTheNewestStepIsKept) {
  EditHistory history(3, 10);
  for (int i = 0; i < 5; ++i) {
    history.record({{Kind::Insert, i, "x"}});
    history.seal();
  }
  int steps = 0;
  while (!history.undo().empty()) ++steps;
  EXPECT_EQ(steps, 3);

  history.clear();
  const std::string large(1000, 'p');
  history.record({{Kind::Insert, 0, "small"}});
  // Both records form one step together. Undo returns the inverse edits in reverse order: erase
  // the large text, then reinsert "small".
  history.record({{Kind::Erase, 0, "small"}, {Kind::Insert, 0, large}});
  const auto back = history.undo();
  ASSERT_EQ(back.size(), 2u) << "the newest step, however large, can be taken back";
  EXPECT_EQ(back[0], (TextEdit{Kind::Erase, 0, large}));
  EXPECT_EQ(back[1], (TextEdit{Kind::Insert, 0, "small"}));
  EXPECT_FALSE(history.canUndo()) << "the older step went to keep the bound";
}

// Clear drops the redo steps as well as the undo steps.
TEST(EditHistory, ClearForgetsEverything) {
  Field field;
  field.type("abc def");
  field.undo();
  field.history.clear();
  EXPECT_FALSE(field.history.canUndo());
  EXPECT_FALSE(field.history.canRedo());
}

}  // namespace
