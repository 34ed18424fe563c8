target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dhcp_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_mask.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_binding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_check_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_combo_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_line_edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_memo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_radio_group.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_spin_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/typing_limit.cpp
)
