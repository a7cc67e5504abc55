#include "imprint/FieldMarkup.h"

#include <glib.h>
#include <libxml/HTMLparser.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "imprint/HtmlLink.h"
#include "imprint/ImprintRecord.h"

namespace imprint {
namespace {

// The inline formatting a field may carry, besides <br>.
constexpr std::array<std::string_view, 8> kFormatting{"b", "strong", "i",   "em",
                                                      "u", "sub",    "sup", "a"};

bool isFormatting(std::string_view name) {
  return std::find(kFormatting.begin(), kFormatting.end(), name) != kFormatting.end();
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         g_ascii_strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// A character a reference may stand for: none of the control characters a
// field cannot publish either (browsers read C1 references as other
// characters, and WordPress would disarm a control character's reference).
bool isPublishableCharacter(gunichar c) {
  return (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
         (c >= 0x10000 && c <= 0x10ffff);
}

std::string utf8(gunichar c) {
  char bytes[8];
  return std::string(bytes, g_unichar_to_utf8(c, bytes));
}

struct Reference {
  std::size_t length;   // of the reference as typed, "&" and ";" included
  std::string decoded;  // its character
};

// A well-formed character reference at the start of `text` (which begins with "&"):
// "&#228;" (up to 7 digits), "&#xE4;" (up to 6), or "&auml;", a name of HTML 4's
// entities, which browsers, WordPress and every HTML parser know alike.
std::optional<Reference> referenceAt(std::string_view text) {
  std::size_t i = 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t maxDigits = hex ? 6 : 7;
    const std::size_t first = i;
    gunichar value = 0;
    while (i < text.size() && i - first <= maxDigits &&
           (hex ? g_ascii_isxdigit(text[i]) : g_ascii_isdigit(text[i]))) {
      value = value * (hex ? 16 : 10) + (hex ? g_ascii_xdigit_value(text[i]) : text[i] - '0');
      ++i;
    }
    if (i == first || i - first > maxDigits || i >= text.size() || text[i] != ';' ||
        !isPublishableCharacter(value))
      return std::nullopt;
    return Reference{i + 1, utf8(value)};
  }
  // HTML 4's longest name has 8 characters.
  while (i < text.size() && i <= 9 && g_ascii_isalnum(text[i])) ++i;
  if (i == 1 || !g_ascii_isalpha(text[1]) || i >= text.size() || text[i] != ';')
    return std::nullopt;
  const std::string name(text.substr(1, i - 1));
  const htmlEntityDesc* entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
  if (!entity || !isPublishableCharacter(entity->value)) return std::nullopt;
  return Reference{i + 1, utf8(entity->value)};
}

// "&" as "&amp;" unless it begins a well-formed reference, which stays as typed.
std::string withAmpersandsEscaped(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '&' && !referenceAt(text.substr(at)))
      escaped += "&amp;";
    else
      escaped += text[at];
  }
  return escaped;
}

// A link may go to a web page or a mail address. Its address may not hold a
// placeholder: the field's text is placed in the imprint before the later
// fields, whose text would then land inside the attribute.
bool isLinkTarget(std::string_view href) {
  for (const FieldInfo& field : kFields)
    if (href.find(field.placeholder) != std::string_view::npos) return false;
  if (startsWithIgnoringCase(href, "mailto:")) {
    const std::string_view address = href.substr(7);
    return !address.empty() && std::none_of(address.begin(), address.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte <= ' ' || byte == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' ||
             c == '`' || c == '\\';
    });
  }
  return isLinkableWebAddress(href);
}

struct Tag {
  enum Kind { Open, Close, Break } kind;
  std::size_t length;  // as typed
  std::string name;    // in lower case
  std::string href;    // of a link, as typed
};

