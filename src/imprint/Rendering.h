// Turns a template and the contact fields' texts into the finished imprint.
#pragma once

#include <string>
#include <string_view>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "imprint/Templates.h"

namespace imprint {

enum class RenderMode {
  Preview,  // plain text for the preview area
  Copy,     // HTML: "<br>" line breaks, the e-mail address as character references
};

// Each non-empty field replaces the first occurrence of its placeholder in
// the result so far, in the record's order. In preview mode an empty field
// leaves its placeholder, except the e-mail's, which is always replaced, by
// an empty text too. In copy mode an empty field is left out of the HTML
// (templateWithoutEmptyFields). Field texts go in without their control
// characters, in copy mode as HTML that keeps only their inline formatting
// and in preview mode as the text a browser shows of it (imprint/FieldMarkup);
// the e-mail address as typed, in copy mode as character references.
std::string renderImprint(const ImprintTemplate& templ, const FieldTexts& fields, RenderMode mode);

// The same, with a line for each non-empty company detail after the
// template's hosting line (the line holding "#HOSTER#"; at the end when there
// is none), and the privacy notice's address, when given, named in the
// privacy paragraph (in copy mode as a link, when it is an http or https
// address). For a private person the heading cites § 18 (1) MStV in place
// of § 5 DDG. Their texts go in as the fields' texts do and take no part in
// the placeholder replacement. With all details empty the result is exactly
// the one above.
std::string renderImprint(const ImprintTemplate& templ, const FieldTexts& fields,
                          const CompanyDetailTexts& details, RenderMode mode);

// "&#", the decimal code point and ";" for every character: "abc" becomes
// "&#97;&#98;&#99;". Editors that clean what is pasted into them (WordPress
// among them) keep only references that end in ";".
std::string obfuscateAddress(std::string_view utf8Address);

}  // namespace imprint
