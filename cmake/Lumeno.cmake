# Helpers shared by every subsystem folder.
#
# Every library of the program is made by one of the three helpers below, which gives it its level
# (see Layering.cmake): lumeno_core_library, lumeno_shared_library, lumeno_ui_library (a screen) and
# lumeno_composition_library. lumeno_check_layering() enforces the rule at configure time.
# Names: <program>_<unit>_core for a core, <program>_<unit>_ui for a screen; the one composition
# library is lumeno_assemblage.

include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

set_property(GLOBAL PROPERTY LUMENO_LIBRARIES "")

set(LUMENO_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/../shared/testdata" CACHE PATH "Folder of the shared test files")

function(lumeno_level name level)
  set_target_properties(${name} PROPERTIES LUMENO_LEVEL ${level} LUMENO_UNIT ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY LUMENO_LIBRARIES ${name})
endfunction()

function(lumeno_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINK})
  lumeno_level(${name} core)
endfunction()

# MAIN_WINDOW marks the main window's own library.
function(lumeno_ui_library name)
  cmake_parse_arguments(ARG "MAIN_WINDOW" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINK})
  lumeno_level(${name} screen)
  set_target_properties(${name} PROPERTIES LUMENO_MAIN_WINDOW ${ARG_MAIN_WINDOW})
endfunction()

# Controls and image services that any screen may link (see Layering.cmake).
function(lumeno_shared_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINK})
  lumeno_level(${name} shared)
endfunction()

function(lumeno_composition_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINK})
  lumeno_level(${name} composition)
endfunction()

# One test executable a unit. GoogleTest for cores, Qt Test style through GoogleTest as well
# (tests of screens create a QApplication in their main, see tests/support).
# Names: <program>_<unit>[_<part>]_test, the files <what>_test.cpp beside their helpers.
function(lumeno_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINK" ${ARGN})
  if(NOT name MATCHES "^lumeno(maj)?_[a-z0-9_]+_test$")
    message(FATAL_ERROR "Test ${name}: name it <program>_<unit>[_<part>]_test, as lumeno_slideshow_engine_test")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE lumeno_test_gui_main GTest::gtest Qt6::Test ${ARG_LINK})
  else()
    target_link_libraries(${name} PRIVATE lumeno_test_core_main GTest::gtest ${ARG_LINK})
  endif()
  target_compile_definitions(${name} PRIVATE LUMENO_TESTDATA_DIR="${LUMENO_TESTDATA_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Screens are tested on a virtual desktop screen of 1280 × 800 whose windows have frames.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/ecran-1280x800.json;LC_ALL=C.UTF-8"
    TIMEOUT 120)
endfunction()

# Libraries renamed to the naming pattern: a branch still linking the old name is told the new one.
set(LUMENO_OLD_NAMES lumeno_window lumeno_screensaver lumeno_configscreen lumeno_slideshow_display
    lumeno_slideshow_paths lumeno_slideshow_engine lumeno_slideshow_raccord)
set(LUMENO_NEW_NAMES lumeno_window_ui lumeno_screensaver_ui lumeno_configscreen_ui lumeno_slideshow_display_ui
    lumeno_slideshow_paths_core "lumeno_slideshow_engine_core (the widgets: lumeno_slideshow_display_ui)"
    "lumeno_slideshow_raccord_core (the window raccord is in lumeno_assemblage)")

function(lumeno_targets_of dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lumeno_targets_of(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target of the build: no link to a renamed library. Every library of the program: the
# layering rule.
function(lumeno_check_layering)
  lumeno_targets_of(${CMAKE_SOURCE_DIR} targets)
  foreach(name IN LISTS targets)
    get_target_property(type ${name} TYPE)
    if(NOT type MATCHES "LIBRARY|EXECUTABLE" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(level ${name} LUMENO_LEVEL)
    get_target_property(unit ${name} LUMENO_UNIT)
    get_target_property(links ${name} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(NOT TARGET ${link})
        list(FIND LUMENO_OLD_NAMES "${link}" ancien)
        if(NOT ancien EQUAL -1)
          list(GET LUMENO_NEW_NAMES ${ancien} nouveau)
          message(FATAL_ERROR "${name} links ${link}, renamed ${nouveau}")
        endif()
        continue()
      endif()
      if(NOT level)
        continue()
      endif()
      get_target_property(alias ${link} ALIASED_TARGET)
      if(alias)
        set(link ${alias})
      endif()
      get_target_property(link_level ${link} LUMENO_LEVEL)
      get_target_property(link_unit ${link} LUMENO_UNIT)
      get_target_property(link_main_window ${link} LUMENO_MAIN_WINDOW)
      if(NOT link_level)
        set(link_level "")
      endif()
      lumeno_layering_error(erreur ${name} ${level} ${unit} ${link} "${link_level}" "${link_unit}"
                            "${link_main_window}")
      if(erreur)
        message(FATAL_ERROR "${erreur}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order. Subsystem
# folders use it so that a new unit is one new folder and no shared list to edit.
function(lumeno_add_subdirectories)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND EXISTS "${entry}/CMakeLists.txt")
      add_subdirectory("${entry}")
    endif()
  endforeach()
endfunction()
