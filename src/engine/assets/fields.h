// A class names its authored fields once, in `Describe(Fields& fields)`: `fields("speed", speed);`
// That one list serves loading from YAML, copying a live node and looking fields up by name.
//
// A field may be a bool, a number, a string, a NAMED_ENUM, a Vec2 ([x, y], or one number for both), a
// Vec4, a Rect ([x, y, width, height]), a Color ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), a record with a
// Describe of its own, a type with `void Read(const Value&)`, a vector, optional or map of those, or a Ref.
// A Ref is written as a path: to a node from the component's own (".", "..", "Body/Gun"), or else to a
// resource. The file that describes a Ref<T> needs T complete.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/value.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

class Fields;

// Each object of a tree that is being copied, with its copy.
using Twins = std::vector<std::pair<const Object*, Object*>>;

// One field of one object, with what can be done to it.
struct Field {
  struct Operations {
    void (*read)(void* field, const Value& value, Node* holder);
    void (*copy)(void* to, void* from, const Twins& twins);
    // Lists what is inside: a record's fields or a list's elements. A Ref answers its object.
    Object* (*open)(void* field, Fields& inside);
  };

  std::string_view name;
  void* address;
  const Operations* operations;
};

class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& field);

  // A plain value that copies take over although no file sets it.
  template <class T>
  void Carry(T& field);

  template <class Record>
  static Fields Of(Record& record) {
    Fields fields;
    record.Describe(fields);
    return fields;
  }

  // Reads each entry of a map into the field of its name; any other key but `except` is an error.
  void Read(const Value& map, Node* holder = nullptr, std::string_view except = {}) const;
  void CopyFrom(const Fields& original, const Twins& twins) const;
  const Field* Find(std::string_view name) const;

  std::vector<Field> list;
};

// The object that a path of fields such as "cards[0].button" leads to; null when there is none.
Object* FollowFields(Object& start, std::string_view path);

// Reads any describable thing outside a template.
template <class T>
void ReadValue(T& target, const Value& value);

#include "engine/assets/field_codecs.h"
