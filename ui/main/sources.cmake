target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/event_log_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_log_filter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/link_icon_animation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_actions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_images.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_tab_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pane_sharing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tool_bar_hints.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_texts.cpp
)
