# hf_module(NAME DIR dir [DEPS modules...] [LIBS targets...])
# Makes the static library hf_NAME from every .cpp under DIR. Modules register their
# components from static initialisers, so programs link them whole (hf_link_modules).
set(HF_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

function(hf_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp")
  if(NOT sources)
    # A module with no code yet still exists, so that others can name it.
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(hf_${name} STATIC ${sources})
  target_include_directories(hf_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(hf_${name} PRIVATE ${HF_WARNINGS})
  target_compile_definitions(hf_${name} PUBLIC HUSHFALL_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  foreach(dep IN LISTS M_DEPS)
    target_link_libraries(hf_${name} PUBLIC hf_${dep}_headers)
  endforeach()
  target_link_libraries(hf_${name} PUBLIC ${M_LIBS})
  # Headers-only view of the module: lets other modules compile against it without
  # pulling its objects in twice.
  add_library(hf_${name}_headers INTERFACE)
  target_include_directories(hf_${name}_headers INTERFACE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(hf_${name}_headers INTERFACE ${M_LIBS})
  foreach(dep IN LISTS M_DEPS)
    target_link_libraries(hf_${name}_headers INTERFACE hf_${dep}_headers)
  endforeach()
  set_property(GLOBAL PROPERTY HF_DEPS_${name} ${M_DEPS})
endfunction()

# Every module NAME needs, itself included, dependencies first.
function(hf_module_closure out)
  set(result "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo m)
    if(NOT m IN_LIST result)
      list(APPEND result ${m})
      get_property(deps GLOBAL PROPERTY HF_DEPS_${m})
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links the named modules and all they depend on, whole, into TARGET.
function(hf_link_modules target)
  hf_module_closure(mods ${ARGN})
  foreach(m IN LISTS mods)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,hf_${m}>")
  endforeach()
  target_compile_options(${target} PRIVATE ${HF_WARNINGS})
endfunction()
