# The build tree is laid out like an installation, so the host finds everything relative to itself.
set(EXTENSIONS_DIR lib/print-dialog/extensions)
set(DATA_DIR share/print-dialog)
set(DRIVER_DIR ${DATA_DIR}/driver)

# The sample printer: a folder that stands for "/" and holds its queues and its driver folder.
set(SAMPLE_ROOT ${PROJECT_BINARY_DIR}/sample-root)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# copy_files(<target> <folder> <file>...): keeps copies of the files in a folder of the build tree.
function(copy_files target folder)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file)
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT ${folder}/${name} DEPENDS ${file} VERBATIM
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name})
    target_sources(${target} PRIVATE ${folder}/${name})
  endforeach()
endfunction()
