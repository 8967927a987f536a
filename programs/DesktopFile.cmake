# selvane_write_desktop_file(template output script)
# Writes the desktop file `output` from `template` with "@exec@" replaced by the path `script`,
# quoted as a desktop file's Exec key wants it: in double quotes with '"', '`', '$' and '\'
# escaped by a backslash, then every backslash doubled as in any string value, and '%' doubled.
# Run when installing, where the path installed to is known.
function(selvane_write_desktop_file template output script)
  get_filename_component(quoted "${script}" ABSOLUTE)
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(exec "\"${quoted}\"")
  configure_file("${template}" "${output}" @ONLY)
endfunction()
