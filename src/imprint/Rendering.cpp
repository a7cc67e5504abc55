#include "imprint/Rendering.h"

#include <glib.h>

#include <algorithm>

#include "i18n/ImprintTemplateTexts.h"
#include "imprint/CompanyDetailLines.h"
#include "imprint/EmptyFields.h"
#include "imprint/FieldMarkup.h"
#include "imprint/HtmlLink.h"
#include "imprint/ProviderRules.h"
#include "imprint/Templates.h"

namespace imprint {
namespace {

// Replaces the first occurrence and keeps `mark` on the same character of
// the text: a mark after the replaced placeholder moves with the text.
// (Placeholders hold no line feed, so one never spans a mark set on a line end.)
void replaceFirst(std::string& text, std::string_view placeholder, std::string_view value,
                  std::size_t& mark) {
  const auto at = text.find(placeholder);
  if (at == std::string::npos) return;
  text.replace(at, placeholder.size(), value);
  if (at < mark) mark = mark - placeholder.size() + value.size();
}

// Where the company details go: the end of the line holding the hosting placeholder.
std::size_t endOfHostingLine(std::string_view templ) {
  const auto hosting = templ.find(kFields[Hosting].placeholder);
  if (hosting == std::string_view::npos) return templ.size();
  const auto lineEnd = templ.find('\n', hosting);
  return lineEnd == std::string_view::npos ? templ.size() : lineEnd;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size() + text.size() / 8);
  std::size_t start = 0;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    result.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  result.append(text, start);
  text = std::move(result);
}

// A text the user typed, as the imprint shows it: its HTML in the copy, the
// text a browser shows of that HTML in the preview.
std::string published(std::string_view text, RenderMode mode) {
  return mode == RenderMode::Copy ? fieldHtml(text) : fieldShownText(text);
}

// The company details' lines, each published as a typed text is (their own
// wording holds nothing that HTML would read otherwise).
std::string publishedLines(std::string_view lines, RenderMode mode) {
  std::string result;
  std::size_t start = 0;
  while (start < lines.size()) {
    const auto end = std::min(lines.find('\n', start), lines.size());
    result.append(published(lines.substr(start, end - start), mode));
    if (end < lines.size()) result += '\n';
    start = end + 1;
  }
  return result;
}

// A private person's site answers to § 18 (1) MStV, not to § 5 DDG: the
// heading cites it. Done before the fields go in, so no field text is touched.
void citeTheLawThatApplies(std::string& text, ImprintLanguage language,
                           const CompanyDetailTexts& details, std::size_t& mark) {
  if (imprintLaw(details) != ImprintLaw::PrivateSite) return;
  const bool german = language == ImprintLanguage::German;
  replaceFirst(text, i18n::imprintHeading(german, false), i18n::imprintHeading(german, true), mark);
}

// Names the privacy notice's address in the last sentence of the privacy
// paragraph, the template's last line: searched from the end, so that a
// field text holding the same words is left alone. A web address is shown
// as it stands and is a link in the HTML; anything else is a typed text.
void namePrivacyNotice(std::string& text, ImprintLanguage language, const std::string& address,
                       RenderMode mode) {
  if (address.empty()) return;
  const bool german = language == ImprintLanguage::German;
  const std::string plain = i18n::privacyNoticeReference(german, {});
  const auto at = text.rfind(plain);
  if (at == std::string::npos) return;
  const std::string shown = !isLinkableWebAddress(address) ? published(address, mode)
                            : mode == RenderMode::Copy     ? htmlLink(address)
                                                           : address;
  text.replace(at, plain.size(), i18n::privacyNoticeReference(german, shown));
}

}  // namespace

std::string obfuscateAddress(std::string_view utf8Address) {
  std::string result;
  result.reserve(utf8Address.size() * 5);
  const char* p = utf8Address.data();
  const char* end = p + utf8Address.size();
  while (p < end) {
    gunichar c = g_utf8_get_char_validated(p, end - p);
    std::size_t length = 1;
    if (c == gunichar(-1) || c == gunichar(-2)) {
      c = static_cast<unsigned char>(*p);  // not UTF-8: take the byte as it is
    } else {
      length = g_utf8_next_char(p) - p;
    }
    result += "&#";
    result += std::to_string(c);
    result += ';';
    p += length;
  }
  return result;
}

std::string renderImprint(const ImprintTemplate& templ, const FieldTexts& fields, RenderMode mode) {
  return renderImprint(templ, fields, CompanyDetailTexts{}, mode);
}

std::string renderImprint(const ImprintTemplate& templ, const FieldTexts& typedFields,
                          const CompanyDetailTexts& typedDetails, RenderMode mode) {
  // What was typed is published without its control characters: a pasted
  // line break is a space, in the preview too.
  FieldTexts fields;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    fields[i] = withoutControlCharacters(typedFields[i]);
  CompanyDetailTexts details;
  for (std::size_t i = 0; i < kCompanyDetailCount; ++i)
    details[i] = withoutControlCharacters(typedDetails[i]);
  // The published HTML leaves empty fields out; the preview shows their
  // placeholders, so that the user sees what is missing.
  std::size_t detailsAt = endOfHostingLine(templ.text);
  std::string result = mode == RenderMode::Copy
                           ? templateWithoutEmptyFields(templ.text, fields, &detailsAt)
                           : std::string(templ.text);
  citeTheLawThatApplies(result, templ.language, details, detailsAt);
  FieldTexts shown = fields;
  shown[Company] = companyWithLegalForm(fields[Company], details, templ.language);
  nameTheOwner(shown, details, templ.language);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::string& text = shown[i];
    const std::string_view placeholder = kFields[i].placeholder;
    if (i == Email) {
      if (mode == RenderMode::Preview)
        replaceFirst(result, placeholder, text, detailsAt);
      else if (!text.empty())
        replaceFirst(result, placeholder, obfuscateAddress(text), detailsAt);
    } else if (!text.empty()) {
      replaceFirst(result, placeholder, published(text, mode), detailsAt);
    }
  }
  namePrivacyNotice(result, templ.language, details[PrivacyUrl], mode);
  result.insert(detailsAt, publishedLines(companyDetailLines(details, templ.language), mode));
  if (mode == RenderMode::Copy) replaceAll(result, "\n", "<br>");
  return result;
}

}  // namespace imprint
