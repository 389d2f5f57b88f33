# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's files that name others: index.html with the program's
# size in bytes (for its progress bar), its version, and the version of its
# files (a hash of them, in their addresses: ?v=); the manifest; and, where
# the page works offline, the service worker, which keeps that version.
# LANGUAGES are the languages beside German, each with a manifest of its own
# (manifests.py), which the worker keeps too.
#   cmake -DSITE=… -DSOURCE=web/ -DVERSION=… -DOFFLINE=ON|OFF -DLANGUAGES=en;uk;… -P fill-page.cmake
file(SIZE ${SITE}/quendrix.wasm WASM_BYTES)
set(hashes "")
foreach(file quendrix.wasm quendrix.js page.js page.css DejaVuSans.ttf quendrix.svg quendrix-192.png quendrix-512.png)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
endforeach()
foreach(template index.html.in manifest.webmanifest.in sw.js.in)
  file(SHA256 ${SOURCE}/${template} hash)
  string(APPEND hashes "${hash} ${template}\n")
endforeach()
string(SHA256 ASSETS "${hashes}")
string(SUBSTRING ${ASSETS} 0 16 ASSETS)
if(OFFLINE)
  set(OFFLINE on)
  set(QUENDRIX_WEB_VERSION ${ASSETS})
  set(QUENDRIX_WEB_MANIFESTS "")
  foreach(language ${LANGUAGES})
    string(APPEND QUENDRIX_WEB_MANIFESTS ", 'manifest-${language}.webmanifest'")
  endforeach()
  configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
else()
  set(OFFLINE off)
  file(REMOVE ${SITE}/sw.js)
endif()
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
