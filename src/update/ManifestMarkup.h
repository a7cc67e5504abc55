// A look at a manifest's markup before the XML parser reads it: how many
// attributes a start tag holds, and whether a DOCTYPE declares anything of
// its own. libxml2 compares each attribute of a tag with every one before it
// while it reads the tag, before anything of ours sees it, so a tag with a
// hundred thousand attributes must be refused before parsing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace update {

// A productData element has eleven attributes.
inline constexpr std::size_t kMostAttributesInATag = 256;

struct ManifestMarkup {
  // At least as many attributes (namespace declarations included) as the
  // parser reads in any one start tag of the text.
  std::size_t mostAttributesInATag = 0;
  // False once the text breaks XML's lexical rules: from there on every "="
  // counts as an attribute of one tag, since the parser's recovery may read
  // the rest in other ways (a quote or a comment it does not see as one).
  bool wellFormedMarkup = true;
  // A DOCTYPE with an internal subset ("[…]"), where entities are declared.
  bool declaresInternalSubset = false;
  // The encoding the XML declaration names; empty when it names none.
  std::string declaredEncoding;
};

// Reads the text's lexical structure as XML 1.0 defines it: the XML
// declaration, comments, processing instructions, CDATA sections, the
// DOCTYPE and each start tag's attributes with their quoted values. The text
// is taken as UTF-8; it must begin where the document does.
ManifestMarkup scanManifestMarkup(std::string_view xml);

}  // namespace update
