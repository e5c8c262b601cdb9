# Lays out the site (cmake -P): the page, the program, the assets (the fonts
# as WOFF2 subsets) and the icons; then the list of pictures and sounds the
# page loads (files.js) and the service worker (service_worker.cmake). The
# page takes its colours from the manifest.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(GLOB icons ${PAGE_DIR}/*.png)
file(GLOB videos ${PAGE_DIR}/keep-awake.*)
file(COPY ${PAGE_DIR}/manifest.webmanifest ${icons} ${videos} DESTINATION ${SITE_DIR})
file(READ ${PAGE_DIR}/manifest.webmanifest manifest)
string(JSON VANTORA_THEME_COLOR GET "${manifest}" theme_color)
string(JSON VANTORA_BACKGROUND_COLOR GET "${manifest}" background_color)
configure_file(${PAGE_DIR}/index.html.in ${SITE_DIR}/index.html @ONLY)
file(COPY ${PROGRAM_DIR}/vantora-web.js ${PROGRAM_DIR}/vantora-web.wasm DESTINATION ${SITE_DIR})
file(COPY_FILE ${ICON} ${SITE_DIR}/icon.svg)
foreach(folder sounds pictures)
  file(COPY ${ASSET_DIR}/${folder} DESTINATION ${SITE_DIR})
endforeach()

# Fonts: each TrueType font of the assets goes to the site as a WOFF2 subset
# with the fonts' license beside it. A subset keeps every character written
# in the app's sources (so every text it can show, and any new one) and
# whole blocks beyond them: Basic Latin, Latin-1 Supplement, Latin
# Extended-A, the rest of Windows-1252, General Punctuation, arrows, the
# minus sign, <= and >=, and the replacement character that a browser shows
# for bytes that are no UTF-8. It keeps the layout features a browser
# applies to horizontal text (kerning, ligatures, marks) and drops the
# hinting, and the tables no canvas reads (MATH, FontForge's FFTM). A
# subset is made again only when its font, the sources or these options
# change; the last one stays in the build tree.
set(font_unicodes U+0020-007E U+00A0-00FF U+0100-017F U+0192 U+02C6 U+02DC
    U+2000-206F U+20AC U+2122 U+2190-2193 U+2212 U+2264-2265 U+FFFD)
set(font_features ccmp locl rlig rclt calt clig curs kern liga mark mkmk rvrn
    frac numr dnom ltra ltrm)
find_program(PYFTSUBSET pyftsubset)
if(NOT PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset is missing: it makes the site's WOFF2 fonts "
                      "(on Debian the packages fonttools and python3-brotli; scripts/deps installs them)")
