# New returns, excise codes, and the declarant file: import and export.
set(ZUNO_NUEVAS_FUENTES
  ${CMAKE_CURRENT_LIST_DIR}/CAE.cpp
)
