# SPDX-License-Identifier: GPL-3.0-or-later
# tagweiser.exe: the window and the command line in one GUI program, with the program
# icon as its resource, and the DLLs it needs copied beside it (there is no windeployqt
# for a cross build).  Included from app/.

# The icon is drawn by the host's icon exporter on a cross build (a Linux build of this
# project), or by one built here otherwise.
set(TAGWEISER_ICON_EXPORT "" CACHE FILEPATH "icon_export of a host build, to draw the Windows icon")
set(ico ${CMAKE_CURRENT_BINARY_DIR}/tagweiser.ico)
if(TAGWEISER_ICON_EXPORT)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TAGWEISER_ICON_EXPORT} ${ico} 16 32 48 256
    DEPENDS ${TAGWEISER_ICON_EXPORT}
    COMMENT "Drawing the Windows icon")
elseif(TARGET icon_export)
  add_custom_command(OUTPUT ${ico}
    COMMAND icon_export ${ico} 16 32 48 256
    DEPENDS icon_export
    COMMENT "Drawing the Windows icon")
else()
  message(FATAL_ERROR "A cross build needs TAGWEISER_ICON_EXPORT (build/tools/icon_export of a Linux build)")
endif()
file(TO_CMAKE_PATH "${ico}" ico_path)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tagweiser.manifest.in
               ${CMAKE_CURRENT_BINARY_DIR}/tagweiser.manifest @ONLY)
set(manifest_path ${CMAKE_CURRENT_BINARY_DIR}/tagweiser.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tagweiser.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/tagweiser.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tagweiser.rc PROPERTIES
  OBJECT_DEPENDS "${ico};${manifest_path}")

add_executable(tagweiser WIN32 window_main.cpp window_start.cpp pdf_start.cpp qt_notes.cpp instance_join.cpp stored_choices.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/tagweiser.rc)
target_link_libraries(tagweiser PRIVATE tagweiser_cli tagweiser_ui tagweiser_setting_text tagweiser_version)
tagweiser_target(tagweiser WINDOW)
set_target_properties(tagweiser PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

# The DLLs: Qt's, its platform and style plugins, and the compiler's run-time.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
set(qt_dlls ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
  ${qt_bin}/Qt6PrintSupport.dll)  # for the print module, loaded at the first «Drucken…»
set(platform_plugin ${qt_prefix}/plugins/platforms/qwindows.dll)
set(style_plugin ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll)
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${dll} not found")
  endif()
  list(APPEND runtime_dlls ${found})
endforeach()
# The offscreen platform is for the tests only; it is not installed.
add_custom_command(TARGET tagweiser POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/app/platforms ${CMAKE_BINARY_DIR}/app/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${runtime_dlls} ${CMAKE_BINARY_DIR}/app
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugin}
          ${qt_prefix}/plugins/platforms/qoffscreen.dll ${CMAKE_BINARY_DIR}/app/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style_plugin} ${CMAKE_BINARY_DIR}/app/styles
  VERBATIM)

install(TARGETS tagweiser RUNTIME DESTINATION .)
install(TARGETS tagweiser-print LIBRARY DESTINATION .)
install(FILES ${qt_dlls} ${runtime_dlls} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/schulferien-de.csv DESTINATION .)
install(FILES ${platform_plugin} DESTINATION platforms)
install(FILES ${style_plugin} DESTINATION styles)
