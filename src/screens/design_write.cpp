// W: the design on screen kept as a key file that mwpath FILE, --json and
// --csv read back. The target is looked at by stat before anything is asked
// or written, never opened; an existing file is replaced only on Y, only if
// it is still the file asked about, and the write is all or nothing.
#include "screens/design_write.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/files.h"
#include "report/design_keys.h"
#include "screens/error_line.h"
#include "screens/keys.h"
#include "screens/template.h"
#include "screens/value_entry.h"

namespace {

bool printable_ascii(const char* name) {
  for (const char* c = name; *c != '\0'; ++c)
    if (*c < 32 || *c > 126) return false;
  return true;
}

void cannot(const char* name, const char* why) {
  cannot_write(name, why);
}

// The name to write to, typed or, on Enter alone, the one offered: the file
// the design came from or went to last. False when cancelled.
bool asked_name(const session& s, char (&name)[con::line_max + 1]) {
  if (s.name.empty()) {
    ask("Write design to file: ");
  } else {
    ask(("Write design to file [" + shown(s.name.c_str()) + "]: ").c_str());
  }
  if (read_line(name) == nullptr) return false;  // Esc: cancelled
  if (name[0] == '\0') {
    if (s.name.empty() || s.name.size() > con::line_max) return false;  // Enter alone: cancelled
    std::memcpy(name, s.name.c_str(), s.name.size() + 1);
  }
  return true;
}

// Why what the name is now cannot be written to, or nullptr: nothing yet,
// or a regular file, which Y replaces.
const char* refusal_of(const con::file_look& look) {
  switch (look.kind) {
    case con::file_look::missing:
      return nullptr;
    case con::file_look::dangling:
    case con::file_look::link:  // by lstat only: W follows links
      return "dangling link";
    case con::file_look::folder:
      return "a folder";
    case con::file_look::pipe:
      return "a pipe";
    case con::file_look::device:
      return "a device";
    case con::file_look::socket:
      return "a socket";
    case con::file_look::other:
      return "not a regular file";
    case con::file_look::error:
      return std::strerror(look.err);
    case con::file_look::regular:
      break;
  }
  return nullptr;
}

bool overwrite_agreed(const char* name) {
  ask((shown(name) + " exists. Overwrite? <Y/N>: ").c_str());
  return upper(answer_key()) == 'Y';
}

// The design written whole, or the file left as it was and why.
void write_keys(session& s, const char* name, const con::file_look& look) {
  std::string keys;
  append_design_keys(keys, s.d);
  con::write_result r = s.files.write(name, look, keys);
  switch (r.kind) {
    case con::write_result::written:
      s.kept = s.d;
      s.opened_short = false;
      s.name = name;
      return written_to(name);
    case con::write_result::failed:
      return cannot(name, std::strerror(r.err));
    case con::write_result::changed:
      return cannot(name, "changed since asked");
    case con::write_result::unsafe:
      return cannot(name, "cannot create safely here");
  }
}

}  // namespace

void write_design(session& s) {
  char name[con::line_max + 1];
  if (!asked_name(s, name)) return;
  // A key file may come from anyone: its W reads the name and writes nothing.
  if (s.writes == write_policy::none) {
    s.write_ignored = true;
    return;
  }
  if (!printable_ascii(name)) return cannot(name, "not ASCII");

  // What the name is now is what Y answers for: the write goes on only if
  // it is still that file, or still nothing.
  const con::file_look look = s.files.look(name);
  if (const char* why = refusal_of(look)) return cannot(name, why);
  if (look.kind == con::file_look::regular && !overwrite_agreed(name))
    return;  // the file stays as it was
  write_keys(s, name, look);
}
