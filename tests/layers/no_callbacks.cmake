# The screens and the calculations never take a function to call back: an
# action returns what is to happen next, and the loop above does it. Fails
# for any function there whose parameters hold a function pointer, a
# std::function, or a parameter of a function-pointer type the layers name.
# Run as: cmake -DSOURCE_DIR=... -P no_callbacks.cmake
set(layers src/screens src/calc)
set(files)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(APPEND files ${found})
endforeach()

# The names of function-pointer types: "using name = result (*)(...)".
set(pointer_types)
foreach(f IN LISTS files)
  file(READ ${f} text)
  string(REGEX MATCHALL "using[ \t\n]+[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=[^;]*\\([ \t]*\\*[ \t]*\\)"
         aliases "${text}")
  foreach(a IN LISTS aliases)
    string(REGEX REPLACE "using[ \t\n]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${a}")
    list(APPEND pointer_types ${name})
  endforeach()
endforeach()
list(JOIN pointer_types "|" alias_alternatives)

set(failures 0)
foreach(f IN LISTS files)
  file(READ ${f} text)
  # A name, its opening parenthesis, then parameters that hold "(*" or
  # std::function before the list closes.
  set(pattern "[A-Za-z_][A-Za-z0-9_]*[ \t\n]*\\([^;{}()]*(\\([ \t]*\\*[ \t]*[A-Za-z0-9_]*[ \t]*\\)[ \t]*\\(|std::function")
  if(alias_alternatives)
    string(APPEND pattern "|[(,][ \t\n]*(const[ \t]+)?(${alias_alternatives})[ \t\n&]+[A-Za-z_]")
  endif()
  string(APPEND pattern ")")
  string(REGEX MATCHALL "${pattern}" hits "${text}")
  foreach(h IN LISTS hits)
    message(SEND_ERROR "${f}: a function takes a function to call back: ${h}")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} callbacks in the screens or the calculations")
endif()
message(STATUS "no function of the screens or the calculations takes a callback")
