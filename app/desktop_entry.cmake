# Run by `cmake --install`: writes the desktop entry for the prefix being
# installed to, its Exec naming the installed program by its full path, so that
# a desktop starts it from any prefix. Set by the install rule: MILESTONES_BINDIR,
# MILESTONES_DESKTOP_IN (the template) and MILESTONES_BUILD_DIR.
set(program "${CMAKE_INSTALL_PREFIX}/${MILESTONES_BINDIR}/milestones")

# The desktop entry rules: an Exec argument is quoted, with \, ", ` and $ escaped
# by a backslash inside the quotes and % doubled; then, as in every value, each
# backslash is written twice. TryExec is a plain value.
set(exec "${program}")
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(MILESTONES_DESKTOP_EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" MILESTONES_DESKTOP_TRYEXEC "${program}")

configure_file("${MILESTONES_DESKTOP_IN}" "${MILESTONES_BUILD_DIR}/milestones.desktop" @ONLY)
file(INSTALL "${MILESTONES_BUILD_DIR}/milestones.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
