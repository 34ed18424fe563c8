target_sources(kvr_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/page_context.h
)
