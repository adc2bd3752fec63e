# The layering rule of the libraries, kept apart from the build so that a script can test it.
#
# Each library of the program has a level:
#   core         behaviour without any window: Qt Core, SQLite and other cores only;
#   screen       the widgets of one unit (one folder): cores, and the screens of its own unit;
#   composition  puts the screens and engines into the main window: anything.
# The main window is a screen that nothing below the composition links: a part that needs the
# window gets what it needs through an interface or hooks filled by the composition.

# Sets <out> to the message of the rule that <name> (at <level>, in folder <unit>) breaks by linking
# <link> (at <link_level>, in folder <link_unit>; <link_main_window> true for the main window), or
# to an empty text. <link_level> is empty for a library of no level (Qt, SQLite, ...).
function(lumeno_layering_error out name level unit link link_level link_unit link_main_window)
  set(erreur "")
  if(level STREQUAL "core")
    if(link MATCHES "^Qt6?::(Gui|Widgets|Multimedia|MultimediaWidgets|Charts|PrintSupport|Network)$")
      set(erreur "Core library ${name} links ${link}: cores use Qt Core only")
    elseif(link_level AND NOT link_level STREQUAL "core")
      set(erreur "Core library ${name} links the non-core library ${link}")
    endif()
  elseif(level STREQUAL "screen")
    if(link_main_window)
      set(erreur "Screen library ${name} links the main window ${link}: only the composition does. "
                 "Give ${name} an interface or hooks that the composition fills")
    elseif(link_level STREQUAL "composition")
      set(erreur "Screen library ${name} links the composition library ${link}")
    elseif(link_level STREQUAL "screen" AND NOT link_unit STREQUAL unit)
      set(erreur "Screen library ${name} links ${link}, the screen library of another unit. "
                 "Reach it through a core interface filled by the composition")
    endif()
  endif()
  string(JOIN "" erreur ${erreur})
  set(${out} "${erreur}" PARENT_SCOPE)
endfunction()
