# Warnings for our own targets and the sanitizer build used by the test suite.
add_compile_options(-Wall -Wextra -Wpedantic)


if(KVR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
