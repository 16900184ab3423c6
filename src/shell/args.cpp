#include "shell/args.h"

#include <cstdio>
#include <cstring>

#include "shell/study_args.h"

const char usage_text[] =
    "usage: mwpath [--json | --csv] [FILE...]\n"
    "       mwpath --svg | --html [--k 4/3|1|2/3] [--metric] [--paper letter|a4] [--force]\n"
    "              [FILE...]\n"
    "       mwpath --help\n"
    "       mwpath --version\n";

namespace {

bool is(const char* arg, const char* name) {
  return std::strcmp(arg, name) == 0;
}

bool stands_alone(const char* arg) {
  return is(arg, "--help") || is(arg, "-h") || is(arg, "--version");
}

command failed(command c, const char* fmt, const char* a, const char* b = "") {
  c.action = command::usage_error;
  std::snprintf(c.error, sizeof c.error, fmt, a, b);
  return c;
}

}  // namespace

command parse_args(int argc, char** argv) {
  command c{command::run, out_form::screen, 1, 0, ""};
  if (argc >= 2 && stands_alone(argv[1])) {
    c.action = is(argv[1], "--version") ? command::version : command::help;
    if (argc > 2) return failed(c, "mwpath: %s takes no argument: '%s'", argv[1], argv[2]);
    return c;
  }
  const char* form_option = nullptr;
  bool options = true;  // until "--"
  int files = 1;        // the files are moved down to argv[1] on, in order
  for (int i = 1; i < argc; ++i) {
    char* a = argv[i];
    if (!options || a[0] != '-' || a[1] == '\0') {
      argv[files++] = a;
      continue;
    }
    if (is(a, "--")) {
      options = false;
    } else if (stands_alone(a)) {
      return failed(c, "mwpath: %s takes no argument: '%s'", a, argv[1]);
    } else if (int used = study_option(c, argc, argv, i); used != 0) {
      if (used < 0) return c;
      i += used - 1;
    } else if (!is(a, "--json") && !is(a, "--csv") && !is(a, "--svg") && !is(a, "--html")) {
      return failed(c, "mwpath: unknown option '%s'", a);
    } else if (form_option != nullptr) {
      return failed(c, "mwpath: %s cannot go with %s", a, form_option);
    } else {
      form_option = a;
      c.form = is(a, "--json")  ? out_form::json
               : is(a, "--csv") ? out_form::csv
               : is(a, "--svg") ? out_form::svg
                                : out_form::html;
    }
  }
  c.files = files - 1;
  return study_options_fit(c);
}
