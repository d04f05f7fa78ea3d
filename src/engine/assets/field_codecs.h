// How each kind of field is read, copied and opened. Included by fields.h.
#pragma once

#include "engine/assets/fields.h"

// The last resort of FieldCodec::Read, for types that none of its other branches takes.
void ReadPlain(bool& field, const Value& value);
void ReadPlain(float& field, const Value& value);
void ReadPlain(double& field, const Value& value);
void ReadPlain(std::string& field, const Value& value);
void ReadPlain(Vec2& field, const Value& value);
void ReadPlain(Vec4& field, const Value& value);
void ReadPlain(Rect& field, const Value& value);
void ReadPlain(Color& field, const Value& value);
int ReadEnumMember(std::string_view memberList, const Value& value);
// The node or resource that a Ref's path names.
Object& ResolveReference(const Value& path, Node* holder);
[[noreturn]] void FailReference(const Value& path, const std::type_info& wanted);
// Null when the object has no twin; the copied Ref then keeps its original target.
Object* TwinOf(const Object* original, const Twins& twins);

// The three operations on a field of type T. Read fills it from a document, Copy takes it from
// another instance, and Open either returns the object behind it or lists nested fields in
// `inside`. This general form suits plain values, which have nothing to open; the specializations
// below handle records, references and containers.
template <class T>
struct FieldCodec {
  static void Read(T& field, const Value& value, Node*) {
    // The order of the branches counts: enums are read by member name, and bool is kept out of the
    // integers so that it reaches its own overload.
    if constexpr (NamedEnum<T>) {
      field = static_cast<T>(ReadEnumMember(MemberList(field), value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // Checked before the cast, which would otherwise turn 300 into 44 for an 8-bit unsigned
      // field.
      if (!std::in_range<T>(value.Integer())) value.Fail("this number is out of range");
      field = static_cast<T>(value.Integer());
    } else if constexpr (requires { field.Read(value); }) {
      field.Read(value);
    } else {
      ReadPlain(field, value);
    }
  }
  static void Copy(T& to, T& from, const Twins&) { to = from; }
  static Object* Open(T&, Fields&) { return nullptr; }
};

template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
// Any type with a Describe is handled field by field, so a record can hold references, lists or
// further records.
struct FieldCodec<T> {
  static void Read(T& record, const Value& value, Node* holder) { Fields::Of(record).Read(value, holder); }
  static void Copy(T& to, T& from, const Twins& twins) { Fields::Of(to).CopyFrom(Fields::Of(from), twins); }
  static Object* Open(T& record, Fields& inside) {
    record.Describe(inside);
    return nullptr;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& field, const Value& value, Node* holder) {
    // Cleared first, so a null value or a failed look-up does not leave the old target.
    field = nullptr;
    if (value.kind == Value::Kind::Null) return;
    Object& named = ResolveReference(value, holder);
    field = dynamic_cast<T*>(&named);
    // A path may name a node where a component is wanted; the node is then asked for its T.
    if (auto* node = dynamic_cast<Node*>(&named); node && !field) field = node->Get<T>();
    if (!field) FailReference(value, typeid(T));
  }
  static void Copy(Ref<T>& to, Ref<T>& from, const Twins& twins) {
    Object* twin = TwinOf(from.Life().Get(), twins);
    // A reference to something copied along moves to the new copy, while one to anything else
    // stays shared with the original.
    to = twin ? Ref<T>(dynamic_cast<T*>(twin)) : from;
  }
  static Object* Open(Ref<T>& field, Fields&) { return field.Life().Get(); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Value& value, Node* holder) {
    // Clearing before the resize gives fresh elements, so nothing from the old list shows through
    // where a document leaves a field out.
    list.clear();
    list.resize(value.List().size());
    for (size_t i = 0; i < list.size(); ++i) FieldCodec<T>::Read(list[i], value.items[i], holder);
  }
  static void Copy(std::vector<T>& to, std::vector<T>& from, const Twins& twins) {
    to.resize(from.size());
    for (size_t i = 0; i < to.size(); ++i) FieldCodec<T>::Copy(to[i], from[i], twins);
  }
  static Object* Open(std::vector<T>& list, Fields& inside) {
    // Elements are listed without a name, in their order in the list.
    for (T& element : list) inside("", element);
    return nullptr;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Value& value, Node* holder) {
    field.reset();
    // Null means no value; anything else is read into a newly made T.
    if (value.kind != Value::Kind::Null) FieldCodec<T>::Read(field.emplace(), value, holder);
  }
  static void Copy(std::optional<T>& to, std::optional<T>& from, const Twins& twins) {
    to.reset();
    if (from) FieldCodec<T>::Copy(to.emplace(), *from, twins);
  }
  static Object* Open(std::optional<T>& field, Fields& inside) {
    // Adds no level of its own: a value opens just as a plain T would, and an empty field opens
    // nothing.
    return field ? FieldCodec<T>::Open(*field, inside) : nullptr;
  }
};

template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
  using Map = std::map<Key, T, Order>;

  static void Read(Map& map, const Value& value, Node* holder) {
    map.clear();
    for (const Value& entry : value.Entries()) {
      Key key{};
      // The key's text is wrapped as a scalar so that keys of any readable type work, such as "3"
      // for an int. File and line go along so that a bad key can be reported at its place.
      ReadValue(key,
                {.kind = Value::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line});
      FieldCodec<T>::Read(map[key], entry, holder);
    }
  }
  static void Copy(Map& to, Map& from, const Twins& twins) {
    to.clear();
    // Keys are copied as they are; only the elements go through the twins.
    for (auto& [key, element] : from) FieldCodec<T>::Copy(to[key], element, twins);
  }
  // Unlike a list, a map does not show its elements here.
  static Object* Open(Map&, Fields&) { return nullptr; }
};

template <class T>
void Fields::operator()(std::string_view name, T& field) {
  using Codec = FieldCodec<T>;
  // One table for each T, shared by all fields of that type. It restores the type that the void
  // pointers lose, so a Field needs only a name, an address and this pointer.
  static constexpr Field::Operations kOperations{
      [](void* self, const Value& value, Node* holder) {
        Codec::Read(*static_cast<T*>(self), value, holder);
      },
      [](void* to, void* from, const Twins& twins) {
        Codec::Copy(*static_cast<T*>(to), *static_cast<T*>(from), twins);
      },
      [](void* self, Fields& inside) { return Codec::Open(*static_cast<T*>(self), inside); }};
  list.push_back({name, &field, &kOperations});
}

template <class T>
void Fields::Carry(T& field) {
  // Supplies a copy and no reading or opening. It is a plain assignment that ignores the twins, so
  // a Ref carried this way keeps pointing at the original's target.
  static constexpr Field::Operations kOperations{
      .copy = [](void* to, void* from, const Twins&) { *static_cast<T*>(to) = *static_cast<T*>(from); }};
  list.push_back({{}, &field, &kOperations});
}

template <class T>
void ReadValue(T& target, const Value& value) {
  // There is no holder node here, so a reference inside the value is resolved without one.
  FieldCodec<T>::Read(target, value, nullptr);
}
