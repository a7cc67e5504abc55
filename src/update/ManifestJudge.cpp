#include "update/ManifestJudge.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <climits>
#include <memory>

#include "update/ReleaseDate.h"
#include "update/ShownText.h"
#include "update/VersionCompare.h"

namespace update {
namespace {

struct DocFreer {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct ContextFreer {
  void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};
struct XPathContextFreer {
  void operator()(xmlXPathContext* c) const { xmlXPathFreeContext(c); }
};
struct XPathObjectFreer {
  void operator()(xmlXPathObject* o) const { xmlXPathFreeObject(o); }
};

// What the parser found, kept in its context's private pointer.
struct ParseReport {
  std::optional<std::string>* firstError;
  bool declaresDocumentType = false;
};

// Keeps the parser's first error message; nothing goes to stderr or to the
// process-wide libxml2 handlers.
void collectFirstError(void* userData, xmlError* error) {
  auto* ctxt = static_cast<xmlParserCtxt*>(userData);
  auto* firstError = static_cast<ParseReport*>(ctxt->_private)->firstError;
  if (firstError->has_value() || error == nullptr || error->level == XML_ERR_WARNING) return;
  std::string message = error->message ? error->message : "unknown error";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  // The message may quote the document at any length, an entity name for one.
  *firstError = shownManifestText(message, kShownParserMessageCharacters);
}

// A manifest has no use for a document type, and its internal subset is
// where entities are declared: one entity referenced thousands of times
// multiplies the document without any nesting. The parser is stopped at the
// DOCTYPE's name, before a declaration in it is read.
void refuseDocumentType(void* userData, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(userData);
  static_cast<ParseReport*>(ctxt->_private)->declaresDocumentType = true;
  xmlStopParser(ctxt);
}

using DocPtr = std::unique_ptr<xmlDoc, DocFreer>;

// A productData element has eleven attributes. The parser compares each
// attribute of a tag with all before it: a tag with a hundred thousand
// attributes held the window for a minute. Counted without parsing: the
// "=" outside quotes between a "<" and its ">".
constexpr std::size_t kMostAttributesInATag = 256;

bool hasATagWithTooManyAttributes(std::string_view xml) {
  std::size_t equalsInTag = 0;
  bool inTag = false;
  char quote = 0;
  for (const char c : xml) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (!inTag) {
      if (c == '<') inTag = true, equalsInTag = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      inTag = false;
    } else if (c == '=' && ++equalsInTag > kMostAttributesInATag) {
      return true;
    }
  }
  return false;
}

DocPtr parseLeniently(std::string_view xml, std::optional<std::string>& firstError) {
  if (hasATagWithTooManyAttributes(xml)) {
    firstError = "an element has more than " + std::to_string(kMostAttributesInATag) +
                 " attributes";
    return nullptr;
  }
  std::unique_ptr<xmlParserCtxt, ContextFreer> ctxt(xmlNewParserCtxt());
  if (!ctxt || xml.size() > std::size_t(INT_MAX)) {
    firstError = "document could not be read";
    return nullptr;
  }
  ParseReport report{&firstError};
  ctxt->_private = &report;
  ctxt->sax->serror = collectFirstError;
  ctxt->sax->internalSubset = refuseDocumentType;
  // RECOVER keeps what could be read of a broken document. Left out on
  // purpose: NOENT (entity substitution), DTDLOAD, DTDATTR, DTDVALID, HUGE.
  constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOWARNING;
  DocPtr doc(
      xmlCtxtReadMemory(ctxt.get(), xml.data(), int(xml.size()), nullptr, nullptr, kOptions));
  if (report.declaresDocumentType) {
    // Judged as a document the parser could keep nothing of.
    firstError = "a manifest may not declare a document type (DOCTYPE)";
    return nullptr;
  }
  return doc;
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void readProductData(xmlNode* node, UpdateClass& record) {
  record.BundleID = attribute(node, "bundleid");
  record.pCreator = attribute(node, "pCreator");
  record.pVersion = attribute(node, "pVersion");
  record.productPageURLde = attribute(node, "productPageURLde");
  record.productPageURLen = attribute(node, "productPageURLen");
  record.productDownloadURLwindows = attribute(node, "productDownloadURLwindows");
  record.productDownloadURLlinux = attribute(node, "productDownloadURLlinux");
  record.productDownloadURLarm = attribute(node, "productDownloadURLarm");
  record.pReleaseDateString = attribute(node, "pReleaseDateString");
  record.pReleaseNotesDE = attribute(node, "pReleaseNotesDE");
  record.pReleaseNotesEN = attribute(node, "pReleaseNotesEN");
}

// Every productData element in document order; a later one overwrites an earlier one.
void readAllProductData(xmlDoc* doc, UpdateClass& record) {
  std::unique_ptr<xmlXPathContext, XPathContextFreer> xpath(xmlXPathNewContext(doc));
  if (!xpath) return;
  std::unique_ptr<xmlXPathObject, XPathObjectFreer> found(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>("//productData"), xpath.get()));
  if (!found || found->nodesetval == nullptr) return;
  for (int i = 0; i < found->nodesetval->nodeNr; ++i)
    readProductData(found->nodesetval->nodeTab[i], record);
}

ManifestVerdict ended(int outcome, std::string message) {
  ManifestVerdict verdict;
  verdict.outcome = outcome;
  verdict.message = std::move(message);
  return verdict;
}

}  // namespace

ManifestVerdict judgeManifest(int httpStatus, std::string_view body,
                              std::string_view currentVersion) {
  if (httpStatus == 404) return ended(kNotFoundOrNotXml, "404 error returned from server");
  const auto declaration = body.find("<?xml");
  if (declaration == std::string_view::npos)
    return ended(kNotFoundOrNotXml, "File was not valid XML");
  const std::string_view xml = body.substr(declaration);
  if (xml.find("<productData") == std::string_view::npos)
    return ended(kNoProductData, "productVersion tag was not found");

  ManifestVerdict verdict;
  xmlInitParser();
  DocPtr doc = parseLeniently(xml, verdict.xmlError);
  UpdateClass record;
  if (doc) readAllProductData(doc.get(), record);
  // No date is that long; a text that is needs no parsing to be refused.
  constexpr std::size_t kLongestDateText = 200;
  if (record.pReleaseDateString.size() <= kLongestDateText)
    record.ReleaseDate = parseReleaseDate(record.pReleaseDateString);

  if (compareVersion(record.pVersion, currentVersion)) {
    verdict.outcome = kNewVersion;
    verdict.message = "New version found";
  } else {
    verdict.outcome = kNoNewVersion;
    verdict.message = "No new version";
  }
  verdict.record = std::move(record);
  return verdict;
}

}  // namespace update
