# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: the folder a school machine needs to run the program without
# installing anything (the program, exactly the DLLs and plugins it loads, Qt's
# German texts), packed as a zip and as an NSIS installer that installs for
# the current user or, with administrator rights, for all users.
# qtbase 6.4 has no windeployqt; tools/windows checks the DLL list below
# against what the files really import.

set(QT_DLLS $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
install(FILES ${QT_DLLS} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# What is in the folder, and the notices that go with each: written into
# licenses/README.txt, which tools/release checks against the folder.
set(notices_readme "Quendrix für Windows: was in diesem Ordner liegt, und unter welchen Lizenzen.\n\n")
string(APPEND notices_readme "quendrix.exe: Quendrix, GPL-3.0-or-later (Quendrix-GPL-3.0-or-later.txt).\n")
string(APPEND notices_readme "fonts/DejaVuSans.ttf, fonts/DejaVuSans-Bold.ttf: DejaVu Sans, the Bitstream Vera licence (DejaVuSans.txt).\n")
# Qt's own texts (a text box's menu) in each language the window speaks but
# English, Qt's own: Debian's catalogues of the same Qt.
set(qt_catalogues)
foreach(language de ${QUENDRIX_TRANSLATIONS})
  if(NOT language STREQUAL "en")
    list(APPEND qt_catalogues qtbase_${language}.qm)
  endif()
endforeach()
list(TRANSFORM qt_catalogues PREPEND "translations/" OUTPUT_VARIABLE qt_catalogue_paths)
list(JOIN qt_catalogue_paths ", " qt_catalogue_paths)
string(APPEND notices_readme "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll, "
                             "styles/qwindowsvistastyle.dll, ${qt_catalogue_paths}: Qt ${Qt6_VERSION}, "
                             "LGPL-3.0 (Qt-LGPL-3.0.txt, Qt-LGPL-3.0-builds-on-GPL-3.0.txt), with the parts of "
                             "other projects built into it (Qt-third-party.txt, Qt-third-party/).\n")

# The notices of Qt's build: which parts of other projects it has in it, each
# with its licence, as tools/qt-notices listed them from that build.
get_filename_component(qt_notices ${Qt6_DIR}/../../../notices ABSOLUTE)
if(NOT EXISTS ${qt_notices}/third-party.json)
  message(FATAL_ERROR "Qt's build has no notices in ${qt_notices} (tools/windows-qt writes them)")
endif()
install(FILES ${qt_notices}/third-party.txt DESTINATION licenses RENAME Qt-third-party.txt)
install(FILES ${qt_notices}/third-party.json DESTINATION licenses RENAME Qt-third-party.json)
install(DIRECTORY ${qt_notices}/licenses/ DESTINATION licenses/Qt-third-party)

# MinGW's own runtime, where the compiler keeps it, each with the copyright
# file of the Debian package it comes from.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "the compiler does not know where ${dll} is")
  endif()
  install(FILES ${path} DESTINATION .)
  file(REAL_PATH ${path} real)
  execute_process(COMMAND dpkg-query -S ${real} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE unknown)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  if(unknown OR NOT EXISTS /usr/share/doc/${owner}/copyright)
    message(FATAL_ERROR "no Debian package's copyright file for ${dll} (${real})")
  endif()
  install(FILES /usr/share/doc/${owner}/copyright DESTINATION licenses RENAME ${owner}-copyright.txt)
  string(APPEND notices_readme "${dll}: MinGW-w64's runtime as Debian builds it (${owner}-copyright.txt).\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/deploy/licenses-README.txt "${notices_readme}")
install(FILES ${CMAKE_BINARY_DIR}/deploy/licenses-README.txt DESTINATION licenses RENAME README.txt)

# The face for the letters of a language the design's faces lack (Arabic),
# Debian's DejaVu Sans, with its licence.
install(FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
        DESTINATION fonts)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licenses RENAME DejaVuSans.txt)

# Qt's own texts, from the build machine's Qt of the same version.
foreach(catalogue ${qt_catalogues})
  find_file(QT_CATALOGUE_${catalogue} ${catalogue} PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(QT_CATALOGUE_${catalogue})
    install(FILES ${QT_CATALOGUE_${catalogue}} DESTINATION translations)
  else()
    message(WARNING "${catalogue} not found (Debian: qt6-translations-l10n); Qt's texts will be English there")
  endif()
endforeach()
# Written apart from the build tree's programs, which must not read it.
# The copied DLLs come with their symbols (libstdc++ alone is 23 MB); the
# folder gets them stripped, as the program itself is.
install(CODE "
  file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(binary \${binaries})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")
# The licences: Quendrix's own (GPL-3.0-or-later), and the LGPL-3.0 under
# which the Qt DLLs beside it are used, with the GPL-3.0 text it builds on.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licenses RENAME Quendrix-GPL-3.0-or-later.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME Qt-LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME Qt-LGPL-3.0-builds-on-GPL-3.0.txt)
file(WRITE ${CMAKE_BINARY_DIR}/deploy/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/deploy/qt.conf DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME quendrix)
set(CPACK_PACKAGE_VENDOR "Quendrix-Entwickler")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quendrix)
set(CPACK_PACKAGE_EXECUTABLES quendrix Quendrix) # the Start-menu entry
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/packaging-windows-names.cmake)

# The installer shows the licence before it installs.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_NSIS_PACKAGE_NAME Quendrix)
set(CPACK_NSIS_DISPLAY_NAME Quendrix)
set(CPACK_NSIS_INSTALLED_ICON_NAME quendrix.exe)
if(QUENDRIX_ICO)
  set(CPACK_NSIS_MUI_ICON ${QUENDRIX_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${QUENDRIX_ICO})
endif()
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# CMake's NSIS template asks for administrator rights always; teachers often
# have none. The same template, with NSIS's MultiUser instead: for the
# current user without rights, or for all users with them.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
# MultiUser's command line (/CurrentUser, /AllUsers) brings NSIS's own StrStr.
string(REPLACE "StrStr" "CPackStrStr" template "${template}")
function(replace_once what with)
  string(FIND "${template}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "CMake's NSIS template has changed; not found: ${what}")
  endif()
  string(REPLACE "${what}" "${with}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()
replace_once("  RequestExecutionLevel admin\n" "\
  !define MULTIUSER_EXECUTIONLEVEL Highest
  !define MULTIUSER_MUI
  !define MULTIUSER_INSTALLMODE_COMMANDLINE
  !define MULTIUSER_USE_PROGRAMFILES64
  !define MULTIUSER_INSTALLMODE_INSTDIR \"@CPACK_PACKAGE_INSTALL_DIRECTORY@\"
  ; Where the template notes the folder it installed into: the uninstaller
  ; finds the install mode (and so the Start menu) again by it.
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME \"\"
  !define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  !define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME \"\"
  !include MultiUser.nsh
")
replace_once("  !insertmacro MUI_PAGE_DIRECTORY\n" "  !insertmacro MULTIUSER_PAGE_INSTALLMODE\n  !insertmacro MUI_PAGE_DIRECTORY\n")
replace_once("Function un.onInit\n" "Function un.onInit\n  !insertmacro MULTIUSER_UNINIT\n  Return\n")
# In .onInit, the old choice by account type gives way to MultiUser's.
string(FIND "${template}" "  StrCpy $SV_ALLUSERS \"JustMe\"" from)
string(FIND "${template}" "  StrCmp \"@CPACK_NSIS_MODIFY_PATH@\" \"ON\" 0 noOptionsPage" to)
if(from EQUAL -1 OR to EQUAL -1 OR to LESS from)
  message(FATAL_ERROR "CMake's NSIS template has changed around .onInit")
endif()
string(SUBSTRING "${template}" 0 ${from} head)
string(SUBSTRING "${template}" ${to} -1 tail)
set(template "${head}  !insertmacro MULTIUSER_INIT\n\n${tail}")
# A 64-bit installer for a 64-bit program; it also runs where Wine has no
# 32-bit side. After the template's first line, which begins with a BOM.
replace_once("; CPack install script designed for a nmake build\n"
             "; CPack install script designed for a nmake build\nTarget amd64-unicode\n")
# The installer keeps no file's time (each takes the moment it is installed),
# so two builds from one commit make the same bytes: a kept time is that of
# the build (the page of options CPack writes anew each time among them).
replace_once("  SetCompressor @CPACK_NSIS_COMPRESSOR@\n" "  SetCompressor @CPACK_NSIS_COMPRESSOR@\n  SetDateSave off\n")
file(WRITE ${CMAKE_BINARY_DIR}/nsis-template/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis-template)

# The MSI's source (tools/windows-msi builds it with wixl). Its upgrade code
# is fixed for good, and so are the codes of its two own components; the
# product code comes from it and the version: the same for the same version
# on any machine, another for every other version.
set(QUENDRIX_MSI_UPGRADE_CODE 36343A43-63F2-4A12-9177-C0D08BBE6DBC)
string(UUID QUENDRIX_MSI_PRODUCT_CODE NAMESPACE ${QUENDRIX_MSI_UPGRADE_CODE} NAME "product ${PROJECT_VERSION}"
       TYPE SHA1 UPPER)
foreach(component PROGRAM MENU)
  string(UUID QUENDRIX_MSI_${component}_COMPONENT NAMESPACE ${QUENDRIX_MSI_UPGRADE_CODE} NAME "${component}"
         TYPE SHA1 UPPER)
endforeach()
# The languages the shortcut may start the window in (LANGUAGE=CODE), as an
# MSI condition; any other value stops the installation with their list.
set(QUENDRIX_MSI_LANGUAGES "LANGUAGE=\"de\"")
set(QUENDRIX_MSI_LANGUAGE_LIST "de")
foreach(language ${QUENDRIX_TRANSLATIONS})
  string(APPEND QUENDRIX_MSI_LANGUAGES " OR LANGUAGE=\"${language}\"")
  string(APPEND QUENDRIX_MSI_LANGUAGE_LIST ", ${language}")
endforeach()
string(REPLACE "\"" "&quot;" QUENDRIX_MSI_LANGUAGES "${QUENDRIX_MSI_LANGUAGES}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/packaging-windows.wxs.in ${CMAKE_BINARY_DIR}/quendrix.wxs @ONLY)

include(CPack)
