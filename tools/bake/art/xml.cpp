/*
 * Wraps libxml2 so that the SVG reader works with owned documents and standard strings.
 * ParseXmlFile stores the file's path in the document's name, from which FileOf, and through it
 * ErrorAt, can tell where any element came from. Element pointers belong to their document and are
 * valid only as long as it lives.
 */
#include "bake/art/xml.h"

#include <libxml/parser.h>

#include <mutex>

namespace {

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// Copies and frees a string that libxml2 allocated for the caller; null becomes empty. A string
// that a node still owns, such as its name, must not be passed.
std::string Adopt(xmlChar* text) {
  std::string copy = text ? Chars(text) : "";
  xmlFree(text);
  return copy;
}

// What follows the first error is mostly its echo.
void KeepFirstError(void* parser, xmlError* error) {
  // ParseXmlFile points `_private` at its own error record before it parses. Warnings are below
  // the level tested here and do not count.
  auto& first = *static_cast<xmlError*>(static_cast<xmlParserCtxt*>(parser)->_private);
  if (first.code == XML_ERR_OK && error->level >= XML_ERR_ERROR) xmlCopyError(error, &first);
}

std::once_flag parserIsSetUp;

}  // namespace

XmlDocument ParseXmlFile(const Path& file) {
  std::call_once(parserIsSetUp, xmlInitParser);
  const std::string text = ReadWholeFile(file);
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                            xmlFreeParserCtxt);
  xmlError error{};
  parser->_private = &error;
  // Set on this parser alone, so parses that run at the same time keep their errors apart.
  parser->sax->serror = KeepFirstError;
  // NOCDATA turns CDATA sections into plain text nodes; Markup copies only elements and text, so a
  // stylesheet in CDATA would otherwise be lost. BIG_LINES keeps line numbers beyond 65535 right
  // for error messages.
  XmlDocument document(xmlCtxtReadMemory(parser.get(), text.data(), int(text.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOCDATA),
                       xmlFreeDoc);
  // Both are tested because libxml2 can return a document despite an error, as with an undeclared
  // namespace prefix.
  if (!document || error.code != XML_ERR_OK) {
    const std::string message = error.message ? error.message : "is not XML";
    // Built before the reset, which frees the message and clears the line. The message is cut at
    // its first line break, as libxml2 ends its messages with one.
    const BakeError failure(file, error.line, message.substr(0, message.find('\n')));
    xmlResetError(&error);
    throw failure;
  }
  // Allocated by libxml2, because xmlFreeDoc frees the name along with the document.
  document->name = reinterpret_cast<char*>(xmlCharStrdup(file.c_str()));
  return document;
}

BakeError ErrorAt(const xmlNode* element, std::string_view message) {
  return {FileOf(element), int(xmlGetLineNo(element)), message};
}

Path FileOf(const xmlNode* element) { return element->doc->name; }

std::string_view NameOf(const xmlNode* element) { return Chars(element->name); }

xmlNode* ParentOf(const xmlNode* element) {
  // The parent of the root is the document node, which is not an element.
  return element->parent->type == XML_ELEMENT_NODE ? element->parent : nullptr;
}

std::vector<xmlNode*> ChildrenOf(xmlNode* element) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

std::vector<xmlNode*> TreeOf(xmlNode* element) {
  std::vector<xmlNode*> tree{element};
  for (xmlNode* child : ChildrenOf(element)) {
    const std::vector<xmlNode*> branch = TreeOf(child);
    tree.insert(tree.end(), branch.begin(), branch.end());
  }
  return tree;
}

std::string TextOf(const xmlNode* node) { return Adopt(xmlNodeGetContent(node)); }

std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
  xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
  // A missing attribute differs from an empty one: data-sprite="" still counts as present.
  return value ? std::optional(Adopt(value)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> AttributesOf(const xmlNode* element) {
  std::vector<std::pair<std::string, std::string>> attributes;
  // Namespace declarations are not in this list, and names come without their prefix.
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    attributes.emplace_back(Chars(attribute->name),
                            Adopt(xmlNodeListGetString(element->doc, attribute->children, 1)));
  }
  return attributes;
}

std::string EscapedForXml(std::string_view text) {
  // The view need not end in a zero, so it goes through a string, which lives until the call is
  // done. Double quotes are escaped too, which lets the result stand inside an attribute.
  return Adopt(xmlEncodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(std::string(text).c_str())));
}
