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

# lab_activite(NAME): the activity module in the calling folder, whatever it
# holds. Every .cpp and .h there but Module.cpp (the entry, LAB_ACTIVITE) goes
# into a static library, for the module and its tests; Module.cpp into
# modules/NAME.so. Its assets (assets/NAME/) and bank (xml/) are copied beside
# the program with all the data. tests/CMakeLists.txt then finds its C++ tests
# in tests/activities/NAME/ and its scenario scripts in tests/scenarios/NAME/.
function(lab_activite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/Module\\.cpp$")
  string(MAKE_C_IDENTIFIER "activite_${name}" lib)
  add_library(${lib} STATIC ${sources})
  target_link_libraries(${lib} PUBLIC labframework)
  set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden)
  lab_module(${name} ${CMAKE_CURRENT_SOURCE_DIR}/Module.cpp)
  target_link_libraries(${name} PRIVATE ${lib})
  set_property(GLOBAL APPEND PROPERTY LAB_ACTIVITES ${name})
endfunction()
