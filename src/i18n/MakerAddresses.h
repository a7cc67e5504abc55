// Every address and name that identifies the maker and the product, in one
// place. The maker's hosts live under the reserved .example domain; the
// store, Twitter and Facebook pages keep those services' real hosts, since
// their pages are the feature.
#pragma once

namespace maker {

inline constexpr const char* kCompanyName = "Orvik Software";
inline constexpr const char* kHandle = "@Orvik";
inline constexpr const char* kSiteHost = "www.orvik.example";
inline constexpr const char* kSiteName = "www.orvik.example";
inline constexpr const char* kSiteRoot = "http://www.orvik.example/";
inline constexpr const char* kWelcomePage = "http://www.orvik.example/welcome_us";
inline constexpr const char* kWelcomePageDe = "http://www.orvik.example/welcome_de";
inline constexpr const char* kProductPage = "http://www.orvik.example/apps/kalvento.html";
inline constexpr const char* kPrivacyPolicy = "http://www.orvik.example/security.html";
inline constexpr const char* kContactMail = "info@orvik.example";
inline constexpr const char* kSupportMail = "support@orvik.example";
inline constexpr int kCopyrightFirstYear = 2019;

inline constexpr const char* kAppStorePage =
    "https://apps.apple.com/us/app/kalvento/id0000000001?l=de&ls=1&mt=12";
inline constexpr const char* kMoreAppsPage =
    "https://apps.apple.com/us/developer/orvik-software/id0000000002?ign-mpt=uo=4&mt=12";
inline constexpr const char* kAppStoreShortLink = "https://s.orvik.example/kalvento";

inline constexpr const char* kTwitterProfile = "https://twitter.com/orvik";
inline constexpr const char* kFacebookPage = "https://www.facebook.com/orviksoftware";
inline constexpr const char* kFacebookShareTemplate =
    "https://www.facebook.com/sharer/sharer.php%3Fu%3Dhttp%253A%252F%252F##URL##%252F%26ret%3Dlogin"
    "&display=popup?u=##URL##";
inline constexpr const char* kTwitterShareTemplate =
    "https://twitter.com/intent/tweet?original_referer=##URL##&ref_src=twsrc%5Etfw"
    "&text=Kalvento&tw_p=tweetbutton&url=##URL##";

// The disclaimer service's name as shown to the user; its address is the
// build setting build::disclaimerServiceBase.
inline constexpr const char* kDisclaimerServiceName = "Haftungsdienst";

}  // namespace maker
