/*
 * Expands a template's `extends` into one merged document, then builds nodes from it in two
 * passes. Create makes the nodes and components and sets the nodes' own properties; Bind later
 * walks the same document and reads the components' fields. Bind finds components and children by
 * position, so the expanded document and the tree must not change between the passes.
 */
#include "engine/assets/template_builder.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/scene/layers.h"

namespace {

bool IsDropped(const Value& entry) { return entry.kind == Value::Kind::Scalar && entry.text == "drop"; }

// Maps are merged key by key, in the base's order; everything else is replaced.
void Override(Value& base, Value changes) {
  if (base.kind != Value::Kind::Map || changes.kind != Value::Kind::Map) {
    base = std::move(changes);
    return;
  }
  // Base {speed: 1, hp: 5} with changes {hp: drop, size: 2} gives {speed: 1, size: 2}.
  for (Value& change : changes.items) {
    const auto inherited = std::ranges::find(base.items, change.key, &Value::key);
    if (inherited == base.items.end()) {
      // A "drop" for a child that the base lacks is kept here as well, and Create then fails on it
      // because it is no map.
      base.items.push_back(std::move(change));
    } else if (IsDropped(change)) {
      base.items.erase(inherited);
    } else {
      Override(*inherited, std::move(change));
    }
  }
}

template <class T>
T Read(const Value& value) {
  T result{};
  ReadValue(result, value);
  return result;
}

}  // namespace

// Expand uses `extending`, so that member must stay declared before `expanded`. It starts with the
// template's own path, which catches a file that extends itself.
TemplateBuilder::TemplateBuilder(const Value& document, const std::string& path)
    : extending{path}, expanded(Expand(document)) {}

Value TemplateBuilder::Expand(Value node) {
  // The marker has to stay a scalar for Override to recognise it.
  if (IsDropped(node)) return node;
  const Value* extends = node.Find("extends");
  // A child written with nothing after its key is null. As an empty map it merges with an
  // inherited child instead of replacing it.
  node.kind = Value::Kind::Map;
  for (Value& entry : node.items) {
    if (entry.key != "children") continue;
    for (size_t i = 0; i < entry.Entries().size(); ++i) entry.items[i] = Expand(std::move(entry.items[i]));
  }
  if (!extends) return node;

  const std::string& basePath = extends->Text();
  if (std::ranges::count(extending, basePath)) extends->Fail("'" + basePath + "' ends up extending itself");
  const Value* source = TheResources().TemplateSource(basePath);
  if (!source) extends->Fail("there is no template '" + basePath + "'");

  // Only the current chain is held, so two siblings may extend the same template.
  extending.push_back(basePath);
  // Expand takes a copy, so the cached source stays as it was parsed.
  Value base = Expand(*source);
  extending.pop_back();

  // The base's own name is not inherited. The key comes from the extending node, since children
  // are matched and named by it.
  std::erase_if(base.items, [](const Value& entry) { return entry.key == "name"; });
  base.key = node.key;
  Override(base, std::move(node));
  return base;
}

Node& TemplateBuilder::CreateNodes(std::string name) {
  Node& root = Node::CreateDetached(std::move(name), nullptr);
  Create(root, expanded);
  return root;
}

void TemplateBuilder::Create(Node& node, const Value& source) {
  // Components and children are made in the order of their entries, which Bind relies on.
  for (const Value& entry : source.Entries()) {
    if (entry.key == "name") {
      node.name = entry.Text();
    } else if (entry.key == "tag") {
      node.tag = entry.Text();
    } else if (entry.key == "layer") {
      node.layer = TheLayers().Named(entry);
    } else if (entry.key == "active") {
      node.hot.activeSelf = entry.Bool();
    } else if (entry.key == "position") {
      node.SetLocalPosition(Read<Vec2>(entry));
    } else if (entry.key == "rotation") {
      node.SetLocalRotation(Read<float>(entry));
    } else if (entry.key == "scale") {
      node.SetLocalScale(Read<Vec2>(entry));
    } else if (entry.key == "components") {
      for (const Value& component : entry.Entries()) {
        const ComponentFactory factory = FindComponentFactory(component.key);
        if (!factory) component.Fail("unknown component");
        node.AddSilently(factory);
      }
    } else if (entry.key == "children") {
      // The key serves as the child's name unless a "name" entry inside replaces it.
      for (const Value& child : entry.Entries()) Create(Node::CreateDetached(child.key, &node), child);
    } else if (entry.key != "extends") {
      // Expansion leaves "extends" in the merged map, so it is passed over here.
      entry.Fail("unknown key");
    }
  }
}

void TemplateBuilder::Bind(Node& node, const Value& source) {
  if (const Value* components = source.Find("components")) {
    for (size_t i = 0; i < components->items.size(); ++i) {
      Component& component = *node.components[i];
      const Value& authored = components->items[i];
      // This is set on the component itself and is no described field, hence the exception in the
      // next line.
      if (const Value* enabled = authored.Find("enabled")) component.SetEnabled(enabled->Bool());
      // Every node exists by now, so a reference may also lead to a sibling that comes later.
      Fields::Of(component).Read(authored, &node, "enabled");
    }
  }
  if (const Value* children = source.Find("children")) {
    for (size_t i = 0; i < children->items.size(); ++i) Bind(*node.hot.children[i], children->items[i]);
  }
}
