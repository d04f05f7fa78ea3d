#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>

#include "bake/core/files.h"

// The little of libxml2 that the SVG reader needs.

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

XmlDocument ParseXmlFile(const Path& file);
BakeError ErrorAt(const xmlNode* element, std::string_view message);
Path FileOf(const xmlNode* element);

std::string_view NameOf(const xmlNode* element);
// Null for the root.
xmlNode* ParentOf(const xmlNode* element);
std::vector<xmlNode*> ChildrenOf(xmlNode* element);
// The element and all below it, in document order.
std::vector<xmlNode*> TreeOf(xmlNode* element);
std::string TextOf(const xmlNode* node);

std::optional<std::string> Attribute(const xmlNode* element, const char* name);
std::vector<std::pair<std::string, std::string>> AttributesOf(const xmlNode* element);

std::string EscapedForXml(std::string_view text);
