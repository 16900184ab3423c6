#include "shell/runs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/files.h"
#include "console/script.h"
#include "console/stderr.h"
#include "console/terminal.h"
#include "console/utf8.h"
#include "report/csv.h"
#include "report/json.h"
#include "screens/session.h"
#include "shell/key_files.h"
#include "shell/loop.h"

int run_terminal(design& d, const char* open_name, const std::string& dem) {
  con::real_files real_files;
  session s{d, real_files, write_policy::full, true};
  s.dem = dem;
  s.given_dem = dem;
  const char* why = "";
  con::backend* term = con::terminal_open(&why);
  if (term == nullptr) {
    con::say_error("%s", why);
    return 1;
  }
  con::use_backend(*term);
  int status = 1;
  try {
    status = command_loop(s, open_name);
    // The loop cleared the screen as it ended; a terminal without an
    // alternate screen keeps what it last showed, so the clear must be sent.
    term->present();
  } catch (const con::input_closed&) {
    // The terminal went away: nothing more can be typed.
    status = 1;
  } catch (...) {
    con::terminal_close();
    throw;
  }
  con::terminal_close();
  return status;
}

void stdout_writes::note(bool ok) {
  if ((!ok || std::ferror(stdout)) && errno_ == 0) errno_ = errno != 0 ? errno : EIO;
}

void stdout_writes::write(const std::string& s) {
  note(std::fwrite(s.data(), 1, s.size(), stdout) == s.size());
}

int stdout_writes::status(int status) {
  note(std::fflush(stdout) == 0);
  if (errno_ == 0) return status;
  con::say_error("cannot write standard output: %s", std::strerror(errno_));
  return 1;
}

void say_notes(const session& s, const char* name) {
  for (const std::string& note : s.notes) con::say_error("%s: %s", name, note.c_str());
  if (s.write_ignored) con::say_error("%s: W ignored: a key file does not write files", name);
}

void say_unreadable(const char* name, bool named, int error) {
  if (named) {
    con::say_error("%s: %s", name, std::strerror(error));
  } else {
    con::say_error("cannot read standard input: %s", std::strerror(error));
  }
}

int run_key_files(design& d, out_form form, char* const* files, int n, const std::string& dem) {
  // A report draws nothing: its figures come from the design itself.
  con::discard_output(form != out_form::screen);
  std::string out;
  stdout_writes written;
  if (form == out_form::csv) {
    append_csv_header(out);
    written.write(out);
  }
  bool headed = false;  // a header is out, so the next one needs a blank line before it
  const bool several = n > 1;
  int status = 0;
  if (!written.failed()) {
    status = each_key_file(d, files, n, dem, false, [&](const key_run& r, int&) {
      out.clear();
      switch (form) {
        case out_form::screen:
          if (several) {
            if (headed) out += '\n';
            out += "==> ";
            out += con::shown_text(r.name);  // a name's control bytes never obeyed
            out += " <==\n";
            headed = true;
          }
          written.write(out);
          // Q clears the screen and ends the design with nothing to show.
          if (r.how == ended::at_end) written.note(con::print_screen(stdout));
          break;
        case out_form::json:
          append_json(out, d, r.name);
          written.write(out);
          break;
        case out_form::csv:
          append_csv_row(out, d, r.name);
          written.write(out);
          break;
        case out_form::svg:
        case out_form::html:
          break;  // run_study_files
      }
      if (r.s.write_ignored || !r.s.notes.empty())
        written.note(std::fflush(stdout) == 0);  // the report first, then the word on it
      return written.failed() ? after_report::last : after_report::next;
    });
  }
  con::discard_output(false);
  return written.status(status);
}

int output_status(int status) {
  return stdout_writes{}.status(status);
}
