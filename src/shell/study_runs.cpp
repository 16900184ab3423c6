#include "shell/study_runs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "calc/figures.h"
#include "console/console.h"
#include "console/files.h"
#include "console/stderr.h"
#include "report/study_html.h"
#include "report/svg_profile.h"
#include "screens/session.h"
#include "shell/key_files.h"
#include "shell/runs.h"

namespace {

// NAME.svg or NAME.html beside the key file.
std::string target_of(const char* key_file, out_form form) {
  std::string name = key_file;
  constexpr std::string_view keys = ".keys";
  if (name.size() > keys.size() && name.compare(name.size() - keys.size(), keys.size(), keys) == 0)
    name.resize(name.size() - keys.size());
  return name + (form == out_form::svg ? ".svg" : ".html");
}

// Writes text as target through the file store, never through a link: a
// new file made whole under a temporary name and renamed into place only
// where nothing is, or with force the regular file named there replaced.
// Says why not on stderr and returns false.
bool write_beside(con::file_store& files, const std::string& target, const std::string& text,
                  bool force) {
  const char* t = target.c_str();
  const con::file_look look = files.look_itself(t);
  switch (look.kind) {
    case con::file_look::missing:
      break;
    case con::file_look::regular:
      if (force) break;
      con::say_error("%s exists (--force replaces it)", t);
      return false;
    case con::file_look::link:
    case con::file_look::dangling:
      con::say_error("%s is a link; not followed, nothing written", t);
      return false;
    case con::file_look::folder:
      con::say_error("%s is a folder; nothing written", t);
      return false;
    case con::file_look::error:
      con::say_error("%s: %s", t, std::strerror(look.err));
      return false;
    default:
      con::say_error("%s is not a regular file; nothing written", t);
      return false;
  }
  const con::write_result r = files.write_itself(t, look, text);
  switch (r.kind) {
    case con::write_result::written:
      return true;
    case con::write_result::changed:
      con::say_error("%s changed since asked; not written", t);
      return false;
    case con::write_result::unsafe:
      con::say_error("%s: cannot create safely here", t);
      return false;
    case con::write_result::failed:
      break;
  }
  con::say_error("%s: %s", t, std::strerror(r.err));
  return false;
}

}  // namespace

int run_study_files(design& d, const command& c, char* const* files, int n,
                    const std::string& dem) {
  con::real_files real_files;
  std::string out;
  const bool one = n <= 1;
  stdout_writes written;
  // A report draws nothing: its figures come from the design itself.
  con::discard_output(true);
  const int status = each_key_file(d, files, n, dem, true, [&](const key_run& r, int& st) {
    const figures f = compute_figures(d);
    // The design's own units unless the command line forces one.
    const svg_options drawing{c.criterion, c.metric || (!c.imperial && d.terrain_metric)};
    out.clear();
    if (c.form == out_form::svg) {
      append_svg(out, d, f, drawing);
    } else {
      study_page page;
      page.file = r.name;
      page.date = r.today;
      page.keys = r.kept;
      page.a4 = c.a4;
      page.svg = drawing;
      page.engineer = c.engineer;
      page.revision = c.revision;
      page.show_keys = c.keys;
      append_study_html(out, d, f, page);
    }
    if (one || r.is_stdin) {
      written.write(out);
      if (written.failed()) return after_report::stop;
      written.note(std::fflush(stdout) == 0);  // the drawing or page first, then the word on it
    } else if (!write_beside(real_files, target_of(r.name, c.form), out, c.force)) {
      st = 1;
    }
    return after_report::next;
  });
  con::discard_output(false);
  return written.status(status);
}
