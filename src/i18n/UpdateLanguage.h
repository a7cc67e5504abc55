// The localized texts of the update window and its messages, and the
// language indicator. Each takes a language code ("de", "en"; empty means
// the desktop language).
#pragma once

#include <string>
#include <string_view>

namespace UpdateLanguage {

std::string langCheckForUpdate(std::string_view code = {});
std::string langAppUpdate(std::string_view code = {});
std::string langVinfoCurrent(std::string_view code = {});
std::string langVinfoNewVersion(std::string_view code = {});
std::string langReleased(std::string_view code = {});
std::string langVinfoNewVersionsInfo(std::string_view code = {});
std::string langVinfoProductInfo(std::string_view code = {});
std::string langVinfoProductInfoHelpTag(std::string_view code = {});
std::string langVinfoDownload(std::string_view code = {});
std::string langCloseButton(std::string_view code = {});
std::string langVersionsCheck0(std::string_view code = {});
std::string langVersionsCheck5(std::string_view code = {});
std::string langError(std::string_view code = {});

// Messages put after langError; each starts with a blank that belongs to it.
std::string langVersionsCheck1(std::string_view code = {});
std::string langVersionsCheck2(std::string_view code = {});
std::string langVersionsCheck3(std::string_view code = {});
std::string langVersionsCheck4(std::string_view code = {});

// "de" while the texts are shown in German, "en" otherwise; not for display.
std::string langUpaterLANG(std::string_view code = {});

// Whether the texts are shown in German: langUpaterLANG() is "de".
bool germanInForce();

}  // namespace UpdateLanguage
