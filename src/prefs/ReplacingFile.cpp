#include "prefs/ReplacingFile.h"

#include <errno.h>
#include <fcntl.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EasyPrefs {
namespace {
constexpr mode_t kOwnerOnly = 0600;
}

ReplacingFile::ReplacingFile(const std::string& target)
    : target_(target), temporary_(target + ".XXXXXX") {
  fd_ = g_mkstemp_full(temporary_.data(), O_RDWR | O_CLOEXEC, kOwnerOnly);
  if (fd_ >= 0 && fchmod(fd_, kOwnerOnly) != 0) {  // exact bits, whatever the umask
    close(fd_);
    fd_ = -1;
    unlink(temporary_.c_str());
  }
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
