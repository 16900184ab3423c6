// Reading an SVG drawing back from its text: an element by its id, its
// attributes and its points, for tests that check the coordinates drawn.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace mwtest {

// The start tag of the element whose id is id, "" when there is none.
inline std::string svg_element(const std::string& svg, const std::string& id) {
  const std::string key = "id=\"" + id + "\"";
  std::size_t at = svg.find(key);
  if (at == std::string::npos) return "";
  std::size_t open = svg.rfind('<', at);
  std::size_t close = svg.find('>', at);
  return svg.substr(open, close - open + 1);
}

// The text of attribute name in a start tag, "" when it has none.
inline std::string svg_attr_text(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  std::size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  at += key.size();
  return tag.substr(at, tag.find('"', at) - at);
}

inline double svg_attr(const std::string& tag, const std::string& name) {
  return std::strtod(svg_attr_text(tag, name).c_str(), nullptr);
}

// The points of a polygon or polyline ("x,y x,y ..."), or of a path made of
// M and L steps and a Z.
inline std::vector<std::pair<double, double>> svg_points(const std::string& tag) {
  std::string list = svg_attr_text(tag, "points");
  if (list.empty()) list = svg_attr_text(tag, "d");
  std::vector<std::pair<double, double>> pts;
  const char* p = list.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == 'M' || *p == 'L' || *p == 'Z') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    double x = std::strtod(p, &end);
    if (end == p || *end != ',') break;
    double y = std::strtod(end + 1, &end);
    pts.emplace_back(x, y);
    p = end;
  }
  return pts;
}

}  // namespace mwtest
