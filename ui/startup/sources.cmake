target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/centre_on_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jpeg_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/login_password.cpp
    ${CMAKE_CURRENT_LIST_DIR}/login_settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/login_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pbkdf2_sha256.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_icon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_prompts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trace_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/type_central.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wait_window.cpp
)
