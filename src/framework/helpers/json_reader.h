#pragma once

#include <fstream>

#include "framework/helpers/json_helper.h"
#include "framework/helpers/utils.h"

// Streams a JSON file token by token, without holding the document.
class JsonReader {
 public:
  // Throws when the file cannot be opened.
  explicit JsonReader(const std::string& path) : file(path, std::ios::binary) {
    if (!file) throw std::runtime_error("cannot open " + path);
  }

  // False when the text is faulty or the listener stopped the reading.
  bool Read(JsonHelper::Json::json_sax_t& listener) { return JsonHelper::Json::sax_parse(file, &listener); }

 private:
  std::ifstream file;
};

template <class T>
T Utils::DeepCopyByBinary(const T& obj) {
  using Json = JsonHelper::Json;
  return Json::from_cbor(Json::to_cbor(Json(obj))).template get<T>();
}
