# add_bundle(<name> FACTORY <symbol> RESOURCES <folder> SOURCES <file>... LIBRARIES <library>...
#            [DESTINATION <folder>])
#
# Makes <name>.plugin: Info.plist, the library <name>.so, which exports the factory and nothing else,
# and Resources/ with the interface definitions and string tables of the core and of <folder>.
function(add_bundle name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FACTORY;RESOURCES;DESTINATION" "SOURCES;LIBRARIES")
  if(NOT arg_DESTINATION)
    set(arg_DESTINATION ${PROJECT_BINARY_DIR}/${EXTENSIONS_DIR})
    install(DIRECTORY ${arg_DESTINATION}/${name}.plugin DESTINATION ${EXTENSIONS_DIR} PATTERN *.so EXCLUDE)
    set(installed ON)
  endif()
  set(bundle ${arg_DESTINATION}/${name}.plugin)
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
  file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${arg_FACTORY}; local: *; };\n")

  add_library(${name} MODULE ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
  optimise_when_linked(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${bundle}
    LINK_DEPENDS ${exports} INSTALL_RPATH "$ORIGIN/../../..")

  set(core ${PROJECT_SOURCE_DIR}/resources/core)
  file(GLOB resources CONFIGURE_DEPENDS
    ${core}/*.nib ${core}/*.strings ${arg_RESOURCES}/*.nib ${arg_RESOURCES}/*.strings)
  copy_files(${name} ${bundle} ${arg_RESOURCES}/Info.plist)
  copy_files(${name} ${bundle}/Resources ${resources})

  if(installed)
    install(TARGETS ${name} DESTINATION ${EXTENSIONS_DIR}/${name}.plugin)
  endif()
endfunction()
