# Refuses an #include whose path, taken from the including file's folder, leaves
# the layer's folder. The include roots keep other layers' headers out of reach,
# but a quoted include is first looked up beside the including file, so a path
# with ".." could still reach any folder of the tree.
#
#   cmake -DLAYER=<the layer's folder> [-DSTAMP=<file touched when all is well>] -P RelativeIncludes.cmake
if(NOT LAYER)
  message(FATAL_ERROR "RelativeIncludes.cmake needs -DLAYER=<folder>")
endif()
cmake_path(ABSOLUTE_PATH LAYER NORMALIZE OUTPUT_VARIABLE layer)
file(GLOB_RECURSE files "${layer}/*.h" "${layer}/*.hpp" "${layer}/*.inl" "${layer}/*.cpp")

set(refused 0)
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
    cmake_path(GET file PARENT_PATH dir)
    cmake_path(APPEND dir "${included}" OUTPUT_VARIABLE target)
    cmake_path(NORMAL_PATH target)
    cmake_path(IS_PREFIX layer "${target}" NORMALIZE inside)  # by whole folder names
    if(NOT inside)
      message(SEND_ERROR "${file}: the include \"${included}\" leaves the folder of its layer; "
                         "include it by its path from the project root, if this layer may see it")
      math(EXPR refused "${refused} + 1")
    endif()
  endforeach()
endforeach()

if(refused GREATER 0)
  message(FATAL_ERROR "${refused} include(s) leave the folder ${LAYER}")
endif()
if(STAMP)
  cmake_path(GET STAMP PARENT_PATH stampDir)
  file(MAKE_DIRECTORY "${stampDir}")
  file(TOUCH "${STAMP}")
endif()
