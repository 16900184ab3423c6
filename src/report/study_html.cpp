#include "report/study_html.h"

#include <cstdarg>
#include <cstring>

#include "console/number_format.h"
#include "model/units.h"
#include "report/field_lookup.h"
#include "report/markup.h"
#include "study_parts.h"

namespace study {

namespace {

void drop_leading_blanks(cell& c) {
  const char* s = c.text;
  while (*s == ' ') ++s;
  std::memmove(c.text, s, std::strlen(s) + 1);
}

}  // namespace

cell figure_cell(const report_view& v, fig f, const char* fmt) {
  cell c{};
  field_text(c.text, sizeof c.text, fmt, v, field_row(f));
  drop_leading_blanks(c);
  return c;
}

cell printed(const char* fmt, ...) {
  cell c{};
  va_list args;
  va_start(args, fmt);
  con::vformat(c.text, sizeof c.text, fmt, args);
  va_end(args);
  drop_leading_blanks(c);
  return c;
}

void html_out::text(std::string_view t) {
  append_escaped(s_, t);
}

void html_out::element(const char* tag, std::string_view t, const char* cls) {
  s_ += '<';
  s_ += tag;
  if (cls != nullptr) {
    s_ += " class=\"";
    s_ += cls;
    s_ += '"';
  }
  s_ += '>';
  text(t);
  s_ += "</";
  s_ += tag;
  s_ += '>';
}

void html_out::row(std::initializer_list<std::string_view> cells) {
  s_ += "<tr>";
  bool head = true;
  for (std::string_view c : cells) {
    element(head ? "th" : "td", c);
    head = false;
  }
  s_ += "</tr>\n";
}

double units::height(double ft) const {
  return metric ? ft * m_per_ft_shown : ft;
}
double units::distance(double mi) const {
  return metric ? mi * km_per_mile_shown : mi;
}

}  // namespace study

namespace {

// The styles, for screen and print alike. The sheet's margins carry its
// page number, which the browser prints in place of its own header and
// footer; the paper's size goes before them.
constexpr const char* page_rules =
    "; margin: 11mm 12mm 13mm 12mm;\n"
    "  @bottom-right { content: \"Page \" counter(page) \" of \" counter(pages); "
    "font: 8pt sans-serif; }\n"
    "  @bottom-left { content: \"mwpath path study\"; font: 8pt sans-serif; color: #555; }\n"
    "}\n";

constexpr const char* styles =
    "body { font-family: sans-serif; font-size: 8.5pt; line-height: 1.2; color: #000; "
    "background: #fff; margin: 0; }\n"
    "h1 { font-size: 13pt; margin: 0 0 1pt 0; }\n"
    "h2 { font-size: 9.5pt; margin: 5pt 0 2pt 0; border-bottom: 1px solid #888; }\n"
    "p { margin: 1.5pt 0; }\n"
    "ul { margin: 1pt 0; padding-left: 14pt; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { padding: 0 6pt 0 0; text-align: right; white-space: nowrap; "
    "vertical-align: top; }\n"
    "th { font-weight: normal; color: #333; }\n"
    "th:first-child { text-align: left; }\n"
    "td.words, th.words { text-align: left; white-space: normal; }\n"
    "td.name, th.name { text-align: left; }\n"
    "table.grid th, table.grid td { border-bottom: 1px solid #ddd; }\n"
    "table.points { font-size: 6.3pt; line-height: 1.05; }\n"
    "table.points th, table.points td { border-bottom: none; padding-right: 5pt; }\n"
    "table.points tr.governing td { font-weight: bold; }\n"
    ".columns { display: flex; gap: 16pt; align-items: flex-start; }\n"
    ".columns > div { flex: 1 1 0; min-width: 0; }\n"
    ".columns > div.narrow { flex: 0 0 43%; }\n"
    "table.wrap td { white-space: normal; }\n"
    ".meta { color: #333; }\n"
    ".note { color: #333; font-size: 7.5pt; }\n"
    ".verdict { font-size: 10.5pt; font-weight: bold; }\n"
    ".signoff td { text-align: left; padding-right: 14pt; }\n"
    ".signoff td.line { border-bottom: 1px solid #000; width: 150pt; }\n"
    ".methods { columns: 3; column-gap: 12pt; font-size: 6.8pt; line-height: 1.15; }\n"
    ".inputs { font-size: 6.5pt; line-height: 1.15; }\n"
    ".inputs b { font-weight: normal; color: #555; }\n"
    ".methods p { break-inside: avoid; }\n"
    "pre.keys { font-size: 7pt; white-space: pre-wrap; margin: 2pt 0; }\n"
    "svg { display: block; width: 72%; height: auto; margin: 0 auto; }\n"
    ".sheet { break-before: page; }\n";

}  // namespace

void append_study_html(std::string& out, const design& d, const figures& f, const study_page& p) {
  study::html_out o(out);
  report_view v{d, f, p.file, 0, entered_bits(d)};
  const study::units u{p.svg.metric};
  o.raw("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
  o.text("Path study: STL System");
  if (d.label[0] != '\0') {
    o.text(": ");
    o.text(d.label);
  }
  o.raw("</title>\n<style>\n@page { size: ");
  o.raw(p.a4 ? "A4" : "letter");
  o.raw(page_rules);
  o.raw(styles);
  o.raw("</style>\n</head>\n<body>\n");

  // The first sheet: who signs what, where the sites are, and the verdict
  // with the figures it rests on.
  study::title_block(o, v, p);
  study::sites_block(o, v, u);
  study::verdict_block(o, v, u);
  o.raw("<div class=\"columns\">\n<div class=\"narrow\">\n");
  study::budget_block(o, v);
  o.raw("</div>\n<div>\n");
  study::reliability_block(o, v, u);
  o.raw("</div>\n</div>\n");
  study::main_screen_line(o, v);
  study::terrain_block(o, v, u);

  // The second: the path drawn, its points, and how the figures were made.
  o.raw("<section class=\"sheet\">\n<h2>The path drawn</h2>\n");
  append_svg(out, d, f, p.svg);
  o.raw("</section>\n");
  study::points_block(o, v, u);
  study::methods_block(o, v);
  study::inputs_block(o, v);
  if (p.show_keys) study::keys_block(o, p.keys);
  o.raw("</body>\n</html>\n");
}
