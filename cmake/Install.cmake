# Install layout, desktop integration and the Debian package.
#   bin/kerbwatch                                   the game (finds share/kerbwatch beside it)
#   share/kerbwatch/                                 the content (assets/)
#   share/applications/org.kerbwatch.Kerbwatch.desktop, share/metainfo/...metainfo.xml
#   share/icons/hicolor/NxN/apps/kerbwatch.png       drawn by the same code as the window's icon
#   share/man/man6/kerbwatch.6                       made from --help
include(GNUInstallDirs)

if(TARGET kerbwatch)
  install(TARGETS kerbwatch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kerbwatch)

  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kerbwatch.6
    COMMAND ${CMAKE_COMMAND} -DKERBWATCH=$<TARGET_FILE:kerbwatch> -DOUT=${CMAKE_BINARY_DIR}/kerbwatch.6
      -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS kerbwatch ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Man page from kerbwatch --help")
  add_custom_target(kerbwatch_man ALL DEPENDS ${CMAKE_BINARY_DIR}/kerbwatch.6)
  install(FILES ${CMAKE_BINARY_DIR}/kerbwatch.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.kerbwatch.Kerbwatch.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.kerbwatch.Kerbwatch.metainfo.xml
               ${CMAKE_BINARY_DIR}/org.kerbwatch.Kerbwatch.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.kerbwatch.Kerbwatch.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu icons, at the sizes desktops ask for.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(stb QUIET IMPORTED_TARGET stb)
endif()
if(TARGET PkgConfig::stb)
  set(kw_icon_sizes 16 24 32 48 64 128 256)
  add_executable(kerbwatch-icons ${CMAKE_SOURCE_DIR}/tools/icon/WriteIcons.cpp
                                 ${CMAKE_SOURCE_DIR}/desktop/icon/AppIcon.cpp)
  target_link_libraries(kerbwatch-icons PRIVATE kw_whole_tree PkgConfig::stb)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/256x256/apps/kerbwatch.png
    COMMAND kerbwatch-icons ${CMAKE_BINARY_DIR}/icons ${kw_icon_sizes}
    DEPENDS kerbwatch-icons COMMENT "Menu icons")
  add_custom_target(kerbwatch_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/256x256/apps/kerbwatch.png)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

# cpack -G DEB: a Debian package whose dependencies are the libraries the binary links.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kerbwatch")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A light police game: patrol, stop-and-search, speed traps, story")
set(CPACK_PACKAGE_CONTACT "Kerbwatch developers <dev@kerbwatch.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installed tree and the package start from another folder and read their own content.
if(TARGET kerbwatch)
  add_test(NAME Install.TreeAndPackageStartWithTheirOwnContent
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Install.TreeAndPackageStartWithTheirOwnContent PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0" RUN_SERIAL FALSE TIMEOUT 600)
endif()
