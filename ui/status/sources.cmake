target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../resources/leds.qrc
    ${CMAKE_CURRENT_LIST_DIR}/canvas_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flood_fill.cpp
    ${CMAKE_CURRENT_LIST_DIR}/led.cpp
    ${CMAKE_CURRENT_LIST_DIR}/led_pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/status_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/status_frame_display.cpp
)
