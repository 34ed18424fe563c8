target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../resources/leds.qrc
    ${CMAKE_CURRENT_LIST_DIR}/flood_fill.cpp
    ${CMAKE_CURRENT_LIST_DIR}/led.cpp
    ${CMAKE_CURRENT_LIST_DIR}/led_pictures.cpp
)
