# Installation and the Debian package (cpack -G DEB): the designer, its tools,
# the help pages, the desktop entry with its icon and the template MIME type,
# and the demo database as an example that nothing uses unless pointed at it.

include(GNUInstallDirs)

install(TARGETS formtrak-refdata formtrak-formula formtrak-template
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/formtrak.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/formtrak.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/formtrak-template.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME formtrak.xml)

# The demo database is built from data/tables by the refdata tool.
file(GLOB demo_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/tables/*.sql)
set(demo_db ${PROJECT_BINARY_DIR}/example/policy)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/example/policy.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${demo_db}
  COMMAND $<TARGET_FILE:formtrak-refdata> build-demo ${PROJECT_SOURCE_DIR}/data ${demo_db}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/example/policy.stamp
  DEPENDS formtrak-refdata ${demo_tables}
  COMMENT "Building the example database"
  VERBATIM)
add_custom_target(formtrak_example_db ALL DEPENDS ${PROJECT_BINARY_DIR}/example/policy.stamp)
install(DIRECTORY ${demo_db}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/formtrak/examples/policy)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME formtrak)
set(CPACK_PACKAGE_VENDOR Korvell)
set(CPACK_PACKAGE_CONTACT "Korvell <formtrak@korvell.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Designer of templates for pre-printed insurance-policy blanks")
set(CPACK_PACKAGE_DESCRIPTION
  "Formtrak lays out print templates for pre-printed insurance-policy blanks:\n labels, lines, pictures and input fields bound to the fields and reference\n books of the insurance application's shared database.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Found at run time, so the library scan cannot see them: the SQLite driver
# and the platform plugins; Qt's own translations make its dialogs Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
# The PostgreSQL driver only for a shared database on a server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
