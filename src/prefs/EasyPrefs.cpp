#include "prefs/EasyPrefs.h"

#include <errno.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
constexpr std::size_t kWriteChunkBytes = 1 << 20;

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
    if (at > 0 && content[at - 1] != '\n') continue;
    const std::size_t lineEnd = std::min(content.find('\n', at), content.size());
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

enum class ReadOutcome { Read, Missing, Unreadable };

std::string pathFor(const std::string& productName) {
  const std::string entry = "." + (productName.empty() ? std::string(kProductName) : productName);
  gchar* path = g_build_filename(g_get_home_dir(), entry.c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// Reads only a regular file: a FIFO or device in the file's place would block or never end.
ReadOutcome readRegularFile(const std::string& path, std::string& content) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable;

  struct stat info {};
  ReadOutcome outcome = ReadOutcome::Unreadable;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    content.clear();
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) {
        content.append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0) {
        outcome = ReadOutcome::Read;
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

  switch (readRegularFile(prefFile, fileContent)) {
    case ReadOutcome::Read:
      mayReplaceFile = true;
      break;
    case ReadOutcome::Missing:
      createEmptyFile(prefFile);
      mayReplaceFile = true;
      break;
    case ReadOutcome::Unreadable:
      std::string().swap(fileContent);
      mayReplaceFile = false;
      break;
  }
}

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
  std::vector<bool> placed(changes.size(), false);
  std::size_t unplaced = changes.size();
  std::vector<bool> plain;
  for (const Change& change : changes) plain.push_back(isPlainName(change.name));

  // A change takes the place of the first record of its name; every other line is
  // written back as the record it reads as.
  std::string chunk;
  chunk.reserve(kWriteChunkBytes + 4096);
  bool written = true;
  forEachLine(fileContent, [&](std::string_view line) {
    const PrefLine record = splitPrefLine(line);
    std::size_t i = 0;
    while (unplaced > 0 && i < changes.size() &&
           (placed[i] || !namesRecord(changes[i].name, plain[i], record.name)))
      ++i;
    if (unplaced > 0 && i < changes.size()) {
      placed[i] = true;
      --unplaced;
      appendRecord(chunk, changes[i].name, changes[i].value);
    } else {
      appendRecord(chunk, record.name, record.value);
    }
    if (chunk.size() >= kWriteChunkBytes) {
      written = written && file.append(chunk);
      chunk.clear();
    }
  });
  // Names not in the file follow, in the order they were first set.
  for (std::size_t i = 0; i < changes.size(); ++i)
    if (!placed[i]) appendRecord(chunk, changes[i].name, changes[i].value);
  written = written && file.append(chunk);
  return written && file.commit();
}

std::string prefFilePath() { return prefFile.empty() ? pathFor(kProductName) : prefFile; }

}  // namespace EasyPrefs
