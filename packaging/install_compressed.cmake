# Files that the package installs compressed, as Debian's policy wants for
# man pages and changelogs: gzip -9n (best compression, no name or time
# stamp, so that two builds give the same bytes), done when the project is
# built. Any folder may call these after the top-level CMakeLists.txt has
# included this file.
include(GNUInstallDirs)

# install_compressed(SOURCE DESTINATION [RENAME NAME]): installs SOURCE
# (relative to the calling folder) gzipped as DESTINATION/NAME.gz, NAME being
# the source's file name unless RENAME gives another.
function(install_compressed source destination)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "RENAME" "")
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(name ${source} NAME)
  if(arg_RENAME)
    set(name ${arg_RENAME})
  endif()
  # One folder per destination: pages of one name in two languages.
  set(work ${CMAKE_CURRENT_BINARY_DIR}/compressed/${destination})
  add_custom_command(OUTPUT ${work}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${work}/${name}
    COMMAND gzip -9nf ${work}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "compressed_${destination}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${work}/${name}.gz)
  install(FILES ${work}/${name}.gz DESTINATION ${destination})
endfunction()

# install_man_page(PAGE [LANGUAGE CODE]): installs the man page PAGE, such as
# morvik.1, compressed into the man directory of its section: the English
# one, or with LANGUAGE (es) that language's, where man finds it for users
# of that language.
function(install_man_page page)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LANGUAGE" "")
  get_filename_component(extension ${page} LAST_EXT)
  string(SUBSTRING "${extension}" 1 1 section)
  set(directory ${CMAKE_INSTALL_MANDIR})
  if(arg_LANGUAGE)
    string(APPEND directory /${arg_LANGUAGE})
  endif()
  install_compressed(${page} ${directory}/man${section})
endfunction()
