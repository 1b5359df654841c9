# cmake -DBUILD_DIR=... -DCPACK=... -DDPKG_DEB=... -P checkpackage.cmake
# Builds the .deb and checks its file list.
set(out ${BUILD_DIR}/package)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB debs ${out}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${out}, found: ${debs}")
endif()
execute_process(COMMAND ${DPKG_DEB} -c ${debs} RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed: ${err}")
endif()
set(expected
  ./usr/bin/formtrak
  ./usr/bin/formtrak-refdata
  ./usr/bin/formtrak-formula
  ./usr/bin/formtrak-template
  ./usr/share/applications/formtrak.desktop
  ./usr/share/icons/hicolor/scalable/apps/formtrak.svg
  ./usr/share/mime/packages/formtrak.xml
  ./usr/share/formtrak/help/index.html
  ./usr/share/formtrak/examples/policy/policyfld.dat
  ./usr/share/formtrak/examples/policy/clslist.dat
  ./usr/share/formtrak/examples/policy/clsfield.dat)
set(missing "")
foreach(path IN LISTS expected)
  string(FIND "${listing}" " ${path}\n" at)
  if(at EQUAL -1)
    list(APPEND missing ${path})
  endif()
endforeach()
# Nothing of the build tree itself (tests, benchmarks) may leak into it.
if(listing MATCHES "/tst_|/bench_")
  list(APPEND missing "(no test or benchmark programs)")
endif()
execute_process(COMMAND ${DPKG_DEB} -f ${debs} Depends OUTPUT_VARIABLE depends)
foreach(dep libqt6widgets6 libqt6sql6-sqlite qt6-qpa-plugins)
  if(NOT depends MATCHES "${dep}")
    list(APPEND missing "Depends: ${dep}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "package ${debs} lacks:\n  ${missing}\nlisting:\n${listing}")
endif()
message(STATUS "package ${debs}: all expected files listed")