// A tag of the kept formatting at the start of `text` (which begins with
// "<"), in any letter case, with spaces before its ">": "<b>", "</B >",
// "<br/>", "<br />", `<a href="https://…">`, `<a href='mailto:…'>`.
std::optional<Tag> tagAt(std::string_view text) {
  std::size_t i = 1;
  const bool closing = i < text.size() && text[i] == '/';
  if (closing) ++i;
  const std::size_t nameStart = i;
  while (i < text.size() && g_ascii_isalnum(text[i])) ++i;
  std::string name(text.substr(nameStart, i - nameStart));
  for (char& c : name) c = g_ascii_tolower(c);
  const auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  const auto endsHere = [&] { return i < text.size() && text[i] == '>'; };

  if (closing) {
    skipSpaces();
    if (isFormatting(name) && endsHere()) return Tag{Tag::Close, i + 1, name, {}};
    return std::nullopt;
  }
  if (name == "br") {
    skipSpaces();
    if (i < text.size() && text[i] == '/') ++i;
    if (endsHere()) return Tag{Tag::Break, i + 1, name, {}};
    return std::nullopt;
  }
  if (name == "a") {
    if (i >= text.size() || text[i] != ' ') return std::nullopt;
    skipSpaces();
    if (!startsWithIgnoringCase(text.substr(i), "href")) return std::nullopt;
    i += 4;
    skipSpaces();
    if (i >= text.size() || text[i] != '=') return std::nullopt;
    ++i;
    skipSpaces();
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
    const char quote = text[i++];
    const std::size_t valueEnd = text.find(quote, i);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    std::string href(text.substr(i, valueEnd - i));
    i = valueEnd + 1;
    skipSpaces();
    if (!endsHere() || !isLinkTarget(href)) return std::nullopt;
    return Tag{Tag::Open, i + 1, name, std::move(href)};
  }
  skipSpaces();
  if (isFormatting(name) && endsHere()) return Tag{Tag::Open, i + 1, name, {}};
  return std::nullopt;
}

struct Published {
  std::string html;
  std::string shown;
};

Published publish(std::string_view typed) {
  const std::string text = withoutControlCharacters(typed);
  Published out;
  out.html.reserve(text.size() + text.size() / 8);
  out.shown.reserve(text.size());
  std::vector<std::string> open;  // the formatting open so far, innermost last
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = std::string_view(text).substr(at);
    if (rest.front() == '<') {
      if (const auto tag = tagAt(rest)) {
        bool kept = true;
        if (tag->kind == Tag::Break) {
          out.html += "<br>";
          out.shown += '\n';
        } else if (tag->kind == Tag::Close) {
          kept = !open.empty() && open.back() == tag->name;
          if (kept) {
            out.html.append("</").append(tag->name) += '>';
            open.pop_back();
          }
        } else if (tag->name == "a") {
          // A link inside a link is no HTML: a browser would end the first.
          kept = std::find(open.begin(), open.end(), "a") == open.end();
          if (kept) {
            out.html.append("<a href=\"").append(withAmpersandsEscaped(tag->href)) += "\">";
            open.push_back(tag->name);
          }
        } else {
          out.html.append("<").append(tag->name) += '>';
          open.push_back(tag->name);
        }
        if (kept) {
          at += tag->length;
          continue;
        }
      }
      out.html += "&lt;";
      out.shown += '<';
    } else if (rest.front() == '>') {
      out.html += "&gt;";
      out.shown += '>';
    } else if (rest.front() == '&') {
      if (const auto reference = referenceAt(rest)) {
        out.html += rest.substr(0, reference->length);
        out.shown += reference->decoded;
        at += reference->length;
        continue;
      }
      out.html += "&amp;";
      out.shown += '&';
    } else {
      out.html += rest.front();
      out.shown += rest.front();
    }
    ++at;
  }
  for (auto name = open.rbegin(); name != open.rend(); ++name)
    out.html.append("</").append(*name) += '>';
  return out;
}

}  // namespace

std::string withoutControlCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;  // CR LF: one break
    if (byte == '\n' || byte == '\r' || byte == '\t' || byte == '\v' || byte == '\f')
      result += ' ';
    else if (byte < 0x20 || byte == 0x7f)
      continue;
    else if (byte == 0xc2 && at + 1 < text.size() &&
             static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
             static_cast<unsigned char>(text[at + 1]) <= 0x9f)
      ++at;  // U+0080 to U+009F, the C1 controls
    else
      result += text[at];
  }
  return result;
}

std::string fieldHtml(std::string_view text) { return publish(text).html; }

std::string fieldShownText(std::string_view text) { return publish(text).shown; }

}  // namespace imprint
