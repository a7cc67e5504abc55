// The program's settings as named text values in the hidden file .Kalvento in the home
// directory. Records live in memory between InitPrefFile (which re-reads the file) and
// WritePrefFile (which replaces it whole). GUI thread only.
#pragma once

#include <string>

#include "i18n/MakerAddresses.h"

namespace EasyPrefs {

inline constexpr const char* kProductName = "Kalvento";
inline constexpr const char* kCompanyName = maker::kCompanyName;

// The settings file is a few hundred bytes; a larger one than this is never read, nor
// written. Room for a pasted megabyte, which is saved whole.
inline constexpr long long kLargestFileBytes = 2 << 20;

// What the last initialisation found.
enum class LoadOutcome {
  Read,        // the file, read
  Created,     // no file: an empty one was made
  Unreadable,  // something that cannot be read as a file (a folder, a pipe, no permission)
  TooLarge,    // a file over kLargestFileBytes, left unread
};

// Loads the file named after kProductName; the argument is not used.
void InitPrefFile(const std::string& name);

// Empties the records and loads the file "." + productName in the home directory (kProductName
// when empty). A missing file is created empty, readable and writable by its owner only; a file
// that others may read or write is made its owner's alone. A file that exists but cannot be
// read, or is over kLargestFileBytes (never read into memory), leaves the records empty and is
// protected from WritePrefFile until a later initialisation reads it. The company name is not
// used on this platform.
void InitPrefFolderFileWinLinux(const std::string& productName, const std::string& companyName);

LoadOutcome lastLoadOutcome();

// The value of the first record with this name; defaultValue when there is none.
std::string GetPrefString(const std::string& name, const std::string& defaultValue);

// Changes the first record with this name, or appends one. Memory only.
void SetPrefString(const std::string& name, const std::string& value);

// Replaces the file with the records, atomically and with mode 0600. True when the new file
// is in place; false (a failure, or a file over kLargestFileBytes) leaves the old file as
// it was.
bool WritePrefFile();

// The settings file's full path.
std::string prefFilePath();

}  // namespace EasyPrefs
