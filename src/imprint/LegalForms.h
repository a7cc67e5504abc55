// The legal forms the Company details tab offers, with the register each one
// implies, and the registers by their German and English names.
#pragma once

#include <string_view>
#include <vector>

namespace imprint {

// Whose name the imprint must carry for a form.
enum class Holder {
  Organisation,  // a legal person or partnership: its name, form and representatives
  Merchant,      // a registered merchant: the firm's name and its owner's name
  Person,        // a natural person: first and last name
};

struct LegalFormEntry {
  std::string_view stored;        // the settings file's value, as the list offers it
  std::string_view germanName;    // "Gesellschaft mit beschränkter Haftung"
  std::string_view englishName;   // "Limited liability company"
  std::string_view registerName;  // the register's German name; empty when there is none
  Holder holder;
  bool writtenAfterName;             // the form is part of the company line: "Muster GmbH"
  std::string_view germanProvider;   // as the missing list names the provider: "eine GmbH"
  std::string_view englishProvider;  // "a GmbH"
  // The German name of the capital it states, "Stammkapital", "Grundkapital";
  // empty for a form that has no share capital, whose imprint states none.
  std::string_view capitalName = {};
};

// Every form in the order the tab lists them: the companies, then the people.
const std::vector<LegalFormEntry>& legalForms();

// The entry of a typed or stored form, matched ignoring letter case, spaces
// and dots ("e.K." is "e. K.", "gmbh" is "GmbH"); its German or English full
// name matches too. Null for a form the table does not know.
const LegalFormEntry* findLegalForm(std::string_view typedOrStored);

// The stored values of the forms, in the list's order.
const std::vector<std::string_view>& legalFormNames();

// True when two forms are the same once letter case, spaces and dots are
// ignored: "e.V." and "e. V.", "GmbH" and "Gmbh".
bool sameLegalForm(std::string_view a, std::string_view b);

// True when a company's name already ends in the form, compared as above and
// starting at a word: "Sportverein Musterstadt e.V." ends in "e. V.",
// "Club Steve" does not.
bool endsWithLegalForm(std::string_view name, std::string_view form);

// The company form a name ends in, where no form was chosen: "Muster GmbH"
// is a GmbH, "Muster GmbH & Co. KG" a GmbH & Co. KG (the longest form
// wins). Null when the name ends in none.
const LegalFormEntry* legalFormEndingName(std::string_view name);

// The registers a provider can be entered in, by their German names (which
// is how they are stored), with the English name the English imprint uses.
struct RegisterName {
  std::string_view german;
  std::string_view english;
};
const std::vector<RegisterName>& registerNames();

// The English name of a register stored by its German name; an unknown name
// comes back as it is.
std::string_view englishRegisterName(std::string_view germanName);

}  // namespace imprint
