/*
 * Loads an SVG file with its includes and lifts single elements out as markup that stands alone.
 * Loading indexes elements by id and collects the style elements. Lift then follows every
 * reference from the element, its ancestors and the styles, writes the targets into defs, and
 * wraps the drawing in groups that carry the inherited styles. The indexed pointers lead into the
 * parsed documents, which the library owns.
 */
#include "bake/art/svg_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

// What an ancestor has besides the styles that it hands down.
constexpr std::string_view kNotInherited[] = {"transform", "id",      "clip-path", "mask",
                                              "filter",    "display", "opacity"};
// Dropping an element's transform moves its own origin to the pivot.
constexpr std::string_view kPlacement[] = {"transform"};
constexpr std::string_view kIdentityAndPlacement[] = {"transform", "id"};

// The tag is passed separately so that any ancestor, even the svg root, can be written as a plain
// group.
std::string StartTag(std::string_view tag, const xmlNode* element, std::span<const std::string_view> omit) {
  std::string markup = fmt::format("<{}", tag);
  for (const auto& [name, value] : AttributesOf(element)) {
    if (std::ranges::count(omit, name) == 0) markup += fmt::format(" {}=\"{}\"", name, EscapedForXml(value));
  }
  return markup + '>';
}

std::string Markup(const xmlNode* element, std::span<const std::string_view> omit = {}) {
  std::string markup = StartTag(NameOf(element), element, omit);
  // Comments and other kinds of node are left out. Text was decoded by the parser, so it is
  // escaped again.
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) markup += Markup(child);
    if (child->type == XML_TEXT_NODE) markup += EscapedForXml(TextOf(child));
  }
  return markup + fmt::format("</{}>", NameOf(element));
}

// Wraps markup in groups that give it the styles of the ancestors of `element`.
std::string WithInheritedStyles(std::string markup, const xmlNode* element) {
  // Goes from the nearest ancestor outwards, so the outermost ends up as the outermost group and
  // nearer styles win.
  for (const xmlNode* ancestor = ParentOf(element); ancestor; ancestor = ParentOf(ancestor)) {
    markup = StartTag("g", ancestor, kNotInherited) + markup + "</g>";
  }
  return markup;
}

void AddUrlTargets(const std::string& text, std::vector<std::string>& ids) {
  for (size_t url = text.find("url("); url != std::string::npos; url = text.find("url(", url + 1)) {
    const size_t hash = text.find_first_not_of("'\" ", url + std::string_view("url(").size());
    if (hash == std::string::npos || text[hash] != '#') continue;
    // In "url('#glow')" the hash is at 5 and the closing quote at 10, which leaves the 4 letters
    // of "glow".
    ids.push_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
  }
}

std::vector<std::string> IdsUsedBy(const xmlNode* element) {
  std::vector<std::string> ids;
  if (NameOf(element) == "style") AddUrlTargets(TextOf(element), ids);
  for (const auto& [name, value] : AttributesOf(element)) {
    // AttributesOf gives names without their prefix, so xlink:href is handled here too.
    if (name != "href") {
      AddUrlTargets(value, ids);
    } else if (value.starts_with('#')) {
      ids.push_back(value.substr(1));
    } else {
      throw ErrorAt(element, "href must name an id; bring in other files with xi:include");
    }
  }
  return ids;
}

}  // namespace

SvgLibrary::SvgLibrary(const Path& file) { Load(file); }

void SvgLibrary::Load(const Path& file) {
  // An include loaded below may make `documents` grow. That moves the owning pointers but not the
  // documents, so `root` and the indexed elements stay valid.
  xmlNode* root = xmlDocGetRootElement(documents.emplace_back(ParseXmlFile(file)).get());
  for (xmlNode* element : TreeOf(root)) {
    // A multimap keeps equal ids in the order they were added, and Resolve relies on that to find
    // the first.
    if (const auto id = Attribute(element, "id")) elementsById.emplace(*id, element);
    if (NameOf(element) == "style") styles.push_back(element);
    // Loaded on the spot, so the ids and styles of an include take their place in document order.
    if (NameOf(element) == "include") Include(element);
  }
}

void SvgLibrary::Include(const xmlNode* element) {
  const std::string href = Attribute(element, "href").value_or("");
  // Relative to the file that includes it, and normalised so that "a/../b.svg" and "b.svg" count
  // as one include.
  const Path file = (FileOf(element).parent_path() / href).lexically_normal();
  if (!is_regular_file(file)) throw ErrorAt(element, "there is no file '" + href + "' to include");
  if (file == FileOf(Root()) || std::ranges::count(includes, file) > 0) return;
  // Noted before loading, so that files that include each other do not load forever.
  includes.push_back(file);
  Load(file);
}

// The first in document order, as in any viewer. Files may share ids, but one file may not repeat any.
xmlNode* SvgLibrary::Resolve(const std::string& id, const xmlNode* user) const {
  const auto [first, last] = elementsById.equal_range(id);
  if (first == last) throw ErrorAt(user, "nothing has the id '" + id + "'");
  for (auto other = std::next(first); other != last; ++other) {
    if (other->second->doc == first->second->doc) throw ErrorAt(other->second, "duplicate id '" + id + "'");
  }
  return first->second;
}

// Adds what `element` itself refers to, and whatever that needs in turn.
void SvgLibrary::GatherReferences(xmlNode* element, std::vector<xmlNode*>& found) const {
  for (const std::string& id : IdsUsedBy(element)) {
    xmlNode* target = Resolve(id, element);
    // Keeps each target single and also ends cycles, which is why a target is added before its own
    // references are followed.
    if (std::ranges::count(found, target) > 0) continue;
    found.push_back(target);
    for (xmlNode* part : TreeOf(target)) GatherReferences(part, found);
  }
}

std::string SvgLibrary::Lift(xmlNode* element, const xmlNode* origin) const {
  std::vector<xmlNode*> needed;
  for (xmlNode* part : TreeOf(element)) GatherReferences(part, needed);
  // Styles handed down by ancestors can refer to gradients and the like, so those are needed as
  // well.
  for (xmlNode* above = ParentOf(element); above; above = ParentOf(above)) GatherReferences(above, needed);
  for (xmlNode* style : styles) GatherReferences(style, needed);

  std::string markup = "<defs>";
  for (const xmlNode* style : styles) markup += Markup(style);
  for (const xmlNode* target : needed) markup += WithInheritedStyles(Markup(target), target);
  markup += "</defs>";

  // An element that is its own origin loses its transform. A part keeps its own, and only its
  // parent's is dropped: a part moved by 5 in a figure moved by 100 is drawn at 5.
  const std::string drawing = element == origin
                                  ? Markup(element, kPlacement)
                                  : StartTag("g", origin, kIdentityAndPlacement) + Markup(element) + "</g>";
  return markup + WithInheritedStyles(drawing, origin);
}
