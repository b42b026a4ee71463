# veltra_layer(<target> <folder>) builds every .cpp under <folder> into one
# static library. New files are picked up without editing any CMakeLists.
# It is compiled folder by folder in unity units (cmake/Unity.cmake) unless
# PER_FILE follows.
function(veltra_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// ${target} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(NOT "PER_FILE" IN_LIST ARGN)
    veltra_unity_by_folder(${target} ${folder})
  endif()
endfunction()
