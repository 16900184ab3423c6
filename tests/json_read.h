// A small JSON reader for the tests: one value read whole into a tree, so a
// test can walk the reports' JSON by name. Strict about the grammar (a
// fault throws), lax about nothing it does not need: numbers become
// doubles, strings keep their escapes decoded for \" \\ and \uXXXX below 128.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mwtest {

struct json {
  enum kind_t { null, boolean, number, string, array, object } kind = null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<json> items;              // an array's elements
  std::vector<std::string> names;       // an object's names in order
  std::map<std::string, json> members;  // and its members

  bool is_null() const { return kind == null; }
  // A member of an object, or an element of an array; throws when missing.
  const json& operator[](const std::string& name) const {
    auto it = members.find(name);
    if (kind != object || it == members.end()) throw std::runtime_error("no member " + name);
    return it->second;
  }
  const json& operator[](std::size_t i) const {
    if (kind != array || i >= items.size()) throw std::runtime_error("no element");
    return items[i];
  }
  double num() const {
    if (kind != number) throw std::runtime_error("not a number");
    return n;
  }
  const std::string& str() const {
    if (kind != string) throw std::runtime_error("not a string");
    return s;
  }
  bool truth() const {
    if (kind != boolean) throw std::runtime_error("not true or false");
    return b;
  }
};

namespace json_detail {

inline void blanks(const std::string& t, std::size_t& i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
}

inline void expect(const std::string& t, std::size_t& i, const char* word) {
  for (const char* c = word; *c != '\0'; ++c, ++i)
    if (i >= t.size() || t[i] != *c) throw std::runtime_error(std::string("expected ") + word);
}

inline std::string text(const std::string& t, std::size_t& i) {
  expect(t, i, "\"");
  std::string out;
  while (i < t.size() && t[i] != '"') {
    if (t[i] == '\\') {
      ++i;
      if (i >= t.size()) break;
      char e = t[i++];
      if (e == 'u') {
        out += static_cast<char>(std::strtol(t.substr(i, 4).c_str(), nullptr, 16));
        i += 4;
      } else {
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      continue;
    }
    out += t[i++];
  }
  expect(t, i, "\"");
  return out;
}

inline json value(const std::string& t, std::size_t& i) {
  blanks(t, i);
  json v;
  if (i >= t.size()) throw std::runtime_error("the text ends");
  char c = t[i];
  if (c == '{') {
    v.kind = json::object;
    ++i;
    blanks(t, i);
    if (t[i] == '}') return ++i, v;
    for (;;) {
      blanks(t, i);
      std::string name = text(t, i);
      blanks(t, i);
      expect(t, i, ":");
      v.names.push_back(name);
      v.members[name] = value(t, i);
      blanks(t, i);
      if (t[i] == ',') {
        ++i;
        continue;
      }
      expect(t, i, "}");
      return v;
    }
  }
  if (c == '[') {
    v.kind = json::array;
    ++i;
    blanks(t, i);
    if (t[i] == ']') return ++i, v;
    for (;;) {
      v.items.push_back(value(t, i));
      blanks(t, i);
      if (t[i] == ',') {
        ++i;
        continue;
      }
      expect(t, i, "]");
      return v;
    }
  }
  if (c == '"') {
    v.kind = json::string;
    v.s = text(t, i);
    return v;
  }
  if (c == 't' || c == 'f') {
    v.kind = json::boolean;
    v.b = c == 't';
    expect(t, i, v.b ? "true" : "false");
    return v;
  }
  if (c == 'n') {
    expect(t, i, "null");
    return v;
  }
  char* end = nullptr;
  v.kind = json::number;
  v.n = std::strtod(t.c_str() + i, &end);
  if (end == t.c_str() + i) throw std::runtime_error("not a value");
  i = static_cast<std::size_t>(end - t.c_str());
  return v;
}

}  // namespace json_detail

// The one value of text; throws on a fault or on anything after it.
inline json read_json(const std::string& text) {
  std::size_t i = 0;
  json v = json_detail::value(text, i);
  json_detail::blanks(text, i);
  if (i != text.size()) throw std::runtime_error("text after the value");
  return v;
}

}  // namespace mwtest
