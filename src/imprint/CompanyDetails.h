// The details the law asks of a provider, kept beside the imprint record:
// optional single-line texts that the imprint shows after the hosting line
// (imprint/CompanyDetailLines). The legal form and liquidation join the
// company line instead, the register type the register line, and the privacy
// notice's address completes the privacy paragraph.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace imprint {

enum CompanyDetail : std::size_t {
  Representatives,       // the persons authorised to represent the company
  RegisterCourt,         // the court keeping the commercial register
  RegisterNumber,        // the number in that register
  VatId,                 // the VAT identification number
  SupervisoryAuthority,  // where the business needs a licence
  Responsible,           // responsible for editorial content: name and address in one line
  PrivacyUrl,            // where the full privacy notice is
  LegalForm,             // as chosen or typed: "GmbH", "e. K."
  InLiquidation,         // "1" while the company is being wound up, else empty
  RegisterType,          // the register's German name: "Handelsregister"
  ShareCapital,          // the share capital, as the company states it
  BusinessId,            // the Wirtschafts-Identifikationsnummer
  ProfessionTitle,       // a regulated profession's title: "Rechtsanwalt"
  ProfessionState,       // the state that conferred the title
  Chamber,               // the professional chamber the provider belongs to
  ProfessionRules,       // the names of the professional rules
  ProfessionRulesUrl,    // where the rules can be read
  Insurer,               // professional liability insurer: name and address
  InsuranceScope,        // the insurance's territorial scope
  Disputes,              // consumer disputes: empty, "none" or "board"
  DisputeBoard,          // the board taken part before: name, address, website
  OutstandingContributions,  // the total of cash contributions not yet paid in
  ContributionsPaidIn,       // every cash contribution paid in: empty, "all" or "outstanding"
};
inline constexpr std::size_t kCompanyDetailCount = 23;

// The values of the consumer-disputes choice.
inline constexpr std::string_view kDisputesNone = "none";    // neither obliged nor willing
inline constexpr std::string_view kDisputesBoard = "board";  // takes part before a board
// The values of the question whether every cash contribution is paid in.
inline constexpr std::string_view kPaidInAll = "all";
inline constexpr std::string_view kPaidInOutstanding = "outstanding";
// The value of the liquidation check box when it is ticked.
inline constexpr std::string_view kTicked = "1";

// The record names in the settings file, in the order of saving (after the
// twelve older records).
inline constexpr std::array<std::string_view, kCompanyDetailCount> kCompanyDetailPrefKeys{
    "impRepresentatives",      "impRegisterCourt",   "impRegisterNumber", "impVatId",
    "impSupervisoryAuthority", "impResponsible",     "impPrivacyUrl",     "impLegalForm",
    "impInLiquidation",        "impRegisterType",    "impShareCapital",   "impBusinessId",
    "impProfessionTitle",      "impProfessionState", "impChamber",        "impProfessionRules",
    "impProfessionRulesUrl",   "impInsurer",         "impInsuranceScope", "impDisputes",
    "impDisputeBoard",         "impOutstandingContributions", "impContributionsPaidIn",
};

using CompanyDetailTexts = std::array<std::string, kCompanyDetailCount>;

}  // namespace imprint
