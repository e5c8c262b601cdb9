# The app's assets folder in the build tree, which every backend reads and
# the install copies: the fonts (and their license) from the folder the build
# setting names, sounds and pictures from the source tree. The copy is a
# script run at build time so a sounds or pictures folder that appears later
# is picked up without a new configure; a folder that does not exist yet is
# skipped.

set(VANTORA_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
  "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf, the app's fonts")
set(VANTORA_FONT_LICENSE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
  "The fonts' license, installed beside them")
set(VANTORA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

set(VANTORA_ASSET_SCRIPT ${CMAKE_BINARY_DIR}/copy_assets.cmake)
file(WRITE ${VANTORA_ASSET_SCRIPT} [=[
file(MAKE_DIRECTORY ${ASSET_DIR}/fonts ${ASSET_DIR}/sounds ${ASSET_DIR}/pictures)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${FONT_DIR}/${font})
    message(FATAL_ERROR "font ${FONT_DIR}/${font} is missing (set VANTORA_FONT_DIR; on Debian the package fonts-dejavu-core)")
  endif()
  file(COPY ${FONT_DIR}/${font} DESTINATION ${ASSET_DIR}/fonts)
endforeach()
# The fonts' license goes with them wherever the assets folder is installed.
if(EXISTS ${FONT_LICENSE})
  file(COPY_FILE ${FONT_LICENSE} ${ASSET_DIR}/fonts/LICENSE-DejaVu ONLY_IF_DIFFERENT)
else()
  message(WARNING "the fonts' license ${FONT_LICENSE} is missing; an install would lack it")
endif()
foreach(folder sounds pictures)
  if(IS_DIRECTORY ${SOURCE_DIR}/assets/${folder})
    file(COPY ${SOURCE_DIR}/assets/${folder}/ DESTINATION ${ASSET_DIR}/${folder})
  endif()
endforeach()
]=])
add_custom_target(vantora_assets
  COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${VANTORA_ASSET_DIR}
          -DFONT_DIR=${VANTORA_FONT_DIR}
          -DFONT_LICENSE=${VANTORA_FONT_LICENSE}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -P ${VANTORA_ASSET_SCRIPT}
  COMMENT "Copying fonts, sounds and pictures into ${VANTORA_ASSET_DIR}")
