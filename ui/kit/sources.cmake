target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/date_time_cells.cpp
    ${CMAKE_CURRENT_LIST_DIR}/date_time_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_grids.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plain_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_highlight.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_bounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_components.cpp
)
