# The baker takes only the few engine files that it needs, so that other changes do not bake the sounds again.
set(baker_core Codec Data DataYaml Errors Event Fields Log Ref Worker)
list(TRANSFORM baker_core REPLACE "(.+)" "src/engine/core/\\1.cpp")
add_executable(novaquill-sound tools/sound/main.cpp tools/sound/Synthesizer.cpp ${baker_core})
target_include_directories(novaquill-sound PRIVATE tools)
target_link_libraries(novaquill-sound PRIVATE precompiled spdlog yaml-cpp)
set_source_files_properties(tools/sound/Synthesizer.cpp PROPERTIES COMPILE_OPTIONS -O2)

file(GLOB recipes CONFIGURE_DEPENDS assets/Sounds/*.yaml assets/Music/*.yaml)
add_custom_command(
    OUTPUT baked/stamp
    COMMAND novaquill-sound ${PROJECT_SOURCE_DIR}/assets baked
    COMMAND ${CMAKE_COMMAND} -E touch baked/stamp
    DEPENDS novaquill-sound assets/Instruments.yaml ${recipes}
    COMMENT "Baking the sounds")
add_custom_target(sounds DEPENDS baked/stamp)
