#include "prefs/EasyPrefs.h"

#include <errno.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "prefs/PrefFileFormat.h"
#include "prefs/ReplacingFile.h"

namespace EasyPrefs {
namespace {

// The records are the file's lines, kept as the file's bytes and looked at only when asked
// for, plus the records set since the file was read. Memory stays about the file's size
// however many records it holds, and a save is one pass over it.
std::string prefFile;
std::string fileContent;
struct Change {
  std::string name;
  std::string value;
};
std::vector<Change> changes;  // in the order of their first setting
// True when the last initialisation read the file or found none, so replacing the file
// cannot lose records that were never loaded.
bool mayReplaceFile = false;

constexpr mode_t kOwnerOnly = 0600;

LoadOutcome lastLoad = LoadOutcome::Read;

// Names made only of valid UTF-8 other than U+FFFD equal a record's name exactly when
// they equal its bytes; any other name is compared with the record's name made valid.
bool isPlainName(std::string_view name) {
  return !name.empty() && isValidUtf8(name) &&
         name.find("\xEF\xBF\xBD") == std::string_view::npos &&
         name.find_first_of("\r\n=") == std::string_view::npos;
}

bool namesRecord(std::string_view name, bool plain, std::string_view recordName) {
  if (plain || isValidUtf8(recordName)) return recordName == name;
  return makeValidUtf8(recordName) == name;
}

// The first record named so: found by searching the bytes for the name and checking that
// it stands at a line start, followed by "=" or the line's end.
std::optional<PrefLine> findPlainRecord(std::string_view name) {
  const std::string_view content = fileContent;
  for (std::size_t at = content.find(name); at != std::string_view::npos;
       at = content.find(name, at + 1)) {
    if (at > 0 && content[at - 1] != '\n' && content[at - 1] != '\r') continue;
    const std::size_t lineEnd = lineEndFrom(content, at);
    const PrefLine record = splitPrefLine(content.substr(at, lineEnd - at));
    if (record.name.size() == name.size()) return record;
  }
  return std::nullopt;
}

std::optional<PrefLine> findRecord(std::string_view name) {
  if (isPlainName(name)) return findPlainRecord(name);
  std::optional<PrefLine> found;
  forEachLine(fileContent, [&](std::string_view line) {
    const PrefLine record = splitPrefLine(line);
    if (!found && namesRecord(name, false, record.name)) found = record;
  });
  return found;
}

Change* changeNamed(std::string_view name) {
  for (Change& change : changes)
    if (change.name == name) return &change;
  return nullptr;
}

// Gives each change the first record of its name while a save walks the file. Most
// lines cannot be one of them by their name's length alone.
class ChangePlacer {
 public:
  explicit ChangePlacer(const std::vector<Change>& all) : changes_(all), placed_(all.size()) {
    for (const Change& change : all) {
      const bool isPlain = isPlainName(change.name);
      plain_.push_back(isPlain);
      anyOdd_ = anyOdd_ || !isPlain;
      shortest_ = std::min(shortest_, change.name.size());
      longest_ = std::max(longest_, change.name.size());
    }
  }

  // The change that takes this record's place, once.
  const Change* takeFor(std::string_view recordName) {
    if (left_ == 0) return nullptr;
    if (!anyOdd_ && (recordName.size() < shortest_ || recordName.size() > longest_)) return nullptr;
    for (std::size_t i = 0; i < changes_.size(); ++i) {
      if (placed_[i] || !namesRecord(changes_[i].name, plain_[i], recordName)) continue;
      placed_[i] = true;
      --left_;
      return &changes_[i];
    }
    return nullptr;
  }

  std::vector<const Change*> unplaced() const {
    std::vector<const Change*> rest;
    for (std::size_t i = 0; i < changes_.size(); ++i)
      if (!placed_[i]) rest.push_back(&changes_[i]);
    return rest;
  }

 private:
  const std::vector<Change>& changes_;
  std::vector<bool> placed_;
  std::vector<bool> plain_;
  std::size_t left_ = changes_.size();
  std::size_t shortest_ = SIZE_MAX;
  std::size_t longest_ = 0;
  bool anyOdd_ = false;
};

// Collects what a save writes into chunks of about 1 MiB; a large piece goes to
// the file directly.
class BufferedWriter {
 public:
  explicit BufferedWriter(ReplacingFile& file) : file_(file) { chunk_.reserve(kChunkBytes); }

  void write(std::string_view piece) {
    if (chunk_.size() + piece.size() < kChunkBytes) {
      chunk_.append(piece);
      return;
    }
    flush();
    bytes_ += piece.size();
    written_ = written_ && file_.append(piece);
  }
  void record(std::string_view name, std::string_view value) {
    appendRecord(chunk_, name, value);
    if (chunk_.size() >= kChunkBytes) flush();
  }
  bool flush() {
    bytes_ += chunk_.size();
    written_ = written_ && file_.append(chunk_);
    chunk_.clear();
    return written_;
  }
  std::size_t bytes() const { return bytes_; }

