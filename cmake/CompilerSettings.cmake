# Warnings for our own targets and the sanitizer build used by the test suite.
add_compile_options(-Wall -Wextra -Wpedantic)
if(KVR_UNITY_BUILD)
    # A batch includes its sources like headers, so GCC takes a test fixture in a source's
    # anonymous namespace for a header's type that leaks it.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(KVR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The test build is where warnings are kept at zero: a new one fails it.
    add_compile_options(-Werror)
endif()

# LLD links a test program in about a third of the time GNU ld takes, and the test build links
# some fifty of them: it is used where it is installed.
find_program(KVR_LLD ld.lld)
if(KVR_LLD)
    add_link_options(-fuse-ld=lld)
endif()
