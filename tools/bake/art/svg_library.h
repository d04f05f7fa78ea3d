#pragma once

#include <map>

#include "bake/art/xml.h"

// An SVG file with everything that it includes, from which single elements can be lifted as drawings of
// their own. Such a drawing holds only what it needs, so a large file costs nothing for each sprite.
class SvgLibrary {
 public:
  explicit SvgLibrary(const Path& file);

  xmlNode* Root() const { return xmlDocGetRootElement(documents.front().get()); }
  const Paths& Includes() const { return includes; }

  // Markup that draws `element` in the coordinates of `origin`: the element itself or its parent.
  std::string Lift(xmlNode* element, const xmlNode* origin) const;

 private:
  void Load(const Path& file);
  void Include(const xmlNode* element);
  xmlNode* Resolve(const std::string& id, const xmlNode* user) const;
  void GatherReferences(xmlNode* element, std::vector<xmlNode*>& found) const;

  std::vector<XmlDocument> documents;
  Paths includes;
  std::vector<xmlNode*> styles;
  std::multimap<std::string, xmlNode*> elementsById;
};
