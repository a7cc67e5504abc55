#include "editing/EditHistory.h"

#include <algorithm>

namespace editing {

namespace {

long characterCount(const std::string& text) {
  // Every byte but the continuation bytes of UTF-8 starts a character.
  return static_cast<long>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool isBlank(const std::string& character) {
  return character == " " || character == "\t" || character == "\n" || character == "\r" ||
         character == "\u00A0";
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string firstCharacter(const std::string& text) {
  std::size_t end = 1;
  while (end < text.size() && isContinuation(text[end])) ++end;
  return text.substr(0, end);
}

std::string lastCharacter(const std::string& text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && isContinuation(text[start])) --start;
  return text.substr(start);
}

// A single typed character, inserted or erased (a key, Backspace, Delete).
bool isKey(const std::vector<TextEdit>& change) {
  return change.size() == 1 && characterCount(change.front().text) == 1;
}

TextEdit inverse(const TextEdit& edit) {
  using Kind = TextEdit::Kind;
  return {edit.kind == Kind::Insert ? Kind::Erase : Kind::Insert, edit.position, edit.text};
}

}  // namespace

EditHistory::EditHistory(std::size_t maxSteps, std::size_t maxBytes)
    : maxSteps_(std::max<std::size_t>(maxSteps, 1)), maxBytes_(maxBytes) {}

// A key joins the keys before it when it continues them where they ended,
// in the same direction, and does not begin a new word.
bool EditHistory::joinsOpenStep(const TextEdit& key) const {
  if (!open_ || undone_ > 0 || steps_.empty() || !steps_.back().typed) return false;
  const TextEdit& run = steps_.back().edits.front();
  if (run.kind != key.kind) return false;
  using Kind = TextEdit::Kind;
  std::string beside;  // the run's character next to the key
  if (key.kind == Kind::Insert && key.position == run.position + characterCount(run.text))
    beside = lastCharacter(run.text);
  else if (key.kind == Kind::Erase && key.position + 1 == run.position)  // Backspace
    beside = firstCharacter(run.text);
  else if (key.kind == Kind::Erase && key.position == run.position)  // Delete
    beside = lastCharacter(run.text);
  else
    return false;
  // A word begins where a blank is followed by something else.
  return !(isBlank(beside) && !isBlank(key.text));
}

void EditHistory::record(std::vector<TextEdit> change) {
  std::erase_if(change, [](const TextEdit& edit) { return edit.text.empty(); });
  if (change.empty()) return;
  const bool key = isKey(change);
  if (key && joinsOpenStep(change.front())) {
    TextEdit& run = steps_.back().edits.front();
    const TextEdit& added = change.front();
    if (added.kind == TextEdit::Kind::Erase && added.position + 1 == run.position) {
      run.text.insert(0, added.text);
      run.position = added.position;
    } else {
      run.text += added.text;
    }
  } else {
    steps_.resize(steps_.size() - undone_);  // what was taken back cannot come again
    undone_ = 0;
    steps_.push_back({std::move(change), key});
  }
  open_ = key;
  bound();
}

std::size_t EditHistory::bytesOf(const Step& step) const {
  std::size_t bytes = 0;
  for (const TextEdit& edit : step.edits) bytes += edit.text.size();
  return bytes;
}

void EditHistory::bound() {
  std::size_t bytes = 0;
  for (const Step& step : steps_) bytes += bytesOf(step);
  std::size_t dropped = 0;
  while (steps_.size() - dropped > 1 &&
         (steps_.size() - dropped > maxSteps_ || bytes > maxBytes_)) {
    bytes -= bytesOf(steps_[dropped]);
    ++dropped;
  }
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<long>(dropped));
}

std::vector<TextEdit> EditHistory::undo() {
  if (!canUndo()) return {};
  open_ = false;
  ++undone_;
  const Step& step = steps_[steps_.size() - undone_];
  std::vector<TextEdit> edits;
  for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it) edits.push_back(inverse(*it));
  return edits;
}

std::vector<TextEdit> EditHistory::redo() {
  if (!canRedo()) return {};
  open_ = false;
  const Step& step = steps_[steps_.size() - undone_];
  --undone_;
  return step.edits;
}

void EditHistory::clear() {
  steps_.clear();
  undone_ = 0;
  open_ = false;
}

}  // namespace editing
