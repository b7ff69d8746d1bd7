# cmake -DHEADER=<GL/glcorearb.h> -DOUTPUT=<file.cpp> -P generate_entry_points.cmake
# Writes one definition per function the header declares beyond OpenGL 1.1 (those opengl32.dll
# exports itself). Each forwards to the driver's entry point, looked up on the first call made
# with a context current.
file(STRINGS ${HEADER} lines)
set(block "")
set(definitions "")
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^#ifndef (GL_[A-Za-z0-9_]+)$")
        set(block ${CMAKE_MATCH_1})
        continue()
    endif()
    if(block MATCHES "^GL_VERSION_1_[01]$")
        continue()
    endif()
    if(NOT line MATCHES "^GLAPI (.+)APIENTRY (gl[A-Za-z0-9_]+) \\((.*)\\);$")
        continue()
    endif()
    set(result "${CMAKE_MATCH_1}")
    set(name ${CMAKE_MATCH_2})
    set(parameters "${CMAKE_MATCH_3}")
    # The arguments: the last identifier of each parameter ("const GLchar *const*string": string,
    # "GLuint baseAndCount[2]": baseAndCount).
    set(arguments "")
    if(NOT parameters STREQUAL "void")
        string(REPLACE "," ";" parts "${parameters}")
        foreach(part IN LISTS parts)
            if(NOT part MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ ]*(\\[[0-9]*\\])?[ ]*$")
                message(FATAL_ERROR "${HEADER}: cannot read a parameter of ${name}: ${part}")
            endif()
            list(APPEND arguments ${CMAKE_MATCH_1})
        endforeach()
    endif()
    list(JOIN arguments ", " arguments)
    string(TOUPPER ${name} upper)
    # Without a context the call does nothing (a function with a result answers 0), as GL does.
    set(call "if (driverEntry) driverEntry(${arguments});")
    if(NOT result STREQUAL "void ")
        set(call "return driverEntry ? driverEntry(${arguments})")
        string(APPEND call " : decltype(driverEntry(${arguments})){};")
    endif()
    string(APPEND definitions
        "${result}APIENTRY ${name}(${parameters}) {\n"
        "    const auto driverEntry = reinterpret_cast<PFN${upper}PROC>(\n"
        "        umbrix::gl::entryPoint(gEntries[${count}], \"${name}\"));\n"
        "    ${call}\n"
        "}\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${HEADER} declares no OpenGL functions beyond 1.1")
endif()

file(WRITE ${OUTPUT}
    "// Written by generate_entry_points.cmake from ${HEADER}: do not edit.\n"
    "#include \"gl_entry_point.h\"\n\n"
    "namespace {\n"
    "void *gEntries[${count}];\n"
    "} // namespace\n\n"
    "extern \"C\" {\n"
    "${definitions}"
    "}\n")
