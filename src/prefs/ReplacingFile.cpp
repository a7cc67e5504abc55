#include "prefs/ReplacingFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string_view>

namespace EasyPrefs {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr const char* kTemporaryInfix = ".saving-";
constexpr std::size_t kRandomCharacters = 6;  // mkstemp's XXXXXX

// A file made by a save that ended before its commit: one of this user's temporary files
// of the target, no longer written (a second at least since its last change, which also
// covers the moment between its creation and its lock) and locked by no save.
bool isStaleTemporary(int folder, const char* name, std::string_view prefix) {
  const std::string_view entry(name);
  if (!entry.starts_with(prefix) || entry.size() != prefix.size() + kRandomCharacters)
    return false;
  struct stat info {};
  if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
      info.st_uid != geteuid() || info.st_mtime + 1 >= time(nullptr))
    return false;
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  const bool unlocked = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return unlocked;
}

void removeStaleTemporaries(const std::string& target) {
  gchar* folderPath = g_path_get_dirname(target.c_str());
  gchar* base = g_path_get_basename(target.c_str());
  const std::string prefix = std::string(base) + kTemporaryInfix;
  if (DIR* entries = opendir(folderPath)) {
    const int folder = dirfd(entries);
    while (const dirent* entry = readdir(entries))
      if (isStaleTemporary(folder, entry->d_name, prefix)) unlinkat(folder, entry->d_name, 0);
    closedir(entries);
  }
  g_free(base);
  g_free(folderPath);
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& target)
    : target_(target), temporary_(target + kTemporaryInfix + "XXXXXX") {
  removeStaleTemporaries(target_);
  fd_ = g_mkstemp_full(temporary_.data(), O_RDWR | O_CLOEXEC, kOwnerOnly);
  if (fd_ >= 0 && fchmod(fd_, kOwnerOnly) != 0) {  // exact bits, whatever the umask
    close(fd_);
    fd_ = -1;
    unlink(temporary_.c_str());
  }
  // Tells other saves that the file is in use; where the file system has no locks,
  // no save can take another's file for stale either.
  if (fd_ >= 0) flock(fd_, LOCK_EX | LOCK_NB);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(temporary_.c_str());
}

bool ReplacingFile::append(std::string_view data) {
  while (fd_ >= 0 && !data.empty()) {
    const ssize_t written = write(fd_, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      close(fd_);
      fd_ = -1;
      unlink(temporary_.c_str());
      return false;
    }
    data.remove_prefix(std::size_t(written));
  }
  return fd_ >= 0;
}

bool ReplacingFile::commit() {
  if (fd_ < 0) return false;
  // On disk before the rename, or a crash could leave an empty file in place of both.
  const bool written = fsync(fd_) == 0;
  const bool closed = close(fd_) == 0;
  fd_ = -1;
  if (written && closed && rename(temporary_.c_str(), target_.c_str()) == 0) return true;
  unlink(temporary_.c_str());
  return false;
}

}  // namespace EasyPrefs
