/*
 * Maps each contact field and company detail to Language functions through three tables indexed by
 * the enum values, so each lookup is one call with the language code.
 */
#include "imprint/Labels.h"

#include "i18n/Language.h"

namespace imprint {
namespace {

using LabelText = std::string (*)(std::string_view);

// Entries follow the Field enum's order; moving one would attach a label to the wrong field.
constexpr LabelText kFieldLabels[kFieldCount] = {
    Language::langCompany,    Language::langFirstName, Language::langLastName,
    Language::langStreet,     Language::langZIPcode,   Language::langCity,
    Language::langCountry,    Language::langPhone,     Language::langContactEmail,
    Language::langConsulting, Language::langHosting,
};

// One entry per CompanyDetail, in the enum's order, like kCompanyDetailPrefKeys; an entry out of
// place labels the wrong detail.
constexpr LabelText kDetailLabels[kCompanyDetailCount] = {
    Language::langRepresentatives,
    Language::langRegisterCourt,
    Language::langRegisterNumber,
    Language::langVatId,
    Language::langSupervisoryAuthority,
    Language::langResponsible,
    Language::langPrivacyUrl,
    Language::langLegalForm,
    Language::langInLiquidation,
    Language::langRegisterType,
    Language::langShareCapital,
    Language::langBusinessId,
    Language::langProfessionTitle,
    Language::langProfessionState,
    Language::langChamber,
    Language::langProfessionRules,
    Language::langProfessionRulesUrl,
    Language::langInsurer,
    Language::langInsuranceScope,
    Language::langDisputes,
    Language::langDisputeBoard,
    Language::langOutstandingContributions,
    Language::langContributionsPaidIn,
};

// The help lines follow the same order, so a detail added to the enum needs a label here and in
// kDetailLabels at the same position.
constexpr LabelText kDetailHelp[kCompanyDetailCount] = {
    Language::langHelpRepresentatives,
    Language::langHelpRegisterCourt,
    Language::langHelpRegisterNumber,
    Language::langHelpVatId,
    Language::langHelpSupervisoryAuthority,
    Language::langHelpResponsible,
    Language::langHelpPrivacyUrl,
    Language::langHelpLegalForm,
    Language::langHelpInLiquidation,
    Language::langHelpRegisterType,
    Language::langHelpShareCapital,
    Language::langHelpBusinessId,
    Language::langHelpProfessionTitle,
    Language::langHelpProfessionState,
    Language::langHelpChamber,
    Language::langHelpProfessionRules,
    Language::langHelpProfessionRulesUrl,
    Language::langHelpInsurer,
    Language::langHelpInsuranceScope,
    Language::langHelpDisputes,
    Language::langHelpDisputeBoard,
    Language::langHelpOutstandingContributions,
    Language::langHelpContributionsPaidIn,
};

}  // namespace

// The enum value is the array index; the stored function receives `code` and does the translation.
std::string fieldLabel(Field field, std::string_view code) { return kFieldLabels[field](code); }

std::string detailLabel(CompanyDetail detail, std::string_view code) {
  return kDetailLabels[detail](code);
}

std::string detailHelp(CompanyDetail detail, std::string_view code) {
  return kDetailHelp[detail](code);
}

}  // namespace imprint
