#include "update/ManifestJudge.h"

#include <glib.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <climits>
#include <memory>

#include "update/ManifestMarkup.h"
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
  bool declaresInternalSubset = false;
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

// A DOCTYPE that only names an outside DTD is read past (the DTD is never
// loaded). Its internal subset is where entities are declared: one entity
// referenced thousands of times multiplies the document without any
// nesting. The parser calls this with the subset's "[" next and is stopped
// there, before a declaration in it is read (the markup scan refuses such a
// manifest first; this holds should the two ever read a text differently).
void refuseInternalSubset(void* userData, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(userData);
  if (ctxt->input == nullptr || ctxt->input->cur == nullptr || *ctxt->input->cur != '[') return;
  static_cast<ParseReport*>(ctxt->_private)->declaresInternalSubset = true;
  xmlStopParser(ctxt);
}

using DocPtr = std::unique_ptr<xmlDoc, DocFreer>;

constexpr const char* kInternalSubsetRefused =
    "a manifest may not declare entities or other markup (a DOCTYPE with \"[\")";

// The text as UTF-8: converted from the encoding its XML declaration names,
// if that is another and the text converts; otherwise as it stands. The
// parser then ignores the declared encoding, so that it reads the very bytes
// the markup scan read.
std::string asUtf8(std::string_view xml, const std::string& declaredEncoding) {
  if (declaredEncoding.empty() || g_ascii_strcasecmp(declaredEncoding.c_str(), "UTF-8") == 0 ||
      g_ascii_strcasecmp(declaredEncoding.c_str(), "UTF8") == 0)
    return std::string(xml);
  gsize written = 0;
  gchar* converted = g_convert(xml.data(), gssize(xml.size()), "UTF-8", declaredEncoding.c_str(),
                               nullptr, &written, nullptr);
  if (converted == nullptr) return std::string(xml);
  std::string text(converted, written);
  g_free(converted);
  return text;
}

DocPtr parseLeniently(std::string_view xml, std::optional<std::string>& firstError) {
  const std::string text = asUtf8(xml, scanManifestMarkup(xml).declaredEncoding);
  const ManifestMarkup markup = scanManifestMarkup(text);
  if (markup.declaresInternalSubset) {
    // Judged as a document the parser could keep nothing of.
    firstError = kInternalSubsetRefused;
    return nullptr;
  }
  if (markup.mostAttributesInATag > kMostAttributesInATag) {
    firstError = "an element has more than " + std::to_string(kMostAttributesInATag) +
                 " attributes";
    return nullptr;
  }
  std::unique_ptr<xmlParserCtxt, ContextFreer> ctxt(xmlNewParserCtxt());
  if (!ctxt || text.size() > std::size_t(INT_MAX)) {
    firstError = "document could not be read";
    return nullptr;
  }
  ParseReport report{&firstError};
  ctxt->_private = &report;
  ctxt->sax->serror = collectFirstError;
  ctxt->sax->internalSubset = refuseInternalSubset;
  // Never asked for without DTDLOAD; taken away so that no outside DTD can be read.
  ctxt->sax->externalSubset = nullptr;
  // RECOVER keeps what could be read of a broken document. Left out on
  // purpose: NOENT (entity substitution), DTDLOAD, DTDATTR, DTDVALID, HUGE.
  constexpr int kOptions =
      XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  DocPtr doc(
      xmlCtxtReadMemory(ctxt.get(), text.data(), int(text.size()), nullptr, nullptr, kOptions));
  if (report.declaresInternalSubset) {
    firstError = kInternalSubsetRefused;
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
