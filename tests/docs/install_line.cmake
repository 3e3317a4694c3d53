# The install line of the README is the one .ci/run runs on a machine that
# lacks any of its packages: both hold the same "apt-get update && apt-get
# install -y ..." line.
file(STRINGS ${README} readme_lines REGEX "apt-get update && apt-get install")
file(STRINGS ${CI_RUN} ci_lines REGEX "apt-get update && apt-get install")
list(LENGTH readme_lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "README.md has ${count} install lines, not one")
endif()
string(STRIP "${readme_lines}" readme_line)
string(STRIP "${ci_lines}" ci_line)
if(NOT readme_line STREQUAL ci_line)
  message(FATAL_ERROR "README.md installs\n  ${readme_line}\nbut .ci/run runs\n  ${ci_line}")
endif()
