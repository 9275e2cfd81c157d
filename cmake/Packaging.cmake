# What a Linux desktop needs beside the two programs (manual pages, shell
# completion, AppStream data) and the Debian package made of all of it:
#   cmake --build --preset default && (cd build/default && cpack -G DEB)
# gives build/default/korvex_<version>_<arch>.deb.

# The newest entry of the metainfo's release list; bump with project(VERSION).
set(KORVEX_RELEASE_DATE "2026-12-15")
set(KORVEX_APPSTREAM_ID "org.korvex.configurator")
# Where the project lives on the web: the metainfo's home page and the base of
# its screenshot addresses (docs/ of the source tree). Set both for a release.
set(KORVEX_HOMEPAGE "https://korvex.invalid" CACHE STRING "The project's home page")
set(KORVEX_SCREENSHOT_BASE "${KORVEX_HOMEPAGE}/docs" CACHE STRING "Web address of the source tree's docs/ folder")
set(KORVEX_PACKAGE_MAINTAINER "Korvex maintainers <maintainers@korvex.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# Manual pages, compressed as Debian policy asks.
set(_man_out ${CMAKE_BINARY_DIR}/man)
set(_man_pages)
foreach(page korvex.1 korvexctl.1)
  add_custom_command(
    OUTPUT ${_man_out}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_man_out}
    COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/data/man/${page}' > '${_man_out}/${page}.gz'"
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}
    VERBATIM)
  list(APPEND _man_pages ${_man_out}/${page}.gz)
endforeach()
add_custom_target(korvex_man ALL DEPENDS ${_man_pages})
install(FILES ${_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence terms (machine-readable, as Debian reads them) and the changelog,
# where Debian keeps them: /usr/share/doc/korvex/{copyright,changelog.gz}.
set(_doc_out ${CMAKE_BINARY_DIR}/doc)
add_custom_command(
  OUTPUT ${_doc_out}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc_out}
  COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/data/debian/changelog' > '${_doc_out}/changelog.gz'"
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
  VERBATIM)
add_custom_target(korvex_changelog ALL DEPENDS ${_doc_out}/changelog.gz)
install(FILES data/debian/copyright ${_doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvex)

# Shell completion for korvexctl, where each shell looks for packaged ones.
install(FILES data/completion/korvexctl.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME korvexctl)
install(FILES data/completion/_korvexctl DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES data/completion/korvexctl.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

# AppStream: what software centres show, and the keyboard's modalias so they
# offer the program when it is plugged in.
configure_file(data/korvex.metainfo.xml.in ${CMAKE_BINARY_DIR}/${KORVEX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${KORVEX_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "korvex")
set(CPACK_PACKAGE_VENDOR "Korvex configurator developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator for the Korvex USB gaming keyboard")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVEX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_PACKAGE_DESCRIPTION
    "Sets the keyboard's key assignments, macros, per-key lighting, game mode,\n\
Win lock, response time, report rate and profiles (USB 04d9:a125). Includes\n\
the Qt window, the korvexctl command-line tool, a virtual keyboard for\n\
trying it without the hardware, and a udev rule that lets the user at the\n\
seat use the keyboard without root.")
# Depends from the libraries the binaries link, plus Qt's Wayland platform
# plugin, which nothing links but the window needs to run natively on a
# Wayland desktop (GNOME, Plasma, sway) instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
# Qt's own translations give its dialogs' buttons the window's language; the
# Chinese, Japanese and Korean translations need a font with their letters,
# which a desktop without one (a minimal install) would draw as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "xdg-utils, fonts-liberation, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/data/debian/postinst
    ${PROJECT_SOURCE_DIR}/data/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
