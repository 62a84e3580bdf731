# Every area folder carries its own CMakeLists.txt that adds its sources to the
# owning target, so that work on one area never touches another area's lists.

# Adds every folder below `root` (at any depth) that holds a CMakeLists.txt.
function(savoro_add_area_folders root)
    file(GLOB_RECURSE lists RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list_file IN LISTS lists)
        get_filename_component(dir ${list_file} DIRECTORY)
        add_subdirectory(${root}/${dir})
    endforeach()
endfunction()

# Adds the named top-level folders that exist (programs that land later).
function(savoro_add_optional_subdirectories)
    foreach(dir IN LISTS ARGN)
        if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
