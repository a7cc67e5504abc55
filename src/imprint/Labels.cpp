#include "imprint/Labels.h"

#include "i18n/Language.h"

namespace imprint {
namespace {

using LabelText = std::string (*)(std::string_view);

constexpr LabelText kFieldLabels[kFieldCount] = {
    Language::langCompany,    Language::langFirstName, Language::langLastName,
    Language::langStreet,     Language::langZIPcode,   Language::langCity,
    Language::langCountry,    Language::langPhone,     Language::langContactEmail,
    Language::langConsulting, Language::langHosting,
};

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
};

}  // namespace

std::string fieldLabel(Field field, std::string_view code) { return kFieldLabels[field](code); }

std::string detailLabel(CompanyDetail detail, std::string_view code) {
  return kDetailLabels[detail](code);
}

}  // namespace imprint
