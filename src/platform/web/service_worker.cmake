# Writes the service worker of the site in SITE_DIR (sw.js, from SW_TEMPLATE):
# it caches every file of the site, and its cache is named by VERSION and a
# hash of every file and of the worker's template, so that a build that
# changes any of them fills a new cache and removes the old one. site.cmake
# includes it; run alone it names the cache of a site changed in place:
#   cmake -DSITE_DIR=… -DSW_TEMPLATE=…/sw.js.in -DVERSION=… -P service_worker.cmake
file(GLOB_RECURSE all RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM all sw.js)
list(SORT all)
file(SHA256 ${SW_TEMPLATE} hashes)
# "./" is the page itself.
set(cached "\"./\"")
foreach(f ${all})
  file(SHA256 ${SITE_DIR}/${f} h)
  string(APPEND hashes "${h}${f}")
  string(APPEND cached ",\n  \"${f}\"")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 build)
set(VANTORA_CACHE "vantora-${VERSION}-${build}")
set(VANTORA_CACHED_FILES "${cached}")
configure_file(${SW_TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
