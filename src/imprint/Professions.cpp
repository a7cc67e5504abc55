#include "imprint/Professions.h"

#include <string>

#include "imprint/Folding.h"

namespace imprint {
namespace {

// Matched in this order, the first whose title part the typed title holds:
// the alternative practitioner before the psychotherapist ("Heilpraktiker für
// Psychotherapie" has no chamber), the dentist before the doctor.
const std::vector<Profession> kProfessions = {
    // Heilpraktikergesetz: a licence, no chamber, no compulsory insurance.
    {"alternative practitioner", {"heilprakt", "alternativepractitioner"}, false, false},
    // BRAO: § 60 (membership of the Rechtsanwaltskammer), § 51 (insurance).
    {"lawyer", {"rechtsanw", "fachanw", "lawyer", "attorneyatlaw"}, true, true},
    // StBerG: § 73 (Steuerberaterkammer), § 67 (insurance).
    {"tax adviser", {"steuerberat", "steuerbevollm", "taxadvis", "taxconsult"}, true, true},
    // WPO: § 58 (Wirtschaftsprüferkammer), § 54 (insurance); also for the
    // vereidigte Buchprüfer.
    {"auditor", {"wirtschaftsprüf", "buchprüf", "auditor"}, true, true},
    // PAO: § 53 (Patentanwaltskammer), § 45 (insurance).
    {"patent attorney", {"patentanw", "patentattorney"}, true, true},
    // BNotO: § 65 (Notarkammer), § 19a (insurance).
    {"notary", {"notar"}, true, true},
    // The Länder's Heilberufe-Kammergesetze: membership of the chamber and
    // the duty to be insured against liability claims (e.g. § 30 Nr. 4
    // HeilBerG NRW); the professional codes repeat it (§ 21 MBO-Ä).
    {"dentist", {"zahnarzt", "zahnärzt", "dentist"}, true, true},
    {"doctor", {"arzt", "ärzt", "doctor", "physician"}, true, true},
    {"pharmacist", {"apothek", "pharmacist"}, true, true},
    {"psychotherapist", {"psychotherap"}, true, true},
    // The Länder's Architects Acts: entry in the list of the Architektenkammer
    // for the title, compulsory insurance for those in practice on their own.
    {"architect", {"architekt", "architect"}, true, true},
    // The Länder's Engineers Acts: the title "Beratende Ingenieurin /
    // Beratender Ingenieur" only for members of the Ingenieurkammer, who must
    // be insured.
    {"engineer with a chamber",
     {"beratendeingenieur", "beratenderingenieur", "consultingengineer"},
     true,
     true},
    // A regulated profession not listed: its chamber and insurance are given
    // where they exist, and not asked for.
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
