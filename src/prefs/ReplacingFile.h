// Writing a file anew in pieces and putting it in place of the old one at once.
#pragma once

#include <string>
#include <string_view>

namespace EasyPrefs {

// Collects the new content in a temporary file beside the target, readable and writable
// by its owner only; commit() renames it over the target, so that a crash, a full disk or
// a reader at the same moment meets either the old or the new file, whole. A symbolic
// link at the target is replaced, not followed. Without a successful commit() the
// temporary file is removed and the target stays as it was.
//
// A save killed before its commit leaves its temporary file behind; each new one removes
// those of earlier saves first. A temporary file is the target's name followed by
// ".saving-" and six characters, and its save holds a lock on it while it writes, so
// that a save under way in another copy of the program is never disturbed.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::string& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // False once anything failed; later calls then do nothing.
  bool append(std::string_view data);
  bool commit();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace EasyPrefs
