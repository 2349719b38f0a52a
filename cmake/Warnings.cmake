# Our warnings and Qt's strict string casts, linked PRIVATE to our own targets
# only. Warnings stop the build through CMAKE_COMPILE_WARNING_AS_ERROR.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic)
# Bytes never turn into text by accident: every conversion goes through the
# one 8-bit table.
target_compile_definitions(project_warnings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# Product code is included as "shared/...", "editor/..." from the project's
# root. The root also holds tests/, which product code must never include:
# the layering check among the tests enforces that.
set(VARNOX_SOURCE_ROOT ${PROJECT_SOURCE_DIR})
