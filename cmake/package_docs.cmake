# The package's documents, made at build time: the manual page from the
# program's own --help (help2man; the name and version in its header are the
# command's and the project's, where --version says the app's full name),
# and the changelog compressed as Debian wants it; both installed with the
# copyright file.
set(VANTORA_DOC_DESTINATION share/doc/vantora-workout-timer)
set(docs_dir ${PROJECT_BINARY_DIR}/packaging)

add_custom_command(
  OUTPUT ${docs_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${VANTORA_CHANGELOG} ${docs_dir}/changelog
  COMMAND gzip -9nf ${docs_dir}/changelog
  DEPENDS ${VANTORA_CHANGELOG}
  COMMENT "Compressing the changelog"
  VERBATIM)
set(docs ${docs_dir}/changelog.gz)

find_program(VANTORA_HELP2MAN help2man)
if(VANTORA_HELP2MAN)
  set(man ${docs_dir}/vantora-workout-timer.1)
  add_custom_command(
    OUTPUT ${man}.gz
    COMMAND ${VANTORA_HELP2MAN} --no-info --section=1
            "--name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}"
            "--version-string=vantora-workout-timer (Vantora Workout Timer) ${PROJECT_VERSION}"
            --output=${man}
            $<TARGET_FILE:vantora-workout-timer>
    COMMAND gzip -9nf ${man}
    DEPENDS vantora-workout-timer
    COMMENT "Making the manual page from vantora-workout-timer --help"
    VERBATIM)
  list(APPEND docs ${man}.gz)
  install(FILES ${man}.gz DESTINATION share/man/man1)
else()
  message(WARNING "help2man not found: the install and the package have no manual page "
                  "(on Debian the package help2man; scripts/deps installs it)")
endif()
add_custom_target(vantora_package_docs ALL DEPENDS ${docs})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${docs_dir}/changelog.gz
        DESTINATION ${VANTORA_DOC_DESTINATION})
