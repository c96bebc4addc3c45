# SPDX-License-Identifier: GPL-3.0-or-later
# Where the program's parts are installed (make install, and the Debian package built
# by debian/rules): the front in bin, the window, the print module and the clipboard
# helper in libexec/tagweiser, the school holidays' table in share/tagweiser.
include(GNUInstallDirs)
install(TARGETS tagweiser RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tagweiser-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
install(TARGETS tagweiser-print LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
# The school holidays' table (ODbL 1.0, named in debian/copyright).
install(FILES ${PROJECT_SOURCE_DIR}/data/schulferien-de.csv DESTINATION ${CMAKE_INSTALL_DATADIR}/tagweiser)
if(TARGET tagweiser-clipboard)
  install(TARGETS tagweiser-clipboard RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagweiser)
endif()
