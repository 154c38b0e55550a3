#pragma once

#include "selfassessment/cZunoAutoliquidacion.h"

// The tax lines of model 564, which both layouts hold alike: sixteen in the
// first layout, the first twelve from period 10/2005. Each line has the
// epigraph the user picks, the base, the rate and the quota, at the places
// 4n - 3 to 4n of the save buffer and the load array, and the epigraph's
// description, neither saved nor loaded.

// The fields of lines 1 to 12, and of lines 13 to 16.
inline constexpr com::Campo CamposPrimerasLineas564[] = {
    campo::Elegido("Epigrafe1", 1, "EPI1"),  campo::Base("BasImp1", 2, "BASEIMP1"),
    campo::Tipo("Tipo1", 3, "TIPO1"),  campo::Calculado("Cuota1", 4, "CUOTA1"),
    campo::Descripcion("Epigrafe1Des"),
    campo::Elegido("Epigrafe2", 5, "EPI2"),  campo::Base("BasImp2", 6, "BASEIMP2"),
    campo::Tipo("Tipo2", 7, "TIPO2"),  campo::Calculado("Cuota2", 8, "CUOTA2"),
    campo::Descripcion("Epigrafe2Des"),
    campo::Elegido("Epigrafe3", 9, "EPI3"),  campo::Base("BasImp3", 10, "BASEIMP3"),
    campo::Tipo("Tipo3", 11, "TIPO3"),  campo::Calculado("Cuota3", 12, "CUOTA3"),
    campo::Descripcion("Epigrafe3Des"),
    campo::Elegido("Epigrafe4", 13, "EPI4"),  campo::Base("BasImp4", 14, "BASEIMP4"),
    campo::Tipo("Tipo4", 15, "TIPO4"),  campo::Calculado("Cuota4", 16, "CUOTA4"),
    campo::Descripcion("Epigrafe4Des"),
    campo::Elegido("Epigrafe5", 17, "EPI5"),  campo::Base("BasImp5", 18, "BASEIMP5"),
    campo::Tipo("Tipo5", 19, "TIPO5"),  campo::Calculado("Cuota5", 20, "CUOTA5"),
    campo::Descripcion("Epigrafe5Des"),
    campo::Elegido("Epigrafe6", 21, "EPI6"),  campo::Base("BasImp6", 22, "BASEIMP6"),
    campo::Tipo("Tipo6", 23, "TIPO6"),  campo::Calculado("Cuota6", 24, "CUOTA6"),
    campo::Descripcion("Epigrafe6Des"),
    campo::Elegido("Epigrafe7", 25, "EPI7"),  campo::Base("BasImp7", 26, "BASEIMP7"),
    campo::Tipo("Tipo7", 27, "TIPO7"),  campo::Calculado("Cuota7", 28, "CUOTA7"),
    campo::Descripcion("Epigrafe7Des"),
    campo::Elegido("Epigrafe8", 29, "EPI8"),  campo::Base("BasImp8", 30, "BASEIMP8"),
    campo::Tipo("Tipo8", 31, "TIPO8"),  campo::Calculado("Cuota8", 32, "CUOTA8"),
    campo::Descripcion("Epigrafe8Des"),
    campo::Elegido("Epigrafe9", 33, "EPI9"),  campo::Base("BasImp9", 34, "BASEIMP9"),
    campo::Tipo("Tipo9", 35, "TIPO9"),  campo::Calculado("Cuota9", 36, "CUOTA9"),
    campo::Descripcion("Epigrafe9Des"),
    campo::Elegido("Epigrafe10", 37, "EPI10"),  campo::Base("BasImp10", 38, "BASEIMP10"),
    campo::Tipo("Tipo10", 39, "TIPO10"),  campo::Calculado("Cuota10", 40, "CUOTA10"),
    campo::Descripcion("Epigrafe10Des"),
    campo::Elegido("Epigrafe11", 41, "EPI11"),  campo::Base("BasImp11", 42, "BASEIMP11"),
    campo::Tipo("Tipo11", 43, "TIPO11"),  campo::Calculado("Cuota11", 44, "CUOTA11"),
    campo::Descripcion("Epigrafe11Des"),
    campo::Elegido("Epigrafe12", 45, "EPI12"),  campo::Base("BasImp12", 46, "BASEIMP12"),
    campo::Tipo("Tipo12", 47, "TIPO12"),  campo::Calculado("Cuota12", 48, "CUOTA12"),
    campo::Descripcion("Epigrafe12Des"),
};
inline constexpr com::Campo CamposUltimasLineas564[] = {
    campo::Elegido("Epigrafe13", 49, "EPI13"),  campo::Base("BasImp13", 50, "BASEIMP13"),
    campo::Tipo("Tipo13", 51, "TIPO13"),  campo::Calculado("Cuota13", 52, "CUOTA13"),
    campo::Descripcion("Epigrafe13Des"),
    campo::Elegido("Epigrafe14", 53, "EPI14"),  campo::Base("BasImp14", 54, "BASEIMP14"),
    campo::Tipo("Tipo14", 55, "TIPO14"),  campo::Calculado("Cuota14", 56, "CUOTA14"),
    campo::Descripcion("Epigrafe14Des"),
    campo::Elegido("Epigrafe15", 57, "EPI15"),  campo::Base("BasImp15", 58, "BASEIMP15"),
    campo::Tipo("Tipo15", 59, "TIPO15"),  campo::Calculado("Cuota15", 60, "CUOTA15"),
    campo::Descripcion("Epigrafe15Des"),
    campo::Elegido("Epigrafe16", 61, "EPI16"),  campo::Base("BasImp16", 62, "BASEIMP16"),
    campo::Tipo("Tipo16", 63, "TIPO16"),  campo::Calculado("Cuota16", 64, "CUOTA16"),
    campo::Descripcion("Epigrafe16Des"),
};

