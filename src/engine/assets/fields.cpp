/*
 * Carries out the work on described fields: it reads YAML maps into them, copies them between
 * objects and follows a path through them. Read and CopyFrom call through each field's operations
 * table, while ReadPlain, ReadEnumMember and ResolveReference turn one piece of YAML into one
 * value or object. Bad input ends in Value::Fail, so the error names its file and line; a lookup
 * by name or path answers null instead.
 */
#include "engine/assets/fields.h"

#include <array>
#include <charconv>

#include "engine/assets/resources.h"

namespace {

template <size_t kCount>
std::array<float, kCount> ReadNumbers(const Value& value) {
  if (value.kind != Value::Kind::List || value.items.size() != kCount) {
    value.Fail("expected a list of " + std::to_string(kCount) + " numbers");
  }
  std::array<float, kCount> numbers;
  for (size_t i = 0; i < kCount; ++i) ReadPlain(numbers[i], value.items[i]);
  return numbers;
}

// A step is a field's name or, as "2]", an index.
const Field* TakeStep(const Fields& fields, std::string_view step) {
  if (!step.ends_with(']')) return fields.Find(step);
  // Starts out of range, because from_chars leaves it alone when it finds no number; such a step
  // then gives null.
  size_t index = fields.list.size();
  std::from_chars(step.data(), step.data() + step.size(), index);
  return index < fields.list.size() && fields.list[index].operations->open ? &fields.list[index] : nullptr;
}

}  // namespace

// Fields that the map does not mention are left as they are.
void Fields::Read(const Value& map, Node* holder, std::string_view except) const {
  for (const Value& entry : map.Entries()) {
    if (entry.key == except && !except.empty()) continue;
    const Field* field = Find(entry.key);
    if (!field) entry.Fail("unknown key");
    field->operations->read(field->address, entry, holder);
  }
}

void Fields::CopyFrom(const Fields& original, const Twins& twins) const {
  // Fields are paired by position, not by name, so both lists must come from the same Describe in
  // the same order.
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].operations->copy(list[i].address, original.list.at(i).address, twins);
  }
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(list, name, &Field::name);
  return found == list.end() || name.empty() ? nullptr : &*found;
}

// For "cards[0].button" the steps are "cards", "0]" and "button". An empty path gives `start`
// itself.
Object* FollowFields(Object& start, std::string_view path) {
  Object* object = &start;
  Fields fields = Fields::Of(start);
  while (!path.empty()) {
    if (path.starts_with('.') || path.starts_with('[')) path.remove_prefix(1);
    const std::string_view step = path.substr(0, path.find_first_of(".["));
    path.remove_prefix(step.size());

    const Field* field = TakeStep(fields, step);
    if (!field) return nullptr;
    Fields inside;
    object = field->operations->open(field->address, inside);
    if (object) object->Describe(inside);
    // `field` points into the old list, so that list may be replaced only after `open` has run.
    fields = std::move(inside);
  }
  return object;
}

void ReadPlain(bool& field, const Value& value) { field = value.Bool(); }
void ReadPlain(float& field, const Value& value) { field = static_cast<float>(value.Number()); }
void ReadPlain(double& field, const Value& value) { field = value.Number(); }
void ReadPlain(std::string& field, const Value& value) { field = value.Text(); }

void ReadPlain(Vec2& field, const Value& value) {
  if (value.kind == Value::Kind::Scalar) {
    field = Vec2(static_cast<float>(value.Number()));
  } else {
    const auto [x, y] = ReadNumbers<2>(value);
    field = {x, y};
  }
}

void ReadPlain(Vec4& field, const Value& value) {
  const auto [x, y, z, w] = ReadNumbers<4>(value);
  field = {x, y, z, w};
}

void ReadPlain(Rect& field, const Value& value) {
  const auto [x, y, width, height] = ReadNumbers<4>(value);
  // Kept as two corners: [10, 20, 30, 40] becomes (10, 20) and (40, 60).
  field = {{x, y}, {x + width, y + height}};
}

void ReadPlain(Color& field, const Value& value) {
  // An unquoted # begins a YAML comment and leaves a null. `text` is read directly below because
  // Text() would refuse that null before the hint about quotes could be given.
  if (value.kind == Value::Kind::List) {
    const auto [r, g, b, a] = ReadNumbers<4>(value);
    field = {r, g, b, a};
  } else if (const std::optional<Color> color = Color::FromHex(value.text)) {
    field = *color;
  } else {
    value.Fail("expected a colour such as \"#FFD033\", in quotes");
  }
}

int ReadEnumMember(std::string_view memberList, const Value& value) {
  const std::optional<int> member = ValueInMemberList(memberList, value.Text());
  if (!member) value.Fail("expected one of " + std::string(memberList));
  return *member;
}

Object& ResolveReference(const Value& path, Node* holder) {
  // A node hides a resource of the same path. Without a holder only resources are searched.
  Object* named = holder ? holder->Find(path.Text()) : nullptr;
  if (!named) named = TheResources().Load(path.Text());
  if (!named) path.Fail("there is no node or resource '" + path.text + "'");
  return *named;
}

void FailReference(const Value& path, const std::type_info& wanted) {
  path.Fail("'" + path.text + "' is no " + ClassName(wanted) + " and has none");
}

Object* TwinOf(const Object* original, const Twins& twins) {
  if (!original) return nullptr;
  // An object outside the copied tree has no twin and gives null, just as a null original does.
  const auto found = std::ranges::find(twins, original, &Twins::value_type::first);
  return found == twins.end() ? nullptr : found->second;
}
