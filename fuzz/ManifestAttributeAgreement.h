// A property of the manifest's markup scan, shared by the manifest fuzzer and
// the test that replays its seeds: the scan and libxml2 never disagree about
// a start tag's attributes beyond the limit. Every tag the parser reads holds
// at most as many attributes (namespace declarations included, since the
// parser compares those pairwise too) as the scan counted; and a document the
// parser finds well-formed is refused by the scan only when the parser, too,
// reads a tag of more than the limit.
#pragma once

#include <libxml/parser.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "update/ManifestMarkup.h"

namespace fuzzcheck {

struct ParsedAttributes {
  std::size_t mostInATag = 0;
  bool wellFormed = false;
  bool stoppedAtInternalSubset = false;
};

// What libxml2 reads, with the options the program parses a manifest with,
// counted as its SAX2 start-element events report each tag (defaulted
// attributes included). Like the program's parse, it stops at a DOCTYPE's
// internal subset.
inline ParsedAttributes attributesAsParsed(std::string_view xml) {
  ParsedAttributes parsed;
  xmlInitParser();
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> ctxt(xmlNewParserCtxt(),
                                                                &xmlFreeParserCtxt);
  if (!ctxt || xml.size() > std::size_t(INT_MAX)) return parsed;
  std::memset(ctxt->sax, 0, sizeof *ctxt->sax);
  ctxt->sax->initialized = XML_SAX2_MAGIC;
  ctxt->_private = &parsed;
  ctxt->sax->serror = [](void*, xmlError*) {};
  ctxt->sax->startElementNs = [](void* userData, const xmlChar*, const xmlChar*, const xmlChar*,
                                 int namespaces, const xmlChar**, int attributes, int,
                                 const xmlChar**) {
    auto* report = static_cast<ParsedAttributes*>(static_cast<xmlParserCtxt*>(userData)->_private);
    report->mostInATag = std::max(report->mostInATag, std::size_t(namespaces + attributes));
  };
  ctxt->sax->internalSubset = [](void* userData, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* parser = static_cast<xmlParserCtxt*>(userData);
    if (parser->input == nullptr || parser->input->cur == nullptr || *parser->input->cur != '[')
      return;
    static_cast<ParsedAttributes*>(parser->_private)->stoppedAtInternalSubset = true;
    xmlStopParser(parser);
  };
  constexpr int kOptions =
      XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  xmlFreeDoc(
      xmlCtxtReadMemory(ctxt.get(), xml.data(), int(xml.size()), nullptr, nullptr, kOptions));
  parsed.wellFormed = ctxt->wellFormed != 0;
  return parsed;
}

// nullptr when the property holds for the text (from its "<?xml" on, as the
// program parses it), otherwise what broke. A text with an internal subset is
// refused whole (by the scan, or by the parse stopping there) and not
// compared; neither is one over 64 KiB, whose tags the parser would compare
// for too long.
inline const char* markupScanDisagrees(std::string_view body) {
  const std::size_t declaration = body.find("<?xml");
  if (declaration == std::string_view::npos) return nullptr;
  const std::string_view xml = body.substr(declaration);
  if (xml.size() > 64 * 1024) return nullptr;
  const update::ManifestMarkup scan = update::scanManifestMarkup(xml);
  if (scan.declaresInternalSubset) return nullptr;
  const ParsedAttributes parsed = attributesAsParsed(xml);
  if (parsed.stoppedAtInternalSubset) return nullptr;
  if (parsed.mostInATag > scan.mostAttributesInATag)
    return "the parser read a tag with more attributes than the scan counted";
  if (parsed.wellFormed && scan.mostAttributesInATag > update::kMostAttributesInATag &&
      parsed.mostInATag <= update::kMostAttributesInATag)
    return "the scan refused a well-formed document whose tags are all within the limit";
  return nullptr;
}

}  // namespace fuzzcheck
