# The program's installation and its Debian package (make deb).
include(GNUInstallDirs)
install(TARGETS tagweiser RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tagweiser-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
install(TARGETS tagweiser-print LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
if(TARGET tagweiser-clipboard)
  install(TARGETS tagweiser-clipboard RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tagweiser)
set(CPACK_PACKAGE_VENDOR "K. Brennholt")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "month calendar with week numbers and German holidays")
set(CPACK_PACKAGE_DESCRIPTION "Tagweiser is a small German desktop calendar. Its one window shows the
month as a grid, the ISO week number, the selected date in the long date
format of the locale and the church feast or German holiday on that day.
It copies dates in a pattern of the user's choice, waits in the
notification area while minimised and exports the holidays as iCalendar.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "K. Brennholt <tagweiser@brennholt.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# wl-clipboard keeps copied text after the program ends in Wayland sessions;
# qt6-wayland is the Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, fonts-liberation2, qt6-wayland, wl-clipboard")
include(CPack)
