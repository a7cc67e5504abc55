#include "imprint/Professions.h"

#include <string>

#include "i18n/Language.h"
#include "imprint/Folding.h"

namespace imprint {
namespace {

// Matched in this order, the first whose title part the typed title holds:
// the alternative practitioner before the psychotherapist ("Heilpraktiker für
// Psychotherapie" has no chamber), the dentist before the doctor.
const std::vector<Profession> kProfessions = {
    // Heilpraktikergesetz § 1: the health office's permit (a licence under
    // § 5 (1) Nr. 3 DDG); no chamber, no compulsory insurance; health care,
    // outside the DL-InfoV.
    {"alternative practitioner", {"heilprakt", "alternativepractitioner"}, false, false, false,
     Language::langHelpAuthorityAlternativePractitioner},
    // BRAO: § 60 (membership of the Rechtsanwaltskammer), § 51 (insurance).
    // The chamber admits (§ 12 BRAO) and supervises (§ 73 BRAO): named as
    // the chamber, it is the supervisory authority too.
    {"lawyer", {"rechtsanw", "fachanw", "lawyer", "attorneyatlaw"}, true, true},
    // StBerG: § 73 (Steuerberaterkammer), § 67 (insurance); admitted and
    // supervised by the chamber (§§ 40, 76 StBerG).
    {"tax adviser", {"steuerberat", "steuerbevollm", "taxadvis", "taxconsult"}, true, true},
    // WPO: § 58 (Wirtschaftsprüferkammer), § 54 (insurance); appointed and
    // supervised by the chamber (§§ 15, 57 WPO); also for the vereidigte
    // Buchprüfer.
    {"auditor", {"wirtschaftsprüf", "buchprüf", "auditor"}, true, true},
    // PAO: § 53 (Patentanwaltskammer), § 45 (insurance).
    {"patent attorney", {"patentanw", "patentattorney"}, true, true},
    // BNotO: § 65 (Notarkammer), § 19a (insurance); appointed by the Land
    // (§ 12 BNotO) and supervised by the president of the Landgericht
    // (§ 92 BNotO). Notaries are outside the DL-InfoV (Art. 2 (2) l of
    // Directive 2006/123/EC).
    {"notary", {"notar"}, true, true, false, Language::langHelpAuthorityNotary},
    // The Länder's Heilberufe-Kammergesetze: membership of the chamber and
    // the duty to be insured against liability claims (e.g. § 30 Nr. 4
    // HeilBerG NRW); the professional codes repeat it (§ 21 MBO-Ä). Health
    // care is outside the DL-InfoV (Art. 2 (2) f of Directive 2006/123/EC):
    // insurer and scope are offered, not asked. The Approbation (§ 2 BÄO,
    // § 1 ZHG, § 2 BApO, § 1 PsychThG) and, for contract doctors, the
    // admission by the Kassenärztliche Vereinigung (§ 95 SGB V) are official
    // licences (§ 5 (1) Nr. 3 DDG); a pharmacy needs its operating licence
    // (§ 1 ApoG).
    {"dentist", {"zahnarzt", "zahnärzt", "dentist"}, true, true, false,
     Language::langHelpAuthorityDentist},
    {"doctor", {"arzt", "ärzt", "doctor", "physician"}, true, true, false,
     Language::langHelpAuthorityDoctor},
    {"pharmacist", {"apothek", "pharmacist"}, true, true, false,
     Language::langHelpAuthorityPharmacist},
    {"psychotherapist", {"psychotherap"}, true, true, false,
     Language::langHelpAuthorityPsychotherapist},
    // The Länder's Architects Acts: entry in the list of the Architektenkammer
    // for the title, compulsory insurance for those in practice on their own.
    // The chamber keeps the list: named as the chamber.
    {"architect", {"architekt", "architect"}, true, true},
    // The Länder's Engineers Acts: the title "Beratende Ingenieurin /
    // Beratender Ingenieur" only for members of the Ingenieurkammer, who must
    // be insured.
    {"engineer with a chamber",
     {"beratendeingenieur", "beratenderingenieur", "consultingengineer"},
     true,
     true},
    // A regulated profession not listed: its chamber, insurance and
    // authority are given where they exist, and not asked for.
    {"other", {}, false, false},
};

}  // namespace

const std::vector<Profession>& professions() { return kProfessions; }

const Profession& professionOf(std::string_view title) {
  const std::string folded = foldForComparison(title);
  for (const Profession& profession : kProfessions)
    for (std::string_view part : profession.titles)
      if (folded.find(part) != std::string::npos) return profession;
  return kProfessions.back();
}

std::string_view conferringState(std::string_view state, bool german) {
  static const std::string_view kGermany[] = {
      "deutschland", "bundesrepublikdeutschland", "derbundesrepublikdeutschland", "brd",
      "germany",     "federalrepublicofgermany",  "thefederalrepublicofgermany"};
  const std::string folded = foldForComparison(state);
  for (std::string_view name : kGermany)
    if (folded == name)
      return german ? "der Bundesrepublik Deutschland" : "the Federal Republic of Germany";
  return state;
}

}  // namespace imprint
