# add_floor(NAME [ON lower-floor] [USES library...] [WHOLE file...]) makes the library of everything under src/NAME.
# The WHOLE files, named from src/NAME, hold what only the sanitizers read. Nothing calls into them, so an archive would
# leave them out: every program that links the floor takes them instead.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "ON" "USES;WHOLE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(TRANSFORM floor_WHOLE PREPEND ${PROJECT_SOURCE_DIR}/src/${name}/)
    list(REMOVE_ITEM sources ${floor_WHOLE})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${floor_ON} fmt::fmt nlohmann_json::nlohmann_json)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}
        PUBLIC ${floor_ON} fmt::fmt nlohmann_json::nlohmann_json Threads::Threads
        PRIVATE ${floor_USES})
    if(floor_WHOLE)
        add_library(${name}_whole OBJECT ${floor_WHOLE})
        target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_whole>)
    endif()
endfunction()
