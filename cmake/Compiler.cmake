set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Everything is private to its program or bundle unless its target says otherwise.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

include_directories(${PROJECT_SOURCE_DIR})
set(WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)
add_compile_options(${WARNING_OPTIONS})

if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Fuzzing: every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  if(FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # Each program's leak suppressions; a fuzz target's (its property FUZZ_TARGET) hide fontconfig's as well.
  add_library(leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
  add_library(fuzz_leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
  target_compile_definitions(fuzz_leak_suppressions PRIVATE FUZZ_TARGET)
  set(suppressions $<IF:$<BOOL:$<TARGET_PROPERTY:FUZZ_TARGET>>,fuzz_leak_suppressions,leak_suppressions>)
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${suppressions}>")
endif()

# optimise_when_linked(<target>...): the platform library, the bundles and the programs are optimised over all
# their files when they are linked, which leaves out the code that none of them reaches: that lowers the
# resident size at the start. The static libraries that make them up are compiled for it too. A sanitized
# build does without.
# Most warnings of the optimiser come from the link, so it gets the warning options and -Werror as well, and
# fails on the linker's own warnings. A static library passes them on to whatever links it, the tests among
# them.
function(optimise_when_linked)
  if(SANITIZE)
    return()
  endif()
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE -flto=auto)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
      set(scope INTERFACE)
    else()
      set(scope PRIVATE)
    endif()
    target_link_options(${target} ${scope} -flto=auto ${WARNING_OPTIONS} LINKER:--fatal-warnings)
  endforeach()
endfunction()
