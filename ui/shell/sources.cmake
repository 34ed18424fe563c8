target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/link_boxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/paint_in_reply_wait.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_start.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_windows.cpp
)
