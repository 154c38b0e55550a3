# The self-assessment storage: the facades and records of models 560 to 582.
set(ZUNO_AUTOLIQUIDACION_FUENTES
  ${CMAKE_CURRENT_LIST_DIR}/Autoliquidacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Modelos.cpp
)
