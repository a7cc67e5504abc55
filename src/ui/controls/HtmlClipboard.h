// Puts HTML on the clipboard so that each program takes it as it needs it.
#pragma once

#include <string>

namespace ui {

// Offers `html` as text/html, which a rich editor (a word processor, a mail
// composer, a web editor's visual mode) pastes formatted, and as plain text
// (text/plain, UTF8_STRING, TEXT, STRING), which a code field or text
// editor pastes as the HTML source. Replaces what the clipboard held.
void copyHtmlToClipboard(const std::string& html);

}  // namespace ui
