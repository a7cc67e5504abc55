// The texts of the two imprint templates, German and English: 22 lines each,
// separated by a single line feed, no line break at the end. They live with
// the localized texts because the preview's first text is one of them.
#pragma once

#include <string>
#include <string_view>

namespace i18n {

// `emailLabel` opens line 15, the contact e-mail line ("Email:", "Mail:").
std::string germanImprintText(std::string_view emailLabel);
std::string englishImprintText(std::string_view emailLabel);

// Line 3: the law the imprint answers to, § 5 DDG, or § 18 (1) MStV for a
// private person's site. The templates hold the first.
std::string imprintHeading(bool german, bool privateSite);

// The last sentence of line 22: where the full privacy notice is. With an
// empty address it names no notice but the contact data above; the
// templates end with that form.
std::string privacyNoticeReference(bool german, std::string_view address);

}  // namespace i18n
