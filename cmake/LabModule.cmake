# lab_module(NAME sources...): an activity module library, modules/NAME.so
# beside the program, loaded by the module host.
function(lab_module name)
  add_library(${name} MODULE ${ARGN})
  target_link_libraries(${name} PRIVATE labframework)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${LAB_BIN}/modules
    CXX_VISIBILITY_PRESET hidden)
  add_dependencies(${name} lab_data)
  set_property(GLOBAL APPEND PROPERTY LAB_MODULES ${name})
endfunction()
