// What a browser makes of copied HTML, read with libxml2's HTML parser: the
// text it shows and the markup it finds. For the tests that hold the copied
// HTML against the preview.
#pragma once

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_imprint {

struct Page {
  // The text nodes, a <br> as a line feed; what a browser does not show
  // (comments, the content of script and style) left out.
  std::string text;
  // Each element as its name and attributes ("b", "a href=https://…"), each
  // comment as "<!--…-->", in document order.
  std::vector<std::string> markup;
};

namespace detail {

inline std::string nodeText(const xmlNode* node) {
  std::unique_ptr<xmlChar, void (*)(void*)> content(xmlNodeGetContent(node), xmlFree);
  return content ? reinterpret_cast<const char*>(content.get()) : "";
}

inline void read(const xmlNode* node, Page& page) {
  for (; node; node = node->next) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      page.text += nodeText(node);
    } else if (node->type == XML_COMMENT_NODE) {
      page.markup.push_back("<!--" + nodeText(node) + "-->");
    } else if (node->type == XML_ELEMENT_NODE) {
      const std::string name = reinterpret_cast<const char*>(node->name);
      std::string element = name;
      for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
        element.append(" ").append(reinterpret_cast<const char*>(attribute->name)) +=
            "=" + nodeText(reinterpret_cast<const xmlNode*>(attribute));
      page.markup.push_back(element);
      if (name == "br") page.text += '\n';
      if (name != "script" && name != "style") read(node->children, page);
    }
  }
}

inline const xmlNode* firstDiv(const xmlNode* node) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (std::string_view(reinterpret_cast<const char*>(node->name)) == "div") return node;
    if (const xmlNode* below = firstDiv(node->children)) return below;
  }
  return nullptr;
}

}  // namespace detail

// Reads the HTML as a browser reads what is pasted into a page's body.
inline Page readPage(std::string_view html) {
  const std::string document =
      "<!DOCTYPE html><html><body><div>" + std::string(html) + "</div></body></html>";
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
      htmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, "UTF-8",
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
      xmlFreeDoc);
  Page page;
  if (const xmlNode* holder = detail::firstDiv(xmlDocGetRootElement(doc.get())))
    detail::read(holder->children, page);
  return page;
}

// A text as a browser lays it out: in each line, runs of spaces and tabs as
// one space, none at either end.
inline std::string asLaidOut(std::string_view text) {
  std::string laidOut;
  bool space = false;
  bool lineStart = true;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      space = !lineStart;
    } else if (c == '\n') {
      laidOut += '\n';
      space = false;
      lineStart = true;
    } else {
      if (space) laidOut += ' ';
      laidOut += c;
      space = false;
      lineStart = false;
    }
  }
  return laidOut;
}

}  // namespace testing_imprint
