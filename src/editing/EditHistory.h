// The undo history of one text field, without the field: what the user
// changed, grouped into steps, bounded, and the edits that take a step back
// or make it again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace editing {

// Text put in or taken out at a position counted in characters (code
// points), as GTK's text fields count.
struct TextEdit {
  enum class Kind { Insert, Erase };
  Kind kind;
  long position;
  std::string text;  // UTF-8

  bool operator==(const TextEdit&) const = default;
};

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  // What the steps may hold in all; the newest step is kept whatever its size,
  // so that a paste of any length can be taken back.
  static constexpr std::size_t kMaxBytes = 4u << 20;

  explicit EditHistory(std::size_t maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes);

  // One change the user made, its edits in the order made: a key typed, a
  // paste (perhaps over a selection), a cut. Keys typed one after the other
  // form one step per word; every other change is a step of its own. A new
  // change ends what could be redone.
  void record(std::vector<TextEdit> change);
  // The next change starts a step of its own (the field was left, or a step
  // was taken back).
  void seal() { open_ = false; }

  bool canUndo() const { return undone_ < steps_.size(); }
  bool canRedo() const { return undone_ > 0; }
  // The edits that take the newest step back, or make the newest step taken
  // back again, to be applied in this order; empty when there is none.
  std::vector<TextEdit> undo();
  std::vector<TextEdit> redo();

  // Forgets everything (the program replaced the text).
  void clear();

 private:
  struct Step {
    std::vector<TextEdit> edits;
    bool typed = false;  // a run of single keys, which the next key may join
  };
  bool joinsOpenStep(const TextEdit& key) const;
  void bound();
  std::size_t bytesOf(const Step& step) const;

  std::size_t maxSteps_, maxBytes_;
  std::vector<Step> steps_;  // oldest first; the last `undone_` have been taken back
  std::size_t undone_ = 0;
  bool open_ = false;  // the newest step may still grow by a key
};

}  // namespace editing