 private:
  static constexpr std::size_t kChunkBytes = 1 << 20;
  ReplacingFile& file_;
  std::string chunk_;
  bool written_ = true;
  std::size_t bytes_ = 0;
};

std::string pathFor(const std::string& productName) {
  const std::string entry = "." + (productName.empty() ? std::string(kProductName) : productName);
  gchar* path = g_build_filename(g_get_home_dir(), entry.c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// Reads only a regular file: a FIFO or device in the file's place would block or never end.
// Its size is asked first: a larger file than kLargestFileBytes, sparse ones of any size
// included, is never read. A file others may read or write becomes its owner's alone.
LoadOutcome readRegularFile(const std::string& path, std::string& content) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? LoadOutcome::Created : LoadOutcome::Unreadable;

  struct stat info {};
  LoadOutcome outcome = LoadOutcome::Unreadable;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > kLargestFileBytes) {
    outcome = LoadOutcome::TooLarge;
  } else if (S_ISREG(info.st_mode)) {
    if ((info.st_mode & 077) != 0) fchmod(fd, kOwnerOnly);
    content.clear();
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0 && content.size() + std::size_t(got) > std::size_t(kLargestFileBytes)) {
        outcome = LoadOutcome::TooLarge;  // it grew since
        break;
      }
      if (got > 0) {
        content.append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0) {
        outcome = LoadOutcome::Read;
        break;
      } else if (errno != EINTR) {
        break;
      }
    }
  }
  close(fd);
  return outcome;
}

// O_EXCL: never truncates a file another copy of the program has just made.
void createEmptyFile(const std::string& path) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) return;
  fchmod(fd, kOwnerOnly);  // exact bits, whatever the umask
  close(fd);
}

}  // namespace

void InitPrefFile(const std::string& /*name*/) {
  InitPrefFolderFileWinLinux(kProductName, kCompanyName);
}

void InitPrefFolderFileWinLinux(const std::string& productName,
                                const std::string& /*companyName*/) {
  // Gives the old content's memory back before the file is read again.
  std::string().swap(fileContent);
  changes.clear();
  prefFile = pathFor(productName);

  lastLoad = readRegularFile(prefFile, fileContent);
  switch (lastLoad) {
    case LoadOutcome::Read:
      mayReplaceFile = true;
      break;
    case LoadOutcome::Created:
      createEmptyFile(prefFile);
      mayReplaceFile = true;
      break;
    case LoadOutcome::Unreadable:
    case LoadOutcome::TooLarge:
      std::string().swap(fileContent);
      mayReplaceFile = false;
      break;
  }
}

LoadOutcome lastLoadOutcome() { return lastLoad; }

std::string GetPrefString(const std::string& name, const std::string& defaultValue) {
  if (const Change* change = changeNamed(name)) return change->value;
  if (const auto record = findRecord(name)) return makeValidUtf8(record->value);
  return defaultValue;
}

void SetPrefString(const std::string& name, const std::string& value) {
  if (Change* change = changeNamed(name)) {
    change->value = value;
    return;
  }
  changes.push_back({name, value});
}

bool WritePrefFile() {
  if (!mayReplaceFile) return false;
  ReplacingFile file(prefFilePath());
  BufferedWriter out(file);
  ChangePlacer placer(changes);
  const std::string_view content = fileContent;
  // A file of valid UTF-8 without CR goes back as it stands, but for the lines
  // that change and the "=" a line without one gains: long runs of lines are
  // copied whole. Any other file is written line by line, with LF line ends.
  const bool clean = isValidUtf8(content) && content.find('\r') == std::string_view::npos;
  std::size_t runStart = 0;
  forEachLine(content, [&](std::string_view line) {
    const PrefLine record = splitPrefLine(line);
    const Change* change = placer.takeFor(record.name);
    const bool lacksEquals = record.name.size() == line.size();
    if (clean && !change && !lacksEquals) return;  // stays in the run
    const std::size_t lineStart = std::size_t(line.data() - content.data());
    out.write(content.substr(runStart, lineStart - runStart));
    runStart = nextLineStart(content, lineStart + line.size());
    if (change)
      out.record(change->name, change->value);
    else
      out.record(record.name, record.value);
  });
  out.write(content.substr(runStart));
  if (runStart < content.size() && content.back() != '\n') out.write("\n");
  // Names not in the file follow, in the order they were first set.
  for (const Change* change : placer.unplaced()) out.record(change->name, change->value);
  // Never a file the next start would not read: the old one stays.
  return out.flush() && out.bytes() <= std::size_t(kLargestFileBytes) && file.commit();
}

std::string prefFilePath() { return prefFile.empty() ? pathFor(kProductName) : prefFile; }

}  // namespace EasyPrefs
