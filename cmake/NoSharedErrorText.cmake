# Refuses calls of strerror in the given folders: its text may live in a buffer
# that every thread shares, and files are written and downloads finished on
# threads of their own. engine::SystemErrorText gives the same text safely.
#
#   cmake -DROOT=<project root> -DFOLDERS="engine;sdk;..." -P NoSharedErrorText.cmake
set(found 0)
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "(^|[^_a-zA-Z0-9])strerror[ \t]*\\(")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${file}: strerror is called: ${line}")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} call(s) of strerror; use engine::SystemErrorText")
endif()
