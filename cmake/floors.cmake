# add_floor(NAME [ON lower-floor] [USES library...]) makes the library of everything under src/NAME.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "ON" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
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
endfunction()
