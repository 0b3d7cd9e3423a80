# Writes a C++ source that holds a file's bytes, so the program carries a copy of shipped
# data made from the very file it ships. Run as
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=include/path.h -DFUNCTION=Name -P EmbedText.cmake
# The source defines `std::string_view omu::FUNCTION()` returning the bytes.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
# Sixteen to a line keeps the generated file readable in a debugger.
string(REGEX REPLACE "(('[^']+',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Made at build time from ${INPUT}; edit that file instead.\n"
"#include \"${HEADER}\"\n\n"
"namespace omu {\n"
"namespace {\n"
"constexpr char kBytes[] = {\n    ${bytes}'\\0'};\n"
"}  // namespace\n\n"
"std::string_view ${FUNCTION}() { return {kBytes, sizeof kBytes - 1}; }\n\n"
"}  // namespace omu\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
