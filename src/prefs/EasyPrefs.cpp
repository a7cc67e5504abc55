#include "prefs/EasyPrefs.h"

#include <errno.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "prefs/PrefFileFormat.h"

namespace EasyPrefs {
namespace {

std::string prefFile;
std::vector<std::string> prefNames;
std::vector<std::string> prefItems;
// True when the last initialisation read the file or found none, so replacing the file
// cannot lose records that were never loaded.
bool mayReplaceFile = false;

constexpr mode_t kOwnerOnly = 0600;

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
  prefNames.clear();
  prefItems.clear();
  prefFile = pathFor(productName);

  std::string content;
  switch (readRegularFile(prefFile, content)) {
    case ReadOutcome::Read: {
      PrefRecords records = parsePrefFile(content);
      prefNames = std::move(records.names);
      prefItems = std::move(records.items);
      mayReplaceFile = true;
      break;
    }
    case ReadOutcome::Missing:
      createEmptyFile(prefFile);
      mayReplaceFile = true;
      break;
    case ReadOutcome::Unreadable:
      mayReplaceFile = false;
      break;
  }
}

std::string GetPrefString(const std::string& name, const std::string& defaultValue) {
  for (std::size_t i = 0; i < prefNames.size(); ++i) {
    if (prefNames[i] == name) return prefItems[i];
  }
  return defaultValue;
}

void SetPrefString(const std::string& name, const std::string& value) {
  for (std::size_t i = 0; i < prefNames.size(); ++i) {
    if (prefNames[i] == name) {
      prefItems[i] = value;
      return;
    }
  }
  prefNames.push_back(name);
  prefItems.push_back(value);
}

bool WritePrefFile() {
  if (!mayReplaceFile) return false;
  const std::string content = formatPrefFile(prefNames, prefItems);
  // A temporary file beside the old one, renamed over it: a crash or a full disk leaves
  // either the old or the new file, whole.
  GError* error = nullptr;
  const bool written = g_file_set_contents_full(prefFilePath().c_str(), content.data(),
                                                static_cast<gssize>(content.size()),
                                                G_FILE_SET_CONTENTS_CONSISTENT, kOwnerOnly, &error);
  g_clear_error(&error);
  return written;
}

std::string prefFilePath() { return prefFile.empty() ? pathFor(kProductName) : prefFile; }

}  // namespace EasyPrefs
