# Steps of the clock's install, run by cmake --install. CMAKE_INSTALL_PREFIX
# is the prefix given there, which may differ from the configured one; the
# ORVALEN_* variables come from packaging/CMakeLists.txt.
cmake_policy(VERSION 3.25)

# The folders the installs made, for the uninstall, one a line.
set(ORVALEN_FOLDERS_RECORD "${ORVALEN_BUILD_DIR}/install_folders.txt")

# Records every folder among `base`/`relative`... and their parents that is
# not there yet, as the manifests name files: without DESTDIR. The record
# gathers them until an uninstall, which removes those left empty.
function(orvalen_note_made_folders base)
  foreach(relative IN LISTS ARGN)
    set(folder "${base}/${relative}")
    cmake_path(NORMAL_PATH folder)
    while(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      cmake_path(GET folder PARENT_PATH parent)
      if(parent STREQUAL folder)
        break()
      endif()
      list(APPEND made "${folder}")
      set(folder "${parent}")
    endwhile()
  endforeach()
  if(made)
    list(REMOVE_DUPLICATES made)
    list(JOIN made "\n" lines)
    file(APPEND "${ORVALEN_FOLDERS_RECORD}" "${lines}\n")
  endif()
endfunction()

# The desktop entry, naming the installed program by its absolute path, into `folder`.
function(orvalen_install_entry folder)
  set(exec "${CMAKE_INSTALL_PREFIX}/${ORVALEN_LINK}")
  # Escaped and quoted as the Exec key wants.
  string(REPLACE "%" "%%" exec "${exec}")
  if(exec MATCHES "[ \t\"'\\\\<>~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  string(REPLACE "\\" "\\\\" ORVALEN_EXEC "${exec}")
  configure_file("${ORVALEN_ENTRY_TEMPLATE}" "${ORVALEN_ENTRY}" @ONLY)
  file(INSTALL "${ORVALEN_ENTRY}" DESTINATION "${folder}")
  # file(INSTALL) records into this scope; the manifest is written from the caller's.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# Start at login: the same entry in the XDG autostart folder of the user who installs.
function(orvalen_install_autostart)
  if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ORVALEN_LINK}")
    message(FATAL_ERROR "Start at login starts the installed clock, and there is none at ${CMAKE_INSTALL_PREFIX}/${ORVALEN_LINK}. Install it first:
  cmake --install ${ORVALEN_BUILD_DIR}")
  endif()
  set(config "$ENV{XDG_CONFIG_HOME}")
  # Unset, empty or relative, it does not count.
  if(NOT IS_ABSOLUTE "${config}")
    set(config "$ENV{HOME}/.config")
  endif()
  orvalen_note_made_folders("${config}" autostart)
  orvalen_install_entry("${config}/autostart")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# Icon themes that keep a cache read new icons only once it is refreshed.
# Only a cache that is there already: a new one would hide the icons that
# later installs add without refreshing it. Never fails: the icons are there
# either way.
function(orvalen_refresh_icon_cache prefix)
  # A staged install is for another system, whose caches are its own.
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  set(theme "${prefix}/share/icons/hicolor")
  find_program(update_icons gtk-update-icon-cache)
  if(update_icons AND EXISTS "${theme}/icon-theme.cache")
    execute_process(COMMAND "${update_icons}" -q -t -f "${theme}")
  endif()
endfunction()
