# Precompiled Qt headers. Every translation unit of a layer starts by parsing
# the same Qt headers again; compiling them once per library (and once for
# all tests) takes most of that away. FORMTRAK_PCH=OFF builds without them.

set(FORMTRAK_PCH_CORE
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
  <QString> <QStringList> <QVariant> <QVector>)
set(FORMTRAK_PCH_GUI ${FORMTRAK_PCH_CORE}
  <QColor> <QFont> <QImage> <QPainter> <QPixmap>)
set(FORMTRAK_PCH_WIDGETS ${FORMTRAK_PCH_GUI}
  <QAction> <QApplication> <QComboBox> <QLabel> <QLineEdit> <QMenu>
  <QTabWidget> <QWidget>)

# formtrak_precompile(<target> CORE|GUI|WIDGETS)
function(formtrak_precompile target layer)
  if(FORMTRAK_PCH)
    target_precompile_headers(${target} PRIVATE ${FORMTRAK_PCH_${layer}})
  endif()
endfunction()

# The tests share three precompiled headers, by the Qt modules they see: each
# test is a single file that would otherwise parse all of QtTest on its own.
# A header is only taken by a compile with the same Qt module macros, and Qt
# defines the test's own folders as macros its headers look at: the tests
# name their data through FORMTRAK_FIXTURES, so those two are dropped.
set(FORMTRAK_TEST_PCH_KINDS core gui widgets)
set(FORMTRAK_TEST_PCH_core_LIBS Qt6::Test)
set(FORMTRAK_TEST_PCH_gui_LIBS Qt6::Test Qt6::Gui)
set(FORMTRAK_TEST_PCH_widgets_LIBS Qt6::Test Qt6::Widgets)
set(FORMTRAK_TEST_PCH_core_HEADERS ${FORMTRAK_PCH_CORE} <QtTest>)
set(FORMTRAK_TEST_PCH_gui_HEADERS ${FORMTRAK_PCH_GUI} <QtTest>)
set(FORMTRAK_TEST_PCH_widgets_HEADERS ${FORMTRAK_PCH_WIDGETS} <QtTest>)

function(formtrak_drop_test_folders target)
  target_compile_options(${target} PRIVATE
    $<IF:$<CXX_COMPILER_ID:MSVC>,/U,-U>QT_TESTCASE_BUILDDIR
    $<IF:$<CXX_COMPILER_ID:MSVC>,/U,-U>QT_TESTCASE_SOURCEDIR)
endfunction()

function(formtrak_add_test_pch)
  if(NOT FORMTRAK_PCH)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/testpch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Carries a precompiled header of the tests.\n")
  foreach(kind IN LISTS FORMTRAK_TEST_PCH_KINDS)
    add_library(formtrak_test_pch_${kind} OBJECT ${source})
    target_link_libraries(formtrak_test_pch_${kind} PRIVATE ${FORMTRAK_TEST_PCH_${kind}_LIBS})
    target_precompile_headers(formtrak_test_pch_${kind} PRIVATE ${FORMTRAK_TEST_PCH_${kind}_HEADERS})
    formtrak_drop_test_folders(formtrak_test_pch_${kind})
  endforeach()
endfunction()

# formtrak_reuse_test_pch(<target> <libs...>): the kind follows the libraries.
function(formtrak_reuse_test_pch target)
  if(NOT TARGET formtrak_test_pch_core)
    return()
  endif()
  set(kind core)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^(formtrak_(elements|designer|app|template_roundtrip)|Qt6::Widgets)$")
      set(kind widgets)
    elseif(kind STREQUAL "core" AND lib MATCHES "^(formtrak_document|Qt6::Gui)$")
      set(kind gui)
    endif()
  endforeach()
  target_precompile_headers(${target} REUSE_FROM formtrak_test_pch_${kind})
  formtrak_drop_test_folders(${target})
endfunction()
