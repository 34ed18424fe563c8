target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/catalogue_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/first_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_shaping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_images.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registry_window_layout.cpp
)
