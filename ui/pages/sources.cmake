target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/inputs_expansion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputs_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputs_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/last_link_master.h
    ${CMAKE_CURRENT_LIST_DIR}/adaptation_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clicked_row.cpp
    ${CMAKE_CURRENT_LIST_DIR}/peripherals_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/phone_book_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vocabulary_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_context.h
    ${CMAKE_CURRENT_LIST_DIR}/association_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/association_lists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/association_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/outputs_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/programs_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/users_page.cpp
)
