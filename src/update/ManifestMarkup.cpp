#include "update/ManifestMarkup.h"

#include <algorithm>
#include <cctype>

namespace update {
namespace {

// libxml2 refuses longer names (without its "huge" option), and reads on
// after the refused name as if it were text.
constexpr std::size_t kLongestName = 50000;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One character of valid UTF-8 at `at`: its code point and length.
char32_t decodeAt(std::string_view s, std::size_t at, std::size_t& length) {
  const auto b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) return length = 1, b;
  if (b < 0xE0) return length = 2, char32_t(b & 0x1F) << 6 | (s[at + 1] & 0x3F);
  if (b < 0xF0)
    return length = 3,
           char32_t(b & 0x0F) << 12 | char32_t(s[at + 1] & 0x3F) << 6 | (s[at + 2] & 0x3F);
  return length = 4, char32_t(b & 0x07) << 18 | char32_t(s[at + 1] & 0x3F) << 12 |
                         char32_t(s[at + 2] & 0x3F) << 6 | (s[at + 3] & 0x3F);
}

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// How much of the text is strict UTF-8 made of characters XML allows. The
// parser reads a character outside them as the end of whatever it was in.
std::size_t validPrefix(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size()) {
    const auto b = static_cast<unsigned char>(s[at]);
    std::size_t length = b < 0x80                ? 1
                         : b >= 0xC2 && b < 0xE0 ? 2
                         : b >= 0xE0 && b < 0xF0 ? 3
                         : b >= 0xF0 && b < 0xF5 ? 4
                                                 : 0;
    if (length == 0 || at + length > s.size()) return at;
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return at;
    std::size_t decoded = 0;
    const char32_t c = decodeAt(s, at, decoded);
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (c < shortest || !isXmlChar(c)) return at;
    at += length;
  }
  return at;
}

