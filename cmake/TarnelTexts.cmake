# The game keeps its texts as Shift-JIS (CP932) bytes, because several formats fix their byte
# lengths. The sources stay UTF-8; every unit whose name ends in "_texts.cpp" is compiled from a
# copy in which the build tool textconv has rewritten the literals' non-ASCII characters as
# Shift-JIS octal escapes. Only those units hold Japanese literals meant for the game.
# The build tools (textconv, and storytext below): never instrumented, whatever the build kind.
foreach(tool textconv storytext)
  if(NOT TARGET ${tool})
    add_executable(${tool} ${CMAKE_CURRENT_LIST_DIR}/${tool}.cpp)
    target_compile_options(${tool} PRIVATE -fno-sanitize=all)
    target_link_options(${tool} PRIVATE -fno-sanitize=all)
  endif()
endforeach()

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

# The story's texts: one readable UTF-8 file per chapter and one for the staff roll's credits
# (scenes/story/), turned by the build tool storytext into the fixed 50-byte Shift-JIS records the
# story scene shows. The build stops, naming the file and line, when a line does not fit its
# record.

function(tarnel_story_texts target)
  set(dir ${CMAKE_SOURCE_DIR}/scenes/story)
  set(inputs ${dir}/chapter0.txt ${dir}/chapter1.txt ${dir}/chapter2.txt ${dir}/chapter3.txt ${dir}/chapter4.txt
    ${dir}/credits.txt)
  set(out ${CMAKE_BINARY_DIR}/generated/story_records.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND storytext ${out} ${inputs}
    DEPENDS storytext ${inputs}
    COMMENT "Shift-JIS records of the story's texts")
  target_sources(${target} PRIVATE ${out})
endfunction()
