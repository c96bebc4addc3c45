# SPDX-License-Identifier: GPL-3.0-or-later
# How each kind of target is built: every target of the project names its kind once,
#   tagweiser_target(TARGET CORE|WINDOW|TEST|TOOL)
# CORE    the Qt-free date and calendar code: the project's warnings, the build type's
#         speed flags.
# WINDOW  everything that runs once per start or per key around Qt's own code (the
#         widgets, tray, settings, system glue, command line and the programs): the
#         project's warnings, built for size outside Debug builds, since their pages are
#         what the resident window keeps of them.
# TEST    tests, benchmarks and fuzzers: the common warnings only (test macros compare
#         mixed types freely).
# TOOL    programs the build runs (the icon exporter): as TEST.
function(tagweiser_target target kind)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
    if(TAGWEISER_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
    return()
  endif()
  if(kind STREQUAL "CORE" OR kind STREQUAL "WINDOW")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
      -Wsign-conversion -Wold-style-cast)
  elseif(kind STREQUAL "TEST" OR kind STREQUAL "TOOL")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  else()
    message(FATAL_ERROR "tagweiser_target: unknown kind ${kind}")
  endif()
  # mingw GCC 12 at -O3 reports overlaps inside std::string that cannot happen (GCC bug 105329).
  if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(kind STREQUAL "WINDOW")
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
  endif()
  if(TAGWEISER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A program that runs for every call, or for hours: without the C++ library to load it
# starts sooner and keeps only the parts it uses in memory.  (Not with the sanitizers,
# whose run-time needs the shared library.)
# A distribution's package links the system's library instead (TAGWEISER_STATIC_RUNTIME
# OFF): it must carry no copy of its own.
function(tagweiser_static_runtime target)
  if(TAGWEISER_STATIC_RUNTIME AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND
     NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
