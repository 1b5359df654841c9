# Small helpers shared by every folder's CMakeLists.

# formtrak_add_test(NAME <name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable registered with CTest. Fixtures are found through
# FORMTRAK_FIXTURES, never through the working directory.
function(formtrak_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE
    FORMTRAK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    FORMTRAK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FORMTRAK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  formtrak_reuse_test_pch(${T_NAME} ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# formtrak_add_bench(NAME <name> SOURCES <files...> LIBS <targets...>)
function(formtrak_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
  target_compile_definitions(${B_NAME} PRIVATE
    FORMTRAK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# The model layers must never reach QtWidgets, directly or through another library.
function(formtrak_check_layers)
  foreach(lib core formula refdata document)
    set(seen "")
    set(todo formtrak_${lib})
    while(todo)
      list(POP_FRONT todo cur)
      if(cur IN_LIST seen OR NOT TARGET ${cur})
        continue()
      endif()
      list(APPEND seen ${cur})
      if(cur MATCHES "Qt6::(Widgets|PrintSupport)")
        message(FATAL_ERROR "formtrak_${lib} must not link ${cur}")
      endif()
      get_target_property(deps ${cur} LINK_LIBRARIES)
      get_target_property(ideps ${cur} INTERFACE_LINK_LIBRARIES)
      foreach(d IN LISTS deps ideps)
        if(d AND NOT d MATCHES "NOTFOUND" AND NOT d MATCHES "^\\$<")
          list(APPEND todo ${d})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
