# Helpers shared by the engine, game, test and bench CMake files.

# zel_library(NAME DIRS d1 d2 ... [DEPS targets...] [LIBS libs...])
# One static library from every .cpp in the given folders (recursively).
function(zel_library name)
  cmake_parse_arguments(Z "" "" "DIRS;DEPS;LIBS" ${ARGN})
  set(srcs "")
  foreach(d ${Z_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PUBLIC ZEL_RESOURCE_DIR="${ZEL_RESOURCE_DIR}" ZEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${Z_DEPS} ${Z_LIBS} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} INTERFACE ZEL_RESOURCE_DIR="${ZEL_RESOURCE_DIR}" ZEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${Z_DEPS} ${Z_LIBS} Threads::Threads)
  endif()
endfunction()

# Links libraries whole, so self-registering types in them are never dropped. One option for all of
# them: CMake de-duplicates repeated link options, which would leave later libraries outside the block.
function(zel_link_whole target)
  set(files "")
  foreach(lib ${ARGN})
    get_target_property(t ${lib} TYPE)
    if(t STREQUAL "STATIC_LIBRARY")
      list(APPEND files "$<TARGET_FILE:${lib}>")
    endif()
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
  if(files)
    list(JOIN files "," joined)
    # Link options precede libraries, so the normal items after the block supply the dependencies.
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,${joined},--no-whole-archive")
  endif()
endfunction()

# zel_precompile(TARGET): the standard headers every source reads and the reflection header (which
# brings scene objects, components and the math types), compiled once per target.
function(zel_precompile target)
  if(ZEL_PCH)
    target_precompile_headers(${target} PRIVATE <algorithm> <functional> <map> <memory> <optional> <string>
      <unordered_map> <vector> "${CMAKE_SOURCE_DIR}/engine/scene/Reflect.h" ${ARGN})
  endif()
endfunction()
