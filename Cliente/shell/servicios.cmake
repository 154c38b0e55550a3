# The shell services: general routines, lists, periods, the update check.
set(ZUNO_SERVICIOS_FUENTES
  ${CMAKE_CURRENT_LIST_DIR}/Conversiones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Filtros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ventanas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Periodos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Listas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActOnline.cpp
)
target_link_libraries(zuno_shell PUBLIC zuno_cajanum Qt6::Network)
