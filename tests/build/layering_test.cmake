# The layering rule on the links that matter, run as a script: cmake -P layering_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layering.cmake)

set(echecs 0)
# name level unit link link_level link_unit link_main_window expected (part of the message, or "")
function(cas name level unit link link_level link_unit main_window attendu)
  lumeno_layering_error(erreur ${name} ${level} ${unit} ${link} "${link_level}" "${link_unit}" "${main_window}")
  if(attendu STREQUAL "")
    set(bon FALSE)
    if(erreur STREQUAL "")
      set(bon TRUE)
    endif()
  else()
    string(FIND "${erreur}" "${attendu}" position)
    set(bon FALSE)
    if(NOT position EQUAL -1)
      set(bon TRUE)
    endif()
  endif()
  if(NOT bon)
    message(SEND_ERROR "${name} -> ${link}: expected [${attendu}], got [${erreur}]")
  endif()
endfunction()

set(s /src/lumeno/slideshow)
set(w /src/lumeno/start/window)
# The breach the rule was made for: the slideshow's window raccord linked the main window.
cas(lumeno_slideshow_raccord screen ${s}/raccord lumeno_window_ui screen ${w} TRUE "links the main window")
# A core never links a screen, nor the widgets of Qt.
cas(lumeno_slideshow_engine_core core ${s}/engine lumeno_window_ui screen ${w} TRUE "non-core")
cas(lumeno_slideshow_engine_core core ${s}/engine Qt6::Widgets "" "" FALSE "Qt Core only")
cas(lumeno_slideshow_engine_core core ${s}/engine lumeno_platform_core core /src/lumeno/platform FALSE "")
cas(lumeno_selection_core core ${s}/selection SQLite::SQLite3 "" "" FALSE "")
# A screen links cores and the screens of its own unit only.
cas(lumeno_slideshow_display_ui screen ${s}/display lumeno_slideshow_engine_core core ${s}/engine FALSE "")
cas(lumeno_slideshow_display_ui screen ${s}/display lumeno_searchscreen_ui screen ${s}/searchscreen FALSE
    "another unit")
cas(lumeno_contexts_ui screen ${s}/contexts lumeno_contexts_widgets_ui screen ${s}/contexts FALSE "")
cas(lumeno_contexts_ui screen ${s}/contexts lumeno_assemblage composition /src/lumeno/start/assemblage FALSE
    "composition")
# The composition links anything, the main window included.
cas(lumeno_assemblage composition /src/lumeno/start/assemblage lumeno_window_ui screen ${w} TRUE "")
cas(lumeno_assemblage composition /src/lumeno/start/assemblage lumeno_slideshow_display_ui screen ${s}/display
    FALSE "")
