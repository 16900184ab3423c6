// The text of the help pager.
#pragma once

inline constexpr int help_pages = 4;
inline constexpr int help_lines = 24;  // a page fills rows 1 to 24
inline constexpr int help_width = 80;  // every line fills its row

extern const char* const help_msg[help_pages][help_lines];
