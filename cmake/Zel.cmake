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

# Links libraries whole, so self-registering types in them are never dropped.
function(zel_link_whole target)
  foreach(lib ${ARGN})
    get_target_property(t ${lib} TYPE)
    if(t STREQUAL "STATIC_LIBRARY")
      # Whole archive first (link options precede libraries), then the normal item for its deps.
      target_link_options(${target} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${lib}>"
        "LINKER:--no-whole-archive")
    endif()
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()
