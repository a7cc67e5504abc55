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

// Keeps the parser's first error message; nothing goes to stderr or to the
// process-wide libxml2 handlers.
void collectFirstError(void* userData, xmlError* error) {
  auto* ctxt = static_cast<xmlParserCtxt*>(userData);
  auto* firstError = static_cast<std::optional<std::string>*>(ctxt->_private);
  if (firstError->has_value() || error == nullptr || error->level == XML_ERR_WARNING) return;
  std::string message = error->message ? error->message : "unknown error";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  // The message may quote the document at any length, an entity name for one.
  *firstError = shownManifestText(message, kShownParserMessageCharacters);
}

using DocPtr = std::unique_ptr<xmlDoc, DocFreer>;

DocPtr parseLeniently(std::string_view xml, std::optional<std::string>& firstError) {
  std::unique_ptr<xmlParserCtxt, ContextFreer> ctxt(xmlNewParserCtxt());
  if (!ctxt || xml.size() > std::size_t(INT_MAX)) {
    firstError = "document could not be read";
    return nullptr;
  }
  ctxt->_private = &firstError;
  ctxt->sax->serror = collectFirstError;
  // RECOVER keeps what could be read of a broken document. Left out on
  // purpose: NOENT (entity substitution), DTDLOAD, DTDATTR, DTDVALID, HUGE.
  constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOWARNING;
  return DocPtr(
      xmlCtxtReadMemory(ctxt.get(), xml.data(), int(xml.size()), nullptr, nullptr, kOptions));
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
