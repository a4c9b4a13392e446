# The game keeps its texts as Shift-JIS (CP932) bytes, because several formats fix their byte
# lengths. The sources stay UTF-8; every unit whose name ends in "_texts.cpp" is compiled from a
# copy in which the build tool textconv has rewritten the literals' non-ASCII characters as
# Shift-JIS octal escapes. Only those units hold Japanese literals meant for the game.
if(NOT TARGET textconv)
  add_executable(textconv ${CMAKE_CURRENT_LIST_DIR}/textconv.cpp)
  # A build tool: never instrumented, whatever the build kind.
  target_compile_options(textconv PRIVATE -fno-sanitize=all)
  target_link_options(textconv PRIVATE -fno-sanitize=all)
endif()

function(tarnel_texts target)
  get_target_property(sources ${target} SOURCES)
  set(kept)
  foreach(src IN LISTS sources)
    if(src MATCHES "_texts\\.cpp$")
      get_filename_component(abs ${src} ABSOLUTE)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
      set(out ${CMAKE_BINARY_DIR}/sjis/${rel})
      get_filename_component(outdir ${out} DIRECTORY)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        COMMAND textconv ${abs} ${out}
        DEPENDS textconv ${abs}
        COMMENT "Shift-JIS texts of ${rel}")
      list(APPEND kept ${out})
    else()
      list(APPEND kept ${src})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()