endif()
get_filename_component(app_dir ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
file(GLOB_RECURSE app_sources ${app_dir}/*.cpp ${app_dir}/*.hpp ${app_dir}/*.js ${app_dir}/*.in)
set(app_texts "")
foreach(source ${app_sources})
  file(READ ${source} text)
  string(APPEND app_texts "${text}")
endforeach()
set(font_cache ${PROGRAM_DIR}/web_fonts)
file(MAKE_DIRECTORY ${SITE_DIR}/fonts)
list(JOIN font_unicodes "," font_unicodes)
list(JOIN font_features "," font_features)
set(subset_options --unicodes=${font_unicodes} --text-file=${font_cache}/texts.txt
    --layout-features=${font_features} --no-hinting --drop-tables+=MATH,FFTM --flavor=woff2)
file(COPY ${ASSET_DIR}/fonts/ DESTINATION ${SITE_DIR}/fonts PATTERN *.ttf EXCLUDE)
file(GLOB ttfs ${ASSET_DIR}/fonts/*.ttf)
foreach(ttf ${ttfs})
  get_filename_component(name ${ttf} NAME_WE)
  file(SHA256 ${ttf} font_hash)
  string(SHA256 key "${font_hash}${PYFTSUBSET}${subset_options}${app_texts}")
  set(woff2 ${font_cache}/${name}.woff2)
  if(EXISTS ${woff2}.key)
    file(READ ${woff2}.key made)
  else()
    set(made "")
  endif()
  if(NOT made STREQUAL key OR NOT EXISTS ${woff2})
    file(WRITE ${font_cache}/texts.txt "${app_texts}")
    execute_process(COMMAND ${PYFTSUBSET} ${ttf} ${subset_options} --output-file=${woff2}
                    RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_VARIABLE said)
    if(failed)
      file(REMOVE ${woff2} ${woff2}.key)
      if(said MATCHES "[Bb]rotli")
        message(FATAL_ERROR "pyftsubset cannot write WOFF2 without Brotli "
                            "(on Debian the package python3-brotli):\n${said}")
      endif()
      message(FATAL_ERROR "pyftsubset could not make ${name}.woff2 from ${ttf}:\n${said}")
    endif()
    file(WRITE ${woff2}.key "${key}")
  endif()
  file(COPY ${woff2} DESTINATION ${SITE_DIR}/fonts)
endforeach()

# Pictures: "<name>.svg" has one frame, "<name>_<k>.svg" is frame k. Each
# goes into the list with its frames and its size (the first frame's width
# and height), so that the app lays out its screens before it has loaded one.
file(GLOB svgs RELATIVE ${SITE_DIR}/pictures ${SITE_DIR}/pictures/*.svg)
list(SORT svgs)
set(names "")
foreach(svg ${svgs})
  string(REGEX REPLACE "(_[0-9]+)?\\.svg$" "" name ${svg})
  list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
# The page loads them in the order of the app's table of pictures (the main
# screen's first), then any others.
file(STRINGS ${PICTURE_TABLE} rows REGEX "^ *\\{\"spr[A-Za-z0-9]+\"")
set(ordered "")
foreach(row ${rows})
  string(REGEX MATCH "spr[A-Za-z0-9]+" name "${row}")
  list(FIND names ${name} at)
  if(at GREATER -1)
    list(APPEND ordered ${name})
    list(REMOVE_AT names ${at})
  endif()
endforeach()
list(APPEND ordered ${names})
set(names ${ordered})
set(pictures "")
foreach(name ${names})
  set(frames "")
  if(EXISTS ${SITE_DIR}/pictures/${name}.svg)
    set(frames "\"pictures/${name}.svg\"")
  else()
    set(k 0)
    while(EXISTS ${SITE_DIR}/pictures/${name}_${k}.svg)
      list(APPEND frames "\"pictures/${name}_${k}.svg\"")
      math(EXPR k "${k} + 1")
    endwhile()
    list(JOIN frames ", " frames)
  endif()
  string(REGEX MATCH "\"pictures/[^\"]+\"" first "${frames}")
  string(REPLACE "\"" "" first "${first}")
  file(READ ${SITE_DIR}/${first} head LIMIT 512)
  if(NOT head MATCHES "<svg[^>]* width=\"([0-9.]+)\"[^>]* height=\"([0-9.]+)\"")
    message(FATAL_ERROR "${first} has no width and height")
  endif()
  list(APPEND pictures
       "{name: \"${name}\", w: ${CMAKE_MATCH_1}, h: ${CMAKE_MATCH_2}, frames: [${frames}]}")
endforeach()
list(JOIN pictures ",\n    " pictures)

file(GLOB oggs RELATIVE ${SITE_DIR}/sounds ${SITE_DIR}/sounds/*.ogg)
list(SORT oggs)
set(sounds "")
foreach(ogg ${oggs})
  string(REGEX REPLACE "\\.ogg$" "" name ${ogg})
  list(APPEND sounds "{name: \"${name}\", file: \"sounds/${ogg}\"}")
endforeach()
list(JOIN sounds ",\n    " sounds)
file(WRITE ${SITE_DIR}/files.js
  "// Written by the build: the pictures and sounds the page loads.\n"
  "self.vantoraFiles = {\n  pictures: [\n    ${pictures}\n  ],\n  sounds: [\n    ${sounds}\n  ]\n};\n")

set(SW_TEMPLATE ${PAGE_DIR}/sw.js.in)
include(${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake)
