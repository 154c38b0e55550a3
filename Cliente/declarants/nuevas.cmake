# New returns, excise codes, and the declarant file: import and export.
set(ZUNO_NUEVAS_FUENTES
  ${CMAKE_CURRENT_LIST_DIR}/CAE.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NuevaDeclaracion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctrNuevaDeclaracion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Exportar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmZunoExportar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmZunoExportarFichero.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Importar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmZunoImportar.cpp
)
