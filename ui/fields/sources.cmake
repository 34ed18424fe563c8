target_sources(kvr_ui PRIVATE
)
