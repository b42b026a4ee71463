# Unity builds: the sources of one folder are compiled as a few large units
# instead of one unit per file, so the headers they share are parsed and
# their inline code compiled once per unit. A clean build then costs a
# fraction of the per-file one. File-local names stay apart between
# folders; within a unit they must not clash.
#
# A unity unit hides a missing include (a file may lean on what an earlier
# file of its unit included), so `-DVELTRA_UNITY=OFF` keeps the per-file
# build one option away: build that way before landing a new file.
option(VELTRA_UNITY "Compile each source folder in a few large units" ON)

# veltra_unity_by_folder(<target> <root> [CHUNK n]): one unit per folder
# under <root>, a folder of more than n files (default 16) split into
# units of at most n in name order.
function(veltra_unity_by_folder target root)
  if(NOT VELTRA_UNITY)
    return()
  endif()
  cmake_parse_arguments(arg "" "CHUNK" "" ${ARGN})
  if(NOT arg_CHUNK)
    set(arg_CHUNK 16)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  list(SORT sources)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${target_dir}/${source}")
    endif()
    if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${root}/")
      continue()
    endif()
    file(RELATIVE_PATH rel ${root} ${source})
    get_filename_component(folder "${rel}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${target}_${folder}" id)
    if(NOT DEFINED count_${id})
      set(count_${id} 0)
    endif()
    math(EXPR chunk "${count_${id}} / ${arg_CHUNK}")
    math(EXPR count_${id} "${count_${id}} + 1")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${id}_${chunk}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# veltra_unity_precompile(<target> <header>...): the headers nearly every
# unit of <target> includes, parsed once into a precompiled header that
# each unit loads first. Only in the unity build: the per-file build keeps
# every file's own includes the only ones it sees. ccache caches units that
# load a precompiled header only when it is told that the header's own
# macros and time macros need not be hashed; that is set for this target's
# compiles alone, never in the user's ccache configuration.
function(veltra_unity_precompile target)
  if(NOT VELTRA_UNITY)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CCACHE_PROGRAM)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  endif()
endfunction()
