target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/column_titles_proxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fit_grid_columns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_columns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_style.cpp
)
