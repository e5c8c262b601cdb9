# Writes the AppStream component of the app (included by install.cmake, or
# run as `cmake -DPACKAGE_ID=… -DWEBSITE_HOST=… -DOUTPUT=… -P` by the
# package's check): its id, releases (packaging/changelog), licence (the
# first one packaging/copyright names) and, for a build with a website, the
# homepage and the screenshots of docs/screenshots, which the website serves
# under /screenshots/.
block()
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${source_dir}/cmake/release.cmake)
# Every screenshot, the first the default, with its caption.
set(screenshots
  "main|The main screen: the round and rest timers, the workout and its settings"
  "workouts|Choosing one of the 24 workouts"
  "settings|The round cues, each with its sound and time")

file(STRINGS ${source_dir}/packaging/copyright licence REGEX "^License: " LIMIT_COUNT 1)
string(REGEX REPLACE "^License: *" "" VANTORA_PROJECT_LICENSE "${licence}")

set(VANTORA_METAINFO_WEB "")
if(NOT "${WEBSITE_HOST}" STREQUAL "")
  set(site "https://${WEBSITE_HOST}")
  string(APPEND VANTORA_METAINFO_WEB "\n  <url type=\"homepage\">${site}/</url>\n  <screenshots>")
  set(type " type=\"default\"")
  foreach(shot IN LISTS screenshots)
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 caption)
    if(NOT EXISTS ${source_dir}/docs/screenshots/${name}.png)
      message(FATAL_ERROR "docs/screenshots/${name}.png is missing (tools/make_screenshots.sh)")
    endif()
    string(APPEND VANTORA_METAINFO_WEB
           "\n    <screenshot${type}>\n      <caption>${caption}</caption>"
           "\n      <image>${site}/screenshots/${name}.png</image>\n    </screenshot>")
    set(type "")
  endforeach()
  string(APPEND VANTORA_METAINFO_WEB "\n  </screenshots>")
endif()
set(VANTORA_PACKAGE_ID ${PACKAGE_ID})
configure_file(${source_dir}/packaging/workout-timer.metainfo.xml.in ${OUTPUT} @ONLY)
endblock()
