# Shared compile settings and the helper that declares one library per module folder.

# Address and undefined-behaviour sanitizers on everything we compile and link.
option(SKEWERSEA_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SKEWERSEA_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
endif()

# Our own targets only (modules, app, tests, benchmarks, fuzz programs); libraries are
# included as system headers and keep their warnings to themselves. g++ warnings are errors;
# the clang fuzz build reports them without stopping.
option(SKEWERSEA_WERROR "Treat g++ warnings in our own code as errors" ON)
add_library(skewersea_warnings INTERFACE)
target_compile_options(skewersea_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wno-unused-parameter
  # g++ 12 takes some std::string assignments from literals for overlapping copies after
  # inlining (a false positive of -Wrestrict in libstdc++'s char_traits).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:${SKEWERSEA_WERROR}>>:-Werror>
  -fno-fast-math)

# skewersea_module(NAME DEPS dep...)
# Sources: NAME/src/**/*.cpp; public headers: NAME/include.
function(skewersea_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp")
  set(target skewersea_${name})
  if(NOT srcs)
    # Headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/include")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    add_library(skewersea::${name} ALIAS ${target})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include"
                                       PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE skewersea_warnings ${M_PRIVATE_DEPS})
  target_compile_definitions(${target} PUBLIC SKEWERSEA_ASSETS_DIR="${SKEWERSEA_ASSETS_DIR}")
  add_library(skewersea::${name} ALIAS ${target})
endfunction()