// The names go by position: epigraph, description, base, rate, quota. Two of them swapped would
// still compile, since they are all plain strings. Line n stands at index n - 1, and all sixteen
// lines share this one array, so a layout with twelve lines must take just the first twelve
// entries; the rest name fields, such as Epigrafe13, that it does not have. The degree members
// that the beer return fills in are left at their defaults here.
inline constexpr LineaImpuesto Lineas564[] = {
    {"Epigrafe1", "Epigrafe1Des", "BasImp1", "Tipo1", "Cuota1"},
    {"Epigrafe2", "Epigrafe2Des", "BasImp2", "Tipo2", "Cuota2"},
    {"Epigrafe3", "Epigrafe3Des", "BasImp3", "Tipo3", "Cuota3"},
    {"Epigrafe4", "Epigrafe4Des", "BasImp4", "Tipo4", "Cuota4"},
    {"Epigrafe5", "Epigrafe5Des", "BasImp5", "Tipo5", "Cuota5"},
    {"Epigrafe6", "Epigrafe6Des", "BasImp6", "Tipo6", "Cuota6"},
    {"Epigrafe7", "Epigrafe7Des", "BasImp7", "Tipo7", "Cuota7"},
    {"Epigrafe8", "Epigrafe8Des", "BasImp8", "Tipo8", "Cuota8"},
    {"Epigrafe9", "Epigrafe9Des", "BasImp9", "Tipo9", "Cuota9"},
    {"Epigrafe10", "Epigrafe10Des", "BasImp10", "Tipo10", "Cuota10"},
    {"Epigrafe11", "Epigrafe11Des", "BasImp11", "Tipo11", "Cuota11"},
    {"Epigrafe12", "Epigrafe12Des", "BasImp12", "Tipo12", "Cuota12"},
    {"Epigrafe13", "Epigrafe13Des", "BasImp13", "Tipo13", "Cuota13"},
    {"Epigrafe14", "Epigrafe14Des", "BasImp14", "Tipo14", "Cuota14"},
    {"Epigrafe15", "Epigrafe15Des", "BasImp15", "Tipo15", "Cuota15"},
    {"Epigrafe16", "Epigrafe16Des", "BasImp16", "Tipo16", "Cuota16"},
};
