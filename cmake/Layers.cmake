# Includes point one way: engine <- platform, foundation <- gamedata <- the features. All share one include path, so
# the compiler cannot hold them to that; this check, which is part of every build, does.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_custom_target(layers ALL COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_FILE}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the layers")
    return()
endif()

# Fails for each include of a folder of src that is neither the layer itself nor one of those named after it.
function(check_layer layer)
    list(JOIN ARGV "|" allowed)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} src/${layer}/*.h src/${layer}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
        foreach(include ${includes})
            message(SEND_ERROR "${file} reaches above its layer: ${include}")
        endforeach()
    endforeach()
endfunction()

check_layer(engine)
check_layer(platform engine)
check_layer(foundation engine)
check_layer(gamedata engine foundation)
