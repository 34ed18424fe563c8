# Compiles the C++ sources of each of our targets in batches, each batch one compile, as CMake's
# unity build does: Qt's headers are most of the work of every compile, and a batch parses them
# once. Unlike CMake's own batches, ours include their sources by paths relative to the batch, so
# that a batch's text is the same in every clone of the repository: the compiler cache keys a
# compile by that text, and CI builds each run in a clone of its own.
#
# Sources of one target therefore keep their file-local names distinct.

set(KVR_UNITY_BATCH_SIZE 16)

function(kvr_write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

function(kvr_batch_target target)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    get_target_property(binaryDir ${target} BINARY_DIR)
    set(compiled "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}" NORMALIZE
                   OUTPUT_VARIABLE absolute)
        # A source compiled with settings of its own stays out of the batches.
        get_source_file_property(ownDefinitions "${absolute}" TARGET_DIRECTORY ${target}
                                 COMPILE_DEFINITIONS)
        get_source_file_property(ownOptions "${absolute}" TARGET_DIRECTORY ${target}
                                 COMPILE_OPTIONS)
        if(ownDefinitions OR ownOptions)
            continue()
        endif()
        list(APPEND compiled "${absolute}")
    endforeach()
    list(LENGTH compiled count)
    if(count LESS 2)
        return()
    endif()
    set(batchDir "${binaryDir}/${target}_batches")
    set(batch 0)
    set(inBatch 0)
    set(content "")
    set(batches "")
    foreach(source IN LISTS compiled)
        file(RELATIVE_PATH relative "${batchDir}" "${source}")
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR inBatch "${inBatch} + 1")
        if(inBatch EQUAL KVR_UNITY_BATCH_SIZE)
            kvr_write_if_changed("${batchDir}/batch_${batch}.cxx" "${content}")
            list(APPEND batches "${batchDir}/batch_${batch}.cxx")
            math(EXPR batch "${batch} + 1")
            set(inBatch 0)
            set(content "")
        endif()
    endforeach()
    if(inBatch GREATER 0)
        kvr_write_if_changed("${batchDir}/batch_${batch}.cxx" "${content}")
        list(APPEND batches "${batchDir}/batch_${batch}.cxx")
    endif()
    set_source_files_properties(${compiled} TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${batches} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE ${batches})
endfunction()

# Batches every target defined in `directory` and below.
function(kvr_batch_targets directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        kvr_batch_target(${target})
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kvr_batch_targets("${subdirectory}")
    endforeach()
endfunction()