// XML 1.0 (fifth edition) NameStartChar and NameChar.
bool isNameStart(char32_t c) {
  return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
         (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0xEFFFF);
}
bool isNameChar(char32_t c) {
  return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool isPubidChar(char c) {
  return c == ' ' || c == '\r' || c == '\n' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') ||
         std::string_view("-'()+,./:=?;!*#@$_%").find(c) != std::string_view::npos;
}

class Scanner {
 public:
  explicit Scanner(std::string_view xml) : all_(xml), text_(xml.substr(0, validPrefix(xml))) {}

  ManifestMarkup run() {
    if (startsWith("<?xml") && text_.size() > 5 && isSpace(text_[5]) && !xmlDeclaration())
      return brokenHere();
    while (pos_ < text_.size()) {
      pos_ = std::min(text_.find('<', pos_), text_.size());
      if (pos_ == text_.size()) break;
      bool read = false;
      if (startsWith("<!--"))
        read = comment();
      else if (startsWith("<?"))
        read = processingInstruction();
      else if (startsWith("<![CDATA["))
        read = cdataSection();
      else if (startsWith("<!DOCTYPE"))
        read = documentType();
      else if (startsWith("</"))
        read = endTag();
      else
        read = startTag();
      if (!read) return brokenHere();
      if (result_.declaresInternalSubset) return result_;  // refused whatever follows
    }
    // A character XML does not allow: what the parser makes of the rest is its own.
    if (text_.size() < all_.size()) return brokenHere();
    return result_;
  }

 private:
  bool startsWith(std::string_view literal) const {
    return text_.substr(pos_).starts_with(literal);
  }
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  std::size_t skipSpaces() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    return pos_ - from;
  }

  bool name() {
    const std::size_t from = pos_;
    std::size_t length = 0;
    if (pos_ >= text_.size() || !isNameStart(decodeAt(text_, pos_, length))) return false;
    pos_ += length;
    while (pos_ < text_.size() && isNameChar(decodeAt(text_, pos_, length))) pos_ += length;
    if (pos_ - from < kLongestName) return true;
    pos_ = from;
    return false;
  }

  bool literal(std::string_view word) {
    if (!startsWith(word)) return false;
    pos_ += word.size();
    return true;
  }

  // A quoted text whose characters pass `allowed`; the quote ends it.
  template <typename Allowed>
  bool quoted(Allowed allowed) {
    if (!at('"') && !at('\'')) return false;
    const char quote = text_[pos_++];
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (!allowed(text_[pos_])) return false;
      ++pos_;
    }
    if (pos_ == text_.size()) return false;
    ++pos_;
    return true;
  }

  // Spaces, then "name", spaces, "=", spaces.
  bool pseudoAttribute(std::string_view word) {
    skipSpaces();
    if (!literal(word)) return false;
    skipSpaces();
    if (!literal("=")) return false;
    skipSpaces();
    return true;
  }

  // <?xml version="1.0" encoding="…" standalone="…"?>, as the parser reads
  // it when it ignores the named encoding (the text is UTF-8 by then).
  bool xmlDeclaration() {
    pos_ = 5;
    if (!pseudoAttribute("version") || !(at('"') || at('\''))) return false;
    const char quote = text_[pos_++];
    if (pos_ + 1 >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
        text_[pos_ + 1] != '.')
      return false;
    pos_ += 2;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (!literal(std::string_view(&quote, 1))) return false;
    if (literal("?>")) return true;
    if (skipSpaces() == 0) return false;
    if (startsWith("encoding")) {
      if (!pseudoAttribute("encoding")) return false;
      const std::size_t from = pos_ + 1;
      if (!quoted([](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
          }))
        return false;
      const std::string_view encoding = text_.substr(from, pos_ - 1 - from);
      if (encoding.empty() || !std::isalpha(static_cast<unsigned char>(encoding[0]))) return false;
      result_.declaredEncoding = std::string(encoding);
    }
    skipSpaces();
    if (startsWith("standalone")) {
      if (!pseudoAttribute("standalone")) return false;
      const std::size_t from = pos_ + 1;
      if (!quoted([](char c) { return c >= 'a' && c <= 'z'; })) return false;
      const std::string_view value = text_.substr(from, pos_ - 1 - from);
      if (value != "yes" && value != "no") return false;
      skipSpaces();
    }
    return literal("?>");
  }

  // Ends at the first "-->"; "--" anywhere else breaks it.
  bool comment() {
    pos_ += 4;
    const std::size_t dashes = text_.find("--", pos_);
    if (dashes == std::string_view::npos) return pos_ = text_.size(), false;
    pos_ = dashes;
    return literal("-->");
  }

  // A target name, then nothing or spaces and any text up to the first "?>".
  bool processingInstruction() {
    pos_ += 2;
    if (!name()) return false;
    if (literal("?>")) return true;
    if (skipSpaces() == 0) return false;
    const std::size_t end = text_.find("?>", pos_);
    if (end == std::string_view::npos) return pos_ = text_.size(), false;
    pos_ = end + 2;
    return true;
  }

  bool cdataSection() {
    pos_ += 9;
    const std::size_t end = text_.find("]]>", pos_);
    if (end == std::string_view::npos) return pos_ = text_.size(), false;
    pos_ = end + 3;
    return true;
  }

  // <!DOCTYPE name (SYSTEM "…" | PUBLIC "…" "…")? [internal subset]? >, once
  // and before the root element: anywhere else the parser reads it as text.
  bool documentType() {
    if (rootSeen_ || documentTypeSeen_) return false;
    documentTypeSeen_ = true;
    pos_ += 9;
    skipSpaces();
    if (!name()) return false;
    skipSpaces();
    const auto systemLiteral = [this] { return quoted([](char) { return true; }); };
    if (literal("SYSTEM")) {
      if (skipSpaces() == 0 || !systemLiteral()) return false;
    } else if (literal("PUBLIC")) {
      if (skipSpaces() == 0 || !quoted(isPubidChar) || skipSpaces() == 0 || !systemLiteral())
        return false;
    }
    skipSpaces();
    if (at('[')) {
      result_.declaresInternalSubset = true;
      return true;
    }
    return literal(">");
  }

  bool endTag() {
    pos_ += 2;
    if (!name()) return false;
    skipSpaces();
    return literal(">");
  }

  // <name (spaces name = "value")* spaces? /?>, each "=" counted as it is
  // read: the parser keeps an attribute whose value it could not finish.
  bool startTag() {
    ++pos_;
    if (!name()) return false;
    rootSeen_ = true;
    tagAttributes_ = 0;
    for (;;) {
      const std::size_t spaces = skipSpaces();
      if (literal(">") || literal("/>")) break;
      if (spaces == 0 || !name()) return false;
      skipSpaces();
      if (!literal("=")) return false;
      result_.mostAttributesInATag = std::max(result_.mostAttributesInATag, ++tagAttributes_);
      skipSpaces();
      if (!quoted([](char c) { return c != '<'; })) return false;
    }
    tagAttributes_ = 0;
    return true;
  }

  // From the lexical error here on, every "=" may be an attribute of the tag
  // being read.
  ManifestMarkup brokenHere() {
    result_.wellFormedMarkup = false;
    const std::size_t rest =
        std::size_t(std::count(all_.begin() + std::ptrdiff_t(pos_), all_.end(), '='));
    result_.mostAttributesInATag = std::max(result_.mostAttributesInATag, tagAttributes_ + rest);
    return result_;
  }

  std::string_view all_;
  std::string_view text_;  // the part made of characters XML allows
  std::size_t pos_ = 0;
  bool rootSeen_ = false;
  bool documentTypeSeen_ = false;
  std::size_t tagAttributes_ = 0;  // of the start tag being read
  ManifestMarkup result_;
};

}  // namespace

ManifestMarkup scanManifestMarkup(std::string_view xml) { return Scanner(xml).run(); }

}  // namespace update
